#pragma once
// Checks shared by the tests of the sound readers.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

// A mixed-down stereo sample of a tone that stood on one channel: SEITE -1 it must sound on the left
// only, 1 on the right only, 0 on both alike. The silent side may carry up to STILLE of mean level
// (lossy coding leaves a trace).
inline void SEITEPRUEFEN(SAMPLE* S, int SEITE, double STILLE, const char* WAS) {
  const uint16_t* D = static_cast<const uint16_t*>(S->data);
  double LINKS = 0, RECHTS = 0;
  for (unsigned long I = 0; I < S->len; ++I) {
    LINKS += std::abs(int(D[2 * I]) - 0x8000);
    RECHTS += std::abs(int(D[2 * I + 1]) - 0x8000);
  }
  LINKS /= S->len;
  RECHTS /= S->len;
  if (SEITE == 0) {
    EXPECT_GT(LINKS, 1000) << WAS;
    EXPECT_NEAR(LINKS, RECHTS, LINKS * 0.05) << WAS;
  } else {
    EXPECT_GT(SEITE < 0 ? LINKS : RECHTS, 1000) << WAS;
    EXPECT_LE(SEITE < 0 ? RECHTS : LINKS, STILLE) << WAS;
  }
}
