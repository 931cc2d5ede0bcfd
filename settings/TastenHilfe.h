#pragma once
// The play keys as the game-mode menu's instructions name them: from the keys bound now, in the
// language chosen, so that a player who changed them (a preset of the controls screen or keys of
// their own) reads the keys that work.
#include <allegro.h>
#include <cstdint>
#include <string>
#include <vector>

// Fetches the words of the keys whose names are words (Space, Enter, Esc, the arrows, Shift ...) in
// the language chosen. Called by the controls screen's set-up (it writes its key line every tick)
// and by TASTENHILFEEINTRAEGE.
void TASTENWOERTERHOLEN();
// The name of a key as a player reads it: the word of the language fetched last, every other key
// (letters, digits, signs, function keys) by the input layer's name (TASTENNAME). Called by the
// controls screen for its lines and by TASTENHILFEEINTRAEGE.
std::string TASTENBEZEICHNUNG(int32_t TASTE);
// One entry per thing the player does in a game, in a fixed order (move, drop, turn, hold, pause,
// restart), each the keys that do it and the word for it ("A/S: turn"); the arrows that move and
// soft-drop are named once ("Arrows: move"), with the hard drop too when it lies on Up ("Arrows: move
// and drop", the game's own keys). A thing without a key of its own is left out. Called by
// TASTENHILFE and the tests.
std::vector<std::string> TASTENHILFEEINTRAEGE();
// The entries as centred rows for a text BREITE pixels wide in SCHRIFT, as few rows as they fit in
// and of widths as even as can be, no entry split across two; mark-up, rows joined by [break], in
// the colour of the key rows. Called by the game-mode menu's set-up for the instructions of every
// game type.
std::string TASTENHILFE(FONT* SCHRIFT, int32_t BREITE);
