#include "text/Medien.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/SpielMain.h"
#include "platform/BibliotheksArbeit.h"
#include "platform/Plattform.h"
#include "text/Klangformat.h"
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
  if (!MUSIK || START < MUSIK->len) return START;
  // A track of the readers' full length was cut after its first ten minutes: a loop point in the
  // part that was not decoded loops from the start, as if the track ended there.
  if (static_cast<int64_t>(MUSIK->len) == HOECHSTEFRAMES(MUSIK->freq)) return 0;
  return MUSIK->len > 0 ? MUSIK->len - 1 : 0;
}

// ---- The player's own pictures and music ----

namespace {

// A compiled animation tag: control byte, frames (two bytes), frame time (two bytes).
constexpr size_t ANIMTAGLAENGE = 5;
// The largest picture a player may bring: 8192 pixels a side holds every camera photo of today; the
// picture is only read once, at its own depth (at most 256 MB for a moment), and kept at its shown
// size. A file claiming more is refused before Allegro tries to allocate it.
constexpr int64_t GROESSTESEITE = 8192;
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

// ---- Contents the library's readers would take astray ----
// Allegro's TGA and LBM readers trust the counts inside a file: a run that passes the end of a
// line, a palette of more than 256 colours or a chunk that reaches past the file's end makes them
// write beyond their pictures or read for minutes. Such files are refused before the reader sees
// them; the checks walk the file's structure without decoding its pixels.

// A file read front to back, with the bytes it did not hold counted.
struct LESER {
  std::FILE* F;
  bool ENDE = false;
  int BYTE() {
    const int B = std::getc(F);
    if (B == EOF) ENDE = true;
    return B;
  }
  void UEBERSPRINGEN(int64_t N) {
    if (N > 0 && std::fseek(F, static_cast<long>(N), SEEK_CUR) != 0) ENDE = true;
  }
};

// Every run-length packet of a compressed TGA stays within its line.
bool TGARLEPRUEFEN(LESER& L, int64_t W, int64_t H, int64_t PIXELBYTES) {
  for (int64_t Y = 0; Y < H; ++Y)
    for (int64_t X = 0; X < W;) {
      const int PAKET = L.BYTE();
      if (L.ENDE) return false;
      const int64_t N = (PAKET & 0x7F) + 1;
      if (X + N > W) return false;
      L.UEBERSPRINGEN(PAKET & 0x80 ? PIXELBYTES : N * PIXELBYTES);
      X += N;
    }
  return true;
}

bool TGAPRUEFEN(std::FILE* F, const std::string& K, int64_t DATEIGROESSE) {
  const uint32_t IDLAENGE = KOPFBYTE(K, 0), PALETTENART = KOPFBYTE(K, 1), ART = KOPFBYTE(K, 2);
  const uint32_t ERSTEFARBE = LE16(K, 3), FARBEN = LE16(K, 5), FARBBITS = KOPFBYTE(K, 7), BITS = KOPFBYTE(K, 16);
  const bool TIEFEGUT = BITS == 15 || BITS == 16 || BITS == 24 || BITS == 32;
  const bool PALETTEGUT = ERSTEFARBE + FARBEN <= 256 &&
                          (FARBBITS == 15 || FARBBITS == 16 || FARBBITS == 24 || FARBBITS == 32);
  if (PALETTENART > 1 || (PALETTENART == 1 && !PALETTEGUT)) return false;
  switch (ART & ~8u) {
    case 1: if (PALETTENART != 1 || BITS != 8) return false; break;  // colour-mapped
    case 2: if (!TIEFEGUT) return false; break;                       // true colour
    case 3: if (BITS != 8) return false; break;                       // grey
    default: return false;
  }
  if (!(ART & 8)) return true;
  const int64_t ANFANG = 18 + IDLAENGE + (PALETTENART ? int64_t(FARBEN) * ((FARBBITS + 7) / 8) : 0);
  if (ANFANG > DATEIGROESSE || std::fseek(F, static_cast<long>(ANFANG), SEEK_SET) != 0) return false;
  LESER L{F};
  if (!TGARLEPRUEFEN(L, LE16(K, 12), LE16(K, 14), (BITS + 7) / 8)) return false;
  // The last packet's pixels must be in the file too.
  return std::ftell(F) <= DATEIGROESSE;
}

// One line of one plane packed with ByteRun1 decodes to exactly ZEILE bytes.
bool BYTERUNPRUEFEN(LESER& L, int64_t ZEILE) {
  for (int64_t X = 0; X < ZEILE;) {
    const int N = static_cast<int8_t>(L.BYTE());
    if (L.ENDE) return false;
    if (N == -128) continue;
    const int64_t ANZAHL = N >= 0 ? N + 1 : 1 - N;
    if (X + ANZAHL > ZEILE) return false;
    L.UEBERSPRINGEN(N >= 0 ? ANZAHL : 1);
    X += ANZAHL;
  }
  return true;
}

// The body holds every line of every plane: plain, or packed with ByteRun1 within its chunk.
bool LBMKOERPERPRUEFEN(std::FILE* F, int64_t W, int64_t H, int64_t EBENEN, int64_t PACKUNG, int64_t POS,
                       int64_t GROESSE) {
  const int64_t ZEILE = (W + 15) / 16 * 2;
  if (PACKUNG == 0) return GROESSE >= ZEILE * EBENEN * H;
  LESER L{F};
  for (int64_t ZEILEN = 0; ZEILEN < H * EBENEN; ++ZEILEN)
    if (!BYTERUNPRUEFEN(L, ZEILE)) return false;
  return std::ftell(F) <= POS + 8 + GROESSE;
}

// An IFF ILBM: chunks of even sizes inside the file, the header first, a colour map of at most 256
// colours, one to eight planes without a mask plane, and one body that holds every line of every
// plane. The library's reader goes on past the body, and past the end of the form, so every chunk to
// the end of the file is walked. Found by the fuzzer: a packed picture without a colour map and any
// bytes behind its body kept the reader busy for twelve seconds (without a colour map it never loads
// one anyway).
bool LBMPRUEFEN(std::FILE* F, int64_t DATEIGROESSE) {
  unsigned char B[20];
  if (std::fseek(F, 0, SEEK_SET) != 0 || std::fread(B, 1, 12, F) != 12 || std::memcmp(B, "FORM", 4) != 0 ||
      std::memcmp(B + 8, "ILBM", 4) != 0)
    return false;
  int64_t W = 0, H = 0, EBENEN = 0, PACKUNG = 0;
  bool KOERPER = false, FARBEN = false;
  for (int64_t POS = 12; POS + 8 <= DATEIGROESSE;) {
    if (std::fseek(F, static_cast<long>(POS), SEEK_SET) != 0 || std::fread(B, 1, 8, F) != 8) return false;
    const int64_t GROESSE = int64_t(B[4]) << 24 | B[5] << 16 | B[6] << 8 | B[7];
    if ((GROESSE & 1) || POS + 8 + GROESSE > DATEIGROESSE) return false;
    if (std::memcmp(B, "BMHD", 4) == 0) {
      // A second header behind the body would describe a picture that was never checked.
      if (KOERPER || GROESSE < 20 || std::fread(B, 1, 20, F) != 20) return false;
      W = B[0] << 8 | B[1];
      H = B[2] << 8 | B[3];
      EBENEN = B[8];
      PACKUNG = B[10];
      // The page the picture was drawn for: the library's reader works through it as well.
      const int64_t SEITENBREITE = B[16] << 8 | B[17], SEITENHOEHE = B[18] << 8 | B[19];
      if (EBENEN < 1 || EBENEN > 8 || B[9] == 1 || PACKUNG > 1 || SEITENBREITE > GROESSTESEITE ||
          SEITENHOEHE > GROESSTESEITE)
        return false;
    } else if (std::memcmp(B, "CMAP", 4) == 0) {
      if (GROESSE > 256 * 3) return false;
      FARBEN = true;
    } else if (std::memcmp(B, "BODY", 4) == 0) {
      if (KOERPER || EBENEN == 0 || !LBMKOERPERPRUEFEN(F, W, H, EBENEN, PACKUNG, POS, GROESSE)) return false;
      KOERPER = true;
    }
    POS += 8 + GROESSE;
  }
  return KOERPER && FARBEN;
}

// Allegro's BMP reader reads as many palette entries as the header's pixel offset or colour count
// leaves room for, one byte at a time also past the end of the file: a 27-byte file claiming an
// offset of 200 MB kept it busy for seconds. A picture stored top-down (a negative height) it cannot
// read: it asks for a picture of negative size.
bool BMPPRUEFEN(const std::string& K, int64_t DATEIGROESSE) {
  const int64_t PIXELANFANG = LE32(K, 10), KOPFGROESSE = LE32(K, 14);
  if (PIXELANFANG < 14 + KOPFGROESSE || PIXELANFANG > DATEIGROESSE) return false;
  // Its run-length decoder writes runs and jumps without looking at the picture's edges (a SEGV
  // under the fuzzer): compressed BMPs, rare as they are, are not handed to it.
  const uint32_t KOMPRESSION = LE32(K, 30);
  return KOPFGROESSE == 12 ||
         (LE32(K, 46) <= 256 && static_cast<int32_t>(LE32(K, 22)) > 0 && KOMPRESSION != 1 && KOMPRESSION != 2);
}

// The deeper checks of the kinds that need them; PCX files are read safely by the library.
bool INHALTPRUEFEN(const std::string& PFAD) {
  const std::string E = DATEIENDUNG(PFAD);
  if (E == ".pcx") return true;
  std::FILE* F = std::fopen(PFAD.c_str(), "rb");
  if (!F) return false;
  int64_t GROESSE = -1;
  if (std::fseek(F, 0, SEEK_END) == 0) GROESSE = std::ftell(F);
  std::string KOPF(54, '\0');
  const bool GELESEN = GROESSE >= 18 && std::fseek(F, 0, SEEK_SET) == 0 && std::fread(&KOPF[0], 1, 18, F) == 18;
  if (GELESEN) KOPF.resize(18 + std::fread(&KOPF[18], 1, KOPF.size() - 18, F));
  const bool GUT = GELESEN && (E == ".bmp"   ? BMPPRUEFEN(KOPF, GROESSE)
                               : E == ".tga" ? TGAPRUEFEN(F, KOPF, GROESSE)
                                             : LBMPRUEFEN(F, GROESSE));
  std::fclose(F);
  return GUT;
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

bool VOCKOPFGUELTIG(const std::string& PFAD) {
  std::FILE* F = std::fopen(PFAD.c_str(), "rb");
  if (!F) return false;
  std::string K(36, '\0');
  K.resize(std::fread(&K[0], 1, K.size(), F));
  int64_t GROESSE = -1;
  if (std::fseek(F, 0, SEEK_END) == 0) GROESSE = std::ftell(F);
  std::fclose(F);
  if (K.size() < 36 || K.compare(0, 20, std::string("Creative Voice File\x1A", 20)) != 0) return false;
  // The library reads the first block only: type 1 (8 bits, mono) or 9 (8 or 16 bits), its length
  // in three bytes, which must cover the block's own header and lie within the file.
  const uint32_t TYP = KOPFBYTE(K, 26), LAENGE = LE16(K, 27) | KOPFBYTE(K, 29) << 16;
  if (int64_t(30) + LAENGE > GROESSE) return false;
  if (TYP == 1) return LAENGE > 2;
  const uint32_t BITS = KOPFBYTE(K, 34), KANAELE = KOPFBYTE(K, 35);
  // Behind the block's 12 header bytes at least one whole sample frame: less loads as a sample of
  // length 0.
  return TYP == 9 && LE16(K, 30) > 0 && (BITS == 8 || BITS == 16) && (KANAELE == 1 || KANAELE == 2) &&
         LAENGE >= 12 + BITS / 8 * KANAELE;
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

namespace {

// The common photo, an uncompressed 24-bit BMP stored bottom-up, read a line at a time: Allegro's
// reader takes three library calls per pixel, four seconds for 6000 x 4000. The lines go straight
// into a 24-bit picture, whose pixels Allegro keeps in the file's byte order (blue, green, red).
// None for every other kind of BMP, and for a file that does not hold all its lines: the library's
// reader takes those as before.
BITMAP* BMPZEILENLESEN(const std::string& PFAD) {
  if (DATEIENDUNG(PFAD) != ".bmp" || _rgb_r_shift_24 != 16 || _rgb_g_shift_24 != 8 || _rgb_b_shift_24 != 0)
    return nullptr;
  std::FILE* F = std::fopen(PFAD.c_str(), "rb");
  if (!F) return nullptr;
  std::string K(54, '\0');
  K.resize(std::fread(&K[0], 1, K.size(), F));
  const int64_t W = static_cast<int32_t>(LE32(K, 18)), H = static_cast<int32_t>(LE32(K, 22));
  const int64_t ZEILE = (W * 3 + 3) / 4 * 4, ANFANG = LE32(K, 10);
  int64_t GROESSE = -1;
  if (std::fseek(F, 0, SEEK_END) == 0) GROESSE = std::ftell(F);
  BITMAP* BILD = nullptr;
  if (K.size() == 54 && LE32(K, 14) == 40 && LE16(K, 28) == 24 && LE32(K, 30) == 0 && W >= 1 && H >= 1 &&
      W <= GROESSTESEITE && H <= GROESSTESEITE && ANFANG + ZEILE * H <= GROESSE &&
      std::fseek(F, static_cast<long>(ANFANG), SEEK_SET) == 0)
    BILD = create_bitmap_ex(24, static_cast<int>(W), static_cast<int>(H));
  std::string REST(static_cast<size_t>(ZEILE - W * 3), '\0');
  for (int64_t Y = H - 1; BILD && Y >= 0; --Y) {
    if (std::fread(BILD->line[Y], 3, static_cast<size_t>(W), F) != size_t(W) ||
        std::fread(&REST[0], 1, REST.size(), F) != REST.size()) {
      destroy_bitmap(BILD);
      BILD = nullptr;
    }
    if (Y % 256 == 0) ARBEITERLEDIGEN();
  }
  std::fclose(F);
  return BILD;
}

}  // namespace

BITMAP* NUTZERBILDLADEN(const std::string& PFAD, int32_t BREITE, int32_t HOEHE) {
  int32_t W = 0, H = 0;
  if (!BILDMASSELESEN(PFAD, W, H)) return nullptr;
  if (W < 1 || H < 1 || W > GROESSTESEITE || H > GROESSTESEITE || !INHALTPRUEFEN(PFAD)) return nullptr;
  // Read at the file's own depth (a 24-bit photo needs three quarters of the memory and no
  // conversion of all its pixels), shrunk at that depth, and only the shown pixels converted to
  // the game's 32 bits with the file's palette: the same pixels as converting the whole picture
  // first and stretching it then.
  PALETTE PAL;
  BITMAP* GANZ = BMPZEILENLESEN(PFAD);
  if (!GANZ) {
    const int UMWANDLUNG = get_color_conversion();
    set_color_conversion(COLORCONV_NONE);
    GANZ = load_bitmap(PFAD.c_str(), PAL);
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
// loaded (reported to DATEIABBRUCH, like every loader) or the layer cannot be made.
BITMAP* NUTZERHINTERGRUND(const std::string& PFAD, int32_t FRAMES, int32_t DAUER) {
  // Already at the layer's size, so the builder copies it pixel for pixel.
  BITMAP* BILD = NUTZERBILDLADEN(PFADUMSETZEN(PFAD), SPIELBREITE, SPIELHOEHE * std::max(FRAMES, 1));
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

void BILDVORSCHAUEN(bool EIGENES, const std::string& PFAD, int32_t FRAMES, int32_t DAUER) {
  BITMAP* LAYER = EIGENES ? NUTZERHINTERGRUND(PFAD, FRAMES, DAUER)
                          : HINTERGRUNDLAYER(GLOBALEGRAFIKEN[HINTERGRUNDBILD], 1, 0);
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
