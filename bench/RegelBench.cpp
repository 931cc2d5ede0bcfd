// One game tick with random input, over as many games as the run needs.
#include <benchmark/benchmark.h>

#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <random>

#include "app/SpielMain.h"
#include "game/SpielLogik.h"
#include "settings/TastenAbfragen.h"

namespace {

void SPIELBEGINNEN(std::mt19937& WUERFEL) {
  SPIELTYP = static_cast<int32_t>(WUERFEL() % 2);
  STARTLEVEL = LEVEL = 1 + static_cast<int32_t>(WUERFEL() % 10);
  STARTHOEHE = 0;
  PUNKTZAHL = 0;
  REIHEN = SPIELTYP == 0 ? 0 : 40;
  FELDFUELLEN();
  AKTUELLERSTEIN = SCHATTENSTEIN = RESERVESTEIN = LEERERSTEIN;
  SPIELMODUS = MODUSSPIELEN;
  UNTERMODUS = PHASENEUESSPIEL;
}

void BM_SPIELTICK(benchmark::State& STATE) {
  install_allegro(SYSTEM_NONE, &errno, atexit);
  ZUFALLSTARTEN(1);
  std::mt19937 WUERFEL(2);
  SPIELBEGINNEN(WUERFEL);
  // The play actions only; a pause would open its box.
  static const uint8_t AKTIONEN[] = {DREHELINKSTASTE, DREHERECHTSTASTE, SOFTDROPTASTE, HARDDROPTASTE,
                                     RESERVETASTE,    LINKSTASTE,       RECHTSTASTE};
  for (auto _ : STATE) {
    const uint32_t WURF = WUERFEL();
    for (int32_t I = 0; I < 7; I++) {
      int32_t& ZAEHLER = TASTENLAENGE[AKTIONEN[I]];
      ZAEHLER = (WURF >> (4 * I)) % 16 < 3 ? ZAEHLER + 1 : 0;
    }
    STAKKOLOGIK();
    if (SPIELMODUS != MODUSSPIELEN) SPIELBEGINNEN(WUERFEL);
  }
}

}  // namespace

BENCHMARK(BM_SPIELTICK);
