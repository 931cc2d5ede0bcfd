// The main loop pass by pass, the picture's way to the screen, and the reports at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/BildschirmFunktionen.h"
#include "app/FrameSteuerung.h"
#include "app/RahmenHilfen.h"
#include "app/SpielMain.h"
#include "app/Testzugang.h"
#include "platform/Plattform.h"
#include "settings/Einstellungen.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"

namespace {

std::vector<std::string> PROTOKOLL;
int32_t WEISS() { return makecol(255, 255, 255); }
int32_t SCHWARZ() { return makecol(0, 0, 0); }

void LOGIKMERKEN() { PROTOKOLL.push_back("logic " + std::to_string(SPIELMODUS)); }
void ANZEIGEMERKEN() {
  PROTOKOLL.push_back("frame " + std::to_string(SPIELMODUS));
  clear_to_color(SPIELBILDSCHIRM, WEISS());
}
void WECHSELZUSECHS() {
  LOGIKMERKEN();
  SPIELMODUS = MODUSANPASSENAUFBAU;
}
void KEINGRAFIKMODUS() {
  LOGIKMERKEN();
  ERRORNR = FEHLERGRAFIKMODUS;
  SPIELBEENDEN = true;
}
void BEENDEN() {
  LOGIKMERKEN();
  SPIELBEENDEN = true;
}

// A pass of the real loop over a memory bitmap standing in for the window.
class Schleife : public ::testing::Test {
 protected:
  void SetUp() override {
    BIBLIOTHEKOHNEANZEIGE();
    PROGRAMMORDNERSETZEN(NEUERORDNER());  // no language files: the built-in texts
    screen = create_bitmap(640, 480);
    BILDSCHIRMLOESCHEN();
    PROTOKOLL.clear();
    for (int MODUS = MODUSHOCHFAHREN; MODUS < MODUSANZAHL; MODUS++) MODUSSCHRITTEERSETZEN(MODUS, LOGIKMERKEN, ANZEIGEMERKEN);
    SPIELMODUS = MODUSHOCHFAHREN;
    UNTERMODUS = MODUSANFANG;
    SPIELBEENDEN = false;
    ERRORNR = FEHLERKEINER;
    DATEIFEHLER.clear();
    TBVORZIEHEN = false;
    SPRACHE = "NIL";
    SPIELTICKS = 0;
    BILDSCHIRMTICKS = 0;
    USERFPS = 60;
    MOMENTANEFPS = 60;
    VSYNC = 0;
    BLENDSTUFE = 0;
    BLENDGESCHW = 0;
  }
  void TearDown() override {
    BILDSCHIRMLOESCHEN();
    destroy_bitmap(screen);
    screen = nullptr;
  }
};

TEST_F(Schleife, ErsterDurchlaufRechnetVorDemErstenBild) {
  SPIELTICKS = 1;
  BILDSCHIRMTICKS = 1;
  SPIELSCHLEIFE();
  EXPECT_EQ(PROTOKOLL, (std::vector<std::string>{"logic 0", "frame 0"}));
  EXPECT_EQ(SPIELTICKS, 0);
  EXPECT_EQ(BILDSCHIRMTICKS, 0);
  ASSERT_NE(SPIELBILDSCHIRM, nullptr);  // the first frame made the buffers
  EXPECT_EQ(DUNKELBUFFER->w, 640);
}

TEST_F(Schleife, OhneFaelligesPassiertNichts) {
  EXPECT_FALSE(PASSFAELLIG());
  SPIELSCHLEIFE();
  EXPECT_TRUE(PROTOKOLL.empty());
  BILDSCHIRMTICKS = 1;
  EXPECT_TRUE(PASSFAELLIG());
  SPIELSCHLEIFE();
  EXPECT_EQ(PROTOKOLL, (std::vector<std::string>{"frame 0"}));
}

TEST_F(Schleife, OhneGrafikmodusWirdNieGezeichnet) {
  MODUSSCHRITTEERSETZEN(MODUSHOCHFAHREN, KEINGRAFIKMODUS, ANZEIGEMERKEN);
  SPIELTICKS = 1;
  BILDSCHIRMTICKS = 5;
  SPIELSCHLEIFE();
  EXPECT_EQ(PROTOKOLL, (std::vector<std::string>{"logic 0"}));
  EXPECT_EQ(SPIELBILDSCHIRM, nullptr);
  EXPECT_EQ(BILDSCHIRMTICKS, 5);
  EXPECT_FALSE(PASSFAELLIG());
  std::vector<std::string> MELDUNGEN = FEHLERMELDUNGEN();
  ASSERT_EQ(MELDUNGEN.size(), 1u);
  EXPECT_EQ(MELDUNGEN[0], "Error 3 - Couldn't load error message from language file.");
}

TEST_F(Schleife, ModuswechselGiltAbDemBildDesselbenDurchlaufs) {
  SPIELMODUS = MODUSSPIELMODUS;
  MODUSSCHRITTEERSETZEN(MODUSSPIELMODUS, WECHSELZUSECHS, ANZEIGEMERKEN);
  SPIELTICKS = 2;
  BILDSCHIRMTICKS = 1;
  SPIELSCHLEIFE();
  SPIELSCHLEIFE();
  EXPECT_EQ(PROTOKOLL, (std::vector<std::string>{"logic 5", "frame 6", "logic 6"}));
}

TEST_F(Schleife, NachEinemStillstandHoechstensDreissigSchnelleTicks) {
  SPIELTICKS = 600;  // ten seconds in which the loop did not run
  SPIELSCHLEIFE();
  EXPECT_EQ(SPIELTICKS, 30);
  int TICKS = 1;
  while (SPIELTICKS > 0 && TICKS < 1000) {
    SPIELSCHLEIFE();
    TICKS++;
  }
  EXPECT_EQ(TICKS, 31);
}

TEST_F(Schleife, BildrueckstandWirdGekapptUndVerworfen) {
  BILDSCHIRMTICKS = 100;
  SPIELSCHLEIFE();
  EXPECT_EQ(PROTOKOLL.size(), 1u);
  EXPECT_EQ(BILDSCHIRMTICKS, 0);  // capped at 30, then more than two overdue are dropped
  EXPECT_EQ(MOMENTANEFPS, 59);
}

TEST_F(Schleife, UnbekannterModusRuftKeinenSchritt) {
  SPIELMODUS = MODUSANZAHL;
  SPIELTICKS = 1;
  BILDSCHIRMTICKS = 1;
  SPIELSCHLEIFE();
  SPIELMODUS = MODUSHOCHFAHREN - 1;
  SPIELTICKS = 1;
  BILDSCHIRMTICKS = 1;
  SPIELSCHLEIFE();
  EXPECT_TRUE(PROTOKOLL.empty());
}

TEST_F(Schleife, SchlussbildIstSchwarzOhneSprache) {
  MODUSSCHRITTEERSETZEN(MODUSHOCHFAHREN, BEENDEN, ANZEIGEMERKEN);
  SPIELTICKS = 1;
  BILDSCHIRMTICKS = 1;
  SPIELSCHLEIFE();
  ASSERT_EQ(PROTOKOLL.size(), 2u);
  for (int Y = 0; Y < SPIELHOEHE; Y += 7)
    for (int X = 0; X < SPIELBREITE; X += 7) ASSERT_EQ(getpixel(SPIELBILDSCHIRM, X, Y), SCHWARZ());
}

TEST_F(Schleife, SchlussbildZeigtDenAbschiedstext) {
  PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
  SPRACHE = "EN";
  std::string TEXT = SPRACHENSTRING("EN", TXTABSCHIED);
  ASSERT_FALSE(TEXT.empty()) << "no " << TXTABSCHIED << " in the English language file";
  MODUSSCHRITTEERSETZEN(MODUSHOCHFAHREN, BEENDEN, ANZEIGEMERKEN);
  SPIELTICKS = 1;
  BILDSCHIRMTICKS = 1;
  SPIELSCHLEIFE();
  int WEISSEPUNKTE = 0;
  for (int Y = 0; Y < SPIELHOEHE; Y++)
    for (int X = 0; X < SPIELBREITE; X++) {
      if (getpixel(SPIELBILDSCHIRM, X, Y) == SCHWARZ()) continue;
      EXPECT_GE(X, 10);
      EXPECT_GE(Y, 220);
      WEISSEPUNKTE++;
    }
  EXPECT_GT(WEISSEPUNKTE, 0);
}

// --- The picture's way to the window ---

TEST(Blende, EinSchrittEndetGenauAufNullOder255) {
  struct FALL {
    double STUFE, GESCHW, NEUESTUFE, NEUEGESCHW;
  };
  const FALL FAELLE[] = {{255, -255, 0, 0}, {0, 255, 255, 0},   {0, 0, 0, 0},       {100, 0, 100, 0},
                         {100, 50, 150, 50}, {200, 100, 255, 0}, {30, -40, 0, 0},   {254.5, 0.5, 255, 0}};
  for (const FALL& F : FAELLE) {
    BLENDSTUFE = F.STUFE;
    BLENDGESCHW = F.GESCHW;
    BILDSCHIRMBLENDEN();
    EXPECT_EQ(BLENDSTUFE, F.NEUESTUFE) << F.STUFE << " " << F.GESCHW;
    EXPECT_EQ(BLENDGESCHW, F.NEUEGESCHW) << F.STUFE << " " << F.GESCHW;
  }
  BLENDSTUFE = 0;
  BLENDGESCHW = 0;
}

class Ausgabe : public ::testing::Test {
 protected:
  void FENSTER(int BREITE, int HOEHE) {
    BIBLIOTHEKOHNEANZEIGE();
    screen = create_bitmap(BREITE, HOEHE);
    BILDSCHIRMLOESCHEN();
    BILDSCHIRMERSTELLEN();
    VSYNC = 1;  // no retrace without a graphics driver: must not wait or crash
    BLENDSTUFE = 0;
    clear_to_color(SPIELBILDSCHIRM, WEISS());
  }
  void TearDown() override {
    BILDSCHIRMLOESCHEN();
    destroy_bitmap(screen);
    screen = nullptr;
    BLENDSTUFE = 0;
  }
  // The columns of row Y where the shown picture is not black, as first and last x.
  std::pair<int, int> BILDSPALTEN(int Y) {
    int ERSTE = -1, LETZTE = -1;
    for (int X = 0; X < screen->w; X++)
      if (getpixel(screen, X, Y) != SCHWARZ()) {
        if (ERSTE < 0) ERSTE = X;
        LETZTE = X;
      }
    return {ERSTE, LETZTE};
  }
};

TEST_F(Ausgabe, BreitbildBekommtSeitlicheBalken) {
  FENSTER(1280, 720);
  BILDSCHIRMAKTUALISIEREN();
  EXPECT_EQ(BILDSPALTEN(0), std::make_pair(160, 1119));
  EXPECT_EQ(BILDSPALTEN(719), std::make_pair(160, 1119));
}

TEST_F(Ausgabe, VierZuDreiFuelltDasFenster) {
  FENSTER(640, 480);
  BILDSCHIRMAKTUALISIEREN();
  EXPECT_EQ(BILDSPALTEN(240), std::make_pair(0, 639));
}

// A screen narrower than 4:3 (a 5:4 monitor's own 1280 x 1024) shows the whole picture across its
// width, with bars above and below; before, its sides were cut off.
TEST_F(Ausgabe, SchmalerBildschirmZeigtDasGanzeBildMitBalkenObenUndUnten) {
  struct FALL {
    int BREITE, HOEHE, OBEN, UNTEN;  // the first and last row of the picture
  };
  for (const FALL& F : {FALL{400, 480, 90, 389}, FALL{1280, 1024, 32, 991}, FALL{320, 1000, 380, 619}}) {
    FENSTER(F.BREITE, F.HOEHE);
    putpixel(SPIELBILDSCHIRM, 0, 0, makecol(255, 0, 0));                              // the corners
    putpixel(SPIELBILDSCHIRM, SPIELBREITE - 1, SPIELHOEHE - 1, makecol(0, 0, 255));
    BILDSCHIRMAKTUALISIEREN();
    EXPECT_EQ(BILDSPALTEN(F.OBEN), std::make_pair(0, F.BREITE - 1)) << F.BREITE << " x " << F.HOEHE;
    EXPECT_EQ(BILDSPALTEN(F.UNTEN), std::make_pair(0, F.BREITE - 1)) << F.BREITE << " x " << F.HOEHE;
    EXPECT_EQ(BILDSPALTEN(F.OBEN - 1), std::make_pair(-1, -1)) << F.BREITE << " x " << F.HOEHE;
    EXPECT_EQ(BILDSPALTEN(F.UNTEN + 1), std::make_pair(-1, -1)) << F.BREITE << " x " << F.HOEHE;
    EXPECT_EQ(getpixel(screen, 0, F.OBEN), makecol(255, 0, 0)) << F.BREITE << " x " << F.HOEHE;
    EXPECT_EQ(getpixel(screen, F.BREITE - 1, F.UNTEN), makecol(0, 0, 255)) << F.BREITE << " x " << F.HOEHE;
    TearDown();
  }
}

// Whole-number window sizes take a faster path than the library's stretch: it must show exactly
// the same pixels, bars included.
TEST_F(Ausgabe, GanzzahligeVergroesserungGleichtDerBibliothek) {
  for (const auto& [BREITE, HOEHE] :
       {std::pair(640, 480), std::pair(960, 720), std::pair(1280, 720), std::pair(1280, 1024)}) {
    FENSTER(BREITE, HOEHE);
    for (int Y = 0; Y < SPIELHOEHE; Y++)
      for (int X = 0; X < SPIELBREITE; X++) putpixel(SPIELBILDSCHIRM, X, Y, makecol(X, Y, (X * Y) & 255));
    const int FAKTOR = std::min(HOEHE / SPIELHOEHE, BREITE / SPIELBREITE);
    const int SKALIERTBREITE = FAKTOR * SPIELBREITE, SKALIERTHOEHE = FAKTOR * SPIELHOEHE;
    const int LINKS = BREITE / 2 - SKALIERTBREITE / 2, OBEN = HOEHE / 2 - SKALIERTHOEHE / 2;
    BITMAP* ERWARTET = create_bitmap(BREITE, HOEHE);
    // The whole picture first, then a second frame with a piece moved: only its parts are sent.
    for (int BILD = 0; BILD < 2; BILD++) {
      if (BILD == 1) rectfill(SPIELBILDSCHIRM, 0, 10, 7, 17, makecol(0, 200, 0));
      BILDSCHIRMAKTUALISIEREN();
      clear_to_color(ERWARTET, SCHWARZ());
      stretch_blit(SPIELBILDSCHIRM, ERWARTET, 0, 0, SPIELBREITE, SPIELHOEHE, LINKS, OBEN, SKALIERTBREITE, SKALIERTHOEHE);
      int ABWEICHUNGEN = 0;
      for (int Y = 0; Y < HOEHE; Y++)
        for (int X = 0; X < BREITE; X++) ABWEICHUNGEN += getpixel(screen, X, Y) != getpixel(ERWARTET, X, Y);
      EXPECT_EQ(ABWEICHUNGEN, 0) << BREITE << " x " << HOEHE << ", frame " << BILD;
    }
    destroy_bitmap(ERWARTET);
    TearDown();
  }
}

TEST_F(Ausgabe, VolleBlendeIstGanzSchwarz) {
  FENSTER(640, 480);
  BLENDSTUFE = 255;
  BILDSCHIRMAKTUALISIEREN();
  EXPECT_EQ(BILDSPALTEN(100), std::make_pair(-1, -1));
}

TEST_F(Ausgabe, HalbeBlendeDunkeltZurHaelfte) {
  FENSTER(640, 480);
  BLENDSTUFE = 128;
  BILDSCHIRMAKTUALISIEREN();
  int ROT = getr(getpixel(screen, 320, 240));
  EXPECT_NEAR(ROT, 127, 2);
}

// --- Frame-rate adaptation ---

TEST(Bildrate, SteigtBeiGehaltenemTaktUndFaelltBeiRueckstand) {
  struct FALL {
    int32_t GRENZE, RATE, RUECKSTAND, NEUERATE, NEUERRUECKSTAND;
  };
  const FALL FAELLE[] = {
      {60, 60, 0, 60, 0},  // fast machine: stays at 60
      {60, 50, 0, 51, 0},  // kept up: one step up
      {30, 30, 0, 30, 0},  // never above the user's limit
      {60, 50, 2, 50, 2},  // two overdue are tolerated
      {60, 50, 3, 49, 0},  // three overdue: one step down, backlog dropped
      {60, 60, 30, 59, 0},
      {60, 1, 5, 1, 0},    // never below one frame per second
  };
  for (const FALL& F : FAELLE) {
    USERFPS = F.GRENZE;
    MOMENTANEFPS = F.RATE;
    BILDSCHIRMTICKS = F.RUECKSTAND;
    FPSANPASSEN();
    EXPECT_EQ(MOMENTANEFPS, F.NEUERATE) << F.RATE << " with " << F.RUECKSTAND;
    EXPECT_EQ(BILDSCHIRMTICKS, F.NEUERRUECKSTAND) << F.RATE << " with " << F.RUECKSTAND;
  }
  USERFPS = 60;
  MOMENTANEFPS = 60;
}

// --- The clock's pacing ---

constexpr int64_t SEKUNDE = 1000000000LL;
constexpr int64_t PERIODE = SEKUNDE / 60;

// Each case starts the pacing at 60 and 60 and knows the moment it started, to within the two
// clock reads; after it nothing is due and the frame rate is 60 again.
class Takt : public ::testing::Test {
 protected:
  void SetUp() override {
    START = UHRZEIT();
    ASSERT_TRUE(FRAMERATEINSTALLIEREN(60, 60));
    ASSERT_LT(UHRZEIT() - START, PERIODE / 4) << "the clock reads were too far apart to test with";
    SPIELTICKS = 0;
    BILDSCHIRMTICKS = 0;
  }
  void TearDown() override {
    SPIELTICKS = 0;
    BILDSCHIRMTICKS = 0;
    MOMENTANEFPS = 60;
  }
  int64_t START = 0;
};

TEST_F(Takt, ZaehltJedeVerstrichenePeriodeEinmal) {
  struct FALL {
    int64_t ZEIT;  // since the start
    int32_t TICKS; // counted so far
  };
  const FALL FAELLE[] = {
      {PERIODE / 2, 0},               // nothing due before the first period has passed
      {PERIODE + PERIODE / 2, 1},
      {PERIODE + PERIODE * 3 / 4, 1},  // asked again within the same period: no second count
      {4 * PERIODE + PERIODE / 2, 4},  // three periods at once after a slow pass
      {10 * SEKUNDE + PERIODE / 2, 600},
  };
  for (const FALL& F : FAELLE) {
    TAKTEZAEHLEN(START + F.ZEIT);
    EXPECT_EQ(SPIELTICKS, F.TICKS) << F.ZEIT;
    EXPECT_EQ(BILDSCHIRMTICKS, F.TICKS) << F.ZEIT;
  }
  // After an hour asleep only a thousand are counted: the loop keeps no more than 30 of them anyway.
  TAKTEZAEHLEN(START + 3600 * SEKUNDE);
  EXPECT_EQ(SPIELTICKS, 1600);
}

TEST_F(Takt, NeueBildrateVerschiebtDenLaufendenTakt) {
  // At 30 frames a second the first frame falls due after 1/30 s; the logic keeps its 60.
  BILDSCHIRMFPSANPASSEN(30);
  TAKTEZAEHLEN(START + PERIODE + PERIODE / 2);
  EXPECT_EQ(SPIELTICKS, 1);
  EXPECT_EQ(BILDSCHIRMTICKS, 0);
  TAKTEZAEHLEN(START + 2 * PERIODE + PERIODE / 2);
  EXPECT_EQ(BILDSCHIRMTICKS, 1);
  TAKTEZAEHLEN(START + 4 * PERIODE + PERIODE / 2);
  EXPECT_EQ(SPIELTICKS, 4);
  EXPECT_EQ(BILDSCHIRMTICKS, 2);
}

TEST_F(Takt, ZurueckBeiDerLogikrateFallenBildUndTickZusammen) {
  // At 45 frames a second the frames fall due at 4/3 periods of the logic; a frame is drawn at 1.5.
  BILDSCHIRMFPSANPASSEN(45);
  TAKTEZAEHLEN(START + PERIODE + PERIODE / 2);
  BILDSCHIRMFPSANPASSEN(60);
  SPIELTICKS = 0;
  BILDSCHIRMTICKS = 0;
  // The next tick falls due at 2 periods; the frame with it, not a third of a period later.
  TAKTEZAEHLEN(START + 2 * PERIODE + PERIODE / 4);
  EXPECT_EQ(SPIELTICKS, 1);
  EXPECT_EQ(BILDSCHIRMTICKS, 1);
}

TEST_F(Takt, WartenEndetWennDasNaechsteFaelligIst) {
  TAKTABWARTEN();
  EXPECT_GE(UHRZEIT(), START + PERIODE);
  TAKTEZAEHLEN(UHRZEIT());
  EXPECT_GE(SPIELTICKS, 1);
  EXPECT_GE(BILDSCHIRMTICKS, 1);
}

TEST(Bildrate, UngueltigeRateWirdNichtInstalliert) {
  EXPECT_FALSE(FRAMERATEINSTALLIEREN(60, 0));
  EXPECT_EQ(MOMENTANEFPS, 0);
  MOMENTANEFPS = 60;
}

// --- State at start and the reports at the end ---

TEST(Rahmen, ErsterDateifehlerGewinnt) {
  DATEIFEHLER.clear();
  SPIELBEENDEN = false;
  DATEIABBRUCH("");  // what a loader returns when everything loaded
  EXPECT_FALSE(SPIELBEENDEN);
  DATEIABBRUCH("a.tga");
  DATEIABBRUCH("b.tga");
  EXPECT_EQ(DATEIFEHLER, "a.tga");
  EXPECT_TRUE(SPIELBEENDEN);
}

TEST(Rahmen, GrundzustandMitStandardhintergrundUndMusik) {
  PROGRAMMORDNERSETZEN("/spiel/");
  SPIELMODUS = MODUSANPASSEN;
  ERRORNR = FEHLERTIMER;
  SPRACHE = "DE";
  DATEIFEHLER = "x";
  SPIELBEENDEN = true;
  GLOBALZUSTANDZURUECKSETZEN();
  EXPECT_EQ(SPIELMODUS, MODUSHOCHFAHREN);
  EXPECT_EQ(ERRORNR, FEHLERKEINER);
  EXPECT_EQ(SPRACHE, "");
  EXPECT_EQ(DATEIFEHLER, "");
  EXPECT_FALSE(SPIELBEENDEN);
  EXPECT_EQ(SPIELHG, "/spiel/graphics/Stakko-Main_BG.tga");
  EXPECT_EQ(SPIELMUSIK, "/spiel/music/Mirebrook-Itty_Bitty_8_Bit.ogg");
  EXPECT_EQ(HGFRAMES, 1);
  EXPECT_EQ(LOOPSTRING, "");
}

TEST(Rahmen, SpracheGiltAlsGewaehlt) {
  struct FALL {
    const char* CODE;
    bool GEWAEHLT;
  };
  const FALL FAELLE[] = {{"", false}, {"NIL", false}, {"nil", false}, {"NiL", false},
                         {"EN", true}, {"NILS", true}, {"NI", true}};
  for (const FALL& F : FAELLE) {
    SPRACHE = F.CODE;
    EXPECT_EQ(SPRACHEGEWAEHLT(), F.GEWAEHLT) << F.CODE;
  }
}

class Meldungen : public ::testing::Test {
 protected:
  void SetUp() override {
    BIBLIOTHEKOHNEANZEIGE();
    PROGRAMMORDNERSETZEN(NEUERORDNER());
    DATEIFEHLER.clear();
    ERRORNR = FEHLERKEINER;
    SPRACHE = "NIL";
  }
};

TEST_F(Meldungen, OhneSprachdateiDieEingebautenTexte) {
  struct FALL {
    const char* SPRACHE;
    int32_t NR;
    const char* DATEI;
    std::vector<std::string> TEXTE;
  };
  const FALL FAELLE[] = {
      {"NIL", FEHLERKEINER, "", {}},
      {"DE", FEHLERKEINER, "graphics/Stakko-Logo.tga",
       {"Error 7: Unable to open file:\n\"graphics/Stakko-Logo.tga\""}},
      {"XX", FEHLERTIMER, "", {"Error 2 - Couldn't load error message from language file."}},
      {"", FEHLERSPRACHE, "", {"Error 4 - Couldn't load error message from language file.",
                   "Error 4: No valid language file found."}},
      {"nil", FEHLERMODUSWECHSEL, "music/a.ogg",
       {"Error 7: Unable to open file:\n\"music/a.ogg\"",
        "Error 5 - Couldn't load error message from language file."}},
  };
  for (const FALL& F : FAELLE) {
    SPRACHE = F.SPRACHE;
    ERRORNR = F.NR;
    DATEIFEHLER = F.DATEI;
    EXPECT_EQ(FEHLERMELDUNGEN(), F.TEXTE) << F.NR << " " << F.DATEI;
  }
  ERRORNR = FEHLERKEINER;
  DATEIFEHLER.clear();
}

TEST_F(Meldungen, TexteAusDerSprachdatei) {
  PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
  std::string FEHLER7 = SPRACHENSTRING("EN", "error7");
  std::string FEHLER4 = SPRACHENSTRING("EN", "error4");
  ASSERT_FALSE(FEHLER7.empty()) << "the English language file lacks error7";
  ASSERT_FALSE(FEHLER4.empty()) << "the English language file lacks error4";
  SPRACHE = "EN";
  DATEIFEHLER = "sounds/x.wav";
  EXPECT_EQ(FEHLERMELDUNGEN(), (std::vector<std::string>{FEHLER7 + "\n\"sounds/x.wav\""}));
  DATEIFEHLER.clear();
  SPRACHE = "nil";  // no language chosen yet: the error number is told in English
  ERRORNR = FEHLERSPRACHE;
  EXPECT_EQ(FEHLERMELDUNGEN(), (std::vector<std::string>{FEHLER4}));
  ERRORNR = FEHLERKEINER;
}

}  // namespace
