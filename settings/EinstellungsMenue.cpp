#include "settings/EinstellungsMenue.h"

#include <allegro.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "app/MenueZeilen.h"
#include "app/Setup.h"
#include "app/SpielMain.h"
#include "settings/Einstellungen.h"
#include "settings/Spieloptionen.h"
#include "settings/TastenAbfragen.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

POSEINTRAG MENUEPOS[MENUEZEILEN];

namespace {

// The label of the handling line, which has no room in STRINGLISTE.
std::string HANDHABUNGSLABEL;

// STRINGLISTE of this screen: the twelve labels, then the texts the values are made of.
constexpr int32_t EINTEXT = 12;
constexpr int32_t AUSTEXT = 13;
constexpr int32_t EINHEITTEXT = 14;
constexpr int32_t MALTEXT = 15;
constexpr int32_t AUFLOESUNGSTITEL = 16;
constexpr int32_t MUSIKTITEL = 17;
constexpr int32_t SOUNDTITEL = 18;
// clang-format off
const char* const SCHLUESSEL[19] = {
    TXTFARBEN, TXTHARDDROP, TXTSCHATTEN, TXTSPRACHE, TXTSTEUERUNG, TXTMUSIKLAUTSTAERKE,        // labels 0 to 5
    TXTSOUNDLAUTSTAERKE, TXTFENSTERGROESSE, TXTVOLLBILD, TXTVSYNC, TXTBEHALTEN, TXTVERWERFEN,  // labels 6 to 11
    TXTEIN, TXTAUS, TXTPROZENT, TXTMAL,                                                        // 12 to 15
    TXTFENSTERGROESSETITEL, TXTMUSIKLAUTSTAERKETITEL, TXTSOUNDLAUTSTAERKETITEL,                // 16 to 18
};
// clang-format on

// Where each line is written: the box and the text row of that box (rows counted from 0).
struct ZEILENPLATZ {
  const char* BOX;
  int32_t REIHE;
};
const ZEILENPLATZ ZEILENPLAETZE[MENUEZEILEN] = {
    {"EinstellungenMenue1", 1},  {"EinstellungenMenue1", 2},  {"EinstellungenMenue1", 3},
    {"EinstellungenMenue1", 5},  {"EinstellungenMenue1", 6},  {"EinstellungenMenue1", 8},
    {"EinstellungenMenue1", 9},  {"EinstellungenMenue2", 1},  {"EinstellungenMenue2", 2},
    {"EinstellungenMenue2", 3},  {"EinstellungenAuswahl", 0}, {"EinstellungenAuswahl", 1},
    {"EinstellungenMenue2", 5},
};
const std::vector<const char*> BOXEN = {"EinstellungenTitel", "EinstellungenMenue1", "EinstellungenMenue2",
                                        "EinstellungenAuswahl"};
const char* const WERTBOX = "EinstellungenModifikation";

constexpr int32_t LAUTSTAERKESCHRITT = 5;

// The volume shown in the open volume box; the logic step keeps it, the display step writes it.
std::string LAUTSTAERKEANZEIGE;

int32_t TUERKIS() { return makecol(0, 255, 255); }

int32_t UMSCHALTEN(int32_t SCHALTER) { return SCHALTER == 0 ? 1 : 0; }

const std::string& EINAUS(bool EIN) { return STRINGLISTE[EIN ? EINTEXT : AUSTEXT]; }

// Right-aligned to three places, so that the unit stays in its place while the number changes.
std::string LAUTSTAERKETEXT(int32_t WERT) {
  const std::string ZAHL = std::to_string(WERT);
  return std::string(ZAHL.size() < 3 ? 3 - ZAHL.size() : 0, ' ') + ZAHL + STRINGLISTE[EINHEITTEXT];
}

std::string GROESSENTEXT(int32_t BREITE, int32_t HOEHE) {
  return std::to_string(BREITE) + STRINGLISTE[MALTEXT] + std::to_string(HOEHE);
}

void WERTTEXTESETZEN() {
  MENUEPOS[FARBZEILE].STATUS = EINAUS(FARBMODUS == 1);
  MENUEPOS[HARDDROPZEILE].STATUS = EINAUS(HARDDROPAUS == 0);
  MENUEPOS[SCHATTENZEILE].STATUS = EINAUS(SCHATTENAUS == 0);
  MENUEPOS[SPRACHZEILE].STATUS = SPRACHTEXT("name");
  MENUEPOS[STEUERUNGSZEILE].STATUS.clear();
  MENUEPOS[MUSIKZEILE].STATUS = LAUTSTAERKETEXT(MUSIKVOL);
  MENUEPOS[SOUNDZEILE].STATUS = LAUTSTAERKETEXT(SOUNDVOL);
  MENUEPOS[AUFLOESUNGSZEILE].STATUS = GROESSENTEXT(FENSTERBREITE, FENSTERHOEHE);
  MENUEPOS[VOLLBILDZEILE].STATUS = EINAUS(VOLLBILD == 1);
  MENUEPOS[VSYNCZEILE].STATUS = EINAUS(VSYNC == 1);
  MENUEPOS[BEHALTENZEILE].STATUS.clear();
  MENUEPOS[VERWERFENZEILE].STATUS.clear();
  MENUEPOS[HANDHABUNGSZEILE].STATUS.clear();
}

const std::string& ZEILENLABEL(int32_t ZEILE) { return ZEILE == HANDHABUNGSZEILE ? HANDHABUNGSLABEL : STRINGLISTE[ZEILE]; }

// ---- Building ----

// One of the two columns under the title: half the screen wide less half the gap between them, as high
// as its text needs, its top at Y.
void SPALTENBOX(const char* NAME, const std::string& STR, int32_t X, int32_t Y) {
  int32_t W = 0, H = 0;
  MENUEBOXMESSEN(STR, EINSTELLUNGSSPALTE, 240, W, H);
  MENUEBOXERSTELLEN(NAME, STR,
                    {GLOBALEGRAFIKEN[RAHMENBILD], EINSTELLUNGSSPALTE, H, X, Y, SOUNDEFFEKTE[CURSORSOUND], nullptr, WEISS(),
                     SCHWARZ()});
}

int32_t SPALTENHOEHE(const std::string& STR) {
  int32_t W = 0, H = 0;
  MENUEBOXMESSEN(STR, EINSTELLUNGSSPALTE, 240, W, H);
  return H;
}

// The columns stand between the title and the keep-or-discard box on the bottom edge, in the middle
// of the room left. Each heading follows its group's last line directly, without an empty row: with
// the empty rows (and the columns at the title height plus 14) the screen needed 251 pixels of 240,
// and the boxes lay into one another.
void BOXENAUFBAUEN() {
  GEMESSENEBOX(BOXEN[0], SPRACHTEXT(TXTEINSTELLUNGENTITEL) + "[halt]", 320, 240, 0, SOUNDEFFEKTE[CURSORSOUND], nullptr);
  TITELHOEHE = VERWENDETEHOEHE;
  int32_t W = 0, TITELBOX = 0;
  MENUEBOXGROESSE(0, TITELHOEHE, W, TITELBOX);
  const std::string AUSWAHL =
      "[align=1]" + STRINGLISTE[BEHALTENZEILE] + "[break]" + STRINGLISTE[VERWERFENZEILE] + "[halt]";
  int32_t H = 0;
  MENUEBOXMESSEN(AUSWAHL, 320, 56, W, H);
  const int32_t AUSWAHLOBEN = 240 - VERWENDETEHOEHE - 19, AUSWAHLBREITE = W, AUSWAHLHOEHE = H;
  // The empty rows under each heading are where the lines are written.
  const std::string LINKS = SPRACHTEXT(TXTGRUPPESPIEL) + "[break][break][break][break]" + SPRACHTEXT(TXTGRUPPESYSTEM) +
                            "[break][break][break]" + SPRACHTEXT(TXTGRUPPELAUTSTAERKE) + "[halt][break][break]";
  const std::string RECHTS =
      SPRACHTEXT(TXTGRUPPEANZEIGE) + "[break][break][break][break]" + SPRACHTEXT(TXTGRUPPEHANDHABUNG) + "[halt][break]";
  const int32_t FREI = AUSWAHLOBEN - TITELBOX - std::max(SPALTENHOEHE(LINKS), SPALTENHOEHE(RECHTS));
  const int32_t Y = TITELBOX + std::max(FREI, 0) / 2;
  SPALTENBOX(BOXEN[1], LINKS, 0, Y);
  SPALTENBOX(BOXEN[2], RECHTS, SPIELBREITE - EINSTELLUNGSSPALTE, Y);
  MENUEBOXERSTELLEN(BOXEN[3], AUSWAHL,
                    {GLOBALEGRAFIKEN[RAHMENBILD], AUSWAHLBREITE, AUSWAHLHOEHE, 160 - AUSWAHLBREITE / 2, AUSWAHLOBEN,
                     nullptr, nullptr, GRAU(), SCHWARZ()});
}

// The option lines start at the left of their column; keep and discard are centred in their box.
void ZEILENPLATZIEREN() {
  for (int32_t Z = 0; Z < MENUEZEILEN; ++Z) {
    TBTYPZEIGER BOX = TEXTBOXPRUEFEN(ZEILENPLAETZE[Z].BOX);
    if (BOX == nullptr) continue;
    const int32_t Y = BOX->YZIEL + 11 + ZEILENPLAETZE[Z].REIHE * ZEILENABSTAND();
    const bool MITTIG = Z == BEHALTENZEILE || Z == VERWERFENZEILE;
    const int32_t X = MITTIG
                          ? BOX->XZIEL + 1 + BOX->BREITE / 2 - text_length(HAUPTSCHRIFT(), STRINGLISTE[Z].c_str()) / 2
                          : BOX->XZIEL + BOX->RAENDER + 10;
    MENUEPOS[Z].POSITION = {X, Y};
  }
}

// ---- Moving ----

int32_t ZEILEHOCH(int32_t ZEILE) {
  if (ZEILE == FARBZEILE || ZEILE == AUFLOESUNGSZEILE) return VERWERFENZEILE;
  if (ZEILE == HANDHABUNGSZEILE) return VSYNCZEILE;
  if (ZEILE == BEHALTENZEILE) return SOUNDZEILE;
  return ZEILE - 1;
}

int32_t ZEILERUNTER(int32_t ZEILE) {
  if (ZEILE == SOUNDZEILE || ZEILE == HANDHABUNGSZEILE) return BEHALTENZEILE;
  if (ZEILE == VSYNCZEILE) return HANDHABUNGSZEILE;
  if (ZEILE == VERWERFENZEILE) return FARBZEILE;
  return ZEILE + 1;
}

// Between the columns: the game options face the display options row by row, the system and volume
// lines all lead to the last display line, the handling line to the language beside it; keep and
// discard span both columns.
int32_t ZEILESEITWAERTS(int32_t ZEILE) {
  constexpr int32_t GEGENUEBER = AUFLOESUNGSZEILE - FARBZEILE;
  if (ZEILE >= FARBZEILE && ZEILE <= SCHATTENZEILE) return ZEILE + GEGENUEBER;
  if (ZEILE >= SPRACHZEILE && ZEILE <= SOUNDZEILE) return VSYNCZEILE;
  if (ZEILE >= AUFLOESUNGSZEILE && ZEILE <= VSYNCZEILE) return ZEILE - GEGENUEBER;
  if (ZEILE == HANDHABUNGSZEILE) return SPRACHZEILE;  // the line in the same row of the left box
  return ZEILE;
}

void ZEILEWECHSELN() {
  if (CURSORTASTE(HOCHTASTE)) {
    SOUNDSPIELEN(CURSORSOUND);
    MENUEAUSWAHL = ZEILEHOCH(MENUEAUSWAHL);
  }
  if (CURSORTASTE(RUNTERTASTE)) {
    SOUNDSPIELEN(CURSORSOUND);
    MENUEAUSWAHL = ZEILERUNTER(MENUEAUSWAHL);
  }
  if (CURSORTASTE(LINKSTASTE) || CURSORTASTE(RECHTSTASTE)) {
    SOUNDSPIELEN(CURSORSOUND);
    MENUEAUSWAHL = ZEILESEITWAERTS(MENUEAUSWAHL);
  }
}

// ---- Values ----

void MUSIKLAUTSTAERKESETZEN() {
  if (AKTUELLEMUSIK != nullptr) adjust_sample(AKTUELLEMUSIK, LAUTSTAERKE(MUSIKVOL), 128, 1000, 1);
}

void LAUTSTAERKEBOXOEFFNEN() {
  PFEILTIMER = 26;
  const bool MUSIK = MENUEAUSWAHL == MUSIKZEILE;
  LAUTSTAERKEANZEIGE = LAUTSTAERKETEXT(MUSIK ? MUSIKVOL : SOUNDVOL);
  MITTIGEBOX(WERTBOX, "[align=1]" + STRINGLISTE[MUSIK ? MUSIKTITEL : SOUNDTITEL] + "[break]     [halt]", 320, 240, 0,
             SOUNDEFFEKTE[CURSORSOUND], nullptr, TUERKIS());
  UNTERMODUS = WERTBOXOFFEN;
}

int32_t AUFLOESUNGSNUMMER() {
  for (int32_t N = 0; N < AUFLOESUNGSANZAHL; ++N)
    if (AUFLOESUNGEN[N].BREITE == FENSTERBREITE && AUFLOESUNGEN[N].HOEHE == FENSTERHOEHE) return N;
  return 0;
}

std::string AUFLOESUNGSLISTE() {
  std::string STR = "[align=1]" + STRINGLISTE[AUFLOESUNGSTITEL] +
                    "[break][break][options=1,2][color=128,128,128,0,0,0]";
  for (int32_t N = 0; N < AUFLOESUNGSANZAHL; ++N) {
    STR += std::string(N % 2 == 0 ? "[align=0]" : "[align=2]") + "[choice=" + std::to_string(N) + "]" +
           GROESSENTEXT(AUFLOESUNGEN[N].BREITE, AUFLOESUNGEN[N].HOEHE);
    if (N % 2 == 1) STR += "[break]";
  }
  return STR + "[end]";
}

void AUFLOESUNGSBOXOEFFNEN() {
  AUSWAHLERGEBNIS.assign(AUFLOESUNGSANZAHL, AUFLOESUNGAUSWAHL);
  STARTAUSWAHL = AUFLOESUNGSNUMMER();
  // The width of the heading alone would squeeze the two columns together.
  MITTIGEBOX(WERTBOX, AUFLOESUNGSLISTE(), 320, 240, 80, SOUNDEFFEKTE[CURSORSOUND], SOUNDEFFEKTE[AUSWAHLSOUND], TUERKIS());
  UNTERMODUS = WERTBOXOFFEN;
}

// The language screen and the controls screen come back to this screen's set-up, with the cursor
// still on the line they were entered from.
void BILDSCHIRMWECHSELN(int32_t MODUS) {
  TASTENLAENGE[ABBRUCHTASTE] = 2;
  UNTERMODUS = MODUSANFANG;
  SPIELMODUS = MODUS;
  BOXENSCHLIESSEN(BOXEN);
}

void ZEILEWAEHLEN() {
  if (!MENUETASTE(AUSWAHLTASTE) || TASTENLAENGE[ABBRUCHTASTE] != 0) return;
  if (MENUEAUSWAHL < 0 || MENUEAUSWAHL == BEHALTENZEILE || MENUEAUSWAHL == VERWERFENZEILE) return;
  SOUNDSPIELEN(AUSWAHLSOUND);
  switch (MENUEAUSWAHL) {
    case FARBZEILE: FARBMODUS = UMSCHALTEN(FARBMODUS); break;
    case HARDDROPZEILE: HARDDROPAUS = UMSCHALTEN(HARDDROPAUS); break;
    case SCHATTENZEILE: SCHATTENAUS = UMSCHALTEN(SCHATTENAUS); break;
    case SPRACHZEILE:
      SPRACHAUSWAHLINIT();
      BILDSCHIRMWECHSELN(MODUSSPRACHE);
      return;
    case STEUERUNGSZEILE: BILDSCHIRMWECHSELN(MODUSSTEUERUNGAUFBAU); return;
    case HANDHABUNGSZEILE: BILDSCHIRMWECHSELN(MODUSHANDHABUNGAUFBAU); return;
    case MUSIKZEILE:
    case SOUNDZEILE: LAUTSTAERKEBOXOEFFNEN(); return;
    case AUFLOESUNGSZEILE: AUFLOESUNGSBOXOEFFNEN(); return;
    case VOLLBILDZEILE: VOLLBILD = UMSCHALTEN(VOLLBILD); break;
    default: VSYNC = UMSCHALTEN(VSYNC); break;
  }
  WERTTEXTESETZEN();
}

void LAUTSTAERKEAENDERN(int32_t SCHRITT) {
  // The click is heard at the volume it is leaving.
  SOUNDSPIELEN(CURSORSOUND);
  int32_t& WERT = MENUEAUSWAHL == MUSIKZEILE ? MUSIKVOL : SOUNDVOL;
  WERT += SCHRITT;
  if (WERT < 0) WERT = 0;
  if (WERT > 100) WERT = 100;
  LAUTSTAERKEANZEIGE = LAUTSTAERKETEXT(WERT);
  if (MENUEAUSWAHL == MUSIKZEILE) MUSIKLAUTSTAERKESETZEN();
}

// The resolution list handles its input itself and hands the choice to AUFLOESUNGAUSWAHL; it cannot
// be left without choosing. The volume box is left with select only, keeping the new volume.
// Cancel closes a value box as select does (a volume keeps its new value, the list of sizes leaves
// the size as it was), and counts for nothing more in this tick.
bool WERTBOXABGEBROCHEN() {
  if (!MENUETASTE(ABBRUCHTASTE)) return false;
  TASTENLAENGE[ABBRUCHTASTE] = 2;
  WERTTEXTESETZEN();
  BOXSCHLIESSEN(WERTBOX);
  AUSWAHLERGEBNIS.clear();
  UNTERMODUS = ZEILENWAHL;
  return true;
}

void WERTBOXSC() {
  PFEILTIMER = (PFEILTIMER + 1) % 50;
  if (WERTBOXABGEBROCHEN()) return;
  if (MENUEAUSWAHL != MUSIKZEILE && MENUEAUSWAHL != SOUNDZEILE) return;
  if (CURSORTASTE(LINKSTASTE)) LAUTSTAERKEAENDERN(-LAUTSTAERKESCHRITT);
  if (CURSORTASTE(RECHTSTASTE)) LAUTSTAERKEAENDERN(LAUTSTAERKESCHRITT);
  if (!GERADEGEDRUECKT(AUSWAHLTASTE)) return;
  SOUNDSPIELEN(AUSWAHLSOUND);
  WERTTEXTESETZEN();
  BOXSCHLIESSEN(WERTBOX);
  UNTERMODUS = ZEILENWAHL;
}

// ---- Leaving ----

void NOTBILDMODUSMELDEN() {
  MITTIGEBOX("Error6", SPRACHTEXT(TXTBILDMODUSHINWEIS), 300, 240, 0, SOUNDEFFEKTE[CURSORSOUND], nullptr, WEISS());
  STARTAUSWAHL = HAUPTMENUEOPTIONEN;
  UNTERMODUS = MODUSANFANG;
  SPIELMODUS = MODUSHINWEIS;
}

// Only a changed mode, size or full-screen flag needs a new display mode; vertical sync acts on the
// next frame anyway.
void BEHALTEN() {
  SOUNDSPIELEN(AUSWAHLSOUND);
  if (BILDSCHIRMGESPEICHERT()) {
    SETTINGSSPEICHERN();
    return;
  }
  BILDSCHIRMLOESCHEN();
  const int32_t ERGEBNIS = GRAFIKMODUSSETZEN();
  if (ERGEBNIS < 0) ERRORNR = FEHLERMODUSWECHSEL;
  if (ERGEBNIS > 0) NOTBILDMODUSMELDEN();
  BILDSCHIRMERSTELLEN();
  // What is saved is the mode the display took, after any fallback.
  SETTINGSSPEICHERN();
}

// Everything comes back from the file, the controls and the language too. A language chosen in the
// meantime has brought its own font and window title; the stored one gets its own back.
void VERWERFEN() {
  const std::string GEWAEHLTESPRACHE = SPRACHE;
  SETTINGSLADEN();
  MUSIKLAUTSTAERKESETZEN();
  if (SPRACHE == GEWAEHLTESPRACHE) return;
  FONTLOESCHEN();
  DATEIABBRUCH(FONTLADEN());
  FENSTERTITELSETZEN();
}

void VERLASSEN() {
  if (RICHTUNGGEHALTEN()) return;
  const bool ZEILE = GERADEGEDRUECKT(AUSWAHLTASTE) && (MENUEAUSWAHL == BEHALTENZEILE || MENUEAUSWAHL == VERWERFENZEILE);
  if (!GERADEGEDRUECKT(ABBRUCHTASTE) && !ZEILE) return;
  UNTERMODUS = HAUPTMENUEBOX;
  SPIELMODUS = MODUSHAUPTMENUEAUFBAU;
  // The boxes were made with the font of the language now shown: they are closed before it may go.
  BOXENSCHLIESSEN(BOXEN);
  if (MENUEAUSWAHL == VERWERFENZEILE || TASTENLAENGE[ABBRUCHTASTE] != 0)
    VERWERFEN();
  else
    BEHALTEN();
  TBVORZIEHEN = false;
  STARTAUSWAHL = HAUPTMENUEOPTIONEN;
}

}  // namespace

void OPTIONENAUFBAUSC() {
  TBVORZIEHEN = true;
  for (int32_t I = 0; I < 19; ++I) STRINGLISTE[I] = SPRACHTEXT(SCHLUESSEL[I]);
  HANDHABUNGSLABEL = SPRACHTEXT(TXTHANDHABUNG);
  WERTTEXTESETZEN();
  BOXENAUFBAUEN();
  ZEILENPLATZIEREN();
  UNTERMODUS = ZEILENWAHL;
  SPIELMODUS = MODUSOPTIONEN;
}

void OPTIONENSC() {
  if (UNTERMODUS != ZEILENWAHL) {
    WERTBOXSC();
    return;
  }
  LEVELVERARBEITEN();
  ZEILEWECHSELN();
  ZEILEWAEHLEN();
  VERLASSEN();
}

void OPTIONENBC() {
  LEVELANZEIGEN();
  if (TBVORZIEHEN) TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
  for (int32_t Z = 0; Z < MENUEZEILEN; ++Z)
    MENUEZEILEZEICHNEN(ZEILENLABEL(Z) + MENUEPOS[Z].STATUS, 0, MENUEPOS[Z].POSITION.X, MENUEPOS[Z].POSITION.Y,
                       Z == MENUEAUSWAHL);
  TBTYPZEIGER BOX = TEXTBOXPRUEFEN(WERTBOX);
  if (BOX == nullptr) return;
  TEXTBOXANZEIGEN(SPIELBILDSCHIRM, *BOX, 1);
  if (UNTERMODUS != WERTBOXOFFEN || (MENUEAUSWAHL != MUSIKZEILE && MENUEAUSWAHL != SOUNDZEILE)) return;
  const int32_t X = BOX->XZIEL + 1 + BOX->BREITE / 2 - text_length(HAUPTSCHRIFT(), LAUTSTAERKEANZEIGE.c_str()) / 2;
  MENUEZEILEZEICHNEN(LAUTSTAERKEANZEIGE, 0, X, BOX->YZIEL + 11 + ZEILENABSTAND(), true);
  BOXPFEILEZEICHNEN(BOX->XZIEL, BOX->BREITE, BOX->YZIEL + BOX->HOEHE / 2);
}

bool AUFLOESUNGAUSWAHL(int32_t AUSWAHL) {
  if (AUSWAHL >= 0 && AUSWAHL < AUFLOESUNGSANZAHL) {
    FENSTERBREITE = AUFLOESUNGEN[AUSWAHL].BREITE;
    FENSTERHOEHE = AUFLOESUNGEN[AUSWAHL].HOEHE;
  }
  MENUEPOS[AUFLOESUNGSZEILE].STATUS = GROESSENTEXT(FENSTERBREITE, FENSTERHOEHE);
  UNTERMODUS = ZEILENWAHL;
  return true;
}
