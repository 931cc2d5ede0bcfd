#pragma once
// The game's pixel font: glyphs 32..255 (ASCII and Latin-1), 10 pixel rows each, proportional widths.
// Row 0 holds accents of capitals, rows 1..7 capitals (baseline row 7), rows 3..7 lower case,
// rows 8..9 descenders.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/bilder/Bild.h"

constexpr int SCHRIFTHOEHE = 10;

// The glyph of a code point 32..255 as rows of '#' and '.', all of one width; other codes give '?'.
// Called by the text painting below and by the logos' lettering.
const std::vector<std::string>& GLYPHE(int CODE);
// Advance of a glyph in pixels: its width plus one column of spacing. Called by the layouts.
int GLYPHENBREITE(int CODE);
// Width of a UTF-8 text as the game measures it (sum of advances). Called to centre texts.
int TEXTBREITE(const std::string& UTF8);
// Draws a UTF-8 text with its top left at (X, Y) in colour F. Called for labels in pictures.
void TEXTMALEN(BILD& B, int X, int Y, const std::string& UTF8, uint32_t F);
// Draws a UTF-8 text with the game's one-pixel outline (outline F2 first, then F1 on top). Called for
// the name pictures and the mock-ups.
void TEXTUMRANDET(BILD& B, int X, int Y, const std::string& UTF8, uint32_t F1, uint32_t F2);
// The font file as Allegro's grabber reads it: an 8-bit grid of 16 glyph cells per row, borders
// index 255, glyph background 0, glyph pixels 1. Called by the generator's main routine.
bool SCHRIFTSCHREIBEN(const std::string& PFAD);
// The same grid as a picture. Called by the generator's main routine for the contact sheet.
BILD SCHRIFTBOGEN();
