#include "text/WavDatei.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "text/Klangformat.h"

namespace {

constexpr uint16_t FORMATPCM = 1;
constexpr uint16_t FORMATFLOAT = 3;
constexpr uint16_t FORMATERWEITERT = 0xFFFE;
// The extensible header names its real format by a GUID whose last 14 bytes are always these.
const unsigned char GUIDREST[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
// A data size that writers leave when they never learned the length: read to the end of the file.
constexpr uint32_t UNBEKANNTELAENGE = 0xFFFFFFFF;
// Frames converted per piece.
constexpr int64_t STUECKFRAMES = 4096;
// Real files carry a handful of chunks before their data; a file of thousands of empty ones is
// not worth walking to its end.
constexpr int32_t HOECHSTECHUNKS = 1000;

struct WAVKOPF {
  uint16_t FORMAT = 0;
  int32_t KANAELE = 0;
  int64_t RATE = 0;
  int32_t BITS = 0;
  uint32_t MASKE = 0;
  bool FMTGEFUNDEN = false;
  int64_t DATENANFANG = -1;
  int64_t DATENBYTES = 0;
};

uint32_t LE(const unsigned char* P, int BYTES) {
  uint32_t W = 0;
  for (int I = BYTES - 1; I >= 0; --I) W = W << 8 | P[I];
  return W;
}

bool FMTLESEN(std::FILE* F, uint32_t GROESSE, WAVKOPF& K) {
  unsigned char B[40] = {};
  if (GROESSE < 16 || std::fread(B, 1, GROESSE < 40 ? GROESSE : 40, F) != (GROESSE < 40 ? GROESSE : 40)) return false;
  K.FORMAT = static_cast<uint16_t>(LE(B, 2));
  K.KANAELE = static_cast<int32_t>(LE(B + 2, 2));
  K.RATE = LE(B + 4, 4);
  K.BITS = static_cast<int32_t>(LE(B + 14, 2));
  if (K.FORMAT == FORMATERWEITERT) {
    if (GROESSE < 40 || std::memcmp(B + 26, GUIDREST, sizeof GUIDREST) != 0) return false;
    K.MASKE = LE(B + 20, 4);
    K.FORMAT = static_cast<uint16_t>(LE(B + 24, 2));
  }
  K.FMTGEFUNDEN = true;
  return true;
}

// Walks the chunks up to the end of the file; the "fmt " chunk may stand before or after "data".
bool KOPFLESEN(std::FILE* F, int64_t DATEIGROESSE, WAVKOPF& K) {
  unsigned char B[12];
  if (std::fread(B, 1, 12, F) != 12 || std::memcmp(B, "RIFF", 4) != 0 || std::memcmp(B + 8, "WAVE", 4) != 0)
    return false;
  int32_t CHUNKS = 0;
  for (int64_t POS = 12; POS + 8 <= DATEIGROESSE && CHUNKS++ < HOECHSTECHUNKS;) {
    if (std::fseek(F, static_cast<long>(POS), SEEK_SET) != 0 || std::fread(B, 1, 8, F) != 8) return false;
    const uint32_t GROESSE = LE(B + 4, 4);
    if (std::memcmp(B, "fmt ", 4) == 0 && !K.FMTGEFUNDEN) {
      if (!FMTLESEN(F, GROESSE, K)) return false;
    } else if (std::memcmp(B, "data", 4) == 0 && K.DATENANFANG < 0) {
      K.DATENANFANG = POS + 8;
      const int64_t VORHANDEN = DATEIGROESSE - K.DATENANFANG;
      K.DATENBYTES = GROESSE == UNBEKANNTELAENGE || GROESSE > VORHANDEN ? VORHANDEN : GROESSE;
    }
    if (K.FMTGEFUNDEN && K.DATENANFANG >= 0) return true;
    POS += 8 + int64_t(GROESSE) + (GROESSE & 1);
  }
  return false;
}

bool KOPFGUELTIG(const WAVKOPF& K) {
  const bool GANZZAHL = K.FORMAT == FORMATPCM && (K.BITS == 8 || K.BITS == 16 || K.BITS == 24 || K.BITS == 32);
  const bool FLIESS = K.FORMAT == FORMATFLOAT && K.BITS == 32;
  return (GANZZAHL || FLIESS) && K.KANAELE >= 1 && K.KANAELE <= HOECHSTEKANAELE && K.RATE >= KLEINSTERATE &&
         K.RATE <= GROESSTERATE;
}

// One value of the file at P as -1..1.
float WERTLESEN(const unsigned char* P, const WAVKOPF& K) {
  switch (K.BITS) {
    case 8: return (int32_t(P[0]) - 128) / 128.0f;
    case 16: return int16_t(LE(P, 2)) / 32768.0f;
    case 24: return int32_t(LE(P, 3) << 8) / 2147483648.0f;
    default:
      if (K.FORMAT == FORMATFLOAT) {
        float WERT;
        const uint32_t ROH = LE(P, 4);
        std::memcpy(&WERT, &ROH, 4);
        return WERT;
      }
      return int32_t(LE(P, 4)) / 2147483648.0f;
  }
}

// An opened file: its header, whether its values go straight into the sample, the mix-down of more
// than two channels, a buffer for the values to convert and the next frame.
struct WAVZUSTAND {
  std::FILE* F = nullptr;
  WAVKOPF K;
  bool DIREKT = false;
  MISCHUNG M{};
  std::vector<unsigned char> PUFFER;
  int64_t POSITION = 0;
};

int32_t DATEIFRAMEBYTES(const WAVKOPF& K) { return K.KANAELE * (K.BITS / 8); }

// 8 and 16-bit files of one or two channels are read straight into the sample, as Allegro's reader
// did: 8-bit values are already unsigned, 16-bit ones get their sign bit flipped.
bool DIREKTLESEN(WAVZUSTAND& Z, unsigned char* ZIEL, int64_t FRAMES) {
  const size_t BYTES = static_cast<size_t>(FRAMES * DATEIFRAMEBYTES(Z.K));
  if (std::fread(ZIEL, 1, BYTES, Z.F) != BYTES) return false;
  if (Z.K.BITS == 16) {
    uint16_t* WERTE = reinterpret_cast<uint16_t*>(ZIEL);
    for (size_t I = 0; I < BYTES / 2; ++I) WERTE[I] = static_cast<uint16_t>(LE(ZIEL + 2 * I, 2) ^ 0x8000);
  }
  return true;
}

// Every other kind becomes 16 bits, more than two channels mixed down to stereo.
bool UMRECHNEN(WAVZUSTAND& Z, uint16_t* ZIEL, int64_t FRAMES) {
  const WAVKOPF& K = Z.K;
  const int32_t FRAMEBYTES = DATEIFRAMEBYTES(K);
  float FRAME[HOECHSTEKANAELE];
  for (int64_t ERLEDIGT = 0; ERLEDIGT < FRAMES;) {
    const int64_t N = std::min(STUECKFRAMES, FRAMES - ERLEDIGT);
    if (std::fread(Z.PUFFER.data(), static_cast<size_t>(FRAMEBYTES), static_cast<size_t>(N), Z.F) != size_t(N)) return false;
    for (int64_t I = 0; I < N; ++I) {
      const unsigned char* P = Z.PUFFER.data() + I * FRAMEBYTES;
      for (int32_t KANAL = 0; KANAL < K.KANAELE; ++KANAL) FRAME[KANAL] = WERTLESEN(P + KANAL * (K.BITS / 8), K);
      if (K.KANAELE <= 2) {
        for (int32_t KANAL = 0; KANAL < K.KANAELE; ++KANAL) *ZIEL++ = ALSSAMPLEWERT(FRAME[KANAL]);
      } else {
        FRAMEMISCHEN(Z.M, FRAME, ZIEL);
        ZIEL += 2;
      }
    }
    ERLEDIGT += N;
  }
  return true;
}

int64_t WAVLESEN(KLANGSTROM& STROM, void* ZIEL, int64_t FRAMES) {
  WAVZUSTAND& Z = *static_cast<WAVZUSTAND*>(STROM.ZUSTAND);
  FRAMES = std::clamp<int64_t>(STROM.LAENGE - Z.POSITION, 0, FRAMES);
  // A file that shrinks while it plays holds less than its header promised: damaged.
  if (!(Z.DIREKT ? DIREKTLESEN(Z, static_cast<unsigned char*>(ZIEL), FRAMES)
                 : UMRECHNEN(Z, static_cast<uint16_t*>(ZIEL), FRAMES)))
    return -1;
  Z.POSITION += FRAMES;
  return FRAMES;
}

bool WAVSPRINGEN(KLANGSTROM& STROM, int64_t FRAME) {
  WAVZUSTAND& Z = *static_cast<WAVZUSTAND*>(STROM.ZUSTAND);
  if (FRAME < 0 || FRAME > STROM.LAENGE ||
      std::fseek(Z.F, static_cast<long>(Z.K.DATENANFANG + FRAME * DATEIFRAMEBYTES(Z.K)), SEEK_SET) != 0)
    return false;
  Z.POSITION = FRAME;
  return true;
}

void WAVSCHLIESSEN(KLANGSTROM& STROM) {
  WAVZUSTAND* Z = static_cast<WAVZUSTAND*>(STROM.ZUSTAND);
  std::fclose(Z->F);
  delete Z;
}

}  // namespace

bool WAVSTROMOEFFNEN(const char* FILENAME, KLANGSTROM& STROM) {
  STROM = KLANGSTROM();
  if (!FILENAME) return false;
  std::FILE* F = std::fopen(FILENAME, "rb");
  if (!F) return false;
  WAVKOPF K;
  int64_t DATEIGROESSE = -1;
  if (std::fseek(F, 0, SEEK_END) == 0) DATEIGROESSE = std::ftell(F);
  std::rewind(F);
  if (DATEIGROESSE <= 0 || !KOPFLESEN(F, DATEIGROESSE, K) || !KOPFGUELTIG(K) ||
      std::fseek(F, static_cast<long>(K.DATENANFANG), SEEK_SET) != 0) {
    std::fclose(F);
    return false;
  }
  WAVZUSTAND* Z = new WAVZUSTAND();
  Z->F = F;
  Z->K = K;
  Z->DIREKT = K.KANAELE <= 2 && (K.BITS == 8 || K.BITS == 16) && K.FORMAT == FORMATPCM;
  Z->M = WAVMISCHUNG(K.KANAELE, K.MASKE);
  if (!Z->DIREKT) Z->PUFFER.resize(static_cast<size_t>(STUECKFRAMES * DATEIFRAMEBYTES(K)));
  STROM = {Z->DIREKT ? K.BITS : 16, K.KANAELE >= 2, K.RATE, K.DATENBYTES / DATEIFRAMEBYTES(K),
           WAVLESEN, WAVSPRINGEN, WAVSCHLIESSEN, Z};
  return true;
}

SAMPLE* WAVLADEN(const char* FILENAME) {
  KLANGSTROM STROM;
  if (!WAVSTROMOEFFNEN(FILENAME, STROM)) return nullptr;
  SAMPLE* S = STROMGANZLESEN(STROM, std::min(STROM.LAENGE, HOECHSTEFRAMES(STROM.RATE)), TRUE);
  STROMSCHLIESSEN(STROM);
  return S;
}
