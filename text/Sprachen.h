#pragma once
// Language files and the language choice.
#include <allegro.h>
#include <cstdint>
#include <string>

#define STANDARDSPRACHE "EN"
#define FLAGGENGFX "graphics\\Stakko-Flag_XX.tga"
#define FLAGGENNAME "graphics\\Stakko-Name_XX.tga"

extern std::string SPRACHE;        // code of the chosen language
extern int32_t GUELTIGESPRACHEN;   // valid language files found by the last set-up
extern BITMAP* SPRACHEFLAGGE;
extern BITMAP* SPRACHENAME;
namespace SPRACHEN {
extern int32_t PFEILTIMER;         // blink counter of the choice's arrows (the main module has its own)
}

// The value of key ID in the language file of code SPRACHE; empty when missing.
std::string SPRACHENSTRING(const std::string& SPRACHE, const std::string& ID);
void SPRACHAUSWAHLINIT();
bool SPRACHAUSWAHLSC();
void SPRACHAUSWAHLBC();
void SPRACHGFXLADEN();
