#pragma once
// The three options of a game on the settings screen, stored in the section "game" of settings.ini:
// the rules and the play screen read them, the settings file and the settings screen write them. A
// module of their own, so that the settings need not include the rules.
#include <cstdint>

extern int32_t FARBMODUS;    // 1 = every piece in one colour drawn from the colour table
extern int32_t HARDDROPAUS;  // 1 = hard drop switched off
extern int32_t SCHATTENAUS;  // 1 = no ghost piece
