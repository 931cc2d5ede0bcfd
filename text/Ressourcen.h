#pragma once
// The shipped pictures, sounds, music and the font: tables, loading, playing and freeing.
#include <allegro.h>
#include <cstdint>
#include <string>

#include "text/Klangliste.h"

constexpr int32_t GFXANZAHL = 24;
// Roles in the music table.
constexpr int32_t MENUEMUSIK = 3;      // the menus' music
constexpr int32_t HIGHSCOREMUSIK = 4;  // after a game whose score enters the table
#define HAUPTBG "graphics\\Stakko-Main_BG.tga"

// The roles in the sound table are named in text/Klangliste.h, beside the files.
// Roles in the picture table: the main background, the title logo, the selection arrow, the text
// boxes' tile sheet, the play screen's overlay, the cell square (the eight cell textures follow it,
// texture T at ZELLENBILD + T), the maker's logo of the intro, the backgrounds of the trophy sequence
// and the two frames of grade 4.
constexpr int32_t HINTERGRUNDBILD = 0, TITELBILD = 1, PFEILBILD = 2, RAHMENBILD = 3, VORDERGRUNDBILD = 4,
                  ZELLENBILD = 5, MACHERLOGO = 14, POKALHINTERGRUND = 15, GRAD4HINTERGRUND = 22, GRAD4BILD1 = 23,
                  GRAD4BILD2 = 24;
// The trophy picture of grade 1..3 for game type 0 or 1. Called by the trophy sequence and by both
// highscore tables for their icons.
int32_t POKALBILD(int32_t STUFE, int32_t TYP);
// The fanfare of trophy grade 1..4. Called by the trophy sequence, and by the results screen, which
// silences every fanfare.
int32_t POKALSOUND(int32_t STUFE);

// The file names of the pictures; those of the sounds and music are in text/Klangliste.h.
extern const char* const GFXDATEIEN[GFXANZAHL + 1];

// The maker's chime under the intro logo (INTROKLANGDATEI), loaded and freed with the sound table.
extern SAMPLE* INTROKLANG;

extern SAMPLE* SOUNDEFFEKTE[SFXANZAHL + 1];
extern int32_t MUSIKVOL;  // music volume in percent (settings.ini)
extern int32_t SOUNDVOL;  // sound-effect volume in percent (settings.ini)
extern BITMAP* GLOBALEGRAFIKEN[GFXANZAHL + 1];
extern SAMPLE* GLOBALEMUSIK[MUSIKANZAHL + 1];
extern FONT* HAUPTFONT;
extern DATAFILE* FONTDATDATEI;
// HAUPTFONT, or the library's built-in font while none is loaded. Called by every screen that
// measures or writes text itself, and by the text boxes made without a font.
FONT* HAUPTSCHRIFT();

// The loaders below go on past a file that cannot be loaded and return the first such file (empty
// when all were loaded); their callers hand it to DATEIABBRUCH.
//
// Loads all sounds, then all pictures, then all music (of the music and the trophies' fanfares only
// the headers: they play from their files). Called by the tests and benchmarks that want every
// asset at once, after the Ogg reader is registered.
std::string RESSOURCENLADEN();
// The two halves of RESSOURCENLADEN. The start-up loads the pictures and sounds; the intro decodes
// the music while its logo is on screen, so that the window does not stay black for seconds.
std::string BILDERUNDKLAENGELADEN();
std::string MUSIKLADEN();
// Sets HAUPTFONT from the font file WERT names below the game folder: the built-in font when WERT is
// empty, when the file is missing or cannot be read, and when it gives no readable font (a picture
// without a glyph grid, or without an "A" of three pixels a side). The path that could not be read,
// else empty. Called by FONTLADEN (text/Sprachen), which looks the name up in the language file.
std::string SCHRIFTLADEN(const std::string& WERT);
// Frees the font unless it is the built-in one. Called before FONTLADEN and by RESSOURCENLOESCHEN.
void FONTLOESCHEN();
// Frees every asset, the screen pictures and scene layers. Called once at the end, after the owner
// of the game's media has let go of its pictures and tracks (MEDIENFREIGEBEN); the text boxes go
// right after (TEXTSPEICHERFREIGEBEN).
void RESSOURCENLOESCHEN();

// A sound or music file as a sample, or none: WAV files by the game's own reader, the others
// through Allegro's load_sample (VOC by the library, Ogg by OGGVORBISLADEN). Called by every
// loader of sounds and music, the shipped ones and the player's.
SAMPLE* KLANGDATEILADEN(const std::string& PFAD);

// The volume rule: a setting of 0..100 percent as Allegro's 0..255. Called by every player of sounds.
int32_t LAUTSTAERKE(int32_t PROZENT);
// Playing by the volume rule; a sample that is not loaded is skipped.
void SOUNDSPIELEN(int32_t NR);                 // sound effect NR once at the sound volume; by every screen
void INTROKLANGSPIELEN();                      // the chime once at the sound volume; by the intro
// A track (text/Musikstrom: the music and the trophies' fanfares) plays from its file; a whole sample
// as it is.
void MUSIKSPIELEN(SAMPLE* MUSIK);              // music looping at the music volume; by menus and game start
void MUSIKEINMALSPIELEN(SAMPLE* MUSIK);        // a fanfare once at the music volume; by the victory animation
void MUSIKSTOPPEN(SAMPLE* MUSIK);              // stops MUSIK; by whoever switches the music
