// Every piece reads against the empty well: the mean colour of each of its cells, drawn by the play
// screen over the shipped overlay and main background, has a contrast of at least 3 to 1 against the
// brightest empty cell, and its ghost at least 2 to 1; in colour mode every colour of the table, with
// every texture, as the rules lighten it.
#include <gtest/gtest.h>

#include <vector>

#include "app/LevelVerarbeitung.h"
#include "game/Lesbarkeit.h"
#include "game/SpielAnzeige.h"
#include "game/SpielAnzeigeHilfen.h"

namespace {

// A 0xRRGGBB colour as the pictures in use store it.
int32_t BILDFARBE(int32_t RGB) { return FARBE((RGB >> 16) & 0xFF, (RGB >> 8) & 0xFF, RGB & 0xFF); }

class Lesbarkeit : public ::testing::Test {
 protected:
  void SetUp() override {
    SPIELBILDERLADEN();
    ASSERT_NE(GLOBALEGRAFIKEN[HINTERGRUNDBILD], nullptr) << "the game folder has no pictures";
    LAYERABBAUEN();
    SPIELZURUECKSETZEN(SPIELTYPENDLOS, 1, 0);
    FELDSETZEN({}, 0);
    AUFLOESENLAEUFT = false;
    SCHATTENAUS = 0;
    BODENBERUEHRT = false;
  }
  // The play screen over the main background and the overlay, as a game shows it.
  void ZEICHNEN() {
    blit(GLOBALEGRAFIKEN[HINTERGRUNDBILD], SPIELBILDSCHIRM, 0, 0, 0, 0, SPIELBREITE, SPIELHOEHE);
    BITMAP* UEBERLAGE = GLOBALEGRAFIKEN[VORDERGRUNDBILD];
    BITMAP* OHNEMARKE = create_sub_bitmap(UEBERLAGE, 1, 0, UEBERLAGE->w - 1, UEBERLAGE->h);
    set_alpha_blender();
    draw_trans_sprite(SPIELBILDSCHIRM, OHNEMARKE, 0, 0);
    destroy_bitmap(OHNEMARKE);
    STAKKOANZEIGE();
  }
  // The mean colour (0xRRGGBB) of the cell square at column C, row R of the well.
  static int32_t MITTEL(int32_t C, int32_t R) {
    int32_t SUMME[3] = {0, 0, 0};
    for (int32_t DY = 0; DY < 8; DY++)
      for (int32_t DX = 0; DX < 8; DX++) {
        const int32_t P = PIXEL(SPIELBILDSCHIRM, 120 + 8 * C + DX, 40 + 8 * (R - 2) + DY);
        SUMME[0] += ROTTEIL(P), SUMME[1] += GRUENTEIL(P), SUMME[2] += BLAUTEIL(P);
      }
    return ((SUMME[0] / 64) << 16) | ((SUMME[1] / 64) << 8) | (SUMME[2] / 64);
  }
  // The brightest empty cell, against which everything must read.
  int32_t LEERERSCHACHT() {
    FELDSETZEN({}, 0);
    AKTUELLERSTEIN = SCHATTENSTEIN = LEERERSTEIN;
    ZEICHNEN();
    int32_t HELLSTE = MITTEL(0, 2);
    for (int32_t C = 0; C < SPIELFELDBREITE; C++)
      for (int32_t R = 2; R < SPIELFELDHOEHE; R++)
        if (KONTRAST(MITTEL(C, R), 0) > KONTRAST(HELLSTE, 0)) HELLSTE = MITTEL(C, R);
    return HELLSTE;
  }
  // The lowest contrast of the occupied cells of S (placed with its grid's top left at column 3,
  // row 10) against the well, drawn as the falling piece or as its ghost.
  double SCHWAECHSTEZELLE(STEIN S, bool ALSSCHATTEN, int32_t SCHACHT) {
    for (int32_t C = 0; C < 5; C++)
      for (int32_t R = 0; R < 5; R++) S.FORM.ZELLE[C][R].FARBE = BILDFARBE(S.FORM.ZELLE[C][R].FARBE);
    S.XPOS = 3, S.YPOS = 10;
    AKTUELLERSTEIN = ALSSCHATTEN ? LEERERSTEIN : S;
    SCHATTENSTEIN = ALSSCHATTEN ? S : LEERERSTEIN;
    ZEICHNEN();
    double SCHWAECHSTE = 21;
    for (int32_t C = 0; C < 5; C++)
      for (int32_t R = 0; R < 5; R++)
        if (S.FORM.ZELLE[C][R].TEXTUR != 0) SCHWAECHSTE = std::min(SCHWAECHSTE, KONTRAST(MITTEL(3 + C, 10 + R), SCHACHT));
    return SCHWAECHSTE;
  }
};

TEST_F(Lesbarkeit, TheWellIsNoBrighterThanTheColoursAreMadeFor) {
  EXPECT_LE(KONTRAST(LEERERSCHACHT(), 0), KONTRAST(SCHACHTFARBE, 0) + 0.01);
}

TEST_F(Lesbarkeit, EveryPieceAndItsGhostReadAgainstTheWell) {
  const int32_t SCHACHT = LEERERSCHACHT();
  const struct {
    const STEIN* S;
    const char* NAME;
  } STEINE[] = {{&LSTEIN, "L"}, {&JSTEIN, "J"}, {&OSTEIN, "O"}, {&ZSTEIN, "Z"},
                {&SSTEIN, "S"}, {&TSTEIN, "T"}, {&ISTEIN, "I"}};
  for (const auto& E : STEINE) {
    EXPECT_GE(SCHWAECHSTEZELLE(*E.S, false, SCHACHT), STEINKONTRAST) << E.NAME;
    EXPECT_GE(SCHWAECHSTEZELLE(*E.S, true, SCHACHT), SCHATTENKONTRAST) << E.NAME << " ghost";
  }
  // The grey of the start garbage.
  FELDSETZEN({"1"}, BILDFARBE(0x808080));
  ZEICHNEN();
  EXPECT_GE(KONTRAST(MITTEL(0, 21), SCHACHT), STEINKONTRAST);
}

// Colour mode gives a piece one colour of the table for all its cells, whatever its texture.
TEST_F(Lesbarkeit, ColourModeDrawsOnlyColoursThatRead) {
  const int32_t SCHACHT = LEERERSCHACHT();
  for (int32_t I = 0; I < 20; I++)
    for (int32_t T = 1; T <= 7; T++) {
      STEIN S = TSTEIN;
      for (int32_t C = 0; C < 5; C++)
        for (int32_t R = 0; R < 5; R++) {
          S.FORM.ZELLE[C][R].FARBE = LESBAREFARBE(FARBTABELLE[I]);
          if (S.FORM.ZELLE[C][R].TEXTUR != 0) S.FORM.ZELLE[C][R].TEXTUR = T;
        }
      EXPECT_GE(SCHWAECHSTEZELLE(S, false, SCHACHT), STEINKONTRAST) << "colour " << I << " texture " << T;
      EXPECT_GE(SCHWAECHSTEZELLE(S, true, SCHACHT), SCHATTENKONTRAST) << "colour " << I << " texture " << T << " ghost";
    }
}

// What already reads keeps its colour; lightening goes towards white and stops as soon as it reads.
TEST_F(Lesbarkeit, LighteningIsTheLeastThatReads) {
  EXPECT_EQ(LESBAREFARBE(0xFFF200), 0xFFF200);
  EXPECT_EQ(LESBAREFARBE(0x808080), 0x808080);
  const int32_t BLAU = LESBAREFARBE(0x0000FF);
  EXPECT_GE(KONTRAST(BLAU, SCHACHTFARBE), STEINKONTRAST);
  EXPECT_LT(KONTRAST(AUFGEHELLT(0x0000FF, 1), SCHACHTFARBE), KONTRAST(BLAU, SCHACHTFARBE));
  EXPECT_EQ(BLAU & 0xFF, 0xFF);
  EXPECT_GT((BLAU >> 16) & 0xFF, 0);
  EXPECT_EQ(AUFGEHELLT(0x000000, 16), 0xFFFFFF);
  EXPECT_NEAR(KONTRAST(0x000000, 0xFFFFFF), 21.0, 1e-9);
}

}  // namespace
