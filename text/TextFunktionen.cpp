#include "text/TextFunktionen.h"

#include <algorithm>

#include "platform/Plattform.h"
#include "settings/TastenAbfragen.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"

std::vector<std::string> EINFUEGESTRING;
int32_t VERWENDETEBREITE = 0;
int32_t VERWENDETEHOEHE = 0;
TBZEIGER TBKOPF = nullptr;
std::vector<FUNKTIONSTYP> AUSWAHLERGEBNIS;
int32_t STARTAUSWAHL = 0;

namespace {

// Set when a box was made, removed, or took a step that shows: the main loop asks for it.
bool BOXENGEAENDERT = true;

// The waiting arrow blinks: dark for the first half of its 61-tick turn, shown above this.
constexpr int32_t PFEILDUNKEL = 30;

// Control bytes of compiled text.
constexpr uint8_t POSITIONSCODE = 0;
constexpr uint8_t FARBCODE = 1;
constexpr uint8_t AUSRICHTUNGSCODE = 2;
constexpr uint8_t WARTECODE = 3;
constexpr uint8_t KNOPFCODE = 4;
constexpr uint8_t TEMPOCODE = 5;
constexpr uint8_t BYTECODE = 6;
constexpr uint8_t LOESCHCODE = 7;
constexpr uint8_t OPTIONENCODE = 8;
constexpr uint8_t AUSWAHLCODE = 9;
constexpr uint8_t ENDECODE = 10;
constexpr uint8_t EINFUEGECODE = 11;
constexpr uint8_t HALTCODE = 12;
constexpr uint8_t UMBRUCHCODE = 13;

// The steps of tag compilation, in the order TEXTFORMATIEREN takes them. Tags with values come last
// and in the order of the table: such a tag ends at the first byte that is neither a digit nor a
// comma and takes that byte with it, so an earlier step's control byte right behind its values is
// swallowed, and the order decides what is left.
enum TAGSTUFE : uint8_t {
  OHNEWERTE,  // the tag becomes its control byte alone
  EINFUEGEN,  // replaced by an insertion string at once, which may hold tags of the later steps
  ROHBYTE,    // only the low byte of its value stays, as a raw byte of text
  MITWERTEN,  // the control byte followed by the values
};

// How long a control byte lives. The readers up to that stage know it as a code; later readers take a
// byte of that value for text (a raw byte from a byte tag, or a value byte that a broken UTF-8
// sequence has put out of step). The readers of one stage must agree, or they fall out of step.
enum LEBENSDAUER : uint8_t {
  UEBERSETZT,  // resolved while the tags are compiled
  GELAYOUTET,  // used up by the layout
  IMTEXT,      // stays in compiled text, for the boxes and the measurements
};

// One control byte: the bytes a reader steps over (the byte itself and two per value, high byte
// first), the keyword of its tag, the step that compiles it and how long it lives.
struct TEXTCODE {
  uint8_t CODE;
  uint8_t LAENGE;
  const char* TAG;
  TAGSTUFE STUFE;
  LEBENSDAUER BIS;
};

// The grammar of compiled text, one line per control byte, with what its values mean (in brackets
// what a code without values does).
// clang-format off
//                                 code        bytes  tag        compiled   lives until  values
constexpr TEXTCODE TEXTCODES[] = {
  {POSITIONSCODE,     5, "jump",    MITWERTEN, IMTEXT},       // x, y in the text area
  {FARBCODE,         13, "color",   MITWERTEN, IMTEXT},       // red, green, blue of the text, then of the outline
  {AUSRICHTUNGSCODE,  3, "align",   MITWERTEN, GELAYOUTET},   // 0 left, 1 centred, 2 right
  {WARTECODE,         3, "wait",    MITWERTEN, IMTEXT},       // ticks to wait
  {KNOPFCODE,         1, "button",  OHNEWERTE, IMTEXT},       // (waits for the confirm input)
  {TEMPOCODE,         3, "speed",   MITWERTEN, IMTEXT},       // ticks per character
  {BYTECODE,          3, "byte",    ROHBYTE,   UEBERSETZT},   // the byte
  {LOESCHCODE,        1, "clear",   OHNEWERTE, IMTEXT},       // (starts again at the top left)
  {OPTIONENCODE,      5, "options", MITWERTEN, IMTEXT},       // steps of left/right and of up/down in the block
  {AUSWAHLCODE,       3, "choice",  MITWERTEN, IMTEXT},       // number of the choice
  {ENDECODE,          1, "end",     OHNEWERTE, IMTEXT},       // (ends the choice block)
  {EINFUEGECODE,      3, "insert",  EINFUEGEN, UEBERSETZT},   // number of the insertion string
  {HALTCODE,          1, "halt",    OHNEWERTE, IMTEXT},       // (the box stops here and stays)
  {UMBRUCHCODE,       1, "break",   OHNEWERTE, GELAYOUTET},   // (line break)
};
// clang-format on
constexpr uint8_t CODEANZAHL = sizeof(TEXTCODES) / sizeof(TEXTCODES[0]);

constexpr bool CODESINREIHE() {
  for (uint8_t I = 0; I < CODEANZAHL; ++I)
    if (TEXTCODES[I].CODE != I) return false;
  return true;
}
static_assert(CODESINREIHE(), "the table is looked up by the control byte");

// How far a reader of stage LESER (GELAYOUTET for the layout, IMTEXT for the readers of its result)
// steps over the control byte ZEICHEN with its values; 0 for a byte of text. Every reader steps by
// this alone, so the readers of one stage agree where the values end.
size_t CODELAENGE(uint8_t ZEICHEN, LEBENSDAUER LESER) {
  if (ZEICHEN >= CODEANZAHL || TEXTCODES[ZEICHEN].BIS < LESER) return 0;
  return TEXTCODES[ZEICHEN].LAENGE;
}

constexpr int32_t MASKENFARBE = 0xFF00FF;
// Pictures larger than this are refused: Allegro computes their size in an int and would overflow.
constexpr int32_t GROESSTESBILD = 4096;

// The byte at 0-based index I, or 0 behind the end: misplaced values read zeros, never foreign memory.
uint8_t BYTEAN(const std::string& STR, size_t I) {
  return I < STR.size() ? static_cast<uint8_t>(STR[I]) : 0;
}

// The 16-bit value whose high byte stands at index I.
int32_t WERTAN(const std::string& STR, size_t I) { return BYTEAN(STR, I) * 256 + BYTEAN(STR, I + 1); }

FONT* SCHRIFTODERSTANDARD(FONT* SCHRIFT) { return SCHRIFT ? SCHRIFT : font; }

int32_t TEXTBREITE(FONT* SCHRIFT, const std::string& STR) { return text_length(SCHRIFTODERSTANDARD(SCHRIFT), STR.c_str()); }

int32_t TEXTHOEHE(FONT* SCHRIFT) { return text_height(SCHRIFTODERSTANDARD(SCHRIFT)); }

// The position code 0, X, Y as the readers expect it: (v div 256) and 255, then (v mod 256) and 255.
std::string POSITIONSBYTES(int32_t X, int32_t Y) {
  std::string CODE(1, static_cast<char>(POSITIONSCODE));
  for (int32_t WERT : {X, Y}) {
    CODE += static_cast<char>((WERT / 256) & 255);
    CODE += static_cast<char>((WERT % 256) & 255);
  }
  return CODE;
}

// The position code at index I moves the pen to its X and Y, each only where it lies inside an area
// of BREITE x HOEHE: a value beyond it (a code cut off or made by hand) leaves that coordinate alone.
// Every reader of the code, in the layout and in the box, moves the pen by this alone.
void STIFTSETZEN(const std::string& STR, size_t I, int32_t BREITE, int32_t HOEHE, int32_t& X, int32_t& Y) {
  if (WERTAN(STR, I + 1) <= BREITE) X = WERTAN(STR, I + 1);
  if (WERTAN(STR, I + 3) <= HOEHE) Y = WERTAN(STR, I + 3);
}

// ---- Tag compilation ----

// Replaces every insert tag (already compiled to byte 11 and one value) by its insertion string.
// Scanning goes on behind what was inserted, so an insertion string holding byte 11 cannot recurse.
void EINFUEGUNGENAUFLOESEN(std::string& STR) {
  size_t I = 0;
  while ((I = STR.find(static_cast<char>(EINFUEGECODE), I)) != std::string::npos) {
    const size_t LAENGE = TEXTCODES[EINFUEGECODE].LAENGE;
    if (I + LAENGE > STR.size()) {  // a tag cut off at the end vanishes
      STR.erase(I);
      break;
    }
    const size_t NR = static_cast<size_t>(WERTAN(STR, I + 1));
    const std::string EINTRAG = NR < EINFUEGESTRING.size() ? EINFUEGESTRING[NR] : std::string();
    STR.replace(I, LAENGE, EINTRAG);
    I += EINTRAG.size();
  }
}

// Every byte tag leaves only the low byte of its value, which stays a raw byte even if it is a 6.
void ROHBYTESAUFLOESEN(std::string& STR) {
  size_t I = 0;
  while ((I = STR.find(static_cast<char>(BYTECODE), I)) != std::string::npos) {
    STR.erase(I, std::min<size_t>(TEXTCODES[BYTECODE].LAENGE - 1, STR.size() - I));
    ++I;
  }
}

// The tag compiler for tags without values: every "[" SUBSTR "]" becomes the byte ZEICHENNR.
void SUBSTRERSETZEN(const std::string& SUBSTR, std::string& HAUPTSTR, uint8_t ZEICHENNR) {
  const std::string TAG = "[" + SUBSTR + "]";
  // Searching on from the replacement finds what a search from the start would: the control byte
  // put in is never part of a tag, so no new tag can begin before it.
  size_t P = 0;
  while ((P = HAUPTSTR.find(TAG, P)) != std::string::npos)
    HAUPTSTR.replace(P, TAG.size(), 1, static_cast<char>(ZEICHENNR));
}

// The tag compiler for tags with values: every "[" SUBSTR "=" with its values becomes the byte
// ZEICHENNR followed by each value as two bytes, high byte first.
void SUBSTREXTRAHIEREN(const std::string& SUBSTR, std::string& HAUPTSTR, uint8_t ZEICHENNR) {
  const std::string ANFANG = "[" + SUBSTR + "=";
  // As above, a new tag can only begin at or behind the control byte (the values put in behind it
  // may well spell one), so the search goes on from there.
  size_t P = 0;
  while ((P = HAUPTSTR.find(ANFANG, P)) != std::string::npos) {
    std::string CODE(1, static_cast<char>(ZEICHENNR));
    size_t I = P + ANFANG.size();
    for (;;) {
      bool ZIFFERN = false;
      uint32_t WERT = 0;
      while (I < HAUPTSTR.size() && HAUPTSTR[I] >= '0' && HAUPTSTR[I] <= '9') {
        WERT = (WERT * 10 + static_cast<uint32_t>(HAUPTSTR[I] - '0')) % 65536;
        ZIFFERN = true;
        ++I;
      }
      if (ZIFFERN) {
        CODE += static_cast<char>(WERT / 256);
        CODE += static_cast<char>(WERT % 256);
      }
      // "]" or any other character ends the tag and goes with it; at the very end nothing is left.
      if (I >= HAUPTSTR.size()) break;
      if (HAUPTSTR[I++] != ',') break;
    }
    HAUPTSTR.replace(P, I - P, CODE);
  }
}

// Compiles the tags of one step, in the order of the table.
void TAGSUEBERSETZEN(std::string& STR, TAGSTUFE STUFE) {
  for (const TEXTCODE& C : TEXTCODES) {
    if (C.STUFE != STUFE) continue;
    if (C.STUFE == OHNEWERTE) SUBSTRERSETZEN(C.TAG, STR, C.CODE);
    else SUBSTREXTRAHIEREN(C.TAG, STR, C.CODE);
  }
}

// ---- Layout, pass 1: word wrapping and page cuts ----

struct UMBRUCHLAUF {
  FONT* SCHRIFT;
  std::string& STR;
  int32_t BREITE, HOEHE;
  uint16_t AUTO;
  int32_t X = 0, Y = 0;
  std::string WORT;
  int32_t WORTBREITE = 0;           // kept up to date, so that long words cost no more than short ones
  size_t WORTANFANG = 0;            // where the current word began
  bool LEERZEICHENDA = false;       // a space on this line to break at
  size_t LEERZEICHEN = 0;
  size_t PASSEND = 0;               // just behind the last character that still fitted
  size_t POS = 0;
};

void ZEILEBEGINNEN(UMBRUCHLAUF& L) {
  L.X = 0;
  L.Y += TEXTHOEHE(L.SCHRIFT) + 3;
  std::string EINSCHUB(1, static_cast<char>(UMBRUCHCODE));
  if (L.Y + TEXTHOEHE(L.SCHRIFT) > L.HOEHE) {
    L.Y = 0;
    if (L.AUTO == 0) EINSCHUB = {static_cast<char>(KNOPFCODE), static_cast<char>(LOESCHCODE)};
    else if (L.AUTO == 1) EINSCHUB = std::string(1, static_cast<char>(LOESCHCODE));
    // Without a clear the next line is to start at the top over the old text; the positioning
    // pass knows of page ends only by their bytes, so a jump to (0, 0) says so. With nothing
    // put in, the line would run on behind the last one, past the right edge.
    else EINSCHUB = POSITIONSBYTES(0, 0);
  }
  L.STR.insert(L.POS, EINSCHUB);
  L.POS += EINSCHUB.size();
  L.WORT.clear();
  L.WORTBREITE = 0;
  L.LEERZEICHENDA = false;
  L.PASSEND = L.POS;
}

// Nothing of the word fits an empty line, and there is nowhere else to break it.
bool LEERERANFANG(const UMBRUCHLAUF& L) { return !L.LEERZEICHENDA && L.PASSEND <= L.WORTANFANG && L.X <= 0; }

// An empty word always fits, and so does a single character on an empty line: an area narrower
// than one character could otherwise never be filled and the text would grow without end.
bool WORTPASST(const UMBRUCHLAUF& L) {
  const size_t ERSTESZEICHEN = static_cast<size_t>(UTFLAENGE(L.STR, static_cast<int32_t>(L.WORTANFANG) + 1));
  return L.WORTBREITE <= L.BREITE - L.X || L.WORT.empty() || (LEERERANFANG(L) && L.WORT.size() <= ERSTESZEICHEN);
}

// Ends the word being collected; true when it did not fit and a new line was started.
bool WORTSCHLIESSEN(UMBRUCHLAUF& L) {
  const int32_t W = L.WORTBREITE;
  const size_t ERSTESZEICHEN = static_cast<size_t>(UTFLAENGE(L.STR, static_cast<int32_t>(L.WORTANFANG) + 1));
  if (WORTPASST(L)) {
    L.X += W;
    L.WORT.clear();
    L.WORTBREITE = 0;
    return false;
  }
  if (L.LEERZEICHENDA) {
    L.POS = L.LEERZEICHEN;
    L.STR.erase(L.POS, 1);
  } else if (LEERERANFANG(L)) {
    L.POS = std::min(L.WORTANFANG + ERSTESZEICHEN, L.STR.size());
  } else {
    L.POS = L.PASSEND;
  }
  ZEILEBEGINNEN(L);
  return true;
}

// A character of text at L.POS joins the word being collected.
void ZEICHENSAMMELN(UMBRUCHLAUF& L) {
  if (L.WORT.empty()) L.WORTANFANG = L.POS;
  const size_t LAENGE = std::min<size_t>(UTFLAENGE(L.STR, static_cast<int32_t>(L.POS) + 1), L.STR.size() - L.POS);
  const std::string ZEICHEN(L.STR, L.POS, LAENGE);
  L.WORT += ZEICHEN;
  L.WORTBREITE += TEXTBREITE(L.SCHRIFT, ZEICHEN);  // bitmap fonts know no kerning
  L.POS += LAENGE;
  if (L.WORTBREITE <= L.BREITE - L.X) L.PASSEND = L.POS;
  // Once a word has outgrown the line, where it breaks is settled; closing it now spares reading a
  // long word to its end again for every line it fills.
  else if (!WORTPASST(L)) WORTSCHLIESSEN(L);
}

// One scan step at L.POS.
void UMBRUCHSCHRITT(UMBRUCHLAUF& L) {
  const uint8_t ZEICHEN = BYTEAN(L.STR, L.POS);
  const size_t SCHRITT = CODELAENGE(ZEICHEN, GELAYOUTET);
  switch (ZEICHEN) {
    case POSITIONSCODE:
      if (WORTSCHLIESSEN(L)) return;
      STIFTSETZEN(L.STR, L.POS, L.BREITE, L.HOEHE, L.X, L.Y);
      L.POS += SCHRITT;
      L.LEERZEICHENDA = false;
      L.PASSEND = L.POS;
      return;
    case AUSRICHTUNGSCODE:
      if (!WORTSCHLIESSEN(L)) L.POS += SCHRITT;
      L.LEERZEICHENDA = false;
      L.PASSEND = L.POS;
      return;
    case LOESCHCODE:
      if (WORTSCHLIESSEN(L)) return;
      L.X = L.Y = 0;
      L.POS += SCHRITT;
      L.LEERZEICHENDA = false;
      L.PASSEND = L.POS;
      return;
    case UMBRUCHCODE:
      if (WORTSCHLIESSEN(L)) return;
      L.STR.erase(L.POS, SCHRITT);
      ZEILEBEGINNEN(L);
      return;
    case ' ':
      if (WORTSCHLIESSEN(L)) return;
      if (TEXTBREITE(L.SCHRIFT, " ") > L.BREITE - L.X) {
        L.STR.erase(L.POS, 1);
        ZEILEBEGINNEN(L);
      } else {
        L.X += TEXTBREITE(L.SCHRIFT, " ");
        L.LEERZEICHENDA = true;
        L.LEERZEICHEN = L.POS;
        L.POS += 1;
      }
      return;
    default:
      // Every other control byte is stepped over with its values: it takes no room on the line.
      if (SCHRITT) L.POS += SCHRITT;
      else ZEICHENSAMMELN(L);
  }
}

void ZEILENUMBRECHEN(FONT* SCHRIFT, std::string& STR, int32_t BREITE, int32_t HOEHE, uint16_t AUTO) {
  UMBRUCHLAUF L{SCHRIFT, STR, BREITE, HOEHE, AUTO, 0, 0, std::string(), 0, 0, false, 0, 0, 0};
  for (;;) {
    if (L.POS < STR.size()) {
      UMBRUCHSCHRITT(L);
      // Values cut off by the end of the text must not carry the scan past it.
      L.POS = std::min(L.POS, STR.size());
      L.PASSEND = std::min(L.PASSEND, STR.size());
    } else if (!WORTSCHLIESSEN(L)) {
      break;
    }
  }
}

// ---- Layout, pass 2: positions and alignment ----

struct POSITIONSLAUF {
  FONT* SCHRIFT;
  std::string& STR;
  int32_t BREITE, HOEHE;
  int32_t AUSRICHTUNG = 0;
  int32_t X = 0, Y = 0;
  std::string SEGMENT;
  size_t SEGMENTANFANG = 0;
  size_t POS = 0;
};

// MITAUSRICHTUNG false places the segment at X whatever alignment is in force (used before an align tag).
void SEGMENTSCHLIESSEN(POSITIONSLAUF& L, bool MITAUSRICHTUNG) {
  const int32_t W = TEXTBREITE(L.SCHRIFT, L.SEGMENT);
  int32_t XPOS = L.X;
  if (MITAUSRICHTUNG && L.AUSRICHTUNG == 1) XPOS = L.X + (L.BREITE - L.X - W) / 2;
  if (MITAUSRICHTUNG && L.AUSRICHTUNG == 2) XPOS = L.BREITE - W - 1;
  const std::string CODE = POSITIONSBYTES(XPOS, L.Y);
  L.STR.insert(L.SEGMENTANFANG, CODE);
  L.X += W;
  L.SEGMENT.clear();
  L.POS += CODE.size();
  L.SEGMENTANFANG = L.POS;
}

void POSITIONSSCHRITT(POSITIONSLAUF& L) {
  const uint8_t ZEICHEN = BYTEAN(L.STR, L.POS);
  const size_t SCHRITT = CODELAENGE(ZEICHEN, GELAYOUTET);
  switch (ZEICHEN) {
    case POSITIONSCODE:
      SEGMENTSCHLIESSEN(L, true);
      STIFTSETZEN(L.STR, L.POS, L.BREITE, L.HOEHE, L.X, L.Y);
      L.POS += SCHRITT;
      L.SEGMENTANFANG = L.POS;
      return;
    case AUSRICHTUNGSCODE: {
      SEGMENTSCHLIESSEN(L, false);
      const int32_t WERT = WERTAN(L.STR, L.POS + 1);
      if (WERT < 3) L.AUSRICHTUNG = WERT;
      L.STR.erase(L.POS, std::min(SCHRITT, L.STR.size() - L.POS));
      L.SEGMENTANFANG = L.POS;
      return;
    }
    case LOESCHCODE:
      SEGMENTSCHLIESSEN(L, true);
      L.POS += SCHRITT;
      L.SEGMENTANFANG = L.POS;
      L.X = L.Y = 0;
      return;
    case UMBRUCHCODE:
      SEGMENTSCHLIESSEN(L, true);
      L.STR.erase(L.POS, SCHRITT);
      L.SEGMENTANFANG = L.POS;
      L.X = 0;
      L.Y += TEXTHOEHE(L.SCHRIFT) + 3;
      return;
    default:
      break;
  }
  if (SCHRITT) {
    L.POS += SCHRITT;
    return;
  }
  L.SEGMENT += static_cast<char>(ZEICHEN);
  L.POS += 1;
}

void POSITIONENSETZEN(FONT* SCHRIFT, std::string& STR, int32_t BREITE, int32_t HOEHE) {
  POSITIONSLAUF L{SCHRIFT, STR, BREITE, HOEHE, 0, 0, 0, std::string(), 0, 0};
  while (L.POS < STR.size()) {
    POSITIONSSCHRITT(L);
    L.POS = std::min(L.POS, STR.size());
    L.SEGMENTANFANG = std::min(L.SEGMENTANFANG, STR.size());
  }
  SEGMENTSCHLIESSEN(L, true);
  VERWENDETEHOEHE = L.Y + TEXTHOEHE(SCHRIFT) + 1;
}

// The widest run of text between position codes and clear bytes, without its x offset.
int32_t BREITESTESSEGMENT(FONT* SCHRIFT, const std::string& STR) {
  int32_t BREITESTE = 0;
  std::string LAUF;
  size_t POS = 0;
  while (POS < STR.size()) {
    const uint8_t ZEICHEN = BYTEAN(STR, POS);
    const size_t SCHRITT = CODELAENGE(ZEICHEN, IMTEXT);
    if (ZEICHEN == POSITIONSCODE || ZEICHEN == LOESCHCODE) {
      BREITESTE = std::max(BREITESTE, TEXTBREITE(SCHRIFT, LAUF));
      LAUF.clear();
    } else if (!SCHRITT) {
      LAUF += static_cast<char>(ZEICHEN);
    }
    POS += std::max<size_t>(SCHRITT, 1);
  }
  return std::max(BREITESTE, TEXTBREITE(SCHRIFT, LAUF));
}

// Lays out text whose tags are already compiled and sets the two measurements.
std::string LAYOUTEN(FONT* SCHRIFT, std::string TEXT, int32_t BREITE, int32_t HOEHE, uint16_t AUTO) {
  ZEILENUMBRECHEN(SCHRIFT, TEXT, BREITE, HOEHE, AUTO);
  POSITIONENSETZEN(SCHRIFT, TEXT, BREITE, HOEHE);
  VERWENDETEBREITE = BREITESTESSEGMENT(SCHRIFT, TEXT);
  return TEXT;
}

}  // namespace

// ---- Mark-up text engine ----

std::string NAMENSTAGLESEN(const std::string& TAG, std::string& NAME, size_t WERTE) {
  SUBSTREXTRAHIEREN(TAG, NAME, NAMENSTAGCODE);
  const size_t P = NAME.find(static_cast<char>(NAMENSTAGCODE));
  if (P == std::string::npos) return std::string();
  const std::string CODE = NAME.substr(P, NAMENSTAGLAENGE(WERTE));
  NAME.erase(P, NAMENSTAGLAENGE(WERTE));
  return CODE;
}

int32_t TAGWERT(const std::string& CODE, size_t NR) { return WERTAN(CODE, 1 + 2 * NR); }

std::string TEXTFORMATIEREN(FONT* SCHRIFT, const std::string& STR, int32_t BREITE, int32_t HOEHE, uint16_t AUTO) {
  std::string TEXT = STR;
  TAGSUEBERSETZEN(TEXT, OHNEWERTE);
  TAGSUEBERSETZEN(TEXT, EINFUEGEN);
  EINFUEGUNGENAUFLOESEN(TEXT);
  TAGSUEBERSETZEN(TEXT, ROHBYTE);
  ROHBYTESAUFLOESEN(TEXT);
  TAGSUEBERSETZEN(TEXT, MITWERTEN);
  return LAYOUTEN(SCHRIFT, TEXT, BREITE, HOEHE, AUTO);
}

void TEXTANZEIGEN(BITMAP* ZIEL, FONT* SCHRIFT, const std::string& STR, int32_t LAYOUT, int32_t X, int32_t Y,
                  int32_t HAUPTFARBE, int32_t SCHATTFARBE) {
  typedef void (*AUSGABE)(BITMAP*, const FONT*, const char*, int, int, int, int);
  AUSGABE AUSGEBEN = LAYOUT == 0 ? textout_ex : LAYOUT == 1 ? textout_centre_ex : LAYOUT == 2 ? textout_right_ex : nullptr;
  if (!AUSGEBEN || !ZIEL) return;
  SCHRIFT = SCHRIFTODERSTANDARD(SCHRIFT);
  for (int32_t DX = -1; DX <= 1; ++DX)
    for (int32_t DY = -1; DY <= 1; ++DY) AUSGEBEN(ZIEL, SCHRIFT, STR.c_str(), X + DX, Y + DY, SCHATTFARBE, -1);
  AUSGEBEN(ZIEL, SCHRIFT, STR.c_str(), X, Y, HAUPTFARBE, -1);
}

// A sign in front (a damaged highscore file can hold a negative score) is no digit: only the digits
// behind it are grouped.
namespace {

// The thousands separator of the language in force. The play screen shows its numbers every frame,
// so the separator is read from the language file once per file, not for every number.
const std::string& TAUSENDERTRENNER() {
  static std::string DATEI, TRENNER;
  static bool GELESEN = false;
  const std::string JETZT = PROGRAMMORDNER() + '\n' + SPRACHE;
  if (!GELESEN || JETZT != DATEI) {
    TRENNER = SPRACHENSTRING(SPRACHE, "formatchar");
    DATEI = JETZT;
    GELESEN = true;
  }
  return TRENNER;
}

}  // namespace

std::string STRINGFORMATIEREN(const std::string& HAUPTSTR) {
  const std::string& TRENNER = TAUSENDERTRENNER();
  const size_t VORZEICHEN = !HAUPTSTR.empty() && (HAUPTSTR[0] == '-' || HAUPTSTR[0] == '+') ? 1 : 0;
  std::string ERGEBNIS = HAUPTSTR.substr(VORZEICHEN);
  for (int64_t POS = static_cast<int64_t>(ERGEBNIS.size()) - 2; POS > 1; POS -= 3)
    ERGEBNIS.insert(static_cast<size_t>(POS - 1), TRENNER);
  return HAUPTSTR.substr(0, VORZEICHEN) + ERGEBNIS;
}

// Every tag starts with "[" directly followed by its keyword, and the byte and insert tags hand their
// text back to the later steps of compilation, so they cannot escape a bracket. A wait of no ticks
// after each "[" keeps any keyword from following it and changes nothing a box shows or measures.
// Control characters have no picture; the library would show "?" for them, and as control bytes
// they would be read as compiled mark-up.
std::string TEXTMASKIEREN(const std::string& STR) {
  std::string ERGEBNIS;
  for (char ZEICHEN : STR) {
    if (static_cast<unsigned char>(ZEICHEN) < 32) {
      ERGEBNIS += '?';
      continue;
    }
    ERGEBNIS += ZEICHEN;
    if (ZEICHEN == '[') ERGEBNIS += "[wait=0]";
  }
  return ERGEBNIS;
}

std::string UTF32ZUUTF8(const std::string& UTF32) {
  std::string UTF8;
  for (size_t I = 0; I + 4 <= UTF32.size(); I += 4) {
    const uint32_t ROH = BYTEAN(UTF32, I) | BYTEAN(UTF32, I + 1) << 8 | BYTEAN(UTF32, I + 2) << 16 |
                         static_cast<uint32_t>(BYTEAN(UTF32, I + 3)) << 24;
    const int32_t C = static_cast<int32_t>(ROH);
    if (C <= 127) {
      UTF8 += static_cast<char>(C & 127);
    } else if (C <= 2047) {
      UTF8 += static_cast<char>(192 + (C >> 6));
      UTF8 += static_cast<char>(128 + (C & 63));
    } else if (C <= 65535) {
      UTF8 += static_cast<char>(224 + ((C >> 12) & 15));
      UTF8 += static_cast<char>(128 + ((C >> 6) & 63));
      UTF8 += static_cast<char>(128 + (C & 63));
    } else {
      UTF8 += static_cast<char>(240 + ((C >> 18) & 7));
      UTF8 += static_cast<char>(128 + ((C >> 12) & 63));
      UTF8 += static_cast<char>(128 + ((C >> 6) & 63));
      UTF8 += static_cast<char>(128 + (C & 63));
    }
  }
  return UTF8;
}

std::string TEXTKUERZEN(const std::string& TEXT, FONT* SCHRIFT, int32_t BREITE) {
  SCHRIFT = SCHRIFTODERSTANDARD(SCHRIFT);
  if (text_length(SCHRIFT, TEXT.c_str()) < BREITE) return TEXT;
  // Allegro 4 fonts have no kerning, so a text is as wide as its characters together: one pass
  // measures each character once instead of measuring ever shorter texts.
  size_t ENDE = 0;
  int32_t SUMME = 0;
  while (ENDE < TEXT.size()) {
    const size_t N = std::max<size_t>(UTF8ZEICHEN(TEXT, ENDE), 1);
    SUMME += text_length(SCHRIFT, TEXT.substr(ENDE, N).c_str());
    if (SUMME >= BREITE) break;
    ENDE += N;
  }
  return TEXT.substr(0, ENDE);
}

int32_t UTFLAENGE(const std::string& HAUPTSTR, int32_t STRPOS) {
  if (STRPOS < 1 || static_cast<size_t>(STRPOS) > HAUPTSTR.size()) return 1;
  const uint8_t B = static_cast<uint8_t>(HAUPTSTR[STRPOS - 1]);
  if (B < 192 || B > 253) return 1;
  if (B <= 223) return 2;
  if (B <= 239) return 3;
  if (B <= 247) return 4;
  if (B <= 251) return 5;
  return 6;
}

size_t UTF8ZEICHEN(const std::string& TEXT, size_t POS) {
  if (POS >= TEXT.size()) return 0;
  const uint8_t ERSTES = BYTEAN(TEXT, POS);
  // A continuation byte starts nothing; C0 and C1 could only spell a character of one byte again,
  // and lead bytes above F4 a code point beyond U+10FFFF.
  if ((ERSTES >= 0x80 && ERSTES < 0xC2) || ERSTES > 0xF4) return 0;
  const size_t LAENGE = static_cast<size_t>(UTFLAENGE(TEXT, static_cast<int32_t>(POS) + 1));
  if (POS + LAENGE > TEXT.size()) return 0;
  for (size_t K = 1; K < LAENGE; ++K)
    if ((BYTEAN(TEXT, POS + K) & 0xC0) != 0x80) return 0;
  return LAENGE;
}

namespace {

std::string TOKENSTRING;  // what FINDETOKEN has not handed out yet

}  // namespace

std::string FINDETOKEN(const std::string& NEUSTR, const std::string& DELIMITER) {
  if (!NEUSTR.empty()) {
    TOKENSTRING = NEUSTR;
    return std::string();
  }
  for (char TRENNER : DELIMITER) {
    const size_t P = TOKENSTRING.find(TRENNER);
    if (P == std::string::npos) continue;
    std::string TOKEN = TOKENSTRING.substr(0, P);
    TOKENSTRING.erase(0, P + 1);
    return TOKEN;
  }
  std::string REST;
  REST.swap(TOKENSTRING);
  return REST;
}

// ---- Text boxes ----

namespace {

void BOXKLANGSPIELEN(SAMPLE* KLANG) {
  if (KLANG) play_sample(KLANG, LAUTSTAERKE(SOUNDVOL), 128, 1000, 0);
}

void KLANG(SAMPLE* KLANG_) {
  if (KLANG_ && BOXKLANG) BOXKLANG(KLANG_);
}

int32_t BEGRENZT(int64_t WERT) {
  return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(WERT, INT32_MIN), INT32_MAX));
}

// Width of the text area: the box less its frame of 9 + 9 pixels and the margins.
int32_t TEXTFLAECHENBREITE(const TBTYP& TB) { return BEGRENZT(int64_t{TB.BREITE} - 18 - 2 * int64_t{TB.RAENDER}); }

BITMAP* MASKENBILD(int32_t BREITE, int32_t HOEHE) {
  if (BREITE <= 0 || HOEHE <= 0 || BREITE > GROESSTESBILD || HOEHE > GROESSTESBILD) return nullptr;
  BITMAP* BILD = create_bitmap(BREITE, HOEHE);
  if (BILD) clear_to_color(BILD, MASKENFARBE);
  return BILD;
}

void BILDFREIGEBEN(BITMAP*& BILD) {
  if (BILD) destroy_bitmap(BILD);
  BILD = nullptr;
}

std::string ZEICHENAN(const std::string& STR, size_t I) {
  return STR.substr(I, static_cast<size_t>(UTFLAENGE(STR, static_cast<int32_t>(I) + 1)));
}

// The page that starts at TEXTPOS is formatted again on its own to learn its height.
void VERTIKALZENTRIEREN(TBTYP& TB) {
  if (TB.VERTZENTRIEREN == 0) {
    TB.VERTMITTE = 0;
    return;
  }
  const size_t ANFANG = static_cast<size_t>(std::max(TB.TEXTPOS, 1) - 1);
  size_t ENDE = ANFANG;
  while (ENDE < TB.TEXT.size() && BYTEAN(TB.TEXT, ENDE) != LOESCHCODE) {
    ENDE += std::max<size_t>(CODELAENGE(BYTEAN(TB.TEXT, ENDE), IMTEXT), 1);
  }
  const std::string SEITE = ANFANG < TB.TEXT.size() ? TB.TEXT.substr(ANFANG, ENDE - ANFANG) : std::string();
  // Only the layout runs again: the tag compiler would take value bytes 6 and 11 of the compiled
  // page (a line at y = 11, say) for byte and insert tags, and bracketed text for new tags.
  LAYOUTEN(TB.FONT_, SEITE, TEXTFLAECHENBREITE(TB), BEGRENZT(int64_t{TB.HOEHE} - 20),
                  static_cast<uint16_t>(TB.AUTO));
  TB.VERTMITTE = TB.HOEHE / 2 - VERWENDETEHOEHE / 2 - 10;
}

void BOXEINRICHTEN(TBTYP& TB) {
  if (!TB.FONT_) TB.FONT_ = HAUPTSCHRIFT();
  const int64_t RAND = 18 + 2 * int64_t{TB.RAENDER};
  TB.BREITE = BEGRENZT(std::max<int64_t>(TB.BREITE, text_length(TB.FONT_, "_") + RAND));
  TB.HOEHE = std::max(TB.HOEHE, text_height(TB.FONT_) + 20);
  TB.TEXT = TEXTFORMATIEREN(TB.FONT_, TB.TEXT, TEXTFLAECHENBREITE(TB), TB.HOEHE - 20, static_cast<uint16_t>(TB.AUTO));
  VERTIKALZENTRIEREN(TB);
  TB.TEXTBITMAP = MASKENBILD(TEXTFLAECHENBREITE(TB), TB.HOEHE - 18);
  TB.BOXBITMAP = MASKENBILD(TB.BREITE, TB.HOEHE);
  TB.STATUS = BOXOHNERAHMEN;
}

// The centre tile stretched over everything, the edges stretched along the sides, the corners as they are.
void RAHMENZEICHNEN(TBTYP& TB) {
  BITMAP* T = TB.BOXTILES;
  BITMAP* B = TB.BOXBITMAP;
  if (T && B) {
    const int W = B->w, H = B->h;
    masked_stretch_blit(T, B, 9, 9, 8, 8, 0, 0, W, H);
    masked_stretch_blit(T, B, 9, 0, 8, 8, 0, 0, W, 8);
    masked_stretch_blit(T, B, 9, 18, 8, 8, 0, H - 8, W, 8);
    masked_stretch_blit(T, B, 0, 9, 8, 8, 0, 0, 8, H);
    masked_stretch_blit(T, B, 18, 9, 8, 8, W - 8, 0, 8, H);
    masked_blit(T, B, 0, 0, 0, 0, 8, 8);
    masked_blit(T, B, 18, 0, W - 8, 0, 8, 8);
    masked_blit(T, B, 0, 18, 0, H - 8, 8, 8);
    masked_blit(T, B, 18, 18, W - 8, H - 8, 8, 8);
  }
  TB.STATUS = BOXLAEUFT;
}

// Types one character in the colours of its place: the selected choice in the selection colours.
void ZEICHENTIPPEN(TBTYP& TB, int32_t AUSWAHLANZEIGEN) {
  const std::string ZEICHEN = ZEICHENAN(TB.TEXT, static_cast<size_t>(TB.TEXTPOS - 1));
  if (TB.TEXTBITMAP) {
    const bool GEWAEHLT = AUSWAHLANZEIGEN - 2 == TB.OPTION;
    TEXTANZEIGEN(TB.TEXTBITMAP, TB.FONT_, ZEICHEN, 0, TB.XPOS + 1, TB.YPOS + 1,
                 GEWAEHLT ? TB.AUSWAHLHAUPTFARBE : TB.HAUPTFARBE, GEWAEHLT ? TB.AUSWAHLSCHATTFARBE : TB.SCHATTFARBE);
  }
  TB.XPOS = BEGRENZT(int64_t{TB.XPOS} + text_length(TB.FONT_, ZEICHEN.c_str()));
  TB.TEXTPOS += static_cast<int32_t>(ZEICHEN.size());
  if (AUSWAHLANZEIGEN == 0) {
    TB.WARTEN = TB.GESCHW;
    if (TB.GESCHW > 0) KLANG(TB.BEEP);
  }
}

// The end of a choice block: the box waits for a choice if the block offered one.
void BLOCKBEENDEN(TBTYP& TB, int32_t& AUSWAHLANZEIGEN) {
  if (TB.OPTIONMAX > 0) TB.WARTEN = -2;
  AUSWAHLANZEIGEN = 0;
}

// Does what the control byte at 0-based index I of the text says; TEXTPOS already stands behind it.
void CODEAUSFUEHREN(TBTYP& TB, size_t I, int32_t& AUSWAHLANZEIGEN) {
  const std::string& T = TB.TEXT;
  switch (BYTEAN(T, I)) {
    case POSITIONSCODE:
      if (TB.TEXTBITMAP) STIFTSETZEN(T, I, TB.TEXTBITMAP->w, TB.TEXTBITMAP->h, TB.XPOS, TB.YPOS);
      return;
    case FARBCODE:
      TB.HAUPTFARBE = BYTEAN(T, I + 2) * 65536 + BYTEAN(T, I + 4) * 256 + BYTEAN(T, I + 6);
      TB.SCHATTFARBE = BYTEAN(T, I + 8) * 65536 + BYTEAN(T, I + 10) * 256 + BYTEAN(T, I + 12);
      return;
    case WARTECODE: TB.WARTEN = WERTAN(T, I + 1); return;
    case KNOPFCODE: TB.WARTEN = -1; KLANG(TB.BEEPWARTEN); return;
    case TEMPOCODE: TB.GESCHW = static_cast<uint16_t>(WERTAN(T, I + 1)); return;
    case LOESCHCODE:
      if (TB.TEXTBITMAP) clear_to_color(TB.TEXTBITMAP, MASKENFARBE);
      TB.XPOS = TB.YPOS = 0;
      VERTIKALZENTRIEREN(TB);
      return;
    case OPTIONENCODE:
      TB.OPTIONH = WERTAN(T, I + 1);
      TB.OPTIONV = WERTAN(T, I + 3);
      TB.OPTIONMAX = 0;
      TB.OPTIONSTART = static_cast<int32_t>(I) + 1;  // moving the selection types the block again from here
      TB.OPTIONX = TB.XPOS;
      TB.OPTIONY = TB.YPOS;
      TB.OPTIONHAUPTFARBE = TB.HAUPTFARBE;
      TB.OPTIONSCHATTFARBE = TB.SCHATTFARBE;
      AUSWAHLANZEIGEN = 1;
      return;
    case AUSWAHLCODE: TB.OPTIONMAX += 1; AUSWAHLANZEIGEN = WERTAN(T, I + 1) + 2; return;
    case ENDECODE: BLOCKBEENDEN(TB, AUSWAHLANZEIGEN); return;
    case HALTCODE: TB.WARTEN = 2; TB.STATUS = BOXANGEHALTEN; return;
    default: return;
  }
}

// Handles the byte at TEXTPOS; AUSWAHLANZEIGEN tells whether and which choice is being typed.
void BYTEVERARBEITEN(TBTYP& TB, int32_t& AUSWAHLANZEIGEN) {
  BOXENGEAENDERT = true;  // a character typed or a block drawn again
  const size_t I = static_cast<size_t>(TB.TEXTPOS - 1);
  const size_t SCHRITT = CODELAENGE(BYTEAN(TB.TEXT, I), IMTEXT);
  if (!SCHRITT) {
    ZEICHENTIPPEN(TB, AUSWAHLANZEIGEN);
    return;
  }
  TB.TEXTPOS += static_cast<int32_t>(SCHRITT);
  CODEAUSFUEHREN(TB, I, AUSWAHLANZEIGEN);
}

// Moves the selection by SCHRITT, wrapping once, and rewinds to redraw the whole block.
void AUSWAHLBEWEGEN(TBTYP& TB, int32_t SCHRITT, int32_t& AUSWAHLANZEIGEN) {
  int64_t OPTION = int64_t{TB.OPTION} + SCHRITT;
  if (OPTION < 0) OPTION += TB.OPTIONMAX;
  else if (OPTION >= TB.OPTIONMAX) OPTION -= TB.OPTIONMAX;
  TB.OPTION = BEGRENZT(OPTION);
  TB.TEXTPOS = TB.OPTIONSTART;
  TB.XPOS = TB.OPTIONX;
  TB.YPOS = TB.OPTIONY;
  TB.HAUPTFARBE = TB.OPTIONHAUPTFARBE;
  TB.SCHATTFARBE = TB.OPTIONSCHATTFARBE;
  AUSWAHLANZEIGEN = 1;
  TB.WARTEN = 0;
  KLANG(TB.BEEPBEWEGEN);
}

void AUSWAHLABFRAGEN(TBTYP& TB, int32_t& AUSWAHLANZEIGEN) {
  if (CURSORTASTE(HOCHTASTE) && TB.OPTIONV != 0) AUSWAHLBEWEGEN(TB, -TB.OPTIONV, AUSWAHLANZEIGEN);
  if (CURSORTASTE(RUNTERTASTE) && TB.OPTIONV != 0) AUSWAHLBEWEGEN(TB, TB.OPTIONV, AUSWAHLANZEIGEN);
  if (CURSORTASTE(LINKSTASTE) && TB.OPTIONH != 0) AUSWAHLBEWEGEN(TB, -TB.OPTIONH, AUSWAHLANZEIGEN);
  if (CURSORTASTE(RECHTSTASTE) && TB.OPTIONH != 0) AUSWAHLBEWEGEN(TB, TB.OPTIONH, AUSWAHLANZEIGEN);
  if (!MENUETASTE(AUSWAHLTASTE)) return;
  // A selection outside the list of callbacks (also a negative one) has no callback to call.
  if (TB.OPTION < 0 || static_cast<size_t>(TB.OPTION) >= AUSWAHLERGEBNIS.size()) return;
  FUNKTIONSTYP FUNKTION = AUSWAHLERGEBNIS[static_cast<size_t>(TB.OPTION)];
  if (!FUNKTION) return;
  if (FUNKTIONAUFRUFEN(FUNKTION, TB.OPTION)) {
    TB.WARTEN = 0;
    KLANG(TB.BEEPAUSWAHL);
  } else {
    KLANG(TB.BEEPFEHLER);
  }
}

bool AUSGELESEN(const TBTYP& TB) { return TB.TEXTPOS < 1 || static_cast<size_t>(TB.TEXTPOS) > TB.TEXT.size(); }

void BOXLAUFEN(TBTYP& TB) {
  int32_t AUSWAHLANZEIGEN = 0;
  while (TB.WARTEN == 0 && !AUSGELESEN(TB)) BYTEVERARBEITEN(TB, AUSWAHLANZEIGEN);
  // A choice block that the text leaves open ends with the text (a wait the block's last bytes
  // started would be cancelled at the end of the tick anyway). A tag left unclosed in front of the
  // end tag takes the end with it (it ends at the next byte and takes that along), and the box would
  // run out of text and close: a menu would vanish the moment it was typed.
  if (AUSWAHLANZEIGEN != 0 && TB.OPTIONMAX > 0 && TB.STATUS == BOXLAEUFT && AUSGELESEN(TB))
    BLOCKBEENDEN(TB, AUSWAHLANZEIGEN);
  if (TB.WARTEN > 0) TB.WARTEN -= 1;
  if (TB.WARTEN == -1) {
    if (TASTENLAENGE[AUSWAHLTASTE] == 1) {
      TB.WARTEN = 0;
      TB.PFEILTIMER = 0;
    } else {
      TB.PFEILTIMER = (TB.PFEILTIMER + 1) % 61;
    }
  }
  if (TB.WARTEN == -2) AUSWAHLABFRAGEN(TB, AUSWAHLANZEIGEN);
  if (AUSWAHLANZEIGEN != 0) TB.WARTEN = 0;
  // Only a running or closing box moves on: one that a choice callback already set to be
  // removed must stay removable.
  if (!AUSGELESEN(TB) || TB.WARTEN != 0) return;
  if (TB.STATUS == BOXLAEUFT)
    TB.STATUS = BOXSCHLIESST;
  else if (TB.STATUS == BOXSCHLIESST)
    TB.STATUS = BOXWEG;
}

// Closing: the box lets go of its pictures; the list takes it off as BOXWEG.
void BOXABBAUEN(TBTYP& TB) {
  BILDFREIGEBEN(TB.TEXTBITMAP);
  BILDFREIGEBEN(TB.BOXBITMAP);
  TB.STATUS = BOXWEG;
}

void BOXLOGIK(TBTYP& TB) {
  switch (TB.STATUS) {
    case BOXNEU: BOXEINRICHTEN(TB); return;
    case BOXOHNERAHMEN: RAHMENZEICHNEN(TB); return;
    case BOXLAEUFT: BOXLAUFEN(TB); return;
    case BOXSCHLIESST: BOXABBAUEN(TB); return;
    default: return;
  }
}

void BOXZEICHNEN(BITMAP* ZIEL, const TBTYP& TB) {
  if (!ZIEL || (TB.STATUS != BOXLAEUFT && TB.STATUS != BOXANGEHALTEN)) return;
  set_alpha_blender();
  if (TB.BOXBITMAP) draw_trans_sprite(ZIEL, TB.BOXBITMAP, TB.XZIEL, TB.YZIEL);
  const bool LAEUFT = TB.STATUS == BOXLAEUFT;
  const int32_t TEXTY = LAEUFT ? TB.YZIEL + TB.VERTMITTE + 9 + (TB.HOEHE & 1) : TB.YZIEL + 10;
  if (TB.TEXTBITMAP)
    masked_blit(TB.TEXTBITMAP, ZIEL, 0, 0, TB.XZIEL + 9 + TB.RAENDER, TEXTY, TB.TEXTBITMAP->w, TB.TEXTBITMAP->h);
  BITMAP* PFEIL = TB.PFEILGRAFIK;
  if (LAEUFT && PFEIL && TB.WARTEN == -1 && TB.PFEILTIMER > PFEILDUNKEL)
    masked_blit(PFEIL, ZIEL, 0, 0, TB.XZIEL + TB.BREITE / 2 - PFEIL->w / 2, TB.YZIEL + TB.HOEHE - 8, PFEIL->w, PFEIL->h);
}

void ELEMENTFREIGEBEN(TBZEIGER ELEMENT) {
  BILDFREIGEBEN(ELEMENT->TEXTBOX.TEXTBITMAP);
  BILDFREIGEBEN(ELEMENT->TEXTBOX.BOXBITMAP);
  delete ELEMENT;
}

}  // namespace

void (*BOXKLANG)(SAMPLE* KLANG) = BOXKLANGSPIELEN;

void TEXTBOXERSTELLEN(const std::string& INNAME, const std::string& INTEXT, FONT* INFONT, BITMAP* INBOXTILES,
                      BITMAP* INPFEILGRAFIK, int32_t INBREITE, int32_t INHOEHE, int32_t INXZIEL, int32_t INYZIEL,
                      uint16_t INGESCHW, int32_t INVERTZENTRIEREN, int32_t INRAENDER, int32_t INAUTO,
                      SAMPLE* INBEEP, SAMPLE* INBEEPWARTEN, SAMPLE* INBEEPBEWEGEN, SAMPLE* INBEEPAUSWAHL,
                      SAMPLE* INBEEPFEHLER, int32_t INHAUPTFARBE, int32_t INSCHATTFARBE,
                      int32_t INAUSWAHLHAUPTFARBE, int32_t INAUSWAHLSCHATTFARBE) {
  TBZEIGER NEU = new TBLISTELEM();
  BOXENGEAENDERT = true;
  TBTYP& TB = NEU->TEXTBOX;
  TB.NAME = INNAME;
  TB.STATUS = BOXNEU;
  TB.TEXT = INTEXT;
  TB.FONT_ = INFONT;
  TB.TEXTPOS = 1;
  TB.BOXTILES = INBOXTILES;
  TB.PFEILGRAFIK = INPFEILGRAFIK;
  TB.VERTZENTRIEREN = INVERTZENTRIEREN;
  TB.RAENDER = INRAENDER;
  TB.AUTO = INAUTO;
  TB.BEEP = INBEEP;
  TB.BEEPWARTEN = INBEEPWARTEN;
  TB.BEEPBEWEGEN = INBEEPBEWEGEN;
  TB.BEEPAUSWAHL = INBEEPAUSWAHL;
  TB.BEEPFEHLER = INBEEPFEHLER;
  TB.XZIEL = INXZIEL;
  TB.YZIEL = INYZIEL;
  TB.BREITE = INBREITE;
  TB.HOEHE = INHOEHE;
  TB.HAUPTFARBE = INHAUPTFARBE;
  TB.SCHATTFARBE = INSCHATTFARBE;
  TB.AUSWAHLHAUPTFARBE = INAUSWAHLHAUPTFARBE;
  TB.AUSWAHLSCHATTFARBE = INAUSWAHLSCHATTFARBE;
  TB.GESCHW = INGESCHW;
  TB.OPTIONSTART = 1;
  TB.OPTION = STARTAUSWAHL;
  STARTAUSWAHL = 0;
  TBZEIGER* ENDE = &TBKOPF;
  while (*ENDE) ENDE = &(*ENDE)->NAECHSTE;
  *ENDE = NEU;
}

namespace {

// What of a box shows on screen, besides the pictures its steps draw from these values (and mark
// when they do).
struct BOXBILDSTAND {
  const TBTYP* BOX;
  int32_t STATUS, TEXTPOS, OPTION, OPTIONH, OPTIONV, XZIEL, YZIEL, BREITE, HOEHE, VERTMITTE, RAENDER, WARTEN;
  bool PFEIL;
  const BITMAP* TEXTBITMAP;
  const BITMAP* BOXBITMAP;
  const BITMAP* PFEILGRAFIK;
  std::string TEXT;
};

bool WIEGESEHEN(const BOXBILDSTAND& A, const TBTYP& B) {
  return A.BOX == &B && A.STATUS == B.STATUS && A.TEXTPOS == B.TEXTPOS && A.OPTION == B.OPTION &&
         A.OPTIONH == B.OPTIONH && A.OPTIONV == B.OPTIONV && A.XZIEL == B.XZIEL && A.YZIEL == B.YZIEL &&
         A.BREITE == B.BREITE && A.HOEHE == B.HOEHE && A.VERTMITTE == B.VERTMITTE && A.RAENDER == B.RAENDER &&
         A.WARTEN == B.WARTEN && A.PFEIL == (B.PFEILTIMER > PFEILDUNKEL) && A.TEXTBITMAP == B.TEXTBITMAP &&
         A.BOXBITMAP == B.BOXBITMAP && A.PFEILGRAFIK == B.PFEILGRAFIK && A.TEXT == B.TEXT;
}

BOXBILDSTAND BILDSTANDVON(const TBTYP& TB) {
  return {&TB,          TB.STATUS,  TB.TEXTPOS,    TB.OPTION,      TB.OPTIONH,
          TB.OPTIONV,   TB.XZIEL,   TB.YZIEL,      TB.BREITE,      TB.HOEHE,
          TB.VERTMITTE, TB.RAENDER, TB.WARTEN,     TB.PFEILTIMER > PFEILDUNKEL,
          TB.TEXTBITMAP, TB.BOXBITMAP, TB.PFEILGRAFIK, TB.TEXT};
}

// The boxes as they stood after the last step of the list. The screens write their boxes too (a
// credits roll moves its box, a table gets its other text, a box is closed or dropped) in their own
// step, before the boxes' step: whatever wrote it, a box that does not stand as it was seen changes
// the picture.
std::vector<BOXBILDSTAND> GESEHEN;

void BOXENANSEHEN() {
  size_t N = 0;
  bool GLEICH = true;
  for (TBZEIGER E = TBKOPF; E && GLEICH; E = E->NAECHSTE, N++)
    GLEICH = N < GESEHEN.size() && WIEGESEHEN(GESEHEN[N], E->TEXTBOX);
  if (GLEICH && N == GESEHEN.size()) return;
  BOXENGEAENDERT = true;
  GESEHEN.clear();
  for (TBZEIGER E = TBKOPF; E; E = E->NAECHSTE) GESEHEN.push_back(BILDSTANDVON(E->TEXTBOX));
}

}  // namespace

void TEXTBOXANZEIGEN(BITMAP* ZIEL, TBTYP& TEXTBOX, int32_t FRAME) {
  if (FRAME == 0) BOXLOGIK(TEXTBOX);
  if (FRAME == 1) BOXZEICHNEN(ZIEL, TEXTBOX);
}

bool TEXTBOXENGEAENDERT() {
  const bool GEAENDERT = BOXENGEAENDERT;
  BOXENGEAENDERT = false;
  return GEAENDERT;
}

void TEXTBOXLISTE(BITMAP* ZIEL, int32_t FRAME) {
  TBZEIGER* GLIED = &TBKOPF;
  while (*GLIED) {
    TEXTBOXANZEIGEN(ZIEL, (*GLIED)->TEXTBOX, FRAME);
    if ((*GLIED)->TEXTBOX.STATUS == BOXWEG) {
      BOXENGEAENDERT = true;
      TBZEIGER WEG = *GLIED;
      *GLIED = WEG->NAECHSTE;
      ELEMENTFREIGEBEN(WEG);
    } else {
      GLIED = &(*GLIED)->NAECHSTE;
    }
  }
  if (FRAME == 0) BOXENANSEHEN();
}

TBTYPZEIGER TEXTBOXPRUEFEN(const std::string& NAME) {
  for (TBZEIGER E = TBKOPF; E; E = E->NAECHSTE)
    if (E->TEXTBOX.NAME == NAME) return &E->TEXTBOX;
  return nullptr;
}

void ALLEELIMINIEREN(const std::string& NAME) {
  for (TBZEIGER E = TBKOPF; E; E = E->NAECHSTE)
    if (E->TEXTBOX.NAME == NAME) E->TEXTBOX.STATUS = BOXSCHLIESST;
}

void TBLABBAUEN() {
  BOXENGEAENDERT = true;
  while (TBKOPF) {
    TBZEIGER WEG = TBKOPF;
    TBKOPF = WEG->NAECHSTE;
    ELEMENTFREIGEBEN(WEG);
  }
}

void TEXTSPEICHERFREIGEBEN() {
  TBLABBAUEN();
  EINFUEGESTRING.clear();
  AUSWAHLERGEBNIS.clear();
}

bool FUNKTIONAUFRUFEN(FUNKTIONSTYP FUNKTION, int32_t AUSWAHL) { return FUNKTION(AUSWAHL); }
