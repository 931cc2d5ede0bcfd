#pragma once
// The game's pictures, each painted from code. One palette for all of them keeps the screens of a piece.
#include <string>

#include "tools/bilder/Bild.h"

// The palette: night blues for panels and backgrounds, a cool light for frames, warm gold for glory.
namespace PALETTE {
constexpr uint32_t NACHT = FARBE(10, 12, 30);
constexpr uint32_t TIEFBLAU = FARBE(20, 26, 64);
constexpr uint32_t BLAU = FARBE(38, 50, 112);
constexpr uint32_t HIMMEL = FARBE(70, 100, 190);
constexpr uint32_t RAHMENLICHT = FARBE(178, 204, 255);
constexpr uint32_t WEISS = FARBE(244, 248, 255);
constexpr uint32_t SCHWARZ = FARBE(6, 6, 14);
constexpr uint32_t GOLD = FARBE(255, 200, 64);
constexpr uint32_t GOLDHELL = FARBE(255, 238, 150);
constexpr uint32_t GOLDDUNKEL = FARBE(176, 112, 24);
constexpr uint32_t SILBER = FARBE(196, 206, 222);
constexpr uint32_t SILBERHELL = FARBE(246, 250, 255);
constexpr uint32_t SILBERDUNKEL = FARBE(112, 122, 146);
constexpr uint32_t BRONZE = FARBE(206, 128, 62);
constexpr uint32_t BRONZEHELL = FARBE(244, 184, 120);
constexpr uint32_t BRONZEDUNKEL = FARBE(122, 64, 26);
constexpr uint32_t ROTTON = FARBE(220, 48, 56);
// The piece colours of the game's templates, for backgrounds and the logo.
constexpr uint32_t STEINFARBEN[7] = {FARBE(0xEE, 0x92, 0x14), FARBE(0x1C, 0x17, 0xF3), FARBE(0xFF, 0xF9, 0x38),
                                     FARBE(0xFA, 0x1E, 0x1D), FARBE(0x29, 0xFD, 0x26), FARBE(0xFE, 0x40, 0xFF),
                                     FARBE(0x25, 0xE1, 0xB7)};
}  // namespace PALETTE

// Each routine paints one picture of the game; the generator's main routine calls each once, and the
// contact sheet uses the results again.
// Screens and frames (Oberflaeche.cpp): the 320 x 240 main background, the title logo, the selection
// arrow (pointing left), the text-box tile sheet, the play-screen overlay with its marker column and the
// studio's intro logo.
BILD HAUPTHINTERGRUND();
BILD TITELLOGO();
BILD PFEILLINKS();
BILD TEXTBOXKACHELN();
BILD SPIELUEBERLAGE();
BILD INTROLOGO();

// Cells and trophies (Steine.cpp): the 8 x 8 scratch square, cell texture 1..8, and victory picture
// 1..10 (10 x 20, alpha = texture number).
BILD KRATZQUADRAT();
BILD STEINTEXTUR(int NUMMER);
BILD SIEGESBILD(int NUMMER);

// Language pictures (Sprachbilder.cpp): flag and name of CODE "EN", "DE", "FR", "ES", "IT", "PT", or the
// fallback "XX" for any other code.
BILD FLAGGE(const std::string& CODE);
BILD SPRACHNAME(const std::string& CODE);

// The desktop icon (Symbol.cpp) of GROESSE x GROESSE pixels, painted from the cell textures.
BILD PROGRAMMSYMBOL(int GROESSE);
