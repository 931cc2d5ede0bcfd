#include "text/Klangformat.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/BibliotheksArbeit.h"

namespace {

constexpr int64_t HOECHSTESEKUNDEN = 600;
constexpr int64_t BEZUGSRATE = 48000;
// About every 10 ms of decoding.
constexpr int64_t PAUSENABSTAND = 1 << 20;
// Frames a whole loader reads per call of the stream.
constexpr int64_t STUECKFRAMES = 1 << 16;

// Shares of left and right per place, as the usual stereo mix-down has them: the centre and the
// rear at -3 dB, the low-frequency channel left out (a stereo pair carries its bass already).
constexpr float HALB = 0.70710678f;
constexpr float ANTEILLINKS[] = {1.0f, 0.0f, HALB, 0.0f, HALB, 0.0f, 0.5f};
constexpr float ANTEILRECHTS[] = {0.0f, 1.0f, HALB, 0.0f, 0.0f, HALB, 0.5f};

// Vorbis I fixes the order of the channels for each count from 3 to 8.
constexpr KANALPLATZ VORBISPLAETZE[HOECHSTEKANAELE + 1][HOECHSTEKANAELE] = {
    {}, {}, {},
    {VORNLINKS, MITTE, VORNRECHTS},
    {VORNLINKS, VORNRECHTS, HINTENLINKS, HINTENRECHTS},
    {VORNLINKS, MITTE, VORNRECHTS, HINTENLINKS, HINTENRECHTS},
    {VORNLINKS, MITTE, VORNRECHTS, HINTENLINKS, HINTENRECHTS, TIEFTON},
    {VORNLINKS, MITTE, VORNRECHTS, HINTENLINKS, HINTENRECHTS, HINTENMITTE, TIEFTON},
    {VORNLINKS, MITTE, VORNRECHTS, HINTENLINKS, HINTENRECHTS, HINTENLINKS, HINTENRECHTS, TIEFTON},
};

// WAV speaker-mask bits in the order the channels of the file follow them; bits further up are
// heights and count as the middle.
constexpr KANALPLATZ WAVPLAETZE[] = {VORNLINKS,   VORNRECHTS, MITTE,       TIEFTON,     HINTENLINKS, HINTENRECHTS,
                                     VORNLINKS,  VORNRECHTS, HINTENMITTE, HINTENLINKS, HINTENRECHTS};
// The layout of a file without a mask: stereo plus centre, quadraphonic, 5.0, 5.1, 6.1 and 7.1.
constexpr uint32_t WAVSTANDARDMASKE[HOECHSTEKANAELE + 1] = {0, 0x4, 0x3, 0x7, 0x33, 0x37, 0x3F, 0x13F, 0x63F};

MISCHUNG MISCHUNGAUS(const KANALPLATZ* PLAETZE, int32_t KANAELE) {
  MISCHUNG M{};
  M.KANAELE = KANAELE;
  float SUMMELINKS = 0, SUMMERECHTS = 0;
  for (int32_t K = 0; K < KANAELE; ++K) {
    M.LINKS[K] = ANTEILLINKS[PLAETZE[K]];
    M.RECHTS[K] = ANTEILRECHTS[PLAETZE[K]];
    SUMMELINKS += M.LINKS[K];
    SUMMERECHTS += M.RECHTS[K];
  }
  const float TEILER = std::max({1.0f, SUMMELINKS, SUMMERECHTS});
  for (int32_t K = 0; K < KANAELE; ++K) {
    M.LINKS[K] /= TEILER;
    M.RECHTS[K] /= TEILER;
  }
  return M;
}

}  // namespace

int64_t HOECHSTEFRAMES(int64_t RATE) { return HOECHSTESEKUNDEN * std::min(RATE, BEZUGSRATE); }

MISCHUNG VORBISMISCHUNG(int32_t KANAELE) {
  return MISCHUNGAUS(VORBISPLAETZE[std::clamp(KANAELE, 0, HOECHSTEKANAELE)], std::clamp(KANAELE, 0, HOECHSTEKANAELE));
}

MISCHUNG WAVMISCHUNG(int32_t KANAELE, uint32_t MASKE) {
  KANAELE = std::clamp(KANAELE, 0, HOECHSTEKANAELE);
  if (MASKE == 0) MASKE = WAVSTANDARDMASKE[KANAELE];
  KANALPLATZ PLAETZE[HOECHSTEKANAELE];
  // The channels follow the set bits from the lowest up; channels beyond the mask count as the middle.
  int32_t K = 0;
  for (uint32_t BIT = 0; BIT < 32 && K < KANAELE; ++BIT)
    if (MASKE & (1u << BIT)) PLAETZE[K++] = BIT < std::size(WAVPLAETZE) ? WAVPLAETZE[BIT] : HINTENMITTE;
  for (; K < KANAELE; ++K) PLAETZE[K] = HINTENMITTE;
  return MISCHUNGAUS(PLAETZE, KANAELE);
}

uint16_t ALSSAMPLEWERT(float WERT) {
  // NaN from a damaged float file counts as silence.
  if (!(WERT == WERT)) WERT = 0;
  const long GANZ = std::lround(std::clamp(WERT, -1.0f, 1.0f) * 32768.0f);
  return static_cast<uint16_t>(std::clamp<long>(GANZ, -32768, 32767) + 32768);
}

void FRAMEMISCHEN(const MISCHUNG& M, const float* WERTE, uint16_t* ZIEL) {
  float LINKS = 0, RECHTS = 0;
  for (int32_t K = 0; K < M.KANAELE; ++K) {
    LINKS += M.LINKS[K] * WERTE[K];
    RECHTS += M.RECHTS[K] * WERTE[K];
  }
  ZIEL[0] = ALSSAMPLEWERT(LINKS);
  ZIEL[1] = ALSSAMPLEWERT(RECHTS);
}

void DEKODIERPAUSE(int64_t BYTES) {
  static int64_t SEITLETZTER = 0;
  SEITLETZTER += BYTES;
  if (SEITLETZTER < PAUSENABSTAND) return;
  SEITLETZTER = 0;
  ARBEITERLEDIGEN();
}

int32_t STROMFRAMEBYTES(const KLANGSTROM& STROM) { return (STROM.STEREO ? 2 : 1) * (STROM.BITS / 8); }

void STROMSCHLIESSEN(KLANGSTROM& STROM) {
  if (STROM.SCHLIESSEN) STROM.SCHLIESSEN(STROM);
  STROM = KLANGSTROM();
}

SAMPLE* STROMGANZLESEN(KLANGSTROM& STROM, int64_t FRAMES, int STEREOWERT) {
  // An empty sample cannot play and its last frame would be -1.
  if (FRAMES <= 0) return nullptr;
  SAMPLE* S = create_sample(STROM.BITS, STROM.STEREO ? STEREOWERT : 0, static_cast<int>(STROM.RATE), static_cast<int>(FRAMES));
  if (!S) return nullptr;
  unsigned char* ZIEL = static_cast<unsigned char*>(S->data);
  const int32_t BREITE = STROMFRAMEBYTES(STROM);
  for (int64_t ERLEDIGT = 0; ERLEDIGT < FRAMES;) {
    const int64_t N = STROM.LESEN(STROM, ZIEL + ERLEDIGT * BREITE, std::min(STUECKFRAMES, FRAMES - ERLEDIGT));
    if (N <= 0) {
      destroy_sample(S);
      return nullptr;
    }
    ERLEDIGT += N;
    DEKODIERPAUSE(N * BREITE);
  }
  return S;
}
