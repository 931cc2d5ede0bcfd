#pragma once
// The modes around the rules of a running game: game start (MODUSSPIELSTART), the play mode's step
// (MODUSSPIELEN), pause (MODUSPAUSE), won (MODUSGEWONNEN) and lost (MODUSVERLOREN), with the trophy
// sequence that builds a picture inside the playfield.
#include <allegro.h>
#include <cstdint>
#include <string>

#include "game/SpielLogik.h"

// Phases of the end-of-game sequences, kept in UNTERMODUS. Both sequences start with SPIELENDEANFANG
// and run their own phases, then the trophy sequence from POKALWAHL on.
enum : int32_t {
  SPIELENDEANFANG = 0,  // both: the music stops, the end sound plays
  GEWONNENPAUSE = 1,    // won: a wait while the sound plays
  VERLORENFLUTEN = 1,   // lost: the playfield fills from the bottom
  VERLORENMELDUNG = 2,  // lost: the game-over box
  VERLORENWEITER = 3,   // lost: on to the trophy sequence, or (other types) the statistics and the level select
  POKALWAHL = 4,        // the trophy grade is chosen
  LEERESFELD = 5,
  TREPPE = 6,
  POKALPAUSE = 7,
  POKALSTEIGT = 8,
  POKALSTEHT = 9,
  GRAD4WARTEN = 10,
  POKALWECHSEL = 11,
  SIEGESTEXT = 12,
  ZURTABELLE = 13,      // over to the statistics, then the results
};

// The won game's wait in ticks: as long as the victory sound, then the trophy sequence and its fanfare.
constexpr int32_t SIEGESKLANGPAUSE = 90;

// Trophy grade of the finished game, 0 (none) to 4; chosen when the trophy sequence begins.
extern int32_t SIEGSTUFE;
// The trophy sequence: its text (filled by the game start), its background and two frames, its music.
extern std::string SIEGSTRING;
extern BITMAP* SIEGHG;
extern BITMAP* SIEGFRAME1;
extern BITMAP* SIEGFRAME2;
extern SAMPLE* SIEGMUSIK;

// The next game's start: level 1..20 and height 0..5 (two rows of garbage each), chosen in the level
// select (which steps them, and which the game-mode menu sets back to 1 and 0), read by the game start.
extern int32_t STARTLEVEL;
extern int32_t STARTHOEHE;

// Counts down after a pause opens or closes: until it is 0 the pause key neither resumes nor pauses
// again. Set by the pause, counted down by the play and the pause steps.
extern int32_t PAUSETIMER;

// Logic step of MODUSSPIELSTART, called by the main loop: labels, the seed and the reset of the rules,
// the start of the replay's recording, the stage (SPIELBUEHNEAUFBAUEN).
void SPIELSTARTSC();
// The stage of a game: the play screen's labels, the chosen background, the overlay, the game's
// music. Called by the game start and by the replay viewer as it opens.
void SPIELBUEHNEAUFBAUEN();
// The menus' stage again: their music, the standard background, no overlay. Called when a game is
// left for the level select and when the replay viewer is left.
void SPIELBUEHNEABBAUEN();
// Plays the sounds the rules' last tick asked for (TICKEREIGNISSE.KLAENGE), in their order, and
// empties the list. Called right after the rules' tick by the play step, by the replay viewer and by
// the tests that listen to the rules.
void REGELKLAENGESPIELEN();
// Logic step of MODUSSPIELEN, called by the main loop once per tick: the rules' tick (recorded for
// the replay) and its sounds, then what the rules leave to the screens (the pause, the end sequence)
// and the scene;
// or, when restart is pressed, the same game afresh with a short fade instead.
void SPIELENSC();
// Enters the end sequence of a game that ended as AUSGANG says (MODUSGEWONNEN or MODUSVERLOREN at
// SPIELENDEANFANG), keeps its replay and adds its line to the history. A watched replay hands in the
// viewer's way out, ANSICHTRUECKWEG, which the sequence takes at its end in place of the highscores
// or the level select (a replay never enters a table); a game played hands in nullptr. Called by the
// play step when the rules' tick ends the game, and by the replay viewer when the replay ends.
void SPIELENDEEINLEITEN(SPIELAUSGANG AUSGANG, void (*ANSICHTRUECKWEG)());
// Enters the pause mode and opens the pause box. Called by the play step when pause is pressed or the
// pad is lost.
void SPIELPAUSIEREN();
// Logic step of MODUSPAUSE, called by the main loop: resumes on pause or cancel after 30 ticks; restart
// starts the same game afresh from here too.
void PAUSESC();
// The choices of the pause box, in its order. Quitting keeps the game's replay and adds its line to
// the history.
enum : int32_t {
  PAUSEWEITER = 0,    // continue the game
  PAUSEAUFGEBEN = 1,  // quit to the level select
  PAUSEWAHLEN = 2,
};
// Choice callback of the pause box, called by the box with PAUSEWEITER or PAUSEAUFGEBEN.
bool PAUSENMENUE(int32_t AUSWAHL);
// Logic steps of MODUSGEWONNEN and MODUSVERLOREN, called by the main loop once per tick.
void GEWONNENSC();
void VERLORENSC();
// Display step of MODUSGEWONNEN and MODUSVERLOREN, called by the main loop once per frame.
void SPIELENDEBC();
// The won sequence's own phases, SPIELENDEANFANG and GEWONNENPAUSE; called by GEWONNENSC.
void GEWONNENANIMATION();
// The lost sequence's own phases, SPIELENDEANFANG to VERLORENWEITER; called by VERLORENSC.
void VERLORENANIMATION();
// The trophy sequence, POKALWAHL to ZURTABELLE; called by GEWONNENSC and VERLORENSC after their own phase.
void SIEGESANIMATION();
// Darkening and victory text of grade 4; called by SPIELENDEBC after the play screen.
void SIEGESANIMATIONANZEIGE();
// Copies pixels ANFANGX..ENDEX, ANFANGY..ENDEY of a 10 x 20 picture into the visible cells: the
// alpha is the texture (0 leaves a cell alone). Called by the trophy sequence.
void SPIELFELDBILD(int32_t ANFANGX, int32_t ENDEX, int32_t ANFANGY, int32_t ENDEY, BITMAP* BITMAP);
// Copies the part of a 10 x 20 picture above a staircase that grows with STUFE (whole at 40).
// Called by the trophy sequence.
void TREPPENBILD(int32_t STUFE, BITMAP* BITMAP);
