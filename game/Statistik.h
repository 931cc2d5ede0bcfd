#pragma once
// What a game was like: its numbers counted tick by tick from what the rules' tick did (the events
// the rules leave in TICKEREIGNISSE and the actions they saw), for the statistics screen after a game
// and the history of all games. The rules' tick counts itself at its end (in game/SpielLogik, which
// this record does not need), so a live game, a watched replay and the headless checker, which all
// run that one tick, count the same numbers.
#include <cstdint>
#include <string>
#include <vector>

// One locked piece: the tick of its lock (counted from the game's first tick, 1-based), the height
// of the stack it left (rows from the floor, its full rows already taken away), and the pieces per
// second over the last ten pieces up to and including it (fewer at the start of a game).
struct STATISTIKSTEIN {
  int32_t TICK;
  int32_t HOEHE;
  double STEINEPROSEKUNDE;
};

// The counts of one game.
struct SPIELSTATISTIK {
  int32_t TYP;              // the game type (SPIELTYP), start level and start height the game began with
  int32_t STARTLEVEL;
  int32_t STARTHOEHE;
  int32_t TICKS;            // ticks the rules ran, the first to the last of the game (SPIELUHR)
  int32_t STEINE;           // pieces locked, the one that locked out included (STEINANZAHL)
  int32_t TASTEN;           // presses of the play actions (turns, shifts, drops, hold); a held repeat is no press
  int32_t REIHEN;           // rows cleared
  int32_t KLAERUNGEN[5];    // clears by their rows, [1] singles .. [4] fours (T-spins included)
  int32_t TSPINS[4];        // T-spins by their rows, [0] without rows .. [3] triples
  int32_t BTB;              // back-to-back clears
  int32_t BTBKETTE;         // back-to-back clears in the chain now running
  int32_t LAENGSTEKETTE;    // the most back-to-back clears of one unbroken chain
  int32_t HALTEN;           // holds taken
  int32_t KLAERPUNKTE;      // points from clears and T-spins
  int32_t DROPPUNKTE;       // points from soft and hard drops
  int32_t HOECHSTERSTAPEL;  // the highest stack a piece left
  int32_t PUNKTZAHL;        // the score after the last tick counted
  std::vector<STATISTIKSTEIN> VERLAUF;  // one entry per locked piece, in order
};

// The game being played, or the last one played. Counted by the rules' tick (game/SpielLogik), which
// reads its own state for it, and read by the screens, the history and the replays.
extern SPIELSTATISTIK STATISTIK;

// The play actions whose presses count. Read by the counting and the tests.
extern const uint8_t SPIELAKTIONEN[7];

// Ticks per second, by which the numbers per second and per minute are counted.
constexpr double STATISTIKTAKT = 60.0;

// Pieces per second, presses per piece and rows per minute of S (0 where there is nothing to divide).
// Called by the statistics screens.
double STEINEPROSEKUNDE(const SPIELSTATISTIK& S);
double TASTENPROSTEIN(const SPIELSTATISTIK& S);
double REIHENPROMINUTE(const SPIELSTATISTIK& S);
// All T-spins, with and without rows. Called by the history and the statistics screen.
int32_t TSPINSUMME(const SPIELSTATISTIK& S);
// A number with two decimals, cut, not rounded ("1.66"). Called by the statistics screens.
std::string ZWEISTELLIG(double WERT);
