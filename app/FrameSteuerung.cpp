#include "app/FrameSteuerung.h"

#include <allegro.h>

#include "platform/Plattform.h"

volatile int32_t SPIELTICKS = 0;
volatile int32_t BILDSCHIRMTICKS = 0;
int32_t USERFPS = 60;
int32_t MOMENTANEFPS = 60;

// The callbacks only count and wake the idle loop; the main loop does the work. A lost increment
// costs one tick.
void SPIELTICKSERHOEHEN() {
  SPIELTICKS = SPIELTICKS + 1;
  WECKEN();
}
void BILDSCHIRMTICKSERHOEHEN() {
  BILDSCHIRMTICKS = BILDSCHIRMTICKS + 1;
  WECKEN();
}

void TAKTABWARTEN() {
  // Never longer than one tick, in case a wake-up was lost.
  WECKERABWARTEN(1000 / SPIELFPS + 1);
}

bool FRAMERATEINSTALLIEREN(int32_t LOGIKRATE, int32_t BILDRATE) {
  MOMENTANEFPS = BILDRATE;
  if (LOGIKRATE < 1 || BILDRATE < 1) return false;
  if (install_int_ex(SPIELTICKSERHOEHEN, BPS_TO_TIMER(LOGIKRATE)) != 0) return false;
  return install_int_ex(BILDSCHIRMTICKSERHOEHEN, BPS_TO_TIMER(BILDRATE)) == 0;
}

void BILDSCHIRMFPSANPASSEN(int32_t BILDRATE) {
  // Without a running timer there is no interrupt to re-speed (and installing one here would
  // start the timer behind the program's back).
  if (timer_driver == nullptr || BILDRATE < 1) return;
  install_int_ex(BILDSCHIRMTICKSERHOEHEN, BPS_TO_TIMER(BILDRATE));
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
