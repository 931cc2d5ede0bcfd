#pragma once
// Writing the generated sounds: 16-bit PCM WAV and Ogg Vorbis. Called by the generator's main
// program, and by the Ogg reader's tests to make their test files.
#include <cstdint>
#include <string>
#include <vector>

// 16-bit PCM WAV of the float samples (-1..1), mono or of two channels. False when the file cannot
// be written.
bool WAVSCHREIBEN(const std::string& PFAD, const std::vector<float>& WERTE, int32_t RATE_);
bool WAVSCHREIBEN(const std::string& PFAD, const std::vector<float>& LINKS, const std::vector<float>& RECHTS, int32_t RATE_);
// Ogg Vorbis of one or more channels of FRAMES samples each at the given VBR quality.
bool OGGSCHREIBEN(const std::string& PFAD, const std::vector<const float*>& KANAELE, size_t FRAMES, int32_t RATE_,
                  float QUALITAET);
