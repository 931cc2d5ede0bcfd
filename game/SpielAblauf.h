#pragma once
// The modes around a running game: game start (10), pause (12), won (13) and lost (14).
#include <allegro.h>
#include <cstdint>

// Logic step of mode 10. Display step: the scene layers.
void SPIELSTARTSC();
// Enters the pause mode and opens the pause box. Called by the game tick.
void SPIELPAUSIEREN();
// Logic step of mode 12.
void PAUSESC();
// Choice callback of the pause box: 0 continue, 1 quit.
bool PAUSENMENUE(int32_t AUSWAHL);
// Logic steps of modes 13 and 14 and their display step.
void GEWONNENSC();
void VERLORENSC();
void SPIELENDEBC();
void GEWONNENANIMATION();
void VERLORENANIMATION();
void SIEGESANIMATION();
void SIEGESANIMATIONANZEIGE();
void SPIELFELDBILD(int32_t ANFANGX, int32_t ENDEX, int32_t ANFANGY, int32_t ENDEY, BITMAP* BITMAP);
void TREPPENBILD(int32_t STUFE, BITMAP* BITMAP);
