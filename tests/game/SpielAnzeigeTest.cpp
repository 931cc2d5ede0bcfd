#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "app/LevelVerarbeitung.h"
#include "game/Lesbarkeit.h"
#include "game/SpielAnzeige.h"
#include "game/SpielAnzeigeHilfen.h"

namespace {

// SRC over DST at strength A of 255, per channel.
int32_t MISCHEN(int32_t SRC, int32_t DST, int32_t A) {
  // The division truncates toward zero: 200 over 50 at 80 gives 50 + 150 * 80 / 255 = 97. At A = 0
  // the result is exactly D, at 255 exactly S.
  auto KANAL = [A](int32_t S, int32_t D) { return D + (S - D) * A / 255; };
  return makecol32(KANAL(getr32(SRC), getr32(DST)), KANAL(getg32(SRC), getg32(DST)), KANAL(getb32(SRC), getb32(DST)));
}

class Spielbild : public ::testing::Test {
 protected:
  void SetUp() override {
    SPIELBILDERLADEN();
    ASSERT_NE(GLOBALEGRAFIKEN[5], nullptr) << "the game folder has no pictures";
    LAYERABBAUEN();
    SPIELZURUECKSETZEN(SPIELTYPENDLOS, 1, 0);
    FELDSETZEN({}, 0);
    AUFLOESENLAEUFT = false;
    for (bool& R : REIHENAUFLOESEN) R = false;
    SCHATTENAUS = 0;
    BODENBERUEHRT = false;
    LOCKCOUNTDOWN = 300;
    HINTERGRUND = FARBE(30, 40, 50);
    LEER = create_bitmap(SPIELBREITE, SPIELHOEHE);
    ZEICHNEN();
    blit(SPIELBILDSCHIRM, LEER, 0, 0, 0, 0, SPIELBREITE, SPIELHOEHE);
  }
  void TearDown() override { destroy_bitmap(LEER); }
  void ZEICHNEN() {
    clear_to_color(SPIELBILDSCHIRM, HINTERGRUND);
    STAKKOANZEIGE();
  }
  int32_t HINTERGRUND = 0;
  BITMAP* LEER = nullptr;  // the frame with nothing in play, for comparison
};

TEST_F(Spielbild, ZellenSitzenImSchacht) {
  const int32_t ROT = FARBE(200, 30, 30);
  // Three lines fill rows 19 to 21. The 5 in the first line is column 0, row 19, hence (120, 176);
  // the 3 in the last is column 2, row 21, hence (136, 192).
  FELDSETZEN({"5........1",
              "..........",
              "1.3......."}, ROT);
  ZEICHNEN();
  EXPECT_TRUE(ZELLEZU(120, 192, 1, ROT));
  EXPECT_TRUE(ZELLEZU(136, 192, 3, ROT));
  EXPECT_TRUE(ZELLEZU(120, 176, 5, ROT));
  EXPECT_TRUE(ZELLEZU(192, 176, 1, ROT));
  EXPECT_TRUE(WIEVORHER(LEER, 128, 192));
}

TEST_F(Spielbild, DieVerstecktenReihenBleibenUnsichtbar) {
  const int32_t ROT = FARBE(200, 30, 30);
  // With 22 lines the index is the row number itself. Rows 0 and 1 are full but would lie at y =
  // 24 to 39, above the shaft, while row 2 is the first visible one at y = 40.
  std::vector<std::string> ZEILEN(22, "..........");
  ZEILEN[0] = "1111111111";
  ZEILEN[1] = "1111111111";
  ZEILEN[2] = "1.........";
  FELDSETZEN(ZEILEN, ROT);
  ZEICHNEN();
  EXPECT_TRUE(ZELLEZU(120, 40, 1, ROT));
  EXPECT_TRUE(WIEVORHER(LEER, 120, 24, 80, 16));
}

TEST_F(Spielbild, FallenderSteinAufBruchteilReiheUndObenAbgeschnitten) {
  // The O's four cells sit in grid columns 2, 3 and rows 2, 3: playfield columns 4, 5.
  const int32_t GELB = OSTEIN.FORM.ZELLE[2][2].FARBE;
  const int32_t T = OSTEIN.FORM.ZELLE[2][2].TEXTUR;
  AKTUELLERSTEIN = OSTEIN;
  AKTUELLERSTEIN.YPOS = 5.5;  // cells at rows 7.5 and 8.5
  ZEICHNEN();
  // Row 7.5 gives 7.5 * 8 = 60 pixels below y = 24. The second check takes the diagonally opposite
  // cell, column 5 and row 8.5.
  EXPECT_TRUE(ZELLEZU(152, 24 + 60, T, GELB));
  EXPECT_TRUE(ZELLEZU(160, 24 + 68, T, GELB));

  AKTUELLERSTEIN.YPOS = -0.75;  // upper cells at row 1.25: only their lowest two pixel rows show
  ZEICHNEN();
  // Row 1.25 starts at y = 34, so the cut at y = 40 leaves texture rows 6 and 7. The lower cells
  // at row 2.25 start at y = 42 and are whole.
  EXPECT_TRUE(ZELLEZU(152, 40, T, GELB, 6));
  EXPECT_TRUE(WIEVORHER(LEER, 152, 32, 16, 8));
  EXPECT_TRUE(ZELLEZU(152, 42, T, GELB));

  AKTUELLERSTEIN.YPOS = -1;  // upper cells at row 1: not drawn at all
  ZEICHNEN();
  EXPECT_TRUE(WIEVORHER(LEER, 152, 32, 16, 8));
  EXPECT_TRUE(ZELLEZU(152, 40, T, GELB));
}

TEST_F(Spielbild, AufgeloesteReihenBlinken) {
  const int32_t BLAU = FARBE(30, 30, 200);
  FELDSETZEN({"1111111111", "2.2.2.2.2."}, BLAU);
  // Row 20 is the upper of the two lines, at y = 184.
  REIHENAUFLOESEN[20] = true;
  AUFLOESENLAEUFT = true;
  // AUFLOESENTIMER -> whether the marked row shows
  const struct {
    int32_t TIMER;
    bool SICHTBAR;
  } FAELLE[] = {{81, true}, {80, true}, {76, true}, {75, true}, {74, false}, {67, false},
                {66, true}, {7, false}, {6, true}, {14, false}, {15, true}, {0, true}};
  for (const auto& F : FAELLE) {
    AUFLOESENTIMER = F.TIMER;
    ZEICHNEN();
    if (F.SICHTBAR)
      EXPECT_TRUE(ZELLEZU(120, 184, 1, BLAU)) << "timer " << F.TIMER;
    else
      EXPECT_TRUE(WIEVORHER(LEER, 120, 184, 80, 8)) << "timer " << F.TIMER;
    EXPECT_TRUE(ZELLEZU(120, 192, 2, BLAU)) << "timer " << F.TIMER;  // unmarked rows never blink
  }
  AUFLOESENLAEUFT = false;
  // 10 lies between 7 and 14, where the row was hidden above; it shows now only because no
  // clearing is running.
  AUFLOESENTIMER = 10;
  ZEICHNEN();
  EXPECT_TRUE(ZELLEZU(120, 184, 1, BLAU));
}

TEST_F(Spielbild, SchattenIstDurchscheinendUndAbschaltbar) {
  SCHATTENSTEIN = OSTEIN;
  SCHATTENSTEIN.YPOS = 18;  // cells in rows 20 and 21, columns 4 and 5
  const int32_t F = OSTEIN.FORM.ZELLE[2][2].FARBE;
  ZEICHNEN();
  const int32_t T = OSTEIN.FORM.ZELLE[2][2].TEXTUR;
  int32_t GETOENT = 0;
  for (int32_t DY = 0; DY < 8; DY++)
    for (int32_t DX = 0; DX < 8; DX++) {
      const int32_t IST = PIXEL(SPIELBILDSCHIRM, 152 + DX, 184 + DY);
      // The square at 80 of 255 over what lies behind, then the texture the same way over that.
      int32_t ERWARTET = MISCHEN(F, PIXEL(LEER, 152 + DX, 184 + DY), 80);
      const int32_t TEXTURPUNKT = getpixel(GLOBALEGRAFIKEN[5 + T], DX, DY);
      if (!MASKIERT(TEXTURPUNKT)) ERWARTET = MISCHEN(TEXTURPUNKT, ERWARTET, 80);
      // Two rounded blends follow one another, so each channel may be off by up to 2.
      EXPECT_NEAR(ROTTEIL(IST), ROTTEIL(ERWARTET), 2);
      EXPECT_NEAR(GRUENTEIL(IST), GRUENTEIL(ERWARTET), 2);
      EXPECT_NEAR(BLAUTEIL(IST), BLAUTEIL(ERWARTET), 2);
      if (IST != ZELLPIXEL(T, F, DX, DY)) GETOENT++;
    }
  // Not one of the 64 pixels may equal the opaque cell, otherwise a ghost drawn solid could pass
  // unnoticed.
  EXPECT_EQ(GETOENT, 64);
  SCHATTENAUS = 1;
  ZEICHNEN();
  EXPECT_TRUE(WIEVORHER(LEER, 120, 40, 80, 160));
}

TEST_F(Spielbild, SchattenVerdecktDenFallendenSteinNicht) {
  SCHATTENSTEIN = OSTEIN;
  SCHATTENSTEIN.YPOS = 10;
  AKTUELLERSTEIN = OSTEIN;
  AKTUELLERSTEIN.YPOS = 10;
  ZEICHNEN();
  // Both pieces cover the same cells, and the comparison is exact, so no trace of the ghost's
  // blending may remain on the falling piece.
  EXPECT_TRUE(ZELLEZU(152, 120, OSTEIN.FORM.ZELLE[2][2].TEXTUR, OSTEIN.FORM.ZELLE[2][2].FARBE));
}

TEST_F(Spielbild, ReserveUndFolge) {
  RESERVESTEIN = LSTEIN;  // cell (3,1) of the L at 56 + 24, 48 + 8 + 4
  STEINFOLGE[0] = ISTEIN;  // cells (1..4, 2) at 56 + 8c - 4, 112 + 16
  STEINFOLGE[1] = OSTEIN;  // cell (2,2) at 48 + 16 - 4, 144 + 16 - 4
  STEINFOLGE[2] = TSTEIN;  // cell (2,1) at 40 + 16, 176 + 8 + 4
  STEINFOLGE[3] = ZSTEIN;  // not shown
  ZEICHNEN();
  EXPECT_TRUE(ZELLEZU(80, 60, LSTEIN.FORM.ZELLE[3][1].TEXTUR, LSTEIN.FORM.ZELLE[3][1].FARBE));
  EXPECT_TRUE(ZELLEZU(60, 128, ISTEIN.FORM.ZELLE[1][2].TEXTUR, ISTEIN.FORM.ZELLE[1][2].FARBE));
  EXPECT_TRUE(ZELLEZU(84, 128, ISTEIN.FORM.ZELLE[4][2].TEXTUR, ISTEIN.FORM.ZELLE[4][2].FARBE));
  EXPECT_TRUE(ZELLEZU(60, 156, OSTEIN.FORM.ZELLE[2][2].TEXTUR, OSTEIN.FORM.ZELLE[2][2].FARBE));
  EXPECT_TRUE(ZELLEZU(56, 188, TSTEIN.FORM.ZELLE[2][1].TEXTUR, TSTEIN.FORM.ZELLE[2][1].FARBE));
  // A new game shows no pieces until its first tick deals them.
  SPIELZURUECKSETZEN(SPIELTYPENDLOS, 1, 0);
  EXPECT_EQ(RESERVESTEIN.ART, 0);
  for (const STEIN& S : STEINFOLGE) EXPECT_EQ(S.ART, 0);
  ZEICHNEN();
  EXPECT_TRUE(WIEVORHER(LEER, 36, 48, 72, 160));
}

TEST_F(Spielbild, SteinFlackertInvertiertWennDieBodenzeitAblaeuft) {
  AKTUELLERSTEIN = OSTEIN;
  AKTUELLERSTEIN.YPOS = 10;
  const int32_t F = OSTEIN.FORM.ZELLE[2][2].FARBE, T = OSTEIN.FORM.ZELLE[2][2].TEXTUR;
  // Only the cell colour is inverted. ZELLEZU still expects the unmasked texture pixels unchanged.
  const int32_t INVERTIERT = makecol32(255 - getr32(F), 255 - getg32(F), 255 - getb32(F));
  BODENBERUEHRT = true;
  // LOCKCOUNTDOWN -> inverted?
  const struct {
    int32_t COUNTDOWN;
    bool INVERS;
  } FAELLE[] = {{60, false}, {59, false}, {58, true}, {1, false}, {0, true}};
  for (const auto& FALL : FAELLE) {
    LOCKCOUNTDOWN = FALL.COUNTDOWN;
    ZEICHNEN();
    EXPECT_TRUE(ZELLEZU(152, 120, T, FALL.INVERS ? INVERTIERT : F)) << "countdown " << FALL.COUNTDOWN;
  }
  BODENBERUEHRT = false;
  // 58 inverted the piece above, so this shows that the countdown has no effect unless the piece
  // touches the ground.
  LOCKCOUNTDOWN = 58;
  ZEICHNEN();
  EXPECT_TRUE(ZELLEZU(152, 120, T, F));
}

TEST_F(Spielbild, TexturAchtInMaskenfarbeZeigtNurDieTextur) {
  // The cell colour is Allegro's own mask colour, so the coloured square must vanish: masked
  // texture pixels let the background through. Texture 8 is picture 5 + 8 = 13.
  FELDSETZEN({"8........."}, makecol32(255, 0, 255));
  ZEICHNEN();
  for (int32_t DY = 0; DY < 8; DY++)
    for (int32_t DX = 0; DX < 8; DX++) {
      const int32_t PUNKT = getpixel(GLOBALEGRAFIKEN[13], DX, DY);
      if (MASKIERT(PUNKT))
        EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 120 + DX, 192 + DY), PIXEL(LEER, 120 + DX, 192 + DY));
      else
        EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 120 + DX, 192 + DY), makecol32(getr32(PUNKT), getg32(PUNKT), getb32(PUNKT)));
    }
}

// The box around every pixel that differs between the screen and VORHER, within the area given.
struct GEBIET {
  int32_t LINKS, OBEN, RECHTS, UNTEN;
};
GEBIET UNTERSCHIED(BITMAP* VORHER, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) {
  // The box starts inside out so that the first differing pixel sets all four sides. X1 and Y1 are
  // exclusive, the returned sides inclusive; without a difference RECHTS and UNTEN stay -1, which
  // fails the lower bounds of the caller.
  GEBIET G = {X1, Y1, -1, -1};
  for (int32_t Y = Y0; Y < Y1; Y++)
    for (int32_t X = X0; X < X1; X++)
      if (PIXEL(SPIELBILDSCHIRM, X, Y) != PIXEL(VORHER, X, Y)) {
        G = {std::min(G.LINKS, X), std::min(G.OBEN, Y), std::max(G.RECHTS, X), std::max(G.UNTEN, Y)};
      }
  return G;
}

// Score, level and lines stand right-aligned above their bottom lines, whatever their width.
TEST_F(Spielbild, ZahlenRechtsbuendigUeberIhrerGrundlinie) {
  const int32_t UNTEN[3] = {70, 110, 150};
  for (int32_t ZEILE = 0; ZEILE < 3; ZEILE++) {
    for (int32_t WERT : {7, 1234567}) {
      int32_t* ZAHL[3] = {&PUNKTZAHL, &LEVEL, &REIHEN};
      // All three are zeroed for each pass, so the reference and the new frame differ in one
      // number only.
      PUNKTZAHL = LEVEL = REIHEN = 0;
      ZEICHNEN();
      BITMAP* VORHER = create_bitmap(SPIELBREITE, SPIELHOEHE);
      blit(SPIELBILDSCHIRM, VORHER, 0, 0, 0, 0, SPIELBREITE, SPIELHOEHE);
      *ZAHL[ZEILE] = WERT;
      ZEICHNEN();
      // Each window spans 35 rows while the lines are 40 apart, so the windows do not overlap: 40
      // to 74, 80 to 114 and 120 to 154.
      const GEBIET G = UNTERSCHIED(VORHER, 208, UNTEN[ZEILE] - 30, 300, UNTEN[ZEILE] + 5);
      destroy_bitmap(VORHER);
      // The one-pixel outline reaches one pixel beyond the text itself.
      EXPECT_GE(G.RECHTS, 283) << "line " << ZEILE << " value " << WERT;
      EXPECT_LE(G.RECHTS, 287) << "line " << ZEILE << " value " << WERT;
      EXPECT_GE(G.UNTEN, UNTEN[ZEILE] - 4) << "line " << ZEILE << " value " << WERT;
      EXPECT_LE(G.UNTEN, UNTEN[ZEILE]) << "line " << ZEILE << " value " << WERT;
    }
  }
}

// T-spin and back-to-back labels: always shown, grey at rest, lit while their timers run.
TEST_F(Spielbild, TSpinUndBackToBackLeuchtenNurMitIhremTimer) {
  TSPINNAME = "T-Spin";
  BTBNAME = "Back-to-Back";
  auto FARBEN = [](int32_t Y) {
    int32_t WEISS = 0, GRAU = 0, BUNT = 0;
    for (int32_t DY = 0; DY < 14; DY++)
      for (int32_t X = 210; X < 296; X++) {
        const int32_t P = PIXEL(SPIELBILDSCHIRM, X, Y + DY);
        WEISS += P == FARBE(255, 255, 255);
        GRAU += P == FARBE(128, 128, 128);
        BUNT += GRUENTEIL(P) == 128 && ROTTEIL(P) != 128 && ROTTEIL(P) == BLAUTEIL(P);
      }
    return std::vector<int32_t>{WEISS, GRAU, BUNT};
  };
  TSPINTIMER = BTBTIMER = 0;
  BTBAKTIV = false;
  ZEICHNEN();
  EXPECT_GT(FARBEN(164)[1], 10);
  EXPECT_EQ(FARBEN(164)[0], 0);
  EXPECT_GT(FARBEN(188)[1], 10);
  BTBAKTIV = true;
  ZEICHNEN();
  EXPECT_GT(FARBEN(188)[0], 10);
  EXPECT_EQ(FARBEN(188)[1], 0);
  TSPINTIMER = 20;  // lit: neither the rest's grey nor its white
  BTBTIMER = 20;
  ZEICHNEN();
  EXPECT_EQ(FARBEN(164)[1], 0);
  EXPECT_EQ(FARBEN(188)[0], 0);
  EXPECT_EQ(FARBEN(188)[1], 0);
  TSPINTIMER = BTBTIMER = 0;
  BTBAKTIV = false;
}

// The two colours a label is drawn in (the most frequent of the pixels it changes: its letters and
// their outline), as 0xRRGGBB.
std::pair<int32_t, int32_t> LABELFARBEN(BITMAP* OHNE, int32_t Y) {
  std::map<int32_t, int32_t> ANZAHL;
  for (int32_t DY = 0; DY < 14; DY++)
    for (int32_t X = 210; X < 296; X++) {
      const int32_t P = PIXEL(SPIELBILDSCHIRM, X, Y + DY);
      if (P != PIXEL(OHNE, X, Y + DY)) ANZAHL[(ROTTEIL(P) << 16) | (GRUENTEIL(P) << 8) | BLAUTEIL(P)]++;
    }
  std::vector<std::pair<int32_t, int32_t>> NACHANZAHL;
  for (const auto& [F, N] : ANZAHL) NACHANZAHL.push_back({N, F});
  std::sort(NACHANZAHL.rbegin(), NACHANZAHL.rend());
  if (NACHANZAHL.size() < 2) return {0, 0};
  return {NACHANZAHL[0].second, NACHANZAHL[1].second};
}

// A lit label reads at least as well as a resting one, at every tick of its pulse: its letters against
// their outline.
TEST_F(Spielbild, LeuchtendeLabelsLesenSichWieRuhende) {
  TSPINNAME = BTBNAME = "";
  ZEICHNEN();
  BITMAP* OHNE = create_bitmap(SPIELBREITE, SPIELHOEHE);
  blit(SPIELBILDSCHIRM, OHNE, 0, 0, 0, 0, SPIELBREITE, SPIELHOEHE);
  TSPINNAME = "T-Spin";
  BTBNAME = "Back-to-Back";
  TSPINTIMER = BTBTIMER = 0;
  BTBAKTIV = false;
  ZEICHNEN();
  const auto [RA, RB] = LABELFARBEN(OHNE, 164);
  const double RUHE = KONTRAST(RA, RB);
  EXPECT_GT(RUHE, 4.0);
  for (int32_t TIMER = 1; TIMER <= 90; TIMER++) {
    TSPINTIMER = BTBTIMER = TIMER;
    ZEICHNEN();
    for (int32_t Y : {164, 188}) {
      const auto [A, B] = LABELFARBEN(OHNE, Y);
      EXPECT_GE(KONTRAST(A, B), RUHE) << "timer " << TIMER << " label at y " << Y;
    }
  }
  TSPINTIMER = BTBTIMER = 0;
  destroy_bitmap(OHNE);
}

}  // namespace
