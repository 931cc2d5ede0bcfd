#include "text/Formatpruefung.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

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

// The first LAENGE bytes of the file at PFAD (fewer when it is shorter) and its size in bytes (-1
// when unknown); false when it cannot be opened.
bool ANFANGLESEN(const std::string& PFAD, size_t LAENGE, std::string& KOPF, int64_t& GROESSE) {
  std::FILE* F = std::fopen(PFAD.c_str(), "rb");
  if (!F) return false;
  KOPF.assign(LAENGE, '\0');
  KOPF.resize(std::fread(&KOPF[0], 1, KOPF.size(), F));
  GROESSE = -1;
  if (std::fseek(F, 0, SEEK_END) == 0) GROESSE = std::ftell(F);
  std::fclose(F);
  return true;
}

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
  // clang-format off
  switch (ART & ~8u) {
    case 1: if (PALETTENART != 1 || BITS != 8) return false; break;  // colour-mapped
    case 2: if (!TIEFEGUT) return false; break;                       // true colour
    case 3: if (BITS != 8) return false; break;                       // grey
    default: return false;
  }
  // clang-format on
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

// An IFF ILBM: chunks of even sizes inside the file, the header and a colour map of at most 256 whole
// colours before the body (as the format wants them), one to eight planes without a mask plane, and
// one body that holds every line of every plane. The library's reader goes on past the body, and past
// the end of the form, so every chunk to the end of the file is walked. Found by the fuzzer: a picture
// without a colour map before its body kept the reader busy for up to twelve seconds (a packed one
// with any bytes behind the body, a plain one whose body held more than its lines, one whose colour
// map came after the body); without a colour map it never loads one anyway.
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
      // One header only: the library's reader makes its picture by one and decodes by another
      // (found by the content fuzzer: a second, narrower header broke the heap).
      if (EBENEN != 0 || GROESSE < 20 || std::fread(B, 1, 20, F) != 20) return false;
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
      // Whole colours only: the reader takes three bytes a colour and reads the rest as the next chunk
      // (found by the content fuzzer: a map of 52 bytes kept it busy for four seconds).
      if (GROESSE > 256 * 3 || GROESSE % 3 != 0) return false;
      FARBEN = true;
    } else if (std::memcmp(B, "BODY", 4) == 0) {
      if (KOERPER || EBENEN == 0 || !FARBEN || !LBMKOERPERPRUEFEN(F, W, H, EBENEN, PACKUNG, POS, GROESSE))
        return false;
      KOERPER = true;
    }
    POS += 8 + GROESSE;
  }
  return KOERPER;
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

bool VOCKOPFGUELTIG(const std::string& PFAD) {
  std::string K;
  int64_t GROESSE = -1;
  if (!ANFANGLESEN(PFAD, 36, K, GROESSE)) return false;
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
  std::string KOPF;
  int64_t GROESSE = -1;
  if (!ANFANGLESEN(PFAD, LBMKOPFLAENGE, KOPF, GROESSE)) return false;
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

bool BILDLESBAR(const std::string& PFAD) {
  int32_t W = 0, H = 0;
  if (!BILDMASSELESEN(PFAD, W, H)) return false;
  return W >= 1 && H >= 1 && W <= GROESSTESEITE && H <= GROESSTESEITE && INHALTPRUEFEN(PFAD);
}

bool BMPZEILENFINDEN(const std::string& PFAD, BMPZEILEN& Z) {
  std::string K;
  int64_t GROESSE = -1;
  if (DATEIENDUNG(PFAD) != ".bmp" || !ANFANGLESEN(PFAD, 54, K, GROESSE)) return false;
  Z.BREITE = static_cast<int32_t>(LE32(K, 18));
  Z.HOEHE = static_cast<int32_t>(LE32(K, 22));
  Z.ZEILE = (Z.BREITE * 3 + 3) / 4 * 4;
  Z.ANFANG = LE32(K, 10);
  return K.size() == 54 && LE32(K, 14) == 40 && LE16(K, 28) == 24 && LE32(K, 30) == 0 && Z.BREITE >= 1 &&
         Z.HOEHE >= 1 && Z.BREITE <= GROESSTESEITE && Z.HOEHE <= GROESSTESEITE &&
         Z.ANFANG + Z.ZEILE * Z.HOEHE <= GROESSE;
}
