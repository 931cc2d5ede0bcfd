#pragma once
// The game's data and rules: playfield, pieces, the rule tables, collision, rotation with wall
// kicks, the game tick, line clears, scoring and levels. One game at a time, all state global.
#include <allegro.h>
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t SPIELFELDBREITE = 10;
constexpr int32_t SPIELFELDHOEHE = 22;
constexpr int32_t MAXLEVEL = 20;
constexpr double SOFTDROPGESCHWINDIGKEIT = 0.5;
#define HIGHSCORENAME "highscores.dat"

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

struct VEKTOR {
  int32_t X;
  int32_t Y;
};

// One highscore entry; NAME holds UTF-32 LE code units, at most 80 bytes.
struct SCOREEINTRAG {
  int32_t PUNKTZAHL;
  std::string NAME;
};

// Piece templates and tables, exactly as the rules give them.
extern const STEIN LEERERSTEIN, LSTEIN, JSTEIN, OSTEIN, ZSTEIN, SSTEIN, TSTEIN, ISTEIN, SCHNELLTEST;
extern const int32_t FARBTABELLE[20];
extern const double LEVELGESCHWINDIGKEIT[MAXLEVEL + 1];  // indexed 1..20
extern const VEKTOR WALLKICKNORMAL[8][5];
extern const VEKTOR WALLKICKISTEIN[8][5];
extern const int32_t TOPSCORES[8];
extern const SCOREEINTRAG LEEREREINTRAG;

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
extern int32_t SPIELTYP;

extern int32_t FARBMODUS;
extern int32_t HARDDROPAUS;
extern int32_t SCHATTENAUS;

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
extern bool REIHENENTFERNEN;
extern int32_t PAUSETIMER;
extern int32_t ANIMATIONSTIMER;

// Labels and pictures of the play screen and the end-of-game animation.
extern std::string PUNKTENAME, LEVELNAME, REIHENNAME, LAGERNAME, FOLGENAME, TSPINNAME, BTBNAME, SIEGSTRING;
extern BITMAP* SIEGHG;
extern BITMAP* SIEGFRAME1;
extern BITMAP* SIEGFRAME2;
extern SAMPLE* SIEGMUSIK;
extern SCOREEINTRAG HIGHSCORES[10];

// Collision, rotation and wall kicks.
bool STEINBLOCKIERT(const STEIN& TESTSTEIN);
void STEINDREHEN(STEIN& DREHSTEIN, int32_t RICHTUNG);
void WALLKICKDREHEN(STEIN& DREHSTEIN, int32_t RICHTUNG);
bool TSPINTEST();
bool STEINUNSICHTBAR(const STEIN& TESTSTEIN);
void STEINSETZEN();

// The game tick: logic step of mode 11, called by the main loop once per tick.
void STAKKOLOGIK();

// Line clears, scoring and levels (phases 3 and 4 of the tick).
int32_t REIHENPRUEFEN();
void AUFLOESENSTARTEN();
void REIHENSCHWERKRAFT();
int32_t LEVELBERECHNEN(int32_t REIHEN, int32_t LEVEL);

// Start garbage and the two ends of a game; called by the game start and the tick.
void FELDFUELLEN();
void SPIELGEWONNEN();
void SPIELVERLOREN();

// Seeds the game's random generator (the game seeds from the clock; tests use a fixed seed).
void ZUFALLSTARTEN(uint32_t SAAT);
