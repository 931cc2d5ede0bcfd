#include "text/VorbisFile.h"

#include <cstdio>
#include <cstring>
#include <vorbis/vorbisfile.h>

namespace {

constexpr int32_t BLOCKGROESSE = 4096;

struct BUFFEREINHEIT;
typedef BUFFEREINHEIT* BUFFERZEIGER;
struct BUFFEREINHEIT {
  uint8_t* DATEN;
  int32_t LAENGE;
  BUFFERZEIGER NAECHSTE;
};

const ov_callbacks OPS_CALLBACKS = {OPS_READ_FUNC, OPS_SEEK_FUNC, OPS_CLOSE_FUNC, OPS_TELL_FUNC};

BUFFERZEIGER NEUEEINHEIT() {
  BUFFERZEIGER EINHEIT = new BUFFEREINHEIT;
  EINHEIT->DATEN = new uint8_t[BLOCKGROESSE];
  EINHEIT->LAENGE = 0;
  EINHEIT->NAECHSTE = nullptr;
  return EINHEIT;
}

void LISTEFREIGEBEN(BUFFERZEIGER ERSTE) {
  while (ERSTE) {
    BUFFERZEIGER NAECHSTE = ERSTE->NAECHSTE;
    delete[] ERSTE->DATEN;
    delete ERSTE;
    ERSTE = NAECHSTE;
  }
}

// Reads the whole stream into 4096-byte blocks. The last ov_read result comes back in ERGEBNIS:
// 0 at the end of the stream, negative on a decoding error.
BUFFERZEIGER ALLESDEKODIEREN(OggVorbis_File* VF, long& ERGEBNIS, int64_t& GESAMT) {
  BUFFERZEIGER ERSTE = NEUEEINHEIT();
  BUFFERZEIGER AKTUELL = ERSTE;
  GESAMT = 0;
  int BITSTREAM = 0;
  for (;;) {
    ERGEBNIS = ov_read(VF, reinterpret_cast<char*>(AKTUELL->DATEN), BLOCKGROESSE, 0, 2, 0, &BITSTREAM);
    if (ERGEBNIS <= 0) break;
    AKTUELL->LAENGE = static_cast<int32_t>(ERGEBNIS);
    GESAMT += ERGEBNIS;
    AKTUELL->NAECHSTE = NEUEEINHEIT();
    AKTUELL = AKTUELL->NAECHSTE;
  }
  return ERSTE;
}

SAMPLE* SAMPLEAUSLISTE(BUFFERZEIGER ERSTE, int64_t GESAMT, int KANAELE, long RATE) {
  const int64_t FRAMES = GESAMT / (KANAELE * 2);
  // An empty stream would make a sample that cannot play and whose last frame is -1.
  if (FRAMES <= 0 || FRAMES > 0x7FFFFFFF) return nullptr;
  SAMPLE* SAMPLE_ = create_sample(16, KANAELE == 2 ? 1 : 0, static_cast<int>(RATE), static_cast<int>(FRAMES));
  if (!SAMPLE_) return nullptr;
  uint8_t* ZIEL = static_cast<uint8_t*>(SAMPLE_->data);
  for (BUFFERZEIGER E = ERSTE; E; E = E->NAECHSTE) {
    std::memcpy(ZIEL, E->DATEN, E->LAENGE);
    ZIEL += E->LAENGE;
  }
  return SAMPLE_;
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
  vorbis_info* INFO = ov_info(&VF, -1);
  if (!INFO || INFO->channels < 1 || INFO->channels > 2) {
    ov_clear(&VF);
    return nullptr;
  }
  long ERGEBNIS = 0;
  int64_t GESAMT = 0;
  BUFFERZEIGER LISTE = ALLESDEKODIEREN(&VF, ERGEBNIS, GESAMT);
  // Damaged pages are skipped by the decoder without an error; a file that then comes out shorter
  // than its own last page says would play with a piece cut out, so it counts as unreadable.
  const int64_t ERWARTET = ov_seekable(&VF) ? ov_pcm_total(&VF, -1) : -1;
  const bool VOLLSTAENDIG = ERWARTET < 0 || GESAMT == ERWARTET * INFO->channels * 2;
  SAMPLE* SAMPLE_ = ERGEBNIS < 0 || !VOLLSTAENDIG ? nullptr : SAMPLEAUSLISTE(LISTE, GESAMT, INFO->channels, INFO->rate);
  LISTEFREIGEBEN(LISTE);
  ov_clear(&VF);
  return SAMPLE_;
}
