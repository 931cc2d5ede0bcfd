/*
 * Builds one large picture for looking at generated images: each image enlarged over a checker
 * board with its name below, followed by mock-up screens composed from the same images. Scene
 * routines fetch their parts by name through FINDEN, paint on their own copy of a background and
 * hand back the finished BILD; VORSCHAUEN gathers them with captions. KONTAKTBOGEN collects
 * pictures and scale factors in two parallel lists, fixes all positions first, and paints only
 * then, because the sheet's height depends on the finished layout.
 */
#include "tools/bilder/Kontaktbogen.h"

#include <algorithm>

#include "tools/bilder/Motive.h"
#include "tools/bilder/Schrift.h"

// At factor 3 a 320 pixel wide screen takes 960, so two fit side by side within 2200 less the
// margins.
constexpr int FAKTOR = 3, BOGENBREITE = 2200, RAND = 16;

// Returns the first entry whose name contains TEIL, so list order decides between several matches.
// Callers end numbered names with a dot: "Victory_1." does not match "Victory_10.", while
// "Victory_1" would. The result refers into L and holds only while that list is unchanged.
static const BILD& FINDEN(const std::vector<KONTAKTEINTRAG>& L, const std::string& TEIL) {
  for (const auto& E : L)
    if (E.NAME.find(TEIL) != std::string::npos) return E.B;
  // A missing picture yields this single masked pixel instead of an error. It is static because
  // the caller receives a reference that must outlive the call.
  static const BILD LEER = NEUESBILD(1, 1, MASKE);
  return LEER;
}

// Victory pictures keep texture numbers in their alpha; show their colours instead.
static BILD ANSICHT(const KONTAKTEINTRAG& E) {
  // The change is made on a copy, since the mock-ups still need the texture numbers in the
  // original's alpha.
  BILD B = E.B;
  if (E.NAME.find("Victory") != std::string::npos)
    for (auto& P : B.PIXEL)
      if (P != MASKE) P |= 0xFF000000u;
  return B;
}

static BILD SCHACHBRETT(int W, int H) {
  BILD B = NEUESBILD(W, H, KLAR);
  for (int Y = 0; Y < H; Y++)
    for (int X = 0; X < W; X++) PUNKT(B, X, Y, ((X / 8 + Y / 8) % 2) ? FARBE(150, 150, 150) : FARBE(100, 100, 100));
  return B;
}

// The play screen's cell drawing: a square of the colour, the texture masked over it.
static void ZELLEMALEN(BILD& Z, const std::vector<KONTAKTEINTRAG>& L, int X, int Y, uint32_t F, int T) {
  // MASKE together with texture 8 is the one pairing that gets no coloured square, so the picture
  // below stays wherever the texture does not cover it. VERLORENSZENE relies on this.
  if (F != MASKE || T != 8) RECHTECK(Z, X, Y, 8, 8, F | 0xFF000000u);
  EINSETZEN(Z, FINDEN(L, "Texture_" + std::to_string(T) + "."), X, Y);
}

static void SZENEMALEN(BILD& Z, const BILD& LAYER) {
  // Column 0 of the layer is a marker and not part of the scene, so everything moves one pixel
  // left: layer column 121 lands on screen x 120, and a 321 wide layer becomes 320.
  BILD OHNEMARKE = NEUESBILD(LAYER.BREITE - 1, LAYER.HOEHE, KLAR);
  for (int Y = 0; Y < LAYER.HOEHE; Y++)
    for (int X = 1; X < LAYER.BREITE; X++) PUNKT(OHNEMARKE, X - 1, Y, PUNKTLESEN(LAYER, X, Y));
  DARUEBERLEGEN(Z, OHNEMARKE, 0, 0);
}

static void ZENTRIERT(BILD& Z, int X, int Y, const std::string& T, uint32_t F1, uint32_t F2) {
  TEXTUMRANDET(Z, X - TEXTBREITE(T) / 2, Y, T, F1, F2);
}

static BILD SPIELSZENE(const std::vector<KONTAKTEINTRAG>& L) {
  // Assigning to a BILD by value copies the background, so painting on Z leaves the entry in L as
  // it was.
  BILD Z = FINDEN(L, "Main_BG");
  SZENEMALEN(Z, FINDEN(L, "Overlay"));
  const uint32_t W = FARBE(255, 255, 255), K = FARBE(0, 0, 0);
  ZENTRIERT(Z, 68, 36, "Hold", W, K);
  ZENTRIERT(Z, 68, 100, "Next", W, K);
  TEXTUMRANDET(Z, 218, 44, "Score", W, K);
  TEXTUMRANDET(Z, 218, 84, "Level", W, K);
  TEXTUMRANDET(Z, 218, 124, "Lines", W, K);
  const std::string ZAHLEN[3] = {"1,234,560", "12", "87"};
  // Numbers are right-aligned: each starts its own text width before x 287, on y 60, 100 and 140.
  for (int I = 0; I < 3; I++) TEXTUMRANDET(Z, 287 - TEXTBREITE(ZAHLEN[I]), 60 + 40 * I, ZAHLEN[I], W, K);
  ZENTRIERT(Z, 252, 164, "T-Spin", FARBE(220, 128, 220), FARBE(60, 128, 200));
  ZENTRIERT(Z, 252, 188, "Back-to-Back", FARBE(128, 128, 128), K);
  const uint32_t* S = PALETTE::STEINFARBEN;
  // Hold: a T; queue: I, O, L, at their drawing positions.
  for (int C = 1; C <= 3; C++) ZELLEMALEN(Z, L, 56 + 8 * C, 48 + 16 + 4, S[5], 5);
  ZELLEMALEN(Z, L, 56 + 16, 48 + 8 + 4, S[5], 5);
  for (int C = 1; C <= 4; C++) ZELLEMALEN(Z, L, 56 + 8 * C - 4, 112 + 16, S[6], 6);
  for (int C = 2; C <= 3; C++)
    for (int R = 2; R <= 3; R++) ZELLEMALEN(Z, L, 48 + 8 * C - 4, 144 + 8 * R - 4, S[2], 2);
  for (int C = 1; C <= 3; C++) ZELLEMALEN(Z, L, 40 + 8 * C, 176 + 16 + 4, S[0], 1);
  ZELLEMALEN(Z, L, 40 + 24, 176 + 8 + 4, S[0], 1);
  // A stack in the well, a ghost-less falling J.
  const char* STAPEL[6] = {"......2...", "3....222..", "33..4471..", "13344771.1", "1111.7716666", "44.5557777"};
  for (int R = 0; R < 6; R++)
    for (int C = 0; C < 10; C++) {
      char CH = STAPEL[R][C];
      // Only the digits 1 to 7 are cells; a dot leaves the well's background visible.
      if (CH < '1' || CH > '7') continue;
      int T = CH - '0';
      // Maps a texture number to its index in STEINFARBEN, as the two orders differ. A '7' takes
      // colour 1, the same pair the falling J uses below; a '3' takes colour 4. Entry 0 is never
      // reached, because T starts at 1.
      const int FARBEVON[8] = {0, 0, 2, 4, 3, 5, 6, 1};
      ZELLEMALEN(Z, L, 120 + 8 * C, 152 + 8 * R, S[FARBEVON[T]], T);
    }
  ZELLEMALEN(Z, L, 144, 64, S[1], 7);
  for (int C = 0; C < 3; C++) ZELLEMALEN(Z, L, 144 + 8 * C, 72, S[1], 7);
  return Z;
}

// A text box as the game builds it: tiles stretched into place, then drawn with the alpha blender.
static void TEXTBOX(BILD& Z, const BILD& KACHELN, int X0, int Y0, int W, int H) {
  // The box is put together on its own masked picture first, so overlapping tiles replace one
  // another and the translucent result is blended onto Z just once.
  BILD BOX = NEUESBILD(W, H, MASKE);
  auto KACHEL = [&](int TX, int TY, int X, int Y, int BW, int BH) {
    for (int J = 0; J < BH; J++)
      for (int I = 0; I < BW; I++) {
        // Tiles are 8 pixels wide but stand 9 apart, with a gap between them. Scaling by I * 8 /
        // BW stays within 0..7: at width 91 the last column, 90, reads 720 / 91 = 7, so the gap is
        // never sampled.
        uint32_t P = PUNKTLESEN(KACHELN, TX * 9 + I * 8 / BW, TY * 9 + J * 8 / BH);
        if (P != MASKE) PUNKT(BOX, X + I, Y + J, P);
      }
  };
  // The order matters: the centre is stretched over the whole box, the edges then cover its rim,
  // and the corners come last to cover the ends of the edges.
  KACHEL(1, 1, 0, 0, W, H);
  KACHEL(1, 0, 0, 0, W, 8);
  KACHEL(1, 2, 0, H - 8, W, 8);
  KACHEL(0, 1, 0, 0, 8, H);
  KACHEL(2, 1, W - 8, 0, 8, H);
  KACHEL(0, 0, 0, 0, 8, 8);
  KACHEL(2, 0, W - 8, 0, 8, 8);
  KACHEL(0, 2, 0, H - 8, 8, 8);
  KACHEL(2, 2, W - 8, H - 8, 8, 8);
  DARUEBERLEGEN(Z, BOX, X0, Y0);
}

static BILD MENUESZENE(const std::vector<KONTAKTEINTRAG>& L) {
  BILD Z = FINDEN(L, "Main_BG");
  const BILD& LOGO = FINDEN(L, "Title_Logo");
  EINSETZEN(Z, LOGO, 160 - LOGO.BREITE / 2, 30);
  TEXTBOX(Z, FINDEN(L, "Text_BG"), 160 - 45, 180 - 34, 91, 69);
  const char* ZEILEN[4] = {"Play", "Settings", "Credits", "Quit"};
  // Lines are 13 pixels apart from y 155. The first has the red outline, and the arrow drawn
  // afterwards shares its y, so both mark the same entry.
  for (int I = 0; I < 4; I++)
    ZENTRIERT(Z, 160, 155 + 13 * I, ZEILEN[I], FARBE(255, 255, 255), I == 0 ? FARBE(150, 0, 0) : FARBE(0, 0, 0));
  const BILD& PFEIL = FINDEN(L, "Arrow_Left");
  EINSETZEN(Z, PFEIL, 192, 155);
  return Z;
}

static BILD SPRACHSZENE(const std::vector<KONTAKTEINTRAG>& L) {
  BILD Z = FINDEN(L, "Main_BG");
  TEXTBOX(Z, FINDEN(L, "Text_BG"), 110, 90, 101, 55);
  EINSETZEN(Z, FINDEN(L, "Flag_DE"), 148, 101);
  const BILD& NAME = FINDEN(L, "Name_DE");
  EINSETZEN(Z, NAME, 160 - NAME.BREITE / 2, 126);
  const BILD& PFEIL = FINDEN(L, "Arrow_Left");
  EINSETZEN(Z, PFEIL, 135, 105);
  // The copy supplies the right size, and every pixel is then overwritten from PFEIL. Mirroring
  // within one picture would read pixels already replaced in the second half of each row.
  BILD GESPIEGELT = PFEIL;
  for (int Y = 0; Y < PFEIL.HOEHE; Y++)
    for (int X = 0; X < PFEIL.BREITE; X++) PUNKT(GESPIEGELT, X, Y, PUNKTLESEN(PFEIL, PFEIL.BREITE - 1 - X, Y));
  EINSETZEN(Z, GESPIEGELT, 178, 105);
  TEXTBOX(Z, FINDEN(L, "Text_BG"), 20, 170, 281, 50);
  // These three lines show accented capitals, accented small letters and mixed text, to check the
  // font inside a stretched box.
  TEXTUMRANDET(Z, 30, 180, "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝß 0123456789", FARBE(255, 255, 255), FARBE(0, 0, 0));
  TEXTUMRANDET(Z, 30, 193, "àáâãäåæçèéêëìíîïñòóôõöøùúûüýÿ ¿¡", FARBE(255, 255, 255), FARBE(0, 0, 0));
  TEXTUMRANDET(Z, 30, 206, "Grüße, Straße! Ça va? ¡Señor! Quick brown fox.", FARBE(0, 255, 255), FARBE(0, 0, 0));
  return Z;
}

// The playfield with a victory background and trophy, cell by cell, as the animation ends.
static BILD SIEGSZENE(const std::vector<KONTAKTEINTRAG>& L, const std::string& HG, const std::string& TROPHAEE) {
  BILD Z = FINDEN(L, "Main_BG");
  SZENEMALEN(Z, FINDEN(L, "Overlay"));
  // The background goes first so that the trophy's cells replace it where both have one.
  for (const std::string& N : {HG, TROPHAEE}) {
    const BILD& Q = FINDEN(L, N);
    for (int Y = 0; Y < 20; Y++)
      for (int X = 0; X < 10; X++) {
        uint32_t P = PUNKTLESEN(Q, X, Y);
        // Alpha here is a texture number, not an opacity, and 0 means no cell. A pixel at (3, 2)
        // with alpha 5 becomes an 8 x 8 cell with texture 5 at x 144, y 56.
        if (ALPHA(P) == 0) continue;
        ZELLEMALEN(Z, L, 120 + 8 * X, 40 + 8 * Y, P | 0xFF000000u, ALPHA(P));
      }
  }
  return Z;
}

static BILD VERLORENSZENE(const std::vector<KONTAKTEINTRAG>& L) {
  BILD Z = FINDEN(L, "Main_BG");
  SZENEMALEN(Z, FINDEN(L, "Overlay"));
  // Fills the lower ten rows of the well, y 120 to 199, with texture 8 and no colour beneath.
  for (int Y = 10; Y < 20; Y++)
    for (int X = 0; X < 10; X++) ZELLEMALEN(Z, L, 120 + 8 * X, 40 + 8 * Y, MASKE, 8);
  return Z;
}

// The highscore table: trophy icons drawn one pixel per cell beside the names.
static BILD HIGHSCORESZENE(const std::vector<KONTAKTEINTRAG>& L) {
  BILD Z = FINDEN(L, "Main_BG");
  const BILD& KACHELN = FINDEN(L, "Text_BG");
  TEXTBOX(Z, KACHELN, 100, 0, 121, 29);
  ZENTRIERT(Z, 160, 10, "Highscores", FARBE(255, 255, 255), FARBE(0, 0, 0));
  TEXTBOX(Z, KACHELN, 40, 43, 241, 98);
  const char* NAMEN[5] = {"Kelvrin", "Anna", "Jörg", "----------", "----------"};
  const char* PUNKTE[5] = {"1,204,300", "512,880", "250,100", "0", "0"};
  const char* ICONS[5] = {"Victory_7.", "Victory_6.", "Victory_5.", "", ""};
  for (int I = 0; I < 5; I++) {
    // As the table box places them: the icon's top five pixels above the line's text.
    int Y = 43 + 8 + I * 15;
    // A row with an icon starts its name at x 62 instead of 49, clear of the ten pixel wide icon
    // that begins at x 50.
    int X = 40 + 9 + (ICONS[I][0] ? 13 : 0);
    TEXTUMRANDET(Z, X, Y, NAMEN[I], FARBE(255, 255, 255), FARBE(0, 0, 0));
    TEXTUMRANDET(Z, 40 + 241 - 9 - TEXTBREITE(PUNKTE[I]), Y, PUNKTE[I], FARBE(255, 255, 255), FARBE(0, 0, 0));
  }
  // Icons are 20 pixels high but rows only 15 apart, so neighbours overlap by five. Going from the
  // bottom up leaves each upper icon on top of the one below. The name "Victory" passed to ANSICHT
  // is what makes it turn the texture numbers into full opacity.
  for (int I = 4; I >= 0; I--)
    if (ICONS[I][0]) EINSETZEN(Z, ANSICHT({"Victory", FINDEN(L, ICONS[I])}), 40 + 10, 43 + 8 + I * 15 - 5);
  return Z;
}

// Every texture over every piece colour and the garbage grey, cell by cell.
static BILD TEXTURTAFEL(const std::vector<KONTAKTEINTRAG>& L) {
  // Cells of 8 stand 10 apart after a margin of 2, so the last one ends at 79 and the same margin
  // remains on the far side.
  BILD Z = NEUESBILD(8 * 10 + 2, 8 * 10 + 2, FARBE(8, 10, 24));
  for (int T = 1; T <= 8; T++)
    for (int K = 0; K < 8; K++) {
      uint32_t F = K < 7 ? PALETTE::STEINFARBEN[K] : FARBE(128, 128, 128);
      ZELLEMALEN(Z, L, 2 + (K)*10, 2 + (T - 1) * 10, F, T);
    }
  return Z;
}

static BILD INTROSZENE(const std::vector<KONTAKTEINTRAG>& L) {
  BILD Z = NEUESBILD(320, 240, FARBE(0, 0, 0));
  const BILD& LOGO = FINDEN(L, "Intro_Logo");
  EINSETZEN(Z, LOGO, 160 - LOGO.BREITE / 2, 120 - LOGO.HOEHE / 2);
  return Z;
}

// Expects the original pictures, not ones passed through ANSICHT: SIEGSZENE reads texture numbers
// from their alpha. The first string of each entry becomes the caption on the sheet.
std::vector<KONTAKTEINTRAG> VORSCHAUEN(const std::vector<KONTAKTEINTRAG>& BILDER) {
  std::vector<KONTAKTEINTRAG> ALLE;
  ALLE.push_back({"mock-up: intro", INTROSZENE(BILDER)});
  ALLE.push_back({"mock-up: main menu", MENUESZENE(BILDER)});
  ALLE.push_back({"mock-up: play screen", SPIELSZENE(BILDER)});
  ALLE.push_back({"mock-up: language, text", SPRACHSZENE(BILDER)});
  ALLE.push_back({"mock-up: lost", VERLORENSZENE(BILDER)});
  ALLE.push_back({"mock-up: grade 3, type 0", SIEGSZENE(BILDER, "Victory_1.", "Victory_7.")});
  ALLE.push_back({"mock-up: grade 3, type 1", SIEGSZENE(BILDER, "Victory_1.", "Victory_4.")});
  ALLE.push_back({"mock-up: grade 4", SIEGSZENE(BILDER, "Victory_8.", "Victory_9.")});
  ALLE.push_back({"mock-up: highscores", HIGHSCORESZENE(BILDER)});
  ALLE.push_back({"textures 1-8 (rows) on every colour", TEXTURTAFEL(BILDER)});
  return ALLE;
}

BILD KONTAKTBOGEN(const std::vector<KONTAKTEINTRAG>& BILDER) {
  std::vector<KONTAKTEINTRAG> ALLE;
  std::vector<int> FAKTOREN;
  // Tallest first, so that the small pictures share their shelves.
  std::vector<KONTAKTEINTRAG> NACHHOEHE = BILDER;
  // The stable sort keeps pictures of equal height in the order they were given. Mock-ups and the
  // x8 copies are appended later and are not sorted.
  std::stable_sort(NACHHOEHE.begin(), NACHHOEHE.end(),
                   [](const KONTAKTEINTRAG& A, const KONTAKTEINTRAG& B) { return A.B.HOEHE > B.B.HOEHE; });
  for (const auto& E : NACHHOEHE) {
    ALLE.push_back({E.NAME, ANSICHT(E)});
    FAKTOREN.push_back(FAKTOR);
  }
  for (const auto& E : VORSCHAUEN(BILDER)) {
    ALLE.push_back(E);
    FAKTOREN.push_back(FAKTOR);
  }
  // The small pictures once more, large enough to judge single pixels.
  for (const auto& E : BILDER)
    if (E.B.BREITE <= 30 && E.B.HOEHE <= 30) {
      // Drops everything up to the first backslash. Without one, find gives npos, and npos + 1
      // wraps to 0, so the whole name is kept.
      ALLE.push_back({E.NAME.substr(E.NAME.find('\\') + 1) + " x8", ANSICHT(E)});
      FAKTOREN.push_back(8);
    }
  // Shelf layout, left to right, a new shelf when the row is full.
  struct PLATZ {
    int X, Y;
  };
  std::vector<PLATZ> PLAETZE;
  int X = RAND, Y = RAND, REGALHOEHE = 0;
  for (size_t I = 0; I < ALLE.size(); I++) {
    const auto& E = ALLE[I];
    int W = E.B.BREITE * FAKTOREN[I], H = E.B.HOEHE * FAKTOREN[I] + SCHRIFTHOEHE + 8;
    // The test on X > RAND lets a picture wider than the sheet stay on an empty shelf instead of
    // opening another one. At 960 wide, pictures start at x 16 and 992; a third would end at 2928
    // and moves down.
    if (X + W > BOGENBREITE - RAND && X > RAND) {
      X = RAND;
      Y += REGALHOEHE + RAND;
      REGALHOEHE = 0;
    }
    PLAETZE.push_back({X, Y});
    // A caption wider than its picture pushes the next one along, so captions do not run into each
    // other.
    X += std::max(W, TEXTBREITE(E.NAME)) + RAND;
    REGALHOEHE = std::max(REGALHOEHE, H);
  }
  // Y is the top of the last shelf, so its height and a bottom margin are still to be added.
  BILD BOGEN = NEUESBILD(BOGENBREITE, Y + REGALHOEHE + RAND, FARBE(40, 40, 48));
  for (size_t I = 0; I < ALLE.size(); I++) {
    BILD GROSS = VERGROESSERN(ALLE[I].B, FAKTOREN[I]);
    BILD GRUND = SCHACHBRETT(GROSS.BREITE, GROSS.HOEHE);
    // Blending over the checker board lets clear and translucent areas show the squares. At factor
    // 8 one source pixel covers exactly one square.
    DARUEBERLEGEN(GRUND, GROSS, 0, 0);
    for (auto& P : GRUND.PIXEL) P |= 0xFF000000u;
    EINSETZEN(BOGEN, GRUND, PLAETZE[I].X, PLAETZE[I].Y);
    BILD NAME = NEUESBILD(TEXTBREITE(ALLE[I].NAME) + 2, SCHRIFTHOEHE + 2, MASKE);
    TEXTMALEN(NAME, 1, 1, ALLE[I].NAME, FARBE(230, 230, 230));
    // The caption starts 3 pixels below the picture and is SCHRIFTHOEHE + 2 high, which fits the
    // SCHRIFTHOEHE + 8 reserved in the layout.
    EINSETZEN(BOGEN, NAME, PLAETZE[I].X, PLAETZE[I].Y + GROSS.HOEHE + 3);
  }
  return BOGEN;
}
