#pragma once
// The shipped pictures, sounds, music and the font: tables, loading, playing and freeing.
#include <allegro.h>
#include <cstdint>
#include <string>

constexpr int32_t SFXANZAHL = 17;
constexpr int32_t GFXANZAHL = 24;
constexpr int32_t MUSIKANZAHL = 4;
#define HAUPTBG "graphics\\Stakko-Main_BG.tga"

struct MUSIKDATEI {
  const char* DATEINAME;
  int32_t LOOPSTART;
};

extern const char* const SFXDATEIEN[SFXANZAHL + 1];
extern const char* const GFXDATEIEN[GFXANZAHL + 1];
extern const MUSIKDATEI MUSIKDATEIEN[MUSIKANZAHL + 1];

extern SAMPLE* SOUNDEFFEKTE[SFXANZAHL + 1];
extern BITMAP* GLOBALEGRAFIKEN[GFXANZAHL + 1];
extern SAMPLE* GLOBALEMUSIK[MUSIKANZAHL + 1];
extern SAMPLE* AKTUELLEMUSIK;
extern SAMPLE* GELADENEMUSIK;
extern BITMAP* GELADENESBILD;
extern BITMAP* HAUPTLAYER;
extern BITMAP* STANDARDLAYER;
extern FONT* HAUPTFONT;
extern DATAFILE* FONTDATDATEI;

void RESSOURCENLADEN();
void FONTLADEN();
void FONTLOESCHEN();
void RESSOURCENLOESCHEN();

// Playing by the volume rule; a sample that is not loaded is skipped.
void SOUNDSPIELEN(int32_t NR);                 // sound effect NR once at the sound volume
void MUSIKSPIELEN(SAMPLE* MUSIK);              // music looping at the music volume
void MUSIKEINMALSPIELEN(SAMPLE* MUSIK);        // music once at the music volume
void MUSIKSTOPPEN(SAMPLE* MUSIK);
