// Any bytes as the name of a player's picture or music file: the animation and the loop tag are
// compiled and cut out, the name made showable and shortened, and the loop tag turned into a loop
// start, as the customise screen does for every file it lists. What comes out is checked too.
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/Medien.h"
#include "text/TextFunktionen.h"

namespace {

constexpr int32_t NAMENBREITE = 250;

// Well-formed UTF-8 without control bytes: what the text output is given.
bool ZEIGBAR(const std::string& S) {
  for (size_t I = 0; I < S.size();) {
    const uint8_t B = static_cast<uint8_t>(S[I]);
    const size_t N = UTF8ZEICHEN(S, I);
    if (N == 0 || B < 32 || B == 127) return false;
    I += N;
  }
  return true;
}

void ANZEIGEPRUEFEN(const std::string& NAME) {
  const std::string SICHTBAR = NAMEZEIGBAR(NAME);
  if (!ZEIGBAR(SICHTBAR)) abort();
  const std::string KURZ = TEXTKUERZEN(SICHTBAR, font, NAMENBREITE);
  if (SICHTBAR.compare(0, KURZ.size(), KURZ) != 0 || !ZEIGBAR(KURZ)) abort();
  if (text_length(font, KURZ.c_str()) >= NAMENBREITE) abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(32);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* DATEN, size_t LAENGE) {
  if (LAENGE < 2) return 0;
  // The first two bytes choose the length of the fake track, the rest is the name.
  SAMPLE MUSIK{};
  MUSIK.freq = 44100;
  MUSIK.len = static_cast<unsigned long>(DATEN[0]) << 16 | static_cast<unsigned long>(DATEN[1]) << 8;
  const std::string NAME(reinterpret_cast<const char*>(DATEN + 2), LAENGE - 2);

  std::string BILDNAME = NAME;
  uint8_t FRAMES = 0, DAUER = 0;
  ANIMATIONSTAGLESEN(BILDNAME, FRAMES, DAUER);
  if (FRAMES == 0) abort();
  ANZEIGEPRUEFEN(BILDNAME);

  std::string MUSIKNAME = NAME;
  const std::string LOOP = LOOPTAGLESEN(MUSIKNAME);
  if (LOOP.size() > 9 || (!LOOP.empty() && LOOP[0] != '\0')) abort();
  ANZEIGEPRUEFEN(MUSIKNAME);
  const uint32_t START = FINDESCHLEIFENANFANG(&MUSIK, LOOP);
  if (MUSIK.len > 0 && START >= MUSIK.len) abort();
  return 0;
}
