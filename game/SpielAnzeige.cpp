#include "game/SpielAnzeige.h"

void STAKKOANZEIGE() {}
void ANZEIGEINITIALISIEREN() {}
