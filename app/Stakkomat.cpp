// Program entry of Stakkomat.
#include <allegro.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/Befehlszeile.h"
#include "app/BildschirmFunktionen.h"
#include "app/FrameSteuerung.h"
#include "app/SpielMain.h"
#include "platform/Plattform.h"
#include "settings/Einstellungen.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "text/TextFunktionen.h"

namespace {

void BIBLIOTHEKSTARTEN() {
  const int32_t ERGEBNIS = BIBLIOTHEKOHNESPRACHESTARTEN(ALLEGROSTARTEN);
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

int main(int argc, char** argv) {
  const BEFEHL AUFTRAG = BEFEHLSZEILELESEN(argc, argv);
  if (AUFTRAG.ART == BEFEHLHILFE) {
    fputs(HILFETEXT().c_str(), stdout);
    return 0;
  }
  if (AUFTRAG.ART == BEFEHLFALSCH) {
    fprintf(stderr, "stakkomat: %s\n%s", AUFTRAG.FEHLER.c_str(), HILFETEXT().c_str());
    return 2;
  }
  if (AUFTRAG.ART == BEFEHLPRUEFEN) return WIEDERGABEPRUEFUNG(AUFTRAG.DATEI, stdout, stderr);
  if (AUFTRAG.ART == BEFEHLANSEHEN && !ANSEHENVORMERKEN(AUFTRAG.DATEI, stderr)) return 2;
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
  TEXTSPEICHERFREIGEBEN();
  BILDSCHIRMLOESCHEN();
  // The texts come from the language files, which are read while the library is still up.
  std::vector<std::string> MELDUNGEN = FEHLERMELDUNGEN();
  allegro_exit();
  for (const std::string& MELDUNG : MELDUNGEN) NACHRICHTANZEIGEN(MELDUNG);
  return 0;
}
END_OF_MAIN()
