// The history of games: its columns, one line per game added without harm to the lines before, and
// lines that are missing, damaged or foreign.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/ArbeitsordnerHilfe.h"
#include "game/SpielLogikTreiber.h"
#include "game/Statistik.h"
#include "game/Verlauf.h"
#include "platform/Plattform.h"

namespace {

std::string DATEIINHALT(const std::string& PFAD) {
  std::ifstream DATEI(PFAD, std::ios::binary);
  std::stringstream TEXT;
  TEXT << DATEI.rdbuf();
  return TEXT.str();
}

void DATEISCHREIBEN(const std::string& PFAD, const std::string& INHALT) {
  std::ofstream(PFAD, std::ios::binary) << INHALT;
}

// Every test in a folder of its own, the game's files in the working directory.
class Verlauf : public ::testing::Test {
 protected:
  void SetUp() override {
    ORDNER.BETRETEN("verlauf");
    ASSERT_EQ(SPIELERDATEI(VERLAUFNAME), VERLAUFNAME);
  }
  void TearDown() override { ORDNER.VERLASSEN(); }
  EIGENERORDNER ORDNER;
};

// A game of the rules: a four from an I into the well, then a lock out.
void KLEINESSPIEL() {
  treiber::NEUESSPIEL(3, SPIELTYPVIERZIG, 2);
  treiber::FELDZEICHNEN({"XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX."});
  treiber::STEINHINSETZEN(ISTEIN, 6, 17, 1);
  treiber::TICK({HARDDROPTASTE});
  ASSERT_GT(treiber::TICKSBIS(PHASEFALLEN), 0);
  treiber::FELDZEICHNEN(std::vector<std::string>(20, "XXXXXXXXX."));
  treiber::STEINHINSETZEN(SSTEIN, 2, -1);
  treiber::TICK({HARDDROPTASTE});
  ASSERT_EQ(treiber::AUSGANG, AUSGANGVERLOREN);
  VERLAUFBEGINNEN();
}

const char* const GUTEZEILE = "2026-12-31T06:15:02+01:00,1,3,2,4000,4,3,86,2,2,0,0,0,0,1,0,0,topout,0,0,0,0,0,4000,0,20";

}  // namespace

TEST(VerlaufSpalten, KopfUndZeileInDerFestenOrdnung) {
  EXPECT_EQ(VERLAUFKOPF(),
            "date,type,start_level,start_height,score,lines,level,ticks,pieces,keys,holds,singles,doubles,triples,"
            "fours,tspins,b2b,end,tspin_zero,tspin_single,tspin_double,tspin_triple,longest_b2b,clear_score,"
            "drop_score,highest_stack");
  KLEINESSPIEL();
  const VERLAUFZEILE Z = SPIELVERLAUFZEILE(VERLAUFAUSGESPIELT, 0);
  // Level 3 and start height 2: a four scores 800 x 5.
  EXPECT_EQ(VERLAUFTEXT(Z).substr(Z.DATUM.size()), std::string(GUTEZEILE).substr(25));
  VERLAUFZEILE GELESEN;
  ASSERT_TRUE(VERLAUFZEILELESEN(VERLAUFTEXT(Z), GELESEN));
  EXPECT_EQ(VERLAUFTEXT(GELESEN), VERLAUFTEXT(Z));
}

TEST(VerlaufSpalten, DatumOrtszeitMitVersatz) {
  const char* ALT = getenv("TZ");
  const std::string ALTETZ = ALT ? ALT : "";
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  EXPECT_EQ(ISOZEIT(1798694102), "2026-12-31T06:15:02+01:00");  // winter
  EXPECT_EQ(ISOZEIT(1782879302), "2026-07-01T06:15:02+02:00");  // summer
  setenv("TZ", "<-0330>3:30", 1);
  tzset();
  EXPECT_EQ(ISOZEIT(1798694102), "2026-12-31T01:45:02-03:30");
  if (ALT)
    setenv("TZ", ALTETZ.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

// What a reader meets in a file that others have touched: each line read or skipped by itself.
TEST(VerlaufSpalten, BeschaedigteUndFremdeZeilen) {
  const std::string G = GUTEZEILE;
  struct FALL {
    std::string ZEILE;
    bool LESBAR;
  } FAELLE[] = {
      {G, true},
      {G + "\r", true},                                     // saved by a Windows editor
      {G + ",17,more,columns", true},                       // a later version's columns
      {G.substr(0, G.find(",0,0,0,0,0,4000")), true},       // an older line that ends after "end"
      {"2026-12-31T05:15:02Z" + G.substr(25), true},        // UTC
      {VERLAUFKOPF(), false},                               // the header
      {"", false},
      {G.substr(0, 40), false},                             // cut off
      {"name,score", false},                                // another program's file
      {G.substr(0, 10) + " " + G.substr(11), false},       // not ISO
      {G.substr(0, 26) + "-1" + G.substr(27), false},       // a negative type
      {G.substr(0, 26) + "x" + G.substr(27), false},
      {G.substr(0, 30) + " 2" + G.substr(31), false},       // a blank in a number
      {G.substr(0, 30) + "99999999999" + G.substr(31), false},  // beyond 32 bits
      {G.substr(0, G.find("topout")) + "lost" + G.substr(G.find("topout") + 6), false},
      {G.substr(0, G.size() - 2), false},                   // the last known column empty
      {G.substr(0, G.find(",0,0,0,0,0,4000")) + ",x", false},
  };
  for (const FALL& F : FAELLE) {
    VERLAUFZEILE Z;
    EXPECT_EQ(VERLAUFZEILELESEN(F.ZEILE, Z), F.LESBAR) << F.ZEILE;
  }
  VERLAUFZEILE Z;
  ASSERT_TRUE(VERLAUFZEILELESEN(G, Z));
  EXPECT_EQ(Z.TYP, 1);
  EXPECT_EQ(Z.PUNKTZAHL, 4000);
  EXPECT_EQ(Z.ENDE, VERLAUFAUSGESPIELT);
  EXPECT_EQ(Z.HOECHSTERSTAPEL, 20);
}

TEST_F(Verlauf, OhneDateiLeerUndDieErsteZeileBringtDenKopf) {
  EXPECT_TRUE(VERLAUFLESEN().empty());
  KLEINESSPIEL();
  ASSERT_TRUE(VERLAUFSCHREIBEN(VERLAUFAUSGESPIELT));
  EXPECT_FALSE(VERLAUFSCHREIBEN(VERLAUFAUSGESPIELT)) << "a game ends once";
  VERLAUFBEGINNEN();
  ASSERT_TRUE(VERLAUFSCHREIBEN(VERLAUFAUFGEGEBEN));
  const std::string INHALT = DATEIINHALT(VERLAUFNAME);
  EXPECT_EQ(INHALT.substr(0, VERLAUFKOPF().size() + 1), VERLAUFKOPF() + "\n");
  const std::vector<VERLAUFZEILE> ZEILEN = VERLAUFLESEN();
  ASSERT_EQ(ZEILEN.size(), 2u);
  EXPECT_EQ(ZEILEN[0].STEINE, 2);
  EXPECT_EQ(ZEILEN[0].PUNKTZAHL, PUNKTZAHL);
  EXPECT_EQ(ZEILEN[0].ENDE, VERLAUFAUSGESPIELT);
  EXPECT_EQ(ZEILEN[1].ENDE, VERLAUFAUFGEGEBEN);
}

// A crash in the middle of a line: the cut line stays as it is and the next game's line starts on a
// line of its own; foreign and damaged lines stay in the file and are skipped.
TEST_F(Verlauf, EineAbgeschnitteneZeileBleibtUndSchadetDerNaechstenNicht) {
  const std::string G = GUTEZEILE;
  const std::string VORHER = VERLAUFKOPF() + "\n" + G + "\nnotes by hand, not a game\n" + G + "\n" + G.substr(0, 33);
  DATEISCHREIBEN(VERLAUFNAME, VORHER);
  EXPECT_EQ(VERLAUFLESEN().size(), 2u);
  KLEINESSPIEL();
  ASSERT_TRUE(VERLAUFSCHREIBEN(VERLAUFZIEL));
  const std::string NACHHER = DATEIINHALT(VERLAUFNAME);
  ASSERT_EQ(NACHHER.substr(0, VORHER.size()), VORHER);
  EXPECT_EQ(NACHHER[VORHER.size()], '\n');
  const std::vector<VERLAUFZEILE> ZEILEN = VERLAUFLESEN();
  ASSERT_EQ(ZEILEN.size(), 3u);
  EXPECT_EQ(ZEILEN[2].ENDE, VERLAUFZIEL);
  EXPECT_EQ(ZEILEN[2].STEINE, 2);
}

// The disk is full halfway through the line: the file goes back to what it was, and the next line
// written when there is room again is whole.
TEST_F(Verlauf, VolleFestplatteLaesstDieDateiWieSieWar) {
  const std::string VORHER = VERLAUFKOPF() + "\n" + GUTEZEILE + "\n";
  DATEISCHREIBEN(VERLAUFNAME, VORHER);
  KLEINESSPIEL();
  struct rlimit ALT;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &ALT), 0);
  struct sigaction OHNE = {}, SIGNALVORHER;
  OHNE.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &OHNE, &SIGNALVORHER);
  struct rlimit ENG = ALT;
  ENG.rlim_cur = VORHER.size() + 20;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &ENG), 0);
  const bool GESCHRIEBEN = VERLAUFSCHREIBEN(VERLAUFZIEL);
  setrlimit(RLIMIT_FSIZE, &ALT);
  sigaction(SIGXFSZ, &SIGNALVORHER, nullptr);
  EXPECT_FALSE(GESCHRIEBEN);
  EXPECT_EQ(DATEIINHALT(VERLAUFNAME), VORHER);
  VERLAUFBEGINNEN();
  ASSERT_TRUE(VERLAUFSCHREIBEN(VERLAUFZIEL));
  EXPECT_EQ(VERLAUFLESEN().size(), 2u);
}

// A replay watched to its end runs the end of a game the player did not begin: no line.
TEST_F(Verlauf, EinAngeseheneSpielSchreibtNichts) {
  KLEINESSPIEL();
  ASSERT_TRUE(VERLAUFSCHREIBEN(VERLAUFZIEL));
  const std::string VORHER = DATEIINHALT(VERLAUFNAME);
  treiber::NEUESSPIEL();
  EXPECT_FALSE(VERLAUFSCHREIBEN(VERLAUFAUSGESPIELT));
  EXPECT_EQ(DATEIINHALT(VERLAUFNAME), VORHER);
}

// A folder where the file should be cannot be written to, and reads as an empty history.
TEST_F(Verlauf, EinOrdnerStattDerDatei) {
  std::filesystem::create_directory(VERLAUFNAME);
  KLEINESSPIEL();
  EXPECT_FALSE(VERLAUFSCHREIBEN(VERLAUFZIEL));
  EXPECT_TRUE(VERLAUFLESEN().empty());
}
