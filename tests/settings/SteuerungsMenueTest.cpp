// The controls screen tick by tick without a display: keys held per tick go through the real input
// layer, gamepads are the library's joystick records filled by the test, sounds go to a recording
// stand-in. What comes out: the line texts, the bindings, the mode.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "app/SpielMain.h"
#include "game/SpielAnzeigeHilfen.h"
#include "settings/EinstellungsMenue.h"
#include "settings/SteuerungsMenue.h"
#include "app/Testzugang.h"
#include "settings/TastenAbfragen.h"
#include "text/TextFunktionen.h"

namespace {

const int32_t STANDARDTASTEN[AKTIONSANZAHL + 1] = {0,       KEY_ENTER, KEY_ESC,   KEY_A,  KEY_S,
                                                   KEY_ESC, KEY_DOWN,  KEY_UP,    KEY_SPACE,
                                                   KEY_LEFT, KEY_RIGHT, KEY_UP,   KEY_DOWN, KEY_R};
const KNOPF STANDARDKNOPF[AKTIONSANZAHL + 1] = {{0, 0, 0, 0},  {0, 0, 0, 0},   {1, 0, 0, 0},  {2, 0, 0, 0},
                                                {3, 0, 0, 0},  {1, 0, 0, 0},   {-1, 0, 1, 1}, {-1, 0, 1, -1},
                                                {4, 0, 0, 0},  {-1, 0, 0, -1}, {-1, 0, 0, 1}, {-1, 0, 1, -1},
                                                {-1, 0, 1, 1},  KEINKNOPF};

// A keyboard driver that does nothing but exist, as the library's key names need one, and leaves key[]
// to the test.
void NICHTS() {}
KEYBOARD_DRIVER TASTATURATTRAPPE = {AL_ID('A', 'T', 'T', 'K'), "stand-in", "stand-in", "stand-in", 0, nullptr,
                                    nullptr, NICHTS, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// One tick as the main loop runs it, with these keys held.
void TICK(std::initializer_list<int> GEHALTEN = {}) {
  for (int N = 0; N < KEY_MAX; N++) key[N] = 0;
  for (int TASTE : GEHALTEN) key[TASTE] = 1;
  TASTENAKTUALISIEREN();
  if (SPIELMODUS == MODUSSTEUERUNGAUFBAU)
    STEUERUNGAUFBAUSC();
  else if (SPIELMODUS == MODUSSTEUERUNG)
    STEUERUNGSC();
  TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  STEUERUNGBC();
}

// A key pressed for one tick and let go in the next.
void DRUECKEN(int TASTE, int MAL = 1) {
  for (int I = 0; I < MAL; I++) {
    TICK({TASTE});
    TICK();
  }
}

// A key typed while a capture waits: it reaches the key buffer, as the keyboard driver would put it,
// and is let go in the next tick.
void TIPPEN(int TASTE) {
  simulate_ukeypress(0, TASTE);
  TICK();
  TICK();
}

// The box of that name that is still open (a closed one lingers while it closes).
TBTYPZEIGER OFFENEBOX(const std::string& NAME) {
  for (TBZEIGER E = TBKOPF; E != nullptr; E = E->NAECHSTE)
    if (E->TEXTBOX.NAME == NAME && E->TEXTBOX.STATUS != BOXSCHLIESST && E->TEXTBOX.STATUS != BOXWEG) return &E->TEXTBOX;
  return nullptr;
}

std::string WERT(int32_t ZEILE) { return MENUEPOS[ZEILE].STATUS; }
// The name the lines give action N (the screen's list holds the action names from entry 4 on).
std::string AKTIONSNAME(int32_t N) { return STRINGLISTE[3 + N]; }

class Steuerung : public ::testing::Test {
 protected:
  void SetUp() override {
    SPIELBILDERLADEN();
    keyboard_driver = &TASTATURATTRAPPE;
    clear_keybuf();
    for (int N = 0; N <= AKTIONSANZAHL; N++) {
      TASTENKONFIG[N] = STANDARDTASTEN[N];
      GAMEPADKONFIG[N] = STANDARDKNOPF[N];
      TASTENLAENGE[N] = 0;
    }
    num_joysticks = 0;
    GAMEPADNR = -1;
    for (int32_t K : {CURSORSOUND, AUSWAHLSOUND})
      if (!SOUNDEFFEKTE[K]) SOUNDEFFEKTE[K] = STUMMESAMPLE();
    KLANG::EINRICHTEN();
    TBLABBAUEN();
    LAYERABBAUEN();
    SPRACHE = "EN";
    TBVORZIEHEN = false;
    MENUEAUSWAHL = STEUERUNGSZEILE;
    UNTERMODUS = MODUSANFANG;
    SPIELMODUS = MODUSSTEUERUNGAUFBAU;
    TICK();
  }
  void TearDown() override {
    TBLABBAUEN();
    clear_keybuf();
    keyboard_driver = nullptr;
    num_joysticks = 0;
    GAMEPADNR = -1;
  }
  // Two gamepads as the library reports them: two sticks of two axes, six buttons. Nothing is
  // bound to the second stick.
  void ZWEIGAMEPADS() {
    num_joysticks = 2;
    for (int NR = 0; NR < 2; NR++) {
      joy[NR] = JOYSTICK_INFO();
      joy[NR].num_buttons = 6;
      joy[NR].num_sticks = 2;
      for (int S = 0; S < 2; S++) {
        joy[NR].stick[S].flags = JOYFLAG_ANALOGUE | JOYFLAG_SIGNED;
        joy[NR].stick[S].num_axis = 2;
      }
      joy[NR].stick[0].name = "Stick";
      joy[NR].stick[0].axis[0].name = "X";
      joy[NR].stick[0].axis[1].name = "Y";
      joy[NR].stick[1].name = "Hat";
      joy[NR].stick[1].axis[0].name = "Z";
      for (int B = 0; B < 6; B++) joy[NR].button[B].name = KNOPFNAMEN[B];
    }
  }
  static constexpr const char* KNOPFNAMEN[6] = {"B1", "B2", "B3", "B4", "B5", "B6"};
};

TEST_F(Steuerung, AufbauZeigtErsteAktionUndFuehrtInsBlaettern) {
  EXPECT_EQ(SPIELMODUS, MODUSSTEUERUNG);
  EXPECT_EQ(UNTERMODUS, BLAETTERN);
  EXPECT_EQ(MENUEAUSWAHL, TASTENZEILE);
  EXPECT_TRUE(TBVORZIEHEN);
  for (const char* NAME : {"SteuerungTitel", "SteuerungHintergrund1", "SteuerungHintergrund2", "SteuerungMenue"})
    EXPECT_NE(OFFENEBOX(NAME), nullptr) << NAME;
  EXPECT_EQ(WERT(TASTENZEILE), "Enter");
  EXPECT_EQ(WERT(GAMEPADZEILE), "0 - none found");
  EXPECT_EQ(WERT(KNOPFZEILE), "no gamepad");
  EXPECT_EQ(WERT(ZURUECKZEILE), "");
  // Line 0 sits in the keyboard panel with the two preset lines under it, the group a little above
  // the panel's middle; the gamepad and button lines above and below the gamepad panel's middle.
  TBTYPZEIGER TASTATUR = OFFENEBOX("SteuerungHintergrund1");
  TBTYPZEIGER GAMEPAD = OFFENEBOX("SteuerungHintergrund2");
  EXPECT_EQ(MENUEPOS[TASTENZEILE].POSITION.Y, TASTATUR->YZIEL + TASTATUR->HOEHE / 2 - ZEILENABSTAND() / 2 - 2);
  EXPECT_LT(MENUEPOS[GAMEPADZEILE].POSITION.Y, GAMEPAD->YZIEL + GAMEPAD->HOEHE / 2);
  EXPECT_GT(MENUEPOS[KNOPFZEILE].POSITION.Y, GAMEPAD->YZIEL + GAMEPAD->HOEHE / 2);
}

// The two preset lines under the key line put every key at once: the keys the game came with, and
// those of the genre's other games (arrows move, Down soft-drops, Space hard-drops, Up turns
// clockwise, Z counter-clockwise, C holds). The gamepad inputs stay; select and a direction in
// one tick choose nothing.
TEST_F(Steuerung, VorgabezeilenSetzenAlleTasten) {
  GAMEPADKONFIG[RESERVETASTE] = {7, 0, 0, 0};
  DRUECKEN(KEY_DOWN, 2);
  ASSERT_EQ(MENUEAUSWAHL, ANDERETASTENZEILE);
  const int32_t KLICKS = KLANG::STARTZAEHLER(SOUNDEFFEKTE[AUSWAHLSOUND]);
  DRUECKEN(KEY_ENTER);
  EXPECT_EQ(KLANG::STARTZAEHLER(SOUNDEFFEKTE[AUSWAHLSOUND]), KLICKS + 1);
  EXPECT_EQ(UNTERMODUS, BLAETTERN) << "no capture";
  const int32_t ANDERE[AKTIONSANZAHL + 1] = {0,         KEY_ENTER, KEY_ESC,  KEY_Z,     KEY_UP, KEY_ESC, KEY_DOWN,
                                             KEY_SPACE, KEY_C,     KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_R};
  for (int N = 1; N <= AKTIONSANZAHL; N++) EXPECT_EQ(TASTENKONFIG[N], ANDERE[N]) << N;
  EXPECT_EQ(GAMEPADKONFIG[RESERVETASTE].TASTE, 7);
  // In the game: Up turns clockwise (and no longer drops), Space drops, C holds.
  EXPECT_EQ(TASTENKONFIG[DREHERECHTSTASTE], KEY_UP);
  DRUECKEN(KEY_UP);
  ASSERT_EQ(MENUEAUSWAHL, EIGENETASTENZEILE);
  TICK({KEY_ENTER, KEY_LEFT});
  TICK();
  EXPECT_EQ(TASTENKONFIG[HARDDROPTASTE], KEY_SPACE) << "select with a direction chooses nothing";
  DRUECKEN(KEY_ENTER);
  for (int N = 1; N <= AKTIONSANZAHL; N++) EXPECT_EQ(TASTENKONFIG[N], STANDARDTASTEN[N]) << N;
  // The lines sit under the key line in its panel, one row apart, inside the panel's frame.
  TBTYPZEIGER TASTATUR = OFFENEBOX("SteuerungHintergrund1");
  for (int32_t ZEILE : {EIGENETASTENZEILE, ANDERETASTENZEILE}) {
    EXPECT_EQ(MENUEPOS[ZEILE].POSITION.Y, MENUEPOS[TASTENZEILE].POSITION.Y + ZEILE * ZEILENABSTAND());
    EXPECT_LE(MENUEPOS[ZEILE].POSITION.Y + text_height(HAUPTFONT), TASTATUR->YZIEL + TASTATUR->HOEHE - 8);
  }
}

// What line 0 shows, action by action, for bindings of the menu and the play actions.
TEST_F(Steuerung, TastennamenMitFesterMenuetasteDavor) {
  struct FALL {
    int32_t AKTION;
    int32_t TASTE;
    const char* WERT;
  };
  const FALL FAELLE[] = {
      {1, KEY_ENTER, "Enter"},     {1, KEY_SPACE, "Enter/Space"}, {2, KEY_Q, "Esc/Q"},
      {3, KEY_SPACE, "Space"},     {5, KEY_ESC, "Esc"},           {9, KEY_J, "Left/J"},
      {12, KEY_DOWN, "Down"},      {12, KEY_UP, "Down"},         {12, KEY_X, "Down/X"},
  };
  for (const FALL& F : FAELLE) {
    TASTENKONFIG[F.AKTION] = F.TASTE;
    DRUECKEN(KEY_RIGHT, F.AKTION - 1);
    TICK();
    EXPECT_EQ(WERT(TASTENZEILE), F.WERT) << "action " << F.AKTION;
    DRUECKEN(KEY_LEFT, F.AKTION - 1);
    TASTENKONFIG[F.AKTION] = STANDARDTASTEN[F.AKTION];
  }
  DRUECKEN(KEY_LEFT);  // from action 1 round to action 13, restart
  EXPECT_EQ(WERT(TASTENZEILE), "R");
  EXPECT_EQ(AKTIONSNAME(NEUSTARTTASTE), "Restart: ");
}

// The keys whose names are words are named in the screen's language, as the instructions name them;
// letters and signs alike in every language. In English every key reads as the input layer names it.
TEST_F(Steuerung, TastennamenInDerSpracheDesBildschirms) {
  struct FALL {
    const char* SPRACHE;
    int32_t AKTION, TASTE;
    const char* WERT;
  };
  const FALL FAELLE[] = {
      {"DE", 3, KEY_SPACE, "Leertaste"},    {"DE", 1, KEY_SPACE, "Enter/Leertaste"}, {"DE", 6, KEY_DOWN, "Runter"},
      {"FR", 2, KEY_Q, "Échap/Q"},          {"FR", 3, KEY_BACKSPACE, "Retour arrière"}, {"ES", 1, KEY_ENTER, "Intro"},
      {"IT", 3, KEY_LCONTROL, "Ctrl sin."}, {"PT", 3, KEY_SPACE, "Espaço"},          {"PT", 3, KEY_Z, "Z"},
      {"EN", 3, KEY_PGDN, "Page Down"},
  };
  for (const FALL& F : FAELLE) {
    SPRACHE = F.SPRACHE;
    TBLABBAUEN();
    SPIELMODUS = MODUSSTEUERUNGAUFBAU;
    TICK();
    TASTENKONFIG[F.AKTION] = F.TASTE;
    DRUECKEN(KEY_RIGHT, F.AKTION - 1);
    TICK();
    EXPECT_EQ(WERT(TASTENZEILE), F.WERT) << F.SPRACHE << " action " << F.AKTION;
    TASTENKONFIG[F.AKTION] = STANDARDTASTEN[F.AKTION];
  }
  SPRACHE = "EN";
  TBLABBAUEN();
  SPIELMODUS = MODUSSTEUERUNGAUFBAU;
  TICK();
  DRUECKEN(KEY_RIGHT, 2);  // turn left, a play action: its key alone is named
  for (int32_t TASTE = 1; TASTE < KEY_MAX; ++TASTE) {
    TASTENKONFIG[DREHELINKSTASTE] = TASTE;
    TICK();
    EXPECT_EQ(WERT(TASTENZEILE), TASTENNAME(TASTE)) << TASTE;
  }
}

// Binding a menu action swaps keys with the menu action that had it; Esc and Enter are taken as keys.
TEST_F(Steuerung, MenueaktionenTauschenIhreTasten) {
  DRUECKEN(KEY_ENTER);
  ASSERT_EQ(UNTERMODUS, TASTEWARTEN);
  ASSERT_NE(OFFENEBOX("SteuerungModifikation"), nullptr);
  TIPPEN(KEY_ESC);
  EXPECT_EQ(SPIELMODUS, MODUSSTEUERUNG);  // Esc bound, nothing cancelled
  EXPECT_EQ(UNTERMODUS, BLAETTERN);
  EXPECT_EQ(OFFENEBOX("SteuerungModifikation"), nullptr);
  EXPECT_EQ(TASTENKONFIG[AUSWAHLTASTE], KEY_ESC);
  EXPECT_EQ(TASTENKONFIG[ABBRUCHTASTE], KEY_ENTER);
  EXPECT_EQ(TASTENKONFIG[PAUSETASTE], KEY_ESC);  // a play action is never part of a swap
  EXPECT_EQ(WERT(TASTENZEILE), "Enter");  // Esc keeps cancelling: the binding does nothing, so it goes unnamed

  // Left takes the key of down; down gets the old key of left.
  DRUECKEN(KEY_RIGHT, 8);
  DRUECKEN(KEY_ENTER);
  TIPPEN(KEY_DOWN);
  EXPECT_EQ(TASTENKONFIG[LINKSTASTE], KEY_DOWN);
  EXPECT_EQ(TASTENKONFIG[RUNTERTASTE], KEY_LEFT);
  EXPECT_EQ(TASTENKONFIG[SOFTDROPTASTE], KEY_DOWN);
  EXPECT_EQ(WERT(TASTENZEILE), "Left");  // the Down arrow stays down's own key
}

TEST_F(Steuerung, SpielaktionenTeilenTasten) {
  DRUECKEN(KEY_RIGHT, 2);  // rotate left
  DRUECKEN(KEY_ENTER);
  TIPPEN(KEY_SPACE);
  EXPECT_EQ(TASTENKONFIG[DREHELINKSTASTE], KEY_SPACE);
  EXPECT_EQ(TASTENKONFIG[RESERVETASTE], KEY_SPACE);
  DRUECKEN(KEY_RIGHT);  // rotate right onto Enter: select keeps Enter too
  DRUECKEN(KEY_ENTER);
  TIPPEN(KEY_ENTER);
  EXPECT_EQ(TASTENKONFIG[DREHERECHTSTASTE], KEY_ENTER);
  EXPECT_EQ(TASTENKONFIG[AUSWAHLTASTE], KEY_ENTER);
  // Only the first key of a tick is taken.
  DRUECKEN(KEY_RIGHT);
  DRUECKEN(KEY_ENTER);
  simulate_ukeypress(0, KEY_B);
  TIPPEN(KEY_C);
  EXPECT_EQ(TASTENKONFIG[PAUSETASTE], KEY_B);
}

TEST_F(Steuerung, GamepadwahlMitZweiGamepadsUndOhne) {
  DRUECKEN(KEY_DOWN, 3);  // past the two preset lines
  for (int32_t I = 0; I < 3; I++) DRUECKEN(KEY_LEFT);
  EXPECT_EQ(WERT(GAMEPADZEILE), "0 - none found");
  EXPECT_EQ(GAMEPADNR, -1);
  DRUECKEN(KEY_RIGHT);
  EXPECT_EQ(GAMEPADNR, -1);

  ZWEIGAMEPADS();
  const char* const RECHTS[] = {"1", "2", "0 - none chosen", "1"};
  for (const char* ERWARTET : RECHTS) {
    DRUECKEN(KEY_RIGHT);
    EXPECT_EQ(WERT(GAMEPADZEILE), ERWARTET);
  }
  DRUECKEN(KEY_LEFT, 2);
  EXPECT_EQ(WERT(GAMEPADZEILE), "2");
  EXPECT_EQ(GAMEPADNR, 1);
  // Line 2 names the chosen gamepad's inputs: a button, an axis with its direction.
  DRUECKEN(KEY_DOWN);
  EXPECT_EQ(WERT(KNOPFZEILE), "B1");
  DRUECKEN(KEY_LEFT, 3);  // restart, down, then up
  EXPECT_EQ(WERT(KNOPFZEILE), "Y -");
  DRUECKEN(KEY_LEFT);
  EXPECT_EQ(WERT(KNOPFZEILE), "X +");
  // An axis without a name is named by its stick; a button the gamepad lacks by its number.
  joy[1].stick[0].axis[0].name = "";
  TICK();
  EXPECT_EQ(WERT(KNOPFZEILE), "Stick +");
  GAMEPADKONFIG[RECHTSTASTE] = {9, 0, 0, 0};
  TICK();
  EXPECT_EQ(WERT(KNOPFZEILE), "9");
}

TEST_F(Steuerung, OhneGamepadStartetZeileZweiKeinenFang) {
  DRUECKEN(KEY_DOWN, 4);
  const int32_t VORHER = KLANG::STARTZAEHLER(SOUNDEFFEKTE[AUSWAHLSOUND]);
  DRUECKEN(KEY_ENTER);
  EXPECT_EQ(KLANG::STARTZAEHLER(SOUNDEFFEKTE[AUSWAHLSOUND]), VORHER + 1);
  EXPECT_EQ(UNTERMODUS, BLAETTERN);
  EXPECT_EQ(OFFENEBOX("SteuerungModifikation"), nullptr);
}

class SteuerungMitGamepad : public Steuerung {
 protected:
  void SetUp() override {
    Steuerung::SetUp();
    ZWEIGAMEPADS();
    DRUECKEN(KEY_DOWN, 3);
    DRUECKEN(KEY_RIGHT);  // gamepad 1
    DRUECKEN(KEY_DOWN);
    DRUECKEN(KEY_RIGHT, 6);  // hard drop
  }
};

TEST_F(SteuerungMitGamepad, GehaltenerKnopfZaehltErstNachErneutemDruck) {
  joy[0].button[3].b = 1;
  DRUECKEN(KEY_ENTER);
  ASSERT_EQ(UNTERMODUS, KNOPFWARTEN);
  TICK();
  EXPECT_EQ(UNTERMODUS, KNOPFWARTEN);
  DRUECKEN(KEY_ESC);  // no cancel while waiting for the gamepad
  EXPECT_EQ(UNTERMODUS, KNOPFWARTEN);
  joy[0].button[3].b = 0;
  TICK();
  EXPECT_EQ(UNTERMODUS, KNOPFWARTEN);
  joy[0].button[3].b = 1;
  TICK();
  EXPECT_EQ(UNTERMODUS, BLAETTERN);
  EXPECT_EQ(SPIELMODUS, MODUSSTEUERUNG);
  EXPECT_EQ(GAMEPADKONFIG[HARDDROPTASTE].TASTE, 3);
  EXPECT_EQ(WERT(KNOPFZEILE), "B4");
}

// Restart comes without a gamepad input and takes one like any play action.
TEST_F(SteuerungMitGamepad, NeustartOhneGamepadeingabeBisEinerGefangenIst) {
  DRUECKEN(KEY_RIGHT, 6);  // from hard drop on to restart
  EXPECT_EQ(WERT(KNOPFZEILE), "none");
  DRUECKEN(KEY_ENTER);
  ASSERT_EQ(UNTERMODUS, KNOPFWARTEN);
  joy[0].button[5].b = 1;
  TICK();
  EXPECT_EQ(UNTERMODUS, BLAETTERN);
  EXPECT_EQ(GAMEPADKONFIG[NEUSTARTTASTE].TASTE, 5);
  EXPECT_EQ(WERT(KNOPFZEILE), "B6");
  EXPECT_EQ(GAMEPADKONFIG[PAUSETASTE].TASTE, 1);  // nothing else moved
}

TEST_F(SteuerungMitGamepad, AchseWirdMitIhrerRichtungGefangen) {
  joy[0].stick[1].axis[0].pos = 90;  // pushed one way when the capture starts, then let go a little
  DRUECKEN(KEY_ENTER);
  TICK();
  EXPECT_EQ(UNTERMODUS, KNOPFWARTEN);
  joy[0].stick[1].axis[0].pos = 89;
  TICK();
  joy[0].stick[1].axis[0].pos = 0;  // let go: not a movement away from its rest
  TICK();
  EXPECT_EQ(UNTERMODUS, KNOPFWARTEN);
  joy[0].stick[1].axis[0].pos = -100;
  TICK();
  EXPECT_EQ(UNTERMODUS, BLAETTERN);
  const KNOPF& B = GAMEPADKONFIG[HARDDROPTASTE];
  EXPECT_EQ(B.TASTE, -1);
  EXPECT_EQ(B.STICK, 1);
  EXPECT_EQ(B.ACHSE, 0);
  EXPECT_EQ(B.RICHTUNG, -1);
  EXPECT_EQ(WERT(KNOPFZEILE), "Z -");
  // The other axis of that stick has no name: the stick's stands in, here pushed the other way.
  joy[0].stick[1].axis[0].pos = 0;
  TICK();
  DRUECKEN(KEY_ENTER);
  joy[0].stick[1].axis[1].pos = 100;
  TICK();
  EXPECT_EQ(WERT(KNOPFZEILE), "Hat +");
}

// A pad whose triggers rest at one end and whose stick rests off centre, chosen on this screen: the
// menu still answers the keys, and a capture takes neither where they rest.
TEST_F(Steuerung, RuhendeTriggerLassenDieMenuesBedienbar) {
  ZWEIGAMEPADS();
  for (int NR = 0; NR < 2; NR++) {
    joy[NR].stick[1].axis[0].pos = -127;
    joy[NR].stick[1].axis[1].pos = -127;
    joy[NR].stick[0].axis[0].pos = 25;
  }
  DRUECKEN(KEY_DOWN, 3);
  DRUECKEN(KEY_RIGHT);  // the first pad
  EXPECT_EQ(GAMEPADNR, 0);
  DRUECKEN(KEY_DOWN);
  DRUECKEN(KEY_RIGHT, 6);  // hard drop
  DRUECKEN(KEY_ENTER);
  ASSERT_EQ(UNTERMODUS, KNOPFWARTEN);
  TICK();
  TICK();
  EXPECT_EQ(UNTERMODUS, KNOPFWARTEN);
  joy[0].stick[1].axis[1].pos = 127;  // the second trigger pulled
  TICK();
  EXPECT_EQ(UNTERMODUS, BLAETTERN);
  const KNOPF& B = GAMEPADKONFIG[HARDDROPTASTE];
  EXPECT_EQ(B.STICK, 1);
  EXPECT_EQ(B.ACHSE, 1);
  EXPECT_EQ(B.RICHTUNG, 1);
  joy[0].stick[1].axis[1].pos = -127;
  TICK();
  DRUECKEN(KEY_DOWN);  // the menu moves on: no direction is held
  EXPECT_EQ(MENUEAUSWAHL, ZURUECKZEILE);
  DRUECKEN(KEY_ENTER);
  EXPECT_EQ(SPIELMODUS, MODUSOPTIONENAUFBAU);
}

// A pad plugged in after the start is there when the screen opens; the number the settings chose stays.
TEST_F(Steuerung, SpaeterAngestecktesGamepadErscheint) {
  EXPECT_EQ(WERT(GAMEPADZEILE), "0 - none found");
  int (*const SUCHLAUF)() = GAMEPADSUCHLAUF;
  ZWEIGAMEPADS();
  num_joysticks = 0;  // not plugged in yet
  GAMEPADSUCHLAUF = [] {
    num_joysticks = 2;
    return 0;
  };
  GAMEPADNR = 1;
  SPIELMODUS = MODUSSTEUERUNGAUFBAU;
  TBLABBAUEN();
  TICK();
  GAMEPADSUCHLAUF = SUCHLAUF;
  EXPECT_EQ(GAMEPADNR, 1);
  EXPECT_EQ(WERT(GAMEPADZEILE), "2");
}

TEST_F(SteuerungMitGamepad, MenueaktionenTauschenIhreGamepadeingaben) {
  DRUECKEN(KEY_RIGHT, 3);  // right, bound to stick 0, axis 0, positive
  DRUECKEN(KEY_ENTER);
  joy[0].button[0].b = 1;  // the button of select
  TICK();
  EXPECT_EQ(GAMEPADKONFIG[RECHTSTASTE].TASTE, 0);
  const KNOPF& AUSWAHL = GAMEPADKONFIG[AUSWAHLTASTE];
  EXPECT_EQ(AUSWAHL.TASTE, -1);
  EXPECT_EQ(AUSWAHL.ACHSE, 0);
  EXPECT_EQ(AUSWAHL.RICHTUNG, 1);
}

// A capture left alone ends after exactly 300 ticks and changes nothing.
TEST_F(SteuerungMitGamepad, FangEndetNachGenau300Ticks) {
  for (int32_t ZEILE : {2, 0}) {
    if (ZEILE == 0) {
      TICK();  // the capture left every counter at "held": one tick with nothing held clears them
      DRUECKEN(KEY_UP, 4);
    }
    TICK({KEY_ENTER});
    ASSERT_EQ(UNTERMODUS, ZEILE == 0 ? TASTEWARTEN : KNOPFWARTEN);
    for (int32_t T = 1; T < 300; T++) {
      if (T % 2)
        TICK({KEY_ESC});  // cancel is no way out of a capture
      else
        TICK();
    }
    EXPECT_EQ(UNTERMODUS, ZEILE == 0 ? TASTEWARTEN : KNOPFWARTEN) << "line " << ZEILE;
    EXPECT_NE(OFFENEBOX("SteuerungModifikation"), nullptr);
    TICK();
    EXPECT_EQ(UNTERMODUS, BLAETTERN) << "line " << ZEILE;
    EXPECT_EQ(OFFENEBOX("SteuerungModifikation"), nullptr);
    EXPECT_EQ(SPIELMODUS, MODUSSTEUERUNG);
  }
  for (int N = 1; N <= AKTIONSANZAHL; N++) {
    EXPECT_EQ(TASTENKONFIG[N], STANDARDTASTEN[N]) << N;
    EXPECT_EQ(GAMEPADKONFIG[N].TASTE, STANDARDKNOPF[N].TASTE) << N;
  }
}

TEST_F(Steuerung, ZurueckFuehrtZurEinstellungszeileVier) {
  DRUECKEN(KEY_UP);
  EXPECT_EQ(MENUEAUSWAHL, ZURUECKZEILE);
  TICK({KEY_ENTER});
  EXPECT_EQ(SPIELMODUS, MODUSOPTIONENAUFBAU);
  EXPECT_EQ(MENUEAUSWAHL, STEUERUNGSZEILE);
  EXPECT_FALSE(TBVORZIEHEN);
  for (const char* NAME : {"SteuerungTitel", "SteuerungHintergrund1", "SteuerungHintergrund2", "SteuerungMenue"})
    EXPECT_EQ(OFFENEBOX(NAME), nullptr) << NAME;
}

TEST_F(Steuerung, AuswahlMitRichtungImSelbenTickWaehltNichts) {
  TICK({KEY_ENTER, KEY_DOWN});
  TICK();
  EXPECT_EQ(UNTERMODUS, BLAETTERN);
  EXPECT_EQ(MENUEAUSWAHL, EIGENETASTENZEILE);
  TICK({KEY_ESC, KEY_UP});
  EXPECT_EQ(SPIELMODUS, MODUSSTEUERUNG);
}

// A new binding acts from the next tick on, here inside the screen.
TEST_F(Steuerung, NeueMenuetasteWirktSofort) {
  DRUECKEN(KEY_RIGHT, 11);  // down
  DRUECKEN(KEY_ENTER);
  TIPPEN(KEY_S);
  EXPECT_EQ(TASTENKONFIG[RUNTERTASTE], KEY_S);
  DRUECKEN(KEY_S);
  EXPECT_EQ(MENUEAUSWAHL, EIGENETASTENZEILE);
  DRUECKEN(KEY_DOWN);  // the arrow still works beside it
  EXPECT_EQ(MENUEAUSWAHL, ANDERETASTENZEILE);
}

// The worst bindings captures can make: select on Esc and cancel on Enter, left on Right and right
// on Left, up on Down and down on Up, every play action on Enter. The fixed keys still do their
// own job only: the screen stays usable and can be left.
TEST_F(Steuerung, SchlimmsteBelegungLaesstDieMenuesBedienbar) {
  struct FANG {
    int32_t RECHTSSCHRITTE;
    int TASTE;
  };
  const FANG FAENGE[] = {{0, KEY_ESC}, {8, KEY_RIGHT}, {2, KEY_DOWN}};
  for (const FANG& F : FAENGE) {
    DRUECKEN(KEY_RIGHT, F.RECHTSSCHRITTE);
    DRUECKEN(KEY_ENTER);
    TIPPEN(F.TASTE);
  }
  DRUECKEN(KEY_LEFT, 8);  // back to rotate left: only now are left and right crossed
  for (int32_t AKTION = 3; AKTION <= 8; AKTION++) {
    DRUECKEN(KEY_ENTER);
    TIPPEN(KEY_ENTER);
    DRUECKEN(KEY_RIGHT);
  }
  const int32_t ERWARTET[AKTIONSANZAHL + 1] = {0,         KEY_ESC,   KEY_ENTER, KEY_ENTER, KEY_ENTER,
                                               KEY_ENTER, KEY_ENTER, KEY_ENTER, KEY_ENTER, KEY_RIGHT,
                                               KEY_LEFT,  KEY_DOWN,  KEY_UP,    KEY_R};
  for (int N = 1; N <= AKTIONSANZAHL; N++) ASSERT_EQ(TASTENKONFIG[N], ERWARTET[N]) << N;
  EXPECT_EQ(WERT(TASTENZEILE), "Left");  // action 9: its binding to Right does nothing

  DRUECKEN(KEY_LEFT);
  EXPECT_EQ(WERT(TASTENZEILE), "Enter");  // action 8, one step back
  DRUECKEN(KEY_RIGHT, 2);
  EXPECT_EQ(WERT(TASTENZEILE), "Right");  // action 10
  DRUECKEN(KEY_DOWN);
  EXPECT_EQ(MENUEAUSWAHL, EIGENETASTENZEILE);
  DRUECKEN(KEY_UP);
  DRUECKEN(KEY_ENTER);  // select starts a capture, it does not leave
  EXPECT_EQ(SPIELMODUS, MODUSSTEUERUNG);
  EXPECT_EQ(UNTERMODUS, TASTEWARTEN);
  for (int T = 0; T < 300; T++) TICK();
  ASSERT_EQ(UNTERMODUS, BLAETTERN);
  DRUECKEN(KEY_ESC);  // cancel leaves
  EXPECT_EQ(SPIELMODUS, MODUSOPTIONENAUFBAU);
  EXPECT_EQ(MENUEAUSWAHL, STEUERUNGSZEILE);
}

// A value too wide is cut from its end, whole characters only; the label stays whole.
TEST_F(Steuerung, WertWirdAufGanzeZeichenGekuerzt) {
  ZWEIGAMEPADS();
  std::string LANG;
  for (int I = 0; I < 40; I++) LANG += "Ä";  // two bytes each
  joy[0].button[0].name = LANG.c_str();
  GAMEPADNR = 0;
  DRUECKEN(KEY_DOWN, 4);
  const std::string LABEL = "Confirm: ";
  const std::string ZEILE = LABEL + WERT(KNOPFZEILE);
  ASSERT_LT(WERT(KNOPFZEILE).size(), LANG.size());
  EXPECT_EQ(LANG.compare(0, WERT(KNOPFZEILE).size(), WERT(KNOPFZEILE)), 0);
  EXPECT_LT(text_length(HAUPTFONT, ZEILE.c_str()), 250);
  const size_t NAECHSTES = WERT(KNOPFZEILE).size() + UTFLAENGE(LANG, static_cast<int32_t>(WERT(KNOPFZEILE).size()) + 1);
  EXPECT_GE(text_length(HAUPTFONT, (LABEL + LANG.substr(0, NAECHSTES)).c_str()), 250);
  EXPECT_EQ(WERT(KNOPFZEILE).size() % 2, 0u);  // whole characters only
  // A label wider than the limit leaves no room for any value, and stays whole itself.
  joy[0].button[0].name = "B";
  STRINGLISTE[4] = std::string(40, 'W') + ": ";
  TICK();
  EXPECT_EQ(WERT(KNOPFZEILE), "");
  EXPECT_EQ(WERT(TASTENZEILE), "");
}

TEST(Textkuerzen, GanzeZeichenBisUnterDieBreite) {
  ALLEGROOHNEBILDSCHIRM();
  // The built-in font is 8 pixels a character: "ab" is 16 wide and fits below 17, not below 16.
  struct FALL {
    const char* TEXT;
    int32_t BREITE;
    const char* ERWARTET;
  };
  const FALL FAELLE[] = {
      {"abcdef", 17, "ab"},     {"abcdef", 16, "a"},   {"abc", 100, "abc"}, {"abc", 1, ""},
      {"", 10, ""},            {"aäö", 17, "aä"},     {"äöü€", 25, "äöü"},  {"a\xC3", 9, "a"},
      {"\xE2\x82", 100, "\xE2\x82"},
  };
  for (const FALL& F : FAELLE) EXPECT_EQ(TEXTKUERZEN(F.TEXT, font, F.BREITE), F.ERWARTET) << F.TEXT << " " << F.BREITE;
}

// The arrows stand left and right of the highlighted line's text: drawing with and without them
// differs only in the two places beside the text.
TEST_F(Steuerung, PfeileNebenDemWert) {
  BITMAP* OHNE = create_bitmap(SPIELBREITE, SPIELHOEHE);
  PFEILTIMER = 0;
  clear_to_color(SPIELBILDSCHIRM, 0);
  STEUERUNGBC();
  blit(SPIELBILDSCHIRM, OHNE, 0, 0, 0, 0, SPIELBREITE, SPIELHOEHE);
  PFEILTIMER = 26;
  clear_to_color(SPIELBILDSCHIRM, 0);
  STEUERUNGBC();
  const BITMAP* PFEIL = GLOBALEGRAFIKEN[2];
  const int32_t X = MENUEPOS[TASTENZEILE].POSITION.X;
  const int32_t W = text_length(HAUPTFONT, (STRINGLISTE[4] + WERT(TASTENZEILE)).c_str());
  const int32_t OBEN = MENUEPOS[TASTENZEILE].POSITION.Y + text_height(HAUPTFONT) / 2 - PFEIL->h / 2 - 1;
  const int32_t LINKS = X - 2 - PFEIL->w;
  const int32_t RECHTS = X + W / 2 + W / 2 + 1;
  int32_t IMLINKEN = 0, IMRECHTEN = 0, ANDERSWO = 0;
  for (int32_t Y = 0; Y < SPIELHOEHE; Y++)
    for (int32_t PX = 0; PX < SPIELBREITE; PX++) {
      if (PIXEL(SPIELBILDSCHIRM, PX, Y) == PIXEL(OHNE, PX, Y)) continue;
      const bool ZEILE = Y >= OBEN && Y < OBEN + PFEIL->h;
      if (ZEILE && PX >= LINKS && PX < LINKS + PFEIL->w)
        IMLINKEN++;
      else if (ZEILE && PX >= RECHTS && PX < RECHTS + PFEIL->w)
        IMRECHTEN++;
      else
        ANDERSWO++;
    }
  EXPECT_GT(IMLINKEN, 0);
  EXPECT_EQ(IMLINKEN, IMRECHTEN);
  EXPECT_EQ(ANDERSWO, 0);
  EXPECT_GE(LINKS, 0);
  EXPECT_LE(RECHTS + PFEIL->w, SPIELBREITE);
  destroy_bitmap(OHNE);
}

}  // namespace
