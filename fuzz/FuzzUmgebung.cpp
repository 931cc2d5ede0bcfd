// The globals of the asset, input, settings and main modules that the text modules read, in the
// state of a game without assets: no font file, no sounds, no pictures.
#include "app/BildschirmFunktionen.h"
#include "app/SpielMain.h"
#include "settings/Einstellungen.h"
#include "settings/TastenAbfragen.h"
#include "text/Ressourcen.h"

FONT* HAUPTFONT = nullptr;
SAMPLE* SOUNDEFFEKTE[SFXANZAHL + 1] = {};
BITMAP* GLOBALEGRAFIKEN[GFXANZAHL + 1] = {};
int32_t SOUNDVOL = 100;
int32_t TASTENLAENGE[AKTIONSANZAHL + 1] = {};
BITMAP* SPIELBILDSCHIRM = nullptr;
volatile bool SPIELBEENDEN = false;
int32_t ERRORNR = 0;

int32_t LAUTSTAERKE(int32_t PROZENT) { return PROZENT * 255 / 100; }

bool CURSORTASTE(uint8_t TASTE) {
  if (TASTE < 1 || TASTE > AKTIONSANZAHL) return false;
  const int32_t C = TASTENLAENGE[TASTE];
  return C == 1 || (C > 30 && C % 3 == 0);
}

bool MENUETASTE(uint8_t AKTION) {
  for (uint8_t RICHTUNG = LINKSTASTE; RICHTUNG <= RUNTERTASTE; ++RICHTUNG)
    if (TASTENLAENGE[RICHTUNG] != 0) return false;
  return TASTENLAENGE[AKTION] == 1;
}
