#pragma once
// How well a colour reads against the empty well: the contrast of two colours as the web's
// accessibility rules measure it, and colours lightened until they read. Colours are 0x00RRGGBB.
#include <cstdint>

// The mean colour of the brightest empty cell of the well: the play screen's overlay over the main
// background, a grid dot in the corner included.
constexpr int32_t SCHACHTFARBE = 0x0D0E23;
// What a piece's cells need against the well, and what its ghost needs.
constexpr double STEINKONTRAST = 3.0;
constexpr double SCHATTENKONTRAST = 2.0;

// The contrast ratio of two colours, 1 (alike) to 21 (black and white). Called by the colour mode
// and the ghost drawing, and by the tests of both.
double KONTRAST(int32_t A, int32_t B);
// F moved SECHZEHNTEL sixteenths of the way to white (0..16). Called by the two below and the ghost.
int32_t AUFGEHELLT(int32_t F, int32_t SECHZEHNTEL);
// F, or F lightened by the fewest sixteenths that give it STEINKONTRAST against the well. Called by the
// colour mode of the rules when it colours a new piece.
int32_t LESBAREFARBE(int32_t F);
