#pragma once
// Drawing of the play screen.

// Draws one frame of a running game into SPIELBILDSCHIRM. Display step of MODUSSPIELEN, and called by the
// display step of MODUSGEWONNEN and MODUSVERLOREN under the end-of-game animation.
void STAKKOANZEIGE();
// Empties hold, falling piece, ghost and the first three queue entries. Called by the game start.
void ANZEIGEINITIALISIEREN();
