// One game tick with random input, over as many games as the run needs.
#include <benchmark/benchmark.h>

#include <random>

#include "game/SpielLogik.h"
#include "settings/TastenAbfragen.h"

namespace {

void SPIELBEGINNEN(std::mt19937& WUERFEL) {
  const int32_t TYP = static_cast<int32_t>(WUERFEL() % 2);
  SPIELZURUECKSETZEN(TYP, 1 + static_cast<int32_t>(WUERFEL() % 10), 0);
}

void BM_SPIELTICK(benchmark::State& STATE) {
  ZUFALLSTARTEN(1);
  std::mt19937 WUERFEL(2);
  SPIELBEGINNEN(WUERFEL);
  // The play actions: the pause is not the rules' business.
  static const uint8_t AKTIONEN[] = {DREHELINKSTASTE, DREHERECHTSTASTE, SOFTDROPTASTE, HARDDROPTASTE,
                                     RESERVETASTE,    LINKSTASTE,       RECHTSTASTE};
  for (auto _ : STATE) {
    const uint32_t WURF = WUERFEL();
    for (int32_t I = 0; I < 7; I++) {
      int32_t& ZAEHLER = TASTENLAENGE[AKTIONEN[I]];
      ZAEHLER = (WURF >> (4 * I)) % 16 < 3 ? ZAEHLER + 1 : 0;
    }
    if (STAKKOLOGIK() != AUSGANGOFFEN) SPIELBEGINNEN(WUERFEL);
  }
}

}  // namespace

BENCHMARK(BM_SPIELTICK);
