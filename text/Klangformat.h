#pragma once
// What the game's own sound readers (WAV and Ogg Vorbis) share: how much of a file they decode at
// most, the mix-down of three to eight channels to stereo, and Allegro's 16-bit sample values.
#include <allegro.h>
#include <cstdint>

// A file holds one to this many channels; more are refused.
constexpr int32_t HOECHSTEKANAELE = 8;
// Sample rates a reader accepts. Above the top one Allegro's mixer would overflow its step.
constexpr int64_t KLEINSTERATE = 1;
constexpr int64_t GROESSTERATE = 384000;

// The most frames a reader decodes of a file at RATE: its first ten minutes, and never more than
// ten minutes at 48 kHz, so that a track in memory stays below about 115 MB whatever its rate.
// Called by both readers before they create the sample.
int64_t HOECHSTEFRAMES(int64_t RATE);

// Where a channel of a file sits; decides its share of the left and right output.
enum KANALPLATZ : uint8_t { VORNLINKS, VORNRECHTS, MITTE, TIEFTON, HINTENLINKS, HINTENRECHTS, HINTENMITTE };

// The weights of the mix-down of one file's channels, scaled so that full-scale input on every
// channel at once cannot clip.
struct MISCHUNG {
  int32_t KANAELE;
  float LINKS[HOECHSTEKANAELE];
  float RECHTS[HOECHSTEKANAELE];
};

// The mix-down of 3 to 8 channels in the channel order that Vorbis I fixes. Called by the Ogg reader.
MISCHUNG VORBISMISCHUNG(int32_t KANAELE);
// The same for a WAV file, from its speaker mask (0: the usual layout for that many channels).
// Called by the WAV reader.
MISCHUNG WAVMISCHUNG(int32_t KANAELE, uint32_t MASKE);
// One frame of M.KANAELE values (-1..1) as a left and a right value of Allegro's unsigned 16-bit
// format. Called by both readers for every frame of a file with more than two channels.
void FRAMEMISCHEN(const MISCHUNG& M, const float* WERTE, uint16_t* ZIEL);
// A value of -1..1 as Allegro's unsigned 16-bit sample value (0x8000 is silence); the full scale is
// 32768, so that a 16-bit value written as a float comes back exactly.
uint16_t ALSSAMPLEWERT(float WERT);

// A sound file opened to be read a piece at a time (music, which plays from its file), in the
// layout the whole reading of the same file gives its sample: BITS 8 or 16, one or two channels,
// Allegro's unsigned values, at the file's own RATE. LAENGE is the frames the file's header promises;
// no cut after ten minutes. Opened by the readers' ...STROMOEFFNEN, then used through its routines.
struct KLANGSTROM {
  int32_t BITS = 16;
  bool STEREO = false;
  int64_t RATE = 0;
  int64_t LAENGE = 0;
  // Up to FRAMES frames at the position into ZIEL: the frames read (fewer only at the end of what the
  // file holds), or -1 when the file turns out damaged or unreadable.
  int64_t (*LESEN)(KLANGSTROM& STROM, void* ZIEL, int64_t FRAMES) = nullptr;
  // Moves the position to frame FRAME (0 ..LAENGE); false when the file cannot.
  bool (*SPRINGEN)(KLANGSTROM& STROM, int64_t FRAME) = nullptr;
  // Closes the file and frees the reader's state; the stream is empty afterwards.
  void (*SCHLIESSEN)(KLANGSTROM& STROM) = nullptr;
  void* ZUSTAND = nullptr;
};
// Bytes of one frame of STROM. Called by the readers and by the music's player.
int32_t STROMFRAMEBYTES(const KLANGSTROM& STROM);
// Closes STROM when it is open. Called by whoever opened it.
void STROMSCHLIESSEN(KLANGSTROM& STROM);
// Reads the first FRAMES frames of an opened stream whole into a new sample, a piece at a time with
// pauses for the window; none when the file gives fewer. Its stereo flag is STEREOWERT for a stereo
// file (Allegro's own WAV reader set TRUE, the Ogg reader always set 1). Called by the readers' whole
// loaders.
SAMPLE* STROMGANZLESEN(KLANGSTROM& STROM, int64_t FRAMES, int STEREOWERT);

// Lets the window be repainted and its events be handled while a long file decodes, every so many
// decoded bytes. Called by both readers after each piece they decode.
void DEKODIERPAUSE(int64_t BYTES);
