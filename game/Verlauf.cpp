/*
 * Turns games into comma-separated lines and back, and adds a finished game to the history file.
 * Two tables of names and member pointers fix the order of the number columns; the header, the
 * writer and the reader all walk them, so the three stay in step. Reading cuts the file into lines
 * and each line into parts, and a line that fails a check is dropped whole. VERLAUFBEGINNEN sets a
 * flag that the next VERLAUFSCHREIBEN takes back, so one game adds at most one line. That line is
 * filled from the globals STATISTIK, PUNKTZAHL and LEVEL, which must still hold the ended game.
 */
#include "game/Verlauf.h"

#include <cctype>
#include <charconv>
#include <ctime>

#include "game/SpielLogik.h"
#include "platform/Plattform.h"

namespace {

struct SPALTE {
  const char* NAME;
  int32_t VERLAUFZEILE::*FELD;
};

// clang-format off
// The number columns between the date and the end, and those after the end, in the file's order.
const SPALTE ERSTESPALTEN[] = {
  {"type", &VERLAUFZEILE::TYP},           {"start_level", &VERLAUFZEILE::STARTLEVEL},
  {"start_height", &VERLAUFZEILE::STARTHOEHE}, {"score", &VERLAUFZEILE::PUNKTZAHL},
  {"lines", &VERLAUFZEILE::REIHEN},       {"level", &VERLAUFZEILE::LEVEL},
  {"ticks", &VERLAUFZEILE::TICKS},        {"pieces", &VERLAUFZEILE::STEINE},
  {"keys", &VERLAUFZEILE::TASTEN},        {"holds", &VERLAUFZEILE::HALTEN},
  {"singles", &VERLAUFZEILE::EINZEL},     {"doubles", &VERLAUFZEILE::DOPPEL},
  {"triples", &VERLAUFZEILE::DREIFACH},   {"fours", &VERLAUFZEILE::VIERER},
  {"tspins", &VERLAUFZEILE::TSPINS},      {"b2b", &VERLAUFZEILE::BTB},
};
// Columns are found by position, never by header name, so a new one may only go at the end;
// anywhere else, lines already written would be read into the wrong fields.
const SPALTE WEITERESPALTEN[] = {
  {"tspin_zero", &VERLAUFZEILE::TSPINOHNE},     {"tspin_single", &VERLAUFZEILE::TSPINEINZEL},
  {"tspin_double", &VERLAUFZEILE::TSPINDOPPEL}, {"tspin_triple", &VERLAUFZEILE::TSPINDREIFACH},
  {"longest_b2b", &VERLAUFZEILE::LAENGSTEKETTE}, {"clear_score", &VERLAUFZEILE::KLAERPUNKTE},
  {"drop_score", &VERLAUFZEILE::DROPPUNKTE},    {"highest_stack", &VERLAUFZEILE::HOECHSTERSTAPEL},
};
// By VERLAUFENDE.
const char* const ENDEWORTE[] = {"topout", "goal", "quit"};
// clang-format on
constexpr size_t ENDEANZAHL = sizeof ENDEWORTE / sizeof ENDEWORTE[0];
// A game begun by the player whose line is not written yet.
bool SPIELOFFEN = false;

// The date, the 16 columns above and the end make 18, which is also the index of the first column
// a line may lack.
constexpr size_t PFLICHTSPALTEN = 1 + sizeof ERSTESPALTEN / sizeof ERSTESPALTEN[0] + 1;

// Empty parts are kept: "a,,b" gives three, and an empty text gives one empty part. There is no
// quoting, so no field may contain a comma.
std::vector<std::string> SPALTENTEILEN(const std::string& TEXT) {
  std::vector<std::string> TEILE(1);
  for (char C : TEXT) {
    if (C == ',')
      TEILE.emplace_back();
    else
      TEILE.back() += C;
  }
  return TEILE;
}

// A whole decimal number from 0 to the largest 32-bit one, nothing before or after it.
bool ZAHLLESEN(const std::string& TEXT, int32_t& WERT) {
  // from_chars takes a minus sign, so the first character must be a digit. It reports 2147483648
  // as out of range, and for "12x" it stops before ENDE.
  if (TEXT.empty() || TEXT[0] < '0' || TEXT[0] > '9') return false;
  const char* ENDE = TEXT.data() + TEXT.size();
  const std::from_chars_result R = std::from_chars(TEXT.data(), ENDE, WERT);
  return R.ec == std::errc() && R.ptr == ENDE;
}

// YYYY-MM-DDTHH:MM:SS and then Z or an offset +HH:MM / -HH:MM.
bool DATUMGUELTIG(const std::string& T) {
  static const char MUSTER[] = "dddd-dd-ddTdd:dd:dd";
  // 19 characters plus "Z" make 20, plus "+01:00" 25. Checking this first keeps the indexing below
  // inside the text.
  if (T.size() != 20 && T.size() != 25) return false;
  for (size_t I = 0; I < 19; I++)
    if (MUSTER[I] == 'd' ? (T[I] < '0' || T[I] > '9') : T[I] != MUSTER[I]) return false;
  if (T.size() == 20) return T[19] == 'Z';
  const std::string VERSATZ = T.substr(19);
  return (VERSATZ[0] == '+' || VERSATZ[0] == '-') && std::isdigit(static_cast<unsigned char>(VERSATZ[1])) &&
         std::isdigit(static_cast<unsigned char>(VERSATZ[2])) && VERSATZ[3] == ':' &&
         std::isdigit(static_cast<unsigned char>(VERSATZ[4])) && std::isdigit(static_cast<unsigned char>(VERSATZ[5]));
}

bool ENDELESEN(const std::string& TEXT, VERLAUFENDE& ENDE) {
  for (size_t I = 0; I < ENDEANZAHL; I++)
    if (TEXT == ENDEWORTE[I]) {
      // The index of the word is the enum's value, so ENDEWORTE must keep the order of
      // VERLAUFENDE.
      ENDE = static_cast<VERLAUFENDE>(I);
      return true;
    }
  return false;
}

// The columns a line may lack: a line of an older version ends after "end".
bool WEITERELESEN(const std::vector<std::string>& TEILE, VERLAUFZEILE& Z) {
  size_t NR = PFLICHTSPALTEN;
  for (const SPALTE& S : WEITERESPALTEN) {
    // A missing column counts as 0, but one that is there must be a valid number: 18 columns and a
    // trailing comma give an empty 19th part, and the line is refused.
    Z.*S.FELD = 0;
    if (NR < TEILE.size() && !ZAHLLESEN(TEILE[NR], Z.*S.FELD)) return false;
    NR++;
  }
  return true;
}

}  // namespace

std::string VERLAUFKOPF() {
  std::string KOPF = "date";
  for (const SPALTE& S : ERSTESPALTEN) KOPF += std::string(",") + S.NAME;
  KOPF += ",end";
  for (const SPALTE& S : WEITERESPALTEN) KOPF += std::string(",") + S.NAME;
  return KOPF;
}

std::string VERLAUFTEXT(const VERLAUFZEILE& Z) {
  std::string TEXT = Z.DATUM;
  for (const SPALTE& S : ERSTESPALTEN) TEXT += "," + std::to_string(Z.*S.FELD);
  // A value outside the enum is written as "quit"; the cast makes a negative one huge, so one
  // comparison covers both sides.
  TEXT += std::string(",") + ENDEWORTE[static_cast<size_t>(Z.ENDE) < ENDEANZAHL ? Z.ENDE : VERLAUFAUFGEGEBEN];
  for (const SPALTE& S : WEITERESPALTEN) TEXT += "," + std::to_string(Z.*S.FELD);
  return TEXT;
}

bool VERLAUFZEILELESEN(const std::string& TEXT, VERLAUFZEILE& Z) {
  std::string ZEILE = TEXT;
  if (!ZEILE.empty() && ZEILE.back() == '\r') ZEILE.pop_back();  // a file saved by a Windows editor
  const std::vector<std::string> TEILE = SPALTENTEILEN(ZEILE);
  // The header line drops out here, since "date" does not have the shape of a date.
  if (TEILE.size() < PFLICHTSPALTEN || !DATUMGUELTIG(TEILE[0])) return false;
  VERLAUFZEILE NEU{};
  NEU.DATUM = TEILE[0];
  size_t NR = 1;
  for (const SPALTE& S : ERSTESPALTEN)
    if (!ZAHLLESEN(TEILE[NR++], NEU.*S.FELD)) return false;
  // NR is now 17, the end's column. Z is assigned only after every check, so a refused line leaves
  // it untouched.
  if (!ENDELESEN(TEILE[NR], NEU.ENDE) || !WEITERELESEN(TEILE, NEU)) return false;
  Z = NEU;
  return true;
}

std::string ISOZEIT(int64_t ZEIT) {
  const time_t T = static_cast<time_t>(ZEIT);
  struct tm ORT;
  if (!localtime_r(&T, &ORT)) return "1970-01-01T00:00:00Z";
  char TEXT[40];
  // 19 characters and an offset such as +0100 make 24; a year of five digits would not fit and
  // takes the fallback. The colon then goes in at 22, between the offset's hours and minutes.
  if (strftime(TEXT, sizeof TEXT, "%Y-%m-%dT%H:%M:%S%z", &ORT) != 24) return "1970-01-01T00:00:00Z";
  // strftime gives the offset as +hhmm; ISO 8601 with the date written out wants +hh:mm.
  std::string ISO(TEXT);
  ISO.insert(22, ":");
  return ISO;
}

VERLAUFZEILE SPIELVERLAUFZEILE(VERLAUFENDE ENDE, int64_t ZEIT) {
  const SPIELSTATISTIK& S = STATISTIK;
  VERLAUFZEILE Z{};
  Z.DATUM = ISOZEIT(ZEIT);
  Z.TYP = S.TYP;
  Z.STARTLEVEL = S.STARTLEVEL;
  Z.STARTHOEHE = S.STARTHOEHE;
  Z.PUNKTZAHL = PUNKTZAHL;
  Z.REIHEN = S.REIHEN;
  Z.LEVEL = LEVEL;
  Z.TICKS = S.TICKS;
  Z.STEINE = S.STEINE;
  Z.TASTEN = S.TASTEN;
  Z.HALTEN = S.HALTEN;
  // The index is the number of rows cleared at once, here and in TSPINS below, where 0 is a T-spin
  // without a row.
  Z.EINZEL = S.KLAERUNGEN[1];
  Z.DOPPEL = S.KLAERUNGEN[2];
  Z.DREIFACH = S.KLAERUNGEN[3];
  Z.VIERER = S.KLAERUNGEN[4];
  Z.TSPINS = TSPINSUMME(S);
  Z.BTB = S.BTB;
  Z.ENDE = ENDE;
  Z.TSPINOHNE = S.TSPINS[0];
  Z.TSPINEINZEL = S.TSPINS[1];
  Z.TSPINDOPPEL = S.TSPINS[2];
  Z.TSPINDREIFACH = S.TSPINS[3];
  Z.LAENGSTEKETTE = S.LAENGSTEKETTE;
  Z.KLAERPUNKTE = S.KLAERPUNKTE;
  Z.DROPPUNKTE = S.DROPPUNKTE;
  Z.HOECHSTERSTAPEL = S.HOECHSTERSTAPEL;
  return Z;
}

void VERLAUFBEGINNEN() { SPIELOFFEN = true; }

bool VERLAUFSCHREIBEN(VERLAUFENDE ENDE) {
  if (!SPIELOFFEN) return false;
  // Cleared before the write, so a failed write is not tried again by a later call.
  SPIELOFFEN = false;
  const VERLAUFZEILE Z = SPIELVERLAUFZEILE(ENDE, static_cast<int64_t>(time(nullptr)));
  return DATEIANHAENGEN(SPIELERDATEI(VERLAUFNAME), VERLAUFKOPF() + "\n", VERLAUFTEXT(Z) + "\n");
}

std::vector<VERLAUFZEILE> VERLAUFLESEN() {
  std::string INHALT;
  if (DATEILESEN(SPIELERDATEI(VERLAUFNAME), VERLAUFHOECHSTGROESSE, INHALT) != DATEIGELESEN) return {};
  return VERLAUFZERLEGEN(INHALT);
}

std::vector<VERLAUFZEILE> VERLAUFZERLEGEN(const std::string& INHALT) {
  std::vector<VERLAUFZEILE> ZEILEN;
  size_t AB = 0;
  while (AB < INHALT.size()) {
    size_t BIS = INHALT.find('\n', AB);
    // A last line without a line end still counts; AB then lands past the end and the loop stops.
    if (BIS == std::string::npos) BIS = INHALT.size();
    VERLAUFZEILE Z;
    if (VERLAUFZEILELESEN(INHALT.substr(AB, BIS - AB), Z)) ZEILEN.push_back(Z);
    AB = BIS + 1;
  }
  return ZEILEN;
}
