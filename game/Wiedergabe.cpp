#include "game/Wiedergabe.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>

#include "game/Rekorde.h"
#include "game/SpielLogik.h"
#include "platform/Plattform.h"

namespace {

constexpr char KENNUNG[4] = {'S', 'K', 'R', 'P'};
constexpr size_t KOPFLAENGE = 120;
constexpr size_t ABGLEICHLAENGE = 52;
constexpr size_t VERSIONSLAENGE = 16;
constexpr size_t PRUEFSUMMENLAENGE = 4;
// A day of play; longer games are not kept, so that a file cannot claim more.
constexpr uint32_t HOECHSTETICKS = 60u * 60u * 60u * 24u;
constexpr uint32_t GANZESWORT = 15;   // change code: the whole new state follows
constexpr uint32_t CODEBITS = 4;
constexpr size_t BEHALTEN = 100;      // the newest replays kept besides the highscores' own
constexpr const char* ENDUNG = ".replay";

// ---- Little-endian fields ----

void SCHREIBEN(std::string& Z, uint64_t WERT, int32_t BYTES) {
  for (int32_t I = 0; I < BYTES; I++) Z += static_cast<char>((WERT >> (8 * I)) & 0xFF);
}

// Reads fixed fields from a byte string whose length was checked for all of them beforehand.
struct LESER {
  const std::string& B;
  size_t POS;
  uint64_t ZAHL(int32_t BYTES) {
    uint64_t WERT = 0;
    for (int32_t I = 0; I < BYTES; I++) WERT |= static_cast<uint64_t>(static_cast<unsigned char>(B[POS + I])) << (8 * I);
    POS += static_cast<size_t>(BYTES);
    return WERT;
  }
  int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(ZAHL(4))); }
  uint32_t U32() { return static_cast<uint32_t>(ZAHL(4)); }
};

// ---- The input as changes ----

void VARZAHLSCHREIBEN(std::string& Z, uint64_t WERT) {
  do {
    const uint8_t TEIL = WERT & 0x7F;
    WERT >>= 7;
    Z += static_cast<char>(TEIL | (WERT ? 0x80 : 0));
  } while (WERT);
}

// At most five bytes; false past the end or for a longer number.
bool VARZAHLLESEN(const std::string& B, size_t& POS, size_t ENDE, uint64_t& WERT) {
  WERT = 0;
  for (int32_t I = 0; I < 5; I++) {
    if (POS >= ENDE) return false;
    const uint8_t TEIL = static_cast<uint8_t>(B[POS++]);
    WERT |= static_cast<uint64_t>(TEIL & 0x7F) << (7 * I);
    if (!(TEIL & 0x80)) return true;
  }
  return false;
}

std::string EINGABEKODIEREN(const std::vector<WIEDERGABELAUF>& LAEUFE) {
  std::string Z;
  uint16_t WORT = 0;
  uint32_t STAND = 0;
  for (const WIEDERGABELAUF& L : LAEUFE) {
    const uint16_t WECHSEL = WORT ^ L.WORT;
    const uint64_t ABSTAND = static_cast<uint64_t>(L.AB - STAND) << CODEBITS;
    // One or two flipped bits are one change each (the second at distance 0); more, the whole state.
    const int32_t BITS = __builtin_popcount(WECHSEL);
    if (BITS <= 2) {
      bool ERSTES = true;
      for (uint32_t BIT = 0; BIT < 13; BIT++) {
        if (!(WECHSEL & (1u << BIT))) continue;
        VARZAHLSCHREIBEN(Z, (ERSTES ? ABSTAND : 0) | BIT);
        ERSTES = false;
      }
    } else {
      VARZAHLSCHREIBEN(Z, ABSTAND | GANZESWORT);
      SCHREIBEN(Z, L.WORT, 2);
    }
    WORT = L.WORT;
    STAND = L.AB;
  }
  return Z;
}

bool EINGABELESEN(const std::string& B, size_t POS, size_t ENDE, uint32_t TICKS, std::vector<WIEDERGABELAUF>& LAEUFE,
                  std::string& GRUND) {
  uint16_t WORT = 0;
  uint64_t STAND = 0;
  while (POS < ENDE) {
    uint64_t WERT;
    if (!VARZAHLLESEN(B, POS, ENDE, WERT)) return GRUND = "the input is cut off or damaged", false;
    const uint32_t CODE = static_cast<uint32_t>(WERT & ((1u << CODEBITS) - 1));
    STAND += WERT >> CODEBITS;
    if (STAND >= TICKS) return GRUND = "the input reaches past the game's last tick", false;
    if (CODE == GANZESWORT) {
      if (ENDE - POS < 2) return GRUND = "the input is cut off", false;
      WORT = static_cast<uint16_t>(static_cast<unsigned char>(B[POS]) | static_cast<unsigned char>(B[POS + 1]) << 8);
      POS += 2;
      if (WORT & ~WIEDERGABEGUELTIG) return GRUND = "the input holds an unknown action", false;
    } else if (CODE < 13) {
      WORT ^= static_cast<uint16_t>(1u << CODE);
    } else {
      return GRUND = "the input holds an unknown change", false;
    }
    // Changes in one tick make one run; a run that changes nothing is not one.
    if (!LAEUFE.empty() && LAEUFE.back().AB == STAND)
      LAEUFE.back().WORT = WORT;
    else
      LAEUFE.push_back({static_cast<uint32_t>(STAND), WORT});
    const uint16_t VORHER = LAEUFE.size() > 1 ? LAEUFE[LAEUFE.size() - 2].WORT : 0;
    if (LAEUFE.back().WORT == VORHER) return GRUND = "the input holds a change that changes nothing", false;
  }
  return true;
}

WIEDERGABEFEHLER ABGELEHNT(std::string& GRUND, const std::string& WARUM, WIEDERGABEFEHLER ART = WIEDERGABEUNLESBAR) {
  GRUND = WARUM;
  return ART;
}

// ---- The folder ----

std::string DATEINAME(int64_t DATUM, int32_t NUMMER) {
  const time_t ZEIT = static_cast<time_t>(DATUM);
  struct tm TEILE {};
  gmtime_r(&ZEIT, &TEILE);
  char NAME[64];
  strftime(NAME, sizeof NAME, "%Y%m%d-%H%M%S", &TEILE);
  // The number keeps two games of one second apart and sorts like the time before it.
  char NUMMERTEXT[16];
  snprintf(NUMMERTEXT, sizeof NUMMERTEXT, "-%03d", static_cast<int>(NUMMER));
  return std::string(NAME) + NUMMERTEXT + ENDUNG;
}

// The time in a replay's file name (YYYYMMDD-HHMMSS, UTC), 0 when it has none.
int64_t NAMENSDATUM(const std::string& PFAD) {
  const size_t SCHRAEG = PFAD.find_last_of("/\\");
  const std::string NAME = PFAD.substr(SCHRAEG == std::string::npos ? 0 : SCHRAEG + 1);
  struct tm TEILE {};
  if (NAME.size() < 15 || sscanf(NAME.c_str(), "%4d%2d%2d-%2d%2d%2d", &TEILE.tm_year, &TEILE.tm_mon, &TEILE.tm_mday,
                                 &TEILE.tm_hour, &TEILE.tm_min, &TEILE.tm_sec) != 6)
    return 0;
  TEILE.tm_year -= 1900;
  TEILE.tm_mon -= 1;
  return static_cast<int64_t>(timegm(&TEILE));
}

// The ticks of W in which the rules ran: the recorded ones less those the game stood paused in (a
// held state with the pause bit, as the player takes it).
int32_t GESPIELTETICKS(const WIEDERGABE& W) {
  uint32_t PAUSIERT = 0;
  for (size_t I = 0; I < W.LAEUFE.size(); I++) {
    if (!(W.LAEUFE[I].WORT & WIEDERGABEPAUSE)) continue;
    const uint32_t BIS = I + 1 < W.LAEUFE.size() ? W.LAEUFE[I + 1].AB : W.ERGEBNIS.TICKS;
    PAUSIERT += BIS - W.LAEUFE[I].AB;
  }
  return static_cast<int32_t>(W.ERGEBNIS.TICKS - PAUSIERT);
}

// Read heads by file name: a kept replay never changes, and a name is never given twice.
std::map<std::string, WIEDERGABEKOPF> GELESENEKOEPFE;

bool KOPFLESEN(const std::string& PFAD, WIEDERGABEKOPF& KOPF) {
  auto GEFUNDEN = GELESENEKOEPFE.find(PFAD);
  if (GEFUNDEN != GELESENEKOEPFE.end()) {
    KOPF = GEFUNDEN->second;
    return true;
  }
  WIEDERGABE W;
  std::string GRUND;
  const WIEDERGABEFEHLER FEHLER = WIEDERGABEDATEILESEN(PFAD, W, GRUND);
  if (FEHLER == WIEDERGABEUNLESBAR) return false;
  if (FEHLER == WIEDERGABELESBAR)
    KOPF = {PFAD, W.DATUM, W.SPIELTYP, W.ERGEBNIS, GESPIELTETICKS(W), W.HANDHABUNG.LINEDELAY, FEHLER};
  else
    KOPF = {PFAD, NAMENSDATUM(PFAD), -1, WIEDERGABEERGEBNIS{}, 0, 0, FEHLER};
  GELESENEKOEPFE[PFAD] = KOPF;
  return true;
}

// Whether a game of type TYP that ended with ENDE came to the results screen, and so could enter a
// table: the goal reached, or in the endless game topping out. A topped-out forty-line or two-minute
// game goes back to the level select, a game quit to the menu.
bool TABELLENENDE(int32_t TYP, int32_t ENDE) {
  return ENDE == ENDEZIEL || (TYP == SPIELTYPENDLOS && ENDE == ENDEAUSGESPIELT);
}

// Whether K can be the game of entry E of the points table of type TYP. The record keeps only the
// score (and the name, typed after the game), so every game of that type and score that came to the
// results screen can be it.
bool PUNKTESPIEL(const WIEDERGABEKOPF& K, int32_t TYP, const SCOREEINTRAG& E) {
  return E.PUNKTZAHL > 0 && K.FEHLER == WIEDERGABELESBAR && K.SPIELTYP == TYP && TABELLENENDE(TYP, K.ERGEBNIS.ENDE) &&
         K.ERGEBNIS.PUNKTZAHL == E.PUNKTZAHL;
}

// Whether K can be the game of entry E of the forty-line time table. The table keeps neither score
// nor date, and two games of one score are not the same run: the clock, the pieces and the
// line-clear delay must all be the entry's, in a game that reached its goal.
bool ZEITSPIEL(const WIEDERGABEKOPF& K, const ZEITEINTRAG& E) {
  return E.TICKS > 0 && K.FEHLER == WIEDERGABELESBAR && K.SPIELTYP == SPIELTYPVIERZIG && K.ERGEBNIS.ENDE == ENDEZIEL &&
         E.TICKS == K.UHR && E.STEINE == K.ERGEBNIS.STEINE && E.LINEDELAY == K.LINEDELAY;
}

// Two entries that the same games can be: one score, or one clock, pieces and delay.
bool GLEICHESSPIEL(const SCOREEINTRAG& A, const SCOREEINTRAG& B) { return A.PUNKTZAHL == B.PUNKTZAHL; }
bool GLEICHESSPIEL(const ZEITEINTRAG& A, const ZEITEINTRAG& B) {
  return A.TICKS == B.TICKS && A.STEINE == B.STEINE && A.LINEDELAY == B.LINEDELAY;
}

// The replay of place PLATZ of TABELLE, of the games IST(K, entry) takes for the entry. A table
// puts a new entry below the older ones of its score (or time) and takes it only when it beats the
// fifth place, which never gets worse; the fifth that drops out is the newest of its score. So the
// entries of one score are always the oldest games of that score that came to the results screen,
// in the table's order, and the n-th of them from the top is the n-th oldest. That holds while the
// folder has kept all of them; fewer games than entries say some are lost (older versions cleared
// out all but the newest of a score), and which entry they belong to cannot be told: the newest,
// as the game always showed.
template <typename EINTRAG, typename SPIELPRUEFUNG>
std::string PLATZWIEDERGABE(const EINTRAG* TABELLE, int32_t PLATZ, SPIELPRUEFUNG IST) {
  if (PLATZ < 0 || PLATZ >= REKORDPLAETZE) return "";
  size_t DAVOR = 0, GLEICHE = 0;
  for (int32_t I = 0; I < REKORDPLAETZE; I++) {
    if (!GLEICHESSPIEL(TABELLE[I], TABELLE[PLATZ])) continue;
    GLEICHE++;
    if (I < PLATZ) DAVOR++;
  }
  std::vector<std::string> AELTESTEZUERST;
  const std::vector<WIEDERGABEKOPF> ALLE = WIEDERGABENAUFLISTEN();
  for (auto K = ALLE.rbegin(); K != ALLE.rend(); ++K)
    if (IST(*K, TABELLE[PLATZ])) AELTESTEZUERST.push_back(K->PFAD);
  if (AELTESTEZUERST.empty()) return "";
  return AELTESTEZUERST.size() >= GLEICHE ? AELTESTEZUERST[DAVOR] : AELTESTEZUERST.back();
}

// Whether K can be the game of any entry of any table.
bool TABELLENSPIEL(const WIEDERGABEKOPF& K) {
  for (int32_t TYP = 0; TYP < SPIELTYPANZAHL; TYP++)
    for (int32_t PLATZ = 0; PLATZ < REKORDPLAETZE; PLATZ++)
      if (PUNKTESPIEL(K, TYP, PUNKTETABELLE(TYP)[PLATZ])) return true;
  for (const ZEITEINTRAG& E : ZEITTABELLE)
    if (ZEITSPIEL(K, E)) return true;
  return false;
}

// Past the newest BEHALTEN, every replay goes that no entry of a table can stand for. All of a
// score's games stay, not only the one the level select shows: which one is an entry's cannot be
// told for sure, and a game thrown away cannot come back.
void AUFRAEUMEN() {
  // Another version's replays belong to that version.
  size_t EIGENE = 0;
  for (const WIEDERGABEKOPF& K : WIEDERGABENAUFLISTEN()) {
    if (K.FEHLER != WIEDERGABELESBAR || ++EIGENE <= BEHALTEN || TABELLENSPIEL(K)) continue;
    DATEILOESCHEN(K.PFAD);
    GELESENEKOEPFE.erase(K.PFAD);
  }
}

}  // namespace

std::string WIEDERGABEKODIEREN(const WIEDERGABE& W) {
  const std::string EINGABE = EINGABEKODIEREN(W.LAEUFE);
  std::string Z(KENNUNG, sizeof KENNUNG);
  SCHREIBEN(Z, W.FORMAT, 2);
  SCHREIBEN(Z, W.REGELN, 2);
  std::string VERSION = W.VERSION.substr(0, VERSIONSLAENGE - 1);
  VERSION.resize(VERSIONSLAENGE, '\0');
  Z += VERSION;
  SCHREIBEN(Z, static_cast<uint64_t>(W.DATUM), 8);
  for (int32_t FELD : {W.SPIELTYP, W.STARTLEVEL, W.STARTHOEHE}) SCHREIBEN(Z, static_cast<uint32_t>(FELD), 4);
  const HANDHABUNGSWERTE& H = W.HANDHABUNG;
  for (int32_t FELD : {H.DAS, H.ARR, H.SOFTDROP, H.DCD, H.LINEDELAY, H.IRS, H.IHS}) SCHREIBEN(Z, static_cast<uint32_t>(FELD), 4);
  for (int32_t FELD : {W.FARBMODUS, W.HARDDROPAUS}) SCHREIBEN(Z, static_cast<uint32_t>(FELD), 4);
  SCHREIBEN(Z, W.SAAT, 8);
  const WIEDERGABEERGEBNIS& E = W.ERGEBNIS;
  for (int32_t FELD : {E.PUNKTZAHL, E.REIHEN, E.LEVEL}) SCHREIBEN(Z, static_cast<uint32_t>(FELD), 4);
  SCHREIBEN(Z, E.TICKS, 4);
  for (int32_t FELD : {E.STEINE, E.ENDE}) SCHREIBEN(Z, static_cast<uint32_t>(FELD), 4);
  SCHREIBEN(Z, W.ABGLEICHE.size(), 4);
  SCHREIBEN(Z, EINGABE.size(), 4);
  for (const WIEDERGABEABGLEICH& A : W.ABGLEICHE) {
    SCHREIBEN(Z, A.TICK, 4);
    for (int32_t ZAEHLER : A.ZAEHLER) SCHREIBEN(Z, static_cast<uint32_t>(ZAEHLER), 4);
  }
  Z += EINGABE;
  SCHREIBEN(Z, WIEDERGABEPRUEFSUMME(Z, Z.size()), 4);
  return Z;
}

WIEDERGABEFEHLER WIEDERGABEENTSCHLUESSELN(const std::string& B, WIEDERGABE& W, std::string& GRUND) {
  if (B.size() < 8 || B.compare(0, 4, KENNUNG, 4) != 0) return ABGELEHNT(GRUND, "not a replay file");
  LESER L{B, 4};
  W = WIEDERGABE{};
  W.FORMAT = static_cast<uint16_t>(L.ZAHL(2));
  W.REGELN = static_cast<uint16_t>(L.ZAHL(2));
  // The version comes first: a newer format may be laid out otherwise.
  if (W.FORMAT != WIEDERGABEFORMAT)
    return ABGELEHNT(GRUND, "replay format " + std::to_string(W.FORMAT) + ", this build reads format " +
                                std::to_string(WIEDERGABEFORMAT), WIEDERGABENEUESFORMAT);
  if (W.REGELN != REGELVERSION)
    return ABGELEHNT(GRUND, "recorded with rules version " + std::to_string(W.REGELN) + ", this build plays rules version " +
                                std::to_string(REGELVERSION), WIEDERGABEANDEREREGELN);
  if (B.size() < KOPFLAENGE + PRUEFSUMMENLAENGE) return ABGELEHNT(GRUND, "the file is cut off");
  L.POS = KOPFLAENGE - 8;
  const uint32_t ABGLEICHE = L.U32();
  const uint32_t EINGABEBYTES = L.U32();
  // All three parts must fill the file exactly; the sum cannot overflow from 32-bit counts.
  const uint64_t SOLL = KOPFLAENGE + static_cast<uint64_t>(ABGLEICHE) * ABGLEICHLAENGE + EINGABEBYTES + PRUEFSUMMENLAENGE;
  if (SOLL != B.size()) return ABGELEHNT(GRUND, "the file's length does not match its counts (cut off or damaged)");
  L.POS = B.size() - PRUEFSUMMENLAENGE;
  if (L.U32() != WIEDERGABEPRUEFSUMME(B, B.size() - PRUEFSUMMENLAENGE)) return ABGELEHNT(GRUND, "the file is damaged (checksum)");
  L.POS = 8;
  // At most 15 bytes, as the writer keeps them: the field always ends in a zero byte.
  const size_t VERSIONSENDE = std::min(B.find('\0', 8), 8 + VERSIONSLAENGE - 1);
  W.VERSION = B.substr(8, VERSIONSENDE - 8);
  L.POS = 24;
  W.DATUM = static_cast<int64_t>(L.ZAHL(8));
  W.SPIELTYP = L.I32();
  W.STARTLEVEL = L.I32();
  W.STARTHOEHE = L.I32();
  HANDHABUNGSWERTE& H = W.HANDHABUNG;
  for (int32_t* FELD : {&H.DAS, &H.ARR, &H.SOFTDROP, &H.DCD, &H.LINEDELAY, &H.IRS, &H.IHS}) *FELD = L.I32();
  W.FARBMODUS = L.I32();
  W.HARDDROPAUS = L.I32();
  W.SAAT = L.ZAHL(8);
  WIEDERGABEERGEBNIS& E = W.ERGEBNIS;
  E.PUNKTZAHL = L.I32();
  E.REIHEN = L.I32();
  E.LEVEL = L.I32();
  E.TICKS = L.U32();
  E.STEINE = L.I32();
  E.ENDE = L.I32();
  if (W.SPIELTYP < 0 || W.SPIELTYP >= SPIELTYPANZAHL) return ABGELEHNT(GRUND, "unknown game type " + std::to_string(W.SPIELTYP));
  if (W.STARTLEVEL < 1 || W.STARTLEVEL > MAXLEVEL || W.STARTHOEHE < 0 || W.STARTHOEHE > 5)
    return ABGELEHNT(GRUND, "start level or start height out of range");
  // A replay plays with exactly the values it was recorded with, or not at all.
  if (!GLEICHEHANDHABUNG(HANDHABUNGBEGRENZT(H), H)) return ABGELEHNT(GRUND, "a handling value out of range");
  if (W.FARBMODUS < 0 || W.FARBMODUS > 1 || W.HARDDROPAUS < 0 || W.HARDDROPAUS > 1)
    return ABGELEHNT(GRUND, "a setting out of range");
  if (E.ENDE < ENDEAUSGESPIELT || E.ENDE > ENDEAUFGEGEBEN) return ABGELEHNT(GRUND, "unknown end of game");
  if (E.TICKS < 1 || E.TICKS > HOECHSTETICKS) return ABGELEHNT(GRUND, "the number of ticks is out of range");
  if (ABGLEICHE < 1 || ABGLEICHE > E.TICKS) return ABGELEHNT(GRUND, "the number of sync records is out of range");
  L.POS = KOPFLAENGE;
  W.ABGLEICHE.resize(ABGLEICHE);
  for (WIEDERGABEABGLEICH& A : W.ABGLEICHE) {
    A.TICK = L.U32();
    for (int32_t& ZAEHLER : A.ZAEHLER) {
      ZAEHLER = L.I32();
      if (ZAEHLER < 0) return ABGELEHNT(GRUND, "a negative action counter");
    }
  }
  if (W.ABGLEICHE[0].TICK != 0) return ABGELEHNT(GRUND, "the first sync record is not at the first tick");
  for (size_t I = 1; I < W.ABGLEICHE.size(); I++)
    if (W.ABGLEICHE[I].TICK <= W.ABGLEICHE[I - 1].TICK || W.ABGLEICHE[I].TICK >= E.TICKS)
      return ABGELEHNT(GRUND, "the sync records are out of order");
  if (!EINGABELESEN(B, L.POS, L.POS + EINGABEBYTES, E.TICKS, W.LAEUFE, GRUND)) return WIEDERGABEUNLESBAR;
  return WIEDERGABELESBAR;
}

WIEDERGABEFEHLER WIEDERGABEDATEILESEN(const std::string& PFAD, WIEDERGABE& W, std::string& GRUND) {
  std::string BYTES;
  const DATEILAGE LAGE = DATEILESEN(PFAD, WIEDERGABEHOECHSTGROESSE, BYTES);
  if (LAGE == DATEIFEHLT) return ABGELEHNT(GRUND, "no such file");
  // A folder, a device or a pipe is there, but it is no file a replay could be in.
  if (LAGE != DATEIGELESEN && !DATEIEXISTIERT(PFAD))
    return ABGELEHNT(GRUND, "not a replay file (a folder, a device or a pipe)");
  if (LAGE != DATEIGELESEN)
    return ABGELEHNT(GRUND, "cannot be read or is longer than " + std::to_string(WIEDERGABEHOECHSTGROESSE) + " bytes");
  return WIEDERGABEENTSCHLUESSELN(BYTES, W, GRUND);
}

uint32_t WIEDERGABEPRUEFSUMME(const std::string& B, size_t LAENGE) {
  uint32_t CRC = 0xFFFFFFFFu;
  for (size_t I = 0; I < LAENGE && I < B.size(); I++) {
    CRC ^= static_cast<unsigned char>(B[I]);
    for (int32_t K = 0; K < 8; K++) CRC = (CRC >> 1) ^ (0xEDB88320u & (0u - (CRC & 1u)));
  }
  return ~CRC;
}

uint16_t WIEDERGABEWORT(const WIEDERGABE& W, uint32_t TICK) {
  auto NACH = std::upper_bound(W.LAEUFE.begin(), W.LAEUFE.end(), TICK,
                               [](uint32_t T, const WIEDERGABELAUF& L) { return T < L.AB; });
  return NACH == W.LAEUFE.begin() ? 0 : (NACH - 1)->WORT;
}

std::string WIEDERGABEORDNER() { return SPIELERDATEI("replays\\"); }

std::string WIEDERGABESPEICHERN(const WIEDERGABE& W) {
  ORDNERSICHERN(WIEDERGABEORDNER());
  std::string PFAD;
  for (int32_t NUMMER = 1; PFAD.empty() || DATEIEXISTIERT(PFAD); NUMMER++) {
    if (NUMMER > 999) return "";
    PFAD = WIEDERGABEORDNER() + DATEINAME(W.DATUM, NUMMER);
  }
  if (!DATEIERSETZEN(PFAD, WIEDERGABEKODIEREN(W))) return "";
  AUFRAEUMEN();
  return PFAD;
}

std::vector<WIEDERGABEKOPF> WIEDERGABENAUFLISTEN() {
  std::vector<WIEDERGABEKOPF> KOEPFE;
  for (const std::string& NAME : DATEIENAUFLISTEN(WIEDERGABEORDNER() + "*" + ENDUNG)) {
    WIEDERGABEKOPF KOPF;
    if (KOPFLESEN(WIEDERGABEORDNER() + NAME, KOPF)) KOEPFE.push_back(KOPF);
  }
  std::sort(KOEPFE.begin(), KOEPFE.end(), [](const WIEDERGABEKOPF& A, const WIEDERGABEKOPF& B) {
    return A.DATUM != B.DATUM ? A.DATUM > B.DATUM : A.PFAD > B.PFAD;
  });
  return KOEPFE;
}

std::string PUNKTEWIEDERGABE(int32_t TYP, int32_t PLATZ) {
  if (TYP < 0 || TYP >= SPIELTYPANZAHL) return "";
  return PLATZWIEDERGABE(PUNKTETABELLE(TYP), PLATZ,
                         [TYP](const WIEDERGABEKOPF& K, const SCOREEINTRAG& E) { return PUNKTESPIEL(K, TYP, E); });
}

std::string ZEITWIEDERGABE(int32_t PLATZ) { return PLATZWIEDERGABE(ZEITTABELLE, PLATZ, ZEITSPIEL); }
