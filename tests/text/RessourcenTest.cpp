// Loading, reporting and freeing the shipped assets and the font, and the volume rule of playing.
#include <algorithm>
#include <vector>

#include "RessourcenHilfe.h"
#include "game/SpielAnzeigeHilfen.h"
#include "text/Medien.h"
#include "text/Sprachen.h"

namespace {

class RESSOURCEN : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ALLEGROOHNEANZEIGE(); }
  void SetUp() override { ZURUECKSETZEN(); }
  void TearDown() override {
    RESSOURCENLOESCHEN();
    ZURUECKSETZEN();
  }
};

TEST_F(RESSOURCEN, MissingOrUnreadableFilesAreReportedFirstInLoadOrderAndLoadingGoesOn) {
  SPIELKOPIE KOPIE(true);
  struct SCHRITT {
    const char* KAPUTT;     // removed, or replaced by text when it ends in '!'
    const char* GEMELDET;   // the first file in load order that is now missing
  };
  // Each step breaks one more file; the report names the earliest broken one.
  const SCHRITT SCHRITTE[] = {
      {"music/Mirebrook-Kick_Shock.ogg", "music/Mirebrook-Kick_Shock.ogg"},
      {"graphics/Stakko-Block.tga", "graphics/Stakko-Block.tga"},
      {"graphics/Stakko-Arrow_Left.tga!", "graphics/Stakko-Arrow_Left.tga"},
      {"sounds/Tamblor-Turn.wav", "sounds/Tamblor-Turn.wav"},
  };
  size_t KAPUTTE = 0;
  for (const SCHRITT& S : SCHRITTE) {
    std::string DATEI = S.KAPUTT;
    if (DATEI.back() == '!') {
      DATEI.pop_back();
      KOPIE.SCHREIBEN(DATEI, "no picture, no sound\n");
    } else {
      std::filesystem::remove(KOPIE.PFAD(DATEI));
    }
    ++KAPUTTE;
    EXPECT_EQ(RESSOURCENLADEN(), KOPIE.PFAD(S.GEMELDET)) << S.KAPUTT;
    // Every other file was still loaded.
    EXPECT_EQ(LEERESLOTS(SOUNDEFFEKTE) + LEERESLOTS(GLOBALEGRAFIKEN) + LEERESLOTS(GLOBALEMUSIK), KAPUTTE) << S.KAPUTT;
    RESSOURCENLOESCHEN();
  }
  EXPECT_EQ(GLOBALEGRAFIKEN[6], nullptr);  // freed by the last clean-up
}

// The start-up loads pictures and sounds; the music follows later, in the intro.
TEST_F(RESSOURCEN, PicturesAndSoundsFirstThenTheMusic) {
  SPIELKOPIE KOPIE(true);
  EXPECT_EQ(BILDERUNDKLAENGELADEN(), "");
  EXPECT_EQ(LEERESLOTS(SOUNDEFFEKTE) + LEERESLOTS(GLOBALEGRAFIKEN), 0u);
  EXPECT_EQ(LEERESLOTS(GLOBALEMUSIK), size_t(MUSIKANZAHL + 1));
  EXPECT_EQ(MUSIKLADEN(), "");
  EXPECT_EQ(LEERESLOTS(GLOBALEMUSIK), 0u);
  EXPECT_EQ(GLOBALEMUSIK[4]->priority, 255);
}

TEST_F(RESSOURCEN, LoopStartPastTheEndOfTheMenuMusicIsClampedToItsLastFrame) {
  SPIELKOPIE KOPIE(true);  // every piece of music is now a short tune
  EXPECT_EQ(RESSOURCENLADEN(), "");
  ASSERT_NE(GLOBALEMUSIK[3], nullptr);
  EXPECT_LT(MUSIKLAENGE(GLOBALEMUSIK[3]), 2469600);
  EXPECT_EQ(MUSIKSCHLEIFE(GLOBALEMUSIK[3]), MUSIKLAENGE(GLOBALEMUSIK[3]) - 1);
}

TEST_F(RESSOURCEN, FreeingClearsEverySlotAndFreesSharedMusicAndPicturesOnce) {
  SPIELKOPIE KOPIE(true);
  RESSOURCENLADEN();
  GELADENEMUSIK = GLOBALEMUSIK[1];     // a shipped track chosen for the game
  AKTUELLEMUSIK = GLOBALEMUSIK[3];
  STANDARDLAYER = create_bitmap(321, 240);
  GELADENESBILD = STANDARDLAYER;       // the standard background chosen
  // As the program's end frees them: the media owner first, while it can still tell the shipped ones.
  MEDIENFREIGEBEN();
  RESSOURCENLOESCHEN();
  EXPECT_EQ(LEERESLOTS(SOUNDEFFEKTE), size_t(SFXANZAHL + 1));
  EXPECT_EQ(LEERESLOTS(GLOBALEGRAFIKEN), size_t(GFXANZAHL + 1));
  EXPECT_EQ(LEERESLOTS(GLOBALEMUSIK), size_t(MUSIKANZAHL + 1));
  EXPECT_EQ(GELADENEMUSIK, nullptr);
  EXPECT_EQ(AKTUELLEMUSIK, nullptr);
  EXPECT_EQ(GELADENESBILD, nullptr);
  EXPECT_EQ(STANDARDLAYER, nullptr);
  EXPECT_EQ(HAUPTFONT, nullptr);
  // Own copies of the choice are freed too, and a second clean-up finds nothing left to free.
  GELADENEMUSIK = create_sample(16, 1, 44100, 100);
  GELADENESBILD = create_bitmap(321, 240);
  STANDARDLAYER = create_bitmap(321, 240);
  MEDIENFREIGEBEN();
  RESSOURCENLOESCHEN();
  EXPECT_EQ(GELADENEMUSIK, nullptr);
  EXPECT_EQ(GELADENESBILD, nullptr);
  EXPECT_EQ(STANDARDLAYER, nullptr);
  MEDIENFREIGEBEN();
  RESSOURCENLOESCHEN();
}

// The language file of the made-up language "ZZ" with the given font entry.
void SPRACHEMITFONT(const SPIELKOPIE& KOPIE, const std::string& FONTZEILE) {
  KOPIE.SCHREIBEN("language/langZZ.lng", "\xEF\xBB\xBF[name]=Testisch\r\n" + FONTZEILE + "\r\n");
  SPRACHE = "ZZ";
}

TEST_F(RESSOURCEN, FontFallsBackToTheBuiltInOneWithoutAFontFile) {
  SPIELKOPIE KOPIE;
  for (const char* ZEILE : {"", "[font]=", "[font]=fonts\\nirgends.bmp"}) {
    SPRACHEMITFONT(KOPIE, ZEILE);
    EXPECT_EQ(FONTLADEN(), "") << ZEILE;
    EXPECT_EQ(HAUPTFONT, font) << ZEILE;
    EXPECT_EQ(FONTDATDATEI, nullptr) << ZEILE;
    FONTLOESCHEN();
    EXPECT_EQ(HAUPTFONT, nullptr);
  }
}

TEST_F(RESSOURCEN, FontFileOfTheLanguageIsReadAsABitmapFont) {
  SPIELKOPIE KOPIE;
  SPRACHEMITFONT(KOPIE, "[font]=graphics\\Stakko-Font.bmp");
  FONTLADEN();
  ASSERT_NE(HAUPTFONT, nullptr);
  EXPECT_NE(HAUPTFONT, font);
  EXPECT_EQ(FONTDATDATEI, nullptr);
  EXPECT_GT(text_length(HAUPTFONT, "Stakkomat"), 0);
  EXPECT_EQ(get_color_conversion(), COLORCONV_TOTAL);
  FONTLOESCHEN();
  EXPECT_EQ(HAUPTFONT, nullptr);
}

// Only ".dat" in small letters means a datafile; "DAT" goes to the bitmap-font reader. Allegro picks
// a picture reader by extension, so the test teaches it that "dat" pictures are BMP files.
TEST_F(RESSOURCEN, CapitalDatIsABitmapFontSmallDatADatafile) {
  SPIELKOPIE KOPIE;
  register_bitmap_file_type("dat", load_bmp, nullptr);
  std::filesystem::create_directories(KOPIE.PFAD("fonts"));
  for (const char* NAME : {"fonts/Pixel.DAT", "fonts/pixel.dat"})
    std::filesystem::copy_file(KOPIE.PFAD("graphics/Stakko-Font.bmp"), KOPIE.PFAD(NAME));

  SPRACHEMITFONT(KOPIE, "[font]=fonts\\Pixel.DAT");
  EXPECT_EQ(FONTLADEN(), "");
  EXPECT_NE(HAUPTFONT, font);
  EXPECT_NE(HAUPTFONT, nullptr);
  EXPECT_EQ(FONTDATDATEI, nullptr);
  FONTLOESCHEN();

  // A picture is no datafile: reported, and the text goes on in the built-in font until the end.
  SPRACHEMITFONT(KOPIE, "[font]=fonts\\pixel.dat");
  EXPECT_EQ(FONTLADEN(), KOPIE.PFAD("fonts/pixel.dat"));
  EXPECT_EQ(HAUPTFONT, font);
  EXPECT_EQ(FONTDATDATEI, nullptr);
  EXPECT_EQ(get_color_conversion(), COLORCONV_TOTAL);
  FONTLOESCHEN();
}

TEST_F(RESSOURCEN, UnreadableFontFileIsReported) {
  SPIELKOPIE KOPIE;
  KOPIE.SCHREIBEN("fonts/kaputt.bmp", "BM but nothing else");
  SPRACHEMITFONT(KOPIE, "[font]=fonts\\kaputt.bmp");
  EXPECT_EQ(FONTLADEN(), KOPIE.PFAD("fonts/kaputt.bmp"));
  EXPECT_EQ(HAUPTFONT, font);
  FONTLOESCHEN();
}

// Pictures that are no font grid: the main background reads as a few dots one pixel high, the title
// logo has no "A", the intro logo an "A" one pixel high, the cell square and a flag have no glyph at
// all (the library's reader does not survive those). Each counts as no font file, as a missing one
// does: no report, the built-in font. Before, the first three showed every text as dots and the last
// two crashed the game or left a font of garbage.
TEST_F(RESSOURCEN, APictureThatIsNoFontGridCountsAsNoFontFile) {
  SPIELKOPIE KOPIE;
  for (const char* BILD : {"graphics\\Stakko-Main_BG.tga", "graphics\\Stakko-Title_Logo.tga",
                           "graphics\\Kelvrin-Intro_Logo.tga", "graphics\\Stakko-Block.tga",
                           "graphics\\Stakko-Flag_EN.tga"}) {
    SPRACHEMITFONT(KOPIE, std::string("[font]=") + BILD);
    EXPECT_EQ(FONTLADEN(), "") << BILD;
    EXPECT_EQ(HAUPTFONT, font) << BILD;
    EXPECT_EQ(FONTDATDATEI, nullptr) << BILD;
    EXPECT_EQ(get_color_conversion(), COLORCONV_TOTAL) << BILD;
    FONTLOESCHEN();
  }
  // The shipped grid still gives its own font, and a file that is no picture is still reported.
  SPRACHEMITFONT(KOPIE, "[font]=graphics\\Stakko-Font.bmp");
  EXPECT_EQ(FONTLADEN(), "");
  EXPECT_NE(HAUPTFONT, font);
  EXPECT_EQ(text_height(HAUPTFONT), 10);
  FONTLOESCHEN();
}

TEST(LAUTSTAERKEREGEL, PercentToAllegroVolume) {
  struct FALL {
    int32_t PROZENT, WERT;
  };
  // trunc(percent x 2.55); out-of-range settings are held to 0..255.
  const FALL FAELLE[] = {{0, 0}, {1, 2}, {2, 5}, {40, 102}, {50, 127}, {99, 252}, {100, 255}, {-3, 0}, {250, 255}};
  for (const FALL& F : FAELLE) EXPECT_EQ(LAUTSTAERKE(F.PROZENT), F.WERT) << F.PROZENT;
}

TEST_F(RESSOURCEN, PlayingSkipsWhatIsNotLoaded) {
  // No sound driver yet and nothing loaded: every call must simply return.
  for (int32_t NR : {-1, 0, 5, SFXANZAHL, SFXANZAHL + 1}) SOUNDSPIELEN(NR);
  MUSIKSPIELEN(nullptr);
  MUSIKEINMALSPIELEN(nullptr);
  MUSIKSTOPPEN(nullptr);
  // With a driver that counts: an empty slot or a number beyond the table starts nothing.
  KLANG::EINRICHTEN();
  for (int32_t NR : {-1, 0, 5, SFXANZAHL, SFXANZAHL + 1}) SOUNDSPIELEN(NR);
  MUSIKSPIELEN(nullptr);
  MUSIKEINMALSPIELEN(nullptr);
  EXPECT_EQ(KLANG::GESTARTETANZAHL, 0);
  SPIELKOPIE KOPIE(true);
  RESSOURCENLADEN();
  ASSERT_NE(SOUNDEFFEKTE[2], nullptr);
  ASSERT_NE(GLOBALEMUSIK[0], nullptr);
  for (int32_t NR : {-1, SFXANZAHL + 1}) SOUNDSPIELEN(NR);
  EXPECT_EQ(KLANG::GESTARTETANZAHL, 0);
  SOUNDSPIELEN(2);
  EXPECT_EQ(KLANG::STARTZAEHLER(SOUNDEFFEKTE[2]), 1);
  EXPECT_FALSE(KLANG::SPIELTINSCHLEIFE(SOUNDEFFEKTE[2]));
  MUSIKSPIELEN(GLOBALEMUSIK[0]);
  EXPECT_TRUE(KLANG::SPIELTINSCHLEIFE(GLOBALEMUSIK[0]));
  MUSIKSTOPPEN(GLOBALEMUSIK[0]);
  EXPECT_FALSE(KLANG::SPIELT(GLOBALEMUSIK[0]));
  EXPECT_EQ(KLANG::GESTARTETANZAHL, 2);  // sound 2 and the music, nothing else
  KLANG::EINRICHTEN();  // nothing may still hold a voice on the samples freed next
}

}  // namespace
