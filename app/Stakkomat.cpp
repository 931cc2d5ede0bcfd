// Program entry of Stakkomat.
#include <allegro.h>

#include <string>
#include <vector>

#include "app/BildschirmFunktionen.h"
#include "app/FrameSteuerung.h"
#include "app/SpielMain.h"
#include "platform/Plattform.h"
#include "settings/Einstellungen.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"

namespace {

void BIBLIOTHEKSTARTEN() {
  BIBLIOTHEKSPRACHEVERBERGEN();
  const int32_t ERGEBNIS = ALLEGROSTARTEN();
  BIBLIOTHEKSPRACHEFREIGEBEN();
  if (ERGEBNIS != 0) {
    SPIELBEENDEN = true;
    ERRORNR = FEHLERBIBLIOTHEK;
    return;
  }
  ENDESIGNALEUMLEITEN(PROGRAMMBEENDEN);
  if (!FRAMERATEINSTALLIEREN(SPIELFPS, BILDSCHIRMFPS)) {
    SPIELBEENDEN = true;
    ERRORNR = FEHLERTIMER;
  }
}

// One wake-up per due tick or frame: when nothing is due the loop sleeps until the clock says
// the next one is.
void SPIELLAUFEN() {
  while (!SPIELBEENDEN) {
    TAKTEZAEHLEN(UHRZEIT());
    SPIELSCHLEIFE();
    if (!SPIELBEENDEN && !PASSFAELLIG()) TAKTABWARTEN();
  }
}

}  // namespace

int main() {
  GLOBALZUSTANDZURUECKSETZEN();
  set_uformat(U_UTF8);
  SPIELERORDNEREINRICHTEN();
  SETTINGSDATEISETZEN(SPIELERDATEI(CFGNAME));
  BIBLIOTHEKSTARTEN();
  SPIELTICKS = 1;  // the start-up opens the window before any frame is drawn
  SPIELLAUFEN();
  // The media owner first: it tells its own pictures and tracks from the shipped ones by comparing.
  MEDIENFREIGEBEN();
  RESSOURCENLOESCHEN();
  BILDSCHIRMLOESCHEN();
  // The texts come from the language files, which are read while the library is still up.
  std::vector<std::string> MELDUNGEN = FEHLERMELDUNGEN();
  allegro_exit();
  for (const std::string& MELDUNG : MELDUNGEN) NACHRICHTANZEIGEN(MELDUNG);
  return 0;
}
END_OF_MAIN()
