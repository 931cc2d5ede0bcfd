#pragma once
// The menu screens: intro, main menu, game-mode menu, level select, credits, display-mode notice,
// language screen.
// Every step below is called by the main loop through its mode table, once per tick (logic, SC)
// or once per frame (display, BC), while SPIELMODUS holds the mode named in the comment.
#include <cstdint>
#include <string>

void INTROLOGOVERARBEITEN();   // mode 1, logic: waits, fades in, shows the logo, fades out
void INTROLOGOANZEIGEN();      // mode 1, display: the maker's logo, centred
void HAUPTMENUEAUFBAUSC();     // mode 2, logic: menu music and background once, then the menu box
void HAUPTMENUESC();           // mode 3, logic: advances the scene
void HAUPTMENUEBC();           // mode 3, display: the scene and the title logo
// Choice routine of the main-menu box, called by the box: 0 play, 1 settings, 2 credits, 3 quit.
bool HAUPTMENUE(int32_t AUSWAHL);
void SPIELMODUSAUFBAUSC();     // mode 4, logic: builds the game-mode menu
void SPIELMODUSSC();           // mode 5, logic: instructions follow the cursor; cancel goes back
// Choice routine of the game-mode box, called by the box: 0/1 game type, 2 customise, 3 back.
bool SPIELMODUSMENUE(int32_t AUSWAHL);
void LEVELAUSWAHLAUFBAUSC();   // mode 8, logic: builds the level select with the highscores
void LEVELAUSWAHLSC();         // mode 9, logic: start level, start height, start and back
void LEVELAUSWAHLBC();         // mode 9, display: boxes, arrows, highlighted line, trophies
void CREDITSAUFBAUSC();        // mode 15, logic: builds the credits box below the picture
void CREDITSSC();              // mode 16, logic: scrolls the credits up
void HINWEISSC();              // mode 21, logic: waits until the notice "Error6" is gone
void SPRACHMENUESC();          // mode 22, logic: the language choice from the settings

// The text of the level-select value box for STARTLEVEL; "[clear]" in front when it replaces the
// old value. Called by the level select.
std::string LEVELTEXT(bool NEU);
// The text of the level-select highscore table of game type TYP (also fills STRINGLISTE[10..14]).
// Called by the level select.
std::string HIGHSCORETEXT(int32_t TYP);
// The trophy picture number for a score of game type TYP, or -1 for none. Called by the level select.
int32_t POKALGRAFIK(int32_t TYP, int32_t PUNKTZAHL);
