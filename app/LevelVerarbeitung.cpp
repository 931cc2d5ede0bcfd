#include "app/LevelVerarbeitung.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/BildschirmFunktionen.h"

LAYERLISTELEM* LAYERKOPF = nullptr;
LEVELEINSTELLUNGTYP LEVELEINSTELLUNG = {320, 240, 0, 0, 0, 0};

namespace {

// Counts every change of the scene: a layer added or removed, a frame step of a picture layer or of
// a tile. A remembered blend is valid only at the count it was made at.
uint64_t SZENENSTAND = 0;

// The overlay's alpha blend over a still background gives the same picture every frame, and costs
// more than all the rest of the play screen. So the picture before and after the blend are kept;
// while the scene is unchanged and the picture below is byte for byte the one kept, the result is
// copied instead of blended again. (A layer's picture is never changed while it is in the scene: its
// owner removes the layer first.)
struct MISCHUNG {
  BITMAP* VORHER = nullptr;
  BITMAP* NACHHER = nullptr;
  const LAYER* SCHICHT = nullptr;
  uint64_t STAND = 0;
  double X = 0, Y = 0;
  bool GUELTIG = false;
};
MISCHUNG GEMERKT;

// Red and green of a marker pixel; pixels outside the picture read as "no marker".
void MARKERLESEN(BITMAP* BILD, int32_t X, int32_t Y, int32_t& ROT, int32_t& GRUEN) {
  ROT = 0;
  GRUEN = 0;
  if (!BILD || X < 0 || Y < 0 || X >= BILD->w || Y >= BILD->h) return;
  const int32_t FARBE = getpixel(BILD, X, Y);
  ROT = getr_depth(bitmap_color_depth(BILD), FARBE);
  GRUEN = getg_depth(bitmap_color_depth(BILD), FARBE);
}

// The view of frame FRAME of a picture layer: the marker column is never part of it.
void FRAMEANSICHTSETZEN(LAYER& L, int32_t FRAME) {
  SZENENSTAND++;
  if (L.AKTUELL) destroy_bitmap(L.AKTUELL);
  L.AKTUELL = nullptr;
  if (!L.GRAFIK || L.GRAFIK->w < 2) return;
  int32_t ROT, GRUEN;
  MARKERLESEN(L.GRAFIK, 0, 0, ROT, GRUEN);
  const int32_t H = L.GRAFIK->h / (ROT + 1);
  if (H < 1) return;
  L.AKTUELL = create_sub_bitmap(L.GRAFIK, 1, FRAME * H, L.GRAFIK->w - 1, H);
}

void TILEANIMATIONLESEN(LAYER& L) {
  for (int32_t Y = 0; Y < L.GRAFIK->h; Y += TILEHOEHE) {
    for (int32_t X = 0; X < TILESETBREITE * (TILEBREITE + 1) && X < L.GRAFIK->w; X += TILEBREITE + 1) {
      int32_t ROT, GRUEN;
      MARKERLESEN(L.GRAFIK, X, Y, ROT, GRUEN);
      if (ROT == 0) continue;
      const uint16_t NR = static_cast<uint16_t>((Y / TILEHOEHE) * TILESETBREITE + X / (TILEBREITE + 1));
      L.ANIMATION.push_back({NR, 0, GRUEN});
    }
  }
}

void LAYERFREIGEBEN(LAYERLISTELEM* ELEM) {
  SZENENSTAND++;
  if (ELEM->LAYERDATEN.AKTUELL) destroy_bitmap(ELEM->LAYERDATEN.AKTUELL);
  delete ELEM;
}

// One frame step of an animation entry; the marker is read anew so a changed marker takes effect.
void ANIMATIONSCHRITT(ANIMFRAME& A, int32_t ROT, int32_t GRUEN) {
  BILDGEAENDERT();
  SZENENSTAND++;
  A.WARTEN = GRUEN;
  A.FRAME++;
  if (ROT < A.FRAME) A.FRAME = 0;
}

void BILDANIMIEREN(LAYER& L) {
  ANIMFRAME& A = L.ANIMATION[0];
  if (--A.WARTEN >= 0) return;
  int32_t ROT, GRUEN;
  MARKERLESEN(L.GRAFIK, 0, 0, ROT, GRUEN);
  ANIMATIONSCHRITT(A, ROT, GRUEN);
  FRAMEANSICHTSETZEN(L, A.FRAME);
}

void TILESANIMIEREN(LAYER& L) {
  for (ANIMFRAME& A : L.ANIMATION) {
    if (--A.WARTEN >= 0) continue;
    int32_t X, Y, ROT, GRUEN;
    TILEZUPOS(A.TILE, X, Y);
    MARKERLESEN(L.GRAFIK, X - 1, Y, ROT, GRUEN);
    ANIMATIONSCHRITT(A, ROT, GRUEN);
  }
}

void ANSICHTREGEL(double& POS, double GROESSE, int32_t WRAP, double SICHTBAR) {
  if (WRAP < 3) {
    if (POS < 0) POS = 0;
    if (POS > GROESSE - SICHTBAR) POS = GROESSE - SICHTBAR;
  } else {
    if (POS < 0) POS += GROESSE;
    if (POS > GROESSE - 1) POS -= GROESSE;
  }
}

// The frame is repeated once to the right and below, so an offset view still fills the buffer: up
// to four pieces of it, each put at its place in the 320 x 240 view.
struct STUECK {
  int32_t QX, QY, ZX, ZY, W, H;
};
int32_t BILDSTUECKE(BITMAP* V, const LAYER& L, STUECK* S) {
  double LX = LEVELEINSTELLUNG.BILDPOSX + L.XPOS;
  double LY = LEVELEINSTELLUNG.BILDPOSY + L.YPOS;
  if (LX > V->w) LX = static_cast<int32_t>(LX) % V->w;
  if (LY > V->h) LY = static_cast<int32_t>(LY) % V->h;
  const int32_t IX = static_cast<int32_t>(LX), IY = static_cast<int32_t>(LY);
  const int32_t RW = V->w - IX, RH = V->h - IY;
  int32_t ANZAHL = 0;
  S[ANZAHL++] = {IX, IY, 0, 0, SPIELBREITE, SPIELHOEHE};
  if (RW < SPIELBREITE) S[ANZAHL++] = {0, IY, RW, 0, SPIELBREITE - RW, SPIELHOEHE};
  if (RH < SPIELHOEHE) S[ANZAHL++] = {IX, 0, 0, RH, SPIELBREITE, SPIELHOEHE - RH};
  if (RW < SPIELBREITE && RH < SPIELHOEHE) S[ANZAHL++] = {0, 0, RW, RH, SPIELBREITE - RW, SPIELHOEHE - RH};
  return ANZAHL;
}

void BILDRENDERN(const LAYER& L, BITMAP* ZIEL) {
  BITMAP* V = L.AKTUELL;
  if (!V) return;
  STUECK S[4];
  const int32_t ANZAHL = BILDSTUECKE(V, L, S);
  for (int32_t N = 0; N < ANZAHL; N++) blit(V, ZIEL, S[N].QX, S[N].QY, S[N].ZX, S[N].ZY, S[N].W, S[N].H);
}

// The tile number a map cell shows now: an animated tile shows the frame its entry has reached.
int32_t ANGEZEIGTESTILE(const LAYER& L, uint16_t NR) {
  int32_t X, Y, ROT, GRUEN;
  TILEZUPOS(NR, X, Y);
  MARKERLESEN(L.GRAFIK, X - 1, Y, ROT, GRUEN);
  if (ROT == 0) return NR;
  for (const ANIMFRAME& A : L.ANIMATION)
    if (A.TILE == NR) return NR + A.FRAME;
  return NR;
}

void TILESRENDERN(const LAYER& L, BITMAP* ZIEL) {
  if (L.XTILES <= 0 || L.YTILES <= 0 || !L.GRAFIK) return;
  const int32_t LX = static_cast<int32_t>(LEVELEINSTELLUNG.BILDPOSX + L.XPOS) % (L.XTILES * TILEBREITE);
  const int32_t LY = static_cast<int32_t>(LEVELEINSTELLUNG.BILDPOSY + L.YPOS) % (L.YTILES * TILEHOEHE);
  int32_t R = LY / TILEHOEHE;
  for (int32_t PY = -(LY % TILEHOEHE); PY < SPIELHOEHE; PY += TILEHOEHE) {
    int32_t C = LX / TILEBREITE;
    for (int32_t PX = -(LX % TILEBREITE); PX < SPIELBREITE; PX += TILEBREITE) {
      int32_t X, Y;
      TILEZUPOS(static_cast<uint16_t>(ANGEZEIGTESTILE(L, L.TILEMAP[C][R].ANZEIGE)), X, Y);
      blit(L.GRAFIK, ZIEL, X, Y, PX, PY, TILEBREITE, TILEHOEHE);
      C = (C + 1) % L.XTILES;
    }
    R = (R + 1) % L.YTILES;
  }
}

// One pixel of the library's alpha blender (set_alpha_blender), computed as the library computes it,
// in unsigned long, so that even the borrows between the colour channels come out the same.
uint32_t ALPHAPUNKT(unsigned long X, unsigned long Y) {
  unsigned long N = X >> 24;
  if (N) N++;
  const unsigned long XX = X & 0xFFFFFF;
  const unsigned long RB = ((XX & 0xFF00FF) - (Y & 0xFF00FF)) * N / 256 + Y;
  const unsigned long G = ((XX & 0xFF00) - (Y & 0xFF00)) * N / 256 + (Y & 0xFF00);
  return static_cast<uint32_t>((RB & 0xFF00FF) | (G & 0xFF00));
}

// draw_trans_sprite with the alpha blender at (0, 0), pixel for pixel as the library draws it, but
// without its call through the blender for every pixel: the overlay of the play screen is mostly
// transparent. Mask-coloured pixels are skipped; a transparent one keeps the colour below and, as in
// the library, loses the alpha byte. False when the pictures are not of the kind this handles.
// The part of a picture drawn over ZIEL at (0, 0) that lies inside ZIEL's clip rectangle.
struct BEREICH {
  int32_t LINKS, OBEN, RECHTS, UNTEN;
};
BEREICH ZEICHENBEREICH(BITMAP* ZIEL, BITMAP* QUELLE) {
  return {ZIEL->clip ? std::max(ZIEL->cl, 0) : 0, ZIEL->clip ? std::max(ZIEL->ct, 0) : 0,
          std::min(QUELLE->w, ZIEL->clip ? ZIEL->cr : ZIEL->w), std::min(QUELLE->h, ZIEL->clip ? ZIEL->cb : ZIEL->h)};
}

bool GANZESBILD(BITMAP* B) { return !B->clip || (B->cl <= 0 && B->ct <= 0 && B->cr >= B->w && B->cb >= B->h); }

bool ZWEIUNDDREISSIGBIT(BITMAP* ZIEL, BITMAP* QUELLE) {
  return bitmap_color_depth(ZIEL) == 32 && bitmap_color_depth(QUELLE) == 32 && is_memory_bitmap(ZIEL) &&
         is_memory_bitmap(QUELLE);
}

bool ALPHAMISCHEN(BITMAP* ZIEL, BITMAP* QUELLE) {
  if (!ZWEIUNDDREISSIGBIT(ZIEL, QUELLE) || _rgb_a_shift_32 != 24) return false;
  const BEREICH B = ZEICHENBEREICH(ZIEL, QUELLE);
  for (int32_t Y = B.OBEN; Y < B.UNTEN; Y++) {
    const uint32_t* VON = reinterpret_cast<const uint32_t*>(QUELLE->line[Y]);
    uint32_t* NACH = reinterpret_cast<uint32_t*>(ZIEL->line[Y]);
    for (int32_t X = B.LINKS; X < B.RECHTS; X++) {
      const uint32_t C = VON[X];
      if (C == MASK_COLOR_32) continue;
      NACH[X] = (C >> 24) == 0 ? NACH[X] & 0xFFFFFF : ALPHAPUNKT(C, NACH[X]);
    }
  }
  return true;
}

// draw_sprite at (0, 0): every pixel that is not the mask colour replaces the one below, as in the
// library. Four pixels at a time: the build's -O2 does not vectorise the plain loop, which made the
// copy of the background the largest cost of an idle frame; this costs about what a memcpy does.
typedef uint32_t VIERPUNKTE __attribute__((vector_size(16)));

void MASKIERTEZEILE(const uint32_t* VON, uint32_t* NACH, int32_t ANZAHL) {
  const VIERPUNKTE MASKE = {MASK_COLOR_32, MASK_COLOR_32, MASK_COLOR_32, MASK_COLOR_32};
  int32_t X = 0;
  for (; X + 4 <= ANZAHL; X += 4) {
    VIERPUNKTE V, N;
    std::memcpy(&V, VON + X, sizeof V);
    std::memcpy(&N, NACH + X, sizeof N);
    const VIERPUNKTE UNTEN = reinterpret_cast<VIERPUNKTE>(V == MASKE);  // all ones where the one below stays
    N = (N & UNTEN) | (V & ~UNTEN);
    std::memcpy(NACH + X, &N, sizeof N);
  }
  for (; X < ANZAHL; X++) NACH[X] = VON[X] == MASK_COLOR_32 ? NACH[X] : VON[X];
}

bool MASKIERTKOPIEREN(BITMAP* ZIEL, BITMAP* QUELLE) {
  if (!ZWEIUNDDREISSIGBIT(ZIEL, QUELLE)) return false;
  const BEREICH B = ZEICHENBEREICH(ZIEL, QUELLE);
  for (int32_t Y = B.OBEN; Y < B.UNTEN; Y++)
    MASKIERTEZEILE(reinterpret_cast<const uint32_t*>(QUELLE->line[Y]) + B.LINKS,
                   reinterpret_cast<uint32_t*>(ZIEL->line[Y]) + B.LINKS, B.RECHTS - B.LINKS);
  return true;
}

// An opaque picture layer straight onto the picture, without the way through the scratch buffer:
// the same pixels when its pieces cover the whole view, which they do for a frame at least as
// large as the view and not moved off its top left corner. False otherwise.
bool BILDMASKIERTKOPIEREN(BITMAP* ZIEL, const LAYER& L) {
  BITMAP* V = L.AKTUELL;
  if (!V || V->w < SPIELBREITE || V->h < SPIELHOEHE || !ZWEIUNDDREISSIGBIT(ZIEL, V)) return false;
  if (ZIEL->w != SPIELBREITE || ZIEL->h != SPIELHOEHE || !GANZESBILD(ZIEL)) return false;
  STUECK S[4];
  const int32_t ANZAHL = BILDSTUECKE(V, L, S);
  if (S[0].QX < 0 || S[0].QY < 0) return false;
  for (int32_t N = 0; N < ANZAHL; N++) {
    // As blit clips: to what the frame has from the piece's corner on.
    const int32_t W = std::min(S[N].W, V->w - S[N].QX), H = std::min(S[N].H, V->h - S[N].QY);
    for (int32_t Y = 0; Y < H; Y++)
      MASKIERTEZEILE(reinterpret_cast<const uint32_t*>(V->line[S[N].QY + Y]) + S[N].QX,
                     reinterpret_cast<uint32_t*>(ZIEL->line[S[N].ZY + Y]) + S[N].ZX, W);
  }
  return true;
}

bool GLEICHESBILD(BITMAP* A, BITMAP* B) {
  if (A->w != B->w || A->h != B->h || bitmap_color_depth(A) != bitmap_color_depth(B)) return false;
  const size_t BYTES = static_cast<size_t>(A->w) * ((bitmap_color_depth(A) + 7) / 8);
  for (int32_t Y = 0; Y < A->h; Y++)
    if (std::memcmp(A->line[Y], B->line[Y], BYTES) != 0) return false;
  return true;
}

// Whether the blend of L over the picture as it is now was kept; the kept result is then in place.
bool GEMERKTEMISCHUNG(const LAYER& L) {
  const MISCHUNG& M = GEMERKT;
  if (!M.GUELTIG || M.SCHICHT != &L || M.STAND != SZENENSTAND || !GANZESBILD(SPIELBILDSCHIRM)) return false;
  if (M.X != LEVELEINSTELLUNG.BILDPOSX + L.XPOS || M.Y != LEVELEINSTELLUNG.BILDPOSY + L.YPOS) return false;
  if (!GLEICHESBILD(SPIELBILDSCHIRM, M.VORHER)) return false;
  blit(M.NACHHER, SPIELBILDSCHIRM, 0, 0, 0, 0, SPIELBILDSCHIRM->w, SPIELBILDSCHIRM->h);
  return true;
}

void MISCHUNGVERGESSEN() {
  if (GEMERKT.VORHER) destroy_bitmap(GEMERKT.VORHER);
  if (GEMERKT.NACHHER) destroy_bitmap(GEMERKT.NACHHER);
  GEMERKT = MISCHUNG();
}

// The own alpha blend of L, kept for the next frames.
bool ALPHAMISCHENUNDMERKEN(const LAYER& L, BITMAP* PUFFER) {
  MISCHUNG& M = GEMERKT;
  BITMAP* ZIEL = SPIELBILDSCHIRM;
  if (M.VORHER && (M.VORHER->w != ZIEL->w || M.VORHER->h != ZIEL->h ||
                   bitmap_color_depth(M.VORHER) != bitmap_color_depth(ZIEL)))
    MISCHUNGVERGESSEN();
  if (!M.VORHER) M.VORHER = create_bitmap_ex(bitmap_color_depth(ZIEL), ZIEL->w, ZIEL->h);
  if (!M.NACHHER) M.NACHHER = create_bitmap_ex(bitmap_color_depth(ZIEL), ZIEL->w, ZIEL->h);
  M.GUELTIG = false;
  const bool MERKEN = M.VORHER && M.NACHHER && GANZESBILD(ZIEL);
  if (MERKEN) blit(ZIEL, M.VORHER, 0, 0, 0, 0, ZIEL->w, ZIEL->h);
  if (!ALPHAMISCHEN(ZIEL, PUFFER)) return false;
  if (!MERKEN) return true;
  blit(ZIEL, M.NACHHER, 0, 0, 0, 0, ZIEL->w, ZIEL->h);
  M.SCHICHT = &L;
  M.STAND = SZENENSTAND;
  M.X = LEVELEINSTELLUNG.BILDPOSX + L.XPOS;
  M.Y = LEVELEINSTELLUNG.BILDPOSY + L.YPOS;
  M.GUELTIG = true;
  return true;
}

void LAYERMISCHEN(const LAYER& L, BITMAP* PUFFER) {
  if (L.TRANSPARENZ == 255) {
    if (!SCHNELLERWEG || !MASKIERTKOPIEREN(SPIELBILDSCHIRM, PUFFER)) draw_sprite(SPIELBILDSCHIRM, PUFFER, 0, 0);
    return;
  }
  if (L.TRANSPARENZ == -1 && SCHNELLERWEG && ALPHAMISCHENUNDMERKEN(L, PUFFER)) return;
  if (L.TRANSPARENZ == -1)
    set_alpha_blender();
  else
    set_trans_blender(L.TRANSPARENZ, L.TRANSPARENZ, L.TRANSPARENZ, L.TRANSPARENZ);
  draw_trans_sprite(SPIELBILDSCHIRM, PUFFER, 0, 0);
}

}  // namespace

void LAYERHINZUFUEGEN(BITMAP* INGRAFIK, const std::string& INNAME, int32_t INMODUS, int32_t INXTILES,
                      int32_t INYTILES, double INXPOS, double INYPOS, int32_t INTRANSPARENZ,
                      uint16_t INPRIORITAET, const TILEMAPTYP& INTILEMAP) {
  LAYERLISTELEM* NEU = new LAYERLISTELEM();
  LAYER& L = NEU->LAYERDATEN;
  L.GRAFIK = INGRAFIK;
  L.AKTUELL = nullptr;
  L.NAME = INNAME;
  L.MODUS = INMODUS;
  L.XPOS = INXPOS;
  L.YPOS = INYPOS;
  L.XTILES = INXTILES;
  L.YTILES = INYTILES;
  L.TRANSPARENZ = INTRANSPARENZ;
  L.PRIORITAET = INPRIORITAET;
  SZENENSTAND++;
  BILDGEAENDERT();
  if (INXTILES > 0 && INYTILES > 0) {
    // A smaller given map leaves the rest of the cells at tile 0.
    L.TILEMAP.assign(INXTILES, std::vector<TILE>(INYTILES, TILE{0, 0}));
    for (size_t C = 0; C < INTILEMAP.size() && C < L.TILEMAP.size(); C++)
      for (size_t R = 0; R < INTILEMAP[C].size() && R < L.TILEMAP[C].size(); R++) L.TILEMAP[C][R] = INTILEMAP[C][R];
  }
  if (L.GRAFIK && L.MODUS == 0) {
    int32_t ROT, GRUEN;
    MARKERLESEN(L.GRAFIK, 0, 0, ROT, GRUEN);
    if (ROT != 0) L.ANIMATION.push_back({0, 0, GRUEN});
    FRAMEANSICHTSETZEN(L, 0);
  } else if (L.GRAFIK && L.MODUS == 1) {
    TILEANIMATIONLESEN(L);
  }
  NEU->NAECHSTER = nullptr;
  LAYERLISTELEM** ENDE = &LAYERKOPF;
  while (*ENDE) ENDE = &(*ENDE)->NAECHSTER;
  *ENDE = NEU;
}

bool LAYERENTFERNEN(const std::string& NAME) {
  for (LAYERLISTELEM** P = &LAYERKOPF; *P; P = &(*P)->NAECHSTER) {
    if ((*P)->LAYERDATEN.NAME != NAME) continue;
    LAYERLISTELEM* WEG = *P;
    *P = WEG->NAECHSTER;
    LAYERFREIGEBEN(WEG);
    BILDGEAENDERT();
    return true;
  }
  return false;
}

void LAYERABBAUEN() {
  MISCHUNGVERGESSEN();
  BILDGEAENDERT();
  while (LAYERKOPF) {
    LAYERLISTELEM* WEG = LAYERKOPF;
    LAYERKOPF = WEG->NAECHSTER;
    LAYERFREIGEBEN(WEG);
  }
}

void LEVELVERARBEITEN() {
  const double X = LEVELEINSTELLUNG.BILDPOSX, Y = LEVELEINSTELLUNG.BILDPOSY;
  for (LAYERLISTELEM* E = LAYERKOPF; E; E = E->NAECHSTER) {
    LAYER& L = E->LAYERDATEN;
    if (L.ANIMATION.empty() || !L.GRAFIK) continue;
    if (L.MODUS == 0)
      BILDANIMIEREN(L);
    else
      TILESANIMIEREN(L);
  }
  ANSICHTREGEL(LEVELEINSTELLUNG.BILDPOSX, LEVELEINSTELLUNG.BREITE, LEVELEINSTELLUNG.XWRAP, SPIELBREITE);
  ANSICHTREGEL(LEVELEINSTELLUNG.BILDPOSY, LEVELEINSTELLUNG.HOEHE, LEVELEINSTELLUNG.YWRAP, SPIELHOEHE);
  if (X != LEVELEINSTELLUNG.BILDPOSX || Y != LEVELEINSTELLUNG.BILDPOSY) BILDGEAENDERT();
}

void LEVELANZEIGEN() {
  if (!SPIELBILDSCHIRM || !ALLGEMEINERBUFFER) return;
  for (uint16_t PASS = 1; PASS <= 3; PASS++) {
    for (LAYERLISTELEM* E = LAYERKOPF; E; E = E->NAECHSTER) {
      const LAYER& L = E->LAYERDATEN;
      if (L.PRIORITAET != PASS) continue;
      // Drawn straight or from the kept blend, the layer needs no way through the scratch buffer.
      if (SCHNELLERWEG && L.MODUS == 0 && L.TRANSPARENZ == 255 && BILDMASKIERTKOPIEREN(SPIELBILDSCHIRM, L)) continue;
      if (SCHNELLERWEG && L.TRANSPARENZ == -1 && GEMERKTEMISCHUNG(L)) continue;
      if (L.MODUS == 0)
        BILDRENDERN(L, ALLGEMEINERBUFFER);
      else
        TILESRENDERN(L, ALLGEMEINERBUFFER);
      LAYERMISCHEN(L, ALLGEMEINERBUFFER);
    }
  }
}

uint64_t SZENENAENDERUNGEN() { return SZENENSTAND; }

void TILEZUPOS(uint16_t TILENR, int32_t& XPOS, int32_t& YPOS) {
  XPOS = (TILENR % TILESETBREITE) * (TILEBREITE + 1) + 1;
  YPOS = (TILENR / TILESETBREITE) * TILEHOEHE;
}

void HINTERGRUNDERSETZEN(BITMAP* BILD) {
  LAYERENTFERNEN("Hintergrund");
  LAYERHINZUFUEGEN(BILD, "Hintergrund", 0, 0, 0, 0, 0, 255, 1, TILEMAPTYP());
}
