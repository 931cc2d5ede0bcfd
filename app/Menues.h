#pragma once
// The menu screens: intro, main menu, game-mode menu, level select, credits, display-mode notice,
// language screen.
// Every step below is called by the main loop through its mode table, once per tick (logic, SC)
// or once per frame (display, BC), while SPIELMODUS holds the mode named in the comment.
#include <cstdint>
#include <string>

#include "app/MenueZeilen.h"  // the menus' sub-states and lines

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
