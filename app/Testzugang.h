#pragma once
// Seams through which the tests watch and steer the main loop, the start-up, the gamepad search and
// the desktop. Only the tests and the four modules that define them (SpielMain, Setup, TastenAbfragen,
// Einstellungen) include this header; no other module of the game may depend on a stand-in.
#include <cstdint>

// A step of the mode table: a mode's logic step or display step.
typedef void (*MODUSSCHRITT)();
// Replaces both steps of one mode (defined by SpielMain). Tests use it to watch what a pass runs.
void MODUSSCHRITTEERSETZEN(int32_t MODUSNR, MODUSSCHRITT LOGIK, MODUSSCHRITT ANZEIGE);

// The library's set_gfx_mode, through which the start-up sets every display mode (defined by
// Setup). Tests of the fallbacks put a stand-in here: no display accepts a mode the test could choose.
extern int (*GRAFIKMODUSAUFRUF)(int KARTE, int BREITE, int HOEHE, int VIRTUELLBREITE, int VIRTUELLHOEHE);

// The gamepad search itself (defined by TastenAbfragen): removes the library's gamepads and installs
// them again; 0 on success. Tests put stand-in pads in its place: no machine here has a pad to plug in.
extern int (*GAMEPADSUCHLAUF)();

// The library's get_desktop_resolution, through which the settings learn the largest window the
// player can see (defined by Einstellungen). Tests of the window sizes put a desktop of their own here.
extern int (*DESKTOPGROESSEAUFRUF)(int* BREITE, int* HOEHE);
