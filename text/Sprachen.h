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
extern BITMAP* SPRACHEFLAGGE;      // flag of the language shown by the choice
extern BITMAP* SPRACHENAME;        // its name as a picture
namespace SPRACHEN {
extern int32_t PFEILTIMER;         // blink counter of the choice's arrows (the main module has its own)
}

// The value of key ID in the language file of code SPRACHE; empty when the file, the key or the
// value is missing, or when the code holds anything but letters and digits. Called by every screen
// as it is set up, by the font loader and by the error report at exit.
std::string SPRACHENSTRING(const std::string& SPRACHE, const std::string& ID);
// Counts the valid languages and makes SPRACHE one of them. Called by the start-up mode and the
// settings screen before the choice is shown.
void SPRACHAUSWAHLINIT();
// One logic tick of the choice; true once a language is confirmed. Called every tick while shown.
bool SPRACHAUSWAHLSC();
// Draws the choice onto SPIELBILDSCHIRM. Called every frame while it is shown.
void SPRACHAUSWAHLBC();
// Loads flag and name picture of SPRACHE. Called by the choice when the language changes.
void SPRACHGFXLADEN();
