#include "text/Medien.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "platform/BibliotheksArbeit.h"
#include "platform/Plattform.h"
#include "text/Formatpruefung.h"
#include "text/Klangformat.h"
#include "text/Musikstrom.h"
#include "text/Ressourcen.h"
#include "text/TextFunktionen.h"

SAMPLE* AKTUELLEMUSIK = nullptr;
SAMPLE* GELADENEMUSIK = nullptr;
BITMAP* GELADENESBILD = nullptr;
BITMAP* HAUPTLAYER = nullptr;
BITMAP* STANDARDLAYER = nullptr;

std::string SPIELHG;
uint8_t HGFRAMES = 1;
uint8_t HGDAUER = 0;
std::string SPIELMUSIK;
std::string LOOPSTRING;
int32_t HGAUSWAHL = 0;
int32_t MUSIKAUSWAHL = 0;

namespace {

// The values of the two file-name tags.
constexpr size_t ANIMTAGWERTE = 2;  // frames, frame time
constexpr size_t LOOPTAGWERTE = 4;  // minutes, seconds, milliseconds, sample frames

}  // namespace

uint32_t FINDESAMPLENR(SAMPLE* MUSIK, uint16_t MINUTEN, uint16_t SEKUNDEN, uint16_t MILLISEKUNDEN, uint16_t SAMPLES) {
  if (!MUSIK) return 0;
  const double F = MUSIK->freq;
  const double WERT = F / 1000.0 * MILLISEKUNDEN + double(MINUTEN) * 60.0 * F + double(SEKUNDEN) * F + SAMPLES;
  // A tag of an hour at 44.1 kHz already passes 32 bits; such a start is past every end anyway.
  if (WERT >= 4294967295.0) return 0xFFFFFFFFu;
  return static_cast<uint32_t>(std::floor(WERT));
}

uint32_t FINDESCHLEIFENANFANG(SAMPLE* MUSIK, const std::string& LOOPINFO) {
  const size_t POS = LOOPINFO.find(static_cast<char>(NAMENSTAGCODE));
  if (POS == std::string::npos || LOOPINFO.size() - POS < NAMENSTAGLAENGE(LOOPTAGWERTE)) return 0;
  const std::string TAG = LOOPINFO.substr(POS);
  const uint32_t START = FINDESAMPLENR(MUSIK, TAGWERT(TAG, 0), TAGWERT(TAG, 1), TAGWERT(TAG, 2), TAGWERT(TAG, 3));
  const int64_t LAENGE = MUSIKLAENGE(MUSIK);
  if (!MUSIK || START < LAENGE) return START;
  // A whole sample of the readers' full length was cut after its first ten minutes: a loop point in
  // the part that was not decoded loops from the start, as if the track ended there. A track that
  // plays from its file is never cut.
  if (!MUSIKSTUECK(MUSIK) && LAENGE == HOECHSTEFRAMES(MUSIK->freq)) return 0;
  return LAENGE > 0 ? static_cast<uint32_t>(LAENGE - 1) : 0;
}

// ---- The player's own pictures and music ----

void ANIMATIONSTAGLESEN(std::string& NAME, uint8_t& LAENGE, uint8_t& DAUER) {
  const std::string TAG = NAMENSTAGLESEN("animate", NAME, ANIMTAGWERTE);
  LAENGE = 1;
  DAUER = 0;
  if (TAG.empty()) return;
  // A tag with fewer values takes the name's following bytes as its values, as a loop tag does;
  // where the name ends first, the value is 0.
  LAENGE = static_cast<uint8_t>(TAGWERT(TAG, 0));
  if (LAENGE == 0) LAENGE = 1;
  DAUER = static_cast<uint8_t>(TAGWERT(TAG, 1));
}

std::string LOOPTAGLESEN(std::string& NAME) { return NAMENSTAGLESEN("loop", NAME, LOOPTAGWERTE); }

std::string NAMEZEIGBAR(const std::string& NAME) {
  std::string ERGEBNIS;
  for (size_t POS = 0; POS < NAME.size();) {
    const uint8_t B = static_cast<uint8_t>(NAME[POS]);
    const size_t N = UTF8ZEICHEN(NAME, POS);
    if (N == 0 || B < 32 || B == 127) {
      ERGEBNIS += '?';
      POS += 1;
    } else {
      ERGEBNIS.append(NAME, POS, N);
      POS += N;
    }
  }
  return ERGEBNIS;
}

namespace {

// The common photo, an uncompressed 24-bit BMP stored bottom-up, read a line at a time: Allegro's
// reader takes three library calls per pixel, four seconds for 6000 x 4000. The lines go straight
// into a 24-bit picture, whose pixels Allegro keeps in the file's byte order (blue, green, red).
// None for every other kind of BMP, and for a file that does not hold all its lines: the library's
// reader takes those as before.
BITMAP* BMPZEILENLESEN(const std::string& PFAD) {
  BMPZEILEN Z{};
  if (_rgb_r_shift_24 != 16 || _rgb_g_shift_24 != 8 || _rgb_b_shift_24 != 0 || !BMPZEILENFINDEN(PFAD, Z))
    return nullptr;
  std::FILE* F = std::fopen(PFAD.c_str(), "rb");
  if (!F) return nullptr;
  BITMAP* BILD = nullptr;
  if (std::fseek(F, static_cast<long>(Z.ANFANG), SEEK_SET) == 0)
    BILD = create_bitmap_ex(24, static_cast<int>(Z.BREITE), static_cast<int>(Z.HOEHE));
  std::string REST(static_cast<size_t>(Z.ZEILE - Z.BREITE * 3), '\0');
  for (int64_t Y = Z.HOEHE - 1; BILD && Y >= 0; --Y) {
    if (std::fread(BILD->line[Y], 3, static_cast<size_t>(Z.BREITE), F) != size_t(Z.BREITE) ||
        std::fread(&REST[0], 1, REST.size(), F) != REST.size()) {
      destroy_bitmap(BILD);
      BILD = nullptr;
    }
    if (Y % 256 == 0) ARBEITERLEDIGEN();
  }
  std::fclose(F);
  return BILD;
}

// The game reads LBM files of at most 8192 x 8192 pixels in eight planes: 64 MB of pixels.
constexpr size_t GROESSTELBM = 96 * 1024 * 1024;

// Where the width of the picture lies in an LBM file (inside its header chunk), 0 if nowhere.
size_t LBMBREITENSTELLE(const std::string& INHALT) {
  for (size_t POS = 12; POS + 10 <= INHALT.size();) {
    if (INHALT.compare(POS, 4, "BMHD") == 0) return POS + 8;
    const size_t GROESSE = size_t(uint8_t(INHALT[POS + 4])) << 24 | size_t(uint8_t(INHALT[POS + 5])) << 16 |
                           size_t(uint8_t(INHALT[POS + 6])) << 8 | size_t(uint8_t(INHALT[POS + 7]));
    POS += 8 + GROESSE + (GROESSE & 1);
  }
  return 0;
}

// The library's LBM reader writes pixels past the end of a line when the width is not a multiple
// of 16 and the last 16-pixel word of a line holds eight pixels or fewer (found by the content fuzzer:
// a picture one pixel wide broke the heap). The file stores every line of every plane in whole
// 16-pixel words anyway, so such a picture is read from a copy whose header names the width rounded up
// to 16, and cut back to its own width.
BITMAP* LBMLADEN(const std::string& PFAD, PALETTE PAL) {
  std::string INHALT;
  if (DATEILESEN(PFAD, GROESSTELBM, INHALT) != DATEIGELESEN) return nullptr;
  const size_t STELLE = LBMBREITENSTELLE(INHALT);
  if (STELLE == 0) return nullptr;
  const int BREITE = uint8_t(INHALT[STELLE]) << 8 | uint8_t(INHALT[STELLE + 1]);
  const int WORTBREITE = (BREITE + 15) / 16 * 16;
  if (BREITE == WORTBREITE) return load_bitmap(PFAD.c_str(), PAL);
  INHALT[STELLE] = static_cast<char>(WORTBREITE >> 8);
  INHALT[STELLE + 1] = static_cast<char>(WORTBREITE & 0xFF);
  std::string KOPIE;
  if (!ZWISCHENDATEISCHREIBEN(INHALT, KOPIE)) return nullptr;
  BITMAP* BREIT = load_lbm(KOPIE.c_str(), PAL);
  DATEILOESCHEN(KOPIE);
  if (!BREIT) return nullptr;
  BITMAP* BILD = create_bitmap_ex(bitmap_color_depth(BREIT), BREITE, BREIT->h);
  if (BILD) blit(BREIT, BILD, 0, 0, 0, 0, BREITE, BREIT->h);
  destroy_bitmap(BREIT);
  return BILD;
}

}  // namespace

BITMAP* NUTZERBILDLADEN(const std::string& PFAD, int32_t BREITE, int32_t HOEHE) {
  if (!BILDLESBAR(PFAD)) return nullptr;
  // Read at the file's own depth (a 24-bit photo needs three quarters of the memory and no
  // conversion of all its pixels), shrunk at that depth, and only the shown pixels converted to
  // the game's 32 bits with the file's palette: the same pixels as converting the whole picture
  // first and stretching it then.
  // Colours a short colour map leaves out are black, not whatever the memory held.
  PALETTE PAL = {};
  BITMAP* GANZ = BMPZEILENLESEN(PFAD);
  if (!GANZ) {
    const int UMWANDLUNG = get_color_conversion();
    set_color_conversion(COLORCONV_NONE);
    GANZ = DATEIENDUNG(PFAD) == ".lbm" ? LBMLADEN(PFAD, PAL) : load_bitmap(PFAD.c_str(), PAL);
    set_color_conversion(UMWANDLUNG);
  }
  if (!GANZ) return nullptr;
  BITMAP* KLEIN = create_bitmap_ex(bitmap_color_depth(GANZ), BREITE, HOEHE);
  if (KLEIN) stretch_blit(GANZ, KLEIN, 0, 0, GANZ->w, GANZ->h, 0, 0, BREITE, HOEHE);
  destroy_bitmap(GANZ);
  if (!KLEIN || bitmap_color_depth(KLEIN) == 32) return KLEIN;
  BITMAP* BILD = create_bitmap_ex(32, BREITE, HOEHE);
  if (BILD) {
    select_palette(PAL);
    blit(KLEIN, BILD, 0, 0, 0, 0, BREITE, HOEHE);
    unselect_palette();
  }
  destroy_bitmap(KLEIN);
  return BILD;
}

// ---- The game's media choice ----

namespace {

bool GELIEFERTEMUSIK(const SAMPLE* MUSIK) {
  for (SAMPLE* TRACK : GLOBALEMUSIK)
    if (TRACK == MUSIK) return true;
  return false;
}

bool GELIEFERTEGRAFIK(const BITMAP* BILD) {
  for (BITMAP* GRAFIK : GLOBALEGRAFIKEN)
    if (GRAFIK == BILD) return true;
  return false;
}

// The one builder of a background layer: column 0 carries the animation marker (frames - 1 in
// red, the frame time in green), the picture is stretched over the rest, each frame to 320 x 240.
BITMAP* HINTERGRUNDLAYER(BITMAP* BILD, int32_t FRAMES, int32_t DAUER) {
  if (!BILD) return nullptr;
  FRAMES = std::max(FRAMES, 1);
  BITMAP* LAYER = create_bitmap(SPIELBREITE + 1, SPIELHOEHE * FRAMES);
  if (!LAYER) return nullptr;
  vline(LAYER, 0, 0, LAYER->h - 1, makecol(0, 0, 0));
  putpixel(LAYER, 0, 0, makecol(FRAMES - 1, DAUER, 0));
  stretch_blit(BILD, LAYER, 0, 0, BILD->w, BILD->h, 1, 0, SPIELBREITE, LAYER->h);
  return LAYER;
}

// A player's picture at PFAD (backslashes) as a background layer; none when the file cannot be
// loaded or the layer cannot be made.
BITMAP* NUTZERHINTERGRUND(const std::string& PFAD, int32_t FRAMES, int32_t DAUER) {
  // Already at the layer's size, so the builder copies it pixel for pixel.
  BITMAP* BILD = NUTZERBILDLADEN(PFADUMSETZEN(PFAD), SPIELBREITE, SPIELHOEHE * std::max(FRAMES, 1));
  if (!BILD) return nullptr;
  BITMAP* LAYER = HINTERGRUNDLAYER(BILD, FRAMES, DAUER);
  destroy_bitmap(BILD);
  return LAYER;
}

// A player's track at PFAD (backslashes), looping from the point its tag gives; none when it
// cannot be loaded.
SAMPLE* NUTZERMUSIK(const std::string& PFAD, const std::string& LOOP) {
  SAMPLE* MUSIK = MUSIKSTUECKLADEN(PFADUMSETZEN(PFAD));
  if (!MUSIK) return nullptr;
  MUSIKSCHLEIFESETZEN(MUSIK, FINDESCHLEIFENANFANG(MUSIK, LOOP));
  return MUSIK;
}

// The chosen background and music are freed only when they are the choice's own.
void BILDWAHLFREIGEBEN() {
  if (GELADENESBILD && GELADENESBILD != STANDARDLAYER && !GELIEFERTEGRAFIK(GELADENESBILD)) destroy_bitmap(GELADENESBILD);
  GELADENESBILD = nullptr;
}

void MUSIKWAHLFREIGEBEN() {
  if (GELADENEMUSIK && !GELIEFERTEMUSIK(GELADENEMUSIK)) MUSIKFREIGEBEN(GELADENEMUSIK);
  GELADENEMUSIK = nullptr;
}

// A preview layer or track that nothing else holds.
bool EIGENEVORSCHAU(const BITMAP* LAYER) { return LAYER && LAYER != STANDARDLAYER && LAYER != GELADENESBILD; }
bool EIGENEVORSCHAU(const SAMPLE* MUSIK) { return MUSIK && !GELIEFERTEMUSIK(MUSIK) && MUSIK != GELADENEMUSIK; }

}  // namespace

void WAHLZURUECKSETZEN() {
  SPIELHG = DATENPFAD(HAUPTBG);
  HGFRAMES = 1;
  HGDAUER = 0;
  SPIELMUSIK = DATENPFAD(MUSIKDATEIEN[0].DATEINAME);
  LOOPSTRING.clear();
  LISTENWAHLSETZEN(0, 0);
  GELADENESBILD = nullptr;
  GELADENEMUSIK = nullptr;
}

void LISTENWAHLSETZEN(int32_t HG, int32_t MUSIK) {
  HGAUSWAHL = HG;
  MUSIKAUSWAHL = MUSIK;
}

void STANDARDWAHLSETZEN() {
  if (!STANDARDLAYER) STANDARDLAYER = HINTERGRUNDLAYER(GLOBALEGRAFIKEN[HINTERGRUNDBILD], 1, 0);
  BILDWAHLFREIGEBEN();
  MUSIKWAHLFREIGEBEN();
  GELADENESBILD = STANDARDLAYER;
  GELADENEMUSIK = GLOBALEMUSIK[0];
}

void MUSIKWECHSELN(int32_t NR) {
  MUSIKSTOPPEN(AKTUELLEMUSIK);
  AKTUELLEMUSIK = GLOBALEMUSIK[NR];
  MUSIKSPIELEN(AKTUELLEMUSIK);
}

void VORSCHAUBEGINNEN() {
  // A shipped track and the standard layer stay chosen.
  if (!GELIEFERTEMUSIK(GELADENEMUSIK)) MUSIKWAHLFREIGEBEN();
  if (GELADENESBILD != STANDARDLAYER) BILDWAHLFREIGEBEN();
  AKTUELLEMUSIK = GLOBALEMUSIK[MENUEMUSIK];
  HAUPTLAYER = STANDARDLAYER;
}

std::string BILDVORSCHAUEN(bool EIGENES, const std::string& PFAD, int32_t FRAMES, int32_t DAUER) {
  BITMAP* LAYER = EIGENES ? NUTZERHINTERGRUND(PFAD, FRAMES, DAUER)
                          : HINTERGRUNDLAYER(GLOBALEGRAFIKEN[HINTERGRUNDBILD], 1, 0);
  // A preview that cannot be shown ends the game even when only its layer could not be made.
  if (!LAYER) return PFAD;
  // The scene lets go of the old layer before it is freed.
  HINTERGRUNDERSETZEN(LAYER);
  if (HAUPTLAYER && HAUPTLAYER != STANDARDLAYER) destroy_bitmap(HAUPTLAYER);
  HAUPTLAYER = LAYER;
  return std::string();
}

std::string MUSIKVORSCHAUEN(int32_t TRACK, const std::string& PFAD, const std::string& LOOP) {
  SAMPLE* ALT = AKTUELLEMUSIK;
  if (TRACK < 0) {
    SAMPLE* NEU = NUTZERMUSIK(PFAD, LOOP);
    if (!NEU) return PFAD;
    AKTUELLEMUSIK = NEU;
  } else {
    AKTUELLEMUSIK = GLOBALEMUSIK[TRACK];
  }
  // Freeing a sample also silences it; a shipped one is stopped, and starts again from its
  // beginning when it is the one chosen again.
  if (ALT && !GELIEFERTEMUSIK(ALT))
    MUSIKFREIGEBEN(ALT);
  else
    MUSIKSTOPPEN(ALT);
  MUSIKSPIELEN(AKTUELLEMUSIK);
  return std::string();
}

void BILDUEBERNEHMEN(const DATEILINK& HG, bool BILDVORSCHAU, bool STANDARDBILD) {
  SPIELHG = HG.PFAD;
  HGFRAMES = HG.LAENGE;
  HGDAUER = HG.DAUER;
  GELADENESBILD = BILDVORSCHAU ? HAUPTLAYER : STANDARDBILD ? STANDARDLAYER : nullptr;
}

void MUSIKUEBERNEHMEN(const DATEILINK& MUSIK, bool MUSIKVORSCHAU, int32_t TRACK) {
  SPIELMUSIK = MUSIK.PFAD;
  LOOPSTRING = MUSIK.LOOP;
  GELADENEMUSIK = MUSIKVORSCHAU ? AKTUELLEMUSIK : TRACK >= 0 ? GLOBALEMUSIK[TRACK] : nullptr;
}

void VORSCHAUENDE() {
  SAMPLE* MENUE = GLOBALEMUSIK[MENUEMUSIK];
  if (AKTUELLEMUSIK != MENUE) {
    SAMPLE* ALT = AKTUELLEMUSIK;
    MUSIKSTOPPEN(ALT);
    AKTUELLEMUSIK = MENUE;
    MUSIKSPIELEN(AKTUELLEMUSIK);
    if (EIGENEVORSCHAU(ALT)) MUSIKFREIGEBEN(ALT);
  }
  if (HAUPTLAYER && HAUPTLAYER != STANDARDLAYER) {
    HINTERGRUNDERSETZEN(STANDARDLAYER);
    if (HAUPTLAYER != GELADENESBILD) destroy_bitmap(HAUPTLAYER);
  }
  HAUPTLAYER = nullptr;
}

std::string SPIELHINTERGRUNDSETZEN() {
  if (!GELADENESBILD) {
    GELADENESBILD = NUTZERHINTERGRUND(SPIELHG, HGFRAMES, HGDAUER);
    if (!GELADENESBILD) return SPIELHG;
  }
  HINTERGRUNDERSETZEN(GELADENESBILD);
  return std::string();
}

std::string SPIELMUSIKSTARTEN() {
  if (!GELADENEMUSIK) {
    GELADENEMUSIK = NUTZERMUSIK(SPIELMUSIK, LOOPSTRING);
    if (!GELADENEMUSIK) return SPIELMUSIK;
  }
  AKTUELLEMUSIK = GELADENEMUSIK;
  MUSIKSPIELEN(AKTUELLEMUSIK);
  if (GLOBALEMUSIK[MENUEMUSIK] != AKTUELLEMUSIK) MUSIKSTOPPEN(GLOBALEMUSIK[MENUEMUSIK]);
  return std::string();
}

void MEDIENFREIGEBEN() {
  // A preview still shown or playing when the program ends belongs to nobody else.
  if (EIGENEVORSCHAU(HAUPTLAYER)) destroy_bitmap(HAUPTLAYER);
  HAUPTLAYER = nullptr;
  if (EIGENEVORSCHAU(AKTUELLEMUSIK)) MUSIKFREIGEBEN(AKTUELLEMUSIK);
  AKTUELLEMUSIK = nullptr;
  // Freeing a shipped picture or the standard layer through the choice as well would corrupt the heap.
  BILDWAHLFREIGEBEN();
  MUSIKWAHLFREIGEBEN();
  if (STANDARDLAYER) destroy_bitmap(STANDARDLAYER);
  STANDARDLAYER = nullptr;
}
