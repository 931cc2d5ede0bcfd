#pragma once
// A scratch folder of a test suite whose files the tests write byte for byte; removed at the end.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

struct TESTORDNER {
  std::filesystem::path ORDNER;
  explicit TESTORDNER(const std::string& NAME)
      : ORDNER(std::filesystem::temp_directory_path() / (NAME + "_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(ORDNER);
  }
  ~TESTORDNER() { std::filesystem::remove_all(ORDNER); }
  // Writes INHALT as the file NAME and returns its path.
  std::string DATEI(const std::string& NAME, const std::string& INHALT) const {
    const std::string PFAD = (ORDNER / NAME).string();
    std::ofstream(PFAD, std::ios::binary) << INHALT;
    return PFAD;
  }
};
