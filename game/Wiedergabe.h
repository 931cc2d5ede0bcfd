#pragma once
// Replays: every game that ends is kept as its seed, its settings and the input of every tick, in a
// file of its own in the folder replays/ beside highscores.dat. The recorder follows the play and
// pause steps; the player runs the rules again from the file, headless as fast as it can or one
// tick at a time for the viewer.
//
// The file, all numbers little-endian, signed unless said otherwise:
//   offset size
//        0    4  "SKRP"
//        4    2  format version (unsigned), WIEDERGABEFORMAT
//        6    2  rules version (unsigned), REGELVERSION of the build that recorded it
//        8   16  the game's version, text padded with zero bytes
//       24    8  date: seconds since 1970-01-01 UTC
//       32    4  game type              36  4  start level           40  4  start height
//       44   28  handling: DAS, ARR, SOFTDROP, DCD, LINEDELAY, IRS, IHS (4 bytes each)
//       72    4  colour mode            76  4  hard drop off
//       80    8  seed (unsigned)
//       88    4  score      92  4  lines      96  4  level
//      100    4  ticks (unsigned)  104  4  pieces   108  4  how it ended (WIEDERGABEENDE)
//      112    4  sync records N (unsigned)         116  4  input bytes B (unsigned)
//      120  52N  sync records: tick (unsigned 4), then the twelve action counters (4 each)
//          B     input: the changes of the per-tick held state (see WIEDERGABEKODIEREN)
//            4   CRC-32 (IEEE) of every byte before it
#include <cstdint>
#include <string>
#include <vector>

#include "settings/Handhabung.h"

constexpr uint16_t WIEDERGABEFORMAT = 1;

// How a game ended.
enum WIEDERGABEENDE : int32_t {
  ENDEAUSGESPIELT = 0,  // topped out
  ENDEZIEL = 1,         // the forty lines were cleared
  ENDEAUFGEGEBEN = 2,   // quit from the pause menu
};

// The held state of one tick: bit n - 1 for action n (1..12) held, and the pause bit for a tick in
// which the game stood paused (the rules did not run).
constexpr uint16_t WIEDERGABEPAUSE = 1u << 12;
constexpr uint16_t WIEDERGABEGUELTIG = (1u << 13) - 1;

// From tick AB on (until the next run) the held state is WORT.
struct WIEDERGABELAUF {
  uint32_t AB;
  uint16_t WORT;
};

// The action counters as the rules saw them at the start of tick TICK; written wherever counting the
// held state from the tick before would not give them (the first tick, after a pause).
struct WIEDERGABEABGLEICH {
  uint32_t TICK;
  int32_t ZAEHLER[12];
};

struct WIEDERGABEERGEBNIS {
  int32_t PUNKTZAHL;
  int32_t REIHEN;
  int32_t LEVEL;
  uint32_t TICKS;
  int32_t STEINE;
  int32_t ENDE;  // WIEDERGABEENDE
};

struct WIEDERGABE {
  uint16_t FORMAT;
  uint16_t REGELN;
  std::string VERSION;  // at most 15 bytes
  int64_t DATUM;
  int32_t SPIELTYP;
  int32_t STARTLEVEL;
  int32_t STARTHOEHE;
  HANDHABUNGSWERTE HANDHABUNG;
  int32_t FARBMODUS;
  int32_t HARDDROPAUS;
  uint64_t SAAT;
  WIEDERGABEERGEBNIS ERGEBNIS;
  std::vector<WIEDERGABEABGLEICH> ABGLEICHE;  // by tick, strictly rising
  std::vector<WIEDERGABELAUF> LAEUFE;         // by tick, strictly rising, each changing the state
};

// ---- The file ----

// The bytes of the file. The input is coded as changes of the held state: each change is one
// variable-length number (7 bits a byte, low first), (ticks since the last change) x 16 + code, where
// code 0..12 flips that one bit and code 15 is followed by the whole new state in 2 bytes; the state
// before tick 0 is 0. Called by the saving and by the tests and the fuzzer.
std::string WIEDERGABEKODIEREN(const WIEDERGABE& W);
// Why a file was refused.
enum WIEDERGABEFEHLER : int32_t {
  WIEDERGABELESBAR = 0,    // read
  WIEDERGABEUNLESBAR = 1,  // missing, too long, damaged or not a replay
  WIEDERGABENEUESFORMAT = 2,    // a newer format
  WIEDERGABEANDEREREGELN = 3,    // recorded by a build whose rules differ
};
// Reads the bytes of a file as if an enemy wrote them: every count and length is checked before
// anything is allocated or read. Anything but WIEDERGABELESBAR leaves GRUND saying why (in English, for
// the command line; the viewer shows its own texts by the kind). Called by WIEDERGABEDATEILESEN, the
// tests and the fuzzer.
WIEDERGABEFEHLER WIEDERGABEENTSCHLUESSELN(const std::string& BYTES, WIEDERGABE& W, std::string& GRUND);
// Reads the replay file at PFAD, at most WIEDERGABEHOECHSTGROESSE bytes. Called by the command line
// and the viewer.
WIEDERGABEFEHLER WIEDERGABEDATEILESEN(const std::string& PFAD, WIEDERGABE& W, std::string& GRUND);
constexpr size_t WIEDERGABEHOECHSTGROESSE = 8u << 20;
// The CRC-32 (IEEE) of the first LAENGE bytes, as the file's last field holds it. Called by the
// writer and the reader, and by the tests and the fuzzer, which mend it after changing a file.
uint32_t WIEDERGABEPRUEFSUMME(const std::string& BYTES, size_t LAENGE);
// The held state of tick TICK. Called by the player.
uint16_t WIEDERGABEWORT(const WIEDERGABE& W, uint32_t TICK);

// ---- The folder ----

// The folder of the replays, a player's file path as SPIELERDATEI gives it, ending in a separator.
std::string WIEDERGABEORDNER();
// Writes W as a new file into the replay folder (a new file in full, then renamed into place) and
// clears out old ones: the newest 100 stay, and every one that can be the game of a table's entry
// (the games PUNKTEWIEDERGABE and ZEITWIEDERGABE choose from: of two entries with one score or one
// time, neither loses its replay, nor does an entry to a later game of its score). The
// tables are asked after the new file is written (the game just ended is not in them yet). The
// path of the new file, empty when it could not be written. Called by the recorder when a game
// ends.
std::string WIEDERGABESPEICHERN(const WIEDERGABE& W);
// What the lists show of a replay file.
struct WIEDERGABEKOPF {
  std::string PFAD;
  int64_t DATUM;
  int32_t SPIELTYP;
  WIEDERGABEERGEBNIS ERGEBNIS;
  // The game's clock as the rules and the time table count it: the ticks of play, those in which
  // the game stood paused left out (ERGEBNIS.TICKS counts them too).
  int32_t UHR;
  int32_t LINEDELAY;  // the line-clear delay it was played with
  // WIEDERGABELESBAR, or for a replay of another version of the game WIEDERGABENEUESFORMAT or
  // WIEDERGABEANDEREREGELN: then only the date (from the file's name) is known.
  WIEDERGABEFEHLER FEHLER;
};
// The replays in the folder, newest first: the readable ones and those of another version of the
// game (listed, so that the viewer can say why it does not show them; never cleared out). Each file
// is read once while the program runs (a kept replay never changes). Called by the replay list, the
// level select and the clearing out.
std::vector<WIEDERGABEKOPF> WIEDERGABENAUFLISTEN();
// The replay of place PLATZ (0..4) of the points table of game type TYP, empty when there is none:
// a game of that type and score that ended the way that brings it to the results screen (the goal
// reached, or topped out in the endless game). Entries of one score are told apart by their
// age alone: the n-th of them from the top gets the n-th oldest such game, as long as the folder
// holds at least one per entry; with fewer, every one of them gets the newest. Called by the level
// select.
std::string PUNKTEWIEDERGABE(int32_t TYP, int32_t PLATZ);
// The replay of place PLATZ (0..4) of the forty-line time table, empty when there is none: a
// forty-line game that reached its goal with the entry's clock, pieces and line-clear delay; entries
// equal in all three are told apart as those of one score are. Called by the level select.
std::string ZEITWIEDERGABE(int32_t PLATZ);
