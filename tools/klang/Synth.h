#pragma once
// The generator's small synthesizer: oscillators with envelopes and a filter, drums, a stereo mix
// bus that wraps the tails of a looping piece into its loop start, and echo and reverb.
#include <cstdint>
#include <vector>

constexpr int32_t RATE = 44100;

enum WELLENFORM { PULS, DREIECK, SAEGE, SINUS, RAUSCHEN };

// One instrument. Times in seconds, pitches in semitones, cutoffs in Hz.
struct KLANGFARBE {
  WELLENFORM WELLE = PULS;
  float PULSBREITE = 0.5f;
  float PWMTIEFE = 0.0f;        // pulse-width wobble
  float PWMRATE = 0.0f;
  float A = 0.002f, D = 0.1f, S = 0.7f, R = 0.06f;
  float FILTER = 0.0f;          // low-pass cutoff, 0 = open
  float FILTERHUEB = 0.0f;      // extra cutoff at the note start, fading over D
  float RESONANZ = 0.0f;        // 0..0.9
  float VIBRATOTIEFE = 0.0f;
  float VIBRATORATE = 5.5f;
  float VIBRATOVERZ = 0.15f;
  float VERSTIMMUNG = 0.0f;     // cents of a second, detuned oscillator; 0 = none
  float TONFALL = 0.0f;         // pitch offset at the note start, gliding to 0 within GLEITZEIT
  float GLEITZEIT = 0.03f;
  float TREMOLO = 0.0f;         // amplitude wobble depth 0..1 at VIBRATORATE x 1.5
  float LAUTSTAERKE = 0.25f;
  float PAN = 0.0f;             // -1 left .. 1 right
  float HALL = 0.15f;           // share sent to echo and reverb
};

enum TROMMELART { KICK, SNARE, HAT, OFFENHAT, CRASH, KLATSCH, CHIPSNARE, CHIPHAT, TOMHOCH, TOMTIEF, CHIPKICK };

// The mix: dry stereo plus the send bus of the effects. Samples written at or past LAENGE wrap
// into the loop (SCHLEIFE .. LAENGE) so that the tails of the last notes sound at the loop start;
// without a loop (SCHLEIFE < 0) they are dropped.
struct MISCHPULT {
  std::vector<float> L, R, HL, HR;
  int64_t LAENGE = 0;
  int64_t SCHLEIFE = -1;
};

struct RAUMKLANG {
  float ECHOZEIT = 0.3f;        // seconds
  float ECHORUECK = 0.35f;      // feedback
  float ECHOANTEIL = 0.25f;
  float HALLANTEIL = 0.3f;
  float HALLGROESSE = 0.8f;     // comb feedback
  float DAEMPFUNG = 0.3f;
};

// An empty mix of LAENGE frames looping from SCHLEIFE (-1: plays once). Called for every piece and effect.
MISCHPULT MISCHPULTANLEGEN(int64_t LAENGE, int64_t SCHLEIFE);
// Hz of a MIDI note number (69 = A 440). Called by the oscillators.
float TONFREQUENZ(float MIDITON);
// Plays one note: START and GATE in sample frames, the release follows the gate. Called by the
// note writers and the effects.
void NOTESPIELEN(MISCHPULT& M, const KLANGFARBE& K, int64_t START, int64_t GATE, float TON, float STAERKE);
// A pitch glide from TON to ZIELTON over the whole gate (sound effects).
void GLEITNOTE(MISCHPULT& M, const KLANGFARBE& K, int64_t START, int64_t GATE, float TON, float ZIELTON, float STAERKE);
// One drum hit at START. Called by the drum lines and the effects.
void TROMMELSPIELEN(MISCHPULT& M, TROMMELART ART, int64_t START, float STAERKE);
// Echo and reverb from the send bus into the mix, then DC removal; loops are processed as loops.
// Called once per piece or effect after all notes are written.
void RAUMANWENDEN(MISCHPULT& M, const RAUMKLANG& RAUM);
// Scales the mix so that its peak is ZIELSPITZE. Called last for every piece and effect.
void NORMALISIEREN(MISCHPULT& M, float ZIELSPITZE);

// The finish of a mix: less boom, more air, a wider stereo picture, and a limiter that lets the
// whole be louder while its peaks stay at SPITZE (the game sums up to four sounds at once).
struct KLANGBILD {
  float TIEFEN = 0.5f;    // share of what lies below about 200 Hz taken out
  float HOEHEN = 0.5f;    // share of what lies above about 2.5 kHz added
  float BREITE = 1.6f;    // the difference of the two sides multiplied by this
  float RAUM = 0.35f;     // share of the middle, late by 11 ms and without its lows, added to the sides
  float ANTRIEB = 3.0f;   // how far the mix is driven into the limiter (peak before / SPITZE)
  float SPITZE = 0.7f;    // the peak the limiter holds
};
// Applies KLANGBILD to the finished mix (after RAUMANWENDEN), loops as loops. Called last for every
// piece and effect; the peak is then exactly at most SPITZE.
void MEISTERN(MISCHPULT& M, const KLANGBILD& K);
// Fades the first and last frames (one-shot sounds), in seconds. Called by effects and trophy tunes.
void RAENDERGLAETTEN(MISCHPULT& M, float EINBLENDEN, float AUSBLENDEN);
