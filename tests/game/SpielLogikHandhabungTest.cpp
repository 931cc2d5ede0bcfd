// The game tick under the player's handling values: auto-shift delay and rate, soft-drop speed,
// the shift pause after a turn, hold or lock, the clear delay, initial rotation and hold. The
// defaults must play the game as it always was, tick for tick.
#include <gtest/gtest.h>

#include <cstring>

#include "game/SpielAnzeigeHilfen.h"
#include "game/SpielLogikTreiber.h"

using namespace treiber;

namespace {

typedef std::vector<std::string> BILD;

// ---- A recorded game: the same inputs must give the same game. ----

// A fixed masher: every action flips with its own chance per tick, drawn from a generator of its
// own, so that the inputs are the same from build to build and from run to run.
struct AUFNAHME {
  uint64_t ZUSTAND;
  bool UNTEN[AKTIONSANZAHL + 1] = {};

  explicit AUFNAHME(uint64_t SAAT) : ZUSTAND(SAAT) {}

  uint32_t WURF(uint32_t GRENZE) {
    ZUSTAND = ZUSTAND * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(ZUSTAND >> 33) % GRENZE;
  }

  std::vector<uint8_t> TASTEN() {
    static const struct {
      uint8_t TASTE;
      uint32_t WECHSEL;  // in thousandths per tick
    } AKTIONEN[] = {{DREHELINKSTASTE, 120}, {DREHERECHTSTASTE, 120}, {SOFTDROPTASTE, 50}, {HARDDROPTASTE, 30},
                    {RESERVETASTE, 25},     {LINKSTASTE, 70},        {RECHTSTASTE, 70}};
    std::vector<uint8_t> GEHALTEN;
    for (const auto& A : AKTIONEN) {
      if (WURF(1000) < A.WECHSEL) UNTEN[A.TASTE] = !UNTEN[A.TASTE];
      if (UNTEN[A.TASTE]) GEHALTEN.push_back(A.TASTE);
    }
    return GEHALTEN;
  }
};

struct PRUEFSUMME {
  uint64_t WERT = 1469598103934665603ull;
  void DAZU(const void* DATEN, size_t LAENGE) {
    const unsigned char* B = static_cast<const unsigned char*>(DATEN);
    for (size_t I = 0; I < LAENGE; I++) WERT = (WERT ^ B[I]) * 1099511628211ull;
  }
  void DAZU(int32_t ZAHL) { DAZU(&ZAHL, sizeof ZAHL); }
  void DAZU(double ZAHL) { DAZU(&ZAHL, sizeof ZAHL); }
};

// What a recorded run leaves: one checksum over the state after every tick, one over the sounds
// started after every tick, and how much of the game it met.
struct LAUF {
  uint64_t ZUSTAND, KLAENGE;
  int32_t SPIELE, REIHEN, PUNKTE;
};

// The sound effects the rules start.
constexpr int32_t REGELKLAENGE[] = {2, 3, 4, 5, 6, 7, 11, 12, 13};

LAUF AUFNAHMEABSPIELEN(int32_t TICKANZAHL) {
  ALLEGROOHNEANZEIGE();
  for (int32_t K = 0; K <= SFXANZAHL; K++)
    if (!SOUNDEFFEKTE[K]) SOUNDEFFEKTE[K] = STUMMESAMPLE();
  KLANG::EINRICHTEN();
  AUFNAHME HAENDE(20261231);
  PRUEFSUMME STAND, KLAENGE;
  LAUF L = {0, 0, 0, 0, 0};
  // In the forty-line games the stack has a gap just under the spawn position, which many pieces
  // dropped straight down fill, so that rows are cleared even under a masher; the endless games
  // run through the levels.
  auto SPIELBEGINNEN = [&]() {
    const int32_t TYP = L.SPIELE % 2;
    NEUESSPIEL(1 + (L.SPIELE * 7) % MAXLEVEL, TYP, 0, 100 + static_cast<uint32_t>(L.SPIELE));
    if (TYP == 1) FELDZEICHNEN(BILD(12, "XXX...XXXX"));
  };
  SPIELBEGINNEN();
  for (int32_t T = 0; T < TICKANZAHL; T++) {
    TICKMIT(HAENDE.TASTEN());
    STAND.DAZU(UNTERMODUS);
    STAND.DAZU(SPIELMODUS);
    STAND.DAZU(PUNKTZAHL);
    STAND.DAZU(REIHEN);
    STAND.DAZU(LEVEL);
    STAND.DAZU(AKTUELLERSTEIN.ART);
    STAND.DAZU(AKTUELLERSTEIN.XPOS);
    STAND.DAZU(AKTUELLERSTEIN.YPOS);
    STAND.DAZU(AKTUELLERSTEIN.AUSRICHTUNG);
    STAND.DAZU(RESERVESTEIN.ART);
    for (int32_t X = 0; X < SPIELFELDBREITE; X++)
      for (int32_t Y = 0; Y < SPIELFELDHOEHE; Y++) STAND.DAZU(SPIELFELD[X][Y].TEXTUR);
    for (int32_t K : REGELKLAENGE) KLAENGE.DAZU(KLANG::STARTZAEHLER(SOUNDEFFEKTE[K]));
    if (SPIELMODUS != MODUSSPIELEN) {
      L.REIHEN += SPIELTYP == 1 ? 40 - REIHEN : REIHEN;
      L.PUNKTE += PUNKTZAHL;
      L.SPIELE++;
      SPIELBEGINNEN();
    }
  }
  L.ZUSTAND = STAND.WERT;
  L.KLAENGE = KLAENGE.WERT;
  return L;
}

}  // namespace

// Recorded before the handling values came in: with the defaults the game plays exactly as then.
TEST(Aufnahme, MitDenVorgabenSpieltEsSichWieFrueher) {
  const LAUF L = AUFNAHMEABSPIELEN(60000);
  std::printf("%d games, %d rows, %d points, state %016llx, sounds %016llx\n", L.SPIELE, L.REIHEN, L.PUNKTE,
              static_cast<unsigned long long>(L.ZUSTAND), static_cast<unsigned long long>(L.KLAENGE));
  EXPECT_GT(L.SPIELE, 20);
  EXPECT_GT(L.REIHEN, 20);
  EXPECT_EQ(L.ZUSTAND, 0x8f00e9a53bbc4ae5ull);
  EXPECT_EQ(L.KLAENGE, 0x2117600307ba2d23ull);
}
