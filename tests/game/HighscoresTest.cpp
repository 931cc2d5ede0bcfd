#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "app/SpielMain.h"
#include "game/ArbeitsordnerHilfe.h"
#include "game/Highscores.h"
#include "game/Rekorde.h"
#include "game/SpielAblauf.h"
#include "game/SpielAnzeigeHilfen.h"
#include "platform/PlatteVoll.h"
#include "game/TabellenHilfe.h"
#include "settings/TastenAbfragen.h"
#include "text/Medien.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"
#include "text/TextFunktionenHilfe.h"

namespace {

// With this stand-in for a keyboard driver, ureadkey reads what the test typed into the key buffer.
KEYBOARD_DRIVER TASTATURATTRAPPE;

// One record as the file holds it.
std::string SATZ(int32_t PUNKTE, uint8_t LAENGE, const std::string& NAME) {
  // 88 bytes: score in 0 to 3, name length in bytes at 4, name from 5 to 84, and three spare bytes
  // at the end. Tests of saved records compare 85 bytes and so leave the spare ones out.
  std::string S(88, '\0');
  // Low byte first: 4711 is 0x1267 and gives 67 12 00 00. The cast to unsigned makes the shift
  // well defined for negative scores too.
  for (int32_t I = 0; I < 4; I++) S[I] = static_cast<char>((static_cast<uint32_t>(PUNKTE) >> (8 * I)) & 0xFF);
  S[4] = static_cast<char>(LAENGE);
  // Removes as many bytes as it inserts, at most 80, so the record stays 88 bytes long. LAENGE is
  // not derived from NAME, which lets a test write a length that does not fit.
  S.replace(5, std::min<size_t>(NAME.size(), 80), NAME.substr(0, 80));
  return S;
}

class Highscores : public ::testing::Test {
 protected:
  void SetUp() override {
    SPIELBILDERLADEN();
    SPRACHE = "EN";
    keyboard_driver = &TASTATURATTRAPPE;
    clear_keybuf();
    ORDNER.BETRETEN("highscores");
    for (int32_t& T : TASTENLAENGE) T = 0;
    for (SCOREEINTRAG& E : HIGHSCORES) E = {-7, UTF32("alt")};
    LETZTERNAME.clear();
    if (!STANDARDLAYER) STANDARDLAYER = GLOBALEGRAFIKEN[0];
    for (int32_t M : {3, 4})
      if (!GLOBALEMUSIK[M]) GLOBALEMUSIK[M] = STUMMESAMPLE();
    KLANG::EINRICHTEN();
  }
  void TearDown() override {
    ORDNER.VERLASSEN();
    keyboard_driver = nullptr;
  }
  void TABELLE(int32_t TYP, std::initializer_list<int32_t> PUNKTE) {
    int32_t I = 0;
    for (int32_t P : PUNKTE) {
      HIGHSCORES[5 * TYP + I] = {P, UTF32("Platz" + std::to_string(I + 1))};
      I++;
    }
  }
  // The results screen from set-up to the end of the name entry; the name typed one key per tick,
  // into an empty entry or after the name last entered (ANGEBOT).
  void SPIELENDE(int32_t PUNKTE, const std::string& TIPPEN, bool ANGEBOT = false) {
    if (!ANGEBOT) LETZTERNAME.clear();
    PUNKTZAHL = PUNKTE;
    SPIELMODUS = MODUSHIGHSCOREAUFBAU;
    HIGHSCOREAUFBAUSC();
    ASSERT_EQ(SPIELMODUS, MODUSHIGHSCORE);
    if (UNTERMODUS != NAMENTIPPEN) return;
    for (char C : TIPPEN) {
      simulate_ukeypress(static_cast<unsigned char>(C), 0);
      HIGHSCORESC();
    }
    TASTENLAENGE[AUSWAHLTASTE] = 1;
    HIGHSCORESC();
    TASTENLAENGE[AUSWAHLTASTE] = 2;
  }
  EIGENERORDNER ORDNER;
};

TEST_F(Highscores, ErsterStartLegtZehnLeereEintraegeAn) {
  HIGHSCORESLADEN();
  const std::string INHALT = DATEILESEN("highscores.dat");
  ASSERT_EQ(INHALT.size(), 880u);
  const std::string LEERNAME = UTF32("----------          ");
  for (int32_t N = 0; N < 10; N++) {
    EXPECT_EQ(INHALT.substr(88 * N, 85), SATZ(0, 80, LEERNAME).substr(0, 85)) << "record " << N;
    EXPECT_EQ(HIGHSCORES[N].PUNKTZAHL, 0);
    EXPECT_EQ(HIGHSCORES[N].NAME, LEERNAME);
  }
}

TEST_F(Highscores, BeschaedigteDateienLadenOhneUeberlauf) {
  std::string GANZ;
  for (int32_t N = 0; N < 10; N++) GANZ += SATZ(1000 - N, 12, UTF32("abc"));
  std::string LANGERNAME = GANZ;
  LANGERNAME[4] = static_cast<char>(255);  // record 0 claims 255 bytes
  LANGERNAME[88 + 4] = 7;                  // record 1: not a multiple of 4
  LANGERNAME[2 * 88 + 4] = 84;             // record 2: just above the record's room
  std::string MUELL;
  for (int32_t I = 0; I < 880; I++) MUELL += static_cast<char>((I * 151 + 7) & 0xFF);
  // file contents -> how many records are read
  const struct {
    const char* WAS;
    std::string INHALT;
    int32_t GELESEN;
  } FAELLE[] = {
      {"empty", "", 0},
      {"two and a half records", GANZ.substr(0, 88 * 2 + 40), 2},
      {"one byte short", GANZ.substr(0, 879), 9},
      {"name lengths out of range", LANGERNAME, 10},
      {"garbage", MUELL, 10},
      {"longer than ten records", GANZ + MUELL, 10},
  };
  for (const auto& F : FAELLE) {
    for (SCOREEINTRAG& E : HIGHSCORES) E = {-7, UTF32("alt")};
    LETZTERNAME = UTF32("Ada");
    DATEISCHREIBEN("highscores.dat", F.INHALT);
    HIGHSCORESLADEN();
    for (int32_t N = 0; N < 10; N++) {
      EXPECT_LE(HIGHSCORES[N].NAME.size(), 80u) << F.WAS;
      EXPECT_EQ(HIGHSCORES[N].NAME.size() % 4, 0u) << F.WAS;
      if (N >= F.GELESEN) {
        EXPECT_EQ(HIGHSCORES[N].PUNKTZAHL, -7) << F.WAS << ", record " << N;
      }
      UTF32ZUUTF8(HIGHSCORES[N].NAME);
    }
    EXPECT_EQ(DATEILESEN("highscores.dat"), F.INHALT) << "loading never writes an existing file";
  }
  DATEISCHREIBEN("highscores.dat", LANGERNAME);
  HIGHSCORESLADEN();
  EXPECT_EQ(HIGHSCORES[0].NAME, LANGERNAME.substr(5, 80));
  EXPECT_EQ(HIGHSCORES[1].NAME, UTF32("a"));
  EXPECT_EQ(HIGHSCORES[2].NAME.size(), 80u);
  EXPECT_EQ(HIGHSCORES[3].NAME, UTF32("abc"));
  EXPECT_EQ(HIGHSCORES[9].PUNKTZAHL, 991);
}

// A table the player cannot read (here: no read permission; root runs it as the user nobody) shows
// as it was, and a new entry is not saved over the old ten.
TEST_F(Highscores, EineUnlesbareTabelleWirdNieErsetzt) {
  std::string ALT;
  for (int32_t N = 0; N < 10; N++) ALT += SATZ(1000 - N, 4, UTF32("a"));
  DATEISCHREIBEN("highscores.dat", ALT);
  ASSERT_EQ(chmod("highscores.dat", 0), 0);
  ASSERT_EQ(chmod(".", 0777), 0);
  auto ALSSPIELER = [] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    for (SCOREEINTRAG& E : HIGHSCORES) E = {0, UTF32("leer")};
    HIGHSCORESLADEN();
    if (HIGHSCORES[0].PUNKTZAHL != 0 || HIGHSCORES[0].NAME != UTF32("leer")) _exit(3);
    HIGHSCORES[0] = {5, UTF32("Neu")};
    HIGHSCORESSPEICHERN();
    _exit(0);
  };
  EXPECT_EXIT(ALSSPIELER(), ::testing::ExitedWithCode(0), "");
  ASSERT_EQ(chmod("highscores.dat", 0600), 0);
  EXPECT_EQ(DATEILESEN("highscores.dat"), ALT);
}

TEST_F(Highscores, SpeichernErsetztDieDateiInEinemSchritt) {
  HIGHSCORESLADEN();
  const std::string ALT = DATEILESEN("highscores.dat");
  // A second name for the old file: were it truncated and rewritten in place, this would change too.
  ASSERT_EQ(link("highscores.dat", "vorher.dat"), 0);
  HIGHSCORES[3] = {4711, UTF32("Neu")};
  HIGHSCORESSPEICHERN();
  EXPECT_EQ(DATEILESEN("vorher.dat"), ALT);
  const std::string NEU = DATEILESEN("highscores.dat");
  ASSERT_EQ(NEU.size(), 880u);
  EXPECT_EQ(NEU.substr(3 * 88, 85), SATZ(4711, 12, UTF32("Neu")).substr(0, 85));
  // When the new file cannot be written beside it (a full disk), the old one stays whole.
  HIGHSCORES[3] = {1, UTF32("Weg")};
  {
    PLATTEVOLL VOLL;
    HIGHSCORESSPEICHERN();
  }
  EXPECT_EQ(DATEILESEN("highscores.dat"), NEU);
  for (SCOREEINTRAG& E : HIGHSCORES) E = {-7, ""};
  HIGHSCORESLADEN();
  EXPECT_EQ(HIGHSCORES[3].PUNKTZAHL, 4711);
  EXPECT_EQ(HIGHSCORES[3].NAME, UTF32("Neu"));
}

// Table 500 400 300 200 100; the score of the game -> the place it takes (0 = none).
TEST_F(Highscores, EinfuegenNachDenRegeln) {
  // A score must beat an entry to take its place; a tie goes below it. So 100 against the last 100
  // gets nothing, and 400 comes third, under the old 400.
  const struct {
    int32_t PUNKTE, PLATZ;
  } FAELLE[] = {{0, 0}, {99, 0}, {100, 0}, {101, 5}, {400, 3}, {401, 2}, {500, 2}, {600, 1}};
  for (const auto& F : FAELLE) {
    for (int32_t TYP = 0; TYP < 2; TYP++) {
      HIGHSCORESLADEN();
      TABELLE(0, {500, 400, 300, 200, 100});
      TABELLE(1, {500, 400, 300, 200, 100});
      SPIELTYP = TYP;
      SPIELENDE(F.PUNKTE, "Ada");
      EXPECT_EQ(UNTERMODUS, TABELLEOFFEN);
      // Whether or not the score entered, the table is shown to the menu music.
      EXPECT_TRUE(KLANG::SPIELTINSCHLEIFE(GLOBALEMUSIK[3]));
      EXPECT_FALSE(KLANG::SPIELT(GLOBALEMUSIK[4]));
      for (int32_t I = 0; I < 5; I++) {
        const SCOREEINTRAG& E = HIGHSCORES[5 * TYP + I];
        if (I + 1 == F.PLATZ) {
          EXPECT_EQ(E.PUNKTZAHL, F.PUNKTE);
          EXPECT_EQ(E.NAME, UTF32("Ada")) << F.PUNKTE << " points";
        } else {
          // From the new place on, the old entries sit one line lower. With 401 at place 2, line
          // index 2 holds Platz2, index 4 holds Platz4, and Platz5 has dropped out.
          const int32_t ALTERPLATZ = F.PLATZ == 0 || I + 1 < F.PLATZ ? I : I - 1;
          EXPECT_EQ(E.NAME, UTF32("Platz" + std::to_string(ALTERPLATZ + 1))) << F.PUNKTE << " points, line " << I;
        }
      }
      // The other game type's table is untouched.
      EXPECT_EQ(HIGHSCORES[5 * (1 - TYP)].NAME, UTF32("Platz1"));
      const std::string DATEI = DATEILESEN("highscores.dat");
      if (F.PLATZ > 0) {
        // Type 1 at place 3 is record 7, at byte 616. Four bytes are the score alone. Without a
        // new entry nothing is compared, as TABELLE changed memory and not the file.
        EXPECT_EQ(DATEI.substr(88 * (5 * TYP + F.PLATZ - 1), 4), SATZ(F.PUNKTE, 0, "").substr(0, 4));
      }
    }
  }
}

TEST_F(Highscores, NamenseingabeMitGrenzen) {
  HIGHSCORESLADEN();
  SPIELTYP = 0;
  // 21 letters keep 20; control characters other than backspace are ignored.
  SPIELENDE(1, "ABCDEFGHIJKLMNOPQRSTU");
  EXPECT_EQ(HIGHSCORES[0].NAME, UTF32("ABCDEFGHIJKLMNOPQRST"));
  SPIELENDE(2, std::string("Bo\tb\bx\b\b\b\bZ") + '\r');
  EXPECT_EQ(HIGHSCORES[0].NAME, UTF32("Z"));
  // The next entry offers the name last entered.
  SPIELENDE(3, "", true);
  EXPECT_EQ(HIGHSCORES[0].NAME, UTF32("Z"));
  EXPECT_EQ(HIGHSCORES[0].PUNKTZAHL, 3);
  // An empty name, or one of spaces only, is refused: the entry stays open until a name is typed.
  SPIELENDE(4, "\b  ", true);
  EXPECT_EQ(UNTERMODUS, NAMENTIPPEN);
  EXPECT_EQ(HIGHSCORES[0].PUNKTZAHL, 3);
  simulate_ukeypress('Q', 0);
  TASTENLAENGE[AUSWAHLTASTE] = 1;
  HIGHSCORESC();
  EXPECT_EQ(UNTERMODUS, TABELLEOFFEN);
  EXPECT_EQ(HIGHSCORES[0].NAME, UTF32("  Q"));
  EXPECT_EQ(HIGHSCORES[0].PUNKTZAHL, 4);
}

TEST_F(Highscores, AllesZwischenZweiTicksGetippteKommtInDenNamen) {
  // The game stood still while the player typed on: the whole name waits in the key buffer.
  HIGHSCORESLADEN();
  SPIELTYP = 0;
  PUNKTZAHL = 10;
  LETZTERNAME.clear();
  HIGHSCOREAUFBAUSC();
  ASSERT_EQ(UNTERMODUS, NAMENTIPPEN);
  for (char C : std::string("Erikx\ba")) simulate_ukeypress(static_cast<unsigned char>(C), 0);
  HIGHSCORESC();
  EXPECT_EQ(NAMENEINGABE, UTF32("Erika"));
  TASTENLAENGE[AUSWAHLTASTE] = 1;
  HIGHSCORESC();
  EXPECT_EQ(HIGHSCORES[0].NAME, UTF32("Erika"));
}

TEST_F(Highscores, RichtungGehaltenBlockiertDieBestaetigung) {
  HIGHSCORESLADEN();
  SPIELTYP = 0;
  PUNKTZAHL = 10;
  LETZTERNAME = UTF32("Ada");  // offered, so that select alone may enter it
  HIGHSCOREAUFBAUSC();
  ASSERT_EQ(UNTERMODUS, NAMENTIPPEN);
  EXPECT_TRUE(KLANG::SPIELTINSCHLEIFE(GLOBALEMUSIK[4]));
  EXPECT_FALSE(KLANG::SPIELT(GLOBALEMUSIK[3]));
  TASTENLAENGE[AUSWAHLTASTE] = 1;
  TASTENLAENGE[RUNTERTASTE] = 4;
  HIGHSCORESC();
  EXPECT_EQ(UNTERMODUS, NAMENTIPPEN);
  TASTENLAENGE[RUNTERTASTE] = 0;
  HIGHSCORESC();
  EXPECT_EQ(UNTERMODUS, TABELLEOFFEN);
  TASTENLAENGE[AUSWAHLTASTE] = 0;
  TASTENLAENGE[ABBRUCHTASTE] = 1;
  TASTENLAENGE[HOCHTASTE] = 1;
  HIGHSCORESC();
  EXPECT_EQ(SPIELMODUS, MODUSHIGHSCORE);
  TASTENLAENGE[HOCHTASTE] = 0;
  HIGHSCORESC();
  EXPECT_EQ(SPIELMODUS, MODUSLEVELAUSWAHLAUFBAU);
  EXPECT_EQ(UNTERMODUS, MODUSANFANG);
  EXPECT_FALSE(TBVORZIEHEN);
}

// What the table box shows, read from its compiled text once the boxes have set themselves up.
std::string TABELLEZEIGT() {
  // Several passes, because the boxes need more than one to be ready; a missing box yields a text
  // that no table shows.
  for (int32_t I = 0; I < 3; I++) TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  TBTYPZEIGER BOX = TEXTBOXPRUEFEN("HighscoresAuflistung");
  return BOX ? SICHTBAR(BOX->TEXT) : "(no table)";
}

TEST_F(Highscores, NamenZeigenKlammernWoertlich) {
  HIGHSCORESLADEN();
  SPIELTYP = 1;
  const char* NAMEN[5] = {"Ann[halt]B", "[color=255,0,0,0,0,0]Rot", "[jump=0,0]Hin", "[break]Neu", "[insert=0]"};
  for (int32_t I = 0; I < 5; I++) HIGHSCORES[5 + I] = {500 - 100 * I, UTF32(NAMEN[I])};
  // 450 qualifies, yet the set-up alone leaves the table as it was: the first text still has the
  // old five entries. Confirming the name puts it in place 2 and pushes out the 100.
  PUNKTZAHL = 450;
  HIGHSCOREAUFBAUSC();
  EXPECT_EQ(TABELLEZEIGT(), "Ann[halt]B500[color=255,0,0,0,0,0]Rot400[jump=0,0]Hin300[break]Neu200[insert=0]100");
  // A name typed with brackets is kept and shown as typed.
  SPIELENDE(450, "[halt]Zo");
  EXPECT_EQ(HIGHSCORES[6].NAME, UTF32("[halt]Zo"));
  EXPECT_EQ(TABELLEZEIGT(), "Ann[halt]B500[halt]Zo450[color=255,0,0,0,0,0]Rot400[jump=0,0]Hin300[break]Neu200");
}

// The fanfares of grades 1 to 3 play once and are still sounding when the trophy phase ends.
TEST_F(Highscores, DieTabelleBeendetEineNochKlingendeFanfare) {
  for (const bool NEU : {true, false}) {
    HIGHSCORESLADEN();
    SPIELTYP = 0;
    TABELLE(0, {500, 400, 300, 200, 100});
    // The fanfare of a grade 2 trophy, as the trophy sequence plays it once.
    SAMPLE* FANFARE = STUMMESAMPLE();
    SAMPLE* GELADEN = SOUNDEFFEKTE[POKALSOUND(2)];
    SOUNDEFFEKTE[POKALSOUND(2)] = FANFARE;
    MUSIKEINMALSPIELEN(FANFARE);
    ASSERT_TRUE(KLANG::SPIELT(FANFARE));
    PUNKTZAHL = NEU ? 450 : 50;
    HIGHSCOREAUFBAUSC();
    EXPECT_FALSE(KLANG::SPIELT(FANFARE)) << (NEU ? "new highscore" : "no highscore");
    EXPECT_TRUE(KLANG::SPIELTINSCHLEIFE(GLOBALEMUSIK[NEU ? 4 : 3]));
    SOUNDEFFEKTE[POKALSOUND(2)] = GELADEN;
    destroy_sample(FANFARE);
  }
}

// The leftmost and rightmost columns in which the band Y..Y+H differs from the picture VORHER.
std::pair<int32_t, int32_t> GEZEICHNETEBREITE(BITMAP* VORHER, int32_t Y, int32_t H) {
  // Starts as an empty range: if nothing differs, the result is SPIELBREITE and -1.
  int32_t LINKS = SPIELBREITE, RECHTS = -1;
  for (int32_t X = 0; X < SPIELBREITE; X++)
    for (int32_t DY = 0; DY < H; DY++)
      if (PIXEL(SPIELBILDSCHIRM, X, Y + DY) != PIXEL(VORHER, X, Y + DY)) {
        LINKS = std::min(LINKS, X);
        RECHTS = std::max(RECHTS, X);
      }
  return {LINKS, RECHTS};
}

TEST_F(Highscores, DerNameSpringtNichtWennDerCursorBlinkt) {
  HIGHSCORESLADEN();
  SPIELTYP = 0;
  PUNKTZAHL = 10;
  HIGHSCOREAUFBAUSC();
  for (int32_t I = 0; I < 60; I++) TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  BITMAP* OHNENAME = create_bitmap(SPIELBREITE, SPIELHOEHE);
  clear_to_color(SPIELBILDSCHIRM, 0);
  HIGHSCOREBC();
  blit(SPIELBILDSCHIRM, OHNENAME, 0, 0, 0, 0, SPIELBREITE, SPIELHOEHE);
  NAMENEINGABE = UTF32("Ada");
  const int32_t H = text_height(HAUPTFONT ? HAUPTFONT : font);
  // At 12 the cursor is shown, at 3 it is hidden; the two pictures differ in nothing else that is
  // set here.
  PFEILTIMER = 12;
  clear_to_color(SPIELBILDSCHIRM, 0);
  HIGHSCOREBC();
  const auto MIT = GEZEICHNETEBREITE(OHNENAME, NAMENPOS, H);
  PFEILTIMER = 3;
  clear_to_color(SPIELBILDSCHIRM, 0);
  HIGHSCOREBC();
  const auto OHNE = GEZEICHNETEBREITE(OHNENAME, NAMENPOS, H);
  // Also proves that the name was drawn at all, since an unchanged band would give SPIELBREITE.
  EXPECT_LT(OHNE.first, 160);
  EXPECT_EQ(MIT.first, OHNE.first);
  EXPECT_GT(MIT.second, OHNE.second);  // the cursor behind the name
  // A full name has no cursor and is centred on the screen.
  NAMENEINGABE = UTF32("WWWWWWWWWWWWWWWWWWWW");
  PFEILTIMER = 12;
  clear_to_color(SPIELBILDSCHIRM, 0);
  HIGHSCOREBC();
  const auto VOLL = GEZEICHNETEBREITE(OHNENAME, NAMENPOS, H);
  // First plus last column is twice the middle, compared without halving; a difference of 3 means
  // one and a half pixels off centre.
  EXPECT_NEAR(VOLL.first + VOLL.second, 2 * 160, 3);
  destroy_bitmap(OHNENAME);
}

TEST_F(Highscores, PokaleNebenDenZeilen) {
  HIGHSCORESLADEN();
  // Grade 4 and 3 show the grade-3 icon, then grades 2 and 1, then none.
  TABELLE(0, {1000000, 750000, 500000, 250000, 249999});
  SPIELTYP = 0;
  // No points, so no new entry: the five scores stay as set and the table opens at once.
  PUNKTZAHL = 0;
  HIGHSCOREAUFBAUSC();
  for (int32_t I = 0; I < 60; I++) TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  TBTYPZEIGER BOX = TEXTBOXPRUEFEN("HighscoresHintergrund");
  ASSERT_NE(BOX, nullptr);
  clear_to_color(SPIELBILDSCHIRM, 0);
  HIGHSCOREBC();
  const int32_t H = text_height(HAUPTFONT ? HAUPTFONT : font);
  // Picture numbers per line, -1 for none. The last two scores lie on either side of a limit:
  // 250000 still gets an icon, 249999 does not.
  const int32_t BILDER[5] = {21, 21, 20, 19, -1};
  for (int32_t I = 0; I < 5; I++) {
    const int32_t X = BOX->XZIEL + 10 + BOX->RAENDER, Y = BOX->YZIEL + 5 + I * (H + 5);
    // A line without an icon is compared with picture 19, the one a point more would have brought.
    const int32_t NR = BILDER[I] < 0 ? 19 : BILDER[I];
    int32_t GLEICH = 0, DECKEND = 0;
    // The icons are taller than a line; the line above is drawn later and may cover the top rows.
    const int32_t VERDECKT = I == 0 ? 0 : std::max(0, 20 - (H + 5));
    // With a text height of 8 the lines are 13 apart, so the top 7 of the 20 rows may be covered
    // and are skipped.
    for (int32_t DY = VERDECKT; DY < 20; DY++)
      for (int32_t DX = 0; DX < 10; DX++) {
        const int32_t P = getpixel(GLOBALEGRAFIKEN[NR], DX, DY);
        // Masked pixels let the background through, so they say nothing about whether the icon was
        // drawn.
        if (MASKIERT(P)) continue;
        DECKEND++;
        if (PIXEL(SPIELBILDSCHIRM, X + DX, Y + DY) == makecol32(getr32(P), getg32(P), getb32(P))) GLEICH++;
      }
    // Guards against a picture with hardly any solid pixels, where the comparison below would pass
    // without meaning.
    ASSERT_GT(DECKEND, 10);
    if (BILDER[I] < 0)
      EXPECT_LT(GLEICH, DECKEND / 2) << "line " << I;
    else
      EXPECT_EQ(GLEICH, DECKEND) << "line " << I;
  }
}

// A won forty-line game whose time reaches the time table: the name is typed once and goes into every
// table the game reached; the results show the times; records.dat holds the time with its pieces.
TEST_F(Highscores, VierzigReihenTragenZeitUndPunkteUnterEinemNamenEin) {
  TBLABBAUEN();
  SPIELTYP = SPIELTYPVIERZIG;
  REKORDELEEREN();
  ZEITEINFUEGEN({4000, 90, STANDARDLINEDELAY, UTF32("Alt")});
  TABELLE(SPIELTYPVIERZIG, {9000, 8000, 7000, 6000, 5000});
  SPIELUHR = 3000;
  STEINANZAHL = 95;
  SPIELENDE(5500, "Neu");
  EXPECT_EQ(UNTERMODUS, TABELLEOFFEN);
  EXPECT_EQ(ZEITTABELLE[0].NAME, UTF32("Neu"));
  EXPECT_EQ(ZEITTABELLE[0].TICKS, 3000);
  EXPECT_EQ(ZEITTABELLE[0].STEINE, 95);
  EXPECT_EQ(ZEITTABELLE[1].NAME, UTF32("Alt"));
  EXPECT_EQ(HIGHSCORES[9].NAME, UTF32("Neu")) << "the points reached the fifth place too";
  REKORDELEEREN();
  REKORDELADEN();
  EXPECT_EQ(ZEITTABELLE[0].NAME, UTF32("Neu")) << "records.dat was saved";
  HIGHSCORESLADEN();
  EXPECT_EQ(HIGHSCORES[9].PUNKTZAHL, 5500) << "highscores.dat was saved";
  TBTYPZEIGER TITEL = TEXTBOXPRUEFEN("HighscoresTitel");
  ASSERT_NE(TITEL, nullptr);
  EXPECT_NE(SICHTBAR(TITEL->TEXT).find("Best times"), std::string::npos) << SICHTBAR(TITEL->TEXT);
  // The table made anew after the entry: the last box of its name (the old one is closing).
  TBTYPZEIGER TABELLE = nullptr;
  for (TBZEIGER E = TBKOPF; E != nullptr; E = E->NAECHSTE)
    if (E->TEXTBOX.NAME == "HighscoresAuflistung") TABELLE = &E->TEXTBOX;
  ASSERT_NE(TABELLE, nullptr);
  const std::string ZEILEN = SICHTBAR(TEXTFORMATIEREN(font, TABELLE->TEXT, 320, 240, 0));
  EXPECT_NE(ZEILEN.find("Neu95 pieces 0:50.00Alt90 pieces 1:06.66"), std::string::npos) << ZEILEN;
}

// A time that does not reach the table, with points that do: only the points table takes the name,
// and records.dat is not written.
TEST_F(Highscores, LangsameVierzigReihenNurInDiePunkte) {
  SPIELTYP = SPIELTYPVIERZIG;
  REKORDELEEREN();
  for (int32_t I = 0; I < REKORDPLAETZE; I++) ZEITEINFUEGEN({1000 + I, 50, STANDARDLINEDELAY, UTF32("Schnell")});
  TABELLE(SPIELTYPVIERZIG, {9000, 8000, 7000, 6000, 5000});
  SPIELUHR = 9000;
  STEINANZAHL = 100;
  SPIELENDE(8500, "Neu");
  EXPECT_EQ(HIGHSCORES[6].NAME, UTF32("Neu"));
  EXPECT_EQ(ZEITTABELLE[4].TICKS, 1004);
  EXPECT_FALSE(std::ifstream(REKORDNAME).good());
}

// The two-minute game ranks by points in a table of its own, kept in records.dat: highscores.dat
// is not touched.
TEST_F(Highscores, ZweiMinutenHabenIhreEigeneTabelle) {
  SPIELTYP = SPIELTYPZWEIMINUTEN;
  REKORDELEEREN();
  HIGHSCORESSPEICHERN();
  const std::string VORHER = DATEILESEN("highscores.dat");
  SPIELENDE(1234, "Zwei");
  EXPECT_EQ(ZWEIMINUTENTABELLE[0].PUNKTZAHL, 1234);
  EXPECT_EQ(ZWEIMINUTENTABELLE[0].NAME, UTF32("Zwei"));
  EXPECT_EQ(DATEILESEN("highscores.dat"), VORHER);
  REKORDELEEREN();
  REKORDELADEN();
  EXPECT_EQ(ZWEIMINUTENTABELLE[0].NAME, UTF32("Zwei"));
  // A score of 0 never enters, as in the other tables.
  SPIELENDE(0, "");
  EXPECT_EQ(UNTERMODUS, TABELLEOFFEN);
}

// A time made with another line-clear delay is marked; the standard delay is not.
TEST_F(Highscores, AndereLinedelayWirdMarkiert) {
  REKORDELEEREN();
  ZEITEINFUEGEN({3600, 100, 40, UTF32("K")});
  ZEITEINFUEGEN({4200, 100, STANDARDLINEDELAY, UTF32("S")});
  const std::string TEXT = SICHTBAR(TEXTFORMATIEREN(font, ZEITZEILEN(0, -1, 300), 320, 240, 0));
  EXPECT_NE(TEXT.find("K100 pieces *1:00.00S100 pieces 1:10.00"), std::string::npos) << TEXT;
  EXPECT_NE(TEXT.find("-:--.--"), std::string::npos) << "empty places";
  // A long name gives way to the pieces and the time.
  ZEITTABELLE[0].NAME = UTF32(std::string(20, 'W'));
  const std::string KURZ = SICHTBAR(TEXTFORMATIEREN(font, ZEITZEILEN(0, -1, 120), 320, 240, 0));
  EXPECT_EQ(KURZ.find(std::string(20, 'W')), std::string::npos) << KURZ;
  EXPECT_NE(KURZ.find("W100 pieces *1:00.00"), std::string::npos) << KURZ;
}

}  // namespace

TEST(Highscoreeintrag, LeererEintragSindZehnStricheUndZehnLeerzeichen) {
  ASSERT_EQ(LEEREREINTRAG.NAME.size(), 80u);
  EXPECT_EQ(LEEREREINTRAG.PUNKTZAHL, 0);
  EXPECT_EQ(LEEREREINTRAG.NAME.substr(0, 4), std::string("-\0\0\0", 4));
  EXPECT_EQ(LEEREREINTRAG.NAME.substr(36, 8), std::string("-\0\0\0 \0\0\0", 8));
  EXPECT_EQ(LEEREREINTRAG.NAME.substr(76, 4), std::string(" \0\0\0", 4));
}
