#pragma once
// The game's own random numbers, the same on every machine, compiler and build: PCG32, the
// permuted congruential generator of M. E. O'Neill (2014) in its XSH RR form. A stream is a 64-bit
// linear congruential state (multiplier 6364136223846793005) with an odd increment of its own; each
// step gives the old state's top bits shifted and xored down to 32 and rotated by its top five bits.
// Streams of one seed with different stream numbers run apart, so that the pieces of a game do not
// change when colour mode or the start garbage draw numbers of their own.
#include <cstdint>

struct ZUFALLSSTROM {
  uint64_t ZUSTAND;
  uint64_t ZUWACHS;  // always odd
};

// Starts STROM of seed SAAT, as the reference generator's pcg32_srandom(SAAT, STROMNR) does.
// Called by the game's seeding for its three streams, and by the tests.
void STROMSAEN(ZUFALLSSTROM& STROM, uint64_t SAAT, uint64_t STROMNR);
// The stream's next 32 random bits. Called by STROMZAHL and the tests.
uint32_t STROMWORT(ZUFALLSSTROM& STROM);
// A whole number 0 .. GRENZE - 1, all equally likely (words from the biased top of the range are
// thrown away); 0 when GRENZE is below 2. Called by the bag, colour mode and the start garbage.
int32_t STROMZAHL(ZUFALLSSTROM& STROM, int32_t GRENZE);
