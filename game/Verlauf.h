#pragma once
// The history of all games: one line per finished game in "history.csv" beside highscores.dat, plain
// CSV in UTF-8 with a header line. Lines are only ever added at the end, each whole in one write, so
// a crash or a full disk never harms the lines before; a line that cannot be read (cut off, edited,
// written by someone else) is skipped when reading and left in the file.
//
// The columns, in this order (later versions may add more at the end; readers ignore what follows):
//   date          local time of the game's end, ISO 8601 with the offset (2026-12-31T06:15:02+01:00)
//   type          game type: 0 endless, 1 forty lines, 2 two minutes, any further one by its number
//   start_level   start_height   score   lines (rows cleared)   level (at the end)   ticks (60 a second)
//   pieces        keys (presses of the play actions)   holds
//   singles doubles triples fours (clears by their rows, T-spins included)   tspins (all)   b2b
//   end           topout, goal or quit
//   tspin_zero tspin_single tspin_double tspin_triple   longest_b2b   clear_score   drop_score
//   highest_stack
#include <cstdint>
#include <string>
#include <vector>

#include "game/Statistik.h"

#define VERLAUFNAME "history.csv"

// How a game ended, as the history writes it.
enum VERLAUFENDE : int32_t {
  VERLAUFAUSGESPIELT = 0,  // topped out ("topout")
  VERLAUFZIEL = 1,         // the goal of its type reached ("goal")
  VERLAUFAUFGEGEBEN = 2,   // quit from the pause menu ("quit")
};

// One line of the history.
struct VERLAUFZEILE {
  std::string DATUM;
  int32_t TYP, STARTLEVEL, STARTHOEHE, PUNKTZAHL, REIHEN, LEVEL, TICKS, STEINE, TASTEN, HALTEN;
  int32_t EINZEL, DOPPEL, DREIFACH, VIERER, TSPINS, BTB;
  VERLAUFENDE ENDE;
  int32_t TSPINOHNE, TSPINEINZEL, TSPINDOPPEL, TSPINDREIFACH;
  int32_t LAENGSTEKETTE, KLAERPUNKTE, DROPPUNKTE, HOECHSTERSTAPEL;
};

// The header line, without its line end. Called by the writing and the tests.
std::string VERLAUFKOPF();
// A line of the history, without its line end. Called by the writing and the tests.
std::string VERLAUFTEXT(const VERLAUFZEILE& Z);
// Reads one line as if an enemy wrote it: the first 18 columns must be there, every number whole,
// in range and nothing else, the date in the shape above, the end one of the three words; columns
// after the known ones are ignored. False for a damaged or a foreign line (the header included).
// Called by VERLAUFLESEN and the tests.
bool VERLAUFZEILELESEN(const std::string& TEXT, VERLAUFZEILE& Z);
// The line of the game just played: the date now, the result of the rules, the statistics.
// Called by VERLAUFSCHREIBEN and the tests.
VERLAUFZEILE SPIELVERLAUFZEILE(VERLAUFENDE ENDE, int64_t ZEIT);
// The local time ZEIT (seconds since 1970) as ISO 8601 with the offset. Called by SPIELVERLAUFZEILE.
std::string ISOZEIT(int64_t ZEIT);
// A game the player plays has begun: its end adds a line. A replay watched runs the same end
// sequence but never begins one, so it adds nothing. Called by the game start after the reset.
void VERLAUFBEGINNEN();
// Adds the line of the game begun to the history file in the player's folder (SPIELERDATEI), once;
// false when no game was begun or the line could not be written (nothing is reported: the game goes
// on). Called where a game ends: the end sequence's start and the pause menu's quit.
bool VERLAUFSCHREIBEN(VERLAUFENDE ENDE);
// Every readable line of the history file, oldest first; a missing file is an empty history.
// Called by the statistics screen of the menu.
std::vector<VERLAUFZEILE> VERLAUFLESEN();
// Every readable line of the contents of a history file, oldest first. Called by VERLAUFLESEN and
// the fuzzer.
std::vector<VERLAUFZEILE> VERLAUFZERLEGEN(const std::string& INHALT);
// The most the reader takes of the file: some hundred thousand games.
constexpr size_t VERLAUFHOECHSTGROESSE = 64u << 20;
