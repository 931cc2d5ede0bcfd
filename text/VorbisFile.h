#pragma once
// Ogg Vorbis files as Allegro samples, decoded through libvorbisfile's stream callbacks.
#include <allegro.h>
#include <cstddef>
#include <cstdint>

SAMPLE* OGGVORBISLADEN(const char* FILENAME);
size_t OPS_READ_FUNC(void* PUFFER, size_t GROESSE, size_t ANZAHL, void* QUELLE);
int OPS_SEEK_FUNC(void* QUELLE, int64_t OFFSET, int HERKUNFT);
int OPS_CLOSE_FUNC(void* QUELLE);
long OPS_TELL_FUNC(void* QUELLE);
