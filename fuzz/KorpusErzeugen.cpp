// Writes the starting corpus of the content fuzzers: small valid files of every kind a player may
// put into the custom folders, in the variants the readers tell apart (depths, palettes,
// compression, header kinds, channel counts). Run once by hand: KorpusErzeugen fuzz/korpus
#include <allegro.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/klang/Ausgabe.h"

namespace {

namespace fs = std::filesystem;
// Root of the corpus tree. main sets it before the first writer runs, since DATEI, ALLEGROBILDER
// and OGG build their paths from it.
std::string ZIEL;
// Other numbers depend on this width: the runs in BMP and TGA are laid out to add up to 16 pixels
// per row.
constexpr int B = 16, H = 12;  // the pictures' size

using BYTES = std::string;
// Appends the low N bytes of W, lowest first; higher bytes are dropped. BMP, TGA, WAV and VOC
// store their numbers this way, while LBM needs BE.
void LE(BYTES& Z, uint32_t W, int N) {
  for (int I = 0; I < N; ++I) Z += char(W >> (8 * I));
}
void BE(BYTES& Z, uint32_t W, int N) {
  for (int I = N - 1; I >= 0; --I) Z += char(W >> (8 * I));
}
void DATEI(const std::string& ART, const std::string& NAME, const BYTES& INHALT) {
  fs::create_directories(ZIEL + "/" + ART);
  std::FILE* F = std::fopen((ZIEL + "/" + ART + "/" + NAME).c_str(), "wb");
  std::fwrite(INHALT.data(), 1, INHALT.size(), F);
  std::fclose(F);
}
// The result stays within 0 to 15, so it fits a 4-bit pixel and four bit planes. X = 15, Y = 11
// gives 100 & 15 = 4.
int FARBINDEX(int X, int Y) { return (X * 3 + Y * 5) & 15; }

// ---- Pictures by the library's own writers ----
void ALLEGROBILDER() {
  PALETTE PAL;
  // The library's palette components run from 0 to 63, hence the masks.
  for (int I = 0; I < 256; ++I) PAL[I] = RGB{uint8_t(I * 7 & 63), uint8_t(I * 3 & 63), uint8_t(I & 63), 0};
  for (int TIEFE : {8, 24, 32}) {
    BITMAP* BILD = create_bitmap_ex(TIEFE, B, H);
    for (int Y = 0; Y < H; ++Y)
      for (int X = 0; X < B; ++X)
        putpixel(BILD, X, Y, TIEFE == 8 ? FARBINDEX(X, Y) : makecol_depth(TIEFE, X * 16, Y * 20, 128));
    for (const char* ART : {"bmp", "pcx", "tga"}) {
      // The library writes BMP and PCX with at most 24 bits, so a 32-bit bitmap would add no new
      // variant there. main gets its 32-bit BMP from BMP instead.
      if (TIEFE == 32 && std::strcmp(ART, "tga") != 0) continue;
      fs::create_directories(ZIEL + "/" + ART);
      save_bitmap((ZIEL + "/" + ART + "/allegro" + std::to_string(TIEFE) + "." + ART).c_str(), BILD, PAL);
    }
    destroy_bitmap(BILD);
  }
}

// ---- BMP by hand: depths, RLE, the old OS/2 header ----
BYTES BMP(int BITS, int KOMPRESSION, bool OS2) {
  BYTES PALETTE_, PIXEL;
  const int FARBEN = BITS <= 8 ? 1 << BITS : 0;
  for (int I = 0; I < FARBEN; ++I) {
    PALETTE_ += char(I * 16), PALETTE_ += char(255 - I * 16), PALETTE_ += char(I * 40);
    // Palette entries take four bytes under the 40-byte header but three under the OS/2 one.
    if (!OS2) PALETTE_ += '\0';
  }
  if (KOMPRESSION == 1) {  // RLE8: a run, an absolute stretch, end of line; end of picture
    for (int Y = 0; Y < H; ++Y) {
      PIXEL += char(6), PIXEL += char(Y & 15);
      // A zero followed by a count of 3 or more starts literal pixels. Four is even, so no padding
      // byte is due, and 6 + 4 + 6 fills the row of 16.
      PIXEL += char(0), PIXEL += char(4);
      for (int X = 0; X < 4; ++X) PIXEL += char(FARBINDEX(X, Y));
      PIXEL += char(6), PIXEL += char(3);
      PIXEL += char(0), PIXEL += char(0);
    }
    PIXEL += char(0), PIXEL += char(1);
  } else if (KOMPRESSION == 2) {  // RLE4: runs of two nibbles, a delta, end of line
    for (int Y = 0; Y < H; ++Y) {
      PIXEL += char(8), PIXEL += char(0x12);
      // The delta skips two pixels to the right and no rows, so the row comes to 8 + 2 + 6 = 16
      // pixels, two of them never set.
      PIXEL += char(0), PIXEL += char(2), PIXEL += char(2), PIXEL += char(0);
      PIXEL += char(6), PIXEL += char(0x34);
      PIXEL += char(0), PIXEL += char(0);
    }
    PIXEL += char(0), PIXEL += char(1);
  } else {
    // Rows are padded to a multiple of four bytes: at 1 bit, (16 + 31) / 32 * 4 gives 4 bytes, of
    // which the pixels use two.
    const int ZEILE = ((B * BITS + 31) / 32) * 4;
    for (int Y = 0; Y < H; ++Y) {
      BYTES Z(ZEILE, '\0');
      for (int X = 0; X < B; ++X) {
        const int W = FARBINDEX(X, Y);
        // The leftmost pixel sits in the highest bit, and at 4 bits in the high nibble.
        if (BITS == 1) Z[X / 8] = char(Z[X / 8] | ((W & 1) << (7 - X % 8)));
        if (BITS == 4) Z[X / 2] = char(Z[X / 2] | (W << (X % 2 ? 0 : 4)));
        if (BITS == 8) Z[X] = char(W);
        // Five bits per colour: blue is W * 2, at most 30, and Y * 4 in the high byte puts Y into
        // red and leaves the top bit clear.
        if (BITS == 16) Z[2 * X] = char(W * 2), Z[2 * X + 1] = char(Y * 4);
        if (BITS >= 24) Z[X * BITS / 8] = char(X * 16), Z[X * BITS / 8 + 1] = char(Y * 20), Z[X * BITS / 8 + 2] = char(99);
      }
      PIXEL += Z;
    }
  }
  const int KOPF = OS2 ? 12 : 40;
  BYTES D = "BM";
  LE(D, 14 + KOPF + PALETTE_.size() + PIXEL.size(), 4);
  LE(D, 0, 4);
  // Offset of the pixels from the start of the file. For the RLE8 picture it is 14 + 40 + 256 * 4
  // = 1078.
  LE(D, 14 + KOPF + PALETTE_.size(), 4);
  LE(D, KOPF, 4);
  if (OS2) {
    LE(D, B, 2), LE(D, H, 2), LE(D, 1, 2), LE(D, BITS, 2);
  } else {
    LE(D, B, 4), LE(D, H, 4), LE(D, 1, 2), LE(D, BITS, 2), LE(D, KOMPRESSION, 4), LE(D, PIXEL.size(), 4);
    LE(D, 2835, 4), LE(D, 2835, 4), LE(D, FARBEN, 4), LE(D, 0, 4);
  }
  return D + PALETTE_ + PIXEL;
}

// ---- TGA by hand: RLE true colour, 16 bits, grey, top-down ----
BYTES TGA(int TYP, int BITS, bool OBENNACHUNTEN) {
  BYTES D;
  LE(D, 0, 1), LE(D, 0, 1), LE(D, TYP, 1);
  LE(D, 0, 5);
  // Bit 0x20 declares the first stored row to be the top one. The rows are written in the same
  // order either way, so without the bit the same data shows upside down.
  LE(D, 0, 2), LE(D, 0, 2), LE(D, B, 2), LE(D, H, 2), LE(D, BITS, 1), LE(D, OBENNACHUNTEN ? 0x20 : 0, 1);
  const int PB = BITS / 8;
  auto PIXEL = [&](int X, int Y) {
    BYTES P;
    if (PB == 1) P += char(X * 16);
    if (PB == 2) LE(P, uint32_t((X << 10) | (Y << 5) | 7), 2);
    if (PB >= 3) P += char(X * 16), P += char(Y * 20), P += char(77);
    if (PB == 4) P += char(200);
    return P;
  };
  for (int Y = 0; Y < H; ++Y) {
    if (TYP >= 9) {  // a run of five, then a raw stretch of the rest
      // The high bit marks a run and the low bits hold its length less one, so 4 means five
      // pixels. The raw packet after it stores 10 for 11 pixels, and both end with the row.
      D += char(0x80 | 4) + PIXEL(0, Y);
      D += char(B - 5 - 1);
      for (int X = 5; X < B; ++X) D += PIXEL(X, Y);
    } else {
      for (int X = 0; X < B; ++X) D += PIXEL(X, Y);
    }
  }
  return D;
}

// ---- LBM (IFF ILBM) by hand: planes, uncompressed or ByteRun1 ----
BYTES CHUNKBE(const char* ID, const BYTES& INHALT) {
  BYTES C(ID, 4);
  BE(C, INHALT.size(), 4);
  C += INHALT;
  // Chunks start at even offsets. The padding byte is left out of the stored length, but a
  // surrounding FORM counts it.
  if (INHALT.size() & 1) C += '\0';
  return C;
}
BYTES LBM(int EBENEN, bool GEPACKT) {
  BYTES BMHD;
  BE(BMHD, B, 2), BE(BMHD, H, 2), BE(BMHD, 0, 2), BE(BMHD, 0, 2);
  BMHD += char(EBENEN), BMHD += char(0), BMHD += char(GEPACKT ? 1 : 0), BMHD += char(0);
  BE(BMHD, 0, 2), BMHD += char(10), BMHD += char(11), BE(BMHD, B, 2), BE(BMHD, H, 2);
  BYTES CMAP;
  for (int I = 0; I < (1 << EBENEN); ++I) CMAP += char(I * 16), CMAP += char(I * 8), CMAP += char(255 - I);
  BYTES BODY;
  // A row of one plane is rounded up to whole 16-bit words, here two bytes. For each picture row
  // the planes follow one another, lowest bit first.
  const int ZEILE = ((B + 15) / 16) * 2;
  for (int Y = 0; Y < H; ++Y)
    for (int E = 0; E < EBENEN; ++E) {
      BYTES Z(ZEILE, '\0');
      for (int X = 0; X < B; ++X)
        if (FARBINDEX(X, Y) >> E & 1) Z[X / 8] = char(Z[X / 8] | (0x80 >> (X % 8)));
      if (GEPACKT) {  // ByteRun1: equal bytes as a repeat (1 - n copies), others one by one
        for (int I = 0; I < ZEILE;) {
          // N stops at 128 because 1 - N must not go below -127; -128 is no repeat code. Two zero
          // bytes become FF 00, and a single byte gets the count 0 before it. With eight planes
          // the upper four are all zero, which gives the repeats.
          int N = 1;
          while (I + N < ZEILE && N < 128 && Z[I + N] == Z[I]) ++N;
          BODY += N > 1 ? char(1 - N) : char(0);
          BODY += Z[I];
          I += N;
        }
      } else {
        BODY += Z;
      }
    }
  return CHUNKBE("FORM", "ILBM" + CHUNKBE("BMHD", BMHD) + CHUNKBE("CMAP", CMAP) + CHUNKBE("BODY", BODY));
}

// ---- WAV by hand ----
BYTES WAV(uint16_t FORMAT, int BITS, int KANAELE, bool ERWEITERT) {
  BYTES FMT;
  LE(FMT, ERWEITERT ? 0xFFFE : FORMAT, 2), LE(FMT, KANAELE, 2), LE(FMT, 22050, 4);
  LE(FMT, 22050 * KANAELE * BITS / 8, 4), LE(FMT, KANAELE * BITS / 8, 2), LE(FMT, BITS, 2);
  if (ERWEITERT) {
    // The 22 counts the bytes after it: 2 + 4 + 2 and the 14 below.
    LE(FMT, 22, 2), LE(FMT, BITS, 2), LE(FMT, KANAELE == 6 ? 0x3F : 0, 4), LE(FMT, FORMAT, 2);
    // The explicit length is needed because the bytes contain zeros, at which a plain C string
    // would end.
    FMT += BYTES("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  }
  BYTES DATEN;
  for (int I = 0; I < 64; ++I)
    for (int K = 0; K < KANAELE; ++K) {
      // The frequency grows with the channel number, so mixed-up channels would differ from the
      // right ones.
      const double W = 0.5 * std::sin(0.3 * I * (K + 1));
      if (FORMAT == 3) {
        const float F = float(W);
        uint32_t R;
        std::memcpy(&R, &F, 4);
        LE(DATEN, R, 4);
      } else if (BITS == 8) {
        // 8-bit samples are unsigned around 128; these lie between 65 and 191. The wider integers
        // below are signed.
        DATEN += char(int(W * 127) + 128);
      } else {
        // Scaled to 32 bits first, then shifted down, so that one formula serves 16, 24 and 32
        // bits.
        LE(DATEN, uint32_t(int32_t(W * 2147483647.0) >> (32 - BITS)), BITS / 8);
      }
    }
  BYTES CHUNKS = "fmt ";
  LE(CHUNKS, FMT.size(), 4);
  CHUNKS += FMT + "data";
  LE(CHUNKS, DATEN.size(), 4);
  CHUNKS += DATEN;
  BYTES D = "RIFF";
  LE(D, 4 + CHUNKS.size(), 4);
  return D + "WAVE" + CHUNKS;
}

// ---- VOC by hand: block type 1 (8-bit) and type 9 (16-bit); the library reads both in mono only ----
BYTES VOC(int TYP) {
  BYTES D = BYTES("Creative Voice File\x1A", 20);
  // The header is 26 bytes long, which is also where the first block starts. The last value is a
  // check on the version: ~0x010A + 0x1234, cut to 16 bits, is 0x1129.
  LE(D, 26, 2), LE(D, 0x010A, 2), LE(D, 0x1129, 2);
  BYTES WERTE;
  for (int I = 0; I < 64; ++I) {
    const double W = std::sin(0.3 * I);
    if (TYP == 1) WERTE += char(int(W * 100) + 128);
    else LE(WERTE, uint32_t(int(W * 20000)), 2);
  }
  D += char(TYP);
  if (TYP == 1) {
    LE(D, WERTE.size() + 2, 3);
    // The rate is stored as a time constant: 1000000 / 11025 is 90, so the byte is 166 and a
    // reader gets back about 11111 Hz.
    D += char(256 - 1000000 / 11025), D += char(0);
  } else {
    // A block's length takes three bytes and includes its parameters: 4 + 1 + 1 + 2 + 4 = 12 here,
    // two for type 1.
    LE(D, WERTE.size() + 12, 3);
    LE(D, 22050, 4), LE(D, 16, 1), LE(D, 1, 1), LE(D, 4, 2), LE(D, 0, 4);
  }
  // A block of type 0 ends the file and has no length field.
  return D + WERTE + BYTES(1, '\0');
}

// ---- Ogg Vorbis by the generator's writer ----
void OGG(const std::string& NAME, int KANAELE) {
  std::vector<std::vector<float>> DATEN(KANAELE, std::vector<float>(2205));
  std::vector<const float*> ZEIGER;
  for (int K = 0; K < KANAELE; ++K) {
    for (size_t I = 0; I < DATEN[K].size(); ++I) DATEN[K][I] = 0.4f * std::sin(0.05f * (K + 1) * I);
    // The pointers stay valid because DATEN is not resized after this.
    ZEIGER.push_back(DATEN[K].data());
  }
  fs::create_directories(ZIEL + "/ogg");
  OGGSCHREIBEN(ZIEL + "/ogg/" + NAME, ZEIGER, 2205, 22050, 0.0f);
}

}  // namespace

int main(int ANZAHL, char** ARGUMENTE) {
  // The library must be set up before ALLEGROBILDER creates bitmaps. Without a target folder
  // nothing is written.
  if (ANZAHL < 2 || install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
  ZIEL = ARGUMENTE[1];
  ALLEGROBILDER();
  DATEI("bmp", "rle8.bmp", BMP(8, 1, false));
  DATEI("bmp", "rle4.bmp", BMP(4, 2, false));
  DATEI("bmp", "ein_bit.bmp", BMP(1, 0, false));
  DATEI("bmp", "vier_bit.bmp", BMP(4, 0, false));
  DATEI("bmp", "sechzehn_bit.bmp", BMP(16, 0, false));
  DATEI("bmp", "zweiunddreissig_bit.bmp", BMP(32, 0, false));
  // With 24 bits there is no palette, so this file differs from the others in its short header.
  DATEI("bmp", "os2.bmp", BMP(24, 0, true));
  DATEI("tga", "rle24.tga", TGA(10, 24, false));
  DATEI("tga", "rle32_oben.tga", TGA(10, 32, true));
  DATEI("tga", "sechzehn.tga", TGA(2, 16, false));
  DATEI("tga", "grau.tga", TGA(3, 8, false));
  DATEI("tga", "grau_rle.tga", TGA(11, 8, false));
  DATEI("lbm", "ebenen4.lbm", LBM(4, false));
  DATEI("lbm", "ebenen8_gepackt.lbm", LBM(8, true));
  DATEI("lbm", "ebenen4_gepackt.lbm", LBM(4, true));
  DATEI("wav", "acht_mono.wav", WAV(1, 8, 1, false));
  DATEI("wav", "sechzehn_stereo.wav", WAV(1, 16, 2, false));
  DATEI("wav", "vierundzwanzig_erweitert.wav", WAV(1, 24, 2, true));
  DATEI("wav", "zweiunddreissig.wav", WAV(1, 32, 1, false));
  DATEI("wav", "float.wav", WAV(3, 32, 2, false));
  DATEI("wav", "sechs_kanaele.wav", WAV(1, 16, 6, true));
  DATEI("voc", "typ1.voc", VOC(1));
  DATEI("voc", "typ9.voc", VOC(9));
  OGG("mono.ogg", 1);
  OGG("stereo.ogg", 2);
  OGG("drei.ogg", 3);
  OGG("sechs.ogg", 6);
  return 0;
}
