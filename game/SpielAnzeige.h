#pragma once
// Drawing of the play screen.

// Draws one frame of a running game into SPIELBILDSCHIRM. Display step of modes 11, 13 and 14.
void STAKKOANZEIGE();
// Empties hold, falling piece, ghost and the first three queue entries. Called by the game start.
void ANZEIGEINITIALISIEREN();
