// The customise screen tick by tick without a display, with the player's files made here: a small
// BMP, PCX and TGA, an animated picture, a WAV and an Ogg with a loop tag, and broken files. The
// lists, the previews, what accept and cancel hand over, the cursor, and damaged input.
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "app/Menues.h"
#include "app/SpielMain.h"
#include "platform/Plattform.h"
#include "settings/TastenAbfragen.h"
#include "text/Anpassen.h"
#include "text/Formatpruefung.h"
#include "text/Medien.h"
#include "text/Musikstrom.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"
#include "text/VorbisFile.h"
#include "tools/klang/Ausgabe.h"

namespace {

namespace fs = std::filesystem;

// The four frames of the animated picture, top to bottom.
const int FRAMEFARBEN[4][3] = {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {200, 200, 0}};

// Fixture whose tests drive the customise screen through the program's own globals. SetUp builds a
// fresh program folder and stand-alone shipped pictures and tracks, a test writes files into the
// custom folders and feeds ticks, and TearDown frees what the screen left behind. Pictures and
// tracks are told apart by pointer, so a preview and a shipped item never compare equal by their
// content.
class Anpassen : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. Allegro needs the text encoding set before it is
  // installed. SYSTEM_NONE needs no display, and depth 32 with total conversion makes loaded
  // pictures 32 bit, so their pixels compare directly with makecol.
  static void SetUpTestSuite() {
    set_uformat(U_UTF8);
    ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
    set_color_depth(32);
    set_color_conversion(COLORCONV_TOTAL);
    OGGREGISTRIEREN();
  }

  void SetUp() override {
    static int NUMMER = 0;
    // Process id and running number together give each test its own folder, so neither the files
    // of an earlier test nor those of a second test process running at the same time turn up in
    // the lists.
    ORDNER = fs::temp_directory_path() / ("stakko_anpassen_" + std::to_string(getpid()) + "_" + std::to_string(++NUMMER));
    fs::create_directories(ORDNER / "graphics" / "custom");
    fs::create_directories(ORDNER / "music" / "custom");
    fs::copy(std::string(STAKKO_SPIELORDNER) + "language", ORDNER / "language");
    PROGRAMMORDNERSETZEN(ORDNER.string() + "/");
    SPRACHE = "EN";
    HAUPTFONT = nullptr;
    SPIELBILDSCHIRM = create_bitmap(SPIELBREITE, SPIELHOEHE);
    GLOBALEGRAFIKEN[0] = create_bitmap(320, 240);
    clear_to_color(GLOBALEGRAFIKEN[0], makecol(10, 20, 30));
    // The loop includes index MUSIKANZAHL, so the array holds one more sample than that constant
    // says. They are separate samples, because the tests recognise a shipped track by its address.
    for (int I = 0; I <= MUSIKANZAHL; ++I) GLOBALEMUSIK[I] = create_sample(16, 0, 44100, 100);
    // One column wider than the 320 that are shown: column 0 of a background layer is kept for the
    // animation mark at pixel (0, 0), and the picture starts at column 1.
    STANDARDLAYER = create_bitmap(321, 240);
    clear_to_color(STANDARDLAYER, makecol(10, 20, 30));
    HINTERGRUNDERSETZEN(STANDARDLAYER);
    AKTUELLEMUSIK = GLOBALEMUSIK[MENUEMUSIK];
    GELADENEMUSIK = GLOBALEMUSIK[0];
    GELADENESBILD = STANDARDLAYER;
    LISTENWAHLSETZEN(0, 0);
    SPIELBEENDEN = false;
    DATEIFEHLER.clear();
    for (int32_t& T : TASTENLAENGE) T = 0;
  }

  // The four media pointers may name the same object, or one of the shipped ones, depending on
  // where a test stopped. The comparisons make sure that an object is freed once, and the shipped
  // ones go last because the checks still need their addresses.
  void TearDown() override {
    // After a preview the layer belongs to the screen and is freed here. If it equals
    // GELADENESBILD it was handed over, and the next check frees it instead.
    if (HAUPTLAYER && HAUPTLAYER != STANDARDLAYER && HAUPTLAYER != GELADENESBILD) destroy_bitmap(HAUPTLAYER);
    HAUPTLAYER = nullptr;
    if (GELADENESBILD && GELADENESBILD != STANDARDLAYER) destroy_bitmap(GELADENESBILD);
    GELADENESBILD = nullptr;
    bool GELIEFERT = false;
    for (SAMPLE* S : GLOBALEMUSIK) GELIEFERT = GELIEFERT || S == AKTUELLEMUSIK;
    // A track that is both playing and handed over is left for the GELADENEMUSIK check below,
    // which would otherwise free it a second time.
    if (AKTUELLEMUSIK && !GELIEFERT && AKTUELLEMUSIK != GELADENEMUSIK) MUSIKFREIGEBEN(AKTUELLEMUSIK);
    GELIEFERT = false;
    for (SAMPLE* S : GLOBALEMUSIK) GELIEFERT = GELIEFERT || S == GELADENEMUSIK;
    if (GELADENEMUSIK && !GELIEFERT) MUSIKFREIGEBEN(GELADENEMUSIK);
    GELADENEMUSIK = AKTUELLEMUSIK = nullptr;
    LAYERABBAUEN();
    TBLABBAUEN();
    // Taken by reference so that the array entries themselves become null and no later test sees a
    // freed sample.
    for (SAMPLE*& S : GLOBALEMUSIK) {
      destroy_sample(S);
      S = nullptr;
    }
    destroy_bitmap(STANDARDLAYER);
    STANDARDLAYER = nullptr;
    destroy_bitmap(GLOBALEGRAFIKEN[0]);
    GLOBALEGRAFIKEN[0] = nullptr;
    destroy_bitmap(SPIELBILDSCHIRM);
    SPIELBILDSCHIRM = nullptr;
    HINTERGRUNDLISTE.clear();
    MUSIKLISTE.clear();
    TBVORZIEHEN = false;
    // The program folder points back to the real game folder before the temporary one disappears.
    PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
    fs::remove_all(ORDNER);
  }

  std::string BILDPFAD(const std::string& NAME) const { return (ORDNER / "graphics" / "custom" / NAME).string(); }
  std::string MUSIKPFAD(const std::string& NAME) const { return (ORDNER / "music" / "custom" / NAME).string(); }

  // save_bitmap picks the format from the extension in NAME, so one helper serves BMP, PCX and
  // TGA. A failed ASSERT leaves just this helper; the calling test runs on.
  void BILDSPEICHERN(const std::string& NAME, int W, int H, int R, int G, int B) const {
    BITMAP* BILD = create_bitmap(W, H);
    clear_to_color(BILD, makecol(R, G, B));
    ASSERT_EQ(save_bitmap(BILDPFAD(NAME).c_str(), BILD, nullptr), 0) << NAME;
    destroy_bitmap(BILD);
  }

  // Four strips of 20 rows, one colour each: strip K covers rows 20 * K to 20 * K + 19, so strip 2
  // is rows 40 to 59.
  void ANIMATIONSPEICHERN(const std::string& NAME) const {
    BITMAP* BILD = create_bitmap(40, 80);
    for (int K = 0; K < 4; ++K)
      rectfill(BILD, 0, 20 * K, 39, 20 * K + 19, makecol(FRAMEFARBEN[K][0], FRAMEFARBEN[K][1], FRAMEFARBEN[K][2]));
    ASSERT_EQ(save_bitmap(BILDPFAD(NAME).c_str(), BILD, nullptr), 0);
    destroy_bitmap(BILD);
  }

  // Binary mode and a std::string with its own length keep zero bytes and line ends exactly as
  // given, which the hand-made headers below depend on.
  static void DATEISCHREIBEN(const std::string& PFAD, const std::string& INHALT) {
    std::ofstream(PFAD, std::ios::binary) << INHALT;
  }

  // Two seconds of a quiet tone at 44.1 kHz.
  void OGGSPEICHERN(const std::string& NAME) const {
    // 0.05 radians a sample at 44100 samples a second gives about 351 Hz, at an amplitude of 0.3.
    std::vector<float> WERTE(88200);
    for (size_t I = 0; I < WERTE.size(); ++I) WERTE[I] = 0.3f * std::sin(0.05f * I);
    ASSERT_TRUE(OGGSCHREIBEN(MUSIKPFAD(NAME), {WERTE.data()}, WERTE.size(), 44100, 0.3f));
  }
  // A tenth of a second, 2205 samples. The rate of 22050 differs on purpose of the checks from the
  // Ogg's 44100, so freq alone tells which of the two is playing.
  void WAVSPEICHERN(const std::string& NAME) const {
    ASSERT_TRUE(WAVSCHREIBEN(MUSIKPFAD(NAME), std::vector<float>(2205, 0.1f), 22050));
  }

  // The player's folders of most tests: one picture of each type, one animated, two tracks.
  void NUTZERDATEIEN() const {
    // With these files the picture list is 0 Standard, 1 Sky, 2 Stein, 3 GRAS, and the track list
    // is 0 to 2 shipped, 3 Piep, 4 Lied. The tests count their key presses by these positions, so
    // a file added here shifts them.
    ANIMATIONSPEICHERN("Sky[animate=4,9].bmp");
    BILDSPEICHERN("Stein.pcx", 64, 48, 90, 90, 90);
    BILDSPEICHERN("GRAS.TGA", 32, 24, 0, 150, 0);
    WAVSPEICHERN("Piep.wav");
    OGGSPEICHERN("Lied[loop=0,1,500,0].ogg");
  }

  // One tick as the main loop runs it for modes 6 and 7, with the actions held in it.
  static void TICK(std::initializer_list<uint8_t> GEHALTEN = {}) {
    // TASTENLAENGE counts for how many ticks an action has been held, and falls to 0 in the first
    // tick without it. Holding right for two ticks and adding confirm in the second gives right 2
    // and confirm 1.
    for (int AKTION = 1; AKTION <= AKTIONSANZAHL; ++AKTION) {
      bool HAELT = false;
      for (uint8_t G : GEHALTEN) HAELT = HAELT || G == AKTION;
      TASTENLAENGE[AKTION] = HAELT ? TASTENLAENGE[AKTION] + 1 : 0;
    }
    // The else keeps building and running the screen in separate ticks, even though the build-up
    // changes SPIELMODUS. In other modes a tick moves the text boxes and nothing else.
    if (SPIELMODUS == MODUSANPASSENAUFBAU) ANPASSENAUFBAUSC();
    else if (SPIELMODUS == MODUSANPASSEN) ANPASSENSC();
    TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  }
  static void DRUECKEN(uint8_t AKTION, int MAL = 1) {
    // The empty tick after the press sets the count back to 0. Without it the next round would
    // raise the count to 2, a held key instead of a new press.
    for (int I = 0; I < MAL; ++I) {
      TICK({AKTION});
      TICK();
    }
  }
  static void OEFFNEN() {
    SPIELMODUS = MODUSANPASSENAUFBAU;
    UNTERMODUS = MODUSANFANG;
    TICK();
    ASSERT_EQ(SPIELMODUS, MODUSANPASSEN);
  }
  // Confirm on a preview line, then the ticks of the loading sub-states.
  static void VORSCHAUEN() {
    // The release tick inside DRUECKEN is already the first loading tick, so two more normally
    // finish it. The limit of three turns a preview that never ends into a failed test instead of
    // an endless loop.
    DRUECKEN(AUSWAHLTASTE);
    for (int I = 0; I < 3 && UNTERMODUS != ANPASSENWAHL; ++I) TICK();
    ASSERT_EQ(UNTERMODUS, ANPASSENWAHL);
  }
  // Looks the layer up in the scene list by name, so a test can check what is really drawn and not
  // just what HAUPTLAYER says. Returns null if the scene has no such layer.
  static BITMAP* SZENENHINTERGRUND() {
    for (LAYERLISTELEM* L = LAYERKOPF; L; L = L->NAECHSTER)
      if (L->LAYERDATEN.NAME == "Hintergrund") return L->LAYERDATEN.GRAFIK;
    return nullptr;
  }
  // Compares addresses: true means the sample belongs to the shipped array and must not be freed
  // as a preview.
  static bool GELIEFERT(SAMPLE* S) {
    for (SAMPLE* G : GLOBALEMUSIK)
      if (G == S) return true;
    return false;
  }
  static std::vector<std::string> NAMEN(const std::vector<DATEILINK>& LISTE) {
    std::vector<std::string> N;
    for (const DATEILINK& L : LISTE) N.push_back(L.NAME);
    return N;
  }

  // Base of the path helpers. TearDown deletes it with everything in it, so it must stay the
  // temporary folder.
  fs::path ORDNER;
};

// The packed form of loop=0,1,500,0: 00 00 00 for the first 0, then two bytes each, high byte
// first, 00 01 for 1, 01 F4 for 500 (1 * 256 + 244) and 00 00 for the last 0. The explicit length
// 9 is needed because the text would otherwise end at its first zero byte.
const std::string LIEDTAG("\0\0\0\0\x01\x01\xF4\0\0", 9);

// ---- The lists ----

TEST_F(Anpassen, ListsHoldTheShippedEntriesThenThePlayersFilesByTypeWithTheirTagsCut) {
  NUTZERDATEIEN();
  // Four bytes are no complete picture, yet the entry is expected: the list goes by name and type,
  // not by content. The text file and the folder with a picture's extension must both stay out.
  DATEISCHREIBEN(BILDPFAD("Null[animate=0,3].lbm"), "FORM");
  DATEISCHREIBEN(BILDPFAD("notiz.txt"), "no picture");
  fs::create_directories(BILDPFAD("Ordner.bmp"));
  LADEDATEILINKS();
  // The patterns in their order: .bmp, .pcx, .tga, .lbm; capitals in the extension count.
  EXPECT_EQ(NAMEN(HINTERGRUNDLISTE), (std::vector<std::string>{"Standard", "Sky", "Stein", "GRAS", "Null"}));
  // Entries without a tag count as one frame with duration 0. The frame count 0 in the Null tag is
  // raised to 1, while its duration 3 is kept.
  const int FRAMES[5] = {1, 4, 1, 1, 1}, DAUER[5] = {0, 9, 0, 0, 3};
  for (int I = 0; I < 5; ++I) {
    EXPECT_EQ(HINTERGRUNDLISTE[I].LAENGE, FRAMES[I]) << I;
    EXPECT_EQ(HINTERGRUNDLISTE[I].DAUER, DAUER[I]) << I;
  }
  EXPECT_EQ(HINTERGRUNDLISTE[0].PFAD, ORDNER.string() + "/graphics/Stakko-Main_BG.tga");
  EXPECT_EQ(PFADUMSETZEN(HINTERGRUNDLISTE[1].PFAD), BILDPFAD("Sky[animate=4,9].bmp"));
  EXPECT_EQ(NAMEN(MUSIKLISTE),
            (std::vector<std::string>{"Itty Bitty 8 Bit", "Kick Shock", "Padanaya Blokov", "Piep", "Lied"}));
  EXPECT_EQ(MUSIKLISTE[1].PFAD, ORDNER.string() + "/music/Mirebrook-Kick_Shock.ogg");
  EXPECT_EQ(PFADUMSETZEN(MUSIKLISTE[4].PFAD), MUSIKPFAD("Lied[loop=0,1,500,0].ogg"));
  EXPECT_EQ(MUSIKLISTE[4].LOOP, LIEDTAG);
  for (int I = 0; I < 4; ++I) EXPECT_EQ(MUSIKLISTE[I].LOOP, "") << I;
}

TEST_F(Anpassen, MissingEmptyAndCrowdedFoldersAllWork) {
  fs::remove_all(ORDNER / "graphics" / "custom");
  LADEDATEILINKS();
  EXPECT_EQ(HINTERGRUNDLISTE.size(), 1u) << "no picture folder";
  EXPECT_EQ(MUSIKLISTE.size(), 3u) << "an empty music folder";
  fs::create_directories(ORDNER / "graphics" / "custom");
  // Starting at 1000 keeps the names at the same length. The check below looks at the first four
  // letters alone, so it does not depend on the order in which the folder is read.
  for (int I = 0; I < 1000; ++I) DATEISCHREIBEN(BILDPFAD("Bild" + std::to_string(1000 + I) + ".tga"), "");
  LADEDATEILINKS();
  ASSERT_EQ(HINTERGRUNDLISTE.size(), 1001u);
  EXPECT_EQ(HINTERGRUNDLISTE[500].NAME.substr(0, 4), "Bild");
}

// Built-in font: 8 pixels a character, so 31 characters (248 pixels) stay.
TEST_F(Anpassen, NamesAreCutBelow250PixelsOnWholeCharactersAndShownAsTheyStand) {
  // The first name has 40 characters of two bytes, so 31 of them end at byte 62. The second has 30
  // plain letters and then characters of three bytes, of which exactly one still fits; a cut
  // counted in bytes would split it.
  std::string AE, EURO = std::string(30, 'a');
  for (int I = 0; I < 40; ++I) AE += "\xC3\xA4";
  EURO += "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC";
  struct FALL {
    std::string DATEI, NAME;
  } FAELLE[] = {
      {AE + ".bmp", AE.substr(0, 62)},
      {EURO + ".pcx", std::string(30, 'a') + "\xE2\x82\xAC"},
      {std::string(31, 'x') + ".tga", std::string(31, 'x')},
      {std::string(32, 'y') + ".lbm", std::string(31, 'y')},
  };
  for (const FALL& F : FAELLE) DATEISCHREIBEN(BILDPFAD(F.DATEI), "");
  DATEISCHREIBEN(MUSIKPFAD("a[b]c [color=255,0,0]rot.wav"), "");
  DATEISCHREIBEN(MUSIKPFAD("Kaputt\xFF\xC3(\x01).ogg"), "");
  LADEDATEILINKS();
  ASSERT_EQ(HINTERGRUNDLISTE.size(), 5u);
  for (int I = 0; I < 4; ++I) {
    EXPECT_EQ(HINTERGRUNDLISTE[I + 1].NAME, FAELLE[I].NAME) << FAELLE[I].DATEI;
    EXPECT_LT(text_length(font, HINTERGRUNDLISTE[I + 1].NAME.c_str()), 250);
  }
  ASSERT_EQ(MUSIKLISTE.size(), 5u);
  EXPECT_EQ(MUSIKLISTE[3].NAME, "a[b]c [color=255,0,0]rot") << "mark-up in a file name is shown, not obeyed";
  // The two invalid bytes and the control character each become a question mark. The literal is
  // written in two pieces because two question marks followed by a bracket would form a trigraph.
  EXPECT_EQ(MUSIKLISTE[4].NAME, "Kaputt?" "?(?)");
}

TEST_F(Anpassen, NamesThatWouldReachOutsideTheFolderAreNotListed) {
  // The backslashes are ordinary characters of a file name here, so the file does lie in the
  // custom folder. Read as separators they would lead two levels up and into the music folder.
  DATEISCHREIBEN(BILDPFAD("..\\..\\music\\Mirebrook-Kick_Shock.tga"), "");
  DATEISCHREIBEN(BILDPFAD("gut.tga"), "");
  LADEDATEILINKS();
  ASSERT_EQ(HINTERGRUNDLISTE.size(), 2u);
  EXPECT_EQ(HINTERGRUNDLISTE[1].NAME, "gut");
}

// Too few values take the name's next bytes, as a loop tag does; nothing is read past the end.
TEST(AnpassenTags, DamagedTagsStayInsideTheName) {
  // Frames take one byte and the duration two, of which the lower is kept. 70000 is 0x11170 and
  // leaves 0x70. In the case with Rest the missing duration takes R and e, so e counts and st
  // stays in the name; in the last case W is the frame count, o and l the duration, and ke
  // remains.
  struct FALL {
    const char* NAME;
    const char* ZEIGT;
    int FRAMES, DAUER;
  } BILDER[] = {
      {"Sky[animate=4,9]", "Sky", 4, 9},
      {"Null[animate=0,3]", "Null", 1, 3},
      {"Riesig[animate=70000,99999999999]", "Riesig", 0x70, 0xFF},
      {"Offen[animate=2,5", "Offen", 2, 5},
      {"Kurz[animate=3]", "Kurz", 3, 0},
      {"Kurz[animate=3]Rest", "Kurzst", 3, 'e'},
      {"Ende[animate=", "Ende", 1, 0},
      {"a]b[[animate=2,1]c", "a]b[c", 2, 1},
      {"[animate=x]Wolke", "ke", 'W', 'l'},
  };
  for (const FALL& F : BILDER) {
    std::string NAME = F.NAME;
    // Both start at 0, so a frame count of 1 for the name that ends right after the equals sign
    // must come from the function.
    uint8_t FRAMES = 0, DAUER = 0;
    ANIMATIONSTAGLESEN(NAME, FRAMES, DAUER);
    EXPECT_EQ(NAME, F.ZEIGT) << F.NAME;
    EXPECT_EQ(FRAMES, F.FRAMES) << F.NAME;
    EXPECT_EQ(DAUER, F.DAUER) << F.NAME;
  }
  // A full loop tag has nine bytes. With loop=1,2 five are given, so abcd from the name fills it
  // up and ef is left over. The expected literal is split before abcd because those letters would
  // otherwise be read as part of the hex escape.
  struct MUSIKFALL {
    const char* NAME;
    const char* ZEIGT;
    std::string LOOP;
  } LIEDER[] = {
      {"Lied[loop=0,1,500,0]", "Lied", LIEDTAG},
      {"Kurz[loop=1,2]", "Kurz", std::string("\0\0\x01\0\x02", 5)},
      {"Kurz[loop=1,2]abcdef", "Kurzef", std::string("\0\0\x01\0\x02" "abcd", 9)},
      {"Offen[loop=0,2", "Offen", std::string("\0\0\0\0\x02", 5)},
      {"Nichts[loop]", "Nichts[loop]", ""},
  };
  for (const MUSIKFALL& F : LIEDER) {
    std::string NAME = F.NAME;
    EXPECT_EQ(LOOPTAGLESEN(NAME), F.LOOP) << F.NAME;
    EXPECT_EQ(NAME, F.ZEIGT) << F.NAME;
  }
}

// ---- Entering ----

TEST_F(Anpassen, EntryBuildsTheScreenAndDropsOnlyThePlayersOwnFilesOfTheLastAccept) {
  NUTZERDATEIEN();
  BITMAP* ALTESBILD = create_bitmap(321, 240);
  SAMPLE* ALTEMUSIK = create_sample(16, 0, 44100, 10);
  GELADENESBILD = ALTESBILD;
  GELADENEMUSIK = ALTEMUSIK;  // both freed on entry (the leak check of the sanitizer run sees it)
  LISTENWAHLSETZEN(2, 9);  // the files of the last visit are gone
  OEFFNEN();
  EXPECT_EQ(GELADENESBILD, nullptr);
  EXPECT_EQ(GELADENEMUSIK, nullptr);
  // The picture list has four entries, so the old choice 2 is still valid and is remembered for
  // cancelling. The track list has five, so 9 falls back to 0.
  EXPECT_EQ(HGALT, 2);
  EXPECT_EQ(MUSIKAUSWAHL, 0);
  EXPECT_EQ(MENUEAUSWAHL, 0);
  EXPECT_EQ(UNTERMODUS, ANPASSENWAHL);
  EXPECT_TRUE(TBVORZIEHEN);
  EXPECT_EQ(AKTUELLEMUSIK, GLOBALEMUSIK[MENUEMUSIK]);
  EXPECT_EQ(HAUPTLAYER, STANDARDLAYER);
  for (const char* BOX : {"AnpassenTitel", "AnpassenHintergrund1", "AnpassenHintergrund2", "AnpassenMenue"})
    EXPECT_NE(TEXTBOXPRUEFEN(BOX), nullptr) << BOX;
  EXPECT_EQ(STRINGLISTE[0], "Keep changes");
  EXPECT_EQ(STRINGLISTE[5], "Listen");
  // The boxes stand one below the other, apart, the keep and discard lines on the bottom edge.
  TBTYPZEIGER TITEL = TEXTBOXPRUEFEN("AnpassenTitel");
  TBTYPZEIGER PANEL1 = TEXTBOXPRUEFEN("AnpassenHintergrund1");
  TBTYPZEIGER PANEL = TEXTBOXPRUEFEN("AnpassenHintergrund2");
  TBTYPZEIGER MENUE = TEXTBOXPRUEFEN("AnpassenMenue");
  // YZIEL + HOEHE - 1 is a box's last row, so a greater start means no shared row. For the menu
  // the sum itself is 240, the first row below the screen.
  EXPECT_GT(PANEL1->YZIEL, TITEL->YZIEL + TITEL->HOEHE - 1);
  EXPECT_GT(PANEL->YZIEL, PANEL1->YZIEL + PANEL1->HOEHE - 1);
  EXPECT_GT(MENUE->YZIEL, PANEL->YZIEL + PANEL->HOEHE - 1);
  EXPECT_EQ(MENUE->YZIEL + MENUE->HOEHE, 240);
  EXPECT_EQ(PANEL->BREITE, 320);

  // A shipped track and the standard background of the last accept stay.
  DRUECKEN(ABBRUCHTASTE);
  // Set after the screen was left and before it is entered again, as if the last accept had handed
  // over shipped items. Entering must not free these.
  GELADENEMUSIK = GLOBALEMUSIK[2];
  GELADENESBILD = STANDARDLAYER;
  OEFFNEN();
  EXPECT_EQ(GELADENEMUSIK, GLOBALEMUSIK[2]);
  EXPECT_EQ(GELADENESBILD, STANDARDLAYER);
}

TEST_F(Anpassen, CursorWrapsAndLeftRightChangeOnlyTheChoiceUnderIt) {
  NUTZERDATEIEN();
  OEFFNEN();
  DRUECKEN(HOCHTASTE);
  EXPECT_EQ(MENUEAUSWAHL, 5);
  DRUECKEN(RUNTERTASTE);
  EXPECT_EQ(MENUEAUSWAHL, 0);
  DRUECKEN(LINKSTASTE);
  EXPECT_EQ(HGAUSWAHL, 3) << "left of the first is the last";
  DRUECKEN(RECHTSTASTE);
  EXPECT_EQ(HGAUSWAHL, 0);
  DRUECKEN(RUNTERTASTE);
  DRUECKEN(RECHTSTASTE);
  EXPECT_EQ(HGAUSWAHL, 0) << "the preview line changes nothing";
  EXPECT_EQ(MUSIKAUSWAHL, 0);
  DRUECKEN(RUNTERTASTE);
  DRUECKEN(RECHTSTASTE, 5);
  EXPECT_EQ(MUSIKAUSWAHL, 0) << "five tracks: round once";
  DRUECKEN(LINKSTASTE);
  EXPECT_EQ(MUSIKAUSWAHL, 4);
  // Confirm while a direction is held counts for nothing.
  TICK({RECHTSTASTE});
  // Right is pressed one tick earlier, so it is already held when confirm arrives. No preview may
  // start from that.
  TICK({RECHTSTASTE, AUSWAHLTASTE});
  TICK();
  EXPECT_EQ(UNTERMODUS, ANPASSENWAHL);
  EXPECT_FALSE(MUSIKGELADEN);
}

// ---- Previews ----

TEST_F(Anpassen, AnAnimatedPicturePreviewBecomesAMarkedLayerBehindTheScreen) {
  NUTZERDATEIEN();
  OEFFNEN();
  DRUECKEN(RECHTSTASTE);
  // Single ticks instead of VORSCHAUEN, so that the state between confirm and load can be checked.
  TICK({AUSWAHLTASTE});
  EXPECT_EQ(UNTERMODUS, VORSCHAUWARTEN);
  TBTYPZEIGER LADEN = TEXTBOXPRUEFEN("Laden");
  ASSERT_NE(LADEN, nullptr) << "the loading box comes before the load";
  TICK();
  TICK();
  EXPECT_EQ(HAUPTLAYER, STANDARDLAYER) << "nothing loaded in sub-states 1 and 2";
  TICK();
  EXPECT_EQ(UNTERMODUS, ANPASSENWAHL);
  ASSERT_NE(HAUPTLAYER, STANDARDLAYER);
  EXPECT_EQ(HAUPTLAYER->w, 321);
  EXPECT_EQ(HAUPTLAYER->h, 960);
  // The mark for the animation: red is the frame count minus one, here 4 - 1 = 3, green the
  // duration 9.
  EXPECT_EQ(getpixel(HAUPTLAYER, 0, 0), makecol(3, 9, 0));
  // The 80 source rows fill 960, a factor of 12. For frame 2 row 600 is read, which is source row
  // 50 and so in the strip from 40 to 59. The middle of a frame keeps clear of the borders.
  for (int K = 0; K < 4; ++K)
    EXPECT_EQ(getpixel(HAUPTLAYER, 200, 240 * K + 120),
              makecol(FRAMEFARBEN[K][0], FRAMEFARBEN[K][1], FRAMEFARBEN[K][2]))
        << "frame " << K;
  EXPECT_EQ(SZENENHINTERGRUND(), HAUPTLAYER);
  EXPECT_TRUE(BILDGELADEN);

  // The standard entry previews as a still copy of the main background.
  DRUECKEN(LINKSTASTE);
  // BILDGELADEN says that the loaded picture is the one chosen, so moving the choice must clear
  // it, although the old preview may still be in place.
  EXPECT_FALSE(BILDGELADEN);
  VORSCHAUEN();
  EXPECT_EQ(HAUPTLAYER->h, 240);
  EXPECT_EQ(getpixel(HAUPTLAYER, 0, 0), makecol(0, 0, 0));
  EXPECT_EQ(getpixel(HAUPTLAYER, 5, 5), makecol(10, 20, 30));
  EXPECT_EQ(SZENENHINTERGRUND(), HAUPTLAYER);
}

TEST_F(Anpassen, APreviewedTrackLoopsFromItsTagAndReplacesTheLastPreview) {
  NUTZERDATEIEN();
  OEFFNEN();
  DRUECKEN(RUNTERTASTE, 2);
  // One step left from track 0 wraps to the last entry, the Ogg with the loop tag.
  DRUECKEN(LINKSTASTE);
  VORSCHAUEN();
  SAMPLE* LIED = AKTUELLEMUSIK;
  ASSERT_FALSE(GELIEFERT(LIED));
  EXPECT_EQ(MUSIKLAENGE(LIED), 88200);
  EXPECT_EQ(MUSIKSCHLEIFE(LIED), 66150) << "1 s 500 ms at 44.1 kHz";
  EXPECT_EQ(LIED->priority, 255);
  EXPECT_TRUE(MUSIKGELADEN);
  DRUECKEN(LINKSTASTE);
  VORSCHAUEN();
  EXPECT_EQ(AKTUELLEMUSIK->freq, 22050) << "the WAV, the Ogg freed";
  EXPECT_EQ(MUSIKSCHLEIFE(AKTUELLEMUSIK), 0);
  DRUECKEN(LINKSTASTE);
  VORSCHAUEN();
  // A shipped track is played from the array and not loaded again, so the pointer itself must
  // match.
  EXPECT_EQ(AKTUELLEMUSIK, GLOBALEMUSIK[2]);
}

TEST_F(Anpassen, FilesWithCapitalExtensionsPreviewToo) {
  BILDSPEICHERN("GRAS.TGA", 32, 24, 0, 150, 0);
  ASSERT_TRUE(WAVSCHREIBEN(MUSIKPFAD("PIEP.WAV"), std::vector<float>(2205, 0.1f), 22050));
  OEFFNEN();
  DRUECKEN(RECHTSTASTE);
  VORSCHAUEN();
  EXPECT_EQ(getpixel(HAUPTLAYER, 100, 100), makecol(0, 150, 0));
  DRUECKEN(RUNTERTASTE, 2);
  DRUECKEN(LINKSTASTE);
  VORSCHAUEN();
  EXPECT_EQ(AKTUELLEMUSIK->freq, 22050);
  EXPECT_TRUE(DATEIFEHLER.empty()) << DATEIFEHLER;
}

// ---- Leaving ----

TEST_F(Anpassen, AcceptAfterPreviewsHandsOverTheLoadedPictureAndTrack) {
  NUTZERDATEIEN();
  OEFFNEN();
  DRUECKEN(RECHTSTASTE);
  VORSCHAUEN();
  // Accepting sets HAUPTLAYER to null and changes AKTUELLEMUSIK, so both pointers are kept
  // beforehand. The later comparisons show that the very same objects are handed over, without a
  // copy or a second load.
  BITMAP* BILD = HAUPTLAYER;
  DRUECKEN(RUNTERTASTE, 2);
  DRUECKEN(LINKSTASTE);
  VORSCHAUEN();
  SAMPLE* LIED = AKTUELLEMUSIK;
  DRUECKEN(RUNTERTASTE, 2);
  DRUECKEN(AUSWAHLTASTE);
  EXPECT_EQ(SPIELMODUS, MODUSSPIELMODUSAUFBAU);
  EXPECT_EQ(STARTAUSWAHL, SPIELMODUSANPASSEN) << "the game-mode menu opens on customise";
  EXPECT_EQ(PFADUMSETZEN(SPIELHG), BILDPFAD("Sky[animate=4,9].bmp"));
  EXPECT_EQ(HGFRAMES, 4);
  EXPECT_EQ(HGDAUER, 9);
  EXPECT_EQ(PFADUMSETZEN(SPIELMUSIK), MUSIKPFAD("Lied[loop=0,1,500,0].ogg"));
  EXPECT_EQ(LOOPSTRING, LIEDTAG);
  EXPECT_EQ(GELADENESBILD, BILD);
  EXPECT_EQ(GELADENEMUSIK, LIED);
  EXPECT_EQ(AKTUELLEMUSIK, GLOBALEMUSIK[MENUEMUSIK]);
  EXPECT_EQ(SZENENHINTERGRUND(), STANDARDLAYER);
  EXPECT_EQ(HAUPTLAYER, nullptr);
  EXPECT_FALSE(TBVORZIEHEN);
  EXPECT_TRUE(HINTERGRUNDLISTE.empty() && MUSIKLISTE.empty());
  for (const char* NAME : {"AnpassenTitel", "AnpassenHintergrund1", "AnpassenHintergrund2", "AnpassenMenue"}) {
    // A box may still be in the list while it closes, so both a missing box and a closing one
    // pass.
    TBTYPZEIGER BOX = TEXTBOXPRUEFEN(NAME);
    EXPECT_TRUE(BOX == nullptr || BOX->STATUS >= BOXSCHLIESST) << NAME << " is still open";
  }
}

TEST_F(Anpassen, AcceptAfterChangingThePreviewedChoiceHandsOverOnlyThePaths) {
  NUTZERDATEIEN();
  OEFFNEN();
  DRUECKEN(RECHTSTASTE);
  VORSCHAUEN();
  DRUECKEN(RECHTSTASTE);  // Stein, not previewed
  DRUECKEN(RUNTERTASTE, 2);
  DRUECKEN(LINKSTASTE);
  VORSCHAUEN();
  DRUECKEN(LINKSTASTE);  // Piep, not previewed
  DRUECKEN(RUNTERTASTE, 2);
  DRUECKEN(AUSWAHLTASTE);
  EXPECT_EQ(PFADUMSETZEN(SPIELHG), BILDPFAD("Stein.pcx"));
  EXPECT_EQ(HGFRAMES, 1);
  EXPECT_EQ(HGDAUER, 0);
  // The loaded preview was Sky but the choice is Stein. Handing over the loaded picture would show
  // the wrong one, so the pointer stays null and just path, frames and duration are passed on.
  EXPECT_EQ(GELADENESBILD, nullptr);
  EXPECT_EQ(PFADUMSETZEN(SPIELMUSIK), MUSIKPFAD("Piep.wav"));
  EXPECT_EQ(LOOPSTRING, "");
  EXPECT_EQ(GELADENEMUSIK, nullptr);
  EXPECT_EQ(AKTUELLEMUSIK, GLOBALEMUSIK[MENUEMUSIK]);

  // Shipped choices without a preview hand over the shipped track and the standard background.
  OEFFNEN();
  // The choices start where the last accept left them, picture 2 and track 3. Two steps left each
  // give 0 and 1.
  DRUECKEN(LINKSTASTE, 2);
  DRUECKEN(RUNTERTASTE, 2);
  DRUECKEN(LINKSTASTE, 2);
  DRUECKEN(RUNTERTASTE, 2);
  DRUECKEN(AUSWAHLTASTE);
  EXPECT_EQ(HGAUSWAHL, 0);
  EXPECT_EQ(GELADENESBILD, STANDARDLAYER);
  EXPECT_EQ(MUSIKAUSWAHL, 1);
  EXPECT_EQ(GELADENEMUSIK, GLOBALEMUSIK[1]);
}

TEST_F(Anpassen, CancelAndBackStopThePreviewsAndRestoreTheChoice) {
  NUTZERDATEIEN();
  LISTENWAHLSETZEN(2, 1);
  // 0 is no action here but stands for leaving through the discard line; the second pass leaves
  // with the cancel key.
  for (uint8_t TASTE : {uint8_t(0), ABBRUCHTASTE}) {
    OEFFNEN();
    MENUEAUSWAHL = 0;
    DRUECKEN(LINKSTASTE);
    VORSCHAUEN();
    DRUECKEN(RUNTERTASTE, 2);
    // From track 1 two steps left go over 0 to 4, a file of the player's, so there is something to
    // free on leaving.
    DRUECKEN(LINKSTASTE, 2);
    VORSCHAUEN();
    EXPECT_FALSE(GELIEFERT(AKTUELLEMUSIK));
    if (TASTE == 0) {
      DRUECKEN(RUNTERTASTE, 3);
      DRUECKEN(AUSWAHLTASTE);
    } else {
      DRUECKEN(TASTE);
    }
    EXPECT_EQ(SPIELMODUS, MODUSSPIELMODUSAUFBAU);
    EXPECT_EQ(HGAUSWAHL, 2);
    EXPECT_EQ(MUSIKAUSWAHL, 1);
    // The user track is stopped and freed (the sanitizer run would report it otherwise).
    EXPECT_EQ(AKTUELLEMUSIK, GLOBALEMUSIK[MENUEMUSIK]);
    EXPECT_EQ(SZENENHINTERGRUND(), STANDARDLAYER);
    EXPECT_EQ(HAUPTLAYER, nullptr);
    // Removes the boxes that are still closing, so the second pass builds its screen from an empty
    // list.
    TBLABBAUEN();
  }
}

// The window closed while previews show and play: the end of the program frees them (the sanitizer
// run would report them otherwise), and the shipped pictures and tracks once each.
TEST_F(Anpassen, ProgramEndDuringPreviewsFreesThem) {
  NUTZERDATEIEN();
  OEFFNEN();
  DRUECKEN(RECHTSTASTE);
  VORSCHAUEN();
  DRUECKEN(RUNTERTASTE, 2);
  DRUECKEN(LINKSTASTE);
  VORSCHAUEN();
  ASSERT_NE(HAUPTLAYER, STANDARDLAYER);
  ASSERT_FALSE(GELIEFERT(AKTUELLEMUSIK));
  MEDIENFREIGEBEN();
  RESSOURCENLOESCHEN();
  EXPECT_EQ(HAUPTLAYER, nullptr);
  EXPECT_EQ(AKTUELLEMUSIK, nullptr);
  EXPECT_EQ(STANDARDLAYER, nullptr);
  // TearDown destroys SPIELBILDSCHIRM, so it gets a bitmap of its own again after the program's
  // cleanup.
  SPIELBILDSCHIRM = create_bitmap(SPIELBREITE, SPIELHOEHE);
}

// ---- Damaged files ----

TEST_F(Anpassen, APictureOrTrackThatCannotBeLoadedEndsTheGameNamingIt) {
  // Both files begin with the right signature and fail after it, so a check of the first bytes
  // alone would let them through.
  DATEISCHREIBEN(BILDPFAD("Kaputt.bmp"), "BM this is no picture");
  DATEISCHREIBEN(MUSIKPFAD("Kaputt.ogg"), "OggS but no music");
  OEFFNEN();
  DRUECKEN(RECHTSTASTE);
  VORSCHAUEN();
  EXPECT_TRUE(SPIELBEENDEN);
  EXPECT_EQ(PFADUMSETZEN(DATEIFEHLER), BILDPFAD("Kaputt.bmp"));
  EXPECT_EQ(HAUPTLAYER, STANDARDLAYER) << "the screen stays as it was";
  // Emptied so that the name found next can come from the track alone and is not left from the
  // picture.
  DATEIFEHLER.clear();
  DRUECKEN(RUNTERTASTE, 2);
  DRUECKEN(LINKSTASTE);
  VORSCHAUEN();
  EXPECT_EQ(PFADUMSETZEN(DATEIFEHLER), MUSIKPFAD("Kaputt.ogg"));
  EXPECT_EQ(AKTUELLEMUSIK, GLOBALEMUSIK[MENUEMUSIK]);
}

// Headers that claim a picture far too large for memory: refused before Allegro allocates it.
TEST_F(Anpassen, PicturesClaimingHugeSizesCountAsUnloadable) {
  auto LE16 = [](int W) { return std::string{char(W & 255), char(W >> 8 & 255)}; };
  auto LE32 = [&](int W) { return LE16(W & 0xFFFF) + LE16(W >> 16 & 0xFFFF); };
  // A complete 54-byte BMP header for 40000 x 40000 pixels at 24 bit, 4.8 billion bytes of
  // picture, followed by just 64 bytes of data.
  std::string BMP = "BM" + LE32(54) + LE32(0) + LE32(54) + LE32(40) + LE32(40000) + LE32(40000) + LE16(1) + LE16(24);
  BMP += std::string(64, '\0');
  // PCX stores the last column and row instead of the size, so 39999 means 40000 pixels. The 116
  // zero bytes fill the header up to its 128 bytes.
  std::string PCX = std::string{10, 5, 1, 8} + LE16(0) + LE16(0) + LE16(39999) + LE16(39999) + std::string(116, '\0');
  std::string TGA = std::string{0, 0, 2} + std::string(9, '\0') + LE16(60000) + LE16(60000) + std::string{24, 0};
  TGA += std::string(64, '\0');
  // This format stores its numbers high byte first, so 9C 40 is 40000 and the helpers above, which
  // write the low byte first, cannot be used.
  std::string LBM = "FORM" + std::string{0, 0, 0, 40} + "ILBMBMHD" + std::string{0, 0, 0, 20} +
                    std::string{char(0x9C), 0x40, char(0x9C), 0x40} + std::string(16, '\0');
  const std::pair<const char*, std::string> FAELLE[] = {
      {"riesig.bmp", BMP}, {"riesig.pcx", PCX}, {"riesig.tga", TGA}, {"RIESIG.LBM", LBM}};
  for (const auto& F : FAELLE) {
    DATEISCHREIBEN(BILDPFAD(F.first), F.second);
    int32_t W = 0, H = 0;
    // Reading the size must succeed even for these headers; the refusal comes from
    // NUTZERBILDLADEN, which has to return null.
    ASSERT_TRUE(BILDMASSELESEN(BILDPFAD(F.first), W, H)) << F.first;
    EXPECT_GE(W, 39999) << F.first;
    EXPECT_GE(H, 39999) << F.first;
    EXPECT_EQ(NUTZERBILDLADEN(BILDPFAD(F.first), 320, 240), nullptr) << F.first;
  }
  // The same headers with sane sizes still load.
  BILDSPEICHERN("klein.bmp", 20, 10, 1, 2, 3);
  BILDSPEICHERN("klein.pcx", 20, 10, 1, 2, 3);
  BILDSPEICHERN("klein.tga", 20, 10, 1, 2, 3);
  for (const char* NAME : {"klein.bmp", "klein.pcx", "klein.tga"}) {
    int32_t W = 0, H = 0;
    EXPECT_TRUE(BILDMASSELESEN(BILDPFAD(NAME), W, H)) << NAME;
    EXPECT_EQ(W, 20) << NAME;
    EXPECT_EQ(H, 10) << NAME;
    BITMAP* BILD = NUTZERBILDLADEN(BILDPFAD(NAME), 320, 240);
    EXPECT_NE(BILD, nullptr) << NAME;
    if (BILD) destroy_bitmap(BILD);
  }
}

}  // namespace

namespace {

// A picture with detail everywhere: every pixel differs from its neighbours, so that a stretch that
// took a different source pixel anywhere would show.
BITMAP* MUSTERBILD(int TIEFE, int W, int H) {
  // In 8 bit the value is a palette index that changes by 7 per column and 13 per row. In the
  // other depths red changes by 5 per column and green by 3 per row.
  BITMAP* BILD = create_bitmap_ex(TIEFE, W, H);
  for (int Y = 0; Y < H; ++Y)
    for (int X = 0; X < W; ++X)
      putpixel(BILD, X, Y, TIEFE == 8 ? (X * 7 + Y * 13) & 255 : makecol_depth(TIEFE, X * 5 & 255, Y * 3 & 255, (X ^ Y) & 255));
  return BILD;
}

// What the layer's columns 1 to 320 show: the original converted whole and stretched over all frames.
void WIEGESTRECKT(const std::string& PFAD, BITMAP* LAYER) {
  BITMAP* GANZ = load_bitmap(PFAD.c_str(), nullptr);
  ASSERT_NE(GANZ, nullptr) << PFAD;
  BITMAP* SOLL = create_bitmap(SPIELBREITE, LAYER->h);
  // The whole original is stretched in one go over the full layer height, so for four frames over
  // 960 rows, not frame by frame.
  stretch_blit(GANZ, SOLL, 0, 0, GANZ->w, GANZ->h, 0, 0, SPIELBREITE, LAYER->h);
  int ABWEICHUNGEN = 0;
  // X + 1 skips the layer's column 0 with the mark. Differences are counted and checked once,
  // since a failed check per pixel could print many thousands of messages.
  for (int Y = 0; Y < LAYER->h; ++Y)
    for (int X = 0; X < SPIELBREITE; ++X) ABWEICHUNGEN += getpixel(LAYER, X + 1, Y) != getpixel(SOLL, X, Y);
  EXPECT_EQ(ABWEICHUNGEN, 0) << PFAD;
  destroy_bitmap(SOLL);
  destroy_bitmap(GANZ);
}

}  // namespace

// A camera photo of 6000 x 4000 is accepted; the layer behind the screen holds only its shown
// size, pixel for pixel the stretched original, as does a small picture of every depth and kind,
// animated or not.
TEST_F(Anpassen, PhotosOfAnySizeAreShownAsTheStretchedOriginalAndKeptAtTheShownSize) {
  BITMAP* FOTO = MUSTERBILD(24, 6000, 4000);
  ASSERT_EQ(save_bitmap(BILDPFAD("Foto.bmp").c_str(), FOTO, nullptr), 0);
  destroy_bitmap(FOTO);
  PALETTE PAL;
  // Allegro's palette entries run from 0 to 63, hence the masks. The palette matters for the two
  // 8-bit pictures; the others carry their colours in the pixels.
  for (int I = 0; I < 256; ++I) PAL[I] = RGB{uint8_t(I & 63), uint8_t(I * 5 & 63), uint8_t(63 - (I & 63)), 0};
  struct FALL {
    const char* NAME;
    int TIEFE, W, H, FRAMES;
  };
  // The sizes lie on both sides of the target, so columns and rows are both enlarged and reduced.
  // The 500 x 700 picture with three frames goes to 320 x 720, narrower but taller.
  const FALL KLEINE[] = {{"acht.pcx", 8, 97, 61, 1}, {"acht.bmp", 8, 500, 700, 3}, {"voll.tga", 32, 40, 900, 4},
                         {"voll.pcx", 24, 333, 250, 1}, {"sechzehn.bmp", 24, 1000, 10, 2}};
  for (const FALL& F : KLEINE) {
    BITMAP* BILD = MUSTERBILD(F.TIEFE, F.W, F.H);
    ASSERT_EQ(save_bitmap(BILDPFAD(F.NAME).c_str(), BILD, PAL), 0) << F.NAME;
    destroy_bitmap(BILD);
  }
  OEFFNEN();
  // Called directly, past the list and its tags, because the file names carry no animation tag;
  // frame count and duration are given as arguments. The screen must be open first so that there
  // is a scene to show the picture in.
  BILDVORSCHAUEN(true, BILDPFAD("Foto.bmp"), 1, 0);
  ASSERT_FALSE(SPIELBEENDEN);
  ASSERT_NE(HAUPTLAYER, STANDARDLAYER);
  EXPECT_EQ(HAUPTLAYER->w, 321);
  EXPECT_EQ(HAUPTLAYER->h, 240);
  WIEGESTRECKT(BILDPFAD("Foto.bmp"), HAUPTLAYER);
  for (const FALL& F : KLEINE) {
    BILDVORSCHAUEN(true, BILDPFAD(F.NAME), F.FRAMES, 0);
    ASSERT_FALSE(SPIELBEENDEN) << F.NAME;
    EXPECT_EQ(HAUPTLAYER->w, 321) << F.NAME;
    EXPECT_EQ(HAUPTLAYER->h, 240 * F.FRAMES) << F.NAME;
    EXPECT_EQ(getpixel(HAUPTLAYER, 0, 0), makecol(F.FRAMES - 1, 0, 0)) << F.NAME;
    WIEGESTRECKT(BILDPFAD(F.NAME), HAUPTLAYER);
  }
}

// 8192 pixels a side are accepted, 8193 refused from the header alone.
TEST_F(Anpassen, PicturesUpTo8192PixelsASideAreAccepted) {
  // A side of one pixel keeps the files small, 24576 bytes of pixels for 8192 x 1, while the other
  // side reaches the limit, once as width and once as height.
  for (auto [W, H] : {std::pair{8192, 1}, std::pair{1, 8192}}) {
    BITMAP* BILD = create_bitmap_ex(24, W, H);
    clear_to_color(BILD, makecol24(1, 2, 3));
    ASSERT_EQ(save_bitmap(BILDPFAD("rand.bmp").c_str(), BILD, nullptr), 0);
    destroy_bitmap(BILD);
    BITMAP* GELADEN = NUTZERBILDLADEN(BILDPFAD("rand.bmp"), 320, 240);
    ASSERT_NE(GELADEN, nullptr) << W << " x " << H;
    EXPECT_EQ(getpixel(GELADEN, 160, 120), makecol(1, 2, 3));
    destroy_bitmap(GELADEN);
  }
  // Writes the N lowest bytes of W, lowest first: 8193 is 0x2001 and becomes 01 20 00 00 with N =
  // 4.
  auto LE = [](uint32_t W, int N) {
    std::string S;
    for (int I = 0; I < N; ++I) S += char(W >> (8 * I));
    return S;
  };
  for (auto [W, H] : {std::pair{8193, 1}, std::pair{1, 8193}}) {
    DATEISCHREIBEN(BILDPFAD("zugross.bmp"), "BM" + LE(58, 4) + LE(0, 4) + LE(54, 4) + LE(40, 4) + LE(W, 4) + LE(H, 4) +
                                                LE(1, 2) + LE(24, 2) + std::string(28, '\0'));
    EXPECT_EQ(NUTZERBILDLADEN(BILDPFAD("zugross.bmp"), 320, 240), nullptr) << W << " x " << H;
  }
}
