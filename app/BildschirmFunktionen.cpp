#include "app/BildschirmFunktionen.h"

#include <algorithm>
#include <cstring>

#include "platform/BibliotheksArbeit.h"

BITMAP* SPIELBILDSCHIRM = nullptr;
BITMAP* ALLGEMEINERBUFFER = nullptr;
BITMAP* DUNKELBUFFER = nullptr;
int32_t HINTERGRUNDFARBE = 0;
int32_t FENSTERBREITE = STANDARDBREITE;
int32_t FENSTERHOEHE = STANDARDHOEHE;
double BLENDSTUFE = 0;
double BLENDGESCHW = 0;
int32_t VSYNC = 1;
bool SCHNELLERWEG = true;

namespace {

BITMAP* BLENDBILD = nullptr;  // black, drawn over the picture at the fade level

// The picture as last shown (after the fade): rows that are the same need no scaling and no copy,
// and the window keeps them. Allegro's X11 driver repaints an exposed window from its own copy of
// the screen, so nothing is lost by not sending them again. Absent: the next frame shows every row.
BITMAP* GEZEIGT = nullptr;

// The change mark and what the last composed frame was made of.
bool GEAENDERT = true;
double GEZEICHNETESTUFE = -1;
int32_t UNGEZEICHNETEBILDER = 0;
constexpr int32_t LAENGSTEPAUSE = 60;  // frames in a row that may be skipped: a second at 60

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

// A part of the picture, in its own pixels: columns LINKS to RECHTS and rows OBEN to UNTEN, inclusive.
struct AUSSCHNITT {
  int32_t LINKS, OBEN, RECHTS, UNTEN;
  bool operator==(const AUSSCHNITT& B) const {
    return LINKS == B.LINKS && OBEN == B.OBEN && RECHTS == B.RECHTS && UNTEN == B.UNTEN;
  }
};
constexpr AUSSCHNITT VOLLERAUSSCHNITT = {0, 0, SPIELBREITE - 1, SPIELHOEHE - 1};
// A moved piece changes the picture in two places (the piece and its ghost far below it), a score
// in a third: each goes to the window as a part of its own, as small as the change. Changed rows
// closer together than ZEILENLUECKE are one part; beyond HOECHSTEAUSSCHNITTE parts the last one grows.
constexpr int32_t HOECHSTEAUSSCHNITTE = 8;
constexpr int32_t ZEILENLUECKE = 8;

// Whole-number enlargement of part A of a 32-bit picture, drawn X pixels from ZIEL's left edge and Y0
// from its top: each pixel becomes a FAKTOR x FAKTOR square. The window is nearly always a whole
// multiple of 320 x 240 (640 x 480 by default), and this costs a fraction of the library's general
// stretch. Gives the same pixels.
bool GANZZAHLIGVERGROESSERN(BITMAP* QUELLE, BITMAP* ZIEL, int32_t X, int32_t Y0, int32_t FAKTOR,
                             const AUSSCHNITT& A) {
  if (FAKTOR < 2 || bitmap_color_depth(QUELLE) != 32 || bitmap_color_depth(ZIEL) != 32) return false;
  if (!is_memory_bitmap(QUELLE) || !is_memory_bitmap(ZIEL)) return false;
  if (X < 0 || Y0 < 0 || X + QUELLE->w * FAKTOR > ZIEL->w || Y0 + QUELLE->h * FAKTOR > ZIEL->h) return false;
  const size_t ZEILENBYTES = static_cast<size_t>(A.RECHTS - A.LINKS + 1) * FAKTOR * sizeof(uint32_t);
  const int32_t LINKS = X + A.LINKS * FAKTOR;
  for (int32_t Y = A.OBEN; Y <= A.UNTEN; Y++) {
    const uint32_t* QUELLPUNKT = reinterpret_cast<const uint32_t*>(QUELLE->line[Y]);
    const int32_t ZEILE = Y0 + Y * FAKTOR;
    uint32_t* NACH = reinterpret_cast<uint32_t*>(ZIEL->line[ZEILE]) + LINKS;
    for (int32_t SPALTE = A.LINKS; SPALTE <= A.RECHTS; SPALTE++)
      for (int32_t K = 0; K < FAKTOR; K++) *NACH++ = QUELLPUNKT[SPALTE];
    for (int32_t K = 1; K < FAKTOR; K++)
      std::memcpy(reinterpret_cast<uint32_t*>(ZIEL->line[ZEILE + K]) + LINKS,
                  reinterpret_cast<const uint32_t*>(ZIEL->line[ZEILE]) + LINKS, ZEILENBYTES);
  }
  return true;
}

// The picture fills the screen's height at 4:3; wider screens keep black bars left and right. A
// screen narrower than 4:3 (a 5:4 monitor's own size, a window edited by hand) would cut the sides
// off: there the picture fills the width instead, with bars above and below.
struct FENSTERMASS {
  int32_t X, Y, BREITE, HOEHE, FAKTOR;
  bool GANZZAHLIG;
};
FENSTERMASS FENSTERMASSE() {
  const int32_t W = DUNKELBUFFER->w, H = DUNKELBUFFER->h;
  int32_t BREITE = static_cast<int32_t>(static_cast<double>(H) / SPIELHOEHE * SPIELBREITE);
  int32_t HOEHE = H;
  if (BREITE > W) {
    BREITE = W;
    HOEHE = static_cast<int32_t>(static_cast<double>(W) / SPIELBREITE * SPIELHOEHE);
  }
  const int32_t FAKTOR = HOEHE / SPIELHOEHE;
  return {W / 2 - BREITE / 2, H / 2 - HOEHE / 2, BREITE, HOEHE, FAKTOR,
          HOEHE == FAKTOR * SPIELHOEHE && BREITE == FAKTOR * SPIELBREITE};
}

// The whole picture, scaled, with its bars, to the window.
void ALLESZEIGEN() {
  const FENSTERMASS M = FENSTERMASSE();
  const int32_t W = DUNKELBUFFER->w, H = DUNKELBUFFER->h;
  if (M.X > 0) rectfill(DUNKELBUFFER, 0, 0, M.X - 1, H - 1, makecol(0, 0, 0));
  if (M.X + M.BREITE < W) rectfill(DUNKELBUFFER, M.X + M.BREITE, 0, W - 1, H - 1, makecol(0, 0, 0));
  if (M.Y > 0) rectfill(DUNKELBUFFER, 0, 0, W - 1, M.Y - 1, makecol(0, 0, 0));
  if (M.Y + M.HOEHE < H) rectfill(DUNKELBUFFER, 0, M.Y + M.HOEHE, W - 1, H - 1, makecol(0, 0, 0));
  if (!M.GANZZAHLIG ||
      !GANZZAHLIGVERGROESSERN(SPIELBILDSCHIRM, DUNKELBUFFER, M.X, M.Y, M.FAKTOR, VOLLERAUSSCHNITT))
    stretch_blit(SPIELBILDSCHIRM, DUNKELBUFFER, 0, 0, SPIELBREITE, SPIELHOEHE, M.X, M.Y, M.BREITE, M.HOEHE);
  blit(DUNKELBUFFER, screen, 0, 0, 0, 0, W, H);
}

// Only the parts to the window; the bars and everything else there is as the last frame left it.
// False when the window is no whole multiple of the picture: then only the whole picture will do.
bool TEILEZEIGEN(const AUSSCHNITT* TEILE, int32_t ANZAHL) {
  const FENSTERMASS M = FENSTERMASSE();
  if (!M.GANZZAHLIG) return false;
  for (int32_t N = 0; N < ANZAHL; N++) {
    const AUSSCHNITT& A = TEILE[N];
    if (!GANZZAHLIGVERGROESSERN(SPIELBILDSCHIRM, DUNKELBUFFER, M.X, M.Y, M.FAKTOR, A)) return false;
    const int32_t X = M.X + A.LINKS * M.FAKTOR, Y = M.Y + A.OBEN * M.FAKTOR;
    blit(DUNKELBUFFER, screen, X, Y, X, Y, (A.RECHTS - A.LINKS + 1) * M.FAKTOR, (A.UNTEN - A.OBEN + 1) * M.FAKTOR);
  }
  return true;
}

// The first and last pixel of row Y that differ from the picture last shown; false when none does.
bool GEAENDERTESPALTEN(int32_t Y, int32_t& LINKS, int32_t& RECHTS) {
  if (bitmap_color_depth(GEZEIGT) != 32) {
    const size_t BYTES = static_cast<size_t>(SPIELBREITE) * ((bitmap_color_depth(GEZEIGT) + 7) / 8);
    LINKS = 0;
    RECHTS = SPIELBREITE - 1;
    return std::memcmp(SPIELBILDSCHIRM->line[Y], GEZEIGT->line[Y], BYTES) != 0;
  }
  const uint32_t* NEU = reinterpret_cast<const uint32_t*>(SPIELBILDSCHIRM->line[Y]);
  const uint32_t* ALT = reinterpret_cast<const uint32_t*>(GEZEIGT->line[Y]);
  if (std::memcmp(NEU, ALT, SPIELBREITE * sizeof(uint32_t)) == 0) return false;
  for (LINKS = 0; NEU[LINKS] == ALT[LINKS];) LINKS++;
  for (RECHTS = SPIELBREITE - 1; NEU[RECHTS] == ALT[RECHTS];) RECHTS--;
  return true;
}

// The parts in which the picture differs from the one last shown; gives their number, 0 when
// nothing changed. Without the picture last shown: all of it.
int32_t GEAENDERTEAUSSCHNITTE(AUSSCHNITT* TEILE) {
  if (!SCHNELLERWEG || GEZEIGT == nullptr || bitmap_color_depth(SPIELBILDSCHIRM) != bitmap_color_depth(GEZEIGT)) {
    TEILE[0] = VOLLERAUSSCHNITT;
    return 1;
  }
  int32_t ANZAHL = 0;
  for (int32_t Y = 0, LINKS, RECHTS; Y < SPIELHOEHE; Y++) {
    if (!GEAENDERTESPALTEN(Y, LINKS, RECHTS)) continue;
    const bool NEUERTEIL = ANZAHL == 0 || (Y - TEILE[ANZAHL - 1].UNTEN > ZEILENLUECKE && ANZAHL < HOECHSTEAUSSCHNITTE);
    if (NEUERTEIL) {
      TEILE[ANZAHL++] = {LINKS, Y, RECHTS, Y};
      continue;
    }
    AUSSCHNITT& A = TEILE[ANZAHL - 1];
    A = {std::min(A.LINKS, LINKS), A.OBEN, std::max(A.RECHTS, RECHTS), Y};
  }
  return ANZAHL;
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
  BILDGEAENDERT();
}

void BILDSCHIRMLOESCHEN() {
  ALLESNEUZEIGEN();
  FREIGEBEN(SPIELBILDSCHIRM);
  FREIGEBEN(ALLGEMEINERBUFFER);
  FREIGEBEN(DUNKELBUFFER);
  FREIGEBEN(BLENDBILD);
}

void BILDSCHIRMLEEREN(int32_t FARBE) {
  if (SPIELBILDSCHIRM == nullptr) return;
  // The picture is cleared before every frame and mostly covered by the background at once: the
  // library fills it pixel by pixel, a black picture in 32 bits is one memset a line.
  const bool SCHNELL = FARBE == 0 && is_memory_bitmap(SPIELBILDSCHIRM) && bitmap_color_depth(SPIELBILDSCHIRM) == 32 &&
                       SPIELBILDSCHIRM->cl == 0 && SPIELBILDSCHIRM->ct == 0 && SPIELBILDSCHIRM->cr == SPIELBILDSCHIRM->w &&
                       SPIELBILDSCHIRM->cb == SPIELBILDSCHIRM->h;
  if (!SCHNELL) {
    clear_to_color(SPIELBILDSCHIRM, FARBE);
    return;
  }
  for (int32_t Y = 0; Y < SPIELBILDSCHIRM->h; Y++)
    std::memset(SPIELBILDSCHIRM->line[Y], 0, static_cast<size_t>(SPIELBILDSCHIRM->w) * sizeof(uint32_t));
}

void BILDSCHIRMBLENDEN() {
  if (BLENDGESCHW == 0) return;
  BILDGEAENDERT();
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

void EINBLENDEN(int32_t TICKS) {
  BLENDSTUFE = 255;
  BLENDGESCHW = -255.0 / (TICKS > 0 ? TICKS : 1);
  BILDGEAENDERT();
}

void BILDGEAENDERT() { GEAENDERT = true; }

bool BILDFAELLIG() {
  const bool FAELLIG =
      GEAENDERT || BLENDSTUFE != GEZEICHNETESTUFE || GEZEIGT == nullptr || UNGEZEICHNETEBILDER >= LAENGSTEPAUSE;
  if (!FAELLIG) UNGEZEICHNETEBILDER++;
  return FAELLIG;
}

void BILDGEZEICHNET() {
  GEAENDERT = false;
  GEZEICHNETESTUFE = BLENDSTUFE;
  UNGEZEICHNETEBILDER = 0;
}

void BILDSCHIRMAKTUALISIEREN() {
  // A buffer that could not be created (a screen too large for memory) skips the output, not the game.
  if (SPIELBILDSCHIRM == nullptr || DUNKELBUFFER == nullptr || screen == nullptr) return;
  ABDUNKELN();
  AUSSCHNITT TEILE[HOECHSTEAUSSCHNITTE];
  const int32_t ANZAHL = GEAENDERTEAUSSCHNITTE(TEILE);
  if (ANZAHL == 0) return;
  if ((ANZAHL == 1 && TEILE[0] == VOLLERAUSSCHNITT) || !TEILEZEIGEN(TEILE, ANZAHL)) ALLESZEIGEN();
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
  if (GEZEIGT == nullptr) return;
  for (int32_t N = 0; N < ANZAHL; N++)
    blit(SPIELBILDSCHIRM, GEZEIGT, 0, TEILE[N].OBEN, 0, TEILE[N].OBEN, SPIELBREITE, TEILE[N].UNTEN - TEILE[N].OBEN + 1);
}
