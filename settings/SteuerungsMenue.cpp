#include "settings/SteuerungsMenue.h"

#include <allegro.h>

#include <string>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "app/SpielMain.h"
#include "settings/EinstellungsMenue.h"
#include "settings/TastenAbfragen.h"
#include "settings/TastenHilfe.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

namespace {

constexpr int32_t ZEILENANZAHL = 6;
// A capture that receives nothing gives up after five seconds.
constexpr int32_t FANGDAUER = 300;
// A line's text stays narrower than this; the value gives way, the label never does.
constexpr int32_t ZEILENBREITE = 250;

const char* const MODIFIKATION = "SteuerungModifikation";

// STRINGLISTE of this screen: back, the gamepad label, its two "none" texts, the thirteen action names,
// no gamepad on line 2, the two axis directions, and an action without gamepad input.
enum : int32_t { ZURUECK = 0, GAMEPADLABEL = 1, KEINGEFUNDEN = 2, KEINGEWAEHLT = 3, AKTIONSNAMEN = 3,
                 OHNEGAMEPAD = 17, POSITIV = 18, NEGATIV = 19, OHNEKNOPF = 20 };
// clang-format off
const char* const TEXTSCHLUESSEL[STRINGLISTENLAENGE] = {
    TXTSTEUERUNGZURUECK, TXTGAMEPAD, TXTKEINGAMEPADGEFUNDEN, TXTKEINGAMEPADGEWAEHLT,  //  0 to  3
    TXTAKTIONAUSWAHL, TXTAKTIONABBRUCH, TXTAKTIONDREHELINKS, TXTAKTIONDREHERECHTS,    //  4 to  7
    TXTAKTIONPAUSE, TXTAKTIONSOFTDROP, TXTAKTIONHARDDROP, TXTAKTIONRESERVE,           //  8 to 11
    TXTAKTIONLINKS, TXTAKTIONRECHTS, TXTAKTIONHOCH, TXTAKTIONRUNTER,                  // 12 to 15
    TXTAKTIONNEUSTART,                                                                // 16
    TXTKEINGAMEPAD, TXTPLUS, TXTMINUS, TXTKEINKNOPF,                                  // 17 to 20
};
// clang-format on

// The box each line is centred in.
const char* const ZEILENBOX[ZEILENANZAHL] = {"SteuerungHintergrund1", "SteuerungHintergrund1",
                                             "SteuerungHintergrund1", "SteuerungHintergrund2",
                                             "SteuerungHintergrund2", "SteuerungMenue"};
// The labels of the two preset lines, which have no room in STRINGLISTE.
std::string VORGABELABEL[2];

const uint8_t MENUEAKTIONEN[] = {AUSWAHLTASTE, ABBRUCHTASTE, LINKSTASTE, RECHTSTASTE, HOCHTASTE, RUNTERTASTE};

int32_t TASTATURPOS = 1;   // action shown on line 0
int32_t GAMEPADPOS = 1;    // action shown on line 2
int32_t TASTETIMEOUT = 0;  // ticks left for the capture under way

// ---- The texts of the lines ----

std::string ZEILENLABEL(int32_t ZEILE) {
  switch (ZEILE) {
    case TASTENZEILE: return STRINGLISTE[AKTIONSNAMEN + TASTATURPOS];
    case GAMEPADZEILE: return STRINGLISTE[GAMEPADLABEL];
    case KNOPFZEILE: return STRINGLISTE[AKTIONSNAMEN + GAMEPADPOS];
    case EIGENETASTENZEILE: return VORGABELABEL[0];
    case ANDERETASTENZEILE: return VORGABELABEL[1];
    default: return STRINGLISTE[ZURUECK];
  }
}

std::string ZEILENTEXT(int32_t ZEILE) { return ZEILENLABEL(ZEILE) + MENUEPOS[ZEILE].STATUS; }

// The menu actions' fixed keys always work too, so they are named first where the binding differs.
// A binding onto another menu action's fixed key does nothing and is not named.
std::string TASTENWERT(int32_t AKTION) {
  std::string WERT;
  for (int32_t TASTE : WIRKENDETASTEN(static_cast<uint8_t>(AKTION)))
    WERT += (WERT.empty() ? "" : "/") + TASTENBEZEICHNUNG(TASTE);
  return WERT;
}

std::string GAMEPADWERT() {
  std::string WERT = std::to_string(GAMEPADNR + 1);
  if (!GAMEPADGEWAEHLT()) WERT += " - " + STRINGLISTE[GAMEPADANZAHL() == 0 ? KEINGEFUNDEN : KEINGEWAEHLT];
  return WERT;
}

// Only a hand-edited file binds a button, stick or axis the gamepad lacks; its number stands in for
// the missing name. The direction follows the input layer, which takes 0 as the positive one.
std::string KNOPFWERT(const KNOPF& BINDUNG) {
  if (!GAMEPADGEWAEHLT()) return STRINGLISTE[OHNEGAMEPAD];
  if (KNOPFFREI(BINDUNG)) return STRINGLISTE[OHNEKNOPF];
  if (BINDUNG.TASTE >= 0) {
    const std::string NAME = KNOPFNAME(BINDUNG.TASTE);
    return NAME.empty() ? std::to_string(BINDUNG.TASTE) : NAME;
  }
  std::string NAME = ACHSENNAME(BINDUNG.STICK, BINDUNG.ACHSE);
  if (NAME.empty()) NAME = STICKNAME(BINDUNG.STICK);
  if (NAME.empty()) NAME = std::to_string(BINDUNG.STICK);
  return NAME + STRINGLISTE[BINDUNG.RICHTUNG >= 0 ? POSITIV : NEGATIV];
}

void WERTSETZEN(int32_t ZEILE, const std::string& WERT) {
  const std::string LABEL = ZEILENLABEL(ZEILE);
  const std::string KURZ = TEXTKUERZEN(LABEL + WERT, HAUPTSCHRIFT(), ZEILENBREITE);
  MENUEPOS[ZEILE].STATUS = KURZ.size() > LABEL.size() ? KURZ.substr(LABEL.size()) : "";
}

// Lines whose box is missing keep their place.
void XBERECHNEN(int32_t ZEILE) {
  TBTYPZEIGER BOX = TEXTBOXPRUEFEN(ZEILENBOX[ZEILE]);
  if (BOX == nullptr) return;
  MENUEPOS[ZEILE].POSITION.X =
      BOX->XZIEL + 1 + BOX->BREITE / 2 - text_length(HAUPTSCHRIFT(), ZEILENTEXT(ZEILE).c_str()) / 2;
}

void YBERECHNEN() {
  const int32_t H = ZEILENHOEHE();
  // The key line and the two preset lines under it, row by row, stand half a row higher than the
  // middle of their panel, so that all three keep clear of its frame.
  const int32_t OBEN = -ZEILENABSTAND() / 2 - 2;
  const int32_t L = ZEILENABSTAND();
  const int32_t VERSATZ[ZEILENANZAHL] = {OBEN, OBEN + L, OBEN + 2 * L, -3 - H / 2, 4 + H / 2, 0};
  for (int32_t ZEILE = 0; ZEILE < ZEILENANZAHL; ++ZEILE) {
    TBTYPZEIGER BOX = TEXTBOXPRUEFEN(ZEILENBOX[ZEILE]);
    if (BOX == nullptr) continue;
    MENUEPOS[ZEILE].POSITION.Y =
        ZEILE == ZURUECKZEILE ? BOX->YZIEL + 11 : BOX->YZIEL + BOX->HOEHE / 2 + VERSATZ[ZEILE];
  }
}

void WERTEAKTUALISIEREN() {
  WERTSETZEN(TASTENZEILE, TASTENWERT(TASTATURPOS));
  WERTSETZEN(GAMEPADZEILE, GAMEPADWERT());
  WERTSETZEN(KNOPFZEILE, KNOPFWERT(GAMEPADKONFIG[GAMEPADPOS]));
  for (int32_t ZEILE = 0; ZEILE < ZURUECKZEILE; ++ZEILE) XBERECHNEN(ZEILE);
}

// ---- Boxes ----

// A panel is at most this high; where the screen has less room, both give way alike.
constexpr int32_t TAFELHOECHSTENS = 90;

void FELDERSTELLEN(const char* NAME, const char* SCHLUESSEL, int32_t Y, int32_t HOEHE) {
  MENUEBOXERSTELLEN(NAME, SPRACHTEXT(SCHLUESSEL) + "[halt]",
                    {GLOBALEGRAFIKEN[RAHMENBILD], 320, HOEHE, 0, Y, nullptr, nullptr, WEISS(), SCHWARZ()});
}

// The title, the keyboard panel, the gamepad panel and the way back, each below the whole of the one
// above, the way back on the bottom edge. (Panels of 90 at the title height plus 14 and 96, the way
// back at plus 181, laid the title 5 pixels into the keyboard panel, the panels 8 into each other and
// the gamepad panel over the way back: they needed 253 of the screen's 240 pixels.)
void BOXENERSTELLEN() {
  GEMESSENEBOX("SteuerungTitel", SPRACHTEXT(TXTSTEUERUNGTITEL) + "[halt]", 320, 240, 0, SOUNDEFFEKTE[CURSORSOUND],
               nullptr);
  TITELHOEHE = VERWENDETEHOEHE;
  int32_t W = 0, TITELBOX = 0;
  MENUEBOXGROESSE(0, TITELHOEHE, W, TITELBOX);
  const std::string STR = "[align=1]" + STRINGLISTE[ZURUECK] + "[halt]";
  int32_t H = 0;
  MENUEBOXMESSEN(STR, 320, 56, W, H);
  const TAFELLAGE L = TAFELNSTAPELN(TITELBOX, H, TAFELHOECHSTENS);
  FELDERSTELLEN("SteuerungHintergrund1", TXTTASTATURTAFEL, L.TAFEL1, L.TAFELHOEHE);
  FELDERSTELLEN("SteuerungHintergrund2", TXTGAMEPADTAFEL, L.TAFEL2, L.TAFELHOEHE);
  MENUEBOXERSTELLEN("SteuerungMenue", STR,
                    {GLOBALEGRAFIKEN[RAHMENBILD], W, H, 160 - W / 2, L.MENUEY, nullptr, nullptr, GRAU(), SCHWARZ()});
}

void MODIFIKATIONERSTELLEN(const char* SCHLUESSEL) {
  MITTIGEBOX(MODIFIKATION, SPRACHTEXT(SCHLUESSEL) + "[halt]", 320, 240, 0, SOUNDEFFEKTE[CURSORSOUND], nullptr,
             WEISS());
}

// ---- Browsing ----

// Left (-1) or right (+1) on the highlighted line; both may act in one tick.
void WERTWECHSELN(int32_t SCHRITT) {
  PFEILTIMER = 0;
  switch (MENUEAUSWAHL) {
    case TASTENZEILE: TASTATURPOS = UMLAUF(TASTATURPOS + SCHRITT, 1, AKTIONSANZAHL); break;
    case GAMEPADZEILE: GAMEPADNR = UMLAUF(GAMEPADNR + SCHRITT, -1, GAMEPADANZAHL() - 1); break;
    case KNOPFZEILE: GAMEPADPOS = UMLAUF(GAMEPADPOS + SCHRITT, 1, AKTIONSANZAHL); break;
    default: return;
  }
  SOUNDSPIELEN(AUSWAHLSOUND);
}

// A preset line puts every key at once; the gamepad inputs stay as they are.
void TASTENSETZEN(const int32_t (&VORGABE)[AKTIONSANZAHL + 1]) {
  SOUNDSPIELEN(AUSWAHLSOUND);
  for (int32_t AKTION = 1; AKTION <= AKTIONSANZAHL; ++AKTION) TASTENKONFIG[AKTION] = VORGABE[AKTION];
}

void FANGBEGINNEN() {
  if (MENUEAUSWAHL == EIGENETASTENZEILE) {
    TASTENSETZEN(TASTENVORGABE);
  } else if (MENUEAUSWAHL == ANDERETASTENZEILE) {
    TASTENSETZEN(TASTENANDERERSPIELE);
  } else if (MENUEAUSWAHL == TASTENZEILE) {
    SOUNDSPIELEN(AUSWAHLSOUND);
    clear_keybuf();  // the press that started the capture must not be captured
    MODIFIKATIONERSTELLEN(TXTNEUETASTE);
    TASTETIMEOUT = FANGDAUER;
    UNTERMODUS = TASTEWARTEN;
  } else if (MENUEAUSWAHL == KNOPFZEILE) {
    SOUNDSPIELEN(AUSWAHLSOUND);
    if (!GAMEPADMERKEN()) return;
    MODIFIKATIONERSTELLEN(TXTNEUERKNOPF);
    TASTETIMEOUT = FANGDAUER;
    UNTERMODUS = KNOPFWARTEN;
  }
}

void VERLASSEN() {
  BOXENSCHLIESSEN({"SteuerungTitel", "SteuerungHintergrund1", "SteuerungHintergrund2", "SteuerungMenue"});
  TBVORZIEHEN = false;
  MENUEAUSWAHL = STEUERUNGSZEILE;
  UNTERMODUS = MODUSANFANG;
  SPIELMODUS = MODUSOPTIONENAUFBAU;
}

void BLAETTERSCHRITT() {
  LEVELVERARBEITEN();
  PFEILTIMER = (PFEILTIMER + 1) % 50;
  CURSORBEWEGEN(ZEILENANZAHL - 1, AUSWAHLSOUND, 0);
  if (CURSORTASTE(LINKSTASTE)) WERTWECHSELN(-1);
  if (CURSORTASTE(RECHTSTASTE)) WERTWECHSELN(1);
  WERTEAKTUALISIEREN();
  if (TASTENLAENGE[ABBRUCHTASTE] == 0 && MENUETASTE(AUSWAHLTASTE)) FANGBEGINNEN();
  if (MENUETASTE(ABBRUCHTASTE) || (MENUETASTE(AUSWAHLTASTE) && MENUEAUSWAHL == ZURUECKZEILE)) VERLASSEN();
}

// ---- Capturing ----

bool GLEICHEBINDUNG(int32_t A, int32_t B) { return A == B; }
bool GLEICHEBINDUNG(const KNOPF& A, const KNOPF& B) {
  return A.TASTE == B.TASTE && A.STICK == B.STICK && A.ACHSE == B.ACHSE && A.RICHTUNG == B.RICHTUNG;
}

// Gives action P the binding NEU. Among the menu actions a binding stays unique: the one that had NEU
// gets P's old binding. Play actions may share anything.
template <typename BINDUNG>
void BINDEN(BINDUNG (&LISTE)[AKTIONSANZAHL + 1], int32_t P, const BINDUNG& NEU) {
  const BINDUNG ALT = LISTE[P];
  if (FESTEMENUETASTE(static_cast<uint8_t>(P)) != 0)
    for (uint8_t Z : MENUEAKTIONEN)
      if (GLEICHEBINDUNG(LISTE[Z], NEU)) LISTE[Z] = ALT;
  LISTE[P] = NEU;
}

// The lines show a new binding in the frame after the capture.
void FANGBEENDEN() {
  BOXSCHLIESSEN(MODIFIKATION);
  UNTERMODUS = BLAETTERN;
  WERTEAKTUALISIEREN();
}

// Only the time-out cancels a capture: Esc is a key like any other here.
void WARTEZEITZAEHLEN() {
  if (--TASTETIMEOUT <= 0) FANGBEENDEN();
}

void TASTEWARTESCHRITT() {
  int32_t TASTE = 0;
  if (ERMITTLETASTE(TASTE)) {
    BINDEN(TASTENKONFIG, TASTATURPOS, TASTE);
    FANGBEENDEN();
  } else {
    WARTEZEITZAEHLEN();
  }
}

void KNOPFWARTESCHRITT() {
  KNOPF KNOPFDRUCK = {};
  if (ERMITTLEKNOPF(KNOPFDRUCK)) {
    BINDEN(GAMEPADKONFIG, GAMEPADPOS, KNOPFDRUCK);
    FANGBEENDEN();
  } else {
    WARTEZEITZAEHLEN();
  }
}

void ZEILEZEICHNEN(int32_t ZEILE) {
  const std::string TEXT = ZEILENTEXT(ZEILE);
  const VEKTOR& POS = MENUEPOS[ZEILE].POSITION;
  const bool GEWAEHLT = ZEILE == MENUEAUSWAHL;
  MENUEZEILEZEICHNEN(TEXT, 0, POS.X, POS.Y, GEWAEHLT);
  // Arrows mark the lines whose value left and right change.
  if (!GEWAEHLT || ZEILE == ZURUECKZEILE || ZEILE == EIGENETASTENZEILE || ZEILE == ANDERETASTENZEILE) return;
  const int32_t W = text_length(HAUPTSCHRIFT(), TEXT.c_str());
  const int32_t MITTE = POS.X + W / 2;
  PFEILEZEICHNEN(MITTE - W / 2 - 2, MITTE + W / 2 + 1, POS.Y + ZEILENHOEHE() / 2);
}

}  // namespace

std::string STEUERUNGSZEILENTEXT(int32_t ZEILE) {
  if (ZEILE < 0 || ZEILE >= ZEILENANZAHL) return "";
  return ZEILENTEXT(ZEILE);
}

void STEUERUNGAUFBAUSC() {
  LEVELVERARBEITEN();
  // A gamepad plugged in since the start shows up here without a restart.
  GAMEPADSSUCHEN();
  TASTATURPOS = 1;
  GAMEPADPOS = 1;
  MENUEAUSWAHL = TASTENZEILE;
  PFEILTIMER = 0;
  for (int32_t I = 0; I < STRINGLISTENLAENGE; ++I) STRINGLISTE[I] = SPRACHTEXT(TEXTSCHLUESSEL[I]);
  VORGABELABEL[0] = SPRACHTEXT(TXTEIGENETASTEN);
  VORGABELABEL[1] = SPRACHTEXT(TXTANDERETASTEN);
  TASTENWOERTERHOLEN();
  MENUEPOS[EIGENETASTENZEILE].STATUS.clear();
  MENUEPOS[ANDERETASTENZEILE].STATUS.clear();
  MENUEPOS[ZURUECKZEILE].STATUS.clear();
  BOXENERSTELLEN();
  YBERECHNEN();
  WERTEAKTUALISIEREN();
  XBERECHNEN(ZURUECKZEILE);
  TBVORZIEHEN = true;
  UNTERMODUS = BLAETTERN;
  SPIELMODUS = MODUSSTEUERUNG;
}

void STEUERUNGSC() {
  switch (UNTERMODUS) {
    case TASTEWARTEN: TASTEWARTESCHRITT(); break;
    case KNOPFWARTEN: KNOPFWARTESCHRITT(); break;
    default: BLAETTERSCHRITT(); break;
  }
}

void STEUERUNGBC() {
  LEVELANZEIGEN();
  if (TBVORZIEHEN) TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
  for (int32_t ZEILE = 0; ZEILE < ZEILENANZAHL; ++ZEILE) ZEILEZEICHNEN(ZEILE);
  TBTYPZEIGER BOX = TEXTBOXPRUEFEN(MODIFIKATION);
  if (BOX != nullptr) TEXTBOXANZEIGEN(SPIELBILDSCHIRM, *BOX, 1);
}
