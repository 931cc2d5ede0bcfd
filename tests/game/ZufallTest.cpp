// The game's own random generator: the reference values of PCG32 and the first pieces, colours and
// garbage of fixed seeds are pinned, so that a change of the algorithm, or of the way a game draws
// from it, cannot pass unnoticed (it would make every kept replay play a different game).
#include <gtest/gtest.h>

#include <vector>

#include "game/SpielLogikTreiber.h"
#include "game/Zufall.h"

using namespace treiber;

namespace {

// What WERT reads off each of the first ANZAHL pieces dealt after a start from SAAT.
std::vector<int32_t> ERSTE(uint64_t SAAT, int32_t ANZAHL, int32_t (*WERT)(const STEIN&)) {
  ZUFALLSTARTEN(SAAT);
  FOLGEINITIALISIEREN();
  std::vector<int32_t> WERTE;
  for (int32_t I = 0; I < ANZAHL; I++) {
    FOLGENACHRUECKEN();
    WERTE.push_back(WERT(AKTUELLERSTEIN));
  }
  return WERTE;
}

std::vector<int32_t> ERSTESTEINE(uint64_t SAAT, int32_t ANZAHL) {
  return ERSTE(SAAT, ANZAHL, [](const STEIN& S) { return S.ART; });
}

std::vector<int32_t> ERSTEFARBEN(uint64_t SAAT, int32_t ANZAHL) {
  return ERSTE(SAAT, ANZAHL, [](const STEIN& S) { return S.FORM.ZELLE[0][0].FARBE; });
}

// The garbage rows as text, bottom row last.
std::vector<std::string> MUELL(uint64_t SAAT, int32_t HOEHE) {
  ZUFALLSTARTEN(SAAT);
  SPIELZURUECKSETZEN(SPIELTYPVIERZIG, 1, HOEHE);
  return FELDBILD(2 * HOEHE, LEERERSTEIN);
}

}  // namespace

TEST(Zufall, PcgGibtDieWerteDesReferenzgenerators) {
  // pcg32_srandom(42, 54), the reference implementation's own demonstration.
  ZUFALLSSTROM S;
  STROMSAEN(S, 42, 54);
  std::vector<uint32_t> WOERTER;
  for (int I = 0; I < 6; I++) WOERTER.push_back(STROMWORT(S));
  EXPECT_EQ(WOERTER, (std::vector<uint32_t>{0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e}));
}

TEST(Zufall, ZahlUnterGrenzeGleichverteiltUndKleineGrenzen) {
  ZUFALLSSTROM S;
  STROMSAEN(S, 7, 1);
  int32_t ZAEHLER[7] = {};
  for (int I = 0; I < 70000; I++) {
    const int32_t Z = STROMZAHL(S, 7);
    ASSERT_TRUE(Z >= 0 && Z < 7);
    ZAEHLER[Z]++;
  }
  for (int32_t N : ZAEHLER) EXPECT_NEAR(N, 10000, 400);
  EXPECT_EQ(STROMZAHL(S, 1), 0);
  EXPECT_EQ(STROMZAHL(S, 0), 0);
  EXPECT_EQ(STROMZAHL(S, -5), 0);
}

TEST(Zufall, FesteSaatGibtFesteSteineFarbenUndMuell) {
  ALLEGROOHNEANZEIGE();
  FARBMODUS = 0;
  // Kinds: 1 L, 2 J, 3 O, 4 Z, 5 S, 6 T, 7 I.
  EXPECT_EQ(ERSTESTEINE(1, 14), (std::vector<int32_t>{3, 4, 1, 7, 2, 6, 5, 1, 5, 7, 6, 3, 4, 2}));
  EXPECT_EQ(ERSTESTEINE(20261231, 14), (std::vector<int32_t>{3, 1, 6, 4, 5, 7, 2, 7, 1, 5, 6, 3, 2, 4}));
  FARBMODUS = 1;
  EXPECT_EQ(ERSTEFARBEN(1, 8), (std::vector<int32_t>{0xFFF200, 0x008000, 0xFF8000, 0x00A216, 0x3F48CC, 0xCE4E00,
                                                       0x880015, 0x400080}));
  FARBMODUS = 0;
  EXPECT_EQ(MUELL(1, 2), (std::vector<std::string>{"...XX.XX.X", "XXX.X.XX.X", "X.X.XX.X..", "X.X..XXXXX"}));
}

TEST(Zufall, FarbmodusUndMuellAendernDieSteineNicht) {
  ALLEGROOHNEANZEIGE();
  FARBMODUS = 0;
  const std::vector<int32_t> OHNE = ERSTESTEINE(99, 28);
  FARBMODUS = 1;
  const std::vector<int32_t> MIT = ERSTESTEINE(99, 28);
  FARBMODUS = 0;
  EXPECT_EQ(OHNE, MIT);
  // The garbage drawn first leaves the bag where it was.
  ZUFALLSTARTEN(99);
  SPIELZURUECKSETZEN(SPIELTYPVIERZIG, 1, 5);
  FOLGEINITIALISIEREN();
  std::vector<int32_t> NACHMUELL;
  for (int32_t I = 0; I < 28; I++) {
    FOLGENACHRUECKEN();
    NACHMUELL.push_back(AKTUELLERSTEIN.ART);
  }
  EXPECT_EQ(OHNE, NACHMUELL);
}

TEST(Zufall, EineNeueSaatFolgtDerUhrBisEinTestSieFestlegt) {
  SPIELSAATSETZEN(5);
  EXPECT_EQ(SPIELSAAT, 5u);
  ZUFALLSTARTEN(77);
  EXPECT_EQ(NEUESPIELSAAT(), 77u);
  EXPECT_EQ(SPIELSAAT, 77u);
}
