// The whole game folder loaded as the start-up loads it: every table entry, the loop starts, and the
// generated sounds and music as the game plays them: formats, headroom, no offset, clean starts and
// ends of the effects, seamless loops, and the memory the decoded music takes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "RessourcenHilfe.h"

namespace {

class GELADEN : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ALLEGROOHNEANZEIGE();
    ZURUECKSETZEN();
    RESSOURCENLADEN();
  }
  static void TearDownTestSuite() {
    RESSOURCENLOESCHEN();
    ZURUECKSETZEN();
  }
};

TEST_F(GELADEN, EveryTableEntryLoadsFromTheGameFolder) {
  for (int I = 0; I <= SFXANZAHL; ++I) EXPECT_NE(SOUNDEFFEKTE[I], nullptr) << SFXDATEIEN[I];
  for (int I = 0; I <= GFXANZAHL; ++I) EXPECT_NE(GLOBALEGRAFIKEN[I], nullptr) << GFXDATEIEN[I];
  for (int I = 0; I <= MUSIKANZAHL; ++I) EXPECT_NE(GLOBALEMUSIK[I], nullptr) << MUSIKDATEIEN[I].DATEINAME;
  EXPECT_EQ(DATEIFEHLER, "");
  EXPECT_FALSE(SPIELBEENDEN);
}

TEST_F(GELADEN, MusicLoopsFromItsTableStartToItsEndAtTopPriority) {
  // Only the menu music has an intro that is not repeated.
  const unsigned long LOOPSTARTS[MUSIKANZAHL + 1] = {0, 0, 0, 2469600, 0};
  for (int I = 0; I <= MUSIKANZAHL; ++I) {
    SAMPLE* MUSIK = GLOBALEMUSIK[I];
    ASSERT_NE(MUSIK, nullptr);
    EXPECT_EQ(MUSIK->loop_start, LOOPSTARTS[I]) << I;
    EXPECT_EQ(MUSIK->loop_end, MUSIK->len) << I;
    EXPECT_EQ(MUSIK->priority, 255) << I;
  }
  // The menu music plays 56 seconds once and then loops from frame 2469600.
  EXPECT_EQ(GLOBALEMUSIK[3]->loop_start, 2469600u);
  EXPECT_GT(GLOBALEMUSIK[3]->len, 2469600u + 44100u);
}

// Allegro keeps 16-bit samples unsigned: 0x8000 is silence.
double WERT(const SAMPLE* S, unsigned long FRAME, int KANAL) {
  const uint16_t* DATEN = static_cast<const uint16_t*>(S->data);
  return (int(DATEN[FRAME * (S->stereo ? 2 : 1) + KANAL]) - 0x8000) / 32768.0;
}

struct PEGEL {
  double SPITZE = 0, MITTEL = 0;
};

PEGEL MESSEN(const SAMPLE* S) {
  PEGEL P;
  const int KANAELE = S->stereo ? 2 : 1;
  for (unsigned long I = 0; I < S->len; ++I)
    for (int K = 0; K < KANAELE; ++K) {
      const double X = WERT(S, I, K);
      P.SPITZE = std::max(P.SPITZE, std::fabs(X));
      P.MITTEL += X;
    }
  P.MITTEL /= double(S->len) * KANAELE;
  return P;
}

// The step from the last frame back to the loop start, against the steps inside the music: at a
// seamless seam it is one of the ordinary ones (below the 99.9th percentile).
void NAHTPRUEFEN(const SAMPLE* S, const char* NAME) {
  for (int K = 0; K < (S->stereo ? 2 : 1); ++K) {
    std::vector<float> SCHRITTE;  // every third step is plenty for the percentile
    for (unsigned long I = 1; I < S->len; I += 3) SCHRITTE.push_back(float(std::fabs(WERT(S, I, K) - WERT(S, I - 1, K))));
    std::nth_element(SCHRITTE.begin(), SCHRITTE.begin() + SCHRITTE.size() * 999 / 1000, SCHRITTE.end());
    const double GRENZE = SCHRITTE[SCHRITTE.size() * 999 / 1000];
    EXPECT_LE(std::fabs(WERT(S, S->len - 1, K) - WERT(S, S->loop_start, K)), GRENZE) << NAME << " channel " << K;
  }
}

TEST_F(GELADEN, EffectsAreShortMonoPcmThatStartAndEndInSilence) {
  for (int I = 0; I < 14; ++I) {
    const SAMPLE* S = SOUNDEFFEKTE[I];
    ASSERT_NE(S, nullptr) << SFXDATEIEN[I];
    EXPECT_EQ(S->bits, 16) << SFXDATEIEN[I];
    EXPECT_TRUE(S->freq == 44100 || S->freq == 22050) << SFXDATEIEN[I];
    EXPECT_LT(S->len, unsigned(S->freq) * 5 / 2) << SFXDATEIEN[I];
    const PEGEL P = MESSEN(S);
    EXPECT_LT(P.SPITZE, 0.98) << SFXDATEIEN[I];
    EXPECT_GT(P.SPITZE, 0.1) << SFXDATEIEN[I];
    EXPECT_LT(std::fabs(P.MITTEL), 0.01) << SFXDATEIEN[I];
    // No click: the first and the last frame are as good as silent.
    EXPECT_LT(std::fabs(WERT(S, 0, 0)), 0.01) << SFXDATEIEN[I];
    EXPECT_LT(std::fabs(WERT(S, S->len - 1, 0)), 0.01) << SFXDATEIEN[I];
  }
}

TEST_F(GELADEN, MusicIsStereoAtCdRateWithHeadroomAndNoOffset) {
  std::vector<std::pair<const SAMPLE*, const char*>> STUECKE;
  for (int I = 0; I <= MUSIKANZAHL; ++I) STUECKE.push_back({GLOBALEMUSIK[I], MUSIKDATEIEN[I].DATEINAME});
  for (int I = 14; I <= 17; ++I) STUECKE.push_back({SOUNDEFFEKTE[I], SFXDATEIEN[I]});
  for (const auto& [S, NAME] : STUECKE) {
    ASSERT_NE(S, nullptr) << NAME;
    EXPECT_EQ(S->stereo, 1) << NAME;
    EXPECT_EQ(S->freq, 44100) << NAME;
    const PEGEL P = MESSEN(S);
    EXPECT_LT(P.SPITZE, 0.98) << NAME;
    EXPECT_GT(P.SPITZE, 0.5) << NAME;
    EXPECT_LT(std::fabs(P.MITTEL), 0.01) << NAME;
  }
}

TEST_F(GELADEN, LoopingMusicJoinsItsLoopStartSeamlessly) {
  for (int I = 0; I <= MUSIKANZAHL; ++I) NAHTPRUEFEN(GLOBALEMUSIK[I], MUSIKDATEIEN[I].DATEINAME);
  SAMPLE* GROSSETROPHAEE = SOUNDEFFEKTE[17];  // the highest grade loops from its start
  GROSSETROPHAEE->loop_start = 0;
  NAHTPRUEFEN(GROSSETROPHAEE, SFXDATEIEN[17]);
}

TEST_F(GELADEN, TrophyTunesThatPlayOnceFadeOut) {
  for (int I = 14; I <= 16; ++I) {
    const SAMPLE* S = SOUNDEFFEKTE[I];
    for (int K = 0; K < 2; ++K) EXPECT_LT(std::fabs(WERT(S, S->len - 1, K)), 0.01) << SFXDATEIEN[I];
    EXPECT_LT(S->len, 12u * 44100u) << SFXDATEIEN[I];
  }
  // Each grade is grander, and so longer, than the one below.
  EXPECT_LT(SOUNDEFFEKTE[14]->len, SOUNDEFFEKTE[15]->len);
  EXPECT_LT(SOUNDEFFEKTE[15]->len, SOUNDEFFEKTE[16]->len);
}

// The loaded game must stay small: all decoded music and trophy tunes together within 55 MB.
TEST_F(GELADEN, DecodedMusicFitsTheMemoryBudget) {
  double BYTES = 0;
  for (int I = 0; I <= MUSIKANZAHL; ++I) BYTES += GLOBALEMUSIK[I]->len * 4.0;
  for (int I = 14; I <= 17; ++I) BYTES += SOUNDEFFEKTE[I]->len * 4.0;
  EXPECT_LE(BYTES, 55.0 * 1024 * 1024);
}

}  // namespace
