#pragma once
// The controls screen: one action at a time with its key and its gamepad input, the choice of the
// gamepad, and the capture of a new key or gamepad input. Every step below is called by the main
// loop through its mode table, once per tick (logic, SC) or once per frame (display, BC).
#include <cstdint>
#include <string>

// Sub-states of the controls screen.
enum : int32_t {
  BLAETTERN = 0,    // browsing the actions and the gamepads
  TASTEWARTEN = 1,  // waiting for the new key of the action on the key line
  KNOPFWARTEN = 2,  // waiting for the new gamepad input of the action on the button line
};

// The lines of the controls screen, top to bottom, in MENUEPOS.
enum : int32_t {
  TASTENZEILE = 0,         // the action shown and its key
  EIGENETASTENZEILE = 1,   // every action back on the keys the game came with
  ANDERETASTENZEILE = 2,   // every action on the keys of the genre's other games
  GAMEPADZEILE = 3,        // the gamepad chosen
  KNOPFZEILE = 4,          // the action's input on that gamepad
  ZURUECKZEILE = 5,        // back to the settings screen
};

void STEUERUNGAUFBAUSC();  // MODUSSTEUERUNGAUFBAU, logic: builds the screen in one tick, then MODUSSTEUERUNG
void STEUERUNGSC();        // MODUSSTEUERUNG, logic: browsing, waiting for a key, waiting for a gamepad input
void STEUERUNGBC();        // MODUSSTEUERUNG, display: scene, boxes, the four lines with arrows, the capture box

// The text of line ZEILE as the screen shows it (label and value), in the current language. Called
// by the tests of the screen's layout.
std::string STEUERUNGSZEILENTEXT(int32_t ZEILE);
