#pragma once
// The two highscore tables, their file and the results screen (modes 19 and 20).

// Reads "highscores.dat", creating it with empty entries when it is missing. Called by the start-up.
void HIGHSCORESLADEN();
// Writes the ten entries, replacing the file in one step. Called by the results screen.
void HIGHSCORESSPEICHERN();
// Logic step of mode 19 (set-up) and of mode 20, display step of mode 20.
void HIGHSCOREAUFBAUSC();
void HIGHSCORESC();
void HIGHSCOREBC();
