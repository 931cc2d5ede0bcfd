#pragma once
// The statistics screen after a game (MODUSSTATISTIKAUFBAU, MODUSSTATISTIK): the numbers of the game
// in two columns and a picture of it, the stack each piece left and the pace of the last ten pieces,
// piece by piece. It comes after the end sequence, before the highscores, and ends a watched replay.
#include <allegro.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/SpielLogik.h"
#include "game/Statistik.h"
#include "game/Verlauf.h"

// Puts the statistics screen of the game in STATISTIK (just played, or just replayed) before the
// screen just chosen: SPIELMODUS and UNTERMODUS are kept for later and the statistics come first;
// confirm or cancel there go on to the kept screen at once. Called by the end sequences once they
// have chosen the results or the level select, and by the replay viewer once it has chosen where
// it goes back to.
void STATISTIKVORSCHALTEN();
// Logic step of MODUSSTATISTIKAUFBAU, called by the main loop: the frame box and the texts.
void STATISTIKAUFBAUSC();
// Logic step of MODUSSTATISTIK, called by the main loop: confirm or cancel go on.
void STATISTIKSC();
// Display step of MODUSSTATISTIK, called by the main loop: scene, box, numbers, the picture.
void STATISTIKBC();

// One line of a column: its label and its value.
struct STATISTIKZEILE {
  std::string NAME;
  std::string WERT;
};
// The two columns of numbers of S, in the current language: time, pieces and pace at the left,
// the clears and the points at the right. Called by the set-up and by the tests that measure them.
void STATISTIKSPALTEN(const SPIELSTATISTIK& S, std::vector<STATISTIKZEILE> SPALTEN[2]);
// The width of a column: its label and its value must fit in it with room between them. The T-spins
// by their rows that do not fit show as their sum.
// The right column has the longer values.
constexpr int32_t STATISTIKSPALTENBREITE[2] = {130, 152};
constexpr int32_t STATISTIKABSTAND = 6;
// The width of the picture: the legend above it must fit in it.
constexpr int32_t STATISTIKGRAFIKBREITE = 291;
// The legend above the picture of S in the current language: the stack at the left, the pace with
// the top of its axis at the right. Called by the set-up and the tests.
void STATISTIKLEGENDE(const SPIELSTATISTIK& S, std::string& STAPEL, std::string& TEMPO);

// ---- The picture of a game, also drawn by the statistics of the menu ----

// Bar I of N in a graph B pixels wide starts this many pixels in; bar I ends where bar I + 1
// starts. With more bars than pixels several bars share a column and the tallest shows.
int32_t SAEULENLINKS(int32_t I, int32_t N, int32_t B);
// The height in pixels of WERT in a graph H pixels high whose top stands for HOECHSTWERT, cut to
// 0..H; a value above 0 is at least one pixel, so that it shows.
int32_t SAEULENHOEHE(double WERT, double HOECHSTWERT, int32_t H);
// The top of the pace axis: the fastest pace of the game rounded up to a whole piece per second,
// at least 1. Called by the drawing and the tests.
double TEMPOACHSE(const SPIELSTATISTIK& S);
// The colours of the picture: the bars of the stack, the line of the pace.
int32_t STAPELFARBE();
int32_t TEMPOFARBE();
// A picture of bars and a line into the B x H pixels at (X, Y), a frame around: bar I as tall as
// SAEULEN[I] of SAEULENMAX (a pixel between bars three or more wide), and through the middle of each
// bar a line at LINIE[I] of LINIENMAX. Called by STATISTIKGRAFIK and the statistics of the menu.
void SAEULENGRAFIK(BITMAP* ZIEL, int32_t X, int32_t Y, int32_t B, int32_t H, const std::vector<double>& SAEULEN,
                   double SAEULENMAX, const std::vector<double>& LINIE, double LINIENMAX);
// The picture of a game: one bar per piece for the stack it left (the top for the full height of the
// well) and the line of the pace of the last ten pieces on its axis (TEMPOACHSE). Called by
// STATISTIKBC and the tests.
void STATISTIKGRAFIK(BITMAP* ZIEL, int32_t X, int32_t Y, int32_t B, int32_t H, const SPIELSTATISTIK& S);

// ---- The statistics of the menu (MODUSGESAMTSTATISTIKAUFBAU, MODUSGESAMTSTATISTIK) ----

// All games of the history summed up, and the best result of each game type: the most points of
// the endless and the two-minute game, the fewest ticks of a forty-line game that reached its goal.
struct GESAMTWERTE {
  int32_t SPIELE;
  int64_t TICKS, STEINE, REIHEN;
  int32_t BESTE[SPIELTYPANZAHL];  // -1 where no game counts
};
// Called by the set-up and the tests.
GESAMTWERTE GESAMTZAEHLEN(const std::vector<VERLAUFZEILE>& ZEILEN);
// The results of the last (at most) ANZAHL games of type TYP, oldest first: the points, or for the
// forty-line game the ticks of a game that reached its goal and 0 for one that did not. Called by
// the set-up and the tests.
std::vector<double> LETZTEERGEBNISSE(const std::vector<VERLAUFZEILE>& ZEILEN, int32_t TYP, size_t ANZAHL);
// How many games the menu's picture shows.
constexpr size_t LETZTESPIELE = 50;
// The time of all games: m:ss.cc as a game's clock below an hour, h:mm:ss from an hour on, so that
// hundreds of hours stay short. Called by the set-up and the tests.
std::string GESAMTZEITTEXT(int64_t TICKS);
// The two columns of the menu's numbers for the sums G, in the current language. Called by the
// set-up and the tests.
void GESAMTSPALTEN(const GESAMTWERTE& G, std::vector<STATISTIKZEILE> SPALTEN_[2]);
// Where the menu's columns stand: the left one as wide as its widest line (label, room, value), the
// right one from beside it to the frame. Called by the set-up and the tests.
void GESAMTSPALTENMESSEN(const std::vector<STATISTIKZEILE> SPALTEN_[2], int32_t LINKS[2], int32_t BREITE[2]);
// The right edge of the right column, inside the frame.
constexpr int32_t STATISTIKRECHTS = 306;
// Logic step of MODUSGESAMTSTATISTIKAUFBAU, called by the main loop: reads the history, builds the
// box and the texts for the game type chosen last.
void GESAMTSTATISTIKAUFBAUSC();
// Logic step of MODUSGESAMTSTATISTIK, called by the main loop: Left and Right choose the game type
// of the picture, confirm or cancel go back to the game-mode menu.
void GESAMTSTATISTIKSC();
// Display step of MODUSGESAMTSTATISTIK, called by the main loop.
void GESAMTSTATISTIKBC();
