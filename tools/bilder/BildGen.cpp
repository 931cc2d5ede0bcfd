// The picture generator: paints every picture of the game and the font into the game folder.
// Usage: stakko_bildgen <game folder> [contact sheet .tga [folder for the mock-ups, enlarged twice]]
//        stakko_bildgen --icons <folder>   (the desktop icons as <folder>/hicolor/NxN/apps/stakkomat.png)
#include <cstdio>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/Plattform.h"
#include "tools/bilder/Kontaktbogen.h"
#include "tools/bilder/Motive.h"
#include "tools/bilder/Schrift.h"

// Pairs a file name with the routine that paints it. MALEN can hold a plain function or a lambda
// that fixes an argument, so both kinds share one table, and nothing is painted until it is
// called. NAME is written with backslashes and goes through PFADUMSETZEN before main uses it as a
// path.
struct BILDDATEI {
  const char* NAME;
  std::function<BILD()> MALEN;
};

// The game's picture table, then the pictures the language files name.
static const std::vector<BILDDATEI>& BILDDATEIEN() {
  // Built on the first call and kept until the program ends. The order here is the order in which
  // main paints the pictures and hands them to the contact sheet and the mock-ups.
  static const std::vector<BILDDATEI> LISTE = {
      {"graphics\\Stakko-Main_BG.tga", HAUPTHINTERGRUND},
      {"graphics\\Stakko-Title_Logo.tga", TITELLOGO},
      {"graphics\\Stakko-Arrow_Left.tga", PFEILLINKS},
      {"graphics\\Stakko-Text_BG.tga", TEXTBOXKACHELN},
      {"graphics\\Stakko-Overlay.tga", SPIELUEBERLAGE},
      {"graphics\\Stakko-Block.tga", KRATZQUADRAT},
      {"graphics\\Stakko-Texture_1.tga", [] { return STEINTEXTUR(1); }},
      {"graphics\\Stakko-Texture_2.tga", [] { return STEINTEXTUR(2); }},
      {"graphics\\Stakko-Texture_3.tga", [] { return STEINTEXTUR(3); }},
      {"graphics\\Stakko-Texture_4.tga", [] { return STEINTEXTUR(4); }},
      {"graphics\\Stakko-Texture_5.tga", [] { return STEINTEXTUR(5); }},
      {"graphics\\Stakko-Texture_6.tga", [] { return STEINTEXTUR(6); }},
      {"graphics\\Stakko-Texture_7.tga", [] { return STEINTEXTUR(7); }},
      {"graphics\\Stakko-Texture_8.tga", [] { return STEINTEXTUR(8); }},
      {"graphics\\Kelvrin-Intro_Logo.tga", INTROLOGO},
      {"graphics\\Stakko-Victory_1.tga", [] { return SIEGESBILD(1); }},
      {"graphics\\Stakko-Victory_2.tga", [] { return SIEGESBILD(2); }},
      {"graphics\\Stakko-Victory_3.tga", [] { return SIEGESBILD(3); }},
      {"graphics\\Stakko-Victory_4.tga", [] { return SIEGESBILD(4); }},
      {"graphics\\Stakko-Victory_5.tga", [] { return SIEGESBILD(5); }},
      {"graphics\\Stakko-Victory_6.tga", [] { return SIEGESBILD(6); }},
      {"graphics\\Stakko-Victory_7.tga", [] { return SIEGESBILD(7); }},
      {"graphics\\Stakko-Victory_8.tga", [] { return SIEGESBILD(8); }},
      {"graphics\\Stakko-Victory_9.tga", [] { return SIEGESBILD(9); }},
      {"graphics\\Stakko-Victory_10.tga", [] { return SIEGESBILD(10); }},
      {"graphics\\Stakko-Flag_EN.tga", [] { return FLAGGE("EN"); }},
      {"graphics\\Stakko-Flag_DE.tga", [] { return FLAGGE("DE"); }},
      {"graphics\\Stakko-Flag_FR.tga", [] { return FLAGGE("FR"); }},
      {"graphics\\Stakko-Flag_ES.tga", [] { return FLAGGE("ES"); }},
      {"graphics\\Stakko-Flag_IT.tga", [] { return FLAGGE("IT"); }},
      {"graphics\\Stakko-Flag_PT.tga", [] { return FLAGGE("PT"); }},
      {"graphics\\Stakko-Flag_XX.tga", [] { return FLAGGE("XX"); }},
      {"graphics\\Stakko-Name_EN.tga", [] { return SPRACHNAME("EN"); }},
      {"graphics\\Stakko-Name_DE.tga", [] { return SPRACHNAME("DE"); }},
      {"graphics\\Stakko-Name_FR.tga", [] { return SPRACHNAME("FR"); }},
      {"graphics\\Stakko-Name_ES.tga", [] { return SPRACHNAME("ES"); }},
      {"graphics\\Stakko-Name_IT.tga", [] { return SPRACHNAME("IT"); }},
      {"graphics\\Stakko-Name_PT.tga", [] { return SPRACHNAME("PT"); }},
      {"graphics\\Stakko-Name_XX.tga", [] { return SPRACHNAME("XX"); }},
  };
  return LISTE;
}

// Kept out of the table because the font is not written by TGASCHREIBEN; main writes it with
// SCHRIFTSCHREIBEN after the pictures.
static const char* const SCHRIFTDATEI = "graphics\\Stakko-Font.bmp";

// The sizes of the icon theme's fixed-size folders that desktops look in.
static const int SYMBOLGROESSEN[] = {16, 24, 32, 48, 64, 128, 256};

static bool SYMBOLESCHREIBEN(const std::string& ORDNER) {
  bool OK = true;
  // mkdir makes one level at a time, so the folders are created from the top down, and the parent
  // of ORDNER must already exist. Its result is not used, since it also fails for a folder that is
  // already there; a folder that is really missing shows when the PNG cannot be opened.
  mkdir(ORDNER.c_str(), 0755);
  mkdir((ORDNER + "/hicolor").c_str(), 0755);
  for (int N : SYMBOLGROESSEN) {
    std::string PFAD = ORDNER + "/hicolor/" + std::to_string(N) + "x" + std::to_string(N);
    mkdir(PFAD.c_str(), 0755);
    PFAD += "/apps";
    mkdir(PFAD.c_str(), 0755);
    // For N = 48 this writes hicolor/48x48/apps/stakkomat.png below ORDNER. A failure is
    // remembered and the remaining sizes are still tried.
    if (!PNGSCHREIBEN(PROGRAMMSYMBOL(N), PFAD + "/stakkomat.png")) {
      std::fprintf(stderr, "cannot write %s/stakkomat.png\n", PFAD.c_str());
      OK = false;
    }
  }
  return OK;
}

int main(int ARGC, char** ARGV) {
  if (ARGC < 2) {
    std::fprintf(stderr, "usage: %s <game folder> [contact sheet .tga]\n", ARGV[0]);
    return 2;
  }
  // Tested before the argument is taken as a game folder. The && keeps ARGV[2] from being used
  // when no folder was given; that case ends with 1, like a failed icon.
  if (std::string(ARGV[1]) == "--icons") return ARGC > 2 && SYMBOLESCHREIBEN(ARGV[2]) ? 0 : 1;
  std::string ORDNER = ARGV[1];
  // Emptiness is tested first because back() must not be called on an empty string. The closing
  // slash lets the names below simply be appended.
  if (ORDNER.empty() || ORDNER.back() != '/') ORDNER += '/';
  mkdir(ORDNER.c_str(), 0755);
  // The picture folder has to exist before the loop, because fopen in TGASCHREIBEN creates no
  // folders.
  mkdir((ORDNER + PFADUMSETZEN("graphics")).c_str(), 0755);
  std::vector<KONTAKTEINTRAG> BOGEN;
  bool OK = true;
  for (const auto& D : BILDDATEIEN()) {
    BILD B = D.MALEN();
    if (!TGASCHREIBEN(B, ORDNER + PFADUMSETZEN(D.NAME))) {
      std::fprintf(stderr, "cannot write %s\n", D.NAME);
      OK = false;
    }
    // The picture is kept even if its file could not be written, so the contact sheet still shows
    // it, and the sheet and mock-ups need no second painting.
    BOGEN.push_back({D.NAME, B});
  }
  if (!SCHRIFTSCHREIBEN(ORDNER + PFADUMSETZEN(SCHRIFTDATEI))) {
    std::fprintf(stderr, "cannot write %s\n", SCHRIFTDATEI);
    OK = false;
  }
  // The font joins the list last and as a painted sheet, not read back from the BMP. It has to be
  // in before KONTAKTBOGEN and VORSCHAUEN use the list.
  BOGEN.push_back({SCHRIFTDATEI, SCHRIFTBOGEN()});
  if (ARGC > 2 && !TGASCHREIBEN(KONTAKTBOGEN(BOGEN), ARGV[2])) {
    std::fprintf(stderr, "cannot write %s\n", ARGV[2]);
    OK = false;
  }
  if (ARGC > 3) {
    int N = 0;
    // The write stands left of && OK, so the remaining mock-ups are written even after an earlier
    // failure. N is raised before use, so the names start at vorschau1.tga. The folder in ARGV[3]
    // is not created here and must exist.
    for (const auto& V : VORSCHAUEN(BOGEN))
      OK = TGASCHREIBEN(VERGROESSERN(V.B, 2), std::string(ARGV[3]) + "/vorschau" + std::to_string(++N) + ".tga") && OK;
  }
  // 0 means that each write reported success, 1 that at least one failed; 2 is kept for a call
  // without arguments.
  return OK ? 0 : 1;
}
