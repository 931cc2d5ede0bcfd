#pragma once
// The menu screens: intro, main menu, game-mode menu, level select, credits, display-mode notice,
// language screen, and the placeholders of the customise, settings and controls screens.
#include <cstdint>

void INTROLOGOVERARBEITEN();   // mode 1
void INTROLOGOANZEIGEN();
void HAUPTMENUEAUFBAUSC();     // mode 2
void HAUPTMENUESC();           // mode 3
void HAUPTMENUEBC();
bool HAUPTMENUE(int32_t AUSWAHL);
void SPIELMODUSAUFBAUSC();     // mode 4
void SPIELMODUSSC();           // mode 5
bool SPIELMODUSMENUE(int32_t AUSWAHL);
void ANPASSENAUFBAUSC();       // mode 6
void ANPASSENSC();             // mode 7
void ANPASSENBC();
void LEVELAUSWAHLAUFBAUSC();   // mode 8
void LEVELAUSWAHLSC();         // mode 9
void LEVELAUSWAHLBC();
void CREDITSAUFBAUSC();        // mode 15
void CREDITSSC();              // mode 16
void OPTIONENAUFBAUSC();       // mode 17
void OPTIONENSC();             // mode 18
void OPTIONENBC();
void HINWEISSC();              // mode 21
void SPRACHMENUESC();          // mode 22
void STEUERUNGAUFBAUSC();      // mode 23
void STEUERUNGSC();            // mode 24
void STEUERUNGBC();
// Menu-layers display step shared by the menu modes: LEVELANZEIGEN.
