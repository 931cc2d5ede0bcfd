// The input counters as a player meets them: keys held over ticks, repeats, gamepad sticks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/RahmenHilfen.h"
#include "app/Testzugang.h"
#include "settings/Handhabung.h"
#include "settings/TastenAbfragen.h"

namespace {

const int32_t STANDARDTASTEN[AKTIONSANZAHL + 1] = {0,       KEY_ENTER, KEY_ESC,   KEY_A,  KEY_S,
                                                   KEY_ESC, KEY_DOWN,  KEY_UP,    KEY_SPACE,
                                                   KEY_LEFT, KEY_RIGHT, KEY_UP,   KEY_DOWN};

class Tasten : public ::testing::Test {
 protected:
  void SetUp() override {
    BIBLIOTHEKOHNEANZEIGE();
    for (int N = 0; N < KEY_MAX; N++) key[N] = 0;
    for (int N = 0; N <= AKTIONSANZAHL; N++) {
      TASTENKONFIG[N] = STANDARDTASTEN[N];
      TASTENLAENGE[N] = 0;
    }
    GAMEPADNR = -1;
    num_joysticks = 0;
    TASTENAKTUALISIEREN();  // forget anything latched by an earlier test
  }
  void TearDown() override {
    num_joysticks = 0;
    GAMEPADNR = -1;
  }
};

// The ticks (1-based) in which TEST was true while KEY was held for TICKS ticks.
template <typename PRUEFUNG>
std::vector<int> HALTEN(int TASTE, uint8_t AKTION, int TICKS, PRUEFUNG PRUEFEN) {
  std::vector<int> TREFFER;
  key[TASTE] = 1;
  for (int TICK = 1; TICK <= TICKS; TICK++) {
    TASTENAKTUALISIEREN();
    if (PRUEFEN(AKTION)) TREFFER.push_back(TICK);
  }
  key[TASTE] = 0;
  return TREFFER;
}

TEST_F(Tasten, MenueWiederholungBeiGehaltenemLinks) {
  EXPECT_EQ(HALTEN(KEY_LEFT, LINKSTASTE, 40, CURSORTASTE), (std::vector<int>{1, 33, 36, 39}));
}

TEST_F(Tasten, SchiebeWiederholungBeiGehaltenemLinks) {
  EXPECT_EQ(HALTEN(KEY_LEFT, LINKSTASTE, 40, DASTASTE), (std::vector<int>{1, 11, 16, 21, 26, 31, 36}));
}

// The repeat of a held direction by the player's delay and rate; the menus keep their own.
TEST_F(Tasten, SchiebeWiederholungNachVerzoegerungUndRate) {
  struct FALL {
    int32_t DAS, ARR;
    std::vector<int> TICKS;
  };
  // Every tick from VON to 24.
  auto AB = [](std::vector<int> VORHER, int VON) {
    for (int T = VON; T <= 24; T++) VORHER.push_back(T);
    return VORHER;
  };
  const FALL FAELLE[] = {
      {10, 5, {1, 11, 16, 21}},
      {4, 0, AB({1}, 5)},
      {1, 0, AB({}, 1)},
      {1, 1, AB({}, 1)},
      {2, 3, {1, 3, 6, 9, 12, 15, 18, 21, 24}},
      {6, 10, {1, 7, 17}},
      {30, 10, {1}},
  };
  for (const FALL& F : FAELLE) {
    HANDHABUNG.DAS = F.DAS;
    HANDHABUNG.ARR = F.ARR;
    EXPECT_EQ(HALTEN(KEY_RIGHT, RECHTSTASTE, 24, DASTASTE), F.TICKS) << F.DAS << "/" << F.ARR;
    EXPECT_EQ(HALTEN(KEY_LEFT, LINKSTASTE, 40, CURSORTASTE), (std::vector<int>{1, 33, 36, 39}));
    TASTENAKTUALISIEREN();
  }
  // An ARR of 0 asks for the wall in every repeat; the press itself is one column.
  HANDHABUNG.DAS = 4;
  HANDHABUNG.ARR = 0;
  std::vector<int> SCHRITTE;
  key[KEY_LEFT] = 1;
  for (int T = 1; T <= 6; T++) {
    TASTENAKTUALISIEREN();
    SCHRITTE.push_back(DASSCHRITTE(LINKSTASTE));
  }
  key[KEY_LEFT] = 0;
  EXPECT_EQ(SCHRITTE, (std::vector<int>{1, 0, 0, 0, DASBISZURWAND, DASBISZURWAND}));
  HANDHABUNG = HANDHABUNGKLASSISCH;
}

TEST_F(Tasten, LoslassenSetztZurueckUndNaechsterDruckIstNeu) {
  key[KEY_A] = 1;
  TASTENAKTUALISIEREN();
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[DREHELINKSTASTE], 2);
  key[KEY_A] = 0;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[DREHELINKSTASTE], 0);
  key[KEY_A] = 1;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[DREHELINKSTASTE], 1);
}

TEST_F(Tasten, ZaehlerBleibtAmHoechstwertStehen) {
  key[KEY_SPACE] = 1;
  TASTENLAENGE[RESERVETASTE] = 2147483646;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[RESERVETASTE], 2147483647);
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[RESERVETASTE], 2147483647);
}

TEST_F(Tasten, AufZweiGesetzterZaehlerGibtKeinenNeuenDruck) {
  key[KEY_ENTER] = 1;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[AUSWAHLTASTE], 1);
  TASTENLAENGE[AUSWAHLTASTE] = 2;  // a screen swallows the press under way
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[AUSWAHLTASTE], 3);
  EXPECT_FALSE(CURSORTASTE(AUSWAHLTASTE));
}

TEST_F(Tasten, FesteMenuetastenWirkenNebenNeuerBelegung) {
  TASTENKONFIG[AUSWAHLTASTE] = KEY_SPACE;
  TASTENKONFIG[LINKSTASTE] = KEY_J;
  struct FALL {
    int TASTE;
    uint8_t AKTION;
  };
  const FALL FAELLE[] = {{KEY_SPACE, AUSWAHLTASTE}, {KEY_ENTER, AUSWAHLTASTE}, {KEY_J, LINKSTASTE},
                         {KEY_LEFT, LINKSTASTE},    {KEY_ESC, ABBRUCHTASTE},   {KEY_ESC, PAUSETASTE},
                         {KEY_UP, HOCHTASTE},       {KEY_UP, HARDDROPTASTE},   {KEY_DOWN, RUNTERTASTE}};
  for (const FALL& F : FAELLE) {
    key[F.TASTE] = 1;
    TASTENAKTUALISIEREN();
    EXPECT_EQ(TASTENLAENGE[F.AKTION], 1) << "key " << F.TASTE << " action " << int(F.AKTION);
    key[F.TASTE] = 0;
    TASTENAKTUALISIEREN();
  }
}

TEST_F(Tasten, FesteTasteGiltNichtFuerSpielaktionen) {
  TASTENKONFIG[HARDDROPTASTE] = KEY_W;  // Up now only moves menus
  key[KEY_UP] = 1;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[HARDDROPTASTE], 0);
  EXPECT_EQ(TASTENLAENGE[HOCHTASTE], 1);
}

TEST_F(Tasten, KurzerTippZwischenZweiTicksZaehltAlsGehalten) {
  // Pressed and released by the input thread between two polls: key[] never saw it.
  TASTEGEMELDET(KEY_S);
  TASTEGEMELDET(KEY_S | 0x80);
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[DREHERECHTSTASTE], 1);
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[DREHERECHTSTASTE], 0);
}

TEST_F(Tasten, TippDerNurDenTastenpufferErreichtZaehltEbenso) {
  // Under X11 some quick taps reach only the key buffer, not the low-level callback.
  int SCANCODE = KEY_DOWN;
  EXPECT_EQ(ZEICHENGEMELDET(0, &SCANCODE), 0);
  SCANCODE = KEY_Q;
  EXPECT_EQ(ZEICHENGEMELDET('q', &SCANCODE), 'q');  // the character stays for the name entry
  TASTENKONFIG[RESERVETASTE] = KEY_Q;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[RUNTERTASTE], 1);
  EXPECT_EQ(TASTENLAENGE[SOFTDROPTASTE], 1);
  EXPECT_EQ(TASTENLAENGE[RESERVETASTE], 1);
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[RUNTERTASTE], 0);
  EXPECT_EQ(ZEICHENGEMELDET('x', nullptr), 'x');
  SCANCODE = 0;
  EXPECT_EQ(ZEICHENGEMELDET(0xE9, &SCANCODE), 0xE9);
}

TEST_F(Tasten, UngueltigeTastencodesSindNieGehalten) {
  const int32_t CODES[] = {0, -1, 127, 500, -2147483647 - 1};
  for (int32_t CODE : CODES) {
    TASTENKONFIG[DREHELINKSTASTE] = CODE;
    TASTEGEMELDET(CODE);
    TASTENAKTUALISIEREN();
    EXPECT_EQ(TASTENLAENGE[DREHELINKSTASTE], 0) << CODE;
    EXPECT_EQ(TASTENNAME(CODE), "") << CODE;
  }
  EXPECT_FALSE(CURSORTASTE(0));
  EXPECT_FALSE(DASTASTE(13));
}

// Every key has one name, spelt as on its cap, whatever the keyboard driver calls it (under X11 the
// library says "Return", "BackSpace" and "z"); only a key the library has no code of its own for
// takes the driver's name, begun with a capital.
const char* XNAME(int TASTE) {
  switch (TASTE) {
    case KEY_ENTER: return "Return";
    case KEY_BACKSPACE: return "BackSpace";
    case KEY_Z: return "z";
    case KEY_UNKNOWN1: return "odiaeresis";
    default: return nullptr;
  }
}
void TASTATURNICHTS() {}

TEST_F(Tasten, JedeTasteHatEinenNamenInEinerSchreibweise) {
  ASSERT_EQ(keyboard_driver, nullptr);
  std::vector<std::string> OHNETREIBER;
  for (int TASTE = 1; TASTE < KEY_MAX; ++TASTE) OHNETREIBER.push_back(TASTENNAME(TASTE));
  KEYBOARD_DRIVER XTREIBER = {AL_ID('X', 'T', 'S', 'T'), "x", "x", "x", 0, nullptr, nullptr, TASTATURNICHTS, nullptr,
                              nullptr, nullptr, nullptr, nullptr, XNAME};
  keyboard_driver = &XTREIBER;
  for (int TASTE = 1; TASTE < KEY_MAX; ++TASTE) {
    const std::string NAME = TASTENNAME(TASTE);
    ASSERT_FALSE(NAME.empty()) << TASTE;
    EXPECT_FALSE(NAME[0] >= 'a' && NAME[0] <= 'z') << TASTE << " " << NAME;
    const bool FREMD = TASTE >= KEY_UNKNOWN1 && TASTE <= KEY_UNKNOWN8;
    if (!FREMD) {
      EXPECT_EQ(NAME, OHNETREIBER[TASTE - 1]) << TASTE;
    }
  }
  const std::pair<int, const char*> FAELLE[] = {{KEY_ENTER, "Enter"},  {KEY_BACKSPACE, "Backspace"}, {KEY_Z, "Z"},
                                                {KEY_5, "5"},          {KEY_5_PAD, "Num 5"},         {KEY_F11, "F11"},
                                                {KEY_ESC, "Esc"},      {KEY_UNKNOWN1, "Odiaeresis"}};
  for (const auto& F : FAELLE) EXPECT_EQ(TASTENNAME(F.first), F.second) << F.first;
  keyboard_driver = nullptr;
  EXPECT_EQ(TASTENNAME(KEY_UNKNOWN1), "#107") << "without a driver the number stands in";
}

TEST_F(Tasten, OhneTastaturSchadetDasAbfragenNicht) {
  ASSERT_EQ(keyboard_driver, nullptr);
  EXPECT_NE(poll_keyboard(), 0);
  key[KEY_DOWN] = 1;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(key[KEY_DOWN], 1);  // the poll leaves the array alone
  EXPECT_EQ(TASTENLAENGE[SOFTDROPTASTE], 1);
  EXPECT_FALSE(TASTENNAME(KEY_LEFT).empty());
}

TEST_F(Tasten, OhneGeraeteMeldetDieInstallationFehlschlag) {
  // Headless there is no keyboard and no joystick driver: both say so and leave the hooks alone.
  EXPECT_FALSE(TASTATURINSTALLIEREN());
  EXPECT_EQ(keyboard_lowlevel_callback, nullptr);
  EXPECT_EQ(keyboard_ucallback, nullptr);
  EXPECT_FALSE(GAMEPADSINSTALLIEREN());
  EXPECT_EQ(num_joysticks, 0);
}

TEST_F(Tasten, TastenfangOhneDruckSchlucktAlles) {
  key[KEY_ENTER] = 1;
  TASTENAKTUALISIEREN();
  int32_t TASTE = 99;
  EXPECT_FALSE(ERMITTLETASTE(TASTE));
  EXPECT_EQ(TASTE, 99);
  for (int N = 1; N <= AKTIONSANZAHL; N++) EXPECT_EQ(TASTENLAENGE[N], 2) << N;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[AUSWAHLTASTE], 3);  // still held, but no new press
}

TEST_F(Tasten, ZeichenOhneTastencodeWirdNichtGefangen) {
  simulate_ukeypress(0xE9, 0);  // an 'é' from an input method, no key behind it
  ASSERT_TRUE(keypressed());
  int32_t TASTE = KEY_A;
  EXPECT_FALSE(ERMITTLETASTE(TASTE));
  EXPECT_EQ(TASTE, KEY_A);
  EXPECT_FALSE(keypressed());  // the buffer is emptied either way
}

// A gamepad as the library reports it: one stick of two axes and six buttons.
class Gamepad : public Tasten {
 protected:
  void SetUp() override {
    Tasten::SetUp();
    joy[0] = JOYSTICK_INFO();
    joy[0].num_buttons = 6;
    joy[0].num_sticks = 1;
    joy[0].stick[0].num_axis = 2;
    joy[0].stick[0].flags = JOYFLAG_ANALOGUE | JOYFLAG_SIGNED;
    joy[0].button[2].name = "B3";
    joy[0].stick[0].name = "Stick";
    joy[0].stick[0].axis[1].name = "Y";
    num_joysticks = 1;
    GAMEPADNR = 0;
    TASTENAKTUALISIEREN();
  }
  void FANGBEGINNEN() { ASSERT_TRUE(GAMEPADMERKEN()); }
};

TEST_F(Gamepad, KnopfUndAchsenrichtungen) {
  joy[0].button[0].b = 1;  // select
  joy[0].stick[0].axis[1].pos = 100;  // well down
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[AUSWAHLTASTE], 1);
  EXPECT_EQ(TASTENLAENGE[SOFTDROPTASTE], 1);
  EXPECT_EQ(TASTENLAENGE[RUNTERTASTE], 1);
  EXPECT_EQ(TASTENLAENGE[HARDDROPTASTE], 0);
  joy[0].stick[0].axis[1].pos = 0;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[SOFTDROPTASTE], 0);
  EXPECT_EQ(TASTENLAENGE[HARDDROPTASTE], 0);
  joy[0].stick[0].axis[1].pos = -127;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[HARDDROPTASTE], 1);
}

// The pad chosen anew: its axes' present positions become their rests.
void NEUWAEHLEN() {
  const int32_t NR = GAMEPADNR;
  GAMEPADNR = -1;
  TASTENAKTUALISIEREN();
  GAMEPADNR = NR;
  TASTENAKTUALISIEREN();
}

TEST_F(Gamepad, VorzeichenloseUndDigitaleAchsen) {
  joy[0].stick[0].flags = JOYFLAG_ANALOGUE | JOYFLAG_UNSIGNED;
  joy[0].stick[0].axis[0].pos = 128;
  NEUWAEHLEN();
  EXPECT_EQ(TASTENLAENGE[RECHTSTASTE], 0);
  EXPECT_EQ(TASTENLAENGE[LINKSTASTE], 0);
  joy[0].stick[0].axis[0].pos = 192;  // half of the way to 255 is 191.5
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[RECHTSTASTE], 1);
  joy[0].stick[0].flags = JOYFLAG_DIGITAL;
  joy[0].stick[0].axis[0].pos = 0;
  joy[0].stick[0].axis[0].d1 = 1;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[RECHTSTASTE], 0);
  EXPECT_EQ(TASTENLAENGE[LINKSTASTE], 1);
}

// A trigger that rests at one end and a worn stick that rests off centre: chosen like that, neither
// holds a direction, so the menus go on working; each is held only when moved far from where it rests.
TEST_F(Gamepad, AchsenZaehlenAbIhrerRuhelage) {
  struct FALL {
    int RUHE, NAHE, WEIT, RICHTUNG;
  };
  const FALL FAELLE[] = {
      {-127, 0, 1, 1},     // trigger resting at its lower end: held past the middle
      {127, 0, -1, -1},    // the same the other way round
      {30, 78, 79, 1},     // stick resting right of centre: half of the 97 left to its end is 48.5
      {30, -48, -49, -1},  // and towards the other end, 157 away
  };
  for (const FALL& F : FAELLE) {
    joy[0].stick[0].axis[0].pos = F.RUHE;
    NEUWAEHLEN();
    const uint8_t AKTION = F.RICHTUNG > 0 ? RECHTSTASTE : LINKSTASTE;
    const uint8_t ANDERE = F.RICHTUNG > 0 ? LINKSTASTE : RECHTSTASTE;
    EXPECT_FALSE(RICHTUNGGEHALTEN()) << F.RUHE;
    joy[0].stick[0].axis[0].pos = F.NAHE;
    TASTENAKTUALISIEREN();
    EXPECT_EQ(TASTENLAENGE[AKTION], 0) << F.RUHE;
    joy[0].stick[0].axis[0].pos = F.WEIT;
    TASTENAKTUALISIEREN();
    EXPECT_EQ(TASTENLAENGE[AKTION], 1) << F.RUHE;
    EXPECT_EQ(TASTENLAENGE[ANDERE], 0) << F.RUHE;
    joy[0].stick[0].axis[0].pos = F.RUHE;
    TASTENAKTUALISIEREN();
    EXPECT_FALSE(RICHTUNGGEHALTEN()) << F.RUHE;
  }
}

// A stick wobbling around the point where it counts gives one press, not one per wobble: held past
// half of the way (64 of 127), let go only below a quarter (32).
TEST_F(Gamepad, ZitternderStickFlattertNicht) {
  const int POSITIONEN[] = {60, 64, 63, 66, 40, 62, 32, 70, 31, 50, 63, 64};
  const bool GEHALTEN[] = {false, true, true, true, true, true, true, true, false, false, false, true};
  for (size_t I = 0; I < sizeof(POSITIONEN) / sizeof(POSITIONEN[0]); I++) {
    joy[0].stick[0].axis[0].pos = POSITIONEN[I];
    TASTENAKTUALISIEREN();
    EXPECT_EQ(TASTENLAENGE[RECHTSTASTE] > 0, GEHALTEN[I]) << "step " << I << " at " << POSITIONEN[I];
  }
  EXPECT_EQ(TASTENLAENGE[RECHTSTASTE], 1);  // the second press, the last step
}

TEST_F(Gamepad, BindungenAusserhalbDesGamepadsSindNieGehalten) {
  for (int N = 0; N < MAX_JOYSTICK_BUTTONS; N++) joy[0].button[N].b = 1;
  joy[0].stick[0].axis[0].pos = 100;
  GAMEPADKONFIG[DREHELINKSTASTE] = {6, 0, 0, 0};        // only six buttons
  GAMEPADKONFIG[DREHERECHTSTASTE] = {-1, 1, 0, 1};      // no second stick
  GAMEPADKONFIG[RESERVETASTE] = {-1, 0, 2, 1};          // no third axis
  GAMEPADKONFIG[HARDDROPTASTE] = {-1, -3, -1, 1};       // nonsense from a hand-edited file
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[DREHELINKSTASTE], 0);
  EXPECT_EQ(TASTENLAENGE[DREHERECHTSTASTE], 0);
  EXPECT_EQ(TASTENLAENGE[RESERVETASTE], 0);
  EXPECT_EQ(TASTENLAENGE[HARDDROPTASTE], 0);
  GAMEPADKONFIG[DREHELINKSTASTE] = {2, 0, 0, 0};
  GAMEPADKONFIG[DREHERECHTSTASTE] = {3, 0, 0, 0};
  GAMEPADKONFIG[RESERVETASTE] = {4, 0, 0, 0};
  GAMEPADKONFIG[HARDDROPTASTE] = {-1, 0, 1, -1};
}

TEST_F(Gamepad, GewaehltesGamepadAusserhalbWirdUebergangen) {
  joy[0].button[0].b = 1;
  const int32_t NUMMERN[] = {1, 8, 9, -1, -5};
  for (int32_t NR : NUMMERN) {
    GAMEPADNR = NR;
    TASTENAKTUALISIEREN();
    EXPECT_EQ(TASTENLAENGE[AUSWAHLTASTE], 0) << NR;
    KNOPF K = {7, 7, 7, 7};
    EXPECT_FALSE(ERMITTLEKNOPF(K));
    EXPECT_EQ(KNOPFNAME(0), "");
  }
}

TEST_F(Gamepad, GehaltenerKnopfZaehltErstNachDemLoslassen) {
  joy[0].button[2].b = 1;
  FANGBEGINNEN();
  KNOPF K = {};
  EXPECT_FALSE(ERMITTLEKNOPF(K));
  joy[0].button[2].b = 0;
  EXPECT_FALSE(ERMITTLEKNOPF(K));
  joy[0].button[2].b = 1;
  ASSERT_TRUE(ERMITTLEKNOPF(K));
  EXPECT_EQ(K.TASTE, 2);
  EXPECT_EQ(K.STICK, 0);
  EXPECT_EQ(K.RICHTUNG, 0);
}

// A stick held when the capture starts is not taken by being let go (that took it the wrong way
// round); once back at rest, a push counts.
TEST_F(Gamepad, GehaltenerStickZaehltErstNachDerRueckkehr) {
  joy[0].stick[0].axis[0].pos = 127;
  FANGBEGINNEN();
  KNOPF K = {};
  EXPECT_FALSE(ERMITTLEKNOPF(K));
  joy[0].stick[0].axis[0].pos = 0;
  EXPECT_FALSE(ERMITTLEKNOPF(K));
  joy[0].stick[0].axis[0].pos = 100;
  ASSERT_TRUE(ERMITTLEKNOPF(K));
  EXPECT_EQ(K.TASTE, -1);
  EXPECT_EQ(K.STICK, 0);
  EXPECT_EQ(K.ACHSE, 0);
  EXPECT_EQ(K.RICHTUNG, 1);
}

// Where an axis rests is never captured, nor a small movement from there: only a push far from it.
TEST_F(Gamepad, FangNimmtAchsenNurBeiDeutlicherBewegung) {
  joy[0].stick[0].axis[0].pos = -127;  // a trigger at its rest
  joy[0].stick[0].axis[1].pos = 20;    // a stick resting off centre
  NEUWAEHLEN();
  FANGBEGINNEN();
  KNOPF K = {};
  EXPECT_FALSE(ERMITTLEKNOPF(K));
  joy[0].stick[0].axis[1].pos = 60;
  joy[0].stick[0].axis[0].pos = -20;
  EXPECT_FALSE(ERMITTLEKNOPF(K));
  joy[0].stick[0].axis[0].pos = 10;  // the trigger pulled past its middle
  ASSERT_TRUE(ERMITTLEKNOPF(K));
  EXPECT_EQ(K.ACHSE, 0);
  EXPECT_EQ(K.RICHTUNG, 1);
}

TEST_F(Gamepad, KnoepfeVorAchsenUndZaehlerAufZwei) {
  FANGBEGINNEN();
  joy[0].stick[0].axis[1].pos = 100;
  joy[0].button[5].b = 1;
  TASTENLAENGE[ABBRUCHTASTE] = 1;
  KNOPF K = {};
  ASSERT_TRUE(ERMITTLEKNOPF(K));
  EXPECT_EQ(K.TASTE, 5);
  for (int N = 1; N <= AKTIONSANZAHL; N++) EXPECT_EQ(TASTENLAENGE[N], 2) << N;
  joy[0].button[5].b = 0;
  GAMEPADALT.button[5].b = 0;
  ASSERT_TRUE(ERMITTLEKNOPF(K));
  EXPECT_EQ(K.TASTE, -1);
  EXPECT_EQ(K.ACHSE, 1);
  EXPECT_EQ(K.RICHTUNG, 1);
}

TEST_F(Gamepad, DigitalerStickMeldetGeaenderteRichtung) {
  joy[0].stick[0].flags = JOYFLAG_DIGITAL;
  FANGBEGINNEN();
  joy[0].stick[0].axis[1].d1 = 1;
  KNOPF K = {};
  ASSERT_TRUE(ERMITTLEKNOPF(K));
  EXPECT_EQ(K.ACHSE, 1);
  EXPECT_EQ(K.RICHTUNG, -1);
}

TEST_F(Gamepad, VerschwundenesGamepadLaesstAllesLos) {
  joy[0].stick[0].axis[0].pos = -127;
  joy[0].button[2].b = 1;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[LINKSTASTE], 1);
  EXPECT_EQ(TASTENLAENGE[DREHELINKSTASTE], 1);
  EXPECT_FALSE(EINGABEUNTERBROCHEN());
  num_joysticks = 0;  // pulled out
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[LINKSTASTE], 0);
  EXPECT_EQ(TASTENLAENGE[DREHELINKSTASTE], 0);
  EXPECT_TRUE(EINGABEUNTERBROCHEN());
  TASTENAKTUALISIEREN();
  EXPECT_FALSE(EINGABEUNTERBROCHEN());  // once, in the tick it went
  // Listed again with the state it had when it went, it is not read until the pads are searched.
  num_joysticks = 1;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[LINKSTASTE], 0);
  joy[0].stick[0].axis[0].pos = 0;
  joy[0].button[2].b = 0;
  int (*const SUCHLAUF)() = GAMEPADSUCHLAUF;
  GAMEPADSUCHLAUF = [] { return 0; };  // finds the same pad
  GAMEPADSSUCHEN();
  GAMEPADSUCHLAUF = SUCHLAUF;
  TASTENAKTUALISIEREN();
  joy[0].stick[0].axis[0].pos = -127;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[LINKSTASTE], 1);
}

// Pads the search finds: the one chosen at start (or in the settings file) before it was plugged in,
// and the chosen one numbered anew when another comes before it.
TEST_F(Gamepad, SucheFindetNeueGamepadsUndFolgtDemGewaehlten) {
  int (*const SUCHLAUF)() = GAMEPADSUCHLAUF;
  static JOYSTICK_INFO ERSTES, ZWEITES;
  ERSTES = joy[0];
  ZWEITES = joy[0];
  ZWEITES.num_sticks = 2;
  ZWEITES.stick[1] = ZWEITES.stick[0];
  ZWEITES.stick[0].name = "Pad";

  num_joysticks = 0;  // nothing plugged in at start; the settings chose the first pad
  GAMEPADSUCHLAUF = [] {
    joy[0] = ERSTES;
    num_joysticks = 1;
    return 0;
  };
  GAMEPADSSUCHEN();
  EXPECT_EQ(GAMEPADNR, 0);
  joy[0].button[0].b = 1;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[AUSWAHLTASTE], 1);

  GAMEPADSUCHLAUF = [] {  // the second pad is numbered first now
    joy[0] = ZWEITES;
    joy[1] = ERSTES;
    num_joysticks = 2;
    return 0;
  };
  GAMEPADSSUCHEN();
  EXPECT_EQ(GAMEPADNR, 1);
  GAMEPADSSUCHEN();  // still there, same number
  EXPECT_EQ(GAMEPADNR, 1);

  GAMEPADSUCHLAUF = [] {  // the chosen one has gone: its number stays for when it comes back
    joy[0] = ZWEITES;
    num_joysticks = 1;
    return 0;
  };
  GAMEPADSSUCHEN();
  EXPECT_EQ(GAMEPADNR, 1);
  EXPECT_FALSE(GAMEPADGEWAEHLT());
  GAMEPADSUCHLAUF = SUCHLAUF;
}

// Another window takes the keyboard while Left and a pad button are held: both count as released,
// and stay so until they have been let go; the update reports the interruption once.
TEST_F(Gamepad, FensterwechselLaesstAllesGehalteneLos) {
  key[KEY_LEFT] = 1;
  joy[0].button[2].b = 1;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[LINKSTASTE], 1);
  FENSTERVERLASSEN();
  TASTENAKTUALISIEREN();
  EXPECT_TRUE(EINGABEUNTERBROCHEN());
  EXPECT_EQ(TASTENLAENGE[LINKSTASTE], 0);
  EXPECT_EQ(TASTENLAENGE[DREHELINKSTASTE], 0);
  TASTENAKTUALISIEREN();
  EXPECT_FALSE(EINGABEUNTERBROCHEN());
  EXPECT_EQ(TASTENLAENGE[LINKSTASTE], 0);
  key[KEY_LEFT] = 0;
  TASTENAKTUALISIEREN();
  key[KEY_LEFT] = 1;
  TASTENAKTUALISIEREN();
  EXPECT_EQ(TASTENLAENGE[LINKSTASTE], 1);  // pressed anew
  EXPECT_EQ(TASTENLAENGE[DREHELINKSTASTE], 0);  // the button is still down from before
  key[KEY_LEFT] = 0;
}

TEST_F(Gamepad, NamenVonKnopfStickUndAchse) {
  EXPECT_EQ(KNOPFNAME(2), "B3");
  EXPECT_EQ(STICKNAME(0), "Stick");
  EXPECT_EQ(ACHSENNAME(0, 1), "Y");
  EXPECT_EQ(ACHSENNAME(0, 0), "");  // the library gave no name
  EXPECT_EQ(KNOPFNAME(6), "");
  EXPECT_EQ(STICKNAME(1), "");
  EXPECT_EQ(ACHSENNAME(0, 2), "");
  EXPECT_EQ(ACHSENNAME(-1, 0), "");
}

}  // namespace
