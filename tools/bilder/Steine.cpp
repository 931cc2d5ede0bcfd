// Cell textures and the trophy pictures that are copied into the playfield cell by cell.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/bilder/Motive.h"

using namespace PALETTE;

BILD KRATZQUADRAT() { return NEUESBILD(8, 8, FARBE(128, 128, 128)); }

// Textures are painted over a square of the cell's colour: '.' lets the colour through, the letters
// are shading in a few greys (W white, L light, G middle, D dark, S deep shadow).
static const char* TEXTUREN[8][8] = {
    // 1: plain bevel
    {"WWWWWWWL", "W......D", "W......D", "W......D", "W......D", "W......D", "W......D", "LDDDDDDS"},
    // 2: bevel with a sunken square
    {"WWWWWWWL", "W......D", "W.DDDL.D", "W.D..W.D", "W.D..W.D", "W.LWWW.D", "W......D", "LDDDDDDS"},
    // 3: glossy, a highlight sweeping round the upper left
    {"WWWWWWWL", "WWL....D", "WL.....D", "W......D", "W......D", "W......D", "W.....GD", "LDDDDDDS"},
    // 4: a key cap, standing on a thick shadow
    {"LWWWWWWL", "W.L....G", "WL.....G", "W......G", "W......G", "GGGGGGGG", "DDDDDDDD", "SDDDDDDS"},
    // 5: a low pyramid, its ridges running to the middle
    {"WWWWWWWL", "WL....GD", "W.L..G.D", "W..LG..D", "W..GD..D", "W.G..D.D", "WG....DD", "LDDDDDDS"},
    // 6: glass with a streak of light
    {"WWWWWWWL", "W......D", "W.WW...D", "W.W....D", "W......D", "W.....GD", "W....GGD", "LDDDDDDS"},
    // 7: bevel with a cut gem in the middle
    {"WWWWWWWL", "W......D", "W..WL..D", "W.W..D.D", "W.L..D.D", "W..DD..D", "W......D", "LDDDDDDS"},
    // 8: a complete dark tile; the lost game fills the well with it over the mask colour
    {"aaaaaaab", "abbbbbbd", "abcbbcbd", "abbbbbbd", "abbbbbbd", "abcbbcbd", "abbbbbbd", "bddddddd"},
};

static uint32_t SCHATTIERUNG(char C) {
  switch (C) {
    case 'W': return FARBE(255, 255, 255);
    case 'L': return FARBE(208, 208, 220);
    case 'G': return FARBE(120, 120, 136);
    case 'D': return FARBE(56, 56, 70);
    case 'S': return FARBE(24, 24, 34);
    case 'a': return FARBE(104, 108, 140);
    case 'b': return FARBE(50, 54, 80);
    case 'c': return FARBE(74, 78, 108);
    case 'd': return FARBE(20, 22, 36);
  }
  return MASKE;
}

BILD STEINTEXTUR(int NUMMER) {
  BILD B = NEUESBILD(8, 8, MASKE);
  if (NUMMER < 1 || NUMMER > 8) return B;
  for (int Y = 0; Y < 8; Y++)
    for (int X = 0; X < 8; X++) PUNKT(B, X, Y, SCHATTIERUNG(TEXTUREN[NUMMER - 1][Y][X]));
  return B;
}

// A victory picture pixel: one playfield cell, alpha = texture number, RGB = the cell's colour.
static uint32_t ZELLE(uint32_t F, int TEXTUR) { return (F & 0xFFFFFFu) | (uint32_t(TEXTUR) << 24); }

struct LEGENDE {
  char ZEICHEN;
  uint32_t F;
  int TEXTUR;
};

static BILD AUSMUSTER(const char* const ZEILEN[20], const LEGENDE* L, int N) {
  BILD B = NEUESBILD(10, 20, MASKE);
  for (int Y = 0; Y < 20; Y++)
    for (int X = 0; X < 10; X++)
      for (int K = 0; K < N; K++)
        if (ZEILEN[Y][X] == L[K].ZEICHEN) PUNKT(B, X, Y, ZELLE(L[K].F, L[K].TEXTUR));
  return B;
}

// Behind the trophies of grades 1 to 3: dark tiles, with a ring of blue cells round the trophy and a
// few sparkles, so that the trophy in front stands out.
static BILD HALOHINTERGRUND() {
  BILD B = NEUESBILD(10, 20, MASKE);
  for (int Y = 0; Y < 20; Y++)
    for (int X = 0; X < 10; X++) {
      double DX = X - 4.5, DY = (Y - 8.5) * 0.62;
      double D = std::sqrt(DX * DX + DY * DY);
      uint32_t F = ZELLE(FARBE(0, 0, 0), 8);
      if (D > 4.6 && D < 5.6) F = ZELLE(FARBE(40, 70, 170), 1);
      else if (D > 5.6 && D < 6.4) F = ZELLE(FARBE(24, 36, 110), 1);
      PUNKT(B, X, Y, F);
    }
  const int FUNKEN[][2] = {{1, 1}, {8, 3}, {0, 15}, {9, 18}, {2, 19}, {7, 16}};
  for (const auto& P : FUNKEN) PUNKT(B, P[0], P[1], ZELLE(FARBE(150, 190, 255), 6));
  return B;
}

// The cup of the forty-line game: handles, a gem on its bowl, a stem and a plaque.
static const char* POKAL[20] = {
    "..........", "..........", ".HHHHHHHH.", "HHMMMMMMDD", "H.HMMMMD.D", "H.HMSMMD.D",
    ".HHMMMMDD.", "..HMMMMD..", "...HMMD...", "....HD....", "....HD....", "...HMMD...",
    "..HMMMMD..", "..BBBBBB..", "..BPPPPB..", "..BBBBBB..", "..........", "..........",
    "..........", ".........."};

// The star of the endless game on a short stem and plaque.
static const char* STERN[20] = {
    "..........", "..........", "....HD....", "....HD....", "...HMMD...", "HHHHMMMDDD",
    ".HMMSMMMD.", "..HMMMMD..", "..HMMMMD..", ".HMD..HMD.", ".HD....HD.", "....HD....",
    "...HMMD...", "..BBBBBB..", "..BPPPPB..", "..BBBBBB..", "..........", "..........",
    "..........", ".........."};

static BILD TROPHAEE(const char* const FORM[20], uint32_t HELL, uint32_t MITTEL, uint32_t DUNKEL) {
  const LEGENDE L[] = {{'H', HELL, 3},           {'M', MITTEL, 1},         {'D', DUNKEL, 1},
                       {'S', FARBE(255, 255, 255), 7}, {'B', FARBE(70, 44, 30), 1}, {'P', GOLD, 5}};
  return AUSMUSTER(FORM, L, 6);
}

// Grade 4: a jewelled crown on a cushion; the two frames swap the jewels and move the sparkles.
static const char* KRONE[2][20] = {
    {"..........", ".*......*.", "..........", "....*.....", "R...BB...R", "G...GG...G",
     "GG.GGGG.GG", "GGGGGGGGGG", "GRGGBBGGRG", "GGGGGGGGGG", "HHHHHHHHHH", ".VVVVVVVV.",
     "VVVVVVVVVV", ".VVVVVVVV.", "..G....G..", "..........", "*........*", "..........",
     "....*.....", ".........."},
    {"..........", "....*.....", "*........*", "..........", "B...RR...B", "G...GG...G",
     "GG.GGGG.GG", "GGGGGGGGGG", "GBGGRRGGBG", "GGGGGGGGGG", "HHHHHHHHHH", ".VVVVVVVV.",
     "VVVVVVVVVV", ".VVVVVVVV.", "..G....G..", "..........", "..........", ".*......*.",
     "..........", ".....*...."}};

static BILD KRONENBILD(int FRAME) {
  const LEGENDE L[] = {{'G', GOLD, 3},           {'H', GOLDDUNKEL, 1}, {'R', ROTTON, 7},
                       {'B', FARBE(40, 120, 255), 7}, {'*', GOLDHELL, 6}, {'V', FARBE(150, 30, 60), 3}};
  return AUSMUSTER(KRONE[FRAME], L, 6);
}

// Grade 4: violet rays fanning out from the crown between dark tiles.
static BILD STRAHLENHINTERGRUND() {
  BILD B = NEUESBILD(10, 20, MASKE);
  for (int Y = 0; Y < 20; Y++)
    for (int X = 0; X < 10; X++) {
      double W = std::atan2(Y - 8.5, X - 4.5);
      int STRAHL = int(std::floor(W / (3.14159265 / 7) + 14)) % 2;
      double D = std::sqrt((X - 4.5) * (X - 4.5) + (Y - 8.5) * (Y - 8.5));
      uint32_t F = MISCHEN(FARBE(170, 70, 220), FARBE(90, 30, 140), std::min(1.0, D / 11));
      PUNKT(B, X, Y, STRAHL ? ZELLE(F, 1) : ZELLE(FARBE(0, 0, 0), 8));
    }
  return B;
}

BILD SIEGESBILD(int NUMMER) {
  switch (NUMMER) {
    case 1: return HALOHINTERGRUND();
    case 2: return TROPHAEE(POKAL, BRONZEHELL, BRONZE, BRONZEDUNKEL);
    case 3: return TROPHAEE(POKAL, SILBERHELL, SILBER, SILBERDUNKEL);
    case 4: return TROPHAEE(POKAL, GOLDHELL, GOLD, GOLDDUNKEL);
    case 5: return TROPHAEE(STERN, BRONZEHELL, BRONZE, BRONZEDUNKEL);
    case 6: return TROPHAEE(STERN, SILBERHELL, SILBER, SILBERDUNKEL);
    case 7: return TROPHAEE(STERN, GOLDHELL, GOLD, GOLDDUNKEL);
    case 8: return STRAHLENHINTERGRUND();
    case 9: return KRONENBILD(0);
    case 10: return KRONENBILD(1);
  }
  return NEUESBILD(10, 20, MASKE);
}
