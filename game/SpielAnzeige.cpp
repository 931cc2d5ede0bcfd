#include "game/SpielAnzeige.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "game/Lesbarkeit.h"
#include "game/Rekorde.h"
#include "game/SpielLogik.h"
#include "text/Ressourcen.h"
#include "text/TextFunktionen.h"

std::string PUNKTENAME, LEVELNAME, REIHENNAME, LAGERNAME, FOLGENAME, TSPINNAME, BTBNAME, UHRNAME;
std::string ABRAUMNAMEN[4];

namespace {

// The well's top left corner; piece rows count from the hidden rows, so pieces sit 16 pixels higher.
constexpr int32_t FELDX = 120;
constexpr int32_t FELDY = 40;
constexpr int32_t STEINY = FELDY - 16;
constexpr int32_t ZELLE = 8;
constexpr int32_t ZAHLRECHTS = 287;
// The clock stands centred in the free strip under the well and its frame.
constexpr int32_t UHRMITTE = 160;
constexpr int32_t UHRY = 216;

struct VORSCHAUPLATZ {
  int32_t X, Y;
};

// Hold box and the three queue entries shown, each piece grid's top left corner.
const VORSCHAUPLATZ RESERVEPLATZ = {56, 48};
const VORSCHAUPLATZ FOLGEPLAETZE[3] = {
    {56, 112},
    {48, 144},
    {40, 176},
};

void TEXTLINKS(const std::string& TEXT, int32_t X, int32_t Y, int32_t FARBE, int32_t RAND) {
  TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTSCHRIFT(), TEXT, 0, X, Y, FARBE, RAND);
}

void TEXTMITTIG(const std::string& TEXT, int32_t X, int32_t Y, int32_t FARBE, int32_t RAND) {
  TEXTLINKS(TEXT, X - text_length(HAUPTSCHRIFT(), TEXT.c_str()) / 2, Y, FARBE, RAND);
}

// A number grouped in thousands, its right edge and bottom at (RECHTS, UNTEN).
void ZAHLANZEIGEN(int32_t ZAHL, int32_t RECHTS, int32_t UNTEN) {
  const std::string TEXT = STRINGFORMATIEREN(std::to_string(ZAHL));
  TEXTLINKS(TEXT, RECHTS - text_length(HAUPTSCHRIFT(), TEXT.c_str()), UNTEN - ZEILENHOEHE(), WEISS(),
            SCHWARZ());
}

int32_t KANAL(int32_t WERT) { return std::clamp(WERT, 0, 255); }

// The tints of the labels and of the text on the well.
int32_t TSPINTON() { return makecol(255, 120, 255); }
int32_t BTBTON() { return makecol(110, 230, 255); }
int32_t VIERERTON() { return makecol(255, 214, 64); }
int32_t PUNKTETON() { return makecol(255, 255, 150); }

// A label that pulses while its timer runs, between white and its own bright tint over a black
// outline (it reads better lit than at rest), then rests in RUHEFARBE.
void PULSLABEL(const std::string& TEXT, int32_t Y, int32_t TIMER, int32_t RUHEFARBE, int32_t TON) {
  if (TIMER <= 0) {
    TEXTMITTIG(TEXT, 252, Y, RUHEFARBE, SCHWARZ());
    return;
  }
  const double ANTEIL = 0.5 + 0.5 * std::sin(TIMER / 4.0);
  auto MISCHUNG = [ANTEIL](int32_t KANALTON) { return KANAL(static_cast<int32_t>(255 + (KANALTON - 255) * ANTEIL)); };
  TEXTMITTIG(TEXT, 252, Y, makecol(MISCHUNG(getr(TON)), MISCHUNG(getg(TON)), MISCHUNG(getb(TON))), SCHWARZ());
}

BITMAP* TEXTURBILD(int32_t TEXTUR) {
  if (TEXTUR < 1 || TEXTUR > 8) return nullptr;
  return GLOBALEGRAFIKEN[ZELLENBILD + TEXTUR];
}

// The cell drawing: a square of the cell's colour, the texture masked over it. The top V pixel rows
// are cut off (a cell half hidden above the well). MASKIERT lets a mask-coloured square stay see-through.
void BLOCKZEICHNEN(const BLOCK& B, int32_t X, int32_t Y, int32_t FARBE, int32_t V = 0, bool MASKIERT = false) {
  BITMAP* QUADRAT = GLOBALEGRAFIKEN[ZELLENBILD];
  if (QUADRAT) {
    clear_to_color(QUADRAT, FARBE);
    if (MASKIERT)
      masked_blit(QUADRAT, SPIELBILDSCHIRM, 0, V, X, Y, ZELLE, ZELLE - V);
    else
      blit(QUADRAT, SPIELBILDSCHIRM, 0, V, X, Y, ZELLE, ZELLE - V);
  }
  if (BITMAP* TEXTUR = TEXTURBILD(B.TEXTUR)) masked_blit(TEXTUR, SPIELBILDSCHIRM, 0, V, X, Y, ZELLE, ZELLE - V);
}

void VORSCHAUZEICHNEN(const STEIN& S, const VORSCHAUPLATZ& P) {
  if (S.ART == 0) return;
  for (int32_t C = 0; C < 5; C++)
    for (int32_t R = 0; R < 5; R++) {
      const BLOCK& B = S.FORM.ZELLE[C][R];
      if (B.TEXTUR != 0) BLOCKZEICHNEN(B, P.X + ZELLE * C + S.XMINUS, P.Y + ZELLE * R + S.YMINUS, B.FARBE);
    }
}

bool REIHEVERSTECKT(int32_t R) {
  return AUFLOESENLAEUFT && REIHENAUFLOESEN[R] && AUFLOESENBILD() % 15 >= 7;
}

void FELDZEICHNEN() {
  for (int32_t R = 2; R < SPIELFELDHOEHE; R++) {
    if (REIHEVERSTECKT(R)) continue;
    for (int32_t C = 0; C < SPIELFELDBREITE; C++) {
      const BLOCK& B = SPIELFELD[C][R];
      if (B.TEXTUR != 0) BLOCKZEICHNEN(B, FELDX + ZELLE * C, FELDY + ZELLE * (R - 2), B.FARBE, 0, B.TEXTUR == 8);
    }
  }
}

// A piece cell is shown when it lies in the ten columns and below the two hidden rows.
bool IMSICHTBARENFELD(double SPALTE, double REIHE) {
  return SPALTE >= 0 && SPALTE < SPIELFELDBREITE && REIHE > 1 && REIHE < SPIELFELDHOEHE;
}

// The ghost is drawn at this strength of 255 over what lies behind it. Its colour is lightened for a
// little more than the contrast it needs: the darker cells of the well and the blender's rounding
// take some of it away.
constexpr int32_t SCHATTENSTAERKE = 80;
constexpr double SCHATTENZIEL = SCHATTENKONTRAST + 0.15;

int32_t ALSRGB(int32_t FARBE) { return (getr(FARBE) << 16) | (getg(FARBE) << 8) | getb(FARBE); }
int32_t AUSRGB(int32_t RGB) { return makecol((RGB >> 16) & 0xFF, (RGB >> 8) & 0xFF, RGB & 0xFF); }

// The mean colour (0xRRGGBB) of a ghost cell of colour RGB and texture TEXTUR over the empty well:
// the square at the ghost's strength over the well, then the texture's pixels the same way over it.
int32_t SCHATTENMITTEL(int32_t RGB, BITMAP* TEXTUR) {
  auto UEBER = [](int32_t OBEN, int32_t UNTEN) { return UNTEN + (OBEN - UNTEN) * SCHATTENSTAERKE / 255; };
  int32_t SUMME[3] = {0, 0, 0};
  for (int32_t DY = 0; DY < ZELLE; DY++)
    for (int32_t DX = 0; DX < ZELLE; DX++) {
      const int32_t PUNKT = TEXTUR ? getpixel(TEXTUR, DX, DY) : MASK_COLOR_32;
      for (int32_t K = 0; K < 3; K++) {
        const int32_t VERSCHIEBUNG = 16 - 8 * K;
        int32_t WERT = UEBER((RGB >> VERSCHIEBUNG) & 0xFF, (SCHACHTFARBE >> VERSCHIEBUNG) & 0xFF);
        if (PUNKT != MASK_COLOR_32) WERT = UEBER(K == 0 ? getr(PUNKT) : K == 1 ? getg(PUNKT) : getb(PUNKT), WERT);
        SUMME[K] += WERT;
      }
    }
  const int32_t N = ZELLE * ZELLE;
  return ((SUMME[0] / N) << 16) | ((SUMME[1] / N) << 8) | (SUMME[2] / N);
}

// The ghost's colour: the cell's own, lightened by the fewest sixteenths with which the ghost reads
// against the well (a dark blue ghost at its strength would sink into the dark well). The last answer
// is kept: a ghost keeps its colour for a whole piece.
int32_t SCHATTENFARBE(int32_t FARBE, int32_t TEXTUR) {
  static int32_t LETZTEFARBE = -1, LETZTETEXTUR = -1, LETZTEANTWORT = 0;
  if (FARBE == LETZTEFARBE && TEXTUR == LETZTETEXTUR) return LETZTEANTWORT;
  const int32_t RGB = ALSRGB(FARBE);
  int32_t ANTWORT = FARBE;
  for (int32_t S = 0; S <= 16; S++) {
    if (KONTRAST(SCHATTENMITTEL(AUFGEHELLT(RGB, S), TEXTURBILD(TEXTUR)), SCHACHTFARBE) >= SCHATTENZIEL) {
      ANTWORT = S == 0 ? FARBE : AUSRGB(AUFGEHELLT(RGB, S));
      break;
    }
  }
  LETZTEFARBE = FARBE, LETZTETEXTUR = TEXTUR, LETZTEANTWORT = ANTWORT;
  return ANTWORT;
}

void SCHATTENZEICHNEN() {
  if (SCHATTENAUS != 0 || SCHATTENSTEIN.ART == 0) return;
  BITMAP* QUADRAT = GLOBALEGRAFIKEN[ZELLENBILD];
  for (int32_t C = 0; C < 5; C++)
    for (int32_t R = 0; R < 5; R++) {
      const BLOCK& B = SCHATTENSTEIN.FORM.ZELLE[C][R];
      const double SPALTE = C + SCHATTENSTEIN.XPOS, REIHE = R + SCHATTENSTEIN.YPOS;
      if (B.TEXTUR == 0 || !IMSICHTBARENFELD(SPALTE, REIHE)) continue;
      const int32_t X = static_cast<int32_t>(FELDX + ZELLE * SPALTE);
      const int32_t Y = static_cast<int32_t>(STEINY + ZELLE * REIHE);
      set_trans_blender(SCHATTENSTAERKE, SCHATTENSTAERKE, SCHATTENSTAERKE, SCHATTENSTAERKE);
      if (QUADRAT) {
        clear_to_color(QUADRAT, SCHATTENFARBE(B.FARBE, B.TEXTUR));
        draw_trans_sprite(SPIELBILDSCHIRM, QUADRAT, X, Y);
      }
      if (BITMAP* TEXTUR = TEXTURBILD(B.TEXTUR)) draw_trans_sprite(SPIELBILDSCHIRM, TEXTUR, X, Y);
    }
}

// A piece whose ground-time budget runs out flickers in inverted colours during its last 60 ticks.
int32_t STEINFARBE(int32_t FARBE) {
  if (!(BODENBERUEHRT && LOCKCOUNTDOWN < 60 && LOCKCOUNTDOWN % 2 == 0)) return FARBE;
  return makecol(255 - getr(FARBE), 255 - getg(FARBE), 255 - getb(FARBE));
}

// The falling piece moves down smoothly between rows; the cell entering the well from the hidden
// rows is cut at the well's top edge.
void STEINZEICHNEN() {
  const STEIN& S = AKTUELLERSTEIN;
  if (S.ART == 0) return;
  for (int32_t C = 0; C < 5; C++)
    for (int32_t R = 0; R < 5; R++) {
      const BLOCK& B = S.FORM.ZELLE[C][R];
      const double SPALTE = C + S.XPOS, REIHE = R + S.YPOS;
      if (B.TEXTUR == 0 || !IMSICHTBARENFELD(SPALTE, REIHE)) continue;
      const int32_t X = static_cast<int32_t>(FELDX + ZELLE * SPALTE);
      int32_t Y = static_cast<int32_t>(STEINY + ZELLE * REIHE);
      int32_t V = 0;
      if (static_cast<int32_t>(REIHE) == 1) {
        V = ZELLE - static_cast<int32_t>((REIHE - 1) * ZELLE);
        Y = FELDY;
      }
      BLOCKZEICHNEN(B, X, Y, STEINFARBE(B.FARBE), V);
    }
}

// The game clock, or in the two-minute game the time left.
int32_t UHRZEIGT() {
  if (SPIELTYP != SPIELTYPZWEIMINUTEN) return SPIELUHR;
  return std::max(ZWEIMINUTENTICKS - SPIELUHR, 0);
}

// The labels that stay the same for a whole game. None of them touches a number or another label.
void FESTELABELSZEICHNEN() {
  TEXTMITTIG(LAGERNAME, 68, 36, WEISS(), SCHWARZ());
  TEXTMITTIG(FOLGENAME, 68, 100, WEISS(), SCHWARZ());
  TEXTLINKS(PUNKTENAME, 218, 44, WEISS(), SCHWARZ());
  TEXTLINKS(LEVELNAME, 218, 84, WEISS(), SCHWARZ());
  TEXTLINKS(REIHENNAME, 218, 124, WEISS(), SCHWARZ());
}

void LABELSZEICHNEN() {
  ZAHLANZEIGEN(PUNKTZAHL, ZAHLRECHTS, 70);
  ZAHLANZEIGEN(LEVEL, ZAHLRECHTS, 110);
  ZAHLANZEIGEN(REIHEN, ZAHLRECHTS, 150);
  PULSLABEL(TSPINNAME, 164, TSPINTIMER, GRAU(), TSPINTON());
  PULSLABEL(BTBNAME, 188, BTBTIMER, BTBAKTIV ? WEISS() : GRAU(), BTBTON());
  TEXTMITTIG(UHRNAME + " " + UHRTEXT(UHRZEIGT()), UHRMITTE, UHRY, WEISS(), SCHWARZ());
}

// ---- What stays ----

// The scene (the background and the overlay with the labels' boxes) and the fixed labels over it
// do not change while a game runs, and drawing them cost a sixth of a game's frame: they are drawn
// once into a picture of their own, which each frame starts from. What it was made of is kept with
// it; a change of any of it (a layer, an animation step, the view, the labels' language and font,
// the colour the frame is cleared to, the window's buffers) makes it anew.
struct STEHENDESBILD {
  BITMAP* BILD = nullptr;
  const BITMAP* FUER = nullptr;  // the picture it was made for
  uint64_t SZENE = 0;
  double X = 0, Y = 0;
  int32_t GRUND = 0;
  const FONT* SCHRIFT = nullptr;
  std::string LABELS;
  bool GUELTIG = false;
};
STEHENDESBILD STEHEND;

std::string FESTELABELS() {
  return LAGERNAME + '\n' + FOLGENAME + '\n' + PUNKTENAME + '\n' + LEVELNAME + '\n' + REIHENNAME;
}

STEHENDESBILD STEHENDESBILDJETZT() {
  STEHENDESBILD S;
  S.FUER = SPIELBILDSCHIRM;
  S.SZENE = SZENENAENDERUNGEN();
  S.X = LEVELEINSTELLUNG.BILDPOSX;
  S.Y = LEVELEINSTELLUNG.BILDPOSY;
  S.GRUND = HINTERGRUNDFARBE;
  S.SCHRIFT = HAUPTSCHRIFT();
  S.LABELS = FESTELABELS();
  return S;
}

bool GLEICHERSTAND(const STEHENDESBILD& A, const STEHENDESBILD& B) {
  return A.FUER == B.FUER && A.SZENE == B.SZENE && A.X == B.X && A.Y == B.Y && A.GRUND == B.GRUND &&
         A.SCHRIFT == B.SCHRIFT && A.LABELS == B.LABELS;
}

bool PASSENDESBILD(BITMAP* A, BITMAP* B) {
  return A && B && A->w == B->w && A->h == B->h && bitmap_color_depth(A) == bitmap_color_depth(B);
}

// The picture as it stands after the scene and the fixed labels, from what stays or drawn anew
// (and then kept). The frame is cleared already, as the scene expects.
void STEHENDESZEICHNEN() {
  if (!SCHNELLERWEG) {
    LEVELANZEIGEN();
    FESTELABELSZEICHNEN();
    return;
  }
  STEHENDESBILD JETZT = STEHENDESBILDJETZT();
  if (STEHEND.GUELTIG && GLEICHERSTAND(STEHEND, JETZT) && PASSENDESBILD(STEHEND.BILD, SPIELBILDSCHIRM)) {
    blit(STEHEND.BILD, SPIELBILDSCHIRM, 0, 0, 0, 0, SPIELBILDSCHIRM->w, SPIELBILDSCHIRM->h);
    return;
  }
  LEVELANZEIGEN();
  FESTELABELSZEICHNEN();
  JETZT.BILD = STEHEND.BILD;
  if (!PASSENDESBILD(JETZT.BILD, SPIELBILDSCHIRM)) {
    if (JETZT.BILD) destroy_bitmap(JETZT.BILD);
    JETZT.BILD = create_bitmap_ex(bitmap_color_depth(SPIELBILDSCHIRM), SPIELBILDSCHIRM->w, SPIELBILDSCHIRM->h);
  }
  STEHEND = JETZT;
  STEHEND.GUELTIG = STEHEND.BILD != nullptr;
  if (STEHEND.GUELTIG) blit(SPIELBILDSCHIRM, STEHEND.BILD, 0, 0, 0, 0, SPIELBILDSCHIRM->w, SPIELBILDSCHIRM->h);
}

// ---- What a clear gave, on the well ----

// The flash over the cleared rows: a white band that narrows towards the middle and fades, over the
// rows while they blink or, with no clear delay, where they were.
constexpr int32_t BLITZDAUER = 16;

void BLITZZEICHNEN(int32_t ALTER) {
  if (ALTER >= BLITZDAUER) return;
  const int32_t HALB = SPIELFELDBREITE * ZELLE / 2 * (BLITZDAUER - ALTER) / BLITZDAUER;
  const int32_t STAERKE = 220 * (BLITZDAUER - ALTER) / BLITZDAUER;
  set_trans_blender(0, 0, 0, STAERKE);
  drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
  for (int32_t R = 2; R < SPIELFELDHOEHE; R++) {
    if (!(LETZTERABRAUM.ZEILEN & (1u << R))) continue;
    const int32_t Y = FELDY + ZELLE * (R - 2);
    rectfill(SPIELBILDSCHIRM, FELDX + 40 - HALB, Y + 1, FELDX + 39 + HALB, Y + ZELLE - 2, WEISS());
  }
  solid_mode();
  for (int32_t R = 2; R < SPIELFELDHOEHE; R++) {
    if (!(LETZTERABRAUM.ZEILEN & (1u << R)) || HALB <= 0) continue;
    const int32_t Y = FELDY + ZELLE * (R - 2);
    hline(SPIELBILDSCHIRM, FELDX + 40 - HALB, Y, FELDX + 39 + HALB, WEISS());
    hline(SPIELBILDSCHIRM, FELDX + 40 - HALB, Y + ZELLE - 1, FELDX + 39 + HALB, WEISS());
  }
}

struct ABRAUMZEILE {
  std::string TEXT;
  int32_t FARBE;
};

// The lines of the text: the T-spin, the rows' name, the back-to-back and the points.
std::vector<ABRAUMZEILE> ABRAUMZEILEN() {
  std::vector<ABRAUMZEILE> ZEILEN;
  const ABRAUM& A = LETZTERABRAUM;
  if (A.TSPIN) ZEILEN.push_back({TSPINNAME, TSPINTON()});
  if (A.REIHEN >= 1 && A.REIHEN <= 4)
    ZEILEN.push_back({ABRAUMNAMEN[A.REIHEN - 1], A.REIHEN == 4 ? VIERERTON() : A.TSPIN ? TSPINTON() : WEISS()});
  if (A.BTB) ZEILEN.push_back({BTBNAME, BTBTON()});
  if (A.PUNKTE > 0) ZEILEN.push_back({"+" + STRINGFORMATIEREN(std::to_string(A.PUNKTE)), PUNKTETON()});
  return ZEILEN;
}

// The text rises a little over its life, lines popping in one after another, and blinks out at the end.
void ABRAUMZEICHNEN() {
  if (ABRAUMTIMER <= 0) return;
  const int32_t ALTER = ABRAUMDAUER - ABRAUMTIMER;
  BLITZZEICHNEN(ALTER);
  if (ABRAUMTIMER < 20 && ABRAUMTIMER % 4 < 2) return;
  const std::vector<ABRAUMZEILE> ZEILEN = ABRAUMZEILEN();
  const int32_t H = ZEILENHOEHE();
  const int32_t OBEN = FELDY + 56 - static_cast<int32_t>(ZEILEN.size()) * H / 2 - ALTER / 8;
  for (size_t I = 0; I < ZEILEN.size(); I++) {
    if (ALTER < 3 * static_cast<int32_t>(I)) break;
    TEXTMITTIG(ZEILEN[I].TEXT, FELDX + 40, OBEN + static_cast<int32_t>(I) * H, ZEILEN[I].FARBE, SCHWARZ());
  }
}

}  // namespace

void STAKKOANZEIGE() {
  if (!SPIELBILDSCHIRM) return;
  STEHENDESZEICHNEN();
  LABELSZEICHNEN();
  VORSCHAUZEICHNEN(RESERVESTEIN, RESERVEPLATZ);
  for (int32_t I = 0; I < 3; I++) VORSCHAUZEICHNEN(STEINFOLGE[I], FOLGEPLAETZE[I]);
  FELDZEICHNEN();
  SCHATTENZEICHNEN();
  STEINZEICHNEN();
  ABRAUMZEICHNEN();
}

void STEHENDESVERGESSEN() {
  if (STEHEND.BILD) destroy_bitmap(STEHEND.BILD);
  STEHEND = STEHENDESBILD();
}
