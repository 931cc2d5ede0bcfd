#pragma once
// Shared by the text tests: a headless Allegro and a readable form of compiled text.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "text/TextFunktionen.h"

// Allegro without a display: memory bitmaps, the built-in 8 x 8 font, 32-bit colour.
inline void ALLEGROOHNEANZEIGE() {
  static bool GESTARTET = false;
  if (GESTARTET) return;
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(32);
  set_color_conversion(COLORCONV_TOTAL);
  GESTARTET = true;
}

inline int WERT16(const std::string& S, size_t I) {
  auto B = [&](size_t J) { return J < S.size() ? static_cast<unsigned char>(S[J]) : 0; };
  return B(I) * 256 + B(I + 1);
}

// Compiled text as the tests write it: position codes as <x,y>, other control bytes as {n} or
// {n:values}, printable bytes as they are and any other byte as \xNN.
inline std::string LESBAR(const std::string& S) {
  std::string R;
  size_t I = 0;
  auto WERTE = [&](int ANZAHL) {
    std::string W;
    for (int K = 0; K < ANZAHL; ++K) W += (K ? "," : ":") + std::to_string(WERT16(S, I + 1 + 2 * K));
    return W;
  };
  while (I < S.size()) {
    const unsigned char C = static_cast<unsigned char>(S[I]);
    int ANZAHL = -1;
    switch (C) {
      case 0: R += "<" + std::to_string(WERT16(S, I + 1)) + "," + std::to_string(WERT16(S, I + 3)) + ">"; I += 5; continue;
      case 1: ANZAHL = 6; break;
      case 3: case 5: case 9: ANZAHL = 1; break;
      case 8: ANZAHL = 2; break;
      case 4: case 7: case 10: case 12: ANZAHL = 0; break;
      default: break;
    }
    if (ANZAHL >= 0) {
      R += "{" + std::to_string(C) + WERTE(ANZAHL) + "}";
      I += 1 + 2 * static_cast<size_t>(ANZAHL);
    } else if (C >= 32 && C < 127) {
      R += static_cast<char>(C);
      ++I;
    } else {
      char PUFFER[8];
      snprintf(PUFFER, sizeof(PUFFER), "\\x%02X", C);
      R += PUFFER;
      ++I;
    }
  }
  return R;
}

// The text of the compiled string as a box types it: control bytes and their values left out.
inline std::string SICHTBAR(const std::string& S) {
  std::string R;
  for (size_t I = 0; I < S.size();) {
    switch (static_cast<unsigned char>(S[I])) {
      case 0: case 8: I += 5; break;
      case 1: I += 13; break;
      case 3: case 5: case 9: I += 3; break;
      case 4: case 7: case 10: case 12: I += 1; break;
      default: R += S[I++]; break;
    }
  }
  return R;
}
