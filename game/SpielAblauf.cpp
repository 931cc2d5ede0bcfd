#include "game/SpielAblauf.h"

void SPIELSTARTSC() {}
void SPIELPAUSIEREN() {}
void PAUSESC() {}
bool PAUSENMENUE(int32_t) { return false; }
void GEWONNENSC() {}
void VERLORENSC() {}
void SPIELENDEBC() {}
void GEWONNENANIMATION() {}
void VERLORENANIMATION() {}
void SIEGESANIMATION() {}
void SIEGESANIMATIONANZEIGE() {}
void SPIELFELDBILD(int32_t, int32_t, int32_t, int32_t, BITMAP*) {}
void TREPPENBILD(int32_t, BITMAP*) {}
