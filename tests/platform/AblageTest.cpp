// Where the game's files lie: beside the program in the game folder, split between the installation and
// the player's folder when installed; the player's folder after version 1.0.0's launcher.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/RahmenHilfen.h"
#include "platform/Plattform.h"

namespace {

// An environment variable set or removed for one test and put back afterwards.
struct UMGEBUNG {
  // The guard works by scope: the constructor changes the process environment, the destructor
  // restores it, and nested guards on one name unwind innermost first.
  std::string NAME;
  // Keeps an unset variable apart from one set to an empty string; ALT is empty in both cases.
  bool WARDA;
  std::string ALT;
  UMGEBUNG(const char* NAME_, const char* WERT) : NAME(NAME_), WARDA(getenv(NAME_) != nullptr) {
    // Copied before setenv, because the pointer from getenv may no longer hold the old value once
    // the variable changes.
    if (WARDA) ALT = getenv(NAME_);
    if (WERT) setenv(NAME_, WERT, 1);
    else unsetenv(NAME_);
  }
  ~UMGEBUNG() {
    if (WARDA) setenv(NAME.c_str(), ALT.c_str(), 1);
    else unsetenv(NAME.c_str());
  }
};

// Creates each prefix that ends before a slash, so "/a/b/c/" makes /a, /a/b and /a/b/c, while
// "/a/b/c" stops at /a/b. The search starts at 1 to pass over the root slash. For a folder that
// exists mkdir just fails and the loop goes on.
void ORDNERMACHEN(const std::string& PFAD) {
  for (size_t S = PFAD.find('/', 1); S != std::string::npos; S = PFAD.find('/', S + 1))
    mkdir(PFAD.substr(0, S).c_str(), 0755);
}

// ORDNER must end in a slash, since the names are appended directly. The folders stay empty.
void DATENORDNERMACHEN(const std::string& ORDNER) {
  for (const char* TEIL : {"graphics/", "sounds/", "music/", "language/"}) ORDNERMACHEN(ORDNER + TEIL);
}

// A tree laid out as Debian installs the game: PREFIX/games/ holds only the program, the data lies in
// PREFIX/share/games/stakkomat/; the player's home is a folder beside it.
struct Ablage : testing::Test {
  // Members are initialised in the order they are declared: the paths build on WURZEL, and HOME
  // below needs HEIM.
  std::string WURZEL = NEUERORDNER();
  std::string PROGRAMM = WURZEL + "usr/games/";
  std::string DATEN = WURZEL + "usr/share/games/stakkomat/";
  std::string HEIM = WURZEL + "home/";
  std::string SPIELER = HEIM + ".local/share/stakkomat/";
  UMGEBUNG HOME{"HOME", HEIM.c_str()};
  // Removed so that a value from the tester's own session cannot move the player's folder away
  // from SPIELER.
  UMGEBUNG XDG{"XDG_DATA_HOME", nullptr};

  void SetUp() override {
    ORDNERMACHEN(PROGRAMM);
    ORDNERMACHEN(HEIM);
    DATENORDNERMACHEN(DATEN);
    // Comes after the folders are made and the environment is set, so that the call meets the
    // finished layout. SPIELER itself does not exist yet.
    PROGRAMMORDNERSETZEN(PROGRAMM);
  }
};

TEST_F(Ablage, DatenUndSpielerdateienNachDerLage) {
  struct FALL {
    const char* PFAD;
    bool SPIELERS;  // installed: in the player's folder, not the installation's
  };
  const FALL FAELLE[] = {
      {"graphics\\Stakko-Main_BG.tga", false}, {"sounds\\Stakko-Lock.wav", false},
      {"music\\Stakko-Menu.ogg", false},       {"language\\langEN.lng", false},
      {"graphics\\custom\\Sky.tga", true},     {"music\\custom\\Lied[loop=0,1,0,0].ogg", true},
  };
  for (const FALL& F : FAELLE) {
    const std::string RELATIV = PFADUMSETZEN(F.PFAD);
    EXPECT_EQ(DATENPFAD(F.PFAD), (F.SPIELERS ? SPIELER : DATEN) + RELATIV) << F.PFAD;
  }
  EXPECT_EQ(SPIELERDATEI("settings.ini"), SPIELER + "settings.ini");
  EXPECT_EQ(SPIELERDATEI("highscores.dat"), SPIELER + "highscores.dat");

  // Data beside the program: everything there, the settings and highscores in the working directory,
  // even with an installation's data folder present.
  DATENORDNERMACHEN(PROGRAMM);
  // Set again because the layout has changed since SetUp: PROGRAMM now has data folders of its
  // own.
  PROGRAMMORDNERSETZEN(PROGRAMM);
  for (const FALL& F : FAELLE) EXPECT_EQ(DATENPFAD(F.PFAD), PROGRAMM + PFADUMSETZEN(F.PFAD)) << F.PFAD;
  EXPECT_EQ(SPIELERDATEI("settings.ini"), "settings.ini");
  EXPECT_EQ(SPIELERDATEI("highscores.dat"), "highscores.dat");
}

TEST_F(Ablage, SpielerordnerNachDenRegelnDerBasisordner) {
  const passwd* KONTO = getpwuid(getuid());
  ASSERT_NE(KONTO, nullptr);
  // Copied because getpwuid returns static storage that a later lookup may overwrite.
  const std::string KONTOHEIM = KONTO->pw_dir;
  struct FALL {
    const char* XDGWERT;  // nullptr: unset
    const char* HOMEWERT;
    std::string ERWARTET;
  };
  // XDG_DATA_HOME wins if it is absolute, with or without a final slash; then HOME counts, and
  // with both unset the account's home folder. Only path texts are compared, so /daten/xdg need
  // not exist.
  const FALL FAELLE[] = {
      {"/daten/xdg", HEIM.c_str(), "/daten/xdg/stakkomat/"},
      {"/daten/xdg/", HEIM.c_str(), "/daten/xdg/stakkomat/"},
      {"relativ/daten", HEIM.c_str(), SPIELER},  // a relative value is invalid and ignored
      {"", HEIM.c_str(), SPIELER},
      {nullptr, HEIM.c_str(), SPIELER},
      {nullptr, nullptr, KONTOHEIM + (KONTOHEIM.back() == '/' ? "" : "/") + ".local/share/stakkomat/"},
      {"/daten/xdg", nullptr, "/daten/xdg/stakkomat/"},
  };
  for (const FALL& F : FAELLE) {
    // Both guards end with the round, so each row starts again from the fixture's values.
    UMGEBUNG X("XDG_DATA_HOME", F.XDGWERT);
    UMGEBUNG H("HOME", F.HOMEWERT);
    PROGRAMMORDNERSETZEN(PROGRAMM);
    EXPECT_EQ(SPIELERDATEI("settings.ini"), F.ERWARTET + "settings.ini")
        << "XDG_DATA_HOME " << (F.XDGWERT ? F.XDGWERT : "unset") << ", HOME " << (F.HOMEWERT ? F.HOMEWERT : "unset");
    EXPECT_EQ(DATENPFAD("graphics\\custom\\a.tga"), F.ERWARTET + "graphics/custom/a.tga");
  }
}

TEST_F(Ablage, SprachdateienAusInstallationUndSpielerordner) {
  DATEISCHREIBEN(DATEN + "language/langEN.lng", "installiert");
  DATEISCHREIBEN(DATEN + "language/langDE.lng", "installiert");
  // Has to run before the next two writes, as it creates the player's language folder.
  SPIELERORDNEREINRICHTEN();
  DATEISCHREIBEN(SPIELER + "language/langXY.lng", "eigene");
  DATEISCHREIBEN(SPIELER + "language/langEN.lng", "eigene");
  const std::vector<std::string> NAMEN = DATENAUFLISTEN("language\\lang*.lng");
  // Four files but three names: langEN lies in both folders and is listed once.
  ASSERT_EQ(NAMEN.size(), 3u);
  EXPECT_EQ(NAMEN.back(), "langXY.lng");  // the installed ones first, each name once
  // Where both folders hold the file, the player's copy wins.
  EXPECT_EQ(DATEILESEN(DATENPFAD("language\\langEN.lng")), "eigene");
  EXPECT_EQ(DATEILESEN(DATENPFAD("language\\langDE.lng")), "installiert");
  EXPECT_EQ(DATEILESEN(DATENPFAD("language\\langXY.lng")), "eigene");
  // The player's pictures are listed from the player's folder alone.
  DATEISCHREIBEN(SPIELER + "graphics/custom/Sky.tga", "x");
  EXPECT_EQ(DATENAUFLISTEN("graphics\\custom\\*.tga"), std::vector<std::string>{"Sky.tga"});
}

// What version 1.0.0's launcher left in a player's folder, and the player's own things beside it.
TEST_F(Ablage, EinrichtenEntferntNurKopieUndLinksInDieInstallation) {
  // The literal is split after \x7f because the E would otherwise be read as another hex digit.
  // The length 7 covers the bytes before the zero padding.
  const std::string ELF = std::string("\x7f" "ELF\x02\x01\x01", 7) + std::string(64, '\0');
  ORDNERMACHEN(SPIELER);
  DATENORDNERMACHEN(SPIELER);
  // music/custom is left out here, so the set-up has to create it; the last loop checks that.
  ORDNERMACHEN(SPIELER + "graphics/custom/");
  DATEISCHREIBEN(DATEN + "graphics/Stakko-Main_BG.tga", "bild");
  DATEISCHREIBEN(DATEN + "language/langEN.lng", "text");
  // The link targets use the resolved path. realpath allocates the result, which is freed here,
  // and drops the final slash, which is added back.
  char* ECHT = realpath(DATEN.c_str(), nullptr);
  const std::string INSTALLIERT = std::string(ECHT) + "/";
  free(ECHT);
  enum ART { DATEI, LINK };
  struct EINTRAG {
    const char* NAME;
    ART ART_;
    std::string INHALT;  // contents of a file, target of a link
    bool BLEIBT;
  };
  // Both name and content decide: program copies go only under the launcher's names, so
  // stakkomat.txt and Lied.ogg stay despite the same bytes. Links into the installation go even
  // when their target is missing, except in graphics/custom.
  const EINTRAG EINTRAEGE[] = {
      {"stakkomat", DATEI, ELF, false},
      {".stakkomat.4711", DATEI, ELF, false},
      {"graphics/Stakko-Main_BG.tga", LINK, INSTALLIERT + "graphics/Stakko-Main_BG.tga", false},
      {"graphics/Stakko-Overlay.tga", LINK, INSTALLIERT + "graphics/Stakko-Overlay.tga", false},  // gone since
      {"language/langEN.lng", LINK, INSTALLIERT + "language/langEN.lng", false},
      {"sounds/Stakko-Lock.wav", LINK, INSTALLIERT + "sounds/Stakko-Lock.wav", false},
      {"settings.ini", DATEI, "[system]\nlanguage = FR\n", true},
      {"highscores.dat", DATEI, std::string(880, '\1'), true},
      {"stakkomat.txt", DATEI, ELF, true},
      {"graphics/custom/Sky.tga", DATEI, "mein", true},
      {"graphics/custom/Menue.tga", LINK, INSTALLIERT + "graphics/Stakko-Main_BG.tga", true},
      {"graphics/Anderswo.tga", LINK, "/usr/share/pixmaps/debian-logo.png", true},
      {"language/langXY.lng", DATEI, "eigene Sprache", true},
      {"music/Lied.ogg", DATEI, ELF, true},
  };
  for (const EINTRAG& E : EINTRAEGE) {
    const std::string PFAD = SPIELER + E.NAME;
    if (E.ART_ == DATEI) DATEISCHREIBEN(PFAD, E.INHALT);
    else ASSERT_EQ(symlink(E.INHALT.c_str(), PFAD.c_str()), 0) << PFAD;
  }
  // The second round shows that repeating the set-up changes nothing more.
  for (int MAL = 0; MAL < 2; ++MAL) {
    SPIELERORDNEREINRICHTEN();
    for (const EINTRAG& E : EINTRAEGE) {
      const std::string PFAD = SPIELER + E.NAME;
      struct stat INFO;
      // lstat looks at the link itself; stat would report a dangling link as absent and hide one
      // that was left behind.
      const bool DA = lstat(PFAD.c_str(), &INFO) == 0;
      EXPECT_EQ(DA, E.BLEIBT) << E.NAME;
      if (!DA || !E.BLEIBT) continue;
      if (E.ART_ == DATEI) EXPECT_EQ(DATEILESEN(PFAD), E.INHALT) << E.NAME;
      else EXPECT_TRUE(S_ISLNK(INFO.st_mode)) << E.NAME;
    }
  }
  for (const char* TEIL : {"graphics/custom", "music/custom", "language", "sounds"}) {
    struct stat INFO;
    EXPECT_TRUE(stat((SPIELER + TEIL).c_str(), &INFO) == 0 && S_ISDIR(INFO.st_mode)) << TEIL;
  }
}

TEST_F(Ablage, NeuerSpielerordnerGehoertDemSpielerAllein) {
  SPIELERORDNEREINRICHTEN();
  for (const std::string& ORDNER : {HEIM + ".local", HEIM + ".local/share", SPIELER, SPIELER + "graphics/custom",
                                    SPIELER + "music/custom", SPIELER + "language"}) {
    struct stat INFO;
    ASSERT_EQ(stat(ORDNER.c_str(), &INFO), 0) << ORDNER;
    // The mask drops the file type and keeps the permission and special bits. HEIM is not in the
    // list because ORDNERMACHEN made it with 0755.
    EXPECT_EQ(INFO.st_mode & 07777, 0700u) << ORDNER;
  }
}

TEST_F(Ablage, ImSpielordnerWirdNichtsAngelegt) {
  DATENORDNERMACHEN(PROGRAMM);
  PROGRAMMORDNERSETZEN(PROGRAMM);
  SPIELERORDNEREINRICHTEN();
  struct stat INFO;
  // SetUp never creates .local, so its absence shows that the call left the home folder alone.
  EXPECT_NE(stat((HEIM + ".local").c_str(), &INFO), 0);
  EXPECT_NE(stat((PROGRAMM + "graphics/custom").c_str(), &INFO), 0);
}

}  // namespace
