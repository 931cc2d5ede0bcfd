#pragma once
// The two highscore tables, their file and the results screen (modes 19 and 20).

// Reads "highscores.dat" from the working folder, creating it with empty entries when it is missing.
// A damaged file is read as far as it holds whole records. Called by the start-up.
void HIGHSCORESLADEN();
// Writes the ten entries, replacing the file in one step. Called by the results screen after a name entry.
void HIGHSCORESSPEICHERN();
// Logic step of mode 19, called by the main loop: checks the result and builds the results screen.
void HIGHSCOREAUFBAUSC();
// Logic step of mode 20, called by the main loop: name entry, then back to the level select.
void HIGHSCORESC();
// Display step of mode 20, called by the main loop: scene, boxes, the name being typed, trophy icons.
void HIGHSCOREBC();
