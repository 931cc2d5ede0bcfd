// Any bytes as "settings.ini", read as the program starts (the file first, then the library), through
// the library's configuration routines and the game's own corrections. Every value must come out
// within what the game can use, and what the game saves must read back as it was saved.
#include <allegro.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/BildschirmFunktionen.h"
#include "app/FrameSteuerung.h"
#include "game/SpielLogik.h"
#include "settings/Einstellungen.h"
#include "settings/TastenAbfragen.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"

namespace {

std::string DATEI;

struct STAND {
  int32_t WERTE[12];
  std::string SPRACHE_;
  int32_t TASTEN[AKTIONSANZAHL + 1];
  KNOPF KNOEPFE[AKTIONSANZAHL + 1];
};

STAND MERKEN() {
  STAND S{{FARBMODUS, HARDDROPAUS, SCHATTENAUS, MUSIKVOL, SOUNDVOL, VOLLBILD, VSYNC, FENSTERBREITE, FENSTERHOEHE,
           USERFPS, MOMENTANEFPS, GAMEPADNR},
          SPRACHE,
          {},
          {}};
  for (int32_t N = 0; N <= AKTIONSANZAHL; N++) {
    S.TASTEN[N] = TASTENKONFIG[N];
    S.KNOEPFE[N] = GAMEPADKONFIG[N];
  }
  return S;
}

bool GLEICH(const STAND& A, const STAND& B) {
  for (int32_t I = 0; I < 12; I++)
    if (A.WERTE[I] != B.WERTE[I]) return false;
  if (A.SPRACHE_ != B.SPRACHE_) return false;
  for (int32_t N = 1; N <= AKTIONSANZAHL; N++) {
    const KNOPF &K = A.KNOEPFE[N], &L = B.KNOEPFE[N];
    if (A.TASTEN[N] != B.TASTEN[N] || K.TASTE != L.TASTE) return false;
    if (K.TASTE < 0 && (K.STICK != L.STICK || K.ACHSE != L.ACHSE || K.RICHTUNG != L.RICHTUNG)) return false;
  }
  return true;
}

void ZEIGEN(const char* WAS, const STAND& S) {
  fprintf(stderr, "%s:", WAS);
  for (int32_t W : S.WERTE) fprintf(stderr, " %d", W);
  fprintf(stderr, " \"%s\"", S.SPRACHE_.c_str());
  for (int32_t N = 1; N <= AKTIONSANZAHL; N++)
    fprintf(stderr, " %d:%d,%d,%d,%d", S.TASTEN[N], S.KNOEPFE[N].TASTE, S.KNOEPFE[N].STICK, S.KNOEPFE[N].ACHSE,
            S.KNOEPFE[N].RICHTUNG);
  fprintf(stderr, "\n");
}

bool FLAGGE(int32_t W) { return W == 0 || W == 1; }

// What the rest of the game relies on after loading.
void PRUEFEN() {
  if (!FLAGGE(FARBMODUS) || !FLAGGE(HARDDROPAUS) || !FLAGGE(SCHATTENAUS) || !FLAGGE(VOLLBILD) || !FLAGGE(VSYNC))
    abort();
  if (MUSIKVOL < 0 || MUSIKVOL > 100 || SOUNDVOL < 0 || SOUNDVOL > 100) abort();
  if (FENSTERBREITE < SPIELBREITE || FENSTERHOEHE < SPIELHOEHE) abort();
  if (USERFPS < 2 || USERFPS > 60 || MOMENTANEFPS != USERFPS) abort();
  if (GAMEPADNR < -1 || GAMEPADNR >= num_joysticks) abort();
  // The language code becomes part of a file name: letters and digits only.
  for (char C : SPRACHE)
    if (!isalnum(static_cast<unsigned char>(C))) abort();
  for (int32_t N = 1; N <= AKTIONSANZAHL; N++)
    if (TASTENKONFIG[N] < 1 || TASTENKONFIG[N] >= KEY_MAX) abort();
}

// Values unlike the defaults and unlike what was read.
void NEUEWERTE() {
  FARBMODUS = 1 - FARBMODUS;
  HARDDROPAUS = 1 - HARDDROPAUS;
  SCHATTENAUS = 1 - SCHATTENAUS;
  VOLLBILD = 1 - VOLLBILD;
  VSYNC = 1 - VSYNC;
  MUSIKVOL = MUSIKVOL == 37 ? 38 : 37;
  SOUNDVOL = SOUNDVOL == 63 ? 64 : 63;
  FENSTERBREITE = FENSTERBREITE == 1064 ? 1280 : 1064;
  FENSTERHOEHE = FENSTERHOEHE == 800 ? 720 : 800;
  USERFPS = MOMENTANEFPS = USERFPS == 45 ? 46 : 45;
  SPRACHE = SPRACHE == "DE" ? "FR" : "DE";
  GAMEPADNR = GAMEPADNR >= 0 ? -1 : num_joysticks - 1;
  for (int32_t N = 1; N <= AKTIONSANZAHL; N++) {
    TASTENKONFIG[N] = TASTENKONFIG[N] == KEY_A + N ? KEY_B + N : KEY_A + N;
    GAMEPADKONFIG[N] = N % 2 ? KNOPF{N, 0, 0, 0} : KNOPF{-1, N % 3, 1, GAMEPADKONFIG[N].RICHTUNG == 1 ? -1 : 1};
  }
}

// The library's start here: no display, no keyboard, no timer.
int OHNESYSTEMTREIBER() { return install_allegro(SYSTEM_NONE, &errno, atexit); }

// As the program entry starts: the file is read before the library runs (a file the library was
// handed in memory before its start crashed it), and the library starts after.
void PROGRAMMSTART() {
  allegro_exit();
  set_uformat(U_UTF8);
  SETTINGSDATEISETZEN(DATEI);
  BIBLIOTHEKOHNESPRACHESTARTEN(OHNESYSTEMTREIBER);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  install_allegro(SYSTEM_NONE, &errno, atexit);
  char MUSTER[] = "/dev/shm/stakko-einstellungsfuzz-XXXXXX";
  if (!mkdtemp(MUSTER) || chdir(MUSTER) != 0) abort();
  static const std::string ORDNER = MUSTER;
  atexit([] { std::filesystem::remove_all(ORDNER); });
  DATEI = std::string(MUSTER) + "/" CFGNAME;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* DATEN, size_t LAENGE) {
  if (LAENGE > 16384) return 0;
  FILE* F = fopen(DATEI.c_str(), "wb");
  if (!F) abort();
  fwrite(DATEN, 1, LAENGE, F);
  fclose(F);
  // Each run starts from the same bindings, as a fresh start would.
  for (int32_t N = 1; N <= AKTIONSANZAHL; N++) {
    TASTENKONFIG[N] = KEY_A;
    GAMEPADKONFIG[N] = {-1, 0, 1, 1};
  }
  num_joysticks = LAENGE > 0 ? DATEN[0] % 3 : 0;  // none, one or two gamepads found
  PROGRAMMSTART();
  SETTINGSLADEN();
  PRUEFEN();
  // Every value changed as the settings screens would change it, saved and read again: the new
  // values must come back, whatever the file held before.
  NEUEWERTE();
  const STAND GESPEICHERT = MERKEN();
  SETTINGSSPEICHERN();
  SETTINGSDATEISETZEN(DATEI);
  SETTINGSLADEN();
  PRUEFEN();
  const STAND WIEDER = MERKEN();
  if (!GLEICH(GESPEICHERT, WIEDER)) {
    ZEIGEN("saved", GESPEICHERT);
    ZEIGEN("read back", WIEDER);
    abort();
  }
  return 0;
}
