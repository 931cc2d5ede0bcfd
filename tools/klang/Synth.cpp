#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr float PI = 3.14159265358979f;

// Deterministic noise, so that every build writes the same files.
struct ZUFALL {
  uint32_t ZUSTAND;
  float NAECHSTER() {
    ZUSTAND ^= ZUSTAND << 13;
    ZUSTAND ^= ZUSTAND >> 17;
    ZUSTAND ^= ZUSTAND << 5;
    return static_cast<float>(ZUSTAND) / 2147483648.0f - 1.0f;
  }
};

// Per thread and restarted with every mix, so that a piece sounds the same whichever thread renders it.
thread_local uint32_t SAATZAEHLER = 0x9E3779B9u;
ZUFALL NEUERZUFALL() {
  SAATZAEHLER = SAATZAEHLER * 1664525u + 1013904223u;
  return ZUFALL{SAATZAEHLER | 1u};
}

int64_t ZIELINDEX(const MISCHPULT& M, int64_t I) {
  if (I < 0) return -1;
  if (I < M.LAENGE) return I;
  if (M.SCHLEIFE < 0 || M.SCHLEIFE >= M.LAENGE) return -1;
  return M.SCHLEIFE + (I - M.LAENGE) % (M.LAENGE - M.SCHLEIFE);
}

// A sound that starts before the loop ends at the loop start: from there on the loop's own end
// rings on (the pieces end their intro and their loop alike), so the first pass and every later
// pass hear the same thing.
int64_t GRENZEFUER(const MISCHPULT& M, int64_t START) {
  return START < M.SCHLEIFE ? M.SCHLEIFE : INT64_MAX;
}

void SCHREIBEN(MISCHPULT& M, int64_t I, int64_t GRENZE, float WERT, float PAN, float HALL) {
  if (I >= GRENZE) return;
  const int64_t Z = ZIELINDEX(M, I);
  if (Z < 0) return;
  const float LINKS = WERT * std::sqrt(0.5f * (1.0f - PAN));
  const float RECHTS = WERT * std::sqrt(0.5f * (1.0f + PAN));
  M.L[Z] += LINKS;
  M.R[Z] += RECHTS;
  M.HL[Z] += LINKS * HALL;
  M.HR[Z] += RECHTS * HALL;
}

float BLEP(float T, float DT) {
  if (T < DT) {
    T /= DT;
    return T + T - T * T - 1.0f;
  }
  if (T > 1.0f - DT) {
    T = (T - 1.0f) / DT;
    return T * T + T + T + 1.0f;
  }
  return 0.0f;
}

// One oscillator with its phase; band-limited edges keep the high notes clean.
struct OSZILLATOR {
  float PHASE = 0.0f;
  float HALTEWERT = 0.0f;
  ZUFALL RAUSCHER{12345u};
  float SCHRITT(const KLANGFARBE& K, float DT, float BREITE) {
    float WERT = 0.0f;
    switch (K.WELLE) {
      case PULS: {
        WERT = PHASE < BREITE ? 1.0f : -1.0f;
        WERT += BLEP(PHASE, DT);
        float VERSATZ = PHASE + 1.0f - BREITE;
        if (VERSATZ >= 1.0f) VERSATZ -= 1.0f;
        WERT -= BLEP(VERSATZ, DT);
        break;
      }
      case DREIECK: WERT = 4.0f * std::fabs(PHASE - 0.5f) - 1.0f; break;
      case SAEGE: WERT = 2.0f * PHASE - 1.0f - BLEP(PHASE, DT); break;
      case SINUS: WERT = std::sin(2.0f * PI * PHASE); break;
      case RAUSCHEN: WERT = HALTEWERT; break;
    }
    PHASE += DT;
    if (PHASE >= 1.0f) {
      PHASE -= 1.0f;
      HALTEWERT = RAUSCHER.NAECHSTER();
    }
    return WERT;
  }
};

// Zavalishin's state-variable low-pass: stable under fast cutoff changes.
struct TIEFPASS {
  float IC1 = 0.0f, IC2 = 0.0f, A1 = 1.0f, A2 = 0.0f, A3 = 0.0f;
  void EINSTELLEN(float CUTOFF, float RESONANZ) {
    CUTOFF = std::min(std::max(CUTOFF, 20.0f), RATE * 0.45f);
    const float G = std::tan(PI * CUTOFF / RATE);
    const float K = 2.0f - 2.0f * std::min(RESONANZ, 0.95f);
    A1 = 1.0f / (1.0f + G * (G + K));
    A2 = G * A1;
    A3 = G * A2;
  }
  float SCHRITT(float V0) {
    const float V3 = V0 - IC2;
    const float V1 = A1 * IC1 + A2 * V3;
    const float V2 = IC2 + A2 * IC1 + A3 * V3;
    IC1 = 2.0f * V1 - IC1;
    IC2 = 2.0f * V2 - IC2;
    return V2;
  }
};

// ADSR with an exponential decay and a release that reaches exactly zero.
float HUELLKURVE(const KLANGFARBE& K, float T, float GATEZEIT) {
  auto HALTEPHASE = [&K](float U) {
    if (U < K.A) return U / K.A;
    const float X = (U - K.A) / std::max(K.D, 0.001f);
    return K.S + (1.0f - K.S) * std::exp(-4.0f * X);
  };
  if (T < GATEZEIT) return HALTEPHASE(T);
  const float X = (T - GATEZEIT) / std::max(K.R, 0.002f);
  if (X >= 1.0f) return 0.0f;
  return HALTEPHASE(GATEZEIT) * (1.0f - X) * (1.0f - X);
}

// Pitch, pulse width, filter and level change slowly: they are worked out every KONTROLLTAKT
// frames, and the level is drawn as a line between those points so that nothing steps audibly.
constexpr int64_t KONTROLLTAKT = 16;

void KLANGSPIELEN(MISCHPULT& M, const KLANGFARBE& K, int64_t START, int64_t GATE, float TON, float ZIELTON,
                  float STAERKE) {
  const float GATEZEIT = static_cast<float>(GATE) / RATE;
  const int64_t GESAMT = GATE + static_cast<int64_t>(K.R * RATE) + 1;
  const int64_t GRENZE = GRENZEFUER(M, START);
  OSZILLATOR O1, O2;
  O1.RAUSCHER = NEUERZUFALL();
  O2.RAUSCHER = NEUERZUFALL();
  O2.PHASE = 0.37f;
  TIEFPASS FILTER;
  const bool GEFILTERT = K.FILTER > 0.0f;
  const float VERSTIMMT = std::pow(2.0f, K.VERSTIMMUNG / 1200.0f);
  const float GLEITEN = GATE > 0 ? (ZIELTON - TON) / GATEZEIT : 0.0f;
  auto PEGELBEI = [&](float T) {
    float PEGEL = HUELLKURVE(K, T, GATEZEIT) * K.LAUTSTAERKE * STAERKE;
    if (K.TREMOLO > 0.0f) PEGEL *= 1.0f - K.TREMOLO * (0.5f + 0.5f * std::sin(2.0f * PI * K.VIBRATORATE * 1.5f * T));
    return PEGEL;
  };
  float PEGELVORHER = PEGELBEI(0.0f);
  for (int64_t BLOCK = 0; BLOCK < GESAMT; BLOCK += KONTROLLTAKT) {
    const float T = static_cast<float>(BLOCK) / RATE;
    float HOEHE = TON + GLEITEN * std::min(T, GATEZEIT);
    if (K.TONFALL != 0.0f && T < K.GLEITZEIT) HOEHE += K.TONFALL * (1.0f - T / K.GLEITZEIT);
    if (K.VIBRATOTIEFE > 0.0f && T > K.VIBRATOVERZ) {
      const float EINSATZ = std::min(1.0f, (T - K.VIBRATOVERZ) / 0.15f);
      HOEHE += K.VIBRATOTIEFE * EINSATZ * std::sin(2.0f * PI * K.VIBRATORATE * T);
    }
    const float DT = std::min(TONFREQUENZ(HOEHE) / RATE, 0.45f);
    const float DT2 = std::min(DT * VERSTIMMT, 0.45f);
    const float BREITE = K.PULSBREITE + K.PWMTIEFE * std::sin(2.0f * PI * K.PWMRATE * T);
    if (GEFILTERT) FILTER.EINSTELLEN(K.FILTER + K.FILTERHUEB * std::exp(-3.0f * T / std::max(K.D, 0.001f)), K.RESONANZ);
    const float PEGELNACHHER = PEGELBEI(static_cast<float>(BLOCK + KONTROLLTAKT) / RATE);
    const int64_t ENDE = std::min(GESAMT, BLOCK + KONTROLLTAKT);
    for (int64_t N = BLOCK; N < ENDE; ++N) {
      float WERT = O1.SCHRITT(K, DT, BREITE);
      if (K.VERSTIMMUNG != 0.0f) WERT = 0.6f * (WERT + O2.SCHRITT(K, DT2, BREITE));
      if (GEFILTERT) WERT = FILTER.SCHRITT(WERT);
      const float ANTEIL = static_cast<float>(N - BLOCK) / KONTROLLTAKT;
      SCHREIBEN(M, START + N, GRENZE, WERT * (PEGELVORHER + (PEGELNACHHER - PEGELVORHER) * ANTEIL), K.PAN, K.HALL);
    }
    PEGELVORHER = PEGELNACHHER;
  }
}

// A drum sound: its length, level, pan and reverb share, and its sample at time T.
struct TROMMELKLANG {
  float LAENGE, PEGEL, PAN, HALL;
};

const TROMMELKLANG TROMMELTABELLE[] = {
    // LAENGE  PEGEL  PAN    HALL
    {0.40f, 0.65f, 0.00f, 0.05f},   // KICK
    {0.28f, 0.45f, 0.05f, 0.25f},   // SNARE
    {0.06f, 0.16f, 0.30f, 0.10f},   // HAT
    {0.32f, 0.14f, 0.30f, 0.15f},   // OFFENHAT
    {1.80f, 0.22f, -0.25f, 0.30f},  // CRASH
    {0.22f, 0.40f, -0.05f, 0.35f},  // KLATSCH
    {0.20f, 0.40f, 0.05f, 0.20f},   // CHIPSNARE
    {0.05f, 0.14f, 0.25f, 0.10f},   // CHIPHAT
    {0.35f, 0.50f, 0.20f, 0.15f},   // TOMHOCH
    {0.45f, 0.55f, -0.20f, 0.15f},  // TOMTIEF
    {0.22f, 0.55f, 0.00f, 0.05f},   // CHIPKICK
};

struct TROMMELZUSTAND {
  ZUFALL Z;
  float PHASE = 0.0f, HP = 0.0f, VORHER = 0.0f, HALTE = 0.0f, HALTEPHASE = 0.0f;
  uint32_t LFSR = 1u;
  // Rauschen with a one-pole high-pass: the hiss of hats and cymbals.
  float HELLESRAUSCHEN(float GRAD) {
    const float X = Z.NAECHSTER();
    HP = GRAD * (HP + X - VORHER);
    VORHER = X;
    return HP;
  }
  // A shift-register noise held at CLOCK Hz, the grainy noise of old sound chips.
  float CHIPRAUSCHEN(float CLOCK, bool KURZ) {
    HALTEPHASE += CLOCK / RATE;
    while (HALTEPHASE >= 1.0f) {
      HALTEPHASE -= 1.0f;
      const uint32_t BIT = (LFSR ^ (LFSR >> (KURZ ? 6 : 1))) & 1u;
      LFSR = (LFSR >> 1) | (BIT << 14);
      HALTE = (LFSR & 1u) ? 1.0f : -1.0f;
    }
    return HALTE;
  }
  float SINUSSWEEP(float F) {
    PHASE += F / RATE;
    if (PHASE >= 1.0f) PHASE -= 1.0f;
    return std::sin(2.0f * PI * PHASE);
  }
};

float TROMMELWERT(TROMMELART ART, TROMMELZUSTAND& S, float T) {
  switch (ART) {
    case KICK:
      return S.SINUSSWEEP(48.0f + 120.0f * std::exp(-T * 28.0f)) * std::exp(-T * 7.0f) +
             0.25f * S.Z.NAECHSTER() * std::exp(-T * 300.0f);
    case SNARE:
      return 0.55f * S.SINUSSWEEP(190.0f - 30.0f * T) * std::exp(-T * 28.0f) +
             0.7f * S.HELLESRAUSCHEN(0.7f) * std::exp(-T * 15.0f);
    case HAT: return S.HELLESRAUSCHEN(0.3f) * std::exp(-T * 70.0f);
    case OFFENHAT: return S.HELLESRAUSCHEN(0.3f) * std::exp(-T * 9.0f);
    case CRASH: return S.HELLESRAUSCHEN(0.4f) * std::exp(-T * 2.4f);
    case KLATSCH: {
      const float STOSS = T < 0.03f ? std::exp(-std::fmod(T, 0.01f) * 300.0f) : std::exp(-(T - 0.03f) * 18.0f);
      return S.HELLESRAUSCHEN(0.8f) * STOSS;
    }
    case CHIPSNARE:
      return 0.8f * S.CHIPRAUSCHEN(9000.0f, false) * std::exp(-T * 16.0f) +
             0.4f * (S.SINUSSWEEP(220.0f * std::exp(-T * 8.0f)) > 0 ? 1.0f : -1.0f) * std::exp(-T * 40.0f);
    case CHIPHAT: return S.CHIPRAUSCHEN(30000.0f, true) * std::exp(-T * 60.0f);
    case TOMHOCH: return S.SINUSSWEEP(120.0f + 120.0f * std::exp(-T * 12.0f)) * std::exp(-T * 9.0f);
    case TOMTIEF: return S.SINUSSWEEP(80.0f + 80.0f * std::exp(-T * 12.0f)) * std::exp(-T * 7.0f);
    case CHIPKICK: {
      const float F = 55.0f + 160.0f * std::exp(-T * 35.0f);
      return 4.0f * std::fabs(std::fmod(S.PHASE += F / RATE, 1.0f) - 0.5f) - 1.0f;
    }
  }
  return 0.0f;
}

// Echo (ping-pong, darkened on each repeat) and a small Freeverb-style room on the send bus.
struct RAUMZUSTAND {
  std::vector<float> ECHOL, ECHOR;
  size_t ECHOPOS = 0;
  float ECHOTIEFL = 0.0f, ECHOTIEFR = 0.0f;
  std::vector<float> KAMM[8], ALLPASS[4];
  size_t KAMMPOS[8] = {}, ALLPOS[4] = {};
  float KAMMSPEICHER[8] = {};
  float DCX[2] = {}, DCY[2] = {};

  explicit RAUMZUSTAND(const RAUMKLANG& R) {
    const size_t ECHOLAENGE = std::max<size_t>(1, static_cast<size_t>(R.ECHOZEIT * RATE));
    ECHOL.assign(ECHOLAENGE, 0.0f);
    ECHOR.assign(ECHOLAENGE, 0.0f);
    static const int KAEMME[4] = {1116, 1188, 1277, 1356};
    static const int ALLPAESSE[2] = {556, 441};
    for (int I = 0; I < 8; ++I) KAMM[I].assign(KAEMME[I % 4] + (I >= 4 ? 23 : 0), 0.0f);
    for (int I = 0; I < 4; ++I) ALLPASS[I].assign(ALLPAESSE[I % 2] + (I >= 2 ? 23 : 0), 0.0f);
  }

  float HALLKANAL(int KANAL, float X, const RAUMKLANG& R) {
    float SUMME = 0.0f;
    for (int I = KANAL * 4; I < KANAL * 4 + 4; ++I) {
      const float Y = KAMM[I][KAMMPOS[I]];
      KAMMSPEICHER[I] = Y * (1.0f - R.DAEMPFUNG) + KAMMSPEICHER[I] * R.DAEMPFUNG;
      KAMM[I][KAMMPOS[I]] = X + KAMMSPEICHER[I] * R.HALLGROESSE;
      if (++KAMMPOS[I] >= KAMM[I].size()) KAMMPOS[I] = 0;
      SUMME += Y;
    }
    for (int I = KANAL * 2; I < KANAL * 2 + 2; ++I) {
      const float B = ALLPASS[I][ALLPOS[I]];
      ALLPASS[I][ALLPOS[I]] = SUMME + B * 0.5f;
      if (++ALLPOS[I] >= ALLPASS[I].size()) ALLPOS[I] = 0;
      SUMME = B - SUMME;
    }
    return SUMME;
  }

  void SCHRITT(float INL, float INR, float& AUSL, float& AUSR, const RAUMKLANG& R) {
    const float EL = ECHOL[ECHOPOS], ER = ECHOR[ECHOPOS];
    ECHOTIEFL += 0.35f * (EL - ECHOTIEFL);
    ECHOTIEFR += 0.35f * (ER - ECHOTIEFR);
    ECHOL[ECHOPOS] = INR + ECHOTIEFR * R.ECHORUECK;  // ping-pong: each side feeds the other
    ECHOR[ECHOPOS] = INL + ECHOTIEFL * R.ECHORUECK;
    if (++ECHOPOS >= ECHOL.size()) ECHOPOS = 0;
    const float MITTE = 0.5f * (INL + INR) * 0.06f;
    AUSL = EL * R.ECHOANTEIL + HALLKANAL(0, MITTE + INL * 0.02f, R) * R.HALLANTEIL;
    AUSR = ER * R.ECHOANTEIL + HALLKANAL(1, MITTE + INR * 0.02f, R) * R.HALLANTEIL;
  }

  float DCFREI(int KANAL, float X) {
    const float Y = X - DCX[KANAL] + 0.9995f * DCY[KANAL];
    DCX[KANAL] = X;
    DCY[KANAL] = Y;
    return Y;
  }
};

void RAUMBEREICH(MISCHPULT& M, RAUMZUSTAND& Z, const RAUMKLANG& R, int64_t VON, int64_t BIS, bool SCHREIBEND) {
  for (int64_t I = VON; I < BIS; ++I) {
    float AL, AR;
    Z.SCHRITT(M.HL[I], M.HR[I], AL, AR, R);
    const float L = Z.DCFREI(0, M.L[I] + AL), RR = Z.DCFREI(1, M.R[I] + AR);
    if (SCHREIBEND) {
      M.HL[I] = L;  // the send bus is spent: it holds the finished mix until it is copied back
      M.HR[I] = RR;
    }
  }
}

}  // namespace

MISCHPULT MISCHPULTANLEGEN(int64_t LAENGE, int64_t SCHLEIFE) {
  SAATZAEHLER = 0x9E3779B9u;
  MISCHPULT M;
  M.LAENGE = LAENGE;
  M.SCHLEIFE = SCHLEIFE;
  M.L.assign(LAENGE, 0.0f);
  M.R.assign(LAENGE, 0.0f);
  M.HL.assign(LAENGE, 0.0f);
  M.HR.assign(LAENGE, 0.0f);
  return M;
}

float TONFREQUENZ(float MIDITON) { return 440.0f * std::pow(2.0f, (MIDITON - 69.0f) / 12.0f); }

void NOTESPIELEN(MISCHPULT& M, const KLANGFARBE& K, int64_t START, int64_t GATE, float TON, float STAERKE) {
  KLANGSPIELEN(M, K, START, GATE, TON, TON, STAERKE);
}

void GLEITNOTE(MISCHPULT& M, const KLANGFARBE& K, int64_t START, int64_t GATE, float TON, float ZIELTON, float STAERKE) {
  KLANGSPIELEN(M, K, START, GATE, TON, ZIELTON, STAERKE);
}

void TROMMELSPIELEN(MISCHPULT& M, TROMMELART ART, int64_t START, float STAERKE) {
  const TROMMELKLANG& KLANG = TROMMELTABELLE[ART];
  TROMMELZUSTAND S;
  S.Z = NEUERZUFALL();
  const int64_t LAENGE = static_cast<int64_t>(KLANG.LAENGE * RATE);
  const int64_t GRENZE = GRENZEFUER(M, START);
  for (int64_t N = 0; N < LAENGE; ++N) {
    const float T = static_cast<float>(N) / RATE;
    // The last fifth fades to silence, so no drum ends in a click.
    const float ENDE = std::min(1.0f, 5.0f * (1.0f - static_cast<float>(N) / LAENGE));
    const float ANFANG = std::min(1.0f, N / 20.0f);
    SCHREIBEN(M, START + N, GRENZE, TROMMELWERT(ART, S, T) * KLANG.PEGEL * STAERKE * ENDE * ANFANG, KLANG.PAN, KLANG.HALL);
  }
}

void RAUMANWENDEN(MISCHPULT& M, const RAUMKLANG& RAUM) {
  RAUMZUSTAND Z(RAUM);
  const bool SCHLEIFE = M.SCHLEIFE >= 0 && M.SCHLEIFE < M.LAENGE;
  const int64_t ANFANG = SCHLEIFE ? M.SCHLEIFE : M.LAENGE;
  RAUMBEREICH(M, Z, RAUM, 0, ANFANG, true);
  if (SCHLEIFE) {
    // First the loop's last seconds to fill the echoes with its own end (older sound has died away
    // in them), then the loop for real: the loop's start hears exactly what its end leaves behind.
    const int64_t NACHHALL = 8 * RATE;
    RAUMBEREICH(M, Z, RAUM, std::max(ANFANG, M.LAENGE - NACHHALL), M.LAENGE, false);
    RAUMBEREICH(M, Z, RAUM, ANFANG, M.LAENGE, true);
  }
  M.L.swap(M.HL);
  M.R.swap(M.HR);
  M.HL.clear();
  M.HR.clear();
}

void NORMALISIEREN(MISCHPULT& M, float ZIELSPITZE) {
  float SPITZE = 1e-9f;
  for (int64_t I = 0; I < M.LAENGE; ++I) SPITZE = std::max({SPITZE, std::fabs(M.L[I]), std::fabs(M.R[I])});
  const float FAKTOR = ZIELSPITZE / SPITZE;
  for (int64_t I = 0; I < M.LAENGE; ++I) {
    M.L[I] *= FAKTOR;
    M.R[I] *= FAKTOR;
  }
}

void RAENDERGLAETTEN(MISCHPULT& M, float EINBLENDEN, float AUSBLENDEN) {
  const int64_t EIN = std::min<int64_t>(M.LAENGE, static_cast<int64_t>(EINBLENDEN * RATE));
  const int64_t AUS = std::min<int64_t>(M.LAENGE, static_cast<int64_t>(AUSBLENDEN * RATE));
  for (int64_t I = 0; I < EIN; ++I) {
    const float F = static_cast<float>(I) / EIN;
    M.L[I] *= F;
    M.R[I] *= F;
  }
  for (int64_t I = 0; I < AUS; ++I) {
    const float F = static_cast<float>(I) / AUS;
    M.L[M.LAENGE - 1 - I] *= F * F;
    M.R[M.LAENGE - 1 - I] *= F * F;
  }
}

namespace {

// A one-pole low-pass: the split between the lows, the middle and the highs.
struct EINPOL {
  float A, Y = 0.0f;
  explicit EINPOL(float HZ) : A(1.0f - std::exp(-2.0f * PI * HZ / RATE)) {}
  float SCHRITT(float X) { return Y += A * (X - Y); }
};

// Walks a mix with a filter that keeps state: a loop is walked twice, so that its start hears what
// its end leaves in the filter, as on every later pass (SCHRITT gets the frame and whether to write).
template <class F>
void DURCHLAUFEN(const MISCHPULT& M, F SCHRITT) {
  const bool SCHLEIFE = M.SCHLEIFE >= 0 && M.SCHLEIFE < M.LAENGE;
  for (int64_t I = 0; I < M.LAENGE; ++I) SCHRITT(I, !SCHLEIFE || I < M.SCHLEIFE);
  if (!SCHLEIFE) return;
  for (int64_t I = M.SCHLEIFE; I < M.LAENGE; ++I) SCHRITT(I, true);
}

// The frame D frames before I as the game plays it: from the loop's end before the loop start,
// silence before the start of the sound (-1).
int64_t VORGAENGER(const MISCHPULT& M, int64_t I, int64_t D) {
  if (I - D >= 0 && (M.SCHLEIFE < 0 || I < M.SCHLEIFE || I - D >= M.SCHLEIFE)) return I - D;
  if (M.SCHLEIFE >= 0 && M.SCHLEIFE < M.LAENGE && I >= M.SCHLEIFE) return M.LAENGE - (M.SCHLEIFE - (I - D));
  return -1;
}

void KLANGFORMEN(MISCHPULT& M, const KLANGBILD& K) {
  EINPOL TIEFL(200.0f), TIEFR(200.0f), MITTEL(2500.0f), MITTER(2500.0f), RAUMTIEF(300.0f);
  std::vector<float> L(M.L), R(M.R), RAUMSIGNAL(M.LAENGE, 0.0f);
  DURCHLAUFEN(M, [&](int64_t I, bool SCHREIBEN_) {
    const float XL = M.L[I], XR = M.R[I];
    const float EL = XL - K.TIEFEN * TIEFL.SCHRITT(XL) + K.HOEHEN * (XL - MITTEL.SCHRITT(XL));
    const float ER = XR - K.TIEFEN * TIEFR.SCHRITT(XR) + K.HOEHEN * (XR - MITTER.SCHRITT(XR));
    const float MITTE = 0.5f * (EL + ER);
    const float OHNETIEFEN = MITTE - RAUMTIEF.SCHRITT(MITTE);
    if (!SCHREIBEN_) return;
    L[I] = EL;
    R[I] = ER;
    RAUMSIGNAL[I] = OHNETIEFEN;
  });
  // A copy of the middle a little late on one side and inverted on the other: the ear hears a room.
  const int64_t VERZUG = static_cast<int64_t>(0.011f * RATE);
  for (int64_t I = 0; I < M.LAENGE; ++I) {
    const int64_t J = VORGAENGER(M, I, VERZUG);
    const float MITTE = 0.5f * (L[I] + R[I]);
    const float SEITE = 0.5f * (L[I] - R[I]) * K.BREITE + (J >= 0 ? K.RAUM * RAUMSIGNAL[J] : 0.0f);
    M.L[I] = MITTE + SEITE;
    M.R[I] = MITTE - SEITE;
  }
}

// The frame after I on the way the game plays it: into the loop after the end, none for a sound that
// plays once (-1).
int64_t NACHFOLGER(const MISCHPULT& M, int64_t I) {
  if (I + 1 < M.LAENGE) return I + 1;
  return M.SCHLEIFE >= 0 && M.SCHLEIFE < M.LAENGE ? M.SCHLEIFE : -1;
}

// Look-ahead limiter. Every frame needs the gain BEDARF = SPITZE / its peak (at most 1). The gain
// that is worked with holds the smallest need of the next FENSTER frames, rises back slowly after
// it, and is then averaged over the last FENSTER frames: each of those values belongs to a frame
// whose look-ahead reaches the present frame, so the average never exceeds the present need, and the
// gain moves smoothly (no clicks).
void BEGRENZEN(MISCHPULT& M, float SPITZE) {
  constexpr int64_t FENSTER = 96;                           // about 2 ms
  const float RUECKKEHR = 1.0f / (0.1f * RATE);             // back towards full gain in about 0.1 s
  const int64_t N = M.LAENGE;
  std::vector<float> BEDARF(N), HALTEN(N), GAIN(N);
  for (int64_t I = 0; I < N; ++I)
    BEDARF[I] = std::min(1.0f, SPITZE / std::max({std::fabs(M.L[I]), std::fabs(M.R[I]), 1e-9f}));
  for (int64_t I = 0; I < N; ++I) {
    float KLEINSTER = BEDARF[I];
    for (int64_t J = NACHFOLGER(M, I), K = 0; J >= 0 && K < FENSTER; J = NACHFOLGER(M, J), ++K)
      KLEINSTER = std::min(KLEINSTER, BEDARF[J]);
    HALTEN[I] = KLEINSTER;
  }
  float G = HALTEN[0];
  DURCHLAUFEN(M, [&](int64_t I, bool) {
    G = std::min(HALTEN[I], G + RUECKKEHR * (1.0f - G));
    GAIN[I] = G;
  });
  // The frames before the first: a loop's end (it plays before the loop start), else the first need.
  const bool SCHLEIFENANFANG = M.SCHLEIFE == 0;
  for (int64_t I = 0; I < N; ++I) {
    float SUMME = 0.0f;
    for (int64_t K = I - FENSTER; K <= I; ++K)
      SUMME += K >= 0 ? GAIN[K] : (SCHLEIFENANFANG && N + K >= 0 ? GAIN[N + K] : HALTEN[0]);
    // The average is at most the need already; the minimum only guards against rounding.
    const float MITTEL = std::min(SUMME / (FENSTER + 1), BEDARF[I]);
    M.L[I] *= MITTEL;
    M.R[I] *= MITTEL;
  }
}

}  // namespace

void MEISTERN(MISCHPULT& M, const KLANGBILD& K) {
  KLANGFORMEN(M, K);
  NORMALISIEREN(M, K.SPITZE * K.ANTRIEB);
  BEGRENZEN(M, K.SPITZE);
}
