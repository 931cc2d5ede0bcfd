#pragma once
// The customise screen: the game's background and music chosen from the shipped ones and from the
// player's files in "graphics\custom\" and "music\custom\", previewed behind the screen and played.
#include <cstdint>
#include <string>
#include <vector>

#include "text/Medien.h"

// Sub-states of the customise screen.
enum : int32_t {
  ANPASSENWAHL = 0,     // the cursor, the choices, leaving
  VORSCHAUWARTEN = 1,   // two ticks in which the loading box sets itself up and is drawn
  VORSCHAUFAELLIG = 3,  // the preview is loaded, back to ANPASSENWAHL
};

extern std::vector<DATEILINK> HINTERGRUNDLISTE;  // built on entry, emptied on leaving
extern std::vector<DATEILINK> MUSIKLISTE;
extern int32_t HGALT;         // HGAUSWAHL on entry, chosen again on cancel
extern int32_t MUSIKALT;      // MUSIKAUSWAHL on entry, chosen again on cancel
extern bool BILDGELADEN;      // the background now shown is a preview of the current choice
extern bool MUSIKGELADEN;     // the track now playing is a preview of the current choice

// Builds both lists: the shipped entries, then the player's files in directory order. Called by
// the screen's set-up; tests and the benchmark call it directly.
void LADEDATEILINKS();

void ANPASSENAUFBAUSC();  // MODUSANPASSENAUFBAU, logic: lists, frees the last choice's own files, boxes, in one tick
void ANPASSENSC();        // MODUSANPASSEN, logic: cursor, choices, previews, leaving
void ANPASSENBC();        // MODUSANPASSEN, display: scene, boxes, headings, names, arrows, the loading box
