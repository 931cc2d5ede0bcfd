#pragma once
// Drawing of the play screen.
#include <string>

// The labels of the play screen in the current language; the game start fills them.
extern std::string PUNKTENAME, LEVELNAME, REIHENNAME, LAGERNAME, FOLGENAME, TSPINNAME, BTBNAME, UHRNAME;
// The names of a clear of one to four rows, shown on the well after it.
extern std::string ABRAUMNAMEN[4];

// Draws one frame of a running game into SPIELBILDSCHIRM. Display step of MODUSSPIELEN, and called by the
// display step of MODUSGEWONNEN and MODUSVERLOREN under the end-of-game animation.
void STAKKOANZEIGE();
// Lets go of the picture that keeps the scene and the fixed labels between frames; the next frame
// of a game draws it anew. Called as a game's stage is built and taken down (SPIELBUEHNEAUFBAUEN,
// SPIELBUEHNEABBAUEN, and on the way from a game to the highscore table), so that a game never
// starts from the last one's picture and the menus do not hold it.
void STEHENDESVERGESSEN();
