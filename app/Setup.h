#pragma once
// The start-up mode (mode 0): devices, settings, window, resources, language and display mode.
#include <cstdint>

// Second-level sub-state inside sub-states 1 (language) and 2 (display-mode question) of mode 0.
extern int32_t SUBSTATUS;

// Logic step of mode 0. Called by the main loop once per tick while SPIELMODUS is 0.
void EINSTELLUNGENSC();
// Display step of mode 0: draws the language choice while it runs. Called by the main loop per frame.
void EINSTELLUNGENBC();
// Choice routine of the first-run box "Bildmodus", called by the box: 0 window, 1 full screen.
bool BILDAUSWAHL(int32_t AUSWAHL);
// The library's set_gfx_mode, through which every display mode is set; tests of the fallbacks put a
// stand-in here (no display accepts a mode the test could choose).
extern int (*GRAFIKMODUSAUFRUF)(int KARTE, int BREITE, int HOEHE, int VIRTUELLBREITE, int VIRTUELLHOEHE);
// Sets the graphics mode from VOLLBILD, FENSTERBREITE and FENSTERHOEHE with the four fallbacks.
// Returns 0 when the requested mode worked, 1 when a fallback was used, -1 when nothing worked.
// Called by the start-up mode and by the settings screen after a display-mode change.
int32_t GRAFIKMODUSSETZEN();
// Sets the window title from "gamename" of SPRACHE, or "Stakkomat". Called after every language change.
void FENSTERTITELSETZEN();
