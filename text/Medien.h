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
