#include "settings/EinstellungsDatei.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

struct EINTRAG {
  std::string NAME;
  std::string WERT;
};

struct ABSCHNITT {
  std::string NAME;  // as first written; empty for the part before the first section
  std::vector<EINTRAG> EINTRAEGE;
};

// Section 0 is the part before the first section header.
std::vector<ABSCHNITT> ABSCHNITTE(1);
// Where a section and an entry are, by their names in lower case (an entry by its section's number, a
// line break and its name): one look-up each, however many entries the file holds.
std::unordered_map<std::string, size_t> ABSCHNITTSSTELLE;
std::unordered_map<std::string, std::pair<size_t, size_t>> EINTRAGSSTELLE;

// The entries of a section header the game cannot write back are read past.
constexpr size_t VERWORFEN = SIZE_MAX;

const char* const LEERRAUM = " \t\v\f";

std::string KLEIN(const std::string& TEXT) {
  std::string ERGEBNIS = TEXT;
  for (char& ZEICHEN : ERGEBNIS)
    if (ZEICHEN >= 'A' && ZEICHEN <= 'Z') ZEICHEN = static_cast<char>(ZEICHEN - 'A' + 'a');
  return ERGEBNIS;
}

std::string GETRIMMT(const std::string& TEXT) {
  const size_t ANFANG = TEXT.find_first_not_of(LEERRAUM);
  if (ANFANG == std::string::npos) return std::string();
  return TEXT.substr(ANFANG, TEXT.find_last_not_of(LEERRAUM) - ANFANG + 1);
}

// The library ends a name at a blank, "=" or "#", leaves out control characters and takes "[" for a
// section: a name holding any of those would not read back as the same entry.
bool NAMEGUELTIG(const std::string& NAME) {
  if (NAME.empty()) return false;
  for (char ZEICHEN : NAME) {
    const unsigned char Z = static_cast<unsigned char>(ZEICHEN);
    if (Z <= ' ' || Z == 127 || Z == '=' || Z == '#' || Z == '[' || Z == ']') return false;
  }
  return true;
}

size_t ABSCHNITTFINDEN(const std::string& NAME) {
  if (NAME.empty()) return 0;
  if (!NAMEGUELTIG(NAME)) return VERWORFEN;
  const auto [STELLE, NEU] = ABSCHNITTSSTELLE.emplace(KLEIN(NAME), ABSCHNITTE.size());
  if (NEU) ABSCHNITTE.push_back({NAME, {}});
  return STELLE->second;
}

// The first entry of a name stays; a later one of the same name changes it only when VORRANG says so.
void EINTRAGABLEGEN(size_t NR, const std::string& NAME, const std::string& WERT, bool VORRANG) {
  if (NR == VERWORFEN || !NAMEGUELTIG(NAME)) return;
  ABSCHNITT& A = ABSCHNITTE[NR];
  const auto [STELLE, NEU] =
      EINTRAGSSTELLE.emplace(std::to_string(NR) + "\n" + KLEIN(NAME), std::make_pair(NR, A.EINTRAEGE.size()));
  if (NEU)
    A.EINTRAEGE.push_back({NAME, WERT});
  else if (VORRANG)
    ABSCHNITTE[STELLE->second.first].EINTRAEGE[STELLE->second.second].WERT = WERT;
}

// One line of the file; NR is the section it stands in and changes at a section header.
void ZEILELESEN(const std::string& ROH, size_t& NR) {
  const std::string ZEILE = GETRIMMT(ROH);
  if (ZEILE.empty() || ZEILE[0] == '#') return;
  if (ZEILE[0] == '[') {
    const size_t ENDE = ZEILE.find(']');
    // An unclosed header names no section the game knows; what follows belongs to none.
    NR = ENDE == std::string::npos ? VERWORFEN : ABSCHNITTFINDEN(ZEILE.substr(1, ENDE - 1));
    return;
  }
  const size_t GLEICH = ZEILE.find('=');
  if (GLEICH == std::string::npos) return;
  EINTRAGABLEGEN(NR, GETRIMMT(ZEILE.substr(0, GLEICH)), GETRIMMT(ZEILE.substr(GLEICH + 1)), false);
}

}  // namespace

void EINTRAEGELESEN(const std::string& TEXT) {
  ABSCHNITTE.assign(1, ABSCHNITT{});
  ABSCHNITTSSTELLE.clear();
  EINTRAGSSTELLE.clear();
  size_t NR = 0;
  // A carriage return or a zero byte ends a line as a line feed does: no value may hold one.
  for (size_t ANFANG = 0; ANFANG < TEXT.size();) {
    size_t ENDE = TEXT.find_first_of(std::string("\r\n\0", 3), ANFANG);
    if (ENDE == std::string::npos) ENDE = TEXT.size();
    ZEILELESEN(TEXT.substr(ANFANG, ENDE - ANFANG), NR);
    ANFANG = ENDE + 1;
  }
}

void EINTRAGSETZEN(const std::string& ABSCHNITT, const std::string& NAME, const std::string& WERT) {
  std::string EINZEILIG = WERT.substr(0, WERT.find_first_of(std::string("\r\n\0", 3)));
  EINTRAGABLEGEN(ABSCHNITTFINDEN(ABSCHNITT), NAME, GETRIMMT(EINZEILIG), true);
}

bool EINTRAGLESEN(const std::string& ABSCHNITT, const std::string& NAME, std::string& WERT) {
  const auto NR = ABSCHNITTSSTELLE.find(KLEIN(ABSCHNITT));
  if (!ABSCHNITT.empty() && NR == ABSCHNITTSSTELLE.end()) return false;
  const size_t NUMMER = ABSCHNITT.empty() ? 0 : NR->second;
  const auto STELLE = EINTRAGSSTELLE.find(std::to_string(NUMMER) + "\n" + KLEIN(NAME));
  if (STELLE == EINTRAGSSTELLE.end()) return false;
  WERT = ABSCHNITTE[STELLE->second.first].EINTRAEGE[STELLE->second.second].WERT;
  return !WERT.empty();
}

namespace {

void ABSCHNITTSCHREIBEN(std::string& TEXT, size_t NR, size_t HOECHSTENS) {
  const ABSCHNITT& A = ABSCHNITTE[NR];
  if (NR > 0) TEXT += (TEXT.empty() ? "[" : "\n[") + A.NAME + "]\n";
  for (size_t I = 0; I < A.EINTRAEGE.size() && I < HOECHSTENS; I++)
    TEXT += A.EINTRAEGE[I].NAME + " = " + A.EINTRAEGE[I].WERT + "\n";
}

}  // namespace

std::string EINTRAEGETEXT() {
  std::string TEXT;
  for (size_t NR = 0; NR < ABSCHNITTE.size(); NR++) ABSCHNITTSCHREIBEN(TEXT, NR, SIZE_MAX);
  return TEXT;
}

std::string EINTRAEGETEXT(const char* const* NAMEN, size_t ANZAHL, size_t HOECHSTENS) {
  std::string TEXT;
  for (size_t I = 0; I < ANZAHL; I++) {
    const auto NR = ABSCHNITTSSTELLE.find(KLEIN(NAMEN[I]));
    if (NR != ABSCHNITTSSTELLE.end()) ABSCHNITTSCHREIBEN(TEXT, NR->second, HOECHSTENS);
  }
  return TEXT;
}
