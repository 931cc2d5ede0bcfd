// The settings screen played tick by tick through the real main loop, without a display: the keys a
// player holds per tick go in; the cursor, the values, the music's volume, the display modes asked
// for and the settings file come out.
#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/BildschirmFunktionen.h"
#include "app/FrameSteuerung.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "app/Menues.h"
#include "app/RahmenHilfen.h"
#include "app/Setup.h"
#include "app/SpielMain.h"
#include "app/Testzugang.h"
#include "game/SpielAnzeigeHilfen.h"
#include "game/SpielLogik.h"
#include "settings/Einstellungen.h"
#include "platform/PlatteVoll.h"
#include "settings/EinstellungsMenue.h"
#include "settings/Handhabung.h"
#include "settings/HandhabungsMenue.h"
#include "settings/TastenAbfragen.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

namespace {

// ---- A display that takes only the modes the test allows ----

struct MODUSWUNSCH {
  int KARTE, BREITE, HOEHE;
};
std::vector<MODUSWUNSCH> GEWUENSCHT;
// 0: every mode; 1: windows only; 2: none at all.
int ANZEIGEREGEL = 0;

int ANZEIGEATTRAPPE(int KARTE, int BREITE, int HOEHE, int, int) {
  GEWUENSCHT.push_back({KARTE, BREITE, HOEHE});
  const bool FENSTER = KARTE == GFX_AUTODETECT_WINDOWED;
  return ANZEIGEREGEL == 0 || (ANZEIGEREGEL == 1 && FENSTER) ? 0 : -1;
}

// ---- Ticks ----

// One pass of the main loop with a logic tick and a frame, the keys held that the player holds.
void TICK(std::initializer_list<int> TASTEN = {}) {
  for (int T : TASTEN) key[T] = 1;
  SPIELTICKS = 1;
  BILDSCHIRMTICKS = 1;
  SPIELSCHLEIFE();
  for (int T : TASTEN) key[T] = 0;
}

// A press of one tick, then a tick with nothing held.
void DRUECKEN(int TASTE) {
  TICK({TASTE});
  TICK();
}

void TICKS(int ANZAHL) {
  for (int I = 0; I < ANZAHL; ++I) TICK();
}

// The box of that name that is still open (a closed one may linger for a tick under its name).
TBTYPZEIGER OFFENEBOX(const std::string& NAME) {
  for (TBZEIGER ELEMENT = TBKOPF; ELEMENT != nullptr; ELEMENT = ELEMENT->NAECHSTE)
    if (ELEMENT->TEXTBOX.NAME == NAME && ELEMENT->TEXTBOX.STATUS != BOXSCHLIESST && ELEMENT->TEXTBOX.STATUS != BOXWEG)
      return &ELEMENT->TEXTBOX;
  return nullptr;
}

class Einstellungsmenue : public ::testing::Test {
 protected:
  std::string DATEI;
  SAMPLE* MUSIK = nullptr;

  void SetUp() override {
    SPIELBILDERLADEN();
    KLANG::EINRICHTEN();
    TBLABBAUEN();
    LAYERABBAUEN();
    AUSWAHLERGEBNIS.clear();
    for (int32_t& LAENGE : TASTENLAENGE) LAENGE = 0;
    SPIELBEENDEN = false;
    ERRORNR = FEHLERKEINER;
    TBVORZIEHEN = false;
    STARTAUSWAHL = 0;
    GEWUENSCHT.clear();
    ANZEIGEREGEL = 0;
    GRAFIKMODUSAUFRUF = ANZEIGEATTRAPPE;
    // The clicks are counted by sample; the music is a silent loop whose volume the driver records.
    static SAMPLE* const KLICKS[2] = {STUMMESAMPLE(), STUMMESAMPLE()};
    SOUNDEFFEKTE[0] = KLICKS[0];
    SOUNDEFFEKTE[1] = KLICKS[1];
    MUSIK = STUMMESAMPLE();
    DATEI = NEUERORDNER() + CFGNAME;
  }

  void TearDown() override {
    MUSIKSTOPPEN(MUSIK);
    AKTUELLEMUSIK = nullptr;
    destroy_sample(MUSIK);
    TBLABBAUEN();
    GRAFIKMODUSAUFRUF = set_gfx_mode;
  }

  // The game as it stands after the start-up with this settings file, the music playing.
  void STARTEN(const std::string& INHALT) {
    DATEISCHREIBEN(DATEI, INHALT);
    SETTINGSDATEISETZEN(DATEI);
    SETTINGSLADEN();
    FONTLOESCHEN();
    FONTLADEN();
    AKTUELLEMUSIK = MUSIK;
    MUSIKSPIELEN(MUSIK);
  }

  // The main menu's settings entry opens the screen with the first line selected.
  void OEFFNEN(const std::string& INHALT = "[screen]\nfullscreen = 0\n[system]\nlanguage = EN\n") {
    STARTEN(INHALT);
    MENUEAUSWAHL = FARBZEILE;
    SPIELMODUS = MODUSOPTIONENAUFBAU;
    UNTERMODUS = MODUSANFANG;
    TICK();
    ASSERT_EQ(SPIELMODUS, MODUSOPTIONEN);
    TICKS(3);
  }

  // Down or up until LINE is selected (the wrap rules are tested on their own).
  void ZEILEWAEHLEN(int32_t ZEILE) {
    for (int I = 0; I < 12 && MENUEAUSWAHL != ZEILE; ++I) DRUECKEN(KEY_DOWN);
    ASSERT_EQ(MENUEAUSWAHL, ZEILE);
  }

  // The stand-in driver has sixteen voices and never lets a click end: a test that listens to the
  // music plays no clicks, or they would take the music's voice.
  void OHNEKLICKS() {
    SOUNDEFFEKTE[0] = nullptr;
    SOUNDEFFEKTE[1] = nullptr;
  }

  void VOLUMENBOXOEFFNEN(int32_t ZEILE) {
    ZEILEWAEHLEN(ZEILE);
    DRUECKEN(KEY_ENTER);
    ASSERT_EQ(UNTERMODUS, WERTBOXOFFEN);
    ASSERT_NE(OFFENEBOX("EinstellungenModifikation"), nullptr);
  }
};

// ---- Moving ----

TEST_F(Einstellungsmenue, TheCursorMovesBetweenTheColumnsByTheTable) {
  OEFFNEN();
  struct FALL {
    int32_t VON;
    int TASTE;
    int32_t NACH;
  };
  const FALL FAELLE[] = {
      {FARBZEILE, KEY_UP, VERWERFENZEILE},
      {VERWERFENZEILE, KEY_DOWN, FARBZEILE},
      {SOUNDZEILE, KEY_DOWN, BEHALTENZEILE},
      {BEHALTENZEILE, KEY_UP, SOUNDZEILE},
      {STEUERUNGSZEILE, KEY_LEFT, VSYNCZEILE},
      {VOLLBILDZEILE, KEY_RIGHT, HARDDROPZEILE},
      {AUFLOESUNGSZEILE, KEY_UP, VERWERFENZEILE},
      {VSYNCZEILE, KEY_DOWN, HANDHABUNGSZEILE},
      {HANDHABUNGSZEILE, KEY_DOWN, BEHALTENZEILE},
      {HANDHABUNGSZEILE, KEY_UP, VSYNCZEILE},
      {HANDHABUNGSZEILE, KEY_LEFT, SPRACHZEILE},
      {FARBZEILE, KEY_RIGHT, AUFLOESUNGSZEILE},
      {SCHATTENZEILE, KEY_LEFT, VSYNCZEILE},
      {SPRACHZEILE, KEY_RIGHT, VSYNCZEILE},
      {SOUNDZEILE, KEY_LEFT, VSYNCZEILE},
      {VSYNCZEILE, KEY_LEFT, SCHATTENZEILE},
      {BEHALTENZEILE, KEY_LEFT, BEHALTENZEILE},
      {VERWERFENZEILE, KEY_RIGHT, VERWERFENZEILE},
      {SPRACHZEILE, KEY_UP, SCHATTENZEILE},
      {MUSIKZEILE, KEY_UP, STEUERUNGSZEILE},
      {VOLLBILDZEILE, KEY_UP, AUFLOESUNGSZEILE},
      {SCHATTENZEILE, KEY_DOWN, SPRACHZEILE},
  };
  for (const FALL& F : FAELLE) {
    MENUEAUSWAHL = F.VON;
    const int32_t KLICKS = KLANG::STARTZAEHLER(SOUNDEFFEKTE[0]);
    DRUECKEN(F.TASTE);
    EXPECT_EQ(MENUEAUSWAHL, F.NACH) << "from line " << F.VON;
    EXPECT_EQ(KLANG::STARTZAEHLER(SOUNDEFFEKTE[0]), KLICKS + 1) << "one click from line " << F.VON;
  }
  // Down runs through the first column, keep and discard; the second column joins at keep.
  std::vector<int32_t> WEG;
  MENUEAUSWAHL = FARBZEILE;
  for (int I = 0; I < 9; ++I) {
    DRUECKEN(KEY_DOWN);
    WEG.push_back(MENUEAUSWAHL);
  }
  EXPECT_EQ(WEG, (std::vector<int32_t>{HARDDROPZEILE, SCHATTENZEILE, SPRACHZEILE, STEUERUNGSZEILE, MUSIKZEILE,
                                       SOUNDZEILE, BEHALTENZEILE, VERWERFENZEILE, FARBZEILE}));
  MENUEAUSWAHL = HARDDROPZEILE;
  TICK({KEY_LEFT, KEY_RIGHT});
  TICK();
  EXPECT_EQ(MENUEAUSWAHL, VOLLBILDZEILE) << "left and right in one tick make one step";
  EXPECT_EQ(SPIELMODUS, MODUSOPTIONEN);
}

TEST_F(Einstellungsmenue, SelectWithADirectionOrWithCancelChoosesNothing) {
  OEFFNEN();
  MENUEAUSWAHL = HARDDROPZEILE;
  TICK({KEY_ENTER, KEY_UP});
  TICK();
  EXPECT_EQ(MENUEAUSWAHL, FARBZEILE);
  EXPECT_EQ(FARBMODUS, 0);
  EXPECT_EQ(HARDDROPAUS, 0);
  MENUEAUSWAHL = BEHALTENZEILE;
  TICK({KEY_ENTER, KEY_LEFT});
  TICK();
  EXPECT_EQ(SPIELMODUS, MODUSOPTIONEN) << "keep is not taken while a direction is held";
  MENUEAUSWAHL = MUSIKZEILE;
  TICK({KEY_ENTER, KEY_RIGHT});
  TICK();
  EXPECT_EQ(UNTERMODUS, ZEILENWAHL) << "no volume box";
  EXPECT_EQ(KLANG::STARTZAEHLER(SOUNDEFFEKTE[1]), 0) << "no select sound at all";
  // Select with cancel leaves by discarding; the line under the cursor is not chosen on the way.
  MENUEAUSWAHL = FARBZEILE;
  TICK({KEY_ENTER, KEY_ESC});
  EXPECT_EQ(SPIELMODUS, MODUSHAUPTMENUEAUFBAU);
  EXPECT_EQ(FARBMODUS, 0);
}

// ---- Values ----

TEST_F(Einstellungsmenue, FlagsFlipAndShowTheirText) {
  OEFFNEN();
  struct FALL {
    int32_t ZEILE;
    int32_t* SCHALTER;
    int32_t NACHHER;
    const char* TEXT;
  };
  const FALL FAELLE[] = {{FARBZEILE, &FARBMODUS, 1, "on"},    {HARDDROPZEILE, &HARDDROPAUS, 1, "off"},
                         {SCHATTENZEILE, &SCHATTENAUS, 1, "off"}, {VOLLBILDZEILE, &VOLLBILD, 1, "on"},
                         {VSYNCZEILE, &VSYNC, 0, "off"}};
  EXPECT_EQ(MENUEPOS[FARBZEILE].STATUS, "off");
  EXPECT_EQ(MENUEPOS[HARDDROPZEILE].STATUS, "on") << "hard drop is stored as switched off";
  EXPECT_EQ(MENUEPOS[VSYNCZEILE].STATUS, "on");
  for (const FALL& F : FAELLE) {
    MENUEAUSWAHL = F.ZEILE;
    DRUECKEN(KEY_ENTER);
    EXPECT_EQ(*F.SCHALTER, F.NACHHER) << "line " << F.ZEILE;
    EXPECT_EQ(MENUEPOS[F.ZEILE].STATUS, F.TEXT) << "line " << F.ZEILE;
  }
  EXPECT_EQ(KLANG::STARTZAEHLER(SOUNDEFFEKTE[1]), 5);
  EXPECT_TRUE(GEWUENSCHT.empty()) << "full screen waits for the keep line";
  MENUEAUSWAHL = FARBZEILE;
  DRUECKEN(KEY_ENTER);
  EXPECT_EQ(FARBMODUS, 0);
  EXPECT_EQ(MENUEPOS[FARBZEILE].STATUS, "off");
}

TEST_F(Einstellungsmenue, VolumeStepsByFiveWithinTheEndsAndIsHeardAtOnce) {
  OHNEKLICKS();
  OEFFNEN("[game]\nbgmvolume = 3\nsoundvolume = 98\n[system]\nlanguage = EN\n");
  EXPECT_EQ(MENUEPOS[MUSIKZEILE].STATUS, "  3%");
  EXPECT_EQ(MENUEPOS[SOUNDZEILE].STATUS, " 98%");
  VOLUMENBOXOEFFNEN(MUSIKZEILE);
  EXPECT_EQ(PFEILTIMER, 27) << "the arrows show from the first frame (26, and one tick since)";
  DRUECKEN(KEY_LEFT);
  EXPECT_EQ(MUSIKVOL, 0);
  EXPECT_EQ(KLANG::PEGELVON(MUSIK), 0) << "the music follows at once";
  DRUECKEN(KEY_LEFT);
  EXPECT_EQ(MUSIKVOL, 0);
  DRUECKEN(KEY_RIGHT);
  EXPECT_EQ(MUSIKVOL, 5);
  EXPECT_EQ(KLANG::PEGELVON(MUSIK), 12);
  EXPECT_TRUE(KLANG::SPIELTINSCHLEIFE(MUSIK));
  EXPECT_EQ(MENUEPOS[MUSIKZEILE].STATUS, "  3%") << "the line changes when the box is closed";
  DRUECKEN(KEY_ENTER);
  EXPECT_EQ(UNTERMODUS, ZEILENWAHL);
  EXPECT_EQ(OFFENEBOX("EinstellungenModifikation"), nullptr);
  EXPECT_EQ(MENUEPOS[MUSIKZEILE].STATUS, "  5%");

  // Cancel closes the box as select does, the new volume kept, and does not leave the screen.
  VOLUMENBOXOEFFNEN(MUSIKZEILE);
  DRUECKEN(KEY_RIGHT);
  DRUECKEN(KEY_ESC);
  EXPECT_EQ(SPIELMODUS, MODUSOPTIONEN);
  EXPECT_EQ(UNTERMODUS, ZEILENWAHL);
  EXPECT_EQ(OFFENEBOX("EinstellungenModifikation"), nullptr);
  EXPECT_EQ(MUSIKVOL, 10);
  EXPECT_EQ(MENUEPOS[MUSIKZEILE].STATUS, " 10%");
  VOLUMENBOXOEFFNEN(MUSIKZEILE);
  DRUECKEN(KEY_LEFT);
  DRUECKEN(KEY_ENTER);

  VOLUMENBOXOEFFNEN(SOUNDZEILE);
  DRUECKEN(KEY_RIGHT);
  EXPECT_EQ(SOUNDVOL, 100);
  DRUECKEN(KEY_RIGHT);
  EXPECT_EQ(SOUNDVOL, 100);
  EXPECT_EQ(KLANG::PEGELVON(MUSIK), 12) << "the sound volume leaves the music alone";
  DRUECKEN(KEY_ENTER);
  EXPECT_EQ(MENUEPOS[SOUNDZEILE].STATUS, "100%");
  EXPECT_EQ(MUSIKVOL, 5);
}

TEST_F(Einstellungsmenue, ResolutionListPreselectsTheCurrentSize) {
  struct FALL {
    const char* GROESSE;
    int32_t OPTION;
  };
  const FALL FAELLE[] = {{"windowwidth = 1366\nwindowheight = 768\n", 7},
                         {"windowwidth = 320\nwindowheight = 240\n", 0},
                         {"windowwidth = 1600\nwindowheight = 1200\n", 10},
                         {"windowwidth = 1000\nwindowheight = 700\n", 0}};
  for (const FALL& F : FAELLE) {
    TBLABBAUEN();
    OEFFNEN(std::string("[screen]\nfullscreen = 0\n") + F.GROESSE + "[system]\nlanguage = EN\n");
    MENUEAUSWAHL = AUFLOESUNGSZEILE;
    DRUECKEN(KEY_ENTER);
    TICK();
    TBTYPZEIGER BOX = OFFENEBOX("EinstellungenModifikation");
    ASSERT_NE(BOX, nullptr) << F.GROESSE;
    EXPECT_EQ(BOX->OPTION, F.OPTION) << F.GROESSE;
  }
  // From 1000 x 700 on choice 0: right goes to the right column, down to the next row.
  DRUECKEN(KEY_RIGHT);
  DRUECKEN(KEY_DOWN);
  DRUECKEN(KEY_ENTER);
  EXPECT_EQ(FENSTERBREITE, 1024);
  EXPECT_EQ(FENSTERHOEHE, 768);
  EXPECT_EQ(MENUEPOS[AUFLOESUNGSZEILE].STATUS, "1024x768");
  EXPECT_EQ(UNTERMODUS, ZEILENWAHL);
  TICK();
  EXPECT_EQ(OFFENEBOX("EinstellungenModifikation"), nullptr) << "the list closes itself";
  EXPECT_TRUE(GEWUENSCHT.empty()) << "the size reaches the display only through keep";
  // Cancel closes the list as select would, and leaves the size as it was.
  DRUECKEN(KEY_ENTER);
  TICK();
  ASSERT_NE(OFFENEBOX("EinstellungenModifikation"), nullptr);
  DRUECKEN(KEY_RIGHT);
  DRUECKEN(KEY_ESC);
  TICK();
  EXPECT_EQ(OFFENEBOX("EinstellungenModifikation"), nullptr);
  EXPECT_EQ(SPIELMODUS, MODUSOPTIONEN);
  EXPECT_EQ(UNTERMODUS, ZEILENWAHL);
  EXPECT_EQ(FENSTERBREITE, 1024);
  EXPECT_EQ(MENUEPOS[AUFLOESUNGSZEILE].STATUS, "1024x768");
  DRUECKEN(KEY_DOWN);
  EXPECT_EQ(MENUEAUSWAHL, AUFLOESUNGSZEILE + 1) << "the lines move again";
}

// ---- Leaving ----

TEST_F(Einstellungsmenue, KeepWithTheSameModeSavesWithoutANewScreen) {
  OEFFNEN("[screen]\nfullscreen = 0\nvsync = 1\nwindowwidth = 640\nwindowheight = 480\n[system]\nlanguage = EN\n");
  BITMAP* BILD = SPIELBILDSCHIRM;
  MENUEAUSWAHL = VSYNCZEILE;
  DRUECKEN(KEY_ENTER);
  MENUEAUSWAHL = SCHATTENZEILE;
  DRUECKEN(KEY_ENTER);
  MENUEAUSWAHL = BEHALTENZEILE;
  TICK({KEY_ENTER});
  EXPECT_EQ(SPIELMODUS, MODUSHAUPTMENUEAUFBAU);
  EXPECT_EQ(UNTERMODUS, HAUPTMENUEBOX);
  EXPECT_EQ(STARTAUSWAHL, HAUPTMENUEOPTIONEN) << "the main menu opens on its settings line";
  EXPECT_FALSE(TBVORZIEHEN);
  EXPECT_TRUE(GEWUENSCHT.empty()) << "vertical sync needs no new mode";
  EXPECT_EQ(SPIELBILDSCHIRM, BILD);
  const std::string GESPEICHERT = DATEILESEN(DATEI);
  EXPECT_NE(GESPEICHERT.find("vsync = 0\n"), std::string::npos) << GESPEICHERT;
  EXPECT_NE(GESPEICHERT.find("ghostpiece = 1\n"), std::string::npos) << GESPEICHERT;
  for (const char* NAME : {"EinstellungenTitel", "EinstellungenMenue1", "EinstellungenMenue2", "EinstellungenAuswahl"})
    EXPECT_EQ(OFFENEBOX(NAME), nullptr) << NAME;
  TICKS(3);
  ASSERT_EQ(SPIELMODUS, MODUSHAUPTMENUE);
  EXPECT_EQ(OFFENEBOX("Hauptmenue")->OPTION, HAUPTMENUEOPTIONEN);
}

TEST_F(Einstellungsmenue, KeepWithAFullScreenSizeTheDisplayRefusesEndsInAWindowWithTheNotice) {
  OEFFNEN("[screen]\nfullscreen = 0\nwindowwidth = 640\nwindowheight = 480\n[system]\nlanguage = EN\n");
  ANZEIGEREGEL = 1;
  MENUEAUSWAHL = VOLLBILDZEILE;
  DRUECKEN(KEY_ENTER);
  MENUEAUSWAHL = AUFLOESUNGSZEILE;
  DRUECKEN(KEY_ENTER);
  TICK();
  for (int I = 0; I < 4; ++I) DRUECKEN(KEY_DOWN);  // choice 1 to choice 9, 1920 x 1080
  DRUECKEN(KEY_ENTER);
  ASSERT_EQ(FENSTERBREITE, 1920);
  MENUEAUSWAHL = BEHALTENZEILE;
  TICK({KEY_ENTER});
  ASSERT_EQ(GEWUENSCHT.size(), 2u);
  EXPECT_EQ(GEWUENSCHT[0].KARTE, GFX_AUTODETECT_FULLSCREEN);
  EXPECT_EQ(GEWUENSCHT[1].KARTE, GFX_AUTODETECT_WINDOWED);
  EXPECT_EQ(GEWUENSCHT[1].BREITE, 1920);
  EXPECT_EQ(GEWUENSCHT[1].HOEHE, 1080);
  EXPECT_EQ(VOLLBILD, 0);
  EXPECT_EQ(SPIELMODUS, MODUSHINWEIS);
  EXPECT_NE(SPIELBILDSCHIRM, nullptr) << "a new picture for the new mode";
  ASSERT_NE(OFFENEBOX("Error6"), nullptr);
  EXPECT_EQ(OFFENEBOX("Error6")->OPTION, 0) << "the notice does not take the main menu's start line";
  const std::string GESPEICHERT = DATEILESEN(DATEI);
  for (const char* EINTRAG : {"fullscreen = 0\n", "windowwidth = 1920\n", "windowheight = 1080\n"})
    EXPECT_NE(GESPEICHERT.find(EINTRAG), std::string::npos) << GESPEICHERT;
  // The notice waits for select; then the main menu opens on its settings line.
  TICKS(4);
  EXPECT_EQ(SPIELMODUS, MODUSHINWEIS);
  DRUECKEN(KEY_ENTER);
  TICKS(4);
  ASSERT_EQ(SPIELMODUS, MODUSHAUPTMENUE);
  EXPECT_EQ(OFFENEBOX("Hauptmenue")->OPTION, HAUPTMENUEOPTIONEN);
  EXPECT_FALSE(SPIELBEENDEN);
}

TEST_F(Einstellungsmenue, KeepWhenNoModeAtAllWorksEndsWithErrorFive) {
  OEFFNEN();
  ANZEIGEREGEL = 2;
  MENUEAUSWAHL = VOLLBILDZEILE;
  DRUECKEN(KEY_ENTER);
  MENUEAUSWAHL = BEHALTENZEILE;
  TICK({KEY_ENTER});
  EXPECT_EQ(GEWUENSCHT.size(), 5u) << "the chosen mode and the four fallbacks";
  EXPECT_EQ(ERRORNR, FEHLERMODUSWECHSEL);
  EXPECT_TRUE(SPIELBEENDEN);
}

TEST_F(Einstellungsmenue, DiscardRestoresTheFileAndTheMusicVolumeAtOnce) {
  const std::string INHALT = "[game]\nbgmvolume = 80\n[screen]\nfullscreen = 0\n[system]\nlanguage = EN\n";
  OHNEKLICKS();
  OEFFNEN(INHALT);
  VOLUMENBOXOEFFNEN(MUSIKZEILE);
  DRUECKEN(KEY_LEFT);
  DRUECKEN(KEY_LEFT);
  DRUECKEN(KEY_ENTER);
  EXPECT_EQ(KLANG::PEGELVON(MUSIK), 178);
  MENUEAUSWAHL = FARBZEILE;
  DRUECKEN(KEY_ENTER);
  TICK({KEY_ESC});
  EXPECT_EQ(SPIELMODUS, MODUSHAUPTMENUEAUFBAU);
  EXPECT_EQ(STARTAUSWAHL, HAUPTMENUEOPTIONEN);
  EXPECT_EQ(MUSIKVOL, 80);
  EXPECT_EQ(KLANG::PEGELVON(MUSIK), 204) << "80 % is heard again at once";
  EXPECT_EQ(FARBMODUS, 0);
  EXPECT_EQ(DATEILESEN(DATEI), INHALT) << "discarding writes nothing";
  EXPECT_TRUE(GEWUENSCHT.empty());
  // The discard line does the same; the main menu opens the screen again from its settings line.
  TICKS(3);
  ASSERT_EQ(SPIELMODUS, MODUSHAUPTMENUE);
  DRUECKEN(KEY_ENTER);
  TICKS(3);
  ASSERT_EQ(SPIELMODUS, MODUSOPTIONEN);
  EXPECT_EQ(MENUEAUSWAHL, FARBZEILE);
  MENUEAUSWAHL = MUSIKZEILE;
  DRUECKEN(KEY_ENTER);
  DRUECKEN(KEY_RIGHT);
  DRUECKEN(KEY_ENTER);
  MENUEAUSWAHL = VERWERFENZEILE;
  TICK({KEY_ENTER});
  EXPECT_EQ(SPIELMODUS, MODUSHAUPTMENUEAUFBAU);
  EXPECT_EQ(MUSIKVOL, 80);
  EXPECT_EQ(KLANG::PEGELVON(MUSIK), 204);
}

// The controls and language screens come back to the line they were opened from, the language
// screen in the language chosen there; discarding afterwards brings the stored language back whole.
TEST_F(Einstellungsmenue, LanguageAndControlsReturnToTheirLineAndDiscardBringsTheOldLanguageBack) {
  OEFFNEN();
  MENUEAUSWAHL = STEUERUNGSZEILE;
  TICK({KEY_ENTER});
  EXPECT_EQ(SPIELMODUS, MODUSSTEUERUNGAUFBAU);
  for (int I = 0; I < 600 && SPIELMODUS != MODUSOPTIONEN; ++I) TICK(I % 2 == 0 ? std::initializer_list<int>{KEY_ESC}
                                                                      : std::initializer_list<int>{});
  ASSERT_EQ(SPIELMODUS, MODUSOPTIONEN);
  EXPECT_EQ(MENUEAUSWAHL, STEUERUNGSZEILE);

  MENUEAUSWAHL = SPRACHZEILE;
  TICK({KEY_ENTER});
  EXPECT_EQ(SPIELMODUS, MODUSSPRACHE);
  TICKS(2);
  DRUECKEN(KEY_RIGHT);
  DRUECKEN(KEY_ENTER);
  TICK();
  ASSERT_EQ(SPIELMODUS, MODUSOPTIONEN);
  EXPECT_EQ(MENUEAUSWAHL, SPRACHZEILE);
  const std::string NEU = SPRACHE;
  ASSERT_NE(NEU, "EN");
  EXPECT_EQ(STRINGLISTE[0], SPRACHENSTRING(NEU, TXTFARBEN)) << "the screen is rebuilt in the chosen language";
  EXPECT_EQ(MENUEPOS[SPRACHZEILE].STATUS, SPRACHENSTRING(NEU, "name"));

  TICKS(3);
  TICK({KEY_ESC});
  EXPECT_EQ(SPRACHE, "EN");
  EXPECT_NE(HAUPTFONT, font) << "the stored language's font is loaded again";
  TICKS(2);
  TBTYPZEIGER MENUE = OFFENEBOX("Hauptmenue");
  ASSERT_NE(MENUE, nullptr);
  EXPECT_EQ(MENUE->FONT_, HAUPTFONT);
  const std::string ENGLISCH = SPRACHENSTRING("EN", TXTHAUPTMENUE);
  EXPECT_EQ(MENUE->TEXT, TEXTFORMATIEREN(HAUPTFONT, ENGLISCH, MENUE->BREITE - 18, MENUE->HOEHE - 20, 0));
  for (TBZEIGER E = TBKOPF; E != nullptr; E = E->NAECHSTE)
    EXPECT_EQ(E->TEXTBOX.NAME.rfind("Einstellungen", 0), std::string::npos) << E->TEXTBOX.NAME << " still open";
}

// A full disk: the game goes on with what was kept, the old file stays whole.
TEST_F(Einstellungsmenue, KeepWithAFullDiskGoesOnWithTheNewValues) {
  const std::string INHALT = "[game]\nbgmvolume = 80\n[screen]\nfullscreen = 0\n[system]\nlanguage = EN\n";
  OHNEKLICKS();
  OEFFNEN(INHALT);
  VOLUMENBOXOEFFNEN(MUSIKZEILE);
  DRUECKEN(KEY_LEFT);
  DRUECKEN(KEY_ENTER);
  MENUEAUSWAHL = BEHALTENZEILE;
  {
    PLATTEVOLL VOLL;
    DRUECKEN(KEY_ENTER);
  }
  EXPECT_EQ(SPIELMODUS, MODUSHAUPTMENUE);
  EXPECT_FALSE(SPIELBEENDEN);
  EXPECT_EQ(DATEILESEN(DATEI), INHALT);
  EXPECT_EQ(MUSIKVOL, 75);
  EXPECT_EQ(KLANG::PEGELVON(MUSIK), 191);
  // Opening the screen again shows what was kept, and discarding there does not bring back 80.
  TICKS(2);
  DRUECKEN(KEY_ENTER);
  TICKS(3);
  ASSERT_EQ(SPIELMODUS, MODUSOPTIONEN);
  EXPECT_EQ(MENUEPOS[MUSIKZEILE].STATUS, " 75%");
  DRUECKEN(KEY_ESC);
  EXPECT_EQ(MUSIKVOL, 75);
}

// ---- The handling screen ----

// From the settings screen's handling line into the handling screen, the cursor on its first line.
void HANDHABUNGOEFFNEN() {
  MENUEAUSWAHL = HANDHABUNGSZEILE;
  DRUECKEN(KEY_ENTER);
  ASSERT_EQ(SPIELMODUS, MODUSHANDHABUNG);
  ASSERT_EQ(MENUEAUSWAHL, 0);
}

// Left and right change the highlighted value in steps, within its range, with the menu repeat.
TEST_F(Einstellungsmenue, HandlingValuesStepWithinTheirRangesAndShowTicksAndMilliseconds) {
  OEFFNEN();
  HANDHABUNGOEFFNEN();
  EXPECT_EQ(HANDHABUNGSZEILENTEXT(0), "Shift delay (DAS): 10 ticks = 167 ms");
  DRUECKEN(KEY_LEFT);
  EXPECT_EQ(HANDHABUNG.DAS, 9);
  EXPECT_EQ(HANDHABUNGSZEILENTEXT(0), "Shift delay (DAS): 9 ticks = 150 ms");
  EXPECT_EQ(HANDHABUNGSZEILENTEXT(HANDHABUNGVORLAGENZEILE), "Preset: your own");
  // Held: once at once, then the menu repeat from the 33rd tick on, every third tick.
  for (int I = 0; I < 45; ++I) TICK({KEY_RIGHT});
  TICK();
  EXPECT_EQ(HANDHABUNG.DAS, 9 + 1 + 5);
  struct FALL {
    int32_t ZEILE;
    int TASTE;
    int32_t MAL;
    int32_t HANDHABUNGSWERTE::*WERT;
    int32_t NACHHER;
    const char* TEXT;
  };
  const FALL FAELLE[] = {
      {1, KEY_LEFT, 7, &HANDHABUNGSWERTE::ARR, 0, "Repeat rate (ARR): instant"},
      {1, KEY_RIGHT, 1, &HANDHABUNGSWERTE::ARR, 1, "Repeat rate (ARR): 1 tick = 17 ms"},
      {2, KEY_RIGHT, 1, &HANDHABUNGSWERTE::SOFTDROP, 45, "Soft drop: 45 rows/s"},
      {2, KEY_RIGHT, 30, &HANDHABUNGSWERTE::SOFTDROP, SOFTDROPSOFORT, "Soft drop: instant"},
      {2, KEY_LEFT, 40, &HANDHABUNGSWERTE::SOFTDROP, 1, "Soft drop: 1 rows/s"},
      {3, KEY_RIGHT, 25, &HANDHABUNGSWERTE::DCD, 20, "Shift pause (DCD): 20 ticks = 333 ms"},
      {4, KEY_RIGHT, 3, &HANDHABUNGSWERTE::LINEDELAY, 81, "Line clear: 81 ticks = 1350 ms"},
      {4, KEY_LEFT, 90, &HANDHABUNGSWERTE::LINEDELAY, 0, "Line clear: 0 ticks = 0 ms"},
      {5, KEY_RIGHT, 1, &HANDHABUNGSWERTE::IRS, 1, "Initial turn: on"},
      {5, KEY_ENTER, 1, &HANDHABUNGSWERTE::IRS, 0, "Initial turn: off"},
      {6, KEY_LEFT, 3, &HANDHABUNGSWERTE::IHS, 1, "Initial hold: on"},
  };
  for (const FALL& F : FAELLE) {
    MENUEAUSWAHL = F.ZEILE;
    for (int32_t I = 0; I < F.MAL; ++I) DRUECKEN(F.TASTE);
    EXPECT_EQ(HANDHABUNG.*F.WERT, F.NACHHER) << F.TEXT;
    EXPECT_EQ(HANDHABUNGSZEILENTEXT(F.ZEILE), F.TEXT);
  }
  EXPECT_EQ(SPIELMODUS, MODUSHANDHABUNG);
}

// The preset line steps between the two sets, the reset line puts back the classic values, back
// returns to the settings screen's handling line; keep stores the values, discard brings back the file's.
TEST_F(Einstellungsmenue, HandlingPresetsResetAndKeepOrDiscard) {
  OEFFNEN("[screen]\nfullscreen = 0\n[system]\nlanguage = EN\n[handling]\ndas = 12\n");
  HANDHABUNGOEFFNEN();
  MENUEAUSWAHL = HANDHABUNGVORLAGENZEILE;
  DRUECKEN(KEY_RIGHT);
  EXPECT_TRUE(GLEICHEHANDHABUNG(HANDHABUNG, HANDHABUNGKLASSISCH)) << "from values of one's own to the classic set";
  EXPECT_EQ(HANDHABUNGSZEILENTEXT(HANDHABUNGVORLAGENZEILE), "Preset: Classic");
  DRUECKEN(KEY_LEFT);
  EXPECT_TRUE(GLEICHEHANDHABUNG(HANDHABUNG, HANDHABUNGMODERN));
  EXPECT_EQ(HANDHABUNGSZEILENTEXT(HANDHABUNGVORLAGENZEILE), "Preset: Modern");
  MENUEAUSWAHL = HANDHABUNGSTANDARDZEILE;
  DRUECKEN(KEY_ENTER);
  EXPECT_TRUE(GLEICHEHANDHABUNG(HANDHABUNG, HANDHABUNGKLASSISCH));
  MENUEAUSWAHL = HANDHABUNGVORLAGENZEILE;
  DRUECKEN(KEY_ENTER);
  EXPECT_TRUE(GLEICHEHANDHABUNG(HANDHABUNG, HANDHABUNGMODERN));
  // Back to the settings: discard brings back what the file holds.
  MENUEAUSWAHL = HANDHABUNGZURUECKZEILE;
  DRUECKEN(KEY_ENTER);
  TICK();
  ASSERT_EQ(SPIELMODUS, MODUSOPTIONEN);
  EXPECT_EQ(MENUEAUSWAHL, HANDHABUNGSZEILE);
  MENUEAUSWAHL = VERWERFENZEILE;
  DRUECKEN(KEY_ENTER);
  EXPECT_EQ(HANDHABUNG.DAS, 12);
  EXPECT_EQ(HANDHABUNG.ARR, 5);
  // Once more, left with Esc, and kept this time.
  TBLABBAUEN();
  MENUEAUSWAHL = FARBZEILE;
  SPIELMODUS = MODUSOPTIONENAUFBAU;
  UNTERMODUS = MODUSANFANG;
  TICKS(3);
  HANDHABUNGOEFFNEN();
  MENUEAUSWAHL = HANDHABUNGVORLAGENZEILE;
  DRUECKEN(KEY_RIGHT);
  DRUECKEN(KEY_RIGHT);
  DRUECKEN(KEY_ESC);
  TICK();
  ASSERT_EQ(SPIELMODUS, MODUSOPTIONEN);
  MENUEAUSWAHL = BEHALTENZEILE;
  DRUECKEN(KEY_ENTER);
  EXPECT_NE(DATEILESEN(DATEI).find("[handling]\ndas = 7\narr = 0\nsoftdrop = 1200\ndcd = 1\nlinedelay = 0\nirs = 1\n"
                                  "ihs = 1\n"),
            std::string::npos)
      << DATEILESEN(DATEI);
  HANDHABUNG = HANDHABUNGKLASSISCH;
}

// Every line of the handling screen, with the widest value it can show and its arrows, stays inside
// its box in every shipped language, and the two boxes keep apart.
TEST_F(Einstellungsmenue, EveryHandlingLineFitsInsideItsBoxInEveryLanguage) {
  const HANDHABUNGSWERTE SAETZE[] = {HANDHABUNGKLASSISCH, HANDHABUNGMODERN, {30, 10, 900, 20, 81, 1, 1},
                                     {1, 1, 1, 1, 1, 0, 0}, {30, 10, 45, 20, 80, 1, 0}};
  for (const std::string& NAME : DATEIENAUFLISTEN(DATENPFAD("language\\lang*.lng"))) {
    const std::string CODE = NAME.substr(4, NAME.size() - 8);
    TBLABBAUEN();
    OEFFNEN("[screen]\nfullscreen = 0\n[system]\nlanguage = " + CODE + "\n");
    HANDHABUNGOEFFNEN();
    TBTYPZEIGER WERTE = OFFENEBOX("HandhabungWerte");
    TBTYPZEIGER MENUE = OFFENEBOX("HandhabungMenue");
    ASSERT_NE(WERTE, nullptr);
    ASSERT_NE(MENUE, nullptr);
    EXPECT_LE(WERTE->YZIEL + WERTE->HOEHE, MENUE->YZIEL) << CODE;
    // The help of each line, in at most two rows, inside its box between the two; the boxes keep a
    // gap between their frames.
    TBTYPZEIGER HILFE = OFFENEBOX("HandhabungHilfe");
    ASSERT_NE(HILFE, nullptr);
    EXPECT_LE(WERTE->YZIEL + WERTE->HOEHE + BOXABSTAND, HILFE->YZIEL) << CODE;
    EXPECT_LE(HILFE->YZIEL + HILFE->HOEHE + BOXABSTAND, MENUE->YZIEL) << CODE;
    for (int32_t Z = 0; Z < HANDHABUNGZEILENANZAHL; ++Z) {
      const std::string TEXT = SPRACHENSTRING(CODE, ("handlinghelp" + std::to_string(Z)).c_str());
      const size_t UMBRUCH = TEXT.find("[break]");
      EXPECT_EQ(TEXT.find("[break]", UMBRUCH == std::string::npos ? 0 : UMBRUCH + 1), std::string::npos)
          << CODE << ": more than two rows: " << TEXT;
      for (const std::string& REIHE : {TEXT.substr(0, UMBRUCH), UMBRUCH == std::string::npos ? "" : TEXT.substr(UMBRUCH + 7)})
        EXPECT_LE(text_length(HAUPTFONT, REIHE.c_str()), HILFE->BREITE - 2 * 9) << CODE << ": " << REIHE;
    }
    const int32_t PFEIL = GLOBALEGRAFIKEN[PFEILBILD]->w + 2;
    for (const HANDHABUNGSWERTE& SATZ : SAETZE) {
      HANDHABUNG = SATZ;
      TICK();
      for (int32_t Z = 0; Z < HANDHABUNGZEILENANZAHL; ++Z) {
        TBTYPZEIGER BOX = Z < HANDHABUNGSFELDANZAHL ? WERTE : MENUE;
        const std::string TEXT = HANDHABUNGSZEILENTEXT(Z);
        EXPECT_GE(MENUEPOS[Z].POSITION.X - PFEIL, BOX->XZIEL + 8) << CODE << ": " << TEXT;
        EXPECT_LE(MENUEPOS[Z].POSITION.X + text_length(HAUPTFONT, TEXT.c_str()) + PFEIL, BOX->XZIEL + BOX->BREITE - 8)
            << CODE << ": " << TEXT;
        EXPECT_LE(MENUEPOS[Z].POSITION.Y + text_height(HAUPTFONT), BOX->YZIEL + BOX->HOEHE - 8) << CODE << ": " << TEXT;
      }
    }
    DRUECKEN(KEY_ESC);
  }
  HANDHABUNG = HANDHABUNGKLASSISCH;
}

// ---- Layout ----

// Every line, with the longest value it can show, stays inside its box in every shipped language.
TEST_F(Einstellungsmenue, EveryLineFitsInsideItsBoxInEveryLanguage) {
  const char* const BOXVONZEILE[MENUEZEILEN] = {
      "EinstellungenMenue1", "EinstellungenMenue1", "EinstellungenMenue1",  "EinstellungenMenue1",
      "EinstellungenMenue1", "EinstellungenMenue1", "EinstellungenMenue1",  "EinstellungenMenue2",
      "EinstellungenMenue2", "EinstellungenMenue2", "EinstellungenAuswahl", "EinstellungenAuswahl",
      "EinstellungenMenue2"};
  for (const std::string& NAME : DATEIENAUFLISTEN(DATENPFAD("language\\lang*.lng"))) {
    const std::string CODE = NAME.substr(4, NAME.size() - 8);
    TBLABBAUEN();
    OEFFNEN("[game]\nbgmvolume = 100\n[screen]\nwindowwidth = 1920\nwindowheight = 1080\n[system]\nlanguage = " +
            CODE + "\n");
    for (int32_t Z = 0; Z < MENUEZEILEN; ++Z) {
      TBTYPZEIGER BOX = OFFENEBOX(BOXVONZEILE[Z]);
      const std::string LABEL = Z == HANDHABUNGSZEILE ? SPRACHENSTRING(CODE, "settingshandling") : STRINGLISTE[Z];
      ASSERT_NE(BOX, nullptr);
      // The value texts "on" and "off" differ in length: the longer one counts.
      const std::string WERT = Z <= 2 || Z == 8 || Z == 9
                                   ? std::max(STRINGLISTE[12], STRINGLISTE[13],
                                              [](const std::string& A, const std::string& B) {
                                                return text_length(HAUPTFONT, A.c_str()) <
                                                       text_length(HAUPTFONT, B.c_str());
                                              })
                                   : MENUEPOS[Z].STATUS;
      const int32_t RECHTS = MENUEPOS[Z].POSITION.X + text_length(HAUPTFONT, (LABEL + WERT).c_str());
      EXPECT_LE(RECHTS, BOX->XZIEL + BOX->BREITE - 8) << CODE << " line " << Z << ": " << LABEL + WERT;
      EXPECT_GE(MENUEPOS[Z].POSITION.X, BOX->XZIEL + 8) << CODE << " line " << Z;
      EXPECT_LE(MENUEPOS[Z].POSITION.Y + text_height(HAUPTFONT), BOX->YZIEL + BOX->HOEHE - 8)
          << CODE << " line " << Z;
    }
  }
}

}  // namespace
