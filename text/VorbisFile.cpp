#include "text/VorbisFile.h"

#include <algorithm>
#include <cstdio>
#include <vorbis/vorbisfile.h>

#include "text/Klangformat.h"

namespace {

// Bytes asked of the decoder per call; it returns at most one packet's worth anyway.
constexpr int32_t BLOCKGROESSE = 4096;

const ov_callbacks OPS_CALLBACKS = {OPS_READ_FUNC, OPS_SEEK_FUNC, OPS_CLOSE_FUNC, OPS_TELL_FUNC};

// An opened file: the decoder, the format its first part promised, the mix-down of more than two
// channels and the next frame.
struct OGGZUSTAND {
  OggVorbis_File VF;
  int KANAELE;
  long RATE;
  MISCHUNG M;
  int64_t POSITION;
};

// A chained file may change its channels or rate from one part to the next; such a file cannot
// become one sample.
bool FORMATGLEICH(OggVorbis_File* VF, int BITSTREAM, int KANAELE, long RATE) {
  const vorbis_info* INFO = ov_info(VF, BITSTREAM);
  return INFO && INFO->channels == KANAELE && INFO->rate == RATE;
}

// One or two channels: the decoder writes Allegro's unsigned 16-bit values straight into ZIEL.
// The result: frames written, or the decoder's error.
long DIREKTDEKODIEREN(OGGZUSTAND& Z, char* ZIEL, long FRAMES) {
  const long BREITE = Z.KANAELE * 2;
  const long GESAMT = FRAMES * BREITE;
  long POS = 0;
  int BITSTREAM = 0;
  while (POS < GESAMT) {
    const long ERGEBNIS = ov_read(&Z.VF, ZIEL + POS, std::min<long>(BLOCKGROESSE, GESAMT - POS), 0, 2, 0, &BITSTREAM);
    if (ERGEBNIS < 0) return ERGEBNIS;
    if (ERGEBNIS == 0) break;
    if (!FORMATGLEICH(&Z.VF, BITSTREAM, Z.KANAELE, Z.RATE)) return OV_EBADLINK;
    POS += ERGEBNIS;
  }
  return POS / BREITE;
}

// Three to eight channels: the decoder's own float buffers are mixed down into stereo frames.
long ABMISCHEN(OGGZUSTAND& Z, uint16_t* ZIEL, long FRAMES) {
  long POS = 0;
  int BITSTREAM = 0;
  float FRAME[HOECHSTEKANAELE];
  while (POS < FRAMES) {
    float** PCM = nullptr;
    const long ERGEBNIS = ov_read_float(&Z.VF, &PCM, static_cast<int>(std::min<long>(BLOCKGROESSE, FRAMES - POS)), &BITSTREAM);
    if (ERGEBNIS < 0) return ERGEBNIS;
    if (ERGEBNIS == 0) break;
    if (!FORMATGLEICH(&Z.VF, BITSTREAM, Z.KANAELE, Z.RATE)) return OV_EBADLINK;
    for (long I = 0; I < ERGEBNIS; ++I, ++POS) {
      for (int K = 0; K < Z.KANAELE; ++K) FRAME[K] = PCM[K][I];
      FRAMEMISCHEN(Z.M, FRAME, ZIEL + 2 * POS);
    }
  }
  return POS;
}

int64_t OGGLESEN(KLANGSTROM& STROM, void* ZIEL, int64_t FRAMES) {
  OGGZUSTAND& Z = *static_cast<OGGZUSTAND*>(STROM.ZUSTAND);
  // Never past the length the headers gave: the whole reader keeps exactly that many frames.
  FRAMES = std::clamp<int64_t>(STROM.LAENGE - Z.POSITION, 0, FRAMES);
  const long N = Z.KANAELE <= 2 ? DIREKTDEKODIEREN(Z, static_cast<char*>(ZIEL), static_cast<long>(FRAMES))
                                : ABMISCHEN(Z, static_cast<uint16_t*>(ZIEL), static_cast<long>(FRAMES));
  if (N < 0) return -1;
  Z.POSITION += N;
  return N;
}

bool OGGSPRINGEN(KLANGSTROM& STROM, int64_t FRAME) {
  OGGZUSTAND& Z = *static_cast<OGGZUSTAND*>(STROM.ZUSTAND);
  // The decoder's seek is exact to the frame: it decodes the packet before the frame for the overlap.
  if (FRAME < 0 || FRAME > STROM.LAENGE || ov_pcm_seek(&Z.VF, FRAME) != 0) return false;
  Z.POSITION = FRAME;
  return true;
}

void OGGSCHLIESSEN(KLANGSTROM& STROM) {
  OGGZUSTAND* Z = static_cast<OGGZUSTAND*>(STROM.ZUSTAND);
  ov_clear(&Z->VF);
  delete Z;
}

}  // namespace

void OGGREGISTRIEREN() { register_sample_file_type("ogg", OGGVORBISLADEN, nullptr); }

size_t OPS_READ_FUNC(void* PUFFER, size_t GROESSE, size_t ANZAHL, void* QUELLE) {
  if (GROESSE == 0 || ANZAHL == 0) return 0;
  std::FILE* DATEI = static_cast<std::FILE*>(QUELLE);
  const size_t GELESEN = std::fread(PUFFER, 1, GROESSE * ANZAHL, DATEI);
  if (std::ferror(DATEI)) return 0;
  return GELESEN / GROESSE;
}

int OPS_SEEK_FUNC(void* QUELLE, int64_t OFFSET, int HERKUNFT) {
  static const int RICHTUNGEN[3] = {SEEK_SET, SEEK_CUR, SEEK_END};
  if (HERKUNFT < 0 || HERKUNFT > 2) return 0;
  const long ABSTAND = static_cast<int32_t>(static_cast<uint32_t>(OFFSET & 0xFFFFFFFF));
  return std::fseek(static_cast<std::FILE*>(QUELLE), ABSTAND, RICHTUNGEN[HERKUNFT]) == 0 ? 0 : -1;
}

int OPS_CLOSE_FUNC(void* QUELLE) { return std::fclose(static_cast<std::FILE*>(QUELLE)) == 0 ? 0 : -1; }

long OPS_TELL_FUNC(void* QUELLE) { return std::ftell(static_cast<std::FILE*>(QUELLE)); }

bool OGGSTROMOEFFNEN(const char* FILENAME, KLANGSTROM& STROM) {
  STROM = KLANGSTROM();
  if (!FILENAME) return false;
  std::FILE* DATEI = std::fopen(FILENAME, "rb");
  if (!DATEI) return false;
  OGGZUSTAND* Z = new OGGZUSTAND();
  if (ov_open_callbacks(DATEI, &Z->VF, nullptr, 0, OPS_CALLBACKS) != 0) {
    OPS_CLOSE_FUNC(DATEI);
    delete Z;
    return false;
  }
  // Channels, rate and length are checked from the headers before anything is decoded: the length
  // a file claims (from its last page) can be far more than it holds.
  const vorbis_info* INFO = ov_info(&Z->VF, -1);
  const int64_t BEHAUPTET = ov_pcm_total(&Z->VF, -1);
  if (!INFO || INFO->channels < 1 || INFO->channels > HOECHSTEKANAELE || INFO->rate < KLEINSTERATE ||
      INFO->rate > GROESSTERATE || BEHAUPTET <= 0) {
    ov_clear(&Z->VF);
    delete Z;
    return false;
  }
  Z->KANAELE = INFO->channels;
  Z->RATE = INFO->rate;
  Z->M = VORBISMISCHUNG(Z->KANAELE);
  Z->POSITION = 0;
  STROM = {16, Z->KANAELE >= 2, Z->RATE, BEHAUPTET, OGGLESEN, OGGSPRINGEN, OGGSCHLIESSEN, Z};
  return true;
}

SAMPLE* OGGVORBISLADEN(const char* FILENAME) {
  KLANGSTROM STROM;
  if (!OGGSTROMOEFFNEN(FILENAME, STROM)) return nullptr;
  // Damaged pages are skipped by the decoder without an error; a file that then comes out shorter
  // than its own last page says would play with a piece cut out, so it counts as unreadable.
  SAMPLE* S = STROMGANZLESEN(STROM, std::min(STROM.LAENGE, HOECHSTEFRAMES(STROM.RATE)), 1);
  STROMSCHLIESSEN(STROM);
  return S;
}
