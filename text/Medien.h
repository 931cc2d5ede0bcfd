#pragma once
// The game's media choice: the background picture and the music a game is played with, the
// customise screen's previews of them, their loop points and file-name tags.
//
// One owner. This module alone writes the choice and the five pointers below and alone frees what
// they own; the screens read them and call the routines of the next section. Who owns what:
// - STANDARDLAYER: the shipped main background as a layer picture, built once by the main menu's
//   first entry. Owned; freed at the end.
// - GELADENESBILD: the game's chosen background as a layer picture once it is built, or none (the
//   game start then builds it from SPIELHG). Owned, unless it is STANDARDLAYER.
// - GELADENEMUSIK: the game's chosen music once it is loaded, or none (the game start then loads
//   SPIELMUSIK). Owned, unless it is a shipped track.
// - HAUPTLAYER: the customise screen's preview layer, or none. Owned, unless it is STANDARDLAYER
//   or GELADENESBILD.
// - AKTUELLEMUSIK: the track now playing. Borrowed, except the preview of a player's track not
//   (yet) accepted: that one it owns until the next preview or the end of the customise screen.
//
// Every background layer, of a game or of a preview, comes out of one builder here: the picture
// stretched over columns 1 to 320, each frame 320 x 240, the animation marker at (0, 0) (see the
// scene layers). A player's picture is loaded only through NUTZERBILDLADEN, which checks its size
// from the file's header first and keeps only its frames at their shown size; a player's track
// through one loader that sets its loop point. The files' formats are checked by text/Formatpruefung
// before a reader sees them.
//
// A routine that loads a player's file returns the file that could not be loaded (empty when all
// went well); the caller hands it to DATEIABBRUCH, as every loader's caller does.
#include <allegro.h>
#include <cstdint>
#include <string>

// A background or track the player may choose: one entry of the customise screen's two lists.
struct DATEILINK {
  std::string NAME;  // the name shown on the screen, tag cut out, narrower than 250 pixels
  std::string PFAD;  // full path of the file
  std::string LOOP;  // music: the compiled loop tag, empty without one
  uint8_t LAENGE;    // pictures: animation frames, at least 1
  uint8_t DAUER;     // pictures: display time of a frame minus one, in ticks
};

// The choice the game start loads: the shipped main background and the first shipped track until
// the customise screen's accept hands over another one.
extern std::string SPIELHG;     // full path of the game's background picture
extern uint8_t HGFRAMES;        // animation frames of that picture, at least 1
extern uint8_t HGDAUER;         // display time of one frame minus one, in ticks
extern std::string SPIELMUSIK;  // full path of the game's music
extern std::string LOOPSTRING;  // compiled loop tag of that music, empty = loop from the start
// The entries the customise screen shows chosen, kept from one visit to the next.
extern int32_t HGAUSWAHL;     // of its background list
extern int32_t MUSIKAUSWAHL;  // of its music list

extern SAMPLE* AKTUELLEMUSIK;
extern SAMPLE* GELADENEMUSIK;
extern BITMAP* GELADENESBILD;
extern BITMAP* HAUPTLAYER;
extern BITMAP* STANDARDLAYER;

// ---- Choosing, previewing, handing to the game, playing and releasing ----

// The shipped main background and the first shipped track as the choice, the first entry of both
// lists chosen, and no picture or track of the choice loaded yet; frees nothing. Called by the
// program entry's reset of the global state.
void WAHLZURUECKSETZEN();
// The entries of the customise screen's lists shown chosen: on entry (a kept choice checked against
// the lists), at every step left or right, and back to those of the entry when it is left unaccepted.
// Called by the customise screen.
void LISTENWAHLSETZEN(int32_t HG, int32_t MUSIK);
// Builds the standard layer from the shipped main background (once per run) and makes it and the
// first shipped track the game's choice. Called by the main menu's first entry, which then shows
// STANDARDLAYER.
void STANDARDWAHLSETZEN();
// Stops the music now playing and plays shipped track NR looping. Called by the main menu, the end
// of a game and the results screen.
void MUSIKWECHSELN(int32_t NR);
// The customise screen's set-up: frees the player's own picture and track of the last accept (the
// lists may have changed; the game start loads them again from their paths); the menu music counts
// as playing and the standard layer as shown.
void VORSCHAUBEGINNEN();
// A background behind the customise screen: the player's picture at PFAD with FRAMES frames of
// DAUER + 1 ticks when EIGENES, else the shipped main background. The last preview is freed. PFAD
// when the preview cannot be shown. Called by the customise screen.
std::string BILDVORSCHAUEN(bool EIGENES, const std::string& PFAD, int32_t FRAMES, int32_t DAUER);
// A track played on the customise screen: shipped track TRACK, or (TRACK < 0) the player's file at
// PFAD with the compiled loop tag LOOP. The last preview is freed. PFAD when the file cannot be
// loaded. Called by the customise screen.
std::string MUSIKVORSCHAUEN(int32_t TRACK, const std::string& PFAD, const std::string& LOOP);
// Hand the customise screen's choice to the game start, so that it does not load again what a
// preview has loaded. The background HG with the preview layer when BILDVORSCHAU (it shows this
// very picture), else the standard layer when STANDARDBILD, else none loaded; the track MUSIK with
// the playing one when MUSIKVORSCHAU, else shipped track TRACK, else (TRACK < 0) none loaded.
// Called by the customise screen's accept, before VORSCHAUENDE.
void BILDUEBERNEHMEN(const DATEILINK& HG, bool BILDVORSCHAU, bool STANDARDBILD);
void MUSIKUEBERNEHMEN(const DATEILINK& MUSIK, bool MUSIKVORSCHAU, int32_t TRACK);
// The customise screen is left: the menu music again (not restarted when it still plays), the
// standard background behind the menus, and the previews that were not accepted freed.
void VORSCHAUENDE();
// The game start: the chosen background as the scene's background layer, built from SPIELHG unless
// already built, and the chosen music started (loaded from SPIELMUSIK with LOOPSTRING unless already
// loaded), the menu music stopped. SPIELHG or SPIELMUSIK when that file cannot be loaded.
std::string SPIELHINTERGRUNDSETZEN();
std::string SPIELMUSIKSTARTEN();
// Frees everything the five pointers own and empties them. Called by the program's end just before
// RESSOURCENLOESCHEN frees the shipped assets (it tells shipped from own by comparing with them).
void MEDIENFREIGEBEN();

// ---- Loop points ----

// The loop start in sample frames that a compiled loop tag gives for MUSIK (a track that plays
// from its file, or a whole sample): 0 without a tag, the last frame when the tag points past the
// end, 0 again when it points past the end of a whole sample that was cut after its first ten
// minutes (a track is never cut). Called by the game start and the customise
// screen's preview after loading a track.
uint32_t FINDESCHLEIFENANFANG(SAMPLE* MUSIK, const std::string& LOOPINFO);
// Minutes, seconds, milliseconds and frames as a frame position at the sample's rate; 0 without
// a sample. Called by FINDESCHLEIFENANFANG.
uint32_t FINDESAMPLENR(SAMPLE* MUSIK, uint16_t MINUTEN, uint16_t SEKUNDEN, uint16_t MILLISEKUNDEN, uint16_t SAMPLES);

// ---- The player's own pictures and music ----

// Compiles the animation tag of a picture's file name in NAME and cuts it out of it. LAENGE: the
// frames (at least 1), DAUER: the frame time minus one in ticks; 1 and 0 without a tag. Called by
// the customise screen for every listed picture.
void ANIMATIONSTAGLESEN(std::string& NAME, uint8_t& LAENGE, uint8_t& DAUER);
// Compiles the loop tag of a music file's name in NAME, cuts it out and returns it (empty without
// a tag). Called by the customise screen for every listed track.
std::string LOOPTAGLESEN(std::string& NAME);
// A file name as the screen can show it: broken UTF-8 and control bytes each become "?". Called by
// the customise screen before it shortens the names.
std::string NAMEZEIGBAR(const std::string& NAME);
// A player's picture of up to 8192 x 8192 pixels, stretched to BREITE x HOEHE in 32 bits as
// stretch_blit would stretch the whole picture: what the game keeps of it does not grow with the
// file. Loaded only when the checks find it readable (BILDLESBAR); none otherwise or when it cannot
// be loaded. PFAD with '/' separators.
// Called by the loader of the player's backgrounds.
BITMAP* NUTZERBILDLADEN(const std::string& PFAD, int32_t BREITE, int32_t HOEHE);
