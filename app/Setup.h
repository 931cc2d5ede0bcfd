#pragma once
// The start-up mode (MODUSHOCHFAHREN): devices, settings, window, resources, language and display mode.
#include <cstdint>

// Sub-states of the start-up, in the order they run.
enum : int32_t {
  HOCHFAHRENGERAETE = 0,    // devices, settings, window and resources, in one tick
  HOCHFAHRENSPRACHE = 1,    // a stored language kept, or one chosen
  HOCHFAHRENBILDMODUS = 2,  // the display-mode question of the first run
  HOCHFAHRENENDE = 3,       // the answers saved, over to the intro
};
// Steps inside HOCHFAHRENSPRACHE and HOCHFAHRENBILDMODUS, kept in SUBSTATUS.
enum : int32_t {
  SUBSTATUSANFANG = 0,   // is an answer stored already? If not, the question is put
  SUBSTATUSFRAGE = 1,    // the language choice or the display-mode box waits for the player
  SUBSTATUSHINWEIS = 2,  // the display mode asked for failed: the notice of the mode used instead
};
extern int32_t SUBSTATUS;

// Logic step of MODUSHOCHFAHREN. Called by the main loop once per tick while SPIELMODUS is MODUSHOCHFAHREN.
void EINSTELLUNGENSC();
// Display step of MODUSHOCHFAHREN: draws the language choice while it runs. Called by the main loop per frame.
void EINSTELLUNGENBC();
// Choice routine of the first-run box "Bildmodus", called by the box: 0 window, 1 full screen.
bool BILDAUSWAHL(int32_t AUSWAHL);
// Sets the graphics mode from VOLLBILD, FENSTERBREITE and FENSTERHOEHE with the four fallbacks.
// Returns 0 when the requested mode worked, 1 when a fallback was used, -1 when nothing worked.
// Called by the start-up mode and by the settings screen after a display-mode change.
int32_t GRAFIKMODUSSETZEN();
// Sets the window title from "gamename" of SPRACHE, or "Stakkomat". Called after every language change.
void FENSTERTITELSETZEN();
