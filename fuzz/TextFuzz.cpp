// Any bytes as mark-up: formatted for an area the input chooses, then typed out in a framed box
// with an arrow while the input presses keys, drawn every tick.
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/TastenAbfragen.h"
#include "text/TextFunktionen.h"

namespace {

BITMAP* SCHIRM = nullptr;
BITMAP* KACHELN = nullptr;
BITMAP* PFEIL = nullptr;
SAMPLE KLANG{};

bool AUSWAHLFUZZ(int32_t NR) { return NR % 2 == 0; }

struct LESER {
  const uint8_t* DATEN;
  size_t LAENGE;
  uint8_t BYTE() {
    if (!LAENGE) return 0;
    --LAENGE;
    return *DATEN++;
  }
  std::string REST(size_t HOECHSTENS) {
    const size_t N = LAENGE < HOECHSTENS ? LAENGE : HOECHSTENS;
    std::string S(reinterpret_cast<const char*>(DATEN), N);
    DATEN += N;
    LAENGE -= N;
    return S;
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(32);
  SCHIRM = create_bitmap(320, 240);
  KACHELN = create_bitmap(26, 26);
  clear_to_color(KACHELN, makeacol32(40, 40, 120, 200));
  PFEIL = create_bitmap(7, 7);
  clear_to_color(PFEIL, makecol(255, 255, 0));
  BOXKLANG = [](SAMPLE*) {};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* DATEN, size_t LAENGE) {
  LESER L{DATEN, LAENGE};
  const int32_t BREITE = L.BYTE() * 2 - 20;  // also narrower than one character, even negative
  const int32_t HOEHE = L.BYTE() * 2 - 20;
  const uint16_t AUTO = L.BYTE() % 4;
  const size_t EINSCHUB = L.BYTE() % 64;
  EINFUEGESTRING.assign(1 + L.BYTE() % 3, L.REST(EINSCHUB));
  AUSWAHLERGEBNIS.assign(L.BYTE() % 5, AUSWAHLFUZZ);
  STARTAUSWAHL = static_cast<int8_t>(L.BYTE());
  const uint8_t TASTEN = L.BYTE();
  const std::string TEXT = L.REST(2048);

  TEXTFORMATIEREN(font, TEXT, BREITE, HOEHE, AUTO);
  TEXTBOXERSTELLEN("Fuzz", TEXT, nullptr, KACHELN, PFEIL, BREITE + 40, HOEHE + 40, BREITE % 50 - 10, HOEHE % 50 - 10,
                   AUTO, 1, TASTEN % 7 - 2, AUTO, &KLANG, &KLANG, &KLANG, &KLANG, &KLANG, 0xFFFFFF, 0, 0xFFFF00, 0x960000);
  for (int32_t TICK = 0; TICK < 120 && TBKOPF; ++TICK) {
    for (int32_t& T : TASTENLAENGE) T = 0;
    // Keys follow the bits of one input byte: confirm, held directions, repeats.
    const int32_t MUSTER = (TASTEN >> (TICK % 8)) & 1;
    TASTENLAENGE[AUSWAHLTASTE] = MUSTER ? 1 : 0;
    TASTENLAENGE[LINKSTASTE + TICK % 4] = (TICK * TASTEN) % 40;
    TEXTBOXLISTE(SCHIRM, 0);
    if (TICK % 10 == 9) TEXTBOXLISTE(SCHIRM, 1);
  }
  TBLABBAUEN();
  EINFUEGESTRING.clear();
  AUSWAHLERGEBNIS.clear();
  return 0;
}
