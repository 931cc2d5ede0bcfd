// The game clock and the two-minute game: ticks of play, counted by the rules themselves.
#include <gtest/gtest.h>

#include "game/SpielLogikTreiber.h"

namespace {

using namespace treiber;

// Nine cells in each of the bottom four rows: an upright I in the gap clears all four.
const std::vector<std::string> VIERERLUECKE = {"XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX."};

// Every tick of play counts once, whatever the phase: falling, the 81 ticks of a clear, the next
// piece. (That a pause stops it is the play mode's part: the rules do not run then.)
TEST(Spieluhr, ZaehltJedenSpieltickAuchBeimAbraeumen) {
  NEUESSPIEL();
  EXPECT_EQ(SPIELUHR, 1) << "the first piece is in play in the first tick";
  FELDZEICHNEN(VIERERLUECKE);
  STEINHINSETZEN(ISTEIN, 6, 5, 1);
  TICK({HARDDROPTASTE});
  EXPECT_EQ(UNTERMODUS, PHASEWERTEN);
  EXPECT_EQ(STEINANZAHL, 1);
  const int32_t BISABGERAEUMT = TICKSBIS(PHASENAECHSTER);
  EXPECT_EQ(BISABGERAEUMT, 82) << "the row check, 80 ticks of animation, the removal";
  EXPECT_EQ(REIHEN, 4);
  EXPECT_EQ(SPIELUHR, 2 + BISABGERAEUMT);
  TICKS(100);
  EXPECT_EQ(SPIELUHR, 102 + BISABGERAEUMT);
  // A new game starts the clock and the piece count afresh.
  NEUESSPIEL();
  EXPECT_EQ(SPIELUHR, 1);
  EXPECT_EQ(STEINANZAHL, 0);
}

// Untouched, pieces keep falling and locking; the two-minute game must end in its 7200th tick as
// won, and the level rises every ten lines there as in the endless game.
TEST(Zweiminuten, EndetGenauImTick7200AlsGewonnen) {
  NEUESSPIEL(1, SPIELTYPZWEIMINUTEN);
  EXPECT_EQ(REIHEN, 0);
  int32_t GESPIELT = 1;
  while (AUSGANG == AUSGANGOFFEN && GESPIELT < 8000) {
    // Keep the well clear so that the game cannot top out: only the clock can end it.
    FELDLEEREN();
    TICK();
    GESPIELT++;
  }
  EXPECT_EQ(GESPIELT, ZWEIMINUTENTICKS);
  EXPECT_EQ(SPIELUHR, ZWEIMINUTENTICKS);
  EXPECT_EQ(AUSGANG, AUSGANGGEWONNEN);
  EXPECT_EQ(AKTUELLERSTEIN.ART, 0);
  TICKS(10);
  EXPECT_EQ(SPIELUHR, ZWEIMINUTENTICKS) << "an ended game counts no more";
}

// A clear already scored when the time runs out counts; its animation does not hold the end back.
TEST(Zweiminuten, EinGewerteterAbraeumerZaehltNochWennDieZeitUmIst) {
  NEUESSPIEL(3, SPIELTYPZWEIMINUTEN);
  SPIELUHR = ZWEIMINUTENTICKS - 10;
  FELDZEICHNEN(VIERERLUECKE);
  STEINHINSETZEN(ISTEIN, 6, 5, 1);
  TICK({HARDDROPTASTE});
  TICK();
  ASSERT_EQ(UNTERMODUS, PHASEABRAEUMEN);
  const int32_t PUNKTE = PUNKTZAHL;
  TICKS(8);
  EXPECT_EQ(AUSGANG, AUSGANGGEWONNEN);
  EXPECT_EQ(PUNKTZAHL, PUNKTE + 800 * 3);
}

// Topped out before the time is up: the game is lost then, not in tick 7200.
TEST(Zweiminuten, ObenAnstossenEndetFrueherAlsVerloren) {
  NEUESSPIEL(20, SPIELTYPZWEIMINUTEN);
  for (int32_t I = 0; I < 4000 && AUSGANG == AUSGANGOFFEN; I++) {
    TICK({HARDDROPTASTE});
    TICK();
  }
  EXPECT_EQ(AUSGANG, AUSGANGVERLOREN);
  EXPECT_LT(SPIELUHR, 200);
}

// The clock keeps on in the other game types: no end but their own.
TEST(Spieluhr, EndlosUndVierzigReihenLaufenUeberZweiMinutenHinaus) {
  for (int32_t TYP : {SPIELTYPENDLOS, SPIELTYPVIERZIG}) {
    NEUESSPIEL(1, TYP);
    for (int32_t I = 0; I < ZWEIMINUTENTICKS + 10; I++) {
      FELDLEEREN();
      TICK();
    }
    EXPECT_EQ(AUSGANG, AUSGANGOFFEN) << TYP;
    EXPECT_EQ(SPIELUHR, ZWEIMINUTENTICKS + 11) << TYP;
  }
}

}  // namespace
