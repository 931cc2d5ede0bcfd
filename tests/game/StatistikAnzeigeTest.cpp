// The statistics screen: its picture drawn where the numbers put it, and its labels and values
// fitting their columns in every language.
#include <gtest/gtest.h>

#include <cmath>

#include "app/MenueWerkzeug.h"
#include "game/SpielAnzeigeHilfen.h"
#include "game/StatistikAnzeige.h"
#include "platform/Plattform.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

namespace {

constexpr int32_t X = 5, Y = 4, B = 40, H = 22;
constexpr int32_t UNTEN = Y + H - 1;

SPIELSTATISTIK VIERSTEINE() {
  SPIELSTATISTIK S{};
  // Stack heights 0, half, the whole well and 2 rows; paces 1, 2, 4 and 0.5 pieces a second.
  S.VERLAUF = {{60, 0, 1.0}, {90, 11, 2.0}, {105, 22, 4.0}, {225, 2, 0.5}};
  return S;
}

class Grafik : public ::testing::Test {
 protected:
  void SetUp() override {
    ALLEGROOHNEBILDSCHIRM();
    BILD = create_bitmap(60, 40);
    clear_to_color(BILD, 0);
  }
  void TearDown() override { destroy_bitmap(BILD); }
  bool STAPEL(int32_t PX, int32_t PY) { return PIXEL(BILD, PX, PY) == STAPELFARBE(); }
  bool TEMPO(int32_t PX, int32_t PY) { return PIXEL(BILD, PX, PY) == TEMPOFARBE(); }
  BITMAP* BILD = nullptr;
};

}  // namespace

// Four pieces in 40 pixels: bars of 10 with a pixel between, as tall as the stack each piece left
// (22 rows of the well to 22 pixels), and the pace at the middle of each bar on an axis up to 4.
TEST_F(Grafik, SaeulenUndLinieWoDieZahlenSieHinstellen) {
  const SPIELSTATISTIK S = VIERSTEINE();
  EXPECT_EQ(TEMPOACHSE(S), 4.0);
  STATISTIKGRAFIK(BILD, X, Y, B, H, S);
  const int32_t HOEHEN[4] = {0, 11, 22, 2};
  for (int32_t I = 0; I < 4; I++) {
    const int32_t LINKS = X + 10 * I;
    // Away from the middle, where the line crosses.
    for (int32_t DX : {0, 1, 8}) {
      EXPECT_EQ(STAPEL(LINKS + DX, UNTEN - HOEHEN[I] + 1), HOEHEN[I] > 0) << "top of bar " << I;
      EXPECT_EQ(STAPEL(LINKS + DX, UNTEN), HOEHEN[I] > 0) << "foot of bar " << I;
      EXPECT_FALSE(STAPEL(LINKS + DX, UNTEN - HOEHEN[I])) << "above bar " << I;
    }
    EXPECT_FALSE(STAPEL(LINKS + 9, UNTEN)) << "the gap after bar " << I;
  }
  // Paces 1, 2, 4, 0.5 of 4 are 6, 11, 22 and 3 pixels high.
  const int32_t TEMPOHOEHEN[4] = {6, 11, 22, 3};
  for (int32_t I = 0; I < 4; I++) EXPECT_TRUE(TEMPO(X + 10 * I + 4, UNTEN - TEMPOHOEHEN[I] + 1)) << "pace of " << I;
  EXPECT_EQ(PIXEL(BILD, X - 1, Y - 1), GRAU());
  EXPECT_EQ(PIXEL(BILD, X + B, Y + H), GRAU());
  EXPECT_EQ(PIXEL(BILD, X + B + 1, UNTEN), 0) << "nothing right of the frame";
}

// More pieces than pixels: a column shows the tallest bar of those that share it.
TEST_F(Grafik, MehrSteineAlsPixel) {
  SPIELSTATISTIK S{};
  for (int32_t I = 0; I < 100; I++) S.VERLAUF.push_back({I * 30 + 30, I % 2 ? 22 : 0, 2.0});
  STATISTIKGRAFIK(BILD, X, Y, B, H, S);
  for (int32_t PX = X; PX < X + B; PX++) EXPECT_TRUE(STAPEL(PX, Y) || TEMPO(PX, Y)) << "column " << PX;
}

TEST(GrafikMasse, SaeulenhoeheBeschnittenUndSichtbar) {
  EXPECT_EQ(SAEULENHOEHE(0, 22, 60), 0);
  EXPECT_EQ(SAEULENHOEHE(0.01, 22, 60), 1);  // small, but there
  EXPECT_EQ(SAEULENHOEHE(11, 22, 60), 30);
  EXPECT_EQ(SAEULENHOEHE(50, 22, 60), 60);
  EXPECT_EQ(SAEULENHOEHE(NAN, 22, 60), 0);
  EXPECT_EQ(SAEULENHOEHE(5, 0, 60), 0);
  EXPECT_EQ(SAEULENLINKS(3, 4, 40), 30);
  EXPECT_EQ(SAEULENLINKS(99, 100, 40), 39);
  EXPECT_EQ(SAEULENLINKS(0, 0, 40), 0);
}

// The longest numbers a game can bring, with every label, in the game's font: each line fits its
// column with room between label and value, and the legend fits over the picture.
class Statistiktexte : public ::testing::TestWithParam<const char*> {};

TEST_P(Statistiktexte, PassenInIhreSpalten) {
  ALLEGROOHNEBILDSCHIRM();
  PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
  SPRACHE = GetParam();
  FONTLADEN();
  ASSERT_NE(HAUPTFONT, font) << "the font did not load";
  for (const char* SCHLUESSEL : STATISTIKTEXTE) EXPECT_FALSE(SPRACHENSTRING(SPRACHE, SCHLUESSEL).empty()) << SCHLUESSEL;
  SPIELSTATISTIK S{};
  S.TICKS = 99 * 3600 + 59 * 60 + 59;
  S.STEINE = S.TASTEN = S.REIHEN = S.HALTEN = S.BTB = S.LAENGSTEKETTE = 99999;
  for (int32_t& K : S.KLAERUNGEN) K = 99999;
  for (int32_t& T : S.TSPINS) T = 999;
  S.PUNKTZAHL = S.KLAERPUNKTE = 99999999;
  S.DROPPUNKTE = 9999999;
  S.HOECHSTERSTAPEL = 22;
  S.VERLAUF = {{1, 22, 60.0}};
  std::vector<STATISTIKZEILE> SPALTEN[2];
  STATISTIKSPALTEN(S, SPALTEN);
  for (int32_t SPALTE = 0; SPALTE < 2; SPALTE++)
    for (const STATISTIKZEILE& Z : SPALTEN[SPALTE]) {
      const int32_t BREITE =
          text_length(HAUPTFONT, Z.NAME.c_str()) + STATISTIKABSTAND + text_length(HAUPTFONT, Z.WERT.c_str());
      EXPECT_LE(BREITE, STATISTIKSPALTENBREITE[SPALTE]) << Z.NAME << " " << Z.WERT;
    }
  // So many T-spins show as their sum; a game's few show by their rows.
  EXPECT_EQ(SPALTEN[1][4].WERT, STRINGFORMATIEREN("3996"));
  S.TSPINS[0] = 12, S.TSPINS[1] = 30, S.TSPINS[2] = 9, S.TSPINS[3] = 1;
  STATISTIKSPALTEN(S, SPALTEN);
  EXPECT_EQ(SPALTEN[1][4].WERT, "12/30/9/1");
  std::string STAPEL, TEMPO;
  STATISTIKLEGENDE(S, STAPEL, TEMPO);
  EXPECT_LE(text_length(HAUPTFONT, STAPEL.c_str()) + 12 + text_length(HAUPTFONT, TEMPO.c_str()), STATISTIKGRAFIKBREITE)
      << STAPEL << " " << TEMPO;
  // The statistics of the menu: its labels beside the longest values, the picture's heading between
  // its arrows, its legend and the line of an empty picture.
  auto BREITE = [](const std::string& TEXT) { return text_length(HAUPTFONT, TEXT.c_str()); };
  // The sums at their largest: every count and the time at 2^31-1, the best scores too (a forty-line
  // time at the cap is longer than any score). The left column is as wide as its widest line, the
  // right one stands beside it and ends inside the frame.
  for (int32_t VIERZIGZEIT : {INT32_MAX, 60 * 60}) {
    GESAMTWERTE G{};
    G.SPIELE = INT32_MAX;
    G.TICKS = G.STEINE = G.REIHEN = int64_t{INT32_MAX} * 3;
    G.BESTE[SPIELTYPENDLOS] = G.BESTE[SPIELTYPZWEIMINUTEN] = INT32_MAX;
    G.BESTE[SPIELTYPVIERZIG] = VIERZIGZEIT;
    GESAMTSPALTEN(G, SPALTEN);
    int32_t LINKS[2], SPALTENBREITE[2];
    GESAMTSPALTENMESSEN(SPALTEN, LINKS, SPALTENBREITE);
    EXPECT_LE(LINKS[0] + SPALTENBREITE[0] + STATISTIKABSTAND, LINKS[1]);
    EXPECT_LE(LINKS[1] + SPALTENBREITE[1], STATISTIKRECHTS);
    for (int32_t SPALTE = 0; SPALTE < 2; SPALTE++)
      for (const STATISTIKZEILE& Z : SPALTEN[SPALTE])
        EXPECT_LE(BREITE(Z.NAME) + STATISTIKABSTAND + BREITE(Z.WERT), SPALTENBREITE[SPALTE]) << Z.NAME << " " << Z.WERT;
  }
  const int32_t PFEILE = 2 * (GLOBALEGRAFIKEN[PFEILBILD] ? GLOBALEGRAFIKEN[PFEILBILD]->w + 4 : 12);
  for (const char* TYP : {TXTSTATISTIKENDLOS, TXTSTATISTIKVIERZIG, TXTSTATISTIKZWEIMINUTEN})
    EXPECT_LE(BREITE(SPRACHENSTRING(SPRACHE, TYP) + ": " + SPRACHENSTRING(SPRACHE, TXTSTATISTIKLETZTESPIELE)) + PFEILE,
              STATISTIKGRAFIKBREITE) << TYP;
  for (const char* BALKEN : {TXTSTATISTIKPUNKTEBIS, TXTSTATISTIKZEITBIS})
    EXPECT_LE(BREITE(SPRACHENSTRING(SPRACHE, BALKEN) + " 99,999,999") + 12 + BREITE(TEMPO), STATISTIKGRAFIKBREITE)
        << BALKEN;
  EXPECT_LE(BREITE(SPRACHENSTRING(SPRACHE, TXTSTATISTIKKEINESPIELE)), STATISTIKGRAFIKBREITE);
  FONTLOESCHEN();
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Statistiktexte, ::testing::Values("EN", "DE", "FR", "ES", "IT", "PT"));

namespace {

VERLAUFZEILE SPIEL(int32_t TYP, int32_t PUNKTE, int32_t TICKS, VERLAUFENDE ENDE, int32_t STEINE = 10) {
  VERLAUFZEILE Z{};
  Z.DATUM = "2026-12-31T06:15:02+01:00";
  Z.TYP = TYP;
  Z.PUNKTZAHL = PUNKTE;
  Z.TICKS = TICKS;
  Z.ENDE = ENDE;
  Z.STEINE = STEINE;
  Z.REIHEN = 4;
  return Z;
}

}  // namespace

// Sums over every game, a game type of a later version included; the best of each type: the most
// points, and for forty lines the fastest game that reached the goal (a faster one that topped out
// or was quit does not count).
TEST(Gesamtstatistik, SummenUndBesteJeSpielart) {
  const std::vector<VERLAUFZEILE> ZEILEN = {
      SPIEL(SPIELTYPENDLOS, 5000, 6000, VERLAUFAUSGESPIELT),  SPIEL(SPIELTYPVIERZIG, 9000, 5000, VERLAUFZIEL),
      SPIEL(SPIELTYPVIERZIG, 7000, 3000, VERLAUFAUFGEGEBEN),  SPIEL(SPIELTYPVIERZIG, 8000, 4000, VERLAUFZIEL),
      SPIEL(SPIELTYPENDLOS, 12000, 9000, VERLAUFAUFGEGEBEN), SPIEL(7, 99999, 100, VERLAUFZIEL),
  };
  const GESAMTWERTE G = GESAMTZAEHLEN(ZEILEN);
  EXPECT_EQ(G.SPIELE, 6);
  EXPECT_EQ(G.TICKS, 6000 + 5000 + 3000 + 4000 + 9000 + 100);
  EXPECT_EQ(G.STEINE, 60);
  EXPECT_EQ(G.REIHEN, 24);
  EXPECT_EQ(G.BESTE[SPIELTYPENDLOS], 12000);
  EXPECT_EQ(G.BESTE[SPIELTYPVIERZIG], 4000);
  EXPECT_EQ(G.BESTE[SPIELTYPZWEIMINUTEN], -1);
  EXPECT_EQ(GESAMTZAEHLEN({}).SPIELE, 0);
}

// The time of all games: a game's clock below an hour, hours from the first hour on, the cap of
// 2^31-1 ticks included.
TEST(Gesamtstatistik, GesamtzeitInStunden) {
  const struct {
    int64_t TICKS;
    const char* TEXT;
  } FAELLE[] = {
      {-5, "0:00.00"},           {0, "0:00.00"},           {60 * 60 * 60 - 1, "59:59.98"},
      {60 * 60 * 60, "1:00:00"}, {86655 * 60, "24:04:15"}, {int64_t{INT32_MAX}, "9942:03:14"},
      {int64_t{INT32_MAX} * 5, "9942:03:14"},
  };
  for (const auto& F : FAELLE) EXPECT_EQ(GESAMTZEITTEXT(F.TICKS), F.TEXT) << F.TICKS;
}

// The last games of one type, oldest first; forty-line games that did not reach the goal have no time.
TEST(Gesamtstatistik, DieLetztenSpieleEinerArt) {
  std::vector<VERLAUFZEILE> ZEILEN;
  for (int32_t I = 1; I <= 60; I++) ZEILEN.push_back(SPIEL(SPIELTYPENDLOS, I * 100, 600, VERLAUFAUSGESPIELT));
  ZEILEN.insert(ZEILEN.begin() + 30, SPIEL(SPIELTYPVIERZIG, 1, 3500, VERLAUFZIEL));
  ZEILEN.push_back(SPIEL(SPIELTYPVIERZIG, 1, 2000, VERLAUFAUSGESPIELT));
  const std::vector<double> ENDLOS = LETZTEERGEBNISSE(ZEILEN, SPIELTYPENDLOS, LETZTESPIELE);
  ASSERT_EQ(ENDLOS.size(), 50u);
  EXPECT_EQ(ENDLOS.front(), 1100);
  EXPECT_EQ(ENDLOS.back(), 6000);
  EXPECT_EQ(LETZTEERGEBNISSE(ZEILEN, SPIELTYPVIERZIG, LETZTESPIELE), (std::vector<double>{3500, 0}));
  EXPECT_TRUE(LETZTEERGEBNISSE(ZEILEN, SPIELTYPZWEIMINUTEN, LETZTESPIELE).empty());
}
