// The sound generator's core: where notes land on the beat grid, how a looping mix wraps the tails
// of its last notes into its loop start (and cuts the intro's at the loop start), echoes that wrap
// the same way, and the WAV writer as Allegro reads it.
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <string>

#include "tools/klang/Ausgabe.h"
#include "tools/klang/Noten.h"
#include "tools/klang/Synth.h"

namespace {

// A plain sine with a hard-edged envelope: sound exactly while the note lasts.
KLANGFARBE SINUSTON() {
  KLANGFARBE K;
  K.WELLE = SINUS;
  K.A = 0.001f, K.D = 0.01f, K.S = 1.0f, K.R = 0.002f;
  K.LAUTSTAERKE = 0.5f, K.HALL = 0.0f;
  return K;
}

double ENERGIE(const MISCHPULT& M, int64_t VON, int64_t BIS) {
  double SUMME = 0;
  for (int64_t I = VON; I < BIS; ++I) SUMME += double(M.L[I]) * M.L[I] + double(M.R[I]) * M.R[I];
  return SUMME;
}

bool KLINGT(const MISCHPULT& M, int64_t VON, int64_t BIS) { return ENERGIE(M, VON, BIS) > 1e-3; }
bool STILL(const MISCHPULT& M, int64_t VON, int64_t BIS) { return ENERGIE(M, VON, BIS) < 1e-9; }

TEST(KLANGMISCHPULT, TailPastTheEndWrapsIntoTheLoopAndIsDroppedWithoutOne) {
  MISCHPULT SCHLEIFE = MISCHPULTANLEGEN(44100, 0);
  NOTESPIELEN(SCHLEIFE, SINUSTON(), 40000, 8000, 69, 1.0f);
  EXPECT_TRUE(KLINGT(SCHLEIFE, 40000, 44100));
  EXPECT_TRUE(KLINGT(SCHLEIFE, 0, 3500));       // the last 3900 frames of the note
  EXPECT_TRUE(STILL(SCHLEIFE, 4500, 40000));

  MISCHPULT EINMAL = MISCHPULTANLEGEN(44100, -1);
  NOTESPIELEN(EINMAL, SINUSTON(), 40000, 8000, 69, 1.0f);
  EXPECT_TRUE(KLINGT(EINMAL, 40000, 44100));
  EXPECT_TRUE(STILL(EINMAL, 0, 40000));
}

// An intro note that rings into the loop stops at the loop start: from there the loop's own end rings
// on, identical on the first pass and every later one. A note of the loop's end wraps to its start.
TEST(KLANGMISCHPULT, IntroNotesStopAtTheLoopStartLoopNotesWrapToIt) {
  MISCHPULT M = MISCHPULTANLEGEN(20000, 10000);
  NOTESPIELEN(M, SINUSTON(), 9000, 3000, 69, 1.0f);
  EXPECT_TRUE(KLINGT(M, 9000, 10000));
  EXPECT_TRUE(STILL(M, 10000, 20000));
  NOTESPIELEN(M, SINUSTON(), 19000, 3000, 69, 1.0f);
  EXPECT_TRUE(KLINGT(M, 10000, 11800));
  EXPECT_TRUE(STILL(M, 12200, 19000));
  EXPECT_TRUE(STILL(M, 0, 9000));               // nothing wraps into the intro
}

TEST(KLANGMISCHPULT, EchoOfTheLoopsEndSoundsAtItsStart) {
  MISCHPULT M = MISCHPULTANLEGEN(44100, 0);
  KLANGFARBE K = SINUSTON();
  K.HALL = 1.0f;
  NOTESPIELEN(M, K, 42000, 1000, 69, 1.0f);
  RAUMKLANG RAUM;
  RAUM.ECHOZEIT = 0.1f, RAUM.HALLANTEIL = 0.0f;
  RAUMANWENDEN(M, RAUM);
  // The first repeat comes 4410 frames after the note: 2100 frames after the wrap.
  EXPECT_LT(ENERGIE(M, 500, 2000), ENERGIE(M, 2300, 3300) / 1000);
  EXPECT_TRUE(KLINGT(M, 2300, 3300));
}

// 120 beats a minute: 22050 frames a beat. "c5 - . e5" on a one-beat grid: c5 held for two beats,
// a beat of rest, e5 on the fourth beat.
TEST(KLANGNOTEN, NotesHoldsAndRestsLandOnTheGrid) {
  STUECK S = STUECKANLEGEN(120, 4, 0, 1, 0);
  EXPECT_EQ(S.M.LAENGE, 4 * 22050);
  EXPECT_EQ(BEATZUFRAME(S, 2.5), 55125);
  MELODIE(S, SINUSTON(), 0, 1, "c5 - . | e5");
  EXPECT_TRUE(KLINGT(S.M, 0, 22050));
  EXPECT_TRUE(KLINGT(S.M, 22050, 40000));        // held
  EXPECT_TRUE(STILL(S.M, 46000, 66150));         // the rest, after the release
  EXPECT_TRUE(KLINGT(S.M, 66150, 4 * 22050));
}

TEST(KLANGNOTEN, DrumLinesHitOnlyWhereMarked) {
  STUECK S = STUECKANLEGEN(120, 4, 0, 1, 0);
  TROMMELN(S, HAT, 0, 1, ". x . .");
  EXPECT_TRUE(STILL(S.M, 0, 22050));
  EXPECT_TRUE(KLINGT(S.M, 22050, 25000));
  EXPECT_TRUE(STILL(S.M, 26000, 4 * 22050));
}

TEST(KLANGAUSGABE, WavFilesReadBackAsSixteenBitMonoSamples) {
  ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
  const std::string PFAD =
      (std::filesystem::temp_directory_path() / ("stakko_klang_" + std::to_string(getpid()) + ".wav")).string();
  ASSERT_TRUE(WAVSCHREIBEN(PFAD, {0.0f, 0.5f, -0.5f, 1.0f, -2.0f}, 22050));
  SAMPLE* S = load_sample(PFAD.c_str());
  std::filesystem::remove(PFAD);
  ASSERT_NE(S, nullptr);
  EXPECT_EQ(S->bits, 16);
  EXPECT_EQ(S->stereo, 0);
  EXPECT_EQ(S->freq, 22050);
  ASSERT_EQ(S->len, 5u);
  const uint16_t* WERTE = static_cast<const uint16_t*>(S->data);
  // Allegro's unsigned form: silence at 0x8000; values beyond full scale are held at it.
  EXPECT_EQ(WERTE[0], 0x8000);
  EXPECT_EQ(WERTE[1], 0x8000 + 16384);
  EXPECT_EQ(WERTE[2], 0x8000 - 16384);
  EXPECT_EQ(WERTE[3], 0x8000 + 32767);
  EXPECT_EQ(WERTE[4], 0x8000 - 32767);
  destroy_sample(S);
}

}  // namespace
