// The customise screen: building its lists for a folder of 1000 pictures, and the two blocking
// previews behind its loading box: a 640 x 480 picture and a three-minute Ogg track.
// Run: build with -DSTAKKO_BENCH=ON, then <build>/bench/bench_AnpassenBench
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/MenueWerkzeug.h"
#include "app/SpielMain.h"
#include "platform/Plattform.h"
#include "text/Anpassen.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"
#include "text/VorbisFile.h"
#include "tools/klang/Ausgabe.h"

namespace {

namespace fs = std::filesystem;

fs::path ORDNER;
// The scratch folder goes when the program ends.
struct AUFRAEUMEN {
  ~AUFRAEUMEN() {
    if (!ORDNER.empty()) fs::remove_all(ORDNER);
  }
} AUFRAEUMER;

void DATEISCHREIBEN(const fs::path& PFAD, const std::string& INHALT) {
  std::ofstream(PFAD, std::ios::binary) << INHALT;
}

// A game folder of its own: the language files and pictures, 1000 named pictures of all four types
// (a tenth with an animation tag), a 640 x 480 picture and a three-minute stereo Ogg first in line.
void VORBEREITEN() {
  if (!ORDNER.empty()) return;
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_uformat(U_UTF8);
  set_color_depth(32);
  set_color_conversion(COLORCONV_TOTAL);
  OGGREGISTRIEREN();
  ORDNER = fs::temp_directory_path() / ("stakko_anpassenbench_" + std::to_string(getpid()));
  fs::create_directories(ORDNER);
  for (const char* TEIL : {"language", "graphics"})
    fs::copy(std::string(STAKKO_SPIELORDNER) + TEIL, ORDNER / TEIL, fs::copy_options::recursive);
  const fs::path BILDER = ORDNER / "graphics" / "custom", MUSIK = ORDNER / "music" / "custom";
  fs::create_directories(BILDER);
  fs::create_directories(MUSIK);
  PROGRAMMORDNERSETZEN(ORDNER.string() + "/");
  SPRACHE = "EN";
  FONTLADEN();
  BITMAP* BILD = create_bitmap(640, 480);
  for (int Y = 0; Y < 480; ++Y) hline(BILD, 0, Y, 639, makecol(Y / 2, 255 - Y / 2, 128));
  save_bitmap((BILDER / "!Gross.bmp").string().c_str(), BILD, nullptr);
  destroy_bitmap(BILD);
  static const char* const ENDUNGEN[4] = {".bmp", ".pcx", ".tga", ".LBM"};
  for (int I = 0; I < 999; ++I)
    DATEISCHREIBEN(BILDER / ("Ein ziemlich langer Bildname Nummer " + std::to_string(I) +
                             (I % 10 == 0 ? "[animate=4,9]" : "") + ENDUNGEN[I % 4]),
                   "");
  std::vector<float> LINKS(180 * 44100), RECHTS(LINKS.size());
  for (size_t I = 0; I < LINKS.size(); ++I) {
    LINKS[I] = 0.3f * std::sin(0.031f * I);
    RECHTS[I] = 0.3f * std::sin(0.047f * I);
  }
  OGGSCHREIBEN((MUSIK / "Lang[loop=0,30,0,0].ogg").string(), {LINKS.data(), RECHTS.data()}, LINKS.size(), 44100,
               0.4f);
}

void BM_LADEDATEILINKS_1000(benchmark::State& STATE) {
  VORBEREITEN();
  for (auto _ : STATE) LADEDATEILINKS();
  STATE.counters["pictures"] = static_cast<double>(HINTERGRUNDLISTE.size());
}
BENCHMARK(BM_LADEDATEILINKS_1000)->Unit(benchmark::kMillisecond);

// The screen opened, the cursor on the preview line of a choice, then sub-state 3: the load itself.
void VORSCHAUMESSEN(benchmark::State& STATE, int32_t ZEILE) {
  VORBEREITEN();
  LISTENWAHLSETZEN(1, 3);  // the only track of the player
  SPIELMODUS = MODUSANPASSENAUFBAU;
  ANPASSENAUFBAUSC();
  for (size_t I = 1; I < HINTERGRUNDLISTE.size(); ++I)
    if (HINTERGRUNDLISTE[I].NAME == "!Gross") LISTENWAHLSETZEN(static_cast<int32_t>(I), MUSIKAUSWAHL);
  for (auto _ : STATE) {
    MENUEAUSWAHL = ZEILE;
    UNTERMODUS = VORSCHAUFAELLIG;
    ANPASSENSC();
  }
  if (!DATEIFEHLER.empty()) STATE.SkipWithError(DATEIFEHLER.c_str());
  MENUEAUSWAHL = 5;
  UNTERMODUS = ANPASSENWAHL;
  TBLABBAUEN();
}

void BM_BILDVORSCHAU_640x480(benchmark::State& STATE) { VORSCHAUMESSEN(STATE, 1); }
BENCHMARK(BM_BILDVORSCHAU_640x480)->Unit(benchmark::kMillisecond);

void BM_MUSIKVORSCHAU_OGG_3MIN(benchmark::State& STATE) { VORSCHAUMESSEN(STATE, 3); }
BENCHMARK(BM_MUSIKVORSCHAU_OGG_3MIN)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
