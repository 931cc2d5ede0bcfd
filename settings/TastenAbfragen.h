#pragma once
// Keyboard and gamepad input: thirteen actions with held-tick counters and two repeat tests.
#include <allegro.h>
#include <cstdint>
#include <string>
#include <vector>

constexpr uint8_t AUSWAHLTASTE = 1;
constexpr uint8_t ABBRUCHTASTE = 2;
constexpr uint8_t DREHELINKSTASTE = 3;
constexpr uint8_t DREHERECHTSTASTE = 4;
constexpr uint8_t PAUSETASTE = 5;
constexpr uint8_t SOFTDROPTASTE = 6;
constexpr uint8_t HARDDROPTASTE = 7;
constexpr uint8_t RESERVETASTE = 8;
constexpr uint8_t LINKSTASTE = 9;
constexpr uint8_t RECHTSTASTE = 10;
constexpr uint8_t HOCHTASTE = 11;
constexpr uint8_t RUNTERTASTE = 12;
// Ends the running or paused game and starts the same one afresh; read only while a game is up.
constexpr uint8_t NEUSTARTTASTE = 13;
constexpr int AKTIONSANZAHL = 13;
// The actions the rules of the game read, 1..12: restart is taken before the rules run, so a replay
// keeps only these.
constexpr int REGELAKTIONEN = 12;

// One gamepad binding: a button (TASTE >= 0) or one direction of a stick axis (TASTE < 0).
struct KNOPF {
  int32_t TASTE;
  int32_t STICK;
  int32_t ACHSE;
  int32_t RICHTUNG;
};
// The binding of an action that has no gamepad input (restart, until the player gives it one): an
// axis of no stick, never held; a capture never makes it.
constexpr KNOPF KEINKNOPF = {-1, -1, -1, 0};
// True for KEINKNOPF and any other axis binding of a stick with a negative number (a hand-edited
// file). Called by the controls screen, which names it as no input.
bool KNOPFFREI(const KNOPF& BINDUNG);

// The keys every action starts with, and the keys players of the genre's other games have in their
// fingers (the arrows move, Down soft-drops, Space hard-drops, Up turns clockwise, Z counter-clockwise,
// C holds). Indexed 1..13 by action number; entry 0 is unused. Read by the controls screen's two
// preset lines; the first is also what TASTENKONFIG holds before the settings are read.
extern const int32_t TASTENVORGABE[AKTIONSANZAHL + 1];
extern const int32_t TASTENANDERERSPIELE[AKTIONSANZAHL + 1];

// Indexed 1..13 by action number; entry 0 is unused.
extern int32_t TASTENKONFIG[AKTIONSANZAHL + 1];   // key code per action
extern KNOPF GAMEPADKONFIG[AKTIONSANZAHL + 1];    // gamepad binding per action
extern int32_t TASTENLAENGE[AKTIONSANZAHL + 1];   // held-tick counters: 0 = up, 1 = just pressed
extern int32_t GAMEPADNR;                         // chosen gamepad, -1 = none
extern JOYSTICK_INFO GAMEPADALT;                  // snapshot taken when a gamepad capture starts

// The per-tick update of all counters. Called by the main loop once per tick, before the mode's logic.
void TASTENAKTUALISIEREN();
// One tick of an action's held-tick counter: one more while held (never past the largest 32-bit
// value), 0 once let go. Called by the update and by the replay, which counts its recorded actions
// the same way.
int32_t WEITERGEZAEHLT(int32_t ZAEHLER, bool GEHALTEN);
// The held actions as bits, bit N - 1 for action N. Called by the replay recorder in every tick.
uint16_t GEHALTENEAKTIONEN();
// Swaps all counters with ANDERE (indexed like TASTENLAENGE): a replay puts its own counters in place
// for the rules' tick and takes the player's back after it. Called by the replay player.
void ZAEHLERTAUSCHEN(int32_t (&ANDERE)[AKTIONSANZAHL + 1]);
// Menu repeat, true in held ticks 1, 33, 36, 39, ... Called by the menus and text boxes in their
// logic step to move a cursor.
bool CURSORTASTE(uint8_t TASTE);
// Piece-shift repeat (delayed auto shift) by the handling values: true in held tick 1, then in held
// tick 1 + DAS and every ARR ticks after it (every tick with an ARR of 0); with the classic values in
// held ticks 1, 11, 16, 21, ... Called by DASSCHRITTE and the tests.
bool DASTASTE(uint8_t TASTE);
// Columns the piece shifts in this tick for a held direction: 0, 1, or DASBISZURWAND for a repeat with
// an ARR of 0 (as far as it goes). Called by the game tick for left and right.
constexpr int32_t DASBISZURWAND = 1000;
int32_t DASSCHRITTE(uint8_t TASTE);
// True while any of the four directions is held. Called by every menu and box before it takes a choice.
bool RICHTUNGGEHALTEN();
// True in the tick the action was pressed.
bool GERADEGEDRUECKT(uint8_t AKTION);
// A menu choice: a fresh press with no direction held. Called by the menu screens' logic steps.
bool MENUETASTE(uint8_t AKTION);
// Marks select and cancel as held on, so a press already under way does not act on the next screen.
// Called by screens that open another screen or box in the tick of a press.
void AUSWAHLSCHLUCKEN();
// The fixed key of a menu action (Enter, Esc, the arrows), 0 for a play action. Called by the
// controls screen, which shows it beside the binding and keeps the menu actions' keys apart.
int32_t FESTEMENUETASTE(uint8_t AKTION);
// False when the key bound to a menu action is another menu action's fixed key: that key keeps its
// own meaning and the binding does nothing. Called by the controls screen, which then leaves it unnamed.
bool BINDUNGWIRKT(uint8_t AKTION);
// The keys that hold the action (1..13): a menu action's fixed key first, then its binding where that
// works and differs. Called by the controls screen, which names them, and by the game-mode menu's
// instructions, which name the play keys.
std::vector<int32_t> WIRKENDETASTEN(uint8_t AKTION);
// Detected gamepads (at most 8), and whether GAMEPADNR names one of them. Called by the controls screen.
int32_t GAMEPADANZAHL();
bool GAMEPADGEWAEHLT();
// Copies the chosen gamepad's whole state into GAMEPADALT; false when none is chosen. An axis that is
// away from its rest then must come back before it can be captured. Called by the controls screen when
// it starts to wait for a gamepad input.
bool GAMEPADMERKEN();
// Captures one key press. Called by the controls screen each tick while it waits for a new key.
bool ERMITTLETASTE(int32_t& TASTE);
// Captures one gamepad input against GAMEPADALT. Called by the controls screen each tick while it
// waits for a new gamepad input.
bool ERMITTLEKNOPF(KNOPF& KNOPFDRUCK);

// Installs the keyboard, hooks the press latch (so that a tap between two ticks is not lost) and
// watches the window losing the keyboard. Called by the start-up mode instead of install_keyboard;
// false when no keyboard could be installed.
bool TASTATURINSTALLIEREN();
// Installs the gamepads with automatic detection and calibrates every one that asks for it.
// Called by the start-up mode after the keyboard, before the settings are read.
bool GAMEPADSINSTALLIEREN();
// The library's callback when the window loses the keyboard (another window was chosen): only
// remembers it for the next update. Installed by TASTATURINSTALLIEREN; runs in the X event handling.
void FENSTERVERLASSEN();
// The keyboard's low-level callback (bit 7 set = released): remembers presses until the next tick.
// Installed by TASTATURINSTALLIEREN; runs on the library's input thread.
void TASTEGEMELDET(int SCANCODE);
// The key buffer's callback: remembers the key of every buffered character until the next tick and
// keeps the character. Installed by TASTATURINSTALLIEREN; runs on the library's input thread.
int ZEICHENGEMELDET(int ZEICHEN, int* SCANCODE);

// Looks for gamepads again, so that one plugged in since the start is found; the chosen pad keeps its
// number while it is there and is followed when the library numbers it anew. A pad that went away is
// read again only after this. Called by the main menu's and the controls screen's set-up.
void GAMEPADSSUCHEN();
// True in the tick in which the chosen gamepad went away or the window lost the keyboard; everything
// held then counts as released until it is let go. Called by the game tick, which pauses the game as
// the pause action would.
bool EINGABEUNTERBROCHEN();

// Display names, called by the controls screen when it writes its lines; empty when the number
// is out of range.
std::string TASTENNAME(int32_t TASTE);               // a key code, spelt as on the key caps, in English
std::string KNOPFNAME(int32_t KNOPFNR);              // a button of the chosen gamepad
std::string STICKNAME(int32_t STICK);                // a stick of the chosen gamepad
std::string ACHSENNAME(int32_t STICK, int32_t ACHSE);  // an axis of a stick of the chosen gamepad
