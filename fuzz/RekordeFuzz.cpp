// Any bytes as "records.dat": read at start-up, shown on the results screen of a won forty-line game
// (its time table) and of a two-minute game (its table of points), each with a name entry that saves
// the file, and read again. A file is taken whole or not at all, and what was saved must read back as
// the tables that were shown.
#include <cstdio>
#include <string>

#include "Ergebnisschirm.h"
#include "game/Rekorde.h"
#include "game/SpielLogik.h"

namespace {

// The input as the file, with its closing checksum made to fit when it is as long as the file: so the
// fuzzer reaches the checks of the records behind the checksum.
std::string ALSDATEI(const uint8_t* DATEN, size_t LAENGE) {
  std::string D(reinterpret_cast<const char*>(DATEN), LAENGE);
  if (D.size() != 980) return D;
  uint32_t CRC = 0xFFFFFFFFu;
  for (size_t I = 0; I < 976; I++) {
    CRC ^= static_cast<uint8_t>(D[I]);
    for (int32_t BIT = 0; BIT < 8; BIT++) CRC = (CRC >> 1) ^ (0xEDB88320u & (0u - (CRC & 1u)));
  }
  CRC = ~CRC;
  for (size_t I = 0; I < 4; I++) D[976 + I] = static_cast<char>((CRC >> (8 * I)) & 0xFF);
  return D;
}

bool GLEICH(const ZEITEINTRAG& A, const ZEITEINTRAG& B) {
  return A.TICKS == B.TICKS && A.STEINE == B.STEINE && A.LINEDELAY == B.LINEDELAY && A.NAME == B.NAME;
}

// What any read leaves: names a name entry could have made, the times in their order.
void PRUEFEN() {
  for (int32_t I = 0; I < REKORDPLAETZE; I++) {
    for (const std::string* NAME : {&ZEITTABELLE[I].NAME, &ZWEIMINUTENTABELLE[I].NAME})
      if (NAME->size() > 80 || NAME->size() % 4 != 0) abort();
    if (ZEITTABELLE[I].TICKS < 0 || ZWEIMINUTENTABELLE[I].PUNKTZAHL < 0) abort();
    if (I > 0 && ZEITTABELLE[I].TICKS > 0 && ZEITTABELLE[I - 1].TICKS == 0) abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ERGEBNISUMGEBUNG("/dev/shm/stakko-rekordefuzz-XXXXXX");
  for (SCOREEINTRAG& E : HIGHSCORES) E = LEEREREINTRAG;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* DATEN, size_t LAENGE) {
  if (LAENGE > 4096) return 0;
  for (int32_t TYP : {SPIELTYPVIERZIG, SPIELTYPZWEIMINUTEN}) {
    FILE* F = fopen(REKORDNAME, "wb");
    if (!F) abort();
    const std::string DATEI = ALSDATEI(DATEN, LAENGE);
    fwrite(DATEI.data(), 1, DATEI.size(), F);
    fclose(F);
    REKORDELADEN();
    PRUEFEN();
    SPIELTYP = TYP;
    // The game that ends: its ticks and pieces from the input's last eight bytes.
    SPIELUHR = EINGABEZAHL(DATEN, LAENGE, 8);
    STEINANZAHL = EINGABEZAHL(DATEN, LAENGE, 4);
    PUNKTZAHL = STEINANZAHL;
    if (ERGEBNISMITNAMEN()) {
      ZEITEINTRAG ZEITEN[REKORDPLAETZE];
      SCOREEINTRAG PUNKTE[REKORDPLAETZE];
      for (int32_t I = 0; I < REKORDPLAETZE; I++) {
        ZEITEN[I] = ZEITTABELLE[I];
        PUNKTE[I] = ZWEIMINUTENTABELLE[I];
      }
      REKORDELEEREN();
      REKORDELADEN();
      // A time of fewer than four pieces is nothing forty lines can give: such a file reads as foreign.
      bool MOEGLICH = true;
      for (const ZEITEINTRAG& E : ZEITEN) MOEGLICH = MOEGLICH && (E.TICKS == 0 || E.STEINE >= 4);
      for (int32_t I = 0; I < REKORDPLAETZE && MOEGLICH; I++)
        if (!GLEICH(ZEITTABELLE[I], ZEITEN[I]) || ZWEIMINUTENTABELLE[I].PUNKTZAHL != PUNKTE[I].PUNKTZAHL ||
            ZWEIMINUTENTABELLE[I].NAME != PUNKTE[I].NAME)
          abort();
    }
    ERGEBNISVERLASSEN();
  }
  return 0;
}
