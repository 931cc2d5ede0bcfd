/*
 * Synthesises the game's short sound effects, each from a recipe function that adds notes and
 * drums to a mixer. EFFEKT looks up the recipe by number, gives it a mixer of the table's length,
 * then adds the room, masters and fades the result. Recipes give TON and LAUF their times in
 * seconds, while glides and drums take frames and need FRAMES around theirs.
 */
#include "Effekte.h"

#include <algorithm>

#include "Klangfarben.h"
#include "Synth.h"

namespace {

int64_t FRAMES(double SEKUNDEN) { return static_cast<int64_t>(SEKUNDEN * RATE); }

void TON(MISCHPULT& M, const KLANGFARBE& K, double AB, double DAUER, float HOEHE, float STAERKE = 1.0f) {
  NOTESPIELEN(M, K, FRAMES(AB), FRAMES(DAUER), HOEHE, STAERKE);
}

// Notes one after another, SCHRITT seconds apart, each DAUER long, stepping from left to right
// around the instrument's own place.
void LAUF(MISCHPULT& M, const KLANGFARBE& K, double AB, double SCHRITT, double DAUER, std::initializer_list<float> TOENE) {
  // Works on a copy, so the caller's instrument keeps its place and can be used again for a chord,
  // as GEWONNEN does.
  KLANGFARBE WANDERND = K;
  const float ANZAHL = static_cast<float>(TOENE.size());
  float NR = 0.0f;
  for (float HOEHE : TOENE) {
    // Spreads the notes over 0.6 of pan width: four notes lie at -0.3, -0.1, 0.1 and 0.3 from
    // K.PAN, clamped to -1..1. A single note stays at K.PAN, which also avoids dividing by zero.
    WANDERND.PAN = std::max(-1.0f, std::min(1.0f, K.PAN + (ANZAHL > 1 ? 0.6f * (NR / (ANZAHL - 1) - 0.5f) : 0.0f)));
    TON(M, WANDERND, AB, DAUER, HOEHE);
    AB += SCHRITT;
    NR += 1.0f;
  }
}

KLANGFARBE BLIP(float BREITE, float D) {
  KLANGFARBE K;
  K.WELLE = PULS;
  K.PULSBREITE = BREITE;
  K.A = 0.001f, K.D = D, K.S = 0.0f, K.R = 0.02f;
  K.LAUTSTAERKE = 0.5f, K.HALL = 0.1f;
  return K;
}

KLANGFARBE RAUSCHSTOSS(float FILTER, float D) {
  KLANGFARBE K;
  K.WELLE = RAUSCHEN;
  K.A = 0.001f, K.D = D, K.S = 0.0f, K.R = 0.03f;
  K.FILTER = FILTER;
  K.LAUTSTAERKE = 0.4f, K.HALL = 0.2f;
  return K;
}

void CURSOR(MISCHPULT& M) { TON(M, BLIP(0.25f, 0.025f), 0, 0.03, 88); }

void AUSWAHL(MISCHPULT& M) {
  TON(M, BLIP(0.5f, 0.05f), 0, 0.05, 84);
  TON(M, BLIP(0.5f, 0.09f), 0.05, 0.1, 91);
  // Doubles the second note twelve steps lower (91 and 79) with a triangle wave.
  KLANGFARBE UNTEN = BLIP(0.5f, 0.09f);
  UNTEN.WELLE = DREIECK;
  TON(M, UNTEN, 0.05, 0.1, 79);
}

void AUFSCHLAG(MISCHPULT& M) {
  TROMMELSPIELEN(M, KICK, 0, 1.0f);
  TON(M, RAUSCHSTOSS(900.0f, 0.05f), 0, 0.06, 100, 0.8f);
  GLEITNOTE(M, BLIP(0.5f, 0.05f), 0, FRAMES(0.05), 52, 40, 0.4f);
}

void SCHIEBEN(MISCHPULT& M) {
  KLANGFARBE K = BLIP(0.5f, 0.012f);
  K.WELLE = DREIECK;
  TON(M, K, 0, 0.015, 81);
}

void DREHEN(MISCHPULT& M) { GLEITNOTE(M, BLIP(0.125f, 0.06f), 0, FRAMES(0.06), 72, 84, 1.0f); }

void REIHEN(MISCHPULT& M) {
  LAUF(M, BLIP(0.25f, 0.12f), 0, 0.04, 0.1, {84, 88, 91, 96});
  KLANGFARBE ZISCHEN = RAUSCHSTOSS(2500.0f, 0.2f);
  ZISCHEN.FILTERHUEB = 6000.0f;
  TON(M, ZISCHEN, 0, 0.25, 110, 0.6f);
}

void VIERREIHEN(MISCHPULT& M) {
  // The seventh note starts at 6 * 0.035 = 0.21 s, just before chord, crash and kick fall together
  // at 0.25 s.
  LAUF(M, BLIP(0.25f, 0.15f), 0, 0.035, 0.12, {72, 76, 79, 84, 88, 91, 96});
  KLANGFARBE BLAESER = BLECH(0.0f);
  BLAESER.LAUTSTAERKE = 0.35f;
  for (float HOEHE : {72.0f, 76.0f, 79.0f, 84.0f}) TON(M, BLAESER, 0.25, 0.45, HOEHE);
  TROMMELSPIELEN(M, CRASH, FRAMES(0.25), 0.8f);
  TROMMELSPIELEN(M, KICK, FRAMES(0.25), 0.9f);
}

void AUFSTIEG(MISCHPULT& M) {
  // Eight notes: the last runs from 0.315 to 0.365 s, so the bells at 0.38 s follow it.
  LAUF(M, BLIP(0.25f, 0.06f), 0, 0.045, 0.05, {79, 81, 83, 84, 86, 88, 90, 91});
  for (float HOEHE : {91.0f, 95.0f, 98.0f}) TON(M, GLOCKE(0.0f), 0.38, 0.3, HOEHE, 1.6f);
}

void PAUSE(MISCHPULT& M) {
  KLANGFARBE K = GLOCKE(0.0f);
  K.LAUTSTAERKE = 0.45f;
  TON(M, K, 0, 0.12, 79);
  TON(M, K, 0.12, 0.2, 74);
}

void VERLOREN(MISCHPULT& M) {
  KLANGFARBE K = SAEGELEAD(0.0f);
  K.LAUTSTAERKE = 0.4f, K.VIBRATOTIEFE = 0.35f, K.VIBRATOVERZ = 0.1f;
  // Three steps of 0.32 s lead to 0.96 s, where the glide takes over; a change of step has to be
  // repeated there and in the drum times.
  LAUF(M, K, 0, 0.32, 0.28, {64, 63, 62});
  GLEITNOTE(M, K, FRAMES(0.96), FRAMES(0.9), 61, 52, 1.0f);
  for (double AB : {0.0, 0.32, 0.64, 0.96}) TROMMELSPIELEN(M, TOMTIEF, FRAMES(AB), 0.6f);
}

void GEWONNEN(MISCHPULT& M) {
  KLANGFARBE K = BLECH(0.0f);
  K.LAUTSTAERKE = 0.35f;
  LAUF(M, K, 0, 0.1, 0.09, {72, 76, 79});
  for (float HOEHE : {72.0f, 76.0f, 79.0f, 84.0f}) TON(M, K, 0.3, 0.7, HOEHE, 0.8f);
  TROMMELSPIELEN(M, CRASH, FRAMES(0.3), 0.9f);
  TROMMELSPIELEN(M, TOMTIEF, FRAMES(0.3), 1.0f);
}

void RESERVE(MISCHPULT& M) {
  KLANGFARBE K = BLIP(0.5f, 0.04f);
  K.FILTER = 2500.0f;
  TON(M, K, 0, 0.04, 81);
  TON(M, K, 0.045, 0.05, 76);
  TON(M, RAUSCHSTOSS(4000.0f, 0.03f), 0, 0.04, 110, 0.3f);
}

void TSPIN(MISCHPULT& M) {
  KLANGFARBE K = BLIP(0.25f, 0.3f);
  K.S = 0.6f, K.VIBRATOTIEFE = 1.5f, K.VIBRATORATE = 16.0f, K.VIBRATOVERZ = 0.0f;
  GLEITNOTE(M, K, 0, FRAMES(0.35), 72, 96, 0.9f);
  LAUF(M, GLOCKE(0.3f), 0.2, 0.05, 0.1, {96, 100, 103, 108});
}

void RUECKENAMRUECKEN(MISCHPULT& M) {
  KLANGFARBE K = GLOCKE(0.0f);
  K.LAUTSTAERKE = 0.35f;
  // The first chord's top note, 96, is the bottom note of the second.
  for (float HOEHE : {89.0f, 93.0f, 96.0f}) TON(M, K, 0, 0.1, HOEHE);
  for (float HOEHE : {96.0f, 100.0f, 103.0f}) TON(M, K, 0.12, 0.3, HOEHE);
  TON(M, BLIP(0.25f, 0.1f), 0.12, 0.1, 84, 0.6f);
}

// The maker's logo: a soft, rising bell chord over a low swell, ringing out as the logo fades.
void INTRO(MISCHPULT& M) {
  KLANGFARBE SCHWELLEN = FLAECHE();
  SCHWELLEN.LAUTSTAERKE = 0.12f, SCHWELLEN.A = 0.4f, SCHWELLEN.R = 0.9f;
  TON(M, SCHWELLEN, 0, 1.2, 60);
  TON(M, SCHWELLEN, 0, 1.2, 67);
  // Five bells move from -0.5 to 0.5 in steps of 0.25; the last starts at 0.25 + 4 * 0.11 = 0.69
  // s, the time of the crash below.
  float PAN = -0.5f;
  double AB = 0.25;
  for (float HOEHE : {72.0f, 76.0f, 79.0f, 84.0f, 88.0f}) {
    TON(M, GLOCKE(PAN), AB, 0.6, HOEHE, 0.9f);
    AB += 0.11;
    PAN += 0.25f;
  }
  TROMMELSPIELEN(M, CRASH, FRAMES(0.69), 0.25f);
}

struct EFFEKTEINTRAG {
  void (*SPIELEN)(MISCHPULT&);
  float LAENGE;   // seconds
  float SPITZE;   // loudness relative to the others (the peak before the limiter)
};

// The position is the effect's number, so rows must keep their order. LAENGE has to cover the
// whole recipe: INTRO's last bell is held until 1.29 s of 2.6.
const EFFEKTEINTRAG EFFEKTE[EFFEKTANZAHL] = {
    {CURSOR, 0.08f, 0.45f},           //  0 cursor
    {AUSWAHL, 0.22f, 0.55f},          //  1 select
    {AUFSCHLAG, 0.25f, 0.75f},        //  2 lock
    {SCHIEBEN, 0.05f, 0.3f},          //  3 move
    {DREHEN, 0.1f, 0.4f},             //  4 turn
    {REIHEN, 0.45f, 0.65f},           //  5 one to three rows
    {VIERREIHEN, 1.1f, 0.8f},         //  6 four rows
    {AUFSTIEG, 0.95f, 0.7f},          //  7 level up
    {PAUSE, 0.55f, 0.5f},             //  8 pause
    {VERLOREN, 2.3f, 0.75f},          //  9 game over
    {GEWONNEN, 1.5f, 0.8f},           // 10 victory
    {RESERVE, 0.15f, 0.5f},           // 11 hold
    {TSPIN, 0.6f, 0.65f},             // 12 T-spin
    {RUECKENAMRUECKEN, 0.75f, 0.7f},  // 13 back-to-back
    {INTRO, 2.6f, 0.6f},              // 14 the maker's logo
};

}  // namespace

// NR indexes the table directly and must lie in 0..EFFEKTANZAHL - 1.
MISCHPULT EFFEKT(int32_t NR) {
  const EFFEKTEINTRAG& E = EFFEKTE[NR];
  MISCHPULT M = MISCHPULTANLEGEN(FRAMES(E.LAENGE), -1);
  E.SPIELEN(M);
  RAUMKLANG RAUM;
  RAUM.ECHOZEIT = 0.09f, RAUM.ECHORUECK = 0.2f, RAUM.ECHOANTEIL = 0.15f, RAUM.HALLANTEIL = 0.2f;
  RAUMANWENDEN(M, RAUM);
  // The table's loudness drives the limiter: the loud ones are held at the common peak, the quiet
  // ones stay below it.
  KLANGBILD BILD;
  BILD.SPITZE = EFFEKTSPITZE;
  // An effect is driven harder only when SPITZE * 1.6 exceeds EFFEKTSPITZE; that product is 0.48
  // for SCHIEBEN and 1.28 for VIERREIHEN.
  BILD.ANTRIEB = std::max(1.0f, E.SPITZE * 1.6f / EFFEKTSPITZE);
  // Comes after the room, so that echo and reverb are mastered too. The closing fade afterwards is
  // at most 0.03 s; CURSOR, 0.08 s long, gets 0.024.
  MEISTERN(M, BILD);
  // A short fade at both ends: no click when the sound starts or is cut off by its own end.
  RAENDERGLAETTEN(M, 0.002f, std::min(0.03f, E.LAENGE * 0.3f));
  return M;
}
