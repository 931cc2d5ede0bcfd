#pragma once
// Included once by each test program that writes Ogg files of more than two channels.
//
// libvorbisenc keeps a block of its set-up for files of more than two channels after
// vorbis_info_clear; the leak is the encoder's that writes the test files, not the reader's.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_encode_setup_init\n"; }
