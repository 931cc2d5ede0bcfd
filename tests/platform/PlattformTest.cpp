// The platform edge: data paths, file tests, listings and the message box after shut-down.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/RahmenHilfen.h"
#include "platform/Plattform.h"

namespace {

// Has to run before RueckstricheWerdenZuSchraegstrichen, which sets the folder to /spiel and
// leaves it there; GoogleTest runs the tests of a suite in the order they are defined unless told
// to shuffle.
TEST(Plattform, ProgrammordnerIstDerOrdnerDesProgramms) {
  std::string ORDNER = PROGRAMMORDNER();
  ASSERT_FALSE(ORDNER.empty());
  EXPECT_EQ(ORDNER.back(), '/');
  // Joined without a separator, so it relies on the trailing slash checked above. The test binary
  // must be called test_plattform.
  EXPECT_TRUE(DATEIEXISTIERT(ORDNER + "test_plattform"));
}

TEST(Plattform, RueckstricheWerdenZuSchraegstrichen) {
  EXPECT_EQ(PFADUMSETZEN("graphics\\custom\\a b.tga"), "graphics/custom/a b.tga");
  EXPECT_EQ(PFADUMSETZEN("settings.ini"), "settings.ini");
  // Given without a final slash, the folder gains one; given with one, as further down, it does
  // not get a second.
  PROGRAMMORDNERSETZEN("/spiel");
  EXPECT_EQ(PROGRAMMORDNER(), "/spiel/");
  EXPECT_EQ(DATENPFAD("language\\langEN.lng"), "/spiel/language/langEN.lng");
  PROGRAMMORDNERSETZEN("/spiel/");
  EXPECT_EQ(PROGRAMMORDNER(), "/spiel/");
}

TEST(Plattform, DateiExistiertNurFuerDateien) {
  std::string ORDNER = NEUERORDNER();
  DATEISCHREIBEN(ORDNER + "da.txt", "x");
  mkdir((ORDNER + "unter").c_str(), 0700);
  EXPECT_TRUE(DATEIEXISTIERT(ORDNER + "da.txt"));
  EXPECT_FALSE(DATEIEXISTIERT(ORDNER + "fehlt.txt"));
  EXPECT_FALSE(DATEIEXISTIERT(ORDNER + "unter"));
  // Cuts the final slash off ORDNER and joins with a backslash instead. On Linux a backslash is an
  // ordinary character in a name, so this only holds if DATEIEXISTIERT converts the path itself.
  EXPECT_TRUE(DATEIEXISTIERT(ORDNER.substr(0, ORDNER.size() - 1) + "\\da.txt"));
}

TEST(Plattform, ListeInVerzeichnisreihenfolge) {
  std::string ORDNER = NEUERORDNER();
  // The first three match lang*.lng, langFR.LNG only if case is ignored. The others each miss in
  // one way: wrong ending, wrong beginning, something after the ending. The folder langOrdner.lng
  // fits the pattern but must be left out as well.
  const char* NAMEN[] = {"langEN.lng", "langDE.lng", "langFR.LNG", "lang.txt", "readme.lng", "langX.lng.bak"};
  for (const char* NAME : NAMEN) DATEISCHREIBEN(ORDNER + NAME, "x");
  mkdir((ORDNER + "langOrdner.lng").c_str(), 0700);
  // The order the directory itself returns, filtered by hand.
  std::vector<std::string> ERWARTET;
  // readdir promises no particular order, so the expected list is read from the same unchanged
  // folder instead of being written down sorted.
  DIR* VERZEICHNIS = opendir(ORDNER.c_str());
  while (struct dirent* E = readdir(VERZEICHNIS)) {
    std::string N = E->d_name;
    if (N == "langEN.lng" || N == "langDE.lng" || N == "langFR.LNG") ERWARTET.push_back(N);
  }
  closedir(VERZEICHNIS);
  std::string MUSTER = ORDNER + "lang*.lng";
  // The whole pattern gets backslashes, folder part included, while the names expected back carry
  // no folder.
  std::replace(MUSTER.begin(), MUSTER.end(), '/', '\\');
  EXPECT_EQ(DATEIENAUFLISTEN(MUSTER), ERWARTET);
  EXPECT_EQ(DATEIENAUFLISTEN(ORDNER + "lang??.lng").size(), 3u);
  EXPECT_TRUE(DATEIENAUFLISTEN(ORDNER + "fehlt/*.lng").empty());
  EXPECT_TRUE(DATEIENAUFLISTEN(ORDNER + "*.ogg").empty());
}

TEST(Plattform, DateiWirdInEinemSchrittErsetzt) {
  std::string ORDNER = NEUERORDNER();
  DATEISCHREIBEN(ORDNER + "highscores.dat", "alt");
  // The length 12 is given because a string built from the literal alone would end at the null
  // byte, after 3 characters.
  EXPECT_TRUE(DATEIERSETZEN(ORDNER + "highscores.dat", std::string("neu\0mit Null", 12)));
  EXPECT_EQ(DATEILESEN(ORDNER + "highscores.dat"), std::string("neu\0mit Null", 12));
  EXPECT_FALSE(DATEIEXISTIERT(ORDNER + "highscores.dat.tmp"));
  EXPECT_TRUE(DATEIERSETZEN(ORDNER + "leer.dat", ""));
  EXPECT_TRUE(DATEIEXISTIERT(ORDNER + "leer.dat"));
  EXPECT_FALSE(DATEIERSETZEN(ORDNER + "fehlt/highscores.dat", "x"));
  // A folder in the way: the rename fails and nothing is left behind.
  mkdir((ORDNER + "ordner.dat").c_str(), 0700);
  EXPECT_FALSE(DATEIERSETZEN(ORDNER + "ordner.dat", "x"));
  EXPECT_FALSE(DATEIEXISTIERT(ORDNER + "ordner.dat.tmp"));
}

// Sorted, since directory_iterator gives no fixed order; links and folders are listed like files.
std::vector<std::string> ORDNERINHALT(const std::string& ORDNER) {
  std::vector<std::string> NAMEN;
  for (const auto& E : std::filesystem::directory_iterator(ORDNER)) NAMEN.push_back(E.path().filename().string());
  std::sort(NAMEN.begin(), NAMEN.end());
  return NAMEN;
}

// What was planted at the name the save once used for its new file is never written through or in
// the way: a link to a file outside the folder, a folder. The replaced file keeps its mode, and
// nothing is left beside it.
TEST(Plattform, ErsetzenSchreibtNieDurchEinenGelegtenLink) {
  const std::string ORDNER = NEUERORDNER(), AUSSEN = NEUERORDNER();
  DATEISCHREIBEN(AUSSEN + "opfer", "fremd");
  DATEISCHREIBEN(ORDNER + "highscores.dat", "alt");
  // 0604 is a mode a newly created file would not get under a usual umask, so finding it again
  // below shows that it was carried over.
  ASSERT_EQ(chmod((ORDNER + "highscores.dat").c_str(), 0604), 0);
  ASSERT_EQ(symlink((AUSSEN + "opfer").c_str(), (ORDNER + "highscores.dat.tmp").c_str()), 0);
  ASSERT_EQ(mkdir((ORDNER + "settings.ini.tmp").c_str(), 0700), 0);
  // Repeated so that anything one save leaves behind would meet the next; the last round writes
  // "neu2".
  for (int MAL = 0; MAL < 3; ++MAL) {
    EXPECT_TRUE(DATEIERSETZEN(ORDNER + "highscores.dat", "neu" + std::to_string(MAL)));
    EXPECT_TRUE(DATEIERSETZEN(ORDNER + "settings.ini", "[game]\n"));
  }
  EXPECT_EQ(DATEILESEN(AUSSEN + "opfer"), "fremd");
  EXPECT_EQ(DATEILESEN(ORDNER + "highscores.dat"), "neu2");
  struct stat INFO;
  ASSERT_EQ(stat((ORDNER + "highscores.dat").c_str(), &INFO), 0);
  // The mask drops the file type bits, which st_mode also holds.
  EXPECT_EQ(INFO.st_mode & 07777, 0604u);
  EXPECT_EQ(ORDNERINHALT(ORDNER),
            (std::vector<std::string>{"highscores.dat", "highscores.dat.tmp", "settings.ini", "settings.ini.tmp"}));
}

// Missing and unreadable are told apart, and nothing in the file's place makes the reading wait.
TEST(Plattform, LesenTrenntFehlendVonUnlesbar) {
  const std::string ORDNER = NEUERORDNER();
  DATEISCHREIBEN(ORDNER + "da", std::string("a\0b", 3));
  // One byte more than the limit of 100 passed below: the file counts as unreadable and is not cut
  // to fit.
  DATEISCHREIBEN(ORDNER + "gross", std::string(101, 'x'));
  mkdir((ORDNER + "ordner").c_str(), 0700);
  // A plain blocking open of a pipe for reading waits until someone opens it for writing, and
  // nobody does here.
  ASSERT_EQ(mkfifo((ORDNER + "rohr").c_str(), 0600), 0);
  ASSERT_EQ(symlink((ORDNER + "fehlt").c_str(), (ORDNER + "toterlink").c_str()), 0);
  struct FALL {
    const char* NAME;
    DATEILAGE LAGE;
    std::string INHALT;
  };
  // A link to nothing counts as missing, but "da/unter", which uses a file as a folder, counts as
  // unreadable.
  const FALL FAELLE[] = {
      {"da", DATEIGELESEN, std::string("a\0b", 3)}, {"fehlt", DATEIFEHLT, ""},   {"toterlink", DATEIFEHLT, ""},
      {"gross", DATEIUNLESBAR, ""},                  {"ordner", DATEIUNLESBAR, ""}, {"rohr", DATEIUNLESBAR, ""},
      {"da/unter", DATEIUNLESBAR, ""},
  };
  for (const FALL& F : FAELLE) {
    // Filled beforehand so that a failed read which leaves the old content in place is noticed.
    std::string INHALT = "vorher";
    EXPECT_EQ(DATEILESEN(ORDNER + F.NAME, 100, INHALT), F.LAGE) << F.NAME;
    EXPECT_EQ(INHALT, F.INHALT) << F.NAME;
  }
}

// The main loop's sleep ends at the point it was given, never before; a point passed returns at once.
TEST(Uhr, SchlafenBisZumZeitpunkt) {
  // UHRZEIT counts nanoseconds, so 30 * MS is 30,000,000. The upper bounds are wide to allow for a
  // busy machine.
  const int64_t MS = 1000000;
  const int64_t ANFANG = UHRZEIT();
  SCHLAFENBIS(ANFANG + 30 * MS);
  const int64_t GESCHLAFEN = UHRZEIT() - ANFANG;
  EXPECT_GE(GESCHLAFEN, 30 * MS);
  EXPECT_LT(GESCHLAFEN, 1000 * MS);
  const int64_t VORHER = UHRZEIT();
  SCHLAFENBIS(VORHER - 5000 * MS);
  EXPECT_LT(UHRZEIT() - VORHER, 500 * MS);
}

// Runs NACHRICHTANZEIGEN with a stand-in for xmessage that records its arguments and ends with CODE.
std::string MITERSATZDIALOG(const std::string& TEXT, int CODE, std::string& FEHLERAUSGABE) {
  std::string ORDNER = NEUERORDNER();
  // The script ends every argument with "|" and writes them to "args" beside itself, which makes
  // the argument boundaries visible.
  DATEISCHREIBEN(ORDNER + "xmessage",
                 "#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\"; done > \"$(dirname \"$0\")/args\"\nexit " +
                     std::to_string(CODE) + "\n");
  chmod((ORDNER + "xmessage").c_str(), 0700);
  std::string ALTERPFAD = getenv("PATH") ? getenv("PATH") : "";
  std::string ALTEANZEIGE = getenv("DISPLAY") ? getenv("DISPLAY") : "";
  setenv("PATH", (ORDNER + ":" + ALTERPFAD).c_str(), 1);
  setenv("DISPLAY", ":77", 1);
  testing::internal::CaptureStderr();
  NACHRICHTANZEIGEN(TEXT);
  FEHLERAUSGABE = testing::internal::GetCapturedStderr();
  setenv("PATH", ALTERPFAD.c_str(), 1);
  setenv("DISPLAY", ALTEANZEIGE.c_str(), 1);
  return DATEILESEN(ORDNER + "args");
}

TEST(Nachricht, DialogBekommtDenTextAlsEinArgument) {
  // Blanks, quotes, a line break, $HOME, a semicolon and backquotes would be split or expanded if
  // a shell saw the text.
  const std::string TEXT = "Error 7: Unable to open file:\n\"/tmp/a b/$HOME; rm -rf x`id`.tga\"";
  std::string FEHLERAUSGABE;
  std::string ARGUMENTE = MITERSATZDIALOG(TEXT, 0, FEHLERAUSGABE);
  EXPECT_EQ(ARGUMENTE, "-buttons|OK:0|-default|OK|-center|" + TEXT + "|");
  EXPECT_EQ(FEHLERAUSGABE, "");
}

TEST(Nachricht, TextMitBindestrichIstKeineOption) {
  // The blank expected in front of the text keeps xmessage from reading "-geometry" as an option.
  std::string FEHLERAUSGABE;
  EXPECT_EQ(MITERSATZDIALOG("-geometry 1x1", 0, FEHLERAUSGABE),
            "-buttons|OK:0|-default|OK|-center| -geometry 1x1|");
}

TEST(Nachricht, MisslungenerDialogFaelltAufFehlerausgabeZurueck) {
  std::string FEHLERAUSGABE;
  // Exit code 1 stands for a dialog that failed, so the text must still reach the error output,
  // with a line break added.
  MITERSATZDIALOG("Error 1", 1, FEHLERAUSGABE);
  EXPECT_EQ(FEHLERAUSGABE, "Error 1\n");
}

TEST(Nachricht, OhneAnzeigeAufDieFehlerausgabe) {
  std::string ALTEANZEIGE = getenv("DISPLAY") ? getenv("DISPLAY") : "";
  unsetenv("DISPLAY");
  testing::internal::CaptureStderr();
  NACHRICHTANZEIGEN("Error 4: No valid language file found.");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error 4: No valid language file found.\n");
  if (!ALTEANZEIGE.empty()) setenv("DISPLAY", ALTEANZEIGE.c_str(), 1);
}

}  // namespace
