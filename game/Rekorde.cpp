#include "game/Rekorde.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/SpielLogik.h"
#include "platform/Plattform.h"

namespace {

// Ten hyphens and ten blanks as UTF-32 little-endian code units.
std::string LEERERNAME() {
  std::string NAME;
  for (int32_t I = 0; I < 20; I++) NAME += std::string(1, I < 10 ? '-' : ' ') + std::string(3, '\0');
  return NAME;
}

}  // namespace

const SCOREEINTRAG LEEREREINTRAG = {0, LEERERNAME()};
SCOREEINTRAG HIGHSCORES[10];
ZEITEINTRAG ZEITTABELLE[REKORDPLAETZE];
SCOREEINTRAG ZWEIMINUTENTABELLE[REKORDPLAETZE];

SCOREEINTRAG* PUNKTETABELLE(int32_t TYP) {
  if (TYP == SPIELTYPZWEIMINUTEN) return ZWEIMINUTENTABELLE;
  return HIGHSCORES + 5 * std::clamp<int32_t>(TYP, 0, 1);
}

namespace {

// The file, little-endian throughout:
//   0  8 bytes  "STAKKREK", then the format version (32 bits) and the number of records (32 bits)
//  16  ten records of 96 bytes: the five places of the time table, then the five of the two-minute table
// 976  CRC-32 of the 976 bytes before it
// A record: value (32 bits signed: ticks or points), pieces (32), line-clear delay (32), the name's
// length in bytes (8, 0..80, whole characters), 80 name bytes (UTF-32 LE), 3 bytes of padding.
// The points table keeps pieces and delay at 0: its entries are ranked by points alone.
const std::string KENNUNG = "STAKKREK";
constexpr uint32_t FORMATVERSION = 1;
constexpr size_t KOPFLAENGE = 16;
constexpr size_t SATZLAENGE = 96;
constexpr size_t SATZANZAHL = 2 * REKORDPLAETZE;
constexpr size_t PRUEFLAENGE = 4;
constexpr size_t DATEILAENGE = KOPFLAENGE + SATZANZAHL * SATZLAENGE + PRUEFLAENGE;
constexpr size_t NAMENLAENGE = 80;
constexpr size_t NAMENPOS = 13;
// A delay beyond this is nothing a setting could ever make (the handling screen goes to 81 today):
// the file is not ours.
constexpr int32_t GROESSTERLINEDELAY = 600;
// The name entry keeps only characters from the blank on.
constexpr uint32_t ERSTESZEICHEN = 32;

// ---- Little-endian fields ----

uint32_t LE32(const std::string& D, size_t P) {
  uint32_t WERT = 0;
  for (size_t I = 0; I < 4; I++) WERT |= static_cast<uint32_t>(static_cast<uint8_t>(D[P + I])) << (8 * I);
  return WERT;
}

void LE32SCHREIBEN(std::string& D, size_t P, uint32_t WERT) {
  for (size_t I = 0; I < 4; I++) D[P + I] = static_cast<char>((WERT >> (8 * I)) & 0xFF);
}

// CRC-32 as zip and PNG compute it: a damaged byte anywhere makes the file count as damaged.
uint32_t CRC32(const std::string& D, size_t LAENGE) {
  uint32_t CRC = 0xFFFFFFFFu;
  for (size_t I = 0; I < LAENGE; I++) {
    CRC ^= static_cast<uint8_t>(D[I]);
    for (int32_t BIT = 0; BIT < 8; BIT++) CRC = (CRC >> 1) ^ (0xEDB88320u & (0u - (CRC & 1u)));
  }
  return ~CRC;
}

// ---- Records ----

struct SATZ {
  int32_t WERT;
  int32_t STEINE;
  int32_t LINEDELAY;
  std::string NAME;
};

std::string SATZSCHREIBEN(const SATZ& S) {
  std::string D(SATZLAENGE, '\0');
  LE32SCHREIBEN(D, 0, static_cast<uint32_t>(S.WERT));
  LE32SCHREIBEN(D, 4, static_cast<uint32_t>(S.STEINE));
  LE32SCHREIBEN(D, 8, static_cast<uint32_t>(S.LINEDELAY));
  const size_t LAENGE = std::min(S.NAME.size(), NAMENLAENGE) / 4 * 4;
  D[12] = static_cast<char>(LAENGE);
  D.replace(NAMENPOS, LAENGE, S.NAME, 0, LAENGE);
  return D;
}

// A name as the name entry makes it: whole characters, each a code point from the blank on and no
// surrogate half.
bool NAMEGUELTIG(const std::string& NAME) {
  if (NAME.size() > NAMENLAENGE || NAME.size() % 4 != 0) return false;
  for (size_t P = 0; P < NAME.size(); P += 4) {
    const uint32_t C = LE32(NAME, P);
    if (C < ERSTESZEICHEN || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) return false;
  }
  return true;
}

bool SATZLESEN(const std::string& D, size_t P, SATZ& S) {
  const size_t LAENGE = static_cast<uint8_t>(D[P + 12]);
  if (LAENGE > NAMENLAENGE) return false;
  S = {static_cast<int32_t>(LE32(D, P)), static_cast<int32_t>(LE32(D, P + 4)), static_cast<int32_t>(LE32(D, P + 8)),
       D.substr(P + NAMENPOS, LAENGE)};
  return NAMEGUELTIG(S.NAME);
}

bool LEER(const ZEITEINTRAG& E) { return E.TICKS == 0; }

// A place of the time table that a game could have made: a real time with at least the four
// pieces that forty lines need at the very least, or an empty place with nothing in it.
bool ZEITGUELTIG(const SATZ& S) {
  if (S.WERT == 0) return S.STEINE == 0 && S.LINEDELAY == 0;
  return S.WERT > 0 && S.STEINE >= 4 && S.LINEDELAY >= 0 && S.LINEDELAY <= GROESSTERLINEDELAY;
}

bool PUNKTEGUELTIG(const SATZ& S) { return S.WERT >= 0 && S.STEINE == 0 && S.LINEDELAY == 0; }

// Strictly faster: less time, or the same time with fewer pieces. An empty place is beaten by any time.
bool SCHNELLER(int32_t TICKS, int32_t STEINE, const ZEITEINTRAG& E) {
  if (LEER(E)) return true;
  return TICKS < E.TICKS || (TICKS == E.TICKS && STEINE < E.STEINE);
}

// The order a saved table must have; one that is out of order was not written by the game.
bool TABELLENINORDNUNG(const ZEITEINTRAG* ZEITEN, const SCOREEINTRAG* PUNKTE) {
  for (int32_t I = 1; I < REKORDPLAETZE; I++) {
    const ZEITEINTRAG& VORHER = ZEITEN[I - 1];
    const ZEITEINTRAG& E = ZEITEN[I];
    if (!LEER(E) && (LEER(VORHER) || SCHNELLER(E.TICKS, E.STEINE, VORHER))) return false;
    if (PUNKTE[I].PUNKTZAHL > PUNKTE[I - 1].PUNKTZAHL) return false;
  }
  return true;
}

bool KOPFGUELTIG(const std::string& D) {
  return D.size() == DATEILAENGE && D.compare(0, KENNUNG.size(), KENNUNG) == 0 && LE32(D, 8) == FORMATVERSION &&
         LE32(D, 12) == SATZANZAHL && LE32(D, DATEILAENGE - PRUEFLAENGE) == CRC32(D, DATEILAENGE - PRUEFLAENGE);
}

// Reads both tables from D, or nothing at all when any part of it is not what the game writes.
bool DATEILESEN(const std::string& D) {
  if (!KOPFGUELTIG(D)) return false;
  ZEITEINTRAG ZEITEN[REKORDPLAETZE];
  SCOREEINTRAG PUNKTE[REKORDPLAETZE];
  for (size_t N = 0; N < SATZANZAHL; N++) {
    SATZ S;
    if (!SATZLESEN(D, KOPFLAENGE + N * SATZLAENGE, S)) return false;
    const size_t I = N % REKORDPLAETZE;
    if (N < REKORDPLAETZE) {
      if (!ZEITGUELTIG(S)) return false;
      ZEITEN[I] = {S.WERT, S.STEINE, S.LINEDELAY, S.WERT == 0 ? LEEREREINTRAG.NAME : S.NAME};
    } else {
      if (!PUNKTEGUELTIG(S)) return false;
      PUNKTE[I] = {S.WERT, S.NAME};
    }
  }
  if (!TABELLENINORDNUNG(ZEITEN, PUNKTE)) return false;
  std::copy(ZEITEN, ZEITEN + REKORDPLAETZE, ZEITTABELLE);
  std::copy(PUNKTE, PUNKTE + REKORDPLAETZE, ZWEIMINUTENTABELLE);
  return true;
}

std::string DATEIINHALT() {
  std::string D(KOPFLAENGE, '\0');
  D.replace(0, KENNUNG.size(), KENNUNG);
  LE32SCHREIBEN(D, 8, FORMATVERSION);
  LE32SCHREIBEN(D, 12, SATZANZAHL);
  for (const ZEITEINTRAG& E : ZEITTABELLE)
    D += SATZSCHREIBEN(LEER(E) ? SATZ{0, 0, 0, LEEREREINTRAG.NAME} : SATZ{E.TICKS, E.STEINE, E.LINEDELAY, E.NAME});
  for (const SCOREEINTRAG& E : ZWEIMINUTENTABELLE) D += SATZSCHREIBEN({E.PUNKTZAHL, 0, 0, E.NAME});
  std::string PRUEFSUMME(PRUEFLAENGE, '\0');
  LE32SCHREIBEN(PRUEFSUMME, 0, CRC32(D, D.size()));
  return D + PRUEFSUMME;
}

// The most the start-up reads of the file, as of highscores.dat: a longer one counts as unreadable.
constexpr size_t GROESSTEDATEI = 65536;
// The file was there at the start but could not be read (no permission, a pipe or a folder in its
// place, a read error): nothing is saved over it, so the player's times are not lost to an empty table.
bool UNLESBAR = false;

}  // namespace

void REKORDELEEREN() {
  for (ZEITEINTRAG& E : ZEITTABELLE) E = {0, 0, 0, LEEREREINTRAG.NAME};
  for (SCOREEINTRAG& E : ZWEIMINUTENTABELLE) E = LEEREREINTRAG;
}

void REKORDELADEN() {
  REKORDELEEREN();
  std::string INHALT;
  UNLESBAR = DATEILESEN(SPIELERDATEI(REKORDNAME), GROESSTEDATEI, INHALT) == DATEIUNLESBAR;
  DATEILESEN(INHALT);
}

bool REKORDESPEICHERN() { return !UNLESBAR && DATEIERSETZEN(SPIELERDATEI(REKORDNAME), DATEIINHALT()); }

int32_t ZEITPLATZ(int32_t TICKS, int32_t STEINE) {
  if (TICKS <= 0) return -1;
  for (int32_t I = 0; I < REKORDPLAETZE; I++)
    if (SCHNELLER(TICKS, STEINE, ZEITTABELLE[I])) return I;
  return -1;
}

int32_t ZEITEINFUEGEN(const ZEITEINTRAG& NEU) {
  const int32_t PLATZ = ZEITPLATZ(NEU.TICKS, NEU.STEINE);
  if (PLATZ < 0) return -1;
  std::copy_backward(ZEITTABELLE + PLATZ, ZEITTABELLE + REKORDPLAETZE - 1, ZEITTABELLE + REKORDPLAETZE);
  ZEITTABELLE[PLATZ] = NEU;
  return PLATZ;
}

std::string UHRTEXT(int32_t TICKS) {
  const int64_t HUNDERTSTEL = static_cast<int64_t>(std::max(TICKS, 0)) * 100 / 60;
  const int64_t SEKUNDEN = HUNDERTSTEL / 100;
  char TEXT[32];
  snprintf(TEXT, sizeof(TEXT), "%lld:%02lld.%02lld", static_cast<long long>(SEKUNDEN / 60),
           static_cast<long long>(SEKUNDEN % 60), static_cast<long long>(HUNDERTSTEL % 100));
  return TEXT;
}
