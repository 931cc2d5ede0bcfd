#pragma once
// The tables of the best games. The two tables of points of highscores.dat live here, read and
// written in their old file by game/Highscores; beside them, in a file of their own, the five best
// times of the forty-line game and the five best scores of the two-minute game. highscores.dat keeps
// its tables as they always were; older versions of the game never see the new file. The tables sit
// this low so that the replay folder can keep the replays of their entries without the results screen.
#include <cstdint>
#include <string>

#include "settings/Handhabung.h"

#define REKORDNAME "records.dat"

// Places of each table.
constexpr int32_t REKORDPLAETZE = 5;
// The line-clear delay of the game as it always played (rows leave in the 81st tick of their clear).
// A time made with any other delay is kept with it and marked in the table.
constexpr int32_t STANDARDLINEDELAY = HANDHABUNGKLASSISCH.LINEDELAY;

// One entry of a points table (highscores.dat's two, the two-minute table here); NAME holds UTF-32 LE
// code units, at most 80 bytes.
struct SCOREEINTRAG {
  int32_t PUNKTZAHL;
  std::string NAME;
};
// An entry never made: score 0, the name ten hyphens and ten blanks. Every table starts from it.
extern const SCOREEINTRAG LEEREREINTRAG;

// One place of the time table: the game's length in ticks (0 = an empty place), the pieces it took,
// the line-clear delay it was played with, the name as UTF-32 LE code units (at most 80 bytes).
struct ZEITEINTRAG {
  int32_t TICKS;
  int32_t STEINE;
  int32_t LINEDELAY;
  std::string NAME;
};

// The two tables of highscores.dat, entries 0..4 of the endless type and 5..9 of forty lines, best
// first. Read and written by game/Highscores (its file and the results screen); the tests and the
// fuzzer fill them directly.
extern SCOREEINTRAG HIGHSCORES[10];
extern ZEITEINTRAG ZEITTABELLE[REKORDPLAETZE];          // forty lines, fastest first
extern SCOREEINTRAG ZWEIMINUTENTABELLE[REKORDPLAETZE];  // two minutes, best first
// The five places of the points table of game type TYP (SPIELTYP): the endless and the forty-line
// tables of highscores.dat, the two-minute table of records.dat. Called by the results screen, the
// table texts, the level select and the clearing out of the replay folder.
SCOREEINTRAG* PUNKTETABELLE(int32_t TYP);

// Empties both tables (empty places with the hyphen name). Called by REKORDELADEN and by tests.
void REKORDELEEREN();
// Reads the file from the player's folder (SPIELERDATEI). A missing, short, damaged or foreign file
// leaves both tables empty and is not touched: only saving a new entry replaces it. One that is there
// but cannot be read (no permission, a pipe or a folder in its place, more than 64 KB) leaves them
// empty too and is never replaced. Called by the start-up after the highscores.
void REKORDELADEN();
// Writes both tables, replacing the file in one step; false when that failed or the file could not
// be read at the start (the old file is then intact). Called by the results screen after a name entry.
bool REKORDESPEICHERN();
// The place 0..4 a forty-line time of TICKS ticks with STEINE pieces would take, -1 when it does
// not reach the table. Faster comes first, at the same time fewer pieces, and at both the same the
// older entry stays in front. Called by the results screen.
int32_t ZEITPLATZ(int32_t TICKS, int32_t STEINE);
// Puts the time into its place (the fifth drops out) and returns the place, -1 when it did not
// reach the table. Called by the results screen after the name entry.
int32_t ZEITEINFUEGEN(const ZEITEINTRAG& NEU);
// A tick count as the clock shows it, m:ss.cc (minutes as many digits as they need, hundredths
// cut, not rounded). Called by the play screen and the time tables.
std::string UHRTEXT(int32_t TICKS);
