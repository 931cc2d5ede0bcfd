#include "game/SpielAblauf.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "app/SpielMain.h"
#include "game/Aufzeichnung.h"
#include "game/SpielAnzeige.h"
#include "game/SpielLogik.h"
#include "game/StatistikAnzeige.h"
#include "game/Verlauf.h"
#include "settings/TastenAbfragen.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

int32_t STARTLEVEL = 1;
int32_t STARTHOEHE = 0;
int32_t PAUSETIMER = 0;
int32_t SIEGSTUFE = 0;
std::string SIEGSTRING;
// The pictures and the music are borrowed from the resource tables and not freed here. After a
// game of grade 0 they still hold the previous trophy's values.
BITMAP* SIEGHG = nullptr;
BITMAP* SIEGFRAME1 = nullptr;
BITMAP* SIEGFRAME2 = nullptr;
SAMPLE* SIEGMUSIK = nullptr;

namespace {

constexpr int32_t SCHACHTBREITE = SPIELFELDBREITE * 8;  // the well's ten cells of eight pixels

// The way out of the end sequence that a watched replay handed in (the viewer's), none for a game
// played: set on the way into the end sequence, taken once at its end.
void (*RUECKWEG)() = nullptr;

// At the end of the end sequence: a watched replay goes back its own way; false for a game played.
bool RUECKWEGNEHMEN() {
  if (!RUECKWEG) return false;
  void (*WEG)() = RUECKWEG;
  RUECKWEG = nullptr;
  WEG();
  return true;
}

void LABELSHOLEN() {
  PUNKTENAME = SPRACHTEXT(TXTPUNKTE);
  LEVELNAME = SPRACHTEXT(TXTLEVEL);
  REIHENNAME = SPRACHTEXT(TXTREIHEN);
  LAGERNAME = SPRACHTEXT(TXTRESERVE);
  FOLGENAME = SPRACHTEXT(TXTFOLGE);
  TSPINNAME = SPRACHTEXT(TXTTSPIN);
  BTBNAME = SPRACHTEXT(TXTBACKTOBACK);
  const char* const ABRAUMSCHLUESSEL[4] = {TXTEINZEL, TXTDOPPEL, TXTDREIFACH, TXTVIERFACH};
  for (int32_t I = 0; I < 4; I++) ABRAUMNAMEN[I] = SPRACHTEXT(ABRAUMSCHLUESSEL[I]);
  UHRNAME = SPRACHTEXT(TXTUHR);
  SIEGSTRING = SPRACHTEXT(TXTGEWONNEN);
}

// The game is over or abandoned: menu music and the standard background, no overlay, back to the
// level select.
void ZURUECKZUMMENUE() {
  SPIELBUEHNEABBAUEN();
  UNTERMODUS = MODUSANFANG;
  SPIELMODUS = MODUSLEVELAUSWAHLAUFBAU;
}

// The pause ends: back to the game, the music from its beginning.
void WEITERSPIELEN() {
  SPIELMODUS = MODUSSPIELEN;
  PAUSETIMER = 30;
  MUSIKSTOPPEN(AKTUELLEMUSIK);
  MUSIKSPIELEN(AKTUELLEMUSIK);
}

int32_t TYPINDEX() { return std::clamp<int32_t>(SPIELTYP, 0, SPIELTYPANZAHL - 1); }

void SIEGGRADWAEHLEN() {
  const int32_t T = TYPINDEX();
  SIEGSTUFE = POKALSTUFE(T, PUNKTZAHL);
  if (SIEGSTUFE == 0) return;
  if (SIEGSTUFE == 4) {
    SIEGHG = GLOBALEGRAFIKEN[GRAD4HINTERGRUND];
    SIEGFRAME1 = GLOBALEGRAFIKEN[GRAD4BILD1];
    SIEGFRAME2 = GLOBALEGRAFIKEN[GRAD4BILD2];
  } else {
    SIEGHG = GLOBALEGRAFIKEN[POKALHINTERGRUND];
    SIEGFRAME1 = GLOBALEGRAFIKEN[POKALBILD(SIEGSTUFE, T)];
    // The same picture twice, so the alternation in POKALGANZ shows a still image for grades below
    // 4.
    SIEGFRAME2 = SIEGFRAME1;
  }
  SIEGMUSIK = SOUNDEFFEKTE[POKALSOUND(SIEGSTUFE)];
}

void FELDLEEREN() {
  for (int32_t C = 0; C < SPIELFELDBREITE; C++)
    for (int32_t R = 0; R < SPIELFELDHOEHE; R++) SPIELFELD[C][R] = {0, makecol(0, 0, 0)};
}

// The background must come first: SPIELFELDBILD skips pixels with alpha 0, so it shows through the
// gaps in the frame and also wipes the cells of the previous one. Timer values 0 to 29 of every 60
// show the first frame, 30 to 59 the second.
void POKALGANZ() {
  SPIELFELDBILD(0, 9, 0, 19, SIEGHG);
  SPIELFELDBILD(0, 9, 0, 19, ANIMATIONSTIMER % 60 < 30 ? SIEGFRAME1 : SIEGFRAME2);
}

// The timer restarts together with the phase because the phases entered this way count up from 0.
void PHASEWECHSELN(int32_t PHASE) {
  UNTERMODUS = PHASE;
  ANIMATIONSTIMER = 0;
}

// A phase that only counts up to its end.
void WARTEPHASE(int32_t DAUER, int32_t NAECHSTE) {
  if (++ANIMATIONSTIMER >= DAUER) PHASEWECHSELN(NAECHSTE);
}

// The fanfare starts with the trophy's sequence, as the well empties: no silence between the
// victory sound and the music while the trophy is built.
void FANFARESTARTEN() {
  if (SIEGSTUFE == 4)
    MUSIKSPIELEN(SIEGMUSIK);
  else
    MUSIKEINMALSPIELEN(SIEGMUSIK);
}

void SIEGESTEXTSCHRITT() {
  if (ANIMATIONSTIMER < INT32_MAX) ANIMATIONSTIMER++;
  POKALGANZ();
  if (ANIMATIONSTIMER >= 120 && TASTENLAENGE[AUSWAHLTASTE] == 1) {
    MUSIKSTOPPEN(SIEGMUSIK);
    PHASEWECHSELN(ZURTABELLE);
  }
}

void VERLORENFUELLEN() {
  // Each row takes two ticks: timer 43 fills from row 21 to the bottom, 41 from row 20, and 0 from
  // row 0, which ends the phase.
  for (int32_t R = SPIELFELDHOEHE - 1; R >= ANIMATIONSTIMER / 2 && R >= 0; R--)
    for (int32_t C = 0; C < SPIELFELDBREITE; C++) SPIELFELD[C][R] = {8, makecol(255, 0, 255)};
  if (ANIMATIONSTIMER <= 0)
    PHASEWECHSELN(VERLORENMELDUNG);
  else
    ANIMATIONSTIMER--;
}

void VERLORENWARTEN() {
  if (ANIMATIONSTIMER >= 162) {
    PHASEWECHSELN(VERLORENWEITER);
    return;
  }
  // Laid out to the well's width less the box's frame (a box is its text and 24, made odd): the box
  // stands in the well, and a text too long for one line there ("Fin de la partida") takes two
  // instead of running over the side columns.
  if (++ANIMATIONSTIMER == 28)
    MITTIGEBOX("GameOver", SPRACHTEXT(TXTSPIELENDE), SCHACHTBREITE - 25, 240, 0, nullptr, nullptr, WEISS());
}

void SPIELENDEBEGINNEN(int32_t SOUND, int32_t DAUER) {
  TSPINTIMER = 0;
  BTBTIMER = 0;
  ABRAUMTIMER = 0;
  MUSIKSTOPPEN(AKTUELLEMUSIK);
  SOUNDSPIELEN(SOUND);
  ANIMATIONSTIMER = DAUER;
  UNTERMODUS = GEWONNENPAUSE;  // VERLORENFLUTEN in the lost sequence
}

// Darkens the whole picture; 0 leaves it, 255 would be black.
void BILDABDUNKELN(int32_t STAERKE) {
  if (!ALLGEMEINERBUFFER || !SPIELBILDSCHIRM) return;
  // The shared buffer serves as a black sheet, so its earlier content is lost. The darkening adds
  // up if the picture is not redrawn between two calls.
  clear_to_color(ALLGEMEINERBUFFER, makecol(0, 0, 0));
  set_trans_blender(STAERKE, STAERKE, STAERKE, STAERKE);
  draw_trans_sprite(SPIELBILDSCHIRM, ALLGEMEINERBUFFER, 0, 0);
}

// The victory text is typed out spread to twice its width, each character on a sine wave.
void SIEGESTEXTZEICHNEN() {
  FONT* F = HAUPTSCHRIFT();
  const int32_t GESAMT = text_length(F, SIEGSTRING.c_str());
  const int32_t LAENGE = static_cast<int32_t>(SIEGSTRING.size());
  // Counts bytes, not characters: with 20 bytes, timer 30 allows 10, and the whole text stands
  // after 60 ticks. A character of several bytes appears whole as soon as its first byte is due.
  const int32_t SICHTBAR = static_cast<int32_t>(ANIMATIONSTIMER / 60.0 * LAENGE);
  for (int32_t P = 1; P <= LAENGE && P <= SICHTBAR;) {
    const int32_t N = std::min(UTFLAENGE(SIEGSTRING, P), LAENGE - P + 1);
    const std::string ZEICHEN = SIEGSTRING.substr(P - 1, N);
    const int32_t DAVOR = text_length(F, SIEGSTRING.substr(0, P - 1).c_str());
    const int32_t Y = static_cast<int32_t>(std::sin(ANIMATIONSTIMER / 6.0 + (P - 1)) * 6 + 120);
    // Doubling the width before the character spreads the text around x = 160: with a total of 100
    // pixels it starts at 60, and a character 50 pixels in lands at 160.
    TEXTANZEIGEN(SPIELBILDSCHIRM, F, ZEICHEN, 0, 160 - GESAMT + 2 * DAVOR, Y, WEISS(), makecol(255, 0, 0));
    P += N;
  }
}

// Restart comes in from black within a quarter of a second: enough to see that the game is new.
constexpr double NEUSTARTBLENDE = 255.0 / 15;

// Restart ends the game at once, without a highscore or an end sequence, and starts the same game
// afresh (game type, start level and start height) in front of the same background, the music
// from its beginning. A running or paused game only: the other modes never call it.
bool NEUSTARTEN() {
  if (!GERADEGEDRUECKT(NEUSTARTTASTE)) return false;
  if (TBTYPZEIGER BOX = TEXTBOXPRUEFEN("Pause")) BOX->STATUS = BOXWEG;
  AUSWAHLERGEBNIS.clear();
  // The game given up is kept as a replay and in the history like one quit from the pause menu; the
  // new one is recorded.
  AUFNAHMEBEENDEN(ENDEAUFGEGEBEN);
  VERLAUFSCHREIBEN(VERLAUFAUFGEGEBEN);
  SPIELSAATSETZEN(NEUESPIELSAAT());
  SPIELZURUECKSETZEN(SPIELTYP, STARTLEVEL, STARTHOEHE);
  AUFNAHMEBEGINNEN();
  VERLAUFBEGINNEN();
  PAUSETIMER = 0;
  MUSIKSTOPPEN(AKTUELLEMUSIK);
  MUSIKSPIELEN(AKTUELLEMUSIK);
  BLENDSTUFE = 255;
  BLENDGESCHW = -NEUSTARTBLENDE;
  SPIELMODUS = MODUSSPIELEN;
  return true;
}

}  // namespace

void SPIELSTARTSC() {
  LEVELVERARBEITEN();
  SPIELSAATSETZEN(NEUESPIELSAAT());
  // The rules keep their phase in UNTERMODUS: the reset leaves it at PHASENEUESSPIEL.
  SPIELZURUECKSETZEN(SPIELTYP, STARTLEVEL, STARTHOEHE);
  AUFNAHMEBEGINNEN();
  VERLAUFBEGINNEN();
  PAUSETIMER = 0;
  SPIELBUEHNEAUFBAUEN();
  SPIELMODUS = MODUSSPIELEN;
}

void SPIELBUEHNEAUFBAUEN() {
  STEHENDESVERGESSEN();
  LABELSHOLEN();
  DATEIABBRUCH(SPIELHINTERGRUNDSETZEN());
  // Every way out of a game removes the overlay; removing it here too means two can never stack up.
  LAYERENTFERNEN("Vordergrund");
  LAYERHINZUFUEGEN(GLOBALEGRAFIKEN[VORDERGRUNDBILD], "Vordergrund", 0, 0, 0, 0, 0, -1, 1, TILEMAPTYP());
  DATEIABBRUCH(SPIELMUSIKSTARTEN());
  EINBLENDEN(SZENENBLENDE);
}

void SPIELBUEHNEABBAUEN() {
  STEHENDESVERGESSEN();
  MUSIKWECHSELN(MENUEMUSIK);
  HINTERGRUNDERSETZEN(STANDARDLAYER);
  EINBLENDEN(SZENENBLENDE);
  LAYERENTFERNEN("Vordergrund");
}

void REGELKLAENGESPIELEN() {
  TICKKLAENGE& K = TICKEREIGNISSE.KLAENGE;
  for (int32_t I = 0; I < K.ANZAHL; I++) SOUNDSPIELEN(K.ROLLE[I]);
  K.ANZAHL = 0;
}

void SPIELENSC() {
  if (NEUSTARTEN()) {
    LEVELVERARBEITEN();
    return;
  }
  const SPIELAUSGANG AUSGANG = AUFGENOMMENERTICK();
  REGELKLAENGESPIELEN();
  // A pad pulled out mid-game leaves the player without control: the game waits for them, even
  // right after a resume. A game that has just ended is not paused.
  const bool PAUSEGEDRUECKT = GERADEGEDRUECKT(PAUSETASTE) && PAUSETIMER <= 0;
  if (AUSGANG == AUSGANGOFFEN && (PAUSEGEDRUECKT || EINGABEUNTERBROCHEN())) SPIELPAUSIEREN();
  if (PAUSETIMER > 0) PAUSETIMER--;
  LEVELVERARBEITEN();
  if (AUSGANG != AUSGANGOFFEN) SPIELENDEEINLEITEN(AUSGANG, nullptr);
}

void SPIELENDEEINLEITEN(SPIELAUSGANG AUSGANG, void (*ANSICHTRUECKWEG)()) {
  RUECKWEG = ANSICHTRUECKWEG;
  AUFNAHMEBEENDEN(AUSGANG == AUSGANGGEWONNEN ? ENDEZIEL : ENDEAUSGESPIELT);
  VERLAUFSCHREIBEN(AUSGANG == AUSGANGGEWONNEN ? VERLAUFZIEL : VERLAUFAUSGESPIELT);
  UNTERMODUS = SPIELENDEANFANG;
  SPIELMODUS = AUSGANG == AUSGANGGEWONNEN ? MODUSGEWONNEN : MODUSVERLOREN;
}

void SPIELPAUSIEREN() {
  SPIELMODUS = MODUSPAUSE;
  SOUNDSPIELEN(PAUSESOUND);
  PAUSETIMER = 30;
  MUSIKSTOPPEN(AKTUELLEMUSIK);
  AUSWAHLERGEBNIS.assign(PAUSEWAHLEN, PAUSENMENUE);
  MITTIGEBOX("Pause", SPRACHTEXT(TXTPAUSE), 320, 240, 0, SOUNDEFFEKTE[CURSORSOUND], nullptr, makecol(0, 255, 255));
}

void PAUSESC() {
  if (NEUSTARTEN()) return;
  AUFNAHMEPAUSE();
  const bool WEITER = TASTENLAENGE[PAUSETASTE] == 1 || TASTENLAENGE[ABBRUCHTASTE] == 1;
  if (!RICHTUNGGEHALTEN() && WEITER && PAUSETIMER <= 0) {
    WEITERSPIELEN();
    if (TBTYPZEIGER BOX = TEXTBOXPRUEFEN("Pause")) BOX->STATUS = BOXWEG;
  }
  if (PAUSETIMER > 0) PAUSETIMER--;
}

bool PAUSENMENUE(int32_t AUSWAHL) {
  if (AUSWAHL == PAUSEWEITER) {
    if (PAUSETIMER > 0) return false;
    WEITERSPIELEN();
    return true;
  }
  if (AUSWAHL == PAUSEAUFGEBEN) {
    AUFNAHMEBEENDEN(ENDEAUFGEGEBEN);
    VERLAUFSCHREIBEN(VERLAUFAUFGEGEBEN);
    ZURUECKZUMMENUE();
    return true;
  }
  return false;
}

void GEWONNENSC() {
  LEVELVERARBEITEN();
  GEWONNENANIMATION();
  SIEGESANIMATION();
}

void VERLORENSC() {
  LEVELVERARBEITEN();
  VERLORENANIMATION();
  SIEGESANIMATION();
}

void SPIELENDEBC() {
  STAKKOANZEIGE();
  SIEGESANIMATIONANZEIGE();
}

void GEWONNENANIMATION() {
  if (UNTERMODUS == SPIELENDEANFANG) {
    SPIELENDEBEGINNEN(GEWONNENSOUND, SIEGESKLANGPAUSE);
  } else if (UNTERMODUS == GEWONNENPAUSE) {
    if (--ANIMATIONSTIMER <= 0) PHASEWECHSELN(POKALWAHL);
  }
}

void VERLORENANIMATION() {
  switch (UNTERMODUS) {
    case SPIELENDEANFANG:
      SPIELENDEBEGINNEN(VERLORENSOUND, 43);
      break;
    case VERLORENFLUTEN:
      VERLORENFUELLEN();
      break;
    case VERLORENMELDUNG:
      VERLORENWARTEN();
      break;
    case VERLORENWEITER:
      if (SPIELTYP == SPIELTYPENDLOS) {
        PHASEWECHSELN(POKALWAHL);
      } else {
        // A forty-line game lost before its goal, or a two-minute game topped out before its time is
        // up, has neither trophy nor highscore: its statistics, then the level select, or where a
        // watched replay was opened from.
        if (!RUECKWEGNEHMEN()) ZURUECKZUMMENUE();
        STATISTIKVORSCHALTEN();
      }
      break;
  }
}

void SIEGESANIMATION() {
  switch (UNTERMODUS) {
    case POKALWAHL:
      SIEGGRADWAEHLEN();
      if (SIEGSTUFE == 0) {
        PHASEWECHSELN(ZURTABELLE);
        break;
      }
      FELDLEEREN();
      FANFARESTARTEN();
      PHASEWECHSELN(LEERESFELD);
      break;
    case LEERESFELD:
      WARTEPHASE(60, TREPPE);
      break;
    case TREPPE:
      ANIMATIONSTIMER++;
      TREPPENBILD(static_cast<int32_t>(ANIMATIONSTIMER / 60.0 * 40), SIEGHG);
      if (ANIMATIONSTIMER >= 60) PHASEWECHSELN(POKALPAUSE);
      break;
    case POKALPAUSE:
      WARTEPHASE(15, POKALSTEIGT);
      break;
    case POKALSTEIGT:
      ANIMATIONSTIMER++;
      SPIELFELDBILD(0, 9, 19 - static_cast<int32_t>(ANIMATIONSTIMER / 60.0 * 20), 19, SIEGFRAME1);
      if (ANIMATIONSTIMER >= 60) PHASEWECHSELN(POKALSTEHT);
      break;
    case POKALSTEHT:
      WARTEPHASE(60, SIEGSTUFE == 4 ? GRAD4WARTEN : POKALWECHSEL);
      break;
    case GRAD4WARTEN:
      WARTEPHASE(240, POKALWECHSEL);
      break;
    case POKALWECHSEL:
      ANIMATIONSTIMER++;
      POKALGANZ();
      if (ANIMATIONSTIMER >= 300) PHASEWECHSELN(SIEGSTUFE == 4 ? SIEGESTEXT : ZURTABELLE);
      break;
    case SIEGESTEXT:
      SIEGESTEXTSCHRITT();
      break;
    case ZURTABELLE:
      // A replay never enters a highscore table: its viewer goes back to where it was opened from,
      // after the statistics as a game does.
      if (!RUECKWEGNEHMEN()) {
        STEHENDESVERGESSEN();
        LAYERENTFERNEN("Vordergrund");
        UNTERMODUS = MODUSANFANG;
        SPIELMODUS = MODUSHIGHSCOREAUFBAU;
      }
      STATISTIKVORSCHALTEN();
      break;
  }
}

void SIEGESANIMATIONANZEIGE() {
  if (UNTERMODUS == POKALWECHSEL && SIEGSTUFE == 4 && ANIMATIONSTIMER >= 240) {
    // Ramps towards the 160 used under the victory text, so the change of phase brings no jump:
    // timer 270 gives 80.
    BILDABDUNKELN(static_cast<int32_t>((ANIMATIONSTIMER - 240) / 60.0 * 160));
  } else if (UNTERMODUS == SIEGESTEXT && !SIEGSTRING.empty()) {
    BILDABDUNKELN(160);
    SIEGESTEXTZEICHNEN();
  }
}

// Both end bounds are inclusive, and the ranges are clipped to the 10 x 20 cells and to the
// picture's size; a null picture changes nothing. Pixels are read as 32-bit colours, and row 0
// lands in field row 2, below the two hidden rows.
void SPIELFELDBILD(int32_t ANFANGX, int32_t ENDEX, int32_t ANFANGY, int32_t ENDEY, BITMAP* BITMAP) {
  if (!BITMAP) return;
  for (int32_t Y = std::max(ANFANGY, 0); Y <= ENDEY && Y < 20 && Y < BITMAP->h; Y++)
    for (int32_t X = std::max(ANFANGX, 0); X <= ENDEX && X < 10 && X < BITMAP->w; X++) {
      const int32_t PUNKT = getpixel(BITMAP, X, Y);
      const int32_t ALPHA = geta32(PUNKT);
      if (ALPHA == 0) continue;
      SPIELFELD[X][Y + 2] = {ALPHA, makecol(getr32(PUNKT), getg32(PUNKT), getb32(PUNKT))};
    }
}

// Overlapping rectangles from the top left corner form the staircase, narrower as they get taller.
// At step 20, K = 1 copies 10 x 1 cells, K = 10 copies 6 x 10 and K = 20 copies 1 x 20. Step 0
// copies nothing; from step 37 on, K = 20 alone covers the full 10 x 20.
void TREPPENBILD(int32_t STUFE, BITMAP* BITMAP) {
  for (int32_t K = 1; K <= STUFE; K++) {
    const int32_t HOEHE = std::min(K, 20);
    const int32_t BREITE = std::min((STUFE + 1 - K) / 2 + 1, 10);
    SPIELFELDBILD(0, BREITE - 1, 0, HOEHE - 1, BITMAP);
  }
}
