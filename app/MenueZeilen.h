#pragma once
// The names of the menu screens' sub-states and lines: the intro, the main menu, the level select,
// the credits and the choices of the main menu and the game-mode menu. Their own header, so that a
// screen that hands the player back to a menu line (settings, statistics, the replay viewer, the
// start-up) names it without knowing the menus themselves. Read by app/Menues and those screens.
#include <cstdint>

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
