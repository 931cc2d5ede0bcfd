// A million ticks over many games: the rules' invariants must hold after every tick. Some games are
// played by a key-masher, others by a greedy player that aims every piece, so that rows are
// cleared, levels rise and forty-line games are won as well as lost.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "game/SpielLogikTreiber.h"

using namespace treiber;

namespace {

std::mt19937 WUERFEL{20261215};

int32_t WURF(int32_t GRENZE) { return static_cast<int32_t>(WUERFEL() % static_cast<uint32_t>(GRENZE)); }

// Key-masher: every action stays down or up for a random stretch, so presses, short taps and long
// holds (with their repeats) all occur.
struct MASHER {
  bool UNTEN[AKTIONSANZAHL + 1] = {};

  std::vector<uint8_t> TASTEN() {
    // Chance per tick that an action flips, in thousandths.
    static const struct {
      uint8_t TASTE;
      int32_t WECHSEL;
    } AKTIONEN[] = {{DREHELINKSTASTE, 150}, {DREHERECHTSTASTE, 150}, {SOFTDROPTASTE, 60},
                    {HARDDROPTASTE, 40},    {RESERVETASTE, 30},      {LINKSTASTE, 80},
                    {RECHTSTASTE, 80},      {PAUSETASTE, 1}};
    std::vector<uint8_t> GEHALTEN;
    for (const auto& A : AKTIONEN) {
      if (WURF(1000) < A.WECHSEL) UNTEN[A.TASTE] = !UNTEN[A.TASTE];
      if (UNTEN[A.TASTE]) GEHALTEN.push_back(A.TASTE);
    }
    return GEHALTEN;
  }
};

// In some games the greedy player keeps the right column open as a well and saves its rows for four
// at a time, so that back-to-back chains occur; in the others it clears whatever it can.
bool VIERERJAGD = false;

// Height and raggedness of the stack and covered holes after placing S (cells only, no clearing).
int32_t STELLUNGBEWERTEN(const STEIN& S) {
  bool BELEGT[SPIELFELDBREITE][SPIELFELDHOEHE];
  for (int32_t X = 0; X < SPIELFELDBREITE; X++)
    for (int32_t Y = 0; Y < SPIELFELDHOEHE; Y++) BELEGT[X][Y] = SPIELFELD[X][Y].TEXTUR != 0;
  bool BRUNNEN = false;
  for (int32_t C = 0; C < 5; C++)
    for (int32_t R = 0; R < 5; R++) {
      const int32_t X = static_cast<int32_t>(C + S.XPOS), Y = static_cast<int32_t>(R + S.YPOS);
      if (S.FORM.ZELLE[C][R].TEXTUR && Y >= 0) BELEGT[X][Y] = true;
      BRUNNEN = BRUNNEN || (S.FORM.ZELLE[C][R].TEXTUR && X == SPIELFELDBREITE - 1);
    }
  int32_t WERT = 0, HOEHEVORHER = -1;
  for (int32_t X = 0; X < SPIELFELDBREITE; X++) {
    int32_t HOEHE = 0;
    while (HOEHE < SPIELFELDHOEHE && !BELEGT[X][HOEHE]) HOEHE++;
    if (HOEHEVORHER >= 0) WERT -= 2 * std::abs(HOEHE - HOEHEVORHER);  // a ragged surface
    HOEHEVORHER = HOEHE;
  }
  int32_t VOLLE = 0;
  for (int32_t Y = 0; Y < SPIELFELDHOEHE; Y++) {
    bool VOLL = true;
    for (int32_t X = 0; X < SPIELFELDBREITE; X++) VOLL = VOLL && BELEGT[X][Y];
    VOLLE += VOLL;
  }
  static const int32_t REIHENWERT[2][5] = {{0, 30, 60, 90, 120}, {0, 5, 10, 20, 300}};
  WERT += REIHENWERT[VIERERJAGD][std::min(VOLLE, 4)];
  if (VIERERJAGD && BRUNNEN && VOLLE < 4) WERT -= 12;
  for (int32_t X = 0; X < SPIELFELDBREITE; X++) {
    bool DACH = false;
    for (int32_t Y = 0; Y < SPIELFELDHOEHE; Y++) {
      if (BELEGT[X][Y] && !DACH) WERT -= SPIELFELDHOEHE - Y;
      if (!BELEGT[X][Y] && DACH) WERT -= 8;
      DACH = DACH || BELEGT[X][Y];
    }
  }
  return WERT;
}

// Greedy player: for each new piece it picks the best turn and column by trying them all, then taps
// its way there and hard-drops (or soft-drops when hard drop is switched off).
struct ZIELSPIELER {
  bool ZIELGESETZT = false;
  int32_t ZIELDREHUNG = 0, ZIELX = 0, GEDULD = 0;
  std::vector<uint8_t> LETZTE;

  void ZIELSUCHEN() {
    int32_t BESTER = -1000000;
    for (int32_t D = 0; D < 4; D++)
      for (int32_t X = -3; X < SPIELFELDBREITE; X++) {
        STEIN S = AKTUELLERSTEIN;
        for (int32_t I = 0; I < D; I++) STEINDREHEN(S, 1);
        S.XPOS = X;
        if (STEINBLOCKIERT(S)) continue;
        while (!STEINBLOCKIERT(S)) S.YPOS += 1;
        S.YPOS -= 1;
        const int32_t WERT = STELLUNGBEWERTEN(S) + WURF(3);
        if (WERT > BESTER) {
          BESTER = WERT;
          ZIELDREHUNG = (AKTUELLERSTEIN.AUSRICHTUNG + D) % 4;
          ZIELX = X;
        }
      }
    ZIELGESETZT = true;
    GEDULD = 40;
  }

  // A tap only counts when the key was up in the tick before.
  void TIPPEN(std::vector<uint8_t>& TASTEN, uint8_t TASTE) {
    if (std::find(LETZTE.begin(), LETZTE.end(), TASTE) == LETZTE.end()) TASTEN.push_back(TASTE);
  }

  std::vector<uint8_t> TASTEN() {
    std::vector<uint8_t> T;
    if (UNTERMODUS != PHASEFALLEN || AKTUELLERSTEIN.ART == 0) {
      ZIELGESETZT = false;
    } else {
      if (!ZIELGESETZT) ZIELSUCHEN();
      if (WURF(2000) == 0) TIPPEN(T, RESERVETASTE);
      if (WURF(20000) == 0) TIPPEN(T, PAUSETASTE);
      if (AKTUELLERSTEIN.AUSRICHTUNG != ZIELDREHUNG && GEDULD > 0)
        TIPPEN(T, DREHERECHTSTASTE);
      else if (AKTUELLERSTEIN.XPOS < ZIELX && GEDULD > 0)
        TIPPEN(T, RECHTSTASTE);
      else if (AKTUELLERSTEIN.XPOS > ZIELX && GEDULD > 0)
        TIPPEN(T, LINKSTASTE);
      else if (HARDDROPAUS)
        T.push_back(SOFTDROPTASTE);
      else
        TIPPEN(T, HARDDROPTASTE);
      GEDULD--;
    }
    LETZTE = T;
    return T;
  }
};

int32_t STARTSTUFE = 1;

// What the game start does, for a game of random type, level, height and options. The greedy
// player keeps up only at the slower levels.
void SPIELSTARTEN(bool GEZIELT) {
  const int32_t TYP = WURF(2);
  VIERERJAGD = WURF(2);
  STARTSTUFE = 1 + WURF(GEZIELT ? 6 : MAXLEVEL);
  const int32_t HOEHE = TYP == SPIELTYPVIERZIG ? WURF(6) : 0;
  FARBMODUS = WURF(2);
  HARDDROPAUS = WURF(4) == 0;
  SPIELZURUECKSETZEN(TYP, STARTSTUFE, HOEHE);
}

std::string ZAHL(double W) {
  char PUFFER[32];
  std::snprintf(PUFFER, sizeof PUFFER, "%.17g", W);
  return PUFFER;
}

// The state worth seeing when a rule breaks.
std::string ZUSTAND(const char* WANN, const STEIN& S) {
  std::string T = std::string(WANN) + ": phase " + std::to_string(UNTERMODUS) + ", kind " + std::to_string(S.ART) +
                  " at " + ZAHL(S.XPOS) + "," + ZAHL(S.YPOS) + " turned " + std::to_string(S.AUSRICHTUNG) +
                  ", level " + std::to_string(LEVEL) + ", lock " + std::to_string(LOCKTIMER) + ", budget " +
                  std::to_string(LOCKCOUNTDOWN) + ", counters";
  for (int32_t A = 1; A <= AKTIONSANZAHL; A++) T += " " + std::to_string(TASTENLAENGE[A]);
  T += "\n";
  for (const std::string& ZEILE : FELDBILD(SPIELFELDHOEHE, S)) T += ZEILE + "\n";
  return T;
}

bool REIHEVOLL(int32_t Y) {
  for (int32_t X = 0; X < SPIELFELDBREITE; X++)
    if (SPIELFELD[X][Y].TEXTUR == 0) return false;
  return true;
}

}  // namespace

// The rules alone, with no library started: what a replay checker runs.
TEST(Dauerlauf, EineMillionTicksOhneVerletzteRegel) {
  ZUFALLSTARTEN(4711);
  MASHER ZUFALLSHAENDE;
  ZIELSPIELER ZIELHAENDE;
  bool GEZIELT = true;
  for (int32_t& T : TASTENLAENGE) T = 0;
  SPIELSTARTEN(GEZIELT);
  int32_t SPIELE = 0, GELOESCHT = 0, TSPINS = 0, BTBS = 0, SIEGE = 0, HALTEN = 0, HOECHSTESLEVEL = 1;
  int32_t PUNKTEVORHER = 0;
  for (int32_t TICKNR = 0; TICKNR < 1000000; TICKNR++) {
    const STEIN VORHER = AKTUELLERSTEIN;
    const int32_t PHASEVORHER = UNTERMODUS;
    TICKMIT(GEZIELT ? ZIELHAENDE.TASTEN() : ZUFALLSHAENDE.TASTEN());
    const bool SPIELLAEUFT = AUSGANG == AUSGANGOFFEN;
    if (AKTUELLERSTEIN.ART != 0) {
      ASSERT_FALSE(STEINBLOCKIERT(AKTUELLERSTEIN))
          << "tick " << TICKNR << "\n" << ZUSTAND("before", VORHER) << ZUSTAND("after", AKTUELLERSTEIN);
      ASSERT_GE(AKTUELLERSTEIN.AUSRICHTUNG, 0);
      ASSERT_LE(AKTUELLERSTEIN.AUSRICHTUNG, 3);
    }
    if (PHASEVORHER == 1 && AKTUELLERSTEIN.ART != 0) {
      // After a tick of the falling piece its ghost shows the piece's own kind and column, on the
      // lowest free row below its cut position.
      STEIN TIEFER = SCHATTENSTEIN;
      TIEFER.YPOS += 1;
      ASSERT_TRUE(SCHATTENSTEIN.ART == AKTUELLERSTEIN.ART && SCHATTENSTEIN.XPOS == AKTUELLERSTEIN.XPOS &&
                  SCHATTENSTEIN.YPOS >= std::trunc(AKTUELLERSTEIN.YPOS) - 1 && !STEINBLOCKIERT(SCHATTENSTEIN) &&
                  STEINBLOCKIERT(TIEFER))
          << "tick " << TICKNR << "\n" << ZUSTAND("ghost", SCHATTENSTEIN) << ZUSTAND("piece", AKTUELLERSTEIN);
    }
    for (int32_t Y = 0; Y < SPIELFELDHOEHE; Y++)
      if (REIHEVOLL(Y)) {
        ASSERT_TRUE(SPIELLAEUFT && (UNTERMODUS == PHASEWERTEN || UNTERMODUS == PHASEABRAEUMEN))
            << "tick " << TICKNR << ", row " << Y << "\n" << ZUSTAND("after", AKTUELLERSTEIN);
        if (UNTERMODUS == PHASEABRAEUMEN) {
          ASSERT_TRUE(REIHENAUFLOESEN[Y]);
        }
      }
    for (const STEIN& S : STEINFOLGE) ASSERT_TRUE(S.ART >= 1 && S.ART <= 7) << "tick " << TICKNR;
    ASSERT_FALSE(STEINSTAPEL.empty());
    ASSERT_GE(LEVEL, 1);
    ASSERT_LE(LEVEL, MAXLEVEL);
    ASSERT_GE(REIHEN, 0);
    ASSERT_GE(PUNKTZAHL, PUNKTEVORHER);
    PUNKTEVORHER = PUNKTZAHL;
    HOECHSTESLEVEL = std::max(HOECHSTESLEVEL, LEVEL - STARTSTUFE + 1);
    if (TSPINTIMER == 89) TSPINS++;
    if (BTBTIMER == 89) BTBS++;
    if (RESERVEWECHSEL) HALTEN++;
    if (UNTERMODUS == PHASEABRAEUMEN && AUFLOESENTIMER == 1)
      for (bool R : REIHENAUFLOESEN) GELOESCHT += R;
    if (!SPIELLAEUFT) {
      SIEGE += AUSGANG == AUSGANGGEWONNEN;
      SPIELE++;
      GEZIELT = WURF(4) != 0;
      SPIELSTARTEN(GEZIELT);
      PUNKTEVORHER = 0;
    }
  }
  std::printf("%d games, %d won, %d rows cleared, %d T-spins, %d back-to-backs, %d holds\n", SPIELE, SIEGE,
              GELOESCHT, TSPINS, BTBS, HALTEN);
  // The players must have met the rules they are meant to check.
  EXPECT_GT(SPIELE, 100);
  EXPECT_GT(SIEGE, 5);
  EXPECT_GT(GELOESCHT, 1000);
  EXPECT_GT(BTBS, 0);
  EXPECT_GT(HALTEN, 100);
  EXPECT_GT(HOECHSTESLEVEL, 3);
}
