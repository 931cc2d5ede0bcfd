#pragma once
// The 320 x 240 off-screen picture, its buffers, the fade and the scaled output to the window.
#include <allegro.h>
#include <cstdint>

constexpr int32_t SPIELBREITE = 320;
constexpr int32_t SPIELHOEHE = 240;
constexpr int32_t STANDARDBREITE = 640;
constexpr int32_t STANDARDHOEHE = 480;

extern BITMAP* SPIELBILDSCHIRM;     // the off-screen picture every display step draws into
extern BITMAP* ALLGEMEINERBUFFER;   // scratch picture of the scene layers and the victory animation
extern BITMAP* DUNKELBUFFER;        // window-sized picture the off-screen picture is scaled into
extern int32_t HINTERGRUNDFARBE;    // colour the picture is cleared to at the start of each frame
extern int32_t FENSTERBREITE;       // requested display size
extern int32_t FENSTERHOEHE;
extern double BLENDSTUFE;           // fade level 0 (picture) .. 255 (black)
extern double BLENDGESCHW;          // fade speed per tick, 0 = no fade
extern int32_t VSYNC;               // 1 = wait for the vertical retrace before showing a frame (settings.ini)
// The game's own shortcuts in drawing and output (on); off, every frame is drawn and shown with the
// library's routines alone, as before them. Switched only by the tests and benchmarks that compare both.
extern bool SCHNELLERWEG;

// Creates the four buffers. Called by the main loop when SPIELBILDSCHIRM is absent.
void BILDSCHIRMERSTELLEN();
// Destroys the buffers. Called before a graphics-mode change and at shut-down.
void BILDSCHIRMLOESCHEN();
// Fills the off-screen picture. Called by the main loop at the start of every frame.
void BILDSCHIRMLEEREN(int32_t FARBE);
// One step of the fade. Called by the main loop once per logic tick.
void BILDSCHIRMBLENDEN();
// The picture comes in from black within TICKS ticks, where the scene changes and the rules leave the
// cut open: the game's stage built and taken down, the credits begun and left, the results. Called
// by those screens as they are set up.
void EINBLENDEN(int32_t TICKS);
constexpr int32_t SZENENBLENDE = 12;
// Applies the fade, scales the picture to the screen and shows it. Called once per frame.
void BILDSCHIRMAKTUALISIEREN();

// The change mark: something that is drawn has changed (a layer's frame step, a layer added or
// removed, a text box's step, a fade step, a key the screens may answer, a new mode). Called by
// every writer of what is drawn, at the moment of the change.
void BILDGEAENDERT();
// Whether the next frame may look different from the one last composed: the mark was set, the fade
// level moved, the buffers are new, or a second of frames went by without one (a writer that forgot
// the mark leaves a stale picture for a second at most); a false answer counts one skipped frame.
// Called once per frame by the main loop's frame step in the screens whose writers all set the mark.
bool BILDFAELLIG();
// A frame was composed and shown: the mark starts anew. Called by the main loop after every
// composed frame.
void BILDGEZEICHNET();
