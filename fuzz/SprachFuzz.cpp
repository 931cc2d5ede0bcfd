// Any bytes as a language file: looked up by the keys the game reads and by a key from the input,
// and every value found goes through the mark-up engine as the screens would use it.
#include <allegro.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Plattform.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

namespace {
std::string DATEI;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(32);
  char MUSTER[] = "/tmp/stakko-sprachfuzz-XXXXXX";
  if (!mkdtemp(MUSTER)) abort();
  const std::string ORDNER = std::string(MUSTER) + "/";
  mkdir((ORDNER + "language").c_str(), 0755);
  PROGRAMMORDNERSETZEN(ORDNER);
  DATEI = ORDNER + "language/langEN.lng";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* DATEN, size_t LAENGE) {
  if (LAENGE > 65536) return 0;
  FILE* F = fopen(DATEI.c_str(), "wb");
  if (!F) abort();
  fwrite(DATEN, 1, LAENGE, F);
  fclose(F);
  // A key taken from the input: the bytes up to the first "]" after an opening "[".
  std::string EIGENER;
  for (size_t I = 0; I + 1 < LAENGE && I < 40; ++I)
    if (DATEN[I] == '[') {
      for (size_t J = I + 1; J < LAENGE && DATEN[J] != ']' && J < I + 40; ++J) EIGENER += static_cast<char>(DATEN[J]);
      break;
    }
  for (const std::string& SCHLUESSEL :
       {std::string("name"), std::string(TXTHAUPTMENUE), std::string("formatchar"), EIGENER}) {
    const std::string WERT = SPRACHENSTRING("EN", SCHLUESSEL);
    if (WERT.size() < 4096) TEXTFORMATIEREN(font, WERT, 300, 200, 0);
  }
  SPRACHE = "EN";
  STRINGFORMATIEREN("1234567");
  for (const char* CODE : {"en", "E.", "../EN", ""}) SPRACHENSTRING(CODE, "name");
  return 0;
}
