// Draws the play screen, the end-of-game sequences and the highscore table headless, with the real
// data files and font, and writes each picture as a PNG (doubled to the window's 640 x 480) into the
// folder given as the first argument. Built for looking at the screens, not as a test.
#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "app/SpielMain.h"
#include "game/Highscores.h"
#include "game/SpielAblauf.h"
#include "game/SpielAnzeige.h"
#include "game/SpielLogik.h"
#include "platform/Plattform.h"
#include "settings/TastenAbfragen.h"
#include "tests/game/SpielstandHilfe.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"
#include "tools/bilder/Bild.h"

// The screen picture enlarged twice, opaque, as the generator keeps its pictures.
static BILD VERDOPPELT(BITMAP* QUELLE) {
  const int32_t F = 2;
  BILD B = NEUESBILD(QUELLE->w * F, QUELLE->h * F, FARBE(0, 0, 0));
  for (int32_t Y = 0; Y < B.HOEHE; Y++)
    for (int32_t X = 0; X < B.BREITE; X++) {
      const int32_t C = getpixel(QUELLE, X / F, Y / F);
      PUNKT(B, X, Y, FARBE(getr32(C), getg32(C), getb32(C)));
    }
  return B;
}

namespace {

std::string ZIELORDNER;

// Without it ureadkey ignores the key buffer when no real keyboard is installed.
KEYBOARD_DRIVER TASTATURATTRAPPE;

// A UTF-8 text as the UTF-32 code units a highscore name is kept in.
std::string UTF32(const std::string& UTF8) {
  std::string NAME;
  for (size_t I = 0; I < UTF8.size();) {
    const int32_t C = ugetc(UTF8.c_str() + I);
    I += static_cast<size_t>(uwidth(UTF8.c_str() + I));
    for (int32_t K = 0; K < 4; K++) NAME += static_cast<char>((C >> (8 * K)) & 0xFF);
  }
  return NAME;
}


// ---- Writing a picture: the generator's PNG writer, the picture doubled to 640 x 480 ----

void PNGSCHREIBEN(BITMAP* QUELLE, const std::string& NAME) {
  const std::string PFAD = ZIELORDNER + NAME + ".png";
  if (::PNGSCHREIBEN(VERDOPPELT(QUELLE), PFAD)) printf("%s\n", PFAD.c_str());
}

// ---- The frames, as the main loop would make them ----

// One logic tick: the mode's step, then the boxes.
void TICK(void (*SCHRITT)()) {
  if (SCHRITT) SCHRITT();
  TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
}

void BILD(void (*ANZEIGE)(), bool BOXEN, const std::string& NAME) {
  clear_to_color(SPIELBILDSCHIRM, makecol(0, 0, 0));
  ANZEIGE();
  if (BOXEN) TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
  PNGSCHREIBEN(SPIELBILDSCHIRM, NAME);
}

void SPIELANZEIGE() { STAKKOANZEIGE(); }

// The ghost is the falling piece dropped as far as it goes.
void SCHATTENBERECHNEN() {
  SCHATTENSTEIN = AKTUELLERSTEIN;
  SCHATTENSTEIN.YPOS = static_cast<int32_t>(SCHATTENSTEIN.YPOS);
  while (!STEINBLOCKIERT(SCHATTENSTEIN)) SCHATTENSTEIN.YPOS += 1;
  SCHATTENSTEIN.YPOS -= 1;
}

void FELD(const std::vector<std::string>& ZEILEN) {
  const STEIN* ARTEN[] = {&LSTEIN, &JSTEIN, &OSTEIN, &ZSTEIN, &SSTEIN, &TSTEIN, &ISTEIN};
  for (int32_t C = 0; C < SPIELFELDBREITE; C++)
    for (int32_t R = 0; R < SPIELFELDHOEHE; R++) SPIELFELD[C][R] = {0, 0};
  const int32_t ERSTE = SPIELFELDHOEHE - static_cast<int32_t>(ZEILEN.size());
  for (size_t I = 0; I < ZEILEN.size(); I++)
    for (int32_t C = 0; C < SPIELFELDBREITE; C++) {
      const char Z = ZEILEN[I][C];
      if (Z < '1' || Z > '7') continue;
      const BLOCK& B = ARTEN[Z - '1']->FORM.ZELLE[2][2];
      SPIELFELD[C][ERSTE + I] = B;
    }
}

void SPIELBEGINNEN(int32_t TYP) {
  SPIELTYP = TYP;
  STARTLEVEL = 5;
  STARTHOEHE = 0;
  SPIELMODUS = MODUSSPIELSTART;
  SPIELSTARTSC();
}

// A game of the endless type a few minutes in: stack, falling piece with its ghost, hold and queue.
void SPIELMITTE() {
  SPIELBEGINNEN(0);
  FELD({"..........",
        "......4...",
        ".....44..2",
        "3.3..4.222",
        "33311..166",
        "2255111166",
        "2255.76666",
        "7777.13333"});
  PUNKTZAHL = 123456;
  LEVEL = 5;
  REIHEN = 42;
  BTBAKTIV = true;
  TSPINTIMER = 70;
  STEINEIMSPIEL();
  SCHATTENBERECHNEN();
  for (int32_t I = 0; I < 30; I++) LEVELVERARBEITEN();
}

void LAUFENDESSPIEL() {
  SPIELMITTE();
  BILD(SPIELANZEIGE, false, "spiel-laufend");
}

void REIHENAUFLOESUNG() {
  FELD({"......4...",
        ".....44..2",
        "3.3..4.222",
        "3331166166",
        "2255111166",
        "2255476666",
        "7777.13333"});
  AKTUELLERSTEIN = LEERERSTEIN;
  SCHATTENSTEIN = LEERERSTEIN;
  TSPINTIMER = 0;
  BTBTIMER = 40;
  REIHENAUFLOESEN[18] = REIHENAUFLOESEN[19] = REIHENAUFLOESEN[20] = true;
  AUFLOESENLAEUFT = true;
  AUFLOESENTIMER = 63;
  BILD(SPIELANZEIGE, false, "spiel-aufloesung-sichtbar");
  AUFLOESENTIMER = 56;
  BILD(SPIELANZEIGE, false, "spiel-aufloesung-versteckt");
  AUFLOESENLAEUFT = false;
  for (bool& R : REIHENAUFLOESEN) R = false;
  BTBTIMER = 0;
}

// Runs the end-of-game mode until its phase reaches PHASE and then TICKS more ticks.
void BISPHASE(int32_t PHASE, int32_t TICKS) {
  void (*SCHRITT)() = SPIELMODUS == MODUSGEWONNEN ? GEWONNENSC : VERLORENSC;
  for (int32_t I = 0; I < 5000 && UNTERMODUS != PHASE; I++) TICK(SCHRITT);
  for (int32_t I = 0; I < TICKS; I++) TICK(SCHRITT);
}

// A picture of the end-of-game sequence, taken TICKS ticks after it reached PHASE.
struct ENDBILD {
  int32_t PHASE, TICKS;
  const char* NAME;
};

// The pictures of the running end-of-game sequence, one after the other.
void ENDBILDER(const std::vector<ENDBILD>& FOLGE) {
  for (const ENDBILD& E : FOLGE) {
    BISPHASE(E.PHASE, E.TICKS);
    BILD(SPIELENDEBC, true, E.NAME);
  }
}

void VERLORENESSPIEL() {
  SPIELMITTE();
  PUNKTZAHL = 1000000;
  AKTUELLERSTEIN = SCHATTENSTEIN = LEERERSTEIN;  // as the rules leave a lost game
  SPIELENDEEINLEITEN(AUSGANGVERLOREN, nullptr);
  ENDBILDER({{VERLORENFLUTEN, 20, "verloren-fuellen"},
             {VERLORENMELDUNG, 60, "verloren-gameover"},
             {TREPPE, 40, "pokal4-treppe"},
             {POKALSTEIGT, 30, "pokal4-steigt"},
             {POKALWECHSEL, 270, "pokal4-abdunkeln"},
             {SIEGESTEXT, 70, "pokal4-siegestext"}});
}

void GEWONNENESSPIEL() {
  SPIELBEGINNEN(1);
  FELD({"..3....44.", "1133.1144."});
  PUNKTZAHL = 123000;
  REIHEN = 0;
  AKTUELLERSTEIN = SCHATTENSTEIN = LEERERSTEIN;  // as the rules leave a won game
  SPIELENDEEINLEITEN(AUSGANGGEWONNEN, nullptr);
  ENDBILDER({{GEWONNENPAUSE, 10, "gewonnen"}, {POKALWECHSEL, 10, "pokal2-fertig"}});
  BISPHASE(ZURTABELLE, 0);
  TICK(GEWONNENSC);
}

void HIGHSCORETABELLE() {
  HIGHSCORES[0] = {1200000, UTF32("Kassandra")};
  HIGHSCORES[1] = {800000, UTF32("Bo")};
  HIGHSCORES[2] = {260000, UTF32("Jörg Übermut")};
  SPIELTYP = 0;
  PUNKTZAHL = 123456;
  SPIELMODUS = MODUSHIGHSCOREAUFBAU;
  TICK(HIGHSCOREAUFBAUSC);
  for (char C : std::string("Ada L")) {
    simulate_ukeypress(C, 0);
    TICK(HIGHSCORESC);
  }
  for (int32_t I = 0; I < 40; I++) TICK(HIGHSCORESC);
  PFEILTIMER = 12;
  BILD(HIGHSCOREBC, false, "highscores-eingabe");
  TASTENLAENGE[AUSWAHLTASTE] = 1;
  TICK(HIGHSCORESC);
  TASTENLAENGE[AUSWAHLTASTE] = 2;
  for (int32_t I = 0; I < 40; I++) TICK(HIGHSCORESC);
  BILD(HIGHSCOREBC, false, "highscores-eingetragen");
}

}  // namespace

int main(int ARGC, char** ARGV) {
  if (ARGC < 2) return 1;
  ZIELORDNER = std::string(ARGV[1]) + "/";
  set_uformat(U_UTF8);
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(32);
  // The pixel layout of the X11 display, so that the colour tables written as 0xRRGGBB look as in
  // the game (without a display Allegro keeps red in the low byte).
  _rgb_r_shift_32 = 16;
  _rgb_g_shift_32 = 8;
  _rgb_b_shift_32 = 0;
  set_color_conversion(COLORCONV_TOTAL);
  keyboard_driver = &TASTATURATTRAPPE;
  PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
  SPRACHE = "EN";
  SPIELBILDSCHIRM = create_bitmap(SPIELBREITE, SPIELHOEHE);
  ALLGEMEINERBUFFER = create_bitmap(SPIELBREITE, SPIELHOEHE);
  for (int32_t N = 0; N <= GFXANZAHL; N++) GLOBALEGRAFIKEN[N] = load_bitmap(DATENPFAD(GFXDATEIEN[N]).c_str(), nullptr);
  FONTLADEN();
  // The default background as the start-up makes it: a still layer picture of picture 0.
  STANDARDLAYER = create_bitmap(SPIELBREITE + 1, SPIELHOEHE);
  putpixel(STANDARDLAYER, 0, 0, makecol(0, 0, 0));
  blit(GLOBALEGRAFIKEN[0], STANDARDLAYER, 0, 0, 1, 0, SPIELBREITE, SPIELHOEHE);
  BILDUEBERNEHMEN({"", DATENPFAD(HAUPTBG), "", 1, 0}, false, true);
  HINTERGRUNDERSETZEN(STANDARDLAYER);
  GELADENEMUSIK = create_sample(16, 0, 44100, 100);
  if (chdir(ZIELORDNER.c_str()) != 0) return 1;
  for (int32_t N = 0; N < 10; N++) HIGHSCORES[N] = LEEREREINTRAG;
  LAUFENDESSPIEL();
  REIHENAUFLOESUNG();
  VERLORENESSPIEL();
  GEWONNENESSPIEL();
  HIGHSCORETABELLE();
  return 0;
}
