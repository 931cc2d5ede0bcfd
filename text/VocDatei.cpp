#include "text/VocDatei.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "text/Formatpruefung.h"
#include "text/Klangformat.h"

namespace {

// Where the first block's type and length stand, and how long the headers of the two block types are.
constexpr long BLOCKKOPF = 26;
constexpr int64_t KOPFTYP1 = 2;   // rate byte, codec
constexpr int64_t KOPFTYP9 = 12;  // rate, bits, channels, codec, reserved

struct VOCZUSTAND {
  std::FILE* F = nullptr;
  long DATENANFANG = 0;
  int64_t POSITION = 0;
};

int64_t VOCLESEN(KLANGSTROM& STROM, void* ZIEL, int64_t FRAMES) {
  VOCZUSTAND& Z = *static_cast<VOCZUSTAND*>(STROM.ZUSTAND);
  FRAMES = std::clamp<int64_t>(STROM.LAENGE - Z.POSITION, 0, FRAMES);
  const size_t BYTES = static_cast<size_t>(FRAMES * STROMFRAMEBYTES(STROM));
  if (std::fread(ZIEL, 1, BYTES, Z.F) != BYTES) return -1;
  // 16-bit values are signed in the file, unsigned in Allegro's samples.
  if (STROM.BITS == 16) {
    unsigned char* B = static_cast<unsigned char*>(ZIEL);
    uint16_t* WERTE = static_cast<uint16_t*>(ZIEL);
    for (size_t I = 0; I < BYTES / 2; ++I) WERTE[I] = static_cast<uint16_t>((B[2 * I] | B[2 * I + 1] << 8) ^ 0x8000);
  }
  Z.POSITION += FRAMES;
  return FRAMES;
}

bool VOCSPRINGEN(KLANGSTROM& STROM, int64_t FRAME) {
  VOCZUSTAND& Z = *static_cast<VOCZUSTAND*>(STROM.ZUSTAND);
  if (FRAME < 0 || FRAME > STROM.LAENGE ||
      std::fseek(Z.F, static_cast<long>(Z.DATENANFANG + FRAME * STROMFRAMEBYTES(STROM)), SEEK_SET) != 0)
    return false;
  Z.POSITION = FRAME;
  return true;
}

void VOCSCHLIESSEN(KLANGSTROM& STROM) {
  VOCZUSTAND* Z = static_cast<VOCZUSTAND*>(STROM.ZUSTAND);
  std::fclose(Z->F);
  delete Z;
}

}  // namespace

bool VOCSTROMOEFFNEN(const char* FILENAME, KLANGSTROM& STROM) {
  STROM = KLANGSTROM();
  if (!FILENAME || !VOCKOPFGUELTIG(FILENAME)) return false;
  std::FILE* F = std::fopen(FILENAME, "rb");
  unsigned char K[16] = {};
  if (!F) return false;
  if (std::fseek(F, BLOCKKOPF, SEEK_SET) != 0 || std::fread(K, 1, sizeof K, F) != sizeof K) {
    std::fclose(F);
    return false;
  }
  const int64_t LAENGE = K[1] | K[2] << 8 | K[3] << 16;
  // The library's reader refuses a block of two channels; the music keeps to what it reads.
  if (K[0] == 9 && K[9] != 1) {
    std::fclose(F);
    return false;
  }
  // Block type 1 names its rate as a byte; type 9 in two of four bytes and its bits.
  const bool TYP1 = K[0] == 1;
  VOCZUSTAND* Z = new VOCZUSTAND();
  Z->F = F;
  Z->DATENANFANG = BLOCKKOPF + 4 + (TYP1 ? KOPFTYP1 : KOPFTYP9);
  const int32_t BITS = TYP1 ? 8 : K[8];
  STROM = {BITS, false, TYP1 ? 1000000 / (256 - K[4]) : K[4] | K[5] << 8,
           (LAENGE - (TYP1 ? KOPFTYP1 : KOPFTYP9)) / (BITS / 8), VOCLESEN, VOCSPRINGEN, VOCSCHLIESSEN, Z};
  if (std::fseek(F, Z->DATENANFANG, SEEK_SET) != 0) {
    STROMSCHLIESSEN(STROM);
    return false;
  }
  return true;
}
