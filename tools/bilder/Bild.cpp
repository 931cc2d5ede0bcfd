/*
 * Paints, combines and resamples pictures held as rows of 32-bit pixels, and writes them out as
 * TGA, PNG or 8-bit BMP. The painting routines reach pixels through PUNKTLESEN and PUNKT, whose
 * bounds checks let pastes and neighbour searches run past an edge. The writers put numbers out
 * byte by byte, so the files do not depend on the machine's byte order: low byte first for TGA and
 * BMP, high byte first for PNG. No state is kept between calls.
 */
#include "tools/bilder/Bild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

BILD NEUESBILD(int BREITE, int HOEHE, uint32_t F) {
  BILD B;
  B.BREITE = BREITE;
  B.HOEHE = HOEHE;
  // Both sides are widened before the product, so it is not computed in int. Neither side may be
  // negative, as it would turn into a huge count.
  B.PIXEL.assign(size_t(BREITE) * size_t(HOEHE), F);
  return B;
}

uint32_t PUNKTLESEN(const BILD& B, int X, int Y) {
  if (X < 0 || Y < 0 || X >= B.BREITE || Y >= B.HOEHE) return KLAR;
  // In a picture 10 wide, (3, 2) is element 23. Without the check above, X = 10 would silently
  // read the first pixel of the next row.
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

// Rounds to the nearest value instead of cutting off: from 10 to 20 at T = 0.25 gives 12.5, stored
// as 13.
static int KANAL(int A, int B, double T) { return int(std::lround(A + (B - A) * T)); }

uint32_t MISCHEN(uint32_t A, uint32_t Bf, double T) {
  // FARBE keeps just the low 8 bits, so a channel pushed past 255 by a T above 1 would wrap round
  // to a dark value.
  T = std::clamp(T, 0.0, 1.0);
  return FARBE(KANAL(ROT(A), ROT(Bf), T), KANAL(GRUEN(A), GRUEN(Bf), T), KANAL(BLAU(A), BLAU(Bf), T),
               KANAL(ALPHA(A), ALPHA(Bf), T));
}

uint32_t AUFHELLEN(uint32_t F, double T) {
  // The target takes F's own alpha, so the mix changes only the colour. A grey of 100 becomes 178
  // at T = 0.5 and 50 at T = -0.5.
  uint32_t ZIEL = T >= 0 ? FARBE(255, 255, 255, ALPHA(F)) : FARBE(0, 0, 0, ALPHA(F));
  return MISCHEN(F, ZIEL, std::fabs(T));
}

void UEBERMALEN(BILD& B, int X, int Y, uint32_t F) {
  if (X < 0 || Y < 0 || X >= B.BREITE || Y >= B.HOEHE) return;
  uint32_t ALT = PUNKTLESEN(B, X, Y);
  double A = ALPHA(F) / 255.0;
  uint32_t NEU = MISCHEN(ALT, F, A);
  // The alpha from the mix is dropped for the larger of the two. Half-transparent paint (128) over
  // an opaque pixel would otherwise leave alpha 191 and a hole in the background.
  PUNKT(B, X, Y, (NEU & 0xFFFFFFu) | (uint32_t(std::max(ALPHA(ALT), ALPHA(F))) << 24));
}

void EINSETZEN(BILD& Z, const BILD& Q, int X, int Y) {
  for (int J = 0; J < Q.HOEHE; J++)
    for (int I = 0; I < Q.BREITE; I++) {
      uint32_t F = PUNKTLESEN(Q, I, J);
      // The whole 32-bit value is compared, so magenta with alpha 255 is copied. Nothing is
      // blended: a KLAR pixel of Q overwrites Z too.
      if (F != MASKE) PUNKT(Z, X + I, Y + J, F);
    }
}

void DARUEBERLEGEN(BILD& Z, const BILD& Q, int X, int Y) {
  for (int J = 0; J < Q.HOEHE; J++)
    for (int I = 0; I < Q.BREITE; I++) {
      uint32_t F = PUNKTLESEN(Q, I, J);
      if (F == MASKE) continue;
      uint32_t ALT = PUNKTLESEN(Z, X + I, Y + J);
      // Unlike UEBERMALEN, Z's alpha stays as it was, even where F is more opaque.
      PUNKT(Z, X + I, Y + J, (MISCHEN(ALT, F, ALPHA(F) / 255.0) & 0xFFFFFFu) | (uint32_t(ALPHA(ALT)) << 24));
    }
}

BILD VERGROESSERN(const BILD& Q, int FAKTOR) {
  BILD B = NEUESBILD(Q.BREITE * FAKTOR, Q.HOEHE * FAKTOR, KLAR);
  // Integer division repeats each source pixel: with factor 3, columns 0 to 2 read source column 0
  // and columns 3 to 5 read column 1.
  for (int J = 0; J < B.HOEHE; J++)
    for (int I = 0; I < B.BREITE; I++) PUNKT(B, I, J, PUNKTLESEN(Q, I / FAKTOR, J / FAKTOR));
  return B;
}

void UMRANDEN(BILD& B, uint32_t F) {
  // Neighbours are judged on an untouched copy. In the picture being painted, fresh outline pixels
  // would count as shape and the outline would spread along the scan.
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

BILD SKALIEREN(const BILD& Q, int W, int H) {
  constexpr int PROBEN = 4;
  BILD B = NEUESBILD(W, H, KLAR);
  for (int Y = 0; Y < H; Y++)
    for (int X = 0; X < W; X++) {
      double R = 0, G = 0, BL = 0, A = 0;
      for (int J = 0; J < PROBEN; J++)
        for (int I = 0; I < PROBEN; I++) {
          // Samples sit at the centres of a 4 x 4 grid inside the new pixel, so they stay within
          // Q. Going from 8 to 2 columns, pixel 0 reads source columns 0, 1, 2 and 3.
          const uint32_t P = PUNKTLESEN(Q, int((X + (I + 0.5) / PROBEN) * Q.BREITE / W),
                                        int((Y + (J + 0.5) / PROBEN) * Q.HOEHE / H));
          // Weighted by alpha, so that clear pixels do not darken the edges of a shape.
          R += ROT(P) * ALPHA(P);
          G += GRUEN(P) * ALPHA(P);
          BL += BLAU(P) * ALPHA(P);
          A += ALPHA(P);
        }
      // Colour is divided by the alpha sum, alpha by the 16 samples. Eight opaque red and eight
      // clear samples give full red with alpha 128. With no alpha at all the pixel stays KLAR,
      // which also avoids dividing by zero.
      if (A > 0)
        PUNKT(B, X, Y, FARBE(int(std::lround(R / A)), int(std::lround(G / A)), int(std::lround(BL / A)),
                             int(std::lround(A / (PROBEN * PROBEN)))));
    }
  return B;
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

static uint32_t CRC32(const std::string& DATEN) {
  uint32_t C = 0xFFFFFFFFu;
  for (unsigned char Z : DATEN) {
    C ^= Z;
    // The bracket with 0u - (C & 1u) is all ones when the low bit is set and zero otherwise, so
    // the polynomial is applied without a branch.
    for (int K = 0; K < 8; K++) C = (C >> 1) ^ (0xEDB88320u & (0u - (C & 1u)));
  }
  return ~C;
}

static void GROSSENDIAN32(std::string& S, uint32_t W) {
  for (int K = 24; K >= 0; K -= 8) S += char((W >> K) & 255);
}

static void PNGSTUECK(std::FILE* D, const char* TYP, const std::string& INHALT) {
  std::string S;
  GROSSENDIAN32(S, uint32_t(INHALT.size()));
  // The checksum covers type and content but not the length, and the length counts the content
  // alone. TYP must have four characters.
  const std::string TEIL = std::string(TYP, 4) + INHALT;
  S += TEIL;
  GROSSENDIAN32(S, CRC32(TEIL));
  std::fwrite(S.data(), 1, S.size(), D);
}

bool PNGSCHREIBEN(const BILD& B, const std::string& PFAD) {
  std::FILE* D = std::fopen(PFAD.c_str(), "wb");
  if (!D) return false;
  std::fwrite("\x89PNG\r\n\x1a\n", 1, 8, D);
  std::string KOPF;
  GROSSENDIAN32(KOPF, uint32_t(B.BREITE));
  GROSSENDIAN32(KOPF, uint32_t(B.HOEHE));
  KOPF += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits per channel, RGBA, no interlace
  PNGSTUECK(D, "IHDR", KOPF);
  std::string ROH;  // each row: filter 0, then R G B A
  for (int Y = 0; Y < B.HOEHE; Y++) {
    ROH += '\0';
    for (int X = 0; X < B.BREITE; X++) {
      const uint32_t P = PUNKTLESEN(B, X, Y);
      ROH += char(ROT(P));
      ROH += char(GRUEN(P));
      ROH += char(BLAU(P));
      ROH += char(ALPHA(P));
    }
  }
  std::string ZLIB = "\x78\x01";
  // Adler-32 over the uncompressed rows, as zlib's trailer requires. Reducing at each step keeps
  // both sums below 65521, so they fit into 16 bits each.
  uint32_t S1 = 1, S2 = 0;
  for (unsigned char Z : ROH) {
    S1 = (S1 + Z) % 65521;
    S2 = (S2 + S1) % 65521;
  }
  // A stored block holds at most 65535 bytes. A 128 x 128 icon has 128 rows of 513 bytes, 65664 in
  // all, and becomes blocks of 65535 and 129. The POS == 0 test gives even empty data its one
  // final block.
  for (size_t POS = 0; POS < ROH.size() || POS == 0; POS += 65535) {
    const size_t N = std::min<size_t>(65535, ROH.size() - POS);
    ZLIB += char(POS + N >= ROH.size() ? 1 : 0);
    ZLIB += char(N & 255);
    ZLIB += char(N >> 8);
    // The length is repeated with its bits inverted, as deflate demands of stored blocks.
    ZLIB += char(~N & 255);
    ZLIB += char((~N >> 8) & 255);
    ZLIB += ROH.substr(POS, N);
  }
  GROSSENDIAN32(ZLIB, (S2 << 16) | S1);
  PNGSTUECK(D, "IDAT", ZLIB);
  PNGSTUECK(D, "IEND", "");
  return std::fclose(D) == 0;
}

bool BMP8SCHREIBEN(int BREITE, int HOEHE, const std::vector<uint8_t>& INDEX, const std::string& PFAD) {
  std::FILE* D = std::fopen(PFAD.c_str(), "wb");
  if (!D) return false;
  // BMP rows are padded to a multiple of four bytes: a width of 5 takes 8, a width of 8 stays 8.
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
    // Palette entries are stored blue, green, red and a zero byte, so entry 255 with B = 0 comes
    // out yellow.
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
