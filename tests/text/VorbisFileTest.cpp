// The Ogg Vorbis reader: files of one and two channels become Allegro samples of the right length
// and format at their own rate, three to eight channels are mixed down to stereo, no more than ten
// minutes are decoded; anything else (nine channels, a text file, a cut-off or damaged file, no file
// at all) gives no sample and leaves nothing behind. Also the four stream callbacks on their own.
#include <allegro.h>
#include <allegro/platform/aintunix.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <ogg/ogg.h>

#include <chrono>

#include "text/KlangHilfe.h"
#include "platform/BibliotheksArbeit.h"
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
      {"telephone.ogg", 1, 8000, 8000},
      {"studio.ogg", 2, 9600, 96000},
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
      {"nine channels", OGGDATEI("neun.ogg", 9, 4410, 44100)},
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

// A file of KANAELE channels with a tone on channel TONKANAL alone.
std::string EINKANALTON(const std::string& PFAD, int KANAELE, int TONKANAL, size_t FRAMES) {
  std::vector<std::vector<float>> DATEN(KANAELE, std::vector<float>(FRAMES, 0.0f));
  for (size_t I = 0; I < FRAMES; ++I) DATEN[TONKANAL][I] = 0.8f * std::sin(0.06f * I);
  std::vector<const float*> ZEIGER;
  for (const auto& KANAL : DATEN) ZEIGER.push_back(KANAL.data());
  EXPECT_TRUE(OGGSCHREIBEN(PFAD, ZEIGER, FRAMES, 44100, 0.4f));
  return PFAD;
}

// The Vorbis order: three channels are left, centre, right; six are front left, centre, front
// right, rear left, rear right, low frequencies.
TEST_F(VORBIS, ThreeAndSixChannelFilesAreMixedDownToStereoBySpeakerPlace) {
  struct FALL {
    const char* WAS;
    int KANAELE;
    int TONKANAL;
    int SEITE;  // -1 left only, 1 right only, 0 both alike
  };
  const FALL FAELLE[] = {
      {"3 channels, left", 3, 0, -1},   {"3 channels, centre", 3, 1, 0}, {"3 channels, right", 3, 2, 1},
      {"6 channels, front left", 6, 0, -1}, {"6 channels, centre", 6, 1, 0}, {"6 channels, rear right", 6, 4, 1},
  };
  for (const FALL& F : FAELLE) {
    SAMPLE* S = OGGVORBISLADEN(EINKANALTON((ORDNER / "raum.ogg").string(), F.KANAELE, F.TONKANAL, 22050).c_str());
    ASSERT_NE(S, nullptr) << F.WAS;
    EXPECT_EQ(S->stereo, 1) << F.WAS;
    EXPECT_EQ(S->bits, 16) << F.WAS;
    EXPECT_EQ(S->len, 22050u) << F.WAS;
    SEITEPRUEFEN(S, F.SEITE, 50, F.WAS);
    destroy_sample(S);
  }
}

// Rewrites the position of the last page of an Ogg file, the length the file claims, with a valid
// checksum, as a damaged or malicious file could carry it.
std::string LAENGEBEHAUPTEN(const std::string& DATEN, int64_t FRAMES) {
  ogg_sync_state SYNC;
  ogg_sync_init(&SYNC);
  char* PUFFER = ogg_sync_buffer(&SYNC, long(DATEN.size()));
  std::memcpy(PUFFER, DATEN.data(), DATEN.size());
  ogg_sync_wrote(&SYNC, long(DATEN.size()));
  std::string ERGEBNIS;
  ogg_page SEITE;
  std::vector<std::pair<std::string, std::string>> SEITEN;
  while (ogg_sync_pageout(&SYNC, &SEITE) == 1)
    SEITEN.emplace_back(std::string(reinterpret_cast<char*>(SEITE.header), SEITE.header_len),
                        std::string(reinterpret_cast<char*>(SEITE.body), SEITE.body_len));
  // The last page: its position, then its checksum computed anew by the library.
  std::string& KOPF = SEITEN.back().first;
  std::string& INHALT = SEITEN.back().second;
  for (int I = 0; I < 8; ++I) KOPF[6 + I] = static_cast<char>(FRAMES >> (8 * I));
  SEITE.header = reinterpret_cast<unsigned char*>(&KOPF[0]);
  SEITE.header_len = long(KOPF.size());
  SEITE.body = reinterpret_cast<unsigned char*>(&INHALT[0]);
  SEITE.body_len = long(INHALT.size());
  ogg_page_checksum_set(&SEITE);
  for (const auto& [K, I] : SEITEN) ERGEBNIS += K + I;
  ogg_sync_clear(&SYNC);
  return ERGEBNIS;
}

// Only the first ten minutes are decoded, whatever the file says of itself; the check of the claim
// comes before the decoding, so a small file claiming hours costs no more than its own sound.
TEST_F(VORBIS, ATrackClaimingTenHoursDecodesOnlyItsFirstTenMinutesQuickly) {
  constexpr int RATE = 8000;
  constexpr int64_t ZEHNSTUNDEN = int64_t(10) * 3600 * RATE;
  const std::string LANG = INHALT(OGGDATEI("elf.ogg", 1, size_t(RATE) * 60 * 10 + RATE * 5, RATE));
  const auto ANFANG = std::chrono::steady_clock::now();
  SAMPLE* S = OGGVORBISLADEN(TEXTDATEI("zehnstunden.ogg", LAENGEBEHAUPTEN(LANG, ZEHNSTUNDEN)).c_str());
  const double SEKUNDEN = std::chrono::duration<double>(std::chrono::steady_clock::now() - ANFANG).count();
  ASSERT_NE(S, nullptr);
  EXPECT_EQ(S->len, static_cast<unsigned long>(RATE) * 600);
  EXPECT_EQ(S->freq, RATE);
  EXPECT_LT(SEKUNDEN, 3.0);
  destroy_sample(S);
  // A second of sound claiming ten hours costs no more than its second: the decoder takes the last
  // page's claim for what the page holds, and the reader never allocates more than ten minutes.
  const std::string KURZ = INHALT(OGGDATEI("sekunde.ogg", 2, 44100, 44100));
  const auto ANFANG2 = std::chrono::steady_clock::now();
  S = OGGVORBISLADEN(TEXTDATEI("luege.ogg", LAENGEBEHAUPTEN(KURZ, int64_t(10) * 3600 * 44100)).c_str());
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - ANFANG2).count(), 1.0);
  if (S) {
    EXPECT_LT(S->len, 2u * 44100u);
    destroy_sample(S);
  }
}

// The library's event handling (under X11: repainting the window, the close button) is handed to
// the game loop; while a long track decodes, the loop stands still, so the decoder runs it itself
// every so often, and the customise screen's loading box stays on screen when the window is covered.
int EREIGNISRUNDEN = 0;
void EREIGNISSEZAEHLEN(int) { ++EREIGNISRUNDEN; }

TEST_F(VORBIS, WhileALongTrackDecodesTheWindowsEventsAreHandledAgainAndAgain) {
  BIBLIOTHEKSARBEITUEBERNEHMEN(true);
  _bg_man_pthreads.register_func(EREIGNISSEZAEHLEN);
  BIBLIOTHEKSARBEITUEBERNEHMEN(false);
  SAMPLE* S = OGGVORBISLADEN(OGGDATEI("minute.ogg", 2, 60 * 44100, 44100).c_str());
  _bg_man_pthreads.unregister_func(EREIGNISSEZAEHLEN);
  ASSERT_NE(S, nullptr);
  // About every megabyte of sound: a minute of stereo is 10.6 MB.
  EXPECT_GE(EREIGNISRUNDEN, 8);
  destroy_sample(S);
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
