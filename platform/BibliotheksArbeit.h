#pragma once
// The graphics library's background work in the game's own loop. Under X11 the library runs its
// event handling (keys, the close button, repainting an exposed window) in a background thread that
// wakes 60 to 1000 times a second whether anything happened or not. Here the handlers it registers
// while it starts are called by the game loop instead, and only when the X server has sent
// something; work registered later (the sound driver's mixing) keeps a background thread of the
// library's, started when the first such work arrives.

// While on, the library's background handlers are kept for ARBEITERLEDIGEN instead of its thread.
// Called by the library start, on around allegro_init and off right after it.
void BIBLIOTHEKSARBEITUEBERNEHMEN(bool AN);
// Runs the kept handlers when the X server has sent events; sends what the program has drawn.
// Called by the main loop once per logic tick, before the keys are read.
void ARBEITERLEDIGEN();
