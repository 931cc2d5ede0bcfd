#include "settings/TastenAbfragen.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <cstring>
#include <utility>

#include "app/Testzugang.h"
#include "platform/BibliotheksArbeit.h"
#include "platform/Plattform.h"
#include "settings/Handhabung.h"

// clang-format off
//                                                     select     cancel   turn l  turn r  pause    soft     hard       hold       left      right      up      down      restart
const int32_t TASTENVORGABE[AKTIONSANZAHL + 1]       = {0, KEY_ENTER, KEY_ESC, KEY_A,  KEY_S,  KEY_ESC, KEY_DOWN, KEY_UP,    KEY_SPACE, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_R};
const int32_t TASTENANDERERSPIELE[AKTIONSANZAHL + 1] = {0, KEY_ENTER, KEY_ESC, KEY_Z,  KEY_UP, KEY_ESC, KEY_DOWN, KEY_SPACE, KEY_C,     KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_R};
// clang-format on
int32_t TASTENKONFIG[AKTIONSANZAHL + 1];
namespace {
// The keys start as the game comes (set before any routine of the program runs: the definitions above
// come first in this file).
const bool TASTENVORBELEGT = (std::copy(std::begin(TASTENVORGABE), std::end(TASTENVORGABE), TASTENKONFIG), true);
}  // namespace
KNOPF GAMEPADKONFIG[AKTIONSANZAHL + 1] = {
    /*  0 unused      */ {0, 0, 0, 0},
    /*  1 select      */ {0, 0, 0, 0},
    /*  2 cancel      */ {1, 0, 0, 0},
    /*  3 rotate left */ {2, 0, 0, 0},
    /*  4 rotate right*/ {3, 0, 0, 0},
    /*  5 pause       */ {1, 0, 0, 0},
    /*  6 soft drop   */ {-1, 0, 1, 1},
    /*  7 hard drop   */ {-1, 0, 1, -1},
    /*  8 hold        */ {4, 0, 0, 0},
    /*  9 left        */ {-1, 0, 0, -1},
    /* 10 right       */ {-1, 0, 0, 1},
    /* 11 up          */ {-1, 0, 1, -1},
    /* 12 down        */ {-1, 0, 1, 1},
    /* 13 restart     */ KEINKNOPF,
};
int32_t TASTENLAENGE[AKTIONSANZAHL + 1];
int32_t GAMEPADNR = -1;
JOYSTICK_INFO GAMEPADALT;

namespace {

constexpr int32_t HOECHSTERZAEHLER = 2147483647;

// Keys that always drive the menus, whatever the bindings say.
struct FESTETASTE {
  int32_t TASTE;
  uint8_t AKTION;
};
const FESTETASTE FESTETASTEN[] = {
    {KEY_ENTER, AUSWAHLTASTE}, {KEY_ESC, ABBRUCHTASTE}, {KEY_LEFT, LINKSTASTE},
    {KEY_RIGHT, RECHTSTASTE},  {KEY_UP, HOCHTASTE},     {KEY_DOWN, RUNTERTASTE},
};

// Presses seen by the input thread since the last tick. key[] alone misses a tap that is pressed
// and released between two polls.
std::atomic<bool> GEMERKT[KEY_MAX];
// The presses taken over for the current tick.
bool GETIPPT[KEY_MAX];

bool GUELTIGETASTE(int32_t TASTE) { return TASTE >= 1 && TASTE < KEY_MAX; }

// Many pads report their analogue triggers as an axis that rests at one end, and worn sticks rest
// off centre. So every axis of the chosen pad is measured from where it rested when the pad was
// chosen: a direction counts as held beyond half of the way from that rest to the end of the axis,
// and only a fall below a quarter of that way lets it go again (a drifting stick does not chatter).
struct ACHSENLAGE {
  int32_t RUHE;      // position when the pad was chosen
  int32_t GEHALTEN;  // -1, +1: that direction is held; 0: none
  bool GESPERRT;     // away from its rest when a capture began: it must come back first
};
ACHSENLAGE ACHSENLAGEN[MAX_JOYSTICK_STICKS][MAX_JOYSTICK_AXIS];
// The pad whose rests ACHSENLAGEN holds; -1: none measured yet. A pad chosen anew is measured in the
// next update, however it was chosen (the start, the controls screen, the settings read again).
int32_t GEMESSENESPAD = -1;
// The chosen pad number and whether that pad was there, as of the last update; UNTERBROCHEN is true
// in the update that found it gone.
int32_t LETZTESPAD = -1;
bool PADWARDA = false;
bool UNTERBROCHEN = false;
// Set by the library's X event handling when the window loses the keyboard; taken by the next update.
std::atomic<bool> FOKUSWEG{false};
// Actions held when the window lost the keyboard count as released until they are let go.
bool LOSGELASSEN[AKTIONSANZAHL + 1];
// A pad that went away is not read again until the pads are searched anew: the library would go on
// reporting its last state, and a device of the same number may be another pad.
int32_t VERLORENESPAD = -1;

// The chosen gamepad's state record, or none when no valid gamepad is chosen.
JOYSTICK_INFO* GEWAEHLTESGAMEPAD() {
  if (GAMEPADNR < 0 || GAMEPADNR >= num_joysticks || GAMEPADNR >= MAX_JOYSTICKS) return nullptr;
  if (GAMEPADNR == VERLORENESPAD) return nullptr;
  // The library keeps the last state of a pad that was pulled out, held directions included. Only
  // its own Linux driver has a device to ask; stand-in pads are there while num_joysticks says so.
  if (joystick_driver != nullptr && joystick_driver->id == JOY_TYPE_LINUX_ANALOGUE && !GAMEPADGERAETDA(GAMEPADNR))
    return nullptr;
  return &joy[GAMEPADNR];
}

int32_t KNOPFANZAHL(const JOYSTICK_INFO& PAD) {
  return PAD.num_buttons < MAX_JOYSTICK_BUTTONS ? PAD.num_buttons : MAX_JOYSTICK_BUTTONS;
}
int32_t STICKANZAHL(const JOYSTICK_INFO& PAD) {
  return PAD.num_sticks < MAX_JOYSTICK_STICKS ? PAD.num_sticks : MAX_JOYSTICK_STICKS;
}
int32_t ACHSENANZAHL(const JOYSTICK_STICK_INFO& STICK) {
  return STICK.num_axis < MAX_JOYSTICK_AXIS ? STICK.num_axis : MAX_JOYSTICK_AXIS;
}

const JOYSTICK_AXIS_INFO* ACHSE(const JOYSTICK_INFO& PAD, int32_t STICK, int32_t ACHSENNR) {
  if (STICK < 0 || STICK >= STICKANZAHL(PAD)) return nullptr;
  if (ACHSENNR < 0 || ACHSENNR >= ACHSENANZAHL(PAD.stick[STICK])) return nullptr;
  return &PAD.stick[STICK].axis[ACHSENNR];
}

bool ANALOG(const JOYSTICK_STICK_INFO& STICK) { return (STICK.flags & JOYFLAG_ANALOGUE) != 0; }

// How far the axis may travel from its rest in direction RICHTUNG (+1 or -1) before its end.
int32_t SPANNE(const JOYSTICK_STICK_INFO& STICK, int32_t RUHE, int32_t RICHTUNG) {
  const bool VORZEICHEN = (STICK.flags & JOYFLAG_UNSIGNED) == 0;
  const int32_t ENDE = RICHTUNG > 0 ? (VORZEICHEN ? 127 : 255) : (VORZEICHEN ? -127 : 0);
  return (ENDE - RUHE) * RICHTUNG;
}

// The direction in which the axis is more than half of the way from its rest to its end; 0: none.
int32_t AUSGELENKT(const JOYSTICK_STICK_INFO& STICK, const ACHSENLAGE& LAGE, int32_t POS) {
  for (int32_t RICHTUNG : {1, -1}) {
    const int32_t WEG = SPANNE(STICK, LAGE.RUHE, RICHTUNG);
    if (WEG > 0 && 2 * (POS - LAGE.RUHE) * RICHTUNG > WEG) return RICHTUNG;
  }
  return 0;
}

// A held direction stays held while the axis is at least a quarter of the way out.
bool NOCHAUSGELENKT(const JOYSTICK_STICK_INFO& STICK, const ACHSENLAGE& LAGE, int32_t POS) {
  const int32_t WEG = SPANNE(STICK, LAGE.RUHE, LAGE.GEHALTEN);
  return WEG > 0 && 4 * (POS - LAGE.RUHE) * LAGE.GEHALTEN >= WEG;
}

template <typename SCHRITT>
void JEDEACHSE(const JOYSTICK_INFO& PAD, SCHRITT TUN) {
  for (int32_t S = 0; S < STICKANZAHL(PAD); S++)
    for (int32_t A = 0; A < ACHSENANZAHL(PAD.stick[S]); A++) TUN(PAD.stick[S], PAD.stick[S].axis[A], ACHSENLAGEN[S][A]);
}

// Takes the rests of a pad chosen since the last measurement.
void NEUESPADMESSEN(const JOYSTICK_INFO& PAD) {
  if (GEMESSENESPAD == GAMEPADNR) return;
  std::memset(ACHSENLAGEN, 0, sizeof(ACHSENLAGEN));
  JEDEACHSE(PAD, [](const JOYSTICK_STICK_INFO&, const JOYSTICK_AXIS_INFO& ACHSE, ACHSENLAGE& LAGE) {
    LAGE.RUHE = ACHSE.pos;
  });
  GEMESSENESPAD = GAMEPADNR;
}

void ACHSENFOLGEN(const JOYSTICK_INFO& PAD) {
  JEDEACHSE(PAD, [](const JOYSTICK_STICK_INFO& STICK, const JOYSTICK_AXIS_INFO& ACHSE, ACHSENLAGE& LAGE) {
    if (LAGE.GEHALTEN == 0 || !NOCHAUSGELENKT(STICK, LAGE, ACHSE.pos)) LAGE.GEHALTEN = AUSGELENKT(STICK, LAGE, ACHSE.pos);
    if (LAGE.GEHALTEN == 0) LAGE.GESPERRT = false;
  });
}

// Measures a newly chosen pad, follows its axes, and notes when the chosen pad has gone.
void GAMEPADFOLGEN(const JOYSTICK_INFO* PAD) {
  UNTERBROCHEN = PADWARDA && PAD == nullptr && GAMEPADNR == LETZTESPAD;
  if (UNTERBROCHEN) VERLORENESPAD = GAMEPADNR;
  PADWARDA = PAD != nullptr;
  LETZTESPAD = GAMEPADNR;
  if (PAD == nullptr) {
    GEMESSENESPAD = -1;  // chosen again, it is measured again
    return;
  }
  NEUESPADMESSEN(*PAD);
  ACHSENFOLGEN(*PAD);
}

bool TASTEGEHALTEN(int32_t TASTE) {
  if (!GUELTIGETASTE(TASTE)) return false;
  return key[TASTE] != 0 || GETIPPT[TASTE];
}

bool KNOPFGEHALTEN(const JOYSTICK_INFO& PAD, const KNOPF& BINDUNG) {
  if (BINDUNG.TASTE >= 0) return BINDUNG.TASTE < KNOPFANZAHL(PAD) && PAD.button[BINDUNG.TASTE].b != 0;
  const JOYSTICK_AXIS_INFO* A = ACHSE(PAD, BINDUNG.STICK, BINDUNG.ACHSE);
  if (A == nullptr) return false;
  const bool POSITIV = BINDUNG.RICHTUNG >= 0;
  if (ANALOG(PAD.stick[BINDUNG.STICK])) return ACHSENLAGEN[BINDUNG.STICK][BINDUNG.ACHSE].GEHALTEN == (POSITIV ? 1 : -1);
  return POSITIV ? A->d2 != 0 : A->d1 != 0;
}

void ALLEZAEHLERAUFZWEI() {
  for (int N = 1; N <= AKTIONSANZAHL; N++) TASTENLAENGE[N] = 2;
}

void MERKERLEEREN() {
  for (auto& MERKER : GEMERKT) MERKER.store(false);
}

// Takes the presses since the last tick in one step each, so that a press arriving meanwhile
// waits for the next tick instead of being wiped.
void MERKERUEBERNEHMEN() {
  for (int N = 0; N < KEY_MAX; N++) GETIPPT[N] = GEMERKT[N].exchange(false);
}

void MERKERMELDEN(int SCANCODE) {
  if (GUELTIGETASTE(SCANCODE)) GEMERKT[SCANCODE].store(true);
}

// The latch only works while it hangs in the library's callbacks; the start-up may have installed
// the keyboard on its own. Both are needed: under X11 the low-level callback misses some quick
// taps that still reach the key buffer.
void LATCHANHAENGEN() {
  if (keyboard_driver == nullptr) return;
  if (keyboard_lowlevel_callback != TASTEGEMELDET) keyboard_lowlevel_callback = TASTEGEMELDET;
  if (keyboard_ucallback != ZEICHENGEMELDET) keyboard_ucallback = ZEICHENGEMELDET;
}

bool KNOPFSUCHEN(const JOYSTICK_INFO& PAD, KNOPF& KNOPFDRUCK) {
  for (int32_t NR = 0; NR < KNOPFANZAHL(PAD); NR++) {
    if (GAMEPADALT.button[NR].b) {
      // Held when the capture began: it must be let go before it can count.
      if (!PAD.button[NR].b) GAMEPADALT.button[NR].b = 0;
      continue;
    }
    if (PAD.button[NR].b) {
      KNOPFDRUCK = {NR, 0, 0, 0};
      return true;
    }
  }
  return false;
}

bool ACHSESUCHEN(const JOYSTICK_INFO& PAD, KNOPF& KNOPFDRUCK) {
  for (int32_t S = 0; S < STICKANZAHL(PAD); S++) {
    for (int32_t A = 0; A < ACHSENANZAHL(PAD.stick[S]); A++) {
      const JOYSTICK_AXIS_INFO& JETZT = PAD.stick[S].axis[A];
      const JOYSTICK_AXIS_INFO& VORHER = GAMEPADALT.stick[S].axis[A];
      ACHSENLAGE& LAGE = ACHSENLAGEN[S][A];
      int32_t RICHTUNG = 0;
      if (ANALOG(PAD.stick[S])) {
        // A movement away from the rest, never where the axis rests or how it comes back.
        RICHTUNG = AUSGELENKT(PAD.stick[S], LAGE, JETZT.pos);
        if (RICHTUNG == 0) LAGE.GESPERRT = false;
        if (LAGE.GESPERRT) RICHTUNG = 0;
      } else {
        RICHTUNG = JETZT.d2 != VORHER.d2 ? 1 : (JETZT.d1 != VORHER.d1 ? -1 : 0);
      }
      if (RICHTUNG != 0) {
        KNOPFDRUCK = {-1, S, A, RICHTUNG};
        return true;
      }
    }
  }
  return false;
}

std::string TEXTODERLEER(const char* TEXT) { return TEXT != nullptr ? TEXT : ""; }

}  // namespace

void TASTEGEMELDET(int SCANCODE) {
  if (SCANCODE & 0x80) return;  // a release: key[] already knows
  MERKERMELDEN(SCANCODE);
}

int ZEICHENGEMELDET(int ZEICHEN, int* SCANCODE) {
  if (SCANCODE != nullptr) MERKERMELDEN(*SCANCODE);
  return ZEICHEN;  // the key buffer keeps the character (the name entry reads it)
}

void TASTENAKTUALISIEREN() {
  LATCHANHAENGEN();
  poll_keyboard();
  poll_joystick();
  MERKERUEBERNEHMEN();
  bool EINGABELISTE[AKTIONSANZAHL + 1] = {};
  const JOYSTICK_INFO* PAD = GEWAEHLTESGAMEPAD();
  GAMEPADFOLGEN(PAD);
  if (FOKUSWEG.exchange(false) && !FENSTERHATTASTATUR()) {
    // What the player held goes on in the other window; here it is let go, and the game pauses.
    UNTERBROCHEN = true;
    for (int N = 1; N <= AKTIONSANZAHL; N++) LOSGELASSEN[N] = TASTENLAENGE[N] > 0;
    for (bool& GETIPPTE : GETIPPT) GETIPPTE = false;
  }
  for (int N = 1; N <= AKTIONSANZAHL; N++) {
    EINGABELISTE[N] = (BINDUNGWIRKT(static_cast<uint8_t>(N)) && TASTEGEHALTEN(TASTENKONFIG[N])) ||
                      (PAD != nullptr && KNOPFGEHALTEN(*PAD, GAMEPADKONFIG[N]));
  }
  for (const FESTETASTE& FEST : FESTETASTEN)
    if (TASTEGEHALTEN(FEST.TASTE)) EINGABELISTE[FEST.AKTION] = true;
  for (int N = 1; N <= AKTIONSANZAHL; N++) {
    if (!EINGABELISTE[N]) LOSGELASSEN[N] = false;
    TASTENLAENGE[N] = WEITERGEZAEHLT(TASTENLAENGE[N], EINGABELISTE[N] && !LOSGELASSEN[N]);
  }
}

int32_t WEITERGEZAEHLT(int32_t ZAEHLER, bool GEHALTEN) {
  if (!GEHALTEN) return 0;
  return ZAEHLER < HOECHSTERZAEHLER ? ZAEHLER + 1 : ZAEHLER;
}

uint16_t GEHALTENEAKTIONEN() {
  uint16_t BITS = 0;
  for (int N = 1; N <= REGELAKTIONEN; N++)
    if (TASTENLAENGE[N] > 0) BITS = static_cast<uint16_t>(BITS | (1u << (N - 1)));
  return BITS;
}

void ZAEHLERTAUSCHEN(int32_t (&ANDERE)[AKTIONSANZAHL + 1]) {
  for (int N = 0; N <= AKTIONSANZAHL; N++) std::swap(TASTENLAENGE[N], ANDERE[N]);
}

bool CURSORTASTE(uint8_t TASTE) {
  if (TASTE < 1 || TASTE > AKTIONSANZAHL) return false;
  int32_t C = TASTENLAENGE[TASTE];
  return C == 1 || (C > 30 && C % 3 == 0);
}

// The press shifts at once; the first repeat comes DAS ticks later, then one every ARR ticks, or
// every tick with an ARR of 0 (each of them a shift to the wall).
bool DASTASTE(uint8_t TASTE) {
  if (TASTE < 1 || TASTE > AKTIONSANZAHL) return false;
  const int32_t C = TASTENLAENGE[TASTE];
  if (C == 1) return true;
  const int32_t ERSTEWIEDERHOLUNG = 1 + HANDHABUNG.DAS;
  if (HANDHABUNG.DAS < 1 || C < ERSTEWIEDERHOLUNG) return false;
  return HANDHABUNG.ARR <= 0 || (C - ERSTEWIEDERHOLUNG) % HANDHABUNG.ARR == 0;
}

int32_t DASSCHRITTE(uint8_t TASTE) {
  if (!DASTASTE(TASTE)) return 0;
  return TASTENLAENGE[TASTE] > 1 && HANDHABUNG.ARR <= 0 ? DASBISZURWAND : 1;
}

bool ERMITTLETASTE(int32_t& TASTE) {
  poll_keyboard();
  ALLEZAEHLERAUFZWEI();
  MERKERLEEREN();
  bool GEFUNDEN = false;
  if (keypressed()) {
    int SCANCODE = 0;
    ureadkey(&SCANCODE);
    // A character typed without a key behind it (an input method) has no code to bind.
    if (GUELTIGETASTE(SCANCODE)) {
      TASTE = SCANCODE;
      GEFUNDEN = true;
    }
  }
  clear_keybuf();
  return GEFUNDEN;
}

bool ERMITTLEKNOPF(KNOPF& KNOPFDRUCK) {
  poll_joystick();
  ALLEZAEHLERAUFZWEI();
  const JOYSTICK_INFO* PAD = GEWAEHLTESGAMEPAD();
  if (PAD == nullptr) return false;
  return KNOPFSUCHEN(*PAD, KNOPFDRUCK) || ACHSESUCHEN(*PAD, KNOPFDRUCK);
}

int32_t FESTEMENUETASTE(uint8_t AKTION) {
  for (const FESTETASTE& FEST : FESTETASTEN)
    if (FEST.AKTION == AKTION) return FEST.TASTE;
  return 0;
}

// A menu action bound to another menu action's fixed key does not take that key: after the
// controls screen swaps select onto Esc and cancel onto Enter, Enter would otherwise cancel as well
// as select, and Left would move both ways at once. The fixed keys keep their own meaning.
bool BINDUNGWIRKT(uint8_t AKTION) {
  if (AKTION < 1 || AKTION > AKTIONSANZAHL || FESTEMENUETASTE(AKTION) == 0) return true;
  for (const FESTETASTE& FEST : FESTETASTEN)
    if (FEST.AKTION != AKTION && FEST.TASTE == TASTENKONFIG[AKTION]) return false;
  return true;
}

std::vector<int32_t> WIRKENDETASTEN(uint8_t AKTION) {
  const int32_t FEST = FESTEMENUETASTE(AKTION);
  const int32_t BINDUNG = TASTENKONFIG[AKTION];
  if (FEST == 0) return {BINDUNG};
  if (FEST == BINDUNG || !BINDUNGWIRKT(AKTION)) return {FEST};
  return {FEST, BINDUNG};
}

int32_t GAMEPADANZAHL() { return num_joysticks < MAX_JOYSTICKS ? num_joysticks : MAX_JOYSTICKS; }

bool GAMEPADGEWAEHLT() { return GEWAEHLTESGAMEPAD() != nullptr; }

bool GAMEPADMERKEN() {
  const JOYSTICK_INFO* PAD = GEWAEHLTESGAMEPAD();
  if (PAD == nullptr) return false;
  GAMEPADALT = *PAD;
  NEUESPADMESSEN(*PAD);
  JEDEACHSE(*PAD, [](const JOYSTICK_STICK_INFO& STICK, const JOYSTICK_AXIS_INFO& ACHSE, ACHSENLAGE& LAGE) {
    LAGE.GESPERRT = AUSGELENKT(STICK, LAGE, ACHSE.pos) != 0;
  });
  return true;
}

void FENSTERVERLASSEN() { FOKUSWEG.store(true); }

bool TASTATURINSTALLIEREN() {
  if (install_keyboard() != 0) return false;
  MERKERLEEREN();
  LATCHANHAENGEN();
  // Kept by the library through every later change of the graphics mode.
  set_display_switch_callback(SWITCH_OUT, FENSTERVERLASSEN);
  return true;
}

bool GAMEPADSINSTALLIEREN() {
  VERLORENESPAD = -1;
  if (install_joystick(JOY_TYPE_AUTODETECT) != 0) return false;
  for (int NR = 0; NR < num_joysticks && NR < MAX_JOYSTICKS; NR++) {
    while (joy[NR].flags & JOYFLAG_CALIBRATE) {
      if (calibrate_joystick(NR) != 0) break;  // give up on this gamepad
    }
  }
  return true;
}

namespace {

// What tells one pad from another after the library has numbered them anew: it gives no device names,
// only its counts and the names it makes up for sticks, axes and buttons.
bool GLEICHESPAD(const JOYSTICK_INFO& A, const JOYSTICK_INFO& B) {
  if (A.num_buttons != B.num_buttons || STICKANZAHL(A) != STICKANZAHL(B)) return false;
  for (int32_t S = 0; S < STICKANZAHL(A); S++) {
    if (A.stick[S].flags != B.stick[S].flags || A.stick[S].num_axis != B.stick[S].num_axis) return false;
    if (TEXTODERLEER(A.stick[S].name) != TEXTODERLEER(B.stick[S].name)) return false;
  }
  return true;
}

// Without the library's gamepad support there is nothing to search (and the tests' stand-in pads stay).
int NEUINSTALLIEREN() {
  if (joystick_driver == nullptr) return 0;
  remove_joystick();
  return GAMEPADSINSTALLIEREN() ? 0 : -1;
}

}  // namespace

int (*GAMEPADSUCHLAUF)() = NEUINSTALLIEREN;

void GAMEPADSSUCHEN() {
  const bool WARGEWAEHLT = GEWAEHLTESGAMEPAD() != nullptr;
  JOYSTICK_INFO GEWAEHLT = WARGEWAEHLT ? joy[GAMEPADNR] : JOYSTICK_INFO();
  // The library's records point at names it owns; the comparison needs them before it frees them.
  std::string NAMEN[MAX_JOYSTICK_STICKS];
  for (int32_t S = 0; WARGEWAEHLT && S < STICKANZAHL(GEWAEHLT); S++) {
    NAMEN[S] = TEXTODERLEER(GEWAEHLT.stick[S].name);
    GEWAEHLT.stick[S].name = NAMEN[S].c_str();
  }
  if (GAMEPADSUCHLAUF() != 0) num_joysticks = 0;
  VERLORENESPAD = -1;
  if (!WARGEWAEHLT) return;
  // The chosen pad keeps its number while it is there; numbered anew, the choice follows it. A pad
  // that has gone keeps its number in the settings, so that it is used again when it comes back.
  if (GEWAEHLTESGAMEPAD() != nullptr && GLEICHESPAD(joy[GAMEPADNR], GEWAEHLT)) return;
  for (int32_t NR = 0; NR < GAMEPADANZAHL(); NR++) {
    if (GLEICHESPAD(joy[NR], GEWAEHLT)) {
      GAMEPADNR = NR;
      break;
    }
  }
  GEMESSENESPAD = -1;
}

bool EINGABEUNTERBROCHEN() { return UNTERBROCHEN; }

namespace {

// Our own names of the keys, spelt as on the key caps, one way for every key: the library's names
// come from its keyboard driver and mix spellings (under X11 "Return", "BackSpace" and "z" side by
// side, without a driver "ENTER" and "Z"). Letters, digits and the function keys follow from their
// codes; the keypad's keys start with "Num".
struct TASTENBEZEICHNUNG {
  int32_t TASTE;
  const char* NAME;
};
// clang-format off
const TASTENBEZEICHNUNG TASTENNAMEN[] = {
    {KEY_ESC, "Esc"},           {KEY_TILDE, "`"},            {KEY_MINUS, "-"},           {KEY_EQUALS, "="},
    {KEY_BACKSPACE, "Backspace"}, {KEY_TAB, "Tab"},          {KEY_OPENBRACE, "["},       {KEY_CLOSEBRACE, "]"},
    {KEY_ENTER, "Enter"},       {KEY_COLON, ";"},            {KEY_QUOTE, "'"},           {KEY_BACKSLASH, "\\"},
    {KEY_BACKSLASH2, "<"},      {KEY_COMMA, ","},            {KEY_STOP, "."},            {KEY_SLASH, "/"},
    {KEY_SPACE, "Space"},       {KEY_INSERT, "Insert"},      {KEY_DEL, "Delete"},        {KEY_HOME, "Home"},
    {KEY_END, "End"},           {KEY_PGUP, "Page Up"},       {KEY_PGDN, "Page Down"},    {KEY_LEFT, "Left"},
    {KEY_RIGHT, "Right"},       {KEY_UP, "Up"},              {KEY_DOWN, "Down"},         {KEY_SLASH_PAD, "Num /"},
    {KEY_ASTERISK, "Num *"},    {KEY_MINUS_PAD, "Num -"},    {KEY_PLUS_PAD, "Num +"},    {KEY_DEL_PAD, "Num ."},
    {KEY_ENTER_PAD, "Num Enter"}, {KEY_PRTSCR, "Print Screen"}, {KEY_PAUSE, "Pause"},    {KEY_ABNT_C1, "Abnt C1"},
    {KEY_YEN, "Yen"},           {KEY_KANA, "Kana"},          {KEY_CONVERT, "Convert"},   {KEY_NOCONVERT, "No Convert"},
    {KEY_AT, "@"},              {KEY_CIRCUMFLEX, "^"},       {KEY_COLON2, ":"},          {KEY_KANJI, "Kanji"},
    {KEY_EQUALS_PAD, "Num ="},  {KEY_BACKQUOTE, "`"},        {KEY_SEMICOLON, ";"},       {KEY_COMMAND, "Command"},
    {KEY_LSHIFT, "Left Shift"}, {KEY_RSHIFT, "Right Shift"}, {KEY_LCONTROL, "Left Ctrl"}, {KEY_RCONTROL, "Right Ctrl"},
    {KEY_ALT, "Alt"},           {KEY_ALTGR, "AltGr"},        {KEY_LWIN, "Left Win"},     {KEY_RWIN, "Right Win"},
    {KEY_MENU, "Menu"},         {KEY_SCRLOCK, "Scroll Lock"}, {KEY_NUMLOCK, "Num Lock"}, {KEY_CAPSLOCK, "Caps Lock"},
};
// clang-format on

// The keys the library has no code of its own for (under X11 those of other layouts, such as "ö"):
// the driver's name, begun with a capital as ours are, or the number where there is none.
std::string FREMDERTASTENNAME(int32_t TASTE) {
  // The library asks its keyboard driver for the name and crashes without one.
  std::string NAME = keyboard_driver != nullptr ? TEXTODERLEER(scancode_to_name(TASTE)) : "";
  if (NAME.empty()) return "#" + std::to_string(TASTE);
  if (NAME[0] >= 'a' && NAME[0] <= 'z') NAME[0] = static_cast<char>(NAME[0] - 'a' + 'A');
  return NAME;
}

}  // namespace

std::string TASTENNAME(int32_t TASTE) {
  if (!GUELTIGETASTE(TASTE)) return "";
  if (TASTE >= KEY_A && TASTE <= KEY_Z) return std::string(1, static_cast<char>('A' + TASTE - KEY_A));
  if (TASTE >= KEY_0 && TASTE <= KEY_9) return std::string(1, static_cast<char>('0' + TASTE - KEY_0));
  if (TASTE >= KEY_0_PAD && TASTE <= KEY_9_PAD) return "Num " + std::to_string(TASTE - KEY_0_PAD);
  if (TASTE >= KEY_F1 && TASTE <= KEY_F12) return "F" + std::to_string(TASTE - KEY_F1 + 1);
  for (const TASTENBEZEICHNUNG& B : TASTENNAMEN)
    if (B.TASTE == TASTE) return B.NAME;
  return FREMDERTASTENNAME(TASTE);
}

std::string KNOPFNAME(int32_t KNOPFNR) {
  const JOYSTICK_INFO* PAD = GEWAEHLTESGAMEPAD();
  if (PAD == nullptr || KNOPFNR < 0 || KNOPFNR >= KNOPFANZAHL(*PAD)) return "";
  return TEXTODERLEER(PAD->button[KNOPFNR].name);
}

std::string STICKNAME(int32_t STICK) {
  const JOYSTICK_INFO* PAD = GEWAEHLTESGAMEPAD();
  if (PAD == nullptr || STICK < 0 || STICK >= STICKANZAHL(*PAD)) return "";
  return TEXTODERLEER(PAD->stick[STICK].name);
}

std::string ACHSENNAME(int32_t STICK, int32_t ACHSENNR) {
  const JOYSTICK_INFO* PAD = GEWAEHLTESGAMEPAD();
  if (PAD == nullptr) return "";
  const JOYSTICK_AXIS_INFO* A = ACHSE(*PAD, STICK, ACHSENNR);
  return A != nullptr ? TEXTODERLEER(A->name) : "";
}

bool RICHTUNGGEHALTEN() {
  return TASTENLAENGE[LINKSTASTE] != 0 || TASTENLAENGE[RECHTSTASTE] != 0 || TASTENLAENGE[HOCHTASTE] != 0 ||
         TASTENLAENGE[RUNTERTASTE] != 0;
}

bool GERADEGEDRUECKT(uint8_t AKTION) { return TASTENLAENGE[AKTION] == 1; }

// No stick has a negative number, however the binding came about.
bool KNOPFFREI(const KNOPF& BINDUNG) { return BINDUNG.TASTE < 0 && BINDUNG.STICK < 0; }

bool MENUETASTE(uint8_t AKTION) { return !RICHTUNGGEHALTEN() && GERADEGEDRUECKT(AKTION); }

void AUSWAHLSCHLUCKEN() {
  TASTENLAENGE[AUSWAHLTASTE] = 2;
  TASTENLAENGE[ABBRUCHTASTE] = 2;
}
