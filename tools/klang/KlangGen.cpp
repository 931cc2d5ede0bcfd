// stakko_klanggen: writes every sound effect and piece of music of the game into the game folder
// given as the only argument, and prints a check of each file (peak, loudness, offset, loop seam).
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "Ausgabe.h"
#include "Effekte.h"
#include "Musik.h"

namespace {

const char* const EFFEKTDATEIEN[EFFEKTANZAHL] = {
    "sounds/Tamblor-Cursor.wav",          "sounds/Tamblor-Select.wav",
    "sounds/Tamblor-Smack.wav",           "sounds/Tamblor-Move.wav",
    "sounds/Tamblor-Turn.wav",            "sounds/Ardvelt_Dorrin-Lines_1.wav",
    "sounds/Ardvelt_Dorrin-Lines_2.wav",  "sounds/Ardvelt_Vostel-Level_Up.wav",
    "sounds/Sonderbank-Paused.wav",       "sounds/Tamblor-Game_Over.wav",
    "sounds/Ardvelt_Odo_Fenwright-Victory.wav", "sounds/Tamblor-Reserve.wav",
    "sounds/Ardvelt_Tam_Kessling-T_Spin.wav",   "sounds/Ardvelt_Tam_Kessling-BTB.wav",
};

struct MUSIKEINTRAG {
  const char* DATEI;
  MISCHPULT (*ERZEUGEN)();
};

MISCHPULT TROPHAEE1() { return TROPHAEE(1); }
MISCHPULT TROPHAEE2() { return TROPHAEE(2); }
MISCHPULT TROPHAEE3() { return TROPHAEE(3); }
MISCHPULT TROPHAEE4() { return TROPHAEE(4); }

const MUSIKEINTRAG STUECKE[] = {
    {"music/Mirebrook-Itty_Bitty_8_Bit.ogg", ITTYBITTY},
    {"music/Mirebrook-Kick_Shock.ogg", KICKSHOCK},
    {"music/Mirebrook-Padanaya_Blokov.ogg", PADANAYA},
    {"music/Stakko-Main_Menu.ogg", HAUPTMENUE},
    {"music/Mirebrook-Pinball_Spring.ogg", PINBALLFEDER},
    {"sounds/Mirebrook-Trophy_1.ogg", TROPHAEE1},
    {"sounds/Mirebrook-Trophy_2.ogg", TROPHAEE2},
    {"sounds/Mirebrook-Trophy_3.ogg", TROPHAEE3},
    {"sounds/Mirebrook-Trophy_4.ogg", TROPHAEE4},
};

// Peak, RMS in dBFS, DC offset and, for a loop, the step across the seam against the largest
// and the average step inside the piece.
std::string PRUEFEN(const char* NAME, const std::vector<float>& L, const std::vector<float>& R, int64_t SCHLEIFE) {
  double SPITZE = 0, QUADRATE = 0, SUMME = 0, SCHRITTMAX = 0, SCHRITTSUMME = 0;
  const size_t N = L.size();
  for (size_t I = 0; I < N; ++I) {
    for (float X : {L[I], R[I]}) {
      SPITZE = std::max(SPITZE, double(std::fabs(X)));
      QUADRATE += double(X) * X;
      SUMME += X;
    }
    if (I > 0) {
      const double SCHRITT = std::fabs(L[I] - L[I - 1]);
      SCHRITTMAX = std::max(SCHRITTMAX, SCHRITT);
      SCHRITTSUMME += SCHRITT;
    }
  }
  char ZEILE[256];
  int POS = std::snprintf(ZEILE, sizeof ZEILE, "%-42s %6.1f s  peak %.3f  rms %6.1f dB  dc %+.5f", NAME, N / double(RATE), SPITZE,
              10.0 * std::log10(QUADRATE / (2.0 * N) + 1e-12), SUMME / (2.0 * N));
  if (SCHLEIFE >= 0)
    POS += std::snprintf(ZEILE + POS, sizeof ZEILE - POS, "  seam %.4f (mean step %.4f, max %.4f)",
                         std::fabs(L[SCHLEIFE] - L[N - 1]), SCHRITTSUMME / N, SCHRITTMAX);
  std::snprintf(ZEILE + POS, sizeof ZEILE - POS, "\n");
  return ZEILE;
}

// One file to write: an effect or a piece.
bool AUFGABE(const std::filesystem::path& ORDNER, size_t NR, std::string& BERICHT) {
  if (NR < EFFEKTANZAHL) {
    const std::vector<float> WERTE = EFFEKT(static_cast<int32_t>(NR));
    BERICHT = PRUEFEN(EFFEKTDATEIEN[NR], WERTE, WERTE, -1);
    return WAVSCHREIBEN((ORDNER / EFFEKTDATEIEN[NR]).string(), WERTE, RATE);
  }
  const MUSIKEINTRAG& E = STUECKE[NR - EFFEKTANZAHL];
  const MISCHPULT M = E.ERZEUGEN();
  BERICHT = PRUEFEN(E.DATEI, M.L, M.R, M.SCHLEIFE);
  return OGGSCHREIBEN((ORDNER / E.DATEI).string(), {M.L.data(), M.R.data()}, M.L.size(), RATE, 0.4f);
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
