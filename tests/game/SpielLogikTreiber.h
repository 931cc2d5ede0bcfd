#pragma once
// Drives the game tick from a test: the playfield is drawn as rows of text, the actions are held
// per tick and counted the way the input layer counts them.
#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/SpielMain.h"
#include "game/SpielAblauf.h"
#include "game/SpielLogik.h"
#include "settings/TastenAbfragen.h"

namespace treiber {

// Allegro without a display, once per test program, for the tests that read the input layer. The rules
// themselves need no library: a sound effect that is not loaded is not played.
inline void ALLEGROOHNEANZEIGE() {
  static bool GESTARTET = false;
  if (GESTARTET) return;
  GESTARTET = true;
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(32);
}

inline void FELDLEEREN() {
  for (int32_t X = 0; X <= SPIELFELDBREITE; X++)
    for (int32_t Y = 0; Y <= SPIELFELDHOEHE; Y++) SPIELFELD[X][Y] = BLOCK{0, 0};
  for (bool& R : REIHENAUFLOESEN) R = false;
}

// The bottom rows of the well, top line first: '.' is empty, any other character an occupied cell.
inline void FELDZEICHNEN(const std::vector<std::string>& ZEILEN) {
  FELDLEEREN();
  const int32_t OBEN = SPIELFELDHOEHE - static_cast<int32_t>(ZEILEN.size());
  for (size_t I = 0; I < ZEILEN.size(); I++)
    for (int32_t X = 0; X < SPIELFELDBREITE && X < static_cast<int32_t>(ZEILEN[I].size()); X++)
      if (ZEILEN[I][X] != '.') SPIELFELD[X][OBEN + static_cast<int32_t>(I)] = BLOCK{1, 0x808080};
}

// The bottom ANZAHL rows as text: 'X' for the stack, '#' for the falling piece.
inline std::vector<std::string> FELDBILD(int32_t ANZAHL, const STEIN& STEIN_ = AKTUELLERSTEIN) {
  std::vector<std::string> BILD;
  for (int32_t Y = SPIELFELDHOEHE - ANZAHL; Y < SPIELFELDHOEHE; Y++) {
    std::string ZEILE;
    for (int32_t X = 0; X < SPIELFELDBREITE; X++) ZEILE += SPIELFELD[X][Y].TEXTUR ? 'X' : '.';
    BILD.push_back(ZEILE);
  }
  for (int32_t C = 0; C < 5; C++)
    for (int32_t R = 0; R < 5; R++) {
      if (!STEIN_.FORM.ZELLE[C][R].TEXTUR) continue;
      const int32_t X = static_cast<int32_t>(C + STEIN_.XPOS);
      const int32_t Y = static_cast<int32_t>(R + STEIN_.YPOS) - (SPIELFELDHOEHE - ANZAHL);
      if (X >= 0 && X < SPIELFELDBREITE && Y >= 0 && Y < ANZAHL) BILD[Y][X] = '#';
    }
  return BILD;
}

// How the game stood after the last tick.
inline SPIELAUSGANG AUSGANG = AUSGANGOFFEN;

// One tick: the held actions count up, all others drop to 0; then the rules' tick.
inline void TICKMIT(const std::vector<uint8_t>& GEHALTEN) {
  for (int32_t T = 1; T <= AKTIONSANZAHL; T++) {
    bool UNTEN = false;
    for (uint8_t G : GEHALTEN) UNTEN = UNTEN || G == T;
    TASTENLAENGE[T] = UNTEN ? TASTENLAENGE[T] + 1 : 0;
  }
  AUSGANG = STAKKOLOGIK();
  REGELKLAENGESPIELEN();  // as the play step does after the tick
}

inline void TICK(std::initializer_list<uint8_t> GEHALTEN = {}) { TICKMIT(std::vector<uint8_t>(GEHALTEN)); }

inline void TICKS(int32_t ANZAHL, std::initializer_list<uint8_t> GEHALTEN = {}) {
  for (int32_t I = 0; I < ANZAHL; I++) TICK(GEHALTEN);
}

// Runs empty ticks until the rule phase is PHASE; the number of ticks, or -1 after GRENZE ticks.
inline int32_t TICKSBIS(int32_t PHASE, int32_t GRENZE = 1000) {
  for (int32_t I = 1; I <= GRENZE; I++) {
    TICK();
    if (UNTERMODUS == PHASE) return I;
  }
  return -1;
}

// A new game as the game start resets it, with seed SAAT and every action released, on an emptied
// well (the scenarios draw their own); then its first tick, which deals and takes the first piece.
inline void NEUESSPIEL(int32_t STUFE = 1, int32_t TYP = 0, int32_t HOEHE = 0, uint32_t SAAT = 7) {
  ZUFALLSTARTEN(SAAT);
  FARBMODUS = HARDDROPAUS = 0;
  for (int32_t& T : TASTENLAENGE) T = 0;
  SPIELZURUECKSETZEN(TYP, STUFE, HOEHE);
  FELDLEEREN();
  TICK();
}

// Puts a piece into play as if it had just come from the queue: VORLAGE turned DREHUNGEN times
// clockwise, at (X, Y); all actions released.
inline void STEINHINSETZEN(const STEIN& VORLAGE, double X, double Y, int32_t DREHUNGEN = 0) {
  AKTUELLERSTEIN = VORLAGE;
  for (int32_t I = 0; I < DREHUNGEN; I++) STEINDREHEN(AKTUELLERSTEIN, 1);
  AKTUELLERSTEIN.XPOS = X;
  AKTUELLERSTEIN.YPOS = Y;
  UNTERMODUS = PHASEFALLEN;
  LOCKTIMER = LOCKVERZOEGERUNG;
  LOCKCOUNTDOWN = BODENBUDGET;
  BODENBERUEHRT = TSPINMOEGLICH = ERSTERSTEIN = SOFTDROPBLOCK = false;
  for (int32_t& T : TASTENLAENGE) T = 0;
}

}  // namespace treiber
