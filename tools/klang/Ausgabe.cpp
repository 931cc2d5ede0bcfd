/*
 * Turns float samples into finished WAV and Ogg Vorbis files. Both WAV functions end in
 * WAVKANAELESCHREIBEN, which can write the sizes into the header first because the sample count is
 * known beforehand. OGGSCHREIBEN instead feeds the encoder piece by piece, and BLOECKEAUSGEBEN
 * empties it after each piece and once more after the end mark.
 */
#include "Ausgabe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vorbis/vorbisenc.h>

namespace {

// Shifts the bytes out lowest first, since RIFF fields are little-endian whatever the machine;
// 0x01020304 goes out as 04 03 02 01.
void WORT32(std::FILE* F, uint32_t W) {
  const unsigned char B[4] = {uint8_t(W), uint8_t(W >> 8), uint8_t(W >> 16), uint8_t(W >> 24)};
  std::fwrite(B, 1, 4, F);
}

void WORT16(std::FILE* F, uint16_t W) {
  const unsigned char B[2] = {uint8_t(W), uint8_t(W >> 8)};
  std::fwrite(B, 1, 2, F);
}

// Clamping comes before scaling, as a value beyond 16 bits would not survive the cast: 1.5 gives
// 32767, -1 gives -32767, and -32768 is not produced.
int16_t ALS16BIT(float X) {
  return static_cast<int16_t>(std::lround(std::max(-1.0f, std::min(1.0f, X)) * 32767.0f));
}

void SEITENSCHREIBEN(std::FILE* F, const ogg_page& SEITE) {
  std::fwrite(SEITE.header, 1, SEITE.header_len, F);
  std::fwrite(SEITE.body, 1, SEITE.body_len, F);
}

// Hands every finished block to the bitstream and writes the full pages.
void BLOECKEAUSGEBEN(vorbis_dsp_state& VD, vorbis_block& VB, ogg_stream_state& OS, std::FILE* F) {
  ogg_packet PAKET;
  ogg_page SEITE;
  while (vorbis_analysis_blockout(&VD, &VB) == 1) {
    vorbis_analysis(&VB, nullptr);
    vorbis_bitrate_addblock(&VB);
    while (vorbis_bitrate_flushpacket(&VD, &PAKET)) {
      ogg_stream_packetin(&OS, &PAKET);
      while (ogg_stream_pageout(&OS, &SEITE)) SEITENSCHREIBEN(F, SEITE);
    }
  }
}

}  // namespace

namespace {

// The channels interleaved, all of the same length.
bool WAVKANAELESCHREIBEN(const std::string& PFAD, const std::vector<const std::vector<float>*>& KANAELE, int32_t RATE_) {
  std::FILE* F = std::fopen(PFAD.c_str(), "wb");
  if (!F) return false;
  const uint16_t ANZAHL = static_cast<uint16_t>(KANAELE.size());
  const size_t FRAMES = KANAELE[0]->size();
  const uint32_t DATENBYTES = static_cast<uint32_t>(FRAMES * 2 * ANZAHL);
  std::fwrite("RIFF", 1, 4, F);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data chunk's head make 36.
  WORT32(F, 36 + DATENBYTES);
  std::fwrite("WAVEfmt ", 1, 8, F);
  WORT32(F, 16);
  WORT16(F, 1);                              // PCM
  WORT16(F, ANZAHL);
  WORT32(F, static_cast<uint32_t>(RATE_));
  WORT32(F, static_cast<uint32_t>(RATE_) * 2 * ANZAHL);
  WORT16(F, static_cast<uint16_t>(2 * ANZAHL));   // bytes per frame
  WORT16(F, 16);
  std::fwrite("data", 1, 4, F);
  WORT32(F, DATENBYTES);
  for (size_t I = 0; I < FRAMES; ++I)
    for (const std::vector<float>* K : KANAELE) WORT16(F, static_cast<uint16_t>(ALS16BIT((*K)[I])));
  return std::fclose(F) == 0;
}

}  // namespace

bool WAVSCHREIBEN(const std::string& PFAD, const std::vector<float>& WERTE, int32_t RATE_) {
  return WAVKANAELESCHREIBEN(PFAD, {&WERTE}, RATE_);
}

bool WAVSCHREIBEN(const std::string& PFAD, const std::vector<float>& LINKS, const std::vector<float>& RECHTS, int32_t RATE_) {
  // The frame count comes from the left channel alone, so a shorter right one would be read past
  // its end.
  if (LINKS.size() != RECHTS.size()) return false;
  return WAVKANAELESCHREIBEN(PFAD, {&LINKS, &RECHTS}, RATE_);
}

bool OGGSCHREIBEN(const std::string& PFAD, const std::vector<const float*>& KANAELE, size_t FRAMES, int32_t RATE_,
                  float QUALITAET) {
  if (KANAELE.empty()) return false;
  std::FILE* F = std::fopen(PFAD.c_str(), "wb");
  if (!F) return false;
  vorbis_info VI;
  vorbis_info_init(&VI);
  if (vorbis_encode_init_vbr(&VI, static_cast<long>(KANAELE.size()), RATE_, QUALITAET) != 0) {
    vorbis_info_clear(&VI);
    std::fclose(F);
    return false;
  }
  vorbis_comment VC;
  vorbis_comment_init(&VC);
  vorbis_comment_add_tag(&VC, "ENCODER", "stakko_klanggen");
  vorbis_dsp_state VD;
  vorbis_block VB;
  vorbis_analysis_init(&VD, &VI);
  vorbis_block_init(&VD, &VB);
  ogg_stream_state OS;
  ogg_stream_init(&OS, 0x5354414B);
  ogg_packet KOPF, KOMMENTAR, CODES;
  vorbis_analysis_headerout(&VD, &VC, &KOPF, &KOMMENTAR, &CODES);
  ogg_stream_packetin(&OS, &KOPF);
  ogg_stream_packetin(&OS, &KOMMENTAR);
  ogg_stream_packetin(&OS, &CODES);
  // The three header packets are flushed onto pages of their own, because Vorbis audio has to
  // begin on a fresh page.
  ogg_page SEITE;
  while (ogg_stream_flush(&OS, &SEITE)) SEITENSCHREIBEN(F, SEITE);

  constexpr size_t HAPPEN = 4096;
  // 10000 frames go in as 4096, 4096 and 1808.
  for (size_t POS = 0; POS < FRAMES; POS += HAPPEN) {
    const size_t N = std::min(HAPPEN, FRAMES - POS);
    float** PUFFER = vorbis_analysis_buffer(&VD, static_cast<int>(N));
    for (size_t K = 0; K < KANAELE.size(); ++K) std::copy_n(KANAELE[K] + POS, N, PUFFER[K]);
    vorbis_analysis_wrote(&VD, static_cast<int>(N));
    BLOECKEAUSGEBEN(VD, VB, OS, F);
  }
  // Zero samples tell the encoder that the input is over; it then releases the blocks it still
  // holds and marks the last packet.
  vorbis_analysis_wrote(&VD, 0);
  BLOECKEAUSGEBEN(VD, VB, OS, F);
  while (ogg_stream_flush(&OS, &SEITE)) SEITENSCHREIBEN(F, SEITE);

  // Torn down in reverse order; the info goes last because the encoder state refers to it.
  ogg_stream_clear(&OS);
  vorbis_block_clear(&VB);
  vorbis_dsp_clear(&VD);
  vorbis_comment_clear(&VC);
  vorbis_info_clear(&VI);
  return std::fclose(F) == 0;
}
