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
  REGELKLAENGESPIELEN();  // as the play step does after the tick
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

// The template of a kind, as the tests see it.
STEIN SCHABLONEVONART(int32_t ART) {
  for (const STEIN* S : {&LSTEIN, &JSTEIN, &OSTEIN, &ZSTEIN, &SSTEIN, &TSTEIN, &ISTEIN})
    if (S->ART == ART) return *S;
  return LEERERSTEIN;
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

// With no key held the first piece stays where it came in, at every shift delay and rate (with a
// delay of one tick the keys the game start counts as held shifted it to both walls and left it at
// the right one, or left and back again, which also cost it the first piece's longer lock delay).
TEST_F(Handhabung, DerErsteSteinBleibtOhneTasteStehen) {
  NEUESSPIEL();
  const double SPALTE = AKTUELLERSTEIN.XPOS;  // where the classic game's first piece comes in
  for (int32_t DAS = 1; DAS <= 30; DAS++) {
    for (int32_t ARR = 0; ARR <= 10; ARR++) {
      for (int32_t N = 0; N < KEY_MAX; N++) key[N] = 0;
      TASTENAKTUALISIEREN();
      HANDHABUNG = MIT(DAS, ARR);
      NEUESSPIEL();
      EXPECT_TRUE(ERSTERSTEIN) << DAS << "/" << ARR << ": the first piece was moved";
      for (int T = 0; T < 3; T++) ECHTERTICK();
      EXPECT_EQ(AKTUELLERSTEIN.XPOS, SPALTE) << DAS << "/" << ARR;
    }
  }
}

// An ARR of 0 stops at the stack, not only at the wall, and plays the move sound once.
TEST_F(Handhabung, ArrNullHaeltAmStapel) {
  SPIELMIT(MIT(4, 0), TSTEIN, 2, 19);
  FELDZEICHNEN({"X.........", "X........."});
  for (int T = 1; T <= 8; T++) ECHTERTICK({LINKSTASTE});
  EXPECT_EQ(AKTUELLERSTEIN.XPOS, 0);  // cells in columns 1 to 3, beside the stack in column 0
}

// ---- Soft drop. ----

HANDHABUNGSWERTE SOFTDROPMIT(int32_t ZEILENPROSEKUNDE) {
  HANDHABUNGSWERTE W = HANDHABUNGKLASSISCH;
  W.SOFTDROP = ZEILENPROSEKUNDE;
  return W;
}

// At its fastest, soft drop takes a T from the top to the floor in the press's tick at every level;
// it lands the piece without locking it and scores one point per row boundary, as the classic speed
// does. Holding on locks it after the lock delay; a fresh press on the ground locks at once.
TEST_F(Handhabung, SoftDropSofortErreichtDenBodenInJedemLevel) {
  for (int32_t STUFE = 1; STUFE <= MAXLEVEL; STUFE++) {
    SPIELMIT(SOFTDROPMIT(SOFTDROPSOFORT), TSTEIN, 2, -1, STUFE);
    ECHTERTICK({SOFTDROPTASTE});
    EXPECT_EQ(AKTUELLERSTEIN.YPOS, 19) << "level " << STUFE;
    EXPECT_EQ(UNTERMODUS, PHASEFALLEN) << "level " << STUFE;
    EXPECT_EQ(DROPPUNKTE, 19) << "level " << STUFE;
  }
  int32_t TICKS = 1;
  while (UNTERMODUS == PHASEFALLEN && TICKS < 100) {
    ECHTERTICK({SOFTDROPTASTE});
    TICKS++;
  }
  EXPECT_EQ(TICKS, LOCKVERZOEGERUNG) << "the landing tick counts down too";
  EXPECT_EQ(PUNKTZAHL, 19);
  SPIELMIT(SOFTDROPMIT(SOFTDROPSOFORT), TSTEIN, 2, -1);
  ECHTERTICK({SOFTDROPTASTE});
  ECHTERTICK();
  ECHTERTICK({SOFTDROPTASTE});
  EXPECT_EQ(UNTERMODUS, PHASEWERTEN) << "a fresh press on the ground locks";
}

// Soft drop works at every level slower than it, and by the same count of points.
TEST_F(Handhabung, SoftDropSchnellerAlsDasLevel) {
  struct FALL {
    int32_t SOFTDROP, STUFE;
    double Y;  // after one tick from row 0
    int32_t PUNKTE;
  };
  const FALL FAELLE[] = {
      {30, 15, 1.25, 0},  // the classic speed does nothing at level 15
      {75, 15, 1.25, 0},  // 1.25 rows a tick is no faster than the level
      {90, 15, 1.5, 2},   {120, 15, 2, 2}, {600, 15, 10, 10}, {30, 11, 0.5, 1}, {15, 5, 0.25, 0}, {60, 1, 1, 1},
  };
  for (const FALL& F : FAELLE) {
    SPIELMIT(SOFTDROPMIT(F.SOFTDROP), TSTEIN, 2, 0, F.STUFE);
    ECHTERTICK({SOFTDROPTASTE});
    EXPECT_DOUBLE_EQ(AKTUELLERSTEIN.YPOS, F.Y) << F.SOFTDROP << " at level " << F.STUFE;
    EXPECT_EQ(DROPPUNKTE, F.PUNKTE) << F.SOFTDROP << " at level " << F.STUFE;
  }
  // From row 0 to the floor at 2 rows a tick: one point per row, whatever the speed.
  SPIELMIT(SOFTDROPMIT(120), TSTEIN, 2, 0, 15);
  while (UNTERMODUS == PHASEFALLEN) ECHTERTICK({SOFTDROPTASTE});
  EXPECT_EQ(PUNKTZAHL, 19);
}

// ---- Line clear delay. ----

const BILD VIERERBRUNNEN = {"XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX."};

// An upright I hard-dropped into the four-row well; the tick after it is the row check.
void VIERERWERFEN() {
  FELDZEICHNEN(VIERERBRUNNEN);
  STEINHINSETZEN(ISTEIN, 6, 17, 1);
  ECHTERTICK({HARDDROPTASTE});
  ASSERT_EQ(UNTERMODUS, PHASEWERTEN);
}

// The rows vanish LINEDELAY ticks after the row check (in that very tick with 0), the next piece is
// in play one tick later; a shorter delay plays the whole blinking, faster.
TEST_F(Handhabung, ReihenverzoegerungKuerztDasRaeumen) {
  for (int32_t VERZOEGERUNG : {0, 1, 40, 81}) {
    HANDHABUNGSWERTE W = HANDHABUNGKLASSISCH;
    W.LINEDELAY = VERZOEGERUNG;
    SPIELMIT(W, TSTEIN, 2, -1);
    VIERERWERFEN();
    int32_t TICKS = 0, BILDMAX = 0;
    bool GEZEIGT = false, VERSTECKT = false;
    while (REIHEN == 0 && TICKS < 200) {
      ECHTERTICK();
      if (AUFLOESENLAEUFT) {
        BILDMAX = std::max(BILDMAX, AUFLOESENBILD());
        (AUFLOESENBILD() % 15 >= 7 ? VERSTECKT : GEZEIGT) = true;
      }
      if (REIHEN == 0) TICKS++;
    }
    EXPECT_EQ(TICKS, VERZOEGERUNG) << "ticks after the row check for " << VERZOEGERUNG;
    EXPECT_EQ(PUNKTZAHL, 800) << VERZOEGERUNG;
    EXPECT_EQ(FELDBILD(4), BILD(4, "..........")) << VERZOEGERUNG;
    EXPECT_EQ(UNTERMODUS, PHASENAECHSTER) << VERZOEGERUNG;
    ECHTERTICK();
    EXPECT_EQ(UNTERMODUS, PHASEFALLEN) << VERZOEGERUNG;
    if (VERZOEGERUNG >= 40) {
      EXPECT_GE(BILDMAX, 78) << "the blinking runs to its end for " << VERZOEGERUNG;
      EXPECT_TRUE(GEZEIGT && VERSTECKT) << VERZOEGERUNG;
    }
  }
}

// ---- Initial turn and hold, and presses kept through a clear. ----

// What the player does while the four rows are cleared (81 ticks) and the next piece comes in.
enum EINGABEART { GEHALTEN, GETIPPT };

struct EINGANGSFALL {
  const char* NAME;
  int32_t IRS, IHS;
  uint8_t TASTE;
  EINGABEART ART;
  // What the piece after the cleared one shows after its first tick of play: 0 = as dealt, 1 = turned
  // once clockwise, 3 = once counter-clockwise, 'H' = went into hold, 'D' = hard-dropped.
  int32_t ERWARTET;
};

void PrintTo(const EINGANGSFALL& F, std::ostream* AUS) { *AUS << F.NAME; }

class Eingang : public Handhabung, public ::testing::WithParamInterface<EINGANGSFALL> {};

TEST_P(Eingang, AmEingangDesNaechstenSteins) {
  const EINGANGSFALL& F = GetParam();
  HANDHABUNGSWERTE W = HANDHABUNGKLASSISCH;
  W.IRS = F.IRS;
  W.IHS = F.IHS;
  SPIELMIT(W, TSTEIN, 2, -1);
  VIERERWERFEN();
  const STEIN NAECHSTER = STEINFOLGE[0], UEBERNAECHSTER = STEINFOLGE[1];
  int32_t T = 0;
  while (UNTERMODUS != PHASEFALLEN && T < 200) {
    T++;
    if (F.ART == GEHALTEN || T == 30)
      ECHTERTICK({F.TASTE});
    else
      ECHTERTICK();
  }
  ECHTERTICK();  // the piece's first tick of play: nothing held any more
  const int32_t DREHUNG = NAECHSTER.ART == OSTEIN.ART ? 0 : F.ERWARTET;
  switch (F.ERWARTET) {
    case 'H':
      EXPECT_EQ(RESERVESTEIN.ART, NAECHSTER.ART);
      EXPECT_EQ(AKTUELLERSTEIN.ART, UEBERNAECHSTER.ART);
      break;
    case 'D':
      EXPECT_EQ(UNTERMODUS, PHASEWERTEN) << "locked in its first tick";
      EXPECT_GT(PUNKTZAHL, 800) << "with the points of a hard drop";
      break;
    default:
      EXPECT_EQ(AKTUELLERSTEIN.ART, NAECHSTER.ART);
      EXPECT_EQ(AKTUELLERSTEIN.AUSRICHTUNG, DREHUNG);
      EXPECT_EQ(RESERVESTEIN.ART, LEERERSTEIN.ART);
      EXPECT_EQ(UNTERMODUS, PHASEFALLEN);
      EXPECT_FALSE(STEINBLOCKIERT(AKTUELLERSTEIN));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Handhabung, Eingang,
    ::testing::Values(EINGANGSFALL{"TurnHeldWithInitialTurn", 1, 0, DREHERECHTSTASTE, GEHALTEN, 1},
                      EINGANGSFALL{"TurnHeldClassic", 0, 0, DREHERECHTSTASTE, GEHALTEN, 0},
                      EINGANGSFALL{"TurnTappedInTheClearWithInitialTurn", 1, 0, DREHELINKSTASTE, GETIPPT, 3},
                      EINGANGSFALL{"TurnTappedInTheClearClassic", 0, 0, DREHELINKSTASTE, GETIPPT, 0},
                      EINGANGSFALL{"TurnTappedWithOnlyInitialHold", 0, 1, DREHELINKSTASTE, GETIPPT, 0},
                      EINGANGSFALL{"HoldHeldWithInitialHold", 0, 1, RESERVETASTE, GEHALTEN, 'H'},
                      EINGANGSFALL{"HoldTappedInTheClearWithInitialHold", 0, 1, RESERVETASTE, GETIPPT, 'H'},
                      EINGANGSFALL{"HoldTappedInTheClearClassic", 0, 0, RESERVETASTE, GETIPPT, 0},
                      EINGANGSFALL{"HoldHeldWithOnlyInitialTurn", 1, 0, RESERVETASTE, GEHALTEN, 0},
                      EINGANGSFALL{"HardDropTappedInTheClearKept", 1, 0, HARDDROPTASTE, GETIPPT, 'D'},
                      EINGANGSFALL{"HardDropTappedInTheClearClassic", 0, 0, HARDDROPTASTE, GETIPPT, 0}),
    [](const ::testing::TestParamInfo<EINGANGSFALL>& I) { return std::string(I.param.NAME); });

// A turn at the entry that has no room is not made (and no kick finds it one).
TEST_F(Handhabung, EingangsdrehungOhnePlatzUnterbleibt) {
  HANDHABUNGSWERTE W = HANDHABUNGKLASSISCH;
  W.IRS = 1;
  SPIELMIT(W, TSTEIN, 2, -1);
  VIERERWERFEN();
  // Row 0 under the spawn position filled, except where the unturned piece needs it.
  for (int32_t X = 0; X < SPIELFELDBREITE; X++) SPIELFELD[X][1].TEXTUR = X == 3 || X == 4 || X == 5 ? 0 : 1;
  for (int32_t X = 0; X < SPIELFELDBREITE; X++) SPIELFELD[X][0].TEXTUR = X == 4 ? 0 : 1;
  const STEIN NAECHSTER = STEINFOLGE[0];
  for (int32_t T = 0; T < 200 && UNTERMODUS != PHASEFALLEN; T++) ECHTERTICK({DREHERECHTSTASTE});
  ASSERT_EQ(UNTERMODUS, PHASEFALLEN);
  STEIN GEDREHT = SCHABLONEVONART(NAECHSTER.ART);
  STEINDREHEN(GEDREHT, 1);
  EXPECT_EQ(AKTUELLERSTEIN.AUSRICHTUNG, STEINBLOCKIERT(GEDREHT) || NAECHSTER.ART == OSTEIN.ART ? 0 : 1);
}

// ---- The shift pause after a lock. ----

// Right held through a hard drop with the repeat at once: the next piece shifts first in the tick
// in which it comes under control, or as many ticks after the lock as the shift pause says.
TEST_F(Handhabung, SchiebepauseNachDemSperren) {
  struct FALL {
    int32_t DCD, TICKS;  // ticks from the lock to the first shift of the next piece
  };
  for (const FALL& F : {FALL{0, 3}, FALL{1, 3}, FALL{5, 5}, FALL{10, 10}, FALL{20, 20}}) {
    HANDHABUNGSWERTE W = MIT(10, 0);
    W.DCD = F.DCD;
    SPIELMIT(W, TSTEIN, 2, 17);
    for (int T = 0; T < 12; T++) ECHTERTICK({RECHTSTASTE});
    ASSERT_EQ(AKTUELLERSTEIN.XPOS, 6);
    ECHTERTICK({RECHTSTASTE, HARDDROPTASTE});
    ASSERT_EQ(UNTERMODUS, PHASEWERTEN);
    int32_t TICKS = 0;
    bool GESCHOBEN = false;
    while (!GESCHOBEN && TICKS < 40) {
      ECHTERTICK({RECHTSTASTE});
      TICKS++;
      GESCHOBEN = UNTERMODUS == PHASEFALLEN && AKTUELLERSTEIN.XPOS != 2;
    }
    EXPECT_EQ(TICKS, F.TICKS) << "shift pause " << F.DCD;
  }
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
