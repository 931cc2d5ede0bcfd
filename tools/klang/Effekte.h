#pragma once
// The fourteen sound effects, each a short mono sound for one event of the game.
#include <cstdint>
#include <vector>

constexpr int32_t EFFEKTANZAHL = 14;
// Effect NR (0..13, in the order of the game's sound table) as mono samples at RATE. Called once per
// effect by the generator's main program.
std::vector<float> EFFEKT(int32_t NR);
