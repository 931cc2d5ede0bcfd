#include "settings/TastenAbfragen.h"

int32_t TASTENKONFIG[AKTIONSANZAHL + 1] = {0, 67, 59, 1, 19, 59, 85, 84, 75, 82, 83, 84, 85};
KNOPF GAMEPADKONFIG[AKTIONSANZAHL + 1];
int32_t TASTENLAENGE[AKTIONSANZAHL + 1];
int32_t GAMEPADNR = -1;
JOYSTICK_INFO GAMEPADALT;

void TASTENAKTUALISIEREN() {}
bool CURSORTASTE(uint8_t) { return false; }
bool DASTASTE(uint8_t) { return false; }
bool ERMITTLETASTE(int32_t&) { return false; }
bool ERMITTLEKNOPF(KNOPF&) { return false; }
