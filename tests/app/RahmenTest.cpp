#include <gtest/gtest.h>

#include "app/SpielMain.h"

TEST(Rahmen, ErsterDateifehlerGewinnt) {
  DATEIFEHLER.clear();
  SPIELBEENDEN = false;
  DATEIABBRUCH("a.tga");
  DATEIABBRUCH("b.tga");
  EXPECT_EQ(DATEIFEHLER, "a.tga");
  EXPECT_TRUE(SPIELBEENDEN);
}
