#pragma once
// The English language file as it is built into the program (generated from data/language/langEN.lng
// by tools/SprachEinbetten.cmake): the texts a language file without some keys falls back to, key by
// key, so that no screen is left without its text or its choices.
#include <cstddef>

extern const unsigned char EINGEBAUTESENGLISCH[];  // the file's bytes, byte order mark first
extern const size_t EINGEBAUTESENGLISCHLAENGE;     // their number
