/*
 * Turns a seed into repeatable numbers; all state lives in the caller's stream, and one bounded
 * draw may use up several words.
 */
#include "game/Zufall.h"

namespace {

constexpr uint64_t MULTIPLIKATOR = 6364136223846793005ull;

// With UM 0 the mask makes the left shift 0 instead of an undefined 32.
uint32_t RECHTSROTIEREN(uint32_t WERT, uint32_t UM) { return (WERT >> UM) | (WERT << ((32u - UM) & 31u)); }

}  // namespace

void STROMSAEN(ZUFALLSSTROM& STROM, uint64_t SAAT, uint64_t STROMNR) {
  STROM.ZUSTAND = 0;
  STROM.ZUWACHS = (STROMNR << 1u) | 1u;
  // Stepping from state 0 leaves just the increment there.
  STROMWORT(STROM);
  STROM.ZUSTAND += SAAT;
  STROMWORT(STROM);
}

uint32_t STROMWORT(ZUFALLSSTROM& STROM) {
  const uint64_t ALT = STROM.ZUSTAND;
  STROM.ZUSTAND = ALT * MULTIPLIKATOR + STROM.ZUWACHS;
  const uint32_t VERSCHOBEN = static_cast<uint32_t>(((ALT >> 18u) ^ ALT) >> 27u);
  return RECHTSROTIEREN(VERSCHOBEN, static_cast<uint32_t>(ALT >> 59u));
}

int32_t STROMZAHL(ZUFALLSSTROM& STROM, int32_t GRENZE) {
  if (GRENZE < 2) return 0;
  const uint32_t G = static_cast<uint32_t>(GRENZE);
  // 2^32 mod G: for 7 this is 4, so words 0 to 3 are redrawn.
  const uint32_t SCHWELLE = (0u - G) % G;
  uint32_t W;
  do W = STROMWORT(STROM);
  while (W < SCHWELLE);
  return static_cast<int32_t>(W % G);
}
