/*
 * Sorts the program's arguments into a BEFEHL and carries out the two replay commands. Parsing
 * opens no file, so a bad path shows up only when one of the replay functions reads it. Both of
 * these report an unreadable file as one "file: reason" line on FEHLER.
 */
#include "app/Befehlszeile.h"

#include "game/Aufzeichnung.h"
#include "game/Wiedergabe.h"
#include "game/WiedergabeAnsicht.h"

namespace {

// These values are the exit statuses that HILFETEXT promises, so the two must change together.
constexpr int PRUEFUNGGLEICH = 0;
constexpr int PRUEFUNGANDERS = 1;
constexpr int PRUEFUNGUNLESBAR = 2;

// The std::string makes == compare characters; two bare pointers would compare addresses.
bool GLEICH(const char* A, const char* B) { return std::string(A) == B; }

}  // namespace

BEFEHL BEFEHLSZEILELESEN(int ANZAHL, const char* const* ARGUMENTE) {
  // ANZAHL includes the program name, so 1 means no option, and ARGUMENTE[1] is read only beyond
  // that.
  if (ANZAHL <= 1) return {BEFEHLSPIELEN, "", ""};
  const char* ERSTES = ARGUMENTE[1];
  if (GLEICH(ERSTES, "--help") || GLEICH(ERSTES, "-h")) return {BEFEHLHILFE, "", ""};
  const bool ANSEHEN = GLEICH(ERSTES, "--replay"), PRUEFEN = GLEICH(ERSTES, "--check-replay");
  if (!ANSEHEN && !PRUEFEN) return {BEFEHLFALSCH, "", std::string("unknown option: ") + ERSTES};
  // Program name, option and file make 3: "--replay" alone gives 2, "--replay a b" gives 4, and
  // both are refused before ARGUMENTE[2] is read.
  if (ANZAHL != 3) return {BEFEHLFALSCH, "", std::string(ERSTES) + " takes one replay file"};
  return {ANSEHEN ? BEFEHLANSEHEN : BEFEHLPRUEFEN, ARGUMENTE[2], ""};
}

std::string HILFETEXT() {
  return "Usage: stakkomat [--replay FILE | --check-replay FILE | --help]\n"
         "  (no option)          play the game\n"
         "  --replay FILE        watch the replay FILE in the game's window, then end\n"
         "  --check-replay FILE  play the replay FILE again without a window or sound, as fast as it\n"
         "                       goes, and print \"score S lines L level V ticks T pieces P end E\"\n"
         "                       (L: lines cleared; E: topout, goal or quit); exit status 0 when that\n"
         "                       is the recorded result, 1 when it is not (a second line says what\n"
         "                       differs), 2 when FILE cannot be read as a replay of this version\n"
         "  --help               show this text\n"
         "The game keeps a replay of every finished game in the folder replays/ beside highscores.dat.\n";
}

int WIEDERGABEPRUEFUNG(const std::string& DATEI, FILE* AUS, FILE* FEHLER) {
  WIEDERGABE W;
  std::string GRUND;
  if (WIEDERGABEDATEILESEN(DATEI, W, GRUND) != WIEDERGABELESBAR) {
    fprintf(FEHLER, "%s: %s\n", DATEI.c_str(), GRUND.c_str());
    return PRUEFUNGUNLESBAR;
  }
  const WIEDERGABEERGEBNIS GESPIELT = WIEDERGABEPRUEFEN(W);
  // Written before the comparison, so the result line appears with status 0 and 1 alike.
  fprintf(AUS, "%s\n", ERGEBNISZEILE(GESPIELT, W.SPIELTYP).c_str());
  const std::string UNTERSCHIED = ERGEBNISUNTERSCHIED(GESPIELT, W.ERGEBNIS, W.SPIELTYP);
  if (UNTERSCHIED.empty()) return PRUEFUNGGLEICH;
  fprintf(AUS, "differs from the recorded result: %s\n", UNTERSCHIED.c_str());
  return PRUEFUNGANDERS;
}

bool ANSEHENVORMERKEN(const std::string& DATEI, FILE* FEHLER) {
  WIEDERGABE W;
  std::string GRUND;
  if (WIEDERGABEDATEILESEN(DATEI, W, GRUND) != WIEDERGABELESBAR) {
    fprintf(FEHLER, "%s: %s\n", DATEI.c_str(), GRUND.c_str());
    return false;
  }
  // Only the path is handed on; W served to test the file and ends with this call.
  ANSICHTVORMERKEN(DATEI);
  return true;
}
