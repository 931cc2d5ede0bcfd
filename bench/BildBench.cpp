// What one frame costs the processor, headless with the real data files: the main menu and a busy
// play screen, whole and step by step (scene, boxes, output to a 640 x 480 window picture), each with
// the game's drawing path and with the library's own routines alone (the drawing of before).
// Run: build with -DSTAKKO_BENCH=ON, then <build>/bench/bench_BildBench
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/Menues.h"
#include "app/SpielMain.h"
#include "game/SpielAblauf.h"
#include "game/SpielAnzeige.h"
#include "game/SpielLogik.h"
#include "platform/Plattform.h"
#include "settings/TastenAbfragen.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

namespace {

KEYBOARD_DRIVER TASTATURATTRAPPE;

void VORBEREITEN() {
  static bool FERTIG = false;
  if (FERTIG) return;
  set_uformat(U_UTF8);
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(32);
  set_color_conversion(COLORCONV_TOTAL);
  keyboard_driver = &TASTATURATTRAPPE;
  PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
  SPRACHE = "EN";
  for (int32_t N = 0; N <= GFXANZAHL; N++) GLOBALEGRAFIKEN[N] = load_bitmap(DATENPFAD(GFXDATEIEN[N]).c_str(), nullptr);
  FONTLADEN();
  screen = create_bitmap(STANDARDBREITE, STANDARDHOEHE);
  BILDSCHIRMERSTELLEN();
  GELADENEMUSIK = create_sample(16, 0, 44100, 100);
  FERTIG = true;
}

// The main menu as the player finds it: background layer, title logo and the menu box at rest.
void HAUPTMENUE() {
  VORBEREITEN();
  TBLABBAUEN();
  LAYERABBAUEN();
  UNTERMODUS = HAUPTMENUEERSTMALS;
  HAUPTMENUEAUFBAUSC();
  HAUPTMENUEAUFBAUSC();
  for (int32_t I = 0; I < 120; I++) {
    HAUPTMENUESC();
    TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  }
}

// A game a few minutes in: stack, a falling piece between two rows with its ghost, hold, queue,
// three rows being cleared and the labels lit.
void SPIELLAEUFT() {
  HAUPTMENUE();
  TBLABBAUEN();
  SPIELTYP = 0;
  STARTLEVEL = 5;
  SPIELMODUS = MODUSSPIELSTART;
  SPIELSTARTSC();
  for (int32_t R = 14; R < SPIELFELDHOEHE; R++)
    for (int32_t C = 0; C < SPIELFELDBREITE; C++)
      if ((C + R) % 4 != 0) SPIELFELD[C][R] = TSTEIN.FORM.ZELLE[2][2];
  RESERVESTEIN = LSTEIN;
  STEINFOLGE[0] = ISTEIN;
  STEINFOLGE[1] = OSTEIN;
  STEINFOLGE[2] = SSTEIN;
  AKTUELLERSTEIN = TSTEIN;
  AKTUELLERSTEIN.YPOS = 6.4;
  SCHATTENSTEIN = TSTEIN;
  SCHATTENSTEIN.YPOS = 10;
  REIHENAUFLOESEN[20] = true;
  AUFLOESENLAEUFT = true;
  AUFLOESENTIMER = 3;
  TSPINTIMER = 40;
  PUNKTZAHL = 123456;
}

// One frame as the main loop draws it; with AENDERN one pixel differs from the frame before, as when
// a piece falls, so the output has work to do.
template <void (*ANZEIGE)(), bool BOXEN>
void EINFRAME(bool AENDERN, int32_t& N) {
  BILDSCHIRMLEEREN(HINTERGRUNDFARBE);
  ANZEIGE();
  if (BOXEN) TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
  if (AENDERN) putpixel(SPIELBILDSCHIRM, N++ % SPIELBREITE, 100, makecol(255, 255, 0));
  BILDSCHIRMAKTUALISIEREN();
}

// Argument 0 chooses the game's path (1) or the library's alone (0); argument 1 sets
// AENDERN.
template <void (*AUFBAU)(), void (*ANZEIGE)(), bool BOXEN>
void BM_FRAME(benchmark::State& STATE) {
  AUFBAU();
  SCHNELLERWEG = STATE.range(0) != 0;
  int32_t N = 0;
  for (auto _ : STATE) {
    EINFRAME<ANZEIGE, BOXEN>(STATE.range(1) != 0, N);
  }
  SCHNELLERWEG = true;
}

// The same frame with the caches emptied before each: in the game the main loop sleeps 16 ms between
// frames while other programs run, and the pictures a frame touches come from memory again.
template <void (*AUFBAU)(), void (*ANZEIGE)(), bool BOXEN>
void BM_FRAMEKALT(benchmark::State& STATE) {
  AUFBAU();
  SCHNELLERWEG = STATE.range(0) != 0;
  static std::vector<char> FREMD(64 << 20);
  int32_t N = 0;
  for (auto _ : STATE) {
    STATE.PauseTiming();
    for (size_t I = 0; I < FREMD.size(); I += 64) FREMD[I] = static_cast<char>(FREMD[I] + 1);
    STATE.ResumeTiming();
    EINFRAME<ANZEIGE, BOXEN>(STATE.range(1) != 0, N);
  }
  SCHNELLERWEG = true;
}

template <void (*AUFBAU)(), void (*ANZEIGE)()>
void BM_SCHRITT(benchmark::State& STATE) {
  AUFBAU();
  SCHNELLERWEG = STATE.range(0) != 0;
  for (auto _ : STATE) ANZEIGE();
  SCHNELLERWEG = true;
}

void BOXEN() { TEXTBOXLISTE(SPIELBILDSCHIRM, 1); }
// The main menu's logic tick as the pass runs it, for comparison with its frame.
void MENUETICK() {
  TASTENAKTUALISIEREN();
  HAUPTMENUESC();
  TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
}
void LEEREN() { BILDSCHIRMLEEREN(HINTERGRUNDFARBE); }

// Arguments: {game's path 1 / library alone 0, picture changes every frame 1 / stays 0}.
#define PFADE ->Args({0, 1})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMicrosecond)
BENCHMARK_TEMPLATE(BM_FRAME, HAUPTMENUE, HAUPTMENUEBC, true) PFADE;
BENCHMARK_TEMPLATE(BM_FRAME, SPIELLAEUFT, STAKKOANZEIGE, false) PFADE;
BENCHMARK_TEMPLATE(BM_FRAMEKALT, HAUPTMENUE, HAUPTMENUEBC, true) PFADE;
BENCHMARK_TEMPLATE(BM_FRAMEKALT, SPIELLAEUFT, STAKKOANZEIGE, false) PFADE;
#define WEGE ->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)
BENCHMARK_TEMPLATE(BM_SCHRITT, HAUPTMENUE, LEEREN) WEGE;
BENCHMARK_TEMPLATE(BM_SCHRITT, HAUPTMENUE, LEVELANZEIGEN) WEGE;
BENCHMARK_TEMPLATE(BM_SCHRITT, HAUPTMENUE, HAUPTMENUEBC) WEGE;
BENCHMARK_TEMPLATE(BM_SCHRITT, HAUPTMENUE, BOXEN) WEGE;
BENCHMARK_TEMPLATE(BM_SCHRITT, HAUPTMENUE, MENUETICK)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_SCHRITT, SPIELLAEUFT, LEVELANZEIGEN) WEGE;
BENCHMARK_TEMPLATE(BM_SCHRITT, SPIELLAEUFT, STAKKOANZEIGE) WEGE;

}  // namespace
