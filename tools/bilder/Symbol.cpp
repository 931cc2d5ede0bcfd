// The desktop icon: a T piece over a small stack, cells painted as the play screen paints them.
#include "tools/bilder/Motive.h"

using namespace PALETTE;

// The stack, row by row from the top: the index into STEINFARBEN of each cell's piece, '.' for none.
static const char* const STAPEL[4] = {
    ".5..",
    "555.",
    "1.22",
    "1122",
};
constexpr int ZELLE = 8;

BILD PROGRAMMSYMBOL(int GROESSE) {
  const BILD TEXTUR = STEINTEXTUR(3);
  BILD B = NEUESBILD(4 * ZELLE, 4 * ZELLE, KLAR);
  for (int Z = 0; Z < 4; Z++)
    for (int S = 0; S < 4; S++) {
      if (STAPEL[Z][S] == '.') continue;
      // The texture's clear pixels let the piece's colour through, as in the well.
      RECHTECK(B, S * ZELLE, Z * ZELLE, ZELLE, ZELLE, STEINFARBEN[STAPEL[Z][S] - '0']);
      EINSETZEN(B, TEXTUR, S * ZELLE, Z * ZELLE);
    }
  return SKALIEREN(B, GROESSE, GROESSE);
}
