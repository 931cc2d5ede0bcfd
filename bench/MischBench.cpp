// What mixing the sound costs: the library's mixer (the one the ALSA driver runs in its thread)
// mixing one period of 2048 frames, 16-bit stereo at 44.1 kHz, of the music alone and of the music
// with one to three effects, against the least an own mix of the same voices into one stream would
// do (a multiply and an add per value and voice, the clamp to 16 bits). At 44100 / 2048 periods a
// second, a period's time in microseconds x 2.15 is the share of a core in hundredths of a percent.
// Run: build with -DSTAKKO_BENCH=ON, then <build>/bench/bench_MischBench
#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int PERIODE = 2048;
constexpr int RATE = 44100;
constexpr int HOECHSTESTIMMEN = 4;

SAMPLE* KLANG(int FRAMES, double HZ) {
  SAMPLE* S = create_sample(16, TRUE, RATE, FRAMES);
  uint16_t* D = static_cast<uint16_t*>(S->data);
  for (int I = 0; I < FRAMES; ++I)
    for (int K = 0; K < 2; ++K)
      D[2 * I + K] = static_cast<uint16_t>(0x8000 + 12000 * std::sin(I * HZ * (K + 1) / RATE));
  return S;
}

SAMPLE* STIMMEN[HOECHSTESTIMMEN];

// The system driver without a display has no locks, which the mixer asks for; the benchmark mixes on
// one thread only.
int SPERRE;
void* SPERREMACHEN() { return &SPERRE; }
void SPERRENICHTS(void*) {}
std::vector<uint16_t> PUFFER(2 * PERIODE);

void VORBEREITEN() {
  static bool FERTIG = false;
  if (FERTIG) return;
  install_allegro(SYSTEM_NONE, &errno, atexit);
  if (system_driver->create_mutex == nullptr) {
    system_driver->create_mutex = SPERREMACHEN;
    system_driver->destroy_mutex = SPERRENICHTS;
    system_driver->lock_mutex = SPERRENICHTS;
    system_driver->unlock_mutex = SPERRENICHTS;
  }
  // As the game: every voice at half of full scale.
  set_volume_per_voice(1);
  int VOICES = HOECHSTESTIMMEN;
  _mixer_init(2 * PERIODE, RATE, TRUE, TRUE, &VOICES);
  // The music's ring (half a second) and three effects of a second, all looping so that they sound
  // in every period.
  STIMMEN[0] = KLANG(RATE / 2, 440);
  for (int I = 1; I < HOECHSTESTIMMEN; ++I) STIMMEN[I] = KLANG(RATE, 300.0 * I);
  FERTIG = true;
}

void BM_Bibliotheksmischer(benchmark::State& state) {
  VORBEREITEN();
  const int ANZAHL = static_cast<int>(state.range(0));
  for (int V = 0; V < ANZAHL; ++V) {
    // The mixer takes volume, pan and pitch from the library's voice table, as play_sample leaves it.
    _phys_voice[V].vol = 255 << 12;
    _phys_voice[V].pan = 128 << 12;
    _phys_voice[V].freq = RATE << 12;
    _phys_voice[V].playmode = PLAYMODE_LOOP;
    _mixer_init_voice(V, STIMMEN[V]);
    _mixer_set_volume(V, 255);
    _mixer_set_pan(V, 128);
    _mixer_loop_voice(V, PLAYMODE_LOOP);
    _mixer_start_voice(V);
  }
  for (auto _ : state) {
    _mix_some_samples(reinterpret_cast<uintptr_t>(PUFFER.data()), 0, TRUE);
    benchmark::DoNotOptimize(PUFFER.data());
  }
  for (int V = 0; V < ANZAHL; ++V) _mixer_release_voice(V);
  state.SetItemsProcessed(state.iterations() * PERIODE);
}

// The least an own mix does: each voice's values scaled by its volume and added, then clamped.
void BM_EigeneMischung(benchmark::State& state) {
  VORBEREITEN();
  const int ANZAHL = static_cast<int>(state.range(0));
  std::vector<int32_t> SUMME(2 * PERIODE);
  std::vector<size_t> STELLE(ANZAHL, 0);
  for (auto _ : state) {
    std::fill(SUMME.begin(), SUMME.end(), 0);
    for (int V = 0; V < ANZAHL; ++V) {
      const uint16_t* D = static_cast<const uint16_t*>(STIMMEN[V]->data);
      const size_t LAENGE = 2 * STIMMEN[V]->len;
      size_t P = STELLE[V];
      for (int I = 0; I < 2 * PERIODE; ++I) {
        SUMME[I] += (static_cast<int32_t>(D[P]) - 0x8000) * 128;
        if (++P == LAENGE) P = 0;
      }
      STELLE[V] = P;
    }
    for (int I = 0; I < 2 * PERIODE; ++I)
      PUFFER[I] = static_cast<uint16_t>(std::clamp(SUMME[I] >> 8, -32768, 32767) + 0x8000);
    benchmark::DoNotOptimize(PUFFER.data());
  }
  state.SetItemsProcessed(state.iterations() * PERIODE);
}

BENCHMARK(BM_Bibliotheksmischer)->DenseRange(1, HOECHSTESTIMMEN);
BENCHMARK(BM_EigeneMischung)->DenseRange(1, HOECHSTESTIMMEN);

}  // namespace
