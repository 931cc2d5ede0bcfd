#pragma once
// The instruments the pieces and effects share; each returns a fresh instrument that the caller may
// adjust. Called by the pieces and the effects.
#include "Synth.h"

KLANGFARBE CHIPLEAD(float BREITE, float PAN);     // bright pulse melody with a late vibrato
KLANGFARBE CHIPARP(float PAN);                    // short, quiet pulse for fast broken chords
KLANGFARBE DREIECKBASS();                         // the sound chip's triangle bass
KLANGFARBE SAEGEBASS();                           // filtered saw with a snappy filter envelope
KLANGFARBE SAEGELEAD(float PAN);                  // two detuned saws, warm and singing
KLANGFARBE FLAECHE();                             // soft, slow pad
KLANGFARBE GLOCKE(float PAN);                     // bell-like pluck with a long tail
KLANGFARBE ZUPFER(float PAN);                     // plucked strings of the folk tune
KLANGFARBE HARMONIKA(float PAN);                  // reedy, wavering accordion
KLANGFARBE BLECH(float PAN);                      // brass of the fanfares
KLANGFARBE STICH(float PAN);                      // short chord stabs
