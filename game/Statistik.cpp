#include "game/Statistik.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/SpielLogik.h"
#include "settings/TastenAbfragen.h"

SPIELSTATISTIK STATISTIK;

const uint8_t SPIELAKTIONEN[7] = {DREHELINKSTASTE, DREHERECHTSTASTE, SOFTDROPTASTE, HARDDROPTASTE,
                                  RESERVETASTE,    LINKSTASTE,       RECHTSTASTE};

namespace {

constexpr double TICKSPROSEKUNDE = 60.0;
// The pieces the running pieces-per-second looks back over.
constexpr int32_t FENSTER = 10;

bool REIHEVOLL(int32_t Y) {
  for (int32_t X = 0; X < SPIELFELDBREITE; X++)
    if (SPIELFELD[X][Y].TEXTUR == 0) return false;
  return true;
}

bool REIHELEER(int32_t Y) {
  for (int32_t X = 0; X < SPIELFELDBREITE; X++)
    if (SPIELFELD[X][Y].TEXTUR != 0) return false;
  return true;
}

int32_t TASTENGEDRUECKT() {
  int32_t ANZAHL = 0;
  for (uint8_t AKTION : SPIELAKTIONEN)
    if (TASTENLAENGE[AKTION] == 1) ANZAHL++;
  return ANZAHL;
}

// A locked piece goes into the history of the game with the stack it left and the pace of the last
// ten pieces.
void STEINZAEHLEN() {
  STATISTIK.STEINE = STEINANZAHL;
  STATISTIKSTEIN S{STATISTIK.TICKS, STAPELHOEHE(), 0.0};
  const int32_t NR = static_cast<int32_t>(STATISTIK.VERLAUF.size());
  const int32_t ZURUECK = std::min(NR + 1, FENSTER);
  const int32_t AB = NR + 1 > FENSTER ? STATISTIK.VERLAUF[NR - FENSTER].TICK : 0;
  if (S.TICK > AB) S.STEINEPROSEKUNDE = ZURUECK * TICKSPROSEKUNDE / (S.TICK - AB);
  STATISTIK.VERLAUF.push_back(S);
  STATISTIK.HOECHSTERSTAPEL = std::max(STATISTIK.HOECHSTERSTAPEL, S.HOEHE);
}

void WERTUNGZAEHLEN(const TICKEREIGNIS& E) {
  const int32_t N = std::clamp(E.GEWERTET, 0, 4);
  if (E.TSPIN) STATISTIK.TSPINS[std::min(N, 3)]++;
  if (N == 0) return;
  STATISTIK.REIHEN += N;
  STATISTIK.KLAERUNGEN[N]++;
  if (E.BTB) {
    STATISTIK.BTB++;
    STATISTIK.BTBKETTE++;
    STATISTIK.LAENGSTEKETTE = std::max(STATISTIK.LAENGSTEKETTE, STATISTIK.BTBKETTE);
  } else if (E.KETTEBRICHT) {
    STATISTIK.BTBKETTE = 0;
  }
}

}  // namespace

void STATISTIKZURUECKSETZEN() {
  STATISTIK = SPIELSTATISTIK{};
  STATISTIK.TYP = SPIELTYP;
  STATISTIK.STARTLEVEL = LEVEL;
  STATISTIK.STARTHOEHE = SPIELSTARTHOEHE;
}

void STATISTIKZAEHLEN() {
  const TICKEREIGNIS& E = TICKEREIGNISSE;
  // The clock and the count of pieces are the rules' own; the statistics keep them with the rest.
  STATISTIK.TICKS = SPIELUHR;
  STATISTIK.TASTEN += TASTENGEDRUECKT();
  if (E.GEHALTEN) STATISTIK.HALTEN++;
  if (E.GEWERTET >= 0) WERTUNGZAEHLEN(E);
  if (E.GESETZT) STEINZAEHLEN();
  STATISTIK.DROPPUNKTE += E.DROPPUNKTE;
  // What the score gained beyond the drop points came from clears.
  STATISTIK.KLAERPUNKTE += PUNKTZAHL - STATISTIK.PUNKTZAHL - E.DROPPUNKTE;
  STATISTIK.PUNKTZAHL = PUNKTZAHL;
}

double STEINEPROSEKUNDE(const SPIELSTATISTIK& S) {
  return S.TICKS > 0 ? S.STEINE * TICKSPROSEKUNDE / S.TICKS : 0.0;
}

double TASTENPROSTEIN(const SPIELSTATISTIK& S) {
  return S.STEINE > 0 ? static_cast<double>(S.TASTEN) / S.STEINE : 0.0;
}

double REIHENPROMINUTE(const SPIELSTATISTIK& S) {
  return S.TICKS > 0 ? S.REIHEN * TICKSPROSEKUNDE * 60.0 / S.TICKS : 0.0;
}

int32_t TSPINSUMME(const SPIELSTATISTIK& S) { return S.TSPINS[0] + S.TSPINS[1] + S.TSPINS[2] + S.TSPINS[3]; }

int32_t STAPELHOEHE() {
  int32_t OBEN = 0;
  while (OBEN < SPIELFELDHOEHE && (REIHELEER(OBEN) || REIHEVOLL(OBEN))) OBEN++;
  int32_t HOEHE = 0;
  for (int32_t Y = OBEN; Y < SPIELFELDHOEHE; Y++)
    if (!REIHEVOLL(Y)) HOEHE++;
  return HOEHE;
}

std::string ZWEISTELLIG(double WERT) {
  // Cut, not rounded, like the clock: 1.999 is 1.99. The small nudge keeps 0.29 from showing as 0.28.
  const int64_t HUNDERTSTEL = static_cast<int64_t>(std::floor(std::max(WERT, 0.0) * 100.0 + 1e-6));
  char TEXT[32];
  std::snprintf(TEXT, sizeof TEXT, "%lld.%02lld", static_cast<long long>(HUNDERTSTEL / 100),
                static_cast<long long>(HUNDERTSTEL % 100));
  return TEXT;
}
