#include "settings/Einstellungen.h"

int32_t VOLLBILD = 0;
int32_t VSYNC = 1;
int32_t MUSIKVOL = 100;
int32_t SOUNDVOL = 100;

void SETTINGSLADEN() {}
void SETTINGSSPEICHERN() {}
