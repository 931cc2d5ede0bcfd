// The globals of the asset, settings and main modules that the text modules and the input layer
// read, in the state of a game without assets: no font file, no sounds, no pictures.
#include "app/BildschirmFunktionen.h"
#include "app/SpielMain.h"
#include "platform/BibliotheksArbeit.h"
#include "settings/Einstellungen.h"
#include "settings/TastenAbfragen.h"
#include "text/Ressourcen.h"

FONT* HAUPTFONT = nullptr;
SAMPLE* SOUNDEFFEKTE[SFXANZAHL + 1] = {};
BITMAP* GLOBALEGRAFIKEN[GFXANZAHL + 1] = {};
int32_t SOUNDVOL = 100;
BITMAP* SPIELBILDSCHIRM = nullptr;
volatile bool SPIELBEENDEN = false;
int32_t ERRORNR = FEHLERKEINER;

int32_t LAUTSTAERKE(int32_t PROZENT) { return PROZENT * 255 / 100; }

// No font file is loaded under the fuzzer: the library's own font stands in, as in the game.
FONT* HAUPTSCHRIFT() { return font; }
std::string SCHRIFTLADEN(const std::string&) { return std::string(); }
// No window: the keyboard never moves to another one.
bool FENSTERHATTASTATUR() { return true; }
