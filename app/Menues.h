#pragma once
// The menu screens: intro, main menu, game-mode menu, level select, credits, display-mode notice,
// language screen.
// Every step below is called by the main loop through its mode table, once per tick (logic, SC)
// or once per frame (display, BC), while SPIELMODUS holds the mode named in the comment.
#include <cstdint>
#include <string>

// Sub-states of the intro, in the order they run.
enum : int32_t {
  INTROANFANG = 0,      // chooses the wait before the logo (entered as MODUSANFANG)
  INTROPAUSE = 1,       // black, a monitor may still be switching
  INTROEINBLENDEN = 2,  // the logo fades in
  INTROLOGO = 3,        // the logo stays; the music is decoded behind it
  INTROAUSBLENDEN = 4,  // the logo fades out
  INTROENDE = 5,        // over to the main menu
};
// Sub-states of the main menu set-up.
enum : int32_t {
  HAUPTMENUEERSTMALS = 0,  // first entry after the intro: menu music, background layer, fade in
  HAUPTMENUEBOX = 1,       // every entry: the main-menu box
};
// Sub-states of the level select set-up.
enum : int32_t {
  LEVELAUSWAHLBOXEN = 0,   // builds the boxes (entered as MODUSANFANG)
  LEVELAUSWAHLWARTEN = 1,  // two ticks in which the boxes set themselves up, then over to the level select
};
// Sub-states of the credits scroll: the box moves in every other tick.
enum : int32_t {
  CREDITSRUECKEN = 0,
  CREDITSRUHEN = 1,
};

// The choices of the main menu, in the order of its box; a screen left for the main menu names the
// one the cursor comes back to.
// clang-format off
enum : int32_t {
  HAUPTMENUESPIELEN   = 0,  // on to the game-mode menu
  HAUPTMENUEOPTIONEN  = 1,  // the settings
  HAUPTMENUECREDITS   = 2,  // the credits
  HAUPTMENUEBEENDEN   = 3,  // end the program
  HAUPTMENUEWAHLEN    = 4,
};
// The choices of the game-mode menu: the game types first, each by its number, then customise, the
// replays and back.
enum : int32_t {
  SPIELMODUSENDLOS    = 0,  // endless game
  SPIELMODUSVIERZIG   = 1,  // forty lines
  SPIELMODUSZWEIMINUTEN = 2,  // two minutes
  SPIELMODUSANPASSEN  = 3,  // the customise screen
  SPIELMODUSWIEDERGABEN = 4,  // the list of kept replays
  SPIELMODUSSTATISTIK = 5,  // the statistics of all games
  SPIELMODUSZURUECK   = 6,  // back to the main menu
  SPIELMODUSWAHLEN    = 7,
};
// clang-format on

// The instruction texts of the game-mode menu, one per choice; the box beside the menu shows the
// one under the cursor.
extern std::string SPIELMODUSTEXT[SPIELMODUSWAHLEN];

void INTROLOGOVERARBEITEN();   // MODUSINTRO, logic: waits, fades in, shows the logo, fades out
void INTROLOGOANZEIGEN();      // MODUSINTRO, display: the maker's logo, centred
void HAUPTMENUEAUFBAUSC();     // MODUSHAUPTMENUEAUFBAU, logic: menu music and background once, then the menu box
void HAUPTMENUESC();           // MODUSHAUPTMENUE, logic: advances the scene
void HAUPTMENUEBC();           // MODUSHAUPTMENUE, display: the scene and the title logo
// Choice routine of the main-menu box, called by the box with HAUPTMENUESPIELEN..HAUPTMENUEBEENDEN.
bool HAUPTMENUE(int32_t AUSWAHL);
void SPIELMODUSAUFBAUSC();     // MODUSSPIELMODUSAUFBAU, logic: builds the game-mode menu
void SPIELMODUSSC();           // MODUSSPIELMODUS, logic: instructions follow the cursor; cancel goes back
// Choice routine of the game-mode box, called by the box with SPIELMODUSENDLOS..SPIELMODUSZURUECK.
bool SPIELMODUSMENUE(int32_t AUSWAHL);
void LEVELAUSWAHLAUFBAUSC();   // MODUSLEVELAUSWAHLAUFBAU, logic: builds the level select with the highscores
void LEVELAUSWAHLSC();         // MODUSLEVELAUSWAHL, logic: start level, start height, start and back
void LEVELAUSWAHLBC();         // MODUSLEVELAUSWAHL, display: boxes, arrows, highlighted line, trophies
void CREDITSAUFBAUSC();        // MODUSCREDITSAUFBAU, logic: builds the credits box below the picture
void CREDITSSC();              // MODUSCREDITS, logic: scrolls the credits up
void HINWEISSC();              // MODUSHINWEIS, logic: waits until the notice "Error6" is gone
void SPRACHMENUESC();          // MODUSSPRACHE, logic: the language choice from the settings

// The text of the level-select value box for STARTLEVEL; "[clear]" in front when it replaces the
// old value. Called by the level select.
std::string LEVELTEXT(bool NEU);
// The text of the level-select highscore table of game type TYP (also fills STRINGLISTE[10..14]).
// Called by the level select.
std::string HIGHSCORETEXT(int32_t TYP);
