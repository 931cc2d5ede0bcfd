#pragma once
// What the fuzz targets of the tables' files share: the results screen driven headless in a folder
// of its own, with stand-ins for the pictures it draws.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/SpielMain.h"
#include "game/Highscores.h"
#include "platform/Plattform.h"
#include "settings/TastenAbfragen.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

// The library without a display, a folder in memory as the working directory (saving syncs the file
// to disk, which costs nothing there, and the fuzzer saves every run), and stand-ins for the frame
// tiles, trophy icons and backgrounds. MUSTER names the folder ("/dev/shm/NAME-XXXXXX").
inline void ERGEBNISUMGEBUNG(const char* MUSTER) {
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(32);
  static std::string ORDNER;
  std::string NAME = MUSTER;
  if (!mkdtemp(&NAME[0]) || chdir(NAME.c_str()) != 0) abort();
  ORDNER = NAME;
  atexit([] { std::filesystem::remove_all(ORDNER); });
  PROGRAMMORDNERSETZEN(ORDNER + "/");  // no language files: every text is empty
  SPIELBILDSCHIRM = create_bitmap(SPIELBREITE, SPIELHOEHE);
  ALLGEMEINERBUFFER = create_bitmap(SPIELBREITE, SPIELHOEHE);
  for (BITMAP*& BILD : GLOBALEGRAFIKEN) {
    BILD = create_bitmap(64, 64);
    clear_to_color(BILD, makecol(255, 0, 255));
    rectfill(BILD, 2, 2, 9, 19, makecol(200, 160, 0));
  }
  STANDARDLAYER = GLOBALEGRAFIKEN[0];
  HAUPTFONT = font;
  SPRACHE = "EN";
}

// A number of the game that ends on the results screen, taken from the input: the four bytes
// VONHINTEN bytes before its end, little-endian (1 when the input is shorter).
inline int32_t EINGABEZAHL(const uint8_t* DATEN, size_t LAENGE, size_t VONHINTEN) {
  if (LAENGE < VONHINTEN || VONHINTEN < 4) return 1;
  const uint8_t* P = DATEN + LAENGE - VONHINTEN;
  return static_cast<int32_t>(static_cast<uint32_t>(P[0]) | static_cast<uint32_t>(P[1]) << 8 |
                              static_cast<uint32_t>(P[2]) << 16 | static_cast<uint32_t>(P[3]) << 24);
}

// Boxes set themselves up in their first two steps; then one frame is drawn.
inline void ERGEBNISTICKS() {
  TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  HIGHSCOREBC();
}

// One tick of the results screen with AKTION just pressed.
inline void ERGEBNISTASTE(uint8_t AKTION) {
  for (int32_t& T : TASTENLAENGE) T = 0;
  TASTENLAENGE[AKTION] = 1;
  HIGHSCORESC();
  TASTENLAENGE[AKTION] = 0;
}

// The results screen of the game that has just ended, set up and shown; when it asks for a name,
// "A[" is typed and confirmed, and the table shown again. True when a name was entered.
inline bool ERGEBNISMITNAMEN() {
  SPIELMODUS = MODUSHIGHSCOREAUFBAU;
  HIGHSCOREAUFBAUSC();
  ERGEBNISTICKS();
  if (UNTERMODUS != NAMENTIPPEN) return false;
  NAMENEINGABE = std::string("A\0\0\0[\0\0\0", 8);
  ERGEBNISTASTE(AUSWAHLTASTE);
  if (UNTERMODUS != TABELLEOFFEN) abort();
  ERGEBNISTICKS();
  return true;
}

// Cancel leaves the results for the level select; the boxes and layers go for the next run.
inline void ERGEBNISVERLASSEN() {
  ERGEBNISTASTE(ABBRUCHTASTE);
  if (SPIELMODUS != MODUSLEVELAUSWAHLAUFBAU) abort();
  TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  TBLABBAUEN();
  LAYERABBAUEN();
}
