#pragma once
// WAV files as Allegro samples, read by the game itself: Allegro's reader knows only 8 and 16-bit
// integer samples of one or two channels in the plain header, while audio programs today write
// 24-bit, 32-bit and float samples, often in the extensible header.
#include <allegro.h>

// Reads a WAV file of 8, 16, 24 or 32-bit integer or 32-bit float samples, one to eight channels,
// plain or extensible header, into a sample: 8 and 16-bit mono and stereo exactly as Allegro's
// reader did (8 or 16 bits, one or two channels), everything else as 16-bit stereo or mono, more
// than two channels mixed down. At most the first ten minutes; a file cut short gives what it holds.
// None when the file is no such WAV file. Called by the game's sample loading for ".wav" files.
SAMPLE* WAVLADEN(const char* FILENAME);
// Opens such a file for reading a piece at a time, in the same layout, its whole length. False when
// it is no such WAV file. Called by the loader of music and by WAVLADEN.
struct KLANGSTROM;
bool WAVSTROMOEFFNEN(const char* FILENAME, KLANGSTROM& STROM);
