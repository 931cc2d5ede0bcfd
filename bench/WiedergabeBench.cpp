// Replays: the check of a recorded ten-minute game (--check-replay; goal: under half a second of
// processor time), and what recording costs a tick (goal: under 1 % of the 1/60 s a tick may take).
// The game is played by a small player of the bench's own that puts each piece where the well is
// best after it (rows, holes, height); it tops out at about level 18, after some 17000 ticks, so
// the time is also given for ten minutes of such play (ms_per_10_minutes).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <random>

#include "app/SpielMain.h"
#include "game/Aufzeichnung.h"
#include "game/SpielLogik.h"
#include "game/Wiedergabe.h"
#include "settings/TastenAbfragen.h"

namespace {

constexpr uint32_t ZEHNMINUTEN = 10 * 60 * 60;

// How good the well would be with the falling piece turned DREHUNGEN times, shifted by VERSCHUB and
// dropped: full rows count for it, holes, height and unevenness against it; -1e9 when it does not fit.
double BEWERTUNG(int32_t DREHUNGEN, int32_t VERSCHUB) {
  STEIN S = AKTUELLERSTEIN;
  for (int32_t I = 0; I < DREHUNGEN; I++) STEINDREHEN(S, 1);
  S.XPOS += VERSCHUB;
  // From where the piece stands: on the fast levels it is on the ground before the first key.
  S.YPOS = static_cast<int32_t>(S.YPOS);
  if (STEINBLOCKIERT(S)) return -1e9;
  while (!STEINBLOCKIERT(S) && S.YPOS < SPIELFELDHOEHE) S.YPOS += 1;
  S.YPOS -= 1;
  bool BELEGT[SPIELFELDBREITE][SPIELFELDHOEHE];
  for (int32_t X = 0; X < SPIELFELDBREITE; X++)
    for (int32_t Y = 0; Y < SPIELFELDHOEHE; Y++) BELEGT[X][Y] = SPIELFELD[X][Y].TEXTUR != 0;
  for (int32_t C = 0; C < 5; C++)
    for (int32_t R = 0; R < 5; R++) {
      const int32_t X = C + static_cast<int32_t>(S.XPOS), Y = R + static_cast<int32_t>(S.YPOS);
      if (S.FORM.ZELLE[C][R].TEXTUR && X >= 0 && X < SPIELFELDBREITE && Y >= 0 && Y < SPIELFELDHOEHE) BELEGT[X][Y] = true;
    }
  int32_t VOLL = 0;
  for (int32_t Y = 0; Y < SPIELFELDHOEHE; Y++) {
    bool GANZ = true;
    for (int32_t X = 0; X < SPIELFELDBREITE; X++) GANZ = GANZ && BELEGT[X][Y];
    VOLL += GANZ;
  }
  double HOEHEN = 0, LOECHER = 0, UNEBEN = 0, VORIGE = -1;
  for (int32_t X = 0; X < SPIELFELDBREITE; X++) {
    int32_t OBEN = SPIELFELDHOEHE;
    for (int32_t Y = SPIELFELDHOEHE - 1; Y >= 0; Y--)
      if (BELEGT[X][Y]) OBEN = Y;
    for (int32_t Y = OBEN; Y < SPIELFELDHOEHE; Y++) LOECHER += !BELEGT[X][Y];
    const double HOEHE = SPIELFELDHOEHE - OBEN;
    HOEHEN += HOEHE;
    if (VORIGE >= 0) UNEBEN += std::abs(HOEHE - VORIGE);
    VORIGE = HOEHE;
  }
  return 7.6 * VOLL - 3.6 * LOECHER - 0.5 * HOEHEN - 0.2 * UNEBEN;
}

// A player who turns and shifts each new piece to its lowest landing place and drops it: one key
// press every other tick, then a short wait.
struct SETZER {
  int32_t ART = -1;
  double LETZTESY = 0;
  int32_t DREHUNGEN = 0, VERSCHUB = 0, WARTEN = 0, SCHRITT = 0;
  void PLANEN() {
    double BESTE = -1e9;
    for (int32_t D = 0; D < 4; D++)
      for (int32_t V = -5; V <= 7; V++) {
        const double ZEILE = BEWERTUNG(D, V);
        if (ZEILE > BESTE) BESTE = ZEILE, DREHUNGEN = D, VERSCHUB = V;
      }
    WARTEN = 0;
    SCHRITT = 0;
  }
  // The keys of this tick.
  void TICK() {
    for (int32_t& T : TASTENLAENGE) T = 0;
    if (UNTERMODUS != PHASEFALLEN || AKTUELLERSTEIN.ART == LEERERSTEIN.ART) return;
    if (AKTUELLERSTEIN.ART != ART || AKTUELLERSTEIN.YPOS < LETZTESY) PLANEN();
    ART = AKTUELLERSTEIN.ART;
    LETZTESY = AKTUELLERSTEIN.YPOS;
    if (WARTEN-- > 0 || ++SCHRITT % 2) return;  // a fresh press needs a tick without it
    if (DREHUNGEN > 0) {
      DREHUNGEN--;
      TASTENLAENGE[DREHERECHTSTASTE] = 1;
    } else if (VERSCHUB != 0) {
      TASTENLAENGE[VERSCHUB < 0 ? LINKSTASTE : RECHTSTASTE] = 1;
      VERSCHUB += VERSCHUB < 0 ? 1 : -1;
    } else {
      TASTENLAENGE[HARDDROPTASTE] = 1;
      ART = -1;
    }
  }
};

// A game of ten minutes or until it tops out, recorded as the game records it (into a folder of its own).
WIEDERGABE ZEHNMINUTENSPIEL() {
  char VORLAGE[] = "/tmp/stakko-wiedergabebench-XXXXXX";
  const std::string ORDNER = mkdtemp(VORLAGE);
  char ALT[4096];
  if (!getcwd(ALT, sizeof ALT) || chdir(ORDNER.c_str()) != 0) return {};
  ZUFALLSTARTEN(20261231);
  SPIELZURUECKSETZEN(SPIELTYPENDLOS, 1, 0);
  AUFNAHMEBEGINNEN();
  SETZER SPIELER;
  for (uint32_t T = 0; T < ZEHNMINUTEN; T++) {
    SPIELER.TICK();
    if (AUFGENOMMENERTICK() != AUSGANGOFFEN) break;
  }
  AUFNAHMEBEENDEN(ENDEAUSGESPIELT);
  WIEDERGABE W;
  std::string GRUND;
  WIEDERGABEDATEILESEN(LETZTEWIEDERGABE, W, GRUND);
  if (chdir(ALT) != 0) return {};
  std::filesystem::remove_all(ORDNER);
  return W;
}

void BM_ZEHNMINUTENPRUEFEN(benchmark::State& STATE) {
  const WIEDERGABE W = ZEHNMINUTENSPIEL();
  for (auto _ : STATE) {
    const std::clock_t VORHER = std::clock();
    benchmark::DoNotOptimize(WIEDERGABEPRUEFEN(W));
    STATE.SetIterationTime(static_cast<double>(std::clock() - VORHER) / CLOCKS_PER_SEC);
  }
  STATE.counters["ticks"] = W.ERGEBNIS.TICKS;
  STATE.counters["pieces"] = W.ERGEBNIS.STEINE;
  STATE.counters["lines"] = W.ERGEBNIS.REIHEN;
  STATE.counters["file_bytes"] = static_cast<double>(WIEDERGABEKODIEREN(W).size());
  double SUMME = 0;
  for (int32_t I = 0; I < 20; I++) {
    const std::clock_t VORHER = std::clock();
    benchmark::DoNotOptimize(WIEDERGABEPRUEFEN(W));
    SUMME += static_cast<double>(std::clock() - VORHER) / CLOCKS_PER_SEC;
  }
  STATE.counters["ms_per_10_minutes"] = SUMME / 20 * 1000 * ZEHNMINUTEN / std::max<uint32_t>(W.ERGEBNIS.TICKS, 1);
}
BENCHMARK(BM_ZEHNMINUTENPRUEFEN)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same masher ticks with and without the recorder around the rules; the difference is what
// recording costs a tick.
template <bool AUFNEHMEN>
void BM_TICK(benchmark::State& STATE) {
  ZUFALLSTARTEN(1);
  std::mt19937 WUERFEL(2);
  SPIELZURUECKSETZEN(SPIELTYPENDLOS, 1, 0);
  if (AUFNEHMEN) AUFNAHMEBEGINNEN();
  for (auto _ : STATE) {
    const uint32_t WURF = WUERFEL();
    for (int32_t I = 0; I < 7; I++) {
      int32_t& ZAEHLER = TASTENLAENGE[DREHELINKSTASTE + I + (I >= 2)];
      ZAEHLER = (WURF >> (4 * I)) % 16 < 3 ? ZAEHLER + 1 : 0;
    }
    const SPIELAUSGANG AUSGANG = AUFNEHMEN ? AUFGENOMMENERTICK() : STAKKOLOGIK();
    if (AUSGANG != AUSGANGOFFEN) {
      SPIELZURUECKSETZEN(SPIELTYPENDLOS, 1, 0);
      // A new game, a new recording; the old one is not written.
      if (AUFNEHMEN) AUFNAHMEBEGINNEN();
    }
  }
}
BENCHMARK_TEMPLATE(BM_TICK, false);
BENCHMARK_TEMPLATE(BM_TICK, true);

}  // namespace
