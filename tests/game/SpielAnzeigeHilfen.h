#pragma once
// Shared set-up of the screen tests: Allegro without a display, the 320 x 240 pictures, and pixels
// read back as plain RGB.
#include <allegro.h>
#include <gtest/gtest.h>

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

#include <string>
#include <vector>

#include "app/LevelVerarbeitung.h"
#include "game/SpielLogik.h"
#include "platform/Plattform.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"

// The shipped pictures from the generated game folder, loaded once per test program.
inline void SPIELBILDERLADEN() {
  SPIELBILDERERSTELLEN();
  PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
  for (int32_t N = 0; N <= GFXANZAHL; N++)
    if (!GLOBALEGRAFIKEN[N]) GLOBALEGRAFIKEN[N] = load_bitmap(DATENPFAD(GFXDATEIEN[N]).c_str(), nullptr);
  // The game's own font, named by the English language file.
  if (!HAUPTFONT) {
    SPRACHE = "EN";
    FONTLADEN();
  }
}

// The set-up of a test that plays through the game's screens: the shipped pictures, the English
// texts, and a scene of the shipped main background alone, as the main menu leaves it.
inline void SZENEMITHAUPTHINTERGRUND() {
  SPIELBILDERLADEN();
  SPRACHE = "EN";
  LAYERABBAUEN();
  if (!STANDARDLAYER) STANDARDLAYER = GLOBALEGRAFIKEN[0];
  HINTERGRUNDERSETZEN(STANDARDLAYER);
}

inline bool MASKIERT(int32_t FARBWERT) { return FARBWERT == MASK_COLOR_32; }

// What a cell drawn with texture T over colour F shows at (DX, DY) of its square.
inline int32_t ZELLPIXEL(int32_t T, int32_t F, int32_t DX, int32_t DY) {
  BITMAP* TEXTUR = GLOBALEGRAFIKEN[5 + T];
  const int32_t PUNKT = getpixel(TEXTUR, DX, DY);
  const int32_t C = MASKIERT(PUNKT) ? F : PUNKT;
  return makecol32(getr32(C), getg32(C), getb32(C));
}

// Whether the 8 x 8 square at (X, Y) of the screen shows a cell of texture T and colour F, counting
// only the pixel rows from VON on (a cell cut at the top edge).
inline ::testing::AssertionResult ZELLEZU(int32_t X, int32_t Y, int32_t T, int32_t F, int32_t VON = 0) {
  for (int32_t DY = VON; DY < 8; DY++)
    for (int32_t DX = 0; DX < 8; DX++) {
      const int32_t IST = PIXEL(SPIELBILDSCHIRM, X + DX, Y + DY - VON);
      if (IST != ZELLPIXEL(T, F, DX, DY))
        return ::testing::AssertionFailure() << "pixel (" << X + DX << ", " << Y + DY - VON << ") of the cell";
    }
  return ::testing::AssertionSuccess();
}

// Whether the 8 x 8 square at (X, Y) is exactly as in the reference picture.
inline ::testing::AssertionResult WIEVORHER(BITMAP* VORHER, int32_t X, int32_t Y, int32_t W = 8, int32_t H = 8) {
  for (int32_t DY = 0; DY < H; DY++)
    for (int32_t DX = 0; DX < W; DX++)
      if (PIXEL(SPIELBILDSCHIRM, X + DX, Y + DY) != PIXEL(VORHER, X + DX, Y + DY))
        return ::testing::AssertionFailure() << "pixel (" << X + DX << ", " << Y + DY << ") changed";
  return ::testing::AssertionSuccess();
}

// A playfield written as text, the last line being row 21: '.' empty, '1'..'8' a cell of that
// texture in FARBE.
inline void FELDSETZEN(const std::vector<std::string>& ZEILEN, int32_t FARBWERT) {
  for (int32_t C = 0; C < SPIELFELDBREITE; C++)
    for (int32_t R = 0; R < SPIELFELDHOEHE; R++) SPIELFELD[C][R] = {0, 0};
  const int32_t ERSTE = SPIELFELDHOEHE - static_cast<int32_t>(ZEILEN.size());
  for (size_t I = 0; I < ZEILEN.size(); I++)
    for (int32_t C = 0; C < SPIELFELDBREITE && C < static_cast<int32_t>(ZEILEN[I].size()); C++)
      if (ZEILEN[I][C] != '.') SPIELFELD[C][ERSTE + I] = {ZEILEN[I][C] - '0', FARBWERT};
}

// ---- A sound driver that only remembers what it was told ----
// Without a sound card Allegro plays nothing and reports nothing; this stand-in replaces its driver
// so that a test can ask which samples are playing, how often each was started, and whether looping.
namespace KLANG {
inline const SAMPLE* STIMME[16];
inline bool SCHLEIFE[16];
inline int32_t STARTS[64];
inline const SAMPLE* GESTARTET[64];
inline int32_t GESTARTETANZAHL = 0;

inline int32_t STARTZAEHLER(const SAMPLE* S) {
  for (int32_t I = 0; I < GESTARTETANZAHL; I++)
    if (GESTARTET[I] == S) return STARTS[I];
  return 0;
}
inline void GESTARTETMERKEN(const SAMPLE* S) {
  for (int32_t I = 0; I < GESTARTETANZAHL; I++)
    if (GESTARTET[I] == S) {
      STARTS[I]++;
      return;
    }
  if (GESTARTETANZAHL < 64) {
    GESTARTET[GESTARTETANZAHL] = S;
    STARTS[GESTARTETANZAHL++] = 1;
  }
}
// The volume each voice was last set to (0..255), as the library hands it on.
inline int32_t PEGEL[16];
inline void PEGELSETZEN(int V, int VOL) { PEGEL[V] = VOL; }
inline int PEGELLESEN(int V) { return PEGEL[V]; }
inline void INITSTIMME(int V, const SAMPLE* S) { STIMME[V] = S; }
inline void FREISTIMME(int V) { STIMME[V] = nullptr; }
inline void LEERSTIMME(int) {}
inline void SCHLEIFESTIMME(int V, int MODUS) { SCHLEIFE[V] = (MODUS & PLAYMODE_LOOP) != 0; }
inline int NULLWERT(int) { return 0; }
// Where each voice stands in its sample, as the test sets it (a real mixer moves it), and whether
// it runs: started and not stopped since.
inline int POSITION[16];
inline bool LAEUFT[16];
inline int POSITIONLESEN(int V) { return POSITION[V]; }
inline void POSITIONSETZEN(int V, int P) { POSITION[V] = P; }
inline void LAUFSTART(int V) {
  LAEUFT[V] = true;
  GESTARTETMERKEN(STIMME[V]);
}
inline void LAUFENDE(int V) { LAEUFT[V] = false; }
inline void WERTSETZEN(int, int) {}
inline void RAMPE(int, int, int) {}
inline int ERKANNT(int) { return TRUE; }
inline int BEREIT(int, int) { return 0; }
inline void ENDE(int) {}

inline DIGI_DRIVER ATTRAPPE = {
    AL_ID('A', 'T', 'T', 'R'), "stand-in", "stand-in", "stand-in", 16, 0, 16, 16,
    ERKANNT, BEREIT, ENDE, nullptr, nullptr, nullptr, nullptr, nullptr,
    INITSTIMME, FREISTIMME, LAUFSTART, LAUFENDE, SCHLEIFESTIMME,
    POSITIONLESEN, POSITIONSETZEN, PEGELLESEN, PEGELSETZEN, RAMPE, LEERSTIMME,
    NULLWERT, WERTSETZEN, RAMPE, LEERSTIMME, NULLWERT, WERTSETZEN, RAMPE, LEERSTIMME,
    nullptr, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// Installs the stand-in (once) and forgets everything played so far.
inline void EINRICHTEN() {
  static bool INSTALLIERT = false;
  if (!INSTALLIERT) {
    install_sound(DIGI_NONE, MIDI_NONE, nullptr);
    digi_driver = &ATTRAPPE;
    INSTALLIERT = true;
  }
  for (const SAMPLE* S : STIMME)
    if (S) stop_sample(S);
  GESTARTETANZAHL = 0;
}

// Whether S is playing now, and whether it loops.
inline bool SPIELT(const SAMPLE* S) {
  for (const SAMPLE* V : STIMME)
    if (V == S) return true;
  return false;
}
// The volume of the voice playing S, or -1 when none does.
inline int32_t PEGELVON(const SAMPLE* S) {
  for (int32_t V = 0; V < 16; V++)
    if (STIMME[V] == S) return PEGEL[V];
  return -1;
}
inline bool SPIELTINSCHLEIFE(const SAMPLE* S) {
  for (int32_t V = 0; V < 16; V++)
    if (STIMME[V] == S && SCHLEIFE[V]) return true;
  return false;
}
}  // namespace KLANG

// A short silent sample, told apart from others by its identity only.
inline SAMPLE* STUMMESAMPLE() { return create_sample(16, 0, 44100, 100); }
