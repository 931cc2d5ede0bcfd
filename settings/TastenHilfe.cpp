#include "settings/TastenHilfe.h"

#include <algorithm>
#include <array>

#include "app/MenueWerkzeug.h"
#include "settings/TastenAbfragen.h"
#include "text/Sprachen.h"

namespace {

// The keys whose names are words go by the language's words for them; the others (letters, digits,
// signs, function keys) by the input layer's names.
struct TASTENWORT {
  int32_t TASTE;
  const char* SCHLUESSEL;
};
// clang-format off
const TASTENWORT TASTENWOERTER[] = {
    {KEY_ENTER, TXTTASTEENTER}, {KEY_ENTER_PAD, TXTTASTENUMENTER}, {KEY_ESC, TXTTASTEESC}, {KEY_SPACE, TXTTASTELEER},
    {KEY_BACKSPACE, TXTTASTERUECK}, {KEY_INSERT, TXTTASTEEINFG}, {KEY_DEL, TXTTASTEENTF}, {KEY_HOME, TXTTASTEPOS1},
    {KEY_END, TXTTASTEENDE}, {KEY_PGUP, TXTTASTEBILDAUF}, {KEY_PGDN, TXTTASTEBILDAB}, {KEY_LEFT, TXTTASTELINKS},
    {KEY_RIGHT, TXTTASTERECHTS}, {KEY_UP, TXTTASTEHOCH}, {KEY_DOWN, TXTTASTERUNTER}, {KEY_PRTSCR, TXTTASTEDRUCK},
    {KEY_PAUSE, TXTTASTEPAUSE}, {KEY_LSHIFT, TXTTASTEUMSCHALTLINKS}, {KEY_RSHIFT, TXTTASTEUMSCHALTRECHTS},
    {KEY_LCONTROL, TXTTASTESTRGLINKS}, {KEY_RCONTROL, TXTTASTESTRGRECHTS}, {KEY_LWIN, TXTTASTEWINLINKS},
    {KEY_RWIN, TXTTASTEWINRECHTS}, {KEY_MENU, TXTTASTEMENUE}, {KEY_SCRLOCK, TXTTASTEROLLEN},
    {KEY_NUMLOCK, TXTTASTENUM}, {KEY_CAPSLOCK, TXTTASTEFESTSTELL},
};
// clang-format on
constexpr size_t WORTANZAHL = sizeof TASTENWOERTER / sizeof TASTENWOERTER[0];
// The words in the language chosen, fetched by TASTENWOERTERHOLEN: a look-up reads the language file.
std::string WOERTER[WORTANZAHL];

// clang-format off
// What the player does in a game, the word for it and the actions that do it (0 ends the list).
struct HILFEGRUPPE {
  const char* WORT;
  std::array<uint8_t, 3> AKTIONEN;
};
enum : size_t { GRUPPESCHIEBEN = 0, GRUPPEFALLEN = 1 };
const HILFEGRUPPE GRUPPEN[] = {
    {TXTTASTENHILFESCHIEBEN,  {LINKSTASTE, RECHTSTASTE, SOFTDROPTASTE}},
    {TXTTASTENHILFEFALLEN,    {HARDDROPTASTE, 0, 0}},
    {TXTTASTENHILFEDREHEN,    {DREHELINKSTASTE, DREHERECHTSTASTE, 0}},
    {TXTTASTENHILFEHALTEN,    {RESERVETASTE, 0, 0}},
    {TXTTASTENHILFEPAUSE,     {PAUSETASTE, 0, 0}},
    {TXTTASTENHILFENEUSTART,  {NEUSTARTTASTE, 0, 0}},
};
// clang-format on
// The keys that move and soft-drop when the arrows do it, and the hard drop's arrow.
const std::vector<int32_t> PFEILTASTEN = {KEY_LEFT, KEY_RIGHT, KEY_DOWN};
const std::vector<int32_t> HOCHPFEIL = {KEY_UP};
// Between two entries of a row, as the instructions always had it.
const std::string EINTRAGSABSTAND = "   ";
const std::string ZEILENFARBE = "[color=255,224,128,0,0,0]";

// The keys of a group's actions, each once, in the order of the actions.
std::vector<int32_t> GRUPPENTASTEN(const HILFEGRUPPE& G) {
  std::vector<int32_t> TASTEN;
  for (uint8_t AKTION : G.AKTIONEN) {
    if (AKTION == 0) break;
    for (int32_t TASTE : WIRKENDETASTEN(AKTION))
      if (!TASTENNAME(TASTE).empty() && std::find(TASTEN.begin(), TASTEN.end(), TASTE) == TASTEN.end())
        TASTEN.push_back(TASTE);
  }
  return TASTEN;
}

std::string NAMEN(const std::vector<int32_t>& TASTEN) {
  std::string TEXT;
  for (int32_t TASTE : TASTEN) TEXT += (TEXT.empty() ? "" : "/") + TASTENBEZEICHNUNG(TASTE);
  return TEXT;
}

std::string EINTRAG(const std::string& TASTEN, const char* WORT) {
  return TASTEN + SPRACHTEXT(TXTTASTENHILFEDOPPELPUNKT) + SPRACHTEXT(WORT);
}

int32_t BREITEVON(FONT* SCHRIFT, const std::string& TEXT) { return text_length(SCHRIFT, TEXT.c_str()); }

// The rows of the entries for the breaks in MASKE (bit I: a row ends after entry I).
std::vector<std::string> ZEILEN(const std::vector<std::string>& EINTRAEGE, uint32_t MASKE) {
  std::vector<std::string> ERGEBNIS(1);
  for (size_t I = 0; I < EINTRAEGE.size(); I++) {
    ERGEBNIS.back() += (ERGEBNIS.back().empty() ? "" : EINTRAGSABSTAND) + EINTRAEGE[I];
    if ((MASKE >> I & 1u) && I + 1 < EINTRAEGE.size()) ERGEBNIS.emplace_back();
  }
  return ERGEBNIS;
}

// A key named "[" would open a tag: it is written as its byte.
std::string ALSTEXT(const std::string& ZEILE) {
  std::string TEXT;
  for (char C : ZEILE) TEXT += C == '[' ? std::string("[byte=91]") : std::string(1, C);
  return TEXT;
}

}  // namespace

void TASTENWOERTERHOLEN() {
  for (size_t I = 0; I < WORTANZAHL; ++I) WOERTER[I] = SPRACHTEXT(TASTENWOERTER[I].SCHLUESSEL);
}

std::string TASTENBEZEICHNUNG(int32_t TASTE) {
  for (size_t I = 0; I < WORTANZAHL; ++I)
    if (TASTENWOERTER[I].TASTE == TASTE) return WOERTER[I];
  return TASTENNAME(TASTE);
}

std::vector<std::string> TASTENHILFEEINTRAEGE() {
  TASTENWOERTERHOLEN();
  std::vector<std::string> EINTRAEGE;
  const bool PFEILE = GRUPPENTASTEN(GRUPPEN[GRUPPESCHIEBEN]) == PFEILTASTEN;
  const bool PFEILEFALLEN = PFEILE && GRUPPENTASTEN(GRUPPEN[GRUPPEFALLEN]) == HOCHPFEIL;
  for (size_t G = 0; G < sizeof GRUPPEN / sizeof GRUPPEN[0]; G++) {
    const std::vector<int32_t> TASTEN = GRUPPENTASTEN(GRUPPEN[G]);
    if (TASTEN.empty() || (G == GRUPPEFALLEN && PFEILEFALLEN)) continue;
    if (G == GRUPPESCHIEBEN && PFEILE)
      EINTRAEGE.push_back(EINTRAG(SPRACHTEXT(TXTTASTENHILFEPFEILE),
                                  PFEILEFALLEN ? TXTTASTENHILFESCHIEBENFALLEN : TXTTASTENHILFESCHIEBEN));
    else
      EINTRAEGE.push_back(EINTRAG(NAMEN(TASTEN), GRUPPEN[G].WORT));
  }
  return EINTRAEGE;
}

std::string TASTENHILFE(FONT* SCHRIFT, int32_t BREITE) {
  const std::vector<std::string> EINTRAEGE = TASTENHILFEEINTRAEGE();
  if (EINTRAEGE.empty()) return "";
  // Every way of breaking the few entries into rows is tried: the fewest rows that fit, and of
  // those the one whose widest row is narrowest. When no way fits, every entry has a row.
  const uint32_t ALLE = 1u << (EINTRAEGE.size() - 1);
  uint32_t BESTE = ALLE - 1;
  size_t BESTEZEILEN = EINTRAEGE.size();
  int32_t BESTEBREITE = INT32_MAX;
  for (uint32_t MASKE = 0; MASKE < ALLE; MASKE++) {
    const std::vector<std::string> Z = ZEILEN(EINTRAEGE, MASKE);
    int32_t WEITESTE = 0;
    for (const std::string& ZEILE : Z) WEITESTE = std::max(WEITESTE, BREITEVON(SCHRIFT, ZEILE));
    if (WEITESTE > BREITE) continue;
    if (Z.size() < BESTEZEILEN || (Z.size() == BESTEZEILEN && WEITESTE < BESTEBREITE)) {
      BESTE = MASKE;
      BESTEZEILEN = Z.size();
      BESTEBREITE = WEITESTE;
    }
  }
  std::string TEXT = "[align=1]" + ZEILENFARBE;
  const std::vector<std::string> Z = ZEILEN(EINTRAEGE, BESTE);
  for (size_t I = 0; I < Z.size(); I++) TEXT += (I ? "[break]" : "") + ALSTEXT(Z[I]);
  return TEXT;
}
