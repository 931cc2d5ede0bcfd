/*
 * One table ties each handling value to its key and range through a member pointer; clamping and
 * comparing both walk it, so a field without a row would be neither limited nor compared.
 */
#include "settings/Handhabung.h"

#include <algorithm>

HANDHABUNGSWERTE HANDHABUNG = HANDHABUNGKLASSISCH;

// clang-format off
// The order of the settings file and of the handling screen's lines.
//                                                        key          min  max   field
const HANDHABUNGSFELD HANDHABUNGSFELDER[HANDHABUNGSFELDANZAHL] = {
    {"das",       1,   30,             &HANDHABUNGSWERTE::DAS},
    {"arr",       0,   10,             &HANDHABUNGSWERTE::ARR},
    {"softdrop",  1,   SOFTDROPSOFORT, &HANDHABUNGSWERTE::SOFTDROP},
    {"dcd",       0,   20,             &HANDHABUNGSWERTE::DCD},
    {"linedelay", 0,   81,             &HANDHABUNGSWERTE::LINEDELAY},
    {"irs",       0,   1,              &HANDHABUNGSWERTE::IRS},
    {"ihs",       0,   1,              &HANDHABUNGSWERTE::IHS},
};
// clang-format on

HANDHABUNGSWERTE HANDHABUNGBEGRENZT(HANDHABUNGSWERTE WERTE) {
  // WERTE is the caller's copy, so the record passed in stays unchanged; an ARR of 15 comes back
  // as 10.
  for (const HANDHABUNGSFELD& FELD : HANDHABUNGSFELDER)
    WERTE.*FELD.WERT = std::clamp(WERTE.*FELD.WERT, FELD.MINIMUM, FELD.MAXIMUM);
  return WERTE;
}

bool GLEICHEHANDHABUNG(const HANDHABUNGSWERTE& A, const HANDHABUNGSWERTE& B) {
  // The first difference decides: DAS 11 against the classic 10 already gives false.
  for (const HANDHABUNGSFELD& FELD : HANDHABUNGSFELDER)
    if (A.*FELD.WERT != B.*FELD.WERT) return false;
  return true;
}
