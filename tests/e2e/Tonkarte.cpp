// Preloaded into the game by the sound scenarios and the benchmark: a sound card that plays in real
// time. ALSA's file device writes what it gets into a file and takes the next piece at once, so the
// library's mixer runs as often as its thread wakes and no sound can come too late. A real card
// plays its buffer at the sample rate, says it is writable only when a whole period is free, and
// runs dry (an underrun: a gap the player hears) when the program does not refill it in time. This
// library makes the file device behave so: it holds back "writable" until a period of the buffer has
// been played by the clock, and counts every time the buffer would have run dry. The frames written
// and the underruns stand in the file named by STAKKO_TONKARTE, as "FRAMES UNDERRUNS\n", rewritten
// after every write. With STAKKO_TONKARTE_ZEITEN, every write adds a line "FRAMES NANOSECONDS" to
// that file: the frames written before it and when its first frame is heard (CLOCK_MONOTONIC), so
// that a frame of the sound file can be told the moment the player hears it. In programs that play
// no sound it changes nothing.
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" {
struct snd_pcm_t;
struct snd_pcm_hw_params_t;
}

namespace {

using FRAMEANZAHL = long;

struct KARTE {
  const snd_pcm_t* GERAET = nullptr;
  int64_t PUFFER = 0, PERIODE = 0, RATE = 0;
  bool LAEUFT = false;
  int64_t GESCHRIEBEN = 0;     // frames written since the card last started
  int64_t ANFANG = 0;          // when it last started, in nanoseconds
  int64_t GESAMT = 0;          // frames written in all
  int64_t LEERGELAUFEN = 0;    // underruns
  int BERICHT = -1;
  FILE* ZEITEN = nullptr;
};
KARTE K;

int64_t JETZT() {
  timespec T;
  clock_gettime(CLOCK_MONOTONIC, &T);
  return T.tv_sec * 1000000000LL + T.tv_nsec;
}

// The sound driver is a module the library opens itself, and ALSA comes with it, out of reach of
// RTLD_NEXT: the real routines are looked up in ALSA's library by name.
template <typename F>
F ECHT(const char* NAME) {
  static void* ALSA = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (ALSA == nullptr) ALSA = dlopen("libasound.so.2", RTLD_NOW);
  return ALSA != nullptr ? reinterpret_cast<F>(dlsym(ALSA, NAME)) : nullptr;
}

// The buffer, the period and the rate of the device, read once when it is first written to.
void KENNENLERNEN(snd_pcm_t* GERAET) {
  if (K.GERAET == GERAET) return;
  K = KARTE{};
  K.GERAET = GERAET;
  unsigned long PUFFER = 0, PERIODE = 0;
  auto PARAMETER = ECHT<int (*)(snd_pcm_t*, unsigned long*, unsigned long*)>("snd_pcm_get_params");
  auto NEU = ECHT<int (*)(snd_pcm_hw_params_t**)>("snd_pcm_hw_params_malloc");
  auto AKTUELL = ECHT<int (*)(snd_pcm_t*, snd_pcm_hw_params_t*)>("snd_pcm_hw_params_current");
  auto RATE = ECHT<int (*)(const snd_pcm_hw_params_t*, unsigned*, int*)>("snd_pcm_hw_params_get_rate");
  auto FREI = ECHT<void (*)(snd_pcm_hw_params_t*)>("snd_pcm_hw_params_free");
  snd_pcm_hw_params_t* P = nullptr;
  unsigned WERT = 0;
  int RICHTUNG = 0;
  if (PARAMETER && NEU && AKTUELL && RATE && FREI && PARAMETER(GERAET, &PUFFER, &PERIODE) == 0 && NEU(&P) == 0) {
    if (AKTUELL(GERAET, P) == 0 && RATE(P, &WERT, &RICHTUNG) == 0) {
      K.PUFFER = static_cast<int64_t>(PUFFER);
      K.PERIODE = static_cast<int64_t>(PERIODE);
      K.RATE = WERT;
    }
    FREI(P);
  }
  const char* DATEI = std::getenv("STAKKO_TONKARTE");
  if (DATEI != nullptr) K.BERICHT = open(DATEI, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const char* ZEITEN = std::getenv("STAKKO_TONKARTE_ZEITEN");
  if (ZEITEN != nullptr) K.ZEITEN = std::fopen(ZEITEN, "w");
}

// Frames still waiting in the card's buffer now; an underrun when it ran dry since the last write.
int64_t WARTEND() {
  if (!K.LAEUFT || K.RATE <= 0) return 0;
  const int64_t GESPIELT = (JETZT() - K.ANFANG) * K.RATE / 1000000000LL;
  return K.GESCHRIEBEN - GESPIELT;
}

void BERICHTEN() {
  if (K.BERICHT < 0) return;
  char ZEILE[64];
  const int N = std::snprintf(ZEILE, sizeof ZEILE, "%lld %lld\n", static_cast<long long>(K.GESAMT),
                              static_cast<long long>(K.LEERGELAUFEN));
  if (N <= 0 || pwrite(K.BERICHT, ZEILE, static_cast<size_t>(N), 0) != N) return;
  if (ftruncate(K.BERICHT, N) != 0) return;
}

}  // namespace

extern "C" int snd_pcm_poll_descriptors_revents(snd_pcm_t* GERAET, struct pollfd* PFDS, unsigned int N,
                                                unsigned short* REVENTS) {
  const int ERGEBNIS =
      ECHT<int (*)(snd_pcm_t*, struct pollfd*, unsigned int, unsigned short*)>("snd_pcm_poll_descriptors_revents")(
          GERAET, PFDS, N, REVENTS);
  if (ERGEBNIS == 0 && K.GERAET == GERAET && K.PUFFER > 0 && K.PUFFER - WARTEND() < K.PERIODE) *REVENTS &= ~POLLOUT;
  return ERGEBNIS;
}

extern "C" FRAMEANZAHL snd_pcm_writei(snd_pcm_t* GERAET, const void* DATEN, unsigned long FRAMES) {
  KENNENLERNEN(GERAET);
  if (K.LAEUFT && WARTEND() < 0) {
    // The card ran dry before this write: it starts again with it, as a real one after an underrun.
    K.LEERGELAUFEN++;
    K.LAEUFT = false;
  }
  if (!K.LAEUFT) {
    K.LAEUFT = true;
    K.ANFANG = JETZT();
    K.GESCHRIEBEN = 0;
  }
  if (K.ZEITEN != nullptr && K.RATE > 0) {
    std::fprintf(K.ZEITEN, "%lld %lld\n", static_cast<long long>(K.GESAMT),
                 static_cast<long long>(JETZT() + WARTEND() * 1000000000LL / K.RATE));
    std::fflush(K.ZEITEN);
  }
  const FRAMEANZAHL ERGEBNIS =
      ECHT<FRAMEANZAHL (*)(snd_pcm_t*, const void*, unsigned long)>("snd_pcm_writei")(GERAET, DATEN, FRAMES);
  if (ERGEBNIS > 0) {
    K.GESCHRIEBEN += ERGEBNIS;
    K.GESAMT += ERGEBNIS;
  }
  BERICHTEN();
  return ERGEBNIS;
}
