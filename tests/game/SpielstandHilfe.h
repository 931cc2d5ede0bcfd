#pragma once
// The pieces of the game the pictures of the play screen show, set in one place so that the
// picture program and the screen tests draw the same moment of one game.
#include "game/SpielLogik.h"

// L held, I, O and S next, and a T falling in column 1 between rows 6 and 7.
inline void STEINEIMSPIEL() {
  RESERVESTEIN = LSTEIN;
  STEINFOLGE[0] = ISTEIN;
  STEINFOLGE[1] = OSTEIN;
  STEINFOLGE[2] = SSTEIN;
  AKTUELLERSTEIN = TSTEIN;
  AKTUELLERSTEIN.XPOS = 1;
  AKTUELLERSTEIN.YPOS = 6.4;
}
