// A player's pictures through the game's loader: every kind of the starting corpus of the content
// fuzzers loads; files whose inner counts would take the library's readers astray (found by the
// fuzzers, and their relatives) are refused at once, without the reader seeing them.
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "text/DateiHilfe.h"
#include "text/Medien.h"

namespace {

namespace fs = std::filesystem;

class NUTZERBILD : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
    set_color_depth(32);
    set_color_conversion(COLORCONV_TOTAL);
    ORT = new TESTORDNER("stakko_nutzerbild");
    ORDNER = ORT->ORDNER;
  }
  static void TearDownTestSuite() { delete ORT; }

  static std::string DATEI(const std::string& NAME, const std::string& INHALT) { return ORT->DATEI(NAME, INHALT); }
  static std::string KORPUS(const std::string& ART, const std::string& NAME) {
    std::ifstream EIN(std::string(STAKKO_QUELLORDNER) + "fuzz/korpus/" + ART + "/" + NAME, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(EIN), {});
  }

  static TESTORDNER* ORT;
  static fs::path ORDNER;
};

TESTORDNER* NUTZERBILD::ORT = nullptr;
fs::path NUTZERBILD::ORDNER;

std::string HEX(const std::string& H) {
  std::string B;
  for (size_t I = 0; I + 1 < H.size(); I += 2) B += char(std::stoi(H.substr(I, 2), nullptr, 16));
  return B;
}

// Each kind and depth of the corpus, stretched, is pixel for pixel what the library's own loading
// and stretching of the whole picture gives.
TEST_F(NUTZERBILD, EveryKindOfTheCorpusLoadsAsTheLibraryWouldShowIt) {
  int ANZAHL = 0;
  for (const char* ART : {"bmp", "pcx", "tga", "lbm"})
    for (const auto& EINTRAG : fs::directory_iterator(std::string(STAKKO_QUELLORDNER) + "fuzz/korpus/" + ART)) {
      const std::string PFAD = EINTRAG.path().string();
      if (EINTRAG.path().filename().string().compare(0, 3, "rle") == 0 && std::string(ART) == "bmp") continue;
      BITMAP* BILD = NUTZERBILDLADEN(PFAD, 50, 30);
      ASSERT_NE(BILD, nullptr) << PFAD;
      BITMAP* GANZ = load_bitmap(PFAD.c_str(), nullptr);
      BITMAP* SOLL = create_bitmap(50, 30);
      stretch_blit(GANZ, SOLL, 0, 0, GANZ->w, GANZ->h, 0, 0, 50, 30);
      int ABWEICHUNGEN = 0;
      for (int Y = 0; Y < 30; ++Y)
        for (int X = 0; X < 50; ++X) ABWEICHUNGEN += getpixel(BILD, X, Y) != getpixel(SOLL, X, Y);
      EXPECT_EQ(ABWEICHUNGEN, 0) << PFAD;
      destroy_bitmap(SOLL);
      destroy_bitmap(GANZ);
      destroy_bitmap(BILD);
      ++ANZAHL;
    }
  EXPECT_GE(ANZAHL, 20);
}

TEST_F(NUTZERBILD, FilesThatWouldTakeTheLibrarysReadersAstrayAreRefusedAtOnce) {
  const std::string RLE24 = KORPUS("tga", "rle24.tga");
  const std::string LBM = KORPUS("lbm", "ebenen4.lbm");
  const std::string LBMGEPACKT = KORPUS("lbm", "ebenen4_gepackt.lbm");
  const std::string BMP = KORPUS("bmp", "allegro8.bmp");
  auto ERSETZT = [](std::string S, size_t POS, const std::string& NEU) { return S.replace(POS, NEU.size(), NEU); };
  const size_t CMAP = LBM.find("CMAP"), BODY = LBM.find("BODY"), GBODY = LBMGEPACKT.find("BODY");
  struct FALL {
    const char* WAS;
    const char* NAME;
    std::string INHALT;
  };
  const FALL FAELLE[] = {
      // Found by the fuzzer: 27 bytes whose pixels start 200 MB in; the reader read palette bytes for seconds.
      {"BMP: pixels beyond the end (fuzzer)", "a.bmp", HEX("424d5a02009e000000001a0000300c00000049000c630404043c30")},
      {"BMP: four billion colours", "b.bmp", ERSETZT(BMP, 46, std::string("\xFF\xFF\xFF\xFF", 4))},
      // Found by the fuzzer: stored top-down, which the library's reader turns into a picture of
      // negative size.
      {"BMP: top-down (fuzzer)", "c.bmp", HEX("424d3603000000000000360000002800000010000000f3fffffffeffdfff00000000"
                                              "00030000130bcf010072f7dffb00000000000000")},
      // Found by the fuzzer (a SEGV in the library's reader): its run-length decoder writes runs and
      // jumps past the picture's edges.
      {"BMP: run-length, 8 bits", "e.bmp", KORPUS("bmp", "rle8.bmp")},
      {"BMP: run-length, 4 bits", "f.bmp", KORPUS("bmp", "rle4.bmp")},
      {"BMP: a 24-bit photo stored top-down", "d.bmp", ERSETZT(KORPUS("bmp", "allegro24.bmp"), 22, std::string("\xF4\xFF\xFF\xFF", 4))},
      // Found by the fuzzer: a chunk after the palette claiming 700 MB; the reader skipped for seconds.
      {"LBM: a chunk past the end (fuzzer)", "a.lbm",
       HEX("464f524d000000c0494c424d424d4844000000140010000c000000000400000000000a0b0010000c434d4150000000300000ff10"
           "08fe2010fd3018fc4020fb502afa6030f97038f88040f79048f6a050f520fb502afa6030f97038f88040f79048f6a050f5b058f4"
           "c060f3d068f2e070f1f078f0424f445900000060555566662d2d1ce3aaaa33339696718e555599994b4bc738aaaacccca5a59c63"
           "55556666d2d231ceaaaa33336969e71855559999b4b48c73aaaacccc6c5a39c6555566662d2de3cca5a5639c")},
      {"LBM: 1000 palette bytes", "b.lbm", LBM.substr(0, CMAP + 4) + std::string("\0\0\x03\xE8", 4) + std::string(1000, '\x11') + LBM.substr(BODY)},
      {"LBM: odd chunk size", "c.lbm", ERSETZT(LBM, CMAP + 4, std::string("\0\0\0\x2F", 4))},
      // Found by the fuzzer: drawn for a page of 53872 x 30960 pixels, which kept the library's
      // reader busy for twenty seconds.
      {"LBM: a page of 53872 x 30960 (fuzzer)", "h.lbm", ERSETZT(LBM, LBM.find("BMHD") + 8 + 16, "\xD2\xF0\x78\xF0")},
      {"LBM: a mask plane", "d.lbm", ERSETZT(LBM, LBM.find("BMHD") + 8 + 9, "\x01")},
      {"LBM: body too short", "e.lbm", LBM.substr(0, LBM.size() - 10)},
      {"LBM: a packed run past the line", "f.lbm", ERSETZT(LBMGEPACKT, GBODY + 8, "\x85")},
      {"LBM: no header before the body", "g.lbm", ERSETZT(LBM, 12, "XXXX")},
      // Found by the fuzzer: a packed picture without a colour map, with bytes behind its body, kept
      // the library's reader busy for twelve seconds.
      {"LBM: no colour map, bytes behind a packed body (fuzzer)", "i.lbm",
       HEX("464f524d000000d8494c424d424d4844000000140010000c000000000400010000000a0b0010000c434d41f4000000300000ff10"
           "08fe2010fd3018fc4020fb5028fa6030f97038f88040f79048f6a050f5b058f4c060f3d068f2e070f1f078f0424f445900000078"
           "ff55ff66ff2d001c00e3ffaaff33ff960071008eff55ff99ff4b00c70038ffaaffccffa5009c0063ff55ff66ffd2003100ceffaa"
           "ff33ff6900e70018ff55ff99ffb4008c0073ffaaffccff5a003900c6ff55ff66ff2d00e3001cffaaffffffffffffffffffffffff"
           "ffffffffffffff33ff96008e0071ff55ff99ff4b003800c7ffaaffccffa50063009c")},
      {"LBM: a chunk behind the body claiming 4 GB", "j.lbm", LBM + "XXXX" + std::string("\xFF\xFF\xFF\xF0", 4) + "abcd"},
      {"LBM: a second body", "k.lbm", LBM + LBM.substr(BODY)},
      // Found by the content fuzzer: a second header of another width before the body broke the heap.
      {"LBM: a second header (fuzzer)", "l.lbm",
       HEX("464f524d000000d8494c424d424d4844000000140010000cfefffffc0400010000000a0b0010000c434d410000000000000000"
           "03000000000000000000000000424d484400000014000c000c000000000400000000000a0b0010000c434d4150000000300000"
           "ff1008fe2010fd3018fc4020fb5028fa6030f97038f88049f79048f6a050f5b058f4c060f3d068f2e070f1f078f0424f4459"
           "00000060555566662d2d1ce3aaaa33339696718e555599994b00000054aacccca5a59c6355556666d2d232ceaaaa33336969e7"
           "1855559950000000300000ff1008fe2010fd3018fcbfdf04af28fa6030f97038f88040f79048f6a050f5b058f4c060f339009c")},
      {"LBM: a second header", "m.lbm", LBM.substr(0, CMAP) + LBM.substr(12, CMAP - 12) + LBM.substr(CMAP)},
      // Found by the content fuzzer: a plain picture whose colour map (empty) came behind a body longer
      // than its lines kept the library's reader busy for seconds.
      {"LBM: the colour map behind the body (fuzzer)", "n.lbm",
       HEX("464f524d000000d8494c424d424d4844000000140010000cfefffc0401ff000000000a0b0010000c424f445900000030"
           "0000ff1008fe2010fd3218fcbfffffffffffffffff7038f88040f79048a050f5f6960163000000000000"
           "0a0b0010000c434d4150000000009c")},
      {"LBM: a colour map of 52 bytes (fuzzer)", "p.lbm",
       ERSETZT(LBM.substr(0, CMAP + 8) + LBM.substr(CMAP + 8, BODY - CMAP - 8) + std::string(4, '\x11') + LBM.substr(BODY),
               CMAP + 4, std::string("\0\0\0", 3) + static_cast<char>(BODY - CMAP - 8 + 4))},
      {"LBM: a valid colour map behind the body", "o.lbm",
       LBM.substr(0, CMAP) + LBM.substr(BODY) + LBM.substr(CMAP, BODY - CMAP)},
      // Found by the fuzzer: colour-mapped without a colour map.
      {"TGA: colour-mapped without a map (fuzzer)", "a.tga", HEX("000001008070a09099454545454545454545454545454545454545454545454545f5")},
      {"TGA: a palette of 300 colours", "b.tga", ERSETZT(KORPUS("tga", "allegro8.tga"), 5, std::string("\x2C\x01", 2))},
      {"TGA: a run past the end of a line", "c.tga", ERSETZT(RLE24, 18, "\x90")},
      {"TGA: compressed pixels cut short", "d.tga", RLE24.substr(0, RLE24.size() - 20)},
      {"TGA: 12 bits a pixel", "e.tga", ERSETZT(RLE24, 16, "\x0C")},
  };
  const auto ANFANG = std::chrono::steady_clock::now();
  for (const FALL& F : FAELLE) EXPECT_EQ(NUTZERBILDLADEN(DATEI(F.NAME, F.INHALT), 32, 24), nullptr) << F.WAS;
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - ANFANG).count(), 1.0);
}

}  // namespace

namespace {

// Found by the content fuzzer: the library's LBM reader broke the heap for a picture one pixel wide,
// and writes past the end of each line whenever the last 16-pixel word of a line holds eight pixels
// or fewer. Such pictures are whole and show the left part of the same picture drawn 16 wide (the
// file holds the same bytes for both: every plane line is stored in whole 16-pixel words), packed
// or plain.
TEST_F(NUTZERBILD, LbmOfEveryWidthShowsItsOwnPixels) {
  for (const char* NAME : {"ebenen4.lbm", "ebenen4_gepackt.lbm"}) {
    const std::string LBM = KORPUS("lbm", NAME);
    const size_t BREITE = LBM.find("BMHD") + 8;
    ASSERT_EQ(LBM.substr(BREITE, 2), std::string("\0\x10", 2)) << NAME;
    BITMAP* GANZ = NUTZERBILDLADEN(DATEI("ganz.lbm", LBM), 16, 12);
    ASSERT_NE(GANZ, nullptr) << NAME;
    for (int W : {1, 2, 7, 8, 9, 15}) {
      std::string SCHMAL = LBM;
      SCHMAL[BREITE + 1] = static_cast<char>(W);
      BITMAP* BILD = NUTZERBILDLADEN(DATEI("schmal.lbm", SCHMAL), W, 12);
      ASSERT_NE(BILD, nullptr) << NAME << " " << W;
      int ABWEICHUNGEN = 0;
      for (int Y = 0; Y < 12; ++Y)
        for (int X = 0; X < W; ++X) ABWEICHUNGEN += getpixel(BILD, X, Y) != getpixel(GANZ, X, Y);
      EXPECT_EQ(ABWEICHUNGEN, 0) << NAME << " " << W;
      destroy_bitmap(BILD);
    }
    destroy_bitmap(GANZ);
  }
}

}  // namespace
