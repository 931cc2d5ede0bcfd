#include "text/Medien.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/SpielMain.h"
#include "platform/Plattform.h"
#include "text/Ressourcen.h"
#include "text/TextFunktionen.h"

SAMPLE* AKTUELLEMUSIK = nullptr;
SAMPLE* GELADENEMUSIK = nullptr;
BITMAP* GELADENESBILD = nullptr;
BITMAP* HAUPTLAYER = nullptr;
BITMAP* STANDARDLAYER = nullptr;

namespace {

// A compiled loop tag: the control byte 0, then four 16-bit values, high byte first.
constexpr size_t LOOPTAGLAENGE = 9;

uint16_t WERTLESEN(const std::string& TEXT, size_t POS) {
  return static_cast<uint16_t>((static_cast<uint8_t>(TEXT[POS]) << 8) | static_cast<uint8_t>(TEXT[POS + 1]));
}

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
  const size_t POS = LOOPINFO.find('\0');
  if (POS == std::string::npos || LOOPINFO.size() - POS < LOOPTAGLAENGE) return 0;
  const uint32_t START = FINDESAMPLENR(MUSIK, WERTLESEN(LOOPINFO, POS + 1), WERTLESEN(LOOPINFO, POS + 3),
                                       WERTLESEN(LOOPINFO, POS + 5), WERTLESEN(LOOPINFO, POS + 7));
  if (MUSIK && START >= MUSIK->len) return MUSIK->len > 0 ? MUSIK->len - 1 : 0;
  return START;
}

// ---- The player's own pictures and music ----

namespace {

// A compiled animation tag: control byte, frames (two bytes), frame time (two bytes).
constexpr size_t ANIMTAGLAENGE = 5;
// The largest picture a player may bring: a side must stay within Allegro's int coordinates of
// stretching, and the whole within 64 MB at 32 bits, so that a file claiming tens of thousands of
// pixels a side is refused before Allegro tries to allocate it.
constexpr int64_t GROESSTESEITE = 32767;
constexpr int64_t GROESSTEFLAECHE = 4096 * 4096;
// LBM files keep their size in a chunk near the start; no real file puts it further back.
constexpr size_t LBMKOPFLAENGE = 4096;

// Little- and big-endian values from a header; behind its end read as 0.
uint32_t KOPFBYTE(const std::string& KOPF, size_t POS) {
  return POS < KOPF.size() ? static_cast<uint8_t>(KOPF[POS]) : 0;
}
uint32_t LE16(const std::string& K, size_t P) { return KOPFBYTE(K, P) | KOPFBYTE(K, P + 1) << 8; }
uint32_t LE32(const std::string& K, size_t P) { return LE16(K, P) | LE16(K, P + 2) << 16; }
uint32_t BE16(const std::string& K, size_t P) { return KOPFBYTE(K, P) << 8 | KOPFBYTE(K, P + 1); }
uint32_t BE32(const std::string& K, size_t P) { return BE16(K, P) << 16 | BE16(K, P + 2); }

bool BMPMASSE(const std::string& K, int64_t& W, int64_t& H) {
  if (K.size() < 26 || K.compare(0, 2, "BM") != 0) return false;
  if (LE32(K, 14) == 12) {  // the old OS/2 header keeps 16-bit sizes
    W = LE16(K, 18);
    H = LE16(K, 20);
  } else {
    W = static_cast<int32_t>(LE32(K, 18));
    H = static_cast<int32_t>(LE32(K, 22));
    if (H < 0) H = -H;  // stored top-down
  }
  return true;
}

bool PCXMASSE(const std::string& K, int64_t& W, int64_t& H) {
  if (K.size() < 128 || KOPFBYTE(K, 0) != 10) return false;
  W = static_cast<int64_t>(LE16(K, 8)) - LE16(K, 4) + 1;
  H = static_cast<int64_t>(LE16(K, 10)) - LE16(K, 6) + 1;
  return true;
}

bool TGAMASSE(const std::string& K, int64_t& W, int64_t& H) {
  if (K.size() < 18) return false;
  W = LE16(K, 12);
  H = LE16(K, 14);
  return true;
}

bool LBMMASSE(const std::string& K, int64_t& W, int64_t& H) {
  if (K.size() < 12 || K.compare(0, 4, "FORM") != 0) return false;
  for (size_t P = 12; P + 12 <= K.size();) {
    const uint32_t GROESSE = BE32(K, P + 4);
    if (K.compare(P, 4, "BMHD") == 0) {
      W = BE16(K, P + 8);
      H = BE16(K, P + 10);
      return true;
    }
    if (GROESSE > K.size()) return false;
    P += 8 + GROESSE + (GROESSE & 1);
  }
  return false;
}

}  // namespace

std::string DATEIENDUNG(const std::string& PFAD) {
  std::string E = PFAD.size() >= 4 ? PFAD.substr(PFAD.size() - 4) : std::string();
  for (char& C : E) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return E;
}

void ANIMATIONSTAGLESEN(std::string& NAME, uint8_t& LAENGE, uint8_t& DAUER) {
  SUBSTREXTRAHIEREN("animate", NAME, 0);
  const size_t P = NAME.find('\0');
  LAENGE = 1;
  DAUER = 0;
  if (P == std::string::npos) return;
  // A tag with fewer values takes the name's following bytes as its values, as a loop tag does;
  // where the name ends first, the value is 0.
  LAENGE = static_cast<uint8_t>(KOPFBYTE(NAME, P + 2));
  if (LAENGE == 0) LAENGE = 1;
  DAUER = static_cast<uint8_t>(KOPFBYTE(NAME, P + 4));
  NAME.erase(P, ANIMTAGLAENGE);
}

std::string LOOPTAGLESEN(std::string& NAME) {
  SUBSTREXTRAHIEREN("loop", NAME, 0);
  const size_t P = NAME.find('\0');
  if (P == std::string::npos) return std::string();
  const std::string LOOP = NAME.substr(P, LOOPTAGLAENGE);
  NAME.erase(P, LOOPTAGLAENGE);
  return LOOP;
}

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

bool BILDMASSELESEN(const std::string& PFAD, int32_t& BREITE, int32_t& HOEHE) {
  std::FILE* DATEI = std::fopen(PFAD.c_str(), "rb");
  if (!DATEI) return false;
  std::string KOPF(LBMKOPFLAENGE, '\0');
  KOPF.resize(std::fread(&KOPF[0], 1, KOPF.size(), DATEI));
  std::fclose(DATEI);
  const std::string E = DATEIENDUNG(PFAD);
  int64_t W = 0, H = 0;
  const bool GELESEN = E == ".bmp"   ? BMPMASSE(KOPF, W, H)
                       : E == ".pcx" ? PCXMASSE(KOPF, W, H)
                       : E == ".tga" ? TGAMASSE(KOPF, W, H)
                       : E == ".lbm" ? LBMMASSE(KOPF, W, H)
                                     : false;
  if (!GELESEN || W > INT32_MAX || H > INT32_MAX) return false;
  BREITE = static_cast<int32_t>(W);
  HOEHE = static_cast<int32_t>(H);
  return true;
}

BITMAP* NUTZERBILDLADEN(const std::string& PFAD) {
  int32_t W = 0, H = 0;
  if (!BILDMASSELESEN(PFAD, W, H)) return nullptr;
  if (W < 1 || H < 1 || W > GROESSTESEITE || H > GROESSTESEITE || int64_t(W) * H > GROESSTEFLAECHE) return nullptr;
  return load_bitmap(PFAD.c_str(), nullptr);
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
// loaded (reported to DATEIABBRUCH, like every loader) or the layer cannot be made.
BITMAP* NUTZERHINTERGRUND(const std::string& PFAD, int32_t FRAMES, int32_t DAUER) {
  BITMAP* BILD = NUTZERBILDLADEN(PFADUMSETZEN(PFAD));
  if (!BILD) {
    DATEIABBRUCH(PFAD);
    return nullptr;
  }
  BITMAP* LAYER = HINTERGRUNDLAYER(BILD, FRAMES, DAUER);
  destroy_bitmap(BILD);
  return LAYER;
}

// A player's track at PFAD (backslashes), looping from the point its tag gives; none when it
// cannot be loaded (reported to DATEIABBRUCH).
SAMPLE* NUTZERMUSIK(const std::string& PFAD, const std::string& LOOP) {
  SAMPLE* MUSIK = KLANGDATEILADEN(PFADUMSETZEN(PFAD));
  if (!MUSIK) {
    DATEIABBRUCH(PFAD);
    return nullptr;
  }
  MUSIK->priority = 255;
  MUSIK->loop_start = FINDESCHLEIFENANFANG(MUSIK, LOOP);
  return MUSIK;
}

// The chosen background and music are freed only when they are the choice's own.
void BILDWAHLFREIGEBEN() {
  if (GELADENESBILD && GELADENESBILD != STANDARDLAYER && !GELIEFERTEGRAFIK(GELADENESBILD)) destroy_bitmap(GELADENESBILD);
  GELADENESBILD = nullptr;
}

void MUSIKWAHLFREIGEBEN() {
  if (GELADENEMUSIK && !GELIEFERTEMUSIK(GELADENEMUSIK)) destroy_sample(GELADENEMUSIK);
  GELADENEMUSIK = nullptr;
}

// A preview layer or track that nothing else holds.
bool EIGENEVORSCHAU(const BITMAP* LAYER) { return LAYER && LAYER != STANDARDLAYER && LAYER != GELADENESBILD; }
bool EIGENEVORSCHAU(const SAMPLE* MUSIK) { return MUSIK && !GELIEFERTEMUSIK(MUSIK) && MUSIK != GELADENEMUSIK; }

}  // namespace

void WAHLZURUECKSETZEN() {
  GELADENESBILD = nullptr;
  GELADENEMUSIK = nullptr;
}

void STANDARDWAHLSETZEN() {
  if (!STANDARDLAYER) STANDARDLAYER = HINTERGRUNDLAYER(GLOBALEGRAFIKEN[0], 1, 0);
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

void BILDVORSCHAUEN(bool EIGENES, const std::string& PFAD, int32_t FRAMES, int32_t DAUER) {
  BITMAP* LAYER = EIGENES ? NUTZERHINTERGRUND(PFAD, FRAMES, DAUER) : HINTERGRUNDLAYER(GLOBALEGRAFIKEN[0], 1, 0);
  // A preview that cannot be shown ends the game even when only its layer could not be made.
  if (!LAYER) {
    DATEIABBRUCH(PFAD);
    return;
  }
  // The scene lets go of the old layer before it is freed.
  HINTERGRUNDERSETZEN(LAYER);
  if (HAUPTLAYER && HAUPTLAYER != STANDARDLAYER) destroy_bitmap(HAUPTLAYER);
  HAUPTLAYER = LAYER;
}

void MUSIKVORSCHAUEN(int32_t TRACK, const std::string& PFAD, const std::string& LOOP) {
  SAMPLE* ALT = AKTUELLEMUSIK;
  if (TRACK < 0) {
    SAMPLE* NEU = NUTZERMUSIK(PFAD, LOOP);
    if (!NEU) return;
    AKTUELLEMUSIK = NEU;
  } else {
    AKTUELLEMUSIK = GLOBALEMUSIK[TRACK];
  }
  // Freeing a sample also silences it; a shipped one is stopped, and starts again from its
  // beginning when it is the one chosen again.
  if (ALT && !GELIEFERTEMUSIK(ALT))
    destroy_sample(ALT);
  else
    MUSIKSTOPPEN(ALT);
  MUSIKSPIELEN(AKTUELLEMUSIK);
}

void WAHLUEBERNEHMEN(bool BILDVORSCHAU, bool STANDARDBILD, bool MUSIKVORSCHAU, int32_t TRACK) {
  GELADENEMUSIK = MUSIKVORSCHAU ? AKTUELLEMUSIK : TRACK >= 0 ? GLOBALEMUSIK[TRACK] : nullptr;
  GELADENESBILD = BILDVORSCHAU ? HAUPTLAYER : STANDARDBILD ? STANDARDLAYER : nullptr;
}

void VORSCHAUENDE() {
  SAMPLE* MENUE = GLOBALEMUSIK[MENUEMUSIK];
  if (AKTUELLEMUSIK != MENUE) {
    SAMPLE* ALT = AKTUELLEMUSIK;
    MUSIKSTOPPEN(ALT);
    AKTUELLEMUSIK = MENUE;
    MUSIKSPIELEN(AKTUELLEMUSIK);
    if (EIGENEVORSCHAU(ALT)) destroy_sample(ALT);
  }
  if (HAUPTLAYER && HAUPTLAYER != STANDARDLAYER) {
    HINTERGRUNDERSETZEN(STANDARDLAYER);
    if (HAUPTLAYER != GELADENESBILD) destroy_bitmap(HAUPTLAYER);
  }
  HAUPTLAYER = nullptr;
}

void SPIELHINTERGRUNDSETZEN() {
  if (!GELADENESBILD) {
    GELADENESBILD = NUTZERHINTERGRUND(SPIELHG, HGFRAMES, HGDAUER);
    if (!GELADENESBILD) return;
  }
  HINTERGRUNDERSETZEN(GELADENESBILD);
}

void SPIELMUSIKSTARTEN() {
  if (!GELADENEMUSIK) {
    GELADENEMUSIK = NUTZERMUSIK(SPIELMUSIK, LOOPSTRING);
    if (!GELADENEMUSIK) return;
  }
  AKTUELLEMUSIK = GELADENEMUSIK;
  MUSIKSPIELEN(AKTUELLEMUSIK);
  if (GLOBALEMUSIK[MENUEMUSIK] != AKTUELLEMUSIK) MUSIKSTOPPEN(GLOBALEMUSIK[MENUEMUSIK]);
}

void MEDIENFREIGEBEN() {
  // A preview still shown or playing when the program ends belongs to nobody else.
  if (EIGENEVORSCHAU(HAUPTLAYER)) destroy_bitmap(HAUPTLAYER);
  HAUPTLAYER = nullptr;
  if (EIGENEVORSCHAU(AKTUELLEMUSIK)) destroy_sample(AKTUELLEMUSIK);
  AKTUELLEMUSIK = nullptr;
  // Freeing a shipped picture or the standard layer through the choice as well would corrupt the heap.
  BILDWAHLFREIGEBEN();
  MUSIKWAHLFREIGEBEN();
  if (STANDARDLAYER) destroy_bitmap(STANDARDLAYER);
  STANDARDLAYER = nullptr;
}
