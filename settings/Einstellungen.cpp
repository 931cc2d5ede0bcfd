#include "settings/Einstellungen.h"

#include <allegro.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>

#include "app/BildschirmFunktionen.h"
#include "app/FrameSteuerung.h"
#include "app/Testzugang.h"
#include "platform/Plattform.h"
#include "settings/EinstellungsDatei.h"
#include "settings/Handhabung.h"
#include "settings/Spieloptionen.h"
#include "settings/TastenAbfragen.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

int32_t VOLLBILD = 0;

const FENSTERGROESSE AUFLOESUNGEN[AUFLOESUNGSANZAHL] = {
    /*  0 */ {320, 240},   /*  1 */ {640, 480},
    /*  2 */ {800, 600},   /*  3 */ {1024, 768},
    /*  4 */ {1280, 720},  /*  5 */ {1280, 960},
    /*  6 */ {1360, 768},  /*  7 */ {1366, 768},
    /*  8 */ {1600, 900},  /*  9 */ {1920, 1080},
    /* 10 */ {1600, 1200},
};

int (*DESKTOPGROESSEAUFRUF)(int* BREITE, int* HOEHE) = get_desktop_resolution;

namespace {

std::string SETTINGSPFAD = CFGNAME;
// The file is there but could not be read (a folder in its place, no permission, a read error, more
// than GROESSTEDATEI bytes): the game plays with the defaults and never replaces it.
bool UNLESBAR = false;

// The game writes a few hundred bytes; a file of more than this was not written by it and is left alone.
constexpr size_t GROESSTEDATEI = 16 * 1024 * 1024;
// The library's own start reads the file by name only up to this size (see BIBLIOTHEKSABSCHNITTE).
constexpr size_t GROESSTEBIBLIOTHEKSDATEI = 64 * 1024;

constexpr double SEITENVERHAELTNIS = 1.33;  // not 4/3: 640 x 480 must stay as it is
constexpr int32_t GROESSTEFENSTERSEITE = 8192;  // beyond this no screen mode or buffer can be had
constexpr size_t LAENGSTERSPRACHCODE = 16;

// A decimal integer, or nothing when the text is not one. Huge values are held at the ends of
// the 32-bit range instead of wrapping.
bool GANZZAHL(const std::string& TEXT, int32_t& ZAHL) {
  const char* ANFANG = TEXT.c_str();
  char* ENDE = nullptr;
  errno = 0;
  long long WERT = strtoll(ANFANG, &ENDE, 10);
  if (ENDE == ANFANG) return false;
  while (isspace(static_cast<unsigned char>(*ENDE))) ENDE++;
  if (*ENDE != '\0') return false;
  if (WERT > 2147483647LL) WERT = 2147483647LL;
  if (WERT < -2147483647LL - 1) WERT = -2147483647LL - 1;
  ZAHL = static_cast<int32_t>(WERT);
  return true;
}

// An integer entry; the default when it is missing or not a number (get_config_int would read
// text as 0 and "010" as octal).
int32_t ZAHLLESEN(const char* ABSCHNITT, const char* NAME, int32_t STANDARD) {
  std::string TEXT;
  int32_t ZAHL = STANDARD;
  if (!EINTRAGLESEN(ABSCHNITT, NAME, TEXT) || !GANZZAHL(TEXT, ZAHL)) return STANDARD;
  return ZAHL;
}

int32_t BEGRENZT(int32_t WERT, int32_t MINIMUM, int32_t MAXIMUM) {
  return WERT < MINIMUM ? MINIMUM : (WERT > MAXIMUM ? MAXIMUM : WERT);
}

// 1 only when exactly 1, as the game reads it.
int32_t EINSODERNULL(int32_t WERT) { return WERT == 1 ? 1 : 0; }
// Anything but 0 switches off, as the game reads it.
int32_t NULLODEREINS(int32_t WERT) { return WERT != 0 ? 1 : 0; }

// A language code names a file beside the program: only letters and digits may form it.
std::string SPRACHCODEPRUEFEN(const std::string& CODE) {
  if (CODE.size() > LAENGSTERSPRACHCODE) return "NIL";
  for (char ZEICHEN : CODE)
    if (!isalnum(static_cast<unsigned char>(ZEICHEN))) return "NIL";
  return CODE;
}

void SPIELLESEN() {
  FARBMODUS = EINSODERNULL(ZAHLLESEN("game", "colormode", 0));
  HARDDROPAUS = NULLODEREINS(ZAHLLESEN("game", "harddrop", 0));
  SCHATTENAUS = NULLODEREINS(ZAHLLESEN("game", "ghostpiece", 0));
  MUSIKVOL = BEGRENZT(ZAHLLESEN("game", "bgmvolume", 100), 0, 100);
  SOUNDVOL = BEGRENZT(ZAHLLESEN("game", "soundvolume", 100), 0, 100);
}

// The largest window the player sees whole: the desktop, and never more than the library can make.
// Without a desktop to ask (no display driver, or one that cannot tell) only the library's limit.
FENSTERGROESSE GROESSTESFENSTER() {
  FENSTERGROESSE GROESSTES = {GROESSTEFENSTERSEITE, GROESSTEFENSTERSEITE};
  int BREITE = 0, HOEHE = 0;
  if (DESKTOPGROESSEAUFRUF(&BREITE, &HOEHE) != 0 || BREITE < 1 || HOEHE < 1) return GROESSTES;
  return {std::min(GROESSTES.BREITE, BREITE), std::min(GROESSTES.HOEHE, HOEHE)};
}

bool ANGEBOTEN(int32_t BREITE, int32_t HOEHE) {
  return std::any_of(std::begin(AUFLOESUNGEN), std::end(AUFLOESUNGEN),
                     [&](const FENSTERGROESSE& G) { return G.BREITE == BREITE && G.HOEHE == HOEHE; });
}

// A size edited into the file by hand that no screen could show whole (not positive, larger than the
// desktop or than the library can make) is taken as a missing one: the standard window. A size of the
// settings screen's list stands as it is, on any desktop, as the screen sets it. The aspect rule widens
// a screen taller than 4:3, but never past the widest window the player sees: a 5:4 monitor's own
// size keeps its width and the output shows the whole picture with bars above and below.
void FENSTERGROESSELESEN() {
  int32_t BREITE = ZAHLLESEN("screen", "windowwidth", STANDARDBREITE);
  int32_t HOEHE = ZAHLLESEN("screen", "windowheight", STANDARDHOEHE);
  const FENSTERGROESSE GROESSTES = GROESSTESFENSTER();
  const bool SICHTBAR = BREITE >= 1 && HOEHE >= 1 && BREITE <= GROESSTES.BREITE && HOEHE <= GROESSTES.HOEHE;
  if (!SICHTBAR && !ANGEBOTEN(BREITE, HOEHE)) {
    BREITE = STANDARDBREITE;
    HOEHE = STANDARDHOEHE;
  }
  if (static_cast<double>(BREITE) / HOEHE < SEITENVERHAELTNIS) {
    const int32_t VERBREITERT = static_cast<int32_t>(std::lround(HOEHE * SEITENVERHAELTNIS));
    if (VERBREITERT <= GROESSTES.BREITE) BREITE = VERBREITERT;
  }
  FENSTERBREITE = BREITE;
  FENSTERHOEHE = HOEHE;
}

void BILDSCHIRMLESEN() {
  VOLLBILD = ZAHLLESEN("screen", "fullscreen", 0);
  VSYNC = NULLODEREINS(ZAHLLESEN("screen", "vsync", 1));
  FENSTERGROESSELESEN();
  USERFPS = BEGRENZT(ZAHLLESEN("screen", "fps", 60), 2, 60);
  MOMENTANEFPS = USERFPS;
  if (VOLLBILD < 0 || VOLLBILD > 1) VOLLBILD = 0;
  if (FENSTERBREITE < SPIELBREITE) FENSTERBREITE = SPIELBREITE;
  if (FENSTERHOEHE < SPIELHOEHE) FENSTERHOEHE = SPIELHOEHE;
}

void GAMEPADNUMMERLESEN() {
  int32_t NUMMER = ZAHLLESEN("gamepad", "gamepadno", 0);
  if (NUMMER > num_joysticks) NUMMER = num_joysticks;
  GAMEPADNR = NUMMER < 0 ? -1 : NUMMER - 1;
}

// Fields of a binding that are missing, empty or not a number keep their current value.
void FELDLESEN(const std::string& FELD, int32_t& ZIEL) {
  int32_t ZAHL = 0;
  if (!FELD.empty() && GANZZAHL(FELD, ZAHL)) ZIEL = ZAHL;
}

void BINDUNGLESEN(const std::string& TEXT, KNOPF& BINDUNG) {
  if (TEXT.empty()) return;
  FINDETOKEN(TEXT, ",");
  std::string FELDER[4];
  for (std::string& FELD : FELDER) FELD = FINDETOKEN("", ",");
  FELDLESEN(FELDER[0], BINDUNG.TASTE);
  if (BINDUNG.TASTE >= 0) return;
  FELDLESEN(FELDER[1], BINDUNG.STICK);
  FELDLESEN(FELDER[2], BINDUNG.ACHSE);
  FELDLESEN(FELDER[3], BINDUNG.RICHTUNG);
}

std::string BINDUNGSTEXT(const KNOPF& BINDUNG) {
  if (BINDUNG.TASTE >= 0) return std::to_string(BINDUNG.TASTE);
  return std::to_string(BINDUNG.TASTE) + "," + std::to_string(BINDUNG.STICK) + "," +
         std::to_string(BINDUNG.ACHSE) + "," + std::to_string(BINDUNG.RICHTUNG);
}

std::string EINTRAGSNAME(const char* STAMM, int N) { return STAMM + std::to_string(N); }

void BELEGUNGLESEN() {
  for (int N = 1; N <= AKTIONSANZAHL; N++) {
    // A key code the library does not have would never be held: keep the key the action has.
    int32_t TASTE = ZAHLLESEN("keyboard", EINTRAGSNAME("key", N).c_str(), TASTENKONFIG[N]);
    if (TASTE >= 1 && TASTE < KEY_MAX) TASTENKONFIG[N] = TASTE;
    std::string TEXT;
    EINTRAGLESEN("gamepad", EINTRAGSNAME("button", N), TEXT);
    BINDUNGLESEN(TEXT, GAMEPADKONFIG[N]);
  }
}

// Missing or broken entries take the classic value, values out of range the nearest end.
void HANDHABUNGLESEN() {
  HANDHABUNGSWERTE WERTE = HANDHABUNGKLASSISCH;
  for (const HANDHABUNGSFELD& FELD : HANDHABUNGSFELDER)
    WERTE.*FELD.WERT = ZAHLLESEN("handling", FELD.SCHLUESSEL, HANDHABUNGKLASSISCH.*FELD.WERT);
  HANDHABUNG = HANDHABUNGBEGRENZT(WERTE);
}

// The sections the library reads itself (its own options, which a player may put into the file) and
// the game's. The library looks every entry up by walking all it holds, and looks up hundreds that
// are not there (a key map, its drivers' options): a file of a quarter of a million entries held its
// start for two seconds. So it gets only these, and no section of more entries than any of them has.
const char* const BIBLIOTHEKSABSCHNITTE[] = {"system", "graphics", "mouse", "sound", "midi", "joystick", "xkeymap",
                                             "game", "screen", "gamepad", "keyboard", "handling"};
constexpr size_t BIBLIOTHEKSEINTRAEGE = 256;

// From here on the library reads the entries the game holds; its configuration is tied to no file,
// so it never writes one (it would write over the file in place, at a flush and at shut-down, and a
// crash or a full disk in the middle would leave half a file).
void BIBLIOTHEKUEBERGEBEN() {
  const std::string TEXT = EINTRAEGETEXT(BIBLIOTHEKSABSCHNITTE, std::size(BIBLIOTHEKSABSCHNITTE), BIBLIOTHEKSEINTRAEGE);
  set_config_data(TEXT.c_str(), static_cast<int>(TEXT.size()));
}

// The library's configuration without a file name makes its start crash (allegro_init), so the
// entries go to it in memory only once it runs.
bool BIBLIOTHEKLAEUFT() { return system_driver != nullptr; }

void ZAHLSETZEN(const char* ABSCHNITT, const std::string& NAME, int32_t WERT) {
  EINTRAGSETZEN(ABSCHNITT, NAME, std::to_string(WERT));
}

std::string NURUTF8(const std::string& INHALT) {
  std::string SAUBER;
  for (size_t POS = 0; POS < INHALT.size();) {
    const size_t LAENGE = UTF8ZEICHEN(INHALT, POS);
    if (LAENGE > 0) SAUBER.append(INHALT, POS, LAENGE);
    POS += LAENGE > 0 ? LAENGE : 1;
  }
  return SAUBER;
}

// Editors that save UTF-8 with a byte order mark put it before the first section's header, which
// then no longer starts with "[": its entries would be read as lying before any section and lost to
// the game at the next save.
std::string OHNEBYTEREIHENFOLGE(const std::string& INHALT) {
  static const std::string MARKE = "\xEF\xBB\xBF";
  return INHALT.compare(0, MARKE.size(), MARKE) == 0 ? INHALT.substr(MARKE.size()) : INHALT;
}

}  // namespace

// The file is read here, whole and before the library starts, so that nothing in it can stop the game
// from starting. The library reads its configuration as UTF-8 and loops forever on some runs of bytes
// that are not (a damaged file would hang the game before its first frame): those bytes, which carry
// nothing the game could use, are dropped; the next save replaces the file. Before the library runs,
// it is pointed at a clean file of a usual size by name, so that its own start reads the file as it
// is, and at nothing otherwise; BIBLIOTHEKSPRACHEFREIGEBEN hands it the entries.
void SETTINGSDATEISETZEN(const std::string& PFAD) {
  SETTINGSPFAD = PFAD;
  std::string INHALT;
  const DATEILAGE LAGE = DATEILESEN(PFAD, GROESSTEDATEI, INHALT);
  UNLESBAR = LAGE == DATEIUNLESBAR;
  const std::string SAUBER = OHNEBYTEREIHENFOLGE(NURUTF8(INHALT));
  EINTRAEGELESEN(SAUBER);
  if (BIBLIOTHEKLAEUFT())
    BIBLIOTHEKUEBERGEBEN();
  else if (LAGE == DATEIGELESEN && SAUBER == INHALT && INHALT.size() <= GROESSTEBIBLIOTHEKSDATEI)
    set_config_file(PFAD.c_str());
}

void SETTINGSLADEN() {
  SPIELLESEN();
  BILDSCHIRMLESEN();
  std::string CODE;
  SPRACHE = SPRACHCODEPRUEFEN(EINTRAGLESEN("system", "language", CODE) ? CODE : "NIL");
  GAMEPADNUMMERLESEN();
  BELEGUNGLESEN();
  HANDHABUNGLESEN();
}

int BIBLIOTHEKOHNESPRACHESTARTEN(int (*STARTEN)()) {
  // Before allegro_init the library's configuration routines cannot read the file yet, so the
  // stored code cannot be checked and handed on: the library gets no language at all.
  static const char VORGABE[] = "[system]\nlanguage =\n";
  override_config_data(VORGABE, static_cast<int>(sizeof(VORGABE) - 1));
  const int ERGEBNIS = STARTEN();
  override_config_file(nullptr);
  BIBLIOTHEKUEBERGEBEN();
  return ERGEBNIS;
}

bool SETTINGSSPEICHERN() {
  ZAHLSETZEN("game", "colormode", FARBMODUS);
  ZAHLSETZEN("game", "harddrop", HARDDROPAUS);
  ZAHLSETZEN("game", "ghostpiece", SCHATTENAUS);
  ZAHLSETZEN("game", "bgmvolume", MUSIKVOL);
  ZAHLSETZEN("game", "soundvolume", SOUNDVOL);
  ZAHLSETZEN("screen", "fullscreen", VOLLBILD);
  ZAHLSETZEN("screen", "vsync", VSYNC);
  ZAHLSETZEN("screen", "windowwidth", FENSTERBREITE);
  ZAHLSETZEN("screen", "windowheight", FENSTERHOEHE);
  ZAHLSETZEN("screen", "fps", USERFPS);
  EINTRAGSETZEN("system", "language", SPRACHE);
  ZAHLSETZEN("gamepad", "gamepadno", GAMEPADNR + 1);
  for (int N = 1; N <= AKTIONSANZAHL; N++) {
    ZAHLSETZEN("keyboard", EINTRAGSNAME("key", N), TASTENKONFIG[N]);
    EINTRAGSETZEN("gamepad", EINTRAGSNAME("button", N), BINDUNGSTEXT(GAMEPADKONFIG[N]));
  }
  // A section of its own, which older versions of the game read past and keep when they save.
  for (const HANDHABUNGSFELD& FELD : HANDHABUNGSFELDER) ZAHLSETZEN("handling", FELD.SCHLUESSEL, HANDHABUNG.*FELD.WERT);
  // The entries are in force from now on, also where the file cannot take them.
  BIBLIOTHEKUEBERGEBEN();
  if (UNLESBAR) return false;
  // The old file stays as it was until the new one is complete on the disk.
  return DATEIERSETZEN(SETTINGSPFAD, EINTRAEGETEXT());
}

bool BILDSCHIRMGESPEICHERT() {
  return ZAHLLESEN("screen", "fullscreen", 0) == VOLLBILD && ZAHLLESEN("screen", "windowwidth", 0) == FENSTERBREITE &&
         ZAHLLESEN("screen", "windowheight", 0) == FENSTERHOEHE;
}
