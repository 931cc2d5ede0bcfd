#include "tools/bilder/Bild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

BILD NEUESBILD(int BREITE, int HOEHE, uint32_t F) {
  BILD B;
  B.BREITE = BREITE;
  B.HOEHE = HOEHE;
  B.PIXEL.assign(size_t(BREITE) * size_t(HOEHE), F);
  return B;
}

uint32_t PUNKTLESEN(const BILD& B, int X, int Y) {
  if (X < 0 || Y < 0 || X >= B.BREITE || Y >= B.HOEHE) return KLAR;
  return B.PIXEL[size_t(Y) * B.BREITE + X];
}

void PUNKT(BILD& B, int X, int Y, uint32_t F) {
  if (X < 0 || Y < 0 || X >= B.BREITE || Y >= B.HOEHE) return;
  B.PIXEL[size_t(Y) * B.BREITE + X] = F;
}

void RECHTECK(BILD& B, int X, int Y, int W, int H, uint32_t F) {
  for (int J = Y; J < Y + H; J++)
    for (int I = X; I < X + W; I++) PUNKT(B, I, J, F);
}

static int KANAL(int A, int B, double T) { return int(std::lround(A + (B - A) * T)); }

uint32_t MISCHEN(uint32_t A, uint32_t Bf, double T) {
  T = std::clamp(T, 0.0, 1.0);
  return FARBE(KANAL(ROT(A), ROT(Bf), T), KANAL(GRUEN(A), GRUEN(Bf), T), KANAL(BLAU(A), BLAU(Bf), T),
               KANAL(ALPHA(A), ALPHA(Bf), T));
}

uint32_t AUFHELLEN(uint32_t F, double T) {
  uint32_t ZIEL = T >= 0 ? FARBE(255, 255, 255, ALPHA(F)) : FARBE(0, 0, 0, ALPHA(F));
  return MISCHEN(F, ZIEL, std::fabs(T));
}

void UEBERMALEN(BILD& B, int X, int Y, uint32_t F) {
  if (X < 0 || Y < 0 || X >= B.BREITE || Y >= B.HOEHE) return;
  uint32_t ALT = PUNKTLESEN(B, X, Y);
  double A = ALPHA(F) / 255.0;
  uint32_t NEU = MISCHEN(ALT, F, A);
  PUNKT(B, X, Y, (NEU & 0xFFFFFFu) | (uint32_t(std::max(ALPHA(ALT), ALPHA(F))) << 24));
}

void EINSETZEN(BILD& Z, const BILD& Q, int X, int Y) {
  for (int J = 0; J < Q.HOEHE; J++)
    for (int I = 0; I < Q.BREITE; I++) {
      uint32_t F = PUNKTLESEN(Q, I, J);
      if (F != MASKE) PUNKT(Z, X + I, Y + J, F);
    }
}

void DARUEBERLEGEN(BILD& Z, const BILD& Q, int X, int Y) {
  for (int J = 0; J < Q.HOEHE; J++)
    for (int I = 0; I < Q.BREITE; I++) {
      uint32_t F = PUNKTLESEN(Q, I, J);
      if (F == MASKE) continue;
      uint32_t ALT = PUNKTLESEN(Z, X + I, Y + J);
      PUNKT(Z, X + I, Y + J, (MISCHEN(ALT, F, ALPHA(F) / 255.0) & 0xFFFFFFu) | (uint32_t(ALPHA(ALT)) << 24));
    }
}

BILD VERGROESSERN(const BILD& Q, int FAKTOR) {
  BILD B = NEUESBILD(Q.BREITE * FAKTOR, Q.HOEHE * FAKTOR, KLAR);
  for (int J = 0; J < B.HOEHE; J++)
    for (int I = 0; I < B.BREITE; I++) PUNKT(B, I, J, PUNKTLESEN(Q, I / FAKTOR, J / FAKTOR));
  return B;
}

void UMRANDEN(BILD& B, uint32_t F) {
  BILD ALT = B;
  for (int J = 0; J < B.HOEHE; J++)
    for (int I = 0; I < B.BREITE; I++) {
      if (PUNKTLESEN(ALT, I, J) != MASKE) continue;
      bool NACHBAR = false;
      for (int DY = -1; DY <= 1; DY++)
        for (int DX = -1; DX <= 1; DX++) {
          uint32_t N = PUNKTLESEN(ALT, I + DX, J + DY);
          if (N != MASKE && N != KLAR) NACHBAR = true;
        }
      if (NACHBAR) PUNKT(B, I, J, F);
    }
}

static void WORT16(std::FILE* D, int W) {
  std::fputc(W & 255, D);
  std::fputc((W >> 8) & 255, D);
}

static void WORT32(std::FILE* D, uint32_t W) {
  WORT16(D, int(W & 0xFFFF));
  WORT16(D, int(W >> 16));
}

bool TGASCHREIBEN(const BILD& B, const std::string& PFAD) {
  std::FILE* D = std::fopen(PFAD.c_str(), "wb");
  if (!D) return false;
  const unsigned char KOPF[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  std::fwrite(KOPF, 1, sizeof KOPF, D);
  WORT16(D, B.BREITE);
  WORT16(D, B.HOEHE);
  std::fputc(32, D);
  // 8 alpha bits; bit 5 says the first stored row is the top one.
  std::fputc(0x28, D);
  for (uint32_t P : B.PIXEL) {
    const unsigned char BGRA[4] = {uint8_t(BLAU(P)), uint8_t(GRUEN(P)), uint8_t(ROT(P)), uint8_t(ALPHA(P))};
    std::fwrite(BGRA, 1, 4, D);
  }
  return std::fclose(D) == 0;
}

bool BMP8SCHREIBEN(int BREITE, int HOEHE, const std::vector<uint8_t>& INDEX, const std::string& PFAD) {
  std::FILE* D = std::fopen(PFAD.c_str(), "wb");
  if (!D) return false;
  const int ZEILE = (BREITE + 3) & ~3;
  const uint32_t DATENANFANG = 14 + 40 + 256 * 4;
  std::fputc('B', D);
  std::fputc('M', D);
  WORT32(D, DATENANFANG + uint32_t(ZEILE) * HOEHE);
  WORT32(D, 0);
  WORT32(D, DATENANFANG);
  WORT32(D, 40);
  WORT32(D, uint32_t(BREITE));
  WORT32(D, uint32_t(HOEHE));
  WORT16(D, 1);
  WORT16(D, 8);
  for (int I = 0; I < 6; I++) WORT32(D, I == 4 || I == 5 ? 256 : 0);
  for (int I = 0; I < 256; I++) {
    int G = I == 1 ? 255 : I;
    int R = I == 255 ? 255 : G, B = I == 255 ? 0 : G;
    std::fputc(B, D);
    std::fputc(G, D);
    std::fputc(R, D);
    std::fputc(0, D);
  }
  // BMP rows go from the bottom up.
  for (int Y = HOEHE - 1; Y >= 0; Y--) {
    for (int X = 0; X < ZEILE; X++) std::fputc(X < BREITE ? INDEX[size_t(Y) * BREITE + X] : 0, D);
  }
  return std::fclose(D) == 0;
}
