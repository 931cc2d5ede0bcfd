// Collision, turning and wall kicks of single pieces against a drawn playfield.
#include <gtest/gtest.h>

#include <tuple>

#include "game/SpielLogikTreiber.h"

using namespace treiber;

namespace {

std::vector<std::pair<int, int>> ZELLEN(const STEIN& S) {
  std::vector<std::pair<int, int>> Z;
  for (int C = 0; C < 5; C++)
    for (int R = 0; R < 5; R++)
      if (S.FORM.ZELLE[C][R].TEXTUR) Z.push_back({C, R});
  return Z;
}

using ZELLLISTE = std::vector<std::pair<int, int>>;

}  // namespace

TEST(Geometrie, VorlagenStehenInDenVerstecktenReihen) {
  for (const STEIN* S : {&LSTEIN, &JSTEIN, &OSTEIN, &ZSTEIN, &SSTEIN, &TSTEIN, &ISTEIN}) {
    FELDLEEREN();
    EXPECT_EQ(S->AUSRICHTUNG, 0);
    EXPECT_FALSE(STEINBLOCKIERT(*S)) << S->ART;
    EXPECT_TRUE(STEINUNSICHTBAR(*S)) << S->ART;
    STEIN GEFALLEN = *S;
    GEFALLEN.YPOS += 2;
    EXPECT_FALSE(STEINUNSICHTBAR(GEFALLEN)) << S->ART;
    // Every cell carries the colour, occupied or not.
    for (int C = 0; C < 5; C++)
      for (int R = 0; R < 5; R++) EXPECT_EQ(S->FORM.ZELLE[C][R].FARBE, S->FORM.ZELLE[2][2].FARBE);
  }
  AKTUELLERSTEIN = ISTEIN;
  EXPECT_EQ(FELDBILD(22)[0], "...####...");
  AKTUELLERSTEIN = OSTEIN;
  EXPECT_EQ(FELDBILD(22)[0], "....##....");
  EXPECT_EQ(FELDBILD(22)[1], "....##....");
  EXPECT_EQ(OSTEIN.FORM.ZELLE[2][2].FARBE, 0xFFF938);
  EXPECT_EQ(JSTEIN.FORM.ZELLE[0][0].FARBE, 0x1C17F3);
  EXPECT_EQ(SCHNELLTEST.FORM.ZELLE[2][2].TEXTUR, 9);
}

TEST(Geometrie, WaendeUndBodenBlockierenDerHimmelNicht) {
  FELDLEEREN();
  struct FALL {
    double X, Y;
    bool BLOCKIERT;
  } FAELLE[] = {
      {0 - 2, 5, false}, {-1 - 2, 5, true}, {9 - 2, 5, false}, {10 - 2, 5, true},
      {4 - 2, 21 - 2, false}, {4 - 2, 22 - 2, true}, {4 - 2, -1 - 2, false}, {4 - 2, -30, false},
  };
  for (const FALL& F : FAELLE) {
    STEIN PROBE = SCHNELLTEST;
    PROBE.XPOS = F.X;
    PROBE.YPOS = F.Y;
    EXPECT_EQ(STEINBLOCKIERT(PROBE), F.BLOCKIERT) << F.X << "," << F.Y;
  }
  SPIELFELD[4][0].TEXTUR = 1;
  STEIN PROBE = SCHNELLTEST;
  PROBE.YPOS = -2;
  EXPECT_TRUE(STEINBLOCKIERT(PROBE));  // the hidden rows are tested like all others
}

TEST(Geometrie, VierDrehungenGebenDenAnfangZurueck) {
  for (const STEIN* S : {&LSTEIN, &JSTEIN, &OSTEIN, &ZSTEIN, &SSTEIN, &TSTEIN, &ISTEIN})
    for (int RICHTUNG : {0, 1}) {
      STEIN D = *S;
      for (int I = 0; I < 4; I++) STEINDREHEN(D, RICHTUNG);
      EXPECT_EQ(ZELLEN(D), ZELLEN(*S)) << S->ART;
      EXPECT_EQ(D.AUSRICHTUNG, 0);
    }
  STEIN D = TSTEIN;
  STEINDREHEN(D, 0);
  EXPECT_EQ(D.AUSRICHTUNG, 3);
}

TEST(Geometrie, DrehungenAusDerStartlage) {
  STEIN T = TSTEIN;
  STEINDREHEN(T, 1);
  EXPECT_EQ(ZELLEN(T), (ZELLLISTE{{2, 1}, {2, 2}, {2, 3}, {3, 2}}));
  STEIN I = ISTEIN;
  STEINDREHEN(I, 1);
  EXPECT_EQ(ZELLEN(I), (ZELLLISTE{{3, 1}, {3, 2}, {3, 3}, {3, 4}}));
  I = ISTEIN;
  STEINDREHEN(I, 0);
  EXPECT_EQ(ZELLEN(I), (ZELLLISTE{{2, 1}, {2, 2}, {2, 3}, {2, 4}}));
  STEIN O = OSTEIN;
  STEINDREHEN(O, 1);
  EXPECT_EQ(ZELLEN(O), ZELLEN(OSTEIN));
  EXPECT_EQ(O.AUSRICHTUNG, 1);
}

// One turn with kicks: the piece (a template turned DREHUNGEN times) at (X, Y) in the drawn bottom
// five rows, turned in RICHTUNG; the picture afterwards shows where it went.
struct KICKFALL {
  const char* NAME;
  std::vector<std::string> FELD;
  const STEIN* VORLAGE;
  int DREHUNGEN;
  double X, Y;
  int RICHTUNG;
  std::vector<std::string> ERWARTET;
  int AUSRICHTUNG;
};

// Cases are shown by name in the test listing.
void PrintTo(const KICKFALL& F, std::ostream* AUS) { *AUS << F.NAME; }

class Wallkick : public ::testing::TestWithParam<KICKFALL> {};

TEST_P(Wallkick, DrehtAnDieErwarteteStelle) {
  const KICKFALL& F = GetParam();
  FELDZEICHNEN(F.FELD);
  AKTUELLERSTEIN = *F.VORLAGE;
  for (int I = 0; I < F.DREHUNGEN; I++) STEINDREHEN(AKTUELLERSTEIN, 1);
  AKTUELLERSTEIN.XPOS = F.X;
  AKTUELLERSTEIN.YPOS = F.Y;
  TSPINMOEGLICH = false;
  WALLKICKDREHEN(AKTUELLERSTEIN, F.RICHTUNG);
  EXPECT_EQ(FELDBILD(5), F.ERWARTET);
  EXPECT_EQ(AKTUELLERSTEIN.AUSRICHTUNG, F.AUSRICHTUNG);
  EXPECT_FALSE(STEINBLOCKIERT(AKTUELLERSTEIN));
}

const std::vector<std::string> LEER5 = {"..........", "..........", "..........", "..........", ".........."};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Geometrie, Wallkick, ::testing::Values(
  KICKFALL{"T_ohne_Kick", LEER5, &TSTEIN, 0, 2, 16, 1,
           {"....#.....",
            "....##....",
            "....#.....",
            "..........",
            ".........."}, 1},
  KICKFALL{"T_linke_Wand_nach_rechts", LEER5, &TSTEIN, 1, -2, 16, 1,
           {"..........",
            "###.......",
            ".#........",
            "..........",
            ".........."}, 2},
  KICKFALL{"T_Boden_nach_oben_links", LEER5, &TSTEIN, 0, 0, 19, 1,
           {"..........",
            "..........",
            ".#........",
            ".##.......",
            ".#........"}, 1},
  KICKFALL{"T_gegen_den_Uhrzeigersinn_an_der_Kante", {
            "..........",
            "..........",
            "..........",
            ".X........",
            ".........."}, &TSTEIN, 0, 0, 19, 0,
           {"..........",
            "..........",
            "...#......",
            ".X##......",
            "...#......"}, 3},
  KICKFALL{"I_rechte_Wand_nach_links", LEER5, &ISTEIN, 1, 6, 16, 1,
           {"..........",
            "..........",
            "......####",
            "..........",
            ".........."}, 2},
  KICKFALL{"I_Boden_zwei_Reihen_hoch", LEER5, &ISTEIN, 0, 0, 19, 1,
           {"..........",
            "....#.....",
            "....#.....",
            "....#.....",
            "....#....."}, 1},
  KICKFALL{"I_gegen_den_Uhrzeigersinn_frei", LEER5, &ISTEIN, 0, 2, 16, 0,
           {"....#.....",
            "....#.....",
            "....#.....",
            "....#.....",
            ".........."}, 3},
  KICKFALL{"alle_fuenf_Tests_blockiert", {
            "XXXXXXXXXX",
            "XXXXXXXXXX",
            "XXXXXXXXXX",
            "XX.XXXXXXX",
            "X...XXXXXX"}, &TSTEIN, 0, 0, 19, 1,
           {"XXXXXXXXXX",
            "XXXXXXXXXX",
            "XXXXXXXXXX",
            "XX#XXXXXXX",
            "X###XXXXXX"}, 0}),
  [](const ::testing::TestParamInfo<KICKFALL>& I) { return std::string(I.param.NAME); });
// clang-format on

// Every row of both kick tables, every test of a row: the well is walled in so that the turned piece
// fits only at that test's offset (and the cells it covers before the turn). A wrong number anywhere
// in a table sends the piece elsewhere or lets the turn fail. The offsets are those of the rules.
struct KICKZEILE {
  int32_t VON, NACH, RICHTUNG;  // orientation before and after, 1 = clockwise
  VEKTOR TESTS[5];
};

// clang-format off
const KICKZEILE KICKSNORMAL[8] = {
  //  from to  cw    test 0   test 1   test 2    test 3   test 4
  {0, 3, 0, {{0, 0}, { 1, 0}, { 1, -1}, {0,  2}, { 1,  2}}},
  {0, 1, 1, {{0, 0}, {-1, 0}, {-1, -1}, {0,  2}, {-1,  2}}},
  {1, 0, 0, {{0, 0}, { 1, 0}, { 1,  1}, {0, -2}, { 1, -2}}},
  {1, 2, 1, {{0, 0}, { 1, 0}, { 1,  1}, {0, -2}, { 1, -2}}},
  {2, 1, 0, {{0, 0}, {-1, 0}, {-1, -1}, {0,  2}, {-1,  2}}},
  {2, 3, 1, {{0, 0}, { 1, 0}, { 1, -1}, {0,  2}, { 1,  2}}},
  {3, 2, 0, {{0, 0}, {-1, 0}, {-1,  1}, {0, -2}, {-1, -2}}},
  {3, 0, 1, {{0, 0}, {-1, 0}, {-1,  1}, {0, -2}, {-1, -2}}},
};
const KICKZEILE KICKSI[8] = {
  {0, 3, 0, {{0, 0}, {-1, 0}, { 2, 0}, {-1, -2}, { 2,  1}}},
  {0, 1, 1, {{0, 0}, {-2, 0}, { 1, 0}, {-2,  1}, { 1, -2}}},
  {1, 0, 0, {{0, 0}, { 2, 0}, {-1, 0}, { 2, -1}, {-1,  2}}},
  {1, 2, 1, {{0, 0}, {-1, 0}, { 2, 0}, {-1, -2}, { 2,  1}}},
  {2, 1, 0, {{0, 0}, { 1, 0}, {-2, 0}, { 1,  2}, {-2, -1}}},
  {2, 3, 1, {{0, 0}, { 2, 0}, {-1, 0}, { 2, -1}, {-1,  2}}},
  {3, 2, 0, {{0, 0}, {-2, 0}, { 1, 0}, {-2,  1}, { 1, -2}}},
  {3, 0, 1, {{0, 0}, { 1, 0}, {-2, 0}, { 1,  2}, {-2, -1}}},
};
// clang-format on

// (I piece?, table row, test)
typedef std::tuple<bool, int32_t, int32_t> KICKWAHL;

// The kinds that share the normal table take turns, so that each of them is seen using it.
const STEIN* KICKSTEIN(const KICKWAHL& W) {
  static const STEIN* const NORMALE[5] = {&LSTEIN, &JSTEIN, &ZSTEIN, &SSTEIN, &TSTEIN};
  return std::get<0>(W) ? &ISTEIN : NORMALE[(std::get<1>(W) * 5 + std::get<2>(W)) % 5];
}

const char* ARTNAME(int32_t ART) {
  if (ART == LSTEIN.ART) return "L";
  if (ART == JSTEIN.ART) return "J";
  if (ART == ZSTEIN.ART) return "Z";
  if (ART == SSTEIN.ART) return "S";
  if (ART == TSTEIN.ART) return "T";
  return "I";
}

// The piece turned by a row's turn and moved by its offset.
STEIN VERSUCH(const STEIN& VORHER, int32_t RICHTUNG, const VEKTOR& VERSATZ) {
  STEIN S = VORHER;
  STEINDREHEN(S, RICHTUNG);
  S.XPOS += VERSATZ.X;
  S.YPOS += VERSATZ.Y;
  return S;
}

// The whole well drawn as text: stone everywhere but the cells of the given pieces.
std::vector<std::string> UMMAUERT(std::initializer_list<const STEIN*> FREI) {
  std::vector<std::string> BILD(SPIELFELDHOEHE, std::string(SPIELFELDBREITE, 'X'));
  for (const STEIN* S : FREI)
    for (const auto& Z : ZELLEN(*S)) BILD[static_cast<size_t>(Z.second + S->YPOS)][static_cast<size_t>(Z.first + S->XPOS)] = '.';
  return BILD;
}

class Kicktabelle : public ::testing::TestWithParam<KICKWAHL> {};

TEST_P(Kicktabelle, JederVersatzWirdErreicht) {
  const bool ISTI = std::get<0>(GetParam());
  const KICKZEILE& Z = (ISTI ? KICKSI : KICKSNORMAL)[std::get<1>(GetParam())];
  const int32_t TEST = std::get<2>(GetParam());
  STEIN VORHER = *KICKSTEIN(GetParam());
  for (int32_t I = 0; I < Z.VON; I++) STEINDREHEN(VORHER, 1);
  VORHER.XPOS = 3;  // in mid-well: no offset reaches a wall, the floor or the sky
  VORHER.YPOS = 8;
  const STEIN ZIEL = VERSUCH(VORHER, Z.RICHTUNG, Z.TESTS[TEST]);
  // The cells the piece covers stay open, unless an earlier test would then find room in them.
  std::vector<std::string> FELD = UMMAUERT({&VORHER, &ZIEL});
  FELDZEICHNEN(FELD);
  for (int32_t FRUEHER = 0; FRUEHER < TEST; FRUEHER++)
    if (!STEINBLOCKIERT(VERSUCH(VORHER, Z.RICHTUNG, Z.TESTS[FRUEHER]))) {
      FELD = UMMAUERT({&ZIEL});
      FELDZEICHNEN(FELD);
    }
  for (int32_t FRUEHER = 0; FRUEHER < TEST; FRUEHER++)
    ASSERT_TRUE(STEINBLOCKIERT(VERSUCH(VORHER, Z.RICHTUNG, Z.TESTS[FRUEHER]))) << "test " << FRUEHER << " finds room";
  AKTUELLERSTEIN = VORHER;
  TSPINMOEGLICH = false;
  WALLKICKDREHEN(AKTUELLERSTEIN, Z.RICHTUNG);
  EXPECT_EQ(AKTUELLERSTEIN.AUSRICHTUNG, Z.NACH);
  EXPECT_EQ(AKTUELLERSTEIN.XPOS, 3 + Z.TESTS[TEST].X);
  EXPECT_EQ(AKTUELLERSTEIN.YPOS, 8 + Z.TESTS[TEST].Y);
  std::vector<std::string> ERWARTET = FELD;
  for (const auto& C : ZELLEN(ZIEL))
    ERWARTET[static_cast<size_t>(C.second + ZIEL.YPOS)][static_cast<size_t>(C.first + ZIEL.XPOS)] = '#';
  EXPECT_EQ(FELDBILD(SPIELFELDHOEHE), ERWARTET);
}

INSTANTIATE_TEST_SUITE_P(Geometrie, Kicktabelle,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(0, 8), ::testing::Range(0, 5)),
                         [](const ::testing::TestParamInfo<KICKWAHL>& I) {
                           const KICKZEILE& Z = (std::get<0>(I.param) ? KICKSI : KICKSNORMAL)[std::get<1>(I.param)];
                           return std::string(ARTNAME(KICKSTEIN(I.param)->ART)) + "_Zeile" +
                                  std::to_string(std::get<1>(I.param)) + "_" + std::to_string(Z.VON) + "nach" +
                                  std::to_string(Z.NACH) + "_Test" + std::to_string(std::get<2>(I.param));
                         });

TEST(Geometrie, DasODrehtSichNie) {
  FELDLEEREN();
  AKTUELLERSTEIN = OSTEIN;
  AKTUELLERSTEIN.YPOS = 10;
  // Three blocked corners around the O's grid centre would make a T spin.
  SPIELFELD[3][11].TEXTUR = SPIELFELD[5][11].TEXTUR = SPIELFELD[3][13].TEXTUR = 1;
  TSPINMOEGLICH = false;
  LOCKTIMER = 7;
  const STEIN VORHER = AKTUELLERSTEIN;
  for (int RICHTUNG : {0, 1}) {
    WALLKICKDREHEN(AKTUELLERSTEIN, RICHTUNG);
    EXPECT_EQ(AKTUELLERSTEIN.AUSRICHTUNG, 0);
    EXPECT_EQ(ZELLEN(AKTUELLERSTEIN), ZELLEN(VORHER));
    EXPECT_EQ(AKTUELLERSTEIN.XPOS, VORHER.XPOS);
    EXPECT_EQ(AKTUELLERSTEIN.YPOS, VORHER.YPOS);
  }
  EXPECT_FALSE(TSPINMOEGLICH);
  EXPECT_EQ(LOCKTIMER, 7);  // a failed turn buys no time
}

TEST(Geometrie, EinGekickterDreherIstKeinTSpin) {
  // The T lies on the floor with three corners blocked (one stone, two below the floor), but it
  // only turns with the second kick.
  FELDZEICHNEN({".X........", ".........."});
  AKTUELLERSTEIN = TSTEIN;
  AKTUELLERSTEIN.XPOS = 0;
  AKTUELLERSTEIN.YPOS = 19;
  TSPINMOEGLICH = false;
  EXPECT_TRUE(TSPINTEST());
  WALLKICKDREHEN(AKTUELLERSTEIN, 0);
  EXPECT_EQ(AKTUELLERSTEIN.AUSRICHTUNG, 3);
  EXPECT_EQ(AKTUELLERSTEIN.XPOS, 1);
  EXPECT_FALSE(TSPINMOEGLICH);
}

TEST(Geometrie, EinFreierDreherMitDreiEckenIstEinTSpin) {
  FELDZEICHNEN({"X.X.......",
                "..........",
                "X..XXXXXXX"});
  AKTUELLERSTEIN = TSTEIN;
  STEINDREHEN(AKTUELLERSTEIN, 1);
  AKTUELLERSTEIN.XPOS = -1;
  AKTUELLERSTEIN.YPOS = 18;
  TSPINMOEGLICH = false;
  WALLKICKDREHEN(AKTUELLERSTEIN, 1);
  EXPECT_TRUE(TSPINMOEGLICH);
  EXPECT_EQ(FELDBILD(3), (std::vector<std::string>{"X.X.......",
                                                   "###.......",
                                                   "X#.XXXXXXX"}));
}

TEST(Geometrie, EckenJenseitsDerWandZaehlenDerHimmelNicht) {
  FELDLEEREN();
  AKTUELLERSTEIN = TSTEIN;
  AKTUELLERSTEIN.XPOS = -2;  // centre in column 0: both left corners are beyond the wall
  AKTUELLERSTEIN.YPOS = 10;
  EXPECT_FALSE(TSPINTEST());
  SPIELFELD[1][11].TEXTUR = 1;
  EXPECT_TRUE(TSPINTEST());
  FELDLEEREN();
  AKTUELLERSTEIN.XPOS = 3;  // centre (5, 0): the upper corners are open sky
  AKTUELLERSTEIN.YPOS = -2;
  SPIELFELD[4][1].TEXTUR = SPIELFELD[6][1].TEXTUR = 1;
  EXPECT_FALSE(TSPINTEST());
}

TEST(Geometrie, SetzenLaesstZellenUeberDemFeldFallen) {
  FELDLEEREN();
  AKTUELLERSTEIN = ISTEIN;
  STEINDREHEN(AKTUELLERSTEIN, 1);  // column 3, grid rows 1 to 4
  AKTUELLERSTEIN.YPOS = -3;        // rows -2 to 1
  SCHATTENSTEIN = AKTUELLERSTEIN;
  STEINSETZEN();
  int BELEGT = 0;
  for (int X = 0; X <= SPIELFELDBREITE; X++)
    for (int Y = 0; Y <= SPIELFELDHOEHE; Y++) BELEGT += SPIELFELD[X][Y].TEXTUR != 0;
  EXPECT_EQ(BELEGT, 2);
  EXPECT_EQ(SPIELFELD[5][0].TEXTUR, 6);
  EXPECT_EQ(SPIELFELD[5][1].FARBE, 0x25E1B7);
  EXPECT_EQ(AKTUELLERSTEIN.ART, 0);
  EXPECT_EQ(SCHATTENSTEIN.ART, 0);
}

TEST(Geometrie, UnsichtbarZaehltAbDerAbgeschnittenenPosition) {
  STEIN T = TSTEIN;  // cells in grid rows 1 and 2
  T.YPOS = -0.5;     // cut to 0: the cells lie in rows 1 and 2
  EXPECT_FALSE(STEINUNSICHTBAR(T));
  T.YPOS = -1.5;  // cut to -1: rows 0 and 1
  EXPECT_TRUE(STEINUNSICHTBAR(T));
}
