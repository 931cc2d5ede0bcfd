// The mark-up engine with the built-in 8 x 8 font: one character is 8 pixels wide, a line 8 + 3 high.
#include <gtest/gtest.h>

#include "platform/Plattform.h"
#include "text/Sprachen.h"
#include "text/TextFunktionenHilfe.h"

namespace {

class TextFunktionen : public ::testing::Test {
 protected:
  void SetUp() override {
    ALLEGROOHNEANZEIGE();
    EINFUEGESTRING.clear();
  }
  std::string F(const std::string& STR, int BREITE = 300, int HOEHE = 200, int AUTO = 0) {
    return LESBAR(TEXTFORMATIEREN(font, STR, BREITE, HOEHE, static_cast<uint16_t>(AUTO)));
  }
};

TEST_F(TextFunktionen, BreakStartsTheNextLineOneFontHeightPlusThreeLower) {
  EXPECT_EQ(F("Hello[break]World"), "<0,0>Hello<0,11>World");
  EXPECT_EQ(VERWENDETEBREITE, 40);
  EXPECT_EQ(VERWENDETEHOEHE, 11 + 8 + 1);
}

TEST_F(TextFunktionen, EmptyTextIsOnePositionCode) {
  EXPECT_EQ(F(""), "<0,0>");
  EXPECT_EQ(VERWENDETEBREITE, 0);
  EXPECT_EQ(VERWENDETEHOEHE, 9);
}

TEST_F(TextFunktionen, AlignmentPlacesEachLine) {
  struct FALL { const char* TEXT; const char* ERWARTET; };
  const FALL FAELLE[] = {
      {"[align=1]abc", "<0,0><38,0>abc"},          // (100 - 24) div 2
      {"[align=2]abc", "<0,0><75,0>abc"},          // 100 - 24 - 1
      {"[align=2]ab[break]abcd", "<0,0><83,0>ab<67,11>abcd"},
      {"x[align=1]abc", "<0,0>x<42,0>abc"},         // the segment before the tag stays where it is
      {"[align=7]abc", "<0,0><0,0>abc"},           // an unknown alignment changes nothing
  };
  for (const FALL& FALL_ : FAELLE) EXPECT_EQ(F(FALL_.TEXT, 100), FALL_.ERWARTET) << FALL_.TEXT;
}

TEST_F(TextFunktionen, WordsWrapAtTheLastSpaceThatFits) {
  EXPECT_EQ(F("aa bb cc dd", 60), "<0,0>aa bb<0,11>cc dd");
}

TEST_F(TextFunktionen, AWordLongerThanTheLineIsSplitAfterTheLastCharacterThatFits) {
  EXPECT_EQ(F("abcdefghij", 40), "<0,0>abcde<0,11>fghij");
  EXPECT_EQ(F("xx abcdefghijkl", 40), "<0,0>xx<0,11>abcde<0,22>fghij<0,33>kl");
}

TEST_F(TextFunktionen, ASpaceAtTheExactLineEndBecomesTheBreak) {
  // "ab cd" fills 40 pixels exactly; the next space has no room left and turns into the break.
  EXPECT_EQ(F("ab cd ef", 40), "<0,0>ab cd<0,11>ef");
}

TEST_F(TextFunktionen, AnAreaNarrowerThanOneCharacterStillEnds) {
  EXPECT_EQ(F("abc", 4), "<0,0>a<0,11>b<0,22>c");
  EXPECT_EQ(F("a b", -5), "<0,0>a<0,11>b");
}

TEST_F(TextFunktionen, AFullPageWaitsForConfirmAndClearsWithAuto0) {
  EXPECT_EQ(F("a[break]b[break]c", 100, 20, 0), "<0,0>a<0,11>b{4}{7}<0,0>c");
}

TEST_F(TextFunktionen, AFullPageOnlyClearsWithAuto1) {
  EXPECT_EQ(F("a[break]b[break]c", 100, 20, 1), "<0,0>a<0,11>b{7}<0,0>c");
}

TEST_F(TextFunktionen, AFullPageStartsOverTheOldTextWithOtherAutoValues) {
  EXPECT_EQ(F("a[break]b[break]c", 100, 20, 2), "<0,0>a<0,11>b<0,0><0,0>c");
}

TEST_F(TextFunktionen, WrappedWordsAlsoCutPages) {
  EXPECT_EQ(F("aa bb cc", 16, 8, 1), "<0,0>aa{7}<0,0>bb{7}<0,0>cc");
}

TEST_F(TextFunktionen, ByteTagInsertsOneRawByte) {
  EXPECT_EQ(F("[byte=169]"), "<0,0>\\xA9");
  EXPECT_EQ(F("[byte=65601]"), "<0,0>A");  // 65601 mod 65536 = 65
  EXPECT_EQ(F("[byte=6]x"), "<0,0>\\x06x");  // a raw 6 is text, not a second byte tag
}

TEST_F(TextFunktionen, ByteThirteenIsALineBreak) {
  EXPECT_EQ(F("a[byte=13]b"), "<0,0>a<0,11>b");
}

TEST_F(TextFunktionen, InsertTagTakesItsEntryWhoseTagsAreCompiledToo) {
  EINFUEGESTRING = {"[jump=10,20]x"};
  EXPECT_EQ(F("[insert=0]"), "<0,0><10,20><10,20>x");
}

TEST_F(TextFunktionen, InsertTagWithoutEntryVanishes) {
  EXPECT_EQ(F("a[insert=0]b"), "<0,0>ab");
  EINFUEGESTRING = {"1.234"};
  EXPECT_EQ(F("a[insert=1]b[insert=0]"), "<0,0>ab1.234");
}

TEST_F(TextFunktionen, BoxTagsInsideAnInsertionStayText) {
  EINFUEGESTRING = {"[break]"};
  EXPECT_EQ(F("[insert=0]", 300), "<0,0>[break]");
}

// Names and file names come from players: every bracket in them is shown, none is obeyed.
TEST_F(TextFunktionen, MaskedTextIsShownCharacterForCharacter) {
  EINFUEGESTRING = {"ARGH"};
  // text as typed or stored -> what the box shows
  const std::pair<std::string, std::string> FAELLE[] = {
      {"Ann[halt]B", "Ann[halt]B"},
      {"[break][clear][button][end]", "[break][clear][button][end]"},
      {"[jump=0,0]X", "[jump=0,0]X"},
      {"[color=255,0,0,0,0,0]Rot", "[color=255,0,0,0,0,0]Rot"},
      {"[align=2]R", "[align=2]R"},
      {"[insert=0]", "[insert=0]"},
      {"[byte=65]", "[byte=65]"},
      {"[wait=9][speed=3]", "[wait=9][speed=3]"},
      {"[options=1,1][choice=0]", "[options=1,1][choice=0]"},
      {"[[halt]][wait=0]", "[[halt]][wait=0]"},
      {"[", "["},
      {"Gr\xC3\xBC\xC3\x9F", "Gr\xC3\xBC\xC3\x9F"},
      // Control characters from a damaged file have no picture: the library shows its "?".
      {std::string("a\x01" "b\rc", 5) + std::string(1, '\0') + "d", "a?b?c?d"},
  };
  for (const auto& [TEXT, ZEIGT] : FAELLE) {
    const std::string KOMPILIERT = TEXTFORMATIEREN(font, "[align=0]" + TEXTMASKIEREN(TEXT) + "[align=2]9[halt]", 1000, 200, 0);
    EXPECT_EQ(SICHTBAR(KOMPILIERT), ZEIGT + "9") << TEXT;
    // One line: the name at the left, the 9 at the right edge, the halt at the very end.
    EXPECT_EQ(LESBAR(KOMPILIERT).rfind("<0,0>", 0), 0u) << TEXT;
    EXPECT_NE(LESBAR(KOMPILIERT).find("<991,0>9{12}"), std::string::npos) << LESBAR(KOMPILIERT);
    EXPECT_EQ(KOMPILIERT.find('\x0C'), KOMPILIERT.size() - 1) << TEXT;
    EXPECT_EQ(KOMPILIERT.find('\x01'), std::string::npos) << TEXT;
  }
}

TEST_F(TextFunktionen, ControlTagsCompileToTheirBytesAndValues) {
  EXPECT_EQ(F("[color=255,0,256,1,2,3][wait=30][speed=2][button][halt]"),
            "<0,0>{1:255,0,256,1,2,3}{3:30}{5:2}{4}{12}");
  EXPECT_EQ(F("[options=0,1][choice=0]a[choice=1]b[end]"), "<0,0>{8:0,1}{9:0}a{9:1}b{10}");
}

TEST_F(TextFunktionen, MalformedTagsStayTextOrEndEarly) {
  EXPECT_EQ(F("[Break][foo]"), "<0,0>[Break][foo]");
  // Empty runs give no value; the 2 is one value too many: its high byte 0 is read as a position
  // code whose values swallow the x, and the reading stops at the end of the text.
  EXPECT_EQ(F("[wait=1,,2]x"), "<0,0>{3:1}<632,0><0,0>");
  EXPECT_EQ(F("[wait=4;x"), "<0,0>{3:4}x");                 // any other character ends the tag
  EXPECT_EQ(F("[wait=12"), "<0,0>{3:12}");                  // cut off at the end
}

TEST_F(TextFunktionen, HugeTextsAreFormattedInOnePass) {
  std::string TAGS;
  for (int I = 0; I < 10000; ++I) TAGS += "ab[break][color=1,2,3,4,5,6]";
  const std::string WORT(100000, 'w');
  const std::string TEXT = TEXTFORMATIEREN(font, TAGS + WORT, 300, 240, 1);
  EXPECT_EQ(VERWENDETEBREITE, 296);
  EXPECT_GT(TEXT.size(), WORT.size());
}

TEST_F(TextFunktionen, UsedWidthIsTheWidestSegmentWithoutItsOffset) {
  F("[align=2]abc[break]abcdef", 200);
  EXPECT_EQ(VERWENDETEBREITE, 48);
  EXPECT_EQ(VERWENDETEHOEHE, 20);
}

TEST_F(TextFunktionen, ShowDrawsOutlineAndTextByLayout) {
  BITMAP* BILD = create_bitmap(40, 20);
  const int WEISS = makecol(255, 255, 255), ROT = makecol(255, 0, 0);
  struct FALL { int LAYOUT, X, LINKS; };
  for (const FALL& FALL_ : {FALL{0, 10, 10}, FALL{1, 14, 10}, FALL{2, 18, 10}}) {
    clear_to_color(BILD, 0);
    TEXTANZEIGEN(BILD, font, "I", FALL_.LAYOUT, FALL_.X, 5, WEISS, ROT);
    // Find the leftmost lit column: the outline reaches one pixel further than the glyph.
    int LINKS = -1, HAUPT = -1;
    for (int X = 0; X < 40 && (LINKS < 0 || HAUPT < 0); ++X)
      for (int Y = 0; Y < 20; ++Y) {
        if (LINKS < 0 && getpixel(BILD, X, Y) == ROT) LINKS = X;
        if (HAUPT < 0 && getpixel(BILD, X, Y) == WEISS) HAUPT = X;
      }
    ASSERT_GE(LINKS, 0) << FALL_.LAYOUT;
    EXPECT_EQ(HAUPT, LINKS + 1) << FALL_.LAYOUT;
    EXPECT_GE(LINKS, FALL_.LINKS - 1) << FALL_.LAYOUT;
    EXPECT_LT(LINKS, FALL_.LINKS + 8) << FALL_.LAYOUT;
  }
  clear_to_color(BILD, 0);
  TEXTANZEIGEN(BILD, font, "I", 3, 10, 5, WEISS, ROT);
  for (int X = 0; X < 40; ++X)
    for (int Y = 0; Y < 20; ++Y) ASSERT_EQ(getpixel(BILD, X, Y), 0);
  destroy_bitmap(BILD);
}

TEST(Zahlen, GroupingUsesTheLanguagesSeparator) {
  ALLEGROOHNEANZEIGE();
  PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
  SPRACHE = "DE";
  EXPECT_EQ(STRINGFORMATIEREN("100"), "100");
  EXPECT_EQ(STRINGFORMATIEREN("1000"), "1.000");
  EXPECT_EQ(STRINGFORMATIEREN("1234567"), "1.234.567");
  EXPECT_EQ(STRINGFORMATIEREN(""), "");
  SPRACHE = "EN";
  EXPECT_EQ(STRINGFORMATIEREN("250000"), "250,000");
  SPRACHE = "QQ";  // no such file: no separator
  EXPECT_EQ(STRINGFORMATIEREN("250000"), "250000");
}

// A damaged highscore file can hold a negative score: the sign is no digit to group.
TEST(Zahlen, GroupingNeverPutsASeparatorBehindTheSign) {
  ALLEGROOHNEANZEIGE();
  PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
  SPRACHE = "EN";
  // digits as the score is written -> as the table shows them
  const std::pair<const char*, const char*> FAELLE[] = {
      {"-301025406", "-301,025,406"}, {"-2147483648", "-2,147,483,648"}, {"-301025", "-301,025"},
      {"-1000", "-1,000"}, {"-100", "-100"}, {"-7", "-7"}, {"-", "-"}, {"+1000", "+1,000"},
  };
  for (const auto& [ZIFFERN, GRUPPIERT] : FAELLE) EXPECT_EQ(STRINGFORMATIEREN(ZIFFERN), GRUPPIERT);
  SPRACHE = "DE";
  EXPECT_EQ(STRINGFORMATIEREN("-1234567"), "-1.234.567");
}

std::string UTF32(std::initializer_list<uint32_t> ZEICHEN) {
  std::string S;
  for (uint32_t C : ZEICHEN)
    for (int K = 0; K < 4; ++K) S += static_cast<char>((C >> (8 * K)) & 255);
  return S;
}

TEST(Utf, Utf32BecomesUtf8OfOneToFourBytes) {
  EXPECT_EQ(UTF32ZUUTF8(UTF32({'A', 0xE4, 0x20AC, 0x1F600})), "A\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(UTF32ZUUTF8(UTF32({'o', 'k'}) + "\x41\x00"), "ok");  // a cut-off last character is dropped
  EXPECT_EQ(UTF32ZUUTF8(""), "");
}

TEST(Utf, LengthOfASequenceByItsFirstByte) {
  const std::string S = "A\xC3\xE0\xF0\xF8\xFC\xFE\x80";
  const int ERWARTET[] = {1, 2, 3, 4, 5, 6, 1, 1};
  for (int I = 0; I < 8; ++I) EXPECT_EQ(UTFLAENGE(S, I + 1), ERWARTET[I]) << I;
  EXPECT_EQ(UTFLAENGE(S, 0), 1);
  EXPECT_EQ(UTFLAENGE(S, 9), 1);
}

TEST(Utf, WellFormedCharacterOrNone) {
  const struct {
    const char* TEXT;
    size_t POS;
    size_t LAENGE;
  } FAELLE[] = {
      {"A", 0, 1},
      {"x\xC3\xA4", 1, 2},
      {"\xE2\x82\xAC", 0, 3},
      {"\xF0\x9F\x98\x80", 0, 4},
      {"\xF4\x8F\xBF\xBF", 0, 4},         // U+10FFFF, the last code point
      {"\xC3", 0, 0},                     // cut off by the end
      {"\xE2\x82" "A", 0, 0},             // cut off by a character
      {"\xC3\xA4", 1, 0},                 // a continuation byte on its own
      {"\xC0\x80", 0, 0},                 // an overlong form
      {"\xF5\x80\x80\x80", 0, 0},         // beyond U+10FFFF
      {"\xF8\x88\x80\x80\x80", 0, 0},     // five bytes
      {"A", 1, 0},                        // behind the end
  };
  for (const auto& F : FAELLE) EXPECT_EQ(UTF8ZEICHEN(F.TEXT, F.POS), F.LAENGE) << LESBAR(F.TEXT) << " at " << F.POS;
}

TEST(Token, HandsOutTheStoredStringPieceByPiece) {
  EXPECT_EQ(FINDETOKEN("3,4,5", ","), "");
  EXPECT_EQ(FINDETOKEN("", ","), "3");
  EXPECT_EQ(FINDETOKEN("", ","), "4");
  EXPECT_EQ(FINDETOKEN("", ","), "5");
  EXPECT_EQ(FINDETOKEN("", ","), "");
}

TEST(Token, TheFirstDelimiterThatOccursWinsNotTheEarliest) {
  FINDETOKEN("a;b,c", ",;");
  EXPECT_EQ(FINDETOKEN("", ",;"), "a;b");
  EXPECT_EQ(FINDETOKEN("", ",;"), "c");
}

}  // namespace
