#include "app/BildschirmFunktionen.h"

#include <cstring>

#include "platform/BibliotheksArbeit.h"
#include "settings/Einstellungen.h"

BITMAP* SPIELBILDSCHIRM = nullptr;
BITMAP* ALLGEMEINERBUFFER = nullptr;
BITMAP* DUNKELBUFFER = nullptr;
int32_t HINTERGRUNDFARBE = 0;
int32_t FENSTERBREITE = STANDARDBREITE;
int32_t FENSTERHOEHE = STANDARDHOEHE;
double BLENDSTUFE = 0;
double BLENDGESCHW = 0;
bool SCHNELLERWEG = true;

namespace {

BITMAP* BLENDBILD = nullptr;  // black, drawn over the picture at the fade level

// The picture as last shown (after the fade): rows that are the same need no scaling and no copy,
// and the window keeps them. Allegro's X11 driver repaints an exposed window from its own copy of
// the screen, so nothing is lost by not sending them again. Absent: the next frame shows every row.
BITMAP* GEZEIGT = nullptr;

BITMAP* SCHWARZESBILD(int32_t BREITE, int32_t HOEHE, int32_t FARBE) {
  BITMAP* BILD = create_bitmap(BREITE, HOEHE);
  if (BILD != nullptr) clear_to_color(BILD, FARBE);
  return BILD;
}

void FREIGEBEN(BITMAP*& BILD) {
  if (BILD != nullptr) destroy_bitmap(BILD);
  BILD = nullptr;
}

void ABDUNKELN() {
  if (BLENDSTUFE == 0 || BLENDBILD == nullptr) return;
  int32_t STUFE = static_cast<int32_t>(BLENDSTUFE);
  set_trans_blender(STUFE, STUFE, STUFE, STUFE);
  draw_trans_sprite(SPIELBILDSCHIRM, BLENDBILD, 0, 0);
}

// Whole-number enlargement of rows VON to BIS of a 32-bit picture: each pixel becomes a FAKTOR x
// FAKTOR square. The window is nearly always a whole multiple of 320 x 240 (640 x 480 by default),
// and this costs a fraction of the library's general stretch. Gives the same pixels.
bool GANZZAHLIGVERGROESSERN(BITMAP* QUELLE, BITMAP* ZIEL, int32_t X, int32_t FAKTOR, int32_t VON, int32_t BIS) {
  if (FAKTOR < 2 || bitmap_color_depth(QUELLE) != 32 || bitmap_color_depth(ZIEL) != 32) return false;
  if (!is_memory_bitmap(QUELLE) || !is_memory_bitmap(ZIEL)) return false;
  if (X < 0 || X + QUELLE->w * FAKTOR > ZIEL->w || QUELLE->h * FAKTOR > ZIEL->h) return false;
  const size_t ZEILENBYTES = static_cast<size_t>(QUELLE->w) * FAKTOR * sizeof(uint32_t);
  for (int32_t Y = VON; Y <= BIS; Y++) {
    const uint32_t* QUELLPUNKT = reinterpret_cast<const uint32_t*>(QUELLE->line[Y]);
    uint32_t* NACH = reinterpret_cast<uint32_t*>(ZIEL->line[Y * FAKTOR]) + X;
    for (int32_t SPALTE = 0; SPALTE < QUELLE->w; SPALTE++)
      for (int32_t K = 0; K < FAKTOR; K++) *NACH++ = QUELLPUNKT[SPALTE];
    for (int32_t K = 1; K < FAKTOR; K++)
      std::memcpy(reinterpret_cast<uint32_t*>(ZIEL->line[Y * FAKTOR + K]) + X,
                  reinterpret_cast<const uint32_t*>(ZIEL->line[Y * FAKTOR]) + X, ZEILENBYTES);
  }
  return true;
}

// The picture fills the screen's height at 4:3; wider screens keep black bars left and right.
// Scales rows VON to BIS of the picture and gives the rows of DUNKELBUFFER that changed.
void SKALIEREN(int32_t VON, int32_t BIS, int32_t& OBEN, int32_t& UNTEN) {
  int32_t H = DUNKELBUFFER->h;
  int32_t W = DUNKELBUFFER->w;
  int32_t BREITE = static_cast<int32_t>(static_cast<double>(H) / SPIELHOEHE * SPIELBREITE);
  int32_t X = W / 2 - BREITE / 2;
  OBEN = 0;
  UNTEN = H;
  // Only the bars need black: the picture covers the rest (clearing all of a large window every
  // frame costs as much as the scaling).
  if (X > 0) rectfill(DUNKELBUFFER, 0, 0, X - 1, H - 1, makecol(0, 0, 0));
  if (X + BREITE < W) rectfill(DUNKELBUFFER, X + BREITE, 0, W - 1, H - 1, makecol(0, 0, 0));
  const int32_t FAKTOR = H / SPIELHOEHE;
  const bool GANZZAHLIG = H % SPIELHOEHE == 0 && BREITE == FAKTOR * SPIELBREITE;
  if (GANZZAHLIG && GANZZAHLIGVERGROESSERN(SPIELBILDSCHIRM, DUNKELBUFFER, X, FAKTOR, VON, BIS)) {
    OBEN = VON * FAKTOR;
    UNTEN = (BIS + 1) * FAKTOR;
    return;
  }
  stretch_blit(SPIELBILDSCHIRM, DUNKELBUFFER, 0, 0, SPIELBREITE, SPIELHOEHE, X, 0, BREITE, H);
}

// The rows VON to BIS in which the picture differs from the one last shown; false when none does.
bool GEAENDERTEZEILEN(int32_t& VON, int32_t& BIS) {
  VON = 0;
  BIS = SPIELHOEHE - 1;
  if (!SCHNELLERWEG || GEZEIGT == nullptr || bitmap_color_depth(SPIELBILDSCHIRM) != bitmap_color_depth(GEZEIGT))
    return true;
  const size_t BYTES = static_cast<size_t>(SPIELBREITE) * ((bitmap_color_depth(GEZEIGT) + 7) / 8);
  auto GLEICH = [BYTES](int32_t Y) { return std::memcmp(SPIELBILDSCHIRM->line[Y], GEZEIGT->line[Y], BYTES) == 0; };
  while (VON < SPIELHOEHE && GLEICH(VON)) VON++;
  if (VON == SPIELHOEHE) return false;
  while (GLEICH(BIS)) BIS--;
  return true;
}

void ALLESNEUZEIGEN() {
  if (GEZEIGT != nullptr) destroy_bitmap(GEZEIGT);
  GEZEIGT = nullptr;
}

}  // namespace

void BILDSCHIRMERSTELLEN() {
  HINTERGRUNDFARBE = makecol(0, 0, 0);
  SPIELBILDSCHIRM = SCHWARZESBILD(SPIELBREITE, SPIELHOEHE, HINTERGRUNDFARBE);
  ALLGEMEINERBUFFER = SCHWARZESBILD(SPIELBREITE, SPIELHOEHE, makecol(0, 0, 0));
  if (screen != nullptr) DUNKELBUFFER = SCHWARZESBILD(screen->w, screen->h, makecol(0, 0, 0));
  BLENDBILD = SCHWARZESBILD(SPIELBREITE, SPIELHOEHE, makecol(0, 0, 0));
  if (screen != nullptr) clear_to_color(screen, makecol(0, 0, 0));
  ALLESNEUZEIGEN();
}

void BILDSCHIRMLOESCHEN() {
  ALLESNEUZEIGEN();
  FREIGEBEN(SPIELBILDSCHIRM);
  FREIGEBEN(ALLGEMEINERBUFFER);
  FREIGEBEN(DUNKELBUFFER);
  FREIGEBEN(BLENDBILD);
}

void BILDSCHIRMLEEREN(int32_t FARBE) {
  if (SPIELBILDSCHIRM != nullptr) clear_to_color(SPIELBILDSCHIRM, FARBE);
}

void BILDSCHIRMBLENDEN() {
  if (BLENDGESCHW == 0) return;
  double STUFE = BLENDSTUFE + BLENDGESCHW;
  if (STUFE >= 255) {
    BLENDSTUFE = 255;
    BLENDGESCHW = 0;
  } else if (STUFE <= 0) {
    BLENDSTUFE = 0;
    BLENDGESCHW = 0;
  } else {
    BLENDSTUFE = STUFE;
  }
}

void BILDSCHIRMAKTUALISIEREN() {
  // A buffer that could not be created (a screen too large for memory) skips the output, not the game.
  if (SPIELBILDSCHIRM == nullptr || DUNKELBUFFER == nullptr || screen == nullptr) return;
  ABDUNKELN();
  int32_t VON, BIS, OBEN, UNTEN;
  if (!GEAENDERTEZEILEN(VON, BIS)) return;
  SKALIEREN(VON, BIS, OBEN, UNTEN);
  blit(DUNKELBUFFER, screen, 0, OBEN, 0, OBEN, DUNKELBUFFER->w, UNTEN - OBEN);
  // The X library would keep the picture until the next tick reads events: a key would show a whole
  // tick late. Sent now, it is on screen within the tick that handled the key.
  BILDSENDEN();
  // A window has no retrace. Without the library's timer, Allegro's X11 vsync() waits until the
  // X server has drawn what it was sent, which keeps frames from piling up in the server. Before the
  // copy it held back the new picture; after it, it waits for that picture. vsync() needs a graphics
  // driver.
  if (VSYNC != 0 && gfx_driver != nullptr) vsync();
  if (!SCHNELLERWEG) return;
  if (GEZEIGT == nullptr) GEZEIGT = create_bitmap(SPIELBREITE, SPIELHOEHE);
  if (GEZEIGT != nullptr) blit(SPIELBILDSCHIRM, GEZEIGT, 0, VON, 0, VON, SPIELBREITE, BIS - VON + 1);
}
