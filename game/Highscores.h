#pragma once
// The file of the two highscore tables, highscores.dat (the tables themselves live in game/Rekorde),
// and the results screen (MODUSHIGHSCOREAUFBAU, MODUSHIGHSCORE), which also enters the forty-line
// times and the two-minute scores.
#include <cstdint>
#include <string>

#include "game/Rekorde.h"  // the tables (HIGHSCORES, PUNKTETABELLE) and their entry, SCOREEINTRAG

#define HIGHSCORENAME "highscores.dat"

// Reads "highscores.dat" from the player's folder (SPIELERDATEI), creating it with empty entries when
// it is missing. A damaged file is read as far as it holds whole records; one that is there but cannot
// be read leaves the table as it was and is never replaced while the game runs. Called by the start-up.
void HIGHSCORESLADEN();
// Writes the ten entries, replacing the file in one step, unless the file could not be read at the
// start. Called by the results screen after a name entry.
void HIGHSCORESSPEICHERN();
// The five lines of the highscore table of game type TYP as mark-up: names literally at the left,
// grouped scores at the right, the first line at y = OBEN and each further one a text height + 5
// lower, lines with a trophy 13 pixels in. NEUEZEILE (0..4) is coloured as the entry just made; -1
// leaves out the colour tags. Fills STRINGLISTE[10..14] with the position tags. Called by the results
// screen and the level select.
std::string HIGHSCOREZEILEN(int32_t TYP, int32_t OBEN, int32_t NEUEZEILE);
// The five lines of the forty-line time table in the same way: names at the left, cut to leave room
// in a table BREITE pixels wide; at the right the pieces and the time, a time made with a line-clear delay
// other than the standard one marked with "*". No trophies: the lines are not indented. Called by the
// results screen and the level select.
std::string ZEITZEILEN(int32_t OBEN, int32_t NEUEZEILE, int32_t BREITE);
// The size template of those five lines: room for a 20-character name and a 14-digit score. Called
// by the results screen and the level select to size their table boxes.
std::string HIGHSCOREMUSTER();
// The name being typed on the results screen (UTF-32 LE code units) and the y position it is drawn at.
extern std::string NAMENEINGABE;
// The name last entered (UTF-32 LE), which the next name entry offers again; kept while the game runs.
extern std::string LETZTERNAME;
extern int32_t NAMENPOS;

// Sub-states of the results screen.
enum : int32_t {
  NAMENTIPPEN = 0,   // a new highscore: its name is typed
  TABELLEOFFEN = 1,  // the table is shown until select or cancel
};
// The trophy icon (picture number) of a score of game type TYP in a highscore table, or -1 for none.
// Called by POKALSYMBOLEZEICHNEN.
int32_t POKALGRAFIK(int32_t TYP, int32_t PUNKTZAHL);
// The trophy icons of the five entries of game type TYP at the left edge of the table box BOXNAME,
// the first OBEN pixels below its top, each further one a text row and 5 lower. Called by the display
// steps of the level select and the results screen.
void POKALSYMBOLEZEICHNEN(const char* BOXNAME, int32_t TYP, int32_t OBEN);
// Logic step of MODUSHIGHSCOREAUFBAU, called by the main loop: checks the result and builds the results screen.
void HIGHSCOREAUFBAUSC();
// Logic step of MODUSHIGHSCORE, called by the main loop: name entry, then back to the level select.
void HIGHSCORESC();
// Display step of MODUSHIGHSCORE, called by the main loop: scene, boxes, the name being typed, trophy icons.
void HIGHSCOREBC();
