#pragma once
// The sound effects, each a short stereo sound for one event of the game.
#include <cstdint>

#include "Synth.h"

// The fourteen of the game's sound table, then the maker's chime under the intro logo.
constexpr int32_t EFFEKTANZAHL = 15;
// The peak of every effect: the game plays up to three effects over its music (peak MUSIKSPITZE,
// Musik.h), and the library gives each voice half of full scale, so all four together stay below it.
constexpr float EFFEKTSPITZE = 0.42f;
// Effect NR (0..14, in the order of the game's sound table, the intro chime last) at RATE. Called
// once per effect by the generator's main program.
MISCHPULT EFFEKT(int32_t NR);
