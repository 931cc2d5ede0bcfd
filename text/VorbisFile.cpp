#include "text/VorbisFile.h"

#include <algorithm>
#include <cstdio>
#include <vorbis/vorbisfile.h>

#include "text/Klangformat.h"

namespace {

// Bytes asked of the decoder per call; it returns at most one packet's worth anyway.
constexpr int32_t BLOCKGROESSE = 4096;

const ov_callbacks OPS_CALLBACKS = {OPS_READ_FUNC, OPS_SEEK_FUNC, OPS_CLOSE_FUNC, OPS_TELL_FUNC};

// A chained file may change its channels or rate from one part to the next; such a file cannot
// become one sample.
bool FORMATGLEICH(OggVorbis_File* VF, int BITSTREAM, int KANAELE, long RATE) {
  const vorbis_info* INFO = ov_info(VF, BITSTREAM);
  return INFO && INFO->channels == KANAELE && INFO->rate == RATE;
}

// One or two channels: the decoder writes Allegro's unsigned 16-bit values straight into the sample.
// The result: bytes written, or the decoder's error.
long DIREKTDEKODIEREN(OggVorbis_File* VF, int KANAELE, long RATE, SAMPLE* S) {
  char* ZIEL = static_cast<char*>(S->data);
  const long GESAMT = static_cast<long>(S->len) * KANAELE * 2;
  long POS = 0;
  int BITSTREAM = 0;
  while (POS < GESAMT) {
    const long ERGEBNIS = ov_read(VF, ZIEL + POS, std::min<long>(BLOCKGROESSE, GESAMT - POS), 0, 2, 0, &BITSTREAM);
    if (ERGEBNIS < 0) return ERGEBNIS;
    if (ERGEBNIS == 0) break;
    if (!FORMATGLEICH(VF, BITSTREAM, KANAELE, RATE)) return OV_EBADLINK;
    POS += ERGEBNIS;
    DEKODIERPAUSE(ERGEBNIS);
  }
  return POS;
}

// Three to eight channels: the decoder's own float buffers are mixed down into the stereo sample.
long ABMISCHEN(OggVorbis_File* VF, int KANAELE, long RATE, SAMPLE* S) {
  const MISCHUNG M = VORBISMISCHUNG(KANAELE);
  uint16_t* ZIEL = static_cast<uint16_t*>(S->data);
  const long GESAMT = static_cast<long>(S->len);
  long POS = 0;
  int BITSTREAM = 0;
  float FRAME[HOECHSTEKANAELE];
  while (POS < GESAMT) {
    float** PCM = nullptr;
    const long ERGEBNIS = ov_read_float(VF, &PCM, static_cast<int>(std::min<long>(BLOCKGROESSE, GESAMT - POS)), &BITSTREAM);
    if (ERGEBNIS < 0) return ERGEBNIS;
    if (ERGEBNIS == 0) break;
    if (!FORMATGLEICH(VF, BITSTREAM, KANAELE, RATE)) return OV_EBADLINK;
    for (long I = 0; I < ERGEBNIS; ++I, ++POS) {
      for (int K = 0; K < KANAELE; ++K) FRAME[K] = PCM[K][I];
      FRAMEMISCHEN(M, FRAME, ZIEL + 2 * POS);
    }
    DEKODIERPAUSE(ERGEBNIS * 4);
  }
  return POS * 4;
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

SAMPLE* OGGVORBISLADEN(const char* FILENAME) {
  if (!FILENAME) return nullptr;
  std::FILE* DATEI = std::fopen(FILENAME, "rb");
  if (!DATEI) return nullptr;
  OggVorbis_File VF;
  if (ov_open_callbacks(DATEI, &VF, nullptr, 0, OPS_CALLBACKS) != 0) {
    OPS_CLOSE_FUNC(DATEI);
    return nullptr;
  }
  // Channels, rate and length are checked from the headers before anything is decoded: the length
  // a file claims (from its last page) can be far more than it holds, and only the first ten
  // minutes are kept anyway.
  const vorbis_info* INFO = ov_info(&VF, -1);
  const int64_t BEHAUPTET = ov_pcm_total(&VF, -1);
  SAMPLE* SAMPLE_ = nullptr;
  if (INFO && INFO->channels >= 1 && INFO->channels <= HOECHSTEKANAELE && INFO->rate >= KLEINSTERATE &&
      INFO->rate <= GROESSTERATE && BEHAUPTET > 0) {
    const int KANAELE = INFO->channels;
    const long RATE = INFO->rate;
    const int64_t FRAMES = std::min(BEHAUPTET, HOECHSTEFRAMES(RATE));
    SAMPLE_ = create_sample(16, KANAELE >= 2, static_cast<int>(RATE), static_cast<int>(FRAMES));
    const long ERWARTET = static_cast<long>(FRAMES) * std::min(KANAELE, 2) * 2;
    // Damaged pages are skipped by the decoder without an error; a file that then comes out shorter
    // than its own last page says would play with a piece cut out, so it counts as unreadable.
    if (SAMPLE_ && (KANAELE <= 2 ? DIREKTDEKODIEREN(&VF, KANAELE, RATE, SAMPLE_)
                                 : ABMISCHEN(&VF, KANAELE, RATE, SAMPLE_)) != ERWARTET) {
      destroy_sample(SAMPLE_);
      SAMPLE_ = nullptr;
    }
  }
  ov_clear(&VF);
  return SAMPLE_;
}
