#pragma once
// Tick counting and frame-rate control: two timer callbacks count due logic ticks and due frames.
#include <cstdint>

constexpr int32_t SPIELFPS = 60;        // logic ticks per second
constexpr int32_t BILDSCHIRMFPS = 60;   // frames per second at start

extern volatile int32_t SPIELTICKS;      // logic ticks due
extern volatile int32_t BILDSCHIRMTICKS; // frames due
extern int32_t USERFPS;                  // upper limit of the frame rate (settings "fps")
extern int32_t MOMENTANEFPS;             // frame rate in force

// Timer callbacks: count, and wake the loop if it idles. Run on the library's timer thread.
void SPIELTICKSERHOEHEN();
void BILDSCHIRMTICKSERHOEHEN();
// Gives the processor back until a tick or frame falls due. Called by the program entry after a
// pass that found nothing to do.
void TAKTABWARTEN();
// Installs both timer interrupts. Called once by the program entry with 60 and 60.
bool FRAMERATEINSTALLIEREN(int32_t LOGIKRATE, int32_t BILDRATE);
// Re-installs the frame timer at a new rate. Called by FPSANPASSEN.
void BILDSCHIRMFPSANPASSEN(int32_t BILDRATE);
// Adapts the frame rate after every frame. Called by the main loop.
void FPSANPASSEN();
