#include "app/Menues.h"

#include <allegro.h>

#include <algorithm>
#include <climits>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "app/Setup.h"
#include "app/SpielMain.h"
#include "game/Highscores.h"
#include "game/SpielAblauf.h"
#include "game/Rekorde.h"
#include "game/SpielLogik.h"
#include "game/Wiedergabe.h"
#include "game/WiedergabeAnsicht.h"
#include "settings/EinstellungsMenue.h"
#include "settings/Einstellungen.h"
#include "settings/TastenAbfragen.h"
#include "settings/TastenHilfe.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

std::string SPIELMODUSTEXT[SPIELMODUSWAHLEN];

namespace {

// Wait counter of the intro's phases.
int32_t INTROWARTEN = 0;

// Intro timings in ticks: the wait before the logo (a monitor switching to full screen needs
// longer) and how long the logo stays.
constexpr int32_t WARTEZEIT = 6;
constexpr int32_t WARTEZEITVOLL = 150;
constexpr int32_t LOGODAUER = 210;
// A fade from black or to black within one tick.
constexpr double BLENDSCHRITT = 255;
// The music is decoded behind the logo, this many ticks after it came up. Not at once: after the
// long start-up tick the backlog of ticks runs without frames, and the logo would not be shown yet.
constexpr int32_t MUSIKVERZUG = 40;
bool MUSIKBEREIT = false;

// The decoding takes a second or more; the intro hides it, or the main menu does it when the
// player skipped the logo first.
void MUSIKSICHERN() {
  if (MUSIKBEREIT) return;
  DATEIABBRUCH(MUSIKLADEN());
  MUSIKBEREIT = true;
}

void ZUMHAUPTMENUE(int32_t AUSWAHL) {
  STARTAUSWAHL = AUSWAHL;
  UNTERMODUS = HAUPTMENUEBOX;
  SPIELMODUS = MODUSHAUPTMENUEAUFBAU;
}

// ---- Main menu ----

// The main background becomes the scene's still background layer and, with the first track, the
// default of every game.
void HAUPTMENUEERSTERAUFBAU() {
  MUSIKSICHERN();
  MUSIKWECHSELN(MENUEMUSIK);
  STANDARDWAHLSETZEN();
  if (STANDARDLAYER != nullptr) HINTERGRUNDERSETZEN(STANDARDLAYER);
  BLENDGESCHW = -BLENDSCHRITT;
  STARTAUSWAHL = HAUPTMENUESPIELEN;
  UNTERMODUS = HAUPTMENUEBOX;
}

void HAUPTMENUEBOXAUFBAU() {
  const std::string STR = SPRACHTEXT(TXTHAUPTMENUE);
  int32_t W = 0, H = 0;
  MENUEBOXMESSEN(STR, 320, 120, W, H);
  MENUEBOXERSTELLEN("Hauptmenue", STR,
                    {GLOBALEGRAFIKEN[RAHMENBILD], W, H, 160 - W / 2, 180 - H / 2, SOUNDEFFEKTE[CURSORSOUND],
                     SOUNDEFFEKTE[AUSWAHLSOUND], WEISS(), SCHWARZ()});
  AUSWAHLERGEBNIS.assign(HAUPTMENUEWAHLEN, HAUPTMENUE);
  UNTERMODUS = MODUSANFANG;
  SPIELMODUS = MODUSHAUPTMENUE;
}

// ---- Game-mode menu ----

static_assert(int32_t{SPIELMODUSZWEIMINUTEN} == int32_t{SPIELTYPZWEIMINUTEN} &&
                  int32_t{SPIELMODUSANPASSEN} == int32_t{SPIELTYPANZAHL},
              "a choice per game type, by its number, then customise and back");
static_assert(sizeof(SPIELMODUSTEXT) / sizeof(SPIELMODUSTEXT[0]) == SPIELMODUSWAHLEN, "one text per choice");
// The instructions of each line, in the order of the lines.
const char* const ANLEITUNGSSCHLUESSEL[SPIELMODUSWAHLEN] = {TXTANLEITUNGENDLOS, TXTANLEITUNGVIERZIG,
                                                           TXTANLEITUNGZWEIMINUTEN, TXTANLEITUNGANPASSEN,
                                                           TXTANLEITUNGWIEDERGABEN, TXTANLEITUNGSTATISTIK,
                                                           TXTANLEITUNGZURUECK};

// The instructions' frame fills the room between the title box and the menu box, ANLEITUNGSLUECKE
// pixels clear of each (the title height plus 14 laid it 5 pixels under the title, and the menu,
// since its fifth line, 7 pixels over its bottom); the menu keeps its place unless it would leave
// the picture.
constexpr int32_t ANLEITUNGSLUECKE = 2;
constexpr int32_t SPIELMODUSMITTE = 195;
int32_t ANLEITUNGOBEN = 0, ANLEITUNGHOEHE = 0;

// The instructions of each line; a game type's end with the play keys as they are bound now, in
// rows of their own under the text. Where the keys and the whole text do not fit the frame (long
// names of keys a player chose), the text gives way to the keys and only its first row, the title,
// stays: the keys must be true and whole.
void ANLEITUNGENSCHREIBEN() {
  const int32_t BREITE = 320 - 18, HOEHE = ANLEITUNGHOEHE - 20;
  const std::string TASTEN = TASTENHILFE(HAUPTFONT, BREITE), UMBRUCH = "[break]";
  for (int32_t I = 0; I < SPIELMODUSWAHLEN; ++I) {
    const std::string TEXT = SPRACHTEXT(ANLEITUNGSSCHLUESSEL[I]);
    SPIELMODUSTEXT[I] = TEXT + "[halt]";
    if (I >= SPIELTYPANZAHL || TASTEN.empty()) continue;
    SPIELMODUSTEXT[I] = TEXT + UMBRUCH + TASTEN + "[halt]";
    TEXTFORMATIEREN(HAUPTFONT, SPIELMODUSTEXT[I], BREITE, INT32_MAX, 0);
    if (VERWENDETEHOEHE <= HOEHE) continue;
    const size_t TITELENDE = TEXT.find(UMBRUCH);
    SPIELMODUSTEXT[I] =
        (TITELENDE == std::string::npos ? "" : TEXT.substr(0, TITELENDE + UMBRUCH.size())) + TASTEN + "[halt]";
  }
}

void ANLEITUNGERSTELLEN(int32_t OPTION) {
  MENUEBOXERSTELLEN("Anleitung", SPIELMODUSTEXT[OPTION],
                    {nullptr, 320, ANLEITUNGHOEHE, 0, ANLEITUNGOBEN, nullptr, nullptr, WEISS(), SCHWARZ()});
}

void ANLEITUNGWECHSELN(int32_t OPTION) {
  AUSWAHLSCHLUCKEN();
  ALLEELIMINIEREN("Anleitung");
  ANLEITUNGERSTELLEN(OPTION);
}

void SPIELMODUSSCHLIESSEN() {
  BOXENSCHLIESSEN({"AnleitungHintergrund", "SpielmodusTitel"});
  ALLEELIMINIEREN("Anleitung");
}

// ---- Level select ----

// Only the forty-line game has a start height; its line follows the start level.
bool MITSTARTHOEHE() { return SPIELTYP == SPIELTYPVIERZIG; }
// The lines with a value (start level, start height), then start and back.
int32_t WERTZEILEN() { return MITSTARTHOEHE() ? 2 : 1; }
int32_t STARTZEILE() { return WERTZEILEN(); }
int32_t LETZTEZEILE() { return WERTZEILEN() + 1; }
// The replays of the places of the points table and of the time table (empty: none), found when
// the screen is built.
std::string PUNKTEPFADE[REKORDPLAETZE], ZEITPFADE[REKORDPLAETZE];
// Below back the cursor reaches the places of the table shown that have a replay, in table order.
std::vector<int32_t> WIEDERGABEPLAETZE;
int32_t UNTERSTEZEILE() { return LETZTEZEILE() + static_cast<int32_t>(WIEDERGABEPLAETZE.size()); }

void WIEDERGABENSUCHEN() {
  const int32_t TYP = std::clamp<int32_t>(SPIELTYP, 0, SPIELTYPANZAHL - 1);
  for (int32_t PLATZ = 0; PLATZ < REKORDPLAETZE; PLATZ++) {
    PUNKTEPFADE[PLATZ] = PUNKTEWIEDERGABE(TYP, PLATZ);
    ZEITPFADE[PLATZ] = TYP == SPIELTYPVIERZIG ? ZEITWIEDERGABE(PLATZ) : "";
  }
}

// The level select's titles by game type.
const char* const LEVELTITEL[SPIELTYPANZAHL] = {TXTLEVELAUSWAHLENDLOS, TXTLEVELAUSWAHLVIERZIG,
                                                TXTLEVELAUSWAHLZWEIMINUTEN};
// The forty-line game shows its time table and its table of points in turn, each this many ticks.
constexpr int32_t TABELLENWECHSEL = 300;
int32_t TABELLENTIMER = 0;
int32_t TABELLENBREITE = 0;  // inner width of the table box, measured when it is built
bool ZEITTABELLE_ = false;
// Set when a replay is opened from the table: the screen comes back on the same table, with the
// cursor on the entry just watched.
bool TABELLEBEHALTEN = false;

// The replays of the table shown.
const std::string* GEZEIGTEPFADE() { return ZEITTABELLE_ ? ZEITPFADE : PUNKTEPFADE; }

// The cursor's lines below back follow the table shown.
void WIEDERGABEZEILENSETZEN() {
  WIEDERGABEPLAETZE.clear();
  for (int32_t PLATZ = 0; PLATZ < REKORDPLAETZE; PLATZ++)
    if (!GEZEIGTEPFADE()[PLATZ].empty()) WIEDERGABEPLAETZE.push_back(PLATZ);
}

// The boxes of the level select stand one below the other, each below the whole of the one above
// (the measured heights plus 14 laid them 5 pixels into each other), the last clear of the table:
// the room left over is shared out as gaps of at most LUECKEMAX pixels.
constexpr int32_t LUECKEMAX = 4;

// The top of the highscore table's frame, which stands on the bottom edge of the picture.
int32_t TABELLENOBEN() {
  TEXTFORMATIEREN(HAUPTFONT, STRINGLISTE[0] + "[break]" + HIGHSCOREMUSTER(), 320, 240, 0);
  return 240 - (VERWENDETEHOEHE + 8) - 19;
}

// The height of the menu box for STR.
int32_t BOXHOEHE(const std::string& STR) {
  int32_t W = 0, H = 0;
  MENUEBOXMESSEN(STR, 320, 240, W, H);
  return H;
}

std::string LEVELTITELTEXT() {
  return SPRACHTEXT(LEVELTITEL[std::clamp<int32_t>(SPIELTYP, 0, SPIELTYPANZAHL - 1)]) + "[halt]";
}
std::string STARTUNDZURUECK() { return "[align=1]" + STRINGLISTE[1] + "[break]" + STRINGLISTE[2] + "[halt]"; }

// Where the game type has a start height, its fourth box leaves no room for gaps: the title, the value
// boxes and start-and-back at their measured heights just touched one another and the table, their
// frames read as one. Then each box of one line is ENGER pixel lower (it keeps the text's height and
// 20, the least a box has; start-and-back would lose its second line), and the boxes stand at least
// a pixel apart.
constexpr int32_t ENGER = 1;
int32_t BOXENANZAHL() { return MITSTARTHOEHE() ? 4 : 3; }
int32_t BOXENHOEHE() {
  return BOXHOEHE(LEVELTITELTEXT()) + BOXHOEHE(LEVELTEXT(false)) +
         (MITSTARTHOEHE() ? BOXHOEHE(SPRACHTEXT(TXTSTARTHOEHE)) : 0) + BOXHOEHE(STARTUNDZURUECK());
}
int32_t ENGE() { return TABELLENOBEN() - BOXENHOEHE() < BOXENANZAHL() * BOXABSTAND ? ENGER : 0; }

// A box of the level select centred at the top Y, for a box of one line ENGE() lower than its text
// measures; returns the height it got.
int32_t LEVELBOX(const char* NAME, const std::string& STR, int32_t Y, bool EINEZEILE = true) {
  int32_t W = 0, H = 0;
  MENUEBOXMESSEN(STR, 320, 240, W, H);
  if (EINEZEILE) H -= ENGE();
  MENUEBOXERSTELLEN(NAME, STR, {GLOBALEGRAFIKEN[RAHMENBILD], W, H, 160 - W / 2, Y, SOUNDEFFEKTE[CURSORSOUND], nullptr,
                                WEISS(), SCHWARZ()});
  return H;
}

void LEVELTITELAUFBAU() { LEVELBOX("LevelauswahlTitel", LEVELTITELTEXT(), 0); }

// Builds the value boxes and the start-and-back box below the title, one under the other.
void LEVELZEILENAUFBAU() {
  const int32_t BELEGT = BOXENHOEHE() - (BOXENANZAHL() - 1) * ENGE();
  const int32_t LUECKE = std::clamp((TABELLENOBEN() - BELEGT) / BOXENANZAHL(), 0, LUECKEMAX);
  int32_t Y = BOXHOEHE(LEVELTITELTEXT()) - ENGE() + LUECKE;
  Y += LEVELBOX("LevelauswahlMenue1", LEVELTEXT(false), Y) + LUECKE;
  if (MITSTARTHOEHE()) {
    STARTAUSWAHL = STARTHOEHE;
    Y += LEVELBOX("LevelauswahlMenue2", SPRACHTEXT(TXTSTARTHOEHE), Y) + LUECKE;
  }
  // Start and back in the menus' white: grey would say they cannot be chosen. The line under the
  // cursor is drawn over it with the dark red outline.
  LEVELBOX("LevelauswahlMenue3", STARTUNDZURUECK(), Y, false);
}

// The heading and the lines of the table shown: points, or for the forty-line game in turn its times.
std::string TABELLENKOPF() { return (ZEITTABELLE_ ? STRINGLISTE[4] : STRINGLISTE[0]) + "[halt]"; }
std::string TABELLENTEXT() {
  if (!ZEITTABELLE_) return HIGHSCORETEXT(SPIELTYP);
  return "[break]" + ZEITZEILEN(ZEILENHOEHE() + 3, -1, TABELLENBREITE);
}

// The table frame is sized for the heading and five full lines under it and stands on the bottom
// edge. The heading gets a line of its own in the template: the table lines are spaced wider than
// text lines, and a template that shared the heading's line cut the last entry off.
void HIGHSCOREAUFBAU() {
  // The forty-line game is a race: its times come first, unless the player comes back from a replay.
  if (!TABELLEBEHALTEN) {
    ZEITTABELLE_ = SPIELTYP == SPIELTYPVIERZIG;
    TABELLENTIMER = 0;
  }
  TABELLEBEHALTEN = false;
  TEXTFORMATIEREN(HAUPTFONT, STRINGLISTE[0] + "[break]" + HIGHSCOREMUSTER(), 320, 240, 0);
  const int32_t INNENBREITE = VERWENDETEBREITE + 100;
  const int32_t INNENHOEHE = VERWENDETEHOEHE + 8;
  TABELLENBREITE = INNENBREITE;
  int32_t W = 0, H = 0;
  MENUEBOXGROESSE(INNENBREITE, INNENHOEHE, W, H);
  const int32_t X = 160 - W / 2;
  const int32_t Y = 240 - INNENHOEHE - 19;
  MENUEBOXERSTELLEN("LevelauswahlHighscoreHintergrund", TABELLENKOPF(),
                    {GLOBALEGRAFIKEN[RAHMENBILD], W, H, X, Y, SOUNDEFFEKTE[CURSORSOUND], nullptr, WEISS(), SCHWARZ()});
  MENUEBOXERSTELLEN("LevelauswahlHighscore", TABELLENTEXT(),
                    {nullptr, W, H, X, Y, SOUNDEFFEKTE[CURSORSOUND], nullptr, WEISS(), SCHWARZ()});
}

// A box shows TEXT from now on, laid out for its own size; the old text goes.
void BOXTEXTERSETZEN(TBTYP& BOX, const std::string& TEXT) {
  BOX.TEXT = TEXTFORMATIEREN(BOX.FONT_, "[clear]" + TEXT, BOX.BREITE - 18 - 2 * BOX.RAENDER, BOX.HOEHE - 20,
                             static_cast<uint16_t>(BOX.AUTO));
  BOX.TEXTPOS = 1;
  BOX.STATUS = BOXLAEUFT;
}

// Every TABELLENWECHSEL ticks the forty-line game's other table, with the cursor's lines of its
// replays. Not while the cursor stands on an entry: the line under it would become another game.
void TABELLEWECHSELN() {
  if (SPIELTYP != SPIELTYPVIERZIG || MENUEAUSWAHL > LETZTEZEILE() || ++TABELLENTIMER < TABELLENWECHSEL) return;
  TABELLENTIMER = 0;
  ZEITTABELLE_ = !ZEITTABELLE_;
  WIEDERGABEZEILENSETZEN();
  if (TBTYPZEIGER KOPF = TEXTBOXPRUEFEN("LevelauswahlHighscoreHintergrund")) BOXTEXTERSETZEN(*KOPF, TABELLENKOPF());
  if (TBTYPZEIGER TABELLE = TEXTBOXPRUEFEN("LevelauswahlHighscore")) BOXTEXTERSETZEN(*TABELLE, TABELLENTEXT());
}

void LEVELAUSWAHLSCHLIESSEN() {
  BOXENSCHLIESSEN({"LevelauswahlTitel", "LevelauswahlMenue1", "LevelauswahlMenue2", "LevelauswahlMenue3",
                   "LevelauswahlHighscoreHintergrund"});
  ALLEELIMINIEREN("LevelauswahlHighscore");
  TBVORZIEHEN = false;
  UNTERMODUS = MODUSANFANG;
}

// Left and right change the value of the line under the cursor.
void LEVELWERTSCHRITT(int32_t SCHRITT) {
  PFEILTIMER = 26;
  AUSWAHLSCHLUCKEN();
  if (MENUEAUSWAHL == 0) {
    SOUNDSPIELEN(CURSORSOUND);
    STARTLEVEL = UMLAUF(STARTLEVEL + SCHRITT, 1, MAXLEVEL);
  } else {
    // The height box plays its own move sound.
    STARTHOEHE = UMLAUF(STARTHOEHE + SCHRITT, 0, 5);
  }
}

void LEVELWERTAENDERN() {
  if (MENUEAUSWAHL >= WERTZEILEN()) return;
  if (CURSORTASTE(LINKSTASTE)) LEVELWERTSCHRITT(-1);
  if (CURSORTASTE(RECHTSTASTE)) LEVELWERTSCHRITT(1);
}

void LEVELWERTZEIGEN() {
  TBTYPZEIGER BOX = TEXTBOXPRUEFEN("LevelauswahlMenue1");
  if (BOX == nullptr) return;
  if (!CURSORTASTE(HOCHTASTE) && !CURSORTASTE(RUNTERTASTE) && !CURSORTASTE(LINKSTASTE) &&
      !CURSORTASTE(RECHTSTASTE))
    return;
  BOXTEXTERSETZEN(*BOX, LEVELTEXT(false));
  // The value's colour tag is still in force from the last typing; the label must not inherit it.
  BOX->HAUPTFARBE = WEISS();
  BOX->SCHATTFARBE = SCHWARZ();
}

// The blinking arrows left and right of the value box under the cursor.
void LEVELPFEILEZEICHNEN(const TBTYP& BOX) {
  BOXPFEILEZEICHNEN(BOX.XZIEL, BOX.BREITE, BOX.YZIEL + BOX.HOEHE / 2);
}

// The arrows beside the highscore entry under the cursor, on its line of the table.
void EINTRAGSPFEILEZEICHNEN(int32_t PLATZ) {
  TBTYPZEIGER BOX = TEXTBOXPRUEFEN("LevelauswahlHighscoreHintergrund");
  if (BOX == nullptr) return;
  const int32_t Y = BOX->YZIEL + 10 + ZEILENABSTAND() + PLATZ * (ZEILENHOEHE() + 5) + ZEILENHOEHE() / 2;
  PFEILEZEICHNEN(BOX->XZIEL + 1, BOX->XZIEL + BOX->BREITE - 7, Y);
}

void LEVELMARKIERUNGZEICHNEN() {
  if (MENUEAUSWAHL > LETZTEZEILE()) {
    const size_t N = static_cast<size_t>(MENUEAUSWAHL - LETZTEZEILE() - 1);
    if (N < WIEDERGABEPLAETZE.size()) EINTRAGSPFEILEZEICHNEN(WIEDERGABEPLAETZE[N]);
    return;
  }
  if (MENUEAUSWAHL < WERTZEILEN()) {
    TBTYPZEIGER BOX = TEXTBOXPRUEFEN(MENUEAUSWAHL == 0 ? "LevelauswahlMenue1" : "LevelauswahlMenue2");
    if (BOX != nullptr) LEVELPFEILEZEICHNEN(*BOX);
    return;
  }
  TBTYPZEIGER BOX = TEXTBOXPRUEFEN("LevelauswahlMenue3");
  if (BOX == nullptr) return;
  const bool ZURUECK = MENUEAUSWAHL == LETZTEZEILE();
  const int32_t Y = BOX->YZIEL + 11 + (ZURUECK ? ZEILENHOEHE() + 3 : 0);
  TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTFONT, STRINGLISTE[ZURUECK ? 2 : 1], 1, 161, Y, WEISS(), DUNKELROT());
}

// ---- Credits ----

constexpr int32_t CREDITSBREITE = 220;

}  // namespace

std::string LEVELTEXT(bool NEU) {
  const std::string ZIFFERN = (STARTLEVEL < 10 ? "0" : "") + std::to_string(STARTLEVEL);
  return (NEU ? "[clear]" : "") + STRINGLISTE[3] + "[color=255,255,255,150,0,0]" + ZIFFERN + "[halt]";
}

// The heading of the frame box takes the first line; the table lines start below it.
std::string HIGHSCORETEXT(int32_t TYP) { return "[break]" + HIGHSCOREZEILEN(TYP, ZEILENHOEHE() + 3, -1); }

// ---- Intro ----

void INTROLOGOVERARBEITEN() {
  switch (UNTERMODUS) {
    case INTROANFANG:
      INTROWARTEN = VOLLBILD < 1 ? WARTEZEIT : WARTEZEITVOLL;
      UNTERMODUS = INTROPAUSE;
      break;
    case INTROPAUSE:
      if (INTROWARTEN == 0) {
        HINTERGRUNDFARBE = makecol(0, 0, 0);
        BLENDSTUFE = 255;
        BLENDGESCHW = -BLENDSCHRITT;
        INTROKLANGSPIELEN();  // the chime rings as the logo comes up
        UNTERMODUS = INTROEINBLENDEN;
      } else {
        --INTROWARTEN;
      }
      break;
    case INTROEINBLENDEN:
      if (BLENDSTUFE == 0) {
        INTROWARTEN = LOGODAUER;
        UNTERMODUS = INTROLOGO;
      }
      break;
    case INTROLOGO:
      if (INTROWARTEN == LOGODAUER - MUSIKVERZUG) MUSIKSICHERN();
      if (INTROWARTEN == 0 || GERADEGEDRUECKT(AUSWAHLTASTE)) {
        INTROWARTEN = 0;
        BLENDGESCHW = BLENDSCHRITT;
        UNTERMODUS = INTROAUSBLENDEN;
      } else {
        --INTROWARTEN;
      }
      break;
    case INTROAUSBLENDEN:
      if (BLENDSTUFE == 255) {
        HINTERGRUNDFARBE = makecol(0, 0, 0);
        UNTERMODUS = INTROENDE;
      }
      break;
    case INTROENDE:
    default:
      UNTERMODUS = HAUPTMENUEERSTMALS;
      SPIELMODUS = MODUSHAUPTMENUEAUFBAU;
      break;
  }
}

void INTROLOGOANZEIGEN() {
  BITMAP* LOGO = GLOBALEGRAFIKEN[MACHERLOGO];
  if (UNTERMODUS < INTROEINBLENDEN || UNTERMODUS > INTROAUSBLENDEN || LOGO == nullptr) return;
  masked_blit(LOGO, SPIELBILDSCHIRM, 0, 0, 160 - LOGO->w / 2, 120 - LOGO->h / 2, LOGO->w, LOGO->h);
}

// ---- Main menu ----

void HAUPTMENUEAUFBAUSC() {
  if (UNTERMODUS == HAUPTMENUEERSTMALS) {
    // A gamepad plugged in meanwhile is found without a restart.
    GAMEPADSSUCHEN();
    HAUPTMENUEERSTERAUFBAU();
  } else {
    HAUPTMENUEBOXAUFBAU();
  }
}

void HAUPTMENUESC() { LEVELVERARBEITEN(); }

void HAUPTMENUEBC() {
  LEVELANZEIGEN();
  BITMAP* LOGO = GLOBALEGRAFIKEN[TITELBILD];
  if (LOGO != nullptr) masked_blit(LOGO, SPIELBILDSCHIRM, 0, 0, 160 - LOGO->w / 2, 30, LOGO->w, LOGO->h);
}

bool HAUPTMENUE(int32_t AUSWAHL) {
  switch (AUSWAHL) {
    case HAUPTMENUESPIELEN:
      SPIELMODUS = MODUSSPIELMODUSAUFBAU;
      STARTAUSWAHL = SPIELMODUSENDLOS;
      break;
    case HAUPTMENUEOPTIONEN:
      MENUEAUSWAHL = FARBZEILE;
      SPIELMODUS = MODUSOPTIONENAUFBAU;
      break;
    case HAUPTMENUECREDITS: SPIELMODUS = MODUSCREDITSAUFBAU; break;
    case HAUPTMENUEBEENDEN: SPIELBEENDEN = true; break;
    default: break;
  }
  return true;
}

// ---- Game-mode menu ----

void SPIELMODUSAUFBAUSC() {
  LEVELVERARBEITEN();
  MENUEAUSWAHL = STARTAUSWAHL;
  const std::string MENUETEXT = SPRACHTEXT(TXTSPIELMODUSMENUE);
  int32_t W = 0, H = 0;
  MENUEBOXMESSEN(MENUETEXT, 320, 90, W, H);
  const int32_t MENUEOBEN = std::min(SPIELMODUSMITTE - H / 2, 240 - ANLEITUNGSLUECKE - H);
  MENUEBOXERSTELLEN("Spielmodus", MENUETEXT,
                    {GLOBALEGRAFIKEN[RAHMENBILD], W, H, 160 - W / 2, MENUEOBEN, SOUNDEFFEKTE[CURSORSOUND], nullptr,
                     WEISS(), SCHWARZ()});
  AUSWAHLERGEBNIS.assign(SPIELMODUSWAHLEN, SPIELMODUSMENUE);
  GEMESSENEBOX("SpielmodusTitel", SPRACHTEXT(TXTSPIELMODUSTITEL) + "[halt]", 320, 240, 0, SOUNDEFFEKTE[CURSORSOUND],
               nullptr);
  TITELHOEHE = VERWENDETEHOEHE;
  int32_t TITELBOX = 0;
  MENUEBOXGROESSE(0, TITELHOEHE, W, TITELBOX);
  ANLEITUNGOBEN = TITELBOX + ANLEITUNGSLUECKE;
  ANLEITUNGHOEHE = MENUEOBEN - ANLEITUNGSLUECKE - ANLEITUNGOBEN;
  ANLEITUNGENSCHREIBEN();
  MENUEBOXERSTELLEN("AnleitungHintergrund", "[halt]",
                    {GLOBALEGRAFIKEN[RAHMENBILD], 320, ANLEITUNGHOEHE, 0, ANLEITUNGOBEN, nullptr, nullptr, WEISS(),
                     SCHWARZ()});
  ANLEITUNGERSTELLEN(MENUEAUSWAHL >= 0 && MENUEAUSWAHL < SPIELMODUSWAHLEN ? MENUEAUSWAHL : SPIELMODUSENDLOS);
  STARTLEVEL = 1;
  STARTHOEHE = 0;
  MENUEAUSWAHL = 0;
  SPIELMODUS = MODUSSPIELMODUS;
}

void SPIELMODUSSC() {
  LEVELVERARBEITEN();
  TBTYPZEIGER MENUE = TEXTBOXPRUEFEN("Spielmodus");
  if (MENUE != nullptr) {
    // The box moves its own cursor later in this same tick, in the same way.
    int32_t OPTION = MENUE->OPTION;
    if (CURSORTASTE(HOCHTASTE)) ANLEITUNGWECHSELN(OPTION = UMLAUF(OPTION - 1, SPIELMODUSENDLOS, SPIELMODUSZURUECK));
    if (CURSORTASTE(RUNTERTASTE)) ANLEITUNGWECHSELN(OPTION = UMLAUF(OPTION + 1, SPIELMODUSENDLOS, SPIELMODUSZURUECK));
  }
  if (MENUETASTE(ABBRUCHTASTE)) {
    BOXSCHLIESSEN("Spielmodus");
    SPIELMODUSSCHLIESSEN();
    ZUMHAUPTMENUE(HAUPTMENUESPIELEN);
  }
}

bool SPIELMODUSMENUE(int32_t AUSWAHL) {
  if (AUSWAHL >= SPIELMODUSENDLOS && AUSWAHL <= SPIELMODUSSTATISTIK) SOUNDSPIELEN(AUSWAHLSOUND);
  switch (AUSWAHL) {
    case SPIELMODUSENDLOS:
    case SPIELMODUSVIERZIG:
    case SPIELMODUSZWEIMINUTEN:
      SPIELTYP = AUSWAHL;
      SPIELMODUS = MODUSLEVELAUSWAHLAUFBAU;
      break;
    case SPIELMODUSANPASSEN: SPIELMODUS = MODUSANPASSENAUFBAU; break;
    case SPIELMODUSWIEDERGABEN: SPIELMODUS = MODUSWIEDERGABENAUFBAU; break;
    case SPIELMODUSSTATISTIK: SPIELMODUS = MODUSGESAMTSTATISTIKAUFBAU; break;
    case SPIELMODUSZURUECK: ZUMHAUPTMENUE(HAUPTMENUESPIELEN); break;
    default: break;
  }
  SPIELMODUSSCHLIESSEN();
  return true;
}

// ---- Level select ----

void LEVELAUSWAHLAUFBAUSC() {
  switch (UNTERMODUS) {
    case LEVELAUSWAHLBOXEN:
      AUSWAHLERGEBNIS.clear();
      LEVELTITELAUFBAU();
      STRINGLISTE[0] = SPRACHTEXT(TXTBESTERGEBNISSE);
      STRINGLISTE[1] = SPRACHTEXT(TXTSPIELSTARTEN);
      STRINGLISTE[2] = SPRACHTEXT(TXTZURUECK);
      STRINGLISTE[3] = SPRACHTEXT(TXTSTARTLEVEL);
      STRINGLISTE[4] = SPRACHTEXT(TXTBESTZEITEN);
      LEVELZEILENAUFBAU();
      HIGHSCOREAUFBAU();
      WIEDERGABENSUCHEN();
      WIEDERGABEZEILENSETZEN();
      if (MENUEAUSWAHL > UNTERSTEZEILE()) MENUEAUSWAHL = 0;
      PFEILTIMER = 26;
      TBVORZIEHEN = true;
      UNTERMODUS = LEVELAUSWAHLWARTEN;
      break;
    default:
      if (!ZWEITICKSGEWARTET(LEVELAUSWAHLWARTEN)) break;
      BOXSTATUS("LevelauswahlMenue1", BOXANGEHALTEN);
      BOXSTATUS("LevelauswahlMenue2", BOXANGEHALTEN);
      UNTERMODUS = MODUSANFANG;
      SPIELMODUS = MODUSLEVELAUSWAHL;
      break;
  }
}

void LEVELAUSWAHLSC() {
  LEVELVERARBEITEN();
  PFEILTIMER = (PFEILTIMER + 1) % 50;
  TABELLEWECHSELN();
  // The height box follows left and right only while the cursor is on it.
  BOXSTATUS("LevelauswahlMenue2", MENUEAUSWAHL == 1 ? BOXLAEUFT : BOXANGEHALTEN);
  LEVELWERTAENDERN();
  CURSORBEWEGEN(UNTERSTEZEILE(), CURSORSOUND, 26);
  LEVELWERTZEIGEN();
  if (MENUETASTE(AUSWAHLTASTE) && MENUEAUSWAHL > LETZTEZEILE() && MENUEAUSWAHL <= UNTERSTEZEILE()) {
    // The replay of the entry the arrows point at, in the table shown: watched, then the level
    // select comes back.
    SOUNDSPIELEN(AUSWAHLSOUND);
    const std::string PFAD = GEZEIGTEPFADE()[WIEDERGABEPLAETZE[static_cast<size_t>(MENUEAUSWAHL - LETZTEZEILE() - 1)]];
    LEVELAUSWAHLSCHLIESSEN();
    TABELLEBEHALTEN = true;
    ANSICHTOEFFNEN(PFAD, MODUSLEVELAUSWAHLAUFBAU);
  } else if (MENUETASTE(ABBRUCHTASTE) || (MENUETASTE(AUSWAHLTASTE) && MENUEAUSWAHL == LETZTEZEILE())) {
    LEVELAUSWAHLSCHLIESSEN();
    STARTAUSWAHL = SPIELTYP;
    SPIELMODUS = MODUSSPIELMODUSAUFBAU;
  } else if (MENUETASTE(AUSWAHLTASTE) && MENUEAUSWAHL <= STARTZEILE()) {
    LEVELAUSWAHLSCHLIESSEN();
    SPIELMODUS = MODUSSPIELSTART;
  }
}

void LEVELAUSWAHLBC() {
  LEVELANZEIGEN();
  TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
  LEVELMARKIERUNGZEICHNEN();
  // The table's lines start a row below the heading of its frame; times have no trophies.
  if (!ZEITTABELLE_) POKALSYMBOLEZEICHNEN("LevelauswahlHighscore", SPIELTYP, 3 + ZEILENHOEHE() + 5);
}

// ---- Credits ----

void CREDITSAUFBAUSC() {
  EINFUEGESTRING.assign(1, SPRACHTEXT("translation"));
  const std::string STR = SPRACHTEXT(TXTCREDITS) + "[halt]";
  int32_t W = 0, H = 0;
  MENUEBOXMESSEN(STR, CREDITSBREITE, INT32_MAX, W, H);
  MENUEBOXERSTELLEN("Credits", STR, {nullptr, W, H, 160 - W / 2, 240, nullptr, nullptr, WEISS(), SCHWARZ()});
  EINBLENDEN(SZENENBLENDE);
  SPIELMODUS = MODUSCREDITS;
}

void CREDITSSC() {
  TBTYPZEIGER BOX = TEXTBOXPRUEFEN("Credits");
  if (UNTERMODUS == CREDITSRUECKEN) {
    // One pixel every other tick; two every tick while down is held.
    if (BOX != nullptr) BOX->YZIEL -= TASTENLAENGE[RUNTERTASTE] != 0 ? 2 : 1;
    if (TASTENLAENGE[RUNTERTASTE] == 0) UNTERMODUS = CREDITSRUHEN;
  } else {
    UNTERMODUS = CREDITSRUECKEN;
  }
  const bool DURCH = BOX != nullptr && -BOX->YZIEL >= BOX->HOEHE;
  if (!DURCH && !GERADEGEDRUECKT(AUSWAHLTASTE) && !GERADEGEDRUECKT(ABBRUCHTASTE)) return;
  if (BOX != nullptr) BOX->STATUS = BOXSCHLIESST;
  EINBLENDEN(SZENENBLENDE);
  ZUMHAUPTMENUE(HAUPTMENUECREDITS);
}

// ---- Display-mode notice and language screen ----

void HINWEISSC() {
  LEVELVERARBEITEN();
  if (TEXTBOXPRUEFEN("Error6") == nullptr) {
    UNTERMODUS = HAUPTMENUEBOX;
    SPIELMODUS = MODUSHAUPTMENUEAUFBAU;
  }
}

void SPRACHMENUESC() {
  if (MENUETASTE(ABBRUCHTASTE)) {
    SPRACHE = get_config_string("system", "language", "NIL");
    UNTERMODUS = MODUSANFANG;
    SPIELMODUS = MODUSOPTIONENAUFBAU;
    return;
  }
  if (!SPRACHAUSWAHLSC()) return;
  FONTLOESCHEN();
  UNTERMODUS = MODUSANFANG;
  SPIELMODUS = MODUSOPTIONENAUFBAU;
  DATEIABBRUCH(FONTLADEN());
  FENSTERTITELSETZEN();
}
