// Any bytes as the contents of a player's picture or track, one program per kind of file (the
// extension comes from the build as FUZZENDUNG): the file goes through the game's own path, as the
// customise screen's preview takes it. A picture: the size and structure checks, then the library's
// reader, then the frames stretched to their shown size. A track: the game's loader of sound files (our
// WAV and Ogg readers, the library's VOC reader), then its loop start. Whatever loads must be whole.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "text/VorbisFile.h"

namespace {

std::string DATEIPFAD;

bool SCHREIBEN(const uint8_t* DATEN, size_t LAENGE) {
  std::FILE* F = std::fopen(DATEIPFAD.c_str(), "wb");
  if (!F) return false;
  const bool GUT = std::fwrite(DATEN, 1, LAENGE, F) == LAENGE;
  return std::fclose(F) == 0 && GUT;
}

void BILDPRUEFEN() {
  // Three frames, as an animated background would have them.
  BITMAP* BILD = NUTZERBILDLADEN(DATEIPFAD, 320, 3 * 240);
  if (!BILD) return;
  if (BILD->w != 320 || BILD->h != 3 * 240 || bitmap_color_depth(BILD) != 32) abort();
  destroy_bitmap(BILD);
}

void KLANGPRUEFEN() {
  SAMPLE* S = KLANGDATEILADEN(DATEIPFAD);
  if (!S) return;
  if (S->len == 0 || !S->data || (S->bits != 8 && S->bits != 16)) abort();
  // Every value is read once, as the mixer will.
  const size_t BYTES = S->len * (S->stereo ? 2 : 1) * (S->bits / 8);
  volatile uint8_t SUMME = 0;
  for (size_t I = 0; I < BYTES; ++I) SUMME = SUMME + static_cast<const uint8_t*>(S->data)[I];
  static const std::string LOOP("\0\0\1\0\2\0\3\0\4", 9);
  if (FINDESCHLEIFENANFANG(S, LOOP) >= S->len) abort();
  destroy_sample(S);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(32);
  set_color_conversion(COLORCONV_TOTAL);
  OGGREGISTRIEREN();
  DATEIPFAD = "/tmp/stakko_inhalt_" + std::to_string(getpid()) + FUZZENDUNG;
  std::atexit([] { std::remove(DATEIPFAD.c_str()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* DATEN, size_t LAENGE) {
  if (!SCHREIBEN(DATEN, LAENGE)) return 0;
  const std::string ENDUNG = FUZZENDUNG;
  if (ENDUNG == ".wav" || ENDUNG == ".voc" || ENDUNG == ".ogg")
    KLANGPRUEFEN();
  else
    BILDPRUEFEN();
  return 0;
}
