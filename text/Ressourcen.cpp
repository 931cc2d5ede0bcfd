#include "text/Ressourcen.h"

#include <algorithm>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "platform/Plattform.h"
#include "text/Formatpruefung.h"
#include "text/Musikstrom.h"
#include "text/WavDatei.h"

const char* const GFXDATEIEN[GFXANZAHL + 1] = {
    "graphics\\Stakko-Main_BG.tga",      //  0 main background
    "graphics\\Stakko-Title_Logo.tga",   //  1 title logo
    "graphics\\Stakko-Arrow_Left.tga",   //  2 selection arrow
    "graphics\\Stakko-Text_BG.tga",      //  3 text-box tile sheet
    "graphics\\Stakko-Overlay.tga",      //  4 play-screen overlay
    "graphics\\Stakko-Block.tga",        //  5 cell scratch square
    "graphics\\Stakko-Texture_1.tga",    //  6 cell textures 1..8
    "graphics\\Stakko-Texture_2.tga",    //  7
    "graphics\\Stakko-Texture_3.tga",    //  8
    "graphics\\Stakko-Texture_4.tga",    //  9
    "graphics\\Stakko-Texture_5.tga",    // 10
    "graphics\\Stakko-Texture_6.tga",    // 11
    "graphics\\Stakko-Texture_7.tga",    // 12
    "graphics\\Stakko-Texture_8.tga",    // 13
    "graphics\\Kelvrin-Intro_Logo.tga",  // 14 intro logo
    "graphics\\Stakko-Victory_1.tga",    // 15 trophies and their backgrounds
    "graphics\\Stakko-Victory_2.tga",    // 16
    "graphics\\Stakko-Victory_3.tga",    // 17
    "graphics\\Stakko-Victory_4.tga",    // 18
    "graphics\\Stakko-Victory_5.tga",    // 19
    "graphics\\Stakko-Victory_6.tga",    // 20
    "graphics\\Stakko-Victory_7.tga",    // 21
    "graphics\\Stakko-Victory_8.tga",    // 22
    "graphics\\Stakko-Victory_9.tga",    // 23
    "graphics\\Stakko-Victory_10.tga",   // 24
};

// The trophies of grades 1 to 3, indices into the table above.
constexpr int32_t POKALBILDER[2][3] = {
    {19, 20, 21},  // game type 0
    {16, 17, 18},  // game type 1
};

int32_t POKALBILD(int32_t STUFE, int32_t TYP) { return POKALBILDER[TYP == 1 ? 1 : 0][std::clamp(STUFE, 1, 3) - 1]; }

int32_t POKALSOUND(int32_t STUFE) { return POKALSOUNDANFANG + std::clamp(STUFE, 1, 4) - 1; }

SAMPLE* INTROKLANG = nullptr;
SAMPLE* SOUNDEFFEKTE[SFXANZAHL + 1];
int32_t MUSIKVOL = 100;
int32_t SOUNDVOL = 100;
BITMAP* GLOBALEGRAFIKEN[GFXANZAHL + 1];
SAMPLE* GLOBALEMUSIK[MUSIKANZAHL + 1];
FONT* HAUPTFONT = nullptr;
DATAFILE* FONTDATDATEI = nullptr;

namespace {

// A slot that is already filled is freed first, so that a second load does not leak. FEHLT keeps
// the first file that could not be loaded. A trophy's fanfare is music, seconds long, heard at most
// once a game: it plays from its file as a track (text/Musikstrom) instead of lying decoded in memory.
void SAMPLELADEN(SAMPLE*& SLOT, const char* RELATIV, std::string& FEHLT, bool VONDERDATEI) {
  MUSIKFREIGEBEN(SLOT);
  const std::string PFAD = DATENPFAD(RELATIV);
  SLOT = VONDERDATEI ? MUSIKSTUECKLADEN(PFAD) : KLANGDATEILADEN(PFAD);
  if (!SLOT && FEHLT.empty()) FEHLT = PFAD;
}

void BILDLADEN(BITMAP*& SLOT, const char* RELATIV, std::string& FEHLT) {
  if (SLOT) destroy_bitmap(SLOT);
  const std::string PFAD = DATENPFAD(RELATIV);
  SLOT = load_bitmap(PFAD.c_str(), nullptr);
  if (!SLOT && FEHLT.empty()) FEHLT = PFAD;
}

// A shipped track plays from its file like a player's one, looping from the table's start.
void MUSIKSLOTLADEN(SAMPLE*& SLOT, const MUSIKDATEI& DATEI, std::string& FEHLT) {
  MUSIKFREIGEBEN(SLOT);
  const std::string PFAD = DATENPFAD(DATEI.DATEINAME);
  SLOT = MUSIKSTUECKLADEN(PFAD);
  if (SLOT) MUSIKSCHLEIFESETZEN(SLOT, DATEI.LOOPSTART);
  if (!SLOT && FEHLT.empty()) FEHLT = PFAD;
}

// A sound or a fanfare's track.
void SAMPLEFREIGEBEN(SAMPLE*& SLOT) {
  MUSIKFREIGEBEN(SLOT);
  SLOT = nullptr;
}

void BILDFREIGEBEN(BITMAP*& SLOT) {
  if (SLOT) destroy_bitmap(SLOT);
  SLOT = nullptr;
}

void SAMPLESPIELEN(SAMPLE* SAMPLE_, int32_t PROZENT, int SCHLEIFE) {
  if (SAMPLE_) play_sample(SAMPLE_, LAUTSTAERKE(PROZENT), 128, 1000, SCHLEIFE);
}

// Whether the library's reader of font grids finds a glyph in BILD: it takes the colour of the top
// left pixel for the grid's lines and starts a glyph where such a line turns a corner (two grid
// pixels beside and below one that is not). A picture without one (a plain square, most flags) would
// make a font of no glyphs, which the reader itself does not survive.
bool GITTERDA(BITMAP* BILD) {
  const int GITTER = getpixel(BILD, 0, 0);
  for (int Y = 0; Y + 1 < BILD->h; ++Y)
    for (int X = 0; X + 1 < BILD->w; ++X)
      if (getpixel(BILD, X, Y) == GITTER && getpixel(BILD, X + 1, Y) == GITTER &&
          getpixel(BILD, X, Y + 1) == GITTER && getpixel(BILD, X + 1, Y + 1) != GITTER)
        return true;
  return false;
}

// A picture read as a font grid: none when it is no picture; the built-in font when it holds no grid.
FONT* BITMAPFONTLESEN(const std::string& PFAD) {
  BITMAP* BILD = load_bitmap(PFAD.c_str(), nullptr);
  if (!BILD) return nullptr;
  FONT* SCHRIFT = GITTERDA(BILD) ? grab_font_from_bitmap(BILD) : font;
  destroy_bitmap(BILD);
  return SCHRIFT;
}

// Reads the font file at PFAD: a datafile only for the exact extension ".dat", so "FONT.DAT" is
// a bitmap font. A datafile whose first object is not a font would crash the text output.
void FONTDATEILESEN(const std::string& PFAD) {
  const bool DATAFILE_ = PFAD.size() >= 4 && PFAD.compare(PFAD.size() - 4, 4, ".dat") == 0;
  if (!DATAFILE_) {
    HAUPTFONT = BITMAPFONTLESEN(PFAD);
    return;
  }
  FONTDATDATEI = load_datafile(PFAD.c_str());
  if (!FONTDATDATEI) return;
  if (FONTDATDATEI[0].type == DAT_FONT) {
    HAUPTFONT = static_cast<FONT*>(FONTDATDATEI[0].dat);
  } else {
    unload_datafile(FONTDATDATEI);
    FONTDATDATEI = nullptr;
  }
}

// Glyphs smaller than this cannot draw a letter.
constexpr int32_t KLEINSTEGLYPHE = 3;

// Whether SCHRIFT can show the game's texts: it has an "A" of at least KLEINSTEGLYPHE pixels a side.
// Any picture with a corner of its top left pixel's colour reads as a grid, so the main background
// gives a font of a few dots one pixel high, in which every text is unreadable.
bool SCHRIFTLESBAR(FONT* SCHRIFT) {
  bool MITA = false;
  for (int R = 0; R < get_font_ranges(SCHRIFT) && !MITA; ++R)
    MITA = get_font_range_begin(SCHRIFT, R) <= 'A' && get_font_range_end(SCHRIFT, R) >= 'A';
  return MITA && text_height(SCHRIFT) >= KLEINSTEGLYPHE && text_length(SCHRIFT, "A") >= KLEINSTEGLYPHE;
}

}  // namespace

std::string RESSOURCENLADEN() {
  const std::string FEHLT = BILDERUNDKLAENGELADEN();
  const std::string MUSIKFEHLT = MUSIKLADEN();
  return FEHLT.empty() ? MUSIKFEHLT : FEHLT;
}

std::string BILDERUNDKLAENGELADEN() {
  std::string FEHLT;
  for (int32_t I = 0; I <= SFXANZAHL; ++I) SAMPLELADEN(SOUNDEFFEKTE[I], SFXDATEIEN[I], FEHLT, I >= POKALSOUNDANFANG);
  SAMPLELADEN(INTROKLANG, INTROKLANGDATEI, FEHLT, false);
  for (int32_t I = 0; I <= GFXANZAHL; ++I) BILDLADEN(GLOBALEGRAFIKEN[I], GFXDATEIEN[I], FEHLT);
  return FEHLT;
}

std::string MUSIKLADEN() {
  std::string FEHLT;
  for (int32_t I = 0; I <= MUSIKANZAHL; ++I) {
    MUSIKSLOTLADEN(GLOBALEMUSIK[I], MUSIKDATEIEN[I], FEHLT);
  }
  return FEHLT;
}

std::string SCHRIFTLADEN(const std::string& WERT) {
  HAUPTFONT = font;
  if (WERT.empty()) return std::string();
  const std::string PFAD = DATENPFAD(WERT);
  if (!DATEIEXISTIERT(PFAD)) return std::string();
  HAUPTFONT = nullptr;
  set_color_conversion(COLORCONV_32_TO_8);
  FONTDATEILESEN(PFAD);
  set_color_conversion(COLORCONV_TOTAL);
  if (!HAUPTFONT) {
    // The text output needs a font whatever happens; the program ends after this pass anyway.
    HAUPTFONT = font;
    return PFAD;
  }
  // A font the player cannot read counts as no font file at all: in the built-in font the menus
  // stay readable, and the player can go back to another language.
  if (HAUPTFONT != font && !SCHRIFTLESBAR(HAUPTFONT)) {
    FONTLOESCHEN();
    HAUPTFONT = font;
  }
  return std::string();
}

FONT* HAUPTSCHRIFT() { return HAUPTFONT != nullptr ? HAUPTFONT : font; }

void FONTLOESCHEN() {
  if (FONTDATDATEI) {
    unload_datafile(FONTDATDATEI);
  } else if (HAUPTFONT && HAUPTFONT != font) {
    destroy_font(HAUPTFONT);
  }
  HAUPTFONT = nullptr;
  FONTDATDATEI = nullptr;
}

void RESSOURCENLOESCHEN() {
  BILDSCHIRMLOESCHEN();
  FONTLOESCHEN();
  for (SAMPLE*& SOUND : SOUNDEFFEKTE) SAMPLEFREIGEBEN(SOUND);
  SAMPLEFREIGEBEN(INTROKLANG);
  for (BITMAP*& GRAFIK : GLOBALEGRAFIKEN) BILDFREIGEBEN(GRAFIK);
  for (SAMPLE*& MUSIK : GLOBALEMUSIK) {
    MUSIKFREIGEBEN(MUSIK);
    MUSIK = nullptr;
  }
  LAYERABBAUEN();
}

SAMPLE* KLANGDATEILADEN(const std::string& PFAD) {
  // Allegro keeps its own WAV reader ahead of any registered one, so the choice is made here.
  const std::string ENDUNG = DATEIENDUNG(PFAD);
  if (ENDUNG == ".wav") return WAVLADEN(PFAD.c_str());
  if (ENDUNG == ".voc" && !VOCKOPFGUELTIG(PFAD)) return nullptr;
  return load_sample(PFAD.c_str());
}

int32_t LAUTSTAERKE(int32_t PROZENT) {
  // trunc(PROZENT x 2.55) in whole numbers: 2.55 has no exact binary form and 100 would give 254.
  if (PROZENT < 0) PROZENT = 0;
  if (PROZENT > 100) PROZENT = 100;
  return PROZENT * 255 / 100;
}

void SOUNDSPIELEN(int32_t NR) {
  if (NR >= 0 && NR <= SFXANZAHL) SAMPLESPIELEN(SOUNDEFFEKTE[NR], SOUNDVOL, 0);
}

void INTROKLANGSPIELEN() { SAMPLESPIELEN(INTROKLANG, SOUNDVOL, 0); }

namespace {

// Allegro gives every play_sample a voice of its own: a track started again while it still plays
// would sound twice over itself, so music always starts alone and from its beginning.
void MUSIKANFANGEN(SAMPLE* MUSIK, bool EINMAL) {
  MUSIKSTOPPEN(MUSIK);
  if (MUSIKSTUECK(MUSIK))
    MUSIKSTUECKSPIELEN(MUSIK, LAUTSTAERKE(MUSIKVOL), EINMAL);
  else
    SAMPLESPIELEN(MUSIK, MUSIKVOL, EINMAL ? 0 : 1);
}

}  // namespace

void MUSIKSPIELEN(SAMPLE* MUSIK) { MUSIKANFANGEN(MUSIK, false); }

void MUSIKEINMALSPIELEN(SAMPLE* MUSIK) { MUSIKANFANGEN(MUSIK, true); }

void MUSIKSTOPPEN(SAMPLE* MUSIK) {
  MUSIKSTUECKSTOPPEN(MUSIK);
  if (MUSIK) stop_sample(MUSIK);
}
