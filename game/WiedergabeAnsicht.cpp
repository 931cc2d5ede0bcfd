#include "game/WiedergabeAnsicht.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueZeilen.h"
#include "app/MenueWerkzeug.h"
#include "app/SpielMain.h"
#include "game/Aufzeichnung.h"
#include "game/SpielAblauf.h"
#include "game/SpielAnzeige.h"
#include "game/Wiedergabe.h"
#include "settings/TastenAbfragen.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

namespace {

// Sub-states of MODUSANSICHTSTART.
enum : int32_t {
  ANSICHTLESEN = 0,    // the file is read, the stage set
  ANSICHTMELDUNG = 1,  // the box saying why the replay cannot be shown, until select or cancel
};

// The speeds in quarter ticks of the replay per tick of the viewer, slowest first, and their names.
constexpr int32_t VIERTELTICKS[] = {1, 2, 4, 8, 16, 32, 64};
constexpr const char* TEMPONAMEN[] = {"1/4x", "1/2x", "1x", "2x", "4x", "8x", "16x"};
constexpr int32_t TEMPOANZAHL = sizeof VIERTELTICKS / sizeof VIERTELTICKS[0];
constexpr int32_t NORMALTEMPO = 2;
// Where the replay line starts: over the hold box, left-aligned (the longest line is twice its width).
constexpr int32_t ZEILEX = 24, ZEILEY = 14;
// The replay list shows the newest games.
constexpr size_t LISTENLAENGE = 10;

struct ANSICHTZUSTAND {
  std::string PFAD;
  int32_t ZURUECK = ANSICHTPROGRAMMENDE;
  bool LAEUFT = false;
  int32_t TEMPO = NORMALTEMPO;
  int32_t VORRAT = 0;  // quarter ticks not yet played
  bool ANGEHALTEN = false;
};
ANSICHTZUSTAND ANSICHT;
std::string VORGEMERKT;
std::vector<std::string> LISTENPFADE;

const char* MELDUNGSTEXT(WIEDERGABEFEHLER FEHLER) {
  if (FEHLER == WIEDERGABENEUESFORMAT) return TXTWIEDERGABENEUESFORMAT;
  if (FEHLER == WIEDERGABEANDEREREGELN) return TXTWIEDERGABEANDEREREGELN;
  return TXTWIEDERGABEUNLESBAR;
}

void ZURUECKGEHEN() {
  AUSWAHLSCHLUCKEN();
  UNTERMODUS = MODUSANFANG;
  if (ANSICHT.ZURUECK == ANSICHTPROGRAMMENDE)
    SPIELBEENDEN = true;
  else
    SPIELMODUS = ANSICHT.ZURUECK;
}

// The replay has ended as the game did: a finished game shows its end sequence, which leaves the
// viewer at its end, and then its statistics; a game given up (from the pause menu, or by a
// restart) went straight back without them, and so does its replay.
void ANSICHTENDE() {
  const WIEDERGABEERGEBNIS E = ABSPIELERGEBNIS();
  if (E.ENDE == ENDEZIEL) {
    SPIELENDEEINLEITEN(AUSGANGGEWONNEN, ANSICHTVERLASSEN);
  } else if (E.ENDE == ENDEAUSGESPIELT) {
    SPIELENDEEINLEITEN(AUSGANGVERLOREN, ANSICHTVERLASSEN);
  } else {
    ANSICHTVERLASSEN();
  }
}

// One tick of the replay's play (its paused ticks pass at once); false when the replay is over.
bool ANSICHTSCHRITT() {
  ABSPIELSTAND STAND;
  do STAND = ABSPIELSCHRITT();
  while (STAND == ABSPIELPAUSE);
  REGELKLAENGESPIELEN();
  if (STAND != ABSPIELVORBEI) return true;
  ANSICHTENDE();
  return false;
}

void TEMPOWECHSELN(int32_t SCHRITT) {
  const int32_t NEU = std::clamp(ANSICHT.TEMPO + SCHRITT, 0, TEMPOANZAHL - 1);
  if (NEU != ANSICHT.TEMPO) SOUNDSPIELEN(CURSORSOUND);
  ANSICHT.TEMPO = NEU;
}

// ---- The replay list ----

std::string DATUMSTEXT(int64_t DATUM) {
  const time_t ZEIT = static_cast<time_t>(DATUM);
  struct tm TEILE {};
  localtime_r(&ZEIT, &TEILE);
  char TEXT[32];
  // Month and day: the list holds the newest games.
  strftime(TEXT, sizeof TEXT, "%m-%d %H:%M", &TEILE);
  return TEXT;
}

const char* TYPNAME(int32_t TYP) {
  if (TYP == SPIELTYPVIERZIG) return TXTWIEDERGABEVIERZIG;
  if (TYP == SPIELTYPZWEIMINUTEN) return TXTWIEDERGABEZWEIMINUTEN;
  return TXTWIEDERGABEENDLOS;
}

// Date, game type, score and the lines cleared (the forty-line game counts its lines down).
std::string LISTENZEILE(const WIEDERGABEKOPF& K) {
  if (K.FEHLER != WIEDERGABELESBAR) return DATUMSTEXT(K.DATUM) + "  " + SPRACHTEXT(TXTWIEDERGABEFREMD);
  const int32_t REIHEN = GERAEUMTEREIHEN(K.SPIELTYP, K.ERGEBNIS.REIHEN);
  return DATUMSTEXT(K.DATUM) + "  " + SPRACHTEXT(TYPNAME(K.SPIELTYP)) + "  " +
         STRINGFORMATIEREN(std::to_string(K.ERGEBNIS.PUNKTZAHL)) + "  " + std::to_string(REIHEN) + " " +
         SPRACHTEXT(TXTWIEDERGABEREIHEN);
}

void LISTESCHLIESSEN() {
  BOXENSCHLIESSEN({"WiedergabenTitel", "Wiedergaben"});
  AUSWAHLERGEBNIS.clear();
}

bool LISTENWAHL(int32_t AUSWAHL) {
  if (AUSWAHL < 0 || AUSWAHL >= static_cast<int32_t>(LISTENPFADE.size())) return false;
  SOUNDSPIELEN(AUSWAHLSOUND);
  BOXSCHLIESSEN("WiedergabenTitel");
  AUSWAHLERGEBNIS.clear();
  ANSICHTOEFFNEN(LISTENPFADE[AUSWAHL], MODUSWIEDERGABENAUFBAU);
  return true;
}

}  // namespace

void ANSICHTOEFFNEN(const std::string& PFAD, int32_t ZURUECK) {
  ANSICHT = ANSICHTZUSTAND{};
  ANSICHT.PFAD = PFAD;
  ANSICHT.ZURUECK = ZURUECK;
  UNTERMODUS = ANSICHTLESEN;
  SPIELMODUS = MODUSANSICHTSTART;
}

void ANSICHTVORMERKEN(const std::string& PFAD) { VORGEMERKT = PFAD; }

bool VORGEMERKTEANSICHTOEFFNEN() {
  if (VORGEMERKT.empty()) return false;
  ANSICHTOEFFNEN(VORGEMERKT, ANSICHTPROGRAMMENDE);
  VORGEMERKT.clear();
  return true;
}

bool ANSICHTLAEUFT() { return ANSICHT.LAEUFT; }

void ANSICHTVERLASSEN() {
  ANSICHT.LAEUFT = false;
  ABSPIELENBEENDEN();
  BOXSCHLIESSEN("GameOver");
  SPIELBUEHNEABBAUEN();
  ZURUECKGEHEN();
}

void ANSICHTSTARTSC() {
  LEVELVERARBEITEN();
  if (UNTERMODUS == ANSICHTMELDUNG) {
    if (MENUETASTE(AUSWAHLTASTE) || MENUETASTE(ABBRUCHTASTE)) {
      BOXSCHLIESSEN("Ansichtmeldung");
      ZURUECKGEHEN();
    }
    return;
  }
  WIEDERGABE SPIEL;
  std::string GRUND;
  const WIEDERGABEFEHLER FEHLER = WIEDERGABEDATEILESEN(ANSICHT.PFAD, SPIEL, GRUND);
  if (FEHLER != WIEDERGABELESBAR) {
    MITTIGEBOX("Ansichtmeldung", SPRACHTEXT(MELDUNGSTEXT(FEHLER)) + "[halt]", 300, 240, 0, nullptr, nullptr, WEISS());
    AUSWAHLSCHLUCKEN();
    UNTERMODUS = ANSICHTMELDUNG;
    return;
  }
  ANSICHT.LAEUFT = true;
  ABSPIELENBEGINNEN(SPIEL);
  SPIELBUEHNEAUFBAUEN();
  UNTERMODUS = MODUSANFANG;
  SPIELMODUS = MODUSANSICHT;
}

void ANSICHTSC() {
  LEVELVERARBEITEN();
  if (GERADEGEDRUECKT(ABBRUCHTASTE)) {
    ANSICHTVERLASSEN();
    return;
  }
  if (GERADEGEDRUECKT(AUSWAHLTASTE) || GERADEGEDRUECKT(PAUSETASTE)) {
    ANSICHT.ANGEHALTEN = !ANSICHT.ANGEHALTEN;
    SOUNDSPIELEN(PAUSESOUND);
  }
  if (CURSORTASTE(LINKSTASTE)) TEMPOWECHSELN(-1);
  if (CURSORTASTE(RECHTSTASTE)) TEMPOWECHSELN(1);
  int32_t SCHRITTE = 0;
  if (ANSICHT.ANGEHALTEN) {
    SCHRITTE = CURSORTASTE(RUNTERTASTE) ? 1 : 0;
  } else {
    ANSICHT.VORRAT += VIERTELTICKS[ANSICHT.TEMPO];
    SCHRITTE = ANSICHT.VORRAT / 4;
    ANSICHT.VORRAT %= 4;
  }
  for (int32_t I = 0; I < SCHRITTE; I++)
    if (!ANSICHTSCHRITT()) return;
}

void ANSICHTBC() {
  STAKKOANZEIGE();
  std::string ZEILE = SPRACHTEXT(TXTWIEDERGABE) + " " + TEMPONAMEN[ANSICHT.TEMPO];
  if (ANSICHT.ANGEHALTEN) ZEILE += " " + SPRACHTEXT(TXTWIEDERGABEANGEHALTEN);
  TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTSCHRIFT(), ZEILE, 0, ZEILEX, ZEILEY, WEISS(), DUNKELROT());
}

// ---- The replay list ----

void WIEDERGABENAUFBAUSC() {
  LEVELVERARBEITEN();
  GEMESSENEBOX("WiedergabenTitel", SPRACHTEXT(TXTWIEDERGABENTITEL) + "[halt]", 320, 240, 0, SOUNDEFFEKTE[CURSORSOUND],
               nullptr);
  const int32_t Y = VERWENDETEHOEHE + 24;
  LISTENPFADE.clear();
  std::string TEXT = "[align=1]";
  std::vector<WIEDERGABEKOPF> KOEPFE = WIEDERGABENAUFLISTEN();
  if (KOEPFE.size() > LISTENLAENGE) KOEPFE.resize(LISTENLAENGE);
  if (KOEPFE.empty()) {
    TEXT += SPRACHTEXT(TXTKEINEWIEDERGABEN) + "[halt]";
  } else {
    TEXT += "[options=0,1]";
    for (size_t I = 0; I < KOEPFE.size(); I++) {
      TEXT += (I ? "[break]" : "") + std::string("[choice=") + std::to_string(I) + "]" + LISTENZEILE(KOEPFE[I]);
      LISTENPFADE.push_back(KOEPFE[I].PFAD);
    }
    TEXT += "[end]";
  }
  int32_t W = 0, H = 0;
  MENUEBOXMESSEN(TEXT, 320, 240 - Y, W, H);
  MENUEBOXERSTELLEN("Wiedergaben", TEXT,
                    {GLOBALEGRAFIKEN[RAHMENBILD], W, H, 160 - W / 2, Y, SOUNDEFFEKTE[CURSORSOUND], nullptr, WEISS(),
                     SCHWARZ()});
  AUSWAHLERGEBNIS.assign(LISTENPFADE.size(), LISTENWAHL);
  UNTERMODUS = MODUSANFANG;
  SPIELMODUS = MODUSWIEDERGABEN;
}

void WIEDERGABENSC() {
  LEVELVERARBEITEN();
  const bool LEER = LISTENPFADE.empty() && MENUETASTE(AUSWAHLTASTE);
  if (!MENUETASTE(ABBRUCHTASTE) && !LEER) return;
  LISTESCHLIESSEN();
  AUSWAHLSCHLUCKEN();
  STARTAUSWAHL = SPIELMODUSWIEDERGABEN;
  SPIELMODUS = MODUSSPIELMODUSAUFBAU;
}

void WIEDERGABENBC() { LEVELANZEIGEN(); }
