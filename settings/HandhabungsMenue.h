#pragma once
// The handling screen: the player's handling values one to a line, in ticks and milliseconds, changed
// with left and right; a line that chooses the classic or the modern set, one that puts every value
// back to its default, and the way back to the settings screen, whose keep and discard lines store
// or forget the changes. A box between tells what the highlighted line does. Every step below is called by the main loop through its mode table, once
// per tick (logic, SC) or once per frame (display, BC).
#include <cstdint>
#include <string>

void HANDHABUNGAUFBAUSC();  // MODUSHANDHABUNGAUFBAU, logic: builds the screen in one tick, then MODUSHANDHABUNG
void HANDHABUNGSC();        // MODUSHANDHABUNG, logic: the cursor, the values, the presets, leaving
void HANDHABUNGBC();        // MODUSHANDHABUNG, display: scene, boxes, the lines with the arrows

// The text of line ZEILE as the screen shows it (label and value), in the current language. Called
// by the tests of the screen and of the language files' fit.
std::string HANDHABUNGSZEILENTEXT(int32_t ZEILE);
// The lines of the screen: the seven values in the order of HANDHABUNGSFELDER, then these.
// clang-format off
enum : int32_t {
  HANDHABUNGVORLAGENZEILE  = 7,  // classic or modern, left and right switch between them
  HANDHABUNGSTANDARDZEILE  = 8,  // every value back to its default
  HANDHABUNGZURUECKZEILE   = 9,  // back to the settings screen
  HANDHABUNGZEILENANZAHL   = 10,
};
// clang-format on
