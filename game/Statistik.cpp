/*
 * Turns one game's counts into rates and printable numbers. The rates divide in floating point and
 * give 0 when their divisor is not positive, so a game with no ticks or pieces can still be shown.
 */
#include "game/Statistik.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "settings/TastenAbfragen.h"

SPIELSTATISTIK STATISTIK;

const uint8_t SPIELAKTIONEN[7] = {DREHELINKSTASTE, DREHERECHTSTASTE, SOFTDROPTASTE, HARDDROPTASTE,
                                  RESERVETASTE,    LINKSTASTE,       RECHTSTASTE};

double STEINEPROSEKUNDE(const SPIELSTATISTIK& S) {
  // STATISTIKTAKT is a double, so nothing is cut here: 50 pieces in 1800 ticks give 50 * 60 / 1800
  // = 1.666, which ZWEISTELLIG writes as 1.66.
  return S.TICKS > 0 ? S.STEINE * STATISTIKTAKT / S.TICKS : 0.0;
}

double TASTENPROSTEIN(const SPIELSTATISTIK& S) {
  return S.STEINE > 0 ? static_cast<double>(S.TASTEN) / S.STEINE : 0.0;
}

double REIHENPROMINUTE(const SPIELSTATISTIK& S) {
  return S.TICKS > 0 ? S.REIHEN * STATISTIKTAKT * 60.0 / S.TICKS : 0.0;
}

int32_t TSPINSUMME(const SPIELSTATISTIK& S) { return S.TSPINS[0] + S.TSPINS[1] + S.TSPINS[2] + S.TSPINS[3]; }

std::string ZWEISTELLIG(double WERT) {
  // Cut, not rounded, like the clock: 1.999 is 1.99. The small nudge keeps 0.29 from showing as 0.28.
  const int64_t HUNDERTSTEL = static_cast<int64_t>(std::floor(std::max(WERT, 0.0) * 100.0 + 1e-6));
  char TEXT[32];
  std::snprintf(TEXT, sizeof TEXT, "%lld.%02lld", static_cast<long long>(HUNDERTSTEL / 100),
                static_cast<long long>(HUNDERTSTEL % 100));
  return TEXT;
}
