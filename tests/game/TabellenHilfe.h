#pragma once
// What the tests of the tables' files share: names as the name entry stores them, files byte for byte.
#include <fstream>
#include <iterator>
#include <string>

// An ASCII name as UTF-32 little-endian code units, as typed names are kept.
inline std::string UTF32(const std::string& ASCII) {
  std::string NAME;
  for (char C : ASCII) NAME += std::string{C, 0, 0, 0};
  return NAME;
}

inline std::string DATEILESEN(const char* PFAD) {
  std::ifstream DATEI(PFAD, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(DATEI), {});
}

inline void DATEISCHREIBEN(const char* PFAD, const std::string& INHALT) {
  std::ofstream(PFAD, std::ios::binary) << INHALT;
}
