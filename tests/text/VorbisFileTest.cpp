// The Ogg Vorbis reader: files of one and two channels become Allegro samples of the right length
// and format; anything else (three channels, a text file, a cut-off or damaged file, no file at all)
// gives no sample and leaves nothing behind. Also the four stream callbacks on their own.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "text/VorbisFile.h"
#include "tools/klang/Ausgabe.h"

namespace {

namespace fs = std::filesystem;

class VORBIS : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
    OGGREGISTRIEREN();
    ORDNER = fs::temp_directory_path() / ("stakko_vorbis_" + std::to_string(getpid()));
    fs::create_directories(ORDNER);
  }
  static void TearDownTestSuite() { fs::remove_all(ORDNER); }

  // A file of KANAELE channels, FRAMES frames each: a quiet sine, a different pitch per channel.
  static std::string OGGDATEI(const std::string& NAME, int KANAELE, size_t FRAMES, int RATE) {
    std::vector<std::vector<float>> DATEN(KANAELE, std::vector<float>(FRAMES));
    for (int K = 0; K < KANAELE; ++K)
      for (size_t I = 0; I < FRAMES; ++I) DATEN[K][I] = 0.5f * std::sin(0.03f * (K + 1) * I);
    std::vector<const float*> ZEIGER;
    for (const auto& KANAL : DATEN) ZEIGER.push_back(KANAL.data());
    const std::string PFAD = (ORDNER / NAME).string();
    EXPECT_TRUE(OGGSCHREIBEN(PFAD, ZEIGER, FRAMES, RATE, 0.4f));
    return PFAD;
  }

  static std::string TEXTDATEI(const std::string& NAME, const std::string& INHALT) {
    const std::string PFAD = (ORDNER / NAME).string();
    std::ofstream(PFAD, std::ios::binary) << INHALT;
    return PFAD;
  }

  static std::string INHALT(const std::string& PFAD) {
    std::ifstream EIN(PFAD, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(EIN), {});
  }

  static fs::path ORDNER;
};

fs::path VORBIS::ORDNER;

struct FORMAT {
  const char* NAME;
  int KANAELE;
  size_t FRAMES;
  int RATE;
};

TEST_F(VORBIS, MonoAndStereoFilesBecomeSamplesOfTheirLengthInFrames) {
  const FORMAT FAELLE[] = {
      {"mono.ogg", 1, 22050, 22050},
      {"stereo.ogg", 2, 44100, 44100},
      {"stereo_odd.ogg", 2, 12345, 44100},
      {"short.ogg", 1, 700, 44100},
  };
  for (const FORMAT& F : FAELLE) {
    SAMPLE* S = OGGVORBISLADEN(OGGDATEI(F.NAME, F.KANAELE, F.FRAMES, F.RATE).c_str());
    ASSERT_NE(S, nullptr) << F.NAME;
    EXPECT_EQ(S->bits, 16) << F.NAME;
    EXPECT_EQ(S->stereo, F.KANAELE == 2 ? 1 : 0) << F.NAME;
    EXPECT_EQ(S->freq, F.RATE) << F.NAME;
    EXPECT_EQ(S->len, F.FRAMES) << F.NAME;
    destroy_sample(S);
  }
}

TEST_F(VORBIS, ValuesAreUnsignedSixteenBitAroundTheMiddle) {
  SAMPLE* S = OGGVORBISLADEN(OGGDATEI("werte.ogg", 2, 44100, 44100).c_str());
  ASSERT_NE(S, nullptr);
  const uint16_t* WERTE = static_cast<const uint16_t*>(S->data);
  double SUMME = 0;
  int SPITZE = 0;
  for (unsigned long I = 0; I < S->len * 2; ++I) {
    SUMME += WERTE[I];
    SPITZE = std::max(SPITZE, std::abs(int(WERTE[I]) - 0x8000));
  }
  // A sine of amplitude 0.5 sits around 0x8000 and swings about 16384 either way.
  EXPECT_NEAR(SUMME / (S->len * 2), 32768.0, 300.0);
  EXPECT_NEAR(SPITZE, 16384, 1500);
  destroy_sample(S);
}

TEST_F(VORBIS, LoadSampleReachesTheReaderForOggInEitherCase) {
  for (const char* NAME : {"klein.ogg", "GROSS.OGG"}) {
    OGGDATEI(NAME, 1, 4410, 44100);
    SAMPLE* S = load_sample((ORDNER / NAME).string().c_str());
    ASSERT_NE(S, nullptr) << NAME;
    EXPECT_EQ(S->len, 4410u);
    destroy_sample(S);
  }
}

TEST_F(VORBIS, BadFilesGiveNoSample) {
  const std::string GUT = INHALT(OGGDATEI("ganz.ogg", 2, 88200, 44100));
  struct FALL {
    const char* WAS;
    std::string PFAD;
  };
  std::string BESCHAEDIGT = GUT;
  for (size_t I = 200; I < BESCHAEDIGT.size(); I += 97) BESCHAEDIGT[I] = char(BESCHAEDIGT[I] ^ 0x5A);
  const FALL FAELLE[] = {
      {"three channels", OGGDATEI("drei.ogg", 3, 4410, 44100)},
      {"a text file named .ogg", TEXTDATEI("text.ogg", "[name]=this is no music\r\n")},
      {"an empty file", TEXTDATEI("leer.ogg", "")},
      {"cut off inside the headers", TEXTDATEI("kopf.ogg", GUT.substr(0, 120))},
      {"cut off after the first page", TEXTDATEI("seite.ogg", GUT.substr(0, 58))},
      {"no file at all", (ORDNER / "fehlt.ogg").string()},
      {"a folder", ORDNER.string()},
  };
  for (const FALL& F : FAELLE) EXPECT_EQ(OGGVORBISLADEN(F.PFAD.c_str()), nullptr) << F.WAS;
  EXPECT_EQ(OGGVORBISLADEN(nullptr), nullptr);
}

// Damage inside the audio makes the decoder skip pages or stop early: the file is unreadable, not
// a shorter piece of music. A file cut off between pages cannot be told from a shorter file; it
// must at least come back without growing or crashing.
TEST_F(VORBIS, DamagedAudioGivesNoSampleCutAudioNeverCrashes) {
  const std::string GUT = INHALT(OGGDATEI("heil.ogg", 2, 88200, 44100));
  std::string VIELESCHAEDEN = GUT, EINSCHADEN = GUT;
  for (size_t I = GUT.size() / 3; I < VIELESCHAEDEN.size(); I += 97) VIELESCHAEDEN[I] = char(VIELESCHAEDEN[I] ^ 0x5A);
  EINSCHADEN[GUT.size() / 2] = char(EINSCHADEN[GUT.size() / 2] ^ 0xFF);
  EXPECT_EQ(OGGVORBISLADEN(TEXTDATEI("schaeden.ogg", VIELESCHAEDEN).c_str()), nullptr);
  EXPECT_EQ(OGGVORBISLADEN(TEXTDATEI("schaden.ogg", EINSCHADEN).c_str()), nullptr);
  for (const std::string& DATEN : {GUT.substr(0, GUT.size() / 2), GUT.substr(0, GUT.size() - 7)}) {
    SAMPLE* S = OGGVORBISLADEN(TEXTDATEI("kurz.ogg", DATEN).c_str());
    if (!S) continue;
    EXPECT_LT(S->len, 88200u);
    destroy_sample(S);
  }
}

TEST(VORBISSTROM, ReadGivesWholeItemsAndNothingForEmptyRequests) {
  std::FILE* F = std::tmpfile();
  ASSERT_NE(F, nullptr);
  std::fputs("0123456789", F);
  std::rewind(F);
  char PUFFER[16] = {};
  EXPECT_EQ(OPS_READ_FUNC(PUFFER, 0, 4, F), 0u);
  EXPECT_EQ(OPS_READ_FUNC(PUFFER, 4, 0, F), 0u);
  EXPECT_EQ(OPS_READ_FUNC(PUFFER, 3, 4, F), 3u);  // ten bytes hold three whole items of three
  EXPECT_EQ(std::string(PUFFER, 10), "0123456789");
  EXPECT_EQ(OPS_READ_FUNC(PUFFER, 1, 4, F), 0u);  // at the end
  EXPECT_EQ(OPS_CLOSE_FUNC(F), 0);
}

TEST(VORBISSTROM, SeekFromStartCurrentAndEndTellReportsThePosition) {
  std::FILE* F = std::tmpfile();
  ASSERT_NE(F, nullptr);
  std::fputs("0123456789", F);
  EXPECT_EQ(OPS_SEEK_FUNC(F, 2, 0), 0);
  EXPECT_EQ(OPS_TELL_FUNC(F), 2);
  EXPECT_EQ(OPS_SEEK_FUNC(F, 3, 1), 0);
  EXPECT_EQ(OPS_TELL_FUNC(F), 5);
  EXPECT_EQ(OPS_SEEK_FUNC(F, -4, 2), 0);
  EXPECT_EQ(OPS_TELL_FUNC(F), 6);
  EXPECT_EQ(OPS_SEEK_FUNC(F, 1, 7), 0);  // an unknown origin does nothing
  EXPECT_EQ(OPS_TELL_FUNC(F), 6);
  EXPECT_EQ(OPS_SEEK_FUNC(F, -20, 0), -1);  // before the start
  // Only the low 32 bits of the offset count.
  EXPECT_EQ(OPS_SEEK_FUNC(F, (int64_t(1) << 32) + 1, 0), 0);
  EXPECT_EQ(OPS_TELL_FUNC(F), 1);
  EXPECT_EQ(OPS_CLOSE_FUNC(F), 0);
}

}  // namespace
