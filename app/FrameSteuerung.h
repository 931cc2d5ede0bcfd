#pragma once
// Tick counting and frame-rate control: the clock says how many logic ticks and frames are due.
#include <cstdint>

constexpr int32_t SPIELFPS = 60;        // logic ticks per second
constexpr int32_t BILDSCHIRMFPS = 60;   // frames per second at start

extern volatile int32_t SPIELTICKS;      // logic ticks due
extern volatile int32_t BILDSCHIRMTICKS; // frames due
extern int32_t USERFPS;                  // upper limit of the frame rate (settings "fps")
extern int32_t MOMENTANEFPS;             // frame rate in force

// allegro_init, its X event handling left to the main loop (ARBEITERLEDIGEN); gives allegro_init's
// result. Called once by the program entry, before FRAMERATEINSTALLIEREN.
int ALLEGROSTARTEN();
// Counts the logic ticks and frames that fell due up to JETZT (UHRZEIT) since the last call. Called
// by the program entry before every pass.
void TAKTEZAEHLEN(int64_t JETZT);
// Gives the processor back until the next logic tick or frame falls due; key events that arrive
// meanwhile are read at once. Called by the program entry after a pass that found nothing to do.
void TAKTABWARTEN();
// Starts the pacing at both rates. Called once by the program entry with 60 and 60.
bool FRAMERATEINSTALLIEREN(int32_t LOGIKRATE, int32_t BILDRATE);
// Changes the frame rate. Called by FPSANPASSEN.
void BILDSCHIRMFPSANPASSEN(int32_t BILDRATE);
// Adapts the frame rate after every frame. Called by the main loop.
void FPSANPASSEN();
