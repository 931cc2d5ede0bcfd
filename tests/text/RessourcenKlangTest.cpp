// The whole game folder loaded as the start-up loads it: every table entry, the loop starts, and the
// generated sounds and music as the game plays them: formats, headroom, no offset, clean starts and
// ends of the effects, seamless loops, and the memory the decoded music takes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "RessourcenHilfe.h"

namespace {

class GELADEN : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ALLEGROOHNEANZEIGE();
    ZURUECKSETZEN();
    FEHLT = RESSOURCENLADEN();
    // The music and the fanfares play from their files; what they sound like is measured on each
    // file read whole.
    for (int I = 0; I <= MUSIKANZAHL; ++I) {
      GANZ[I] = KLANGDATEILADEN(DATENPFAD(MUSIKDATEIEN[I].DATEINAME));
      if (GANZ[I] && GLOBALEMUSIK[I]) GANZ[I]->loop_start = static_cast<unsigned long>(MUSIKSCHLEIFE(GLOBALEMUSIK[I]));
    }
    for (int I = 0; I < 4; ++I) FANFAREN[I] = KLANGDATEILADEN(DATENPFAD(SFXDATEIEN[POKALSOUNDANFANG + I]));
  }
  static void TearDownTestSuite() {
    for (SAMPLE*& S : GANZ) {
      if (S) destroy_sample(S);
      S = nullptr;
    }
    for (SAMPLE*& S : FANFAREN) {
      if (S) destroy_sample(S);
      S = nullptr;
    }
    RESSOURCENLOESCHEN();
    ZURUECKSETZEN();
  }
  static std::string FEHLT;  // what the load reported
  static SAMPLE* GANZ[MUSIKANZAHL + 1];  // the shipped tracks decoded whole
  static SAMPLE* FANFAREN[4];            // the trophies' fanfares of grades 1 to 4 decoded whole
};
std::string GELADEN::FEHLT;
SAMPLE* GELADEN::GANZ[MUSIKANZAHL + 1];
SAMPLE* GELADEN::FANFAREN[4];

TEST_F(GELADEN, EveryTableEntryLoadsFromTheGameFolder) {
  for (int I = 0; I <= SFXANZAHL; ++I) EXPECT_NE(SOUNDEFFEKTE[I], nullptr) << SFXDATEIEN[I];
  for (int I = 0; I <= GFXANZAHL; ++I) EXPECT_NE(GLOBALEGRAFIKEN[I], nullptr) << GFXDATEIEN[I];
  for (int I = 0; I <= MUSIKANZAHL; ++I) EXPECT_NE(GLOBALEMUSIK[I], nullptr) << MUSIKDATEIEN[I].DATEINAME;
  EXPECT_EQ(FEHLT, "");
}

TEST_F(GELADEN, MusicLoopsFromItsTableStartToItsEndAtTopPriority) {
  // Only the menu music has an intro that is not repeated.
  const unsigned long LOOPSTARTS[MUSIKANZAHL + 1] = {0, 0, 0, 2469600, 0};
  for (int I = 0; I <= MUSIKANZAHL; ++I) {
    SAMPLE* MUSIK = GLOBALEMUSIK[I];
    ASSERT_NE(MUSIK, nullptr);
    ASSERT_TRUE(MUSIKSTUECK(MUSIK)) << I << " plays from its file";
    EXPECT_EQ(MUSIKSCHLEIFE(MUSIK), int64_t(LOOPSTARTS[I])) << I;
    EXPECT_EQ(MUSIKLAENGE(MUSIK), int64_t(GANZ[I]->len)) << I;
    EXPECT_EQ(MUSIK->priority, 255) << I;
  }
  // The menu music plays 56 seconds once and then loops from frame 2469600.
  EXPECT_EQ(MUSIKSCHLEIFE(GLOBALEMUSIK[3]), 2469600);
  EXPECT_GT(MUSIKLAENGE(GLOBALEMUSIK[3]), 2469600 + 44100);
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

// The effects of the sound table and the intro chime, with their names.
std::vector<std::pair<const SAMPLE*, const char*>> EFFEKTE() {
  std::vector<std::pair<const SAMPLE*, const char*>> LISTE;
  for (int I = 0; I < 14; ++I) LISTE.push_back({SOUNDEFFEKTE[I], SFXDATEIEN[I]});
  LISTE.push_back({INTROKLANG, INTROKLANGDATEI});
  return LISTE;
}

TEST_F(GELADEN, EffectsAreShortStereoPcmThatStartAndEndInSilence) {
  for (const auto& [S, NAME] : EFFEKTE()) {
    ASSERT_NE(S, nullptr) << NAME;
    EXPECT_NE(S->stereo, 0) << NAME;
    EXPECT_EQ(S->bits, 16) << NAME;
    EXPECT_TRUE(S->freq == 44100 || S->freq == 22050) << NAME;
    EXPECT_LT(S->len, unsigned(S->freq) * 3) << NAME;
    const PEGEL P = MESSEN(S);
    EXPECT_GT(P.SPITZE, 0.1) << NAME;
    EXPECT_LT(std::fabs(P.MITTEL), 0.01) << NAME;
    // No click: the first and the last frame are as good as silent.
    for (int K = 0; K < 2; ++K) {
      EXPECT_LT(std::fabs(WERT(S, 0, K)), 0.01) << NAME;
      EXPECT_LT(std::fabs(WERT(S, S->len - 1, K)), 0.01) << NAME;
    }
  }
}

// The library mixes every voice at half of full scale (the start-up holds it so) and adds them up.
// Where the game's music and two or three effects meet, their peaks may fall on one frame: even
// then the sum, at the highest volumes, stays below full scale. Every track that plays as music
// (the five and the trophy fanfares) with every pair and every triple of effects.
TEST_F(GELADEN, MusicWithAnyTwoOrThreeEffectsStaysBelowFullScale) {
  constexpr double STIMMENANTEIL = 0.5;
  constexpr double VOLL = 32767.0 / 32768.0;
  double MUSIKSPITZE = 0;
  const char* LAUTESTESTUECK = "";
  for (int I = 0; I <= MUSIKANZAHL + 4; ++I) {
    const SAMPLE* S = I <= MUSIKANZAHL ? GANZ[I] : FANFAREN[I - MUSIKANZAHL - 1];
    ASSERT_NE(S, nullptr);
    const double SPITZE = MESSEN(S).SPITZE;
    if (SPITZE > MUSIKSPITZE) {
      MUSIKSPITZE = SPITZE;
      LAUTESTESTUECK = I <= MUSIKANZAHL ? MUSIKDATEIEN[I].DATEINAME : SFXDATEIEN[14 + I - MUSIKANZAHL - 1];
    }
  }
  const auto LISTE = EFFEKTE();
  std::vector<double> SPITZEN;
  for (const auto& [S, NAME] : LISTE) SPITZEN.push_back(MESSEN(S).SPITZE);
  const size_t N = SPITZEN.size();
  double LAUTESTE = 0;
  for (size_t A = 0; A < N; ++A)
    for (size_t B = A + 1; B < N; ++B) {
      const double PAAR = STIMMENANTEIL * (MUSIKSPITZE + SPITZEN[A] + SPITZEN[B]);
      EXPECT_LT(PAAR, VOLL) << LAUTESTESTUECK << " with " << LISTE[A].second << " and " << LISTE[B].second;
      for (size_t C = B + 1; C < N; ++C) {
        const double DREI = STIMMENANTEIL * (MUSIKSPITZE + SPITZEN[A] + SPITZEN[B] + SPITZEN[C]);
        EXPECT_LT(DREI, VOLL) << LAUTESTESTUECK << " with " << LISTE[A].second << ", " << LISTE[B].second << " and "
                              << LISTE[C].second;
        LAUTESTE = std::max(LAUTESTE, DREI);
      }
    }
  std::printf("loudest moment possible: %.3f of full scale (%.2f dBFS)\n", LAUTESTE, 20 * std::log10(LAUTESTE));
}

TEST_F(GELADEN, MusicIsStereoAtCdRateWithHeadroomAndNoOffset) {
  std::vector<std::pair<const SAMPLE*, const char*>> STUECKE;
  for (int I = 0; I <= MUSIKANZAHL; ++I) STUECKE.push_back({GANZ[I], MUSIKDATEIEN[I].DATEINAME});
  for (int I = 0; I < 4; ++I) STUECKE.push_back({FANFAREN[I], SFXDATEIEN[POKALSOUNDANFANG + I]});
  for (const auto& [S, NAME] : STUECKE) {
    ASSERT_NE(S, nullptr) << NAME;
    EXPECT_NE(S->stereo, 0) << NAME;
    EXPECT_EQ(S->freq, 44100) << NAME;
    const PEGEL P = MESSEN(S);
    EXPECT_LT(P.SPITZE, 0.98) << NAME;
    EXPECT_GT(P.SPITZE, 0.4) << NAME;
    EXPECT_LT(std::fabs(P.MITTEL), 0.01) << NAME;
  }
}

TEST_F(GELADEN, LoopingMusicJoinsItsLoopStartSeamlessly) {
  for (int I = 0; I <= MUSIKANZAHL; ++I) NAHTPRUEFEN(GANZ[I], MUSIKDATEIEN[I].DATEINAME);
  SAMPLE* GROSSETROPHAEE = FANFAREN[3];  // the highest grade loops from its start
  GROSSETROPHAEE->loop_start = 0;
  NAHTPRUEFEN(GROSSETROPHAEE, SFXDATEIEN[17]);
}

TEST_F(GELADEN, TrophyTunesThatPlayOnceFadeOut) {
  for (int I = 0; I < 3; ++I) {
    const SAMPLE* S = FANFAREN[I];
    for (int K = 0; K < 2; ++K) EXPECT_LT(std::fabs(WERT(S, S->len - 1, K)), 0.01) << SFXDATEIEN[POKALSOUNDANFANG + I];
    EXPECT_LT(S->len, 12u * 44100u) << SFXDATEIEN[POKALSOUNDANFANG + I];
  }
  // Each grade is grander, and so longer, than the one below.
  EXPECT_LT(FANFAREN[0]->len, FANFAREN[1]->len);
  EXPECT_LT(FANFAREN[1]->len, FANFAREN[2]->len);
}

// The loaded game must stay small. The music and the trophies' fanfares play from their files and
// keep only their rings (half a second each): together with the effects, which stay whole samples,
// all sound in memory fits in 3.5 MB (the fanfares alone were 5.4 MB decoded).
TEST_F(GELADEN, SoundInMemoryFitsTheMemoryBudget) {
  double BYTES = 0;
  std::vector<std::pair<const SAMPLE*, const char*>> TRACKS;
  for (int I = 0; I <= MUSIKANZAHL; ++I) TRACKS.push_back({GLOBALEMUSIK[I], MUSIKDATEIEN[I].DATEINAME});
  for (int I = 0; I < 4; ++I) TRACKS.push_back({SOUNDEFFEKTE[POKALSOUNDANFANG + I], SFXDATEIEN[POKALSOUNDANFANG + I]});
  for (const auto& [S, NAME] : TRACKS) {
    ASSERT_TRUE(MUSIKSTUECK(S)) << NAME << " plays from its file";
    EXPECT_LE(S->len, unsigned(S->freq)) << NAME;
    BYTES += S->len * 4.0;
  }
  for (int I = 0; I < 4; ++I) EXPECT_EQ(MUSIKLAENGE(SOUNDEFFEKTE[POKALSOUNDANFANG + I]), int64_t(FANFAREN[I]->len));
  for (const auto& [S, NAME] : EFFEKTE()) BYTES += S->len * (S->stereo ? 2 : 1) * (S->bits / 8);
  EXPECT_LE(BYTES, 3.5 * 1024 * 1024);
}

}  // namespace
