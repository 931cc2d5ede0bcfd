#pragma once
// The shipped music: every piece composed as note data and rendered into a finished mix.
// Each is called once by the generator's main program.
#include "Synth.h"

MISCHPULT ITTYBITTY();        // game music 0: bouncy sound-chip tune in C major
MISCHPULT KICKSHOCK();        // game music 1: driving minor groove
MISCHPULT PADANAYA();         // game music 2: folk dance in A minor
MISCHPULT HAUPTMENUE();       // menu music: 56 s of intro, then a loop of 16 bars
MISCHPULT PINBALLFEDER();     // highscore tune: springy G major
MISCHPULT TROPHAEE(int32_t STUFE);   // victory tunes 1..4; 4 loops
// The peak of every piece: with three sound effects at EFFEKTSPITZE (Effekte.h) the game's sum of
// four voices at half of full scale each stays below full scale.
constexpr float MUSIKSPITZE = 0.62f;
// The loop start of the menu music in frames, as the asset table expects it.
constexpr int64_t MENUESCHLEIFE = 2469600;
