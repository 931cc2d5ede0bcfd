#include "app/LevelVerarbeitung.h"

LAYERLISTELEM* LAYERKOPF = nullptr;
LEVELEINSTELLUNGTYP LEVELEINSTELLUNG = {320, 240, 0, 0, 0, 0};

void LAYERHINZUFUEGEN(BITMAP*, const std::string&, int32_t, int32_t, int32_t, double, double, int32_t, uint16_t,
                      const TILEMAPTYP&) {}
bool LAYERENTFERNEN(const std::string&) { return false; }
void LAYERABBAUEN() {}
void LEVELVERARBEITEN() {}
void LEVELANZEIGEN() {}
void TILEZUPOS(uint16_t, int32_t&, int32_t&) {}
void HINTERGRUNDERSETZEN(BITMAP*) {}
