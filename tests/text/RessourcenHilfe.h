#pragma once
// Shared set-up of the asset tests: Allegro without a display, 32-bit pictures, the Ogg reader, and
// a scratch copy of the generated game folder that a test may break on purpose.
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/SpielMain.h"
#include "platform/Plattform.h"
#include "text/Musikstrom.h"
#include "text/Ressourcen.h"
#include "text/VorbisFile.h"

inline void ALLEGROOHNEANZEIGE() {
  static bool GESTARTET = false;
  if (GESTARTET) return;
  ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
  set_color_depth(32);
  set_color_conversion(COLORCONV_TOTAL);
  OGGREGISTRIEREN();
  GESTARTET = true;
}

// A copy of the game's data folders under a fresh temporary folder; removed by its destructor.
// KURZEMUSIK replaces every Ogg file by the shortest trophy tune, so that loading takes no time.
struct SPIELKOPIE {
  std::filesystem::path ORDNER;
  explicit SPIELKOPIE(bool KURZEMUSIK = false) {
    static int NUMMER = 0;
    ORDNER = std::filesystem::temp_directory_path() /
             ("stakko_assets_" + std::to_string(getpid()) + "_" + std::to_string(++NUMMER));
    std::filesystem::create_directories(ORDNER);
    for (const char* TEIL : {"graphics", "sounds", "music", "language"})
      std::filesystem::copy(std::string(STAKKO_SPIELORDNER) + TEIL, ORDNER / TEIL,
                            std::filesystem::copy_options::recursive);
    PROGRAMMORDNERSETZEN(ORDNER.string() + "/");
    if (!KURZEMUSIK) return;
    const std::filesystem::path KURZ = ORDNER / "sounds" / "Mirebrook-Trophy_1.ogg";
    for (const char* TEIL : {"sounds", "music"})
      for (const auto& EINTRAG : std::filesystem::directory_iterator(ORDNER / TEIL))
        if (EINTRAG.path().extension() == ".ogg" && EINTRAG.path() != KURZ)
          std::filesystem::copy_file(KURZ, EINTRAG.path(), std::filesystem::copy_options::overwrite_existing);
  }
  ~SPIELKOPIE() {
    PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
    std::filesystem::remove_all(ORDNER);
  }
  std::string PFAD(const std::string& RELATIV) const { return (ORDNER / RELATIV).string(); }
  void SCHREIBEN(const std::string& RELATIV, const std::string& INHALT) const {
    std::filesystem::create_directories((ORDNER / RELATIV).parent_path());
    std::ofstream(PFAD(RELATIV), std::ios::binary) << INHALT;
  }
};

template <typename T, size_t N>
size_t LEERESLOTS(T* const (&SLOTS)[N]) {
  size_t LEER = 0;
  for (T* SLOT : SLOTS) LEER += SLOT == nullptr;
  return LEER;
}

// Back to the untouched game folder with no error recorded.
inline void ZURUECKSETZEN() {
  PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
  DATEIFEHLER.clear();
  SPIELBEENDEN = false;
}
