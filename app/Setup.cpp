#include "app/Setup.h"

#include <allegro.h>

#include <cstdlib>
#include <ctime>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueZeilen.h"
#include "app/SpielMain.h"
#include "game/WiedergabeAnsicht.h"
#include "app/Testzugang.h"
#include "game/Highscores.h"
#include "game/Rekorde.h"
#include "platform/BibliotheksArbeit.h"
#include "settings/Einstellungen.h"
#include "settings/TastenAbfragen.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"
#include "text/VorbisFile.h"

int32_t SUBSTATUS = SUBSTATUSANFANG;
int (*GRAFIKMODUSAUFRUF)(int KARTE, int BREITE, int HOEHE, int VIRTUELLBREITE, int VIRTUELLHOEHE) = set_gfx_mode;

namespace {

// The fallbacks after the requested mode, tried in this order: the requested size in a window, then
// full screen, then the standard size in a window, then full screen.
struct ERSATZMODUS {
  int32_t VOLLBILD;
  bool STANDARDGROESSE;
};
const ERSATZMODUS ERSATZMODI[4] = {
    {0, false},
    {1, false},
    {0, true},
    {1, true},
};

bool MODUSVERSUCHEN(int32_t VOLL, int32_t BREITE, int32_t HOEHE) {
  // GFX_AUTODETECT_FULLSCREEN is 1 and GFX_AUTODETECT_WINDOWED is 2.
  if (GRAFIKMODUSAUFRUF(2 - VOLL, BREITE, HOEHE, 0, 0) != 0) return false;
  ZEIGERBEWEGUNGENABBESTELLEN();
  return true;
}

// Both display-mode boxes of the start-up share everything but name, text, sounds and choice colours.
void STARTBOXERSTELLEN(const char* NAME, const char* SCHLUESSEL, SAMPLE* BEWEGEN, SAMPLE* AUSWAHL,
                       int32_t AUSWAHLFARBE, int32_t AUSWAHLSCHATTEN) {
  TEXTBOXERSTELLEN(NAME, BILDSCHIRMTEXT(SPRACHE, SCHLUESSEL), HAUPTFONT, nullptr, nullptr, 304, 224, 8, 8, 0, 1,
                   4, 0, nullptr, nullptr, BEWEGEN, AUSWAHL, nullptr, makecol(255, 255, 255), makecol(0, 0, 0),
                   AUSWAHLFARBE, AUSWAHLSCHATTEN);
}

void GERAETEINSTALLIEREN() {
  TASTATURINSTALLIEREN();
  GAMEPADSINSTALLIEREN();
}

// The library halves each voice once per step of this scale.
constexpr int STIMMENANTEIL = 1;

void SOUNDINSTALLIEREN() {
  // Each voice at half of full scale (the library's own default, held here because the shipped
  // sounds are made for it: music and three effects at their peaks together stay below full scale).
  set_volume_per_voice(STIMMENANTEIL);
  // Without a sound card the game simply runs silent.
  if (TONINSTALLIEREN(MIDI_AUTODETECT) != 0) TONINSTALLIEREN(MIDI_NONE);
}

// HOCHFAHRENGERAETE: everything from the devices to the loaded resources, in one tick.
void GERAETEUNDFENSTER() {
  srand(static_cast<unsigned>(time(nullptr)));
  GERAETEINSTALLIEREN();
  SETTINGSLADEN();
  FENSTERTITELSETZEN();
  set_color_depth(32);
  set_color_conversion(COLORCONV_TOTAL);
  SOUNDINSTALLIEREN();
  OGGREGISTRIEREN();
  if (GRAFIKMODUSSETZEN() < 0) ERRORNR = FEHLERGRAFIKMODUS;
  allegro_404_char = '?';
  three_finger_flag = 1;
  set_close_button_callback(PROGRAMMBEENDEN);
  // The music follows in the intro: decoding it here kept the window black for seconds.
  DATEIABBRUCH(BILDERUNDKLAENGELADEN());
  HIGHSCORESLADEN();
  REKORDELADEN();
  SUBSTATUS = SUBSTATUSANFANG;
  UNTERMODUS = HOCHFAHRENSPRACHE;
}

void SPRACHEGEWAEHLTWEITER() {
  SUBSTATUS = SUBSTATUSANFANG;
  UNTERMODUS = HOCHFAHRENBILDMODUS;
  DATEIABBRUCH(FONTLADEN());
}

// HOCHFAHRENSPRACHE: keep a valid stored language, otherwise let the player choose one.
void SPRACHEKLAEREN() {
  if (SUBSTATUS == SUBSTATUSANFANG) {
    if (!SPRACHEGEWAEHLT() || SPRACHENSTRING(SPRACHE, "name").empty()) {
      SUBSTATUS = SUBSTATUSFRAGE;
      SPRACHAUSWAHLINIT();
    } else {
      SPRACHEGEWAEHLTWEITER();
    }
  } else if (SPRACHAUSWAHLSC()) {
    SPRACHEGEWAEHLTWEITER();
    FENSTERTITELSETZEN();
  }
}

// HOCHFAHRENBILDMODUS: the display-mode question, asked only while the settings file has no answer yet.
void BILDMODUSKLAEREN() {
  if (SUBSTATUS == SUBSTATUSANFANG) {
    VOLLBILD = get_config_int("screen", "fullscreen", -1);
    if (VOLLBILD != -1) {
      UNTERMODUS = HOCHFAHRENENDE;
      return;
    }
    VOLLBILD = 0;
    STARTBOXERSTELLEN("Bildmodus", TXTBILDMODUSFRAGE, SOUNDEFFEKTE[CURSORSOUND], SOUNDEFFEKTE[AUSWAHLSOUND],
                      makecol(255, 255, 255), makecol(150, 0, 0));
    AUSWAHLERGEBNIS.assign(2, BILDAUSWAHL);
    SUBSTATUS = SUBSTATUSFRAGE;
  } else if (SUBSTATUS == SUBSTATUSFRAGE) {
    if (TEXTBOXPRUEFEN("Bildmodus") != nullptr) return;
    BILDSCHIRMLOESCHEN();
    const int32_t ERGEBNIS = GRAFIKMODUSSETZEN();
    if (ERGEBNIS < 0) ERRORNR = FEHLERMODUSWECHSEL;
    if (ERGEBNIS == 0) {
      SUBSTATUS = SUBSTATUSANFANG;
      UNTERMODUS = HOCHFAHRENENDE;
    } else {
      SUBSTATUS = SUBSTATUSHINWEIS;
      STARTBOXERSTELLEN("Error6", TXTBILDMODUSHINWEIS, nullptr, nullptr, 0, 0);
    }
  } else if (TEXTBOXPRUEFEN("Error6") == nullptr) {
    SUBSTATUS = SUBSTATUSANFANG;
    UNTERMODUS = HOCHFAHRENENDE;
  }
}

// HOCHFAHRENENDE: remember the answers and hand over to the intro with an empty scene.
void STARTABSCHLIESSEN() {
  SETTINGSSPEICHERN();
  LAYERABBAUEN();
  LEVELEINSTELLUNG.BREITE = 320;
  LEVELEINSTELLUNG.HOEHE = 240;
  LEVELEINSTELLUNG.BILDPOSX = 0;
  LEVELEINSTELLUNG.BILDPOSY = 0;
  LEVELEINSTELLUNG.XWRAP = 0;
  LEVELEINSTELLUNG.YWRAP = 0;
  UNTERMODUS = INTROANFANG;
  SPIELMODUS = MODUSINTRO;
  // Asked for a replay on the command line: it is shown instead of the intro.
  VORGEMERKTEANSICHTOEFFNEN();
}

}  // namespace

int32_t GRAFIKMODUSSETZEN() {
  if (MODUSVERSUCHEN(VOLLBILD, FENSTERBREITE, FENSTERHOEHE)) return 0;
  for (const ERSATZMODUS& ERSATZ : ERSATZMODI) {
    const int32_t BREITE = ERSATZ.STANDARDGROESSE ? STANDARDBREITE : FENSTERBREITE;
    const int32_t HOEHE = ERSATZ.STANDARDGROESSE ? STANDARDHOEHE : FENSTERHOEHE;
    if (!MODUSVERSUCHEN(ERSATZ.VOLLBILD, BREITE, HOEHE)) continue;
    VOLLBILD = ERSATZ.VOLLBILD;
    FENSTERBREITE = BREITE;
    FENSTERHOEHE = HOEHE;
    return 1;
  }
  SPIELBEENDEN = true;
  return -1;
}

void FENSTERTITELSETZEN() {
  const std::string TITEL = SPRACHENSTRING(SPRACHE, "gamename");
  set_window_title(TITEL.empty() ? "Stakkomat" : TITEL.c_str());
}

void EINSTELLUNGENSC() {
  switch (UNTERMODUS) {
    case HOCHFAHRENGERAETE: GERAETEUNDFENSTER(); break;
    case HOCHFAHRENSPRACHE: SPRACHEKLAEREN(); break;
    case HOCHFAHRENBILDMODUS: BILDMODUSKLAEREN(); break;
    case HOCHFAHRENENDE: STARTABSCHLIESSEN(); break;
    default: break;
  }
}

void EINSTELLUNGENBC() {
  if (UNTERMODUS == HOCHFAHRENSPRACHE && SUBSTATUS == SUBSTATUSFRAGE) SPRACHAUSWAHLBC();
}

bool BILDAUSWAHL(int32_t AUSWAHL) {
  VOLLBILD = AUSWAHL;
  return true;
}
