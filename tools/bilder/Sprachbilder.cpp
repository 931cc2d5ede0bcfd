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

// Three upright bands of equal width, as the French and Italian flags have them.
static uint32_t SENKRECHT(int X, uint32_t LINKS, uint32_t MITTE, uint32_t RECHTS) {
  return X < FLAGGENBREITE / 3 ? LINKS : X < 2 * FLAGGENBREITE / 3 ? MITTE : RECHTS;
}

static uint32_t FRANZOESISCH(int X, int) {
  return SENKRECHT(X, FARBE(0, 85, 164), FARBE(245, 245, 250), FARBE(239, 65, 53));
}

static uint32_t ITALIENISCH(int X, int) {
  return SENKRECHT(X, FARBE(0, 146, 70), FARBE(245, 245, 250), FARBE(206, 43, 55));
}

// Red, a yellow band twice as high, red; the arms at the hoist side shrink to a small red-gold block.
static uint32_t SPANISCH(int X, int Y) {
  const uint32_t ROTF = FARBE(198, 11, 30), GELBF = FARBE(255, 196, 0);
  if (Y < 5 || Y >= FLAGGENHOEHE - 5) return ROTF;
  if (X >= 5 && X <= 7 && Y >= 7 && Y <= 10) return (X == 6 && Y < 10) ? FARBE(170, 21, 27) : FARBE(204, 142, 20);
  return GELBF;
}

// Green at the hoist (two fifths), red beyond; the yellow sphere with the white-and-red shield sits on the seam.
static uint32_t PORTUGIESISCH(int X, int Y) {
  const double NAHT = FLAGGENBREITE * 2.0 / 5.0, PX = X + 0.5 - NAHT, PY = Y + 0.5 - FLAGGENHOEHE / 2.0;
  const double ABSTAND = std::sqrt(PX * PX + PY * PY);
  if (std::fabs(PX) < 1.5 && std::fabs(PY) < 2.0) return std::fabs(PX) < 0.6 && std::fabs(PY) < 1.1 ? FARBE(245, 245, 250) : FARBE(218, 41, 28);
  if (ABSTAND < 4.6 && ABSTAND > 2.4) return FARBE(255, 221, 0);
  return X + 0.5 < NAHT ? FARBE(4, 106, 56) : FARBE(218, 41, 28);
}

static uint32_t NEUTRAL(int X, int Y) { return MISCHEN(FARBE(150, 156, 176), FARBE(96, 100, 122), (X + Y) / 40.0); }

// The shipped languages: code, flag, and the language's own name as its name picture shows it.
struct SPRACHBILD {
  const char* CODE;
  uint32_t (*TUCH)(int X, int Y);
  const char* NAME;
};
static const SPRACHBILD SPRACHBILDER[] = {
    {"EN", BRITISCH, "English"},         {"DE", DEUTSCH, "Deutsch"},
    {"FR", FRANZOESISCH, "Français"},    {"ES", SPANISCH, "Español"},
    {"IT", ITALIENISCH, "Italiano"},     {"PT", PORTUGIESISCH, "Português"},
};

// The entry of CODE, or none for the neutral fallback "XX".
static const SPRACHBILD* SPRACHEINTRAG(const std::string& CODE) {
  for (const SPRACHBILD& S : SPRACHBILDER)
    if (CODE == S.CODE) return &S;
  return nullptr;
}

BILD FLAGGE(const std::string& CODE) {
  const SPRACHBILD* S = SPRACHEINTRAG(CODE);
  BILD B = NEUESBILD(FLAGGENBREITE, FLAGGENHOEHE, MASKE);
  for (int Y = 0; Y < FLAGGENHOEHE; Y++)
    for (int X = 0; X < FLAGGENBREITE; X++) {
      uint32_t F = S ? S->TUCH(X, Y) : NEUTRAL(X, Y);
      // A soft light from the upper left and a dark edge make the cloth read as a flag.
      double LICHT = 0.12 * (1.0 - (X + Y) / double(FLAGGENBREITE + FLAGGENHOEHE)) - 0.06;
      F = AUFHELLEN(F, LICHT);
      bool RAND = X == 0 || Y == 0 || X == FLAGGENBREITE - 1 || Y == FLAGGENHOEHE - 1;
      PUNKT(B, X, Y, RAND ? MISCHEN(F, FARBE(0, 0, 0), 0.55) : F);
    }
  if (!S) TEXTUMRANDET(B, 12 - TEXTBREITE("?") / 2 + 1, 4, "?", WEISS, FARBE(30, 30, 50));
  return B;
}

BILD SPRACHNAME(const std::string& CODE) {
  const SPRACHBILD* S = SPRACHEINTRAG(CODE);
  const std::string TEXT = S ? S->NAME : "???";
  BILD B = NEUESBILD(TEXTBREITE(TEXT) + 2, SCHRIFTHOEHE + 2, MASKE);
  TEXTUMRANDET(B, 1, 1, TEXT, WEISS, SCHWARZ);
  return B;
}
