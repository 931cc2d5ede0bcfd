#pragma once
// The checks of the player's files before a reader sees them: a picture's size from its header and
// the structure that Allegro's BMP, TGA and LBM readers would be taken astray by, and the first block
// of a VOC file. They read headers and walk chunks and runs without decoding a pixel or a sample, and
// make no library call. The game's own WAV and Ogg readers beside them check their files themselves.
#include <cstdint>
#include <string>

// The largest picture a player may bring: 8192 pixels a side holds every camera photo of today; the
// picture is only read once, at its own depth (at most 256 MB for a moment), and kept at its shown
// size. A file claiming more is refused before Allegro tries to allocate it.
constexpr int64_t GROESSTESEITE = 8192;

// The last four characters of a file name in lower case (".bmp", ".wav"): the players' files are
// told apart by them in any letter case. Called by the picture and sound loaders and the checks.
std::string DATEIENDUNG(const std::string& PFAD);

// Width and height from the header of a BMP, PCX, TGA or LBM file (chosen by its extension, in any
// letter case); false when the file or its header cannot be read. Called by BILDLESBAR.
bool BILDMASSELESEN(const std::string& PFAD, int32_t& BREITE, int32_t& HOEHE);
// Whether a player's picture may be handed to the library's reader: its header promises 1 to
// GROESSTESEITE pixels a side and its structure would not take the reader astray (runs past the end
// of a line, a palette of more than 256 colours, chunks past the end of the file, a mask plane, a
// compressed or top-down BMP). PFAD with '/' separators. Called by the loader of the player's
// backgrounds before it reads the file.
bool BILDLESBAR(const std::string& PFAD);

// Where the lines of the common photo lie: an uncompressed 24-bit BMP with the plain Windows header,
// stored bottom-up.
struct BMPZEILEN {
  int64_t BREITE, HOEHE;  // 1 to GROESSTESEITE each
  int64_t ANFANG;         // offset of the bottom line in the file
  int64_t ZEILE;          // bytes of one line, padded to four
};
// True when the file at PFAD is such a BMP and holds all its lines; where they lie in Z. Called by the
// loader of the player's backgrounds, which reads such a file a line at a time itself.
bool BMPZEILENFINDEN(const std::string& PFAD, BMPZEILEN& Z);

// Whether a VOC file's first block is one the library's reader takes in without asking for a
// sample of negative or made-up length (the length covers the block's header and lies within the
// file). Called by the game's loader of sound files before it hands a VOC file to the library.
bool VOCKOPFGUELTIG(const std::string& PFAD);
