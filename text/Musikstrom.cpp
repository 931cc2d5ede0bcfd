#include "text/Musikstrom.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/BibliotheksArbeit.h"
#include "text/Formatpruefung.h"
#include "text/Klangformat.h"
#include "text/VocDatei.h"
#include "text/VorbisFile.h"
#include "text/WavDatei.h"

namespace {

// A ring half holds a quarter of a second: the library's thread refills every 10 to 16 ms and the
// sound driver mixes about 100 ms ahead, so a half is always filled long before the voice reaches
// it. Very short halves at low rates would only mean more refills.
constexpr int64_t HALBESEKUNDENTEIL = 4;
constexpr int64_t KLEINSTEHAELFTE = 1024;
// Tracks that may play at once (the menus and the game play one; the customise screen stops one
// before it plays the next).
constexpr int32_t HOECHSTESPIELENDE = 8;

struct MUSIKQUELLE {
  std::string PFAD;
  SAMPLE* RING = nullptr;
  int64_t LAENGE = 0;
  int64_t SCHLEIFE = 0;
  int64_t HALB = 0;
  KLANGSTROM STROM;  // open while the track plays
  int64_t POSITION = 0;  // the track's next frame to decode
  int STIMME = -1;
  int32_t NAECHSTEHAELFTE = 0;  // the half the voice leaves next, to be filled when it has
  // Played once (a trophy's fanfare): after the last frame comes silence, and the voice stops once it
  // has left the half that holds the last frame (ENDHAELFTE, -1 until that frame is in the ring).
  bool EINMAL = false;
  int32_t ENDHAELFTE = -1;
  bool AUS = false;  // the file failed or the track has played once: nothing more is read of it
};

// Every track in memory; only the main loop touches it.
std::vector<MUSIKQUELLE*> ALLE;
// The tracks the refill keeps filled, changed only under the background lock. A plain array: the
// library's thread may still run while the program's globals are torn down at its end.
MUSIKQUELLE* SPIELEND[HOECHSTESPIELENDE];
int32_t SPIELENDANZAHL = 0;
bool ANGEMELDET = false;

MUSIKQUELLE* QUELLEVON(const SAMPLE* S) {
  if (!S) return nullptr;
  for (MUSIKQUELLE* Q : ALLE)
    if (Q->RING == S) return Q;
  return nullptr;
}

bool STROMOEFFNEN(const std::string& PFAD, KLANGSTROM& STROM) {
  const std::string ENDUNG = DATEIENDUNG(PFAD);
  if (ENDUNG == ".ogg") return OGGSTROMOEFFNEN(PFAD.c_str(), STROM);
  if (ENDUNG == ".wav") return WAVSTROMOEFFNEN(PFAD.c_str(), STROM);
  if (ENDUNG == ".voc") return VOCSTROMOEFFNEN(PFAD.c_str(), STROM);
  return false;
}

void AUSDERLISTE(MUSIKQUELLE* Q) {
  HINTERGRUNDSPERREN();
  MUSIKQUELLE** ENDE = std::remove(SPIELEND, SPIELEND + SPIELENDANZAHL, Q);
  SPIELENDANZAHL = static_cast<int32_t>(ENDE - SPIELEND);
  HINTERGRUNDFREIGEBEN();
}

bool INDIELISTE(MUSIKQUELLE* Q) {
  HINTERGRUNDSPERREN();
  const bool PLATZ = SPIELENDANZAHL < HOECHSTESPIELENDE;
  if (PLATZ) SPIELEND[SPIELENDANZAHL++] = Q;
  HINTERGRUNDFREIGEBEN();
  return PLATZ;
}

unsigned char* HAELFTE(MUSIKQUELLE* Q, int32_t NR) {
  const SAMPLE* R = Q->RING;
  return static_cast<unsigned char*>(R->data) + NR * Q->HALB * ((R->stereo ? 2 : 1) * (R->bits / 8));
}

// Allegro's samples are unsigned: silence is the middle value of 8 or 16 bits.
void STILLESCHREIBEN(const KLANGSTROM& STROM, unsigned char* ZIEL, int64_t FRAMES) {
  const int64_t WERTE = FRAMES * (STROM.STEREO ? 2 : 1);
  if (STROM.BITS == 8) {
    std::memset(ZIEL, 0x80, static_cast<size_t>(WERTE));
    return;
  }
  for (int64_t I = 0; I < WERTE; ++I) {
    ZIEL[2 * I] = 0x00;
    ZIEL[2 * I + 1] = 0x80;
  }
}

int64_t WEITERLESEN(MUSIKQUELLE* Q, unsigned char* ZIEL, int64_t FRAMES) {
  const int32_t BREITE = STROMFRAMEBYTES(Q->STROM);
  for (int64_t ERLEDIGT = 0; ERLEDIGT < FRAMES;) {
    if (Q->POSITION >= Q->LAENGE && Q->EINMAL) {
      STILLESCHREIBEN(Q->STROM, ZIEL + ERLEDIGT * BREITE, FRAMES - ERLEDIGT);
      return FRAMES;
    }
    if (Q->POSITION >= Q->LAENGE) {
      if (!Q->STROM.SPRINGEN(Q->STROM, Q->SCHLEIFE)) return -1;
      Q->POSITION = Q->SCHLEIFE;
    }
    const int64_t N = Q->STROM.LESEN(Q->STROM, ZIEL + ERLEDIGT * BREITE, std::min(FRAMES - ERLEDIGT, Q->LAENGE - Q->POSITION));
    // Fewer frames than the header promised: the file broke off or its data is damaged.
    if (N <= 0) return -1;
    Q->POSITION += N;
    ERLEDIGT += N;
  }
  return FRAMES;
}

// Half NR of the ring gets the frames that follow; a track played once marks the half its last
// frame went into. False when the file failed.
bool HAELFTEFUELLEN(MUSIKQUELLE* Q, int32_t NR) {
  const bool SCHONZUENDE = Q->POSITION >= Q->LAENGE;
  if (WEITERLESEN(Q, HAELFTE(Q, NR), Q->HALB) < 0) return false;
  if (Q->EINMAL && !SCHONZUENDE && Q->POSITION >= Q->LAENGE) Q->ENDHAELFTE = NR;
  return true;
}

void SCHLIESSEN(MUSIKQUELLE* Q) {
  AUSDERLISTE(Q);
  if (Q->STIMME >= 0 && voice_check(Q->STIMME) == Q->RING) deallocate_voice(Q->STIMME);
  Q->STIMME = -1;
  STROMSCHLIESSEN(Q->STROM);
}

}  // namespace

SAMPLE* MUSIKSTUECKLADEN(const std::string& PFAD) {
  KLANGSTROM STROM;
  if (!STROMOEFFNEN(PFAD, STROM)) return nullptr;
  const KLANGSTROM KOPF = STROM;
  STROMSCHLIESSEN(STROM);
  if (KOPF.LAENGE <= 0) return nullptr;
  MUSIKQUELLE* Q = new MUSIKQUELLE();
  Q->PFAD = PFAD;
  Q->LAENGE = KOPF.LAENGE;
  Q->HALB = std::max(KLEINSTEHAELFTE, KOPF.RATE / HALBESEKUNDENTEIL);
  Q->RING = create_sample(KOPF.BITS, KOPF.STEREO ? 1 : 0, static_cast<int>(KOPF.RATE), static_cast<int>(2 * Q->HALB));
  if (!Q->RING) {
    delete Q;
    return nullptr;
  }
  Q->RING->priority = 255;
  ALLE.push_back(Q);
  return Q->RING;
}

bool MUSIKSTUECK(const SAMPLE* S) { return QUELLEVON(S) != nullptr; }

int64_t MUSIKLAENGE(const SAMPLE* S) {
  const MUSIKQUELLE* Q = QUELLEVON(S);
  return Q ? Q->LAENGE : S ? static_cast<int64_t>(S->len) : 0;
}

int64_t MUSIKSCHLEIFE(const SAMPLE* S) {
  const MUSIKQUELLE* Q = QUELLEVON(S);
  return Q ? Q->SCHLEIFE : S ? static_cast<int64_t>(S->loop_start) : 0;
}

void MUSIKSCHLEIFESETZEN(SAMPLE* S, int64_t START) {
  const int64_t LETZTER = std::max<int64_t>(MUSIKLAENGE(S) - 1, 0);
  START = std::clamp<int64_t>(START, 0, LETZTER);
  MUSIKQUELLE* Q = QUELLEVON(S);
  if (Q)
    Q->SCHLEIFE = START;
  else if (S)
    S->loop_start = static_cast<unsigned long>(START);
}

int MUSIKSTUECKSPIELEN(SAMPLE* S, int VOLUME, bool EINMAL) {
  MUSIKQUELLE* Q = QUELLEVON(S);
  if (!Q) return -1;
  SCHLIESSEN(Q);
  // The same file as at loading, read from its start; the whole ring is filled before the voice starts.
  if (!STROMOEFFNEN(Q->PFAD, Q->STROM)) return -1;
  const KLANGSTROM& ST = Q->STROM;
  Q->POSITION = 0;
  Q->NAECHSTEHAELFTE = 0;
  Q->EINMAL = EINMAL;
  Q->ENDHAELFTE = -1;
  Q->AUS = false;
  if (ST.LAENGE != Q->LAENGE || ST.BITS != S->bits || ST.STEREO != (S->stereo != 0) || ST.RATE != S->freq ||
      !HAELFTEFUELLEN(Q, 0) || !HAELFTEFUELLEN(Q, 1)) {
    STROMSCHLIESSEN(Q->STROM);
    return -1;
  }
  // The voice loops round the ring also for a track played once, which the refill stops.
  Q->STIMME = play_sample(S, VOLUME, 128, 1000, TRUE);
  if (Q->STIMME < 0 || !INDIELISTE(Q)) {
    SCHLIESSEN(Q);
    return -1;
  }
  if (!ANGEMELDET) ANGEMELDET = HINTERGRUNDARBEITANMELDEN(MUSIKNACHFUELLEN);
  return Q->STIMME;
}

void MUSIKSTUECKSTOPPEN(SAMPLE* S) {
  MUSIKQUELLE* Q = QUELLEVON(S);
  if (Q) SCHLIESSEN(Q);
}

void MUSIKFREIGEBEN(SAMPLE* S) {
  if (!S) return;
  MUSIKQUELLE* Q = QUELLEVON(S);
  if (Q) {
    SCHLIESSEN(Q);
    ALLE.erase(std::find(ALLE.begin(), ALLE.end(), Q));
    delete Q;
  }
  destroy_sample(S);
}

int64_t MUSIKWEITERLESEN(SAMPLE* S, void* ZIEL, int64_t FRAMES) {
  MUSIKQUELLE* Q = QUELLEVON(S);
  if (!Q || !Q->STROM.LESEN) return -1;
  return WEITERLESEN(Q, static_cast<unsigned char*>(ZIEL), FRAMES);
}

void MUSIKNACHFUELLEN(int) {
  for (int32_t I = 0; I < SPIELENDANZAHL; ++I) {
    MUSIKQUELLE* Q = SPIELEND[I];
    if (Q->AUS || voice_check(Q->STIMME) != Q->RING) continue;
    const int POSITION = voice_get_position(Q->STIMME);
    if (POSITION < 0 || (POSITION >= Q->HALB ? 1 : 0) == Q->NAECHSTEHAELFTE) continue;
    // A track played once has been heard to its last frame; a damaged file ends its music, which
    // would otherwise repeat its last half second. The stopped voice is free again, as a sample's
    // played once is at its end.
    if (Q->NAECHSTEHAELFTE == Q->ENDHAELFTE || !HAELFTEFUELLEN(Q, Q->NAECHSTEHAELFTE)) {
      voice_stop(Q->STIMME);
      Q->AUS = true;
      continue;
    }
    Q->NAECHSTEHAELFTE ^= 1;
  }
}
