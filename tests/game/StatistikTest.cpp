// The numbers of a game as the statistics count them from the rules' tick: one game of known input
// worked out by hand, and the edges of the counting.
#include <gtest/gtest.h>

#include "game/SpielLogikTreiber.h"
#include "game/Statistik.h"

using namespace treiber;

namespace {

typedef std::vector<std::string> BILD;

const BILD VIERERBRUNNEN = {"XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX."};
const BILD EINERBRUNNEN = {"XXXXXXXXX."};
// A slot for a T turned into it from the right: the bottom row is full once the T is in.
const BILD TSPINSCHLITZ = {"X.X.......", "..........", "X.XXXXXXXX"};

// An upright I hard-dropped into column 9 of the well, resting on the floor: the lock in its first
// tick, the scoring in the next, 81 ticks of the clear animation, then the next piece: 84 ticks.
void IINDENBRUNNEN(const BILD& BRUNNEN) {
  FELDZEICHNEN(BRUNNEN);
  STEINHINSETZEN(ISTEIN, 6, 17, 1);
  TICK({HARDDROPTASTE});
  ASSERT_EQ(UNTERMODUS, PHASEWERTEN);
  ASSERT_EQ(TICKSBIS(PHASENAECHSTER), 82);
  TICK();
  ASSERT_EQ(UNTERMODUS, PHASEFALLEN);
}

}  // namespace

// Six pieces: a four, a back-to-back four, a hold, a back-to-back T-spin single, a single that breaks
// the chain, an O hard-dropped from its spawn through an empty well (40 points), and an S that locks
// out above a stack of twenty rows and ends the game. Counted by hand:
//   ticks   1 (first tick) + 84 + 84 + 2 (hold) + 85 (T-spin: turn, drop, 82, next) + 84 + 3 (O) + 1 (S) = 344
//   presses 2 drops, 1 hold, 1 turn and 1 drop, 3 drops = 8
//   points  800 + 800 x 1.5 + 800 x 1.5 + 100 from clears, 40 from drops
TEST(Statistik, EinSpielVonHandGezaehlt) {
  NEUESSPIEL();
  IINDENBRUNNEN(VIERERBRUNNEN);
  IINDENBRUNNEN(VIERERBRUNNEN);
  STEINHINSETZEN(TSTEIN, 2, 5);
  TICK({RESERVETASTE});
  TICK();  // the swap: the next piece comes from the queue, the T waits in hold
  FELDZEICHNEN(TSPINSCHLITZ);
  STEINHINSETZEN(TSTEIN, -1, 18, 1);
  TICK({DREHERECHTSTASTE});
  TICK({HARDDROPTASTE});
  ASSERT_EQ(TICKSBIS(PHASENAECHSTER), 82);
  TICK();
  IINDENBRUNNEN(EINERBRUNNEN);
  FELDZEICHNEN({});
  STEINHINSETZEN(OSTEIN, 2, -2);
  TICK({HARDDROPTASTE});
  ASSERT_EQ(TICKSBIS(PHASEFALLEN), 2);
  FELDZEICHNEN(BILD(20, "XXXXXXXXX."));
  STEINHINSETZEN(SSTEIN, 2, -1);  // wholly in the hidden rows, resting on the stack
  TICK({HARDDROPTASTE});
  ASSERT_EQ(AUSGANG, AUSGANGVERLOREN);
  TICKS(5, {HARDDROPTASTE});  // a game that is over counts nothing more

  const SPIELSTATISTIK& S = STATISTIK;
  EXPECT_EQ(S.TICKS, 344);
  EXPECT_EQ(S.STEINE, 6);
  EXPECT_EQ(S.TASTEN, 8);
  EXPECT_EQ(S.HALTEN, 1);
  EXPECT_EQ(S.REIHEN, 10);
  EXPECT_EQ(S.KLAERUNGEN[1], 2);
  EXPECT_EQ(S.KLAERUNGEN[2], 0);
  EXPECT_EQ(S.KLAERUNGEN[3], 0);
  EXPECT_EQ(S.KLAERUNGEN[4], 2);
  EXPECT_EQ(S.TSPINS[0], 0);
  EXPECT_EQ(S.TSPINS[1], 1);
  EXPECT_EQ(TSPINSUMME(S), 1);
  EXPECT_EQ(S.BTB, 2);
  EXPECT_EQ(S.LAENGSTEKETTE, 2);
  EXPECT_EQ(S.BTBKETTE, 0);
  EXPECT_EQ(S.KLAERPUNKTE, 3300);
  EXPECT_EQ(S.DROPPUNKTE, 40);
  EXPECT_EQ(S.KLAERPUNKTE + S.DROPPUNKTE, PUNKTZAHL);
  EXPECT_EQ(S.HOECHSTERSTAPEL, 20);

  // Per piece: the lock's tick and the stack it left (full rows are not counted: they are leaving).
  ASSERT_EQ(S.VERLAUF.size(), 6u);
  const int32_t TICKS_[6] = {2, 86, 173, 257, 341, 344};
  const int32_t HOEHEN[6] = {0, 0, 2, 3, 2, 20};
  for (size_t I = 0; I < 6; I++) {
    EXPECT_EQ(S.VERLAUF[I].TICK, TICKS_[I]) << "piece " << I + 1;
    EXPECT_EQ(S.VERLAUF[I].HOEHE, HOEHEN[I]) << "piece " << I + 1;
  }
  // Fewer than ten pieces: the pace since the start.
  EXPECT_DOUBLE_EQ(S.VERLAUF[1].STEINEPROSEKUNDE, 2 * 60.0 / 86);
  EXPECT_DOUBLE_EQ(S.VERLAUF[5].STEINEPROSEKUNDE, 6 * 60.0 / 344);
  EXPECT_DOUBLE_EQ(STEINEPROSEKUNDE(S), 6 * 60.0 / 344);
  EXPECT_DOUBLE_EQ(TASTENPROSTEIN(S), 8.0 / 6);
  EXPECT_DOUBLE_EQ(REIHENPROMINUTE(S), 10 * 3600.0 / 344);
}

// A held shift repeats, a held soft drop goes on: each is one press. Presses of the pause and of the
// menu actions are no play.
TEST(Statistik, GehalteneTasteIstEinDruck) {
  NEUESSPIEL();
  STEINHINSETZEN(TSTEIN, 2, 0);
  TICKS(30, {RECHTSTASTE});
  EXPECT_GT(AKTUELLERSTEIN.XPOS, 4);  // it did repeat
  TICKS(3, {LINKSTASTE, SOFTDROPTASTE});
  TICKS(3, {HOCHTASTE, RUNTERTASTE, AUSWAHLTASTE, PAUSETASTE});
  EXPECT_EQ(STATISTIK.TASTEN, 3);
}

// The pace over the last ten pieces forgets what came before: ten slow pieces, then ten fast ones.
TEST(Statistik, TempoDerLetztenZehnSteine) {
  NEUESSPIEL();
  auto STEINFALLEN = [](int32_t WARTEN) {
    FELDZEICHNEN({});
    STEINHINSETZEN(OSTEIN, 2, 10);
    TICKS(WARTEN);
    TICK({HARDDROPTASTE});
    ASSERT_EQ(TICKSBIS(PHASEFALLEN), 2);
  };
  for (int I = 0; I < 10; I++) STEINFALLEN(57);  // one piece every 60 ticks
  for (int I = 0; I < 10; I++) STEINFALLEN(9);   // one every 12 ticks
  ASSERT_EQ(STATISTIK.VERLAUF.size(), 20u);
  EXPECT_NEAR(STATISTIK.VERLAUF[9].STEINEPROSEKUNDE, 10 * 60.0 / (1 + 10 * 60 - 2), 1e-9);
  EXPECT_NEAR(STATISTIK.VERLAUF[19].STEINEPROSEKUNDE, 5.0, 1e-9);
  EXPECT_NEAR(STATISTIK.VERLAUF[14].STEINEPROSEKUNDE, 10 * 60.0 / (5 * 12 + 5 * 60), 1e-9);
}

// A new game starts from nothing.
TEST(Statistik, DasZuruecksetzenLeertAlles) {
  NEUESSPIEL();
  IINDENBRUNNEN(VIERERBRUNNEN);
  ASSERT_GT(STATISTIK.STEINE, 0);
  SPIELZURUECKSETZEN(SPIELTYPENDLOS, 1, 0);
  EXPECT_EQ(STATISTIK.TICKS, 0);
  EXPECT_EQ(STATISTIK.STEINE, 0);
  EXPECT_EQ(STATISTIK.KLAERUNGEN[4], 0);
  EXPECT_TRUE(STATISTIK.VERLAUF.empty());
}

TEST(Statistik, ZweiStellenAbgeschnitten) {
  EXPECT_EQ(ZWEISTELLIG(0), "0.00");
  EXPECT_EQ(ZWEISTELLIG(1.999), "1.99");
  EXPECT_EQ(ZWEISTELLIG(0.29), "0.29");
  EXPECT_EQ(ZWEISTELLIG(104.651), "104.65");
  EXPECT_EQ(ZWEISTELLIG(-3), "0.00");
}
