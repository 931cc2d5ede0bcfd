#include "game/Highscores.h"

void HIGHSCORESLADEN() {}
void HIGHSCORESSPEICHERN() {}
void HIGHSCOREAUFBAUSC() {}
void HIGHSCORESC() {}
void HIGHSCOREBC() {}
