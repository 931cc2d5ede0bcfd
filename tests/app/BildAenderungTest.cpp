// A frame that cannot look different is not composed: after every pass of the real loop the window
// must show what a frame composed then would show, and in the main menu a pass without a change
// composes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/BildschirmFunktionen.h"
#include "app/FrameSteuerung.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "app/RahmenHilfen.h"
#include "app/SpielMain.h"
#include "app/Testzugang.h"
#include "game/Rekorde.h"
#include "game/SpielLogik.h"
#include "settings/TastenAbfragen.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "platform/Plattform.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

namespace {

int32_t BILDER = 0;         // frames composed
BITMAP* ANIMIERT = nullptr;  // two frames, red and blue, the next after three ticks
int32_t STEINY = 0;          // the row of the falling piece

void NICHTS() {}
void WEISSERGRUND() { clear_to_color(SPIELBILDSCHIRM, makecol(255, 255, 255)); }

void SZENEANLEGEN() {
  ANIMIERT = create_bitmap(9, 20);
  clear_to_color(ANIMIERT, makecol(0, 0, 0));
  rectfill(ANIMIERT, 1, 0, 8, 9, makecol(255, 0, 0));
  rectfill(ANIMIERT, 1, 10, 8, 19, makecol(0, 0, 255));
  putpixel(ANIMIERT, 0, 0, makecol(1, 2, 0));  // marker: frames 0..1, two ticks' wait
  LAYERHINZUFUEGEN(ANIMIERT, "Animiert", 0, 0, 0, 40, 40, 255, 1, TILEMAPTYP());
}
void SZENEZEIGEN() {
  WEISSERGRUND();
  LEVELANZEIGEN();
}

SAMPLE KLANG{};
void BOXANLEGEN(const char* TEXT, uint16_t GESCHW, BITMAP* PFEIL) {
  TEXTBOXERSTELLEN("Box", TEXT, nullptr, nullptr, PFEIL, 200, 100, 10, 20, GESCHW, 0, 0, 0, &KLANG, &KLANG, &KLANG,
                   &KLANG, &KLANG, makecol(0, 0, 0), makecol(128, 128, 128), makecol(255, 255, 0), makecol(150, 0, 0));
}
void TIPPEN() { BOXANLEGEN("abcdef", 3, nullptr); }
BITMAP* PFEILBILD = nullptr;
void PFEILWARTEN() {
  PFEILBILD = create_bitmap(4, 4);
  clear_to_color(PFEILBILD, makecol(0, 255, 0));
  BOXANLEGEN("a[button]b", 0, PFEILBILD);
}
void WAHL() { BOXANLEGEN("[options=0,1][choice=0]a[break][choice=1]b[break][choice=2]c[end]", 0, nullptr); }
void EINBLENDENANFANGEN() { EINBLENDEN(SZENENBLENDE); }
void STEINZEIGEN() {
  WEISSERGRUND();
  rectfill(SPIELBILDSCHIRM, 100, STEINY, 107, STEINY + 7, makecol(0, 128, 0));
}
// The piece falls a row every fourth tick and says nothing: a game in play composes every frame.
void STEINFALLEN() {
  static int32_t TAKT = 0;
  if (++TAKT % 4 == 0) STEINY++;
}

void (*FALLLOGIK)() = NICHTS;
void (*FALLANZEIGE)() = WEISSERGRUND;
void LOGIKSCHRITT() { FALLLOGIK(); }
void ANZEIGESCHRITT() {
  BILDER++;
  FALLANZEIGE();
}

// The window as a list of its rows.
std::vector<uint32_t> FENSTERINHALT() {
  std::vector<uint32_t> INHALT(static_cast<size_t>(screen->w) * screen->h);
  for (int Y = 0; Y < screen->h; Y++) std::memcpy(&INHALT[static_cast<size_t>(Y) * screen->w], screen->line[Y], screen->w * 4);
  return INHALT;
}

class BildAenderung : public ::testing::Test {
 protected:
  void SetUp() override {
    BIBLIOTHEKOHNEANZEIGE();
    PROGRAMMORDNERSETZEN(NEUERORDNER());
    screen = create_bitmap(640, 480);
    BILDSCHIRMLOESCHEN();
    GLOBALZUSTANDZURUECKSETZEN();
    SPRACHE = "NIL";
    USERFPS = MOMENTANEFPS = 60;
    VSYNC = 0;
    BLENDSTUFE = BLENDGESCHW = 0;
    for (int32_t& L : TASTENLAENGE) L = 0;
    std::memset(const_cast<char*>(key), 0, KEY_MAX);
    TASTENKONFIG[RUNTERTASTE] = KEY_DOWN;
    BILDER = 0;
    STEINY = 0;
  }
  void TearDown() override {
    std::memset(const_cast<char*>(key), 0, KEY_MAX);
    TBLABBAUEN();
    LAYERABBAUEN();
    BILDSCHIRMLOESCHEN();
    destroy_bitmap(screen);
    screen = nullptr;
    for (BITMAP** B : {&ANIMIERT, &PFEILBILD})
      if (*B) destroy_bitmap(*B), *B = nullptr;
  }
  // One pass with a tick and a frame due; true when it composed the frame. Then a frame composed
  // on purpose must leave the window as it was: no change went undrawn.
  static bool DURCHLAUF(const char* FALL, int32_t N) {
    // The real screens' display steps count nothing: a frame composed clears the picture, and with
    // it a mark no screen draws.
    const int32_t VORHER = BILDER;
    const int32_t MARKE = makecol(1, 2, 3);
    if (SPIELBILDSCHIRM) putpixel(SPIELBILDSCHIRM, 0, 0, MARKE);
    SPIELTICKS = 1;
    BILDSCHIRMTICKS = 1;
    SPIELSCHLEIFE();
    const bool GEZEICHNET = BILDER != VORHER || getpixel(SPIELBILDSCHIRM, 0, 0) != MARKE;
    const std::vector<uint32_t> GESEHEN = FENSTERINHALT();
    BILDGEAENDERT();
    BILDSCHIRMTICKS = 1;
    SPIELSCHLEIFE();
    EXPECT_TRUE(FENSTERINHALT() == GESEHEN) << FALL << ": a change at pass " << N << " was not drawn";
    return GEZEICHNET;
  }
};

TEST_F(BildAenderung, JedeAenderungWirdGezeichnetUndNurOhneAenderungEntfaelltDasBild) {
  struct FALL {
    const char* NAME;
    int32_t MODUS;
    void (*ANLEGEN)();
    void (*LOGIK)();
    void (*ANZEIGE)();
    int32_t TASTENDURCHLAUF;  // the pass in which the down key is pressed for one tick, -1 none
    bool RUHIG;               // passes without a change compose nothing
  };
  const FALL FAELLE[] = {
      {"a layer's frame", MODUSHAUPTMENUE, SZENEANLEGEN, LEVELVERARBEITEN, SZENEZEIGEN, -1, true},
      {"a typed character", MODUSHAUPTMENUE, TIPPEN, NICHTS, WEISSERGRUND, -1, true},
      {"the arrow's blink", MODUSHAUPTMENUE, PFEILWARTEN, NICHTS, WEISSERGRUND, -1, true},
      {"a cursor step", MODUSHAUPTMENUE, WAHL, NICHTS, WEISSERGRUND, 20, true},
      {"a fade step", MODUSHAUPTMENUE, EINBLENDENANFANGEN, NICHTS, WEISSERGRUND, -1, true},
      {"a falling piece", MODUSSPIELEN, NICHTS, STEINFALLEN, STEINZEIGEN, -1, false},
  };
  for (const FALL& F : FAELLE) {
    TearDown();
    SetUp();
    SPIELMODUS = F.MODUS;
    MODUSSCHRITTEERSETZEN(F.MODUS, LOGIKSCHRITT, ANZEIGESCHRITT);
    FALLLOGIK = F.LOGIK;
    FALLANZEIGE = F.ANZEIGE;
    F.ANLEGEN();
    int32_t GEZEICHNET = 0, AUSGELASSEN = 0;
    for (int32_t N = 0; N < 90; N++) {
      key[KEY_DOWN] = N == F.TASTENDURCHLAUF ? 1 : 0;
      (DURCHLAUF(F.NAME, N) ? GEZEICHNET : AUSGELASSEN)++;
    }
    EXPECT_GT(GEZEICHNET, 1) << F.NAME;
    if (F.RUHIG)
      EXPECT_GT(AUSGELASSEN, 30) << F.NAME;
    else
      EXPECT_EQ(AUSGELASSEN, 0) << F.NAME;
  }
}

// A screen whose every writer says nothing still comes back within a second: the mark is a saving,
// never the only way to the window.
TEST_F(BildAenderung, OhneZeichenHoechstensEineSekundeOhneBild) {
  SPIELMODUS = MODUSHAUPTMENUE;
  MODUSSCHRITTEERSETZEN(MODUSHAUPTMENUE, NICHTS, ANZEIGESCHRITT);
  FALLANZEIGE = WEISSERGRUND;
  for (int32_t N = 0; N < 3 * SPIELFPS; N++) {
    SPIELTICKS = 1;
    BILDSCHIRMTICKS = 1;
    SPIELSCHLEIFE();
  }
  EXPECT_GE(BILDER, 3);
  EXPECT_LE(BILDER, 6);
}

// ---- The real screens ----

// Every screen the player stays on, run by the real loop from its set-up on, with keys pressed now
// and then: each kind of change its writers make must be drawn, and passes that change nothing
// compose nothing.
class Bildschirme : public BildAenderung {
 protected:
  void SetUp() override {
    BildAenderung::SetUp();
    PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
    for (int32_t N = 0; N <= GFXANZAHL; N++)
      if (!GLOBALEGRAFIKEN[N]) GLOBALEGRAFIKEN[N] = load_bitmap(DATENPFAD(GFXDATEIEN[N]).c_str(), nullptr);
    SPRACHE = "EN";
    HAUPTFONT = font;
    STANDARDWAHLSETZEN();
    HINTERGRUNDERSETZEN(STANDARDLAYER);
    for (int32_t N = 1; N <= AKTIONSANZAHL; N++) TASTENKONFIG[N] = TASTENVORGABE[N];
    MENUEAUSWAHL = 0;
    STARTAUSWAHL = 0;
    // A small window: the rule does not depend on its size, and each pass stays cheap.
    destroy_bitmap(screen);
    screen = create_bitmap(SPIELBREITE, SPIELHOEHE);
  }
};

struct TASTENDRUCK {
  int32_t DURCHLAUF;
  int TASTE;
};

TEST_F(Bildschirme, JedeAenderungDerBildschirmeWirdGezeichnet) {
  struct FALL {
    const char* NAME;  // the kind of change the case brings
    int32_t AUFBAU, MODUS;
    int32_t DURCHLAEUFE;
    std::vector<TASTENDRUCK> TASTEN;
    bool SPARSAM;  // most passes change nothing
  };
  // clang-format off
  const FALL FAELLE[] = {
      {"the game-mode menu's instructions follow the cursor", MODUSSPIELMODUSAUFBAU, MODUSSPIELMODUS, 120,
       {{30, KEY_DOWN}, {70, KEY_UP}}, true},
      {"the level select's arrows blink, its value steps and its two tables take turns", MODUSLEVELAUSWAHLAUFBAU,
       MODUSLEVELAUSWAHL, 340, {{40, KEY_RIGHT}, {90, KEY_DOWN}}, true},
      {"the settings' volume box, its arrows and its value", MODUSOPTIONENAUFBAU, MODUSOPTIONEN, 200,
       {{10, KEY_UP}, {20, KEY_UP}, {30, KEY_UP}, {40, KEY_UP}, {50, KEY_ENTER}, {100, KEY_RIGHT}, {160, KEY_ENTER}},
       true},
      {"the customise screen's preview of a background and its arrows", MODUSANPASSENAUFBAU, MODUSANPASSEN, 150,
       {{20, KEY_ENTER}, {80, KEY_RIGHT}}, true},
      {"the controls' key capture, ended by its time-out", MODUSSTEUERUNGAUFBAU, MODUSSTEUERUNG, 400,
       {{20, KEY_ENTER}}, true},
      {"the handling screen's values", MODUSHANDHABUNGAUFBAU, MODUSHANDHABUNG, 120, {{30, KEY_RIGHT}, {60, KEY_DOWN}},
       true},
      {"the name's cursor blinks on the results screen", MODUSHIGHSCOREAUFBAU, MODUSHIGHSCORE, 120, {}, true},
      {"the statistics of all games turn to another game type", MODUSGESAMTSTATISTIKAUFBAU, MODUSGESAMTSTATISTIK, 120,
       {{40, KEY_RIGHT}}, true},
      {"the replay list", MODUSWIEDERGABENAUFBAU, MODUSWIEDERGABEN, 90, {{30, KEY_DOWN}}, true},
      {"the credits roll moves its box", MODUSCREDITSAUFBAU, MODUSCREDITS, 120, {{60, KEY_DOWN}}, true},
  };
  // clang-format on
  for (const FALL& F : FAELLE) {
    TearDown();
    SetUp();
    SPIELTYP = SPIELTYPVIERZIG;
    PUNKTZAHL = 500000;  // a new best score: the results screen asks for a name
    SPIELMODUS = F.AUFBAU;
    UNTERMODUS = MODUSANFANG;
    int32_t GEZEICHNET = 0, AUSGELASSEN = 0, IMMODUS = 0;
    for (int32_t N = 0; N < F.DURCHLAEUFE; N++) {
      for (const TASTENDRUCK& T : F.TASTEN) key[T.TASTE] = 0;
      for (const TASTENDRUCK& T : F.TASTEN)
        if (N == T.DURCHLAUF) key[T.TASTE] = 1;
      if (SPIELMODUS == F.MODUS) IMMODUS++;
      (DURCHLAUF(F.NAME, N) ? GEZEICHNET : AUSGELASSEN)++;
    }
    EXPECT_EQ(SPIELMODUS, F.MODUS) << F.NAME;
    EXPECT_GT(IMMODUS, F.DURCHLAEUFE / 2) << F.NAME;
    if (F.SPARSAM) {
      EXPECT_GT(AUSGELASSEN, F.DURCHLAEUFE / 3) << F.NAME;
    }
    TBLABBAUEN();
  }
}

}  // namespace
