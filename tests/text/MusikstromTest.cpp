// Music that plays from its file: for every kind of file and channel count the frames a track gives
// while it plays are the frames of the whole file, the same across the ends of every piece read and
// across the loop point, again and again; the ring is filled half by half as the voice leaves a half;
// a file that breaks off while it plays ends the music; a track keeps only its ring in memory.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/SpielAnzeigeHilfen.h"
#include "text/Musikstrom.h"
#include "text/Ressourcen.h"
#include "text/VorbisFile.h"
#include "tools/klang/Ausgabe.h"

namespace {

namespace fs = std::filesystem;

void LE(std::string& Z, uint32_t W, int BYTES) {
  for (int I = 0; I < BYTES; ++I) Z += char(W >> (8 * I));
}

// A sound that differs in every frame and on every channel, so that a frame out of place shows.
float KLANGWERT(size_t FRAME, int KANAL) {
  return 0.4f * static_cast<float>(std::sin(0.013 * FRAME * (KANAL + 1) + KANAL)) + 0.05f * ((FRAME * 7 + KANAL) % 5);
}

std::string WAVDATEI(int KANAELE, int BITS, uint16_t FORMAT, size_t FRAMES, uint32_t RATE) {
  std::string D;
  for (size_t I = 0; I < FRAMES; ++I)
    for (int K = 0; K < KANAELE; ++K) {
      const float W = KLANGWERT(I, K);
      if (FORMAT == 3) {
        uint32_t ROH;
        std::memcpy(&ROH, &W, 4);
        LE(D, ROH, 4);
      } else if (BITS == 8) {
        D += char(int(W * 127) + 128);
      } else {
        LE(D, uint32_t(int32_t(W * 32767) * (1 << (BITS - 16))), BITS / 8);
      }
    }
  std::string F;
  LE(F, FORMAT, 2);
  LE(F, KANAELE, 2);
  LE(F, RATE, 4);
  LE(F, RATE * KANAELE * BITS / 8, 4);
  LE(F, KANAELE * BITS / 8, 2);
  LE(F, BITS, 2);
  std::string Z = "RIFF";
  LE(Z, uint32_t(4 + 8 + F.size() + 8 + D.size()), 4);
  Z += "WAVEfmt ";
  LE(Z, uint32_t(F.size()), 4);
  Z += F + "data";
  LE(Z, uint32_t(D.size()), 4);
  return Z + D;
}

// A VOC file of one block: type 1 (8-bit mono, the rate as a byte) or type 9.
std::string VOCDATEI(int TYP, int KANAELE, int BITS, size_t FRAMES, uint32_t RATE) {
  std::string D;
  for (size_t I = 0; I < FRAMES; ++I)
    for (int K = 0; K < KANAELE; ++K) {
      const float W = KLANGWERT(I, K);
      if (BITS == 8)
        D += char(int(W * 127) + 128);
      else
        LE(D, uint32_t(int32_t(W * 32767)), 2);
    }
  std::string Z("Creative Voice File\x1A", 20);
  LE(Z, 0x1A, 2);
  LE(Z, 0x010A, 2);
  LE(Z, 0x1129, 2);
  Z += char(TYP);
  if (TYP == 1) {
    LE(Z, uint32_t(D.size() + 2), 3);
    Z += char(256 - 1000000 / RATE);
    Z += char(0);
  } else {
    LE(Z, uint32_t(D.size() + 12), 3);
    LE(Z, RATE, 4);
    Z += char(BITS);
    Z += char(KANAELE);
    LE(Z, BITS == 16 ? 4 : 0, 2);
    LE(Z, 0, 4);
  }
  return Z + D + char(0);
}

bool OGGDATEI(const std::string& PFAD, int KANAELE, size_t FRAMES, int RATE) {
  std::vector<std::vector<float>> WERTE(KANAELE, std::vector<float>(FRAMES));
  std::vector<const float*> ZEIGER;
  for (int K = 0; K < KANAELE; ++K) {
    for (size_t I = 0; I < FRAMES; ++I) WERTE[K][I] = KLANGWERT(I, K);
    ZEIGER.push_back(WERTE[K].data());
  }
  return OGGSCHREIBEN(PFAD, ZEIGER, FRAMES, RATE, 0.3f);
}

class Musikstrom : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(32);
    OGGREGISTRIEREN();
    KLANG::EINRICHTEN();
  }
  void SetUp() override {
    ORDNER = fs::temp_directory_path() / ("stakko_musikstrom_" + std::to_string(getpid()));
    fs::create_directories(ORDNER);
  }
  void TearDown() override {
    for (SAMPLE* S : TRACKS) MUSIKFREIGEBEN(S);
    for (SAMPLE* S : GANZE) destroy_sample(S);
    fs::remove_all(ORDNER);
  }
  std::string DATEI(const std::string& NAME, const std::string& INHALT) {
    const std::string PFAD = (ORDNER / NAME).string();
    std::ofstream(PFAD, std::ios::binary) << INHALT;
    return PFAD;
  }
  SAMPLE* TRACK(const std::string& PFAD) {
    SAMPLE* S = MUSIKSTUECKLADEN(PFAD);
    if (S) TRACKS.push_back(S);
    return S;
  }
  SAMPLE* GANZ(const std::string& PFAD) {
    SAMPLE* S = KLANGDATEILADEN(PFAD);
    if (S) GANZE.push_back(S);
    return S;
  }
  fs::path ORDNER;
  std::vector<SAMPLE*> TRACKS, GANZE;
};

int32_t FRAMEBREITE(const SAMPLE* S) { return (S->stereo ? 2 : 1) * (S->bits / 8); }

// The bytes of frame NR of the whole sample.
std::string FRAMEVON(const SAMPLE* S, int64_t NR) {
  const int32_t B = FRAMEBREITE(S);
  return std::string(static_cast<const char*>(S->data) + NR * B, B);
}

// Frame I of what a track looping from SCHLEIFE plays: the first to the last, then from the loop point on.
int64_t GESPIELT(int64_t I, int64_t LAENGE, int64_t SCHLEIFE) {
  return I < LAENGE ? I : SCHLEIFE + (I - LAENGE) % (LAENGE - SCHLEIFE);
}

// The frames of the track from where it stands, read in pieces of the sizes given in turn, compared
// frame by frame with the whole sample; the number of the first frame that differs, -1 when none.
int64_t ERSTERFEHLER(SAMPLE* TRACK, const SAMPLE* GANZ, int64_t AB, int64_t FRAMES, const std::vector<int64_t>& STUECKE) {
  const int32_t B = FRAMEBREITE(GANZ);
  std::string PUFFER;
  int64_t I = AB;
  for (size_t N = 0; I < AB + FRAMES; ++N) {
    const int64_t STUECK = std::min(STUECKE[N % STUECKE.size()], AB + FRAMES - I);
    PUFFER.assign(static_cast<size_t>(STUECK * B), '\0');
    if (MUSIKWEITERLESEN(TRACK, &PUFFER[0], STUECK) != STUECK) return I;
    for (int64_t K = 0; K < STUECK; ++K, ++I)
      if (PUFFER.compare(size_t(K * B), size_t(B), FRAMEVON(GANZ, GESPIELT(I, MUSIKLAENGE(TRACK), MUSIKSCHLEIFE(TRACK)))) != 0)
        return I;
  }
  return -1;
}

TEST_F(Musikstrom, EveryKindAndChannelCountPlaysTheWholeFilesFramesAcrossPiecesAndTheLoopPoint) {
  struct FALL {
    const char* NAME;
    std::string PFAD;
  };
  const size_t FRAMES = 30011;
  std::vector<FALL> FAELLE = {
      {"8-bit mono WAV", DATEI("a.wav", WAVDATEI(1, 8, 1, FRAMES, 22050))},
      {"8-bit stereo WAV", DATEI("b.wav", WAVDATEI(2, 8, 1, FRAMES, 22050))},
      {"16-bit mono WAV", DATEI("c.wav", WAVDATEI(1, 16, 1, FRAMES, 44100))},
      {"16-bit stereo WAV", DATEI("d.wav", WAVDATEI(2, 16, 1, FRAMES, 48000))},
      {"24-bit stereo WAV", DATEI("e.wav", WAVDATEI(2, 24, 1, FRAMES, 44100))},
      {"float mono WAV", DATEI("f.wav", WAVDATEI(1, 32, 3, FRAMES, 32000))},
      {"six-channel WAV", DATEI("g.wav", WAVDATEI(6, 16, 1, FRAMES, 44100))},
      {"VOC block 1", DATEI("h.voc", VOCDATEI(1, 1, 8, FRAMES, 10000))},
      {"VOC block 9, 8-bit", DATEI("i.voc", VOCDATEI(9, 1, 8, FRAMES, 22050))},
      {"VOC block 9, 16-bit", DATEI("j.voc", VOCDATEI(9, 1, 16, FRAMES, 22050))},
  };
  for (int KANAELE : {1, 2, 6}) {
    const std::string PFAD = (ORDNER / ("k" + std::to_string(KANAELE) + ".ogg")).string();
    ASSERT_TRUE(OGGDATEI(PFAD, KANAELE, FRAMES, 44100));
    FAELLE.push_back({KANAELE == 1 ? "mono Ogg" : KANAELE == 2 ? "stereo Ogg" : "six-channel Ogg", PFAD});
  }
  for (const FALL& F : FAELLE) {
    SAMPLE* G = GANZ(F.PFAD);
    SAMPLE* T = TRACK(F.PFAD);
    ASSERT_NE(G, nullptr) << F.NAME;
    ASSERT_NE(T, nullptr) << F.NAME;
    EXPECT_EQ(MUSIKLAENGE(T), int64_t(G->len)) << F.NAME;
    EXPECT_EQ(T->bits, G->bits) << F.NAME;
    EXPECT_EQ(T->stereo != 0, G->stereo != 0) << F.NAME;
    EXPECT_EQ(T->freq, G->freq) << F.NAME;
    // The loop point in the middle of a decoder's packet, and the loop run three times over.
    MUSIKSCHLEIFESETZEN(T, 12345);
    ASSERT_GE(MUSIKSTUECKSPIELEN(T, 255), 0) << F.NAME;
    // The ring holds the track's first frames when the voice starts.
    for (int64_t I : {int64_t(0), int64_t(T->len / 2), int64_t(T->len - 1)})
      EXPECT_EQ(std::string(static_cast<const char*>(T->data) + I * FRAMEBREITE(T), FRAMEBREITE(T)), FRAMEVON(G, I))
          << F.NAME << " ring frame " << I;
    const int64_t WEITER = 3 * MUSIKLAENGE(T) - 2 * 12345;
    EXPECT_EQ(ERSTERFEHLER(T, G, T->len, WEITER, {1, 4095, 7, 4096, 1023, 12000}), -1) << F.NAME;
    MUSIKSTUECKSTOPPEN(T);
  }
  // The library's reader takes no VOC file of two channels, so no track is made of one either.
  for (int BITS : {8, 16}) {
    const std::string PFAD = DATEI("stereo" + std::to_string(BITS) + ".voc", VOCDATEI(9, 2, BITS, FRAMES, 22050));
    EXPECT_EQ(GANZ(PFAD), nullptr) << BITS;
    EXPECT_EQ(TRACK(PFAD), nullptr) << BITS;
  }
}

TEST_F(Musikstrom, TheVoiceLeavingAHalfOfTheRingGetsThatHalfFilledWithWhatFollows) {
  const std::string PFAD = DATEI("lied.wav", WAVDATEI(2, 16, 1, 40000, 22050));
  SAMPLE* G = GANZ(PFAD);
  SAMPLE* T = TRACK(PFAD);
  ASSERT_NE(T, nullptr);
  MUSIKSCHLEIFESETZEN(T, 30000);
  const int STIMME = MUSIKSTUECKSPIELEN(T, 200);
  ASSERT_GE(STIMME, 0);
  EXPECT_TRUE(KLANG::SPIELTINSCHLEIFE(T));
  const int64_t HALB = T->len / 2;
  const int32_t B = FRAMEBREITE(T);
  // Where in what the track plays each half of the ring begins, and the next frame to decode.
  int64_t ANFANG[2] = {0, HALB};
  int64_t GEFUELLT = 2 * HALB;
  int32_t NAECHSTE = 0;
  // The voice goes round the ring eight times, in steps of a seventh of a half.
  for (int64_t SCHRITT = 0; SCHRITT < 8 * 14; ++SCHRITT) {
    const int64_t POSITION = (SCHRITT * HALB / 7) % T->len;
    KLANG::POSITION[STIMME] = static_cast<int>(POSITION);
    MUSIKNACHFUELLEN(1);
    // Once the voice has left a half, that half holds the frames that follow the other one.
    if ((POSITION >= HALB ? 1 : 0) != NAECHSTE) {
      ANFANG[NAECHSTE] = GEFUELLT;
      GEFUELLT += HALB;
      NAECHSTE ^= 1;
    }
    for (int32_t H = 0; H < 2; ++H)
      for (int64_t K : {int64_t(0), HALB / 2, HALB - 1})
        ASSERT_EQ(std::string(static_cast<const char*>(T->data) + (H * HALB + K) * B, B),
                  FRAMEVON(G, GESPIELT(ANFANG[H] + K, 40000, 30000)))
            << "step " << SCHRITT << " position " << POSITION << " half " << H << " frame " << K;
  }
  EXPECT_GT(GEFUELLT, 40000 + 10000) << "the voice went past the loop point";
}

// A trophy's fanfare plays once: the voice, going round the ring while the refill follows it, plays
// the whole file's frames, then only silence, and stops within a half of the last frame. The last
// frame in the first half of the first fill, in its second half, at the very end of a half, and
// rounds later; WAV and Ogg.
TEST_F(Musikstrom, ATrackPlayedOncePlaysTheWholeFilesFramesThenSilenceAndStops) {
  constexpr int64_t HALB = 11025;  // a quarter second at 44.1 kHz
  struct FALL {
    const char* NAME;
    std::string PFAD;
  };
  std::vector<FALL> FAELLE = {
      {"shorter than a half", DATEI("a.wav", WAVDATEI(2, 16, 1, HALB / 3, 44100))},
      {"ends in the first fill's second half", DATEI("b.wav", WAVDATEI(2, 16, 1, HALB + 777, 44100))},
      {"ends at the end of a half", DATEI("c.wav", WAVDATEI(2, 16, 1, 3 * HALB, 44100))},
      {"8-bit mono, rounds later", DATEI("d.wav", WAVDATEI(1, 8, 1, 7 * HALB + 5, 44100))},
  };
  const std::string OGG = (ORDNER / "fanfare.ogg").string();
  ASSERT_TRUE(OGGDATEI(OGG, 2, 5 * HALB + 1234, 44100));
  FAELLE.push_back({"stereo Ogg", OGG});
  for (const FALL& F : FAELLE) {
    SAMPLE* G = GANZ(F.PFAD);
    SAMPLE* T = TRACK(F.PFAD);
    ASSERT_NE(G, nullptr) << F.NAME;
    ASSERT_NE(T, nullptr) << F.NAME;
    ASSERT_EQ(int64_t(T->len), 2 * HALB) << F.NAME;
    const int STIMME = MUSIKSTUECKSPIELEN(T, 255, true);
    ASSERT_GE(STIMME, 0) << F.NAME;
    const int32_t B = FRAMEBREITE(T);
    const std::string STILLE = B == 1 ? std::string(1, '\x80') : std::string("\x00\x80\x00\x80", B);
    // What the mixer takes from the ring as the voice moves on in steps of a seventh of a half.
    std::string GEHOERT;
    int64_t POSITION = 0;
    for (int SCHRITT = 0; SCHRITT < 400 && KLANG::LAEUFT[STIMME]; ++SCHRITT) {
      const int64_t WEITER = POSITION + HALB / 7;
      for (int64_t P = POSITION; P < WEITER; ++P)
        GEHOERT.append(static_cast<const char*>(T->data) + (P % (2 * HALB)) * B, B);
      POSITION = WEITER;
      KLANG::POSITION[STIMME] = static_cast<int>(POSITION % (2 * HALB));
      MUSIKNACHFUELLEN(1);
    }
    EXPECT_FALSE(KLANG::LAEUFT[STIMME]) << F.NAME << ": the voice did not stop";
    const int64_t GEHOERTEFRAMES = int64_t(GEHOERT.size()) / B;
    ASSERT_GE(GEHOERTEFRAMES, int64_t(G->len)) << F.NAME << ": stopped before the end";
    EXPECT_LE(GEHOERTEFRAMES, int64_t(G->len) + HALB + HALB / 7) << F.NAME << ": stopped late";
    EXPECT_EQ(GEHOERT.compare(0, G->len * B, static_cast<const char*>(G->data), G->len * B), 0) << F.NAME;
    for (int64_t I = G->len; I < GEHOERTEFRAMES; ++I)
      ASSERT_EQ(GEHOERT.compare(size_t(I * B), size_t(B), STILLE), 0) << F.NAME << ": frame " << I << " after the end";
    MUSIKSTUECKSTOPPEN(T);
  }
}

TEST_F(Musikstrom, AFileThatBreaksOffWhileItPlaysEndsTheMusicAndNothingElse) {
  const std::string PFAD = DATEI("kurz.wav", WAVDATEI(2, 16, 1, 60000, 22050));
  SAMPLE* T = TRACK(PFAD);
  ASSERT_NE(T, nullptr);
  const int STIMME = MUSIKSTUECKSPIELEN(T, 200);
  ASSERT_GE(STIMME, 0);
  // The file loses its second half while the first plays.
  fs::resize_file(PFAD, 44 + 25000 * 4);
  const std::string VORHER(static_cast<const char*>(T->data), T->len * 4);
  int64_t HALBEN = 0;
  for (int RUNDE = 0; RUNDE < 12; ++RUNDE) {
    KLANG::POSITION[STIMME] = RUNDE % 2 == 0 ? static_cast<int>(T->len / 2) : 0;
    MUSIKNACHFUELLEN(1);
    if (KLANG::LAEUFT[STIMME]) ++HALBEN;
  }
  EXPECT_FALSE(KLANG::LAEUFT[STIMME]) << "the music still plays";
  EXPECT_LT(HALBEN, 12);
  // A damaged Ogg file: its pages past the first kilobytes overwritten.
  const std::string OGG = (ORDNER / "kaputt.ogg").string();
  ASSERT_TRUE(OGGDATEI(OGG, 2, 200000, 44100));
  SAMPLE* O = TRACK(OGG);
  ASSERT_NE(O, nullptr);
  const int OSTIMME = MUSIKSTUECKSPIELEN(O, 200);
  ASSERT_GE(OSTIMME, 0);
  {
    std::fstream DATEI(OGG, std::ios::in | std::ios::out | std::ios::binary);
    DATEI.seekp(static_cast<std::streamoff>(fs::file_size(OGG) / 3));
    DATEI << std::string(static_cast<size_t>(fs::file_size(OGG) / 3), '\x5A');
  }
  for (int RUNDE = 0; RUNDE < 60 && KLANG::LAEUFT[OSTIMME]; ++RUNDE) {
    KLANG::POSITION[OSTIMME] = RUNDE % 2 == 0 ? static_cast<int>(O->len / 2) : 0;
    MUSIKNACHFUELLEN(1);
  }
  EXPECT_FALSE(KLANG::LAEUFT[OSTIMME]) << "the damaged Ogg still plays";
}

TEST_F(Musikstrom, AnHourLongTrackKeepsOnlyItsRingAndPlaysPastTenMinutes) {
  // An hour of 8-bit mono at 8 kHz: 28.8 million frames, far past the whole readers' ten minutes.
  const int64_t FRAMES = 8000LL * 3600;
  std::string KOPF = WAVDATEI(1, 8, 1, 0, 8000);
  KOPF.replace(KOPF.size() - 4, 4, std::string("\0\0\0\0", 4));
  std::string GROESSE;
  LE(GROESSE, uint32_t(FRAMES), 4);
  KOPF.replace(KOPF.size() - 4, 4, GROESSE);
  const std::string PFAD = DATEI("stunde.wav", KOPF);
  fs::resize_file(PFAD, KOPF.size() + FRAMES);
  {
    std::fstream DATEI(PFAD, std::ios::in | std::ios::out | std::ios::binary);
    DATEI.seekp(static_cast<std::streamoff>(KOPF.size() + FRAMES - 3));
    DATEI << "xyz";
  }
  SAMPLE* T = TRACK(PFAD);
  ASSERT_NE(T, nullptr);
  EXPECT_EQ(MUSIKLAENGE(T), FRAMES);
  EXPECT_LE(T->len, 8000u);
  ASSERT_GE(MUSIKSTUECKSPIELEN(T, 255), 0);
  // Skipped forward through the whole hour a megaframe at a time (the file is sparse zeros).
  std::string PUFFER(1 << 20, '\0');
  int64_t GELESEN = T->len;
  while (GELESEN + int64_t(PUFFER.size()) < FRAMES - 3) {
    ASSERT_EQ(MUSIKWEITERLESEN(T, &PUFFER[0], PUFFER.size()), int64_t(PUFFER.size()));
    GELESEN += PUFFER.size();
  }
  ASSERT_EQ(MUSIKWEITERLESEN(T, &PUFFER[0], FRAMES - GELESEN), FRAMES - GELESEN);
  EXPECT_EQ(PUFFER.substr(size_t(FRAMES - GELESEN - 3), 3), "xyz") << "the hour's last frames";
}

}  // namespace
