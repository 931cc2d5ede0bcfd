// stakko_klanggen: writes every sound effect and piece of music of the game into the game folder
// given as the only argument, and prints a check of each file (peak, loudness, offset, loop seam).
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vorbis/vorbisfile.h>

#include "Ausgabe.h"
#include "Effekte.h"
#include "Musik.h"
#include "text/Klangliste.h"

namespace {

// The game's file names (text/Klangliste.h) as paths below the game folder.
std::string DATEIWEG(const char* NAME) {
  std::string WEG = NAME;
  for (char& C : WEG)
    if (C == '\\') C = '/';
  return WEG;
}

// Effect NR of the synthesizer: the game's effects in the order of its sound table, then the chime
// of the intro.
static_assert(EFFEKTANZAHL == POKALSOUNDANFANG + 1, "every synthesized effect has a file of the list");
std::string EFFEKTDATEI(size_t NR) {
  return DATEIWEG(NR < POKALSOUNDANFANG ? SFXDATEIEN[NR] : INTROKLANGDATEI);
}

struct MUSIKEINTRAG {
  const char* DATEI;
  MISCHPULT (*ERZEUGEN)();
};

MISCHPULT TROPHAEE1() { return TROPHAEE(1); }
MISCHPULT TROPHAEE2() { return TROPHAEE(2); }
MISCHPULT TROPHAEE3() { return TROPHAEE(3); }
MISCHPULT TROPHAEE4() { return TROPHAEE(4); }

const MUSIKEINTRAG STUECKE[] = {
    {MUSIKDATEIEN[0].DATEINAME, ITTYBITTY},
    {MUSIKDATEIEN[1].DATEINAME, KICKSHOCK},
    {MUSIKDATEIEN[2].DATEINAME, PADANAYA},
    {MUSIKDATEIEN[3].DATEINAME, HAUPTMENUE},
    {MUSIKDATEIEN[4].DATEINAME, PINBALLFEDER},
    {SFXDATEIEN[POKALSOUNDANFANG], TROPHAEE1},
    {SFXDATEIEN[POKALSOUNDANFANG + 1], TROPHAEE2},
    {SFXDATEIEN[POKALSOUNDANFANG + 2], TROPHAEE3},
    {SFXDATEIEN[POKALSOUNDANFANG + 3], TROPHAEE4},
};

// Peak, RMS in dBFS, DC offset, the share of the energy below about 250 Hz (the boom), the share
// of the side signal (0: mono) and, for a loop, the step across the seam against the largest and the
// average step inside the piece.
std::string PRUEFEN(const char* NAME, const std::vector<float>& L, const std::vector<float>& R, int64_t SCHLEIFE) {
  double SPITZE = 0, QUADRATE = 0, SUMME = 0, SCHRITTMAX = 0, SCHRITTSUMME = 0, TIEFE = 0, SEITE = 0;
  const double A = 1.0 - std::exp(-2.0 * 3.14159265358979 * 250.0 / RATE);
  double TIEFL = 0, TIEFL2 = 0;
  const size_t N = L.size();
  for (size_t I = 0; I < N; ++I) {
    for (float X : {L[I], R[I]}) {
      SPITZE = std::max(SPITZE, double(std::fabs(X)));
      QUADRATE += double(X) * X;
      SUMME += X;
    }
    const double MITTE = 0.5 * (double(L[I]) + R[I]), S = 0.5 * (double(L[I]) - R[I]);
    TIEFL += A * (MITTE - TIEFL);
    TIEFL2 += A * (TIEFL - TIEFL2);
    TIEFE += TIEFL2 * TIEFL2;
    SEITE += S * S;
    if (I > 0) {
      const double SCHRITT = std::fabs(L[I] - L[I - 1]);
      SCHRITTMAX = std::max(SCHRITTMAX, SCHRITT);
      SCHRITTSUMME += SCHRITT;
    }
  }
  const double MITTEENERGIE = QUADRATE / 2.0 - SEITE + 1e-12;  // per channel: (L^2 + R^2) / 2 = M^2 + S^2
  char ZEILE[320];
  int POS = std::snprintf(ZEILE, sizeof ZEILE, "%-42s %6.1f s  peak %.3f  rms %6.1f dB  dc %+.5f  low %2.0f %%  side %2.0f %%", NAME,
                          N / double(RATE), SPITZE, 10.0 * std::log10(QUADRATE / (2.0 * N) + 1e-12), SUMME / (2.0 * N),
                          100.0 * TIEFE / MITTEENERGIE, 100.0 * SEITE / (QUADRATE / 2.0 + 1e-12));
  if (SCHLEIFE >= 0)
    POS += std::snprintf(ZEILE + POS, sizeof ZEILE - POS, "  seam %.4f (mean step %.4f, max %.4f)",
                         std::fabs(L[SCHLEIFE] - L[N - 1]), SCHRITTSUMME / N, SCHRITTMAX);
  std::snprintf(ZEILE + POS, sizeof ZEILE - POS, "\n");
  return ZEILE;
}

// The peak of an Ogg Vorbis file as a player decodes it (the coding rings a little past the peak it
// was given), or -1 when it cannot be read.
double OGGSPITZE(const std::string& PFAD) {
  OggVorbis_File VF;
  if (ov_fopen(PFAD.c_str(), &VF) != 0) return -1.0;
  double SPITZE = 0.0;
  float** PCM = nullptr;
  int STROM = 0;
  const int KANAELE = ov_info(&VF, -1)->channels;
  for (long N; (N = ov_read_float(&VF, &PCM, 4096, &STROM)) > 0;)
    for (int K = 0; K < KANAELE; ++K)
      for (long I = 0; I < N; ++I) SPITZE = std::max(SPITZE, double(std::fabs(PCM[K][I])));
  ov_clear(&VF);
  return SPITZE;
}

// One file to write: an effect or a piece.
bool AUFGABE(const std::filesystem::path& ORDNER, size_t NR, std::string& BERICHT) {
  if (NR < EFFEKTANZAHL) {
    const MISCHPULT M = EFFEKT(static_cast<int32_t>(NR));
    BERICHT = PRUEFEN(EFFEKTDATEI(NR).c_str(), M.L, M.R, -1);
    return WAVSCHREIBEN((ORDNER / EFFEKTDATEI(NR)).string(), M.L, M.R, RATE);
  }
  const MUSIKEINTRAG& E = STUECKE[NR - EFFEKTANZAHL];
  MISCHPULT M = E.ERZEUGEN();
  const std::string PFAD = (ORDNER / DATEIWEG(E.DATEI)).string();
  // The coding rings past the mix's peak: written again, quieter, until the decoded peak is the
  // one the game's mix is made for.
  double SPITZE = 0.0;
  for (int VERSUCH = 0; VERSUCH < 4; ++VERSUCH) {
    if (!OGGSCHREIBEN(PFAD, {M.L.data(), M.R.data()}, M.L.size(), RATE, 0.4f)) return false;
    SPITZE = OGGSPITZE(PFAD);
    if (SPITZE < 0) return false;
    if (SPITZE <= MUSIKSPITZE) break;
    const float FAKTOR = static_cast<float>(MUSIKSPITZE / SPITZE) * 0.995f;
    for (float& X : M.L) X *= FAKTOR;
    for (float& X : M.R) X *= FAKTOR;
  }
  BERICHT = PRUEFEN(DATEIWEG(E.DATEI).c_str(), M.L, M.R, M.SCHLEIFE);
  char DECODIERT[48];
  std::snprintf(DECODIERT, sizeof DECODIERT, "  decoded peak %.3f\n", SPITZE);
  BERICHT.insert(BERICHT.size() - 1, DECODIERT, std::strlen(DECODIERT) - 1);
  return SPITZE <= MUSIKSPITZE;
}

}  // namespace

int main(int ARGC, char** ARGV) {
  if (ARGC != 2) {
    std::fprintf(stderr, "usage: stakko_klanggen <game folder>\n");
    return 2;
  }
  const std::filesystem::path ORDNER = ARGV[1];
  std::filesystem::create_directories(ORDNER / "sounds");
  std::filesystem::create_directories(ORDNER / "music");
  // Two workers take the files in turn, the longest pieces first; the build waits for them.
  const size_t ANZAHL = EFFEKTANZAHL + sizeof(STUECKE) / sizeof(STUECKE[0]);
  std::vector<std::string> BERICHTE(ANZAHL);
  std::atomic<size_t> NAECHSTE{0};
  std::atomic<bool> FEHLER{false};
  auto ARBEITER = [&]() {
    for (size_t I = NAECHSTE++; I < ANZAHL; I = NAECHSTE++) {
      const size_t NR = ANZAHL - 1 - I;
      if (!AUFGABE(ORDNER, NR, BERICHTE[NR])) FEHLER = true;
    }
  };
  std::thread ZWEITER(ARBEITER);
  ARBEITER();
  ZWEITER.join();
  for (const std::string& ZEILE : BERICHTE) std::fputs(ZEILE.c_str(), stdout);
  if (FEHLER) std::fprintf(stderr, "stakko_klanggen: cannot write into %s\n", ORDNER.string().c_str());
  return FEHLER ? 1 : 0;
}
