// The sounds of the rules, heard through a sound driver that only counts: every scenario starts a
// game, draws the bottom of the well, holds actions tick by tick and runs on until the next piece
// is in play; then every rule sound must have been started exactly as often as the table says.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/SpielAnzeigeHilfen.h"
#include "game/SpielLogikTreiber.h"

using namespace treiber;

namespace {

typedef std::vector<std::string> BILD;

// The sound effects by their numbers in the asset table.
constexpr int32_t LOCK = 2, SCHIEBEN = 3, DREHEN = 4, REIHE = 5, VIERER = 6, LEVELAUF = 7, RESERVE = 11,
                  TSPIN = 12, BTB = 13;
constexpr int32_t REGELKLAENGE[] = {LOCK, SCHIEBEN, DREHEN, REIHE, VIERER, LEVELAUF, RESERVE, TSPIN, BTB};

// ANZAHL ticks with the actions TASTEN held.
struct SCHRITT {
  int32_t ANZAHL;
  std::vector<uint8_t> TASTEN;
};

struct KLANGFALL {
  const char* NAME;
  BILD FELD;  // the bottom rows of the well
  const STEIN* VORLAGE;
  int32_t DREHUNGEN;
  double X, Y;
  int32_t LEVEL_, TYP, REIHEN_;
  int32_t KETTE;  // 0: no chain; 1: the last clear was a difficult one; 2: and it was a back-to-back
  std::vector<SCHRITT> SCHRITTE;
  std::map<int32_t, int32_t> GEHOERT;  // sound -> starts; every other rule sound is never started
};

void PrintTo(const KLANGFALL& F, std::ostream* AUS) { *AUS << F.NAME; }

class Regelklang : public ::testing::TestWithParam<KLANGFALL> {};

TEST_P(Regelklang, SpieltJedenKlangSoOftWieDieRegelSagt) {
  const KLANGFALL& F = GetParam();
  NEUESSPIEL(F.LEVEL_, F.TYP);
  REIHEN = F.REIHEN_;
  FELDZEICHNEN(F.FELD);
  STEINHINSETZEN(*F.VORLAGE, F.X, F.Y, F.DREHUNGEN);
  BTBMOEGLICH = F.KETTE >= 1;
  BTBAKTIV = F.KETTE == 2;
  ALLEGROOHNEBILDSCHIRM();  // the rules need no library, the samples that count their starts do
  for (int32_t K = 0; K <= SFXANZAHL; K++)
    if (!SOUNDEFFEKTE[K]) SOUNDEFFEKTE[K] = STUMMESAMPLE();
  KLANG::EINRICHTEN();
  for (const SCHRITT& S : F.SCHRITTE)
    for (int32_t I = 0; I < S.ANZAHL; I++) TICKMIT(S.TASTEN);
  // The clear runs its course and the next piece comes into play (or the game is over).
  for (int32_t I = 0; I < 200 && AUSGANG == AUSGANGOFFEN && UNTERMODUS != PHASEFALLEN; I++) TICK();
  for (int32_t K : REGELKLAENGE) {
    const auto E = F.GEHOERT.find(K);
    EXPECT_EQ(KLANG::STARTZAEHLER(SOUNDEFFEKTE[K]), E == F.GEHOERT.end() ? 0 : E->second) << "sound " << K;
  }
}

const BILD LEER = {".........."};
const BILD EINER = {"XXXXXXXXX."};
const BILD ZWEIER = {"XXXXXXXXX.", "XXXXXXXXX."};
const BILD DREIER = {"XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX."};
const BILD VIERERBRUNNEN = {"XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX."};
const BILD ZUGEMAUERT = {"XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XX.XXXXXXX", "X...XXXXXX"};
const BILD TSPINEINZEL = {"X.X.......", "..........", "X.XXXXXXXX"};
const BILD TSPINLEER = {"X.X.......", "..........", "X..XXXXXXX"};
const std::vector<SCHRITT> HARDDROP = {{1, {HARDDROPTASTE}}};
const std::vector<SCHRITT> TSPINDREHUNG = {{1, {DREHERECHTSTASTE}}, {1, {HARDDROPTASTE}}};

// An upright I dropped into column 9 (X 6, Y 17, turned once) fills the well's rows.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Regeln, Regelklang, ::testing::Values(
  //        name                        well         piece turns  X    Y  level type rows chain  keys           sounds
  KLANGFALL{"SperrenOhneReihe",         LEER,        &TSTEIN, 0,  2,  19,  1, 0,  0, 0, HARDDROP, {{LOCK, 1}}},
  KLANGFALL{"SperrenNachDerWartezeit",  LEER,        &OSTEIN, 0,  2,  18,  1, 0,  0, 0, {{30, {}}}, {{LOCK, 1}}},
  KLANGFALL{"LockOutSperrtHoerbar",     BILD(20, "....X....."), &TSTEIN, 0, 2, -1, 1, 0, 0, 0,
            {{1, {SOFTDROPTASTE}}}, {{LOCK, 1}}},
  KLANGFALL{"DrehungGelingt",           LEER,        &TSTEIN, 0,  2,   5,  1, 0,  0, 0,
            {{1, {DREHERECHTSTASTE}}}, {{DREHEN, 1}}},
  KLANGFALL{"DrehungOhnePlatz",         ZUGEMAUERT,  &TSTEIN, 0,  0,  19,  1, 0,  0, 0,
            {{1, {DREHERECHTSTASTE}}, {1, {}}, {1, {DREHELINKSTASTE}}}, {{DREHEN, 2}}},
  KLANGFALL{"BeideDrehungenInEinemTick", LEER,       &JSTEIN, 0,  2,   5,  1, 0,  0, 0,
            {{1, {DREHELINKSTASTE, DREHERECHTSTASTE}}}, {{DREHEN, 2}}},
  KLANGFALL{"DasOKlingtBeimDrehen",     LEER,        &OSTEIN, 0,  2,   5,  1, 0,  0, 0,
            {{1, {DREHERECHTSTASTE}}}, {{DREHEN, 1}}},
  KLANGFALL{"GehaltenesDrehenNurEinmal", LEER,       &TSTEIN, 0,  2,   5,  1, 0,  0, 0,
            {{40, {DREHERECHTSTASTE}}}, {{DREHEN, 1}}},
  KLANGFALL{"SchubGelingt",             LEER,        &TSTEIN, 0,  2,   5,  1, 0,  0, 0,
            {{1, {LINKSTASTE}}}, {{SCHIEBEN, 1}}},
  KLANGFALL{"SchubGegenDieWandIstStill", LEER,       &TSTEIN, 0, -1,   5,  1, 0,  0, 0,
            {{1, {LINKSTASTE}}}, {}},
  KLANGFALL{"ReserveAngenommen",        LEER,        &TSTEIN, 0,  2,   5,  1, 0,  0, 0,
            {{1, {RESERVETASTE}}}, {{RESERVE, 1}}},
  KLANGFALL{"ReserveGehaltenNurEinmal", LEER,        &TSTEIN, 0,  2,   5,  1, 0,  0, 0,
            {{30, {RESERVETASTE}}}, {{RESERVE, 1}}},
  KLANGFALL{"ReserveAbgelehntIstStill", LEER,        &TSTEIN, 0,  2,   5,  1, 0,  0, 0,
            {{1, {RESERVETASTE}}, {3, {}}, {1, {RESERVETASTE}}, {3, {}}, {1, {RESERVETASTE}}}, {{RESERVE, 1}}},
  KLANGFALL{"ReserveStattSperren",      LEER,        &OSTEIN, 0,  2,  18,  1, 0,  0, 0,
            {{29, {}}, {1, {RESERVETASTE}}}, {{RESERVE, 1}}},
  KLANGFALL{"EineReihe",                EINER,       &ISTEIN, 1,  6,  17,  1, 0,  0, 0, HARDDROP,
            {{LOCK, 1}, {REIHE, 1}}},
  KLANGFALL{"ZweiReihen",               ZWEIER,      &ISTEIN, 1,  6,  17,  1, 0,  0, 0, HARDDROP,
            {{LOCK, 1}, {REIHE, 1}}},
  KLANGFALL{"DreiReihen",               DREIER,      &ISTEIN, 1,  6,  17,  1, 0,  0, 0, HARDDROP,
            {{LOCK, 1}, {REIHE, 1}}},
  KLANGFALL{"VierReihen",               VIERERBRUNNEN, &ISTEIN, 1, 6, 17,  1, 0,  0, 0, HARDDROP,
            {{LOCK, 1}, {VIERER, 1}}},
  KLANGFALL{"VierReihenBackToBack",     VIERERBRUNNEN, &ISTEIN, 1, 6, 17,  1, 0,  0, 1, HARDDROP,
            {{LOCK, 1}, {VIERER, 1}, {BTB, 1}}},
  KLANGFALL{"KetteLaeuftWeiter",        VIERERBRUNNEN, &ISTEIN, 1, 6, 17,  1, 0,  0, 2, HARDDROP,
            {{LOCK, 1}, {VIERER, 1}, {BTB, 1}}},
  KLANGFALL{"EinzelBrichtDieKette",     EINER,       &ISTEIN, 1,  6,  17,  1, 0,  0, 2, HARDDROP,
            {{LOCK, 1}, {REIHE, 1}}},
  KLANGFALL{"SperrenOhneReiheLaesstKette", LEER,     &TSTEIN, 0,  2,  19,  1, 0,  0, 2, HARDDROP, {{LOCK, 1}}},
  KLANGFALL{"TSpinOhneReihe",           TSPINLEER,   &TSTEIN, 1, -1,  18,  1, 0,  0, 0, TSPINDREHUNG,
            {{DREHEN, 1}, {LOCK, 1}, {TSPIN, 1}}},
  KLANGFALL{"TSpinEinzel",              TSPINEINZEL, &TSTEIN, 1, -1,  18,  1, 0,  0, 0, TSPINDREHUNG,
            {{DREHEN, 1}, {LOCK, 1}, {TSPIN, 1}, {REIHE, 1}}},
  KLANGFALL{"TSpinEinzelBackToBack",    TSPINEINZEL, &TSTEIN, 1, -1,  18,  1, 0,  0, 1, TSPINDREHUNG,
            {{DREHEN, 1}, {LOCK, 1}, {TSPIN, 1}, {REIHE, 1}, {BTB, 1}}},
  KLANGFALL{"TSpinOhneReiheKeinBackToBack", TSPINLEER, &TSTEIN, 1, -1, 18,  1, 0,  0, 2, TSPINDREHUNG,
            {{DREHEN, 1}, {LOCK, 1}, {TSPIN, 1}}},
  KLANGFALL{"GeschobenKeinTSpin",       TSPINLEER,   &TSTEIN, 1, -1,  18,  1, 0,  0, 0,
            {{1, {DREHERECHTSTASTE}}, {1, {RECHTSTASTE}}, {1, {HARDDROPTASTE}}},
            {{DREHEN, 1}, {SCHIEBEN, 1}, {LOCK, 1}}},
  KLANGFALL{"ZehnteReiheHebtDasLevel",  EINER,       &ISTEIN, 1,  6,  17,  1, 0,  9, 0, HARDDROP,
            {{LOCK, 1}, {REIHE, 1}, {LEVELAUF, 1}}},
  KLANGFALL{"VierReihenUeberZehnEinAufstieg", VIERERBRUNNEN, &ISTEIN, 1, 6, 17, 1, 0, 8, 0, HARDDROP,
            {{LOCK, 1}, {VIERER, 1}, {LEVELAUF, 1}}},
  KLANGFALL{"NeunteReiheNochKeinAufstieg", EINER,    &ISTEIN, 1,  6,  17,  1, 0,  8, 0, HARDDROP,
            {{LOCK, 1}, {REIHE, 1}}},
  KLANGFALL{"Level20SteigtNicht",       EINER,       &ISTEIN, 1,  6,  17, 20, 0, 209, 0, HARDDROP,
            {{LOCK, 1}, {REIHE, 1}}},
  KLANGFALL{"VierzigReihenSpielSteigtNicht", VIERERBRUNNEN, &ISTEIN, 1, 6, 17, 1, 1, 12, 0, HARDDROP,
            {{LOCK, 1}, {VIERER, 1}}}),
  [](const ::testing::TestParamInfo<KLANGFALL>& I) { return std::string(I.param.NAME); });
// clang-format on

// The rules play nothing themselves: a T-spin single of a back-to-back chain, run by the rules' tick
// alone, starts no sample, and its ticks ask for the sounds in the order the play step plays them.
TEST(Regelklang, DerTickSpieltNichtsUndMerktDieKlaengeDerReiheNach) {
  NEUESSPIEL(1, 0);
  FELDZEICHNEN(TSPINEINZEL);
  STEINHINSETZEN(TSTEIN, -1, 18, 1);
  BTBMOEGLICH = true;
  ALLEGROOHNEBILDSCHIRM();
  for (int32_t K = 0; K <= SFXANZAHL; K++)
    if (!SOUNDEFFEKTE[K]) SOUNDEFFEKTE[K] = STUMMESAMPLE();
  KLANG::EINRICHTEN();
  std::vector<int32_t> GEMERKT;
  // Turn into the slot, drop, score: the last tick asks for the three sounds of the clear.
  const std::vector<std::vector<uint8_t>> TASTEN = {{DREHERECHTSTASTE}, {HARDDROPTASTE}, {}};
  for (const std::vector<uint8_t>& T : TASTEN) {
    for (int32_t A = 1; A <= AKTIONSANZAHL; A++) {
      const bool UNTEN = std::find(T.begin(), T.end(), A) != T.end();
      TASTENLAENGE[A] = UNTEN ? TASTENLAENGE[A] + 1 : 0;
    }
    STAKKOLOGIK();
    const TICKKLAENGE& K = TICKEREIGNISSE.KLAENGE;
    GEMERKT.insert(GEMERKT.end(), K.ROLLE, K.ROLLE + K.ANZAHL);
    for (int32_t R : REGELKLAENGE) EXPECT_EQ(KLANG::STARTZAEHLER(SOUNDEFFEKTE[R]), 0) << "sound " << R;
  }
  EXPECT_EQ(GEMERKT, (std::vector<int32_t>{DREHEN, LOCK, TSPIN, BTB, REIHE}));
  // The play step plays what the last tick asked for, and only once.
  const TICKKLAENGE LETZTE = TICKEREIGNISSE.KLAENGE;
  ASSERT_EQ(LETZTE.ANZAHL, 3);
  REGELKLAENGESPIELEN();
  REGELKLAENGESPIELEN();
  for (int32_t I = 0; I < LETZTE.ANZAHL; I++) EXPECT_EQ(KLANG::STARTZAEHLER(SOUNDEFFEKTE[LETZTE.ROLLE[I]]), 1);
  EXPECT_EQ(TICKEREIGNISSE.KLAENGE.ANZAHL, 0);
}

}  // namespace
