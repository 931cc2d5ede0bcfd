// Backgrounds, frames, the logo, the arrow and the play-screen overlay.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/bilder/Motive.h"
#include "tools/bilder/Schrift.h"

using namespace PALETTE;

// A small fixed random sequence, so that every build paints the same pictures.
static uint32_t ZUFALLSZUSTAND = 12345;
static int ZUFALL(int N) {
  ZUFALLSZUSTAND = ZUFALLSZUSTAND * 1103515245u + 12345u;
  return int((ZUFALLSZUSTAND >> 16) % uint32_t(N));
}

// The seven piece shapes as four (column, row) cells, for silhouettes.
static const int FORMEN[7][4][2] = {
    {{2, 0}, {0, 1}, {1, 1}, {2, 1}}, {{0, 0}, {0, 1}, {1, 1}, {2, 1}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, {{1, 0}, {2, 0}, {0, 1}, {1, 1}}, {{1, 0}, {0, 1}, {1, 1}, {2, 1}},
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}}};

// One ghostly cell: the background tinted a little, with a faint bevel.
static void SCHATTENZELLE(BILD& B, int X, int Y, int G, uint32_t TON, double STAERKE) {
  for (int J = 0; J < G; J++)
    for (int I = 0; I < G; I++) {
      uint32_t ALT = PUNKTLESEN(B, X + I, Y + J);
      double S = STAERKE;
      if (J == 0 || I == 0) S *= 1.8;
      if (J == G - 1 || I == G - 1) S *= 0.4;
      PUNKT(B, X + I, Y + J, MISCHEN(ALT, TON, S));
    }
}

BILD HAUPTHINTERGRUND() {
  BILD B = NEUESBILD(320, 240, NACHT);
  for (int Y = 0; Y < 240; Y++)
    for (int X = 0; X < 320; X++) {
      double T = Y / 239.0;
      uint32_t F = MISCHEN(FARBE(12, 14, 40), FARBE(44, 30, 86), T * T * 0.9 + T * 0.1);
      double DX = (X - 160) / 200.0, DY = (Y - 70) / 150.0;
      double GLANZ = std::max(0.0, 1.0 - std::sqrt(DX * DX + DY * DY));
      PUNKT(B, X, Y, MISCHEN(F, FARBE(60, 80, 150), GLANZ * 0.35));
    }
  // Darker corners hold the eye in the middle, where the boxes stand.
  for (int Y = 0; Y < 240; Y++)
    for (int X = 0; X < 320; X++) {
      double DX = (X - 159.5) / 160.0, DY = (Y - 119.5) / 120.0;
      double R = std::max(0.0, DX * DX + DY * DY - 0.55);
      PUNKT(B, X, Y, AUFHELLEN(PUNKTLESEN(B, X, Y), -std::min(0.5, R * 0.45)));
    }
  // Faint stars in the upper half.
  ZUFALLSZUSTAND = 777;
  for (int N = 0; N < 70; N++) {
    int X = ZUFALL(320), Y = ZUFALL(150);
    UEBERMALEN(B, X, Y, FARBE(200, 210, 255, 40 + ZUFALL(60)));
  }
  // Falling-block silhouettes on a loose grid, fainter towards the top.
  const int G = 10;
  for (int N = 0; N < 16; N++) {
    int ART = ZUFALL(7);
    int X = ZUFALL(29) * G + 5, Y = ZUFALL(17) * G + 10;
    double S = 0.04 + 0.06 * Y / 240.0;
    uint32_t TON = MISCHEN(STEINFARBEN[ART], FARBE(150, 160, 255), 0.6);
    for (const auto& Z : FORMEN[ART]) SCHATTENZELLE(B, X + Z[0] * G, Y + Z[1] * G, G, TON, S);
  }
  // A settled stack along the floor.
  for (int X = 0; X < 32; X++) {
    int H = 1 + ZUFALL(3) + (X % 7 == 3 ? 1 : 0);
    for (int R = 0; R < H; R++)
      SCHATTENZELLE(B, X * G, 240 - (R + 1) * G, G, MISCHEN(STEINFARBEN[(X / 2 + R) % 7], FARBE(150, 160, 255), 0.5),
                    0.09 - 0.02 * R);
  }
  return B;
}

// The logo's own bold letters, stems two cells wide, seven rows (lower case from row 2).
static const std::vector<std::string>& LOGOGLYPHE(char C) {
  static const std::vector<std::string> S = {".#####", "##....", "##....", ".####.", "....##", "....##", "#####."};
  static const std::vector<std::string> T = {".##..", ".##..", "#####", ".##..", ".##..", ".##..", "..###"};
  static const std::vector<std::string> A = {"......", "......", ".####.", "....##", ".#####", "##..##", ".#####"};
  static const std::vector<std::string> K = {"##....", "##....", "##..##", "##.##.", "####..", "##.##.", "##..##"};
  static const std::vector<std::string> O = {"......", "......", ".####.", "##..##", "##..##", "##..##", ".####."};
  static const std::vector<std::string> M = {"........", "........", "#######.", "##.##.##",
                                             "##.##.##", "##.##.##", "##.##.##"};
  switch (C) {
    case 'S': return S;
    case 't': return T;
    case 'a': return A;
    case 'k': return K;
    case 'o': return O;
    default: return M;
  }
}

using GLYPHENLISTE = std::vector<std::vector<std::string>>;

// Letters blown up into solid blocks of G pixels, lit from above; with SAEUME, faint seams between
// the blocks make the name read as stacked cells. FARBEN gives each letter its colour.
static void BLOCKSCHRIFT(BILD& B, const GLYPHENLISTE& GLYPHEN, int X0, int Y0, int G, int ABSTAND,
                         const std::vector<uint32_t>& FARBEN, bool SAEUME) {
  std::vector<int> BUCHSTABE(B.PIXEL.size(), -1);
  std::vector<int> ANFANG(GLYPHEN.size());
  int X = X0, ZEILEN = 1;
  for (size_t K = 0; K < GLYPHEN.size(); K++) {
    const auto& GL = GLYPHEN[K];
    ANFANG[K] = X;
    ZEILEN = std::max(ZEILEN, int(GL.size()));
    for (int J = 0; J < int(GL.size()); J++)
      for (int I = 0; I < int(GL[J].size()); I++)
        if (GL[J][I] == '#')
          for (int V = 0; V < G; V++)
            for (int U = 0; U < G; U++) BUCHSTABE[size_t(Y0 + J * G + V) * B.BREITE + X + I * G + U] = int(K);
    X += int(GL[0].size()) * G + ABSTAND;
  }
  auto DRIN = [&](int PX, int PY) {
    return PX >= 0 && PY >= 0 && PX < B.BREITE && PY < B.HOEHE && BUCHSTABE[size_t(PY) * B.BREITE + PX] >= 0;
  };
  for (int PY = 0; PY < B.HOEHE; PY++)
    for (int PX = 0; PX < B.BREITE; PX++) {
      if (!DRIN(PX, PY)) continue;
      int K = BUCHSTABE[size_t(PY) * B.BREITE + PX];
      uint32_t C = FARBEN[K % FARBEN.size()];
      double T = (PY - Y0) / double(ZEILEN * G - 1);
      uint32_t F = MISCHEN(AUFHELLEN(C, 0.3), AUFHELLEN(C, -0.35), T);
      if (!DRIN(PX, PY - 1)) F = AUFHELLEN(F, 0.7);
      else if (!DRIN(PX - 1, PY)) F = AUFHELLEN(F, 0.35);
      else if (!DRIN(PX, PY + 1)) F = AUFHELLEN(F, -0.5);
      else if (!DRIN(PX + 1, PY)) F = AUFHELLEN(F, -0.35);
      else if (SAEUME && ((PY - Y0) % G == 0 || (PX - ANFANG[K]) % G == 0)) F = AUFHELLEN(F, -0.16);
      else if (SAEUME && (PY - Y0) % G == 1 && (PX - ANFANG[K]) % G == 1) F = AUFHELLEN(F, 0.4);
      PUNKT(B, PX, PY, F);
    }
}

BILD TITELLOGO() {
  const std::string NAME = "Stakkomat";
  const int G = 5, ABSTAND = 3;
  int W = 0;
  for (char C : NAME) W += int(LOGOGLYPHE(C)[0].size()) * G + ABSTAND;
  W -= ABSTAND;
  BILD SCHRIFT = NEUESBILD(W + 6, 7 * G + 6, MASKE);
  GLYPHENLISTE GLYPHEN;
  for (char C : NAME) GLYPHEN.push_back(LOGOGLYPHE(C));
  const std::vector<uint32_t> FARBEN = {STEINFARBEN[3], STEINFARBEN[0], STEINFARBEN[2], STEINFARBEN[4], STEINFARBEN[6],
                                        STEINFARBEN[1], STEINFARBEN[5], STEINFARBEN[3], STEINFARBEN[0]};
  BLOCKSCHRIFT(SCHRIFT, GLYPHEN, 3, 3, G, ABSTAND, FARBEN, true);
  UMRANDEN(SCHRIFT, FARBE(18, 14, 44));
  UMRANDEN(SCHRIFT, FARBE(18, 14, 44));
  BILD B = NEUESBILD(SCHRIFT.BREITE + 3, SCHRIFT.HOEHE + 10, MASKE);
  // A drop shadow gives the letters weight on any background.
  for (int J = 0; J < SCHRIFT.HOEHE; J++)
    for (int I = 0; I < SCHRIFT.BREITE; I++)
      if (PUNKTLESEN(SCHRIFT, I, J) != MASKE) PUNKT(B, I + 3, J + 3, FARBE(4, 4, 12));
  EINSETZEN(B, SCHRIFT, 0, 0);
  // A gold bar underneath, with the outline the letters have.
  int YB = SCHRIFT.HOEHE + 3;
  RECHTECK(B, 24, YB, B.BREITE - 48, 5, FARBE(18, 14, 44));
  for (int I = 25; I < B.BREITE - 25; I++) {
    double T = std::sin((I - 25) / double(B.BREITE - 50) * 3.14159);
    PUNKT(B, I, YB + 1, MISCHEN(GOLDDUNKEL, GOLDHELL, T));
    PUNKT(B, I, YB + 2, MISCHEN(GOLDDUNKEL, GOLD, T));
    PUNKT(B, I, YB + 3, MISCHEN(FARBE(90, 50, 10), GOLDDUNKEL, T));
  }
  return B;
}

BILD PFEILLINKS() {
  static const char* FORM[9] = {"......KK", "....KKWK", "..KKWWGK", "KKWWWGGK", "KWWWGGGK",
                                "KKGGGGGK", "..KKGGDK", "....KKDK", "......KK"};
  BILD B = NEUESBILD(8, 9, MASKE);
  for (int Y = 0; Y < 9; Y++)
    for (int X = 0; X < 8; X++) {
      char C = FORM[Y][X];
      uint32_t F = C == 'K' ? FARBE(20, 10, 30) : C == 'W' ? GOLDHELL : C == 'G' ? GOLD : C == 'D' ? GOLDDUNKEL : MASKE;
      PUNKT(B, X, Y, F);
    }
  return B;
}

// How far a pixel lies inside a rounded rectangle of W x H with corner radius R, in pixels
// (below 0: outside). Frames are painted by this distance so that every corner matches its edges.
static double INNENABSTAND(int X, int Y, int W, int H, double R) {
  double PX = X + 0.5, PY = Y + 0.5;
  double AX = std::min(PX, W - PX), AY = std::min(PY, H - PY);
  if (AX < R && AY < R) {
    double DX = R - AX, DY = R - AY;
    return R - std::sqrt(DX * DX + DY * DY);
  }
  return std::min(AX, AY) - 0.5;
}

// True where the rim faces up or left (towards the light): the side nearest to the pixel decides,
// and in a corner the stronger of its two directions. Edges of text boxes are stretched, so the
// shading may only change across an edge, never along it.
static bool LICHTSEITE(int X, int Y, int W, int H, double R) {
  double PX = X + 0.5, PY = Y + 0.5;
  double AX = std::min(PX, W - PX), AY = std::min(PY, H - PY);
  double OX = PX < W / 2.0 ? -1 : 1, OY = PY < H / 2.0 ? -1 : 1;
  if (AX < R && AY < R) return OX * (R - AX) + OY * (R - AY) < 0;
  return AX < AY ? OX < 0 : OY < 0;
}

struct RAHMENSTIL {
  uint32_t LICHT, KANTE, FLAECHE;
  double RADIUS;
};

// A panel with a light rim, a dark line inside it and a translucent face, written over the picture.
static void PANEL(BILD& B, int X0, int Y0, int W, int H, const RAHMENSTIL& S) {
  for (int Y = 0; Y < H; Y++)
    for (int X = 0; X < W; X++) {
      double D = INNENABSTAND(X, Y, W, H, S.RADIUS);
      if (D < 0) continue;
      uint32_t F = D < 1 ? S.LICHT : D < 2 ? S.KANTE : S.FLAECHE;
      if (D < 1 && !LICHTSEITE(X, Y, W, H, S.RADIUS)) F = MISCHEN(S.LICHT, S.KANTE, 0.35);
      PUNKT(B, X0 + X, Y0 + Y, F);
    }
}

static const RAHMENSTIL BOXSTIL = {FARBE(190, 212, 255, 255), FARBE(40, 52, 120, 235), FARBE(18, 24, 70, 190), 4.0};

BILD TEXTBOXKACHELN() {
  // A 26 x 26 panel painted whole, then cut into its nine tiles with a gap column and row between.
  BILD GANZ = NEUESBILD(24, 24, MASKE);
  PANEL(GANZ, 0, 0, 24, 24, BOXSTIL);
  BILD B = NEUESBILD(26, 26, MASKE);
  for (int Y = 0; Y < 24; Y++)
    for (int X = 0; X < 24; X++) PUNKT(B, X + X / 8, Y + Y / 8, PUNKTLESEN(GANZ, X, Y));
  // Edge tiles are stretched along the edge, so every row (or column) of them must be uniform.
  for (int Y = 0; Y < 8; Y++)
    for (int X = 0; X < 8; X++) {
      PUNKT(B, 9 + X, Y, PUNKTLESEN(B, 13, Y));
      PUNKT(B, 9 + X, 18 + Y, PUNKTLESEN(B, 13, 18 + Y));
      PUNKT(B, X, 9 + Y, PUNKTLESEN(B, X, 13));
      PUNKT(B, 18 + X, 9 + Y, PUNKTLESEN(B, 18 + X, 13));
      PUNKT(B, 9 + X, 9 + Y, BOXSTIL.FLAECHE);
    }
  return B;
}

// Overlay pixels are written at screen coordinates; column 0 of the picture is the scene marker.
static void UEBERLAGEPANEL(BILD& B, int X, int Y, int W, int H, const RAHMENSTIL& S) { PANEL(B, X + 1, Y, W, H, S); }

static const RAHMENSTIL KASTEN = {FARBE(170, 196, 255, 240), FARBE(36, 46, 110, 230), FARBE(16, 22, 62, 175), 4.0};

// The three columns stand on one grid: each from y SPALTEOBEN to SPALTEUNTEN, the side columns as
// wide as each other and as far from the well (4 pixels), mirrored about its middle.
constexpr int SPALTEOBEN = 30, SPALTEUNTEN = 212;
constexpr int SEITENBREITE = 89, LINKSX = 23, RECHTSX = 208;

// The well: a frame around x 120..199, y 40..199 (four pixels at the sides, down to the columns'
// grid at top and bottom), dark inside so the cells stand out, with a faint dot at every cell corner.
static void SCHACHTMALEN(BILD& B) {
  UEBERLAGEPANEL(B, 116, SPALTEOBEN, 88, SPALTEUNTEN - SPALTEOBEN,
                 {FARBE(190, 212, 255, 255), FARBE(40, 52, 120, 245), FARBE(16, 20, 56, 235), 4.0});
  for (int Y = 40; Y < 200; Y++)
    for (int X = 120; X < 200; X++) {
      bool PUNKTGITTER = (X - 120) % 8 == 0 && (Y - 40) % 8 == 0 && X > 120 && Y > 40;
      PUNKT(B, X + 1, Y, PUNKTGITTER ? FARBE(60, 72, 140, 220) : FARBE(6, 8, 22, 215));
    }
}

// Hold box (label on y 36) and queue box (label on y 100); each label sits on a header strip.
static void KAESTENMALEN(BILD& B) {
  UEBERLAGEPANEL(B, LINKSX, SPALTEOBEN, SEITENBREITE, 58, KASTEN);
  UEBERLAGEPANEL(B, LINKSX, 94, SEITENBREITE, SPALTEUNTEN - 94, KASTEN);
  for (int X = LINKSX + 2; X < LINKSX + SEITENBREITE - 2; X++) {
    for (int Y = 32; Y < 48; Y++) PUNKT(B, X + 1, Y, FARBE(40, 54, 124, 215));
    for (int Y = 96; Y < 112; Y++) PUNKT(B, X + 1, Y, FARBE(40, 54, 124, 215));
    PUNKT(B, X + 1, 48, FARBE(120, 150, 230, 230));
    PUNKT(B, X + 1, 112, FARBE(120, 150, 230, 230));
  }
}

// The score panel: score, level and lines in dark windows (numbers end at x 287, y 70/110/150),
// the T-spin and back-to-back labels (centred on x 252, y 164/188) on pills below a rule, wide
// enough for "Back-to-Back" with room on both sides.
static void PUNKTETAFELMALEN(BILD& B) {
  UEBERLAGEPANEL(B, RECHTSX, SPALTEOBEN, SEITENBREITE, SPALTEUNTEN - SPALTEOBEN, KASTEN);
  for (int G = 0; G < 3; G++) {
    int Y = 58 + 40 * G;
    UEBERLAGEPANEL(B, 214, Y, 77, 15, {FARBE(60, 80, 160, 230), FARBE(8, 10, 30, 230), FARBE(8, 10, 30, 215), 2.0});
    if (G < 2)
      for (int X = 216; X < 289; X++) PUNKT(B, X + 1, Y + 20, FARBE(90, 110, 190, 150));
  }
  for (int X = 212; X < 293; X++) {
    PUNKT(B, X + 1, 157, FARBE(120, 150, 230, 230));
    PUNKT(B, X + 1, 158, FARBE(20, 26, 70, 230));
  }
  for (int P = 0; P < 2; P++)
    UEBERLAGEPANEL(B, 213, 161 + 24 * P, 79, 16, {FARBE(70, 90, 170, 220), FARBE(30, 40, 100, 220), FARBE(26, 34, 90, 200), 3.0});
}

BILD SPIELUEBERLAGE() {
  BILD B = NEUESBILD(321, 240, KLAR);
  SCHACHTMALEN(B);
  KAESTENMALEN(B);
  PUNKTETAFELMALEN(B);
  // The marker column stays black and clear: a still picture.
  for (int Y = 0; Y < 240; Y++) PUNKT(B, 0, Y, KLAR);
  return B;
}

// The studio's mark: a faceted gem with a K, the name in large letters and a small line below.
static void EDELSTEIN(BILD& B, int CX, int CY, int R) {
  const int ECKEN = 6;
  for (int Y = CY - R; Y <= CY + R; Y++)
    for (int X = CX - R; X <= CX + R; X++) {
      double DX = X - CX + 0.5, DY = Y - CY + 0.5;
      double WINKEL = std::atan2(DY, DX) + 3.14159265 / 2;
      double SEKTOR = std::fmod(WINKEL + 2 * 3.14159265, 2 * 3.14159265) / (2 * 3.14159265 / ECKEN);
      int S = int(SEKTOR);
      double MITTE = (S + 0.5) * 2 * 3.14159265 / ECKEN - 3.14159265 / 2;
      double GRENZE = R * std::cos(3.14159265 / ECKEN) / std::cos(std::atan2(DY, DX) - MITTE);
      double D = std::sqrt(DX * DX + DY * DY);
      if (D > GRENZE) continue;
      // Light from the upper left: each facet gets its own brightness.
      double LICHT = 0.5 + 0.45 * std::cos(MITTE + 3.14159265 * 0.75);
      bool INNEN = D < GRENZE * 0.55;
      uint32_t F = MISCHEN(FARBE(40, 30, 110), FARBE(150, 190, 255), INNEN ? 0.35 + LICHT * 0.4 : LICHT);
      if (D > GRENZE - 1.2) F = FARBE(220, 236, 255);
      PUNKT(B, X, Y, F);
    }
}

// The studio's lettering: bold capitals, stems two cells wide, diagonals overlapping row to row.
static const std::vector<std::string>& STUDIOGLYPHE(char C) {
  static const std::vector<std::string> K = {"##...##", "##..##.", "##.##..", "####...",
                                             "####...", "##.##..", "##..##.", "##...##"};
  static const std::vector<std::string> E = {"######", "##....", "##....", "#####.",
                                             "##....", "##....", "##....", "######"};
  static const std::vector<std::string> L = {"##....", "##....", "##....", "##....",
                                             "##....", "##....", "##....", "######"};
  static const std::vector<std::string> V = {"##...##", "##...##", "##...##", "##...##",
                                             ".##.##.", ".##.##.", "..###..", "..###.."};
  static const std::vector<std::string> R = {"######.", "##...##", "##...##", "######.",
                                             "####...", "##.##..", "##..##.", "##...##"};
  static const std::vector<std::string> I = {"##", "##", "##", "##", "##", "##", "##", "##"};
  static const std::vector<std::string> N = {"##...##", "###..##", "####.##", "##.####",
                                             "##..###", "##...##", "##...##", "##...##"};
  switch (C) {
    case 'K': return K;
    case 'E': return E;
    case 'L': return L;
    case 'V': return V;
    case 'R': return R;
    case 'I': return I;
    default: return N;
  }
}

BILD INTROLOGO() {
  BILD B = NEUESBILD(170, 122, MASKE);
  const int MITTE = 85;
  EDELSTEIN(B, MITTE, 29, 27);
  BILD K = NEUESBILD(7 * 3 + 4, 8 * 3 + 4, MASKE);
  BLOCKSCHRIFT(K, {STUDIOGLYPHE('K')}, 2, 2, 3, 0, {FARBE(226, 234, 255)}, false);
  UMRANDEN(K, FARBE(20, 16, 60));
  EINSETZEN(B, K, MITTE - K.BREITE / 2, 29 - K.HOEHE / 2);
  const std::string NAME = "KELVRIN";
  int W = 0;
  GLYPHENLISTE GLYPHEN;
  for (char C : NAME) {
    GLYPHEN.push_back(STUDIOGLYPHE(C));
    W += int(GLYPHEN.back()[0].size()) * 3 + 3;
  }
  BILD SCHRIFT = NEUESBILD(W + 4, 8 * 3 + 6, MASKE);
  BLOCKSCHRIFT(SCHRIFT, GLYPHEN, 3, 3, 3, 3, {FARBE(190, 205, 255)}, false);
  UMRANDEN(SCHRIFT, FARBE(30, 24, 80));
  EINSETZEN(B, SCHRIFT, MITTE - SCHRIFT.BREITE / 2, 64);
  const std::string UNTER = "S T U D I O";
  int UX = MITTE - TEXTBREITE(UNTER) / 2;
  TEXTMALEN(B, UX, 100, UNTER, FARBE(150, 170, 220));
  for (int I = 0; I < 26; I++) {
    PUNKT(B, UX - 32 + I, 104, MISCHEN(FARBE(40, 40, 90), FARBE(150, 170, 220), I / 25.0));
    PUNKT(B, UX + TEXTBREITE(UNTER) + 4 + I, 104, MISCHEN(FARBE(150, 170, 220), FARBE(40, 40, 90), I / 25.0));
  }
  return B;
}
