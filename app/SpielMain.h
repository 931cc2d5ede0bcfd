#pragma once
// The main loop, the mode machine of 31 screens, the global mode state, and the report of fatal
// errors at the end of the program.
#include <cstdint>
#include <string>
#include <vector>


// The modes of the mode table, one per screen, in the table's order. A screen moves on by setting
// SPIELMODUS to one of these names (never to a number) and UNTERMODUS to a sub-state named in the
// target screen's header, or to MODUSANFANG. Set-up modes build a screen in their ticks and hand over to
// the mode after them.
// clang-format off
enum : int32_t {
  MODUSHOCHFAHREN         =  0,  // start-up: devices, settings, window, resources, language, display mode
  MODUSINTRO              =  1,  // the maker's logo faded in and out
  MODUSHAUPTMENUEAUFBAU   =  2,  // main menu set-up
  MODUSHAUPTMENUE         =  3,  // main menu
  MODUSSPIELMODUSAUFBAU   =  4,  // game-mode menu set-up
  MODUSSPIELMODUS         =  5,  // game-mode menu with its instructions
  MODUSANPASSENAUFBAU     =  6,  // customise set-up
  MODUSANPASSEN           =  7,  // customise: background and music chosen and previewed
  MODUSLEVELAUSWAHLAUFBAU =  8,  // level select set-up
  MODUSLEVELAUSWAHL       =  9,  // level select: start level and start height
  MODUSSPIELSTART         = 10,  // game start: playfield, background, music
  MODUSSPIELEN            = 11,  // a game is running
  MODUSPAUSE              = 12,  // the pause box over the game
  MODUSGEWONNEN           = 13,  // game won: end sequence and trophy
  MODUSVERLOREN           = 14,  // game lost: end sequence and trophy
  MODUSCREDITSAUFBAU      = 15,  // credits set-up
  MODUSCREDITS            = 16,  // credits scrolling
  MODUSOPTIONENAUFBAU     = 17,  // settings set-up
  MODUSOPTIONEN           = 18,  // settings
  MODUSHIGHSCOREAUFBAU    = 19,  // results set-up: is the score a highscore?
  MODUSHIGHSCORE          = 20,  // results: name entry and the table
  MODUSHINWEIS            = 21,  // notice after a display-mode fallback
  MODUSSPRACHE            = 22,  // language choice from the settings
  MODUSSTEUERUNGAUFBAU    = 23,  // controls set-up
  MODUSSTEUERUNG          = 24,  // controls
  MODUSHANDHABUNGAUFBAU   = 25,  // handling set-up
  MODUSHANDHABUNG         = 26,  // handling: repeat, soft drop, clear delay, initial turn and hold
  MODUSANSICHTSTART       = 27,  // replay viewer set-up: the file read, the stage set
  MODUSANSICHT            = 28,  // replay viewer: a replay plays on the play screen
  MODUSWIEDERGABENAUFBAU  = 29,  // replay list set-up
  MODUSWIEDERGABEN        = 30,  // replay list: the newest games, one chosen to watch
  MODUSSTATISTIKAUFBAU    = 31,  // statistics of the game set-up
  MODUSSTATISTIK          = 32,  // statistics of the game: its numbers and its picture
  MODUSGESAMTSTATISTIKAUFBAU = 33,  // statistics of all games set-up
  MODUSGESAMTSTATISTIK    = 34,  // statistics of all games: totals, best results, the last games
  MODUSANZAHL             = 35,
};
// clang-format on
// The sub-state a mode is entered with unless its header names another: the first tick builds.
constexpr int32_t MODUSANFANG = 0;

// The fatal errors kept in ERRORNR and reported at exit; the language files name them "error1".."error5".
// clang-format off
enum : int32_t {
  FEHLERKEINER       = 0,  // none
  FEHLERBIBLIOTHEK   = 1,  // the library could not be started
  FEHLERTIMER        = 2,  // the game timers could not be installed
  FEHLERGRAFIKMODUS  = 3,  // no display mode could be set at start-up
  FEHLERSPRACHE      = 4,  // no valid language file was found
  FEHLERMODUSWECHSEL = 5,  // a new display mode from the settings failed, and no other worked either
};
// clang-format on

// Mode state of the main loop.
extern volatile bool SPIELBEENDEN;   // true = end the program after the current pass
extern int32_t SPIELMODUS;           // current mode, MODUSHOCHFAHREN..MODUSSTEUERUNG
extern int32_t UNTERMODUS;           // sub-state of the current mode
extern bool TBVORZIEHEN;             // the mode's display step draws the text boxes itself
extern int32_t ERRORNR;              // error to report at exit, FEHLERKEINER..FEHLERMODUSWECHSEL
extern std::string DATEIFEHLER;      // first file that could not be opened, empty = none

// Resets the global state as the program entry does before the first pass.
void GLOBALZUSTANDZURUECKSETZEN();
// One pass of the main loop: at most one logic tick and one frame. Called only by the program entry.
void SPIELSCHLEIFE();
// True when the next pass has a logic tick or a frame to do; the program entry rests while it is false.
bool PASSFAELLIG();
// Remembers the first file that could not be loaded and ends the program after the current pass;
// an empty NACHRICHT is no failure and changes nothing. Called with what every loader returns (the
// file it could not load, or nothing); the caller carries on normally.
void DATEIABBRUCH(const std::string& NACHRICHT);
// The window's close button: only sets SPIELBEENDEN (may run on another thread).
void PROGRAMMBEENDEN();
// True when SPRACHE names a language (not empty and not "NIL" in any letter case).
bool SPRACHEGEWAEHLT();
// The texts of the message boxes to show after shut-down, in order: the file error first, then the
// error number (with the second box of error 4). Called by the program entry before allegro_exit
// (the texts come from the language files); the boxes are shown after it.
std::vector<std::string> FEHLERMELDUNGEN();
