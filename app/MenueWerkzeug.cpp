/*
 * Helpers that turn texts into framed menu boxes and drive the cursor and arrows over them.
 * Building runs in one direction: a text is laid out, the used size it leaves in shared variables
 * becomes an outer size, and the box is then created under a name. Later calls find the box again
 * by that name, so no pointers are kept here. The cursor, blink counter and sub-state are globals
 * shared by the screens, so a screen must set them up before it relies on them.
 */
#include "app/MenueWerkzeug.h"

#include <algorithm>

#include "app/BildschirmFunktionen.h"
#include "app/SpielMain.h"
#include "settings/TastenAbfragen.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

int32_t MENUEAUSWAHL = 0;
int32_t PFEILTIMER = 0;
int32_t TITELHOEHE = 0;
std::string STRINGLISTE[STRINGLISTENLAENGE];

// Computed at each call because makecol packs for the colour depth then in force; a value stored
// before the graphics mode is set could be wrong.
int32_t WEISS() { return makecol(255, 255, 255); }
int32_t SCHWARZ() { return makecol(0, 0, 0); }
int32_t DUNKELROT() { return makecol(150, 0, 0); }
int32_t GRAU() { return makecol(128, 128, 128); }

std::string SPRACHTEXT(const char* SCHLUESSEL) { return BILDSCHIRMTEXT(SPRACHE, SCHLUESSEL); }

void MENUEBOXERSTELLEN(const std::string& NAME, const std::string& STR, const MENUEBOX& BOX) {
  TEXTBOXERSTELLEN(NAME, STR, HAUPTFONT, BOX.RAHMEN, nullptr, BOX.BREITE, BOX.HOEHE, BOX.X, BOX.Y, 0, 1, 0, 0,
                   nullptr, nullptr, BOX.BEWEGEN, BOX.AUSWAHL, nullptr, BOX.FARBE, BOX.SCHATTEN, WEISS(),
                   DUNKELROT());
}

void MENUEBOXGROESSE(int32_t TEXTBREITE, int32_t TEXTHOEHE, int32_t& W, int32_t& H) {
  // Used width 100 gives 124, then 125; 101 gives 125, then 124. Height 20 gives 39, and 21 gives
  // 40, then 41.
  W = (TEXTBREITE + 24) ^ 1;
  H = (TEXTHOEHE + 19) | 1;
}

void MENUEBOXMESSEN(const std::string& STR, int32_t BREITE, int32_t HOEHE, int32_t& W, int32_t& H) {
  TEXTFORMATIEREN(HAUPTFONT, STR, BREITE, HOEHE, 0);
  MENUEBOXGROESSE(VERWENDETEBREITE, VERWENDETEHOEHE, W, H);
}

void GEMESSENEBOX(const std::string& NAME, const std::string& STR, int32_t MESSBREITE, int32_t MESSHOEHE,
                  int32_t Y, SAMPLE* BEWEGEN, SAMPLE* AUSWAHL) {
  int32_t W = 0, H = 0;
  MENUEBOXMESSEN(STR, MESSBREITE, MESSHOEHE, W, H);
  MENUEBOXERSTELLEN(NAME, STR,
                    {GLOBALEGRAFIKEN[RAHMENBILD], W, H, 160 - W / 2, Y, BEWEGEN, AUSWAHL, WEISS(), SCHWARZ()});
}

void MITTIGEBOX(const std::string& NAME, const std::string& STR, int32_t MESSBREITE, int32_t MESSHOEHE,
                int32_t ZUSATZBREITE, SAMPLE* BEWEGEN, SAMPLE* AUSWAHL, int32_t FARBE) {
  TEXTFORMATIEREN(HAUPTFONT, STR, MESSBREITE, MESSHOEHE, 0);
  int32_t W = 0, H = 0;
  // The extra width goes in before the rule, since adding it to a finished W could change its
  // parity.
  MENUEBOXGROESSE(VERWENDETEBREITE + ZUSATZBREITE, VERWENDETEHOEHE, W, H);
  MENUEBOXERSTELLEN(NAME, STR,
                    {GLOBALEGRAFIKEN[RAHMENBILD], W, H, 160 - W / 2, 120 - H / 2, BEWEGEN, AUSWAHL, FARBE, SCHWARZ()});
}

TAFELLAGE TAFELNSTAPELN(int32_t TITELBOX, int32_t MENUEHOEHE, int32_t HOECHSTENS) {
  TAFELLAGE L{};
  L.TAFEL1 = TITELBOX + BOXABSTAND;
  L.MENUEY = SPIELHOEHE - MENUEHOEHE;
  // The two gaps are the one between the panels and the one above the menu. With MENUEY 200 and
  // TAFEL1 37, each panel gets (200 - 37 - 4) / 2 = 79.
  L.TAFELHOEHE = std::min(HOECHSTENS, (L.MENUEY - L.TAFEL1 - 2 * BOXABSTAND) / 2);
  L.TAFEL2 = L.TAFEL1 + L.TAFELHOEHE + BOXABSTAND;
  return L;
}

int32_t ZEILENHOEHE() { return text_height(HAUPTSCHRIFT()); }

int32_t ZEILENABSTAND() { return ZEILENHOEHE() + 3; }

void MENUEZEILEZEICHNEN(const std::string& TEXT, int32_t LAYOUT, int32_t X, int32_t Y, bool GEWAEHLT) {
  TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTFONT, TEXT, LAYOUT, X, Y, GEWAEHLT ? WEISS() : GRAU(),
               GEWAEHLT ? DUNKELROT() : SCHWARZ());
}

void BOXSTATUS(const char* NAME, int32_t STATUS) {
  TBTYPZEIGER BOX = TEXTBOXPRUEFEN(NAME);
  // A missing box is skipped, so a screen may list boxes it built only in some cases.
  if (BOX != nullptr) BOX->STATUS = STATUS;
}

void BOXSCHLIESSEN(const char* NAME) { BOXSTATUS(NAME, BOXSCHLIESST); }

bool ZWEITICKSGEWARTET(int32_t WARTEN) {
  // With WARTEN 1, calls at 1 and 2 return false and the call at 3 returns true. UNTERMODUS stays
  // there until the caller resets it.
  if (UNTERMODUS >= WARTEN + 2) return true;
  ++UNTERMODUS;
  return false;
}

void BOXENSCHLIESSEN(const std::vector<const char*>& NAMEN) {
  for (const char* NAME : NAMEN) BOXSCHLIESSEN(NAME);
}

int32_t UMLAUF(int32_t WERT, int32_t MIN, int32_t MAX) {
  // Any overshoot lands exactly on the opposite end: -3 in 0 to 5 gives 5.
  if (WERT < MIN) return MAX;
  if (WERT > MAX) return MIN;
  return WERT;
}

void CURSORBEWEGEN(int32_t LETZTE, int32_t SOUND, int32_t PFEILSTART) {
  // Up and down in the same tick take both steps and come back to the same line.
  for (int32_t SCHRITT : {-1, 1}) {
    if (!CURSORTASTE(SCHRITT < 0 ? HOCHTASTE : RUNTERTASTE)) continue;
    PFEILTIMER = PFEILSTART;
    SOUNDSPIELEN(SOUND);
    MENUEAUSWAHL = UMLAUF(MENUEAUSWAHL + SCHRITT, 0, LETZTE);
  }
}

void PFEILEZEICHNEN(int32_t LINKS, int32_t RECHTS, int32_t MITTE) {
  BITMAP* PFEIL = GLOBALEGRAFIKEN[PFEILBILD];
  // The counter is only read here; a screen that wants blinking must advance it.
  if (PFEIL == nullptr || SPIELBILDSCHIRM == nullptr || PFEILTIMER <= PFEILHELL) return;
  const int32_t Y = MITTE - PFEIL->h / 2 - 1;
  draw_sprite(SPIELBILDSCHIRM, PFEIL, LINKS - PFEIL->w, Y);
  draw_sprite_h_flip(SPIELBILDSCHIRM, PFEIL, RECHTS, Y);
}

void BOXPFEILEZEICHNEN(int32_t X, int32_t BREITE, int32_t MITTE) {
  constexpr int32_t ABSTAND = 2;
  PFEILEZEICHNEN(X - ABSTAND, X + BREITE + ABSTAND, MITTE);
}
