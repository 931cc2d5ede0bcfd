#pragma once
// Recording a game as it is played, and playing a replay again: the rules' tick with the input of
// the file in place of the player's, headless as fast as it goes or tick by tick for the viewer.
// A replay holds the held state of every tick and, where counting it on from the tick before
// would not give the counters the rules saw (the first tick, after a pause), those counters whole;
// so the rules see exactly the counters they saw, whatever the screens around them did.
#include <cstdint>
#include <string>

#include "game/SpielLogik.h"
#include "game/Wiedergabe.h"

// ---- The recorder ----

// Begins the replay of the game that has just been reset: its seed, type, start values, settings
// and the date. Called by the game start after the reset.
void AUFNAHMEBEGINNEN();
// The rules' tick of a running game, its input recorded. Called by the play step in place of
// STAKKOLOGIK.
SPIELAUSGANG AUFGENOMMENERTICK();
// A tick in which the game stands paused. Called by the pause step in every tick.
void AUFNAHMEPAUSE();
// Ends the recording as ENDE says and writes the replay. Called where a game ends: the end
// sequence's start (topped out, goal) and the pause menu's quit.
void AUFNAHMEBEENDEN(WIEDERGABEENDE ENDE);
// The replay of the last game that ended, empty when it could not be written. Read by the results
// screen, which offers to watch it.
extern std::string LETZTEWIEDERGABE;

// ---- The player ----

enum ABSPIELSTAND : int32_t {
  ABSPIELLAEUFT = 0,  // a tick of play was run
  ABSPIELPAUSE = 1,   // a tick in which the recorded game stood paused
  ABSPIELVORBEI = 2,  // the game has ended, or the recorded ticks are used up
};
// Sets the rules up for the game of W as its game start did: the settings it was played with
// (handling, colour mode, hard drop off; the player's own are put aside), the seed, the reset.
// Called by the checker, the viewer and the tests.
void ABSPIELENBEGINNEN(const WIEDERGABE& W);
// One recorded tick: the rules' tick with the recorded input, or a paused tick. The player's own
// counters are kept aside around it. Called by the checker and the viewer.
ABSPIELSTAND ABSPIELSCHRITT();
// The ticks played so far. Called by the viewer.
uint32_t ABSPIELTICKS();
// What the replay has given so far: score, lines, level, ticks, pieces and how it ended (quit when
// the rules have not ended it). Called by the checker and the viewer.
WIEDERGABEERGEBNIS ABSPIELERGEBNIS();
// Puts the player's own settings back. Called by the viewer when it ends.
void ABSPIELENBEENDEN();
// The whole replay headless as fast as it goes; its result. Called by --check-replay and the bench.
WIEDERGABEERGEBNIS WIEDERGABEPRUEFEN(const WIEDERGABE& W);
// The result of a game of type TYP as one line "score S lines L level V ticks T pieces P end E", L the
// rows cleared (as the replay list says, also for the forty-line game, whose counter runs down).
// Called by --check-replay.
std::string ERGEBNISZEILE(const WIEDERGABEERGEBNIS& E, int32_t TYP);
// What differs between the two results of a game of type TYP, as "score 10 recorded 20, ...", the rows
// cleared as in the line; empty when they are equal. Called by --check-replay.
std::string ERGEBNISUNTERSCHIED(const WIEDERGABEERGEBNIS& GESPIELT, const WIEDERGABEERGEBNIS& AUFGENOMMEN, int32_t TYP);
