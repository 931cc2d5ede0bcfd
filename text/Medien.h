#pragma once
// Loop points of the game's music choice.
#include <allegro.h>
#include <cstdint>
#include <string>

uint32_t FINDESCHLEIFENANFANG(SAMPLE* MUSIK, const std::string& LOOPINFO);
uint32_t FINDESAMPLENR(SAMPLE* MUSIK, uint16_t MINUTEN, uint16_t SEKUNDEN, uint16_t MILLISEKUNDEN, uint16_t SAMPLES);
