#include "app/SpielMain.h"

#include <allegro.h>

#include "app/BildschirmFunktionen.h"
#include "app/FrameSteuerung.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "app/Menues.h"
#include "app/Setup.h"
#include "app/Testzugang.h"
#include "game/Highscores.h"
#include "game/SpielAblauf.h"
#include "game/SpielAnzeige.h"
#include "game/WiedergabeAnsicht.h"
#include "game/StatistikAnzeige.h"
#include "settings/EinstellungsMenue.h"
#include "settings/HandhabungsMenue.h"
#include "settings/SteuerungsMenue.h"
#include "settings/TastenAbfragen.h"
#include "text/Anpassen.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"
#include "platform/BibliotheksArbeit.h"
#include "platform/Plattform.h"

#include <cctype>

volatile bool SPIELBEENDEN = false;
int32_t SPIELMODUS = MODUSHOCHFAHREN;
int32_t UNTERMODUS = MODUSANFANG;
bool TBVORZIEHEN = false;
int32_t ERRORNR = FEHLERKEINER;
std::string DATEIFEHLER;


namespace {

// A screen is quiet when every writer of what it draws says when it changed: the scene, its boxes,
// the fade, the keys, the menu state below and the screen's own marks. There a frame that cannot look
// different is not composed. A loud screen composes every frame: a game in play and its end sequence
// change nearly every frame anyway, the start-up and the intro are passed once, and a screen that is
// set up (its mode ending in AUFBAU or START) lasts a few ticks.
enum RUHE : bool { LAUT = false, RUHIG = true };

struct MODUS {
  MODUSSCHRITT LOGIK;
  MODUSSCHRITT ANZEIGE;
  RUHE STILL;
};

constexpr int32_t HOECHSTERRUECKSTAND = 30;  // half a second of catch-up after a stall

int32_t GEZEICHNETERMODUS = -1;  // the mode of the last composed frame
bool TASTEGEHALTEN = true;       // a key was down at the last tick

// The mode table: logic step, display step and quiet or not of every screen, in the order of the
// mode names.
MODUS MODUSTABELLE[MODUSANZAHL] = {
    /* MODUSHOCHFAHREN         */ {EINSTELLUNGENSC, EINSTELLUNGENBC, LAUT},
    /* MODUSINTRO              */ {INTROLOGOVERARBEITEN, INTROLOGOANZEIGEN, LAUT},
    /* MODUSHAUPTMENUEAUFBAU   */ {HAUPTMENUEAUFBAUSC, LEVELANZEIGEN, LAUT},
    /* MODUSHAUPTMENUE         */ {HAUPTMENUESC, HAUPTMENUEBC, RUHIG},
    /* MODUSSPIELMODUSAUFBAU   */ {SPIELMODUSAUFBAUSC, LEVELANZEIGEN, LAUT},
    /* MODUSSPIELMODUS         */ {SPIELMODUSSC, LEVELANZEIGEN, RUHIG},
    /* MODUSANPASSENAUFBAU     */ {ANPASSENAUFBAUSC, LEVELANZEIGEN, LAUT},
    /* MODUSANPASSEN           */ {ANPASSENSC, ANPASSENBC, RUHIG},
    /* MODUSLEVELAUSWAHLAUFBAU */ {LEVELAUSWAHLAUFBAUSC, LEVELANZEIGEN, LAUT},
    /* MODUSLEVELAUSWAHL       */ {LEVELAUSWAHLSC, LEVELAUSWAHLBC, RUHIG},
    /* MODUSSPIELSTART         */ {SPIELSTARTSC, LEVELANZEIGEN, LAUT},
    /* MODUSSPIELEN            */ {SPIELENSC, STAKKOANZEIGE, LAUT},
    /* MODUSPAUSE              */ {PAUSESC, LEVELANZEIGEN, RUHIG},
    /* MODUSGEWONNEN           */ {GEWONNENSC, SPIELENDEBC, LAUT},
    /* MODUSVERLOREN           */ {VERLORENSC, SPIELENDEBC, LAUT},
    /* MODUSCREDITSAUFBAU      */ {CREDITSAUFBAUSC, nullptr, LAUT},
    /* MODUSCREDITS            */ {CREDITSSC, nullptr, RUHIG},
    /* MODUSOPTIONENAUFBAU     */ {OPTIONENAUFBAUSC, LEVELANZEIGEN, LAUT},
    /* MODUSOPTIONEN           */ {OPTIONENSC, OPTIONENBC, RUHIG},
    /* MODUSHIGHSCOREAUFBAU    */ {HIGHSCOREAUFBAUSC, LEVELANZEIGEN, LAUT},
    /* MODUSHIGHSCORE          */ {HIGHSCORESC, HIGHSCOREBC, RUHIG},
    /* MODUSHINWEIS            */ {HINWEISSC, LEVELANZEIGEN, RUHIG},
    /* MODUSSPRACHE            */ {SPRACHMENUESC, SPRACHAUSWAHLBC, RUHIG},
    /* MODUSSTEUERUNGAUFBAU    */ {STEUERUNGAUFBAUSC, LEVELANZEIGEN, LAUT},
    /* MODUSSTEUERUNG          */ {STEUERUNGSC, STEUERUNGBC, RUHIG},
    /* MODUSHANDHABUNGAUFBAU   */ {HANDHABUNGAUFBAUSC, LEVELANZEIGEN, LAUT},
    /* MODUSHANDHABUNG         */ {HANDHABUNGSC, HANDHABUNGBC, RUHIG},
    /* MODUSANSICHTSTART       */ {ANSICHTSTARTSC, LEVELANZEIGEN, LAUT},
    /* MODUSANSICHT            */ {ANSICHTSC, ANSICHTBC, LAUT},
    /* MODUSWIEDERGABENAUFBAU  */ {WIEDERGABENAUFBAUSC, LEVELANZEIGEN, LAUT},
    /* MODUSWIEDERGABEN        */ {WIEDERGABENSC, WIEDERGABENBC, RUHIG},
    /* MODUSSTATISTIKAUFBAU    */ {STATISTIKAUFBAUSC, LEVELANZEIGEN, LAUT},
    /* MODUSSTATISTIK          */ {STATISTIKSC, STATISTIKBC, RUHIG},
    /* MODUSGESAMTSTATISTIKAUFBAU */ {GESAMTSTATISTIKAUFBAUSC, LEVELANZEIGEN, LAUT},
    /* MODUSGESAMTSTATISTIK    */ {GESAMTSTATISTIKSC, GESAMTSTATISTIKBC, RUHIG},
};
static_assert(sizeof(MODUSTABELLE) / sizeof(MODUSTABELLE[0]) == MODUSANZAHL, "one line per mode name");

// Guards the table index: a value below 0 or from 25 up runs no mode step, while the rest of the
// tick or frame goes on.
bool GUELTIGERMODUS() { return SPIELMODUS >= MODUSHOCHFAHREN && SPIELMODUS < MODUSANZAHL; }

bool RUHIGERMODUS(int32_t MODUS) { return MODUS >= 0 && MODUS < MODUSANZAHL && MODUSTABELLE[MODUS].STILL == RUHIG; }

// What the menu screens draw from the state they share, besides the scene and their boxes: the
// chosen line, whether the choice arrows show (the menus' and the language screen's own), the height
// of the title, the boxes drawn under the lines or over them. Their timers step every tick; only a
// step that changes what shows counts. (A screen's sub-state is not in it: those that draw it change
// it on a key, and the credits, which step it every tick, draw only their moving box.)
struct MENUESTAND {
  int32_t AUSWAHL, TITEL;
  bool PFEIL, SPRACHPFEIL, VORGEZOGEN;
  bool operator==(const MENUESTAND& B) const {
    return AUSWAHL == B.AUSWAHL && TITEL == B.TITEL && PFEIL == B.PFEIL && SPRACHPFEIL == B.SPRACHPFEIL &&
           VORGEZOGEN == B.VORGEZOGEN;
  }
};
MENUESTAND GESEHENERSTAND = {};

// Whether the menu state changed since the last tick.
bool MENUESTANDBEWEGT() {
  const MENUESTAND JETZT = {MENUEAUSWAHL, TITELHOEHE, PFEILTIMER > PFEILHELL, SPRACHEN::PFEILTIMER > PFEILHELL,
                            TBVORZIEHEN};
  const bool BEWEGT = !(JETZT == GESEHENERSTAND);
  GESEHENERSTAND = JETZT;
  return BEWEGT;
}

// Any key or action down, now or at the last tick: the screens may answer it in any way they draw.
bool TASTEBEWEGT() {
  bool UNTEN = false;
  for (int32_t N = 0; N <= AKTIONSANZAHL && !UNTEN; N++) UNTEN = TASTENLAENGE[N] != 0;
  for (int32_t N = 0; N < KEY_MAX && !UNTEN; N++) UNTEN = key[N] != 0;
  const bool BEWEGT = UNTEN || TASTEGEHALTEN;
  TASTEGEHALTEN = UNTEN;
  return BEWEGT;
}

void LOGIKTICK() {
  ARBEITERLEDIGEN();
  TASTENAKTUALISIEREN();
  if (TASTEBEWEGT()) BILDGEAENDERT();
  if (GUELTIGERMODUS() && MODUSTABELLE[SPIELMODUS].LOGIK != nullptr) MODUSTABELLE[SPIELMODUS].LOGIK();
  TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  if (TEXTBOXENGEAENDERT()) BILDGEAENDERT();
  if (MENUESTANDBEWEGT()) BILDGEAENDERT();
  BILDSCHIRMBLENDEN();
  SPIELTICKS = SPIELTICKS - 1;
  if (SPIELTICKS > HOECHSTERRUECKSTAND) SPIELTICKS = HOECHSTERRUECKSTAND;
}

// The last picture while the resources are released: black with the closing words.
void ABSCHLUSSBILD() {
  clear_to_color(SPIELBILDSCHIRM, makecol(0, 0, 0));
  if (!SPRACHEGEWAEHLT()) return;
  std::string TEXT = SPRACHENSTRING(SPRACHE, TXTABSCHIED);
  textout_ex(SPIELBILDSCHIRM, HAUPTSCHRIFT(), TEXT.c_str(), 10, 220,
             makecol(255, 255, 255), -1);
}

// Whether this frame is composed and sent: always, but in a quiet screen only when something said it
// changed since the last composed frame, the screen itself included.
bool ZUZEICHNEN() {
  if (SPIELBEENDEN || !RUHIGERMODUS(SPIELMODUS) || SPIELMODUS != GEZEICHNETERMODUS) return true;
  return BILDFAELLIG();
}

void FRAME() {
  if (SPIELBILDSCHIRM == nullptr) BILDSCHIRMERSTELLEN();
  if (SPIELBILDSCHIRM != nullptr && ZUZEICHNEN()) {
    GEZEICHNETERMODUS = SPIELMODUS;
    BILDSCHIRMLEEREN(HINTERGRUNDFARBE);
    if (GUELTIGERMODUS() && MODUSTABELLE[SPIELMODUS].ANZEIGE != nullptr) MODUSTABELLE[SPIELMODUS].ANZEIGE();
    if (!TBVORZIEHEN) TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
    if (SPIELBEENDEN) ABSCHLUSSBILD();
    BILDSCHIRMAKTUALISIEREN();
    BILDGEZEICHNET();
  }
  BILDSCHIRMTICKS = BILDSCHIRMTICKS - 1;
  if (BILDSCHIRMTICKS > HOECHSTERRUECKSTAND) BILDSCHIRMTICKS = HOECHSTERRUECKSTAND;
  FPSANPASSEN();
}

bool FRAMEFAELLIG() { return BILDSCHIRMTICKS > 0 && ERRORNR != FEHLERGRAFIKMODUS; }

bool OHNEGROSSKLEIN(const std::string& A, const char* B) {
  size_t N = 0;
  for (; N < A.size() && B[N] != '\0'; N++)
    if (toupper(static_cast<unsigned char>(A[N])) != toupper(static_cast<unsigned char>(B[N]))) return false;
  // Both texts must end together: against "NIL", "nil" matches, "NI" stops at N = 2 with the L
  // left over, and "NILS" stops at N = 3 with one letter left over.
  return N == A.size() && B[N] == '\0';
}

std::string DATEIMELDUNG() {
  std::string TEXT = SPRACHENSTRING(SPRACHE, "error7");
  if (TEXT.empty()) TEXT = "Error 7: Unable to open file:";
  return TEXT + "\n\"" + DATEIFEHLER + "\"";
}

std::string FEHLERNUMMERTEXT() {
  // An error can come before a language is chosen, so the standard language supplies the text
  // then.
  std::string SPRACHCODE = SPRACHEGEWAEHLT() ? SPRACHE : STANDARDSPRACHE;
  return SPRACHENSTRING(SPRACHCODE, "error" + std::to_string(ERRORNR));
}

}  // namespace

void GLOBALZUSTANDZURUECKSETZEN() {
  SPIELBEENDEN = false;
  DATEIFEHLER.clear();
  TBVORZIEHEN = false;
  SPIELMODUS = MODUSHOCHFAHREN;
  UNTERMODUS = MODUSANFANG;
  ERRORNR = FEHLERKEINER;
  GEZEICHNETERMODUS = -1;
  SPRACHE.clear();
  WAHLZURUECKSETZEN();
}

void SPIELSCHLEIFE() {
  if (SPIELTICKS > 0) LOGIKTICK();
  if (FRAMEFAELLIG()) FRAME();
}

// Must test the same conditions as SPIELSCHLEIFE: a looser test would keep the loop spinning, a
// stricter one would let it sleep on due work.
bool PASSFAELLIG() { return SPIELTICKS > 0 || FRAMEFAELLIG(); }

void MODUSSCHRITTEERSETZEN(int32_t MODUSNR, MODUSSCHRITT LOGIK, MODUSSCHRITT ANZEIGE) {
  if (MODUSNR < 0 || MODUSNR >= MODUSANZAHL) return;
  MODUSTABELLE[MODUSNR].LOGIK = LOGIK;
  MODUSTABELLE[MODUSNR].ANZEIGE = ANZEIGE;
}

void DATEIABBRUCH(const std::string& NACHRICHT) {
  if (NACHRICHT.empty()) return;
  if (DATEIFEHLER.empty()) DATEIFEHLER = NACHRICHT;
  SPIELBEENDEN = true;
}

void PROGRAMMBEENDEN() { SPIELBEENDEN = true; }

bool SPRACHEGEWAEHLT() { return !SPRACHE.empty() && !OHNEGROSSKLEIN(SPRACHE, "NIL"); }

std::vector<std::string> FEHLERMELDUNGEN() {
  std::vector<std::string> MELDUNGEN;
  if (!DATEIFEHLER.empty()) MELDUNGEN.push_back(DATEIMELDUNG());
  if (ERRORNR == FEHLERKEINER) return MELDUNGEN;
  std::string TEXT = FEHLERNUMMERTEXT();
  if (!TEXT.empty()) {
    MELDUNGEN.push_back(TEXT);
    return MELDUNGEN;
  }
  MELDUNGEN.push_back("Error " + std::to_string(ERRORNR) + " - Couldn't load error message from language file.");
  if (ERRORNR == FEHLERSPRACHE) MELDUNGEN.push_back("Error 4: No valid language file found.");
  return MELDUNGEN;
}
