// The generated pictures and the font, loaded the way the game loads them: sizes, marker pixels,
// masks, alpha channels, upright orientation, and a mono font that takes the text colour.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <string>

namespace {

std::string GRAFIKPFAD(const std::string& NAME) { return std::string(STAKKO_SPIELORDNER) + "graphics/" + NAME; }

class BILDER : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
    set_color_depth(32);
    set_color_conversion(COLORCONV_TOTAL);
  }
  static BITMAP* LADEN(const std::string& NAME) {
    BITMAP* B = load_bitmap(GRAFIKPFAD(NAME).c_str(), nullptr);
    EXPECT_NE(B, nullptr) << NAME;
    return B;
  }
};

// Magenta with alpha 0 is the only value that Allegro's 32-bit masking skips.
bool MASKIERT(BITMAP* B, int X, int Y) { return uint32_t(getpixel(B, X, Y)) == uint32_t(MASK_COLOR_32); }

struct GROESSE {
  const char* NAME;
  int BREITE, HOEHE;
};

const GROESSE FESTEGROESSEN[] = {
    {"Stakko-Main_BG.tga", 320, 240},   {"Stakko-Arrow_Left.tga", 8, 9},    {"Stakko-Text_BG.tga", 26, 26},
    {"Stakko-Overlay.tga", 321, 240},   {"Stakko-Block.tga", 8, 8},         {"Stakko-Texture_1.tga", 8, 8},
    {"Stakko-Texture_2.tga", 8, 8},     {"Stakko-Texture_3.tga", 8, 8},     {"Stakko-Texture_4.tga", 8, 8},
    {"Stakko-Texture_5.tga", 8, 8},     {"Stakko-Texture_6.tga", 8, 8},     {"Stakko-Texture_7.tga", 8, 8},
    {"Stakko-Texture_8.tga", 8, 8},     {"Stakko-Victory_1.tga", 10, 20},   {"Stakko-Victory_2.tga", 10, 20},
    {"Stakko-Victory_3.tga", 10, 20},   {"Stakko-Victory_4.tga", 10, 20},   {"Stakko-Victory_5.tga", 10, 20},
    {"Stakko-Victory_6.tga", 10, 20},   {"Stakko-Victory_7.tga", 10, 20},   {"Stakko-Victory_8.tga", 10, 20},
    {"Stakko-Victory_9.tga", 10, 20},   {"Stakko-Victory_10.tga", 10, 20},  {"Stakko-Flag_EN.tga", 24, 18},
    {"Stakko-Flag_DE.tga", 24, 18},     {"Stakko-Flag_FR.tga", 24, 18},     {"Stakko-Flag_ES.tga", 24, 18},
    {"Stakko-Flag_IT.tga", 24, 18},     {"Stakko-Flag_PT.tga", 24, 18},     {"Stakko-Flag_XX.tga", 24, 18},
};

TEST_F(BILDER, EveryPictureOfTheTableLoadsAsTrueColourInItsSize) {
  for (const auto& G : FESTEGROESSEN) {
    BITMAP* B = LADEN(G.NAME);
    if (!B) continue;
    EXPECT_EQ(bitmap_color_depth(B), 32) << G.NAME;
    EXPECT_EQ(B->w, G.BREITE) << G.NAME;
    EXPECT_EQ(B->h, G.HOEHE) << G.NAME;
    destroy_bitmap(B);
  }
}

TEST_F(BILDER, LogoPicturesFitWhereTheScreensDrawThem) {
  // The title logo stands at y 30 above the menu box (centred on y 180); the intro logo is centred.
  BITMAP* LOGO = LADEN("Stakko-Title_Logo.tga");
  BITMAP* INTRO = LADEN("Kelvrin-Intro_Logo.tga");
  ASSERT_TRUE(LOGO && INTRO);
  EXPECT_LE(LOGO->w, 320);
  EXPECT_LE(30 + LOGO->h, 130);
  EXPECT_LE(INTRO->w, 320);
  EXPECT_LE(INTRO->h, 240);
  EXPECT_TRUE(MASKIERT(LOGO, 0, 0));
  EXPECT_TRUE(MASKIERT(INTRO, 0, 0));
  destroy_bitmap(LOGO);
  destroy_bitmap(INTRO);
}

TEST_F(BILDER, PicturesLoadUprightNotMirrored) {
  // The German flag is black on top and gold below; texture 1 is lit from the upper left.
  BITMAP* FLAGGE = LADEN("Stakko-Flag_DE.tga");
  BITMAP* TEXTUR = LADEN("Stakko-Texture_1.tga");
  ASSERT_TRUE(FLAGGE && TEXTUR);
  EXPECT_LT(getr32(getpixel(FLAGGE, 12, 2)), 60);
  EXPECT_GT(getr32(getpixel(FLAGGE, 12, 15)), 200);
  EXPECT_GT(getg32(getpixel(FLAGGE, 12, 15)), 150);
  EXPECT_GT(getr32(getpixel(TEXTUR, 1, 0)), 200);
  EXPECT_LT(getr32(getpixel(TEXTUR, 6, 7)), 100);
  destroy_bitmap(FLAGGE);
  destroy_bitmap(TEXTUR);
}

TEST_F(BILDER, EachFlagShowsItsCountrysColoursWhereTheyBelong) {
  // One point in each band, with the colour a reader expects there: the channel that must be strong.
  enum KANAL { ROTK, GRUENK, BLAUK, WEISSK, GELBK };
  struct PUNKTPROBE {
    const char* FLAGGE;
    int X, Y;
    KANAL ERWARTET;
  };
  const PUNKTPROBE PROBEN[] = {
      {"FR", 3, 9, BLAUK},  {"FR", 12, 9, WEISSK}, {"FR", 20, 9, ROTK},
      {"IT", 3, 9, GRUENK}, {"IT", 12, 9, WEISSK}, {"IT", 20, 9, ROTK},
      {"ES", 12, 2, ROTK},  {"ES", 16, 9, GELBK},  {"ES", 12, 15, ROTK},
      {"PT", 3, 3, GRUENK}, {"PT", 20, 3, ROTK},   {"PT", 20, 15, ROTK},
  };
  for (const PUNKTPROBE& P : PROBEN) {
    BITMAP* B = LADEN(std::string("Stakko-Flag_") + P.FLAGGE + ".tga");
    ASSERT_TRUE(B) << P.FLAGGE;
    const int F = getpixel(B, P.X, P.Y), R = getr32(F), G = getg32(F), BL = getb32(F);
    const bool GUT = P.ERWARTET == ROTK     ? R > 150 && G < 90 && BL < 90
                     : P.ERWARTET == GRUENK ? G > 80 && R < 60 && BL < 110
                     : P.ERWARTET == BLAUK  ? BL > 120 && R < 60
                     : P.ERWARTET == WEISSK ? R > 200 && G > 200 && BL > 200
                                            : R > 200 && G > 150 && BL < 80;
    EXPECT_TRUE(GUT) << P.FLAGGE << " at " << P.X << "," << P.Y << ": " << R << " " << G << " " << BL;
    destroy_bitmap(B);
  }
}

TEST_F(BILDER, MaskedPicturesLeaveTheTargetVisibleOutsideTheirShape) {
  // Drawn the way the screens draw them: masked_blit onto a green picture.
  const char* NAMEN[] = {"Stakko-Title_Logo.tga", "Stakko-Arrow_Left.tga", "Kelvrin-Intro_Logo.tga",
                         "Stakko-Name_EN.tga", "Stakko-Name_DE.tga", "Stakko-Name_FR.tga",
                         "Stakko-Name_ES.tga", "Stakko-Name_IT.tga", "Stakko-Name_PT.tga", "Stakko-Name_XX.tga",
                         "Stakko-Victory_2.tga", "Stakko-Victory_5.tga", "Stakko-Victory_9.tga"};
  for (const char* NAME : NAMEN) {
    BITMAP* B = LADEN(NAME);
    if (!B) continue;
    BITMAP* Z = create_bitmap(B->w, B->h);
    clear_to_color(Z, makecol(0, 255, 0));
    masked_blit(B, Z, 0, 0, 0, 0, B->w, B->h);
    int GRUEN = 0, ANDERE = 0;
    for (int Y = 0; Y < B->h; Y++)
      for (int X = 0; X < B->w; X++) (getpixel(Z, X, Y) == makecol(0, 255, 0) ? GRUEN : ANDERE)++;
    EXPECT_GT(GRUEN, 0) << NAME;
    EXPECT_GT(ANDERE, 0) << NAME;
    EXPECT_EQ(getpixel(Z, 0, 0), makecol(0, 255, 0)) << NAME;
    destroy_bitmap(Z);
    destroy_bitmap(B);
  }
}

TEST_F(BILDER, ArrowPointsLeft) {
  BITMAP* B = LADEN("Stakko-Arrow_Left.tga");
  ASSERT_TRUE(B);
  // The tip is at the left in the middle row, the base spans the right column.
  EXPECT_FALSE(MASKIERT(B, 0, 4));
  EXPECT_TRUE(MASKIERT(B, 0, 0));
  EXPECT_TRUE(MASKIERT(B, 0, 8));
  EXPECT_FALSE(MASKIERT(B, 7, 0));
  EXPECT_FALSE(MASKIERT(B, 7, 8));
  destroy_bitmap(B);
}

TEST_F(BILDER, OverlayMarkerColumnIsClearAndMarksAStillPicture) {
  BITMAP* B = LADEN("Stakko-Overlay.tga");
  ASSERT_TRUE(B);
  for (int Y = 0; Y < B->h; Y++) ASSERT_EQ(getpixel(B, 0, Y), 0) << "row " << Y;
  EXPECT_EQ(getr32(getpixel(B, 0, 0)), 0);
  destroy_bitmap(B);
}

TEST_F(BILDER, OverlayDarkensTheWellAndBacksEveryLabel) {
  BITMAP* B = LADEN("Stakko-Overlay.tga");
  ASSERT_TRUE(B);
  auto PIXEL = [&](int SX, int SY) { return getpixel(B, SX + 1, SY); };
  long SUMME = 0;
  // The well: translucent and dark everywhere, so that the cells drawn over it stand out.
  for (int Y = 40; Y < 200; Y++)
    for (int X = 120; X < 200; X++) {
      int P = PIXEL(X, Y);
      ASSERT_GE(geta32(P), 150) << X << "," << Y;
      ASSERT_LT(getr32(P) + getg32(P) + getb32(P), 3 * 100) << X << "," << Y;
      SUMME += getr32(P) + getg32(P) + getb32(P);
    }
  EXPECT_LT(SUMME / (80 * 160), 3 * 30);
  // Screen points where labels and numbers stand: each lies on a panel, not on the bare background.
  const int PUNKTE[][2] = {{68, 40}, {68, 104}, {76, 68}, {60, 196}, {220, 48}, {285, 65},
                           {220, 88}, {285, 105}, {220, 128}, {285, 145}, {252, 168}, {252, 192}};
  for (const auto& P : PUNKTE) EXPECT_GE(geta32(PIXEL(P[0], P[1])), 150) << P[0] << "," << P[1];
  // Away from the panels the background shows untouched.
  EXPECT_EQ(geta32(PIXEL(5, 5)), 0);
  EXPECT_EQ(geta32(PIXEL(315, 235)), 0);
  destroy_bitmap(B);
}

TEST_F(BILDER, TextBoxTilesAreTranslucentInsideWithMaskedCornersAndGaps) {
  BITMAP* B = LADEN("Stakko-Text_BG.tga");
  ASSERT_TRUE(B);
  int MITTE = getpixel(B, 9, 9);
  EXPECT_GE(geta32(MITTE), 180);
  EXPECT_LE(geta32(MITTE), 200);
  for (int Y = 0; Y < 8; Y++)
    for (int X = 0; X < 8; X++) {
      ASSERT_EQ(getpixel(B, 9 + X, 9 + Y), MITTE) << "the centre tile is stretched: it must be even";
      // Edge tiles are stretched along their edge: uniform along it.
      ASSERT_EQ(getpixel(B, 9 + X, Y), getpixel(B, 9, Y));
      ASSERT_EQ(getpixel(B, 9 + X, 18 + Y), getpixel(B, 9, 18 + Y));
      ASSERT_EQ(getpixel(B, X, 9 + Y), getpixel(B, X, 9));
      ASSERT_EQ(getpixel(B, 18 + X, 9 + Y), getpixel(B, 18 + X, 9));
    }
  // The rim is light and opaque; the outermost corner pixels are masked (rounded).
  EXPECT_EQ(geta32(getpixel(B, 12, 0)), 255);
  EXPECT_GT(getb32(getpixel(B, 12, 0)), 200);
  for (int E : {0, 25}) {
    EXPECT_TRUE(MASKIERT(B, E, 0));
    EXPECT_TRUE(MASKIERT(B, E, 25));
  }
  // The gap column and row between the tiles belong to no tile.
  for (int I = 0; I < 26; I++) {
    EXPECT_TRUE(MASKIERT(B, 8, I) && MASKIERT(B, 17, I) && MASKIERT(B, I, 8) && MASKIERT(B, I, 17)) << I;
  }
  destroy_bitmap(B);
}

TEST_F(BILDER, TextBoxCornersContinueTheirEdges) {
  BITMAP* B = LADEN("Stakko-Text_BG.tga");
  ASSERT_TRUE(B);
  // Where a corner tile meets an edge tile in the box, their pixels must match, or the frame breaks.
  for (int I = 0; I < 8; I++) {
    EXPECT_EQ(getpixel(B, 7, I), getpixel(B, 9, I)) << "top left / top, row " << I;
    EXPECT_EQ(getpixel(B, 18, I), getpixel(B, 16, I)) << "top right / top, row " << I;
    EXPECT_EQ(getpixel(B, 7, 18 + I), getpixel(B, 9, 18 + I)) << "bottom left / bottom, row " << I;
    EXPECT_EQ(getpixel(B, I, 7), getpixel(B, I, 9)) << "top left / left, column " << I;
    EXPECT_EQ(getpixel(B, 18 + I, 18), getpixel(B, 18 + I, 16)) << "bottom right / right, column " << I;
  }
  destroy_bitmap(B);
}

TEST_F(BILDER, TexturesLetTheCellColourThroughExceptTheDarkTileOfTheLostGame) {
  for (int T = 1; T <= 8; T++) {
    BITMAP* B = LADEN("Stakko-Texture_" + std::to_string(T) + ".tga");
    if (!B) continue;
    int DURCH = 0, HELLIGKEIT = 0, DECKEND = 0;
    for (int Y = 0; Y < 8; Y++)
      for (int X = 0; X < 8; X++) {
        int P = getpixel(B, X, Y);
        if (MASKIERT(B, X, Y)) {
          DURCH++;
          continue;
        }
        // Shading is grey, a light rim and a shadow; it never tints the cell.
        EXPECT_LE(std::abs(getr32(P) - getb32(P)), 40) << T;
        HELLIGKEIT += getr32(P) + getg32(P) + getb32(P);
        DECKEND++;
      }
    if (T < 8) {
      EXPECT_GE(DURCH, 16) << "texture " << T;
    } else {
      EXPECT_EQ(DURCH, 0) << "texture 8 stands alone over the mask colour";
      EXPECT_LT(HELLIGKEIT / DECKEND, 3 * 100);
    }
    destroy_bitmap(B);
  }
}

TEST_F(BILDER, TexturesDifferFromEachOther) {
  std::set<std::string> MUSTER;
  for (int T = 1; T <= 8; T++) {
    BITMAP* B = LADEN("Stakko-Texture_" + std::to_string(T) + ".tga");
    if (!B) continue;
    std::string M;
    for (int Y = 0; Y < 8; Y++)
      for (int X = 0; X < 8; X++) M += std::to_string(getpixel(B, X, Y)) + ",";
    MUSTER.insert(M);
    destroy_bitmap(B);
  }
  EXPECT_EQ(MUSTER.size(), 8u);
}

// Pictures 1 and 8 are backgrounds that cover the whole well; the others are shapes on the mask.
TEST_F(BILDER, VictoryPicturesCarryTextureNumbersInTheirAlpha) {
  for (int N = 1; N <= 10; N++) {
    BITMAP* B = LADEN("Stakko-Victory_" + std::to_string(N) + ".tga");
    if (!B) continue;
    int LEER = 0;
    for (int Y = 0; Y < 20; Y++)
      for (int X = 0; X < 10; X++) {
        int A = geta32(getpixel(B, X, Y));
        ASSERT_LE(A, 8) << "picture " << N << " at " << X << "," << Y;
        if (A == 0) {
          EXPECT_TRUE(MASKIERT(B, X, Y)) << "picture " << N << " at " << X << "," << Y;
          LEER++;
        }
      }
    bool HINTERGRUND = N == 1 || N == 8;
    if (HINTERGRUND) {
      EXPECT_EQ(LEER, 0) << "picture " << N;
    } else {
      EXPECT_GT(LEER, 60) << "picture " << N;
      EXPECT_LT(LEER, 190) << "picture " << N;
    }
    destroy_bitmap(B);
  }
}

TEST_F(BILDER, GradeFourFramesAlternateVisibly) {
  BITMAP* A = LADEN("Stakko-Victory_9.tga");
  BITMAP* B = LADEN("Stakko-Victory_10.tga");
  ASSERT_TRUE(A && B);
  int UNTERSCHIEDE = 0;
  for (int Y = 0; Y < 20; Y++)
    for (int X = 0; X < 10; X++) UNTERSCHIEDE += getpixel(A, X, Y) != getpixel(B, X, Y);
  EXPECT_GE(UNTERSCHIEDE, 4);
  destroy_bitmap(A);
  destroy_bitmap(B);
}

TEST_F(BILDER, NamePicturesShowTheirLanguageInTheFontHeight) {
  for (const char* CODE : {"EN", "DE", "FR", "ES", "IT", "PT", "XX"}) {
    BITMAP* B = LADEN(std::string("Stakko-Name_") + CODE + ".tga");
    if (!B) continue;
    EXPECT_GE(B->w, 10) << CODE;
    EXPECT_LE(B->w, 100) << CODE;
    EXPECT_LE(B->h, 16) << CODE;
    destroy_bitmap(B);
  }
}

class SCHRIFT : public BILDER {
 protected:
  static FONT* F;
  static void SetUpTestSuite() {
    BILDER::SetUpTestSuite();
    // As the game loads it: only 32-bit pictures would be converted, to 8 bit.
    set_color_conversion(COLORCONV_32_TO_8);
    F = load_bitmap_font(GRAFIKPFAD("Stakko-Font.bmp").c_str(), nullptr, nullptr);
    set_color_conversion(COLORCONV_TOTAL);
  }
  static void TearDownTestSuite() {
    if (F) destroy_font(F);
    F = nullptr;
  }
  // The pixels drawn in colour FARBE when TEXT is drawn in it on black, as a row-by-row pattern.
  static std::string MUSTER(const char* TEXT, int FARBE) {
    BITMAP* B = create_bitmap(200, 20);
    clear_to_color(B, makecol(0, 0, 0));
    textout_ex(B, F, TEXT, 0, 0, FARBE, -1);
    std::string M;
    for (int Y = 0; Y < B->h; Y++)
      for (int X = 0; X < B->w; X++) M += getpixel(B, X, Y) == FARBE ? '#' : '.';
    destroy_bitmap(B);
    return M;
  }
  static int GEZEICHNET(const char* TEXT, int FARBE) {
    std::string M = MUSTER(TEXT, FARBE);
    return int(std::count(M.begin(), M.end(), '#'));
  }
};
FONT* SCHRIFT::F = nullptr;

TEST_F(SCHRIFT, LoadsAsAMonoFontOfTenRowsCoveringLatin1) {
  ASSERT_NE(F, nullptr);
  EXPECT_TRUE(is_mono_font(F));
  EXPECT_EQ(text_height(F), 10);
  EXPECT_EQ(get_font_range_begin(F, -1), 32);
  EXPECT_EQ(get_font_range_end(F, -1), 255);
}

TEST_F(SCHRIFT, MeasuresWordsSensiblyAndKeepsDigitsEven) {
  ASSERT_NE(F, nullptr);
  int HALLO = text_length(F, "Hallo");
  EXPECT_GE(HALLO, 20);
  EXPECT_LE(HALLO, 30);
  // Scores are right-aligned and change every tick: all digits take the same width.
  for (char D = '0'; D <= '9'; D++) EXPECT_EQ(text_length(F, std::string(1, D).c_str()), text_length(F, "0")) << D;
  EXPECT_GT(text_length(F, " "), 1);
  EXPECT_LT(text_length(F, "i"), text_length(F, "m"));
}

TEST_F(SCHRIFT, GlyphsSitAtTheirOwnCodes) {
  ASSERT_NE(F, nullptr);
  // A grid read one cell off would give narrow glyphs to wide letters and back.
  for (const char* SCHMAL : {"!", ".", "i", "l", "|", "¡", "¦"})
    for (const char* BREIT : {"W", "M", "m", "ß", "Ä", "ÿ"})
      EXPECT_LT(text_length(F, SCHMAL), text_length(F, BREIT)) << SCHMAL << " " << BREIT;
  // The space sits on 32, the last glyph on 255, and ':' between the digits and '<'.
  EXPECT_EQ(GEZEICHNET(" ", makecol(255, 0, 0)), 0);
  EXPECT_GT(GEZEICHNET("ÿ", makecol(255, 0, 0)), 0);
  EXPECT_EQ(GEZEICHNET(":", makecol(255, 0, 0)), 2);
}

TEST_F(SCHRIFT, DrawsInTheColourAskedForIncludingLatin1Letters) {
  ASSERT_NE(F, nullptr);
  const int ROT = makecol(255, 0, 0);
  EXPECT_GT(GEZEICHNET("Hallo", ROT), 30);
  for (const char* WORT : {"ß", "Ä", "é", "ñ", "¿", "¡", "ç", "ÿ", "Õ", "æ"}) {
    EXPECT_GT(text_length(F, WORT), 1) << WORT;
    EXPECT_GT(GEZEICHNET(WORT, ROT), 4) << WORT;
  }
  // Accented letters are not their plain letter.
  EXPECT_NE(MUSTER("é", ROT), MUSTER("e", ROT));
  EXPECT_NE(MUSTER("Ü", ROT), MUSTER("U", ROT));
  EXPECT_NE(MUSTER("é", ROT), MUSTER("è", ROT));
}

}  // namespace
