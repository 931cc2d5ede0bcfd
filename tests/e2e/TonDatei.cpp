// Writes a long Ogg Vorbis file of one quiet sine tone, as the whole-program scenarios and the
// benchmarks put it into the custom music folder: stakko_tondatei FILE MINUTES RATE HERTZ [CHANNELS],
// the same tone on every channel.
// Generated when needed, so that no file of megabytes is kept in the repository.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/klang/Ausgabe.h"

int main(int ANZAHL, char** ARGUMENTE) {
  if (ANZAHL != 5 && ANZAHL != 6) return 2;
  const int KANAELE = ANZAHL == 6 ? std::atoi(ARGUMENTE[5]) : 1;
  const double MINUTEN = std::atof(ARGUMENTE[2]);
  const int RATE = std::atoi(ARGUMENTE[3]);
  const double HERTZ = std::atof(ARGUMENTE[4]);
  const size_t FRAMES = static_cast<size_t>(MINUTEN * 60 * RATE);
  std::vector<float> TON(FRAMES);
  for (size_t I = 0; I < FRAMES; ++I) TON[I] = 0.3f * static_cast<float>(std::sin(2 * M_PI * HERTZ * I / RATE));
  // The lowest quality: a pure tone stays pure, and twenty minutes stay a few megabytes.
  return OGGSCHREIBEN(ARGUMENTE[1], std::vector<const float*>(KANAELE, TON.data()), FRAMES, RATE, -0.1f) ? 0 : 1;
}
