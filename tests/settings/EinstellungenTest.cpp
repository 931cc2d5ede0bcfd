// The settings file as the game finds it: missing, as written by the game, or edited by hand.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/BildschirmFunktionen.h"
#include "app/FrameSteuerung.h"
#include "app/RahmenHilfen.h"
#include "app/Testzugang.h"
#include "game/SpielLogik.h"
#include "platform/PlatteVoll.h"
#include "settings/Einstellungen.h"
#include "settings/Handhabung.h"
#include "settings/TastenAbfragen.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"

namespace {

const int32_t STANDARDTASTEN[AKTIONSANZAHL + 1] = {0, 67, 59, 1, 19, 59, 85, 84, 75, 82, 83, 84, 85, 18};
const KNOPF STANDARDKNOEPFE[AKTIONSANZAHL + 1] = {{0, 0, 0, 0},  {0, 0, 0, 0},  {1, 0, 0, 0},   {2, 0, 0, 0},
                                                  {3, 0, 0, 0},  {1, 0, 0, 0},  {-1, 0, 1, 1},  {-1, 0, 1, -1},
                                                  {4, 0, 0, 0},  {-1, 0, 0, -1}, {-1, 0, 0, 1}, {-1, 0, 1, -1},
                                                  {-1, 0, 1, 1},  KEINKNOPF};

class Einstellungen : public ::testing::Test {
 protected:
  std::string ORDNER;
  std::string DATEI;

  void SetUp() override {
    BIBLIOTHEKOHNEANZEIGE();
    ORDNER = NEUERORDNER();
    DATEI = ORDNER + CFGNAME;
    for (int N = 0; N <= AKTIONSANZAHL; N++) {
      TASTENKONFIG[N] = STANDARDTASTEN[N];
      GAMEPADKONFIG[N] = STANDARDKNOEPFE[N];
    }
    num_joysticks = 0;
  }
  void TearDown() override { num_joysticks = 0; }

  // Loads a file holding TEXT.
  void LADEN(const std::string& TEXT) {
    DATEISCHREIBEN(DATEI, TEXT);
    SETTINGSDATEISETZEN(DATEI);
    SETTINGSLADEN();
  }
};

TEST_F(Einstellungen, ErsterStartSchreibtAlleEintraegeInFesterReihenfolge) {
  SETTINGSDATEISETZEN(DATEI);
  SETTINGSLADEN();
  SETTINGSSPEICHERN();
  const std::string ERWARTET =
      "[game]\n"
      "colormode = 0\nharddrop = 0\nghostpiece = 0\nbgmvolume = 100\nsoundvolume = 100\n"
      "\n[screen]\n"
      "fullscreen = 0\nvsync = 1\nwindowwidth = 640\nwindowheight = 480\nfps = 60\n"
      "\n[system]\n"
      "language = NIL\n"
      "\n[gamepad]\n"
      "gamepadno = 0\n"
      "button1 = 0\nbutton2 = 1\nbutton3 = 2\nbutton4 = 3\nbutton5 = 1\nbutton6 = -1,0,1,1\n"
      "button7 = -1,0,1,-1\nbutton8 = 4\nbutton9 = -1,0,0,-1\nbutton10 = -1,0,0,1\n"
      "button11 = -1,0,1,-1\nbutton12 = -1,0,1,1\nbutton13 = -1,-1,-1,0\n"
      "\n[keyboard]\n"
      "key1 = 67\nkey2 = 59\nkey3 = 1\nkey4 = 19\nkey5 = 59\nkey6 = 85\nkey7 = 84\nkey8 = 75\n"
      "key9 = 82\nkey10 = 83\nkey11 = 84\nkey12 = 85\nkey13 = 18\n"
      "\n[handling]\n"
      "das = 10\narr = 5\nsoftdrop = 30\ndcd = 0\nlinedelay = 81\nirs = 0\nihs = 0\n";
  EXPECT_EQ(DATEILESEN(DATEI), ERWARTET);
}

// A file of the game before the restart action: every binding in it counts, restart keeps R and no
// gamepad input, and the next save adds key13 and button13 in their sections.
TEST_F(Einstellungen, DateiOhneNeustarteintraegeBleibtGueltig) {
  std::string ALT = "[gamepad]\ngamepadno = 0\n";
  for (int N = 1; N <= 12; N++) ALT += "button" + std::to_string(N) + " = " + std::to_string(N + 1) + "\n";
  ALT += "\n[keyboard]\n";
  for (int N = 1; N <= 12; N++) ALT += "key" + std::to_string(N) + " = " + std::to_string(N + 20) + "\n";
  LADEN(ALT);
  for (int N = 1; N <= 12; N++) {
    EXPECT_EQ(TASTENKONFIG[N], N + 20) << N;
    EXPECT_EQ(GAMEPADKONFIG[N].TASTE, N + 1) << N;
  }
  EXPECT_EQ(TASTENKONFIG[NEUSTARTTASTE], KEY_R);
  EXPECT_TRUE(KNOPFFREI(GAMEPADKONFIG[NEUSTARTTASTE]));
  SETTINGSSPEICHERN();
  const std::string NEU = DATEILESEN(DATEI);
  EXPECT_NE(NEU.find("button12 = 13\nbutton13 = -1,-1,-1,0\n"), std::string::npos) << NEU;
  EXPECT_NE(NEU.find("key12 = 32\nkey13 = 18\n"), std::string::npos) << NEU;
  // Bound by hand, and read back as bound.
  LADEN("[keyboard]\nkey13 = 19\n\n[gamepad]\nbutton13 = 7\n");
  EXPECT_EQ(TASTENKONFIG[NEUSTARTTASTE], KEY_S);
  EXPECT_EQ(GAMEPADKONFIG[NEUSTARTTASTE].TASTE, 7);
  EXPECT_FALSE(KNOPFFREI(GAMEPADKONFIG[NEUSTARTTASTE]));
}

TEST_F(Einstellungen, GespeichertesWirdWiederGelesen) {
  LADEN("");
  FARBMODUS = 1;
  MUSIKVOL = 35;
  FENSTERBREITE = 1280;
  FENSTERHOEHE = 720;
  USERFPS = 30;
  SPRACHE = "DE";
  TASTENKONFIG[RESERVETASTE] = KEY_C;
  GAMEPADKONFIG[DREHELINKSTASTE] = {-1, 1, 2, -1};
  SETTINGSSPEICHERN();
  FARBMODUS = 0;
  MUSIKVOL = 0;
  TASTENKONFIG[RESERVETASTE] = KEY_SPACE;
  GAMEPADKONFIG[DREHELINKSTASTE] = {2, 0, 0, 0};
  SETTINGSLADEN();
  EXPECT_EQ(FARBMODUS, 1);
  EXPECT_EQ(MUSIKVOL, 35);
  EXPECT_EQ(FENSTERBREITE, 1280);
  EXPECT_EQ(FENSTERHOEHE, 720);
  EXPECT_EQ(USERFPS, 30);
  EXPECT_EQ(MOMENTANEFPS, 30);
  EXPECT_EQ(SPRACHE, "DE");
  EXPECT_EQ(TASTENKONFIG[RESERVETASTE], KEY_C);
  EXPECT_EQ(GAMEPADKONFIG[DREHELINKSTASTE].STICK, 1);
  EXPECT_EQ(GAMEPADKONFIG[DREHELINKSTASTE].RICHTUNG, -1);
}

TEST_F(Einstellungen, BildschirmwerteWerdenBerichtigt) {
  struct FALL {
    const char* DATEI;
    int32_t BREITE, HOEHE, FPS, VOLL;
  };
  const FALL FAELLE[] = {
      {"windowwidth=640\nwindowheight=480\n", 640, 480, 60, 0},
      {"windowwidth=600\nwindowheight=480\n", 638, 480, 60, 0},
      {"windowwidth=800\nwindowheight=800\n", 1064, 800, 60, 0},
      {"windowwidth=100\nwindowheight=100\n", 320, 240, 60, 0},
      {"windowheight=0\n", 640, 480, 60, 0},
      {"windowwidth=100\nwindowheight=-50\n", 640, 480, 60, 0},
      {"windowwidth=abc\nwindowheight=zwei\n", 640, 480, 60, 0},
      {"windowwidth=99999999999\nwindowheight=99999999999\n", 640, 480, 60, 0},
      {"windowwidth=8192\nwindowheight=8192\n", 8192, 8192, 60, 0},  // no desktop to ask: the library's limit
      {"fps=0\n", 640, 480, 2, 0},
      {"fps=200\n", 640, 480, 60, 0},
      {"fps=-7\nfullscreen=2\n", 640, 480, 2, 0},
      {"fps=sechzig\nfullscreen=1\n", 640, 480, 60, 1},
      {"fps=030\nfullscreen=-1\n", 640, 480, 30, 0},
  };
  for (const FALL& F : FAELLE) {
    LADEN(std::string("[screen]\n") + F.DATEI);
    EXPECT_EQ(FENSTERBREITE, F.BREITE) << F.DATEI;
    EXPECT_EQ(FENSTERHOEHE, F.HOEHE) << F.DATEI;
    EXPECT_EQ(USERFPS, F.FPS) << F.DATEI;
    EXPECT_EQ(MOMENTANEFPS, F.FPS) << F.DATEI;
    EXPECT_EQ(VOLLBILD, F.VOLL) << F.DATEI;
  }
}

// Sizes edited by hand, on a desktop of 1280 x 1024 (a 5:4 monitor): a size no screen could show
// whole is taken as a missing one, the aspect rule widens only as far as the desktop, and every size
// the settings screen offers stands as it is, even where it is larger than the desktop.
TEST_F(Einstellungen, FenstergroesseVonHandPasstAufDenDesktop) {
  struct FALL {
    const char* DATEI;
    int32_t BREITE, HOEHE;
  };
  const FALL FAELLE[] = {
      {"windowwidth=99999\nwindowheight=-480\n", 640, 480},
      {"fullscreen=1\nwindowwidth=100000\nwindowheight=100000\n", 640, 480},
      {"fullscreen=1\nwindowwidth=1280\nwindowheight=1024\n", 1280, 1024},  // was widened to 1362
      {"windowwidth=1280\nwindowheight=1024\n", 1280, 1024},
      {"windowwidth=1281\nwindowheight=1024\n", 640, 480},
      {"windowwidth=1280\nwindowheight=1025\n", 640, 480},
      {"windowwidth=0\nwindowheight=480\n", 640, 480},
      {"windowwidth=-640\n", 640, 480},
      {"windowwidth=800\nwindowheight=800\n", 1064, 800},  // widened as before: it fits
      {"windowwidth=1000\nwindowheight=1000\n", 1000, 1000},  // 1330 would not fit
      {"windowwidth=600\nwindowheight=480\n", 638, 480},
      {"windowwidth=100\nwindowheight=100\n", 320, 240},
      {"windowwidth=1\nwindowheight=1\n", 320, 240},
      {"windowwidth=1280\nwindowheight=800\n", 1280, 800},
  };
  DESKTOPGROESSEAUFRUF = [](int* BREITE, int* HOEHE) {
    *BREITE = 1280;
    *HOEHE = 1024;
    return 0;
  };
  for (const FALL& F : FAELLE) {
    LADEN(std::string("[screen]\n") + F.DATEI);
    EXPECT_EQ(FENSTERBREITE, F.BREITE) << F.DATEI;
    EXPECT_EQ(FENSTERHOEHE, F.HOEHE) << F.DATEI;
  }
  for (const FENSTERGROESSE& G : AUFLOESUNGEN) {
    for (int32_t VOLL : {0, 1}) {
      LADEN("[screen]\nfullscreen=" + std::to_string(VOLL) + "\nwindowwidth=" + std::to_string(G.BREITE) +
            "\nwindowheight=" + std::to_string(G.HOEHE) + "\n");
      EXPECT_EQ(FENSTERBREITE, G.BREITE) << G.BREITE << " x " << G.HOEHE;
      EXPECT_EQ(FENSTERHOEHE, G.HOEHE) << G.BREITE << " x " << G.HOEHE;
      EXPECT_EQ(VOLLBILD, VOLL);
    }
  }
  DESKTOPGROESSEAUFRUF = get_desktop_resolution;
}

TEST_F(Einstellungen, SchalterUndLautstaerkenVonHand) {
  LADEN("[game]\ncolormode=5\nharddrop=7\nghostpiece=-1\nbgmvolume=250\nsoundvolume=-20\n"
        "[screen]\nvsync=3\n");
  EXPECT_EQ(FARBMODUS, 0);   // the game only knows 1 as on
  EXPECT_EQ(HARDDROPAUS, 1);  // anything but 0 switches it off
  EXPECT_EQ(SCHATTENAUS, 1);
  EXPECT_EQ(MUSIKVOL, 100);
  EXPECT_EQ(SOUNDVOL, 0);
  EXPECT_EQ(VSYNC, 1);
  LADEN("[game]\ncolormode=1\nharddrop=0\nghostpiece=0\nbgmvolume=x\n[screen]\nvsync=0\n");
  EXPECT_EQ(FARBMODUS, 1);
  EXPECT_EQ(HARDDROPAUS, 0);
  EXPECT_EQ(SCHATTENAUS, 0);
  EXPECT_EQ(MUSIKVOL, 100);
  EXPECT_EQ(VSYNC, 0);
}

TEST_F(Einstellungen, SprachcodeNurAusBuchstabenUndZiffern) {
  struct FALL {
    const char* WERT;
    const char* SPRACHE;
  };
  const FALL FAELLE[] = {{"EN", "EN"},        {"nil", "nil"},      {"", "NIL"},
                         {"../../etc", "NIL"}, {"E/N", "NIL"},     {"EN\\..", "NIL"},
                         {"D E", "NIL"},       {"DE2", "DE2"},     {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "NIL"}};
  for (const FALL& F : FAELLE) {
    LADEN(std::string("[system]\nlanguage=") + F.WERT + "\n");
    EXPECT_EQ(SPRACHE, F.SPRACHE) << F.WERT;
  }
  LADEN("[game]\n");
  EXPECT_EQ(SPRACHE, "NIL");
}

TEST_F(Einstellungen, GamepadnummerNachErkanntenGamepads) {
  struct FALL {
    const char* WERT;
    int ERKANNT;
    int32_t NR;
  };
  const FALL FAELLE[] = {{"3", 1, 0},  {"3", 0, -1},   {"0", 2, -1},  {"2", 2, 1},
                         {"-9", 2, -1}, {"viele", 2, -1}, {"99999999999", 8, 7}};
  for (const FALL& F : FAELLE) {
    num_joysticks = F.ERKANNT;
    LADEN(std::string("[gamepad]\ngamepadno=") + F.WERT + "\n");
    EXPECT_EQ(GAMEPADNR, F.NR) << F.WERT << " with " << F.ERKANNT;
  }
}

TEST_F(Einstellungen, BindungstexteWerdenFeldweiseGelesen) {
  struct FALL {
    const char* WERT;
    KNOPF VORHER;
    KNOPF NACHHER;
  };
  const FALL FAELLE[] = {
      {"5", {2, 0, 0, 0}, {5, 0, 0, 0}},
      {"-1,1,2,-1", {2, 0, 0, 0}, {-1, 1, 2, -1}},
      {"-1", {3, 1, 1, -1}, {-1, 1, 1, -1}},
      {"", {-1, 0, 1, 1}, {-1, 0, 1, 1}},
      {"7,9,9,9", {-1, 0, 1, 1}, {7, 0, 1, 1}},
      {",,,", {-1, 0, 1, 1}, {-1, 0, 1, 1}},
      {"-1,,3", {-1, 2, 1, 1}, {-1, 2, 3, 1}},
      {"x,y", {4, 0, 0, 0}, {4, 0, 0, 0}},
      {"-1,a,0,b", {-1, 2, 1, 1}, {-1, 2, 0, 1}},
      {"-1,0,0,1,5,6", {2, 0, 0, 0}, {-1, 0, 0, 1}},
      {"-1,99999999999,-99999999999,1", {2, 0, 0, 0}, {-1, 2147483647, -2147483647 - 1, 1}},
  };
  for (const FALL& F : FAELLE) {
    GAMEPADKONFIG[DREHELINKSTASTE] = F.VORHER;
    LADEN(std::string("[gamepad]\nbutton3=") + F.WERT + "\n");
    const KNOPF& K = GAMEPADKONFIG[DREHELINKSTASTE];
    EXPECT_EQ(K.TASTE, F.NACHHER.TASTE) << F.WERT;
    EXPECT_EQ(K.STICK, F.NACHHER.STICK) << F.WERT;
    EXPECT_EQ(K.ACHSE, F.NACHHER.ACHSE) << F.WERT;
    EXPECT_EQ(K.RICHTUNG, F.NACHHER.RICHTUNG) << F.WERT;
  }
}

TEST_F(Einstellungen, TastencodesAusserhalbBehaltenIhreTaste) {
  LADEN("[keyboard]\nkey1=57\nkey2=0\nkey3=127\nkey4=-5\nkey5=Esc\nkey6=126\n");
  EXPECT_EQ(TASTENKONFIG[1], 57);
  EXPECT_EQ(TASTENKONFIG[2], 59);
  EXPECT_EQ(TASTENKONFIG[3], 1);
  EXPECT_EQ(TASTENKONFIG[4], 19);
  EXPECT_EQ(TASTENKONFIG[5], 59);
  EXPECT_EQ(TASTENKONFIG[6], 126);
}

TEST_F(Einstellungen, BerichtigteWerteWerdenSoGespeichert) {
  LADEN("[screen]\nwindowwidth=600\nwindowheight=480\nfps=0\n");
  SETTINGSSPEICHERN();
  set_config_file(DATEI.c_str());
  EXPECT_EQ(get_config_int("screen", "windowwidth", 0), 638);
  EXPECT_EQ(get_config_int("screen", "fps", 0), 2);
}

// Entries the game does not know, from a newer version or added by hand, survive a save; the
// library itself never writes the file again after the game has replaced it.
TEST_F(Einstellungen, SpeichernBehaeltFremdeEintraegeUndErsetztDieDateiGanz) {
  LADEN("oben = 1\n[game]\ncolormode = 1\nneu = ja\n[eigen]\nwert = 7\n");
  MUSIKVOL = 40;
  EXPECT_TRUE(SETTINGSSPEICHERN());
  const std::string GESCHRIEBEN = DATEILESEN(DATEI);
  EXPECT_EQ(GESCHRIEBEN.rfind("oben = 1\n\n[game]\ncolormode = 1\nneu = ja\nharddrop = 0\n", 0), 0u) << GESCHRIEBEN;
  EXPECT_NE(GESCHRIEBEN.find("\n[eigen]\nwert = 7\n"), std::string::npos) << GESCHRIEBEN;
  EXPECT_NE(GESCHRIEBEN.find("bgmvolume = 40\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(DATEI + ".tmp"));
  // Pointing the library elsewhere would flush a configuration it still tied to the file.
  DATEISCHREIBEN(DATEI, "von Hand");
  set_config_data("", 0);
  EXPECT_EQ(DATEILESEN(DATEI), "von Hand");
}

// A full disk: the old file stays whole and the new values stay in force for the running game.
TEST_F(Einstellungen, UnschreibbarLaesstDieAlteDateiUndBehaeltDieNeuenWerte) {
  const std::string ALT = "[game]\nbgmvolume = 90\n";
  LADEN(ALT);
  MUSIKVOL = 25;
  {
    PLATTEVOLL VOLL;
    EXPECT_FALSE(SETTINGSSPEICHERN());
  }
  EXPECT_EQ(DATEILESEN(DATEI), ALT);
  MUSIKVOL = 60;
  SETTINGSLADEN();
  EXPECT_EQ(MUSIKVOL, 25) << "the kept value is what the game goes on with";
}

// A run of bytes that is not UTF-8 (here a six-byte sequence) once made the library's reader loop
// forever before the first frame. The file is read in a child process that gets five seconds.
TEST_F(Einstellungen, BytesDieKeinUtf8SindHaltenDenStartNichtAuf) {
  const std::string INHALT = "[game]\nbgmvolume = 40\xFD\xBF\xBF\xBF\xBF\xBF\n\xFF\xFF\x9D[screen]\nfps = 30\n"
                             "# Gr\xC3\xBC\xC3\x9F" "e\n[system]\nlanguage = DE\n";
  DATEISCHREIBEN(DATEI, INHALT);
  const pid_t KIND = fork();
  if (KIND == 0) {
    SETTINGSDATEISETZEN(DATEI);
    SETTINGSLADEN();
    _exit(USERFPS == 30 && SPRACHE == "DE" && MUSIKVOL == 40 ? 0 : 1);
  }
  int STATUS = 0;
  int GEWARTET = 0;
  while (waitpid(KIND, &STATUS, WNOHANG) == 0 && GEWARTET < 500) {
    usleep(10000);
    GEWARTET++;
  }
  if (GEWARTET >= 500) {
    kill(KIND, SIGKILL);
    waitpid(KIND, &STATUS, 0);
  }
  ASSERT_LT(GEWARTET, 500) << "reading the settings never finished";
  EXPECT_TRUE(WIFEXITED(STATUS) && WEXITSTATUS(STATUS) == 0) << "the entries around the bad bytes were lost";
  EXPECT_EQ(DATEILESEN(DATEI), INHALT) << "reading never changes the file";
  // The next save writes what was read, without the bad bytes.
  SETTINGSDATEISETZEN(DATEI);
  SETTINGSLADEN();
  EXPECT_TRUE(SETTINGSSPEICHERN());
  const std::string GESCHRIEBEN = DATEILESEN(DATEI);
  EXPECT_EQ(GESCHRIEBEN.find('\xFD'), std::string::npos) << GESCHRIEBEN;
  EXPECT_NE(GESCHRIEBEN.find("fps = 30\n"), std::string::npos) << GESCHRIEBEN;
}

// How a settings file fared at a start as the program makes it (the file read, then the library
// started) in a child process that gets ten seconds: what it read, and what came back at the next
// start after the game saved colour mode on and 30 frames a second.
enum STARTAUSGANG : int {
  STARTGUT = 0,
  FALSCHGELESEN = 1,
  FALSCHGESPEICHERT = 2,
  NICHTALSSPIELER = 3,
  ZULANGSAM = 4,
};

// The library's start here: no display, no keyboard, no timer.
int OHNESYSTEMTREIBER() { return install_allegro(SYSTEM_NONE, &errno, atexit); }

// As the program entry starts: the file is read before the library runs, the library's start follows.
void WIEDASPROGRAMMSTARTEN(const std::string& DATEI) {
  allegro_exit();
  set_uformat(U_UTF8);
  SETTINGSDATEISETZEN(DATEI);
  BIBLIOTHEKOHNESPRACHESTARTEN(OHNESYSTEMTREIBER);
  SETTINGSLADEN();
}

int STARTENUNDSPEICHERN(const std::string& DATEI, int32_t MUSIK, bool GESPEICHERT, bool ALSSPIELER) {
  if (ALSSPIELER && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return NICHTALSSPIELER;
  const auto ANFANG = std::chrono::steady_clock::now();
  WIEDASPROGRAMMSTARTEN(DATEI);
  if (MUSIKVOL != MUSIK || FARBMODUS != 0 || USERFPS != 60) return FALSCHGELESEN;
  FARBMODUS = 1;
  USERFPS = 30;
  SETTINGSSPEICHERN();
  if (std::chrono::steady_clock::now() - ANFANG > std::chrono::seconds(2)) return ZULANGSAM;
  WIEDASPROGRAMMSTARTEN(DATEI);
  // Saved, every entry is read back, the display mode's too (without it the first-run question
  // would come again); not saved, the defaults come back.
  const bool WIEGESPEICHERT = FARBMODUS == 1 && USERFPS == 30 && MUSIKVOL == MUSIK &&
                              get_config_int("screen", "fullscreen", -1) == 0;
  const bool WIEVORHER = FARBMODUS == 0 && USERFPS == 60;
  return (GESPEICHERT ? WIEGESPEICHERT : WIEVORHER) ? STARTGUT : FALSCHGESPEICHERT;
}

int IMKIND(const std::string& DATEI, int32_t MUSIK, bool GESPEICHERT, bool ALSSPIELER) {
  const pid_t KIND = fork();
  if (KIND == 0) _exit(STARTENUNDSPEICHERN(DATEI, MUSIK, GESPEICHERT, ALSSPIELER));
  int STATUS = 0;
  for (int GEWARTET = 0; waitpid(KIND, &STATUS, WNOHANG) == 0; GEWARTET++) {
    if (GEWARTET == 1000) {
      kill(KIND, SIGKILL);
      waitpid(KIND, &STATUS, 0);
      return -1;
    }
    usleep(10000);
  }
  return WIFEXITED(STATUS) ? WEXITSTATUS(STATUS) : -WTERMSIG(STATUS);
}

std::string VIELEEINTRAEGE(int ANZAHL) {
  std::string TEXT = "[viel]\n";
  for (int N = 0; N < ANZAHL; N++) TEXT += "eintrag" + std::to_string(N) + " = ein Wert\n";
  return TEXT;
}

// Files that once crashed the start (bytes that are not UTF-8 anywhere: the library was handed them
// in memory before it ran, SIGSEGV), aborted it (a folder: an exception from the read), held it for
// a minute (32000 entries: the save took time with the square of the entries), lost the first section
// (a byte order mark before its header, as some editors write), lost the old file (it
// could not be read, and the save replaced it) or put new entries into the wrong section (after an
// empty section or a blank last value, so that the display-mode question came again).
TEST_F(Einstellungen, JedeDateiLaesstDasSpielStartenUndSpeichern) {
  std::string ZUFALL;
  uint32_t WERT = 12345;
  for (int N = 0; N < 4096; N++) ZUFALL += static_cast<char>((WERT = WERT * 1103515245u + 12345u) >> 24);
  enum ART { DATEIART, ORDNERART, UNLESBARART };
  struct FALL {
    const char* WAS;
    std::string INHALT;
    ART ART_;
    int32_t MUSIK;     // bgmvolume as read
    bool GESPEICHERT;  // the save replaces the file
  };
  const FALL FAELLE[] = {
      {"Latin-1 at the start", "\xF6[game]\nbgmvolume = 40\n", DATEIART, 40, true},
      {"Latin-1 in a comment", "# Gr\xF6\xDF" "e\n[game]\nbgmvolume = 40\n", DATEIART, 40, true},
      {"Latin-1 in a value", "[system]\nlanguage = D\xD6\n[game]\nbgmvolume = 40\n", DATEIART, 40, true},
      {"a byte order mark", "\xEF\xBB\xBF[game]\nbgmvolume = 40\n", DATEIART, 40, true},
      {"a byte order mark and CR LF", "\xEF\xBB\xBF[game]\r\nbgmvolume = 40\r\n[screen]\r\nfps = 60\r\n", DATEIART, 40,
       true},
      {"random bytes", ZUFALL, DATEIART, 100, true},
      {"empty", "", DATEIART, 100, true},
      {"a folder", "", ORDNERART, 100, false},
      {"unreadable", "[game]\nbgmvolume = 40\n", UNLESBARART, 100, false},
      {"32000 entries", VIELEEINTRAEGE(32000) + "[game]\nbgmvolume = 40\n", DATEIART, 40, true},
      {"empty sections", "[leer]\n[game]\nbgmvolume = 40\n[screen]\n[keyboard]\n", DATEIART, 40, true},
      {"blank last values", "[game]\nbgmvolume = 40\ncolormode =\n[screen]\nfps =\n[system]\nlanguage =\n",
       DATEIART, 40, true},
  };
  ASSERT_EQ(chmod(ORDNER.c_str(), 0777), 0);
  for (const FALL& F : FAELLE) {
    std::filesystem::remove_all(DATEI);
    if (F.ART_ == ORDNERART) {
      std::filesystem::create_directory(DATEI);
    } else {
      DATEISCHREIBEN(DATEI, F.INHALT);
      ASSERT_EQ(chmod(DATEI.c_str(), F.ART_ == UNLESBARART ? 0 : 0666), 0);
    }
    EXPECT_EQ(IMKIND(DATEI, F.MUSIK, F.GESPEICHERT, F.ART_ == UNLESBARART), STARTGUT) << F.WAS;
    if (F.ART_ == UNLESBARART) {
      chmod(DATEI.c_str(), 0600);
      EXPECT_EQ(DATEILESEN(DATEI), F.INHALT) << F.WAS << ": a file that could not be read is never replaced";
    }
    if (F.ART_ == ORDNERART) {
      EXPECT_TRUE(std::filesystem::is_directory(DATEI)) << F.WAS;
    }
  }
  // The entries the game does not know stay in the file.
  DATEISCHREIBEN(DATEI, VIELEEINTRAEGE(32000));
  ASSERT_EQ(IMKIND(DATEI, 100, true, false), STARTGUT);
  EXPECT_EQ(DATEILESEN(DATEI).rfind(VIELEEINTRAEGE(32000), 0), 0u);
}

// Lines the library reads as another entry than they name (it ends a name at "#" or a blank and
// loses a section whose name holds "#") are not carried into the saved file, where they would come
// first and win (found by the settings fuzzer: "button4# = ..." read as button4).
TEST_F(Einstellungen, NamenDieDieBibliothekAndersLiestWerdenNichtGespeichert) {
  LADEN("[gamepad]\nbutton4# = a = 64,1,1,1\nbutton4 x = 3\n[key#board]\nkey1 = 5\n[keyboard]\nkey2 = 6\n");
  GAMEPADKONFIG[4] = {-1, 1, 1, -1};
  EXPECT_TRUE(SETTINGSSPEICHERN());
  const std::string GESCHRIEBEN = DATEILESEN(DATEI);
  EXPECT_EQ(GESCHRIEBEN.find('#'), std::string::npos) << GESCHRIEBEN;
  EXPECT_EQ(GESCHRIEBEN.find("button4 x"), std::string::npos) << GESCHRIEBEN;
  GAMEPADKONFIG[4] = {0, 0, 0, 0};
  SETTINGSDATEISETZEN(DATEI);
  SETTINGSLADEN();
  EXPECT_EQ(GAMEPADKONFIG[4].TASTE, -1);
  EXPECT_EQ(GAMEPADKONFIG[4].RICHTUNG, -1);
  EXPECT_EQ(TASTENKONFIG[2], 6);
}

// The library adds a new entry to its section just before the next blank line: in a hand-written
// file without blank lines between sections, a setting saved for the first time must still land in
// its own section and be read at the next start.
TEST_F(Einstellungen, ErstmalsGespeicherteWerteBleibenInIhremAbschnitt) {
  LADEN("[game]\nbgmvolume = 40\n[screen]\nfullscreen = 0\n[system]\nlanguage = EN\n");
  FARBMODUS = 1;
  USERFPS = 30;
  EXPECT_TRUE(SETTINGSSPEICHERN());
  FARBMODUS = 0;
  USERFPS = 60;
  SETTINGSDATEISETZEN(DATEI);
  SETTINGSLADEN();
  EXPECT_EQ(FARBMODUS, 1);
  EXPECT_EQ(USERFPS, 30);
  EXPECT_EQ(MUSIKVOL, 40);
  EXPECT_EQ(SPRACHE, "EN");
}

// The handling section by hand: a missing entry or one that is not a number takes the classic
// value, one out of its range the nearest end of it.
TEST_F(Einstellungen, HandhabungFehlendKaputtUndAusserhalb) {
  struct FALL {
    const char* DATEI;
    HANDHABUNGSWERTE WERTE;
  };
  const FALL FAELLE[] = {
      {"", HANDHABUNGKLASSISCH},
      {"[handling]\n", HANDHABUNGKLASSISCH},
      {"[handling]\ndas=4\narr=0\n", {4, 0, 30, 0, 81, 0, 0}},
      {"[handling]\ndas=7\narr=0\nsoftdrop=1200\ndcd=1\nlinedelay=0\nirs=1\nihs=1\n", HANDHABUNGMODERN},
      {"[handling]\ndas=0\narr=-3\nsoftdrop=0\ndcd=-1\nlinedelay=-81\nirs=-1\nihs=-5\n", {1, 0, 1, 0, 0, 0, 0}},
      {"[handling]\ndas=31\narr=11\nsoftdrop=99999999999\ndcd=21\nlinedelay=82\nirs=2\nihs=9\n",
       {30, 10, 1200, 20, 81, 1, 1}},
      {"[handling]\ndas=zehn\narr=\nsoftdrop=3o\ndcd=0x5\nlinedelay=40 ticks\nirs=ja\nihs=1.0\n", HANDHABUNGKLASSISCH},
      {"[handling]\ndas = 012\nlinedelay= 40\n[game]\ndas=3\n", {12, 5, 30, 0, 40, 0, 0}},
  };
  for (const FALL& F : FAELLE) {
    HANDHABUNG = HANDHABUNGMODERN;
    LADEN(F.DATEI);
    EXPECT_TRUE(GLEICHEHANDHABUNG(HANDHABUNG, F.WERTE)) << F.DATEI;
    for (const HANDHABUNGSFELD& FELD : HANDHABUNGSFELDER)
      EXPECT_EQ(HANDHABUNG.*FELD.WERT, F.WERTE.*FELD.WERT) << F.DATEI << FELD.SCHLUESSEL;
  }
  HANDHABUNG = HANDHABUNGKLASSISCH;
}

// Saved and read again; the entries older versions of the game know keep their sections and their
// order in front of the new one, which such a version reads past and keeps when it saves.
TEST_F(Einstellungen, HandhabungWirdGespeichertUndAlteEintraegeBleibenWieSie) {
  LADEN("[game]\nbgmvolume = 40\n");
  HANDHABUNG = {4, 0, 600, 3, 40, 1, 0};
  EXPECT_TRUE(SETTINGSSPEICHERN());
  const std::string GESCHRIEBEN = DATEILESEN(DATEI);
  EXPECT_EQ(GESCHRIEBEN.rfind("[game]\nbgmvolume = 40\ncolormode = 0\n", 0), 0u) << GESCHRIEBEN;
  const size_t NEU = GESCHRIEBEN.find("\n[handling]\ndas = 4\narr = 0\nsoftdrop = 600\ndcd = 3\nlinedelay = 40\n");
  EXPECT_NE(NEU, std::string::npos) << GESCHRIEBEN;
  EXPECT_GT(NEU, GESCHRIEBEN.find("[keyboard]"));
  HANDHABUNG = HANDHABUNGKLASSISCH;
  SETTINGSDATEISETZEN(DATEI);
  SETTINGSLADEN();
  EXPECT_TRUE(GLEICHEHANDHABUNG(HANDHABUNG, {4, 0, 600, 3, 40, 1, 0}));
  EXPECT_EQ(MUSIKVOL, 40);
  // What an older version saves (its own entries only, the others as it found them) still holds them.
  set_config_int("game", "bgmvolume", 55);
  HANDHABUNG = HANDHABUNGKLASSISCH;
  SETTINGSLADEN();
  EXPECT_EQ(HANDHABUNG.SOFTDROP, 600);
  HANDHABUNG = HANDHABUNGKLASSISCH;
}

}  // namespace
