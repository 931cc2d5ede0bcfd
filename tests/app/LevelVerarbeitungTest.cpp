/*
 * Layers built from generated bitmaps are put in the global layer list, advanced with
 * LEVELVERARBEITEN and drawn by LEVELANZEIGEN, and then single pixels of SPIELBILDSCHIRM are
 * compared with the colours expected. The layer list, LEVELEINSTELLUNG and the screen bitmap are
 * shared globals, so the fixture resets the view before each test and empties the list after it. A
 * tick only moves animations and the view; nothing reaches the screen bitmap until the next
 * ZEICHNEN, so each check needs a draw after the last tick.
 */
#include <gtest/gtest.h>

#include "app/LevelVerarbeitung.h"
#include "platform/Plattform.h"
#include "game/SpielAnzeigeHilfen.h"

namespace {

// Colours depend on the pixel layout Allegro chose, so they are made after it started.
int32_t ROT() { return FARBE(200, 0, 0); }
int32_t BLAU() { return FARBE(0, 0, 200); }
int32_t GRUEN() { return FARBE(0, 200, 0); }
int32_t MAGENTA() { return FARBE(255, 0, 255); }

// A full-screen picture layer: the marker column at x 0 holds MARKER, the visible part FARBE.
BITMAP* BILD(int32_t FARBEINNEN, int32_t MARKER = 0, int32_t HOEHE = 240) {
  // 321 is the marker column plus 320 visible pixels, so screen x is bitmap x + 1. A height of 480
  // stacks two 240-line frames.
  BITMAP* B = create_bitmap(321, HOEHE);
  clear_to_color(B, FARBEINNEN);
  // The rest of column 0 gets a near-black that no test expects, so a leak of that column onto the
  // screen fails a comparison. The marker pixel must be set after this line, which would otherwise
  // overwrite it.
  vline(B, 0, 0, HOEHE - 1, FARBE(9, 9, 9));
  putpixel(B, 0, 0, MARKER);
  return B;
}

// The zeros and the empty tile map make this a plain picture layer without tiles or offset. A
// TRANSPARENZ of 255 draws masked, -1 takes each pixel's own alpha, and a value between, such as
// 128, blends the whole layer evenly.
void BILDLAYER(BITMAP* B, const char* NAME, int32_t TRANSPARENZ = 255, uint16_t PRIORITAET = 1) {
  LAYERHINZUFUEGEN(B, NAME, 0, 0, 0, 0, 0, TRANSPARENZ, PRIORITAET, TILEMAPTYP());
}

// The fixture owns every bitmap passed through MERKEN. Layers work on the caller's bitmap, not on
// a copy: a marker changed after the layer was added still takes effect.
class Szene : public ::testing::Test {
 protected:
  void SetUp() override {
    SPIELBILDERERSTELLEN();
    LEVELEINSTELLUNG = {320, 240, 0, 0, 0, 0};
  }
  void TearDown() override {
    // The layers go first because they still point at the bitmaps destroyed next.
    LAYERABBAUEN();
    for (BITMAP* B : BILDER) destroy_bitmap(B);
  }
  BITMAP* MERKEN(BITMAP* B) {
    BILDER.push_back(B);
    return B;
  }
  void ZEICHNEN() {
    // Cleared first, so that a pixel left from an earlier draw cannot satisfy a check.
    clear_to_color(SPIELBILDSCHIRM, 0);
    LEVELANZEIGEN();
  }
  std::vector<BITMAP*> BILDER;
};

TEST_F(Szene, SchwarzerMarkerIstStillUndDieMarkerspalteBleibtUnsichtbar) {
  BILDLAYER(MERKEN(BILD(BLAU())), "Hintergrund");
  for (int32_t TICK = 0; TICK < 100; TICK++) LEVELVERARBEITEN();
  ZEICHNEN();
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 0, 0), BLAU());
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 319, 239), BLAU());
  EXPECT_TRUE(LAYERKOPF->LAYERDATEN.ANIMATION.empty());
}

TEST_F(Szene, ZweiFramesWechselnAlleDreissigTicks) {
  // In these tests a marker with red 1 goes with two frames, and its green is the ticks per frame
  // less one: 29 means 30 ticks.
  BITMAP* B = MERKEN(BILD(ROT(), FARBE(1, 29, 0), 480));
  rectfill(B, 1, 240, 320, 479, GRUEN());
  BILDLAYER(B, "Hintergrund");
  // Ticks after the layer was added -> the half on screen.
  const struct {
    // Total ticks since the layer was added, not ticks since the previous case; GETICKT carries
    // over. The pairs 29/30 and 59/60 enclose a change from both sides.
    int32_t TICKS;
    int32_t FARBE;
  } FAELLE[] = {{0, ROT()}, {29, ROT()}, {30, GRUEN()}, {59, GRUEN()}, {60, ROT()}, {90, GRUEN()}};
  int32_t GETICKT = 0;
  for (const auto& F : FAELLE) {
    for (; GETICKT < F.TICKS; GETICKT++) LEVELVERARBEITEN();
    ZEICHNEN();
    EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 160, 120), F.FARBE) << "after " << F.TICKS << " ticks";
    EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 319, 239), F.FARBE) << "after " << F.TICKS << " ticks";
  }
}

TEST_F(Szene, DieAnimationFolgtDemMarkerVonHeute) {
  BITMAP* B = MERKEN(BILD(ROT(), FARBE(1, 0, 0), 480));
  rectfill(B, 1, 240, 320, 479, GRUEN());
  BILDLAYER(B, "Hintergrund");
  LEVELVERARBEITEN();  // a wait of 0 ticks: the second frame at once
  ZEICHNEN();
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 10, 10), GRUEN());
  putpixel(B, 0, 0, FARBE(1, 2, 0));  // from now on three ticks per frame
  LEVELVERARBEITEN();                 // the old wait has run out: back to the first frame
  // The marker is read again at the frame change, so the new green of 2 is now the wait. Two ticks
  // use it up with red still showing, and the third brings green.
  EXPECT_EQ(LAYERKOPF->LAYERDATEN.ANIMATION[0].WARTEN, 2);
  LEVELVERARBEITEN();
  LEVELVERARBEITEN();
  ZEICHNEN();
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 10, 10), ROT());
  LEVELVERARBEITEN();
  ZEICHNEN();
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 10, 10), GRUEN());
}

TEST_F(Szene, PrioritaetenUndEinfuegereihenfolge) {
  // Added first but drawn last: the second pass comes after all of the first.
  BITMAP* OBEN = MERKEN(BILD(MAGENTA()));
  rectfill(OBEN, 1, 0, 10, 239, GRUEN());
  BILDLAYER(OBEN, "Oben", 255, 2);
  BILDLAYER(MERKEN(BILD(ROT())), "Erster");
  BITMAP* ZWEITER = MERKEN(BILD(MAGENTA()));
  rectfill(ZWEITER, 1, 0, 100, 239, BLAU());
  BILDLAYER(ZWEITER, "Zweiter");
  // Priority 4 belongs to neither drawing pass, so this full blue picture must not cover the red
  // at x 200.
  BILDLAYER(MERKEN(BILD(BLAU())), "Nie", 255, 4);
  ZEICHNEN();
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 5, 100), GRUEN());
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 50, 100), BLAU());
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 200, 100), ROT());
}

TEST_F(Szene, DreiMischarten) {
  BILDLAYER(MERKEN(BILD(FARBE(0, 0, 200))), "Hintergrund");
  // Masked: magenta lets the background through.
  BITMAP* MASKE = MERKEN(BILD(MAGENTA()));
  rectfill(MASKE, 1, 0, 100, 79, ROT());
  BILDLAYER(MASKE, "Maske");
  // Uniform 128: half strength over the background.
  BITMAP* HALB = MERKEN(BILD(MAGENTA()));
  rectfill(HALB, 1, 80, 320, 159, FARBE(200, 200, 0));
  BILDLAYER(HALB, "Halb", 128);
  // Per-pixel alpha: opaque, clear and half.
  BITMAP* ALPHA = MERKEN(BILD(FARBEALPHA(0, 0, 0, 0)));
  rectfill(ALPHA, 1, 160, 100, 239, FARBEALPHA(0, 200, 0, 255));
  rectfill(ALPHA, 201, 160, 320, 239, FARBEALPHA(0, 200, 0, 128));
  BILDLAYER(ALPHA, "Vordergrund", -1);
  ZEICHNEN();
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 50, 40), ROT());
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 200, 40), FARBE(0, 0, 200));
  // 200 * 128 / 255 is about 100, and the blue below keeps 200 * 127 / 255, also about 100. The
  // tolerance of 2 allows for rounding in the blender.
  const int32_t H = PIXEL(SPIELBILDSCHIRM, 200, 120);
  EXPECT_NEAR(ROTTEIL(H), 100, 2);
  EXPECT_NEAR(GRUENTEIL(H), 100, 2);
  EXPECT_NEAR(BLAUTEIL(H), 100, 2);
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 50, 200), FARBE(0, 200, 0));
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 150, 200), FARBE(0, 0, 200));
  const int32_t A = PIXEL(SPIELBILDSCHIRM, 250, 200);
  EXPECT_NEAR(GRUENTEIL(A), 100, 2);
  EXPECT_NEAR(BLAUTEIL(A), 100, 2);
}

TEST_F(Szene, EntfernenNachNamen) {
  EXPECT_FALSE(LAYERENTFERNEN("Vordergrund"));
  BILDLAYER(MERKEN(BILD(ROT())), "Hintergrund");
  BILDLAYER(MERKEN(BILD(BLAU())), "Vordergrund");
  // Names are compared with case, so this must leave the layer in place for the next line to
  // remove.
  EXPECT_FALSE(LAYERENTFERNEN("vordergrund"));
  EXPECT_TRUE(LAYERENTFERNEN("Vordergrund"));
  EXPECT_FALSE(LAYERENTFERNEN("Vordergrund"));
  ZEICHNEN();
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 10, 10), ROT());
}

TEST_F(Szene, HintergrundErsetzenLaesstDenVordergrundObenAuf) {
  BILDLAYER(MERKEN(BILD(ROT())), "Hintergrund");
  BITMAP* VORNE = MERKEN(BILD(MAGENTA()));
  rectfill(VORNE, 1, 0, 10, 10, GRUEN());
  BILDLAYER(VORNE, "Vordergrund", 255, 2);
  HINTERGRUNDERSETZEN(MERKEN(BILD(BLAU())));
  int32_t ANZAHL = 0;
  for (LAYERLISTELEM* E = LAYERKOPF; E; E = E->NAECHSTER) ANZAHL++;
  // Still two: the new background took the place of the old one instead of joining it.
  EXPECT_EQ(ANZAHL, 2);
  ZEICHNEN();
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 5, 5), GRUEN());
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 100, 100), BLAU());
}

TEST_F(Szene, AnsichtKlemmtOhneWrapUndWiederholtMitWrap) {
  // Without wrap the view stops at level width less screen width: 640 - 320 = 320, so 400 becomes
  // 320 and -5 becomes 0.
  LEVELEINSTELLUNG = {640, 240, -5, 0, 0, 0};
  LEVELVERARBEITEN();
  EXPECT_EQ(LEVELEINSTELLUNG.BILDPOSX, 0);
  LEVELEINSTELLUNG.BILDPOSX = 400;
  LEVELVERARBEITEN();
  EXPECT_EQ(LEVELEINSTELLUNG.BILDPOSX, 320);
  // Nonzero values in the last two fields turn on wrapping by the level size: -5 + 640 = 635 and
  // 500 - 480 = 20.
  LEVELEINSTELLUNG = {640, 480, -5, 500, 3, 3};
  LEVELVERARBEITEN();
  EXPECT_EQ(LEVELEINSTELLUNG.BILDPOSX, 635);
  EXPECT_EQ(LEVELEINSTELLUNG.BILDPOSY, 20);
}

TEST_F(Szene, VersetzterBildausschnittWiederholtSich) {
  BITMAP* B = MERKEN(BILD(ROT()));
  rectfill(B, 1, 0, 10, 239, GRUEN());
  // With an offset of 315, screen x 0 shows visible column 315, and the picture starts again at
  // 320 - 315 = 5. The ten green columns therefore fill screen x 5 to 14.
  LAYERHINZUFUEGEN(B, "Hintergrund", 0, 0, 0, 315, 0, 255, 1, TILEMAPTYP());
  ZEICHNEN();
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 0, 0), ROT());
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 5, 0), GRUEN());
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 14, 0), GRUEN());
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 15, 0), ROT());
}

// Tile set: tile 0 plain red, tile 1 animated over tiles 1 and 2 (blue, green), two ticks each.
TEST_F(Szene, TilesMitAnimation) {
  BITMAP* SET = MERKEN(create_bitmap(272, 16));
  clear_to_color(SET, 0);
  int32_t X, Y;
  TILEZUPOS(0, X, Y);
  rectfill(SET, X, Y, X + 15, Y + 15, ROT());
  TILEZUPOS(1, X, Y);
  EXPECT_EQ(X, 18);
  rectfill(SET, X, Y, X + 15, Y + 15, BLAU());
  // Each tile has its marker in the column to its left, here x 17. Tile 0 keeps the black from the
  // clearing and stands still, which is why only one animation is expected.
  putpixel(SET, X - 1, Y, FARBE(1, 1, 0));
  TILEZUPOS(2, X, Y);
  rectfill(SET, X, Y, X + 15, Y + 15, GRUEN());
  TILEMAPTYP KARTE(2, std::vector<TILE>(1, TILE{0, 0}));
  // The first index is the column: this tile appears at screen x 16, and x 32 is column 0 again.
  KARTE[1][0].ANZEIGE = 1;
  LAYERHINZUFUEGEN(SET, "Tiles", 1, 2, 1, 0, 0, 255, 1, KARTE);
  ASSERT_EQ(LAYERKOPF->LAYERDATEN.ANIMATION.size(), 1u);
  ZEICHNEN();
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 0, 0), ROT());
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 16, 0), BLAU());
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 32, 230), ROT());  // the map repeats in both directions
  LEVELVERARBEITEN();
  LEVELVERARBEITEN();
  ZEICHNEN();
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 16, 0), GRUEN());
  LEVELVERARBEITEN();
  LEVELVERARBEITEN();
  ZEICHNEN();
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 16, 0), BLAU());
}

// The shipped overlay over the shipped background: each pixel blended by its own alpha.
TEST_F(Szene, UeberlageDesSpielsMitEigenemAlpha) {
  PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
  BITMAP* HINTEN = MERKEN(load_bitmap(DATENPFAD("graphics\\Stakko-Main_BG.tga").c_str(), nullptr));
  BITMAP* VORNE = MERKEN(load_bitmap(DATENPFAD("graphics\\Stakko-Overlay.tga").c_str(), nullptr));
  ASSERT_NE(HINTEN, nullptr);
  ASSERT_NE(VORNE, nullptr);
  BITMAP* LAYERBILD = MERKEN(create_bitmap(321, 240));
  putpixel(LAYERBILD, 0, 0, FARBE(0, 0, 0));
  // The background file has no marker column, so it is copied one pixel to the right. The overlay
  // brings its own and is used as loaded.
  blit(HINTEN, LAYERBILD, 0, 0, 1, 0, 320, 240);
  BILDLAYER(LAYERBILD, "Hintergrund");
  BILDLAYER(VORNE, "Vordergrund", -1);
  ZEICHNEN();
  int32_t GEPRUEFT = 0;
  for (int32_t Y = 0; Y < 240; Y += 7)
    for (int32_t X = 0; X < 320; X += 7) {
      const int32_t V = getpixel(VORNE, X + 1, Y), H = getpixel(HINTEN, X, Y);
      const int32_t A = geta32(V);
      // Expected channel value: O over U by alpha A. With O 200, U 0 and A 128 it gives 100.
      auto KANAL = [A](int32_t O, int32_t U) { return U + (O - U) * A / 255; };
      const int32_t IST = PIXEL(SPIELBILDSCHIRM, X, Y);
      ASSERT_NEAR(ROTTEIL(IST), KANAL(getr32(V), getr32(H)), 2) << X << "," << Y << " alpha " << A;
      ASSERT_NEAR(BLAUTEIL(IST), KANAL(getb32(V), getb32(H)), 2) << X << "," << Y << " alpha " << A;
      // Counts only partly transparent samples, because fully clear or opaque ones would not show
      // whether blending works.
      GEPRUEFT += A > 0 && A < 255;
    }
  EXPECT_GT(GEPRUEFT, 100);  // the overlay really is translucent in places
}

}  // namespace
