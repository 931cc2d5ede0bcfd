#include "text/Sprachen.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "app/BildschirmFunktionen.h"
#include "app/SpielMain.h"
#include "platform/Plattform.h"
#include "settings/TastenAbfragen.h"
#include "text/EingebautesEnglisch.h"
#include "text/Ressourcen.h"

std::string SPRACHE;
int32_t GUELTIGESPRACHEN = 0;
BITMAP* SPRACHEFLAGGE = nullptr;
BITMAP* SPRACHENAME = nullptr;

int32_t SPRACHEN::PFEILTIMER = 0;

namespace {

// A language code becomes part of a file name: letters and digits only, so that no value from
// the settings file can name a file outside the language folder. Empty when the code is unusable.
std::string CODEINGROSSBUCHSTABEN(const std::string& CODE) {
  std::string GROSS;
  for (char ZEICHEN : CODE) {
    const unsigned char Z = static_cast<unsigned char>(ZEICHEN);
    if (Z >= 128 || !std::isalnum(Z)) return std::string();
    GROSS += static_cast<char>(std::toupper(Z));
  }
  return GROSS;
}

// The bytes of a language file one by one: from the file, or from the English built into the program.
struct SPRACHQUELLE {
  FILE* DATEI;
  size_t POS;
  int ZEICHEN() {
    if (DATEI) return fgetc(DATEI);
    return POS < EINGEBAUTESENGLISCHLAENGE ? EINGEBAUTESENGLISCH[POS++] : EOF;
  }
};

// Reads up to and including the next "[" ; false at the end of the file.
bool BISKLAMMER(SPRACHQUELLE& Q) {
  int ZEICHEN;
  while ((ZEICHEN = Q.ZEICHEN()) != EOF)
    if (ZEICHEN == '[') return true;
  return false;
}

// Collects "[" key "]" and the byte after it when that is "="; false at the end of the file.
bool EINTRAGLESEN(SPRACHQUELLE& Q, std::string& SAMMLUNG) {
  SAMMLUNG = "[";
  int ZEICHEN;
  do {
    if ((ZEICHEN = Q.ZEICHEN()) == EOF) return false;
    SAMMLUNG += static_cast<char>(ZEICHEN);
  } while (ZEICHEN != ']');
  if ((ZEICHEN = Q.ZEICHEN()) == EOF) return false;
  if (ZEICHEN == '=') SAMMLUNG += '=';
  return true;
}

std::string WERTLESEN(SPRACHQUELLE& Q) {
  std::string WERT;
  int ZEICHEN;
  while ((ZEICHEN = Q.ZEICHEN()) != EOF && ZEICHEN != '\r') WERT += static_cast<char>(ZEICHEN);
  return WERT;
}

std::string WERTSUCHEN(SPRACHQUELLE Q, const std::string& ID) {
  for (int I = 0; I < 3; ++I)
    if (Q.ZEICHEN() == EOF) return std::string();
  const std::string GESUCHT = "[" + ID + "]=";
  std::string SAMMLUNG;
  while (BISKLAMMER(Q) && EINTRAGLESEN(Q, SAMMLUNG))
    if (SAMMLUNG == GESUCHT) return WERTLESEN(Q);
  return std::string();
}

// A choice block ("[options=...]") without its end mark would let the box run out of text and close,
// and the screen would be left without its choices: the mark is added at the end of the text.
std::string AUSWAHLGESCHLOSSEN(const std::string& TEXT) {
  const size_t BLOCK = TEXT.rfind("[options=");
  if (BLOCK == std::string::npos || TEXT.find("[end]", BLOCK) != std::string::npos) return TEXT;
  return TEXT + "[end]";
}

bool GUELTIG(const std::string& CODE) { return !SPRACHENSTRING(CODE, "name").empty(); }

// The code of a language file is the 5th and 6th character of its name ("langEN.lng").
std::vector<std::string> GUELTIGECODES() {
  std::vector<std::string> CODES;
  for (const std::string& NAME : DATENAUFLISTEN("language\\lang*.lng")) {
    const std::string CODE = NAME.size() >= 6 ? NAME.substr(4, 2) : std::string();
    if (GUELTIG(CODE)) CODES.push_back(CODE);
  }
  return CODES;
}

// The valid language before (RICHTUNG -1) or after (+1) SPRACHE in directory order, wrapping around.
std::string NACHBARSPRACHE(int32_t RICHTUNG) {
  const std::vector<std::string> CODES = GUELTIGECODES();
  if (CODES.empty()) return SPRACHE;
  size_t STELLE = 0;
  while (STELLE < CODES.size() && CODES[STELLE] != SPRACHE) ++STELLE;
  if (RICHTUNG < 0) return STELLE == 0 || STELLE == CODES.size() ? CODES.back() : CODES[STELLE - 1];
  return STELLE + 1 < CODES.size() ? CODES[STELLE + 1] : CODES.front();
}

void BILDFREIGEBEN(BITMAP*& BILD) {
  if (BILD) destroy_bitmap(BILD);
  BILD = nullptr;
}

// The language's own picture if its file exists, else the shared fallback.
BITMAP* SPRACHBILDLADEN(const std::string& SCHLUESSEL, const char* ERSATZ) {
  const std::string WERT = SPRACHENSTRING(SPRACHE, SCHLUESSEL);
  const std::string PFAD = !WERT.empty() && DATEIEXISTIERT(DATENPFAD(WERT)) ? DATENPFAD(WERT) : DATENPFAD(ERSATZ);
  return load_bitmap(PFAD.c_str(), nullptr);
}

void FESTLAUTSPIELEN(int32_t NR) {
  if (SOUNDEFFEKTE[NR]) play_sample(SOUNDEFFEKTE[NR], 255, 128, 1000, 0);
}

void SPRACHEWECHSELN(int32_t RICHTUNG) {
  FESTLAUTSPIELEN(CURSORSOUND);
  SPRACHE = NACHBARSPRACHE(RICHTUNG);
  SPRACHEN::PFEILTIMER = 0;
  SPRACHGFXLADEN();
}

}  // namespace

std::string SPRACHENSTRING(const std::string& SPRACHE_, const std::string& ID) {
  const std::string CODE = CODEINGROSSBUCHSTABEN(SPRACHE_);
  if (CODE.empty()) return std::string();
  FILE* DATEI = fopen(DATENPFAD("language\\lang" + CODE + ".lng").c_str(), "rb");
  if (!DATEI) return std::string();
  const std::string WERT = WERTSUCHEN({DATEI, 0}, ID);
  fclose(DATEI);
  return WERT;
}

std::string FONTLADEN() { return SCHRIFTLADEN(SPRACHENSTRING(SPRACHE, "font")); }

std::string BILDSCHIRMTEXT(const std::string& SPRACHE_, const std::string& ID) {
  std::string WERT = SPRACHENSTRING(SPRACHE_, ID);
  if (WERT.empty()) WERT = WERTSUCHEN({nullptr, 0}, ID);
  return AUSWAHLGESCHLOSSEN(WERT);
}

void SPRACHAUSWAHLINIT() {
  BILDFREIGEBEN(SPRACHEFLAGGE);
  BILDFREIGEBEN(SPRACHENAME);
  if (!GUELTIG(SPRACHE)) SPRACHE = GUELTIG(STANDARDSPRACHE) ? STANDARDSPRACHE : "";
  const std::vector<std::string> CODES = GUELTIGECODES();
  GUELTIGESPRACHEN = static_cast<int32_t>(CODES.size());
  if (SPRACHE.empty() && !CODES.empty()) SPRACHE = CODES.front();
  if (CODES.empty()) {
    SPIELBEENDEN = true;
    ERRORNR = FEHLERSPRACHE;
  }
  SPRACHGFXLADEN();
  SPRACHEN::PFEILTIMER = 0;
}

bool SPRACHAUSWAHLSC() {
  if (GUELTIGESPRACHEN < 2) return true;
  SPRACHEN::PFEILTIMER = (SPRACHEN::PFEILTIMER + 1) % 50;
  if (CURSORTASTE(LINKSTASTE)) {
    SPRACHEWECHSELN(-1);
    return false;
  }
  if (CURSORTASTE(RECHTSTASTE)) {
    SPRACHEWECHSELN(1);
    return false;
  }
  if (!MENUETASTE(AUSWAHLTASTE)) return false;
  FESTLAUTSPIELEN(AUSWAHLSOUND);
  BILDFREIGEBEN(SPRACHEFLAGGE);
  BILDFREIGEBEN(SPRACHENAME);
  return true;
}

void SPRACHAUSWAHLBC() {
  if (GUELTIGESPRACHEN < 2 || !SPIELBILDSCHIRM) return;
  if (SPRACHEFLAGGE) masked_blit(SPRACHEFLAGGE, SPIELBILDSCHIRM, 0, 0, 148, 101, 24, 18);
  if (SPRACHENAME)
    masked_blit(SPRACHENAME, SPIELBILDSCHIRM, 0, 0, 160 - SPRACHENAME->w / 2, 126, SPRACHENAME->w, SPRACHENAME->h);
  BITMAP* PFEIL = GLOBALEGRAFIKEN[PFEILBILD];
  if (PFEIL && SPRACHEN::PFEILTIMER > 25) {
    draw_sprite(SPIELBILDSCHIRM, PFEIL, 135, 105);
    draw_sprite_h_flip(SPIELBILDSCHIRM, PFEIL, 178, 105);
  }
}

void SPRACHGFXLADEN() {
  BILDFREIGEBEN(SPRACHEFLAGGE);
  BILDFREIGEBEN(SPRACHENAME);
  SPRACHEFLAGGE = SPRACHBILDLADEN("icon", FLAGGENGFX);
  SPRACHENAME = SPRACHBILDLADEN("namebmp", FLAGGENNAME);
}
