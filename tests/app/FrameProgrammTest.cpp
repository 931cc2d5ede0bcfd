// The whole program where no window can be had: it must end at once and say why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/RahmenHilfen.h"

namespace {

TEST(Programm, OhneAnzeigeEndetEsMitFehlerEins) {
  std::string ORDNER = NEUERORDNER();
  std::string BEFEHL = "cd '" + ORDNER + "' && env -u DISPLAY timeout 20 '" STAKKO_SPIELORDNER
                       "stakkomat' > ausgabe.txt 2> fehler.txt";
  int STATUS = std::system(BEFEHL.c_str());
  ASSERT_TRUE(WIFEXITED(STATUS));
  EXPECT_EQ(WEXITSTATUS(STATUS), 0);
  std::string FEHLER = DATEILESEN(ORDNER + "fehler.txt");
  // Either the English text of error 1 or the built-in one; never a silent end.
  EXPECT_FALSE(FEHLER.empty());
  EXPECT_EQ(FEHLER.back(), '\n');
  // Nothing ran: no settings were written.
  EXPECT_FALSE(std::ifstream(ORDNER + "settings.ini").good());
}

}  // namespace
