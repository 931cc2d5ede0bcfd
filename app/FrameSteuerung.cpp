#include "app/FrameSteuerung.h"

volatile int32_t SPIELTICKS = 0;
volatile int32_t BILDSCHIRMTICKS = 0;
int32_t USERFPS = 60;
int32_t MOMENTANEFPS = 60;

void SPIELTICKSERHOEHEN() {}
void BILDSCHIRMTICKSERHOEHEN() {}
bool FRAMERATEINSTALLIEREN(int32_t, int32_t) { return false; }
void BILDSCHIRMFPSANPASSEN(int32_t) {}
void FPSANPASSEN() {}
