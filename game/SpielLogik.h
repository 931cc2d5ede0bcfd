#pragma once
// The game's data and rules: playfield, pieces, the rule tables, collision, rotation with wall
// kicks, the game tick, line clears, scoring and levels. One game at a time, all state global.
#include <cstdint>
#include <string>
#include <vector>

#include "game/Vektor.h"
#include "settings/Spieloptionen.h"

constexpr int32_t SPIELFELDBREITE = 10;
constexpr int32_t SPIELFELDHOEHE = 22;
constexpr int32_t MAXLEVEL = 20;
// The version of the rules. Raise it with every change that makes a game play differently tick for
// tick from the same seed and input (the random generator and how it is drawn from included): a
// replay recorded under other rules is refused, not played wrongly.
constexpr uint16_t REGELVERSION = 2;  // 2: the tick plays by every handling value

// One cell.
struct BLOCK {
  int32_t TEXTUR;  // 0 empty, 1..8 texture, 9 the probe's marker cell
  int32_t FARBE;   // 0x00RRGGBB
};

// A piece's 5 x 5 grid, indexed [column][row].
struct STEINFORM {
  BLOCK ZELLE[5][5];
};

struct STEIN {
  int32_t ART;          // kind; 0 = no piece
  STEINFORM FORM;
  double XPOS;          // playfield column of grid column 0
  double YPOS;          // playfield row of grid row 0 (fractional while falling)
  int32_t XMINUS;       // drawing offsets in the hold box and the queue
  int32_t YMINUS;
  int32_t AUSRICHTUNG;  // 0..3
};

// Piece templates and tables, exactly as the rules give them.
extern const STEIN LEERERSTEIN, LSTEIN, JSTEIN, OSTEIN, ZSTEIN, SSTEIN, TSTEIN, ISTEIN, SCHNELLTEST;
extern const int32_t FARBTABELLE[20];
// The lock delay in ticks. A piece on the ground locks when LOCKTIMER runs out; every shift or turn
// buys it LOCKVERZOEGERUNG again (half a second), the first piece of a game waits ERSTELOCKVERZOEGERUNG
// while the player has not touched it. The ground budget LOCKCOUNTDOWN starts each piece at
// BODENBUDGET (three seconds) and bounds the lock delay however often the piece is moved.
constexpr int32_t LOCKVERZOEGERUNG = 30;
constexpr int32_t ERSTELOCKVERZOEGERUNG = 120;
constexpr int32_t BODENBUDGET = 180;
// The trophy grade, 0 (none) to 4, of a final score of game type TYP (a SPIELTYP). Called by the
// trophy sequence and by the highscore tables.
int32_t POKALSTUFE(int32_t TYP, int32_t PUNKTZAHL);

// The game types: endless (the level rises every ten rows), forty lines (the count runs down to the
// goal, the level stays) and two minutes (as many points as 7200 ticks give, the level rising as in
// the endless game).
enum : int32_t {
  SPIELTYPENDLOS = 0,
  SPIELTYPVIERZIG = 1,
  SPIELTYPZWEIMINUTEN = 2,
  SPIELTYPANZAHL = 3,
};
// The length of a two-minute game in ticks.
constexpr int32_t ZWEIMINUTENTICKS = 7200;
// The rows a forty-line game must clear; its counter REIHEN starts here and runs down to 0.
constexpr int32_t VIERZIGREIHENZIEL = 40;
// The rows cleared in a game of type TYP whose counter REIHEN stands at ZAEHLER (the forty-line game
// counts down, the others up). Called by the replay list and the replay check, which name the rows
// cleared for every game type alike.
int32_t GERAEUMTEREIHEN(int32_t TYP, int32_t ZAEHLER);

// The game state.
extern BLOCK SPIELFELD[SPIELFELDBREITE + 1][SPIELFELDHOEHE + 1];
extern bool REIHENAUFLOESEN[SPIELFELDHOEHE];
extern STEIN AKTUELLERSTEIN;
extern STEIN SCHATTENSTEIN;
extern STEIN RESERVESTEIN;
extern STEIN STEINFOLGE[7];
extern std::vector<STEIN> STEINSTAPEL;

extern int32_t PUNKTZAHL;
extern int32_t REIHEN;
extern int32_t LEVEL;
extern int32_t REIHENPUNKTE;
extern int32_t DROPPUNKTE;
extern int32_t SPIELTYP;        // one of the game types above
extern int32_t SPIELSTARTHOEHE; // the start height of the game, 0..5: its garbage and its score multiplier
// The game clock: ticks the rules have run in this game, from the tick the first piece comes into
// play to the end of the game; it stands still while the game is paused (the rules do not run) and
// never counts the machine's own time, so a stall costs the player nothing.
extern int32_t SPIELUHR;
// Pieces locked in this game.
extern int32_t STEINANZAHL;

extern int32_t LOCKTIMER;
extern int32_t LOCKCOUNTDOWN;
extern bool BODENBERUEHRT;
extern bool ERSTERSTEIN;
extern bool SOFTDROPBLOCK;
extern bool RESERVEWECHSEL;
extern bool RESERVEBLOCK;
extern bool TSPINMOEGLICH;
extern bool BTBMOEGLICH;
extern bool BTBAKTIV;
extern int32_t TSPINTIMER;
extern int32_t BTBTIMER;
extern bool AUFLOESENLAEUFT;
extern int32_t AUFLOESENTIMER;
// The last scoring clear (or T-spin without rows), kept as plain state for the play screen: how many
// rows, whether a T-spin made it and whether it continued a back-to-back chain, the points it gave and
// which rows (bit R for row R) were full. ABRAUMTIMER counts the ticks it is shown down from
// ABRAUMDAUER; the scoring sets both.
struct ABRAUM {
  int32_t REIHEN = 0;
  bool TSPIN = false;
  bool BTB = false;
  int32_t PUNKTE = 0;
  uint32_t ZEILEN = 0;
};
constexpr int32_t ABRAUMDAUER = 90;
extern ABRAUM LETZTERABRAUM;
extern int32_t ABRAUMTIMER;
extern bool REIHENENTFERNEN;
extern int32_t ANIMATIONSTIMER;

// Collision, rotation and wall kicks. The tick moves and turns the falling piece with them; the play
// screen finds the ghost with the collision test.
// True when a cell of the piece lies beyond a side wall, below the floor or on an occupied cell.
bool STEINBLOCKIERT(const STEIN& TESTSTEIN);
// Quarter turn in place without any test (1 clockwise, 0 counter-clockwise); called by WALLKICKDREHEN.
void STEINDREHEN(STEIN& DREHSTEIN, int32_t RICHTUNG);
// Turn with the five kick tests; on success marks a T-spin and renews the lock delay. Called by the tick.
void WALLKICKDREHEN(STEIN& DREHSTEIN, int32_t RICHTUNG);
// True when three of the four cells diagonal to the falling piece's centre are blocked.
bool TSPINTEST();
// True when no cell of the piece lies in a visible row; the tick's lock-out test.
bool STEINUNSICHTBAR(const STEIN& TESTSTEIN);
// Places the falling piece into the playfield and empties it and the ghost; called by the tick's lock.
void STEINSETZEN();

// Phases of the game tick, kept in UNTERMODUS while a game runs.
enum : int32_t {
  PHASENEUESSPIEL = 0,  // the first tick of a game: bag and queue, the first piece in play
  PHASEFALLEN = 1,      // a piece falls under the player's control
  PHASENAECHSTER = 2,   // a hold swap if one was asked for, then the next piece
  PHASEWERTEN = 3,      // full rows counted and scored, the clear animation started
  PHASEABRAEUMEN = 4,   // waits for the clear animation, removes the rows, checks the goal
  PHASEVORBEI = 5,      // the game is over: a tick changes nothing
};

// How a game stands after a tick. The rules only tell it; the play mode's step opens the end
// sequence, so the rules can run with no screen at all.
enum SPIELAUSGANG : int32_t {
  AUSGANGOFFEN = 0,     // the game goes on
  AUSGANGGEWONNEN = 1,  // forty lines: the last rows are gone; two minutes: the time is up
  AUSGANGVERLOREN = 2,  // lock out or block out
};

// The sounds a tick asks for, by their roles (text/Klangliste.h), in the order the rules met them. The
// rules play nothing themselves: the play step plays them after the tick (REGELKLAENGESPIELEN in
// game/SpielAblauf). A tick asks for a few at most: a shift, a turn and a hold, or a lock with a
// T-spin, back-to-back and its clear, and a level rise for each removed row.
constexpr int32_t TICKKLAENGEMAX = 12;
struct TICKKLAENGE {
  int32_t ANZAHL;
  int32_t ROLLE[TICKKLAENGEMAX];
};

// What the rules' tick did, set afresh by every tick: the counting of the statistics reads it when the
// tick ends (game/Statistik), so that whatever runs the rules counts the same game; the play step
// plays its sounds.
struct TICKEREIGNIS {
  bool GESETZT;        // a piece locked (the one that locked out too)
  bool GEHALTEN;       // a hold was taken
  int32_t GEWERTET;    // the full rows of the lock scored in this tick, -1 when none was scored
  bool TSPIN;          // that lock was a T-spin
  bool BTB;            // that clear was back to back
  bool KETTEBRICHT;    // that clear broke the back-to-back chain
  int32_t DROPPUNKTE;  // drop points that reached the score
  TICKKLAENGE KLAENGE;  // the sounds of the tick, not yet played
};
extern TICKEREIGNIS TICKEREIGNISSE;

// Everything a new game starts from: game type TYP, level STARTLEVEL, the garbage of STARTHOEHE (0..5)
// in an emptied playfield, no pieces, every rule flag and timer at its start, phase PHASENEUESSPIEL.
// The random streams are the caller's: SPIELSAATSETZEN comes first, since the garbage draws from them.
// Called by the game start, and by whatever runs the rules without the menus (tests, benchmarks, a
// replay).
void SPIELZURUECKSETZEN(int32_t TYP, int32_t STARTLEVEL, int32_t STARTHOEHE);
// The game tick: one tick of the rules on the actions held (TASTENLAENGE). Called once per tick by the
// logic step of MODUSSPIELEN, which then runs the pause and the scene.
SPIELAUSGANG STAKKOLOGIK();

// The bag and the queue, dealt by the tick.
// Fresh bag and a full queue; called by the first tick of a game.
void FOLGEINITIALISIEREN();
// Brings queue entry 0 into play and deals a new last entry.
void FOLGENACHRUECKEN();

// Line clears, scoring and levels (phases 3 and 4 of the tick).
// Where the clear animation stands, in ticks of the classic 81-tick animation: a shorter clear delay
// plays all of it, faster. Called by the play screen, which blinks the rows by it.
int32_t AUFLOESENBILD();
// Marks the full rows in REIHENAUFLOESEN and starts the clear animation if there are any.
int32_t REIHENPRUEFEN();
// Removes the marked rows and counts lines and levels; called when the clear animation has ended.
void REIHENSCHWERKRAFT();
// The level after REIHEN lines; asks for the level-up sound when it rises. Called per removed row.
int32_t LEVELBERECHNEN(int32_t REIHEN, int32_t LEVEL);

// The seed of the game being played: the bag, the colours of colour mode and the start garbage each
// draw from a stream of their own of it (game/Zufall), so that the seed alone fixes the pieces
// whatever the options. Set by SPIELSAATSETZEN; the replay records it.
extern uint64_t SPIELSAAT;
// Starts the three streams of a game from SAAT. Called by the game start before the start garbage
// is laid (with NEUESPIELSAAT) and by a replay before it plays its game again.
void SPIELSAATSETZEN(uint64_t SAAT);
// The seed of a new game: from the clock, or the one ZUFALLSTARTEN fixed. Called by the game start.
uint64_t NEUESPIELSAAT();
// Fixes the seed of every following game to SAAT and starts the streams with it at once.
// Only tests and benchmarks call it.
void ZUFALLSTARTEN(uint64_t SAAT);
