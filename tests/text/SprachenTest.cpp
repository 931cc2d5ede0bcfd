// Language files in a scratch game folder: the lookup, the valid languages and the choice screen.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/BildschirmFunktionen.h"
#include "app/MenueWerkzeug.h"
#include "app/SpielMain.h"
#include "platform/Plattform.h"
#include "settings/TastenAbfragen.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"
#include "text/TextFunktionenHilfe.h"

namespace {

// The UTF-8 byte order mark. The lookup skips three bytes at the start of a file whatever they
// are, so test files need it to keep their first key whole.
const std::string BOM = "\xEF\xBB\xBF";

class Sprachen : public ::testing::Test {
 protected:
  std::string ORDNER;

  void SetUp() override {
    ALLEGROOHNEANZEIGE();
    char MUSTER[] = "/tmp/stakko-sprachen-XXXXXX";
    ASSERT_NE(mkdtemp(MUSTER), nullptr);
    ORDNER = std::string(MUSTER) + "/";
    mkdir((ORDNER + "language").c_str(), 0755);
    mkdir((ORDNER + "graphics").c_str(), 0755);
    PROGRAMMORDNERSETZEN(ORDNER);
    SPRACHE.clear();
    SPIELBEENDEN = false;
    ERRORNR = FEHLERKEINER;
    for (int32_t& L : TASTENLAENGE) L = 0;
  }
  void TearDown() override {
    if (SPRACHEFLAGGE) destroy_bitmap(SPRACHEFLAGGE);
    if (SPRACHENAME) destroy_bitmap(SPRACHENAME);
    SPRACHEFLAGGE = SPRACHENAME = nullptr;
    SPIELBEENDEN = false;
    ERRORNR = FEHLERKEINER;
    const std::string BEFEHL = "rm -rf '" + ORDNER + "'";
    ASSERT_EQ(system(BEFEHL.c_str()), 0);
  }
  void DATEI(const std::string& NAME, const std::string& INHALT) {
    std::ofstream(ORDNER + NAME, std::ios::binary) << INHALT;
  }
  void SPRACHDATEI(const std::string& CODE, const std::string& NAME) {
    DATEI("language/lang" + CODE + ".lng", BOM + "[name]=" + NAME + "\r\n[formatchar]=.\r\n");
  }
  // The valid codes in the order the folder lists them.
  std::vector<std::string> REIHENFOLGE() {
    std::vector<std::string> CODES;
    for (const std::string& NAME : DATEIENAUFLISTEN(ORDNER + "language/lang*.lng"))
      if (NAME.size() >= 6 && !SPRACHENSTRING(NAME.substr(4, 2), "name").empty()) CODES.push_back(NAME.substr(4, 2));
    return CODES;
  }
  static bool SCHRITT(uint8_t AKTION = 0, int32_t GEHALTEN = 1) {
    for (int32_t& L : TASTENLAENGE) L = 0;
    if (AKTION) TASTENLAENGE[AKTION] = GEHALTEN;
    return SPRACHAUSWAHLSC();
  }
};

// Pins down the matching rules: the first of two equal keys wins, capitals matter, and the equals
// sign must follow the bracket directly. A value without a line end runs to the end of the file.
TEST_F(Sprachen, LookupReadsTheValueUpToTheCarriageReturn) {
  DATEI("language/langEN.lng", BOM +
                                   "Comment lines are ignored.\r\n"
                                   "[name]=English\r\n"
                                   "[str9]=[align=1][options=0,1][choice=0]Play[end]\r\n"
                                   "[twice]=first\r\n"
                                   "[twice]=second\r\n"
                                   "[Case]=upper\r\n"
                                   "[empty]=\r\n"
                                   "[spaced] =no\r\n"
                                   "[last]=no line end");
  struct FALL { const char* SCHLUESSEL; const char* WERT; };
  const FALL FAELLE[] = {
      {"name", "English"},
      {"str9", "[align=1][options=0,1][choice=0]Play[end]"},  // tags reach the engine unchanged
      {"twice", "first"},
      {"Case", "upper"},
      {"case", ""},
      {"empty", ""},
      {"spaced", ""},
      {"missing", ""},
      {"last", "no line end"},
  };
  for (const FALL& F : FAELLE) EXPECT_EQ(SPRACHENSTRING("EN", F.SCHLUESSEL), F.WERT) << F.SCHLUESSEL;
  EXPECT_EQ(SPRACHENSTRING("en", "name"), "English");  // the code is written in capitals
}

// The key is searched as plain text anywhere in the file, not only at the start of a line, so the
// earlier match inside the value of "a" wins.
TEST_F(Sprachen, ABracketedWordInAValueFollowedByEqualsIsTakenForAKey) {
  DATEI("language/langEN.lng", BOM + "[a]=see [b]=trap\r\n[b]=real\r\n");
  EXPECT_EQ(SPRACHENSTRING("EN", "b"), "trap");
}

// The play screen groups its numbers every frame: the separator comes from the file once per
// language, and follows a change of language or of the game's folder.
TEST_F(Sprachen, TheSeparatorIsReadOncePerLanguageFile) {
  DATEI("language/langXA.lng", BOM + "[formatchar]='\r\n");
  DATEI("language/langXB.lng", BOM + "[formatchar]= \r\n");
  SPRACHE = "XA";
  EXPECT_EQ(STRINGFORMATIEREN("1234567"), "1'234'567");
  // With the file gone, the apostrophe in the next result can only come from memory.
  ASSERT_EQ(unlink((ORDNER + "language/langXA.lng").c_str()), 0);
  EXPECT_EQ(STRINGFORMATIEREN("7654321"), "7'654'321");
  SPRACHE = "XB";
  EXPECT_EQ(STRINGFORMATIEREN("1234567"), "1 234 567");
  // Only the latest language is remembered: coming back to XA reads its file again, finds none,
  // and leaves the digits ungrouped.
  SPRACHE = "XA";
  EXPECT_EQ(STRINGFORMATIEREN("1234567"), "1234567");
  // The file of XB still exists under the old folder, so ungrouped digits show that the lookup
  // follows the new one.
  PROGRAMMORDNERSETZEN(ORDNER + "language/");
  SPRACHE = "XB";
  EXPECT_EQ(STRINGFORMATIEREN("1234567"), "1234567");
}

TEST_F(Sprachen, MissingFilesAndBrokenFilesReadAsEmpty) {
  struct FALL { const char* INHALT; size_t LAENGE; };
  // The lengths cut the file at each stage of "[name]=" after the three leading bytes: 8 stops
  // before the bracket, 9 before the equals sign, 10 before the value.
  const FALL FAELLE[] = {{"", 0}, {"\xEF\xBB", 2}, {"\xEF\xBB\xBF", 3}, {"\xEF\xBB\xBF[name", 8},
                         {"\xEF\xBB\xBF[name]", 9}, {"\xEF\xBB\xBF[name]=", 10}};
  EXPECT_EQ(SPRACHENSTRING("EN", "name"), "");
  for (const FALL& F : FAELLE) {
    DATEI("language/langEN.lng", std::string(F.INHALT, F.LAENGE));
    EXPECT_EQ(SPRACHENSTRING("EN", "name"), "") << F.LAENGE;
  }
}

// Without the mark the skip eats "[na", leaving "me]=x", so the first key is lost and the second
// is still found.
TEST_F(Sprachen, TheFirstThreeBytesAreSkippedUnread) {
  DATEI("language/langEN.lng", "[name]=x\r\n[str1]=y\r\n");
  EXPECT_EQ(SPRACHENSTRING("EN", "name"), "");
  EXPECT_EQ(SPRACHENSTRING("EN", "str1"), "y");
}

// Only a carriage return ends a value; a line feed alone is taken as part of it.
TEST_F(Sprachen, BareLineFeedsLetAValueRunToTheEnd) {
  DATEI("language/langEN.lng", BOM + "[name]=English\n[str1]=x\n");
  EXPECT_EQ(SPRACHENSTRING("EN", "name"), "English\n[str1]=x\n");
}

TEST_F(Sprachen, CodesOtherThanLettersAndDigitsNeverReachTheFileSystem) {
  SPRACHDATEI("EN", "English");
  DATEI("secret.lng", BOM + "[name]=leak\r\n");
  DATEI("language/lang../secret.lng", "");
  for (const char* CODE : {"", "../secret", "E.", "E N", "EN/", "EN\\", "\xC3\x84N"})
    EXPECT_EQ(SPRACHENSTRING(CODE, "name"), "") << CODE;
  EXPECT_EQ(SPRACHENSTRING("EN", "name"), "English");
}

// A value of 200000 letters would come back cut if it passed through a small fixed buffer.
TEST_F(Sprachen, AHugeValueIsReadWhole) {
  const std::string GROSS(200000, 'x');
  DATEI("language/langEN.lng", BOM + "[name]=" + GROSS + "\r\n");
  EXPECT_EQ(SPRACHENSTRING("EN", "name"), GROSS);
}

// The value of a key in a language file of the source tree.
std::string QUELLWERT(const std::string& CODE, const std::string& ID) {
  std::ifstream EIN(std::string(STAKKO_QUELLORDNER) + "data/language/lang" + CODE + ".lng", std::ios::binary);
  const std::string DATEI((std::istreambuf_iterator<char>(EIN)), std::istreambuf_iterator<char>());
  const size_t ANFANG = DATEI.find("[" + ID + "]=") + ID.size() + 3;
  return DATEI.substr(ANFANG, DATEI.find('\r', ANFANG) - ANFANG);
}

// The value of a key in the English language file, as the program has it built in.
std::string ENGLISCH(const std::string& ID) { return QUELLWERT("EN", ID); }

// The words of a language file of the source tree, in lower case (its letters beyond ASCII, the
// accented ones, are kept as they are and count as letters).
std::vector<std::string> WOERTER(const std::string& CODE) {
  std::ifstream EIN(std::string(STAKKO_QUELLORDNER) + "data/language/lang" + CODE + ".lng", std::ios::binary);
  const std::string DATEI((std::istreambuf_iterator<char>(EIN)), std::istreambuf_iterator<char>());
  std::vector<std::string> LISTE(1);
  for (char C : DATEI) {
    const unsigned char B = static_cast<unsigned char>(C);
    if (B >= 0x80 || std::isalnum(B))
      LISTE.back() += static_cast<char>(std::tolower(B));
    else if (!LISTE.back().empty())
      LISTE.emplace_back();
  }
  return LISTE;
}

// The Portuguese texts speak to the player in one way, as most of them always did: European
// Portuguese in the polite forms (Prima, Escolha, o seu nome), never the familiar tu (Vê os teus
// totais) beside them, and with the European words where the Brazilian ones differ.
TEST(SprachDateien, PortugueseAddressesThePlayerInOneWay) {
  const std::vector<std::string> WORTE = WOERTER("PT");
  ASSERT_GT(WORTE.size(), 1000u);
  const std::set<std::string> DUFORMEN = {"tu", "te",    "ti",   "contigo", "teu",     "tua",   "teus", "tuas",
                                          "vê", "podes", "tens", "queres",  "escolhe", "prime", "joga", "escreve"};
  const std::map<std::string, std::string> EUROPAEISCH = {{"arquivo", "ficheiro"},   {"tela", "ecrã"},
                                                          {"salvar", "guardar"},     {"controle", "controlo"},
                                                          {"usuário", "utilizador"}, {"tick", "tique"}};
  for (const std::string& W : WORTE) {
    EXPECT_EQ(DUFORMEN.count(W), 0u) << "the familiar \"" << W << "\"";
    EXPECT_EQ(EUROPAEISCH.count(W), 0u) << "\"" << W << "\" where the file says \"" << EUROPAEISCH.at(W) << "\"";
  }
}

// The game's tick has one name in each language: the replay help's "next tick" says it as the
// handling screen does (French and Spanish wrote "tick" there beside their "tic").
TEST(SprachDateien, EachLanguageNamesTheTickOneWay) {
  const std::set<std::string> TICKWOERTER = {"tick", "ticks", "tic", "tics", "tique", "tiques"};
  for (const char* CODE : {"EN", "DE", "FR", "ES", "IT", "PT"}) {
    std::set<std::string> NAMEN;
    for (const char* ID : {"handlingtick", "handlingticks"}) {
      std::string W = QUELLWERT(CODE, ID);
      for (char& C : W) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
      NAMEN.insert(W);
    }
    for (const std::string& W : WOERTER(CODE)) {
      if (TICKWOERTER.count(W)) {
        EXPECT_EQ(NAMEN.count(W), 1u) << CODE << ": \"" << W << "\"";
      }
    }
  }
}

// A language file that lacks keys the game reads (an old or a hand-made one) once left a main menu
// without choices: a missing or empty text comes, key by key, from the English built into the
// program (the scratch folder holds no English file), a menu text without its end mark is closed,
// and the language choice lists the file all the same.
TEST_F(Sprachen, MissingKeysComeFromTheBuiltInEnglishAndEveryMenuKeepsItsChoices) {
  DATEI("language/langXX.lng", BOM + "[name]=Xisch\r\n[str3]=\r\n[str4]=Stufe\r\n"
                                     "[str7]=[options=0,1][choice=0]Weiter[break][choice=1]Aufgeben\r\n");
  EXPECT_EQ(SPRACHENSTRING("XX", TXTHAUPTMENUE), "") << "the file's own lookup is as it was";
  struct FALL {
    const char* SCHLUESSEL;
    std::string TEXT;
  };
  const FALL FAELLE[] = {
      {TXTHAUPTMENUE, ENGLISCH(TXTHAUPTMENUE)},
      {TXTPUNKTE, ENGLISCH(TXTPUNKTE)},
      {TXTLEVEL, "Stufe"},
      {TXTPAUSE, "[options=0,1][choice=0]Weiter[break][choice=1]Aufgeben[end]"},
      {"name", "Xisch"},
      {"nokey", ""},
  };
  for (const FALL& F : FAELLE) EXPECT_EQ(BILDSCHIRMTEXT("XX", F.SCHLUESSEL), F.TEXT) << F.SCHLUESSEL;
  ASSERT_NE(ENGLISCH(TXTHAUPTMENUE).find("[choice=3]"), std::string::npos);
  SPRACHE = "XX";
  SPRACHAUSWAHLINIT();
  EXPECT_EQ(GUELTIGESPRACHEN, 1);
  EXPECT_EQ(SPRACHE, "XX");
  // Both menus wait for a choice instead of typing their text to the end and closing.
  BITMAP* BILD = create_bitmap(320, 240);
  for (const char* SCHLUESSEL : {TXTHAUPTMENUE, TXTPAUSE}) {
    MENUEBOXERSTELLEN("Menue", SPRACHTEXT(SCHLUESSEL), {nullptr, 200, 100, 60, 70, nullptr, nullptr, 0xFFFFFF, 0});
    for (int TICK = 0; TICK < 20; ++TICK) TEXTBOXLISTE(BILD, 0);
    TBTYPZEIGER BOX = TEXTBOXPRUEFEN("Menue");
    ASSERT_NE(BOX, nullptr) << SCHLUESSEL;
    EXPECT_EQ(BOX->STATUS, BOXLAEUFT) << SCHLUESSEL;
    EXPECT_EQ(BOX->WARTEN, -2) << SCHLUESSEL << ": waiting for a choice";
    EXPECT_EQ(BOX->OPTIONMAX, SCHLUESSEL == TXTPAUSE ? 2 : 4) << SCHLUESSEL;
    TBLABBAUEN();
  }
  destroy_bitmap(BILD);
}

TEST_F(Sprachen, ChoiceStartsAtEnglishAndStepsThroughTheValidLanguagesWithWrapAround) {
  SPRACHDATEI("EN", "English");
  SPRACHDATEI("DE", "Deutsch");
  SPRACHDATEI("FR", "Francais");
  DATEI("language/langXX.lng", BOM + "[name]=\r\n");  // no name: not valid
  DATEI("language/langE.lng", BOM + "[name]=one letter\r\n");  // code "E.": not valid
  SPRACHE = "NIL";
  SPRACHAUSWAHLINIT();
  EXPECT_EQ(SPRACHE, "EN");
  EXPECT_EQ(GUELTIGESPRACHEN, 3);
  const std::vector<std::string> CODES = REIHENFOLGE();
  ASSERT_EQ(CODES.size(), 3u);
  // The walk starts wherever EN stands in the folder's order.
  size_t STELLE = static_cast<size_t>(std::find(CODES.begin(), CODES.end(), "EN") - CODES.begin());
  for (int I = 0; I < 4; ++I) {
    EXPECT_FALSE(SCHRITT(RECHTSTASTE));
    STELLE = (STELLE + 1) % 3;
    EXPECT_EQ(SPRACHE, CODES[STELLE]);
  }
  for (int I = 0; I < 5; ++I) {
    EXPECT_FALSE(SCHRITT(LINKSTASTE));
    // Adding 2 modulo 3 is one step back without letting the unsigned index fall below zero: from
    // 0 it goes to 2.
    STELLE = (STELLE + 2) % 3;
    EXPECT_EQ(SPRACHE, CODES[STELLE]);
  }
}

TEST_F(Sprachen, TwoLanguagesSwitchBackAndForth) {
  SPRACHDATEI("EN", "English");
  SPRACHDATEI("DE", "Deutsch");
  SPRACHAUSWAHLINIT();
  EXPECT_EQ(SPRACHE, "EN");
  SCHRITT(RECHTSTASTE);
  EXPECT_EQ(SPRACHE, "DE");
  SCHRITT(RECHTSTASTE);
  EXPECT_EQ(SPRACHE, "EN");
  SCHRITT(LINKSTASTE);
  EXPECT_EQ(SPRACHE, "DE");
  EXPECT_FALSE(SCHRITT(LINKSTASTE, 2));  // held, not yet repeating
  EXPECT_EQ(SPRACHE, "DE");
}

// The second part calls the start again with a code that has no file.
TEST_F(Sprachen, AStoredValidLanguageIsKeptAndAnInvalidOneFallsBackToEnglish) {
  SPRACHDATEI("EN", "English");
  SPRACHDATEI("DE", "Deutsch");
  SPRACHE = "DE";
  SPRACHAUSWAHLINIT();
  EXPECT_EQ(SPRACHE, "DE");
  SPRACHE = "QQ";
  SPRACHAUSWAHLINIT();
  EXPECT_EQ(SPRACHE, "EN");
}

TEST_F(Sprachen, WithoutEnglishTheFirstValidFileIsTaken) {
  SPRACHDATEI("DE", "Deutsch");
  SPRACHAUSWAHLINIT();
  EXPECT_EQ(SPRACHE, "DE");
  EXPECT_EQ(GUELTIGESPRACHEN, 1);
  EXPECT_TRUE(SCHRITT());  // one language: nothing to choose
}

TEST_F(Sprachen, NoValidLanguageEndsTheProgramWithError4) {
  DATEI("language/langEN.lng", BOM + "[gamename]=x\r\n");
  SPRACHAUSWAHLINIT();
  EXPECT_EQ(SPRACHE, "");
  EXPECT_TRUE(SPIELBEENDEN);
  EXPECT_EQ(ERRORNR, FEHLERSPRACHE);
}

TEST_F(Sprachen, ConfirmCountsOnlyWithoutADirectionHeld) {
  SPRACHDATEI("EN", "English");
  SPRACHDATEI("DE", "Deutsch");
  SPRACHAUSWAHLINIT();
  for (int32_t& L : TASTENLAENGE) L = 0;
  // Set by hand because SCHRITT can hold only one key. The fresh confirm is ignored while left is
  // held, and left at 5 does not change the language either.
  TASTENLAENGE[AUSWAHLTASTE] = 1;
  TASTENLAENGE[LINKSTASTE] = 5;
  EXPECT_FALSE(SPRACHAUSWAHLSC());
  EXPECT_FALSE(SCHRITT(AUSWAHLTASTE, 2));
  EXPECT_TRUE(SCHRITT(AUSWAHLTASTE, 1));
  EXPECT_EQ(SPRACHE, "EN");
  EXPECT_EQ(SPRACHEFLAGGE, nullptr);  // the pictures live only while the choice is shown
}

TEST_F(Sprachen, PicturesFallBackWhenTheLanguageHasNone) {
  // The two flags differ in width, 24 against 12, so the width alone tells which picture was
  // loaded.
  BITMAP* FLAGGE = create_bitmap(24, 18);
  BITMAP* ERSATZ = create_bitmap(12, 9);
  clear_to_color(FLAGGE, makecol(255, 0, 0));
  clear_to_color(ERSATZ, makecol(0, 0, 255));
  save_bitmap((ORDNER + "graphics/Flag_EN.tga").c_str(), FLAGGE, nullptr);
  save_bitmap((ORDNER + "graphics/Stakko-Flag_XX.tga").c_str(), ERSATZ, nullptr);
  DATEI("language/langEN.lng", BOM + "[name]=English\r\n[icon]=graphics\\Flag_EN.tga\r\n");
  DATEI("language/langDE.lng", BOM + "[name]=Deutsch\r\n[icon]=graphics\\missing.tga\r\n");
  SPRACHAUSWAHLINIT();
  ASSERT_NE(SPRACHEFLAGGE, nullptr);
  EXPECT_EQ(SPRACHEFLAGGE->w, 24);
  EXPECT_EQ(SPRACHENAME, nullptr);  // neither its own nor the fallback name picture exists
  SCHRITT(RECHTSTASTE);
  ASSERT_NE(SPRACHEFLAGGE, nullptr);
  EXPECT_EQ(SPRACHEFLAGGE->w, 12);
  destroy_bitmap(FLAGGE);
  destroy_bitmap(ERSATZ);
}

TEST_F(Sprachen, ArrowsBlinkHiddenFor26AndShownFor24Ticks) {
  SPRACHDATEI("EN", "English");
  SPRACHDATEI("DE", "Deutsch");
  BITMAP* PFEIL = create_bitmap(6, 6);
  clear_to_color(PFEIL, makecol(0, 255, 0));
  // The arrow picture and the screen are globals shared with other tests, so the old ones are kept
  // and put back at the end.
  BITMAP* ALTERPFEIL = GLOBALEGRAFIKEN[2];
  BITMAP* ALTERSCHIRM = SPIELBILDSCHIRM;
  GLOBALEGRAFIKEN[2] = PFEIL;
  SPIELBILDSCHIRM = create_bitmap(320, 240);
  SPRACHAUSWAHLINIT();
  std::string SICHTBAR;
  // Each tick steps first and then draws on a cleared picture, so an arrow seen at the probe pixel
  // was drawn in that tick.
  for (int I = 0; I < 52; ++I) {
    SCHRITT();
    clear_to_color(SPIELBILDSCHIRM, 0);
    SPRACHAUSWAHLBC();
    SICHTBAR += getpixel(SPIELBILDSCHIRM, 136, 106) == makecol(0, 255, 0) ? '#' : '.';
  }
  // The step before the first drawing uses up one of the 26 hidden ticks, so 25 are seen. Then
  // come the 24 shown ones and 3 of the next hidden phase, 52 in all.
  EXPECT_EQ(SICHTBAR, std::string(25, '.') + std::string(24, '#') + std::string(3, '.'));
  destroy_bitmap(SPIELBILDSCHIRM);
  SPIELBILDSCHIRM = ALTERSCHIRM;
  GLOBALEGRAFIKEN[2] = ALTERPFEIL;
  destroy_bitmap(PFEIL);
}

}  // namespace
