#pragma once
// What every menu screen is built from: the line colours, the language lookup of the current
// language, framed boxes sized by the menu box size rule, closing boxes by name, cursor wrap-around
// and the blinking pair of selection arrows. Called by the screens' set-up, logic and display steps.
#include <allegro.h>

#include <cstdint>
#include <string>
#include <vector>

// State the menu screens share; each screen sets it up for itself when it is entered.
extern int32_t MENUEAUSWAHL;         // selected line of the open screen
extern int32_t PFEILTIMER;           // blink counter of the screens' choice arrows
constexpr int32_t PFEILHELL = 25;    // the arrows show while PFEILTIMER is above this
extern int32_t TITELHOEHE;           // height of the current screen's title box
// Scratch list of texts, filled by each screen for itself; the controls screen needs the most.
constexpr int32_t STRINGLISTENLAENGE = 21;
extern std::string STRINGLISTE[STRINGLISTENLAENGE];

// Menu line colours: white text, black outline; the selected line's dark red outline; inactive grey.
int32_t WEISS();
int32_t SCHWARZ();
int32_t DUNKELROT();
int32_t GRAU();

// The text of a key in the current language, or the English built into the program where the
// language file lacks it, with a choice block closed that lacks its end mark (BILDSCHIRMTEXT).
std::string SPRACHTEXT(const char* SCHLUESSEL);

// The look every menu box shares; only frame, size, place, sounds and colours vary.
struct MENUEBOX {
  BITMAP* RAHMEN;
  int32_t BREITE, HOEHE, X, Y;
  SAMPLE* BEWEGEN;
  SAMPLE* AUSWAHL;
  int32_t FARBE, SCHATTEN;
};

// A box in the main font, typed at once, centred vertically, selection white on dark red.
void MENUEBOXERSTELLEN(const std::string& NAME, const std::string& STR, const MENUEBOX& BOX);

// The menu box size rule for a text of the given used size: W = (width + 24) xor 1 (so an even sum
// becomes one larger, an odd one smaller), H = (height + 19) or 1.
void MENUEBOXGROESSE(int32_t TEXTBREITE, int32_t TEXTHOEHE, int32_t& W, int32_t& H);
// The size rule applied to a text laid out in the main font within BREITE x HOEHE. Leaves the
// measurements of STR in VERWENDETEBREITE and VERWENDETEHOEHE.
void MENUEBOXMESSEN(const std::string& STR, int32_t BREITE, int32_t HOEHE, int32_t& W, int32_t& H);
// A framed box (tile sheet picture 3) sized by the rule, centred horizontally, with its top at Y.
// Leaves the measurements of STR in VERWENDETEBREITE and VERWENDETEHOEHE.
void GEMESSENEBOX(const std::string& NAME, const std::string& STR, int32_t MESSBREITE, int32_t MESSHOEHE,
                  int32_t Y, SAMPLE* BEWEGEN, SAMPLE* AUSWAHL);

// The same box in the middle of the screen, its width ZUSATZBREITE more than the rule gives (room
// for a second column), text in FARBE on black. Leaves the measurements of STR as above.
void MITTIGEBOX(const std::string& NAME, const std::string& STR, int32_t MESSBREITE, int32_t MESSHOEHE,
                int32_t ZUSATZBREITE, SAMPLE* BEWEGEN, SAMPLE* AUSWAHL, int32_t FARBE);

// Boxes stacked down a screen stand this far below the whole of the one above, so that their frames
// never touch.
constexpr int32_t BOXABSTAND = 2;
// Where a title box of height TITELBOX, two panels across the width and a menu box of height
// MENUEHOEHE on the bottom edge stand, one below the other, the panels as high as the room left
// allows, at most HOECHSTENS. Called by the customise and the controls screen when they build their
// boxes and place their lines.
struct TAFELLAGE {
  int32_t TAFEL1, TAFEL2, TAFELHOEHE, MENUEY;
};
TAFELLAGE TAFELNSTAPELN(int32_t TITELBOX, int32_t MENUEHOEHE, int32_t HOECHSTENS);

// The height of a text row in the main font, and the distance of two rows in a box: that and 3.
int32_t ZEILENHOEHE();
int32_t ZEILENABSTAND();

// A menu line written over the boxes: the selected one white on dark red, the others grey on black.
// LAYOUT as for TEXTANZEIGEN (0 left edge at X, 1 centred).
void MENUEZEILEZEICHNEN(const std::string& TEXT, int32_t LAYOUT, int32_t X, int32_t Y, bool GEWAEHLT);

// Sets the state of the box of that name (BOXNEU..BOXANGEHALTEN), if it exists; BOXSCHLIESST closes it.
void BOXSTATUS(const char* NAME, int32_t STATUS);
void BOXSCHLIESSEN(const char* NAME);
// Fresh boxes take two ticks to set themselves up and be drawn before a screen goes on with them (or
// blocks the loop with a load). A screen that waits names two sub-states from WARTEN on for them:
// this steps UNTERMODUS through both and is true from the tick after (UNTERMODUS WARTEN + 2) on.
// Called by the level select's set-up and the customise screen's previews.
bool ZWEITICKSGEWARTET(int32_t WARTEN);
// Closes every box of the list, as a screen does when it is left.
void BOXENSCHLIESSEN(const std::vector<const char*>& NAMEN);

// A cursor value stepped past one end comes back at the other.
int32_t UMLAUF(int32_t WERT, int32_t MIN, int32_t MAX);
// Up and down move MENUEAUSWAHL over the lines 0 to LETZTE, round at both ends, each step with
// sound effect SOUND; the arrows begin their blink anew at PFEILSTART (above 25 they show at once).
// Called once per tick by the level select, the customise screen and the controls screen.
void CURSORBEWEGEN(int32_t LETZTE, int32_t SOUND, int32_t PFEILSTART);

// The blinking selection arrows (picture 2) while PFEILTIMER is above 25: pointing left with its right
// edge at LINKS, mirrored with its left edge at RECHTS, both centred on MITTE (one pixel higher).
void PFEILEZEICHNEN(int32_t LINKS, int32_t RECHTS, int32_t MITTE);
// The arrows beside a value box at X of width BREITE, just outside its frame, not on it. Called by the
// level select and the settings screen's volume box.
void BOXPFEILEZEICHNEN(int32_t X, int32_t BREITE, int32_t MITTE);
