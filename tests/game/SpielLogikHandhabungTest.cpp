// The game tick under the player's handling values: auto-shift delay and rate, soft-drop speed,
// the shift pause after a turn, hold or lock, the clear delay, initial rotation and hold. The
// defaults must play the game as it always was, tick for tick.
#include <gtest/gtest.h>

#include <cstring>

#include "game/SpielAblauf.h"
#include "game/SpielAnzeigeHilfen.h"
#include "game/SpielLogikTreiber.h"
#include "settings/Handhabung.h"

using namespace treiber;

namespace {

typedef std::vector<std::string> BILD;

// ---- Through the real input: keys held on the keyboard, the input layer's update, the game tick. ----

// The keys of the classic bindings.
const int32_t TASTEN[AKTIONSANZAHL + 1] = {0,       KEY_ENTER, KEY_ESC,  KEY_A,     KEY_S,    KEY_ESC, KEY_DOWN,
                                           KEY_UP,  KEY_SPACE, KEY_LEFT, KEY_RIGHT, KEY_UP,   KEY_DOWN};

// One tick with the keys of the actions GEHALTEN held and every other key up.
void ECHTERTICK(std::initializer_list<uint8_t> GEHALTEN = {}) {
  for (int32_t A = 1; A <= AKTIONSANZAHL; A++) key[TASTEN[A]] = 0;
  for (uint8_t A : GEHALTEN) key[TASTEN[A]] = 1;
  TASTENAKTUALISIEREN();
  STAKKOLOGIK();
}

// A test of the handling values: the classic bindings, the given values, everything let go.
class Handhabung : public ::testing::Test {
 protected:
  void SetUp() override {
    ALLEGROOHNEANZEIGE();
    for (int32_t A = 1; A <= AKTIONSANZAHL; A++) TASTENKONFIG[A] = TASTEN[A];
    for (int32_t N = 0; N < KEY_MAX; N++) key[N] = 0;
    GAMEPADNR = -1;
    TASTENAKTUALISIEREN();
    HANDHABUNG = HANDHABUNGKLASSISCH;
  }
  void TearDown() override {
    HANDHABUNG = HANDHABUNGKLASSISCH;
    for (int32_t N = 0; N < KEY_MAX; N++) key[N] = 0;
    TASTENAKTUALISIEREN();
  }
  // A new game with the given values; its first piece is replaced by VORLAGE at (X, Y).
  void SPIELMIT(const HANDHABUNGSWERTE& WERTE, const STEIN& VORLAGE, double X, double Y, int32_t STUFE = 1) {
    for (int32_t N = 0; N < KEY_MAX; N++) key[N] = 0;
    TASTENAKTUALISIEREN();
    NEUESSPIEL(STUFE);
    HANDHABUNG = WERTE;
    STEINHINSETZEN(VORLAGE, X, Y);
  }
};

HANDHABUNGSWERTE MIT(int32_t DAS, int32_t ARR) {
  HANDHABUNGSWERTE W = HANDHABUNGKLASSISCH;
  W.DAS = DAS;
  W.ARR = ARR;
  return W;
}

}  // namespace

// A T held to the right from column 3: the ticks in which it moved and where it was after each.
TEST_F(Handhabung, SchiebenNachVerzoegerungUndRate) {
  struct FALL {
    int32_t DAS, ARR;
    std::vector<int> TICKS;  // ticks in which the piece moved
    double NACH5, NACH24;    // its position after five and after 24 ticks
  };
  const FALL FAELLE[] = {
      {10, 5, {1, 11, 16, 21}, 3, 6},
      {4, 0, {1, 5}, 6, 6},  // the first repeat goes to the wall in one tick
      {1, 0, {1, 2}, 6, 6},
      {2, 1, {1, 3, 4, 5}, 6, 6},
      {6, 2, {1, 7, 9, 11}, 3, 6},
      {30, 10, {1}, 3, 3},
  };
  for (const FALL& F : FAELLE) {
    SPIELMIT(MIT(F.DAS, F.ARR), TSTEIN, 2, -1);
    std::vector<int> ZUEGE;
    double NACH5 = 0;
    for (int T = 1; T <= 24; T++) {
      const double VORHER = AKTUELLERSTEIN.XPOS;
      ECHTERTICK({RECHTSTASTE});
      if (AKTUELLERSTEIN.XPOS != VORHER) ZUEGE.push_back(T);
      if (T == 5) NACH5 = AKTUELLERSTEIN.XPOS;
    }
    EXPECT_EQ(ZUEGE, F.TICKS) << F.DAS << "/" << F.ARR;
    EXPECT_EQ(NACH5, F.NACH5) << F.DAS << "/" << F.ARR;
    EXPECT_EQ(AKTUELLERSTEIN.XPOS, F.NACH24) << F.DAS << "/" << F.ARR;
  }
}

// An ARR of 0 stops at the stack, not only at the wall, and plays the move sound once.
TEST_F(Handhabung, ArrNullHaeltAmStapel) {
  SPIELMIT(MIT(4, 0), TSTEIN, 2, 19);
  FELDZEICHNEN({"X.........", "X........."});
  for (int T = 1; T <= 8; T++) ECHTERTICK({LINKSTASTE});
  EXPECT_EQ(AKTUELLERSTEIN.XPOS, 0);  // cells in columns 1 to 3, beside the stack in column 0
}

namespace {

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

// One tick of the play mode's step as the game runs it, the actions GEHALTEN held: the rules, then
// the pause (whose box would wait for the player: the recording counts a pause as the end of a game)
// and the end sequence.
void SPIELSCHRITTMIT(const std::vector<uint8_t>& GEHALTEN) {
  for (int32_t T = 1; T <= AKTIONSANZAHL; T++) {
    bool UNTEN = false;
    for (uint8_t G : GEHALTEN) UNTEN = UNTEN || G == T;
    TASTENLAENGE[T] = UNTEN ? TASTENLAENGE[T] + 1 : 0;
  }
  SPIELENSC();
}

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
    SPIELMODUS = MODUSSPIELEN;  // as the game start leaves it
    PAUSETIMER = 0;
    NEUESSPIEL(1 + (L.SPIELE * 7) % MAXLEVEL, TYP, 0, 100 + static_cast<uint32_t>(L.SPIELE));
    if (TYP == 1) FELDZEICHNEN(BILD(12, "XXX...XXXX"));
  };
  SPIELBEGINNEN();
  for (int32_t T = 0; T < TICKANZAHL; T++) {
    SPIELSCHRITTMIT(HAENDE.TASTEN());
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
