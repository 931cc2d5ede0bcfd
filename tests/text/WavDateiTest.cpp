// The game's own WAV reader: every kind of file audio programs write (8 to 32-bit integer, 32-bit
// float, mono to eight channels, plain and extensible header) gives the samples of its 16-bit
// original; the shipped sounds come out exactly as Allegro's reader gave them; damaged headers give
// no sample and no crash.
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "text/DateiHilfe.h"
#include "text/KlangHilfe.h"
#include "text/Ressourcen.h"
#include "text/WavDatei.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// How a test file stores its values.
struct WAVART {
  const char* NAME;
  uint16_t FORMAT;  // 1 integer, 3 float
  int BITS;
  bool ERWEITERT;   // the extensible header (format 0xFFFE with a GUID)
};

void LE(std::string& Z, uint32_t W, int BYTES) {
  for (int I = 0; I < BYTES; ++I) Z += char(W >> (8 * I));
}

// The bytes of one 16-bit value V as the format stores it: the same sound at more bits.
void WERTANHAENGEN(std::string& Z, int16_t V, const WAVART& A) {
  if (A.FORMAT == 3) {
    const float F = V / 32768.0f;
    uint32_t ROH;
    std::memcpy(&ROH, &F, 4);
    LE(Z, ROH, 4);
  } else if (A.BITS == 8) {
    Z += char((V >> 8) + 128);
  } else {
    LE(Z, uint32_t(int32_t(V) * (1 << (A.BITS - 16))), A.BITS / 8);
  }
}

std::string FMTCHUNK(const WAVART& A, int KANAELE, uint32_t RATE, uint32_t MASKE = 0) {
  std::string F;
  LE(F, A.ERWEITERT ? 0xFFFE : A.FORMAT, 2);
  LE(F, KANAELE, 2);
  LE(F, RATE, 4);
  LE(F, RATE * KANAELE * A.BITS / 8, 4);
  LE(F, KANAELE * A.BITS / 8, 2);
  LE(F, A.BITS, 2);
  if (A.ERWEITERT) {
    LE(F, 22, 2);
    LE(F, A.BITS, 2);
    LE(F, MASKE, 4);
    LE(F, A.FORMAT, 2);
    F += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  }
  return F;
}

std::string CHUNK(const char* ID, const std::string& INHALT) {
  std::string C(ID, 4);
  LE(C, uint32_t(INHALT.size()), 4);
  C += INHALT;
  if (INHALT.size() & 1) C += '\0';
  return C;
}

std::string RIFF(const std::string& CHUNKS) {
  std::string R = "RIFF";
  LE(R, uint32_t(4 + CHUNKS.size()), 4);
  return R + "WAVE" + CHUNKS;
}

// A whole file of interleaved 16-bit values stored as A.
std::string WAVDATEI(const WAVART& A, int KANAELE, uint32_t RATE, const std::vector<int16_t>& WERTE, uint32_t MASKE = 0) {
  std::string DATEN;
  for (int16_t V : WERTE) WERTANHAENGEN(DATEN, V, A);
  // A chunk of its own before the data, as recorders write them, that the reader must step over.
  return RIFF(CHUNK("fmt ", FMTCHUNK(A, KANAELE, RATE, MASKE)) + CHUNK("LIST", "INFOISFT\x04\0\0\0Tes\0"s) +
              CHUNK("data", DATEN));
}

class WAV : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
    ORT = new TESTORDNER("stakko_wav");
    ORDNER = ORT->ORDNER;
  }
  static void TearDownTestSuite() { delete ORT; }

  static std::string DATEI(const std::string& NAME, const std::string& INHALT) { return ORT->DATEI(NAME, INHALT); }

  static TESTORDNER* ORT;
  static fs::path ORDNER;
};

TESTORDNER* WAV::ORT = nullptr;
fs::path WAV::ORDNER;

// The 16-bit reference: a tone with both extremes and zero in it.
std::vector<int16_t> REFERENZ(size_t N) {
  std::vector<int16_t> W(N);
  for (size_t I = 0; I < N; ++I) W[I] = int16_t(std::lround(20000 * std::sin(0.05 * I)) + (I % 7) - 3);
  W[0] = -32768;
  W[1] = 32767;
  W[2] = 0;
  return W;
}

TEST_F(WAV, EveryKindGivesTheSamplesOfItsSixteenBitOriginal) {
  const WAVART ARTEN[] = {
      {"16-bit", 1, 16, false},        {"24-bit", 1, 24, false},          {"32-bit", 1, 32, false},
      {"float", 3, 32, false},         {"16-bit extensible", 1, 16, true}, {"24-bit extensible", 1, 24, true},
      {"32-bit extensible", 1, 32, true}, {"float extensible", 3, 32, true},
  };
  const std::vector<int16_t> WERTE = REFERENZ(2000);
  for (const WAVART& A : ARTEN)
    for (int KANAELE : {1, 2}) {
      const std::string WAS = std::string(A.NAME) + (KANAELE == 1 ? " mono" : " stereo");
      SAMPLE* S = WAVLADEN(DATEI("art.wav", WAVDATEI(A, KANAELE, 44100, WERTE)).c_str());
      ASSERT_NE(S, nullptr) << WAS;
      EXPECT_EQ(S->bits, 16) << WAS;
      EXPECT_EQ(S->stereo != 0, KANAELE == 2) << WAS;
      EXPECT_EQ(S->freq, 44100) << WAS;
      ASSERT_EQ(S->len, WERTE.size() / KANAELE) << WAS;
      const uint16_t* D = static_cast<const uint16_t*>(S->data);
      for (size_t I = 0; I < WERTE.size(); ++I)
        ASSERT_EQ(D[I], uint16_t(WERTE[I] ^ 0x8000)) << WAS << " value " << I;
      destroy_sample(S);
    }
}

// Allegro's reader is the reference for what it could read: the same sample, byte for byte.
void GLEICHWIEALLEGRO(const std::string& PFAD) {
  SAMPLE* EIGEN = WAVLADEN(PFAD.c_str());
  SAMPLE* ALLEGRO = load_sample(PFAD.c_str());
  ASSERT_NE(ALLEGRO, nullptr) << PFAD;
  ASSERT_NE(EIGEN, nullptr) << PFAD;
  EXPECT_EQ(EIGEN->bits, ALLEGRO->bits) << PFAD;
  EXPECT_EQ(EIGEN->stereo, ALLEGRO->stereo) << PFAD;
  EXPECT_EQ(EIGEN->freq, ALLEGRO->freq) << PFAD;
  ASSERT_EQ(EIGEN->len, ALLEGRO->len) << PFAD;
  const size_t BYTES = EIGEN->len * (EIGEN->stereo ? 2 : 1) * EIGEN->bits / 8;
  EXPECT_EQ(std::memcmp(EIGEN->data, ALLEGRO->data, BYTES), 0) << PFAD;
  destroy_sample(EIGEN);
  destroy_sample(ALLEGRO);
}

TEST_F(WAV, ShippedSoundsAndEightBitFilesLoadExactlyAsAllegrosReaderGaveThem) {
  int GEPRUEFT = 0;
  for (const char* NAME : SFXDATEIEN) {
    const std::string PFAD = std::string(STAKKO_SPIELORDNER) + "sounds/" + (std::strchr(NAME, '\\') + 1);
    if (PFAD.size() > 4 && PFAD.compare(PFAD.size() - 4, 4, ".wav") == 0) {
      GLEICHWIEALLEGRO(PFAD);
      ++GEPRUEFT;
    }
  }
  EXPECT_GT(GEPRUEFT, 0);
  const std::vector<int16_t> WERTE = REFERENZ(3001);
  GLEICHWIEALLEGRO(DATEI("acht_mono.wav", WAVDATEI({"8-bit", 1, 8, false}, 1, 11025, WERTE)));
  GLEICHWIEALLEGRO(DATEI("acht_stereo.wav", WAVDATEI({"8-bit", 1, 8, false}, 2, 22050, {WERTE.begin(), WERTE.end() - 1})));
  GLEICHWIEALLEGRO(DATEI("sechzehn.wav", WAVDATEI({"16-bit", 1, 16, false}, 2, 48000, {WERTE.begin(), WERTE.end() - 1})));
}

// A tone on one channel of a surround file lands where that speaker stands; the others are silent.
TEST_F(WAV, SurroundFilesAreMixedDownToStereoBySpeakerPlace) {
  struct FALL {
    const char* WAS;
    int KANAELE;
    uint32_t MASKE;
    int TONKANAL;
    int SEITE;  // -1 left only, 1 right only, 0 both alike
  };
  const FALL FAELLE[] = {
      {"3 channels, centre", 3, 0, 2, 0},
      {"5.1, front left", 6, 0, 0, -1},
      {"5.1, rear right", 6, 0, 5, 1},
      {"7.1 by mask, side left", 8, 0x63F, 6, -1},
      {"4 channels by mask: centre, rear centre, left, right", 4, 0x4 | 0x100 | 0x200 | 0x400, 0, 0},
  };
  for (const FALL& F : FAELLE) {
    std::vector<int16_t> WERTE(size_t(F.KANAELE) * 4000, 0);
    for (size_t I = 0; I < 4000; ++I) WERTE[I * F.KANAELE + F.TONKANAL] = int16_t(30000 * std::sin(0.07 * I));
    SAMPLE* S = WAVLADEN(DATEI("raum.wav", WAVDATEI({"24-bit", 1, 24, true}, F.KANAELE, 48000, WERTE, F.MASKE)).c_str());
    ASSERT_NE(S, nullptr) << F.WAS;
    EXPECT_NE(S->stereo, 0) << F.WAS;
    EXPECT_EQ(S->len, 4000u) << F.WAS;
    SEITEPRUEFEN(S, F.SEITE, 0, F.WAS);
    destroy_sample(S);
  }
}

// The same loudness on all eight channels comes out at that loudness: the mix-down neither clips
// nor wraps around.
TEST_F(WAV, EqualLoudnessOnEveryChannelKeepsItsLevel) {
  for (int16_t WERT : {int16_t(16000), int16_t(-32768), int16_t(32767)}) {
    std::vector<int16_t> WERTE(8 * 100, WERT);
    SAMPLE* S = WAVLADEN(DATEI("laut.wav", WAVDATEI({"16-bit", 1, 16, false}, 8, 44100, WERTE)).c_str());
    ASSERT_NE(S, nullptr);
    const uint16_t* D = static_cast<const uint16_t*>(S->data);
    for (unsigned long I = 0; I < 2 * S->len; ++I) ASSERT_NEAR(int(D[I]) - 0x8000, WERT, 2) << WERT << " at " << I;
    destroy_sample(S);
  }
}

TEST_F(WAV, LengthComesFromWhatTheFileHoldsAndStopsAtTenMinutes) {
  const WAVART A{"16-bit", 1, 16, false};
  const std::string GANZ = WAVDATEI(A, 1, 8000, REFERENZ(1000));
  // Cut short: the frames that are there.
  SAMPLE* S = WAVLADEN(DATEI("kurz.wav", GANZ.substr(0, GANZ.size() - 301)).c_str());
  ASSERT_NE(S, nullptr);
  EXPECT_EQ(S->len, 1000u - 151u);
  destroy_sample(S);
  // A data size of "unknown", as a recorder that never finished leaves it: up to the end.
  std::string OFFEN = GANZ;
  const size_t DATA = OFFEN.find("data");
  OFFEN.replace(DATA + 4, 4, "\xFF\xFF\xFF\xFF");
  S = WAVLADEN(DATEI("offen.wav", OFFEN).c_str());
  ASSERT_NE(S, nullptr);
  EXPECT_EQ(S->len, 1000u);
  destroy_sample(S);
  // Eleven minutes of 100 Hz: the first ten are kept.
  S = WAVLADEN(DATEI("lang.wav", WAVDATEI(A, 1, 100, REFERENZ(66000))).c_str());
  ASSERT_NE(S, nullptr);
  EXPECT_EQ(S->len, 60000u);
  destroy_sample(S);
}

TEST_F(WAV, DamagedHeadersGiveNoSample) {
  const WAVART A{"16-bit", 1, 16, false};
  const std::vector<int16_t> WERTE = REFERENZ(100);
  std::string DATEN;
  for (int16_t V : WERTE) WERTANHAENGEN(DATEN, V, A);
  std::string FALSCHEGUID = FMTCHUNK({"", 1, 16, true}, 1, 8000);
  FALSCHEGUID[30] = 'X';
  std::string RIESENCHUNK = "JUNK";
  LE(RIESENCHUNK, 0xFFFFFFF0u, 4);
  struct FALL {
    const char* WAS;
    std::string INHALT;
  };
  const FALL FAELLE[] = {
      {"empty", ""},
      {"text", "this is no sound at all"},
      {"RIFF without WAVE", "RIFF\x04\0\0\0AVI "s},
      {"no fmt chunk", RIFF(CHUNK("data", DATEN))},
      {"no data chunk", RIFF(CHUNK("fmt ", FMTCHUNK(A, 1, 8000)))},
      {"fmt chunk too short", RIFF(CHUNK("fmt ", FMTCHUNK(A, 1, 8000).substr(0, 14)) + CHUNK("data", DATEN))},
      {"extensible header cut short", RIFF(CHUNK("fmt ", FMTCHUNK({"", 1, 16, true}, 1, 8000).substr(0, 30)) + CHUNK("data", DATEN))},
      {"extensible header of another GUID", RIFF(CHUNK("fmt ", FALSCHEGUID) + CHUNK("data", DATEN))},
      {"12-bit", RIFF(CHUNK("fmt ", FMTCHUNK({"", 1, 12, false}, 1, 8000)) + CHUNK("data", DATEN))},
      {"64-bit float", RIFF(CHUNK("fmt ", FMTCHUNK({"", 3, 64, false}, 1, 8000)) + CHUNK("data", DATEN))},
      {"16-bit float", RIFF(CHUNK("fmt ", FMTCHUNK({"", 3, 16, false}, 1, 8000)) + CHUNK("data", DATEN))},
      {"compressed (ADPCM)", RIFF(CHUNK("fmt ", FMTCHUNK({"", 2, 16, false}, 1, 8000)) + CHUNK("data", DATEN))},
      {"no channels", RIFF(CHUNK("fmt ", FMTCHUNK(A, 0, 8000)) + CHUNK("data", DATEN))},
      {"nine channels", RIFF(CHUNK("fmt ", FMTCHUNK(A, 9, 8000)) + CHUNK("data", DATEN))},
      {"rate 0", RIFF(CHUNK("fmt ", FMTCHUNK(A, 1, 0)) + CHUNK("data", DATEN))},
      {"rate of four billion", RIFF(CHUNK("fmt ", FMTCHUNK(A, 1, 4000000000u)) + CHUNK("data", DATEN))},
      {"no data", RIFF(CHUNK("fmt ", FMTCHUNK(A, 1, 8000)) + CHUNK("data", ""))},
      {"less than one frame", RIFF(CHUNK("fmt ", FMTCHUNK(A, 2, 8000)) + CHUNK("data", "ab"))},
      {"a chunk claiming four gigabytes before the data", RIFF(CHUNK("fmt ", FMTCHUNK(A, 1, 8000)) + RIESENCHUNK + CHUNK("data", DATEN))},
      {"thousands of empty chunks before the data", RIFF(CHUNK("fmt ", FMTCHUNK(A, 1, 8000)) + [] {
         std::string V;
         for (int I = 0; I < 5000; ++I) V += CHUNK("JUNK", "");
         return V;
       }() + CHUNK("data", DATEN))},
  };
  for (const FALL& F : FAELLE) EXPECT_EQ(WAVLADEN(DATEI("kaputt.wav", F.INHALT).c_str()), nullptr) << F.WAS;
  EXPECT_EQ(WAVLADEN((ORDNER / "fehlt.wav").string().c_str()), nullptr);
  EXPECT_EQ(WAVLADEN(ORDNER.string().c_str()), nullptr);
  EXPECT_EQ(WAVLADEN(nullptr), nullptr);
}

// The game's one way to load a sound: WAV files in any letter case by the reader above, the others
// by Allegro's.
TEST_F(WAV, TheGamesSoundLoaderTakesWavFilesItsOwnWay) {
  const std::string DATEN = WAVDATEI({"24-bit", 1, 24, true}, 1, 8000, REFERENZ(500));
  for (const char* NAME : {"tief.wav", "TIEF.WAV"}) {
    SAMPLE* S = KLANGDATEILADEN(DATEI(NAME, DATEN));
    ASSERT_NE(S, nullptr) << NAME;
    EXPECT_EQ(S->len, 500u);
    destroy_sample(S);
  }
  EXPECT_EQ(load_sample((ORDNER / "tief.wav").string().c_str()), nullptr);
}

// VOC files go to the library's reader only when their first block's length covers its own header
// and lies within the file: found by the content fuzzer, a block of length 0 made the reader ask for
// a sample of -2 bytes.
TEST_F(WAV, VocFilesReachTheLibrarysReaderOnlyWithASaneFirstBlock) {
  auto KORPUS = [](const char* NAME) {
    std::ifstream EIN(std::string(STAKKO_QUELLORDNER) + "fuzz/korpus/voc/" + NAME, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(EIN), {});
  };
  for (const char* NAME : {"typ1.voc", "typ9.voc"}) {
    SAMPLE* S = KLANGDATEILADEN(DATEI(NAME, KORPUS(NAME)));
    ASSERT_NE(S, nullptr) << NAME;
    EXPECT_EQ(S->len, 64u) << NAME;
    destroy_sample(S);
  }
  const std::string TYP1 = KORPUS("typ1.voc"), TYP9 = KORPUS("typ9.voc");
  auto MIT = [](std::string S, size_t POS, const std::string& NEU) { return S.replace(POS, NEU.size(), NEU); };
  const std::pair<const char*, std::string> FAELLE[] = {
      {"a first block of length 0 (fuzzer)", MIT(TYP1, 27, std::string(3, '\0'))},
      {"a first block longer than the file", MIT(TYP1, 27, "\xFF\xFF\x7F")},
      {"type 9 shorter than its header", MIT(TYP9, 27, std::string("\x0B\0\0", 3))},
      {"type 9 of 12 bits", MIT(TYP9, 34, "\x0C")},
      // Found by the content fuzzer: less than one sample frame loaded as a sample of length 0.
      {"type 9 of 16 bits holding one byte (fuzzer)", MIT(TYP9, 27, std::string("\x0D\0\0", 3))},
      {"type 9 at 0 Hz", MIT(TYP9, 30, std::string(4, '\0'))},
      {"a block of another type first", MIT(TYP1, 26, "\x05")},
      {"cut inside the header", TYP1.substr(0, 30)},
  };
  for (const auto& [WAS, INHALT] : FAELLE) EXPECT_EQ(KLANGDATEILADEN(DATEI("kaputt.voc", INHALT)), nullptr) << WAS;
}

}  // namespace
