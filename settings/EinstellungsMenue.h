#pragma once
// The settings screen: game options, language, controls, volumes, window size, full screen and
// vertical sync, kept in the settings file or thrown away.
// Every step below is called by the main loop through its mode table, once per tick (logic, SC)
// or once per frame (display, BC), while SPIELMODUS holds the mode named in the comment.
#include <cstdint>
#include <string>

#include "game/Vektor.h"

// One line of the settings and controls screens: the value text shown after its label and where the
// line is written.
struct POSEINTRAG {
  std::string STATUS;
  VEKTOR POSITION;
};
constexpr int32_t MENUEZEILEN = 13;

// The two columns of lines under the title, each nearly half the screen wide: a two-pixel gap between
// them, so that their frames do not stand on one another. Read by the settings screen when it lays
// out its columns and by the language files' fit test.
constexpr int32_t EINSTELLUNGSSPALTE = 159;
extern POSEINTRAG MENUEPOS[MENUEZEILEN];  // the lines of the open settings or controls screen

// The lines of the settings screen, in MENUEPOS and in the labels of STRINGLISTE: the game options,
// the language, the controls and the volumes in the left box, the display lines and the handling in
// the right one, keep and discard below.
// clang-format off
enum : int32_t {
  FARBZEILE        =  0,  // colour mode on or off
  HARDDROPZEILE    =  1,  // hard drop on or off
  SCHATTENZEILE    =  2,  // ghost piece on or off
  SPRACHZEILE      =  3,  // opens the language choice
  STEUERUNGSZEILE  =  4,  // opens the controls screen, selected again on the way back
  MUSIKZEILE       =  5,  // music volume box
  SOUNDZEILE       =  6,  // sound volume box
  AUFLOESUNGSZEILE =  7,  // resolution list
  VOLLBILDZEILE    =  8,  // full screen on or off
  VSYNCZEILE       =  9,  // vertical sync on or off
  BEHALTENZEILE    = 10,  // keep the changes
  VERWERFENZEILE   = 11,  // discard them
  HANDHABUNGSZEILE = 12,  // opens the handling screen, under the display lines; selected again on the way back
};
// clang-format on

// Sub-states of the settings screen.
enum : int32_t {
  ZEILENWAHL = 0,    // the cursor moves over the lines
  WERTBOXOFFEN = 1,  // a volume box or the resolution list is open over them
};

void OPTIONENAUFBAUSC();   // MODUSOPTIONENAUFBAU, logic: builds the whole screen in one tick
void OPTIONENSC();         // MODUSOPTIONEN, logic: the cursor, the values, keeping and discarding
void OPTIONENBC();         // MODUSOPTIONEN, display: the scene, the boxes, the lines, the open value box
// Choice routine of the resolution list, called by the box with the chosen index 0..10: takes that
// size and closes the list.
bool AUFLOESUNGAUSWAHL(int32_t AUSWAHL);
