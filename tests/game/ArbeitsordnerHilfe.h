#pragma once
// A folder of its own under /tmp as the working directory of a test, where the game writes its
// files (highscores, records, history, replays); afterwards the folder before is the working
// directory again and the test's folder is gone with all in it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

struct EIGENERORDNER {
  std::string ORDNER;
  std::string ALTERORDNER;

  // Called by a fixture's SetUp; NAME tells the test's folder apart in /tmp.
  void BETRETEN(const std::string& NAME) {
    char* ALT = getcwd(nullptr, 0);
    ASSERT_NE(ALT, nullptr);
    ALTERORDNER = ALT;
    free(ALT);
    std::string VORLAGE = "/tmp/stakko-" + NAME + "-XXXXXX";
    ASSERT_NE(mkdtemp(&VORLAGE[0]), nullptr);
    ORDNER = VORLAGE;
    ASSERT_EQ(chdir(ORDNER.c_str()), 0);
  }

  // Called by the fixture's TearDown.
  void VERLASSEN() {
    if (!ALTERORDNER.empty()) {
      EXPECT_EQ(chdir(ALTERORDNER.c_str()), 0);
    }
    std::error_code FEHLER;
    if (!ORDNER.empty()) std::filesystem::remove_all(ORDNER, FEHLER);
    EXPECT_FALSE(FEHLER) << ORDNER << ": " << FEHLER.message();
  }
};
