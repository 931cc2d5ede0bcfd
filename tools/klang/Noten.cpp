/*
 * Turns music written as text into notes and drum hits in a mix. STUECKANLEGEN comes first, since
 * it sizes the mix and sets the tempo that BEATZUFRAME uses to turn beats into frames. MELODIE
 * reads note names, AKKORDE and MUSTER read chord symbols that are folded into one octave, and
 * TROMMELN reads a hit per character. They add their sounds to the same STUECK, so parts can be
 * layered by calling them in turn. An unreadable note or chord name ends the program.
 */
#include "Noten.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// Bars become spaces before splitting, so a '|' parts two words even with no space around it.
std::vector<std::string> WOERTER(const std::string& TEXT) {
  std::string OHNESTRICHE = TEXT;
  std::replace(OHNESTRICHE.begin(), OHNESTRICHE.end(), '|', ' ');
  std::istringstream EIN(OHNESTRICHE);
  std::vector<std::string> LISTE;
  std::string WORT;
  while (EIN >> WORT) LISTE.push_back(WORT);
  return LISTE;
}

// Does not return, so the parsers need no error result and their callers can use what they get
// unchecked.
[[noreturn]] void NOTENFEHLER(const std::string& WAS) {
  std::fprintf(stderr, "stakko_klanggen: cannot read \"%s\"\n", WAS.c_str());
  std::exit(1);
}

// "c#5" -> 73; LAENGE gets the characters used.
int32_t TONNAME(const std::string& WORT, size_t& LAENGE) {
  static const int32_t STUFEN[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (WORT.empty() || WORT[0] < 'a' || WORT[0] > 'g') NOTENFEHLER(WORT);
  int32_t TON = STUFEN[WORT[0] - 'a'];
  size_t POS = 1;
  if (POS < WORT.size() && WORT[POS] == '#') ++TON, ++POS;
  else if (POS < WORT.size() && WORT[POS] == 'b') --TON, ++POS;
  if (POS >= WORT.size() || !std::isdigit(static_cast<unsigned char>(WORT[POS]))) NOTENFEHLER(WORT);
  // The +1 puts c4 at MIDI note 60: 0 + 12 * (4 + 1). The octave is a single digit.
  TON += 12 * (WORT[POS] - '0' + 1);
  LAENGE = POS + 1;
  return TON;
}

// "F#m7" -> pitch classes from the root: {6, 9, 13, 16}.
std::vector<int32_t> AKKORDTOENE(const std::string& NAME) {
  static const int32_t STUFEN[7] = {9, 11, 0, 2, 4, 5, 7};
  if (NAME.empty() || NAME[0] < 'A' || NAME[0] > 'G') NOTENFEHLER(NAME);
  int32_t GRUND = STUFEN[NAME[0] - 'A'];
  size_t POS = 1;
  if (POS < NAME.size() && NAME[POS] == '#') ++GRUND, ++POS;
  else if (POS < NAME.size() && NAME[POS] == 'b') --GRUND, ++POS;
  // Whatever follows the root and its accidental must match a table entry in full: "Bb7" gives
  // root 10 and kind "7", so {10, 14, 17, 20}.
  const std::string ART = NAME.substr(POS);
  struct ARTEINTRAG {
    const char* NAME;
    std::vector<int32_t> STUFEN;
  };
  static const ARTEINTRAG ARTEN[] = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},  {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}},  {"sus4", {0, 5, 7}},      {"sus2", {0, 2, 7}},   {"dim", {0, 3, 6}},
      {"add9", {0, 4, 7, 14}},  {"m9", {0, 3, 7, 10, 14}}, {"6", {0, 4, 7, 9}},  {"m6", {0, 3, 7, 9}},
  };
  for (const ARTEINTRAG& E : ARTEN) {
    if (ART != E.NAME) continue;
    std::vector<int32_t> TOENE;
    for (int32_t STUFE : E.STUFEN) TOENE.push_back(GRUND + STUFE);
    return TOENE;
  }
  NOTENFEHLER(NAME);
}

// The chord's tones moved into one octave from TIEFSTER, sorted: a close, smoothly moving voicing.
std::vector<int32_t> LAGE(const std::vector<int32_t>& TOENE, int32_t TIEFSTER) {
  std::vector<int32_t> LAGE_;
  for (int32_t TON : TOENE) {
    // Dropping the octave first lets each tone land on its lowest place from TIEFSTER up. With
    // TIEFSTER 57, Am becomes {57, 60, 64} and F {57, 60, 65}, so only one voice moves. A ninth
    // ends up beside the root in the same way.
    int32_t T = TON % 12;
    while (T < TIEFSTER) T += 12;
    LAGE_.push_back(T);
  }
  std::sort(LAGE_.begin(), LAGE_.end());
  return LAGE_;
}

// Relies on the root being the first tone in AKKORDTOENE's result. It need not be the lowest tone
// of the voicing: for F from 57 it is 65.
int32_t GRUNDTON(const std::vector<int32_t>& TOENE, int32_t TIEFSTER) {
  int32_t T = TOENE[0] % 12;
  while (T < TIEFSTER) T += 12;
  return T;
}

// The chord symbols, '-' repeating the one before.
std::vector<std::vector<int32_t>> AKKORDFOLGE(const std::string& FOLGE) {
  std::vector<std::vector<int32_t>> LISTE;
  for (const std::string& WORT : WOERTER(FOLGE)) {
    // A '-' with no chord before it goes to AKKORDTOENE, which rejects it.
    if (WORT == "-" && !LISTE.empty()) LISTE.push_back(LISTE.back());
    else LISTE.push_back(AKKORDTOENE(WORT));
  }
  return LISTE;
}

// One pattern character over a chord: the MIDI note, or -1 for none.
int32_t FIGURTON(char ZEICHEN, const std::vector<int32_t>& LAGE_, int32_t GRUND) {
  if (ZEICHEN == 'r') return GRUND;
  if (ZEICHEN == 'o') return GRUND + 12;
  if (ZEICHEN == '5') return GRUND + 7;
  if (ZEICHEN >= '0' && ZEICHEN <= '4') {
    const size_t I = static_cast<size_t>(ZEICHEN - '0');
    // Past the last tone the count starts again an octave higher: '4' on {57, 60, 64} is 60 + 12 =
    // 72.
    return LAGE_[I % LAGE_.size()] + 12 * static_cast<int32_t>(I / LAGE_.size());
  }
  return -1;
}

}  // namespace

// With a loop NACHKLANG is unused, because the tails wrap to the loop start. MISCHPULTANLEGEN also
// restarts the thread's noise seed, so lay out a piece before writing its notes.
STUECK STUECKANLEGEN(double BPM, int32_t TAKTSCHLAEGE, int32_t INTROTAKTE, int32_t SCHLEIFENTAKTE, double NACHKLANG) {
  STUECK S{BPM, TAKTSCHLAEGE, {}};
  const int64_t INTRO = BEATZUFRAME(S, INTROTAKTE * TAKTSCHLAEGE);
  const int64_t ENDE = BEATZUFRAME(S, (INTROTAKTE + SCHLEIFENTAKTE) * TAKTSCHLAEGE);
  if (SCHLEIFENTAKTE > 0) S.M = MISCHPULTANLEGEN(ENDE, INTRO);
  else S.M = MISCHPULTANLEGEN(ENDE + static_cast<int64_t>(NACHKLANG * RATE), -1);
  return S;
}

// Rounds from the absolute beat, so errors don't add up along a line. At 120 BPM one beat is 22050
// frames.
int64_t BEATZUFRAME(const STUECK& S, double BEAT) { return static_cast<int64_t>(std::llround(BEAT * 60.0 * RATE / S.BPM)); }

void MELODIE(STUECK& S, const KLANGFARBE& K, double BEAT, double SCHRITT, const std::string& NOTEN, int32_t TRANSPONIERT) {
  const std::vector<std::string> LISTE = WOERTER(NOTEN);
  for (size_t I = 0; I < LISTE.size(); ++I) {
    const std::string& WORT = LISTE[I];
    // Holds were already counted into the note before them; a '-' after a rest stays silent.
    if (WORT == "-" || WORT == ".") continue;
    size_t LAENGE = 0;
    const int32_t TON = TONNAME(WORT, LAENGE);
    const std::string ZUSATZ = WORT.substr(LAENGE);
    const double START = BEAT + I * SCHRITT;
    // Notes on the beat lean a little harder than those between, as a player's would.
    const bool AUFDEMSCHLAG = std::fabs(I * SCHRITT - std::round(I * SCHRITT)) < 1e-6;
    const float STAERKE = (ZUSATZ == "!" ? 1.0f : ZUSATZ == "?" ? 0.55f : 0.8f) * (AUFDEMSCHLAG ? 1.0f : 0.9f);
    size_t SCHRITTE = 1;
    while (I + SCHRITTE < LISTE.size() && LISTE[I + SCHRITTE] == "-") ++SCHRITTE;
    // Notes are let go a little before the next step, as a player would.
    const double ENDE = START + SCHRITTE * SCHRITT - std::min(0.08, SCHRITT * 0.15);
    NOTESPIELEN(S.M, K, BEATZUFRAME(S, START), BEATZUFRAME(S, ENDE) - BEATZUFRAME(S, START), TON + TRANSPONIERT, STAERKE);
  }
}

// Unlike in MELODIE, a '-' here strikes the repeated chord again, after a gap of 0.05 beats.
void AKKORDE(STUECK& S, const KLANGFARBE& K, double BEAT, double LAENGE, const std::string& FOLGE, int32_t TIEFSTER) {
  const std::vector<std::vector<int32_t>> LISTE = AKKORDFOLGE(FOLGE);
  for (size_t I = 0; I < LISTE.size(); ++I) {
    const double START = BEAT + I * LAENGE;
    const int64_t VON = BEATZUFRAME(S, START), BIS = BEATZUFRAME(S, START + LAENGE - 0.05);
    for (int32_t TON : LAGE(LISTE[I], TIEFSTER)) NOTESPIELEN(S.M, K, VON, BIS - VON, TON, 0.8f);
  }
}

void MUSTER(STUECK& S, const KLANGFARBE& K, double BEAT, double LAENGE, double SCHRITT, const std::string& FOLGE,
            int32_t TIEFSTER, const std::string& FIGUR) {
  const std::vector<std::vector<int32_t>> LISTE = AKKORDFOLGE(FOLGE);
  std::string ZEICHEN;
  for (char C : FIGUR)
    if (C != ' ' && C != '|') ZEICHEN += C;
  // The figure restarts with each chord: 6 characters over 16 steps run twice, then play their
  // first 4.
  const size_t PROAKKORD = static_cast<size_t>(std::llround(LAENGE / SCHRITT));
  for (size_t A = 0; A < LISTE.size(); ++A) {
    const std::vector<int32_t> LAGE_ = LAGE(LISTE[A], TIEFSTER);
    const int32_t GRUND = GRUNDTON(LISTE[A], TIEFSTER);
    for (size_t I = 0; I < PROAKKORD; ++I) {
      const int32_t TON = FIGURTON(ZEICHEN[I % ZEICHEN.size()], LAGE_, GRUND);
      // Rests and holds give -1. A hold cannot reach across a chord change, so a '-' on a chord's
      // first step is silent.
      if (TON < 0) continue;
      size_t SCHRITTE = 1;
      while (I + SCHRITTE < PROAKKORD && ZEICHEN[(I + SCHRITTE) % ZEICHEN.size()] == '-') ++SCHRITTE;
      const double START = BEAT + A * LAENGE + I * SCHRITT;
      const double ENDE = START + SCHRITTE * SCHRITT - std::min(0.06, SCHRITT * 0.15);
      const float STAERKE = (I * SCHRITT) == std::floor(I * SCHRITT) ? 0.85f : 0.7f;
      NOTESPIELEN(S.M, K, BEATZUFRAME(S, START), BEATZUFRAME(S, ENDE) - BEATZUFRAME(S, START), TON, STAERKE);
    }
  }
}

// The line plays once and is not repeated to fill a length. Other characters, such as '.', take up
// a step without sound, while spaces and bars take none.
void TROMMELN(STUECK& S, TROMMELART ART, double BEAT, double SCHRITT, const std::string& FIGUR) {
  size_t I = 0;
  for (char C : FIGUR) {
    if (C == ' ' || C == '|') continue;
    const float STAERKE = C == 'X' ? 1.0f : C == 'x' ? 0.78f : C == 'g' ? 0.4f : 0.0f;
    if (STAERKE > 0.0f) TROMMELSPIELEN(S.M, ART, BEATZUFRAME(S, BEAT + I * SCHRITT), STAERKE);
    ++I;
  }
}
