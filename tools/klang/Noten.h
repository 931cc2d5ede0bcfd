#pragma once
// Writing music as text: notes on a step grid, chord symbols, bass and arpeggio patterns, drum
// lines. Every routine places its notes from beat BEAT on, SCHRITT beats per grid step.
//
// Notes: "c5 - e5 . g5!" : a note name with octave (c4 = middle C, '#' or 'b' after the letter),
// '-' holds the previous note one step longer, '.' is a rest, '!' after a note accents it and
// '?' plays it softly. '|' marks bars for the reader and is skipped.
// Chords: "Am F C G7" one symbol per chord length; '-' repeats the previous chord.
// Patterns over a chord: '0'..'9' chord tones from the bottom (counting on into the next octave),
// 'r' root, '5' fifth, 'o' the root an octave up, '-' hold, '.' rest.
// Drums: 'x' hit, 'X' accent, 'g' ghost, '.' nothing.
#include <string>

#include "Synth.h"

struct STUECK {
  double BPM;
  int32_t TAKTSCHLAEGE;   // beats per bar
  MISCHPULT M;
};

// Called by every piece first. A piece of INTROTAKTE bars played once and SCHLEIFENTAKTE bars that loop; SCHLEIFENTAKTE 0 makes
// a piece that plays once and is NACHKLANG seconds longer than its bars, for its last notes to ring.
STUECK STUECKANLEGEN(double BPM, int32_t TAKTSCHLAEGE, int32_t INTROTAKTE, int32_t SCHLEIFENTAKTE, double NACHKLANG);
// The frame at which BEAT starts. Called by the note writers below.
int64_t BEATZUFRAME(const STUECK& S, double BEAT);
// A line of notes on the grid, moved by TRANSPONIERT semitones. Called by the pieces.
void MELODIE(STUECK& S, const KLANGFARBE& K, double BEAT, double SCHRITT, const std::string& NOTEN, int32_t TRANSPONIERT = 0);
// Chords held for LAENGE beats each, in close position from MIDI note TIEFSTER upwards.
void AKKORDE(STUECK& S, const KLANGFARBE& K, double BEAT, double LAENGE, const std::string& FOLGE, int32_t TIEFSTER);
// A pattern played over each chord (repeated to fill LAENGE beats), in close position from TIEFSTER.
void MUSTER(STUECK& S, const KLANGFARBE& K, double BEAT, double LAENGE, double SCHRITT, const std::string& FOLGE,
            int32_t TIEFSTER, const std::string& FIGUR);
// A drum line of one drum on the grid. Called by the pieces.
void TROMMELN(STUECK& S, TROMMELART ART, double BEAT, double SCHRITT, const std::string& FIGUR);
