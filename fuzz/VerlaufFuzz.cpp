// Any bytes as history.csv: the reader skips what it cannot read, and every line it reads writes and
// reads back as the same line; the statistics of the menu sum them up and pick their last games.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/StatistikAnzeige.h"
#include "game/Verlauf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* DATEN, size_t LAENGE) {
  const std::string INHALT(reinterpret_cast<const char*>(DATEN), LAENGE);
  const std::vector<VERLAUFZEILE> ZEILEN = VERLAUFZERLEGEN(INHALT);
  for (const VERLAUFZEILE& Z : ZEILEN) {
    const std::string TEXT = VERLAUFTEXT(Z);
    VERLAUFZEILE WIEDER;
    if (!VERLAUFZEILELESEN(TEXT, WIEDER) || VERLAUFTEXT(WIEDER) != TEXT) abort();
    if (Z.ENDE < VERLAUFAUSGESPIELT || Z.ENDE > VERLAUFAUFGEGEBEN || Z.TICKS < 0 || Z.PUNKTZAHL < 0) abort();
  }
  const GESAMTWERTE G = GESAMTZAEHLEN(ZEILEN);
  if (G.SPIELE != static_cast<int32_t>(ZEILEN.size()) || G.TICKS < 0) abort();
  for (int32_t TYP = 0; TYP < SPIELTYPANZAHL; TYP++)
    if (LETZTEERGEBNISSE(ZEILEN, TYP, LETZTESPIELE).size() > LETZTESPIELE) abort();
  return 0;
}
