#pragma once
#include <cstdint>

// The graphics library's background work in the game's own loop. Under X11 the library runs its
// event handling (keys, the close button, repainting an exposed window) in a background thread that
// wakes 60 to 1000 times a second whether anything happened or not. Here the handlers it registers
// while it starts are called by the game loop instead, and only when the X server has sent
// something; work registered later (the sound driver's mixing) keeps a background thread of the
// library's, started when the first such work arrives.

// While on, the library's background handlers are kept for ARBEITERLEDIGEN instead of its thread.
// Called by the library start, on around allegro_init and off right after it.
void BIBLIOTHEKSARBEITUEBERNEHMEN(bool AN);
// Checks that the started library kept to the contract described in the source file (its X11 driver,
// the replaced manager, one handler of its own kept); otherwise hands all kept work back to the
// library's own thread. Called by the library start after allegro_init, once the takeover is off.
void BIBLIOTHEKSARBEITPRUEFEN();
// Runs the kept handlers when the X server has sent events; sends what the program has drawn.
// Called by the main loop once per logic tick, before the keys are read, and by ERLEDIGENBIS.
void ARBEITERLEDIGEN();
// Waits until UHRZEIT reaches ZEITPUNKT, handling X events as they arrive instead of at the next
// tick: a key pressed between two ticks is already read when the tick falls due, which then starts
// at once (the library's handler asks the server for a round trip first). Without kept handlers or
// a display it only sleeps. Called by the main loop instead of sleeping.
void ERLEDIGENBIS(int64_t ZEITPUNKT);
// Sends what the program has drawn to the X server at once, instead of with the next tick's events.
// Called by the screen output after each copy to the window.
void BILDSENDEN();
// True while the X keyboard focus is on one of the game's own windows; false without a display.
// The library reports every focus change of its windows as losing the keyboard, also one from its
// full-screen window to the picture inside it. Called by the input layer after such a report.
bool FENSTERHATTASTATUR();
// Installs the sound driver (install_sound with DIGI_AUTODETECT and the MIDI driver MIDI) with a
// sound card's buffer fitted to the pace of the library's thread; its result. Called by the
// start-up and the empty-window benchmark.
int TONINSTALLIEREN(int MIDI);
// Adds FUNKTION to the work of the library's background thread, beside the sound driver's mixing,
// when that thread runs (it does once a sound card mixes); false when there is none. FUNKTION then
// runs about every 10 to 16 ms with the manager's lock held. Called by the music's player once a
// track plays.
bool HINTERGRUNDARBEITANMELDEN(void (*FUNKTION)(int));
// Takes and gives back the lock under which the library's thread runs its work, so that the main
// loop may change what that work reads; without the thread they do nothing. Called by the music's
// player around every change of the tracks it keeps filled.
void HINTERGRUNDSPERREN();
void HINTERGRUNDFREIGEBEN();
// The library's windows ask the X server for every movement of the pointer over them, which the
// game, played with keys and pads, has no use for: a mouse moved over the window would wake the
// waiting loop hundreds of times a second. Takes that request back. Called after each display mode
// is set.
void ZEIGERBEWEGUNGENABBESTELLEN();
