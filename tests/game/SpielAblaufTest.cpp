#include <gtest/gtest.h>

#include "app/LevelVerarbeitung.h"
#include "app/SpielMain.h"
#include "game/SpielAblauf.h"
#include "game/SpielAnzeige.h"
#include "game/SpielAnzeigeHilfen.h"
#include "game/StatistikAnzeige.h"
#include "settings/TastenAbfragen.h"
#include "text/Medien.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

namespace {

LAYER* LAYERSUCHEN(const std::string& NAME) {
  for (LAYERLISTELEM* E = LAYERKOPF; E; E = E->NAECHSTER)
    if (E->LAYERDATEN.NAME == NAME) return &E->LAYERDATEN;
  return nullptr;
}

void TASTENLOSLASSEN() {
  for (int32_t& T : TASTENLAENGE) T = 0;
}

// An ended game of type TYP with PUNKTE points before the first tick of its sequence, won or lost
// as MODUS says.
void SPIELENDE(int32_t MODUS, int32_t TYP, int32_t PUNKTE) {
  SPIELTYP = TYP;
  PUNKTZAHL = PUNKTE;
  SPIELMODUS = MODUS;
  UNTERMODUS = SPIELENDEANFANG;
}

// One tick of the current mode's logic step, won or lost here.
void ENDETICK() {
  if (SPIELMODUS == MODUSGEWONNEN) GEWONNENSC();
  if (SPIELMODUS == MODUSVERLOREN) VERLORENSC();
}

// Runs the logic step of the current mode until the mode changes; returns the ticks.
int32_t BISMODUSWECHSEL(int32_t GRENZE = 5000) {
  const int32_t START = SPIELMODUS;
  int32_t TICKS = 0;
  for (; SPIELMODUS == START && TICKS < GRENZE; TICKS++) ENDETICK();
  return TICKS;
}

// Runs the logic step of the current mode until its sequence reaches PHASE; returns the ticks.
int32_t BISPHASE(int32_t PHASE, int32_t GRENZE = 5000) {
  int32_t TICKS = 0;
  for (; UNTERMODUS != PHASE && TICKS < GRENZE; TICKS++) ENDETICK();
  return TICKS;
}

// Every end sequence ends in the game's statistics; confirm there goes on to the screen after them.
int32_t NACHDERSTATISTIK() {
  EXPECT_EQ(SPIELMODUS, MODUSSTATISTIKAUFBAU);
  STATISTIKAUFBAUSC();
  EXPECT_EQ(SPIELMODUS, MODUSSTATISTIK);
  TASTENLAENGE[AUSWAHLTASTE] = 1;
  STATISTIKSC();
  TASTENLAENGE[AUSWAHLTASTE] = 0;
  EXPECT_EQ(UNTERMODUS, MODUSANFANG);
  return SPIELMODUS;
}

class Spielablauf : public ::testing::Test {
 protected:
  void SetUp() override {
    SZENEMITHAUPTHINTERGRUND();
    LAYERHINZUFUEGEN(GLOBALEGRAFIKEN[4], "Vordergrund", 0, 0, 0, 0, 0, -1, 1, TILEMAPTYP());
    TASTENLOSLASSEN();
    SPIELTYP = 0;
    PUNKTZAHL = 0;
    SPIELBEENDEN = false;
    DATEIFEHLER.clear();
    if (!MUSIK) MUSIK = STUMMESAMPLE();
    if (!MENUEMUSIK) MENUEMUSIK = STUMMESAMPLE();
    GLOBALEMUSIK[3] = MENUEMUSIK;
    AKTUELLEMUSIK = MUSIK;
    for (int32_t K : {8, 9, 10, 14, 15, 16, 17})
      if (!SOUNDEFFEKTE[K]) SOUNDEFFEKTE[K] = STUMMESAMPLE();
    KLANG::EINRICHTEN();
  }
  void TearDown() override { TASTENLOSLASSEN(); }
  // A game of type TYP from the level select's values, started as the level select starts it.
  void SPIELBEGINNEN(int32_t TYP, int32_t LEVEL_, int32_t HOEHE) {
    GELADENEMUSIK = MUSIK;
    SPIELTYP = TYP;
    STARTLEVEL = LEVEL_;
    STARTHOEHE = HOEHE;
    SPIELMODUS = MODUSSPIELSTART;
    SPIELSTARTSC();
  }
  static SAMPLE* MUSIK;
  static SAMPLE* MENUEMUSIK;
};
SAMPLE* Spielablauf::MUSIK = nullptr;
SAMPLE* Spielablauf::MENUEMUSIK = nullptr;


TEST_F(Spielablauf, SpielstartBautDieSzeneUndLeertDieAnzeige) {
  HINTERGRUNDERSETZEN(STANDARDLAYER);
  BILDUEBERNEHMEN({"", DATENPFAD(HAUPTBG), "", 2, 7}, false, false);  // to be built as two frames
  GELADENEMUSIK = MUSIK;
  SPIELTYP = 1;
  STARTLEVEL = 7;
  STARTHOEHE = 2;
  PUNKTZAHL = 5;
  RESERVESTEIN = LSTEIN;
  MUSIKSPIELEN(MENUEMUSIK);
  SPIELMODUS = MODUSSPIELSTART;
  SPIELSTARTSC();
  EXPECT_TRUE(KLANG::SPIELTINSCHLEIFE(MUSIK));
  EXPECT_FALSE(KLANG::SPIELT(MENUEMUSIK));
  EXPECT_EQ(SPIELMODUS, MODUSSPIELEN);
  EXPECT_EQ(UNTERMODUS, PHASENEUESSPIEL);
  EXPECT_EQ(PUNKTZAHL, 0);
  EXPECT_EQ(LEVEL, 7);
  EXPECT_EQ(REIHEN, 40);
  EXPECT_EQ(RESERVESTEIN.ART, 0);
  EXPECT_EQ(PUNKTENAME, "Score");
  EXPECT_EQ(BTBNAME, "Back-to-Back");
  EXPECT_EQ(SIEGSTRING, "Well done!");
  EXPECT_EQ(AKTUELLEMUSIK, MUSIK);
  EXPECT_FALSE(SPIELBEENDEN);
  // The picture becomes a two-frame layer picture with its marker in front.
  ASSERT_NE(GELADENESBILD, nullptr);
  EXPECT_EQ(GELADENESBILD->w, 321);
  EXPECT_EQ(GELADENESBILD->h, 480);
  EXPECT_EQ(getr(getpixel(GELADENESBILD, 0, 0)), 1);
  EXPECT_EQ(getg(getpixel(GELADENESBILD, 0, 0)), 7);
  // Background first, then the overlay blended by its own alpha.
  ASSERT_NE(LAYERKOPF, nullptr);
  EXPECT_EQ(LAYERKOPF->LAYERDATEN.NAME, "Hintergrund");
  EXPECT_EQ(LAYERKOPF->LAYERDATEN.GRAFIK, GELADENESBILD);
  ASSERT_NE(LAYERKOPF->NAECHSTER, nullptr);
  EXPECT_EQ(LAYERKOPF->NAECHSTER->LAYERDATEN.NAME, "Vordergrund");
  EXPECT_EQ(LAYERKOPF->NAECHSTER->LAYERDATEN.TRANSPARENZ, -1);
  EXPECT_EQ(LAYERKOPF->NAECHSTER->NAECHSTER, nullptr);
  // The next game takes the picture already made.
  BITMAP* ERSTES = GELADENESBILD;
  SPIELSTARTSC();
  EXPECT_EQ(GELADENESBILD, ERSTES);
  LAYERENTFERNEN("Hintergrund");
  destroy_bitmap(GELADENESBILD);
  GELADENESBILD = nullptr;
}

// A game through its modes as the main loop runs them: the actions in GEHALTEN held this tick.
void SPIELSCHRITT(std::initializer_list<uint8_t> GEHALTEN = {}) {
  for (int32_t T = 1; T <= AKTIONSANZAHL; T++) {
    bool UNTEN = false;
    for (uint8_t G : GEHALTEN) UNTEN = UNTEN || G == T;
    TASTENLAENGE[T] = UNTEN ? TASTENLAENGE[T] + 1 : 0;
  }
  if (SPIELMODUS == MODUSSPIELEN) SPIELENSC();
  else if (SPIELMODUS == MODUSPAUSE) PAUSESC();
  TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
}

// The clock stands while the game is paused: the rules do not run.
TEST_F(Spielablauf, UhrStehtInDerPause) {
  SPIELBEGINNEN(SPIELTYPVIERZIG, 1, 0);
  for (int32_t I = 0; I < 50; I++) SPIELSCHRITT();
  EXPECT_EQ(SPIELUHR, 50);
  SPIELSCHRITT({PAUSETASTE});
  ASSERT_EQ(SPIELMODUS, MODUSPAUSE);
  EXPECT_EQ(SPIELUHR, 51) << "the tick that pauses is played";
  for (int32_t I = 0; I < 300; I++) SPIELSCHRITT();
  EXPECT_EQ(SPIELUHR, 51);
  SPIELSCHRITT({PAUSETASTE});
  ASSERT_EQ(SPIELMODUS, MODUSSPIELEN);
  for (int32_t I = 0; I < 10; I++) SPIELSCHRITT();
  EXPECT_EQ(SPIELUHR, 61);
}

// Restart in play and in the pause: the same game afresh at once (type, level, height; score, lines,
// clock and pieces from nothing), a fade from black, no end sequence and no results screen.
TEST_F(Spielablauf, NeustartImSpielUndInDerPauseBeginntDasselbeSpielNeu) {
  for (const bool PAUSIERT : {false, true}) {
    SCOPED_TRACE(PAUSIERT ? "paused" : "in play");
    SPIELBEGINNEN(SPIELTYPVIERZIG, 7, 3);
    // Pieces dropped ten ticks apart; a key held into the first tick does not count.
    for (int32_t I = 0; I < 30; I++)
      SPIELSCHRITT(I % 10 ? std::initializer_list<uint8_t>{} : std::initializer_list<uint8_t>{HARDDROPTASTE});
    ASSERT_EQ(SPIELMODUS, MODUSSPIELEN);
    ASSERT_EQ(STEINANZAHL, 2);
    PUNKTZAHL = 4321;
    REIHEN = 12;
    LEVEL = 9;
    if (PAUSIERT) {
      SPIELSCHRITT({PAUSETASTE});
      ASSERT_EQ(SPIELMODUS, MODUSPAUSE);
      ASSERT_NE(TEXTBOXPRUEFEN("Pause"), nullptr);
    }
    BLENDSTUFE = 0;
    const int32_t STARTS = KLANG::STARTZAEHLER(MUSIK);
    SPIELSCHRITT({NEUSTARTTASTE});
    EXPECT_EQ(SPIELMODUS, MODUSSPIELEN);
    EXPECT_EQ(UNTERMODUS, PHASENEUESSPIEL);
    EXPECT_EQ(SPIELTYP, SPIELTYPVIERZIG);
    EXPECT_EQ(LEVEL, 7);
    EXPECT_EQ(SPIELSTARTHOEHE, 3);
    EXPECT_EQ(REIHEN, 40);
    EXPECT_EQ(PUNKTZAHL, 0);
    EXPECT_EQ(SPIELUHR, 0);
    EXPECT_EQ(STEINANZAHL, 0);
    EXPECT_EQ(TEXTBOXPRUEFEN("Pause"), nullptr) << "the pause box is gone at once";
    EXPECT_GT(BLENDSTUFE, 200) << "the new well comes in from black";
    EXPECT_TRUE(KLANG::SPIELTINSCHLEIFE(MUSIK));
    EXPECT_EQ(KLANG::STARTZAEHLER(MUSIK), STARTS + 1) << "the music from its beginning";
    // Six garbage rows of start height 3 in an otherwise empty well.
    int32_t ZELLEN = 0;
    for (int32_t X = 0; X < SPIELFELDBREITE; X++)
      for (int32_t Y = 0; Y < SPIELFELDHOEHE - 6; Y++) ZELLEN += SPIELFELD[X][Y].TEXTUR != 0;
    EXPECT_EQ(ZELLEN, 0);
    // The restart key held on does nothing more; the new game plays.
    for (int32_t I = 0; I < 20; I++) SPIELSCHRITT({NEUSTARTTASTE});
    EXPECT_EQ(SPIELMODUS, MODUSSPIELEN);
    EXPECT_EQ(SPIELUHR, 20);
    EXPECT_NE(AKTUELLERSTEIN.ART, 0);
  }
}

// Outside a game restart does nothing: the end sequence of a topped-out game goes on to its end.
TEST_F(Spielablauf, NeustartNachDemSpielendeTutNichts) {
  SPIELBEGINNEN(SPIELTYPENDLOS, 20, 0);
  for (int32_t I = 0; I < 2000 && SPIELMODUS == MODUSSPIELEN; I++)
    SPIELSCHRITT(I % 2 ? std::initializer_list<uint8_t>{} : std::initializer_list<uint8_t>{HARDDROPTASTE});
  ASSERT_EQ(SPIELMODUS, MODUSVERLOREN);
  TASTENLAENGE[NEUSTARTTASTE] = 1;
  VERLORENSC();
  EXPECT_EQ(SPIELMODUS, MODUSVERLOREN);
}

TEST_F(Spielablauf, FehlenderHintergrundBeendetMitDemPfad) {
  BILDUEBERNEHMEN({"", DATENPFAD("graphics\\custom\\nicht-da.tga"), "", 1, 0}, false, false);
  GELADENEMUSIK = MUSIK;
  SPIELSTARTSC();
  EXPECT_TRUE(SPIELBEENDEN);
  EXPECT_EQ(DATEIFEHLER, SPIELHG);
}

TEST_F(Spielablauf, PauseNimmtErstNachDreissigTicksDieTasteAn) {
  SPIELMODUS = MODUSSPIELEN;
  MUSIKSPIELEN(MUSIK);
  SPIELPAUSIEREN();
  EXPECT_EQ(SPIELMODUS, MODUSPAUSE);
  EXPECT_EQ(PAUSETIMER, 30);
  EXPECT_FALSE(KLANG::SPIELT(MUSIK));
  EXPECT_EQ(KLANG::STARTZAEHLER(SOUNDEFFEKTE[8]), 1);
  // Pause held down from the start: counted as pressed only in the tick it went down.
  int32_t TICK = 0;
  for (; TICK < 30; TICK++) {
    TASTENLAENGE[PAUSETASTE] = 1;
    PAUSESC();
    ASSERT_EQ(SPIELMODUS, MODUSPAUSE) << "tick " << TICK;
  }
  EXPECT_EQ(PAUSETIMER, 0);
  EXPECT_FALSE(PAUSENMENUE(-1));
  TASTENLAENGE[PAUSETASTE] = 1;
  TASTENLAENGE[LINKSTASTE] = 3;  // a direction held blocks it
  PAUSESC();
  EXPECT_EQ(SPIELMODUS, MODUSPAUSE);
  TASTENLAENGE[LINKSTASTE] = 0;
  TASTENLAENGE[PAUSETASTE] = 2;  // held, not pressed
  PAUSESC();
  EXPECT_EQ(SPIELMODUS, MODUSPAUSE);
  TASTENLAENGE[PAUSETASTE] = 0;
  TASTENLAENGE[ABBRUCHTASTE] = 1;
  PAUSESC();
  EXPECT_EQ(SPIELMODUS, MODUSSPIELEN);
  EXPECT_EQ(PAUSETIMER, 29);  // set to 30 and counted down in the same tick
  // The music starts again from its beginning: a second start, not a continuation.
  EXPECT_TRUE(KLANG::SPIELTINSCHLEIFE(MUSIK));
  EXPECT_EQ(KLANG::STARTZAEHLER(MUSIK), 2);
}

TEST_F(Spielablauf, WeiterImPausenmenueErstNachDreissigTicks) {
  SPIELMODUS = MODUSSPIELEN;
  SPIELPAUSIEREN();
  EXPECT_FALSE(PAUSENMENUE(PAUSEWEITER));
  EXPECT_EQ(SPIELMODUS, MODUSPAUSE);
  for (int32_t TICK = 0; TICK < 30; TICK++) PAUSESC();
  EXPECT_TRUE(PAUSENMENUE(PAUSEWEITER));
  EXPECT_EQ(SPIELMODUS, MODUSSPIELEN);
  EXPECT_EQ(PAUSETIMER, 30);
  EXPECT_TRUE(KLANG::SPIELTINSCHLEIFE(MUSIK));
}

TEST_F(Spielablauf, AufgebenFuehrtZurLevelauswahlOhneHighscore) {
  SPIELMODUS = MODUSSPIELEN;
  PUNKTZAHL = 2000000;
  SPIELPAUSIEREN();
  EXPECT_TRUE(PAUSENMENUE(PAUSEAUFGEBEN));
  EXPECT_EQ(SPIELMODUS, MODUSLEVELAUSWAHLAUFBAU);
  EXPECT_EQ(UNTERMODUS, MODUSANFANG);
  EXPECT_EQ(AKTUELLEMUSIK, MENUEMUSIK);
  EXPECT_TRUE(KLANG::SPIELTINSCHLEIFE(MENUEMUSIK));
  EXPECT_FALSE(KLANG::SPIELT(MUSIK));
  EXPECT_EQ(LAYERSUCHEN("Vordergrund"), nullptr);
  ASSERT_NE(LAYERSUCHEN("Hintergrund"), nullptr);
  EXPECT_EQ(LAYERSUCHEN("Hintergrund")->GRAFIK, STANDARDLAYER);
}

// ---- The play step: the rules' tick, then the pause and the end of a game. ----

namespace {

// A game of type TYP as the game start leaves it, its first tick played: a piece falls in an empty well.
void SPIELLAEUFT(int32_t TYP = SPIELTYPENDLOS) {
  TBLABBAUEN();
  ZUFALLSTARTEN(7);
  SPIELZURUECKSETZEN(TYP, 1, 0);
  PAUSETIMER = 0;
  SPIELMODUS = MODUSSPIELEN;
  TASTENLOSLASSEN();
  SPIELENSC();
}

// One tick of the play step with ACTION just pressed (or none).
void SPIELTICK(uint8_t AKTION = 0) {
  TASTENLOSLASSEN();
  if (AKTION) TASTENLAENGE[AKTION] = 1;
  SPIELENSC();
}

}  // namespace

TEST_F(Spielablauf, PauseNurWennDerPausetimerAbgelaufenIst) {
  SPIELLAEUFT();
  SPIELTICK(PAUSETASTE);
  EXPECT_EQ(SPIELMODUS, MODUSPAUSE);
  EXPECT_EQ(PAUSETIMER, 29);  // set to 30 and counted down in the same tick
  EXPECT_NE(TEXTBOXPRUEFEN("Pause"), nullptr);
  SPIELMODUS = MODUSSPIELEN;  // back from the pause
  SPIELTICK();
  SPIELTICK(PAUSETASTE);  // too soon after the last pause
  EXPECT_EQ(SPIELMODUS, MODUSSPIELEN);
  EXPECT_EQ(PAUSETIMER, 27);
  EXPECT_EQ(UNTERMODUS, PHASEFALLEN);
}

// The pad the player holds left with is pulled out: the piece stops and the game pauses, even though
// the player resumed only a moment ago.
TEST_F(Spielablauf, VerlorenesGamepadPausiertDasSpiel) {
  SPIELLAEUFT();
  joy[0] = JOYSTICK_INFO();
  joy[0].num_sticks = 1;
  joy[0].stick[0].num_axis = 2;
  joy[0].stick[0].flags = JOYFLAG_ANALOGUE | JOYFLAG_SIGNED;
  num_joysticks = 1;
  GAMEPADNR = 0;
  TASTENAKTUALISIEREN();  // chosen at rest
  joy[0].stick[0].axis[0].pos = -127;
  TASTENAKTUALISIEREN();
  const double X = AKTUELLERSTEIN.XPOS;
  SPIELENSC();
  EXPECT_EQ(AKTUELLERSTEIN.XPOS, X - 1);
  PAUSETIMER = 20;
  num_joysticks = 0;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[LINKSTASTE], 0);
  SPIELENSC();
  EXPECT_EQ(SPIELMODUS, MODUSPAUSE);
  EXPECT_EQ(AKTUELLERSTEIN.XPOS, X - 1);
  GAMEPADNR = -1;
  TASTENAKTUALISIEREN();
}

// The tick that ends a game opens its end sequence, and a pause pressed in that very tick is not taken.
TEST_F(Spielablauf, SpielendeOeffnetDieEndsequenzOhnePause) {
  struct FALL {
    const char* WIE;
    int32_t TYP;
    int32_t MODUS;
  } FAELLE[] = {{"block out", SPIELTYPENDLOS, MODUSVERLOREN}, {"forty lines", SPIELTYPVIERZIG, MODUSGEWONNEN}};
  for (const FALL& F : FAELLE) {
    SPIELLAEUFT(F.TYP);
    if (F.TYP == SPIELTYPENDLOS) {
      SPIELFELD[4][0].TEXTUR = SPIELFELD[4][1].TEXTUR = 1;  // no room where the pieces come in
      AKTUELLERSTEIN = LEERERSTEIN;
      UNTERMODUS = PHASENAECHSTER;
    } else {
      for (int32_t X = 0; X < SPIELFELDBREITE; X++) SPIELFELD[X][SPIELFELDHOEHE - 1].TEXTUR = 1;
      REIHENAUFLOESEN[SPIELFELDHOEHE - 1] = true;
      REIHEN = 1;  // the last of the forty, its clear animation over
      REIHENENTFERNEN = true;
      UNTERMODUS = PHASEABRAEUMEN;
    }
    SPIELTICK(PAUSETASTE);
    EXPECT_EQ(SPIELMODUS, F.MODUS) << F.WIE;
    EXPECT_EQ(UNTERMODUS, SPIELENDEANFANG) << F.WIE;
    EXPECT_EQ(AKTUELLERSTEIN.ART, 0) << F.WIE;
    EXPECT_EQ(TEXTBOXPRUEFEN("Pause"), nullptr) << F.WIE;
  }
}

TEST_F(Spielablauf, VerlorenFuelltDenSchachtVonUnten) {
  FELDSETZEN({}, 0);
  TSPINTIMER = 50;
  SPIELMODUS = MODUSVERLOREN;
  UNTERMODUS = SPIELENDEANFANG;
  MUSIKSPIELEN(MUSIK);
  VERLORENSC();
  EXPECT_EQ(TSPINTIMER, 0);
  EXPECT_FALSE(KLANG::SPIELT(MUSIK));
  EXPECT_EQ(KLANG::STARTZAEHLER(SOUNDEFFEKTE[9]), 1);
  EXPECT_EQ(UNTERMODUS, VERLORENFLUTEN);
  for (int32_t TICK = 0; TICK < 4; TICK++) VERLORENSC();
  // After four filling ticks rows 21 and 20 are full of texture 8 in the mask colour, row 19 is not.
  EXPECT_EQ(SPIELFELD[0][21].TEXTUR, 8);
  EXPECT_EQ(SPIELFELD[9][20].FARBE, makecol(255, 0, 255));
  EXPECT_EQ(SPIELFELD[5][19].TEXTUR, 0);
  for (int32_t TICK = 0; TICK < 40; TICK++) VERLORENSC();
  EXPECT_EQ(SPIELFELD[4][0].TEXTUR, 8);
  EXPECT_EQ(UNTERMODUS, VERLORENMELDUNG);
}

// Game type and score -> where the lost game's sequence ends and after how many ticks.
TEST_F(Spielablauf, VerlorenEndetNachSpieltyp) {
  const struct {
    int32_t TYP, PUNKTE, ZIEL, TICKS;
  } FAELLE[] = {
      {0, 0, MODUSHIGHSCOREAUFBAU, 1 + 44 + 163 + 2},          // no trophy: straight on to the highscores
      {0, 249999, MODUSHIGHSCOREAUFBAU, 1 + 44 + 163 + 2},     // just below the first grade
      {1, 999999, MODUSLEVELAUSWAHLAUFBAU, 1 + 44 + 163 + 1},  // a lost forty-line game: no trophy, no highscore
  };
  for (const auto& F : FAELLE) {
    SetUp();
    SPIELENDE(MODUSVERLOREN, F.TYP, F.PUNKTE);
    EXPECT_EQ(BISMODUSWECHSEL(), F.TICKS) << "type " << F.TYP << ", " << F.PUNKTE << " points";
    EXPECT_EQ(NACHDERSTATISTIK(), F.ZIEL) << "type " << F.TYP << ", " << F.PUNKTE << " points";
    EXPECT_EQ(LAYERSUCHEN("Vordergrund"), nullptr);
    // Back at the level select the menu music plays; the highscore screen chooses its own.
    EXPECT_EQ(KLANG::SPIELTINSCHLEIFE(MENUEMUSIK), F.ZIEL == MODUSLEVELAUSWAHLAUFBAU);
  }
}

TEST_F(Spielablauf, GewonnenOhnePokalGehtGleichZurTabelle) {
  SPIELENDE(MODUSGEWONNEN, 1, 49999);
  MUSIKSPIELEN(MUSIK);
  EXPECT_EQ(BISMODUSWECHSEL(), 1 + SIEGESKLANGPAUSE + 1);
  EXPECT_EQ(NACHDERSTATISTIK(), MODUSHIGHSCOREAUFBAU);
  EXPECT_EQ(SIEGSTUFE, 0);
  EXPECT_FALSE(KLANG::SPIELT(MUSIK));
  EXPECT_EQ(KLANG::STARTZAEHLER(SOUNDEFFEKTE[10]), 1);
  for (int32_t K = 14; K <= 17; K++) EXPECT_EQ(KLANG::STARTZAEHLER(SOUNDEFFEKTE[K]), 0);
}

TEST_F(Spielablauf, GradVierWartetAufBestaetigung) {
  SPIELENDE(MODUSVERLOREN, 0, 1000000);
  BISPHASE(SIEGESTEXT);
  EXPECT_EQ(SIEGSTUFE, 4);
  EXPECT_EQ(SIEGHG, GLOBALEGRAFIKEN[22]);
  EXPECT_EQ(SIEGFRAME2, GLOBALEGRAFIKEN[24]);
  EXPECT_TRUE(KLANG::SPIELTINSCHLEIFE(SOUNDEFFEKTE[17]));
  // Confirm counts only after 120 ticks of the victory text, and only when just pressed.
  for (int32_t TICK = 0; TICK < 119; TICK++) {
    TASTENLAENGE[AUSWAHLTASTE] = 1;
    VERLORENSC();
  }
  EXPECT_EQ(UNTERMODUS, SIEGESTEXT);
  TASTENLAENGE[AUSWAHLTASTE] = 2;
  for (int32_t TICK = 0; TICK < 1000; TICK++) VERLORENSC();
  EXPECT_EQ(SPIELMODUS, MODUSVERLOREN);
  TASTENLAENGE[AUSWAHLTASTE] = 1;
  VERLORENSC();
  EXPECT_EQ(UNTERMODUS, ZURTABELLE);
  EXPECT_FALSE(KLANG::SPIELT(SOUNDEFFEKTE[17]));
  TASTENLAENGE[AUSWAHLTASTE] = 0;
  VERLORENSC();
  EXPECT_EQ(NACHDERSTATISTIK(), MODUSHIGHSCOREAUFBAU);
  EXPECT_EQ(LAYERSUCHEN("Vordergrund"), nullptr);
}

// The won game goes on from its victory sound to the fanfare without a silent wait: the fanfare
// starts as the well empties for the trophy, right after the sound.
TEST_F(Spielablauf, DieFanfareFolgtDemSiegesklangOhnePause) {
  SPIELENDE(MODUSGEWONNEN, 1, 120000);
  int32_t TICKS = 0;
  for (; UNTERMODUS != LEERESFELD && TICKS < 5000; TICKS++) {
    EXPECT_FALSE(KLANG::SPIELT(SOUNDEFFEKTE[15]));
    GEWONNENSC();
  }
  EXPECT_EQ(TICKS, 1 + SIEGESKLANGPAUSE);  // the grade is chosen in the pause's last tick
  EXPECT_TRUE(KLANG::SPIELT(SOUNDEFFEKTE[15]));
  EXPECT_EQ(KLANG::STARTZAEHLER(SOUNDEFFEKTE[15]), 1);
  BISPHASE(POKALWECHSEL);
  EXPECT_EQ(KLANG::STARTZAEHLER(SOUNDEFFEKTE[15]), 1);  // once, not again when the trophy stands
}

TEST_F(Spielablauf, NiedrigerGradSpieltSeineMusikEinmalUndEndetVonSelbst) {
  SPIELENDE(MODUSGEWONNEN, 1, 120000);
  // Start, the victory sound (the grade is chosen in its last tick), empty well, staircase, pause,
  // rising trophy, standing trophy.
  EXPECT_EQ(BISPHASE(POKALWECHSEL), 1 + SIEGESKLANGPAUSE + 60 + 60 + 15 + 60 + 60);
  EXPECT_EQ(SIEGSTUFE, 2);
  EXPECT_TRUE(KLANG::SPIELT(SOUNDEFFEKTE[15]));
  EXPECT_FALSE(KLANG::SPIELTINSCHLEIFE(SOUNDEFFEKTE[15]));
  // The whole trophy stands in the well: the grade-2 picture of game type 1 over the background.
  FELDSETZEN({}, 0);
  SPIELFELDBILD(0, 9, 0, 19, GLOBALEGRAFIKEN[15]);
  SPIELFELDBILD(0, 9, 0, 19, GLOBALEGRAFIKEN[17]);
  BLOCK ERWARTET[SPIELFELDBREITE][SPIELFELDHOEHE];
  for (int32_t C = 0; C < SPIELFELDBREITE; C++)
    for (int32_t R = 0; R < SPIELFELDHOEHE; R++) ERWARTET[C][R] = SPIELFELD[C][R];
  FELDSETZEN({}, 0);
  GEWONNENSC();
  for (int32_t C = 0; C < SPIELFELDBREITE; C++)
    for (int32_t R = 2; R < SPIELFELDHOEHE; R++) {
      EXPECT_EQ(SPIELFELD[C][R].TEXTUR, ERWARTET[C][R].TEXTUR) << C << "," << R;
      EXPECT_EQ(SPIELFELD[C][R].FARBE, ERWARTET[C][R].FARBE) << C << "," << R;
    }
  EXPECT_EQ(BISMODUSWECHSEL(), 300 - 1 + 1);
  EXPECT_EQ(NACHDERSTATISTIK(), MODUSHIGHSCOREAUFBAU);
}

// Game type and score -> trophy grade, its picture and its music.
TEST_F(Spielablauf, PokalgradNachPunkten) {
  const struct {
    int32_t TYP, PUNKTE, GRAD, BILD, KLANG;
  } FAELLE[] = {
      {0, 249999, 0, -1, -1}, {0, 250000, 1, 19, 14}, {0, 500000, 2, 20, 15},  {0, 749999, 2, 20, 15},
      {0, 750000, 3, 21, 16}, {0, 999999, 3, 21, 16}, {0, 1000000, 4, 23, 17}, {1, 49999, 0, -1, -1},
      {1, 50000, 1, 16, 14},  {1, 100000, 2, 17, 15}, {1, 150000, 3, 18, 16},  {1, 200000, 4, 23, 17},
  };
  for (const auto& F : FAELLE) {
    SPIELTYP = F.TYP;
    PUNKTZAHL = F.PUNKTE;
    UNTERMODUS = POKALWAHL;
    SIEGESANIMATION();
    EXPECT_EQ(SIEGSTUFE, F.GRAD) << "type " << F.TYP << ", " << F.PUNKTE;
    if (F.GRAD == 0) {
      EXPECT_EQ(UNTERMODUS, ZURTABELLE);
      continue;
    }
    EXPECT_EQ(UNTERMODUS, LEERESFELD);
    EXPECT_EQ(SIEGFRAME1, GLOBALEGRAFIKEN[F.BILD]) << "type " << F.TYP << ", " << F.PUNKTE;
    EXPECT_EQ(SIEGHG, GLOBALEGRAFIKEN[F.GRAD == 4 ? 22 : 15]);
    EXPECT_EQ(SIEGMUSIK, SOUNDEFFEKTE[F.KLANG]);
  }
}

// A 10 x 20 picture whose every pixel names its own cell: texture 1, colour (x, y, 0).
BITMAP* MUSTERBILD() {
  BITMAP* B = create_bitmap(10, 20);
  for (int32_t Y = 0; Y < 20; Y++)
    for (int32_t X = 0; X < 10; X++) putpixel(B, X, Y, makeacol32(X, Y, 0, 1));
  return B;
}

TEST_F(Spielablauf, TreppeKopiertBisZurStufe) {
  BITMAP* B = MUSTERBILD();
  const std::vector<std::string> VOLL(20, "XXXXXXXXXX");
  // step -> the copied cells of the picture's rows 0 to 19 (rows not listed stay empty)
  const struct {
    int32_t STUFE;
    std::vector<std::string> BILD;
  } FAELLE[] = {
      {0, {}},
      {1, {"X........."}},
      {2, {"XX........", "X........."}},
      {7, {"XXXX......", "XXXX......", "XXX.......", "XXX.......", "XX........", "XX........", "X........."}},
      {20, {"XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXX..", "XXXXXXXX..",
            "XXXXXXX...", "XXXXXXX...", "XXXXXX....", "XXXXXX....", "XXXXX.....", "XXXXX.....", "XXXX......",
            "XXXX......", "XXX.......", "XXX.......", "XX........", "XX........", "X........."}},
      {39, VOLL},
      {40, VOLL},
  };
  for (const auto& F : FAELLE) {
    FELDSETZEN({}, 0);
    TREPPENBILD(F.STUFE, B);
    for (int32_t Y = 0; Y < 20; Y++)
      for (int32_t X = 0; X < 10; X++) {
        const bool KOPIERT = Y < static_cast<int32_t>(F.BILD.size()) && F.BILD[Y][X] == 'X';
        EXPECT_EQ(SPIELFELD[X][Y + 2].TEXTUR, KOPIERT ? 1 : 0) << "step " << F.STUFE << " at " << X << "," << Y;
        if (KOPIERT) {
          EXPECT_EQ(SPIELFELD[X][Y + 2].FARBE, makecol(X, Y, 0));
        }
      }
  }
  destroy_bitmap(B);
}

TEST_F(Spielablauf, BildkopieLaesstKlareZellenUndDenRandInRuhe) {
  BITMAP* B = MUSTERBILD();
  putpixel(B, 3, 3, makeacol32(1, 2, 3, 0));
  FELDSETZEN({"7777777777"}, 5);
  SPIELFELDBILD(-5, 30, 3, 50, B);
  EXPECT_EQ(SPIELFELD[3][5].TEXTUR, 0);  // alpha 0 leaves the cell alone
  EXPECT_EQ(SPIELFELD[4][5].TEXTUR, 1);
  EXPECT_EQ(SPIELFELD[0][2].TEXTUR, 0);  // above ANFANGY
  EXPECT_EQ(SPIELFELD[9][21].FARBE, makecol(9, 19, 0));
  SPIELFELDBILD(5, 4, 0, 19, B);  // an empty range copies nothing
  EXPECT_EQ(SPIELFELD[4][2].TEXTUR, 0);
  // The shipped trophies carry textures 1 to 8 only.
  for (int32_t N = 15; N <= 24; N++) {
    FELDSETZEN({}, 0);
    SPIELFELDBILD(0, 9, 0, 19, GLOBALEGRAFIKEN[N]);
    for (int32_t Y = 2; Y < 22; Y++)
      for (int32_t X = 0; X < 10; X++) EXPECT_LE(SPIELFELD[X][Y].TEXTUR, 8) << "picture " << N;
  }
  destroy_bitmap(B);
}

// Phase, ticks into it and grade -> how far the picture is darkened (0 of 255 = untouched).
TEST_F(Spielablauf, GradVierDunkeltAbUndZeigtDenSiegestext) {
  const struct {
    int32_t PHASE, TIMER, GRAD, STAERKE;
  } FAELLE[] = {
      {POKALWECHSEL, 239, 4, 0},   {POKALWECHSEL, 240, 4, 0}, {POKALWECHSEL, 270, 4, 80},
      {POKALWECHSEL, 299, 4, 157}, {POKALWECHSEL, 290, 3, 0}, {SIEGESTEXT, 0, 4, 160},
      {GRAD4WARTEN, 100, 4, 0},
  };
  SIEGHG = GLOBALEGRAFIKEN[22];
  SIEGFRAME1 = SIEGFRAME2 = GLOBALEGRAFIKEN[23];
  SIEGSTRING = "Well done!";
  BITMAP* HELL = create_bitmap(SPIELBREITE, SPIELHOEHE);
  clear_to_color(SPIELBILDSCHIRM, FARBE(200, 100, 40));
  blit(SPIELBILDSCHIRM, HELL, 0, 0, 0, 0, SPIELBREITE, SPIELHOEHE);
  for (const auto& F : FAELLE) {
    blit(HELL, SPIELBILDSCHIRM, 0, 0, 0, 0, SPIELBREITE, SPIELHOEHE);
    UNTERMODUS = F.PHASE;
    ANIMATIONSTIMER = F.TIMER;
    SIEGSTUFE = F.GRAD;
    SIEGESANIMATIONANZEIGE();
    const int32_t P = PIXEL(SPIELBILDSCHIRM, 3, 3);
    EXPECT_NEAR(ROTTEIL(P), 200 - 200 * F.STAERKE / 255, 2) << "phase " << F.PHASE << " timer " << F.TIMER;
    EXPECT_NEAR(GRUENTEIL(P), 100 - 100 * F.STAERKE / 255, 2) << "phase " << F.PHASE << " timer " << F.TIMER;
  }
  // The victory text: nothing at first, all of it after a second, white on the darkened picture.
  auto WEISSEPUNKTE = [] {
    int32_t N = 0;
    for (int32_t Y = 100; Y < 140; Y++)
      for (int32_t X = 0; X < SPIELBREITE; X++) N += PIXEL(SPIELBILDSCHIRM, X, Y) == FARBE(255, 255, 255);
    return N;
  };
  UNTERMODUS = SIEGESTEXT;
  int32_t ANZAHL[3];
  const int32_t ZEITEN[3] = {0, 30, 60};
  for (int32_t I = 0; I < 3; I++) {
    blit(HELL, SPIELBILDSCHIRM, 0, 0, 0, 0, SPIELBREITE, SPIELHOEHE);
    ANIMATIONSTIMER = ZEITEN[I];
    SIEGESANIMATIONANZEIGE();
    ANZAHL[I] = WEISSEPUNKTE();
  }
  EXPECT_EQ(ANZAHL[0], 0);
  EXPECT_GT(ANZAHL[1], 0);
  EXPECT_GT(ANZAHL[2], ANZAHL[1]);
  // Without a victory text phase 12 leaves the picture alone.
  SIEGSTRING.clear();
  blit(HELL, SPIELBILDSCHIRM, 0, 0, 0, 0, SPIELBREITE, SPIELHOEHE);
  SIEGESANIMATIONANZEIGE();
  EXPECT_EQ(PIXEL(SPIELBILDSCHIRM, 3, 3), PIXEL(HELL, 3, 3));
  destroy_bitmap(HELL);
}

}  // namespace
