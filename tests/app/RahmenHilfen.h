#pragma once
// Small helpers of the frame tests: a headless library and scratch folders.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

// The library without a display: memory bitmaps, fonts and config work, the timer must not be installed.
inline void BIBLIOTHEKOHNEANZEIGE() {
  static bool GESTARTET = false;
  if (GESTARTET) return;
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_uformat(U_UTF8);
  set_color_depth(32);
  GESTARTET = true;
}

// A fresh folder under /tmp, ending in '/'.
inline std::string NEUERORDNER() {
  char MUSTER[] = "/tmp/stakko-rahmen-XXXXXX";
  const char* ORDNER = mkdtemp(MUSTER);
  return ORDNER != nullptr ? std::string(ORDNER) + "/" : std::string("/tmp/");
}

inline void DATEISCHREIBEN(const std::string& PFAD, const std::string& INHALT) {
  std::ofstream DATEI(PFAD, std::ios::binary);
  DATEI << INHALT;
}

inline std::string DATEILESEN(const std::string& PFAD) {
  std::ifstream DATEI(PFAD, std::ios::binary);
  std::stringstream INHALT;
  INHALT << DATEI.rdbuf();
  return INHALT.str();
}
