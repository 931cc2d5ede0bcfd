#include "text/Medien.h"

#include <cmath>

namespace {

// A compiled loop tag: the control byte 0, then four 16-bit values, high byte first.
constexpr size_t LOOPTAGLAENGE = 9;

uint16_t WERTLESEN(const std::string& TEXT, size_t POS) {
  return static_cast<uint16_t>((static_cast<uint8_t>(TEXT[POS]) << 8) | static_cast<uint8_t>(TEXT[POS + 1]));
}

}  // namespace

uint32_t FINDESAMPLENR(SAMPLE* MUSIK, uint16_t MINUTEN, uint16_t SEKUNDEN, uint16_t MILLISEKUNDEN, uint16_t SAMPLES) {
  if (!MUSIK) return 0;
  const double F = MUSIK->freq;
  const double WERT = F / 1000.0 * MILLISEKUNDEN + double(MINUTEN) * 60.0 * F + double(SEKUNDEN) * F + SAMPLES;
  // A tag of an hour at 44.1 kHz already passes 32 bits; such a start is past every end anyway.
  if (WERT >= 4294967295.0) return 0xFFFFFFFFu;
  return static_cast<uint32_t>(std::floor(WERT));
}

uint32_t FINDESCHLEIFENANFANG(SAMPLE* MUSIK, const std::string& LOOPINFO) {
  const size_t POS = LOOPINFO.find('\0');
  if (POS == std::string::npos || LOOPINFO.size() - POS < LOOPTAGLAENGE) return 0;
  const uint32_t START = FINDESAMPLENR(MUSIK, WERTLESEN(LOOPINFO, POS + 1), WERTLESEN(LOOPINFO, POS + 3),
                                       WERTLESEN(LOOPINFO, POS + 5), WERTLESEN(LOOPINFO, POS + 7));
  if (MUSIK && START >= MUSIK->len) return MUSIK->len > 0 ? MUSIK->len - 1 : 0;
  return START;
}
