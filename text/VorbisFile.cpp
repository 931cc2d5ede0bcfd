#include "text/VorbisFile.h"

SAMPLE* OGGVORBISLADEN(const char*) { return nullptr; }
size_t OPS_READ_FUNC(void*, size_t, size_t, void*) { return 0; }
int OPS_SEEK_FUNC(void*, int64_t, int) { return -1; }
int OPS_CLOSE_FUNC(void*) { return 0; }
long OPS_TELL_FUNC(void*) { return -1; }
