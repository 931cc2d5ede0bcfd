#include "text/Medien.h"

uint32_t FINDESCHLEIFENANFANG(SAMPLE*, const std::string&) { return 0; }
uint32_t FINDESAMPLENR(SAMPLE*, uint16_t, uint16_t, uint16_t, uint16_t) { return 0; }
