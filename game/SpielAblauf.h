#pragma once
// The modes around a running game: game start (10), pause (12), won (13) and lost (14), with the
// trophy sequence that builds a picture inside the playfield.
#include <allegro.h>
#include <cstdint>

// Trophy grade of the finished game, 0 (none) to 4; chosen when the trophy sequence begins.
extern int32_t SIEGSTUFE;

// Logic step of mode 10, called by the main loop: labels, playfield, background, overlay, music.
void SPIELSTARTSC();
// Enters the pause mode and opens the pause box. Called by the game tick when pause is pressed.
void SPIELPAUSIEREN();
// Logic step of mode 12, called by the main loop: resumes on pause or cancel after 30 ticks.
void PAUSESC();
// Choice callback of the pause box, called by the box: 0 continue, 1 quit to the level select.
bool PAUSENMENUE(int32_t AUSWAHL);
// Logic steps of modes 13 (won) and 14 (lost), called by the main loop once per tick.
void GEWONNENSC();
void VERLORENSC();
// Display step of modes 13 and 14, called by the main loop once per frame.
void SPIELENDEBC();
// The won sequence's own phases 0 and 1; called by GEWONNENSC.
void GEWONNENANIMATION();
// The lost sequence's own phases 0 to 3; called by VERLORENSC.
void VERLORENANIMATION();
// The trophy sequence, phases 4 to 13; called by GEWONNENSC and VERLORENSC after their own phase.
void SIEGESANIMATION();
// Darkening and victory text of grade 4; called by SPIELENDEBC after the play screen.
void SIEGESANIMATIONANZEIGE();
// Copies pixels ANFANGX..ENDEX, ANFANGY..ENDEY of a 10 x 20 picture into the visible cells: the
// alpha is the texture (0 leaves a cell alone). Called by the trophy sequence.
void SPIELFELDBILD(int32_t ANFANGX, int32_t ENDEX, int32_t ANFANGY, int32_t ENDEY, BITMAP* BITMAP);
// Copies the part of a 10 x 20 picture above a staircase that grows with STUFE (whole at 40).
// Called by the trophy sequence.
void TREPPENBILD(int32_t STUFE, BITMAP* BITMAP);
