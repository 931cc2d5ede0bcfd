#pragma once
// The start-up mode (mode 0): devices, settings, window, resources, language and display mode.
#include <cstdint>

extern int32_t SUBSTATUS;

void EINSTELLUNGENSC();
void EINSTELLUNGENBC();
// Choice callback of the first-run display-mode question: 0 window, 1 full screen.
bool BILDAUSWAHL(int32_t AUSWAHL);
