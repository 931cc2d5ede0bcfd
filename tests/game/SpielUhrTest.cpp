// The game clock and the two-minute game: ticks of play, counted by the rules themselves.
#include <gtest/gtest.h>

#include "game/SpielAblauf.h"
#include "game/SpielLogikTreiber.h"

namespace {

using namespace treiber;

// One tick of the main loop in a game: the rules while it runs, the pause's step while it is paused.
void SPIELTICK(std::initializer_list<uint8_t> GEHALTEN = {}) {
  if (SPIELMODUS == MODUSSPIELEN) {
    TICK(GEHALTEN);
    return;
  }
  for (int32_t T = 1; T <= AKTIONSANZAHL; T++) {
    bool UNTEN = false;
    for (uint8_t G : GEHALTEN) UNTEN = UNTEN || G == T;
    TASTENLAENGE[T] = UNTEN ? TASTENLAENGE[T] + 1 : 0;
  }
  if (SPIELMODUS == MODUSPAUSE) PAUSESC();
}

// Nine cells in each of the bottom four rows: an upright I in the gap clears all four.
const std::vector<std::string> VIERERLUECKE = {"XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX."};

// Every tick of play counts once, whatever the phase: falling, the 81 ticks of a clear, the next
// piece. Paused ticks do not count; the tick that pauses does, as the rules ran in it.
TEST(Spieluhr, ZaehltJedenSpieltickAuchBeimAbraeumenUndStehtInDerPause) {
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
  SPIELTICK({PAUSETASTE});
  ASSERT_EQ(SPIELMODUS, MODUSPAUSE);
  const int32_t VORDERPAUSE = SPIELUHR;
  EXPECT_EQ(VORDERPAUSE, 3 + BISABGERAEUMT);
  for (int32_t I = 0; I < 500; I++) SPIELTICK();
  EXPECT_EQ(SPIELUHR, VORDERPAUSE) << "the clock stands while paused";
  SPIELTICK({PAUSETASTE});
  ASSERT_EQ(SPIELMODUS, MODUSSPIELEN);
  for (int32_t I = 0; I < 100; I++) SPIELTICK();
  EXPECT_EQ(SPIELUHR, VORDERPAUSE + 100);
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
  int32_t TICKS = 1;
  while (SPIELMODUS == MODUSSPIELEN && TICKS < 8000) {
    // Keep the well clear so that the game cannot top out: only the clock can end it.
    FELDLEEREN();
    TICK();
    TICKS++;
  }
  EXPECT_EQ(TICKS, ZWEIMINUTENTICKS);
  EXPECT_EQ(SPIELUHR, ZWEIMINUTENTICKS);
  EXPECT_EQ(SPIELMODUS, MODUSGEWONNEN);
  EXPECT_EQ(AKTUELLERSTEIN.ART, 0);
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
  EXPECT_EQ(SPIELMODUS, MODUSGEWONNEN);
  EXPECT_EQ(PUNKTZAHL, PUNKTE + 800 * 3);
}

// Topped out before the time is up: the game is lost then, not in tick 7200.
TEST(Zweiminuten, ObenAnstossenEndetFrueherAlsVerloren) {
  NEUESSPIEL(20, SPIELTYPZWEIMINUTEN);
  int32_t TICKS = 1;
  while (SPIELMODUS == MODUSSPIELEN && TICKS < 8000) {
    TICK({HARDDROPTASTE});
    TICK();
    TICKS += 2;
  }
  EXPECT_EQ(SPIELMODUS, MODUSVERLOREN);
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
    EXPECT_EQ(SPIELMODUS, MODUSSPIELEN) << TYP;
    EXPECT_EQ(SPIELUHR, ZWEIMINUTENTICKS + 11) << TYP;
  }
}

}  // namespace
