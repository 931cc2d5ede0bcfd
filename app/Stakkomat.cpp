// Program entry of Stakkomat.
#include <allegro.h>

#include <string>
#include <vector>

#include "app/BildschirmFunktionen.h"
#include "app/FrameSteuerung.h"
#include "app/SpielMain.h"
#include "platform/Plattform.h"
#include "settings/Einstellungen.h"
#include "text/Ressourcen.h"

namespace {

void BIBLIOTHEKSTARTEN() {
  BIBLIOTHEKSPRACHEVERBERGEN();
  const int32_t ERGEBNIS = allegro_init();
  BIBLIOTHEKSPRACHEFREIGEBEN();
  if (ERGEBNIS != 0) {
    SPIELBEENDEN = true;
    ERRORNR = 1;
    return;  // without a system driver even the timer would crash
  }
  ENDESIGNALEUMLEITEN(PROGRAMMBEENDEN);
  install_timer();
  if (!FRAMERATEINSTALLIEREN(SPIELFPS, BILDSCHIRMFPS)) {
    SPIELBEENDEN = true;
    ERRORNR = 2;
  }
}

// The loop would otherwise spin a whole core between ticks: when nothing is due it sleeps until
// the timer counts the next tick or frame.
void SPIELLAUFEN() {
  while (!SPIELBEENDEN) {
    SPIELSCHLEIFE();
    if (!SPIELBEENDEN && !PASSFAELLIG()) TAKTABWARTEN();
  }
}

}  // namespace

int main() {
  GLOBALZUSTANDZURUECKSETZEN();
  set_uformat(U_UTF8);
  SETTINGSDATEISETZEN(CFGNAME);
  BIBLIOTHEKSTARTEN();
  SPIELTICKS = 1;  // the start-up opens the window before any frame is drawn
  SPIELLAUFEN();
  RESSOURCENLOESCHEN();
  BILDSCHIRMLOESCHEN();
  // The texts come from the language files, which are read while the library is still up.
  std::vector<std::string> MELDUNGEN = FEHLERMELDUNGEN();
  allegro_exit();
  for (const std::string& MELDUNG : MELDUNGEN) NACHRICHTANZEIGEN(MELDUNG);
  return 0;
}
END_OF_MAIN()
