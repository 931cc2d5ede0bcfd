#include "game/SpielLogik.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/SpielMain.h"
#include "game/Lesbarkeit.h"
#include "game/Statistik.h"
#include "game/Zufall.h"
#include "settings/Handhabung.h"
#include "settings/TastenAbfragen.h"
#include "text/Klangliste.h"

namespace {

// A template's occupied cells as (column, row) of its 5 x 5 grid.
struct ZELLLISTE {
  int32_t ANZAHL;
  int32_t ZELLE[4][2];
};

// Every one of the 25 cells carries the template's colour, occupied or not: colouring and the hold
// swap copy colours cell by cell and must never pick up a stray one.
constexpr STEIN SCHABLONE(int32_t ART, ZELLLISTE ZELLEN, int32_t TEXTUR, int32_t FARBE, double XPOS,
                          double YPOS, int32_t XMINUS, int32_t YMINUS) {
  STEIN S{};
  S.ART = ART;
  for (int32_t C = 0; C < 5; C++)
    for (int32_t R = 0; R < 5; R++) S.FORM.ZELLE[C][R] = BLOCK{0, FARBE};
  for (int32_t I = 0; I < ZELLEN.ANZAHL; I++) S.FORM.ZELLE[ZELLEN.ZELLE[I][0]][ZELLEN.ZELLE[I][1]].TEXTUR = TEXTUR;
  S.XPOS = XPOS;
  S.YPOS = YPOS;
  S.XMINUS = XMINUS;
  S.YMINUS = YMINUS;
  S.AUSRICHTUNG = 0;
  return S;
}

}  // namespace

// clang-format off
//                                  ART  occupied cells (column,row)        TEXTUR  FARBE    XPOS YPOS XMINUS YMINUS
const STEIN LEERERSTEIN = SCHABLONE(0, {0, {}},                               0, 0xFFFFFF,  0,  0,   0,   0);
const STEIN LSTEIN      = SCHABLONE(1, {4, {{3,1}, {1,2}, {2,2}, {3,2}}},     1, 0xEE9214,  2, -1,   0,   4);
const STEIN JSTEIN      = SCHABLONE(2, {4, {{1,1}, {1,2}, {2,2}, {3,2}}},     7, 0x1C17F3,  2, -1,   0,   4);
const STEIN OSTEIN      = SCHABLONE(3, {4, {{2,2}, {3,2}, {2,3}, {3,3}}},     2, 0xFFF938,  2, -2,  -4,  -4);
const STEIN ZSTEIN      = SCHABLONE(4, {4, {{1,1}, {2,1}, {2,2}, {3,2}}},     4, 0xFA1E1D,  2, -1,   0,   4);
const STEIN SSTEIN      = SCHABLONE(5, {4, {{2,1}, {3,1}, {1,2}, {2,2}}},     3, 0x29FD26,  2, -1,   0,   4);
const STEIN TSTEIN      = SCHABLONE(6, {4, {{2,1}, {1,2}, {2,2}, {3,2}}},     5, 0xFE40FF,  2, -1,   0,   4);
const STEIN ISTEIN      = SCHABLONE(7, {4, {{1,2}, {2,2}, {3,2}, {4,2}}},     6, 0x25E1B7,  2, -2,  -4,   0);
const STEIN SCHNELLTEST = SCHABLONE(8, {1, {{2,2}}},                          9, 0xFFFFFF,  2, -2,  -4,   0);

// Random colours of colour mode 1, indices 0 to 19 read column by column.
const int32_t FARBTABELLE[20] = {
  0x0000FF, 0x00A216, 0x00FF00, 0x22B14C, 0x3F48CC,   //  0 to  4
  0x400080, 0x408080, 0x7092BE, 0x880015, 0xA349A4,   //  5 to  9
  0xB5E61D, 0xCE4E00, 0xDF2025, 0xFF0080, 0xFF4848,   // 10 to 14
  0xFF8000, 0xFFC90E, 0xFFF200, 0xFFE16C, 0x008000,   // 15 to 19
};

// Rows per tick; entry 0 is unused.
const double LEVELGESCHWINDIGKEIT[MAXLEVEL + 1] = {
  0,
  0.02, 0.03, 0.04, 0.05, 0.06,    //  1 to  5
  0.07, 0.08, 0.09, 0.1,  0.2,     //  6 to 10
  0.4,  0.6,  0.8,  1.0,  1.25,    // 11 to 15
  1.5,  2.0,  2.5,  5.0,  20.0,    // 16 to 20
};
// Rows per tick while soft drop is held at its classic speed (30 rows a second), unless the level is
// faster. Soft-drop points are counted half a row below the piece, where this speed put them.
constexpr double SOFTDROPGESCHWINDIGKEIT = 0.5;
// The ticks of the classic clear animation; a shorter clear delay plays it faster.
constexpr int32_t AUFLOESENDAUER = 81;

// Row = orientation before the turn x 2 + direction (1 clockwise, 0 counter-clockwise); Y points down.
const VEKTOR WALLKICKNORMAL[8][5] = {
  {{0, 0}, { 1, 0}, { 1, -1}, {0,  2}, { 1,  2}},   // 0 to 3
  {{0, 0}, {-1, 0}, {-1, -1}, {0,  2}, {-1,  2}},   // 0 to 1
  {{0, 0}, { 1, 0}, { 1,  1}, {0, -2}, { 1, -2}},   // 1 to 0
  {{0, 0}, { 1, 0}, { 1,  1}, {0, -2}, { 1, -2}},   // 1 to 2
  {{0, 0}, {-1, 0}, {-1, -1}, {0,  2}, {-1,  2}},   // 2 to 1
  {{0, 0}, { 1, 0}, { 1, -1}, {0,  2}, { 1,  2}},   // 2 to 3
  {{0, 0}, {-1, 0}, {-1,  1}, {0, -2}, {-1, -2}},   // 3 to 2
  {{0, 0}, {-1, 0}, {-1,  1}, {0, -2}, {-1, -2}},   // 3 to 0
};
const VEKTOR WALLKICKISTEIN[8][5] = {
  {{0, 0}, {-1, 0}, { 2, 0}, {-1, -2}, { 2,  1}},   // 0 to 3
  {{0, 0}, {-2, 0}, { 1, 0}, {-2,  1}, { 1, -2}},   // 0 to 1
  {{0, 0}, { 2, 0}, {-1, 0}, { 2, -1}, {-1,  2}},   // 1 to 0
  {{0, 0}, {-1, 0}, { 2, 0}, {-1, -2}, { 2,  1}},   // 1 to 2
  {{0, 0}, { 1, 0}, {-2, 0}, { 1,  2}, {-2, -1}},   // 2 to 1
  {{0, 0}, { 2, 0}, {-1, 0}, { 2, -1}, {-1,  2}},   // 2 to 3
  {{0, 0}, {-2, 0}, { 1, 0}, {-2,  1}, { 1, -2}},   // 3 to 2
  {{0, 0}, { 1, 0}, {-2, 0}, { 1,  2}, {-2, -1}},   // 3 to 0
};

// Trophy thresholds, grades 1 to 4 per game type.
const int32_t TOPSCORES[4 * SPIELTYPANZAHL] = {
  250000, 500000, 750000, 1000000,   // endless
   50000, 100000, 150000,  200000,   // forty lines
   40000,  80000, 120000,  160000,   // two minutes
};
// clang-format on

int32_t POKALSTUFE(int32_t TYP, int32_t PUNKTZAHL) {
  TYP = std::clamp<int32_t>(TYP, 0, SPIELTYPANZAHL - 1);
  int32_t STUFE = 0;
  while (STUFE < 4 && PUNKTZAHL >= TOPSCORES[4 * TYP + STUFE]) STUFE++;
  return STUFE;
}

BLOCK SPIELFELD[SPIELFELDBREITE + 1][SPIELFELDHOEHE + 1];
bool REIHENAUFLOESEN[SPIELFELDHOEHE];
STEIN AKTUELLERSTEIN = LEERERSTEIN, SCHATTENSTEIN = LEERERSTEIN, RESERVESTEIN = LEERERSTEIN;
STEIN STEINFOLGE[7] = {LEERERSTEIN, LEERERSTEIN, LEERERSTEIN, LEERERSTEIN,
                       LEERERSTEIN, LEERERSTEIN, LEERERSTEIN};
std::vector<STEIN> STEINSTAPEL;
int32_t PUNKTZAHL = 0, REIHEN = 0, LEVEL = 1, REIHENPUNKTE = 0, DROPPUNKTE = 0, SPIELTYP = SPIELTYPENDLOS;
int32_t SPIELSTARTHOEHE = 0;
int32_t SPIELUHR = 0, STEINANZAHL = 0;
int32_t LOCKTIMER = 0, LOCKCOUNTDOWN = 0;
bool BODENBERUEHRT = false, ERSTERSTEIN = false, SOFTDROPBLOCK = false, RESERVEWECHSEL = false,
     RESERVEBLOCK = false, TSPINMOEGLICH = false, BTBMOEGLICH = false, BTBAKTIV = false;
int32_t TSPINTIMER = 0, BTBTIMER = 0;
bool AUFLOESENLAEUFT = false;
int32_t AUFLOESENTIMER = 0;
ABRAUM LETZTERABRAUM;
int32_t ABRAUMTIMER = 0;
bool REIHENENTFERNEN = false;
int32_t ANIMATIONSTIMER = 0;
TICKEREIGNIS TICKEREIGNISSE;

namespace {

constexpr int32_t GARBAGEFARBE = 0x808080;
constexpr int32_t SCHWARZ = 0x000000;

// Asks for sound ROLLE after the tick: the play step plays the tick's sounds in this order.
void KLANGMERKEN(int32_t ROLLE) {
  TICKKLAENGE& K = TICKEREIGNISSE.KLAENGE;
  if (K.ANZAHL < TICKKLAENGEMAX) K.ROLLE[K.ANZAHL++] = ROLLE;
}

// ---- Random numbers: three streams of the game's own generator, one seed per game. ----

// Stream numbers of one game's seed: the bag, the colours of colour mode, the start garbage.
enum : uint64_t { STROMBEUTEL = 1, STROMFARBEN = 2, STROMMUELL = 3 };

ZUFALLSSTROM BEUTELSTROM, FARBSTROM, MUELLSTROM;
uint64_t FESTESAAT = 0;
bool SAATFEST = false;
// How the game stands; set by its two ends, read out by every tick.
SPIELAUSGANG AUSGANG = AUSGANGOFFEN;

uint64_t UHRSAAT() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// ---- Small helpers of the rules. ----

// Presses of turn, hold and hard drop made while no piece is under control, kept for the piece that
// comes next (only with initial turn or hold on; without them such presses are lost, as they always were).
struct VORMERKUNG {
  bool DREHELINKS, DREHERECHTS, RESERVE, HARDDROP;
};
VORMERKUNG VORGEMERKT = {};
// Ticks the repeat of a held direction still waits after a lock, hold or turn (the shift pause).
int32_t SCHIEBEPAUSE = 0;

bool HARDDROPGEDRUECKT() { return (GERADEGEDRUECKT(HARDDROPTASTE) || VORGEMERKT.HARDDROP) && HARDDROPAUS == 0; }
bool RESERVEGEWUENSCHT() { return GERADEGEDRUECKT(RESERVETASTE) && !RESERVEBLOCK; }
bool STEININSPIEL() { return AKTUELLERSTEIN.ART != LEERERSTEIN.ART; }
// L, J, Z, S and T: the kinds that turn about their centre cell and use the normal kick table.
bool NORMALERSTEIN(int32_t ART) { return ART >= LSTEIN.ART && ART <= TSTEIN.ART && ART != OSTEIN.ART; }
// The kinds that turn at all: the O keeps its cells, an empty piece has none.
bool DREHBAR(int32_t ART) { return ART == ISTEIN.ART || NORMALERSTEIN(ART); }

// Rows per tick of the player's soft drop; the fastest setting reaches any floor within the tick.
double SOFTDROPFALL() {
  constexpr double BISZUMBODEN = 2.0 * SPIELFELDHOEHE;
  constexpr double TICKSPROSEKUNDE = 60.0;
  return HANDHABUNG.SOFTDROP >= SOFTDROPSOFORT ? BISZUMBODEN : HANDHABUNG.SOFTDROP / TICKSPROSEKUNDE;
}

// The level is read as a table index; a level from outside 1..20 (a hand-edited start level) must
// not read beyond the table.
double FALLGESCHWINDIGKEIT() { return LEVELGESCHWINDIGKEIT[std::clamp(LEVEL, 1, MAXLEVEL)]; }

const STEIN& SCHABLONEVON(int32_t ART) {
  static const STEIN* const SCHABLONEN[] = {&LEERERSTEIN, &LSTEIN, &JSTEIN, &OSTEIN, &ZSTEIN,
                                            &SSTEIN,      &TSTEIN, &ISTEIN, &SCHNELLTEST};
  return (ART >= 0 && ART <= SCHNELLTEST.ART) ? *SCHABLONEN[ART] : LEERERSTEIN;
}

void FARBENUEBERNEHMEN(STEIN& ZIEL, const STEIN& QUELLE) {
  for (int32_t C = 0; C < 5; C++)
    for (int32_t R = 0; R < 5; R++) ZIEL.FORM.ZELLE[C][R].FARBE = QUELLE.FORM.ZELLE[C][R].FARBE;
}

// The lowest free position straight below: from the position cut to a whole row, as far down as the
// first row in which the piece would collide, less one. Runs twice per tick, so instead of testing
// the whole piece row by row each occupied cell looks down its own column. A piece without cells
// stays where it is.
STEIN LANDEPOSITION(const STEIN& S) {
  STEIN T = S;
  T.YPOS = std::trunc(T.YPOS);
  const int32_t OBEN = static_cast<int32_t>(T.YPOS);
  int32_t FALLHOEHE = INT32_MAX;
  for (int32_t C = 0; C < 5; C++)
    for (int32_t R = 0; R < 5; R++) {
      if (S.FORM.ZELLE[C][R].TEXTUR == 0) continue;
      const int32_t X = static_cast<int32_t>(C + T.XPOS);
      if (X < 0 || X >= SPIELFELDBREITE) {
        FALLHOEHE = 0;
        continue;
      }
      int32_t Y = std::max(OBEN + R, 0);
      while (Y < SPIELFELDHOEHE && SPIELFELD[X][Y].TEXTUR == 0) Y++;
      FALLHOEHE = std::min(FALLHOEHE, Y - (OBEN + R));
    }
  if (FALLHOEHE == INT32_MAX) return S;
  T.YPOS += FALLHOEHE - 1;
  return T;
}

// Speeds like 0.2 rows per tick are not exact in binary: five steps from row -2 end a hair above
// row -1, and the cells of such a piece, cut row by row, land in rows that no longer form its
// shape (a vertical I in rows 0, 0, 1 and 3), which lets it turn into the stack. Every exact sum of
// the speeds is a multiple of 0.01, so a position within a billionth of a whole row is that row.
double OHNERUNDUNGSSTAUB(double YPOS) {
  const double GANZ = std::nearbyint(YPOS);
  return std::fabs(YPOS - GANZ) < 1e-9 ? GANZ : YPOS;
}

// Every successful shift or turn buys half a second, but never more than the ground budget has left.
void LOCKTIMERERNEUERN() {
  LOCKTIMER = LOCKCOUNTDOWN > LOCKVERZOEGERUNG ? LOCKVERZOEGERUNG : LOCKCOUNTDOWN + 1;
}

// One clockwise quarter turn of the square sub-grid START..4 of a piece's grid.
void MATRIXDREHEN(STEINFORM& FORM, int32_t START) {
  STEINFORM NEU;
  for (int32_t C = 0; C < 5; C++)
    for (int32_t R = 0; R < 5; R++) NEU.ZELLE[C][R] = LEERERSTEIN.FORM.ZELLE[C][R];
  for (int32_t C = START; C <= 4; C++)
    for (int32_t R = START; R <= 4; R++) NEU.ZELLE[START + 4 - R][C] = FORM.ZELLE[C][R];
  FORM = NEU;
}

}  // namespace

// ---- Collision, rotation and wall kicks. ----

bool STEINBLOCKIERT(const STEIN& TESTSTEIN) {
  for (int32_t C = 0; C < 5; C++)
    for (int32_t R = 0; R < 5; R++) {
      if (TESTSTEIN.FORM.ZELLE[C][R].TEXTUR == 0) continue;
      const int32_t X = static_cast<int32_t>(C + TESTSTEIN.XPOS);
      const int32_t Y = static_cast<int32_t>(R + TESTSTEIN.YPOS);
      if (X < 0 || X >= SPIELFELDBREITE || Y >= SPIELFELDHOEHE) return true;
      // Above the top is open air: pieces spawn partly out of the well.
      if (Y >= 0 && SPIELFELD[X][Y].TEXTUR != 0) return true;
    }
  return false;
}

void STEINDREHEN(STEIN& DREHSTEIN, int32_t RICHTUNG) {
  DREHSTEIN.AUSRICHTUNG = (DREHSTEIN.AUSRICHTUNG + (RICHTUNG > 0 ? 1 : 3)) % 4;
  // The I turns about a corner point, all others about their centre cell; the O keeps its grid.
  int32_t START;
  if (NORMALERSTEIN(DREHSTEIN.ART))
    START = 0;
  else if (DREHSTEIN.ART == ISTEIN.ART)
    START = 1;
  else
    return;
  // Three clockwise turns make one counter-clockwise turn.
  for (int32_t I = 0; I < (RICHTUNG == 1 ? 1 : 3); I++) MATRIXDREHEN(DREHSTEIN.FORM, START);
}

void WALLKICKDREHEN(STEIN& DREHSTEIN, int32_t RICHTUNG) {
  if (!DREHBAR(DREHSTEIN.ART)) return;
  const bool ISTI = DREHSTEIN.ART == ISTEIN.ART;
  const int32_t INDEX = DREHSTEIN.AUSRICHTUNG * 2 + RICHTUNG;
  for (int32_t TEST = 0; TEST < 5; TEST++) {
    const VEKTOR& KICK = ISTI ? WALLKICKISTEIN[INDEX][TEST] : WALLKICKNORMAL[INDEX][TEST];
    STEIN TEMPSTEIN = DREHSTEIN;
    STEINDREHEN(TEMPSTEIN, RICHTUNG);
    TEMPSTEIN.XPOS += KICK.X;
    TEMPSTEIN.YPOS += KICK.Y;
    if (STEINBLOCKIERT(TEMPSTEIN)) continue;
    // A kicked turn is never a T-spin; without a kick the centre cell stays where it was, so the
    // corners may be tested before the piece moves.
    if (DREHSTEIN.ART == TSTEIN.ART && TEST == 0 && TSPINTEST()) TSPINMOEGLICH = true;
    LOCKTIMERERNEUERN();
    DREHSTEIN = TEMPSTEIN;
    return;
  }
}

bool TSPINTEST() {
  static const VEKTOR ECKEN[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  int32_t ANZAHL = 0;
  for (const VEKTOR& ECKE : ECKEN) {
    STEIN PROBE = SCHNELLTEST;
    PROBE.XPOS = AKTUELLERSTEIN.XPOS + ECKE.X;
    PROBE.YPOS = AKTUELLERSTEIN.YPOS + ECKE.Y;
    if (STEINBLOCKIERT(PROBE)) ANZAHL++;
  }
  return ANZAHL >= 3;
}

bool STEINUNSICHTBAR(const STEIN& TESTSTEIN) {
  const int32_t OBEN = static_cast<int32_t>(TESTSTEIN.YPOS);
  for (int32_t R = 0; R < 5; R++) {
    if (OBEN + R < 2) continue;
    for (int32_t C = 0; C < 5; C++)
      if (TESTSTEIN.FORM.ZELLE[C][R].TEXTUR != 0) return false;
  }
  return true;
}

void STEINSETZEN() {
  for (int32_t C = 0; C < 5; C++)
    for (int32_t R = 0; R < 5; R++) {
      const BLOCK& ZELLE = AKTUELLERSTEIN.FORM.ZELLE[C][R];
      if (ZELLE.TEXTUR == 0) continue;
      const int32_t X = static_cast<int32_t>(C + AKTUELLERSTEIN.XPOS);
      const int32_t Y = static_cast<int32_t>(R + AKTUELLERSTEIN.YPOS);
      if (X >= 0 && X < SPIELFELDBREITE && Y >= 0 && Y < SPIELFELDHOEHE) SPIELFELD[X][Y] = ZELLE;
    }
  AKTUELLERSTEIN = LEERERSTEIN;
  SCHATTENSTEIN = LEERERSTEIN;
}

// ---- The bag and the queue. ----

namespace {

// Refills the bag with the seven templates.
void STAPELAUFFUELLEN() { STEINSTAPEL = {LSTEIN, JSTEIN, OSTEIN, ZSTEIN, SSTEIN, TSTEIN, ISTEIN}; }

// Gives all 25 cells of the piece one colour drawn from FARBTABELLE (colour mode 1).
void STEINEINFAERBEN(STEIN& UMFAERBEN) {
  const int32_t FARBE = FARBTABELLE[STROMZAHL(FARBSTROM, 20)];
  for (int32_t C = 0; C < 5; C++)
    for (int32_t R = 0; R < 5; R++) UMFAERBEN.FORM.ZELLE[C][R].FARBE = FARBE;
}

// Deals one piece from the bag into queue position STELLE (0..6).
void NEUERSTEIN(int32_t STELLE) {
  if (STELLE < 0 || STELLE > 6) return;
  if (STEINSTAPEL.empty()) STAPELAUFFUELLEN();
  const int32_t NR = STROMZAHL(BEUTELSTROM, static_cast<int32_t>(STEINSTAPEL.size()));
  STEINFOLGE[STELLE] = STEINSTAPEL[NR];
  if (FARBMODUS == 1) STEINEINFAERBEN(STEINFOLGE[STELLE]);
  STEINSTAPEL.erase(STEINSTAPEL.begin() + NR);
  if (STEINSTAPEL.empty()) STAPELAUFFUELLEN();
}

}  // namespace

void FOLGEINITIALISIEREN() {
  STAPELAUFFUELLEN();
  for (int32_t STELLE = 0; STELLE < 7; STELLE++) NEUERSTEIN(STELLE);
}

void FOLGENACHRUECKEN() {
  AKTUELLERSTEIN = STEINFOLGE[0];
  for (int32_t STELLE = 0; STELLE < 6; STELLE++) STEINFOLGE[STELLE] = STEINFOLGE[STELLE + 1];
  NEUERSTEIN(6);
}

// ---- Line clears, scoring and levels. ----

int32_t AUFLOESENBILD() {
  if (HANDHABUNG.LINEDELAY <= 0 || HANDHABUNG.LINEDELAY >= AUFLOESENDAUER) return AUFLOESENTIMER;
  return AUFLOESENTIMER * AUFLOESENDAUER / HANDHABUNG.LINEDELAY;
}

namespace {

// Starts the 81-tick clear animation.
void AUFLOESENSTARTEN() {
  AUFLOESENTIMER = 0;
  AUFLOESENLAEUFT = true;
  REIHENENTFERNEN = false;
}

}  // namespace

int32_t REIHENPRUEFEN() {
  int32_t ANZAHL = 0;
  for (int32_t Y = 0; Y < SPIELFELDHOEHE; Y++) {
    bool VOLL = true;
    for (int32_t X = 0; X < SPIELFELDBREITE; X++) VOLL = VOLL && SPIELFELD[X][Y].TEXTUR != 0;
    REIHENAUFLOESEN[Y] = VOLL;
    if (VOLL) ANZAHL++;
  }
  if (ANZAHL > 0) AUFLOESENSTARTEN();
  return ANZAHL;
}

int32_t LEVELBERECHNEN(int32_t REIHEN, int32_t LEVEL) {
  if (REIHEN / 10 >= LEVEL && LEVEL < MAXLEVEL) {
    KLANGMERKEN(LEVELSOUND);
    return std::min(REIHEN / 10 + 1, MAXLEVEL);
  }
  return LEVEL;
}

void REIHENSCHWERKRAFT() {
  // Top down: everything that moves lies above the row being removed, and every marked row above
  // it is already gone, so one pass is enough.
  for (int32_t Z = 0; Z < SPIELFELDHOEHE; Z++) {
    if (!REIHENAUFLOESEN[Z]) continue;
    for (int32_t Y = Z; Y > 0; Y--)
      for (int32_t X = 0; X < SPIELFELDBREITE; X++) SPIELFELD[X][Y] = SPIELFELD[X][Y - 1];
    for (int32_t X = 0; X < SPIELFELDBREITE; X++) SPIELFELD[X][0] = BLOCK{0, SCHWARZ};
    REIHENAUFLOESEN[Z] = false;
    if (SPIELTYP != SPIELTYPVIERZIG) {
      REIHEN++;
      LEVEL = LEVELBERECHNEN(REIHEN, LEVEL);
    } else if (REIHEN > 0) {
      REIHEN--;
    }
  }
}

// ---- Start garbage and the two ends of a game. ----

namespace {

// Empties the playfield and lays the start garbage of SPIELSTARTHOEHE, two rows per step.
void FELDFUELLEN() {
  const int32_t START = std::max(SPIELFELDHOEHE - 2 * SPIELSTARTHOEHE, 0);
  for (int32_t X = 0; X < SPIELFELDBREITE; X++)
    for (int32_t Y = 0; Y < SPIELFELDHOEHE; Y++) SPIELFELD[X][Y].TEXTUR = 0;
  // Nine draws that may repeat a column: a garbage row is never full.
  for (int32_t Y = START; Y < SPIELFELDHOEHE; Y++)
    for (int32_t I = 0; I < 9; I++) SPIELFELD[STROMZAHL(MUELLSTROM, SPIELFELDBREITE)][Y] = BLOCK{1, GARBAGEFARBE};
}

// The two ends of a game (forty lines cleared / topped out): the pieces go, the tick stops.
void SPIELENDE(SPIELAUSGANG WIE) {
  AKTUELLERSTEIN = LEERERSTEIN;
  SCHATTENSTEIN = LEERERSTEIN;
  AUSGANG = WIE;
  UNTERMODUS = PHASEVORBEI;
}
void SPIELGEWONNEN() { SPIELENDE(AUSGANGGEWONNEN); }
void SPIELVERLOREN() { SPIELENDE(AUSGANGVERLOREN); }

}  // namespace

uint64_t SPIELSAAT = 0;

void SPIELSAATSETZEN(uint64_t SAAT) {
  SPIELSAAT = SAAT;
  STROMSAEN(BEUTELSTROM, SAAT, STROMBEUTEL);
  STROMSAEN(FARBSTROM, SAAT, STROMFARBEN);
  STROMSAEN(MUELLSTROM, SAAT, STROMMUELL);
}

uint64_t NEUESPIELSAAT() { return SAATFEST ? FESTESAAT : UHRSAAT(); }

void ZUFALLSTARTEN(uint64_t SAAT) {
  FESTESAAT = SAAT;
  SAATFEST = true;
  SPIELSAATSETZEN(SAAT);
}

// ---- The game tick. ----

namespace {

void HANDHABUNGSZUSTANDZURUECKSETZEN() {
  VORGEMERKT = {};
  SCHIEBEPAUSE = 0;
}

// A lock, a hold or a turn: a direction held on waits the shift pause before it repeats again.
void SCHIEBEPAUSESETZEN() { SCHIEBEPAUSE = HANDHABUNG.DCD; }

// The first tick of a game deals: the queue is filled and its first piece comes into play.
void ERSTERTICK() {
  // Keys still held from the menus count as held, not as fresh presses. With a shift delay of one
  // tick a count of 2 is already the first repeat: a shift key that is not held stays let go there,
  // or every first piece would shift to both walls in this tick and end at the right one.
  for (uint8_t TASTE : {LINKSTASTE, RECHTSTASTE, HARDDROPTASTE, SOFTDROPTASTE, DREHELINKSTASTE, DREHERECHTSTASTE}) {
    const bool SCHIEBETASTE = TASTE == LINKSTASTE || TASTE == RECHTSTASTE;
    if (!SCHIEBETASTE || HANDHABUNG.DAS > 1 || TASTENLAENGE[TASTE] > 0) TASTENLAENGE[TASTE] = 2;
  }
  FOLGEINITIALISIEREN();
  FOLGENACHRUECKEN();
  UNTERMODUS = PHASEFALLEN;
}

void DREHEN(uint8_t TASTE, int32_t RICHTUNG) {
  if (!GERADEGEDRUECKT(TASTE)) return;
  ERSTERSTEIN = false;
  const int32_t VORHER = AKTUELLERSTEIN.AUSRICHTUNG;
  WALLKICKDREHEN(AKTUELLERSTEIN, RICHTUNG);
  if (AKTUELLERSTEIN.AUSRICHTUNG != VORHER) SCHIEBEPAUSESETZEN();
  KLANGMERKEN(DREHSOUND);  // also for a turn that found no room
}

// A repeat with an ARR of 0 shifts as far as the piece goes, column by column, in one tick and with
// one sound.
void SCHIEBEN(uint8_t TASTE, int32_t RICHTUNG) {
  const int32_t SCHRITTE = DASSCHRITTE(TASTE);
  if (SCHRITTE == 0 || (SCHIEBEPAUSE > 0 && !GERADEGEDRUECKT(TASTE))) return;
  ERSTERSTEIN = false;
  bool GESCHOBEN = false;
  for (int32_t I = 0; I < SCHRITTE; I++) {
    STEIN TEMPSTEIN = AKTUELLERSTEIN;
    TEMPSTEIN.XPOS += RICHTUNG;
    if (STEINBLOCKIERT(TEMPSTEIN)) break;
    TSPINMOEGLICH = false;
    LOCKTIMERERNEUERN();
    AKTUELLERSTEIN = TEMPSTEIN;
    GESCHOBEN = true;
  }
  if (GESCHOBEN) KLANGMERKEN(BEWEGENSOUND);
}

void STEINFESTSETZEN() {
  UNTERMODUS = PHASEWERTEN;
  ERSTERSTEIN = false;
  // Lock out: the game ends and the piece is not placed, but its drop points still count.
  if (STEINUNSICHTBAR(AKTUELLERSTEIN)) SPIELVERLOREN();
  STEINSETZEN();
  STEINANZAHL++;
  RESERVEBLOCK = false;
  SOFTDROPBLOCK = true;
  TICKEREIGNISSE.GESETZT = true;
  TICKEREIGNISSE.DROPPUNKTE = DROPPUNKTE;
  PUNKTZAHL += DROPPUNKTE;
  DROPPUNKTE = 0;
  KLANGMERKEN(LOCKSOUND);
  SCHIEBEPAUSESETZEN();
}

// Soft-drop points of a fall of STRECKE rows that ended at NACH: one for every row boundary that the
// point half a row below the piece crossed. At the classic speed this is the old count exactly (the
// boundaries in the half row below the new position).
int32_t SOFTDROPPUNKTE(double NACH, double STRECKE) {
  return static_cast<int32_t>(NACH + SOFTDROPGESCHWINDIGKEIT) -
         static_cast<int32_t>(NACH + (SOFTDROPGESCHWINDIGKEIT - STRECKE));
}

// Moves the piece by this tick's fall and runs the lock delay.
void FALLEN(bool SOFTDROPAKTIV, double YFALL) {
  const STEIN LANDUNG = LANDEPOSITION(AKTUELLERSTEIN);
  const double HOEHE = LANDUNG.YPOS - AKTUELLERSTEIN.YPOS;
  if (YFALL > HOEHE) {
    // Only a soft drop faster than the classic one reaches the ground from more than half a row up;
    // the last half row scores nothing, as ever. Such a drop only lands the piece: the lock delay
    // runs, and the next fresh press locks.
    const bool SCHNELLGELANDET = SOFTDROPAKTIV && HOEHE > SOFTDROPGESCHWINDIGKEIT;
    if (SCHNELLGELANDET) DROPPUNKTE += SOFTDROPPUNKTE(LANDUNG.YPOS, HOEHE);
    AKTUELLERSTEIN.YPOS = LANDUNG.YPOS;
    BODENBERUEHRT = true;
    LOCKTIMER--;
    // A fresh soft-drop or hard-drop press on the ground locks at once (and a hard drop scores nothing).
    if ((GERADEGEDRUECKT(SOFTDROPTASTE) && !SCHNELLGELANDET) || HARDDROPGEDRUECKT()) LOCKTIMER = 0;
    return;
  }
  if (HARDDROPGEDRUECKT()) {
    DROPPUNKTE += 2 * (static_cast<int32_t>(LANDUNG.YPOS) - static_cast<int32_t>(AKTUELLERSTEIN.YPOS));
    AKTUELLERSTEIN.YPOS = LANDUNG.YPOS;
    LOCKTIMER = 0;
  } else {
    AKTUELLERSTEIN.YPOS = OHNERUNDUNGSSTAUB(AKTUELLERSTEIN.YPOS + YFALL);
    if (SOFTDROPAKTIV) DROPPUNKTE += SOFTDROPPUNKTE(AKTUELLERSTEIN.YPOS, YFALL);
    // The first piece of a game waits longer as long as the player has not touched it.
    if (LOCKCOUNTDOWN > LOCKVERZOEGERUNG)
      LOCKTIMER = ERSTERSTEIN ? ERSTELOCKVERZOEGERUNG : LOCKVERZOEGERUNG;
    else
      LOCKTIMER = LOCKCOUNTDOWN + 1;
  }
  // A piece that has moved through the air since its turn did not spin into its place.
  TSPINMOEGLICH = false;
}

void STEINSTEUERN() {
  DREHEN(DREHELINKSTASTE, 0);
  DREHEN(DREHERECHTSTASTE, 1);
  SCHIEBEN(LINKSTASTE, -1);
  SCHIEBEN(RECHTSTASTE, 1);
  if (RESERVEGEWUENSCHT()) {
    RESERVEWECHSEL = true;
    TICKEREIGNISSE.GEHALTEN = true;
    KLANGMERKEN(RESERVESOUND);
    UNTERMODUS = PHASENAECHSTER;
    SCHIEBEPAUSESETZEN();
  }
  bool SOFTDROPAKTIV = false;
  double YFALL = FALLGESCHWINDIGKEIT();
  if (TASTENLAENGE[SOFTDROPTASTE] > 0 && !SOFTDROPBLOCK && YFALL < SOFTDROPFALL()) {
    SOFTDROPAKTIV = true;
    YFALL = SOFTDROPFALL();
    ERSTERSTEIN = false;
  }
  FALLEN(SOFTDROPAKTIV, YFALL);
  if (TASTENLAENGE[SOFTDROPTASTE] == 0) SOFTDROPBLOCK = false;
  // A hold asked for in this very tick wins over the lock.
  if (LOCKTIMER <= 0 && !RESERVEGEWUENSCHT()) STEINFESTSETZEN();
  if (STEININSPIEL()) SCHATTENSTEIN = LANDEPOSITION(AKTUELLERSTEIN);
  // A hard drop kept from the clear has been used by the piece's first tick.
  VORGEMERKT = {};
}

void RESERVETAUSCHEN() {
  RESERVEBLOCK = true;
  RESERVEWECHSEL = false;
  const STEIN TEMPSTEIN = AKTUELLERSTEIN;
  // Out of hold and into hold, a piece keeps its colour but starts over at its spawn position.
  AKTUELLERSTEIN = SCHABLONEVON(RESERVESTEIN.ART);
  FARBENUEBERNEHMEN(AKTUELLERSTEIN, RESERVESTEIN);
  RESERVESTEIN = SCHABLONEVON(TEMPSTEIN.ART);
  FARBENUEBERNEHMEN(RESERVESTEIN, TEMPSTEIN);
}

// With initial turn or hold on, the presses of the ticks without a piece under control are kept.
void EINGABENVORMERKEN() {
  if (HANDHABUNG.IRS != 0) {
    VORGEMERKT.DREHELINKS = VORGEMERKT.DREHELINKS || GERADEGEDRUECKT(DREHELINKSTASTE);
    VORGEMERKT.DREHERECHTS = VORGEMERKT.DREHERECHTS || GERADEGEDRUECKT(DREHERECHTSTASTE);
  }
  if (HANDHABUNG.IHS != 0) VORGEMERKT.RESERVE = VORGEMERKT.RESERVE || GERADEGEDRUECKT(RESERVETASTE);
  if (HANDHABUNG.IRS != 0 || HANDHABUNG.IHS != 0)
    VORGEMERKT.HARDDROP = VORGEMERKT.HARDDROP || GERADEGEDRUECKT(HARDDROPTASTE);
}

bool ZUMEINGANG(uint8_t TASTE, bool GEMERKT) { return TASTENLAENGE[TASTE] > 0 || GEMERKT; }

// The initial turn: in place at the spawn position, without kicks; one that finds no room is not made.
void EINGANGSDREHEN(int32_t RICHTUNG) {
  if (!DREHBAR(AKTUELLERSTEIN.ART)) return;
  STEIN TEMPSTEIN = AKTUELLERSTEIN;
  STEINDREHEN(TEMPSTEIN, RICHTUNG);
  if (STEINBLOCKIERT(TEMPSTEIN)) return;
  AKTUELLERSTEIN = TEMPSTEIN;
  KLANGMERKEN(DREHSOUND);
  SCHIEBEPAUSESETZEN();
}

// Initial hold, then initial turn, of a piece as it comes in: by a key held now or a press kept.
void EINGANGSAKTIONEN() {
  if (HANDHABUNG.IHS != 0 && !RESERVEBLOCK && ZUMEINGANG(RESERVETASTE, VORGEMERKT.RESERVE)) {
    RESERVETAUSCHEN();
    if (!STEININSPIEL()) FOLGENACHRUECKEN();
    KLANGMERKEN(RESERVESOUND);
    SCHIEBEPAUSESETZEN();
  }
  if (HANDHABUNG.IRS != 0) {
    if (ZUMEINGANG(DREHELINKSTASTE, VORGEMERKT.DREHELINKS)) EINGANGSDREHEN(0);
    if (ZUMEINGANG(DREHERECHTSTASTE, VORGEMERKT.DREHERECHTS)) EINGANGSDREHEN(1);
  }
  VORGEMERKT.DREHELINKS = VORGEMERKT.DREHERECHTS = VORGEMERKT.RESERVE = false;
}

void NAECHSTERSTEIN() {
  if (RESERVEWECHSEL) RESERVETAUSCHEN();
  if (!STEININSPIEL()) FOLGENACHRUECKEN();
  EINGANGSAKTIONEN();
  LOCKTIMER = LOCKVERZOEGERUNG;
  TSPINMOEGLICH = false;
  BODENBERUEHRT = false;
  LOCKCOUNTDOWN = BODENBUDGET;
  UNTERMODUS = PHASEFALLEN;
  // Block out: the new piece has no room at its spawn position.
  if (STEINBLOCKIERT(AKTUELLERSTEIN)) SPIELVERLOREN();
}

// Back-to-back effect of a clear.
enum BTBWIRKUNG { BTBBLEIBT, BTBBRICHT, BTBWEITER };

struct REIHENWERTUNG {
  int32_t PUNKTE;        // times m = level + start height
  BTBWIRKUNG WIRKUNG;
};

// clang-format off
// Indexed [full rows][0 without, 1 with T-spin]. Without rows a T-spin scores at once, the others
// only when their rows are removed.
const REIHENWERTUNG WERTUNG[5][2] = {
  {{  0, BTBBLEIBT}, { 400, BTBBLEIBT}},   // 0 rows
  {{100, BTBBRICHT}, { 800, BTBWEITER}},   // 1 row
  {{300, BTBBRICHT}, {1200, BTBWEITER}},   // 2 rows
  {{500, BTBBRICHT}, { 500, BTBBRICHT}},   // 3 rows
  {{800, BTBWEITER}, { 800, BTBWEITER}},   // 4 rows
};
// clang-format on

void BTBWERTEN(BTBWIRKUNG WIRKUNG) {
  if (WIRKUNG == BTBBRICHT) {
    BTBMOEGLICH = false;
    BTBAKTIV = false;
  } else if (WIRKUNG == BTBWEITER) {
    if (BTBMOEGLICH) {
      BTBTIMER = 90;
      BTBAKTIV = true;
    } else {
      BTBMOEGLICH = true;
    }
  }
}

// What the play screen shows of this clear: the rows still marked, before they are removed.
void ABRAUMMERKEN(int32_t N, int32_t PUNKTE) {
  LETZTERABRAUM = ABRAUM{N, TSPINMOEGLICH, N > 0 && BTBAKTIV, PUNKTE, 0};
  for (int32_t R = 0; R < SPIELFELDHOEHE; R++)
    if (REIHENAUFLOESEN[R]) LETZTERABRAUM.ZEILEN |= 1u << R;
  ABRAUMTIMER = ABRAUMDAUER;
}

void REIHENWERTEN() {
  // The multiplier is taken before the level rises from these rows.
  const int32_t M = LEVEL + SPIELSTARTHOEHE;
  if (TSPINMOEGLICH) {
    TSPINTIMER = 90;
    KLANGMERKEN(TSPINSOUND);
  }
  const int32_t N = REIHENPRUEFEN();
  const REIHENWERTUNG& W = WERTUNG[std::min(N, 4)][TSPINMOEGLICH ? 1 : 0];
  if (N == 0)
    PUNKTZAHL += W.PUNKTE * M;
  else
    REIHENPUNKTE = W.PUNKTE * M;
  BTBWERTEN(W.WIRKUNG);
  TICKEREIGNISSE.GEWERTET = N;
  TICKEREIGNISSE.TSPIN = TSPINMOEGLICH;
  TICKEREIGNISSE.BTB = N > 0 && BTBAKTIV;
  TICKEREIGNISSE.KETTEBRICHT = W.WIRKUNG == BTBBRICHT;
  if (N > 0) {
    if (BTBAKTIV) KLANGMERKEN(BTBSOUND);
    KLANGMERKEN(N == 4 ? VIERERSOUND : REIHESOUND);
    UNTERMODUS = PHASEABRAEUMEN;
  } else {
    UNTERMODUS = PHASENAECHSTER;
  }
  if (BTBAKTIV) REIHENPUNKTE = static_cast<int32_t>(REIHENPUNKTE * 1.5);
  if (N > 0 || TSPINMOEGLICH) ABRAUMMERKEN(N, N > 0 ? REIHENPUNKTE : W.PUNKTE * M);
}

void REIHENABRAEUMEN() {
  if (!REIHENENTFERNEN) return;
  PUNKTZAHL += REIHENPUNKTE;
  REIHENPUNKTE = 0;
  REIHENSCHWERKRAFT();
  REIHENENTFERNEN = false;
  if (SPIELTYP != SPIELTYPVIERZIG || REIHEN > 0)
    UNTERMODUS = PHASENAECHSTER;
  else
    SPIELGEWONNEN();
}

// The two-minute game ends with its 7200th tick, as won, unless it ended otherwise in that very tick.
// A clear whose rows were already counted still scores: only its animation had not run out.
void ZEITPRUEFEN() {
  if (SPIELTYP != SPIELTYPZWEIMINUTEN || SPIELUHR < ZWEIMINUTENTICKS || AUSGANG != AUSGANGOFFEN) return;
  PUNKTZAHL += REIHENPUNKTE;
  REIHENPUNKTE = 0;
  AUFLOESENLAEUFT = false;
  SPIELGEWONNEN();
}

// Without a clear delay the full rows go in the tick they were counted in; the next piece comes in
// the tick after.
void SOFORTRAEUMEN() {
  AUFLOESENLAEUFT = false;
  AUFLOESENTIMER = 0;
  REIHENENTFERNEN = true;
  REIHENABRAEUMEN();
}

void TICKENDE() {
  if (TSPINTIMER > 0) TSPINTIMER--;
  if (BTBTIMER > 0) BTBTIMER--;
  if (ABRAUMTIMER > 0) ABRAUMTIMER--;
  // Once the ground budget is spent it alternates between 2 and 1 and never stays at 0.
  if (BODENBERUEHRT && LOCKCOUNTDOWN > 0 && --LOCKCOUNTDOWN == 0) LOCKCOUNTDOWN = 2;
  if (SCHIEBEPAUSE > 0) SCHIEBEPAUSE--;
  if (AUFLOESENLAEUFT && ++AUFLOESENTIMER >= HANDHABUNG.LINEDELAY) {
    AUFLOESENLAEUFT = false;
    AUFLOESENTIMER = 0;
    REIHENENTFERNEN = true;
  }
}

// The piece state a game starts with (the first piece's longer lock delay included), without the
// pieces themselves: the first tick deals them.
void REGELZUSTANDZURUECKSETZEN() {
  REIHENENTFERNEN = AUFLOESENLAEUFT = RESERVEWECHSEL = RESERVEBLOCK = false;
  TSPINMOEGLICH = BTBMOEGLICH = BTBAKTIV = BODENBERUEHRT = false;
  SOFTDROPBLOCK = true;
  ERSTERSTEIN = true;
  LOCKTIMER = ERSTELOCKVERZOEGERUNG;
  LOCKCOUNTDOWN = BODENBUDGET;
  TSPINTIMER = BTBTIMER = AUFLOESENTIMER = 0;
  for (bool& R : REIHENAUFLOESEN) R = false;
  LETZTERABRAUM = ABRAUM{};
  ABRAUMTIMER = 0;
  HANDHABUNGSZUSTANDZURUECKSETZEN();
}

// Hold, falling piece, ghost and queue are empty until the first tick deals: the first picture of a
// game shows none.
void STEINELEEREN() {
  RESERVESTEIN = AKTUELLERSTEIN = SCHATTENSTEIN = LEERERSTEIN;
  for (STEIN& S : STEINFOLGE) S = LEERERSTEIN;
}

}  // namespace

// ---- The statistics of the game (game/Statistik): the tick counts itself at its end, so that ----
// ---- a live game, a watched replay and the checker count the same numbers. ----

namespace {

// The pieces the running pieces-per-second looks back over.
constexpr int32_t FENSTER = 10;

bool REIHEVOLL(int32_t Y) {
  for (int32_t X = 0; X < SPIELFELDBREITE; X++)
    if (SPIELFELD[X][Y].TEXTUR == 0) return false;
  return true;
}

bool REIHELEER(int32_t Y) {
  for (int32_t X = 0; X < SPIELFELDBREITE; X++)
    if (SPIELFELD[X][Y].TEXTUR != 0) return false;
  return true;
}

// The height of the stack as the next piece meets it: rows from the floor to the highest occupied
// row, full rows not counted (they are about to go). Called by the counting after each lock.
int32_t STAPELHOEHE() {
  int32_t OBEN = 0;
  while (OBEN < SPIELFELDHOEHE && (REIHELEER(OBEN) || REIHEVOLL(OBEN))) OBEN++;
  int32_t HOEHE = 0;
  for (int32_t Y = OBEN; Y < SPIELFELDHOEHE; Y++)
    if (!REIHEVOLL(Y)) HOEHE++;
  return HOEHE;
}

int32_t TASTENGEDRUECKT() {
  int32_t ANZAHL = 0;
  for (uint8_t AKTION : SPIELAKTIONEN)
    if (TASTENLAENGE[AKTION] == 1) ANZAHL++;
  return ANZAHL;
}

// A locked piece goes into the history of the game with the stack it left and the pace of the last
// ten pieces.
void STEINZAEHLEN() {
  STATISTIK.STEINE = STEINANZAHL;
  STATISTIKSTEIN S{STATISTIK.TICKS, STAPELHOEHE(), 0.0};
  const int32_t NR = static_cast<int32_t>(STATISTIK.VERLAUF.size());
  const int32_t ZURUECK = std::min(NR + 1, FENSTER);
  const int32_t AB = NR + 1 > FENSTER ? STATISTIK.VERLAUF[NR - FENSTER].TICK : 0;
  if (S.TICK > AB) S.STEINEPROSEKUNDE = ZURUECK * STATISTIKTAKT / (S.TICK - AB);
  STATISTIK.VERLAUF.push_back(S);
  STATISTIK.HOECHSTERSTAPEL = std::max(STATISTIK.HOECHSTERSTAPEL, S.HOEHE);
}

void WERTUNGZAEHLEN(const TICKEREIGNIS& E) {
  const int32_t N = std::clamp(E.GEWERTET, 0, 4);
  if (E.TSPIN) STATISTIK.TSPINS[std::min(N, 3)]++;
  if (N == 0) return;
  STATISTIK.REIHEN += N;
  STATISTIK.KLAERUNGEN[N]++;
  if (E.BTB) {
    STATISTIK.BTB++;
    STATISTIK.BTBKETTE++;
    STATISTIK.LAENGSTEKETTE = std::max(STATISTIK.LAENGSTEKETTE, STATISTIK.BTBKETTE);
  } else if (E.KETTEBRICHT) {
    STATISTIK.BTBKETTE = 0;
  }
}

// Starts the counts of a new game: its type, start level and height as the reset has just set them,
// all counts zero, no pieces. Called by SPIELZURUECKSETZEN at its end.
void STATISTIKZURUECKSETZEN() {
  STATISTIK = SPIELSTATISTIK{};
  STATISTIK.TYP = SPIELTYP;
  STATISTIK.STARTLEVEL = LEVEL;
  STATISTIK.STARTHOEHE = SPIELSTARTHOEHE;
}

// Counts one tick: TICKEREIGNISSE, the score and the playfield after it, the actions held
// (TASTENLAENGE). Called by STAKKOLOGIK at the end of every tick in which the game ran.
void STATISTIKZAEHLEN() {
  const TICKEREIGNIS& E = TICKEREIGNISSE;
  // The clock and the count of pieces are the rules' own; the statistics keep them with the rest.
  STATISTIK.TICKS = SPIELUHR;
  STATISTIK.TASTEN += TASTENGEDRUECKT();
  if (E.GEHALTEN) STATISTIK.HALTEN++;
  if (E.GEWERTET >= 0) WERTUNGZAEHLEN(E);
  if (E.GESETZT) STEINZAEHLEN();
  STATISTIK.DROPPUNKTE += E.DROPPUNKTE;
  // What the score gained beyond the drop points came from clears.
  STATISTIK.KLAERPUNKTE += PUNKTZAHL - STATISTIK.PUNKTZAHL - E.DROPPUNKTE;
  STATISTIK.PUNKTZAHL = PUNKTZAHL;
}

}  // namespace

int32_t GERAEUMTEREIHEN(int32_t TYP, int32_t ZAEHLER) {
  return TYP == SPIELTYPVIERZIG ? VIERZIGREIHENZIEL - ZAEHLER : ZAEHLER;
}

void SPIELZURUECKSETZEN(int32_t TYP, int32_t STARTLEVEL, int32_t STARTHOEHE) {
  SPIELTYP = TYP;
  SPIELSTARTHOEHE = STARTHOEHE;
  LEVEL = STARTLEVEL;
  REIHEN = TYP == SPIELTYPVIERZIG ? VIERZIGREIHENZIEL : 0;
  PUNKTZAHL = REIHENPUNKTE = DROPPUNKTE = 0;
  SPIELUHR = STEINANZAHL = 0;
  AUSGANG = AUSGANGOFFEN;
  FELDFUELLEN();
  STEINELEEREN();
  REGELZUSTANDZURUECKSETZEN();
  TICKEREIGNISSE.KLAENGE.ANZAHL = 0;  // nothing of the last game is left to be heard
  STATISTIKZURUECKSETZEN();
  UNTERMODUS = PHASENEUESSPIEL;
}

SPIELAUSGANG STAKKOLOGIK() {
  TICKEREIGNISSE = TICKEREIGNIS{false, false, -1, false, false, false, 0, {}};
  switch (UNTERMODUS) {
    case PHASENEUESSPIEL:
      ERSTERTICK();
      STEINSTEUERN();  // the first piece is in play in the same tick
      break;
    case PHASEFALLEN:
      STEINSTEUERN();
      break;
    case PHASENAECHSTER:
      EINGABENVORMERKEN();
      NAECHSTERSTEIN();
      break;
    case PHASEWERTEN:
      EINGABENVORMERKEN();
      REIHENWERTEN();
      if (UNTERMODUS == PHASEABRAEUMEN && HANDHABUNG.LINEDELAY <= 0) SOFORTRAEUMEN();
      break;
    case PHASEABRAEUMEN:
      EINGABENVORMERKEN();
      REIHENABRAEUMEN();
      break;
    case PHASEVORBEI:
      return AUSGANG;
    default:
      break;
  }
  // Every tick of play counts, the one that ends the game too.
  if (SPIELUHR < INT32_MAX) SPIELUHR++;
  ZEITPRUEFEN();
  TICKENDE();
  STATISTIKZAEHLEN();
  return AUSGANG;
}
