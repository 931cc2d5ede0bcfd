#include "app/SpielMain.h"

#include <allegro.h>

#include "app/BildschirmFunktionen.h"
#include "app/FrameSteuerung.h"
#include "app/LevelVerarbeitung.h"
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

struct MODUS {
  MODUSSCHRITT LOGIK;
  MODUSSCHRITT ANZEIGE;
};

constexpr int32_t HOECHSTERRUECKSTAND = 30;  // half a second of catch-up after a stall

// The screens whose every writer of what is drawn sets the change mark (BILDGEAENDERT): there a
// frame that cannot look different is not composed. Every other screen composes every frame; a game
// in play changes nearly every frame anyway.
bool RUHIGERMODUS(int32_t MODUS) { return MODUS == MODUSHAUPTMENUE; }

int32_t GEZEICHNETERMODUS = -1;  // the mode of the last composed frame
bool TASTEGEHALTEN = true;       // a key was down at the last tick

// The mode table: logic step and display step of every screen, in the order of the mode names.
MODUS MODUSTABELLE[MODUSANZAHL] = {
    /* MODUSHOCHFAHREN         */ {EINSTELLUNGENSC, EINSTELLUNGENBC},
    /* MODUSINTRO              */ {INTROLOGOVERARBEITEN, INTROLOGOANZEIGEN},
    /* MODUSHAUPTMENUEAUFBAU   */ {HAUPTMENUEAUFBAUSC, LEVELANZEIGEN},
    /* MODUSHAUPTMENUE         */ {HAUPTMENUESC, HAUPTMENUEBC},
    /* MODUSSPIELMODUSAUFBAU   */ {SPIELMODUSAUFBAUSC, LEVELANZEIGEN},
    /* MODUSSPIELMODUS         */ {SPIELMODUSSC, LEVELANZEIGEN},
    /* MODUSANPASSENAUFBAU     */ {ANPASSENAUFBAUSC, LEVELANZEIGEN},
    /* MODUSANPASSEN           */ {ANPASSENSC, ANPASSENBC},
    /* MODUSLEVELAUSWAHLAUFBAU */ {LEVELAUSWAHLAUFBAUSC, LEVELANZEIGEN},
    /* MODUSLEVELAUSWAHL       */ {LEVELAUSWAHLSC, LEVELAUSWAHLBC},
    /* MODUSSPIELSTART         */ {SPIELSTARTSC, LEVELANZEIGEN},
    /* MODUSSPIELEN            */ {SPIELENSC, STAKKOANZEIGE},
    /* MODUSPAUSE              */ {PAUSESC, LEVELANZEIGEN},
    /* MODUSGEWONNEN           */ {GEWONNENSC, SPIELENDEBC},
    /* MODUSVERLOREN           */ {VERLORENSC, SPIELENDEBC},
    /* MODUSCREDITSAUFBAU      */ {CREDITSAUFBAUSC, nullptr},
    /* MODUSCREDITS            */ {CREDITSSC, nullptr},
    /* MODUSOPTIONENAUFBAU     */ {OPTIONENAUFBAUSC, LEVELANZEIGEN},
    /* MODUSOPTIONEN           */ {OPTIONENSC, OPTIONENBC},
    /* MODUSHIGHSCOREAUFBAU    */ {HIGHSCOREAUFBAUSC, LEVELANZEIGEN},
    /* MODUSHIGHSCORE          */ {HIGHSCORESC, HIGHSCOREBC},
    /* MODUSHINWEIS            */ {HINWEISSC, LEVELANZEIGEN},
    /* MODUSSPRACHE            */ {SPRACHMENUESC, SPRACHAUSWAHLBC},
    /* MODUSSTEUERUNGAUFBAU    */ {STEUERUNGAUFBAUSC, LEVELANZEIGEN},
    /* MODUSSTEUERUNG          */ {STEUERUNGSC, STEUERUNGBC},
    /* MODUSHANDHABUNGAUFBAU   */ {HANDHABUNGAUFBAUSC, LEVELANZEIGEN},
    /* MODUSHANDHABUNG         */ {HANDHABUNGSC, HANDHABUNGBC},
    /* MODUSANSICHTSTART       */ {ANSICHTSTARTSC, LEVELANZEIGEN},
    /* MODUSANSICHT            */ {ANSICHTSC, ANSICHTBC},
    /* MODUSWIEDERGABENAUFBAU  */ {WIEDERGABENAUFBAUSC, LEVELANZEIGEN},
    /* MODUSWIEDERGABEN        */ {WIEDERGABENSC, WIEDERGABENBC},
    /* MODUSSTATISTIKAUFBAU    */ {STATISTIKAUFBAUSC, LEVELANZEIGEN},
    /* MODUSSTATISTIK          */ {STATISTIKSC, STATISTIKBC},
    /* MODUSGESAMTSTATISTIKAUFBAU */ {GESAMTSTATISTIKAUFBAUSC, LEVELANZEIGEN},
    /* MODUSGESAMTSTATISTIK    */ {GESAMTSTATISTIKSC, GESAMTSTATISTIKBC},
};
static_assert(sizeof(MODUSTABELLE) / sizeof(MODUSTABELLE[0]) == MODUSANZAHL, "one line per mode name");

bool GUELTIGERMODUS() { return SPIELMODUS >= MODUSHOCHFAHREN && SPIELMODUS < MODUSANZAHL; }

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
  return N == A.size() && B[N] == '\0';
}

std::string DATEIMELDUNG() {
  std::string TEXT = SPRACHENSTRING(SPRACHE, "error7");
  if (TEXT.empty()) TEXT = "Error 7: Unable to open file:";
  return TEXT + "\n\"" + DATEIFEHLER + "\"";
}

std::string FEHLERNUMMERTEXT() {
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

bool PASSFAELLIG() { return SPIELTICKS > 0 || FRAMEFAELLIG(); }

void MODUSSCHRITTEERSETZEN(int32_t MODUSNR, MODUSSCHRITT LOGIK, MODUSSCHRITT ANZEIGE) {
  if (MODUSNR < 0 || MODUSNR >= MODUSANZAHL) return;
  MODUSTABELLE[MODUSNR] = {LOGIK, ANZEIGE};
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
