#include "app/FrameSteuerung.h"

#include <allegro.h>

#include "platform/BibliotheksArbeit.h"
#include "platform/Plattform.h"

volatile int32_t SPIELTICKS = 0;
volatile int32_t BILDSCHIRMTICKS = 0;
int32_t USERFPS = 60;
int32_t MOMENTANEFPS = 60;

namespace {

constexpr int64_t SEKUNDE = 1000000000LL;
// After a long stall (a sleeping laptop) only this many periods are counted: the loop keeps no more
// than 30 of them anyway.
constexpr int64_t HOECHSTENACHTRAG = 1000;
// The pacing reads the clock instead of being woken by the library's timer thread: one wake-up per
// due tick or frame, none in between. Each period counts from the moment the last one fell due, so
// the rates do not drift. A period of 0: not started.
struct TAKT {
  int64_t FAELLIG;
  int64_t DAUER;
};
TAKT LOGIKTAKT = {0, 0};
TAKT BILDTAKT = {0, 0};

int64_t FAELLIGEPERIODEN(TAKT& T, int64_t JETZT) {
  if (T.DAUER <= 0 || JETZT < T.FAELLIG) return 0;
  const int64_t ANZAHL = (JETZT - T.FAELLIG) / T.DAUER + 1;
  T.FAELLIG += ANZAHL * T.DAUER;
  return ANZAHL < HOECHSTENACHTRAG ? ANZAHL : HOECHSTENACHTRAG;
}

// Count one due logic tick or frame, for every period the clock has passed.
void SPIELTICKSERHOEHEN() { SPIELTICKS = SPIELTICKS + 1; }
void BILDSCHIRMTICKSERHOEHEN() { BILDSCHIRMTICKS = BILDSCHIRMTICKS + 1; }

}  // namespace

int ALLEGROSTARTEN() {
  // The X events are handled by the main loop, not by a thread of the library's. The library's timer
  // is not installed either: its thread would wake the program 60 to 200 times a second for nothing
  // the clock cannot tell.
  BIBLIOTHEKSARBEITUEBERNEHMEN(true);
  const int ERGEBNIS = allegro_init();
  BIBLIOTHEKSARBEITUEBERNEHMEN(false);
  if (ERGEBNIS == 0) BIBLIOTHEKSARBEITPRUEFEN();
  return ERGEBNIS;
}

void TAKTEZAEHLEN(int64_t JETZT) {
  for (int64_t N = FAELLIGEPERIODEN(LOGIKTAKT, JETZT); N > 0; N--) SPIELTICKSERHOEHEN();
  for (int64_t N = FAELLIGEPERIODEN(BILDTAKT, JETZT); N > 0; N--) BILDSCHIRMTICKSERHOEHEN();
}

void TAKTABWARTEN() {
  if (LOGIKTAKT.DAUER <= 0 || BILDTAKT.DAUER <= 0) return;
  ERLEDIGENBIS(LOGIKTAKT.FAELLIG < BILDTAKT.FAELLIG ? LOGIKTAKT.FAELLIG : BILDTAKT.FAELLIG);
}

bool FRAMERATEINSTALLIEREN(int32_t LOGIKRATE, int32_t BILDRATE) {
  MOMENTANEFPS = BILDRATE;
  if (LOGIKRATE < 1 || BILDRATE < 1) return false;
  const int64_t JETZT = UHRZEIT();
  LOGIKTAKT = {JETZT + SEKUNDE / LOGIKRATE, SEKUNDE / LOGIKRATE};
  BILDTAKT = {JETZT + SEKUNDE / BILDRATE, SEKUNDE / BILDRATE};
  return true;
}

void BILDSCHIRMFPSANPASSEN(int32_t BILDRATE) {
  if (BILDTAKT.DAUER <= 0 || BILDRATE < 1) return;
  // As a re-speeded timer interrupt does: the running period is stretched or shortened by the change.
  const int64_t DAUER = SEKUNDE / BILDRATE;
  BILDTAKT.FAELLIG += DAUER - BILDTAKT.DAUER;
  BILDTAKT.DAUER = DAUER;
  // Back at the logic's rate, frames fall due together with the ticks again: one wake-up for both.
  if (DAUER == LOGIKTAKT.DAUER) BILDTAKT.FAELLIG = LOGIKTAKT.FAELLIG;
}

void FPSANPASSEN() {
  if (BILDSCHIRMTICKS == 0 && MOMENTANEFPS < USERFPS) {
    MOMENTANEFPS++;
    BILDSCHIRMFPSANPASSEN(MOMENTANEFPS);
  }
  if (BILDSCHIRMTICKS > 2) {
    // Never below one frame per second, whatever the backlog.
    if (MOMENTANEFPS > 1) MOMENTANEFPS--;
    BILDSCHIRMFPSANPASSEN(MOMENTANEFPS);
    BILDSCHIRMTICKS = 0;
  }
}
