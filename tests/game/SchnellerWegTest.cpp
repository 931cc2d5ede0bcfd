// The game's shortcuts in drawing and output give the very pictures the library's own routines give:
// the overlay's alpha blend over every alpha value, a busy play screen, and the window picture over a
// run of frames in which only some rows change.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/LevelVerarbeitung.h"
#include "game/SpielAnzeige.h"
#include "game/SpielAnzeigeHilfen.h"
#include "game/SpielstandHilfe.h"

namespace {

// A reproducible stream of 32-bit values.
uint32_t ZUFALL() {
  static uint32_t STAND = 12345;
  STAND = STAND * 1103515245u + 12345u;
  return (STAND >> 8) ^ (STAND << 20);
}

void ZUFALLSBILD(BITMAP* BILD) {
  for (int32_t Y = 0; Y < BILD->h; Y++)
    for (int32_t X = 0; X < BILD->w; X++) reinterpret_cast<uint32_t*>(BILD->line[Y])[X] = ZUFALL();
}

// Raw 32-bit pixels, the alpha byte included: the library's blend clears it, and so must ours.
::testing::AssertionResult GLEICHEPIXEL(BITMAP* A, BITMAP* B) {
  if (A->w != B->w || A->h != B->h) return ::testing::AssertionFailure() << "sizes differ";
  int32_t ABWEICHUNGEN = 0;
  std::string ERSTE;
  for (int32_t Y = 0; Y < A->h; Y++)
    for (int32_t X = 0; X < A->w; X++) {
      const uint32_t PA = reinterpret_cast<uint32_t*>(A->line[Y])[X];
      const uint32_t PB = reinterpret_cast<uint32_t*>(B->line[Y])[X];
      if (PA == PB) continue;
      if (ABWEICHUNGEN++ == 0)
        ERSTE = "(" + std::to_string(X) + ", " + std::to_string(Y) + "): " + std::to_string(PA) + " against " +
                std::to_string(PB);
    }
  if (ABWEICHUNGEN == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ABWEICHUNGEN << " pixels differ, first at " << ERSTE;
}

// Draws with the library alone and with the game's path into two pictures that start alike.
template <typename ZEICHNUNG>
void BEIDEWEGE(BITMAP* VORHER, BITMAP* BIBLIOTHEK, BITMAP* EIGEN, ZEICHNUNG ZEICHNEN) {
  for (bool SCHNELL : {false, true}) {
    SCHNELLERWEG = SCHNELL;
    blit(VORHER, SPIELBILDSCHIRM, 0, 0, 0, 0, SPIELBREITE, SPIELHOEHE);
    ZEICHNEN();
    blit(SPIELBILDSCHIRM, SCHNELL ? EIGEN : BIBLIOTHEK, 0, 0, 0, 0, SPIELBREITE, SPIELHOEHE);
  }
  SCHNELLERWEG = true;
}

class SchnellerWeg : public ::testing::Test {
 protected:
  void SetUp() override {
    SPIELBILDERLADEN();
    LAYERABBAUEN();
    VORHER = create_bitmap(SPIELBREITE, SPIELHOEHE);
    BIBLIOTHEK = create_bitmap(SPIELBREITE, SPIELHOEHE);
    EIGEN = create_bitmap(SPIELBREITE, SPIELHOEHE);
  }
  void TearDown() override {
    LAYERABBAUEN();
    set_clip_rect(SPIELBILDSCHIRM, 0, 0, SPIELBREITE - 1, SPIELHOEHE - 1);
    destroy_bitmap(VORHER);
    destroy_bitmap(BIBLIOTHEK);
    destroy_bitmap(EIGEN);
  }
  BITMAP* VORHER = nullptr;
  BITMAP* BIBLIOTHEK = nullptr;
  BITMAP* EIGEN = nullptr;
};

// Every alpha value from 0 to 255 in every column position, random colours over a random picture
// whose alpha bytes are random too, the mask colour with alpha 0 and with alpha 255, and a clip.
TEST_F(SchnellerWeg, AlphaschichtGleichDerBibliothekBeiJedemAlphawert) {
  BITMAP* SCHICHT = create_bitmap(SPIELBREITE + 1, SPIELHOEHE);
  ZUFALLSBILD(SCHICHT);
  for (int32_t Y = 0; Y < SPIELHOEHE; Y++)
    for (int32_t X = 1; X <= SPIELBREITE; X++) {
      uint32_t& P = reinterpret_cast<uint32_t*>(SCHICHT->line[Y])[X];
      P = (P & 0xFFFFFF) | static_cast<uint32_t>((X + Y) % 256) << 24;
      if (Y % 40 == 7) P = MASK_COLOR_32;                           // skipped: the picture below stays
      if (Y % 40 == 8) P = MASK_COLOR_32 | 0xFF000000u;              // drawn: magenta, fully opaque
      if (Y % 40 == 9) P = static_cast<uint32_t>(X % 2) * 0xFFFFFF;  // transparent black and white
    }
  putpixel(SCHICHT, 0, 0, 0);  // the marker: one still frame
  LAYERHINZUFUEGEN(SCHICHT, "Vordergrund", 0, 0, 0, 0, 0, -1, 1, TILEMAPTYP());
  ZUFALLSBILD(VORHER);
  BEIDEWEGE(VORHER, BIBLIOTHEK, EIGEN, [] { LEVELANZEIGEN(); });
  EXPECT_TRUE(GLEICHEPIXEL(EIGEN, BIBLIOTHEK));
  // The library keeps inside the clip rectangle; so must the shortcut.
  BEIDEWEGE(VORHER, BIBLIOTHEK, EIGEN, [] {
    set_clip_rect(SPIELBILDSCHIRM, 17, 5, 250, 201);
    LEVELANZEIGEN();
    set_clip_rect(SPIELBILDSCHIRM, 0, 0, SPIELBREITE - 1, SPIELHOEHE - 1);
  });
  EXPECT_TRUE(GLEICHEPIXEL(EIGEN, BIBLIOTHEK));
  EXPECT_EQ(getpixel(EIGEN, 10, 100), getpixel(VORHER, 10, 100));
  // The blend is kept and copied while nothing changes; a new picture below, or a new layer in the
  // old one's place with the picture below unchanged, must each be blended afresh.
  for (int32_t RUNDE = 0; RUNDE < 3; RUNDE++) {
    if (RUNDE == 1) ZUFALLSBILD(VORHER);
    if (RUNDE == 2) {
      LAYERENTFERNEN("Vordergrund");
      for (int32_t Y = 0; Y < SPIELHOEHE; Y++)
        for (int32_t X = 1; X <= SPIELBREITE; X++) reinterpret_cast<uint32_t*>(SCHICHT->line[Y])[X] ^= 0x00FF00FFu;
      LAYERHINZUFUEGEN(SCHICHT, "Vordergrund", 0, 0, 0, 0, 0, -1, 1, TILEMAPTYP());
    }
    for (int32_t MAL = 0; MAL < 2; MAL++) {
      BEIDEWEGE(VORHER, BIBLIOTHEK, EIGEN, [] { LEVELANZEIGEN(); });
      EXPECT_TRUE(GLEICHEPIXEL(EIGEN, BIBLIOTHEK)) << "round " << RUNDE << ", time " << MAL;
    }
  }
  LAYERABBAUEN();
  destroy_bitmap(SCHICHT);
}

// A masked layer of random pixels with mask-coloured ones among them, over a random picture: a
// frame the size of the view, larger ones seen from an offset (wrapping right and below, and at
// their very edge) and a smaller one.
TEST_F(SchnellerWeg, MaskierteSchichtGleichDerBibliothek) {
  struct FALL {
    int32_t BREITE, HOEHE;
    double X, Y;
  };
  for (const FALL& F : {FALL{SPIELBREITE, SPIELHOEHE, 0, 0}, FALL{400, 300, 150, 100}, FALL{400, 300, 400, 300},
                        FALL{400, 300, 7, 0}, FALL{200, 120, 0, 0}}) {
    SCOPED_TRACE(std::to_string(F.BREITE) + " x " + std::to_string(F.HOEHE) + " from " + std::to_string(F.X) +
                 ", " + std::to_string(F.Y));
    BITMAP* SCHICHT = create_bitmap(F.BREITE + 1, F.HOEHE);
    ZUFALLSBILD(SCHICHT);
    for (int32_t Y = 0; Y < F.HOEHE; Y++)
      for (int32_t X = 1; X <= F.BREITE; X++) {
        uint32_t& P = reinterpret_cast<uint32_t*>(SCHICHT->line[Y])[X];
        if ((X * 7 + Y * 3) % 5 < 2) P = MASK_COLOR_32;
        if ((X + Y) % 11 == 0) P = MASK_COLOR_32 | 0xFF000000u;  // not the mask colour: drawn
      }
    putpixel(SCHICHT, 0, 0, 0);
    LAYERHINZUFUEGEN(SCHICHT, "Hintergrund", 0, 0, 0, 0, 0, 255, 1, TILEMAPTYP());
    LEVELEINSTELLUNG.BILDPOSX = F.X;
    LEVELEINSTELLUNG.BILDPOSY = F.Y;
    ZUFALLSBILD(VORHER);
    BEIDEWEGE(VORHER, BIBLIOTHEK, EIGEN, [] { LEVELANZEIGEN(); });
    EXPECT_TRUE(GLEICHEPIXEL(EIGEN, BIBLIOTHEK));
    BEIDEWEGE(VORHER, BIBLIOTHEK, EIGEN, [] {
      set_clip_rect(SPIELBILDSCHIRM, 3, 9, 301, 230);
      LEVELANZEIGEN();
      set_clip_rect(SPIELBILDSCHIRM, 0, 0, SPIELBREITE - 1, SPIELHOEHE - 1);
    });
    EXPECT_TRUE(GLEICHEPIXEL(EIGEN, BIBLIOTHEK));
    LAYERABBAUEN();
    destroy_bitmap(SCHICHT);
  }
  LEVELEINSTELLUNG.BILDPOSX = LEVELEINSTELLUNG.BILDPOSY = 0;
}

// A busy game: stack, falling piece between rows and its ghost, hold, queue, a row blinking while it
// is cleared, lit labels, the game background and the overlay.
void BESCHAEFTIGTESSPIEL() {
  static BITMAP* HINTERGRUNDSCHICHT = nullptr;
  if (!HINTERGRUNDSCHICHT) {
    HINTERGRUNDSCHICHT = create_bitmap(SPIELBREITE + 1, SPIELHOEHE);
    putpixel(HINTERGRUNDSCHICHT, 0, 0, 0);
    blit(GLOBALEGRAFIKEN[0], HINTERGRUNDSCHICHT, 0, 0, 1, 0, SPIELBREITE, SPIELHOEHE);
  }
  LAYERHINZUFUEGEN(HINTERGRUNDSCHICHT, "Hintergrund", 0, 0, 0, 0, 0, 255, 1, TILEMAPTYP());
  LAYERHINZUFUEGEN(GLOBALEGRAFIKEN[4], "Vordergrund", 0, 0, 0, 0, 0, -1, 1, TILEMAPTYP());
  LAGERNAME = "Hold";
  FOLGENAME = "Next";
  PUNKTENAME = "Score";
  LEVELNAME = "Level";
  REIHENNAME = "Lines";
  TSPINNAME = "T-Spin";
  BTBNAME = "Back-to-Back";
  FELDSETZEN({"......4...", ".....44..2", "3.3..4.222", "3331166166", "2255111166", "2255476666"},
             FARBE(200, 60, 20));
  STEINEIMSPIEL();
  SCHATTENSTEIN = TSTEIN;
  SCHATTENSTEIN.XPOS = 1;
  SCHATTENSTEIN.YPOS = 12;
  SCHATTENAUS = 0;
  REIHENAUFLOESEN[19] = REIHENAUFLOESEN[20] = true;
  AUFLOESENLAEUFT = true;
  AUFLOESENTIMER = 3;
  TSPINTIMER = 50;
  BTBAKTIV = true;
  PUNKTZAHL = 123456;
}

void SPIELENDE() {
  AUFLOESENLAEUFT = false;
  for (bool& R : REIHENAUFLOESEN) R = false;
  AKTUELLERSTEIN = LEERERSTEIN;
  SCHATTENSTEIN = LEERERSTEIN;
  TSPINTIMER = 0;
  LAYERABBAUEN();
}

TEST_F(SchnellerWeg, BeschaeftigterSpielbildschirmGleichDemAltenWeg) {
  BESCHAEFTIGTESSPIEL();
  ASSERT_NE(GLOBALEGRAFIKEN[4], nullptr) << "the game folder has no overlay";
  clear_to_color(VORHER, makecol(0, 0, 0));
  for (int32_t TIMER : {3, 10}) {  // the clearing rows shown, then hidden
    AUFLOESENTIMER = TIMER;
    BEIDEWEGE(VORHER, BIBLIOTHEK, EIGEN, [] { STAKKOANZEIGE(); });
    EXPECT_TRUE(GLEICHEPIXEL(EIGEN, BIBLIOTHEK)) << "blink timer " << TIMER;
  }
  SPIELENDE();
}

// The scene and the fixed labels are drawn once and kept; each frame starts from them. Every change
// of what they are made of must draw them anew: after each, two frames (the first made anew, the
// second from what was kept) must look as the library draws them all.
BITMAP* FLIESEN = nullptr;  // two tiles, the first animated onto the second each tick

void FLIESENSCHICHT() {
  FLIESEN = create_bitmap(2 * (TILEBREITE + 1), TILEHOEHE);
  clear_to_color(FLIESEN, makecol(0, 0, 0));
  rectfill(FLIESEN, 1, 0, TILEBREITE, TILEHOEHE - 1, makecol(250, 30, 30));
  rectfill(FLIESEN, TILEBREITE + 2, 0, 2 * TILEBREITE + 1, TILEHOEHE - 1, makecol(30, 30, 250));
  putpixel(FLIESEN, 0, 0, makecol(1, 0, 0));  // tile 0: frames 0 and 1, no wait
  LAYERHINZUFUEGEN(FLIESEN, "Fliesen", 1, 1, 1, 0, 0, 100, 1, TILEMAPTYP());
}

TEST_F(SchnellerWeg, StehenderTeilDesSpielbildschirmsFolgtJederAenderung) {
  BESCHAEFTIGTESSPIEL();
  FLIESENSCHICHT();
  struct FALL {
    const char* NAME;
    void (*AENDERN)();
  };
  const FALL FAELLE[] = {
      {"nothing", [] {}},
      {"a tile's animation step", [] { LEVELVERARBEITEN(); }},
      {"a label in another language", [] { PUNKTENAME = "Punkte"; }},
      {"another font", [] { HAUPTFONT = nullptr; }},
      {"the view moved", [] { LEVELEINSTELLUNG.BILDPOSX = 5; }},
      {"the overlay taken away", [] { LAYERENTFERNEN("Vordergrund"); }},
      {"the background taken away", [] { LAYERENTFERNEN("Hintergrund"); }},
      {"another colour to clear to", [] { HINTERGRUNDFARBE = makecol(0, 0, 90); }},
      {"a new stage", [] {
         STEHENDESVERGESSEN();
         HINTERGRUNDFARBE = makecol(0, 0, 0);
       }},
  };
  FONT* SCHRIFT = HAUPTFONT;
  for (const FALL& F : FAELLE) {
    F.AENDERN();
    clear_to_color(VORHER, HINTERGRUNDFARBE);
    for (int32_t MAL = 0; MAL < 2; MAL++) {
      BEIDEWEGE(VORHER, BIBLIOTHEK, EIGEN, [] { STAKKOANZEIGE(); });
      EXPECT_TRUE(GLEICHEPIXEL(EIGEN, BIBLIOTHEK)) << F.NAME << ", frame " << MAL;
    }
  }
  HAUPTFONT = SCHRIFT;
  HINTERGRUNDFARBE = makecol(0, 0, 0);
  LEVELEINSTELLUNG.BILDPOSX = 0;
  SPIELENDE();
  destroy_bitmap(FLIESEN);
}

// The window picture frame by frame: the game's output sends only the rows that changed since the
// last frame, the library's sends all; after every frame the two windows must look the same.
TEST_F(SchnellerWeg, FensterbildGleichWennNurGeaenderteZeilenGehen) {
  BESCHAEFTIGTESSPIEL();
  BITMAP* FENSTER[2] = {create_bitmap(STANDARDBREITE, STANDARDHOEHE), create_bitmap(STANDARDBREITE, STANDARDHOEHE)};
  BITMAP* ALTERBILDSCHIRM = screen;
  screen = FENSTER[1];
  BILDSCHIRMLOESCHEN();
  BILDSCHIRMERSTELLEN();
  clear_to_color(FENSTER[0], makecol(0, 0, 0));
  for (int32_t FRAME = 0; FRAME < 24; FRAME++) {
    AKTUELLERSTEIN.YPOS = 6.4 + FRAME / 4 * 0.25;  // four frames each at the same height
    AUFLOESENTIMER = 3 + FRAME;
    BLENDSTUFE = FRAME == 13 ? 100 : 0;            // one frame in the middle of a fade
    for (int32_t WEG = 0; WEG < 2; WEG++) {
      SCHNELLERWEG = WEG == 1;
      screen = FENSTER[WEG];
      BILDSCHIRMLEEREN(makecol(0, 0, 0));
      STAKKOANZEIGE();
      BILDSCHIRMAKTUALISIEREN();
    }
    SCHNELLERWEG = true;
    ASSERT_TRUE(GLEICHEPIXEL(FENSTER[1], FENSTER[0])) << "frame " << FRAME;
  }
  // A frame like the last one sends nothing: a mark left in the window stays.
  putpixel(FENSTER[1], 5, 5, makecol(1, 2, 3));
  BILDSCHIRMLEEREN(makecol(0, 0, 0));
  STAKKOANZEIGE();
  BILDSCHIRMAKTUALISIEREN();
  EXPECT_EQ(getpixel(FENSTER[1], 5, 5), makecol(1, 2, 3));
  // New buffers (after a change of display mode) show the whole picture again.
  BILDSCHIRMLOESCHEN();
  BILDSCHIRMERSTELLEN();
  BILDSCHIRMLEEREN(makecol(0, 0, 0));
  STAKKOANZEIGE();
  BILDSCHIRMAKTUALISIEREN();
  EXPECT_TRUE(GLEICHEPIXEL(FENSTER[1], FENSTER[0]));
  BILDSCHIRMLOESCHEN();
  BLENDSTUFE = 0;
  screen = ALTERBILDSCHIRM;
  SPIELBILDERERSTELLEN();
  destroy_bitmap(FENSTER[0]);
  destroy_bitmap(FENSTER[1]);
  SPIELENDE();
}

// A change in two places far apart (a piece and its ghost) goes to the window as two small parts:
// the window keeps what it shows beside them and between them.
TEST_F(SchnellerWeg, NurGeaenderteTeileGehenInsFenster) {
  BESCHAEFTIGTESSPIEL();
  BITMAP* FENSTER = create_bitmap(STANDARDBREITE, STANDARDHOEHE);
  BITMAP* ALTERBILDSCHIRM = screen;
  screen = FENSTER;
  BILDSCHIRMLOESCHEN();
  BILDSCHIRMERSTELLEN();
  auto BILDZEIGEN = [](bool AENDERN) {
    BILDSCHIRMLEEREN(makecol(0, 0, 0));
    STAKKOANZEIGE();
    if (AENDERN) {
      rectfill(SPIELBILDSCHIRM, 20, 10, 29, 15, makecol(250, 0, 250));
      rectfill(SPIELBILDSCHIRM, 200, 200, 209, 205, makecol(250, 0, 250));
    }
    BILDSCHIRMAKTUALISIEREN();
  };
  BILDZEIGEN(false);
  const int32_t MARKE = makecol(1, 2, 3);
  // In the changed rows right of the first change and left of the second, and between them.
  const int32_t MARKEN[][2] = {{500, 24}, {100, 404}, {300, 200}, {5, 300}};
  for (const auto& M : MARKEN) putpixel(FENSTER, M[0], M[1], MARKE);
  BILDZEIGEN(true);
  for (const auto& M : MARKEN) EXPECT_EQ(getpixel(FENSTER, M[0], M[1]), MARKE) << M[0] << ", " << M[1];
  // The corners of both changes, doubled in the window.
  const int32_t ECKEN[][2] = {{40, 20}, {59, 31}, {400, 400}, {419, 411}};
  for (const auto& E : ECKEN) EXPECT_EQ(getpixel(FENSTER, E[0], E[1]), makecol(250, 0, 250)) << E[0] << ", " << E[1];
  BILDSCHIRMLOESCHEN();
  screen = ALTERBILDSCHIRM;
  SPIELBILDERERSTELLEN();
  destroy_bitmap(FENSTER);
  SPIELENDE();
}

}  // namespace
