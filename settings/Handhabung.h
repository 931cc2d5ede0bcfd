#pragma once
// The player's handling values: how a held direction repeats, how fast soft drop falls, how long a
// clear takes and whether a turn or hold held at the entry of a piece acts on it. One plain record;
// the rules read the current one, the settings file and the handling screen write it, a replay
// keeps its own copy.
#include <cstdint>

struct HANDHABUNGSWERTE {
  int32_t DAS;        // ticks from the press of a direction to its first repeat, 1..30
  int32_t ARR;        // ticks between repeats, 0..10; 0 = to the wall at the first repeat
  int32_t SOFTDROP;   // rows per second while soft drop is held, 1..1200; 1200 = to the floor at once
  int32_t DCD;        // ticks the repeat of a held direction waits after a lock, hold or turn, 0..20
  int32_t LINEDELAY;  // ticks of the clear animation, 0..81; 0 = full rows vanish at once
  int32_t IRS;        // 1 = a turn held or pressed before a piece comes in turns it as it enters
  int32_t IHS;        // 1 = the same for hold
};

// The game as it always played: a repeat after 10 ticks and then every 5, soft drop at 30 rows a
// second, the 81-tick clear, nothing done at a piece's entry.
constexpr HANDHABUNGSWERTE HANDHABUNGKLASSISCH = {10, 5, 30, 0, 81, 0, 0};
// What players of the genre's other games start with: a short delay, the repeat at once, soft drop
// to the floor, no clear delay, initial turn and hold on.
constexpr HANDHABUNGSWERTE HANDHABUNGMODERN = {7, 0, 1200, 1, 0, 1, 1};

// The soft-drop value that means "to the floor within the tick".
constexpr int32_t SOFTDROPSOFORT = 1200;

// One value of the record as the settings file and the handling screen see it: its key in the
// "handling" section, its range, and the field it is kept in.
struct HANDHABUNGSFELD {
  const char* SCHLUESSEL;
  int32_t MINIMUM, MAXIMUM;
  int32_t HANDHABUNGSWERTE::*WERT;
};
constexpr int32_t HANDHABUNGSFELDANZAHL = 7;
extern const HANDHABUNGSFELD HANDHABUNGSFELDER[HANDHABUNGSFELDANZAHL];

// The values the game plays with now. Written by the settings file's reading, the handling screen
// and a replay (which puts them back afterwards); read by the input layer's repeat test and the
// rules of the game tick.
extern HANDHABUNGSWERTE HANDHABUNG;

// The record with every value held within its range. Called by the settings file's reading and by
// whoever takes a record from outside the game (a replay file).
HANDHABUNGSWERTE HANDHABUNGBEGRENZT(HANDHABUNGSWERTE WERTE);
// True when both records hold the same values. Called by the handling screen to name the preset in use.
bool GLEICHEHANDHABUNG(const HANDHABUNGSWERTE& A, const HANDHABUNGSWERTE& B);
