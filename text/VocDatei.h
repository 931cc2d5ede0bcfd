#pragma once
// VOC files read a piece at a time, for music that plays from its file: the same frames as the
// library's own reader gives them as a whole sample (which the sound effects keep using).
struct KLANGSTROM;

// Opens a VOC file whose first block the checks accept (VOCKOPFGUELTIG) and the library's reader
// takes: block type 1 (8-bit mono at 1000000 / (256 - rate byte) Hz) or 9 (8 or 16-bit mono; the
// library refuses two channels), and only that block, as the library reads only it. False when the file cannot be opened. Called by the loader of music.
bool VOCSTROMOEFFNEN(const char* FILENAME, KLANGSTROM& STROM);
