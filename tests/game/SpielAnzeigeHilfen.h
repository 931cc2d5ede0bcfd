#pragma once
// Shared set-up of the screen tests: Allegro without a display, the 320 x 240 pictures, and pixels
// read back as plain RGB.
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "app/BildschirmFunktionen.h"

// Allegro without a system driver: memory bitmaps and the built-in font only, never the timer.
inline void ALLEGROOHNEBILDSCHIRM() {
  static bool BEREIT = false;
  if (BEREIT) return;
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(32);
  set_color_conversion(COLORCONV_TOTAL);
  BEREIT = true;
}

// The off-screen picture and the scratch buffer the display steps draw through.
inline void SPIELBILDERERSTELLEN() {
  ALLEGROOHNEBILDSCHIRM();
  if (!SPIELBILDSCHIRM) SPIELBILDSCHIRM = create_bitmap(SPIELBREITE, SPIELHOEHE);
  if (!ALLGEMEINERBUFFER) ALLGEMEINERBUFFER = create_bitmap(SPIELBREITE, SPIELHOEHE);
  clear_to_color(SPIELBILDSCHIRM, 0);
  clear_to_color(ALLGEMEINERBUFFER, 0);
}

// Without a display driver Allegro keeps red in the low byte, so colours are always built with
// makecol and read back through getr/getg/getb, never as literal 0xRRGGBB numbers.
inline int32_t FARBE(int32_t R, int32_t G, int32_t B) { return makecol32(R, G, B); }

// A pixel's colour without its alpha byte.
inline int32_t PIXEL(BITMAP* B, int32_t X, int32_t Y) {
  const int32_t C = getpixel(B, X, Y);
  return makecol32(getr32(C), getg32(C), getb32(C));
}

// The colour with an explicit alpha byte, as a 32-bit picture with alpha stores it.
inline int32_t FARBEALPHA(int32_t R, int32_t G, int32_t B, int32_t A) { return makeacol32(R, G, B, A); }

inline int32_t ROTTEIL(int32_t C) { return getr32(C); }
inline int32_t GRUENTEIL(int32_t C) { return getg32(C); }
inline int32_t BLAUTEIL(int32_t C) { return getb32(C); }
