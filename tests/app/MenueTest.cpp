// The menu screens and the start-up mode, tick by tick without a display: the keys a player holds
// per tick go in, the mode, the cursor and the boxes on screen come out.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "app/Menues.h"
#include "app/Setup.h"
#include "app/SpielMain.h"
#include "game/ArbeitsordnerHilfe.h"
#include "game/Highscores.h"
#include "game/Rekorde.h"
#include "game/SpielAblauf.h"
#include "game/SpielLogik.h"
#include "game/WiedergabeAnsicht.h"
#include "game/WiedergabeBeispiel.h"
#include "platform/Plattform.h"
#include "settings/Einstellungen.h"
#include "settings/EinstellungsMenue.h"
#include "settings/HandhabungsMenue.h"
#include "settings/SteuerungsMenue.h"
#include "settings/TastenAbfragen.h"
#include "settings/TastenHilfe.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"
#include "text/TextFunktionenHilfe.h"

namespace {

void BIBLIOTHEKSTARTEN() {
  static bool GESTARTET = false;
  if (GESTARTET) return;
  set_uformat(U_UTF8);
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(32);
  PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
  SPIELBILDSCHIRM = create_bitmap(SPIELBREITE, SPIELHOEHE);
  GESTARTET = true;
}

// The logic step of the main loop for the screens of this module.
void MODUSSCHRITT() {
  switch (SPIELMODUS) {
    case MODUSINTRO: INTROLOGOVERARBEITEN(); break;
    case MODUSHAUPTMENUEAUFBAU: HAUPTMENUEAUFBAUSC(); break;
    case MODUSHAUPTMENUE: HAUPTMENUESC(); break;
    case MODUSSPIELMODUSAUFBAU: SPIELMODUSAUFBAUSC(); break;
    case MODUSSPIELMODUS: SPIELMODUSSC(); break;
    case MODUSLEVELAUSWAHLAUFBAU: LEVELAUSWAHLAUFBAUSC(); break;
    case MODUSLEVELAUSWAHL: LEVELAUSWAHLSC(); break;
    case MODUSCREDITSAUFBAU: CREDITSAUFBAUSC(); break;
    case MODUSCREDITS: CREDITSSC(); break;
    case MODUSOPTIONENAUFBAU: OPTIONENAUFBAUSC(); break;
    case MODUSHINWEIS: HINWEISSC(); break;
    case MODUSSPRACHE: SPRACHMENUESC(); break;
    default: break;
  }
}

// One tick as the main loop runs it, with the actions the player holds in this tick.
void TICK(std::initializer_list<uint8_t> GEHALTEN = {}) {
  for (int AKTION = 1; AKTION <= AKTIONSANZAHL; ++AKTION) {
    bool HAELT = false;
    for (uint8_t G : GEHALTEN) HAELT = HAELT || G == AKTION;
    TASTENLAENGE[AKTION] = HAELT ? TASTENLAENGE[AKTION] + 1 : 0;
  }
  MODUSSCHRITT();
  TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  BILDSCHIRMBLENDEN();
}

// A press of one tick followed by a tick with nothing held.
void DRUECKEN(uint8_t AKTION) {
  TICK({AKTION});
  TICK();
}

// The box of that name that is still open (replaced boxes are closing under the same name).
TBTYPZEIGER OFFENEBOX(const std::string& NAME) {
  for (TBZEIGER ELEMENT = TBKOPF; ELEMENT != nullptr; ELEMENT = ELEMENT->NAECHSTE)
    if (ELEMENT->TEXTBOX.NAME == NAME && ELEMENT->TEXTBOX.STATUS != BOXSCHLIESST && ELEMENT->TEXTBOX.STATUS != BOXWEG)
      return &ELEMENT->TEXTBOX;
  return nullptr;
}

// True when the open instruction box shows the instructions of option N (boxes compile their text
// on their first step).
bool ANLEITUNGZEIGT(int32_t N) {
  TBTYPZEIGER BOX = OFFENEBOX("Anleitung");
  if (BOX == nullptr) return false;
  return BOX->TEXT == SPIELMODUSTEXT[N] ||
         BOX->TEXT == TEXTFORMATIEREN(BOX->FONT_, SPIELMODUSTEXT[N], BOX->BREITE - 18, BOX->HOEHE - 20, 0);
}

class Menue : public ::testing::Test {
 protected:
  void SetUp() override {
    BIBLIOTHEKSTARTEN();
    TBLABBAUEN();
    LAYERABBAUEN();
    AUSWAHLERGEBNIS.clear();
    EINFUEGESTRING.clear();
    for (int32_t& LAENGE : TASTENLAENGE) LAENGE = 0;
    for (SCOREEINTRAG& EINTRAG : HIGHSCORES) EINTRAG = LEEREREINTRAG;
    set_config_data("", 0);
    SPRACHE = "EN";
    HAUPTFONT = font;
    STARTAUSWAHL = 0;
    SPIELMODUS = MODUSHOCHFAHREN;
    UNTERMODUS = MODUSANFANG;
    MENUEAUSWAHL = 0;
    SPIELTYP = 0;
    STARTLEVEL = 1;
    STARTHOEHE = 0;
    SPIELBEENDEN = false;
    ERRORNR = FEHLERKEINER;
    DATEIFEHLER.clear();
    VOLLBILD = 0;
    BLENDSTUFE = 0;
    BLENDGESCHW = 0;
    TBVORZIEHEN = false;
  }
  void TearDown() override { TBLABBAUEN(); }

  void LEVELAUSWAHLOEFFNEN(int32_t TYP) {
    SPIELTYP = TYP;
    SPIELMODUS = MODUSLEVELAUSWAHLAUFBAU;
    UNTERMODUS = MODUSANFANG;
    for (int I = 0; I < 4; ++I) TICK();
    ASSERT_EQ(SPIELMODUS, MODUSLEVELAUSWAHL);
  }
};

// ---- The menu box size rule ----

TEST_F(Menue, BoxSizeFlipsTheLowestBitOfTheWidthAndMakesTheHeightOdd) {
  struct FALL {
    int32_t TEXTBREITE, TEXTHOEHE, W, H, X;
  };
  const FALL FAELLE[] = {
      {200, 60, 225, 79, 48},
      {201, 60, 224, 79, 48},
      {0, 0, 25, 19, 148},
      {15, 61, 38, 81, 141},
  };
  for (const FALL& F : FAELLE) {
    int32_t W = 0, H = 0;
    MENUEBOXGROESSE(F.TEXTBREITE, F.TEXTHOEHE, W, H);
    EXPECT_EQ(W, F.W) << F.TEXTBREITE;
    EXPECT_EQ(H, F.H) << F.TEXTHOEHE;
    EXPECT_EQ(160 - W / 2, F.X) << F.TEXTBREITE;
  }
}

TEST_F(Menue, MainMenuBoxIsCentredOnItsPointInTheLowerHalf) {
  SPIELMODUS = MODUSHAUPTMENUEAUFBAU;
  UNTERMODUS = HAUPTMENUEBOX;
  TICK();
  TBTYPZEIGER BOX = TEXTBOXPRUEFEN("Hauptmenue");
  ASSERT_NE(BOX, nullptr);
  EXPECT_EQ(SPIELMODUS, MODUSHAUPTMENUE);
  EXPECT_EQ(BOX->XZIEL, 160 - BOX->BREITE / 2);
  EXPECT_EQ(BOX->YZIEL, 180 - BOX->HOEHE / 2);
  EXPECT_EQ(BOX->HOEHE % 2, 1);
  EXPECT_EQ(AUSWAHLERGEBNIS.size(), 4u);
}

// ---- Intro ----

// Ticks until the fade-in starts, with the display mode given.
int TICKSBISZUMLOGO(int32_t VOLL) {
  VOLLBILD = VOLL;
  SPIELMODUS = MODUSINTRO;
  UNTERMODUS = INTROANFANG;
  int TICKS = 0;
  while (UNTERMODUS < INTROEINBLENDEN && TICKS < 1000) {
    TICK();
    ++TICKS;
  }
  return TICKS;
}

TEST_F(Menue, LogoComesAfterSixTicksInAWindowAndAfterOneHundredFiftyInFullScreen) {
  EXPECT_EQ(TICKSBISZUMLOGO(0), 1 + 6 + 1);
  EXPECT_EQ(TICKSBISZUMLOGO(1), 1 + 150 + 1);
}

TEST_F(Menue, SelectDuringTheFadeInIsIgnoredButRightAfterItEndsTheLogo) {
  TICKSBISZUMLOGO(0);
  EXPECT_EQ(BLENDSTUFE, 0) << "the fade-in takes one tick";
  TICK({AUSWAHLTASTE});  // the tick that notices the finished fade-in
  EXPECT_EQ(UNTERMODUS, INTROLOGO);
  TICK();
  TICK({AUSWAHLTASTE});
  EXPECT_EQ(UNTERMODUS, INTROAUSBLENDEN) << "select in the logo's first ticks fades out";
  EXPECT_EQ(BLENDSTUFE, 255);
  TICK();
  TICK();
  EXPECT_EQ(SPIELMODUS, MODUSHAUPTMENUEAUFBAU);
}

// ---- Main menu ----

TEST_F(Menue, MainMenuChoicesLeadToTheirScreens) {
  struct FALL {
    int32_t AUSWAHL, MODUS;
    bool ENDE;
  };
  const FALL FAELLE[] = {{HAUPTMENUESPIELEN, MODUSSPIELMODUSAUFBAU, false},
                         {HAUPTMENUEOPTIONEN, MODUSOPTIONENAUFBAU, false},
                         {HAUPTMENUECREDITS, MODUSCREDITSAUFBAU, false},
                         {HAUPTMENUEBEENDEN, MODUSHOCHFAHREN, true},
                         {7, MODUSHOCHFAHREN, false}};
  for (const FALL& F : FAELLE) {
    SPIELMODUS = MODUSHOCHFAHREN;
    SPIELBEENDEN = false;
    EXPECT_TRUE(HAUPTMENUE(F.AUSWAHL));
    EXPECT_EQ(SPIELMODUS, F.MODUS) << F.AUSWAHL;
    EXPECT_EQ(SPIELBEENDEN, F.ENDE) << F.AUSWAHL;
  }
}

// ---- Game-mode menu ----

TEST_F(Menue, InstructionsFollowTheCursorWithWrapAround) {
  SPIELMODUS = MODUSSPIELMODUSAUFBAU;
  TICK();
  ASSERT_EQ(SPIELMODUS, MODUSSPIELMODUS);
  ASSERT_NE(OFFENEBOX("Anleitung"), nullptr);
  TICK();
  TICK();
  TICK({HOCHTASTE});
  EXPECT_EQ(OFFENEBOX("Spielmodus")->OPTION, SPIELMODUSZURUECK);
  EXPECT_TRUE(ANLEITUNGZEIGT(SPIELMODUSZURUECK)) << "up from the first option shows the last";
  TICK();
  TICK({RUNTERTASTE});
  EXPECT_EQ(OFFENEBOX("Spielmodus")->OPTION, SPIELMODUSENDLOS);
  EXPECT_TRUE(ANLEITUNGZEIGT(SPIELMODUSENDLOS)) << "down from the last option shows the first";
}

// The instructions of every game type name the keys bound now: the controls screen's preset of the
// genre's other games puts the hard drop on Space and hold on C, and the instructions say so.
TEST_F(Menue, InstructionsNameTheKeysBoundNow) {
  const std::string A = TASTENNAME(KEY_A), S = TASTENNAME(KEY_S), Z = TASTENNAME(KEY_Z), C = TASTENNAME(KEY_C);
  const struct {
    const int32_t* TASTEN;
    std::vector<std::string> STEHT, FEHLT;
  } FAELLE[] = {
      {TASTENVORGABE, {"Arrows: move and drop", A + "/" + S + ": turn", "Space: hold", "Esc: pause"}, {}},
      {TASTENANDERERSPIELE,
       {"Arrows: move", "Space: drop", Z + "/Up: turn", C + ": hold", "Esc: pause"},
       {"Space: hold", "move and drop", A + "/" + S}},
  };
  for (const auto& FALL : FAELLE) {
    for (int32_t N = 0; N <= AKTIONSANZAHL; N++) TASTENKONFIG[N] = FALL.TASTEN[N];
    TBLABBAUEN();
    SPIELMODUS = MODUSSPIELMODUSAUFBAU;
    TICK();
    for (int32_t TYP = SPIELTYPENDLOS; TYP < SPIELTYPANZAHL; TYP++) {
      const std::string TEXT = SICHTBAR(SPIELMODUSTEXT[TYP]);
      for (const std::string& T : FALL.STEHT) EXPECT_NE(TEXT.find(T), std::string::npos) << T << " in " << TEXT;
      for (const std::string& T : FALL.FEHLT) EXPECT_EQ(TEXT.find(T), std::string::npos) << T << " in " << TEXT;
    }
    EXPECT_EQ(SICHTBAR(SPIELMODUSTEXT[SPIELMODUSANPASSEN]).find("Esc: pause"), std::string::npos)
        << "the keys are for the game types alone";
  }
  for (int32_t N = 0; N <= AKTIONSANZAHL; N++) TASTENKONFIG[N] = TASTENVORGABE[N];
}

// Where a game type's text and its keys do not fit the frame together (here in the built-in font,
// twice as wide as the game's), the text gives way under its title and the keys stay whole.
TEST_F(Menue, KeysThatLeaveNoRoomForTheTextStayWholeUnderItsTitle) {
  SPIELMODUS = MODUSSPIELMODUSAUFBAU;
  TICK();
  TBTYPZEIGER BOX = OFFENEBOX("Anleitung");
  ASSERT_NE(BOX, nullptr);
  const std::string TASTEN = TASTENHILFE(BOX->FONT_, BOX->BREITE - 18);
  int32_t GEWICHEN = 0;
  for (const char* SCHLUESSEL : {TXTANLEITUNGENDLOS, TXTANLEITUNGVIERZIG, TXTANLEITUNGZWEIMINUTEN}) {
    const int32_t TYP = SCHLUESSEL == TXTANLEITUNGENDLOS    ? SPIELTYPENDLOS
                        : SCHLUESSEL == TXTANLEITUNGVIERZIG ? SPIELTYPVIERZIG
                                                            : SPIELTYPZWEIMINUTEN;
    const std::string TEXT = SPRACHTEXT(SCHLUESSEL);
    TEXTFORMATIEREN(BOX->FONT_, TEXT + "[break]" + TASTEN + "[halt]", BOX->BREITE - 18, 10000, 0);
    if (VERWENDETEHOEHE > BOX->HOEHE - 20) {
      GEWICHEN++;
      EXPECT_EQ(SPIELMODUSTEXT[TYP], TEXT.substr(0, TEXT.find("[break]") + 7) + TASTEN + "[halt]") << SCHLUESSEL;
    } else {
      EXPECT_EQ(SPIELMODUSTEXT[TYP], TEXT + "[break]" + TASTEN + "[halt]") << SCHLUESSEL;
    }
    TEXTFORMATIEREN(BOX->FONT_, SPIELMODUSTEXT[TYP], BOX->BREITE - 18, 10000, 0);
    EXPECT_LE(VERWENDETEHOEHE, BOX->HOEHE - 20) << SCHLUESSEL;
  }
  EXPECT_GT(GEWICHEN, 0) << "no text gave way: the case is not tried";
}

TEST_F(Menue, ReturningFromTheLevelSelectOpensOnTheSameGameType) {
  STARTAUSWAHL = SPIELMODUSVIERZIG;
  SPIELMODUS = MODUSSPIELMODUSAUFBAU;
  TICK();
  EXPECT_EQ(OFFENEBOX("Spielmodus")->OPTION, SPIELMODUSVIERZIG);
  EXPECT_TRUE(ANLEITUNGZEIGT(SPIELMODUSVIERZIG));
  EXPECT_EQ(STARTLEVEL, 1);
  EXPECT_EQ(STARTHOEHE, 0);
}

TEST_F(Menue, CancelGoesBackToTheMainMenuButNotWhileAnArrowIsHeld) {
  SPIELMODUS = MODUSSPIELMODUSAUFBAU;
  TICK();
  TICK();
  TICK();
  TICK({ABBRUCHTASTE, LINKSTASTE});
  EXPECT_EQ(SPIELMODUS, MODUSSPIELMODUS);
  TICK();
  TICK({ABBRUCHTASTE});
  EXPECT_EQ(SPIELMODUS, MODUSHAUPTMENUEAUFBAU);
  EXPECT_EQ(UNTERMODUS, HAUPTMENUEBOX);
  EXPECT_EQ(STARTAUSWAHL, HAUPTMENUESPIELEN);
}

TEST_F(Menue, ChoosingAGameTypeOpensItsLevelSelect) {
  SPIELMODUS = MODUSSPIELMODUSAUFBAU;
  TICK();
  TICK();
  TICK();
  DRUECKEN(RUNTERTASTE);
  TICK({AUSWAHLTASTE});
  EXPECT_EQ(SPIELTYP, 1);
  EXPECT_EQ(SPIELMODUS, MODUSLEVELAUSWAHLAUFBAU);
}

TEST_F(Menue, TwoMinutesComeRightAfterFortyLinesAndOpenTheirOwnLevelSelect) {
  SPIELMODUS = MODUSSPIELMODUSAUFBAU;
  TICK();
  TICK();
  TICK();
  DRUECKEN(RUNTERTASTE);
  DRUECKEN(RUNTERTASTE);
  EXPECT_TRUE(ANLEITUNGZEIGT(SPIELTYPZWEIMINUTEN));
  // Its title: in the built-in font of this test the keys leave no room for the text below it.
  EXPECT_NE(SPIELMODUSTEXT[SPIELTYPZWEIMINUTEN].find("Two minutes"), std::string::npos);
  TICK({AUSWAHLTASTE});
  EXPECT_EQ(SPIELTYP, SPIELTYPZWEIMINUTEN);
  EXPECT_EQ(SPIELMODUS, MODUSLEVELAUSWAHLAUFBAU);
  // Level, start, back: no start height, as in the endless game.
  REKORDELEEREN();
  ZWEIMINUTENTABELLE[0] = {45000, std::string("Z\0\0\0", 4)};
  LEVELAUSWAHLOEFFNEN(SPIELTYPZWEIMINUTEN);
  EXPECT_EQ(OFFENEBOX("LevelauswahlMenue2"), nullptr);
  EXPECT_NE(SICHTBAR(OFFENEBOX("LevelauswahlTitel")->TEXT).find("Two minutes"), std::string::npos);
  EXPECT_NE(SICHTBAR(OFFENEBOX("LevelauswahlHighscore")->TEXT).find("Z45,000"), std::string::npos);
  for (int32_t ZEILE : {1, 2, 0}) {
    DRUECKEN(RUNTERTASTE);
    EXPECT_EQ(MENUEAUSWAHL, ZEILE);
  }
  DRUECKEN(RECHTSTASTE);
  EXPECT_EQ(STARTLEVEL, 2);
  TICK({AUSWAHLTASTE});
  EXPECT_EQ(SPIELMODUS, MODUSSPIELSTART);
}

// The forty-line game is a race: its level select shows the times first, then its points, in turn.
TEST_F(Menue, FortyLinesShowTheirTimesAndTheirPointsInTurn) {
  REKORDELEEREN();
  ZEITEINFUEGEN({5000, 101, STANDARDLINEDELAY, std::string("A\0\0\0", 4)});
  ZEITEINFUEGEN({4000, 99, 30, std::string("B\0\0\0", 4)});
  HIGHSCORES[5] = {777, std::string("P\0\0\0", 4)};
  LEVELAUSWAHLOEFFNEN(SPIELTYPVIERZIG);
  auto KOPF = [] { return SICHTBAR(OFFENEBOX("LevelauswahlHighscoreHintergrund")->TEXT); };
  auto TABELLE = [] { return SICHTBAR(OFFENEBOX("LevelauswahlHighscore")->TEXT); };
  EXPECT_NE(KOPF().find("Best times"), std::string::npos) << KOPF();
  EXPECT_NE(TABELLE().find("B99 pieces *1:06.66A101 pieces 1:23.33"), std::string::npos) << TABELLE();
  int32_t TICKS = 0;
  while (KOPF().find("Best results") == std::string::npos && TICKS < 400) {
    TICK();
    TICKS++;
  }
  EXPECT_EQ(TICKS, 300);
  EXPECT_NE(TABELLE().find("P777"), std::string::npos) << TABELLE();
  for (int32_t I = 0; I < 300; I++) TICK();
  EXPECT_NE(KOPF().find("Best times"), std::string::npos) << KOPF();
}

// ---- Watching a table entry's replay from the level select ----

// The level select with replays of the tables' entries in a folder of its own.
class LevelauswahlWiedergabe : public Menue {
 protected:
  void SetUp() override {
    Menue::SetUp();
    ORDNER.BETRETEN("levelauswahl");
    REKORDELEEREN();
  }
  void TearDown() override {
    REKORDELEEREN();
    for (SCOREEINTRAG& EINTRAG : HIGHSCORES) EINTRAG = LEEREREINTRAG;
    ORDNER.VERLASSEN();
    Menue::TearDown();
  }
  // A finished game of type TYP with PUNKTE points, STEINE pieces and a clock of UHR ticks (the
  // sample stands paused in one tick), told apart by its start level, a second after the one before.
  void SPIELSPEICHERN(int32_t TYP, int32_t PUNKTE, int32_t STEINE, int32_t STARTLEVEL, int32_t UHR = 4999) {
    WIEDERGABE W = BEISPIEL();
    W.DATUM = 1893456000 + ++GESPEICHERT;
    W.SPIELTYP = TYP;
    W.STARTLEVEL = STARTLEVEL;
    W.ERGEBNIS.PUNKTZAHL = PUNKTE;
    W.ERGEBNIS.STEINE = STEINE;
    W.ERGEBNIS.TICKS = static_cast<uint32_t>(UHR + 1);
    W.ERGEBNIS.ENDE = TYP == SPIELTYPENDLOS ? ENDEAUSGESPIELT : ENDEZIEL;
    ASSERT_FALSE(WIEDERGABESPEICHERN(W).empty());
  }
  // Select on the line under the cursor: the start level of the replay the viewer opened; then the
  // viewer is left and the level select is built again.
  int32_t ANGESEHEN() {
    TICK({AUSWAHLTASTE});
    EXPECT_EQ(SPIELMODUS, MODUSANSICHTSTART);
    if (SPIELMODUS != MODUSANSICHTSTART) return -1;
    ANSICHTSTARTSC();
    EXPECT_EQ(SPIELMODUS, MODUSANSICHT);
    const int32_t STUFE = LEVEL;
    ANSICHTVERLASSEN();
    EXPECT_EQ(SPIELMODUS, MODUSLEVELAUSWAHLAUFBAU);
    for (int I = 0; I < 4; ++I) TICK();
    EXPECT_EQ(SPIELMODUS, MODUSLEVELAUSWAHL);
    return STUFE;
  }
  bool ZEITENGEZEIGT() {
    return SICHTBAR(OFFENEBOX("LevelauswahlHighscoreHintergrund")->TEXT).find("Best times") != std::string::npos;
  }
  void NACH(int32_t ZEILE) {
    for (int32_t I = 0; I < 10 && MENUEAUSWAHL != ZEILE; I++) DRUECKEN(MENUEAUSWAHL < ZEILE ? RUNTERTASTE : HOCHTASTE);
    ASSERT_EQ(MENUEAUSWAHL, ZEILE);
  }
  EIGENERORDNER ORDNER;
  int32_t GESPEICHERT = 0;
};

// The forty-line level select shows its times and its points in turn, and the cursor's lines below
// back are the entries of the table shown that have a replay: with the times shown, select opens the
// time's own game (found by its clock, pieces and line-clear delay, not by a score), with the points
// shown the points entry's. A time whose replay is gone has no line. While the cursor stands on an
// entry the table does not turn, and after watching the screen comes back on the same table and
// line.
TEST_F(LevelauswahlWiedergabe, FortyLinesWatchTheLineTheArrowsPointAt) {
  const int32_t DELAY = BEISPIEL().HANDHABUNG.LINEDELAY;
  ZEITEINFUEGEN({4999, 95, DELAY, std::string("F\0\0\0", 4)});  // the fastest, scored 300
  ZEITEINFUEGEN({6000, 95, DELAY, std::string("G\0\0\0", 4)});  // its replay is gone
  ZEITEINFUEGEN({8000, 97, DELAY, std::string("S\0\0\0", 4)});  // the slowest, scored 200
  HIGHSCORES[5] = {9000, std::string("P\0\0\0", 4)};
  HIGHSCORES[6] = {8000, std::string("Q\0\0\0", 4)};
  HIGHSCORES[7] = {300, std::string("F\0\0\0", 4)};  // the fastest game entered both tables
  SPIELSPEICHERN(SPIELTYPVIERZIG, 300, 95, 3);
  SPIELSPEICHERN(SPIELTYPVIERZIG, 9000, 90, 5);
  SPIELSPEICHERN(SPIELTYPVIERZIG, 8000, 90, 6);
  SPIELSPEICHERN(SPIELTYPVIERZIG, 200, 97, 7, 8000);
  SPIELSPEICHERN(SPIELTYPVIERZIG, 300, 90, 4);  // a later game of that score, in no table
  LEVELAUSWAHLOEFFNEN(SPIELTYPVIERZIG);
  ASSERT_TRUE(ZEITENGEZEIGT());
  // Level, height, start, back, then the fastest and the slowest time.
  NACH(4);
  for (int32_t I = 0; I < 400; I++) TICK();
  EXPECT_TRUE(ZEITENGEZEIGT()) << "the table turned under the cursor";
  EXPECT_EQ(ANGESEHEN(), 3) << "the fastest time's own game";
  EXPECT_TRUE(ZEITENGEZEIGT());
  EXPECT_EQ(MENUEAUSWAHL, 4);
  NACH(5);
  EXPECT_EQ(ANGESEHEN(), 7) << "the slowest time";
  DRUECKEN(RUNTERTASTE);
  EXPECT_EQ(MENUEAUSWAHL, 0) << "two times have a replay";
  // On back the table turns again; then the lines are the points entries'.
  NACH(3);
  for (int32_t I = 0; I < 300 && ZEITENGEZEIGT(); I++) TICK();
  ASSERT_FALSE(ZEITENGEZEIGT());
  const struct {
    int32_t ZEILE, STARTLEVEL;
  } PUNKTE[] = {{4, 5}, {5, 6}, {6, 3}};  // 300 points: the oldest game of that score
  for (const auto& P : PUNKTE) {
    NACH(P.ZEILE);
    EXPECT_EQ(ANGESEHEN(), P.STARTLEVEL) << "line " << P.ZEILE;
    EXPECT_FALSE(ZEITENGEZEIGT());
  }
  DRUECKEN(RUNTERTASTE);
  EXPECT_EQ(MENUEAUSWAHL, 0);
}

// The endless and the two-minute level select show their points table alone: the lines below back
// are its entries with a replay, and the table never turns.
TEST_F(LevelauswahlWiedergabe, EndlessAndTwoMinutesWatchTheirPointsEntries) {
  for (int32_t TYP : {SPIELTYPENDLOS, SPIELTYPZWEIMINUTEN}) {
    PUNKTETABELLE(TYP)[0] = {500, std::string("A\0\0\0", 4)};  // no replay
    PUNKTETABELLE(TYP)[1] = {400, std::string("B\0\0\0", 4)};
    SPIELSPEICHERN(TYP, 400, 90, 8 + TYP);
    LEVELAUSWAHLOEFFNEN(TYP);
    NACH(3);  // level, start, back, the second place
    for (int32_t I = 0; I < 400; I++) TICK();
    EXPECT_FALSE(ZEITENGEZEIGT());
    EXPECT_EQ(ANGESEHEN(), 8 + TYP) << "type " << TYP;
    EXPECT_EQ(MENUEAUSWAHL, 3);
    DRUECKEN(RUNTERTASTE);
    EXPECT_EQ(MENUEAUSWAHL, 0) << "type " << TYP;
    TBLABBAUEN();
  }
}

// ---- Level select ----

TEST_F(Menue, LevelValueWrapsBetweenOneAndTwentyAndShowsTwoDigits) {
  LEVELAUSWAHLOEFFNEN(0);
  DRUECKEN(LINKSTASTE);
  EXPECT_EQ(STARTLEVEL, 20);
  EXPECT_NE(LEVELTEXT(false).find("20[halt]"), std::string::npos);
  DRUECKEN(RECHTSTASTE);
  EXPECT_EQ(STARTLEVEL, 1);
  EXPECT_NE(LEVELTEXT(false).find("01[halt]"), std::string::npos);
  EXPECT_EQ(LEVELTEXT(true).rfind("[clear]", 0), 0u);
}

TEST_F(Menue, LinesOfGameTypeZeroAreLevelStartBack) {
  LEVELAUSWAHLOEFFNEN(0);
  for (int32_t ZEILE : {1, 2, 0}) {
    DRUECKEN(RUNTERTASTE);
    EXPECT_EQ(MENUEAUSWAHL, ZEILE);
  }
  DRUECKEN(HOCHTASTE);
  EXPECT_EQ(MENUEAUSWAHL, 2);
}

TEST_F(Menue, StartHeightWrapsFromFiveToZero) {
  STARTHOEHE = 5;
  LEVELAUSWAHLOEFFNEN(1);
  EXPECT_EQ(OFFENEBOX("LevelauswahlMenue2")->OPTION, 5);
  DRUECKEN(RUNTERTASTE);
  DRUECKEN(RECHTSTASTE);
  EXPECT_EQ(STARTHOEHE, 0);
  EXPECT_EQ(OFFENEBOX("LevelauswahlMenue2")->OPTION, 0) << "the box's cursor moves in step";
}

TEST_F(Menue, SelectOnTheLevelLineStartsTheGame) {
  LEVELAUSWAHLOEFFNEN(0);
  TICK({AUSWAHLTASTE});
  EXPECT_EQ(SPIELMODUS, MODUSSPIELSTART);
  EXPECT_FALSE(TBVORZIEHEN);
}

TEST_F(Menue, SelectAndCancelTogetherGoBackInsteadOfStarting) {
  LEVELAUSWAHLOEFFNEN(1);
  TICK({AUSWAHLTASTE, ABBRUCHTASTE});
  EXPECT_EQ(SPIELMODUS, MODUSSPIELMODUSAUFBAU);
  EXPECT_EQ(STARTAUSWAHL, SPIELMODUSVIERZIG);
}

TEST_F(Menue, CancelWhileAnArrowIsHeldDoesNothing) {
  LEVELAUSWAHLOEFFNEN(0);
  TICK({ABBRUCHTASTE, RUNTERTASTE});
  EXPECT_EQ(SPIELMODUS, MODUSLEVELAUSWAHL);
}

TEST_F(Menue, FirstTrophyThresholdIndentsTheLineAndPicksItsIcon) {
  struct FALL {
    int32_t TYP, PUNKTE, GRAFIK;
    const char* TAG;
  };
  const FALL FAELLE[] = {
      {0, 249999, -1, "[jump=0,"}, {0, 250000, 19, "[jump=13,"}, {0, 500000, 20, "[jump=13,"},
      {0, 750000, 21, "[jump=13,"}, {0, 1000000, 21, "[jump=13,"}, {1, 49999, -1, "[jump=0,"},
      {1, 50000, 16, "[jump=13,"}, {1, 200000, 18, "[jump=13,"}, {2, 39999, -1, "[jump=0,"},
      {2, 40000, 19, "[jump=13,"},  {2, 160000, 21, "[jump=13,"},
  };
  for (const FALL& F : FAELLE) {
    PUNKTETABELLE(F.TYP)[0].PUNKTZAHL = F.PUNKTE;
    HIGHSCORETEXT(F.TYP);
    EXPECT_EQ(STRINGLISTE[10].rfind(F.TAG, 0), 0u) << F.PUNKTE;
    EXPECT_EQ(POKALGRAFIK(F.TYP, F.PUNKTE), F.GRAFIK) << F.PUNKTE;
  }
}

TEST_F(Menue, HighscoreLinesStandOneTextLinePlusFiveApart) {
  const std::string TEXT = HIGHSCORETEXT(0);
  const int32_t H = text_height(font);
  EXPECT_EQ(STRINGLISTE[14], "[jump=0," + std::to_string(5 * (H + 5) - 2) + "]");
  EXPECT_EQ(TEXT.rfind("[break][align=0]", 0), 0u);
  EXPECT_EQ(TEXT.substr(TEXT.size() - 6), "[halt]");
}

TEST_F(Menue, HighscoreNamesShowTheirBracketsLiterally) {
  const char* NAMEN[5] = {"Ann[halt]B", "[color=255,0,0,0,0,0]Rot", "[align=2]Hin", "[break]Neu", "[clear]"};
  for (int32_t I = 0; I < 5; I++) {
    HIGHSCORES[I].PUNKTZAHL = 100 - I;
    HIGHSCORES[I].NAME.clear();
    for (const char* C = NAMEN[I]; *C; ++C) HIGHSCORES[I].NAME += std::string{*C, 0, 0, 0};
  }
  const std::string TEXT = TEXTFORMATIEREN(font, HIGHSCORETEXT(0), 320, 240, 0);
  EXPECT_EQ(SICHTBAR(TEXT), "Ann[halt]B100[color=255,0,0,0,0,0]Rot99[align=2]Hin98[break]Neu97[clear]96");
  EXPECT_EQ(TEXT.find('\x0C'), TEXT.size() - 1);
}

// ---- Credits ----

// Ticks until the credits return to the main menu, for a box of height HOEHE starting at y 240.
int CREDITSTICKS(int32_t HOEHE, bool RUNTER) {
  TEXTBOXERSTELLEN("Credits", "[halt]", font, nullptr, nullptr, 100, HOEHE, 110, 240, 0, 1, 0, 0, nullptr,
                   nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  SPIELMODUS = MODUSCREDITS;
  UNTERMODUS = CREDITSRUECKEN;
  int TICKS = 0;
  while (SPIELMODUS == MODUSCREDITS && TICKS < 5000) {
    if (RUNTER)
      TICK({RUNTERTASTE});
    else
      TICK();
    ++TICKS;
  }
  return TICKS;
}

TEST_F(Menue, CreditsAsTallAsThePictureLeaveAfterFourHundredEightyMoves) {
  EXPECT_EQ(CREDITSTICKS(240, false), 959) << "the 480th move comes in tick 959";
  EXPECT_EQ(STARTAUSWAHL, HAUPTMENUECREDITS);
  EXPECT_EQ(UNTERMODUS, HAUPTMENUEBOX);
}

TEST_F(Menue, CreditsRunFourTimesAsFastWhileDownIsHeld) {
  EXPECT_EQ(CREDITSTICKS(240, true), 240);
}

TEST_F(Menue, SelectEndsTheCreditsOnTheCreditsLine) {
  SPIELMODUS = MODUSCREDITSAUFBAU;
  TICK();
  ASSERT_EQ(SPIELMODUS, MODUSCREDITS);
  ASSERT_NE(TEXTBOXPRUEFEN("Credits"), nullptr);
  EXPECT_GE(TEXTBOXPRUEFEN("Credits")->XZIEL, 0);
  TICK({AUSWAHLTASTE});
  EXPECT_EQ(SPIELMODUS, MODUSHAUPTMENUEAUFBAU);
  EXPECT_EQ(STARTAUSWAHL, HAUPTMENUECREDITS);
  EXPECT_EQ(OFFENEBOX("Credits"), nullptr) << "the credits box closes itself";
}

// ---- Display-mode notice and language screen ----

TEST_F(Menue, NoticeWaitsForItsBox) {
  TEXTBOXERSTELLEN("Error6", "[halt]", font, nullptr, nullptr, 100, 50, 0, 0, 0, 1, 0, 0, nullptr, nullptr,
                   nullptr, nullptr, nullptr, 0, 0, 0, 0);
  SPIELMODUS = MODUSHINWEIS;
  TICK();
  EXPECT_EQ(SPIELMODUS, MODUSHINWEIS);
  ALLEELIMINIEREN("Error6");
  TICK();
  TICK();
  EXPECT_EQ(SPIELMODUS, MODUSHAUPTMENUEAUFBAU);
  EXPECT_EQ(UNTERMODUS, HAUPTMENUEBOX);
}

TEST_F(Menue, CancelInTheLanguageScreenRestoresTheStoredLanguage) {
  const char* FAELLE[][2] = {{"[system]\nlanguage = DE\n", "DE"}, {"", "NIL"}};
  for (const auto& FALL : FAELLE) {
    set_config_data(FALL[0], static_cast<int>(std::string(FALL[0]).size()));
    SPRACHE = "EN";
    SPIELMODUS = MODUSSPRACHE;
    TASTENLAENGE[ABBRUCHTASTE] = 0;
    TICK({ABBRUCHTASTE});
    EXPECT_EQ(SPRACHE, FALL[1]);
    EXPECT_EQ(SPIELMODUS, MODUSOPTIONENAUFBAU);
  }
}

// ---- Start-up ----

TEST_F(Menue, StoredLanguageNilInAnyCaseLeadsToTheLanguageChoice) {
  for (const char* CODE : {"nil", "NiL", ""}) {
    SPRACHE = CODE;
    SPIELMODUS = MODUSHOCHFAHREN;
    UNTERMODUS = HOCHFAHRENSPRACHE;
    SUBSTATUS = SUBSTATUSANFANG;
    EINSTELLUNGENSC();
    EXPECT_EQ(SUBSTATUS, SUBSTATUSFRAGE) << CODE;
    EXPECT_EQ(UNTERMODUS, HOCHFAHRENSPRACHE) << CODE;
  }
  SPRACHE = "EN";
  SUBSTATUS = SUBSTATUSANFANG;
  EINSTELLUNGENSC();
  EXPECT_EQ(UNTERMODUS, HOCHFAHRENBILDMODUS) << "a valid stored language skips the choice";
}

TEST_F(Menue, FirstRunAsksForTheDisplayModeOnce) {
  SPIELMODUS = MODUSHOCHFAHREN;
  UNTERMODUS = HOCHFAHRENBILDMODUS;
  SUBSTATUS = SUBSTATUSANFANG;
  EINSTELLUNGENSC();
  EXPECT_EQ(SUBSTATUS, SUBSTATUSFRAGE);
  EXPECT_EQ(VOLLBILD, 0);
  ASSERT_NE(TEXTBOXPRUEFEN("Bildmodus"), nullptr);
  ASSERT_EQ(AUSWAHLERGEBNIS.size(), 2u);
  EXPECT_TRUE(FUNKTIONAUFRUFEN(AUSWAHLERGEBNIS[1], 1));
  EXPECT_EQ(VOLLBILD, 1);

  TBLABBAUEN();
  const char EINSTELLUNG[] = "[screen]\nfullscreen = 1\n";
  set_config_data(EINSTELLUNG, sizeof EINSTELLUNG - 1);
  SUBSTATUS = SUBSTATUSANFANG;
  EINSTELLUNGENSC();
  EXPECT_EQ(UNTERMODUS, HOCHFAHRENENDE) << "an answer in the settings file skips the question";
  EXPECT_EQ(TEXTBOXPRUEFEN("Bildmodus"), nullptr);
}

TEST_F(Menue, NoGraphicsModeAtAllEndsTheProgram) {
  FENSTERBREITE = 800;
  FENSTERHOEHE = 600;
  EXPECT_EQ(GRAFIKMODUSSETZEN(), -1);
  EXPECT_TRUE(SPIELBEENDEN);
  EXPECT_EQ(FENSTERBREITE, 800) << "nothing is changed when no mode works";
  EXPECT_EQ(VOLLBILD, 0);
}

// ---- Layout: in every language each box inside the picture and clear of its neighbours, its text
// inside it, and the arrows beside the boxes, not on them ----

// The frame tiles of a box are 8 px: what is written in a box stays inside them.
constexpr int32_t RAHMEN = 8;

struct RECHTECK {
  int32_t X, Y, W, H;
  std::string NAME;
  bool ENTHAELT(int32_t PX, int32_t PY) const { return PX >= X && PX < X + W && PY >= Y && PY < Y + H; }
  bool UEBERLAPPT(const RECHTECK& B) const { return X < B.X + B.W && B.X < X + W && Y < B.Y + B.H && B.Y < Y + H; }
};

// The framed boxes on screen (a box without a frame lies in another's, as the highscore lines do).
std::vector<RECHTECK> GERAHMTEBOXEN() {
  std::vector<RECHTECK> LISTE;
  for (TBZEIGER E = TBKOPF; E != nullptr; E = E->NAECHSTE) {
    const TBTYP& B = E->TEXTBOX;
    if (B.BOXTILES != nullptr && (B.STATUS == BOXLAEUFT || B.STATUS == BOXANGEHALTEN))
      LISTE.push_back({B.XZIEL, B.YZIEL, B.BREITE, B.HOEHE, B.NAME});
  }
  return LISTE;
}

class Layout : public Menue, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    Menue::SetUp();
    for (int32_t N : {PFEILBILD, RAHMENBILD})
      if (!GLOBALEGRAFIKEN[N]) GLOBALEGRAFIKEN[N] = load_bitmap(DATENPFAD(GFXDATEIEN[N]).c_str(), nullptr);
    SPRACHE = GetParam();
    FONTLOESCHEN();
    FONTLADEN();
  }
  void TearDown() override {
    Menue::TearDown();
    FONTLOESCHEN();
    HAUPTFONT = font;
  }
  // The frame drawn by DISPLAY over black, with the arrows hidden or shown.
  static void ZEICHNEN(void (*DISPLAY)(), bool PFEILE) {
    clear_to_color(SPIELBILDSCHIRM, makecol(0, 0, 0));
    PFEILTIMER = PFEILE ? 26 : 0;
    DISPLAY();
  }
  // The boxes lie inside the picture and apart, at least LUECKE pixels between their frames (frames
  // that touch read as one shared border); everything drawn lies inside a box, except the arrows, which lie beside them,
  // whole: beside the boxes, or, on screens whose lines stand in boxes (PFEILEIMINNERN), beside the
  // lines inside a box's frame.
  void PRUEFEN(const std::string& WO, void (*DISPLAY)(), int32_t LUECKE = BOXABSTAND, bool PFEILEIMINNERN = false) {
    const std::vector<RECHTECK> BOXEN = GERAHMTEBOXEN();
    ASSERT_FALSE(BOXEN.empty()) << WO;
    for (size_t I = 0; I < BOXEN.size(); I++) {
      const RECHTECK& A = BOXEN[I];
      EXPECT_TRUE(A.X >= 0 && A.Y >= 0 && A.X + A.W <= SPIELBREITE && A.Y + A.H <= SPIELHOEHE)
          << WO << ": " << A.NAME << " leaves the picture";
      const RECHTECK MITRAND = {A.X - LUECKE, A.Y - LUECKE, A.W + 2 * LUECKE, A.H + 2 * LUECKE, A.NAME};
      for (size_t J = I + 1; J < BOXEN.size(); J++)
        EXPECT_FALSE(MITRAND.UEBERLAPPT(BOXEN[J]))
            << WO << ": " << A.NAME << " (" << A.Y << "+" << A.H << ") overlaps " << BOXEN[J].NAME << " ("
            << BOXEN[J].Y << "+" << BOXEN[J].H << ")" << (LUECKE > 0 ? " or lies closer than the gap" : "");
    }
    auto INEINERBOX = [&BOXEN](int32_t X, int32_t Y) {
      for (const RECHTECK& B : BOXEN)
        if (B.ENTHAELT(X, Y)) return true;
      return false;
    };
    auto IMINNERN = [&BOXEN](int32_t X, int32_t Y) {
      for (const RECHTECK& B : BOXEN)
        if (RECHTECK{B.X + RAHMEN, B.Y + RAHMEN, B.W - 2 * RAHMEN, B.H - 2 * RAHMEN, B.NAME}.ENTHAELT(X, Y)) return true;
      return false;
    };
    ZEICHNEN(DISPLAY, false);
    BITMAP* OHNEPFEILE = create_bitmap(SPIELBREITE, SPIELHOEHE);
    blit(SPIELBILDSCHIRM, OHNEPFEILE, 0, 0, 0, 0, SPIELBREITE, SPIELHOEHE);
    int32_t DRAUSSEN = 0;
    for (int32_t Y = 0; Y < SPIELHOEHE; Y++)
      for (int32_t X = 0; X < SPIELBREITE; X++)
        if ((getpixel(SPIELBILDSCHIRM, X, Y) & 0xFFFFFF) != 0 && !INEINERBOX(X, Y)) DRAUSSEN++;
    EXPECT_EQ(DRAUSSEN, 0) << WO << ": pixels drawn outside every box";
    ZEICHNEN(DISPLAY, true);
    int32_t PFEILPUNKTE = 0, AUFBOX = 0;
    for (int32_t Y = 0; Y < SPIELHOEHE; Y++)
      for (int32_t X = 0; X < SPIELBREITE; X++)
        if (getpixel(SPIELBILDSCHIRM, X, Y) != getpixel(OHNEPFEILE, X, Y)) {
          PFEILPUNKTE++;
          AUFBOX += PFEILEIMINNERN ? !IMINNERN(X, Y) : INEINERBOX(X, Y);
        }
    destroy_bitmap(OHNEPFEILE);
    EXPECT_EQ(AUFBOX, 0) << WO << (PFEILEIMINNERN ? ": arrow pixels on a frame or outside the boxes" : ": arrow pixels on a box");
    // Both arrows whole: as many pixels as the arrow picture has, twice (none are cut off).
    BITMAP* PFEIL = GLOBALEGRAFIKEN[PFEILBILD];
    int32_t SICHTBAR = 0;
    for (int32_t Y = 0; Y < PFEIL->h; Y++)
      for (int32_t X = 0; X < PFEIL->w; X++) SICHTBAR += getpixel(PFEIL, X, Y) != MASK_COLOR_32;
    if (PFEILPUNKTE > 0) {
      EXPECT_EQ(PFEILPUNKTE, 2 * SICHTBAR) << WO << ": the arrows are cut off";
    }
  }
};

TEST_P(Layout, LevelSelectOfEveryGameType) {
  for (int32_t TYP : {SPIELTYPENDLOS, SPIELTYPVIERZIG, SPIELTYPZWEIMINUTEN}) {
    LEVELAUSWAHLOEFFNEN(TYP);
    TICK();
    const int32_t ZEILEN = TYP == SPIELTYPVIERZIG ? 4 : 3;  // the forty-line game has a start height
    // Its four boxes and the table fill the picture: there they stand a pixel apart, elsewhere a gap.
    const int32_t LUECKE = TYP == SPIELTYPVIERZIG ? 1 : BOXABSTAND;
    for (int32_t ZEILE = 0; ZEILE < ZEILEN; ZEILE++) {
      MENUEAUSWAHL = ZEILE;
      PRUEFEN(std::string(GetParam()) + " level select type " + std::to_string(TYP) + " line " + std::to_string(ZEILE),
              LEVELAUSWAHLBC, LUECKE);
    }
    // Start and back both in their box: one pixel lower and the box showed start alone.
    TBTYPZEIGER STARTBOX = TEXTBOXPRUEFEN("LevelauswahlMenue3");
    ASSERT_NE(STARTBOX, nullptr);
    TEXTFORMATIEREN(HAUPTFONT, "[align=1]" + STRINGLISTE[1] + "[break]" + STRINGLISTE[2], 320, 240, 0);
    EXPECT_GE(STARTBOX->HOEHE, VERWENDETEHOEHE + 19) << GetParam() << " type " << TYP;
    TBLABBAUEN();
  }
}

// The title, the instructions of every line, typed out in full, and the menu of the game types; with
// the game's own keys and with the keys of other games, whose names the game types' instructions give.
TEST_P(Layout, GameModeMenuWithTheInstructionsOfEveryLine) {
  for (const int32_t* TASTEN : {TASTENVORGABE, TASTENANDERERSPIELE}) {
    for (int32_t N = 0; N <= AKTIONSANZAHL; N++) TASTENKONFIG[N] = TASTEN[N];
    const std::string WO = std::string(GetParam()) + (TASTEN == TASTENVORGABE ? " " : " other games' keys ");
    TBLABBAUEN();
    SPIELMODUS = MODUSSPIELMODUSAUFBAU;
    for (int32_t I = 0; I < 4; ++I) TICK();
    ASSERT_EQ(SPIELMODUS, MODUSSPIELMODUS);
    for (int32_t ZEILE = SPIELMODUSENDLOS; ZEILE <= SPIELMODUSZURUECK; ZEILE++) {
      if (ZEILE > SPIELMODUSENDLOS) DRUECKEN(RUNTERTASTE);
      for (int32_t I = 0; I < 300; ++I) TICK();
      PRUEFEN(WO + "game-mode menu line " + std::to_string(ZEILE), [] { TEXTBOXLISTE(SPIELBILDSCHIRM, 1); });
      // The instructions' own box lies inside their frame, and their whole text inside the box, on
      // one page: the description and, for a game type, the keys under it.
      TBTYPZEIGER TEXT = TEXTBOXPRUEFEN("Anleitung"), RAHMEN = TEXTBOXPRUEFEN("AnleitungHintergrund");
      ASSERT_TRUE(TEXT != nullptr && RAHMEN != nullptr);
      EXPECT_TRUE(TEXT->YZIEL >= RAHMEN->YZIEL && TEXT->YZIEL + TEXT->HOEHE <= RAHMEN->YZIEL + RAHMEN->HOEHE)
          << WO << "line " << ZEILE;
      const std::string GANZ = TEXTFORMATIEREN(TEXT->FONT_, SPIELMODUSTEXT[ZEILE], TEXT->BREITE - 18, 10000, 0);
      EXPECT_LE(VERWENDETEHOEHE, TEXT->HOEHE - 20) << WO << "line " << ZEILE << ": " << LESBAR(GANZ);
      if (ZEILE < SPIELTYPANZAHL) {
        const std::string BESCHREIBUNG = SPRACHTEXT(ZEILE == SPIELMODUSENDLOS    ? TXTANLEITUNGENDLOS
                                                    : ZEILE == SPIELMODUSVIERZIG ? TXTANLEITUNGVIERZIG
                                                                                 : TXTANLEITUNGZWEIMINUTEN);
        EXPECT_EQ(SPIELMODUSTEXT[ZEILE].rfind(BESCHREIBUNG, 0), 0u) << WO << "line " << ZEILE << ": the text is whole";
        EXPECT_NE(SPIELMODUSTEXT[ZEILE].find(SPRACHTEXT(TXTTASTENHILFEPAUSE)), std::string::npos)
            << WO << "line " << ZEILE << ": the keys are named";
      }
    }
  }
  for (int32_t N = 0; N <= AKTIONSANZAHL; N++) TASTENKONFIG[N] = TASTENVORGABE[N];
}

// The title, the two columns of lines with their values and the keep-or-discard box, the cursor on
// every line.
TEST_P(Layout, SettingsScreen) {
  SPIELMODUS = MODUSOPTIONENAUFBAU;
  UNTERMODUS = MODUSANFANG;
  for (int32_t I = 0; I < 4; ++I) TICK();
  ASSERT_EQ(SPIELMODUS, MODUSOPTIONEN);
  for (int32_t I = 0; I < 300; ++I) TICK();
  for (int32_t ZEILE = 0; ZEILE < MENUEZEILEN; ZEILE++) {
    MENUEAUSWAHL = ZEILE;
    PRUEFEN(std::string(GetParam()) + " settings line " + std::to_string(ZEILE), [] {
      TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
      OPTIONENBC();
    });
  }
}

// The pause box hides the well's content and must fit inside it.
TEST_P(Layout, PauseBoxInsideTheWell) {
  SPIELMODUS = MODUSSPIELEN;
  SPIELPAUSIEREN();
  TICK();
  TICK();
  TBTYPZEIGER BOX = TEXTBOXPRUEFEN("Pause");
  ASSERT_NE(BOX, nullptr);
  EXPECT_GE(BOX->XZIEL, 120) << GetParam();
  EXPECT_LE(BOX->XZIEL + BOX->BREITE, 200) << GetParam();
  EXPECT_GE(BOX->YZIEL, 40) << GetParam();
  EXPECT_LE(BOX->YZIEL + BOX->HOEHE, 200) << GetParam();
  PRUEFEN(std::string(GetParam()) + " pause", [] { TEXTBOXLISTE(SPIELBILDSCHIRM, 1); });
}

// The game-over box stands in the well, over the field's grey rows, and must fit inside it as the
// pause box does: a long text ("Fin de la partida") laid out on one line ran over the side columns.
TEST_P(Layout, GameOverBoxInsideTheWell) {
  SPIELMODUS = MODUSVERLOREN;
  UNTERMODUS = SPIELENDEANFANG;
  TBTYPZEIGER BOX = nullptr;
  for (int32_t I = 0; I < 200 && BOX == nullptr; ++I) {
    VERLORENSC();
    BOX = TEXTBOXPRUEFEN("GameOver");
  }
  ASSERT_NE(BOX, nullptr);
  for (int32_t I = 0; I < 100; ++I) TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  EXPECT_GE(BOX->XZIEL, 120) << GetParam();
  EXPECT_LE(BOX->XZIEL + BOX->BREITE, 200) << GetParam();
  EXPECT_GE(BOX->YZIEL, 40) << GetParam();
  EXPECT_LE(BOX->YZIEL + BOX->HOEHE, 200) << GetParam();
  TEXTFORMATIEREN(BOX->FONT_, SPRACHTEXT(TXTSPIELENDE), BOX->BREITE - 18, 10000, 0);
  EXPECT_LE(VERWENDETEHOEHE + 19, BOX->HOEHE) << GetParam() << ": the whole text in the box";
  PRUEFEN(std::string(GetParam()) + " game over", [] { TEXTBOXLISTE(SPIELBILDSCHIRM, 1); });
}

// The results screen of every game type with a new best score: title, table, score and name entry.
TEST_P(Layout, ResultsTableWithANewScore) {
  for (int32_t TYP : {SPIELTYPENDLOS, SPIELTYPVIERZIG, SPIELTYPZWEIMINUTEN}) {
    SPIELTYP = TYP;
    PUNKTZAHL = 999999;
    HIGHSCOREAUFBAUSC();
    for (int32_t I = 0; I < 300; ++I) TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
    PRUEFEN(std::string(GetParam()) + " results type " + std::to_string(TYP), [] {
      PFEILTIMER = 0;  // this screen has no arrows; the timer blinks the name's cursor, inside its box
      TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
      HIGHSCOREBC();
    });
    TBLABBAUEN();
  }
}

// The lines written over the boxes of a screen: each one inside the frame of the box it starts in, so
// that none stands on a frame or runs into the next box.
void ZEILENINIHRERBOX(const std::string& WO, int32_t ANZAHL, std::string (*TEXT)(int32_t)) {
  const std::vector<RECHTECK> BOXEN = GERAHMTEBOXEN();
  for (int32_t ZEILE = 0; ZEILE < ANZAHL; ZEILE++) {
    const VEKTOR& P = MENUEPOS[ZEILE].POSITION;
    const RECHTECK ZEILENFLAECHE = {P.X, P.Y, text_length(HAUPTFONT, TEXT(ZEILE).c_str()), text_height(HAUPTFONT),
                                    TEXT(ZEILE)};
    const RECHTECK* HEIMAT = nullptr;
    for (const RECHTECK& B : BOXEN)
      if (B.ENTHAELT(P.X, P.Y)) HEIMAT = &B;
    ASSERT_NE(HEIMAT, nullptr) << WO << ": line " << ZEILE << " \"" << ZEILENFLAECHE.NAME << "\" lies in no box";
    EXPECT_TRUE(ZEILENFLAECHE.X >= HEIMAT->X + RAHMEN && ZEILENFLAECHE.Y >= HEIMAT->Y + RAHMEN &&
                ZEILENFLAECHE.X + ZEILENFLAECHE.W <= HEIMAT->X + HEIMAT->W - RAHMEN &&
                ZEILENFLAECHE.Y + ZEILENFLAECHE.H <= HEIMAT->Y + HEIMAT->H - RAHMEN)
        << WO << ": line " << ZEILE << " \"" << ZEILENFLAECHE.NAME << "\" at " << ZEILENFLAECHE.X << "," << ZEILENFLAECHE.Y
        << " is not inside the frame of " << HEIMAT->NAME;
  }
}

// The controls screen: title, keyboard panel, gamepad panel and the way back, the cursor on every
// line, each line's text and arrows inside its panel, the panels a gap apart.
TEST_P(Layout, ControlsScreen) {
  SPIELMODUS = MODUSSTEUERUNGAUFBAU;
  STEUERUNGAUFBAUSC();
  for (int32_t I = 0; I < 300; ++I) TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  for (int32_t ZEILE = TASTENZEILE; ZEILE <= ZURUECKZEILE; ZEILE++) {
    MENUEAUSWAHL = ZEILE;
    const std::string WO = std::string(GetParam()) + " controls line " + std::to_string(ZEILE);
    PRUEFEN(WO, [] {
      TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
      STEUERUNGBC();
    }, BOXABSTAND, true);
    ZEILENINIHRERBOX(WO, ZURUECKZEILE + 1, STEUERUNGSZEILENTEXT);
  }
}

// The handling screen: title, the values, the help of the highlighted line and the presets with the
// way back, the cursor on every line.
TEST_P(Layout, HandlingScreen) {
  SPIELMODUS = MODUSHANDHABUNGAUFBAU;
  HANDHABUNGAUFBAUSC();
  for (int32_t I = 0; I < 300; ++I) TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  for (int32_t ZEILE = 0; ZEILE < HANDHABUNGZEILENANZAHL; ZEILE++) {
    MENUEAUSWAHL = ZEILE;
    const std::string WO = std::string(GetParam()) + " handling line " + std::to_string(ZEILE);
    PRUEFEN(WO, [] {
      TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
      HANDHABUNGBC();
    }, BOXABSTAND, true);
    ZEILENINIHRERBOX(WO, HANDHABUNGZEILENANZAHL, HANDHABUNGSZEILENTEXT);
  }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Layout, ::testing::Values("EN", "DE", "FR", "ES", "IT", "PT"));

}  // namespace
