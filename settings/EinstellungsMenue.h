#pragma once
// The settings screen: game options, language, controls, volumes, window size, full screen and
// vertical sync, kept in the settings file or thrown away.
// Every step below is called by the main loop through its mode table, once per tick (logic, SC)
// or once per frame (display, BC), while SPIELMODUS holds the mode named in the comment.
#include <cstdint>
#include <string>

#include "game/SpielLogik.h"

// One line of the settings and controls screens: the value text shown after its label and where the
// line is written.
struct POSEINTRAG {
  std::string STATUS;
  VEKTOR POSITION;
};
constexpr int32_t MENUEZEILEN = 12;
extern POSEINTRAG MENUEPOS[MENUEZEILEN];  // the lines of the open settings or controls screen

// The line of the settings screen that opens the controls screen, selected again on the way back.
constexpr int32_t STEUERUNGSZEILE = 4;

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
