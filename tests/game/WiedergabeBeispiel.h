#pragma once
// A replay as the recorder writes one, for the tests of the replay file, the folder and the screens
// that open replays: a forty-line game that reached its goal in 5000 recorded ticks, one of them
// paused (its clock is 4999).
#include <cstdint>

#include "game/SpielLogik.h"
#include "game/Wiedergabe.h"

// Held bits of the sample's input.
constexpr uint16_t LINKS = 1u << 8, RECHTS = 1u << 9, DREHEN = 1u << 3, FALLEN = 1u << 5, RUNTER = 1u << 11;

inline WIEDERGABE BEISPIEL() {
  WIEDERGABE W{};
  W.FORMAT = WIEDERGABEFORMAT;
  W.REGELN = REGELVERSION;
  W.VERSION = "1.1.0";
  W.DATUM = 1798675200;
  W.SPIELTYP = 1;
  W.STARTLEVEL = 7;
  W.STARTHOEHE = 3;
  W.HANDHABUNG = {7, 0, 1200, 1, 40, 1, 0};
  W.FARBMODUS = 1;
  W.HARDDROPAUS = 0;
  W.SAAT = 0x0123456789ABCDEFull;
  W.ERGEBNIS = {123456, 17, 9, 5000, 88, ENDEZIEL};
  W.ABGLEICHE.push_back({0, {0, 5, 0, 0, 0, 2, 0, 0, 40, 0, 0, 0}});
  W.ABGLEICHE.push_back({3000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2147483647}});
  // One bit, two bits in one tick (soft drop and menu down share a key), three bits, the pause.
  W.LAEUFE = {
      {0, LINKS},     {9, 0},   {10, FALLEN | RUNTER}, {40, 0}, {41, DREHEN | LINKS | RECHTS}, {2999, WIEDERGABEPAUSE},
      {3000, RECHTS}, {4999, 0}};
  return W;
}
