// The play keys of the game-mode menu's instructions, named from the bindings: the game's own keys,
// the controls screen's preset of the genre's other games and keys of a player's own, in the
// languages whose words differ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RahmenHilfen.h"
#include "platform/Plattform.h"
#include "settings/TastenAbfragen.h"
#include "settings/TastenHilfe.h"
#include "text/Sprachen.h"

namespace {

// The names of keys without a word on their caps are the controls screen's.
std::string N(int32_t TASTE) { return TASTENNAME(TASTE); }

class TastenHilfe : public ::testing::Test {
 protected:
  void SetUp() override {
    BIBLIOTHEKOHNEANZEIGE();
    PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
  }
  void TearDown() override {
    BELEGEN(TASTENVORGABE);
    SPRACHE = "EN";
  }
  static void BELEGEN(const int32_t (&TASTEN)[AKTIONSANZAHL + 1]) {
    for (int32_t A = 0; A <= AKTIONSANZAHL; A++) TASTENKONFIG[A] = TASTEN[A];
  }
};

TEST_F(TastenHilfe, EveryThingAPlayerDoesIsNamedByTheKeysThatDoIt) {
  // A player's own: left J, right L (the arrows keep working beside them), soft drop K, hard drop I,
  // both turns on X, hold on Space, pause on P, restart on no key at all.
  int32_t EIGENE[AKTIONSANZAHL + 1];
  for (int32_t A = 0; A <= AKTIONSANZAHL; A++) EIGENE[A] = TASTENVORGABE[A];
  EIGENE[LINKSTASTE] = KEY_J;
  EIGENE[RECHTSTASTE] = KEY_L;
  EIGENE[SOFTDROPTASTE] = KEY_K;
  EIGENE[HARDDROPTASTE] = KEY_I;
  EIGENE[DREHELINKSTASTE] = EIGENE[DREHERECHTSTASTE] = KEY_X;
  EIGENE[PAUSETASTE] = KEY_P;
  EIGENE[NEUSTARTTASTE] = 0;
  const struct {
    const char* WAS;
    const int32_t* TASTEN;
    const char* SPRACHE;
    std::vector<std::string> EINTRAEGE;
  } FAELLE[] = {
      {"the game's keys", TASTENVORGABE, "EN",
       {"Arrows: move and drop", N(KEY_A) + "/" + N(KEY_S) + ": turn", "Space: hold", "Esc: pause",
        N(KEY_R) + ": restart"}},
      {"the keys of other games", TASTENANDERERSPIELE, "EN",
       {"Arrows: move", "Space: drop", N(KEY_Z) + "/Up: turn", N(KEY_C) + ": hold", "Esc: pause",
        N(KEY_R) + ": restart"}},
      {"a player's own", EIGENE, "EN",
       {"Left/" + N(KEY_J) + "/Right/" + N(KEY_L) + "/" + N(KEY_K) + ": move", N(KEY_I) + ": drop",
        N(KEY_X) + ": turn", "Space: hold", N(KEY_P) + ": pause"}},
      {"the keys of other games in German", TASTENANDERERSPIELE, "DE",
       {"Pfeile: schieben", "Leertaste: fallen lassen", N(KEY_Z) + "/Hoch: drehen", N(KEY_C) + ": ablegen",
        "Esc: Pause", N(KEY_R) + ": Neustart"}},
      {"the game's keys in French", TASTENVORGABE, "FR",
       {"Flèches : déplacer et lâcher", N(KEY_A) + "/" + N(KEY_S) + " : tourner", "Espace : réserve",
        "Échap : pause", N(KEY_R) + " : rejouer"}},
  };
  for (const auto& FALL : FAELLE) {
    for (int32_t A = 0; A <= AKTIONSANZAHL; A++) TASTENKONFIG[A] = FALL.TASTEN[A];
    SPRACHE = FALL.SPRACHE;
    EXPECT_EQ(TASTENHILFEEINTRAEGE(), FALL.EINTRAEGE) << FALL.WAS;
  }
}

// The rows hold whole entries, as few rows as the width allows, none wider than it.
TEST_F(TastenHilfe, RowsOfWholeEntriesAsFewAsFit) {
  SPRACHE = "EN";
  BELEGEN(TASTENANDERERSPIELE);
  const std::vector<std::string> EINTRAEGE = TASTENHILFEEINTRAEGE();
  auto BREITE = [](const std::string& T) { return text_length(font, T.c_str()); };
  int32_t GANZ = 0;
  for (const std::string& E : EINTRAEGE) GANZ += BREITE(E) + BREITE("   ");
  for (int32_t PLATZ : {GANZ, GANZ / 2, GANZ / 3, 302}) {
    const std::string TEXT = TASTENHILFE(font, PLATZ);
    ASSERT_EQ(TEXT.rfind("[align=1][color=", 0), 0u) << TEXT;
    const std::string ZEILEN = TEXT.substr(TEXT.find(']', 9) + 1);
    std::vector<std::string> ZEILE(1);
    for (size_t I = 0; I < ZEILEN.size(); I++) {
      if (ZEILEN.compare(I, 7, "[break]") == 0) {
        ZEILE.emplace_back();
        I += 6;
      } else {
        ZEILE.back() += ZEILEN[I];
      }
    }
    std::string WIEDER;
    for (const std::string& Z : ZEILE) {
      EXPECT_LE(BREITE(Z), PLATZ) << Z;
      WIEDER += (WIEDER.empty() ? "" : "   ") + Z;
    }
    std::string ALLE;
    for (const std::string& E : EINTRAEGE) ALLE += (ALLE.empty() ? "" : "   ") + E;
    EXPECT_EQ(WIEDER, ALLE) << "every entry once, in order, none split";
    // As few rows as filling each row as far as it goes takes, which no other way beats.
    size_t FUELLEN = 1;
    std::string REIHE;
    for (const std::string& E : EINTRAEGE) {
      const std::string LAENGER = REIHE.empty() ? E : REIHE + "   " + E;
      if (!REIHE.empty() && BREITE(LAENGER) > PLATZ) {
        FUELLEN++;
        REIHE = E;
      } else {
        REIHE = LAENGER;
      }
    }
    EXPECT_EQ(ZEILE.size(), FUELLEN) << "rows at a width of " << PLATZ;
  }
}

}  // namespace
