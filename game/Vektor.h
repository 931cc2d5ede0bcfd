#pragma once
// A step on a grid or a place on the screen, in whole cells or pixels: the kick tables of the rules
// and the line positions of the settings screens. A header of its own, so that a screen can use it
// without the rules.
#include <cstdint>

struct VEKTOR {
  int32_t X;
  int32_t Y;
};
