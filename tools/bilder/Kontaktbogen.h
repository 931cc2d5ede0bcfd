#pragma once
// The contact sheet: every generated picture enlarged on a checker board, with its file name, and a
// few mock-ups of the screens the pictures meet on. Only for looking at; the game never reads it.
#include <string>
#include <vector>

#include "tools/bilder/Bild.h"

struct KONTAKTEINTRAG {
  std::string NAME;
  BILD B;
};

// The screen mock-ups alone, at the game's size. Called by the sheet and by the generator's main
// routine when the mock-ups are asked for on their own.
std::vector<KONTAKTEINTRAG> VORSCHAUEN(const std::vector<KONTAKTEINTRAG>& BILDER);
// Lays out the pictures (and the mock-ups built from them) into one sheet. Called by the generator's
// main routine when a contact sheet is asked for (make kontaktbogen).
BILD KONTAKTBOGEN(const std::vector<KONTAKTEINTRAG>& BILDER);
