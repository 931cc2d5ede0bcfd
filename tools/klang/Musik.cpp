#include "Musik.h"

#include "Klangfarben.h"
#include "Noten.h"

namespace {

std::string MAL(const std::string& TEXT, int32_t ANZAHL) {
  std::string ERGEBNIS;
  for (int32_t I = 0; I < ANZAHL; ++I) ERGEBNIS += TEXT + " ";
  return ERGEBNIS;
}

MISCHPULT FERTIG(STUECK& S, const RAUMKLANG& RAUM) {
  RAUMANWENDEN(S.M, RAUM);
  KLANGBILD BILD;
  BILD.SPITZE = MUSIKSPITZE;
  MEISTERN(S.M, BILD);
  return std::move(S.M);
}

RAUMKLANG RAUMFUER(const STUECK& S, double ECHOBEATS, float ECHOANTEIL, float HALLANTEIL) {
  RAUMKLANG R;
  R.ECHOZEIT = static_cast<float>(ECHOBEATS * 60.0 / S.BPM);
  R.ECHOANTEIL = ECHOANTEIL;
  R.HALLANTEIL = HALLANTEIL;
  return R;
}

// --- Itty Bitty 8 Bit: two pulse voices, triangle bass, noise drums. 150 BPM, 32 bars. ---

const char* const IB_AKKORDE_A = "C - Am - F - G - C - Am - Dm G C -";
const char* const IB_MELODIE_A =
    "e5 . g5 . c6 - g5 . | a5 - e5 . c5 . e5 . | f5 . a5 . c6 - a5 . | g5 - - . b4 . d5 . |"
    "e5 . g5 . c6 - e6 . | d6 - c6 . a5 . e5 . | f5 . a5 . b5 . d6 . | c6 - - - . . g5 . |";
// The second time round a lower voice answers in thirds and sixths.
const char* const IB_ZWEITE_A =
    "c5 . e5 . e5 - e5 . | e5 - c5 . a4 . c5 . | c5 . f5 . a5 - f5 . | d5 - - . g4 . b4 . |"
    "c5 . e5 . g5 - c6 . | a5 - a5 . e5 . c5 . | d5 . f5 . g5 . b5 . | e5 - - - . . e5 . |";
const char* const IB_AKKORDE_B = "F G Em Am Dm G C G7";
const char* const IB_MELODIE_B =
    "a5 - - - c6 - a5 - | b5 - - - d6 - b5 - | g5 - e5 - g5 - b5 - | a5 - - - - - . . |"
    "f5 - a5 - d6 - c6 - | b5 - a5 - g5 - f5 - | e5 - g5 - c6 - e6 - | d6 - - - b5 . g5 . |";
const char* const IB_AKKORDE_C = "Am F C G Am F G G7";
const char* const IB_MELODIE_C =
    "c6 . b5 . a5 . e5 . | f5 . a5 . c6 . f6 . | e6 - d6 - c6 - g5 - | d6 - - - - - . . |"
    "c6 . b5 . a5 . e5 . | a5 . c6 . f6 . e6 . | d6 . b5 . g5 . b5 . | d6 . f6 . g6 - - . |";

void IB_TROMMELN(STUECK& S, double BEAT, int32_t TAKTE, bool VOLL) {
  TROMMELN(S, CHIPKICK, BEAT, 0.25, MAL("x.......x.x.....", TAKTE));
  TROMMELN(S, CHIPHAT, BEAT, 0.25, MAL(VOLL ? "x.xgx.xgx.xgx.xx" : "x.x.x.x.x.x.x.x.", TAKTE));
  TROMMELN(S, CHIPSNARE, BEAT, 0.25, MAL("....x.......x...", TAKTE - 1) + "....x.......xgxx");
}

}  // namespace

MISCHPULT ITTYBITTY() {
  STUECK S = STUECKANLEGEN(150, 4, 0, 32, 0);
  const KLANGFARBE LEAD = CHIPLEAD(0.25f, 0.1f), ZWEITE = CHIPLEAD(0.125f, -0.35f), ARP = CHIPARP(0.4f);
  const KLANGFARBE BASS = DREIECKBASS();
  // A, A with the second voice, B, C.
  MELODIE(S, LEAD, 0, 0.5, IB_MELODIE_A);
  MELODIE(S, LEAD, 32, 0.5, IB_MELODIE_A);
  MELODIE(S, ZWEITE, 32, 0.5, IB_ZWEITE_A);
  // The bridge sings on a hollow square wave, the rest on the thinner quarter pulse.
  MELODIE(S, CHIPLEAD(0.5f, 0.1f), 64, 0.5, IB_MELODIE_B);
  MELODIE(S, ZWEITE, 64, 0.5, IB_MELODIE_B, -12);
  MELODIE(S, LEAD, 96, 0.5, IB_MELODIE_C);
  MELODIE(S, ZWEITE, 96, 0.5, IB_MELODIE_C, -12);
  for (double BEAT : {0.0, 32.0}) {
    MUSTER(S, BASS, BEAT, 2, 0.5, IB_AKKORDE_A, 36, "roro");
    MUSTER(S, ARP, BEAT, 2, 0.25, IB_AKKORDE_A, 72, BEAT == 0 ? "0...2..." : "01210121");
  }
  MUSTER(S, BASS, 64, 4, 0.5, IB_AKKORDE_B, 36, "r-.rr5o5");
  MUSTER(S, ARP, 64, 4, 0.25, IB_AKKORDE_B, 72, "0121");
  MUSTER(S, BASS, 96, 4, 0.5, IB_AKKORDE_C, 36, "rororo5o");
  MUSTER(S, ARP, 96, 4, 0.25, IB_AKKORDE_C, 76, "2101");
  IB_TROMMELN(S, 0, 8, false);
  IB_TROMMELN(S, 32, 8, true);
  IB_TROMMELN(S, 64, 8, false);
  IB_TROMMELN(S, 96, 8, true);
  return FERTIG(S, RAUMFUER(S, 0.75, 0.22f, 0.2f));
}

// --- Kick Shock: saw bass in sixteenths, four to the floor, a singing saw lead. 140 BPM, 32 bars. ---

namespace {

const char* const KS_AKKORDE_A = "Em C D Bm Em C D Bm";
const char* const KS_MELODIE_A =
    "e5 - - . g5 . b5 . | c6 - b5 . g5 . e5 . | f#5 - - . a5 . d6 . | b5 - - - a5 . f#5 . |"
    "e5 - - . g5 . b5 . | c6 - e6 . d6 . c6 . | d6 - - . c6 . a5 . | b5 - - - - - . . |";
// The hook that brings the groove back before the loop starts again.
const char* const KS_HAKEN =
    "e5 - - . g5 . b5 . | c6 - b5 . g5 . e5 . | f#5 - - . a5 . d6 . | b5 - - - a5 . f#5 . |";
const char* const KS_AKKORDE_B = "Am C D Em Am C D B7";
const char* const KS_MELODIE_B =
    "a5 . a5 . c6 . e6 . | g6 - e6 . c6 - . . | f#6 - d6 . a5 . d6 . | e6 - - - b5 - - . |"
    "a5 . c6 . e6 . a6 . | g6 . e6 . g6 . e6 . | f#6 . e6 . d6 . a5 . | b5 - - - d#6 - f#6 - |";

void KS_GRUNDSCHLAG(STUECK& S, double BEAT, int32_t TAKTE, bool KICK) {
  if (KICK) TROMMELN(S, ::KICK, BEAT, 0.25, MAL("x...x...x...x...", TAKTE));
  TROMMELN(S, HAT, BEAT, 0.25, MAL("xgxgXgxgxgxgXgxx", TAKTE));
  TROMMELN(S, OFFENHAT, BEAT, 0.25, MAL("..x...x...x...x.", TAKTE));
  TROMMELN(S, KLATSCH, BEAT, 0.25, MAL("....x.......x...", TAKTE));
}

}  // namespace

MISCHPULT KICKSHOCK() {
  STUECK S = STUECKANLEGEN(140, 4, 0, 32, 0);
  const KLANGFARBE BASS = SAEGEBASS(), LEAD = SAEGELEAD(0.0f), ARP = CHIPARP(-0.4f), PAD = FLAECHE();
  const KLANGFARBE STICHE = STICH(0.3f);
  // Groove, A, B, then four bars without kick that build back into the hook.
  MUSTER(S, BASS, 0, 4, 0.25, KS_AKKORDE_A, 28, "r.rorrr5r.ror5ro");
  MUSTER(S, BASS, 32, 4, 0.25, KS_AKKORDE_A, 28, "r.rorrr5r.ror5ro");
  MUSTER(S, BASS, 64, 4, 0.25, KS_AKKORDE_B, 28, "r.rorrr5r.ror5ro");
  MUSTER(S, BASS, 96, 4, 0.5, "Em C D Bm", 28, "r-------");
  MUSTER(S, BASS, 112, 4, 0.25, "Em C D Bm", 28, "r.rorrr5r.ror5ro");
  MUSTER(S, ARP, 0, 4, 0.25, KS_AKKORDE_A, 64, "0120");
  MUSTER(S, ARP, 96, 4, 0.25, MAL("Em C D Bm", 2), 64, "01202101");
  AKKORDE(S, PAD, 64, 4, KS_AKKORDE_B, 55);
  AKKORDE(S, PAD, 96, 4, "Em C D Bm Em C D Bm", 55);
  for (int32_t TON = 0; TON < 3; ++TON) {
    const std::string FIGUR = std::string("..") + char('0' + TON) + ".." + char('0' + TON) + "..";
    MUSTER(S, STICHE, 32, 4, 0.5, KS_AKKORDE_A, 60, FIGUR);
    MUSTER(S, STICHE, 64, 4, 0.5, KS_AKKORDE_B, 60, FIGUR);
  }
  // The hook is heard first low and plucked under the groove, before the lead takes it up.
  KLANGFARBE VORBOTE = ZUPFER(-0.3f);
  VORBOTE.LAUTSTAERKE = 0.16f;
  MELODIE(S, VORBOTE, 16, 0.5, KS_HAKEN, -12);
  MELODIE(S, LEAD, 32, 0.5, KS_MELODIE_A);
  MELODIE(S, LEAD, 64, 0.5, KS_MELODIE_B);
  MELODIE(S, LEAD, 112, 0.5, KS_HAKEN);
  KS_GRUNDSCHLAG(S, 0, 8, true);
  KS_GRUNDSCHLAG(S, 32, 8, true);
  KS_GRUNDSCHLAG(S, 64, 8, true);
  // A snare run into each new part, in the last beat of the one before.
  for (double BEAT : {31.0, 63.0, 95.0, 127.0}) TROMMELN(S, SNARE, BEAT, 0.25, "gxgx");
  KS_GRUNDSCHLAG(S, 96, 2, false);
  TROMMELN(S, SNARE, 104, 0.25, "x...x...x.x.x.x.xxxxxxxxXXXXXXXX");
  KS_GRUNDSCHLAG(S, 112, 4, true);
  TROMMELN(S, CRASH, 0, 4, "x.......x.......x.......x...x");
  return FERTIG(S, RAUMFUER(S, 0.75, 0.28f, 0.25f));
}

// --- Padanaya Blokov: a folk dance in A minor, plucked strings, accordion, oom-pah. 126 BPM, 24 bars. ---

namespace {

const char* const PB_AKKORDE_A = "Am Dm G C F Dm E Am";
const char* const PB_MELODIE_A =
    "e5 - a5 - b5 . c6 . | d6 - c6 . b5 . a5 . | b5 - g5 - - . d5 . | e5 . g5 . c6 - - . |"
    "c6 . a5 . f5 . a5 . | d6 - f6 - e6 . d6 . | c6 . b5 . g#5 . b5 . | a5 - - - - - . . |";
// The last time round the strings play the tune in running eighths around each note.
const char* const PB_VERZIERT_A =
    "e5 e5 a5 a5 b5 c6 c6 b5 | d6 d6 c6 d6 b5 c6 a5 b5 | b5 b5 g5 g5 a5 g5 d5 d5 | e5 f5 g5 a5 c6 c6 c6 . |"
    "c6 b5 a5 g5 f5 g5 a5 a5 | d6 d6 f6 f6 e6 f6 d6 d6 | c6 d6 b5 c6 g#5 a5 b5 b5 | a5 a5 a5 a5 a5 . . . |";
const char* const PB_AKKORDE_B = "Dm Am E Am Dm Am E7 Am";
const char* const PB_MELODIE_B =
    "f6 . f6 . e6 . d6 . | e6 - c6 - a5 - - . | g#5 . a5 . b5 . e6 . | c6 - - - a5 - - . |"
    "d6 . f6 . a6 . f6 . | e6 . c6 . a5 . c6 . | b5 . d6 . g#5 . b5 . | a5 - - - a4 - - . |";

// Bass on one and three, the chord on two and four.
void PB_BEGLEITUNG(STUECK& S, double BEAT, const char* AKKORDE) {
  MUSTER(S, DREIECKBASS(), BEAT, 4, 1, AKKORDE, 33, "r.5.");
  for (char TON : {'0', '1', '2'}) MUSTER(S, STICH(-0.2f), BEAT, 4, 1, AKKORDE, 57, std::string(".") + TON + "." + TON);
}

void PB_TROMMELN(STUECK& S, double BEAT, int32_t TAKTE, bool KLATSCHEN) {
  TROMMELN(S, KICK, BEAT, 0.5, MAL("x...x...", TAKTE));
  TROMMELN(S, SNARE, BEAT, 0.5, MAL("..g...g.", TAKTE));
  TROMMELN(S, HAT, BEAT, 0.5, MAL("xxXxxxXx", TAKTE));
  if (KLATSCHEN) TROMMELN(S, KLATSCH, BEAT, 0.5, MAL("..x...xx", TAKTE));
}

}  // namespace

MISCHPULT PADANAYA() {
  STUECK S = STUECKANLEGEN(126, 4, 0, 24, 0);
  const KLANGFARBE STRINGS = ZUPFER(0.2f), BALG = HARMONIKA(-0.25f);
  // A on the strings, B on the accordion with the strings below, A again ornamented with the accordion.
  MELODIE(S, STRINGS, 0, 0.5, PB_MELODIE_A);
  MELODIE(S, BALG, 32, 0.5, PB_MELODIE_B);
  MELODIE(S, STRINGS, 32, 0.5, PB_MELODIE_B, -12);
  MELODIE(S, STRINGS, 64, 0.5, PB_VERZIERT_A);
  MELODIE(S, BALG, 64, 0.5, PB_MELODIE_A, -12);
  PB_BEGLEITUNG(S, 0, PB_AKKORDE_A);
  PB_BEGLEITUNG(S, 32, PB_AKKORDE_B);
  PB_BEGLEITUNG(S, 64, PB_AKKORDE_A);
  AKKORDE(S, FLAECHE(), 32, 4, PB_AKKORDE_B, 57);
  PB_TROMMELN(S, 0, 8, false);
  PB_TROMMELN(S, 32, 8, true);
  PB_TROMMELN(S, 64, 8, true);
  // The toms stamp into each new verse.
  for (double BEAT : {30.0, 62.0, 94.0}) {
    TROMMELN(S, TOMHOCH, BEAT, 0.5, "g.g.");
    TROMMELN(S, TOMTIEF, BEAT, 0.5, "..gx");
  }
  return FERTIG(S, RAUMFUER(S, 1.5, 0.15f, 0.35f));
}

// --- Main menu: 28 bars played once (56 s), then 16 bars that loop. F major, 120 BPM. ---

namespace {

const char* const HM_AKKORDE_A = "F C Dm Bb F C Bb C";
const char* const HM_MELODIE_A =
    "c5 - f5 - a5 - - - | g5 - - - e5 - c5 - | d5 - f5 - a5 - d6 - | c6 - - - bb5 - - - |"
    "a5 - c6 - f6 - - - | e6 - d6 - c6 - g5 - | bb5 - a5 - g5 - f5 - | g5 - - - - - - - |";
const char* const HM_ZWEITE_A =
    "a4 - c5 - f5 - - - | e5 - - - c5 - g4 - | a4 - d5 - f5 - a5 - | f5 - - - d5 - - - |"
    "f5 - a5 - c6 - - - | c6 - bb5 - g5 - e5 - | g5 - f5 - d5 - d5 - | e5 - - - - - - - |";
const char* const HM_AKKORDE_B = "Dm Am Bb F Gm Dm Bb C";
const char* const HM_MELODIE_B =
    "a5 - - - f5 - d5 - | e5 - - - c5 - e5 - | f5 - g5 - a5 - bb5 - | a5 - - - - - . . |"
    "d6 - - - bb5 - g5 - | a5 - - - f5 - a5 - | bb5 - a5 - g5 - f5 - | e5 - - - g5 - - - |";
const char* const HM_AKKORDE_C = "Bb C Am Dm Gm C F F";
const char* const HM_MELODIE_C =
    "d6 - - - f6 - d6 - | e6 - - - g6 - e6 - | c6 - e6 - a6 - - - | f6 - e6 - d6 - a5 - |"
    "bb5 - - - d6 - g6 - | f6 - e6 - d6 - c6 - | a5 - - - c6 - f6 - | f6 - - - - - . . |";

void HM_SCHLAGZEUG(STUECK& S, double BEAT, int32_t TAKTE, bool VOLL) {
  TROMMELN(S, KICK, BEAT, 0.25, MAL(VOLL ? "x.....x...x....." : "x.........x.....", TAKTE));
  TROMMELN(S, SNARE, BEAT, 0.25, MAL("....x.......x...", TAKTE));
  TROMMELN(S, HAT, BEAT, 0.25, MAL(VOLL ? "x.xgx.x.x.xgx.x." : "x...x...x...x...", TAKTE));
}

// One verse: pad, bass and bell arpeggio over eight chords, one to the bar.
void HM_BEGLEITUNG(STUECK& S, double BEAT, const char* FOLGE) {
  AKKORDE(S, FLAECHE(), BEAT, 4, FOLGE, 53);
  MUSTER(S, DREIECKBASS(), BEAT, 4, 0.5, FOLGE, 29, "r---r-5-");
  MUSTER(S, GLOCKE(0.45f), BEAT, 4, 0.25, FOLGE, 65, "0120212021202120");
}

// The last verse before the loop and the loop's own last verse are the same eight bars, so that
// the loop start follows both alike.
void HM_SCHLUSSVERS(STUECK& S, double BEAT) {
  HM_BEGLEITUNG(S, BEAT, HM_AKKORDE_A);
  MELODIE(S, GLOCKE(-0.1f), BEAT, 0.5, HM_MELODIE_A, 12);
  MELODIE(S, SAEGELEAD(-0.15f), BEAT, 0.5, HM_MELODIE_A);
  MELODIE(S, CHIPLEAD(0.25f, 0.3f), BEAT, 0.5, HM_ZWEITE_A);
  HM_SCHLAGZEUG(S, BEAT, 7, true);
  TROMMELN(S, TOMHOCH, BEAT + 28, 0.25, "....x.x.x.xx....");
  TROMMELN(S, TOMTIEF, BEAT + 28, 0.25, "..........x.xxxx");
}

}  // namespace

MISCHPULT HAUPTMENUE() {
  STUECK S = STUECKANLEGEN(120, 4, 28, 16, 0);
  // Intro: four bars of pad, then A, B and a fuller A; the loop is C and the fuller A once more.
  AKKORDE(S, FLAECHE(), 0, 4, "F Am Bb C", 53);
  MUSTER(S, GLOCKE(0.45f), 0, 4, 0.25, "F Am", 65, "0...2...1...2...");
  MUSTER(S, GLOCKE(0.45f), 8, 4, 0.25, "Bb C", 65, "0120212021202120");
  MUSTER(S, DREIECKBASS(), 8, 4, 0.5, "Bb C", 29, "r-------");
  HM_BEGLEITUNG(S, 16, HM_AKKORDE_A);
  MELODIE(S, GLOCKE(-0.1f), 16, 0.5, HM_MELODIE_A);
  HM_BEGLEITUNG(S, 48, HM_AKKORDE_B);
  MELODIE(S, GLOCKE(-0.1f), 48, 0.5, HM_MELODIE_B);
  HM_SCHLAGZEUG(S, 48, 8, false);
  HM_SCHLUSSVERS(S, 80);
  // The loop from bar 29.
  TROMMELN(S, CRASH, 112, 1, "x");
  HM_BEGLEITUNG(S, 112, HM_AKKORDE_C);
  MELODIE(S, SAEGELEAD(-0.15f), 112, 0.5, HM_MELODIE_C);
  MELODIE(S, GLOCKE(-0.1f), 112, 0.5, HM_MELODIE_C, -12);
  HM_SCHLAGZEUG(S, 112, 8, true);
  HM_SCHLUSSVERS(S, 144);
  return FERTIG(S, RAUMFUER(S, 0.75, 0.25f, 0.35f));
}

// --- Pinball Spring: every note springs up into place. G major, 147 BPM, 16 bars. ---

namespace {

const char* const PF_AKKORDE = "G - Em - C - D - G - Em - Am D G - C - D - Bm - Em - C - D - G - D7 -";
const char* const PF_MELODIE =
    "g5 . b5 . d6 . b5 . | e6 - - . b5 . g5 . | c6 . e6 . g6 . e6 . | f#6 - - - d6 - . . |"
    "g5 . b5 . d6 . g6 . | e6 . d6 . b5 . g5 . | a5 . c6 . d6 . f#6 . | g6 - - - - - . . |"
    "e6 . e6 . g6 . e6 . | f#6 . f#6 . a6 . f#6 . | d6 . b5 . f#5 . b5 . | e6 - - - b5 - - . |"
    "c6 . e6 . g6 . c7 . | b6 . a6 . f#6 . d6 . | g6 . d6 . b5 . g5 . | a5 . c6 . d6 . f#6 . |";

}  // namespace

MISCHPULT PINBALLFEDER() {
  STUECK S = STUECKANLEGEN(147, 4, 0, 16, 0);
  KLANGFARBE FEDER = CHIPLEAD(0.25f, 0.0f);
  FEDER.TONFALL = -5.0f, FEDER.GLEITZEIT = 0.045f;
  KLANGFARBE BASS = CHIPLEAD(0.5f, 0.0f);
  BASS.D = 0.08f, BASS.S = 0.4f, BASS.VIBRATOTIEFE = 0.0f, BASS.LAUTSTAERKE = 0.2f, BASS.HALL = 0.0f;
  BASS.FILTER = 900.0f, BASS.FILTERHUEB = 1500.0f;
  MELODIE(S, FEDER, 0, 0.5, PF_MELODIE);
  // Every four bars the plunger lets go: a wobbling sine that springs up an octave and a half.
  KLANGFARBE SPRUNG;
  SPRUNG.WELLE = SINUS;
  SPRUNG.A = 0.005f, SPRUNG.D = 0.3f, SPRUNG.S = 0.3f, SPRUNG.R = 0.1f;
  SPRUNG.VIBRATOTIEFE = 0.8f, SPRUNG.VIBRATORATE = 14.0f, SPRUNG.VIBRATOVERZ = 0.0f;
  SPRUNG.LAUTSTAERKE = 0.2f, SPRUNG.PAN = -0.4f, SPRUNG.HALL = 0.3f;
  for (double BEAT = 12; BEAT < 64; BEAT += 16)
    GLEITNOTE(S.M, SPRUNG, BEATZUFRAME(S, BEAT + 3), BEATZUFRAME(S, BEAT + 3.75) - BEATZUFRAME(S, BEAT + 3), 55, 74, 0.8f);
  MUSTER(S, BASS, 0, 2, 0.5, PF_AKKORDE, 31, "r.o.");
  MUSTER(S, GLOCKE(0.5f), 0, 2, 0.25, PF_AKKORDE, 72, "02120212");
  TROMMELN(S, KICK, 0, 0.25, MAL("x.....x.x.......", 16));
  TROMMELN(S, SNARE, 0, 0.25, MAL("....x.......x...", 15) + "....x...x.x.xxxx");
  TROMMELN(S, HAT, 0, 0.25, MAL("x.x.x.x.x.x.x.xg", 16));
  TROMMELN(S, KLATSCH, 0, 0.25, MAL("............x...", 16));
  return FERTIG(S, RAUMFUER(S, 0.5, 0.2f, 0.25f));
}

// --- Trophy tunes: brass and timpani, each grade grander; grade 4 loops. 120 BPM. ---

namespace {

struct FANFARE {
  int32_t TAKTE;
  const char* MELODIE;
  const char* OBERSTIMME;
  const char* AKKORDE;   // one chord per two beats
  const char* PAUKE;     // sixteenths
  const char* BECKEN;    // quarters
};

const FANFARE FANFAREN[4] = {
    {2, "c5 . e5 . g5 - - . | c6 - - - - - - . |", "", "C - C -",
     "x...............x...............", ".... x"},
    {3, "g4 . c5 . e5 - c5 . | g5 - - . e5 . g5 . | c6 - - - - - - . |",
     ". . . . c5 - g4 . | e5 - - . c5 . e5 . | e6 - - - - - - . |", "C - F G C -",
     "x.......x...x...x.......x.xxxxxxX...............", "........ x"},
    {4, "g4 g4 c5 . e5 - g5 . | a5 - f5 . a5 . c6 . | b5 - g5 . d6 - b5 . | c6 - - - - - - . |",
     "e4 e4 g4 . c5 - e5 . | f5 - c5 . f5 . a5 . | g5 - d5 . g5 - g5 . | e6 - - - g6 - - . |",
     "C - F - G - C -",
     "x.......x.......x.......x.......xxxxxxxxxxxxxxxxX...............",
     "x....... .... x"},
    {4, "c5 . c5 e5 g5 - c6 . | a5 - f5 . a5 . c6 . | b5 . g5 . d6 . b5 . | c6 - e6 - g5 - - . |",
     "e4 . e4 g4 c5 - e5 . | f5 - c5 . f5 . a5 . | g5 . d5 . g5 . g5 . | e5 - g5 - e5 - - . |",
     "C - F - G - C G7",
     "x...x...x.......x...x...x.......x...x...x.......x...x...x.x.xxxx", "x"},
};

}  // namespace

MISCHPULT TROPHAEE(int32_t STUFE) {
  const FANFARE& F = FANFAREN[STUFE - 1];
  const bool SCHLEIFE = STUFE == 4;
  STUECK S = SCHLEIFE ? STUECKANLEGEN(120, 4, 0, F.TAKTE, 0) : STUECKANLEGEN(120, 4, F.TAKTE, 0, 1.6);
  MELODIE(S, BLECH(0.1f), 0, 0.5, F.MELODIE);
  MELODIE(S, BLECH(-0.3f), 0, 0.5, F.OBERSTIMME);
  if (STUFE >= 3) MELODIE(S, CHIPLEAD(0.25f, 0.35f), 0, 0.5, F.MELODIE, 12);
  KLANGFARBE TIEFBLECH = BLECH(0.0f);
  TIEFBLECH.LAUTSTAERKE = 0.12f;
  AKKORDE(S, TIEFBLECH, 0, 2, F.AKKORDE, 48);
  MUSTER(S, DREIECKBASS(), 0, 2, 1, F.AKKORDE, 36, "r-");
  TROMMELN(S, TOMTIEF, 0, 0.25, F.PAUKE);
  TROMMELN(S, CRASH, 0, 1, F.BECKEN);
  if (SCHLEIFE) TROMMELN(S, SNARE, 0, 0.25, MAL("x.gg..g.x.gg..gg", 4));
  MISCHPULT M = FERTIG(S, RAUMFUER(S, 0.75, 0.15f, 0.4f));
  if (!SCHLEIFE) RAENDERGLAETTEN(M, 0.0f, 0.6f);
  return M;
}
