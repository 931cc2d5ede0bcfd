// Any bytes as "highscores.dat": read at start-up, shown on the results screen of both game types
// (table, trophy icons, a name entry that inserts the score and saves the file), and read again.
// What was saved must read back as the table that was shown.
#include <cstdio>
#include <string>

#include "Ergebnisschirm.h"
#include "game/SpielLogik.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ERGEBNISUMGEBUNG("/dev/shm/stakko-highscorefuzz-XXXXXX");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* DATEN, size_t LAENGE) {
  if (LAENGE > 4096) return 0;
  for (int32_t TYP = 0; TYP < 2; TYP++) {
    FILE* F = fopen(HIGHSCORENAME, "wb");
    if (!F) abort();
    fwrite(DATEN, 1, LAENGE, F);
    fclose(F);
    for (SCOREEINTRAG& E : HIGHSCORES) E = LEEREREINTRAG;
    HIGHSCORESLADEN();
    for (const SCOREEINTRAG& E : HIGHSCORES)
      if (E.NAME.size() > 80 || E.NAME.size() % 4 != 0) abort();
    SPIELTYP = TYP;
    PUNKTZAHL = EINGABEZAHL(DATEN, LAENGE, 4);  // the score of the game that ends
    if (ERGEBNISMITNAMEN()) {
      // The saved file holds exactly the table that is shown.
      SCOREEINTRAG GEZEIGT[10];
      for (int32_t I = 0; I < 10; I++) GEZEIGT[I] = HIGHSCORES[I];
      for (SCOREEINTRAG& E : HIGHSCORES) E = {-1, "x"};
      HIGHSCORESLADEN();
      for (int32_t I = 0; I < 10; I++)
        if (HIGHSCORES[I].PUNKTZAHL != GEZEIGT[I].PUNKTZAHL || HIGHSCORES[I].NAME != GEZEIGT[I].NAME) abort();
    }
    ERGEBNISVERLASSEN();
  }
  return 0;
}
