#pragma once
// Ogg Vorbis files as Allegro samples, decoded through libvorbisfile's stream callbacks.
#include <allegro.h>
#include <cstddef>
#include <cstdint>

// Registers OGGVORBISLADEN as Allegro's reader of ".ogg" samples. Called once by the start-up,
// before the assets are loaded.
void OGGREGISTRIEREN();
// Decodes an Ogg Vorbis file of one to eight channels into one 16-bit sample at the file's own
// rate, straight into the sample: at most the first ten minutes, more than two channels mixed down
// to stereo. None on any failure, also when the file holds less than its headers claim. Called by
// Allegro's load_sample for names ending in ".ogg".
SAMPLE* OGGVORBISLADEN(const char* FILENAME);
// Opens an Ogg Vorbis file of one to eight channels for reading a piece at a time, in the layout
// OGGVORBISLADEN gives (16 bits, more than two channels mixed down to stereo), its whole length.
// False on any failure of the headers. Called by the loader of music and by OGGVORBISLADEN.
struct KLANGSTROM;
bool OGGSTROMOEFFNEN(const char* FILENAME, KLANGSTROM& STROM);
// The decoder's stream callbacks over a read-only file stream. Called by libvorbisfile only.
size_t OPS_READ_FUNC(void* PUFFER, size_t GROESSE, size_t ANZAHL, void* QUELLE);
int OPS_SEEK_FUNC(void* QUELLE, int64_t OFFSET, int HERKUNFT);
int OPS_CLOSE_FUNC(void* QUELLE);
long OPS_TELL_FUNC(void* QUELLE);
