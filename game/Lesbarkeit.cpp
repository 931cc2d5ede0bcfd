/*
 * Compares two colours by their linear light and lightens one towards white, a sixteenth at a
 * time, until it reads against the well.
 */
#include "game/Lesbarkeit.h"

#include <cmath>

namespace {

// A channel's share of the light: the sRGB curve undone.
double LINEAR(int32_t KANAL) {
  const double C = KANAL / 255.0;
  return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
}

double LEUCHTDICHTE(int32_t F) {
  return 0.2126 * LINEAR((F >> 16) & 0xFF) + 0.7152 * LINEAR((F >> 8) & 0xFF) + 0.0722 * LINEAR(F & 0xFF);
}

}  // namespace

double KONTRAST(int32_t A, int32_t B) {
  const double LA = LEUCHTDICHTE(A), LB = LEUCHTDICHTE(B);
  // Lighter over darker makes the argument order irrelevant; the 0.05 keeps black from dividing by
  // zero.
  return (std::fmax(LA, LB) + 0.05) / (std::fmin(LA, LB) + 0.05);
}

int32_t AUFGEHELLT(int32_t F, int32_t SECHZEHNTEL) {
  // The division cuts: channel 0 gives 127 at 8 sixteenths, exactly 255 at 16.
  auto HELLER = [SECHZEHNTEL](int32_t K) { return K + (255 - K) * SECHZEHNTEL / 16; };
  return (HELLER((F >> 16) & 0xFF) << 16) | (HELLER((F >> 8) & 0xFF) << 8) | HELLER(F & 0xFF);
}

int32_t LESBAREFARBE(int32_t F) {
  // Starting at 0 returns a colour that already reads unchanged.
  for (int32_t S = 0; S < 16; ++S)
    if (KONTRAST(AUFGEHELLT(F, S), SCHACHTFARBE) >= STEINKONTRAST) return AUFGEHELLT(F, S);
  return AUFGEHELLT(F, 16);
}
