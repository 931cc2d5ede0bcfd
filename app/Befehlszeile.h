#pragma once
// The command line: the game, a replay to watch (--replay FILE), a replay to check without a window
// (--check-replay FILE), the help (--help).
#include <cstdio>
#include <string>

enum BEFEHLSART : int32_t {
  BEFEHLSPIELEN = 0,   // no arguments: the game
  BEFEHLANSEHEN = 1,   // --replay FILE
  BEFEHLPRUEFEN = 2,   // --check-replay FILE
  BEFEHLHILFE = 3,     // --help
  BEFEHLFALSCH = 4,    // anything else; FEHLER says what
};

struct BEFEHL {
  BEFEHLSART ART;
  std::string DATEI;
  std::string FEHLER;
};

// What the arguments ask for. Called by the program entry first of all.
BEFEHL BEFEHLSZEILELESEN(int ANZAHL, const char* const* ARGUMENTE);
// The text of --help. Called by the program entry.
std::string HILFETEXT();
// --check-replay: plays the replay at DATEI headless as fast as it goes and writes its result to AUS
// (a second line saying what differs from the recorded result) or why it cannot be read (one line
// naming the file) to FEHLER. The exit status: 0 the same result, 1 another, 2 not readable as a
// replay of this build. Called by the program entry; opens no window and makes no sound.
int WIEDERGABEPRUEFUNG(const std::string& DATEI, FILE* AUS, FILE* FEHLER);
// --replay: checks that the replay at DATEI can be read and has the viewer open it in place of the
// intro; false (after writing why to FEHLER, one line naming the file) when it cannot be read.
// Called by the program entry before the library starts.
bool ANSEHENVORMERKEN(const std::string& DATEI, FILE* FEHLER);
