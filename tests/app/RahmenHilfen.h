#pragma once
// Small helpers of the frame tests: a headless library and scratch folders.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

// The library without a display: memory bitmaps, fonts and config work, the timer must not be installed.
inline void BIBLIOTHEKOHNEANZEIGE() {
  static bool GESTARTET = false;
  if (GESTARTET) return;
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_uformat(U_UTF8);
  set_color_depth(32);
  GESTARTET = true;
}

// Scratch folders of one test program, removed when it ends.
struct ORDNERLISTE {
  std::vector<std::string> ORDNER;
  ~ORDNERLISTE() {
    std::error_code FEHLER;
    for (const std::string& PFAD : ORDNER) std::filesystem::remove_all(PFAD, FEHLER);
  }
};

// A fresh folder under /tmp, ending in '/'.
inline std::string NEUERORDNER() {
  static ORDNERLISTE ANGELEGT;
  char MUSTER[] = "/tmp/stakko-rahmen-XXXXXX";
  const char* ORDNER = mkdtemp(MUSTER);
  if (ORDNER == nullptr) return "/tmp/";
  ANGELEGT.ORDNER.push_back(ORDNER);
  return std::string(ORDNER) + "/";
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
