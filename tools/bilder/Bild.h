#pragma once
// A picture in memory as the generator paints it: 0xAARRGGBB pixels, row by row from the top.
// Pictures are plain values; every painting routine takes the picture it paints into.
#include <cstdint>
#include <string>
#include <vector>

struct BILD {
  int BREITE = 0;
  int HOEHE = 0;
  std::vector<uint32_t> PIXEL;
};

// Colour value with alpha; alpha 255 is opaque.
constexpr uint32_t FARBE(int R, int G, int B, int A = 255) {
  return (uint32_t(A & 255) << 24) | (uint32_t(R & 255) << 16) | (uint32_t(G & 255) << 8) | uint32_t(B & 255);
}
// Allegro compares the whole 32-bit pixel with its mask colour, so masked pixels need alpha 0 too.
constexpr uint32_t MASKE = FARBE(255, 0, 255, 0);
constexpr uint32_t KLAR = FARBE(0, 0, 0, 0);

inline int ROT(uint32_t F) { return (F >> 16) & 255; }
inline int GRUEN(uint32_t F) { return (F >> 8) & 255; }
inline int BLAU(uint32_t F) { return F & 255; }
inline int ALPHA(uint32_t F) { return (F >> 24) & 255; }

// A new picture filled with one colour. Called by every painting routine to start its picture.
BILD NEUESBILD(int BREITE, int HOEHE, uint32_t F);
// Reads a pixel; outside the picture it reads as KLAR. Called wherever a painting looks at its pixels.
uint32_t PUNKTLESEN(const BILD& B, int X, int Y);
// Writes a pixel; outside the picture nothing happens. Called by every painting routine.
void PUNKT(BILD& B, int X, int Y, uint32_t F);
// Filled rectangle from (X, Y), W x H. Called by the logo and the contact sheet.
void RECHTECK(BILD& B, int X, int Y, int W, int H, uint32_t F);
// Blends F over the pixel by F's alpha (the pixel keeps its own alpha if that is larger). Called for
// the faint stars of the main background.
void UEBERMALEN(BILD& B, int X, int Y, uint32_t F);
// Mixes two colours, T from 0 (A) to 1 (Bf), alpha included. Called for every gradient.
uint32_t MISCHEN(uint32_t A, uint32_t Bf, double T);
// Lightens (positive) or darkens (negative) a colour by a share of the way to white or black. Called
// for bevels and shading.
uint32_t AUFHELLEN(uint32_t F, double T);
// Copies Q into Z at (X, Y), skipping MASKE pixels, as masked_blit does. Called when pictures are
// put together (logos, mock-ups).
void EINSETZEN(BILD& Z, const BILD& Q, int X, int Y);
// Draws Q into Z at (X, Y) blended by Q's alpha, as Allegro's alpha blender would. Called by the
// contact sheet for the overlay and the text boxes.
void DARUEBERLEGEN(BILD& Z, const BILD& Q, int X, int Y);
// Q enlarged by a whole factor, nearest neighbour. Called by the contact sheet.
BILD VERGROESSERN(const BILD& Q, int FAKTOR);
// Q resampled to W x H: each new pixel is the alpha-weighted mean of 4 x 4 samples of Q, so whole
// enlargements stay sharp and reductions average. Called for the desktop icons.
BILD SKALIEREN(const BILD& Q, int W, int H);
// Draws a one-pixel outline in F around the shape: every MASKE pixel next to (8 neighbours) a pixel
// that is not MASKE takes F. Called for the lettering of the logos.
void UMRANDEN(BILD& B, uint32_t F);

// Uncompressed 32-bit TGA, rows stored from the top and flagged so; false when the file cannot be
// written. Called by the generator's main routine for every picture.
bool TGASCHREIBEN(const BILD& B, const std::string& PFAD);
// 32-bit RGBA PNG (deflate blocks stored uncompressed: the icons are small); false when the file cannot
// be written. Called by the generator's main routine for the desktop icons.
bool PNGSCHREIBEN(const BILD& B, const std::string& PFAD);
// 8-bit paletted BMP of index values (one byte each, row by row from the top) with a grey palette
// whose entries 0, 1 and 255 are black, white and yellow. Called by the font writer.
bool BMP8SCHREIBEN(int BREITE, int HOEHE, const std::vector<uint8_t>& INDEX, const std::string& PFAD);
