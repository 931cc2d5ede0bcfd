// Draws text boxes and the language choice headless with the real font and tile sheet and writes
// them as PNG pictures, for looking at: textbilder <game folder> <output folder>.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/BildschirmFunktionen.h"
#include "app/Menues.h"
#include "platform/Plattform.h"
#include "settings/TastenAbfragen.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

namespace {

std::string AUSGABE;

void BILDERLADEN() {
  for (int32_t NR : {0, 1, 2, 3}) GLOBALEGRAFIKEN[NR] = load_bitmap(DATENPFAD(GFXDATEIEN[NR]).c_str(), nullptr);
}

void TICKS(int32_t N, uint8_t TASTE = 0) {
  for (int32_t I = 0; I < N; ++I) {
    for (int32_t& T : TASTENLAENGE) T = 0;
    if (TASTE) TASTENLAENGE[TASTE] = 1;
    TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  }
}

void HINTERGRUND() {
  if (GLOBALEGRAFIKEN[0]) stretch_blit(GLOBALEGRAFIKEN[0], SPIELBILDSCHIRM, 0, 0, GLOBALEGRAFIKEN[0]->w,
                                       GLOBALEGRAFIKEN[0]->h, 0, 0, 320, 240);
  else clear_to_color(SPIELBILDSCHIRM, makecol(20, 30, 60));
}

// A box sized to its text by the menu rule, centred on (160, MITTEY).
void MENUEBOX(const std::string& NAME, const std::string& TEXT, int32_t MESSHOEHE, int32_t MITTEY) {
  TEXTFORMATIEREN(HAUPTFONT, TEXT, 320, MESSHOEHE, 0);
  const int32_t W = (VERWENDETEBREITE + 24) ^ 1, H = (VERWENDETEHOEHE + 19) | 1;
  TEXTBOXERSTELLEN(NAME, TEXT, HAUPTFONT, GLOBALEGRAFIKEN[3], GLOBALEGRAFIKEN[2], W, H, 160 - W / 2, MITTEY - H / 2, 0,
                   1, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, makecol(255, 255, 255), makecol(0, 0, 0),
                   makecol(255, 255, 255), makecol(150, 0, 0));
}

void SPEICHERN(const std::string& NAME) {
  const std::string BMP = AUSGABE + NAME + ".bmp", PNG = AUSGABE + NAME + ".png";
  save_bitmap(BMP.c_str(), SPIELBILDSCHIRM, nullptr);
  const std::string BEFEHL = "convert '" + BMP + "' -scale 200% '" + PNG + "' && rm -f '" + BMP + "'";
  if (std::system(BEFEHL.c_str()) != 0) fprintf(stderr, "convert failed for %s\n", PNG.c_str());
  else printf("%s\n", PNG.c_str());
}

// The main menu over the background, its cursor moved once down.
void HAUPTMENUEBILD() {
  HINTERGRUND();
  if (GLOBALEGRAFIKEN[1]) draw_sprite(SPIELBILDSCHIRM, GLOBALEGRAFIKEN[1], 160 - GLOBALEGRAFIKEN[1]->w / 2, 10);
  MENUEBOX("Hauptmenue", SPRACHENSTRING(SPRACHE, TXTHAUPTMENUE), 120, 180);
  TICKS(3);
  TICKS(1, RUNTERTASTE);
  TICKS(1);
  TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
  SPEICHERN("menue_" + SPRACHE);
  TBLABBAUEN();
}

// The game-mode screen's title, instructions and menu, and a notice waiting with its arrow.
void SPIELMODUSBILD() {
  HINTERGRUND();
  const std::string TITEL = SPRACHENSTRING(SPRACHE, TXTSPIELMODUSTITEL) + "[halt]";
  TEXTFORMATIEREN(HAUPTFONT, TITEL, 320, 240, 0);
  const int32_t T = VERWENDETEHOEHE;
  const int32_t W = (VERWENDETEBREITE + 24) ^ 1, H = (VERWENDETEHOEHE + 19) | 1;
  TEXTBOXERSTELLEN("Titel", TITEL, HAUPTFONT, GLOBALEGRAFIKEN[3], nullptr, W, H, 160 - W / 2, 0, 0, 1, 0, 0, nullptr,
                   nullptr, nullptr, nullptr, nullptr, makecol(255, 255, 255), 0, makecol(255, 255, 255), makecol(150, 0, 0));
  TEXTBOXERSTELLEN("Rahmen", "[halt]", HAUPTFONT, GLOBALEGRAFIKEN[3], nullptr, 320, 146 - T, 0, T + 14, 0, 1, 0, 0,
                   nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  TEXTBOXERSTELLEN("Anleitung", SPRACHENSTRING(SPRACHE, TXTANLEITUNGVIERZIG) + "[halt]", HAUPTFONT, nullptr, nullptr,
                   320, 146 - T, 0, T + 14, 0, 1, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                   makecol(255, 255, 255), 0, makecol(255, 255, 255), makecol(150, 0, 0));
  STARTAUSWAHL = SPIELMODUSVIERZIG;
  MENUEBOX("Spielmodus", SPRACHENSTRING(SPRACHE, TXTSPIELMODUSMENUE), 90, 195);
  TICKS(4);
  TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
  SPEICHERN("spielmodus_" + SPRACHE);
  TBLABBAUEN();
  HINTERGRUND();
  MENUEBOX("Error6", SPRACHENSTRING(SPRACHE, TXTBILDMODUSHINWEIS), 240, 120);
  TICKS(40);
  TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
  SPEICHERN("hinweis_" + SPRACHE);
  TBLABBAUEN();
}

// The language choice with both arrows showing.
void SPRACHWAHLBILD() {
  const std::string ALTE = SPRACHE;
  SPRACHAUSWAHLINIT();
  SPRACHE = ALTE;
  SPRACHGFXLADEN();
  for (int32_t I = 0; I < 30; ++I) {
    for (int32_t& T : TASTENLAENGE) T = 0;
    SPRACHAUSWAHLSC();
  }
  clear_to_color(SPIELBILDSCHIRM, 0);
  SPRACHAUSWAHLBC();
  SPEICHERN("sprachwahl_" + SPRACHE);
}

}  // namespace

int main(int ARGC, char** ARGV) {
  if (ARGC < 3) {
    fprintf(stderr, "usage: textbilder <game folder> <output folder>\n");
    return 2;
  }
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
  set_color_depth(32);
  set_color_conversion(COLORCONV_TOTAL);
  // Without a display Allegro stores red in the low byte; the game's window keeps it in bits 16..23,
  // which is what the colour tags of the texts assume.
  _rgb_r_shift_32 = 16;
  _rgb_g_shift_32 = 8;
  _rgb_b_shift_32 = 0;
  _rgb_a_shift_32 = 24;
  PROGRAMMORDNERSETZEN(ARGV[1]);
  AUSGABE = std::string(ARGV[2]) + "/";
  BILDERLADEN();
  SPIELBILDSCHIRM = create_bitmap(320, 240);
  for (const char* CODE : {"EN", "DE"}) {
    SPRACHE = CODE;
    FONTLADEN();
    HAUPTMENUEBILD();
    SPIELMODUSBILD();
    SPRACHWAHLBILD();
    FONTLOESCHEN();
  }
  return 0;
}
