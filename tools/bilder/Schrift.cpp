/*
 * Parses pixel rows written as text into glyph bitmaps, then uses these to measure and paint UTF-8
 * text and to lay out the font sheet. The glyph table is built once, on the first lookup: base
 * glyphs come first, accented letters are composed from them, and control codes get a placeholder.
 * The text functions decode to code points and share that lookup, so measured and painted widths
 * agree. The sheet builder walks the codes from 32 to 255 through the same lookup and yields index
 * values, which are either written as an 8-bit bitmap or coloured as a picture.
 */
#include "tools/bilder/Schrift.h"

#include <algorithm>
#include <map>
#include <sstream>

// Each glyph is written as its pixel rows from row 1 down, separated by blanks; rows left out are
// empty. Capitals stand on rows 1..7, lower case on rows 3..7, descenders below.
struct GLYPHENTEXT {
  // An int, since the codes run up to 0xFE and a plain char may be signed.
  int CODE;
  const char* ZEILEN;
};

// An empty row above the ink needs at least one '.', because blanks only separate rows. The comma,
// for example, spends five dots on rows 1..5 and has its ink on rows 6..8. The space has no ink at
// all; its "..." is there to give it a width of 3.
static const GLYPHENTEXT GRUNDGLYPHEN[] = {
    {' ', "..."},
    {'!', "# # # # # . #"},
    {'"', "#.# #.#"},
    {'#', ".#.#. ##### .#.#. .#.#. ##### .#.#."},
    {'$', "..#.. .#### #.#.. .###. ..#.# ####. ..#.."},
    {'%', "##... ##..# ...#. ..#.. .#... #..## ...##"},
    {'&', ".##.. #..#. #.#.. .#... #.#.# #..#. .##.#"},
    {'\'', "# #"},
    {'(', ".# #. #. #. #. #. .#"},
    {')', "#. .# .# .# .# .# #."},
    {'*', "..... ..#.. #.#.# .###. #.#.# ..#.."},
    {'+', "..... ..#.. ..#.. ##### ..#.. ..#.."},
    {',', ". . . . . .# .# #."},
    {'-', ".... .... .... ####"},
    {'.', ". . . . . . #"},
    {'/', "....# ...#. ...#. ..#.. .#... .#... #...."},
    {'0', ".###. #...# #..## #.#.# ##..# #...# .###."},
    {'1', "..#.. .##.. #.#.. ..#.. ..#.. ..#.. .###."},
    {'2', ".###. #...# ....# ...#. ..#.. .#... #####"},
    {'3', ".###. #...# ....# ..##. ....# #...# .###."},
    {'4', "...#. ..##. .#.#. #..#. ##### ...#. ...#."},
    {'5', "##### #.... ####. ....# ....# #...# .###."},
    {'6', "..##. .#... #.... ####. #...# #...# .###."},
    {'7', "##### ....# ...#. ..#.. .#... .#... .#..."},
    {'8', ".###. #...# #...# .###. #...# #...# .###."},
    {'9', ".###. #...# #...# .#### ....# ...#. .##.."},
    {':', ". . # . . . #"},
    {';', ".. .. .# .. .. .# .# #."},
    {'<', "...# ..#. .#.. #... .#.. ..#. ...#"},
    {'=', ".... .... #### .... ####"},
    {'>', "#... .#.. ..#. ...# ..#. .#.. #..."},
    {'?', ".###. #...# ....# ...#. ..#.. ..... ..#.."},
    {'@', ".###. #...# #.### #.#.# #.### #.... .####"},
    {'A', ".###. #...# #...# ##### #...# #...# #...#"},
    {'B', "####. #...# #...# ####. #...# #...# ####."},
    {'C', ".###. #...# #.... #.... #.... #...# .###."},
    {'D', "####. #...# #...# #...# #...# #...# ####."},
    {'E', "##### #.... #.... ####. #.... #.... #####"},
    {'F', "##### #.... #.... ####. #.... #.... #...."},
    {'G', ".###. #...# #.... #.### #...# #...# .####"},
    {'H', "#...# #...# #...# ##### #...# #...# #...#"},
    {'I', "### .#. .#. .#. .#. .#. ###"},
    {'J', "..### ....# ....# ....# ....# #...# .###."},
    {'K', "#...# #..#. #.#.. ##... #.#.. #..#. #...#"},
    {'L', "#.... #.... #.... #.... #.... #.... #####"},
    {'M', "#...# ##.## #.#.# #.#.# #...# #...# #...#"},
    {'N', "#...# ##..# ##..# #.#.# #..## #..## #...#"},
    {'O', ".###. #...# #...# #...# #...# #...# .###."},
    {'P', "####. #...# #...# ####. #.... #.... #...."},
    {'Q', ".###. #...# #...# #...# #.#.# #..#. .##.#"},
    {'R', "####. #...# #...# ####. #.#.. #..#. #...#"},
    {'S', ".###. #...# #.... .###. ....# #...# .###."},
    {'T', "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#.."},
    {'U', "#...# #...# #...# #...# #...# #...# .###."},
    {'V', "#...# #...# #...# #...# #...# .#.#. ..#.."},
    {'W', "#...# #...# #...# #.#.# #.#.# ##.## #...#"},
    {'X', "#...# #...# .#.#. ..#.. .#.#. #...# #...#"},
    {'Y', "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#.."},
    {'Z', "##### ....# ...#. ..#.. .#... #.... #####"},
    {'[', "## #. #. #. #. #. ##"},
    {'\\', "#.... .#... .#... ..#.. ...#. ...#. ....#"},
    {']', "## .# .# .# .# .# ##"},
    {'^', ".#. #.#"},
    {'_', "..... ..... ..... ..... ..... ..... ..... #####"},
    {'`', "#. .#"},
    {'a', ". . .###. ....# .#### #...# .####"},
    {'b', "#.... #.... ####. #...# #...# #...# ####."},
    {'c', ". . .### #... #... #... .###"},
    {'d', "....# ....# .#### #...# #...# #...# .####"},
    {'e', ". . .###. #...# ##### #.... .###."},
    {'f', "..## .#.. #### .#.. .#.. .#.. .#.."},
    {'g', ". . .#### #...# #...# #...# .#### ....# .###."},
    {'h', "#.... #.... ####. #...# #...# #...# #...#"},
    {'i', "# . # # # # #"},
    {'j', "..# ... ..# ..# ..# ..# ..# #.# .#."},
    {'k', "#... #... #..# #.#. ##.. #.#. #..#"},
    {'l', "#. #. #. #. #. #. .#"},
    {'m', ". . ##.#. #.#.# #.#.# #.#.# #.#.#"},
    {'n', ". . ####. #...# #...# #...# #...#"},
    {'o', ". . .###. #...# #...# #...# .###."},
    {'p', ". . ####. #...# #...# #...# ####. #.... #...."},
    {'q', ". . .#### #...# #...# #...# .#### ....# ....#"},
    {'r', ". . #.## ##.. #... #... #..."},
    {'s', ". . .### #... .##. ...# ###."},
    {'t', ".#.. .#.. #### .#.. .#.. .#.. ..##"},
    {'u', ". . #...# #...# #...# #...# .####"},
    {'v', ". . #...# #...# #...# .#.#. ..#.."},
    {'w', ". . #...# #.#.# #.#.# #.#.# .#.#."},
    {'x', ". . #...# .#.#. ..#.. .#.#. #...#"},
    {'y', ". . #...# #...# #...# #...# .#### ....# .###."},
    {'z', ". . ##### ...#. ..#.. .#... #####"},
    {'{', "..# .#. .#. #.. .#. .#. ..#"},
    {'|', "# # # # # # # #"},
    {'}', "#.. .#. .#. ..# .#. .#. #.."},
    {'~', ". . .##.# #.##."},
    {0xA0, "..."},
    {0xA1, ". . # . # # # # #"},
    {0xA2, "..#.. .#### #.#.. #.#.. #.#.. .#### ..#.."},
    {0xA3, "..##. .#..# .#... ###.. .#... .#... #####"},
    {0xA4, ". #...# .###. .#.#. .###. #...#"},
    {0xA5, "#...# .#.#. ..#.. ##### ..#.. ##### ..#.."},
    {0xA6, "# # # . # # #"},
    {0xA7, ".### #... .##. #..# .##. ...# ###."},
    {0xA8, "#.#"},
    {0xA9, ".#####. #.....# #.###.# #.#...# #.###.# #.....# .#####."},
    {0xAA, ".## #.# .## ... ###"},
    {0xAB, ". . ..#.# .#.#. #.#.. .#.#. ..#.#"},
    {0xAC, ". . . #### ...#"},
    {0xAD, ".... .... .... ####"},
    {0xAE, ".#####. #.##..# #.#.#.# #.##..# #.#.#.# #.....# .#####."},
    {0xAF, "#####"},
    {0xB0, ".#. #.# .#."},
    {0xB1, "..#.. ..#.. ##### ..#.. ..#.. ..... #####"},
    {0xB2, "##. ..# .#. #.. ###"},
    {0xB3, "##. ..# .#. ..# ##."},
    {0xB4, ".# #."},
    {0xB5, ". . #...# #...# #...# #..## ###.# #.... #...."},
    {0xB6, ".#### ###.# ###.# .##.# ..#.# ..#.# ..#.#"},
    {0xB7, ". . . . #"},
    {0xB8, ". . . . . . . .# ##"},
    {0xB9, ".#. ##. .#. .#. ###"},
    {0xBA, ".#. #.# .#. ... ###"},
    {0xBB, ". . #.#.. .#.#. ..#.# .#.#. #.#.."},
    {0xBC, "#...#.. #..#... #.#.... ..#..#. .#..##. .#.#### #....#."},
    {0xBD, "#...#.. #..#... #.#.... ..#.##. .#....# .#...#. #...###"},
    {0xBE, "##..#.. .#.#... ##.#... ..#..#. .#..##. .#.#### #....#."},
    {0xBF, ". . ..#.. ..... ..#.. .#... #.... #...# .###."},
    {0xC6, ".###### #...#.. #...#.. ######. #...#.. #...#.. #...###"},
    {0xD0, ".####. .#...# .#...# ###..# .#...# .#...# .####."},
    {0xD7, ". #...# .#.#. ..#.. .#.#. #...#"},
    {0xD8, ".###. #..## #.#.# #.#.# #.#.# ##..# .###."},
    {0xDE, "#.... ####. #...# #...# ####. #.... #...."},
    {0xDF, ".##.. #..#. #..#. #.##. #...# #...# #.##."},
    {0xE6, ". . .##.##. ...#..# .###### #..#... .##.###"},
    {0xF0, ".#.#. ..#.. .#.#. .#### #...# #...# .###."},
    {0xF7, ". ..#.. ..... ##### ..... ..#.."},
    {0xF8, ". . .###. #..## #.#.# ##..# .###."},
    {0xFE, "#.... #.... ####. #...# #...# #...# ####. #.... #...."},
};

// Accents: the lower-case form takes rows 0..1 above the x-height; capitals use the same marks on
// rows 0..1 and squeeze their body into rows 2..7.
enum AKZENT { GRAVIS, AKUT, ZIRKUMFLEX, TILDE, TREMA, RING, CEDILLE };

// The marks are parsed from row 0, one row higher than the base glyphs, so the first group here is
// row 0 and the second is row 1.
static const char* AKZENTZEILEN(AKZENT A) {
  switch (A) {
    case GRAVIS: return "#. .#";
    case AKUT: return ".# #.";
    case ZIRKUMFLEX: return ".#. #.#";
    case TILDE: return ".#.# #.#.";
    // The lone '.' keeps row 0 empty and puts the dots on row 1. This pattern is stamped only on
    // bodies too narrow for the spread dots in MITAKZENT.
    case TREMA: return ". #.#";
    case RING: return "## ##";
    case CEDILLE: return ".# ##";
  }
  return "";
}

struct ZUSAMMENGESETZT {
  int CODE;
  // Must have an entry in GRUNDGLYPHEN, or be 0 for the dotless i: the normal 'i' has its own dot
  // on row 1, where the mark goes.
  char GRUND;
  AKZENT A;
};

static const ZUSAMMENGESETZT AKZENTGLYPHEN[] = {
    {0xC0, 'A', GRAVIS}, {0xC1, 'A', AKUT}, {0xC2, 'A', ZIRKUMFLEX}, {0xC3, 'A', TILDE},
    {0xC4, 'A', TREMA}, {0xC5, 'A', RING}, {0xC7, 'C', CEDILLE}, {0xC8, 'E', GRAVIS},
    {0xC9, 'E', AKUT}, {0xCA, 'E', ZIRKUMFLEX}, {0xCB, 'E', TREMA}, {0xCC, 'I', GRAVIS},
    {0xCD, 'I', AKUT}, {0xCE, 'I', ZIRKUMFLEX}, {0xCF, 'I', TREMA}, {0xD1, 'N', TILDE},
    {0xD2, 'O', GRAVIS}, {0xD3, 'O', AKUT}, {0xD4, 'O', ZIRKUMFLEX}, {0xD5, 'O', TILDE},
    {0xD6, 'O', TREMA}, {0xD9, 'U', GRAVIS}, {0xDA, 'U', AKUT}, {0xDB, 'U', ZIRKUMFLEX},
    {0xDC, 'U', TREMA}, {0xDD, 'Y', AKUT}, {0xE0, 'a', GRAVIS}, {0xE1, 'a', AKUT},
    {0xE2, 'a', ZIRKUMFLEX}, {0xE3, 'a', TILDE}, {0xE4, 'a', TREMA}, {0xE5, 'a', RING},
    {0xE7, 'c', CEDILLE}, {0xE8, 'e', GRAVIS}, {0xE9, 'e', AKUT}, {0xEA, 'e', ZIRKUMFLEX},
    {0xEB, 'e', TREMA}, {0xEC, 0, GRAVIS}, {0xED, 0, AKUT}, {0xEE, 0, ZIRKUMFLEX},
    {0xEF, 0, TREMA}, {0xF1, 'n', TILDE}, {0xF2, 'o', GRAVIS}, {0xF3, 'o', AKUT},
    {0xF4, 'o', ZIRKUMFLEX}, {0xF5, 'o', TILDE}, {0xF6, 'o', TREMA}, {0xF9, 'u', GRAVIS},
    {0xFA, 'u', AKUT}, {0xFB, 'u', ZIRKUMFLEX}, {0xFC, 'u', TREMA}, {0xFD, 'y', AKUT},
    {0xFF, 'y', TREMA},
};

using GLYPHENBILD = std::vector<std::string>;

// Places the first group of TEXT on row ERSTEZEILE and the next ones below it. The widest group
// sets the width, and shorter ones are filled with '.' on the right, so the result has
// SCHRIFTHOEHE rows of equal length. The other functions rely on this when they take the width
// from row 0.
static GLYPHENBILD ZEILENLESEN(const char* TEXT, int ERSTEZEILE) {
  std::istringstream S(TEXT);
  std::vector<std::string> TEILE;
  std::string T;
  size_t BREITE = 1;
  while (S >> T) {
    TEILE.push_back(T);
    BREITE = std::max(BREITE, T.size());
  }
  GLYPHENBILD G(SCHRIFTHOEHE, std::string(BREITE, '.'));
  // Groups that would fall below the last row are dropped.
  for (size_t I = 0; I < TEILE.size() && ERSTEZEILE + I < G.size(); I++)
    for (size_t X = 0; X < TEILE[I].size(); X++) G[ERSTEZEILE + I][X] = TEILE[I][X];
  return G;
}

// Capitals lose one of two equal neighbouring rows, the pair nearest the middle, to make room above.
static GLYPHENBILD STAUCHEN(const GLYPHENBILD& G) {
  int BESTE = -1;
  // The strict comparison lets the upper pair win a tie. 'A' has equal pairs starting at rows 2, 5
  // and 6; row 5 is nearest to 4 and is chosen.
  for (int Y = 1; Y < 7; Y++)
    if (G[Y] == G[Y + 1] && (BESTE < 0 || std::abs(Y - 4) < std::abs(BESTE - 4))) BESTE = Y;
  // With no equal pair, the middle row is given up.
  if (BESTE < 0) BESTE = 4;
  GLYPHENBILD N(SCHRIFTHOEHE, std::string(G[0].size(), '.'));
  // Copying upwards from the baseline keeps row 7 in place and moves what lies above the dropped
  // row down by one. For 'A' without row 5, the crossbar goes from row 4 to row 5 and the top from
  // row 1 to row 2, leaving rows 0 and 1 free.
  int ZIEL = 7;
  for (int Y = 7; Y >= 1; Y--) {
    if (Y == BESTE) continue;
    N[ZIEL--] = G[Y];
  }
  for (int Y = 8; Y < SCHRIFTHOEHE; Y++) N[Y] = G[Y];
  return N;
}

// Works on a copy of GRUND, so the base glyph in the table stays unchanged for the other letters
// built from it.
static GLYPHENBILD MITAKZENT(const GLYPHENBILD& GRUND, AKZENT A, bool GROSS) {
  GLYPHENBILD M = ZEILENLESEN(AKZENTZEILEN(A), 0);
  // Width of the mark's ink, up to its rightmost '#'.
  int MB = 0;
  for (int Y = 0; Y < SCHRIFTHOEHE; Y++)
    if (M[Y].find('#') != std::string::npos) MB = std::max<int>(MB, int(M[Y].find_last_of('#')) + 1);
  // A cedilla hangs below the baseline, so its capital keeps the full height.
  GLYPHENBILD G = GROSS && A != CEDILLE ? STAUCHEN(GRUND) : GRUND;
  // A mark may be wider than its letter: the dotless i is 1 column wide and a circumflex 3, so the
  // body is padded to 3 with the stem in the middle. An odd spare column goes to the right.
  int W = std::max<int>(int(G[0].size()), MB);
  for (auto& Z : G) {
    int LINKS = (W - int(Z.size())) / 2;
    Z = std::string(LINKS, '.') + Z + std::string(W - int(Z.size()) - LINKS, '.');
  }
  // On a 5-column letter the dots land in columns 1 and 3. Narrower bodies, i and I, go on to the
  // general stamping below.
  if (A == TREMA && W >= 4) {
    // Two dots over the stems read better than a tight pair.
    int Y = GROSS ? 0 : 1;
    G[Y][1] = '#';
    G[Y][W - 2] = '#';
    return G;
  }
  // Rounding up for the acute makes it mirror the grave: on 5 columns with a 2-column mark, the
  // acute takes columns 2..3 and the grave 1..2, and both touch column 2 on row 1.
  int VERSATZ = A == AKUT ? (W - MB + 1) / 2 : (W - MB) / 2;
  int OBEN = A == CEDILLE ? 8 : 0;
  // Lifts the dots from row 1 to row 0, clear of the squeezed capital.
  if (A == TREMA && GROSS) OBEN = -1;
  for (int Y = 0; Y < SCHRIFTHOEHE; Y++)
    for (int X = 0; X < MB && X < int(M[Y].size()); X++)
      if (M[Y][X] == '#' && Y + OBEN >= 0 && Y + OBEN < SCHRIFTHOEHE) G[Y + OBEN][X + VERSATZ] = '#';
  return G;
}

static std::map<int, GLYPHENBILD> GLYPHENTABELLEBAUEN() {
  std::map<int, GLYPHENBILD> T;
  // This has to run before the accents, which read their letters from T; a missing letter would be
  // inserted as an empty glyph without the row 0 that MITAKZENT reads.
  for (const auto& E : GRUNDGLYPHEN) T[E.CODE] = ZEILENLESEN(E.ZEILEN, 1);
  const GLYPHENBILD PUNKTLOSESI = ZEILENLESEN(". . # # # # #", 1);
  for (const auto& E : AKZENTGLYPHEN) {
    // The reference stays valid while T grows, as inserting into a std::map does not move its
    // elements.
    const GLYPHENBILD& GRUND = E.GRUND ? T[E.GRUND] : PUNKTLOSESI;
    T[E.CODE] = MITAKZENT(GRUND, E.A, E.GRUND >= 'A' && E.GRUND <= 'Z');
  }
  // Delete and the C1 controls never appear in text; a hollow box makes a stray one visible.
  for (int C = 0x7F; C < 0xA0; C++) T[C] = ZEILENLESEN("#### #..# #..# #..# #..# #..# ####", 1);
  return T;
}

// The table is a function-local static, so returned references stay valid until the program ends.
const std::vector<std::string>& GLYPHE(int CODE) {
  static const std::map<int, GLYPHENBILD> TABELLE = GLYPHENTABELLEBAUEN();
  auto I = TABELLE.find(CODE);
  return I != TABELLE.end() ? I->second : TABELLE.at('?');
}

// Row 0 stands for the whole glyph because its rows are equally long. 'A' is 5 wide and advances
// 6.
int GLYPHENBREITE(int CODE) { return int(GLYPHE(CODE)[0].size()) + 1; }

// Decodes UTF-8 to code points; a broken sequence yields its bytes one by one.
static std::vector<int> ZEICHEN(const std::string& UTF8) {
  std::vector<int> Z;
  for (size_t I = 0; I < UTF8.size();) {
    // Unsigned, because with a signed char the bytes from 0x80 up would be negative and fail the
    // range test.
    unsigned char C = UTF8[I];
    // Code points up to 255 need at most two bytes. "ç" is C3 A7: (3 << 6) | 0x27 = 231 = 0xE7.
    // The size check keeps a lead byte at the end of the text from reading past it.
    if (C >= 0xC0 && C < 0xE0 && I + 1 < UTF8.size()) {
      Z.push_back(((C & 0x1F) << 6) | (UTF8[I + 1] & 0x3F));
      I += 2;
    } else {
      Z.push_back(C);
      I++;
    }
  }
  return Z;
}

// The spacing column after the last glyph is included: "Hi" gives 6 + 2 = 8, with the eighth
// column blank. An empty text gives 0.
int TEXTBREITE(const std::string& UTF8) {
  int W = 0;
  for (int C : ZEICHEN(UTF8)) W += GLYPHENBREITE(C);
  return W;
}

// Paints only the '#' pixels, so the picture shows through elsewhere. X serves as the pen
// position. There are no line breaks: codes below 32, such as a newline, are drawn as '?'.
void TEXTMALEN(BILD& B, int X, int Y, const std::string& UTF8, uint32_t F) {
  for (int C : ZEICHEN(UTF8)) {
    const GLYPHENBILD& G = GLYPHE(C);
    for (int J = 0; J < SCHRIFTHOEHE; J++)
      for (int I = 0; I < int(G[J].size()); I++)
        if (G[J][I] == '#') PUNKT(B, X + I, Y + J, F);
    X += GLYPHENBREITE(C);
  }
}

// The nine shifted copies also cover the letters themselves, so F1 has to come last. The result
// reaches one pixel beyond the text on each side, which is why SPRACHNAME starts at (1, 1) in a
// picture 2 pixels larger.
void TEXTUMRANDET(BILD& B, int X, int Y, const std::string& UTF8, uint32_t F1, uint32_t F2) {
  for (int DY = -1; DY <= 1; DY++)
    for (int DX = -1; DX <= 1; DX++) TEXTMALEN(B, X + DX, Y + DY, UTF8, F2);
  TEXTMALEN(B, X, Y, UTF8, F1);
}

// Index values of the grid: Allegro's grabber finds a glyph by the border corner left above it.
constexpr uint8_t RANDINDEX = 255, GRUNDINDEX = 0, PUNKTINDEX = 1;
// Both ends are inclusive, which makes 224 glyphs in 14 rows of 16.
constexpr int ERSTESZEICHEN = 32, LETZTESZEICHEN = 255, PROZEILE = 16;

struct RASTER {
  int BREITE = 1, HOEHE = 1;
  // Row by row from the top, BREITE entries per row.
  std::vector<uint8_t> INDEX;
};

static RASTER RASTERBAUEN() {
  const int ANZAHL = LETZTESZEICHEN - ERSTESZEICHEN + 1;
  // Rounds up, so a partly filled last row would still get its space.
  const int ZEILEN = (ANZAHL + PROZEILE - 1) / PROZEILE;
  RASTER R;
  for (int Z = 0; Z < ZEILEN; Z++) {
    // Starts at 1 for the left border; each cell then adds its advance and one border column. The
    // widest row sets the sheet's width.
    int W = 1;
    for (int K = 0; K < PROZEILE && Z * PROZEILE + K < ANZAHL; K++)
      W += GLYPHENBREITE(ERSTESZEICHEN + Z * PROZEILE + K) + 1;
    R.BREITE = std::max(R.BREITE, W);
  }
  R.HOEHE = ZEILEN * (SCHRIFTHOEHE + 1) + 1;
  // Everything starts as border and only cell interiors are overwritten, which leaves the
  // one-pixel lines between cells and the unused right end of shorter rows at 255.
  R.INDEX.assign(size_t(R.BREITE) * R.HOEHE, RANDINDEX);
  for (int N = 0; N < ANZAHL; N++) {
    int Z = N / PROZEILE, X = 1;
    // Skips the cells to the left in the same row. For '1', N = 17 and row 1, only '0' precedes
    // it, so X = 1 + 6 + 1 = 8 and Y = 1 + 11 = 12.
    for (int K = Z * PROZEILE; K < N; K++) X += GLYPHENBREITE(ERSTESZEICHEN + K) + 1;
    int Y = 1 + Z * (SCHRIFTHOEHE + 1);
    const GLYPHENBILD& G = GLYPHE(ERSTESZEICHEN + N);
    for (int J = 0; J < SCHRIFTHOEHE; J++)
      for (int I = 0; I < GLYPHENBREITE(ERSTESZEICHEN + N); I++) {
        // A cell is as wide as the advance, one column more than the bitmap. The width test comes
        // first so that this spacing column becomes background without reading past the row.
        bool AN = I < int(G[J].size()) && G[J][I] == '#';
        R.INDEX[size_t(Y + J) * R.BREITE + X + I] = AN ? PUNKTINDEX : GRUNDINDEX;
      }
  }
  return R;
}

// Passes on the writer's result, so false means the file was not written successfully.
bool SCHRIFTSCHREIBEN(const std::string& PFAD) {
  RASTER R = RASTERBAUEN();
  return BMP8SCHREIBEN(R.BREITE, R.HOEHE, R.INDEX, PFAD);
}

BILD SCHRIFTBOGEN() {
  RASTER R = RASTERBAUEN();
  BILD B = NEUESBILD(R.BREITE, R.HOEHE, KLAR);
  // Copies by flat index, which needs PIXEL to have the same row-by-row layout and size as INDEX.
  for (size_t I = 0; I < R.INDEX.size(); I++) {
    uint8_t V = R.INDEX[I];
    B.PIXEL[I] = V == RANDINDEX ? FARBE(200, 180, 40) : V == PUNKTINDEX ? FARBE(255, 255, 255) : FARBE(20, 20, 40);
  }
  return B;
}
