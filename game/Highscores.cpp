#include "game/Highscores.h"

#include <algorithm>
#include <string>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "app/SpielMain.h"
#include "game/Aufzeichnung.h"
#include "game/Rekorde.h"
#include "game/SpielLogik.h"
#include "game/WiedergabeAnsicht.h"
#include "platform/Plattform.h"
#include "settings/Handhabung.h"
#include "settings/TastenAbfragen.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

std::string NAMENEINGABE;
std::string LETZTERNAME;
int32_t NAMENPOS = 0;

namespace {

// Inner width of the table box, measured when the results screen is built.
int32_t TBBREITE = 0;
int32_t TABELLENOBEN = 0;  // top of the table's frame, under the title's box

// The file: ten records of 88 bytes, no header.
constexpr size_t SATZLAENGE = 88;
constexpr size_t SATZANZAHL = 10;
constexpr size_t NAMENLAENGE = 80;
// The game writes 880 bytes; a file of more than this at that name is something else and is left alone.
constexpr size_t GROESSTEDATEI = 65536;

// The file is there but could not be read at the start (no permission, a folder in its place, a read
// error): its entries are not lost by a save of the empty table the game shows instead.
bool UNLESBAR = false;

// ---- The file ----

int32_t LESEINT32(const unsigned char* P) {
  const uint32_t WERT = static_cast<uint32_t>(P[0]) | static_cast<uint32_t>(P[1]) << 8 |
                        static_cast<uint32_t>(P[2]) << 16 | static_cast<uint32_t>(P[3]) << 24;
  return static_cast<int32_t>(WERT);
}

// A damaged record cannot make a name longer than its 80 bytes or cut a character in half.
SCOREEINTRAG SATZLESEN(const unsigned char* SATZ) {
  const size_t LAENGE = std::min<size_t>(SATZ[4], NAMENLAENGE) / 4 * 4;
  return {LESEINT32(SATZ), std::string(reinterpret_cast<const char*>(SATZ + 5), LAENGE)};
}

std::string SATZSCHREIBEN(const SCOREEINTRAG& E) {
  std::string SATZ(SATZLAENGE, '\0');
  const uint32_t WERT = static_cast<uint32_t>(E.PUNKTZAHL);
  for (int32_t I = 0; I < 4; I++) SATZ[I] = static_cast<char>((WERT >> (8 * I)) & 0xFF);
  const size_t LAENGE = std::min(E.NAME.size(), NAMENLAENGE) / 4 * 4;
  SATZ[4] = static_cast<char>(LAENGE);
  SATZ.replace(5, LAENGE, E.NAME, 0, LAENGE);
  return SATZ;
}

bool TABELLESCHREIBEN(const SCOREEINTRAG* EINTRAEGE) {
  std::string INHALT;
  for (size_t N = 0; N < SATZANZAHL; N++) INHALT += SATZSCHREIBEN(EINTRAEGE[N]);
  return DATEIERSETZEN(SPIELERDATEI(HIGHSCORENAME), INHALT);
}

// Whole records only: a short file leaves the entries beyond its end as they were.
void TABELLELESEN(const std::string& INHALT) {
  for (size_t N = 0; N < SATZANZAHL && (N + 1) * SATZLAENGE <= INHALT.size(); N++)
    HIGHSCORES[N] = SATZLESEN(reinterpret_cast<const unsigned char*>(INHALT.data()) + N * SATZLAENGE);
}

// ---- The results screen ----

int32_t TYP() { return std::clamp<int32_t>(SPIELTYP, 0, SPIELTYPANZAHL - 1); }
SCOREEINTRAG& EINTRAG(int32_t I) { return PUNKTETABELLE(TYP())[I]; }

// The results screen shows the time table when a forty-line game's time has reached it, else the
// table of points. Decided by the set-up.
bool ZEITENZEIGEN = false;

std::string PUNKTETEXT(int32_t PUNKTE) { return STRINGFORMATIEREN(std::to_string(PUNKTE)); }

std::string TABELLENTEXT(int32_t NEUEZEILE) {
  return ZEITENZEIGEN ? ZEITZEILEN(0, NEUEZEILE, TBBREITE) : HIGHSCOREZEILEN(TYP(), 0, NEUEZEILE);
}

// The position tag of line I of a table whose first line is OBEN pixels down, EINRUECKEN pixels in.
std::string ZEILENMARKE(int32_t I, int32_t OBEN, int32_t EINRUECKEN) {
  return "[jump=" + std::to_string(EINRUECKEN) + "," + std::to_string(OBEN + I * (ZEILENHOEHE() + 5)) + "]";
}

// The colour tags of a table after a name entry; none when NEUEZEILE is -1.
std::string ZEILENFARBE(int32_t I, int32_t NEUEZEILE) {
  if (NEUEZEILE < 0) return "";
  return I == NEUEZEILE ? "[color=255,255,255,150,0,0]" : "[color=255,255,255,0,0,0]";
}

// Ties keep the older entry in front; the former fifth entry drops out. Returns the new line.
int32_t EINTRAGEINFUEGEN(int32_t PUNKTE, const std::string& NAME) {
  if (PUNKTE <= EINTRAG(4).PUNKTZAHL) return -1;
  int32_t PLATZ = 4;
  while (PLATZ > 0 && EINTRAG(PLATZ - 1).PUNKTZAHL < PUNKTE) {
    EINTRAG(PLATZ) = EINTRAG(PLATZ - 1);
    PLATZ--;
  }
  EINTRAG(PLATZ) = {PUNKTE, NAME};
  return PLATZ;
}

bool NEUEZEIT() { return TYP() == SPIELTYPVIERZIG && ZEITPLATZ(SPIELUHR, STEINANZAHL) >= 0; }
bool NEUEPUNKTE() { return PUNKTZAHL > EINTRAG(4).PUNKTZAHL; }

// The entry goes into every table it has reached, under one name; each file that changed is saved.
int32_t NAMENEINTRAGEN(const std::string& NAME) {
  const bool ZEIT = NEUEZEIT();
  const int32_t ZEITZEILE = ZEIT ? ZEITEINFUEGEN({SPIELUHR, STEINANZAHL, HANDHABUNG.LINEDELAY, NAME}) : -1;
  const int32_t PUNKTEZEILE = EINTRAGEINFUEGEN(PUNKTZAHL, NAME);
  if (PUNKTEZEILE >= 0 && TYP() != SPIELTYPZWEIMINUTEN) HIGHSCORESSPEICHERN();
  if (ZEIT || (PUNKTEZEILE >= 0 && TYP() == SPIELTYPZWEIMINUTEN)) REKORDESPEICHERN();
  return ZEITENZEIGEN ? ZEITZEILE : PUNKTEZEILE;
}

void BOXERSTELLEN(const char* NAME, const std::string& STR, BITMAP* RAHMEN, int32_t W, int32_t H, int32_t Y) {
  MENUEBOXERSTELLEN(NAME, STR, {RAHMEN, W, H, 160 - W / 2, Y, SOUNDEFFEKTE[CURSORSOUND], nullptr, WEISS(), SCHWARZ()});
}

// A framed box sized to its text with its top at Y; returns the text's used height, the box's own
// height in BOXHOEHE.
int32_t TEXTBOX(const char* NAME, const std::string& STR, int32_t Y, int32_t& BOXHOEHE) {
  int32_t W, H;
  MENUEBOXMESSEN(STR, 320, 240, W, H);
  BOXHOEHE = H;
  const int32_t TEXTHOEHE = VERWENDETEHOEHE;
  BOXERSTELLEN(NAME, STR, GLOBALEGRAFIKEN[RAHMENBILD], W, H, Y);
  return TEXTHOEHE;
}

// The table lies in a frame box of its own, so that the frame stays while the table is rebuilt.
void TABELLENBOX(const std::string& STR, int32_t TABELLENHOEHE) {
  int32_t W, H;
  MENUEBOXGROESSE(TBBREITE, TABELLENHOEHE, W, H);
  BOXERSTELLEN("HighscoresAuflistung", STR, nullptr, W, H, TABELLENOBEN);
}

void TABELLENMUSIK(int32_t NR) {
  // A trophy fanfare plays once and may outlast the trophy phase: it is music playing too. Only the
  // fanfare of the game's grade can be playing; stopping all four needs nothing of the sequence.
  for (int32_t STUFE = 1; STUFE <= 4; STUFE++) MUSIKSTOPPEN(SOUNDEFFEKTE[POKALSOUND(STUFE)]);
  MUSIKWECHSELN(NR);
}

void ZEICHENANHAENGEN(int32_t ZEICHEN) {
  if (NAMENEINGABE.size() < NAMENLAENGE && ZEICHEN > 31) {
    for (int32_t I = 0; I < 4; I++) NAMENEINGABE += static_cast<char>((ZEICHEN >> (8 * I)) & 0xFF);
  }
  if (ZEICHEN == 8 && !NAMENEINGABE.empty()) NAMENEINGABE.resize(NAMENEINGABE.size() - 4);
}

// A name of nothing but spaces is no name.
bool NAMELEER(const std::string& NAME) {
  for (size_t I = 0; I + 4 <= NAME.size(); I += 4)
    if (NAME.compare(I, 4, std::string(" \0\0\0", 4)) != 0) return false;
  return true;
}

// The name's cursor shows in the second half of its turn.
constexpr int32_t NAMENCURSORTAKT = 16;
constexpr int32_t NAMENCURSORDUNKEL = 8;

// A typed character may come from the key buffer after its key is up again, and the cursor blinks
// by itself: both say when they change what shows.
void NAMENEINGEBEN() {
  const std::string VORHER = NAMENEINGABE;
  const bool CURSORVORHER = PFEILTIMER > NAMENCURSORDUNKEL;
  PFEILTIMER = (PFEILTIMER + 1) % NAMENCURSORTAKT;
  // Every character typed since the last tick: when the game stood still for a moment (a slow disk),
  // several wait in the buffer, and taking one alone lost the others.
  while (keypressed()) ZEICHENANHAENGEN(ureadkey(nullptr));
  if (NAMENEINGABE != VORHER || (PFEILTIMER > NAMENCURSORDUNKEL) != CURSORVORHER) BILDGEAENDERT();
  // An empty name is refused: the cursor stays until a name is typed.
  if (!MENUETASTE(AUSWAHLTASTE) || NAMELEER(NAMENEINGABE)) return;
  SOUNDSPIELEN(AUSWAHLSOUND);
  LETZTERNAME = NAMENEINGABE;
  BOXSCHLIESSEN("HighscoresName");
  const int32_t ZEILE = NAMENEINTRAGEN(NAMENEINGABE);
  ALLEELIMINIEREN("HighscoresAuflistung");
  const std::string STR = TABELLENTEXT(ZEILE);
  TEXTFORMATIEREN(HAUPTFONT, STR, 320, 240, 0);
  TABELLENBOX(STR, VERWENDETEHOEHE + 8);
  TABELLENMUSIK(MENUEMUSIK);
  UNTERMODUS = TABELLEOFFEN;
}

// The game just played can be watched from the table, once its replay is kept.
bool WIEDERGABEDA() { return !LETZTEWIEDERGABE.empty(); }
// Set while the replay watched from the table runs: the table it comes back to is only shown again,
// its name already entered.
bool VOMANSEHENZURUECK = false;

void TABELLEANSEHEN() {
  const bool ANSEHEN = WIEDERGABEDA() && CURSORTASTE(RECHTSTASTE);
  if (!ANSEHEN && !MENUETASTE(AUSWAHLTASTE) && !MENUETASTE(ABBRUCHTASTE)) return;
  BOXENSCHLIESSEN({"HighscoresTitel", "HighscoresHintergrund", "HighscoresPunktzahl"});
  ALLEELIMINIEREN("HighscoresAuflistung");
  TBVORZIEHEN = false;
  UNTERMODUS = MODUSANFANG;
  SPIELMODUS = MODUSLEVELAUSWAHLAUFBAU;
  if (ANSEHEN) {
    SOUNDSPIELEN(AUSWAHLSOUND);
    VOMANSEHENZURUECK = true;
    ANSICHTOEFFNEN(LETZTEWIEDERGABE, MODUSHIGHSCOREAUFBAU);
  }
}

// Under the table: how to watch the game just played.
void ANSEHENHINWEISZEICHNEN() {
  if (UNTERMODUS != TABELLEOFFEN || !WIEDERGABEDA()) return;
  TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTSCHRIFT(), SPRACHTEXT(TXTWIEDERGABEANSEHEN), 1, 160, 240 - ZEILENHOEHE() - 6,
               WEISS(), DUNKELROT());
}

// The cursor blinks behind the name without moving it: without the cursor the name is shifted
// left by half the cursor's width.
void NAMENZEICHNEN() {
  const std::string NAME = UTF32ZUUTF8(NAMENEINGABE);
  const int32_t X = 160;
  if (NAMENEINGABE.size() >= NAMENLAENGE)
    TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTSCHRIFT(), NAME, 1, X, NAMENPOS, WEISS(), DUNKELROT());
  else if (PFEILTIMER > NAMENCURSORDUNKEL)
    TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTSCHRIFT(), NAME + "_", 1, X, NAMENPOS, WEISS(), DUNKELROT());
  else
    TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTSCHRIFT(), NAME, 1, X - text_length(HAUPTSCHRIFT(), "_") / 2, NAMENPOS, WEISS(),
                 DUNKELROT());
}

}  // namespace

void HIGHSCORESLADEN() {
  std::string INHALT;
  DATEILAGE LAGE = DATEILESEN(SPIELERDATEI(HIGHSCORENAME), GROESSTEDATEI, INHALT);
  // Only a missing file is made anew; one that exists but cannot be read is never overwritten.
  if (LAGE == DATEIFEHLT) {
    SCOREEINTRAG LEER[SATZANZAHL];
    std::fill(LEER, LEER + SATZANZAHL, LEEREREINTRAG);
    TABELLESCHREIBEN(LEER);
    LAGE = DATEILESEN(SPIELERDATEI(HIGHSCORENAME), GROESSTEDATEI, INHALT);
  }
  UNLESBAR = LAGE == DATEIUNLESBAR;
  TABELLELESEN(INHALT);
}

std::string HIGHSCOREZEILEN(int32_t TYP, int32_t OBEN, int32_t NEUEZEILE) {
  std::string STR;
  for (int32_t I = 0; I < 5; I++) {
    const SCOREEINTRAG& E = PUNKTETABELLE(TYP)[I];
    // Lines with a trophy leave room for the icon at their left.
    STRINGLISTE[10 + I] = ZEILENMARKE(I, OBEN, POKALSTUFE(TYP, E.PUNKTZAHL) > 0 ? 13 : 0);
    STR += "[align=0]" + STRINGLISTE[10 + I] + ZEILENFARBE(I, NEUEZEILE);
    STR += TEXTMASKIEREN(UTF32ZUUTF8(E.NAME)) + "[align=2]" + PUNKTETEXT(E.PUNKTZAHL) + (I < 4 ? "[break]" : "[halt]");
  }
  return STR;
}

std::string ZEITZEILEN(int32_t OBEN, int32_t NEUEZEILE, int32_t BREITE) {
  std::string STR;
  for (int32_t I = 0; I < REKORDPLAETZE; I++) {
    const ZEITEINTRAG& E = ZEITTABELLE[I];
    const bool ANDERSVERZOEGERT = E.TICKS > 0 && E.LINEDELAY != STANDARDLINEDELAY;
    const std::string RECHTS = E.TICKS == 0 ? "-:--.--"
                                            : std::to_string(E.STEINE) + SPRACHTEXT(TXTSTEINE) + " " +
                                                  (ANDERSVERZOEGERT ? "*" : "") + UHRTEXT(E.TICKS);
    // A long name gives way to the pieces and the time, whole characters at a time.
    const int32_t PLATZ = BREITE - text_length(HAUPTSCHRIFT(), (" " + RECHTS).c_str());
    const std::string NAME = TEXTKUERZEN(UTF32ZUUTF8(E.NAME), HAUPTSCHRIFT(), PLATZ);
    STRINGLISTE[10 + I] = ZEILENMARKE(I, OBEN, 0);
    STR += "[align=0]" + STRINGLISTE[10 + I] + ZEILENFARBE(I, NEUEZEILE) + TEXTMASKIEREN(NAME) + "[align=2]" +
           TEXTMASKIEREN(RECHTS) + (I < REKORDPLAETZE - 1 ? "[break]" : "[halt]");
  }
  return STR;
}

int32_t POKALGRAFIK(int32_t TYP, int32_t PUNKTZAHL) {
  // A score of the fourth grade shows the third grade's icon: the table has room for three.
  const int32_t STUFE = std::min(POKALSTUFE(TYP, PUNKTZAHL), 3);
  return STUFE > 0 ? POKALBILD(STUFE, TYP) : -1;
}

// Top down, each icon over the one before: with the built-in font the rows are 13 pixels apart and an
// icon has 14 rows that are not see-through.
void POKALSYMBOLEZEICHNEN(const char* BOXNAME, int32_t TYP, int32_t OBEN) {
  TBTYPZEIGER BOX = TEXTBOXPRUEFEN(BOXNAME);
  if (!BOX) return;
  for (int32_t I = 0; I < 5; I++) {
    const int32_t NR = POKALGRAFIK(TYP, PUNKTETABELLE(TYP)[I].PUNKTZAHL);
    if (NR < 0 || !GLOBALEGRAFIKEN[NR]) continue;
    masked_blit(GLOBALEGRAFIKEN[NR], SPIELBILDSCHIRM, 0, 0, BOX->XZIEL + 10 + BOX->RAENDER,
                BOX->YZIEL + OBEN + I * (ZEILENHOEHE() + 5), 10, 20);
  }
}

std::string HIGHSCOREMUSTER() {
  std::string STR;
  for (int32_t I = 0; I < 5; I++)
    STR += "[align=0]" + std::string(21, 'm') + " [align=2]" + std::string(14, 'm') + (I < 4 ? "[break]" : "[halt]");
  return STR;
}

void HIGHSCORESSPEICHERN() {
  if (!UNLESBAR) TABELLESCHREIBEN(HIGHSCORES);
}

void HIGHSCOREAUFBAUSC() {
  LEVELVERARBEITEN();
  const bool NEU = !VOMANSEHENZURUECK && (NEUEPUNKTE() || NEUEZEIT());
  VOMANSEHENZURUECK = false;
  ZEITENZEIGEN = NEUEZEIT();
  TABELLENMUSIK(NEU ? HIGHSCOREMUSIK : MENUEMUSIK);
  HINTERGRUNDERSETZEN(STANDARDLAYER);
  EINBLENDEN(SZENENBLENDE);
  int32_t TITELBOX;
  TITELHOEHE = TEXTBOX("HighscoresTitel", SPRACHTEXT(ZEITENZEIGEN ? TXTBESTZEITEN : TXTHIGHSCORETITEL) + "[halt]", 0,
                       TITELBOX);
  // The table's frame starts 2 px under the title's box, not at the title's text height + 14, which
  // laid the title's frame over the table's.
  TABELLENOBEN = TITELBOX + 2;
  TEXTFORMATIEREN(HAUPTFONT, HIGHSCOREMUSTER(), 320, 240, 0);
  TBBREITE = VERWENDETEBREITE + 100;
  const int32_t TABELLENHOEHE = VERWENDETEHOEHE + 8;
  const int32_t RAHMENHOEHE = (TABELLENHOEHE + 19) | 1;
  BOXERSTELLEN("HighscoresHintergrund", "[halt]", GLOBALEGRAFIKEN[RAHMENBILD], (TBBREITE + 24) ^ 1, RAHMENHOEHE,
               TABELLENOBEN);
  TABELLENBOX(TABELLENTEXT(-1), TABELLENHOEHE);
  // The score box and the name entry each stand a gap below the whole of the box above: placed by the
  // text heights they started on the frame above (one pixel under it at best) and their borders read
  // as one.
  int32_t Y = TABELLENOBEN + RAHMENHOEHE + BOXABSTAND;
  // A forty-line game shows its time under its score.
  EINFUEGESTRING = {PUNKTETEXT(PUNKTZAHL), "", UHRTEXT(SPIELUHR)};
  const char* PUNKTSCHLUESSEL = TYP() == SPIELTYPVIERZIG ? TXTPUNKTEUNDZEIT : TXTDEINEPUNKTE;
  int32_t PUNKTBOX;
  TEXTBOX("HighscoresPunktzahl", SPRACHTEXT(PUNKTSCHLUESSEL) + "[halt]", Y, PUNKTBOX);
  if (NEU) {
    Y += PUNKTBOX + BOXABSTAND;
    // Measured with a full-length name in place, typed into an empty slot.
    const std::string STR = SPRACHTEXT(TXTNAMENEINGABE) + "[halt]";
    int32_t W, H;
    EINFUEGESTRING[1] = std::string(21, 'm');
    MENUEBOXMESSEN(STR, 320, 240, W, H);
    EINFUEGESTRING[1].clear();
    BOXERSTELLEN("HighscoresName", STR, GLOBALEGRAFIKEN[RAHMENBILD], W, H, Y);
    NAMENEINGABE = LETZTERNAME;
    NAMENPOS = Y + 14 + ZEILENHOEHE();
    UNTERMODUS = NAMENTIPPEN;
  } else {
    UNTERMODUS = TABELLEOFFEN;
  }
  TBVORZIEHEN = true;
  PFEILTIMER = 0;
  clear_keybuf();
  SPIELMODUS = MODUSHIGHSCORE;
}

void HIGHSCORESC() {
  LEVELVERARBEITEN();
  if (UNTERMODUS == NAMENTIPPEN)
    NAMENEINGEBEN();
  else
    TABELLEANSEHEN();
}

void HIGHSCOREBC() {
  LEVELANZEIGEN();
  TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
  if (UNTERMODUS == NAMENTIPPEN) NAMENZEICHNEN();
  ANSEHENHINWEISZEICHNEN();
  if (!ZEITENZEIGEN) POKALSYMBOLEZEICHNEN("HighscoresHintergrund", TYP(), 5);
}
