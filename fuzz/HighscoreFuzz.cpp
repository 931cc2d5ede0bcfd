// Any bytes as "highscores.dat": read at start-up, shown on the results screen of both game types
// (table, trophy icons, a name entry that inserts the score and saves the file), and read again.
// What was saved must read back as the table that was shown.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/SpielMain.h"
#include "game/Highscores.h"
#include "game/SpielLogik.h"
#include "platform/Plattform.h"
#include "settings/TastenAbfragen.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

namespace {

// The score of the game that ends on the results screen, from the input's last four bytes.
int32_t ENDPUNKTE(const uint8_t* DATEN, size_t LAENGE) {
  if (LAENGE < 4) return 1;
  const uint8_t* P = DATEN + LAENGE - 4;
  return static_cast<int32_t>(static_cast<uint32_t>(P[0]) | static_cast<uint32_t>(P[1]) << 8 |
                              static_cast<uint32_t>(P[2]) << 16 | static_cast<uint32_t>(P[3]) << 24);
}

// Boxes set themselves up in their first two steps; then one frame is drawn.
void ZWEITICKS() {
  TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  HIGHSCOREBC();
}

void TASTE(uint8_t AKTION) {
  for (int32_t& T : TASTENLAENGE) T = 0;
  TASTENLAENGE[AKTION] = 1;
  HIGHSCORESC();
  TASTENLAENGE[AKTION] = 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(32);
  // Saving syncs the file to disk; in memory that costs nothing, and the fuzzer saves every run.
  char MUSTER[] = "/dev/shm/stakko-highscorefuzz-XXXXXX";
  if (!mkdtemp(MUSTER) || chdir(MUSTER) != 0) abort();
  static const std::string ORDNER = MUSTER;
  atexit([] { std::filesystem::remove_all(ORDNER); });
  PROGRAMMORDNERSETZEN(std::string(MUSTER) + "/");  // no language files: every text is empty
  SPIELBILDSCHIRM = create_bitmap(SPIELBREITE, SPIELHOEHE);
  ALLGEMEINERBUFFER = create_bitmap(SPIELBREITE, SPIELHOEHE);
  // Stand-ins for the frame tiles, trophy icons and backgrounds the screen draws.
  for (BITMAP*& BILD : GLOBALEGRAFIKEN) {
    BILD = create_bitmap(64, 64);
    clear_to_color(BILD, makecol(255, 0, 255));
    rectfill(BILD, 2, 2, 9, 19, makecol(200, 160, 0));
  }
  STANDARDLAYER = GLOBALEGRAFIKEN[0];
  HAUPTFONT = font;
  SPRACHE = "EN";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* DATEN, size_t LAENGE) {
  if (LAENGE > 4096) return 0;
  for (int32_t TYP = 0; TYP < 2; TYP++) {
    FILE* F = fopen(HIGHSCORENAME, "wb");
    if (!F) abort();
    fwrite(DATEN, 1, LAENGE, F);
    fclose(F);
    for (SCOREEINTRAG& E : HIGHSCORES) E = LEEREREINTRAG;
    HIGHSCORESLADEN();
    for (const SCOREEINTRAG& E : HIGHSCORES)
      if (E.NAME.size() > 80 || E.NAME.size() % 4 != 0) abort();
    SPIELTYP = TYP;
    PUNKTZAHL = ENDPUNKTE(DATEN, LAENGE);
    SPIELMODUS = MODUSHIGHSCOREAUFBAU;
    HIGHSCOREAUFBAUSC();
    ZWEITICKS();
    if (UNTERMODUS == NAMENTIPPEN) {
      NAMENEINGABE = std::string("A\0\0\0[\0\0\0", 8);  // "A[" as typed
      TASTE(AUSWAHLTASTE);
      if (UNTERMODUS != TABELLEOFFEN) abort();
      ZWEITICKS();
      // The saved file holds exactly the table that is shown.
      SCOREEINTRAG GEZEIGT[10];
      for (int32_t I = 0; I < 10; I++) GEZEIGT[I] = HIGHSCORES[I];
      for (SCOREEINTRAG& E : HIGHSCORES) E = {-1, "x"};
      HIGHSCORESLADEN();
      for (int32_t I = 0; I < 10; I++)
        if (HIGHSCORES[I].PUNKTZAHL != GEZEIGT[I].PUNKTZAHL || HIGHSCORES[I].NAME != GEZEIGT[I].NAME) abort();
    }
    TASTE(ABBRUCHTASTE);
    if (SPIELMODUS != MODUSLEVELAUSWAHLAUFBAU) abort();
    TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
    TBLABBAUEN();
    LAYERABBAUEN();
  }
  return 0;
}
