#include "app/SpielMain.h"

#include <allegro.h>

#include "app/BildschirmFunktionen.h"
#include "app/FrameSteuerung.h"
#include "app/LevelVerarbeitung.h"
#include "app/Menues.h"
#include "app/Setup.h"
#include "game/Highscores.h"
#include "game/SpielAblauf.h"
#include "game/SpielAnzeige.h"
#include "game/SpielLogik.h"
#include "settings/TastenAbfragen.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

volatile bool SPIELBEENDEN = false;
int32_t SPIELMODUS = 0;
int32_t UNTERMODUS = 0;
bool TBVORZIEHEN = false;
int32_t ERRORNR = 0;
std::string DATEIFEHLER;

int32_t MENUEAUSWAHL = 0;
int32_t PFEILTIMER = 0;
int32_t TITELHOEHE = 0;
int32_t INTROWARTEN = 0;
std::string SPIELMODUSTEXT[4];
int32_t STARTLEVEL = 1;
int32_t STARTHOEHE = 0;
int32_t TBBREITE = 0;
std::string NAMENEINGABE;
int32_t NAMENPOS = 0;
std::string STRINGLISTE[19];

std::string SPIELHG;
uint8_t HGFRAMES = 1;
uint8_t HGDAUER = 0;
std::string SPIELMUSIK;
std::string LOOPSTRING;
int32_t HGAUSWAHL = 0;
int32_t MUSIKAUSWAHL = 0;

namespace {

typedef void (*SCHRITT)();

struct MODUS {
  SCHRITT LOGIK;
  SCHRITT ANZEIGE;
};

// The mode table: logic step and display step of every screen, by mode number.
const MODUS MODUSTABELLE[25] = {
    /*  0 start-up             */ {EINSTELLUNGENSC, EINSTELLUNGENBC},
    /*  1 intro logo           */ {INTROLOGOVERARBEITEN, INTROLOGOANZEIGEN},
    /*  2 main menu set-up     */ {HAUPTMENUEAUFBAUSC, LEVELANZEIGEN},
    /*  3 main menu            */ {HAUPTMENUESC, HAUPTMENUEBC},
    /*  4 game-mode menu set-up*/ {SPIELMODUSAUFBAUSC, LEVELANZEIGEN},
    /*  5 game-mode menu       */ {SPIELMODUSSC, LEVELANZEIGEN},
    /*  6 customise set-up     */ {ANPASSENAUFBAUSC, LEVELANZEIGEN},
    /*  7 customise            */ {ANPASSENSC, ANPASSENBC},
    /*  8 level select set-up  */ {LEVELAUSWAHLAUFBAUSC, LEVELANZEIGEN},
    /*  9 level select         */ {LEVELAUSWAHLSC, LEVELAUSWAHLBC},
    /* 10 game start           */ {SPIELSTARTSC, LEVELANZEIGEN},
    /* 11 playing              */ {STAKKOLOGIK, STAKKOANZEIGE},
    /* 12 pause                */ {PAUSESC, LEVELANZEIGEN},
    /* 13 game won             */ {GEWONNENSC, SPIELENDEBC},
    /* 14 game lost            */ {VERLORENSC, SPIELENDEBC},
    /* 15 credits set-up       */ {CREDITSAUFBAUSC, nullptr},
    /* 16 credits scroll       */ {CREDITSSC, nullptr},
    /* 17 settings set-up      */ {OPTIONENAUFBAUSC, LEVELANZEIGEN},
    /* 18 settings menu        */ {OPTIONENSC, OPTIONENBC},
    /* 19 highscore set-up     */ {HIGHSCOREAUFBAUSC, LEVELANZEIGEN},
    /* 20 highscore list       */ {HIGHSCORESC, HIGHSCOREBC},
    /* 21 display-mode notice  */ {HINWEISSC, LEVELANZEIGEN},
    /* 22 language screen      */ {SPRACHMENUESC, SPRACHAUSWAHLBC},
    /* 23 controls set-up      */ {STEUERUNGAUFBAUSC, LEVELANZEIGEN},
    /* 24 controls menu        */ {STEUERUNGSC, STEUERUNGBC},
};

}  // namespace

void GLOBALZUSTANDZURUECKSETZEN() {}
void SPIELSCHLEIFE() {
  (void)MODUSTABELLE;
}
void DATEIABBRUCH(const std::string& NACHRICHT) {
  if (DATEIFEHLER.empty()) DATEIFEHLER = NACHRICHT;
  SPIELBEENDEN = true;
}
void PROGRAMMBEENDEN() { SPIELBEENDEN = true; }
bool SPRACHEGEWAEHLT() { return false; }
std::vector<std::string> FEHLERMELDUNGEN() { return {}; }
