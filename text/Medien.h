#pragma once
// Loop points of the game's music choice.
#include <allegro.h>
#include <cstdint>
#include <string>

// The loop start in sample frames that a compiled loop tag gives for MUSIK: 0 without a tag,
// the last frame when the tag points past the end. Called by the game start and the customise
// screen's preview after loading a track.
uint32_t FINDESCHLEIFENANFANG(SAMPLE* MUSIK, const std::string& LOOPINFO);
// Minutes, seconds, milliseconds and frames as a frame position at the sample's rate; 0 without
// a sample. Called by FINDESCHLEIFENANFANG.
uint32_t FINDESAMPLENR(SAMPLE* MUSIK, uint16_t MINUTEN, uint16_t SEKUNDEN, uint16_t MILLISEKUNDEN, uint16_t SAMPLES);

// ---- The player's own pictures and music ----

// The last four characters of a file name in lower case (".bmp", ".wav"): the players' files are
// told apart by them in any letter case. Called by the picture and sound loaders.
std::string DATEIENDUNG(const std::string& PFAD);

// Compiles the animation tag of a picture's file name in NAME and cuts it out of it. LAENGE: the
// frames (at least 1), DAUER: the frame time minus one in ticks; 1 and 0 without a tag. Called by
// the customise screen for every listed picture.
void ANIMATIONSTAGLESEN(std::string& NAME, uint8_t& LAENGE, uint8_t& DAUER);
// Compiles the loop tag of a music file's name in NAME, cuts it out and returns it (empty without
// a tag). Called by the customise screen for every listed track.
std::string LOOPTAGLESEN(std::string& NAME);
// A file name as the screen can show it: broken UTF-8 and control bytes each become "?". Called by
// the customise screen before it shortens the names.
std::string NAMEZEIGBAR(const std::string& NAME);
// Width and height from the header of a BMP, PCX, TGA or LBM file (chosen by its extension, in any
// letter case); false when the file or its header cannot be read.
bool BILDMASSELESEN(const std::string& PFAD, int32_t& BREITE, int32_t& HOEHE);
// A player's picture, loaded only when its header promises a size that fits in memory; none when
// it is too large or cannot be loaded. PFAD with '/' separators. Called by the customise screen's
// preview and by the game start.
BITMAP* NUTZERBILDLADEN(const std::string& PFAD);
