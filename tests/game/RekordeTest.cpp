#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "game/ArbeitsordnerHilfe.h"
#include "game/Rekorde.h"
#include "game/TabellenHilfe.h"
#include "platform/Plattform.h"

namespace {

bool GIBTES(const char* PFAD) {
  struct stat INFO;
  return stat(PFAD, &INFO) == 0;
}

// The table as "name ticks/pieces" per place, "-" for an empty one.
std::string ZEITEN() {
  std::string TEXT;
  for (const ZEITEINTRAG& E : ZEITTABELLE) {
    if (!TEXT.empty()) TEXT += " ";
    if (E.TICKS == 0) {
      TEXT += "-";
      continue;
    }
    for (size_t P = 0; P < E.NAME.size(); P += 4) TEXT += E.NAME[P];
    TEXT += ":" + std::to_string(E.TICKS) + "/" + std::to_string(E.STEINE);
  }
  return TEXT;
}

class Rekorde : public ::testing::Test {
 protected:
  void SetUp() override {
    PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
    ORDNER.BETRETEN("rekorde");
    REKORDELEEREN();
  }
  void TearDown() override { ORDNER.VERLASSEN(); }
  // A saved file with one time of Ada and one score of Bo in it.
  std::string GESPEICHERT() {
    ZEITEINFUEGEN({5000, 100, STANDARDLINEDELAY, UTF32("Ada")});
    ZWEIMINUTENTABELLE[0] = {12345, UTF32("Bo")};
    EXPECT_TRUE(REKORDESPEICHERN());
    return DATEILESEN(REKORDNAME);
  }
  // Loads CONTENTS as the file and expects both tables empty and the file as it was.
  void LEERGELESEN(const std::string& INHALT, const char* WAS) {
    SCOPED_TRACE(WAS);
    DATEISCHREIBEN(REKORDNAME, INHALT);
    ZEITEINFUEGEN({1, 4, 0, UTF32("alt")});
    REKORDELADEN();
    EXPECT_EQ(ZEITEN(), "- - - - -");
    EXPECT_EQ(ZWEIMINUTENTABELLE[0].PUNKTZAHL, 0);
    EXPECT_EQ(ZWEIMINUTENTABELLE[0].NAME, LEEREREINTRAG.NAME);
    EXPECT_EQ(DATEILESEN(REKORDNAME), INHALT);
  }
  EIGENERORDNER ORDNER;
};

TEST(Uhrtext, ZeigtMinutenSekundenUndAbgeschnitteneHundertstel) {
  const struct {
    int32_t TICKS;
    const char* TEXT;
  } FAELLE[] = {
      {0, "0:00.00"},      {1, "0:00.01"},       {2, "0:00.03"},          {59, "0:00.98"},
      {60, "0:01.00"},     {61, "0:01.01"},      {3599, "0:59.98"},       {3600, "1:00.00"},
      {7199, "1:59.98"},   {7200, "2:00.00"},    {35999, "9:59.98"},      {36000, "10:00.00"},
      {-5, "0:00.00"},     {2147483647, "596523:14.11"},
  };
  for (const auto& F : FAELLE) EXPECT_EQ(UHRTEXT(F.TICKS), F.TEXT) << F.TICKS;
}

// Faster first; at the same time fewer pieces; at both the same the older entry stays in front.
TEST_F(Rekorde, ZeitenNachZeitDannSteinenDannAlter) {
  ZEITEINFUEGEN({6000, 110, 81, UTF32("A")});
  ZEITEINFUEGEN({5000, 120, 81, UTF32("B")});
  ZEITEINFUEGEN({6000, 100, 81, UTF32("C")});
  ZEITEINFUEGEN({6000, 110, 81, UTF32("D")});
  EXPECT_EQ(ZEITEN(), "B:5000/120 C:6000/100 A:6000/110 D:6000/110 -");
  EXPECT_EQ(ZEITEINFUEGEN({9000, 200, 81, UTF32("E")}), 4);
  // The table is full: a time equal to the fifth in both does not get in, a faster one pushes it out.
  EXPECT_EQ(ZEITPLATZ(9000, 200), -1);
  EXPECT_EQ(ZEITPLATZ(9000, 199), 4);
  EXPECT_EQ(ZEITEINFUEGEN({4000, 150, 81, UTF32("F")}), 0);
  EXPECT_EQ(ZEITEN(), "F:4000/150 B:5000/120 C:6000/100 A:6000/110 D:6000/110");
  EXPECT_EQ(ZEITEINFUEGEN({7000, 90, 81, UTF32("G")}), -1);
  EXPECT_EQ(ZEITPLATZ(0, 10), -1);
}

TEST_F(Rekorde, GespeichertUndGelesenMitLinedelay) {
  ZEITEINFUEGEN({5000, 100, STANDARDLINEDELAY, UTF32("Ada")});
  ZEITEINFUEGEN({4000, 98, 30, UTF32("Kurt")});
  ZWEIMINUTENTABELLE[0] = {12345, UTF32("Bo")};
  ZWEIMINUTENTABELLE[1] = {99, std::string()};
  ASSERT_TRUE(REKORDESPEICHERN());
  EXPECT_EQ(DATEILESEN(REKORDNAME).size(), 980u);
  REKORDELEEREN();
  REKORDELADEN();
  EXPECT_EQ(ZEITEN(), "Kurt:4000/98 Ada:5000/100 - - -");
  EXPECT_EQ(ZEITTABELLE[0].LINEDELAY, 30);
  EXPECT_EQ(ZEITTABELLE[1].LINEDELAY, STANDARDLINEDELAY);
  EXPECT_EQ(ZEITTABELLE[2].NAME, LEEREREINTRAG.NAME);
  EXPECT_EQ(ZWEIMINUTENTABELLE[0].PUNKTZAHL, 12345);
  EXPECT_EQ(ZWEIMINUTENTABELLE[0].NAME, UTF32("Bo"));
  EXPECT_EQ(ZWEIMINUTENTABELLE[1].NAME, "");  // an empty name is a name
  EXPECT_EQ(ZWEIMINUTENTABELLE[2].PUNKTZAHL, 0);
}

// Loading never writes: a missing file stays missing until a new entry is saved.
TEST_F(Rekorde, FehlendeDateiGibtLeereTabellenUndBleibtFehlend) {
  REKORDELADEN();
  EXPECT_EQ(ZEITEN(), "- - - - -");
  EXPECT_FALSE(GIBTES(REKORDNAME));
  EXPECT_FALSE(GIBTES("highscores.dat"));
}

TEST_F(Rekorde, KurzeBeschaedigteUndFremdeDateienGebenLeereTabellen) {
  const std::string GUT = GESPEICHERT();
  ASSERT_EQ(GUT.size(), 980u);
  auto GEAENDERT = [&](std::initializer_list<std::pair<size_t, char>> BYTES) {
    std::string D = GUT;
    for (const auto& [POS, BYTE] : BYTES) D[POS] = BYTE;
    return D;
  };
  // A damaged file with its checksum made to fit again: only the contents can tell.
  auto NEUGEPRUEFT = [](std::string D) {
    uint32_t CRC = 0xFFFFFFFFu;
    for (size_t I = 0; I + 4 < D.size(); I++) {
      CRC ^= static_cast<uint8_t>(D[I]);
      for (int B = 0; B < 8; B++) CRC = (CRC >> 1) ^ (0xEDB88320u & (0u - (CRC & 1u)));
    }
    CRC = ~CRC;
    for (size_t I = 0; I < 4; I++) D[D.size() - 4 + I] = static_cast<char>((CRC >> (8 * I)) & 0xFF);
    return D;
  };
  LEERGELESEN("", "empty");
  LEERGELESEN(GUT.substr(0, 500), "short");
  LEERGELESEN(GUT.substr(0, 979), "one byte short");
  LEERGELESEN(GUT + '\0', "one byte long");
  LEERGELESEN(std::string(200000, 'x'), "huge");
  LEERGELESEN(GEAENDERT({{100, '\x7F'}}), "a damaged byte");
  LEERGELESEN(GEAENDERT({{0, 'X'}}), "another game's file");
  LEERGELESEN(NEUGEPRUEFT(GEAENDERT({{8, 2}})), "a later version");
  LEERGELESEN(NEUGEPRUEFT(GEAENDERT({{12, 11}})), "another number of records");
  LEERGELESEN(NEUGEPRUEFT(GEAENDERT({{16 + 12, 81}})), "a name longer than 80 bytes");
  LEERGELESEN(NEUGEPRUEFT(GEAENDERT({{16 + 12, 2}})), "half a character");
  LEERGELESEN(NEUGEPRUEFT(GEAENDERT({{16 + 13, 7}})), "a control character in a name");
  LEERGELESEN(NEUGEPRUEFT(GEAENDERT({{16 + 3, '\x80'}})), "a negative time");
  LEERGELESEN(NEUGEPRUEFT(GEAENDERT({{16 + 96, 1}, {16 + 96 + 4, 4}})), "a faster time behind a slower one");
  LEERGELESEN(NEUGEPRUEFT(GEAENDERT({{16 + 192 + 1, 100}, {16 + 192 + 4, 4}})), "a time behind an empty place");
  LEERGELESEN(NEUGEPRUEFT(GEAENDERT({{16 + 4, 2}})), "forty lines in two pieces");
  LEERGELESEN(NEUGEPRUEFT(GEAENDERT({{16 + 6 * 96 + 2, 1}})), "a second score above the first");
  LEERGELESEN(NEUGEPRUEFT(GEAENDERT({{16 + 5 * 96 + 4, 1}})), "pieces in the points table");
  // A real file read back whole, as the check above needs.
  DATEISCHREIBEN(REKORDNAME, NEUGEPRUEFT(GUT));
  REKORDELADEN();
  EXPECT_EQ(ZEITEN(), "Ada:5000/100 - - - -");
}

// A records.dat the player cannot read (no read permission; root runs it as the user nobody) shows
// empty tables and is never saved over: the old times stay. A pipe in its place does not keep the
// start waiting for a writer, and is not saved over either.
TEST_F(Rekorde, EineUnlesbareDateiWirdNieErsetzt) {
  const std::string ALT = GESPEICHERT();
  ASSERT_EQ(chmod(REKORDNAME, 0), 0);
  ASSERT_EQ(chmod(".", 0777), 0);
  auto ALSSPIELER = [] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    REKORDELADEN();
    if (ZEITTABELLE[0].TICKS != 0) _exit(3);
    ZEITEINFUEGEN({3000, 80, STANDARDLINEDELAY, UTF32("Neu")});
    _exit(REKORDESPEICHERN() ? 4 : 0);
  };
  EXPECT_EXIT(ALSSPIELER(), ::testing::ExitedWithCode(0), "");
  ASSERT_EQ(chmod(REKORDNAME, 0600), 0);
  EXPECT_EQ(DATEILESEN(REKORDNAME), ALT);

  ASSERT_EQ(unlink(REKORDNAME), 0);
  ASSERT_EQ(mkfifo(REKORDNAME, 0600), 0);
  auto MITROHR = [] {
    alarm(10);  // a start that waits on the pipe ends here
    REKORDELADEN();
    if (ZEITTABELLE[0].TICKS != 0) _exit(3);
    ZEITEINFUEGEN({3000, 80, STANDARDLINEDELAY, UTF32("Neu")});
    _exit(REKORDESPEICHERN() ? 4 : 0);
  };
  EXPECT_EXIT(MITROHR(), ::testing::ExitedWithCode(0), "");
  struct stat INFO;
  ASSERT_EQ(lstat(REKORDNAME, &INFO), 0);
  EXPECT_TRUE(S_ISFIFO(INFO.st_mode));
}

// A damaged file is replaced by the next save, with only what is in memory.
TEST_F(Rekorde, BeschaedigteDateiWirdBeimNaechstenEintragErsetzt) {
  DATEISCHREIBEN(REKORDNAME, "kaputt");
  REKORDELADEN();
  ZEITEINFUEGEN({3000, 80, STANDARDLINEDELAY, UTF32("Neu")});
  ASSERT_TRUE(REKORDESPEICHERN());
  REKORDELEEREN();
  REKORDELADEN();
  EXPECT_EQ(ZEITEN(), "Neu:3000/80 - - - -");
}

}  // namespace
