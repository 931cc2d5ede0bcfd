// Cell textures and the trophy pictures that are copied into the playfield cell by cell.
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
    // 4: cushion with rounded corners
    {"SWWWWWLS", "W.L....D", "WL.....D", "W......D", "W......D", "W......D", "L.....GD", "SDDDDDDS"},
    // 5: double bevel
    {"WWWWWWWL", "WLLLLLGD", "WL....GD", "WL....GD", "WL....GD", "WL....GD", "WGGGGGGD", "LDDDDDDS"},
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

// Behind the trophies of grades 1 to 3: dark tiles with rings of blue around the trophy's middle.
static BILD HALOHINTERGRUND(uint32_t A, uint32_t Bf, uint32_t GLANZ) {
  BILD B = NEUESBILD(10, 20, MASKE);
  for (int Y = 0; Y < 20; Y++)
    for (int X = 0; X < 10; X++) {
      double D = std::fabs(X - 4.5) + std::fabs(Y - 9.5) * 0.7;
      int RING = int(D);
      uint32_t F = RING % 3 == 0 ? GLANZ : RING % 3 == 1 ? A : Bf;
      PUNKT(B, X, Y, RING > 9 ? ZELLE(FARBE(0, 0, 0), 8) : ZELLE(F, RING % 3 == 0 ? 6 : 4));
    }
  return B;
}

static const char* POKAL[20] = {
    "..........", "..........", "..........", ".HMMMMMMD.", "H.HMMMMD.D", "H.HMMMMD.D",
    ".H.HMMD.D.", "...HMMD...", "....HD....", "....HD....", "....HD....", "...HMMD...",
    "..HMMMMD..", "..BBBBBB..", "..BPPPPB..", "..BBBBBB..", "..........", "..........",
    "..........", ".........."};

static const char* MEDAILLE[20] = {
    "..........", ".RR....RR.", ".RrR..RrR.", "..RrRRrR..", "...RrrR...", "....RR....",
    "...HMMD...", "..HMMMMD..", ".HMMHHMMD.", ".HMHMMDMD.", ".HMMHDMMD.", ".HMMMMMMD.",
    "..HMMMMD..", "...DDDD...", "..........", "..........", "..........", "..........",
    "..........", ".........."};

static BILD TROPHAEE(const char* const FORM[20], uint32_t HELL, uint32_t MITTEL, uint32_t DUNKEL) {
  const LEGENDE L[] = {{'H', HELL, 3},          {'M', MITTEL, 1},      {'D', DUNKEL, 1},
                       {'B', FARBE(60, 40, 30), 4}, {'P', GOLD, 5},   {'R', ROTTON, 4},
                       {'r', FARBE(255, 120, 110), 4}};
  return AUSMUSTER(FORM, L, 7);
}

static const char* KRONE[2][20] = {
    {"..........", ".*......*.", "..........", "....*.....", "..........", ".G..GG..G.",
     ".GG.GG.GG.", ".GGGRRGGG.", ".GBGGGGBG.", ".GGGGGGGG.", ".HHHHHHHH.", "..........",
     "..VVVVVV..", ".VVVVVVVV.", "..VVVVVV..", "..........", "*........*", "..........",
     "....*.....", ".........."},
    {"..........", "....*.....", "*........*", "..........", "..........", ".G..GG..G.",
     ".GG.GG.GG.", ".GGGBBGGG.", ".GRGGGGRG.", ".GGGGGGGG.", ".HHHHHHHH.", "..........",
     "..VVVVVV..", ".VVVVVVVV.", "..VVVVVV..", "..........", "..........", ".*......*.",
     "..........", ".........."}};

static BILD KRONENBILD(int FRAME) {
  const LEGENDE L[] = {{'G', GOLD, 3},           {'H', GOLDDUNKEL, 1}, {'R', ROTTON, 7},
                       {'B', FARBE(40, 120, 255), 7}, {'*', GOLDHELL, 6}, {'V', FARBE(150, 30, 60), 4}};
  return AUSMUSTER(KRONE[FRAME], L, 6);
}

// Grade 4: gold and violet rays fanning out from the crown.
static BILD STRAHLENHINTERGRUND() {
  BILD B = NEUESBILD(10, 20, MASKE);
  for (int Y = 0; Y < 20; Y++)
    for (int X = 0; X < 10; X++) {
      double W = std::atan2(Y - 6.5, X - 4.5);
      int STRAHL = int(std::floor(W / (3.14159265 / 6) + 12)) % 2;
      uint32_t F = STRAHL ? FARBE(120, 40, 170) : FARBE(70, 20, 110);
      if (Y > 16) F = FARBE(40, 10, 70);
      PUNKT(B, X, Y, ZELLE(F, STRAHL ? 4 : 1));
    }
  return B;
}

BILD SIEGESBILD(int NUMMER) {
  switch (NUMMER) {
    case 1: return HALOHINTERGRUND(FARBE(30, 50, 130), FARBE(20, 30, 90), FARBE(60, 100, 200));
    case 2: return TROPHAEE(POKAL, BRONZEHELL, BRONZE, BRONZEDUNKEL);
    case 3: return TROPHAEE(POKAL, SILBERHELL, SILBER, SILBERDUNKEL);
    case 4: return TROPHAEE(POKAL, GOLDHELL, GOLD, GOLDDUNKEL);
    case 5: return TROPHAEE(MEDAILLE, BRONZEHELL, BRONZE, BRONZEDUNKEL);
    case 6: return TROPHAEE(MEDAILLE, SILBERHELL, SILBER, SILBERDUNKEL);
    case 7: return TROPHAEE(MEDAILLE, GOLDHELL, GOLD, GOLDDUNKEL);
    case 8: return STRAHLENHINTERGRUND();
    case 9: return KRONENBILD(0);
    case 10: return KRONENBILD(1);
  }
  return NEUESBILD(10, 20, MASKE);
}
