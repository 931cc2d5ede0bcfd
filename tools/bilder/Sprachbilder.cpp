// Flags and name pictures of the shipped languages, and the neutral fallback.
#include <cmath>
#include <cstdlib>

#include "tools/bilder/Motive.h"
#include "tools/bilder/Schrift.h"

using namespace PALETTE;

constexpr int FLAGGENBREITE = 24, FLAGGENHOEHE = 18;

// The union flag in plain geometry: diagonals, then the upright cross over them.
static uint32_t BRITISCH(int X, int Y) {
  const uint32_t BLAUF = FARBE(28, 46, 130), ROTF = FARBE(204, 30, 46), WEISSF = FARBE(245, 245, 250);
  double PX = X + 0.5 - FLAGGENBREITE / 2.0, PY = Y + 0.5 - FLAGGENHOEHE / 2.0;
  if (std::fabs(PX) < 2.5 || std::fabs(PY) < 2.5) return (std::fabs(PX) < 1.5 || std::fabs(PY) < 1.5) ? ROTF : WEISSF;
  double STEIGUNG = double(FLAGGENHOEHE) / FLAGGENBREITE;
  double D1 = std::fabs(PY - PX * STEIGUNG) / std::sqrt(1 + STEIGUNG * STEIGUNG);
  double D2 = std::fabs(PY + PX * STEIGUNG) / std::sqrt(1 + STEIGUNG * STEIGUNG);
  double D = std::min(D1, D2);
  if (D < 0.8) return ROTF;
  if (D < 2.2) return WEISSF;
  return BLAUF;
}

static uint32_t DEUTSCH(int, int Y) {
  if (Y < 6) return FARBE(16, 16, 20);
  if (Y < 12) return FARBE(214, 22, 30);
  return FARBE(255, 204, 0);
}

static uint32_t NEUTRAL(int X, int Y) { return MISCHEN(FARBE(150, 156, 176), FARBE(96, 100, 122), (X + Y) / 40.0); }

BILD FLAGGE(const std::string& CODE) {
  BILD B = NEUESBILD(FLAGGENBREITE, FLAGGENHOEHE, MASKE);
  for (int Y = 0; Y < FLAGGENHOEHE; Y++)
    for (int X = 0; X < FLAGGENBREITE; X++) {
      uint32_t F = CODE == "EN" ? BRITISCH(X, Y) : CODE == "DE" ? DEUTSCH(X, Y) : NEUTRAL(X, Y);
      // A soft light from the upper left and a dark edge make the cloth read as a flag.
      double LICHT = 0.12 * (1.0 - (X + Y) / double(FLAGGENBREITE + FLAGGENHOEHE)) - 0.06;
      F = AUFHELLEN(F, LICHT);
      bool RAND = X == 0 || Y == 0 || X == FLAGGENBREITE - 1 || Y == FLAGGENHOEHE - 1;
      PUNKT(B, X, Y, RAND ? MISCHEN(F, FARBE(0, 0, 0), 0.55) : F);
    }
  if (CODE != "EN" && CODE != "DE") TEXTUMRANDET(B, 12 - TEXTBREITE("?") / 2 + 1, 4, "?", WEISS, FARBE(30, 30, 50));
  return B;
}

BILD SPRACHNAME(const std::string& CODE) {
  const std::string TEXT = CODE == "EN" ? "English" : CODE == "DE" ? "Deutsch" : "???";
  BILD B = NEUESBILD(TEXTBREITE(TEXT) + 2, SCHRIFTHOEHE + 2, MASKE);
  TEXTUMRANDET(B, 1, 1, TEXT, WEISS, SCHWARZ);
  return B;
}
