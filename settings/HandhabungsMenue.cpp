#include "settings/HandhabungsMenue.h"

#include <allegro.h>

#include <algorithm>
#include <string>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "app/SpielMain.h"
#include "settings/EinstellungsMenue.h"
#include "settings/Handhabung.h"
#include "settings/TastenAbfragen.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

namespace {

// The labels of the seven values, in the order of HANDHABUNGSFELDER.
const char* const WERTLABELS[HANDHABUNGSFELDANZAHL] = {TXTHANDHABUNGDAS,       TXTHANDHABUNGARR, TXTHANDHABUNGSOFTDROP,
                                                       TXTHANDHABUNGDCD,       TXTHANDHABUNGLINEDELAY,
                                                       TXTHANDHABUNGIRS,       TXTHANDHABUNGIHS};

// The texts of this screen, fetched when it is built.
enum : int32_t {
  LABELVORLAGE = HANDHABUNGSFELDANZAHL, LABELSTANDARD, LABELZURUECK, NAMEKLASSISCH, NAMEMODERN, NAMEEIGENE,
  EINHEITTICK, EINHEITTICKS, EINHEITREIHEN, WERTSOFORT, WERTEIN, WERTAUS,
  HILFE, TEXTANZAHL = HILFE + HANDHABUNGZEILENANZAHL
};
// What each line does, in the order of the lines; one or two rows parted by the mark-up's break.
const char* const HILFETEXTE[HANDHABUNGZEILENANZAHL] = {
    TXTHANDHABUNGHILFEDAS,   TXTHANDHABUNGHILFEARR, TXTHANDHABUNGHILFESOFT,    TXTHANDHABUNGHILFEDCD,
    TXTHANDHABUNGHILFELINIE, TXTHANDHABUNGHILFEIRS, TXTHANDHABUNGHILFEIHS,     TXTHANDHABUNGHILFEVORLAGE,
    TXTHANDHABUNGHILFESTANDARD, TXTHANDHABUNGHILFEZURUECK};
constexpr const char* ZEILENUMBRUCH = "[break]";
constexpr int32_t HILFEZEILEN = 2;
std::string TEXTE[TEXTANZAHL];

// The two boxes the lines are written in: the values, and the presets with the way back.
const char* const TITELBOX = "HandhabungTitel";
const char* const WERTEBOX = "HandhabungWerte";
const char* const AUSWAHLBOX = "HandhabungMenue";
const char* const HILFEBOX = "HandhabungHilfe";
// The first row of a box stands this far below its top, 1 pixel clear of the 8-pixel frame tiles.
constexpr int32_t ZEILENOBEN = 9;

// Soft drop in rows per second: steps a player can tell apart, up to "at once".
const int32_t SOFTDROPSTUFEN[] = {1, 2, 3, 5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 360, 600, 900, SOFTDROPSOFORT};

constexpr int32_t TICKSPROSEKUNDE = 60;

// ---- The texts of the lines ----

std::string ZEITTEXT(int32_t TICKS) {
  const int32_t MS = (TICKS * 1000 + TICKSPROSEKUNDE / 2) / TICKSPROSEKUNDE;
  return std::to_string(TICKS) + " " + TEXTE[TICKS == 1 ? EINHEITTICK : EINHEITTICKS] + " = " + std::to_string(MS) +
         " ms";
}

std::string WERTTEXT(int32_t FELD) {
  const int32_t WERT = HANDHABUNG.*HANDHABUNGSFELDER[FELD].WERT;
  const int32_t HOECHSTENS = HANDHABUNGSFELDER[FELD].MAXIMUM;
  if (HANDHABUNGSFELDER[FELD].WERT == &HANDHABUNGSWERTE::SOFTDROP)
    return WERT >= SOFTDROPSOFORT ? TEXTE[WERTSOFORT] : std::to_string(WERT) + " " + TEXTE[EINHEITREIHEN];
  if (HOECHSTENS == 1) return TEXTE[WERT != 0 ? WERTEIN : WERTAUS];
  if (HANDHABUNGSFELDER[FELD].WERT == &HANDHABUNGSWERTE::ARR && WERT == 0) return TEXTE[WERTSOFORT];
  return ZEITTEXT(WERT);
}

std::string VORLAGENNAME() {
  if (GLEICHEHANDHABUNG(HANDHABUNG, HANDHABUNGKLASSISCH)) return TEXTE[NAMEKLASSISCH];
  if (GLEICHEHANDHABUNG(HANDHABUNG, HANDHABUNGMODERN)) return TEXTE[NAMEMODERN];
  return TEXTE[NAMEEIGENE];
}

const char* ZEILENBOX(int32_t ZEILE) { return ZEILE < HANDHABUNGSFELDANZAHL ? WERTEBOX : AUSWAHLBOX; }
int32_t ZEILENREIHE(int32_t ZEILE) { return ZEILE < HANDHABUNGSFELDANZAHL ? ZEILE : ZEILE - HANDHABUNGSFELDANZAHL; }

// Every line is centred in its box, so its place follows its text.
void ZEILENPLATZIEREN() {
  for (int32_t ZEILE = 0; ZEILE < HANDHABUNGZEILENANZAHL; ++ZEILE) {
    TBTYPZEIGER BOX = TEXTBOXPRUEFEN(ZEILENBOX(ZEILE));
    if (BOX == nullptr) continue;
    const int32_t BREITE = text_length(HAUPTSCHRIFT(), HANDHABUNGSZEILENTEXT(ZEILE).c_str());
    MENUEPOS[ZEILE].POSITION = {BOX->XZIEL + 1 + BOX->BREITE / 2 - BREITE / 2,
                                BOX->YZIEL + ZEILENOBEN + ZEILENREIHE(ZEILE) * ZEILENABSTAND()};
  }
}

void WERTEAKTUALISIEREN() {
  for (int32_t FELD = 0; FELD < HANDHABUNGSFELDANZAHL; ++FELD) MENUEPOS[FELD].STATUS = WERTTEXT(FELD);
  MENUEPOS[HANDHABUNGVORLAGENZEILE].STATUS = VORLAGENNAME();
  MENUEPOS[HANDHABUNGSTANDARDZEILE].STATUS.clear();
  MENUEPOS[HANDHABUNGZURUECKZEILE].STATUS.clear();
  ZEILENPLATZIEREN();
}

// ---- Boxes ----

// A box the full width of the screen with ZEILEN rows of lines, the first row ZEILENOBEN below its top
// and as much room under the last one.
int32_t ZEILENBOXHOEHE(int32_t ZEILEN) { return (ZEILEN * ZEILENABSTAND() - 3 + 2 * ZEILENOBEN) | 1; }

void ZEILENBOXERSTELLEN(const char* NAME, int32_t ZEILEN, int32_t Y) {
  MENUEBOXERSTELLEN(NAME, "[halt]", {GLOBALEGRAFIKEN[RAHMENBILD], 320, ZEILENBOXHOEHE(ZEILEN), 0, Y, nullptr, nullptr,
                                     WEISS(), SCHWARZ()});
}

// From top to bottom the title, the values, what the highlighted line does and the presets with the
// way back on the bottom edge, each below the whole of the one above. (With the menu boxes' margins,
// 11 above the first row and 12 under the last, and the values at the title height plus 14, the
// title lay 5 pixels into the values and the help box 8 into the presets: the four boxes needed
// 246 of the screen's 240 pixels without any room between them.)
void BOXENERSTELLEN() {
  GEMESSENEBOX(TITELBOX, SPRACHTEXT(TXTHANDHABUNGTITEL) + "[halt]", 320, 240, 0, SOUNDEFFEKTE[CURSORSOUND], nullptr);
  TITELHOEHE = VERWENDETEHOEHE;
  int32_t W = 0, TITELHOEHEGANZ = 0;
  MENUEBOXGROESSE(0, TITELHOEHE, W, TITELHOEHEGANZ);
  ZEILENBOXERSTELLEN(WERTEBOX, HANDHABUNGSFELDANZAHL, TITELHOEHEGANZ + BOXABSTAND);
  const int32_t AUSWAHLY = SPIELHOEHE - ZEILENBOXHOEHE(HANDHABUNGZEILENANZAHL - HANDHABUNGSFELDANZAHL);
  ZEILENBOXERSTELLEN(AUSWAHLBOX, HANDHABUNGZEILENANZAHL - HANDHABUNGSFELDANZAHL, AUSWAHLY);
  ZEILENBOXERSTELLEN(HILFEBOX, HILFEZEILEN, AUSWAHLY - BOXABSTAND - ZEILENBOXHOEHE(HILFEZEILEN));
}

// The help of the highlighted line, row by row.
void HILFEZEICHNEN() {
  TBTYPZEIGER BOX = TEXTBOXPRUEFEN(HILFEBOX);
  if (BOX == nullptr || MENUEAUSWAHL < 0 || MENUEAUSWAHL >= HANDHABUNGZEILENANZAHL) return;
  const std::string& TEXT = TEXTE[HILFE + MENUEAUSWAHL];
  const size_t UMBRUCH = TEXT.find(ZEILENUMBRUCH);
  const std::string REIHEN[HILFEZEILEN] = {
      TEXT.substr(0, UMBRUCH), UMBRUCH == std::string::npos ? "" : TEXT.substr(UMBRUCH + std::string(ZEILENUMBRUCH).size())};
  const int32_t X = BOX->XZIEL + 1 + BOX->BREITE / 2;
  for (int32_t R = 0; R < HILFEZEILEN; ++R)
    if (!REIHEN[R].empty()) MENUEZEILEZEICHNEN(REIHEN[R], 1, X, BOX->YZIEL + ZEILENOBEN + R * ZEILENABSTAND(), false);
}

// ---- Changing the values ----

int32_t SOFTDROPSTUFE(int32_t WERT, int32_t SCHRITT) {
  const int32_t* ANFANG = std::begin(SOFTDROPSTUFEN);
  const int32_t* ENDE = std::end(SOFTDROPSTUFEN);
  // A value from a hand-edited file between two steps goes on to the next one in that direction.
  if (SCHRITT > 0) {
    const int32_t* NAECHSTE = std::upper_bound(ANFANG, ENDE, WERT);
    return NAECHSTE == ENDE ? SOFTDROPSOFORT : *NAECHSTE;
  }
  const int32_t* NAECHSTE = std::lower_bound(ANFANG, ENDE, WERT);
  return NAECHSTE == ANFANG ? *ANFANG : *(NAECHSTE - 1);
}

// One step of value FELD; values stop at the ends of their range, switches flip.
void WERTSCHRITT(int32_t FELD, int32_t SCHRITT) {
  const HANDHABUNGSFELD& F = HANDHABUNGSFELDER[FELD];
  int32_t& WERT = HANDHABUNG.*F.WERT;
  if (F.MAXIMUM == 1)
    WERT = WERT != 0 ? 0 : 1;
  else if (F.WERT == &HANDHABUNGSWERTE::SOFTDROP)
    WERT = SOFTDROPSTUFE(WERT, SCHRITT);
  else
    WERT = std::clamp(WERT + SCHRITT, F.MINIMUM, F.MAXIMUM);
}

// The preset line steps between the two sets; from values of the player's own it starts at the
// classic one.
void VORLAGEWECHSELN() {
  HANDHABUNG = GLEICHEHANDHABUNG(HANDHABUNG, HANDHABUNGKLASSISCH) ? HANDHABUNGMODERN : HANDHABUNGKLASSISCH;
}

void ZEILEAENDERN(int32_t SCHRITT) {
  PFEILTIMER = 0;
  if (MENUEAUSWAHL < HANDHABUNGSFELDANZAHL)
    WERTSCHRITT(MENUEAUSWAHL, SCHRITT);
  else if (MENUEAUSWAHL == HANDHABUNGVORLAGENZEILE)
    VORLAGEWECHSELN();
  else
    return;
  SOUNDSPIELEN(AUSWAHLSOUND);
}

void VERLASSEN() {
  BOXENSCHLIESSEN({TITELBOX, WERTEBOX, AUSWAHLBOX, HILFEBOX});
  TBVORZIEHEN = false;
  MENUEAUSWAHL = HANDHABUNGSZEILE;
  TASTENLAENGE[ABBRUCHTASTE] = 2;
  UNTERMODUS = MODUSANFANG;
  SPIELMODUS = MODUSOPTIONENAUFBAU;
}

// Select flips a switch, steps the preset, puts back the defaults or leaves.
void ZEILEWAEHLEN() {
  if (!MENUETASTE(AUSWAHLTASTE) || TASTENLAENGE[ABBRUCHTASTE] != 0) return;
  if (MENUEAUSWAHL == HANDHABUNGZURUECKZEILE) {
    SOUNDSPIELEN(AUSWAHLSOUND);
    VERLASSEN();
    return;
  }
  if (MENUEAUSWAHL == HANDHABUNGSTANDARDZEILE) {
    SOUNDSPIELEN(AUSWAHLSOUND);
    HANDHABUNG = HANDHABUNGKLASSISCH;
  } else if (MENUEAUSWAHL == HANDHABUNGVORLAGENZEILE ||
             (MENUEAUSWAHL < HANDHABUNGSFELDANZAHL && HANDHABUNGSFELDER[MENUEAUSWAHL].MAXIMUM == 1)) {
    ZEILEAENDERN(1);
  }
}

void ZEILEZEICHNEN(int32_t ZEILE) {
  const std::string TEXT = HANDHABUNGSZEILENTEXT(ZEILE);
  const VEKTOR& POS = MENUEPOS[ZEILE].POSITION;
  const bool GEWAEHLT = ZEILE == MENUEAUSWAHL;
  MENUEZEILEZEICHNEN(TEXT, 0, POS.X, POS.Y, GEWAEHLT);
  if (!GEWAEHLT || ZEILE > HANDHABUNGVORLAGENZEILE) return;
  const int32_t W = text_length(HAUPTSCHRIFT(), TEXT.c_str());
  PFEILEZEICHNEN(POS.X - 2, POS.X + W + 1, POS.Y + ZEILENHOEHE() / 2);
}

}  // namespace

std::string HANDHABUNGSZEILENTEXT(int32_t ZEILE) {
  if (ZEILE < 0 || ZEILE >= HANDHABUNGZEILENANZAHL) return "";
  const int32_t LABEL = ZEILE < HANDHABUNGSFELDANZAHL ? ZEILE : LABELVORLAGE + ZEILE - HANDHABUNGVORLAGENZEILE;
  return TEXTE[LABEL] + MENUEPOS[ZEILE].STATUS;
}

void HANDHABUNGAUFBAUSC() {
  LEVELVERARBEITEN();
  for (int32_t FELD = 0; FELD < HANDHABUNGSFELDANZAHL; ++FELD) TEXTE[FELD] = SPRACHTEXT(WERTLABELS[FELD]);
  const char* const WEITERE[] = {TXTHANDHABUNGVORLAGE, TXTHANDHABUNGSTANDARD, TXTSTEUERUNGZURUECK,
                                 TXTHANDHABUNGKLASSISCH, TXTHANDHABUNGMODERN, TXTHANDHABUNGEIGENE,
                                 TXTHANDHABUNGTICK,    TXTHANDHABUNGTICKS,    TXTHANDHABUNGREIHEN,
                                 TXTHANDHABUNGSOFORT,  TXTEIN,                TXTAUS};
  for (int32_t I = LABELVORLAGE; I < HILFE; ++I) TEXTE[I] = SPRACHTEXT(WEITERE[I - LABELVORLAGE]);
  for (int32_t ZEILE = 0; ZEILE < HANDHABUNGZEILENANZAHL; ++ZEILE) TEXTE[HILFE + ZEILE] = SPRACHTEXT(HILFETEXTE[ZEILE]);
  MENUEAUSWAHL = 0;
  PFEILTIMER = 0;
  BOXENERSTELLEN();
  WERTEAKTUALISIEREN();
  TBVORZIEHEN = true;
  UNTERMODUS = MODUSANFANG;
  SPIELMODUS = MODUSHANDHABUNG;
}

void HANDHABUNGSC() {
  LEVELVERARBEITEN();
  PFEILTIMER = (PFEILTIMER + 1) % 50;
  CURSORBEWEGEN(HANDHABUNGZEILENANZAHL - 1, CURSORSOUND, 0);
  if (CURSORTASTE(LINKSTASTE)) ZEILEAENDERN(-1);
  if (CURSORTASTE(RECHTSTASTE)) ZEILEAENDERN(1);
  ZEILEWAEHLEN();
  if (SPIELMODUS != MODUSHANDHABUNG) return;
  WERTEAKTUALISIEREN();
  if (MENUETASTE(ABBRUCHTASTE)) VERLASSEN();
}

void HANDHABUNGBC() {
  LEVELANZEIGEN();
  if (TBVORZIEHEN) TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
  for (int32_t ZEILE = 0; ZEILE < HANDHABUNGZEILENANZAHL; ++ZEILE) ZEILEZEICHNEN(ZEILE);
  HILFEZEICHNEN();
}
