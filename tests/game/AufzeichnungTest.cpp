// A game recorded as the player plays it and played again from its file must be the same game in
// every tick: the same field, pieces, score and sounds. The games here are played through the real
// play and pause steps with the pause box, by a masher that holds keys for long stretches (across
// pauses too), holds pieces, pauses and resumes, in colour mode and with start garbage.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "app/LevelVerarbeitung.h"
#include "app/SpielMain.h"
#include "app/Befehlszeile.h"
#include "game/ArbeitsordnerHilfe.h"
#include "game/Aufzeichnung.h"
#include "game/Highscores.h"
#include "game/SpielAblauf.h"
#include "game/SpielAnzeigeHilfen.h"
#include "game/Statistik.h"
#include "game/StatistikAnzeige.h"
#include "game/Wiedergabe.h"
#include "game/WiedergabeAnsicht.h"
#include "game/Zufall.h"
#include "settings/Handhabung.h"
#include "settings/TastenAbfragen.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "platform/Plattform.h"
#include "text/TextFunktionen.h"

namespace {

// The sounds of the rules, by their numbers in the asset table.
constexpr int32_t REGELKLAENGE[] = {2, 3, 4, 5, 6, 7, 11, 12, 13};

// What a tick leaves behind that a player sees or hears.
struct BILD {
  std::vector<int32_t> FELD;  // texture and colour of every cell
  int32_t ART, AUSRICHTUNG, RESERVE;
  double X, Y;
  int32_t PUNKTE, REIHEN, LEVEL, PHASE;
  std::vector<int32_t> KLAENGE;  // starts of every rule sound so far
  bool operator==(const BILD& B) const {
    return FELD == B.FELD && ART == B.ART && AUSRICHTUNG == B.AUSRICHTUNG && RESERVE == B.RESERVE && X == B.X &&
           Y == B.Y && PUNKTE == B.PUNKTE && REIHEN == B.REIHEN && LEVEL == B.LEVEL && PHASE == B.PHASE &&
           KLAENGE == B.KLAENGE;
  }
};

BILD JETZT() {
  BILD B;
  for (int32_t X = 0; X < SPIELFELDBREITE; X++)
    for (int32_t Y = 0; Y < SPIELFELDHOEHE; Y++) {
      B.FELD.push_back(SPIELFELD[X][Y].TEXTUR);
      // An empty cell keeps the colour it last had, which nobody sees.
      B.FELD.push_back(SPIELFELD[X][Y].TEXTUR ? SPIELFELD[X][Y].FARBE : 0);
    }
  B.ART = AKTUELLERSTEIN.ART;
  B.AUSRICHTUNG = AKTUELLERSTEIN.AUSRICHTUNG;
  B.RESERVE = RESERVESTEIN.ART;
  B.X = AKTUELLERSTEIN.XPOS;
  B.Y = AKTUELLERSTEIN.YPOS;
  B.PUNKTE = PUNKTZAHL;
  B.REIHEN = REIHEN;
  B.LEVEL = LEVEL;
  B.PHASE = UNTERMODUS;
  for (int32_t K : REGELKLAENGE) B.KLAENGE.push_back(KLANG::STARTZAEHLER(SOUNDEFFEKTE[K]));
  return B;
}

// A player who holds every key for a while and lets go for a while, a few at once; pauses now and
// then and resumes; sometimes hammers the keys.
struct MASHER {
  ZUFALLSSTROM Z;
  int32_t BIS[AKTIONSANZAHL + 1] = {};
  bool UNTEN[AKTIONSANZAHL + 1] = {};
  explicit MASHER(uint64_t SAAT) { STROMSAEN(Z, SAAT, 9); }
  // Every action the rules read; restart would only start another game.
  void TICK(bool PAUSIERT) {
    for (int32_t N = 1; N <= REGELAKTIONEN; N++) {
      if (--BIS[N] > 0) continue;
      // The pause key and select are pressed briefly; the others are held for up to a second.
      const bool KURZ = N == PAUSETASTE || N == AUSWAHLTASTE || N == ABBRUCHTASTE;
      const int32_t SELTEN = N == PAUSETASTE ? (PAUSIERT ? 8 : 40) : N == HARDDROPTASTE || N == SOFTDROPTASTE ? 12 : (KURZ ? 300 : 3);
      UNTEN[N] = !UNTEN[N] && STROMZAHL(Z, SELTEN) == 0;
      BIS[N] = UNTEN[N] ? 1 + STROMZAHL(Z, KURZ ? 3 : 60) : 1 + STROMZAHL(Z, 40);
    }
    // While paused the menu's up and down stay alone, so that the box is never left by a choice.
    if (PAUSIERT) UNTEN[HOCHTASTE] = UNTEN[RUNTERTASTE] = UNTEN[AUSWAHLTASTE] = false;
    for (int32_t N = 1; N <= REGELAKTIONEN; N++) TASTENLAENGE[N] = WEITERGEZAEHLT(TASTENLAENGE[N], UNTEN[N]);
  }
};

struct SPIELART {
  const char* NAME;
  int32_t TYP, STARTLEVEL, STARTHOEHE, FARBMODUS;
  HANDHABUNGSWERTE HANDHABUNG;
  uint64_t SAAT;
};

void PrintTo(const SPIELART& S, std::ostream* AUS) { *AUS << S.NAME; }

class Aufzeichnung : public ::testing::TestWithParam<SPIELART> {
 protected:
  void SetUp() override {
    SZENEMITHAUPTHINTERGRUND();
    for (SAMPLE*& S : SOUNDEFFEKTE)
      if (!S) S = STUMMESAMPLE();
    if (!AKTUELLEMUSIK) AKTUELLEMUSIK = STUMMESAMPLE();
    if (!GLOBALEMUSIK[3]) GLOBALEMUSIK[3] = STUMMESAMPLE();
    KLANG::EINRICHTEN();
    ORDNER.BETRETEN("aufzeichnung");
    for (SCOREEINTRAG& E : HIGHSCORES) E = LEEREREINTRAG;
  }
  void TearDown() override {
    TBLABBAUEN();
    HANDHABUNG = HANDHABUNGKLASSISCH;
    FARBMODUS = 0;
    ORDNER.VERLASSEN();
  }
  EIGENERORDNER ORDNER;
};

// Plays a game through the play and pause steps as the main loop runs them, recording it; the
// picture after every tick.
std::vector<BILD> SPIELEN(const SPIELART& S, int32_t& PAUSEN) {
  HANDHABUNG = S.HANDHABUNG;
  FARBMODUS = S.FARBMODUS;
  HARDDROPAUS = 0;
  for (int32_t& T : TASTENLAENGE) T = 0;
  SPIELSAATSETZEN(S.SAAT);
  SPIELZURUECKSETZEN(S.TYP, S.STARTLEVEL, S.STARTHOEHE);
  PAUSETIMER = 0;
  SPIELMODUS = MODUSSPIELEN;
  AUFNAHMEBEGINNEN();
  MASHER HAENDE(S.SAAT);
  std::vector<BILD> BILDER;
  PAUSEN = 0;
  for (int32_t TICK = 0; TICK < 30000; TICK++) {
    HAENDE.TICK(SPIELMODUS == MODUSPAUSE);
    const int32_t MODUS = SPIELMODUS;
    if (MODUS == MODUSSPIELEN) SPIELENSC();
    if (MODUS == MODUSPAUSE) PAUSESC();
    TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
    BILDER.push_back(JETZT());
    if (MODUS == MODUSSPIELEN && SPIELMODUS == MODUSPAUSE) PAUSEN++;
    if (SPIELMODUS != MODUSSPIELEN && SPIELMODUS != MODUSPAUSE) {
      BILDER.back().PHASE = PHASEVORBEI;  // the end sequence has taken over the phase
      return BILDER;
    }
  }
  // A game that would not end is given up from the pause menu, as a player would.
  if (SPIELMODUS == MODUSSPIELEN) SPIELPAUSIEREN();
  PAUSESC();
  BILDER.push_back(JETZT());
  PAUSENMENUE(PAUSEAUFGEBEN);
  return BILDER;
}

// The numbers of the statistics screen and of the history, piece by piece.
std::string STATISTIKTEXT(const SPIELSTATISTIK& S) {
  std::string T;
  for (int32_t W : {S.TICKS, S.STEINE, S.TASTEN, S.REIHEN, S.KLAERUNGEN[1], S.KLAERUNGEN[2], S.KLAERUNGEN[3],
                    S.KLAERUNGEN[4], S.TSPINS[0], S.TSPINS[1], S.TSPINS[2], S.TSPINS[3], S.BTB, S.LAENGSTEKETTE,
                    S.HALTEN, S.KLAERPUNKTE, S.DROPPUNKTE, S.HOECHSTERSTAPEL})
    T += std::to_string(W) + " ";
  for (const STATISTIKSTEIN& P : S.VERLAUF) T += std::to_string(P.TICK) + ":" + std::to_string(P.HOEHE) + " ";
  return T;
}

const SPIELART SPIELARTEN[] = {
    {"endless, classic handling", SPIELTYPENDLOS, 5, 0, 0, HANDHABUNGKLASSISCH, 11},
    {"forty lines, garbage, colour mode", SPIELTYPVIERZIG, 3, 2, 1, HANDHABUNGKLASSISCH, 12},
    {"endless, modern handling, colour mode", SPIELTYPENDLOS, 2, 0, 1, HANDHABUNGMODERN, 13},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Spiele, Aufzeichnung, ::testing::ValuesIn(SPIELARTEN));

TEST_P(Aufzeichnung, DieWiedergabeIstInJedemTickDasselbeSpiel) {
  const SPIELART& S = GetParam();
  int32_t PAUSEN = 0;
  const std::vector<BILD> GESPIELT = SPIELEN(S, PAUSEN);
  EXPECT_GT(GESPIELT.size(), 2000u);
  EXPECT_GT(PAUSEN, 2);
  ASSERT_FALSE(LETZTEWIEDERGABE.empty());
  WIEDERGABE W;
  std::string GRUND;
  ASSERT_EQ(WIEDERGABEDATEILESEN(LETZTEWIEDERGABE, W, GRUND), WIEDERGABELESBAR) << GRUND;
  EXPECT_EQ(W.ERGEBNIS.TICKS, GESPIELT.size());
  EXPECT_EQ(W.ERGEBNIS.PUNKTZAHL, PUNKTZAHL);
  EXPECT_GE(W.ERGEBNIS.STEINE, 10);
  const std::string STATISTIKGESPIELT = STATISTIKTEXT(STATISTIK);
  EXPECT_EQ(STATISTIK.STEINE, W.ERGEBNIS.STEINE);
  // The folder knows the game by what a time table entry keeps of it (the results screen takes the
  // rules' clock, pieces and delay): the clock leaves the paused ticks out.
  const std::vector<WIEDERGABEKOPF> KOEPFE = WIEDERGABENAUFLISTEN();
  ASSERT_FALSE(KOEPFE.empty());
  EXPECT_EQ(KOEPFE.front().PFAD, LETZTEWIEDERGABE);
  EXPECT_EQ(KOEPFE.front().UHR, SPIELUHR);
  EXPECT_LT(static_cast<uint32_t>(KOEPFE.front().UHR), W.ERGEBNIS.TICKS);
  EXPECT_EQ(KOEPFE.front().ERGEBNIS.STEINE, STEINANZAHL);
  EXPECT_EQ(KOEPFE.front().LINEDELAY, HANDHABUNG.LINEDELAY);
  // The player's own settings are put aside while the replay plays with the recorded ones.
  HANDHABUNG = HANDHABUNGKLASSISCH;
  FARBMODUS = 0;
  KLANG::EINRICHTEN();
  for (int32_t& T : TASTENLAENGE) T = 7;
  ABSPIELENBEGINNEN(W);
  for (size_t TICK = 0; TICK < GESPIELT.size(); TICK++) {
    const ABSPIELSTAND STAND = ABSPIELSCHRITT();
    REGELKLAENGESPIELEN();  // as the viewer does after each tick
    ASSERT_NE(STAND, ABSPIELVORBEI) << "tick " << TICK;
    const BILD B = JETZT();
    ASSERT_TRUE(B == GESPIELT[TICK]) << "tick " << TICK << ": field " << (B.FELD == GESPIELT[TICK].FELD) << " piece "
                                     << B.ART << "/" << GESPIELT[TICK].ART << " at " << B.X << "," << B.Y << " / "
                                     << GESPIELT[TICK].X << "," << GESPIELT[TICK].Y << " score " << B.PUNKTE << "/"
                                     << GESPIELT[TICK].PUNKTE << " phase " << B.PHASE << "/" << GESPIELT[TICK].PHASE
                                     << " sounds " << (B.KLAENGE == GESPIELT[TICK].KLAENGE);
  }
  EXPECT_EQ(ABSPIELSCHRITT(), ABSPIELVORBEI);
  const WIEDERGABEERGEBNIS E = ABSPIELERGEBNIS();
  EXPECT_EQ(ERGEBNISUNTERSCHIED(E, W.ERGEBNIS, W.SPIELTYP), "");
  // The replay shows the numbers of the game it was made from.
  EXPECT_EQ(STATISTIKTEXT(STATISTIK), STATISTIKGESPIELT);
  ABSPIELENBEENDEN();
  EXPECT_TRUE(GLEICHEHANDHABUNG(HANDHABUNG, HANDHABUNGKLASSISCH));
  EXPECT_EQ(FARBMODUS, 0);
  for (int32_t N = 1; N <= AKTIONSANZAHL; N++) EXPECT_EQ(TASTENLAENGE[N], 7);
  // And headless in one go, as the command line checks it.
  EXPECT_EQ(ERGEBNISUNTERSCHIED(WIEDERGABEPRUEFEN(W), W.ERGEBNIS, W.SPIELTYP), "");
}

TEST_P(Aufzeichnung, EineAndereEingabeGibtEinAnderesErgebnis) {
  int32_t PAUSEN = 0;
  SPIELEN(GetParam(), PAUSEN);
  WIEDERGABE W;
  std::string GRUND;
  ASSERT_EQ(WIEDERGABEDATEILESEN(LETZTEWIEDERGABE, W, GRUND), WIEDERGABELESBAR) << GRUND;
  // Never a hard drop: the pieces land elsewhere.
  for (WIEDERGABELAUF& L : W.LAEUFE) L.WORT = static_cast<uint16_t>(L.WORT & ~(1u << (HARDDROPTASTE - 1)));
  EXPECT_NE(ERGEBNISUNTERSCHIED(WIEDERGABEPRUEFEN(W), W.ERGEBNIS, W.SPIELTYP), "");
}

// ---- The command line's check ----

namespace {

std::string INHALT(FILE* F) {
  rewind(F);
  std::string TEXT;
  for (int C; (C = fgetc(F)) != EOF;) TEXT += static_cast<char>(C);
  return TEXT;
}

}  // namespace

TEST_F(Aufzeichnung, PruefungSagtGleichAndersOderUnlesbar) {
  int32_t PAUSEN = 0;
  SPIELEN(SPIELARTEN[0], PAUSEN);
  WIEDERGABE W;
  std::string GRUND;
  ASSERT_EQ(WIEDERGABEDATEILESEN(LETZTEWIEDERGABE, W, GRUND), WIEDERGABELESBAR) << GRUND;
  FILE* AUS = tmpfile();
  FILE* FEHLER = tmpfile();
  EXPECT_EQ(WIEDERGABEPRUEFUNG(LETZTEWIEDERGABE, AUS, FEHLER), 0);
  EXPECT_EQ(INHALT(AUS), ERGEBNISZEILE(W.ERGEBNIS, W.SPIELTYP) + "\n");
  EXPECT_EQ(INHALT(FEHLER), "");
  EXPECT_EQ(ERGEBNISZEILE({1234, 5, 6, 789, 10, ENDEAUSGESPIELT}, SPIELTYPENDLOS),
            "score 1234 lines 5 level 6 ticks 789 pieces 10 end topout");
  EXPECT_EQ(ERGEBNISZEILE({1234, 5, 6, 789, 10, ENDEAUFGEGEBEN}, SPIELTYPVIERZIG),
            "score 1234 lines 35 level 6 ticks 789 pieces 10 end quit");
  // The same game with another recorded score: the check tells what differs.
  W.ERGEBNIS.PUNKTZAHL += 10;
  W.ERGEBNIS.ENDE = ENDEZIEL;
  ASSERT_TRUE(DATEIERSETZEN("anders.replay", WIEDERGABEKODIEREN(W)));
  AUS = freopen(nullptr, "w+", AUS);
  EXPECT_EQ(WIEDERGABEPRUEFUNG("anders.replay", AUS, FEHLER), 1);
  const std::string ZEILEN = INHALT(AUS);
  EXPECT_NE(ZEILEN.find("\ndiffers from the recorded result: score " + std::to_string(W.ERGEBNIS.PUNKTZAHL - 10) +
                        " recorded " + std::to_string(W.ERGEBNIS.PUNKTZAHL) + ", end topout recorded goal\n"),
            std::string::npos)
      << ZEILEN;
  // Cut off: one line naming the file and why.
  const std::string BYTES = WIEDERGABEKODIEREN(W);
  ASSERT_TRUE(DATEIERSETZEN("kurz.replay", BYTES.substr(0, BYTES.size() / 2)));
  AUS = freopen(nullptr, "w+", AUS);
  EXPECT_EQ(WIEDERGABEPRUEFUNG("kurz.replay", AUS, FEHLER), 2);
  EXPECT_EQ(INHALT(AUS), "");
  const std::string MELDUNG = INHALT(FEHLER);
  EXPECT_EQ(MELDUNG.rfind("kurz.replay: ", 0), 0u) << MELDUNG;
  EXPECT_EQ(std::count(MELDUNG.begin(), MELDUNG.end(), '\n'), 1) << MELDUNG;
  // What is at the path is named as it is: nothing, or something that is no file at all.
  const struct {
    const char* PFAD;
    const char* GRUND;
  } NICHTLESBAR[] = {{"fehlt.replay", "no such file"},
                     {".", "not a replay file (a folder, a device or a pipe)"},
                     {"/dev/zero", "not a replay file (a folder, a device or a pipe)"}};
  for (const auto& FALL : NICHTLESBAR) {
    FEHLER = freopen(nullptr, "w+", FEHLER);
    EXPECT_EQ(WIEDERGABEPRUEFUNG(FALL.PFAD, AUS, FEHLER), 2) << FALL.PFAD;
    EXPECT_EQ(INHALT(FEHLER), std::string(FALL.PFAD) + ": " + FALL.GRUND + "\n");
  }
  fclose(AUS);
  fclose(FEHLER);
}

// The check names the rows cleared, as the statistics screen counted them, in every game type (the
// forty-line game's counter runs down from forty, and a game quit before a clear has cleared none).
TEST_P(Aufzeichnung, PruefungNenntDieGeraeumtenReihen) {
  int32_t PAUSEN = 0;
  SPIELEN(GetParam(), PAUSEN);
  FILE* AUS = tmpfile();
  FILE* FEHLER = tmpfile();
  EXPECT_EQ(WIEDERGABEPRUEFUNG(LETZTEWIEDERGABE, AUS, FEHLER), 0) << INHALT(FEHLER);
  const std::string ZEILE = INHALT(AUS);
  EXPECT_NE(ZEILE.find(" lines " + std::to_string(STATISTIK.REIHEN) + " level "), std::string::npos)
      << ZEILE << " (the statistics counted " << STATISTIK.REIHEN << " lines)";
  fclose(AUS);
  fclose(FEHLER);
}

// ---- The viewer ----

namespace {

// One tick of the main loop for the viewer's modes: the player's keys (held actions), the mode's step.
void ANSICHTTICK(std::initializer_list<uint8_t> GEHALTEN = {}) {
  for (int32_t N = 1; N <= AKTIONSANZAHL; N++) {
    bool UNTEN = false;
    for (uint8_t G : GEHALTEN) UNTEN = UNTEN || G == N;
    TASTENLAENGE[N] = WEITERGEZAEHLT(TASTENLAENGE[N], UNTEN);
  }
  switch (SPIELMODUS) {
    case MODUSANSICHTSTART: ANSICHTSTARTSC(); break;
    case MODUSANSICHT: ANSICHTSC(); break;
    case MODUSGEWONNEN: GEWONNENSC(); break;
    case MODUSVERLOREN: VERLORENSC(); break;
    case MODUSSTATISTIKAUFBAU: STATISTIKAUFBAUSC(); break;
    case MODUSSTATISTIK: STATISTIKSC(); break;
    default: break;
  }
  TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
}

}  // namespace

TEST_F(Aufzeichnung, AnsichtTempoPauseSchrittUndEndeOhneHighscore) {
  int32_t PAUSEN = 0;
  SPIELEN(SPIELARTEN[0], PAUSEN);
  const std::string PFAD = LETZTEWIEDERGABE;
  const int32_t PUNKTE = PUNKTZAHL;
  for (int32_t& T : TASTENLAENGE) T = 0;
  ANSICHTOEFFNEN(PFAD, MODUSLEVELAUSWAHLAUFBAU);
  ANSICHTTICK();
  ASSERT_EQ(SPIELMODUS, MODUSANSICHT);
  EXPECT_TRUE(ANSICHTLAEUFT());
  // 1x: one tick of the replay per tick.
  ANSICHTTICK();
  ANSICHTTICK();
  uint32_t VORHER = ABSPIELTICKS();
  for (int32_t I = 0; I < 8; I++) ANSICHTTICK();
  EXPECT_EQ(ABSPIELTICKS() - VORHER, 8u);
  // Left twice: a quarter, one tick every fourth.
  ANSICHTTICK({LINKSTASTE});
  ANSICHTTICK();
  ANSICHTTICK({LINKSTASTE});
  ANSICHTTICK();
  VORHER = ABSPIELTICKS();
  for (int32_t I = 0; I < 8; I++) ANSICHTTICK();
  EXPECT_EQ(ABSPIELTICKS() - VORHER, 2u);
  // Paused: nothing, and down steps one tick (the replay's own pauses pass at once).
  ANSICHTTICK({AUSWAHLTASTE});
  VORHER = ABSPIELTICKS();
  for (int32_t I = 0; I < 8; I++) ANSICHTTICK();
  EXPECT_EQ(ABSPIELTICKS(), VORHER);
  ANSICHTTICK({RUNTERTASTE});
  EXPECT_GE(ABSPIELTICKS(), VORHER + 1);
  ANSICHTTICK();
  ANSICHTTICK({AUSWAHLTASTE});
  // Sixteen times, to the end: the end sequence, then back to where it was opened, the table untouched.
  for (int32_t I = 0; I < 6; I++) {
    ANSICHTTICK({RECHTSTASTE});
    ANSICHTTICK();
  }
  VORHER = ABSPIELTICKS();
  ANSICHTTICK();
  EXPECT_EQ(ABSPIELTICKS() - VORHER, 16u);
  int32_t TICKS = 0;
  while (SPIELMODUS == MODUSANSICHT && TICKS++ < 10000) ANSICHTTICK();
  EXPECT_EQ(SPIELMODUS, MODUSVERLOREN);
  EXPECT_EQ(PUNKTZAHL, PUNKTE);
  while (SPIELMODUS == MODUSVERLOREN && TICKS++ < 20000) ANSICHTTICK({AUSWAHLTASTE});
  // The replay's statistics come first, with the numbers of the game it was made from.
  EXPECT_EQ(SPIELMODUS, MODUSSTATISTIKAUFBAU);
  EXPECT_EQ(STATISTIK.PUNKTZAHL, PUNKTE);
  ANSICHTTICK();
  ANSICHTTICK();
  EXPECT_EQ(SPIELMODUS, MODUSSTATISTIK);
  ANSICHTTICK({AUSWAHLTASTE});
  EXPECT_EQ(SPIELMODUS, MODUSLEVELAUSWAHLAUFBAU);
  EXPECT_FALSE(ANSICHTLAEUFT());
  for (const SCOREEINTRAG& E : HIGHSCORES) EXPECT_EQ(E.PUNKTZAHL, LEEREREINTRAG.PUNKTZAHL);
  // Esc leaves at once, back to where the viewer was opened.
  ANSICHTOEFFNEN(PFAD, MODUSWIEDERGABENAUFBAU);
  ANSICHTTICK();
  ANSICHTTICK();
  ANSICHTTICK({ABBRUCHTASTE});
  EXPECT_EQ(SPIELMODUS, MODUSWIEDERGABENAUFBAU);
  EXPECT_FALSE(ANSICHTLAEUFT());
}

// Every kind of game, watched to its end, plays its end sequence and its statistics and then comes
// back to where the viewer was opened from, whichever way its sequence ends (a forty-line game lost
// leaves it before the trophy, a game won or an endless one after it).
TEST_P(Aufzeichnung, AnsichtKehrtNachDemSpielendeZurueck) {
  int32_t PAUSEN = 0;
  SPIELEN(GetParam(), PAUSEN);
  for (int32_t& T : TASTENLAENGE) T = 0;
  ANSICHTOEFFNEN(LETZTEWIEDERGABE, MODUSHIGHSCOREAUFBAU);
  ANSICHTTICK();
  for (int32_t I = 0; I < 6; I++) {
    ANSICHTTICK({RECHTSTASTE});
    ANSICHTTICK();
  }
  int32_t TICKS = 0;
  while (SPIELMODUS == MODUSANSICHT && TICKS++ < 10000) ANSICHTTICK();
  EXPECT_TRUE(SPIELMODUS == MODUSGEWONNEN || SPIELMODUS == MODUSVERLOREN) << SPIELMODUS;
  // Select pressed every other tick confirms the victory text of the highest grade.
  const std::initializer_list<uint8_t> WAHL = {AUSWAHLTASTE}, KEINE = {};
  while (SPIELMODUS != MODUSSTATISTIKAUFBAU && TICKS++ < 20000) ANSICHTTICK(TICKS % 2 ? WAHL : KEINE);
  // The viewer is left before its statistics, as a game leaves its screen.
  EXPECT_FALSE(ANSICHTLAEUFT());
  ANSICHTTICK();
  ANSICHTTICK();
  ASSERT_EQ(SPIELMODUS, MODUSSTATISTIK);
  ANSICHTTICK({AUSWAHLTASTE});
  EXPECT_EQ(SPIELMODUS, MODUSHIGHSCOREAUFBAU);
  EXPECT_FALSE(ANSICHTLAEUFT());
  for (const SCOREEINTRAG& E : HIGHSCORES) EXPECT_EQ(E.PUNKTZAHL, LEEREREINTRAG.PUNKTZAHL);
}

// A game quit from the pause menu goes straight back to the level select, without its statistics
// (they come after a game's end sequence): its replay, watched, ends in the same way, back where the
// viewer was opened.
TEST_F(Aufzeichnung, EinAufgegebenesSpielEndetInDerAnsichtWieImSpiel) {
  HANDHABUNG = HANDHABUNGKLASSISCH;
  for (int32_t& T : TASTENLAENGE) T = 0;
  SPIELSAATSETZEN(21);
  SPIELZURUECKSETZEN(SPIELTYPVIERZIG, 1, 0);
  // The stage as the game start builds it, for the quit to take down; the fixture's silent track
  // that it puts aside is this test's to free.
  SAMPLE* const STILLE = AKTUELLEMUSIK;
  SPIELBUEHNEAUFBAUEN();
  PAUSETIMER = 0;
  SPIELMODUS = MODUSSPIELEN;
  AUFNAHMEBEGINNEN();
  for (int32_t TICK = 0; TICK < 200; TICK++) {
    TASTENLAENGE[HARDDROPTASTE] = WEITERGEZAEHLT(TASTENLAENGE[HARDDROPTASTE], TICK % 40 == 0);
    SPIELENSC();
    TEXTBOXLISTE(SPIELBILDSCHIRM, 0);
  }
  TASTENLAENGE[HARDDROPTASTE] = 0;
  ASSERT_EQ(SPIELMODUS, MODUSSPIELEN);
  SPIELPAUSIEREN();
  PAUSESC();
  ASSERT_TRUE(PAUSENMENUE(PAUSEAUFGEBEN));
  EXPECT_EQ(SPIELMODUS, MODUSLEVELAUSWAHLAUFBAU) << "the game quit goes straight back to the level select";
  const std::string PFAD = LETZTEWIEDERGABE;
  ASSERT_FALSE(PFAD.empty());
  TBLABBAUEN();
  ANSICHTOEFFNEN(PFAD, MODUSWIEDERGABENAUFBAU);
  ANSICHTTICK();
  ASSERT_EQ(SPIELMODUS, MODUSANSICHT);
  int32_t TICKS = 0;
  while (SPIELMODUS == MODUSANSICHT && TICKS++ < 1000) ANSICHTTICK();
  EXPECT_GT(TICKS, 150) << "the replay played the game's ticks";
  EXPECT_EQ(SPIELMODUS, MODUSWIEDERGABENAUFBAU) << "the replay of a quit game ends as the game did";
  EXPECT_FALSE(ANSICHTLAEUFT());
  if (STILLE != AKTUELLEMUSIK) destroy_sample(STILLE);
}

TEST_F(Aufzeichnung, AnsichtLehntFremdeDateienMitMeldungAb) {
  int32_t PAUSEN = 0;
  SPIELEN(SPIELARTEN[0], PAUSEN);
  WIEDERGABE W;
  std::string GRUND;
  ASSERT_EQ(WIEDERGABEDATEILESEN(LETZTEWIEDERGABE, W, GRUND), WIEDERGABELESBAR);
  W.REGELN = REGELVERSION + 1;
  ASSERT_TRUE(DATEIERSETZEN("fremd.replay", WIEDERGABEKODIEREN(W)));
  for (int32_t& T : TASTENLAENGE) T = 0;
  ANSICHTOEFFNEN("fremd.replay", MODUSLEVELAUSWAHLAUFBAU);
  ANSICHTTICK();
  EXPECT_EQ(SPIELMODUS, MODUSANSICHTSTART);
  TBTYPZEIGER BOX = TEXTBOXPRUEFEN("Ansichtmeldung");
  ASSERT_NE(BOX, nullptr);
  EXPECT_NE(BOX->TEXT.find("rules"), std::string::npos);
  ANSICHTTICK();
  ANSICHTTICK({AUSWAHLTASTE});
  EXPECT_EQ(SPIELMODUS, MODUSLEVELAUSWAHLAUFBAU);
  EXPECT_FALSE(ANSICHTLAEUFT());
}
