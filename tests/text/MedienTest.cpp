// Loop points: a compiled loop tag (byte 0, then minutes, seconds, milliseconds and frames as
// 16-bit values, high byte first) turned into a frame of the music, clamped to its last frame.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "text/Medien.h"
#include "text/Ressourcen.h"

namespace {

// The tag as the file-name compiler leaves it, with some of the name around it.
std::string LOOPTAG(uint16_t M, uint16_t S, uint16_t MS, uint16_t N) {
  std::string TAG(1, '\0');
  for (uint16_t WERT : {M, S, MS, N}) {
    TAG += char(WERT >> 8);
    TAG += char(WERT & 0xFF);
  }
  return TAG;
}

class SCHLEIFE : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0); }
  void SetUp() override {
    MUSIK = create_sample(16, 1, 44100, 10 * 44100);  // ten seconds
    MONO = create_sample(16, 0, 22050, 3 * 22050);    // three seconds
  }
  void TearDown() override {
    destroy_sample(MUSIK);
    destroy_sample(MONO);
  }
  SAMPLE* MUSIK = nullptr;
  SAMPLE* MONO = nullptr;
};

TEST_F(SCHLEIFE, FramesFromMinutesSecondsMillisecondsAndFrames) {
  struct FALL {
    uint16_t M, S, MS, N;
    uint32_t BEI44100, BEI22050;
  };
  const FALL FAELLE[] = {
      {0, 0, 0, 0, 0, 0},
      {0, 2, 0, 0, 88200, 44100},
      {0, 0, 0, 17, 17, 17},
      {1, 0, 0, 0, 2646000, 1323000},
      {0, 0, 1, 0, 44, 22},          // 44.1 and 22.05 frames: the whole part only
      {0, 0, 500, 3, 22053, 11028},
      {0, 56, 0, 0, 2469600, 1234800},
      {2, 3, 999, 65535, 2646000 * 2 + 132300 + 44055 + 65535, 1323000 * 2 + 66150 + 22027 + 65535},
  };
  for (const FALL& F : FAELLE) {
    EXPECT_EQ(FINDESAMPLENR(MUSIK, F.M, F.S, F.MS, F.N), F.BEI44100) << F.M << ":" << F.S << "." << F.MS << "+" << F.N;
    EXPECT_EQ(FINDESAMPLENR(MONO, F.M, F.S, F.MS, F.N), F.BEI22050) << F.M << ":" << F.S << "." << F.MS << "+" << F.N;
  }
  EXPECT_EQ(FINDESAMPLENR(nullptr, 1, 2, 3, 4), 0u);
}

TEST_F(SCHLEIFE, NoTagOrAShortTagLoopsFromTheStart) {
  EXPECT_EQ(FINDESCHLEIFENANFANG(MUSIK, ""), 0u);
  EXPECT_EQ(FINDESCHLEIFENANFANG(MUSIK, "Song ohne Marke"), 0u);
  // Fewer than nine bytes from the control byte to the end of the text.
  EXPECT_EQ(FINDESCHLEIFENANFANG(MUSIK, "Lied" + LOOPTAG(0, 2, 0, 0).substr(0, 8)), 0u);
  EXPECT_EQ(FINDESCHLEIFENANFANG(MUSIK, std::string(1, '\0')), 0u);
}

TEST_F(SCHLEIFE, TagAnywhereInTheName) {
  EXPECT_EQ(FINDESCHLEIFENANFANG(MUSIK, LOOPTAG(0, 2, 0, 0)), 88200u);
  EXPECT_EQ(FINDESCHLEIFENANFANG(MONO, "Wald" + LOOPTAG(0, 2, 0, 0) + " Remix"), 44100u);
  EXPECT_EQ(FINDESCHLEIFENANFANG(MUSIK, "A" + LOOPTAG(0, 1, 250, 5)), 44100u + 11025u + 5u);
  // Only the first control byte counts; what follows the nine bytes is the rest of the name.
  EXPECT_EQ(FINDESCHLEIFENANFANG(MUSIK, LOOPTAG(0, 0, 0, 9) + LOOPTAG(0, 5, 0, 0)), 9u);
}

TEST_F(SCHLEIFE, StartsPastTheEndAreClampedToTheLastFrame) {
  const uint32_t LETZTER = 10 * 44100 - 1;
  EXPECT_EQ(FINDESCHLEIFENANFANG(MUSIK, LOOPTAG(0, 9, 999, 0)), 9 * 44100u + 44055u);
  EXPECT_EQ(FINDESCHLEIFENANFANG(MUSIK, LOOPTAG(0, 10, 0, 0)), LETZTER);     // exactly the length
  EXPECT_EQ(FINDESCHLEIFENANFANG(MUSIK, LOOPTAG(0, 9, 0, 44099)), LETZTER);  // the last frame itself
  EXPECT_EQ(FINDESCHLEIFENANFANG(MUSIK, LOOPTAG(5, 0, 0, 0)), LETZTER);
  // Beyond 32 bits: 65535 minutes are far past any end and must not wrap round to a small start.
  EXPECT_EQ(FINDESCHLEIFENANFANG(MUSIK, LOOPTAG(65535, 65535, 65535, 65535)), LETZTER);
  EXPECT_EQ(FINDESCHLEIFENANFANG(MONO, LOOPTAG(1, 0, 0, 0)), 3 * 22050u - 1);
}

// A track cut after the ten minutes the readers keep plays those and loops as its tag says; a loop
// point in the part that was not decoded loops from the start.
TEST_F(SCHLEIFE, ATrackCutAfterTenMinutesLoopsFromTheStartWhenItsPointWasCutOff) {
  SAMPLE* GEKUERZT = create_sample(8, 0, 100, 60000);  // ten minutes at 100 Hz: as long as a reader keeps
  SAMPLE* KUERZER = create_sample(8, 0, 100, 59999);
  EXPECT_EQ(FINDESCHLEIFENANFANG(GEKUERZT, LOOPTAG(9, 59, 0, 0)), 59900u);
  EXPECT_EQ(FINDESCHLEIFENANFANG(GEKUERZT, LOOPTAG(10, 0, 0, 0)), 0u);
  EXPECT_EQ(FINDESCHLEIFENANFANG(GEKUERZT, LOOPTAG(11, 30, 0, 0)), 0u);
  EXPECT_EQ(FINDESCHLEIFENANFANG(KUERZER, LOOPTAG(11, 30, 0, 0)), 59998u);
  destroy_sample(GEKUERZT);
  destroy_sample(KUERZER);
}

TEST_F(SCHLEIFE, WithoutMusicTheStartIsZero) { EXPECT_EQ(FINDESCHLEIFENANFANG(nullptr, LOOPTAG(0, 2, 0, 0)), 0u); }

}  // namespace

namespace {

// ---- The game's media ----

class MEDIEN : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (system_driver == nullptr) {
      ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
    }
    set_color_depth(32);
  }
};

// The shipped main background becomes the standard layer pixel for pixel beside the marker of one
// still frame; the first entry of the main menu makes it and the first track the game's choice, and
// a later one builds nothing anew.
TEST_F(MEDIEN, StandardLayerIsTheMainBackgroundBesideItsMarker) {
  BITMAP* HG = create_bitmap(320, 240);
  for (int Y = 0; Y < 240; Y++)
    for (int X = 0; X < 320; X++) putpixel(HG, X, Y, makecol(X % 256, Y, (X * Y) % 251));
  GLOBALEGRAFIKEN[0] = HG;
  GLOBALEMUSIK[0] = create_sample(16, 1, 44100, 100);
  STANDARDWAHLSETZEN();
  ASSERT_NE(STANDARDLAYER, nullptr);
  ASSERT_EQ(STANDARDLAYER->w, 321);
  ASSERT_EQ(STANDARDLAYER->h, 240);
  EXPECT_EQ(getpixel(STANDARDLAYER, 0, 0), makecol(0, 0, 0));
  int ABWEICHUNGEN = 0;
  for (int Y = 0; Y < 240; Y++)
    for (int X = 0; X < 320; X++) ABWEICHUNGEN += getpixel(STANDARDLAYER, X + 1, Y) != getpixel(HG, X, Y);
  EXPECT_EQ(ABWEICHUNGEN, 0);
  EXPECT_EQ(GELADENESBILD, STANDARDLAYER);
  EXPECT_EQ(GELADENEMUSIK, GLOBALEMUSIK[0]);
  BITMAP* ERSTER = STANDARDLAYER;
  STANDARDWAHLSETZEN();
  EXPECT_EQ(STANDARDLAYER, ERSTER);
  // The choice borrows both: freeing the media leaves the shipped track to its table.
  MEDIENFREIGEBEN();
  EXPECT_EQ(STANDARDLAYER, nullptr);
  EXPECT_EQ(GELADENESBILD, nullptr);
  EXPECT_EQ(GELADENEMUSIK, nullptr);
  destroy_sample(GLOBALEMUSIK[0]);
  GLOBALEMUSIK[0] = nullptr;
  destroy_bitmap(HG);
  GLOBALEGRAFIKEN[0] = nullptr;
}

}  // namespace
