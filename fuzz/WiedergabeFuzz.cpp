// Any bytes as a replay file: the reader refuses them or reads a replay that writes and reads back
// as the same replay; a short one is also played through the rules, as --check-replay plays it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/Aufzeichnung.h"
#include "game/Wiedergabe.h"

namespace {

bool GLEICH(const WIEDERGABE& A, const WIEDERGABE& B) {
  if (A.LAEUFE.size() != B.LAEUFE.size() || A.ABGLEICHE.size() != B.ABGLEICHE.size()) return false;
  for (size_t I = 0; I < A.LAEUFE.size(); I++)
    if (A.LAEUFE[I].AB != B.LAEUFE[I].AB || A.LAEUFE[I].WORT != B.LAEUFE[I].WORT) return false;
  for (size_t I = 0; I < A.ABGLEICHE.size(); I++) {
    if (A.ABGLEICHE[I].TICK != B.ABGLEICHE[I].TICK) return false;
    for (int32_t N = 0; N < 12; N++)
      if (A.ABGLEICHE[I].ZAEHLER[N] != B.ABGLEICHE[I].ZAEHLER[N]) return false;
  }
  return A.SAAT == B.SAAT && A.DATUM == B.DATUM && A.ERGEBNIS.TICKS == B.ERGEBNIS.TICKS &&
         A.ERGEBNIS.PUNKTZAHL == B.ERGEBNIS.PUNKTZAHL && A.VERSION == B.VERSION;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* DATEN, size_t LAENGE) {
  std::string BYTES(reinterpret_cast<const char*>(DATEN), LAENGE);
  // Every other input has its checksum mended, so that changes reach the fields behind it.
  if (LAENGE >= 8 && (DATEN[0] & 1)) {
    const uint32_t SUMME = WIEDERGABEPRUEFSUMME(BYTES, LAENGE - 4);
    for (int32_t I = 0; I < 4; I++) BYTES[LAENGE - 4 + I] = static_cast<char>((SUMME >> (8 * I)) & 0xFF);
  }
  WIEDERGABE W;
  std::string GRUND;
  if (WIEDERGABEENTSCHLUESSELN(BYTES, W, GRUND) != WIEDERGABELESBAR) {
    if (GRUND.empty()) abort();
    return 0;
  }
  // Every run lies inside the game, in order, and changes the state.
  uint16_t VORHER = 0;
  for (size_t I = 0; I < W.LAEUFE.size(); I++) {
    if (W.LAEUFE[I].AB >= W.ERGEBNIS.TICKS || (I > 0 && W.LAEUFE[I].AB <= W.LAEUFE[I - 1].AB)) abort();
    if (W.LAEUFE[I].WORT == VORHER || (W.LAEUFE[I].WORT & ~WIEDERGABEGUELTIG)) abort();
    VORHER = W.LAEUFE[I].WORT;
  }
  WIEDERGABE NOCHMAL;
  if (WIEDERGABEENTSCHLUESSELN(WIEDERGABEKODIEREN(W), NOCHMAL, GRUND) != WIEDERGABELESBAR) abort();
  if (!GLEICH(W, NOCHMAL)) abort();
  if (W.ERGEBNIS.TICKS <= 20000) {
    const WIEDERGABEERGEBNIS E = WIEDERGABEPRUEFEN(W);
    if (E.TICKS > W.ERGEBNIS.TICKS) abort();
  }
  return 0;
}
