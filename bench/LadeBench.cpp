// How long the start-up's asset load takes and how much memory the loaded assets hold.
// Run: build with -DSTAKKO_BENCH=ON, then <build>/bench/bench_LadeBench
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "app/SpielMain.h"
#include "platform/Plattform.h"
#include "text/Ressourcen.h"
#include "text/VorbisFile.h"

namespace {

double RESIDENTMB() {
  long GESAMT = 0, RESIDENT = 0;
  std::FILE* F = std::fopen("/proc/self/statm", "r");
  if (!F) return 0;
  if (std::fscanf(F, "%ld %ld", &GESAMT, &RESIDENT) != 2) RESIDENT = 0;
  std::fclose(F);
  return RESIDENT * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double HOECHSTERRESIDENTMB() {
  rusage NUTZUNG{};
  getrusage(RUSAGE_SELF, &NUTZUNG);
  return NUTZUNG.ru_maxrss / 1024.0;
}

void VORBEREITEN() {
  static bool FERTIG = false;
  if (FERTIG) return;
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(32);
  set_color_conversion(COLORCONV_TOTAL);
  OGGREGISTRIEREN();
  PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
  FERTIG = true;
}

// One whole RESSOURCENLADEN per iteration; the clean-up between runs is not timed.
void BM_RESSOURCENLADEN(benchmark::State& STATE) {
  VORBEREITEN();
  // Memory is measured around the first load only: freed heap is not always handed back to the
  // system, so later rounds start from a resident set that already holds the first one's.
  double VORHER = -1, GELADEN = 0;
  for (auto _ : STATE) {
    STATE.PauseTiming();
    const bool ERSTER = VORHER < 0;
    if (ERSTER) VORHER = RESIDENTMB();
    STATE.ResumeTiming();
    const std::string FEHLT = RESSOURCENLADEN();
    STATE.PauseTiming();
    if (ERSTER) GELADEN = RESIDENTMB();
    if (!FEHLT.empty()) STATE.SkipWithError(FEHLT.c_str());
    RESSOURCENLOESCHEN();
    STATE.ResumeTiming();
  }
  STATE.counters["rss_before_MB"] = VORHER;
  STATE.counters["rss_loaded_MB"] = GELADEN;
  STATE.counters["held_MB"] = GELADEN - VORHER;
  STATE.counters["rss_peak_MB"] = HOECHSTERRESIDENTMB();
}

BENCHMARK(BM_RESSOURCENLADEN)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
