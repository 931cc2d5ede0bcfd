// The game tick as the player meets it: pieces dealt, moved, dropped, held, locked, rows cleared
// and scored, games lost and won. Every scenario starts a game, draws the bottom of the well and
// holds actions tick by tick.
#include <gtest/gtest.h>

#include <set>

#include "game/SpielLogikTreiber.h"

using namespace treiber;

namespace {

typedef std::vector<std::string> BILD;

const BILD VIERERBRUNNEN = {"XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX.", "XXXXXXXXX."};
const BILD EINERBRUNNEN = {"XXXXXXXXX."};

// From a piece in play: the well is drawn, an upright I drops into column 9 and locks, and the tick
// runs on until the next piece is due.
void IINDENBRUNNEN(const BILD& BRUNNEN) {
  FELDZEICHNEN(BRUNNEN);
  STEINHINSETZEN(ISTEIN, 6, 17, 1);  // column 9, rows 18 to 21: resting on the floor
  TICK({HARDDROPTASTE});
  ASSERT_EQ(UNTERMODUS, PHASEWERTEN);
  ASSERT_GT(TICKSBIS(PHASENAECHSTER), 0);
  TICK();  // the next piece comes into play
  ASSERT_EQ(UNTERMODUS, PHASEFALLEN);
}

// Tick T (counted from 1) of a player who shifts the piece every fourth tick, right and left by
// turns: on the ground each shift would buy 30 ticks, so only the ground budget ends the piece.
void HINUNDHERTICK(int T) {
  if (T % 8 == 1)
    TICK({RECHTSTASTE});
  else if (T % 8 == 5)
    TICK({LINKSTASTE});
  else
    TICK();
}

}  // namespace

// ---- The bag and the queue. ----

TEST(Beutel, JedeArtEinmalInJeSieben) {
  ZUFALLSTARTEN(3);
  FARBMODUS = 0;
  FOLGEINITIALISIEREN();
  for (int RUNDE = 0; RUNDE < 20; RUNDE++) {
    std::set<int> ARTEN;
    for (int I = 0; I < 7; I++) {
      FOLGENACHRUECKEN();
      ARTEN.insert(AKTUELLERSTEIN.ART);
      EXPECT_FALSE(STEINSTAPEL.empty());
      for (const STEIN& S : STEINFOLGE) EXPECT_TRUE(S.ART >= 1 && S.ART <= 7);
    }
    EXPECT_EQ(ARTEN.size(), 7u) << "round " << RUNDE;
  }
}

TEST(Beutel, EinNeuesSpielNimmtDenErstenSteinUndFuelltDieFolge) {
  NEUESSPIEL();
  std::set<int> ARTEN = {AKTUELLERSTEIN.ART};
  for (int I = 0; I < 6; I++) ARTEN.insert(STEINFOLGE[I].ART);
  EXPECT_EQ(ARTEN.size(), 7u);
  EXPECT_EQ(UNTERMODUS, PHASEFALLEN);
  EXPECT_EQ(AKTUELLERSTEIN.XPOS, 2);
  EXPECT_NE(SCHATTENSTEIN.ART, 0);  // the first piece has had its first tick
}

// The twenty colours of the colour mode.
const int32_t FARBEN20[20] = {0x0000FF, 0x00A216, 0x00FF00, 0x22B14C, 0x3F48CC, 0x400080, 0x408080,
                              0x7092BE, 0x880015, 0xA349A4, 0xB5E61D, 0xCE4E00, 0xDF2025, 0xFF0080,
                              0xFF4848, 0xFF8000, 0xFFC90E, 0xFFF200, 0xFFE16C, 0x008000};

TEST(Beutel, FarbmodusFaerbtJedenSteinEinfarbigAusDerTabelle) {
  ZUFALLSTARTEN(11);
  FARBMODUS = 1;
  FOLGEINITIALISIEREN();
  std::set<int> FARBEN;
  for (int I = 0; I < 50; I++) {
    FOLGENACHRUECKEN();
    const int32_t FARBE = AKTUELLERSTEIN.FORM.ZELLE[0][0].FARBE;
    EXPECT_NE(std::find(std::begin(FARBEN20), std::end(FARBEN20), FARBE), std::end(FARBEN20)) << std::hex << FARBE;
    for (int C = 0; C < 5; C++)
      for (int R = 0; R < 5; R++) EXPECT_EQ(AKTUELLERSTEIN.FORM.ZELLE[C][R].FARBE, FARBE);
    FARBEN.insert(FARBE);
  }
  EXPECT_GT(FARBEN.size(), 5u);
  FARBMODUS = 0;
}

TEST(Beutel, GleicherKeimGleicheFolge) {
  std::vector<int> ERSTE, ZWEITE;
  for (std::vector<int>* FOLGE : {&ERSTE, &ZWEITE}) {
    ZUFALLSTARTEN(99);
    FOLGEINITIALISIEREN();
    for (int I = 0; I < 21; I++) {
      FOLGENACHRUECKEN();
      FOLGE->push_back(AKTUELLERSTEIN.ART);
    }
  }
  EXPECT_EQ(ERSTE, ZWEITE);
}

// ---- Moving and dropping. ----

TEST(Steuerung, VerzoegertesSchiebenInDenTicks1_11_16_21) {
  NEUESSPIEL();
  STEINHINSETZEN(TSTEIN, 2, -1);
  std::vector<int> SCHUEBE;
  for (int T = 1; T <= 24; T++) {
    const double VORHER = AKTUELLERSTEIN.XPOS;
    TICK({RECHTSTASTE});
    if (AKTUELLERSTEIN.XPOS != VORHER) SCHUEBE.push_back(T);
  }
  // The fourth shift reaches the right wall; the repeat at tick 26 would find it blocked.
  EXPECT_EQ(SCHUEBE, (std::vector<int>{1, 11, 16, 21}));
  EXPECT_EQ(FELDBILD(22, AKTUELLERSTEIN)[1], ".......###");
}

TEST(Steuerung, BeideDrehungenUndBeideSchuebeInEinemTick) {
  NEUESSPIEL();
  STEINHINSETZEN(JSTEIN, 2, 5);
  TICK({DREHELINKSTASTE, DREHERECHTSTASTE});  // counter-clockwise first, then back
  EXPECT_EQ(AKTUELLERSTEIN.AUSRICHTUNG, 0);
  TICK();
  TICK({LINKSTASTE, RECHTSTASTE});
  EXPECT_EQ(AKTUELLERSTEIN.XPOS, 2);
  STEINHINSETZEN(JSTEIN, -1, 5);  // against the left wall: only the right shift finds room
  TICK({LINKSTASTE, RECHTSTASTE});
  EXPECT_EQ(AKTUELLERSTEIN.XPOS, 0);
}

TEST(Steuerung, TastenAusDemMenueZaehlenNichtAlsDruck) {
  ZUFALLSTARTEN(5);
  SPIELZURUECKSETZEN(SPIELTYPENDLOS, 1, 0);
  for (int32_t& T : TASTENLAENGE) T = 0;
  TASTENLAENGE[RECHTSTASTE] = 40;  // held since the level select
  TASTENLAENGE[DREHERECHTSTASTE] = 40;
  STAKKOLOGIK();
  EXPECT_EQ(AKTUELLERSTEIN.XPOS, 2);
  EXPECT_EQ(AKTUELLERSTEIN.AUSRICHTUNG, 0);
  EXPECT_EQ(TASTENLAENGE[RECHTSTASTE], 2);
}

TEST(Steuerung, HardDropAusDerLuftZaehltZweiPunkteProReihe) {
  NEUESSPIEL();
  STEINHINSETZEN(TSTEIN, 2, -1);
  TICK({HARDDROPTASTE});
  EXPECT_EQ(UNTERMODUS, PHASEWERTEN);
  EXPECT_EQ(PUNKTZAHL, 2 * 20);
  EXPECT_EQ(FELDBILD(2), (BILD{"....X.....", "...XXX...."}));
}

TEST(Steuerung, HardDropAmBodenSperrtOhnePunkte) {
  NEUESSPIEL();
  STEINHINSETZEN(TSTEIN, 2, 19);
  TICK({HARDDROPTASTE});
  EXPECT_EQ(UNTERMODUS, PHASEWERTEN);
  EXPECT_EQ(PUNKTZAHL, 0);
  // At level 20 the piece reaches the ground in this tick anyway: the drop is free.
  NEUESSPIEL(20);
  STEINHINSETZEN(TSTEIN, 2, 5);
  TICK({HARDDROPTASTE});
  EXPECT_EQ(UNTERMODUS, PHASEWERTEN);
  EXPECT_EQ(PUNKTZAHL, 0);
  EXPECT_EQ(FELDBILD(2), (BILD{"....X.....", "...XXX...."}));
}

TEST(Steuerung, AbgeschalteterHardDropTutNichts) {
  NEUESSPIEL();
  HARDDROPAUS = 1;
  STEINHINSETZEN(TSTEIN, 2, -1);
  TICK({HARDDROPTASTE});
  EXPECT_EQ(UNTERMODUS, PHASEFALLEN);
  EXPECT_NEAR(AKTUELLERSTEIN.YPOS, -1 + 0.02, 1e-9);
  HARDDROPAUS = 0;
}

TEST(Steuerung, SoftDropEinPunktProReiheDannHardDrop) {
  NEUESSPIEL();
  STEINHINSETZEN(TSTEIN, 2, 0);
  TICKS(20, {SOFTDROPTASTE});
  EXPECT_NEAR(AKTUELLERSTEIN.YPOS, 10, 1e-9);
  EXPECT_EQ(DROPPUNKTE, 10);
  EXPECT_EQ(PUNKTZAHL, 0);  // drop points count when the piece locks
  TICK();
  TICK({HARDDROPTASTE});  // from 10.02 down to 19
  EXPECT_EQ(PUNKTZAHL, 10 + 2 * 9);
  EXPECT_EQ(DROPPUNKTE, 0);
}

TEST(Steuerung, AbLevel12WirktSoftDropNurAmBoden) {
  NEUESSPIEL(12);
  STEINHINSETZEN(TSTEIN, 2, 0);
  TICK({SOFTDROPTASTE});
  EXPECT_NEAR(AKTUELLERSTEIN.YPOS, 0.6, 1e-9);
  EXPECT_EQ(DROPPUNKTE, 0);
  STEINHINSETZEN(TSTEIN, 2, 19);
  TICK({SOFTDROPTASTE});  // a fresh press on the ground locks at once
  EXPECT_EQ(UNTERMODUS, PHASEWERTEN);
}

TEST(Steuerung, SoftDropNachDemSperrenErstNachDemLoslassen) {
  NEUESSPIEL();
  STEINHINSETZEN(TSTEIN, 2, 17);
  int SPERRTICK = 0;
  for (int T = 1; T <= 100 && !SPERRTICK; T++) {
    TICK({SOFTDROPTASTE});
    if (UNTERMODUS == PHASEWERTEN) SPERRTICK = T;
  }
  // Four ticks of soft drop to the floor, then the full lock delay: holding is not a fresh press.
  EXPECT_EQ(SPERRTICK, 4 + 30);
  TICK({SOFTDROPTASTE});  // no rows
  TICK({SOFTDROPTASTE});  // the next piece
  ASSERT_EQ(UNTERMODUS, PHASEFALLEN);
  const double START = AKTUELLERSTEIN.YPOS;
  TICK({SOFTDROPTASTE});
  EXPECT_NEAR(AKTUELLERSTEIN.YPOS, START + 0.02, 1e-9);
  TICK();
  TICK({SOFTDROPTASTE});
  EXPECT_NEAR(AKTUELLERSTEIN.YPOS, START + 0.04 + 0.5, 1e-9);
}

TEST(Steuerung, FallschritteEndenGenauAufDerReihe) {
  // Five steps of 0.2 from row -2 must end on row -1 itself, not a hair above it: the turn below
  // would otherwise find room that is not there and sink the I into the stack.
  NEUESSPIEL(10);
  FELDZEICHNEN(BILD(20, ".........."));
  SPIELFELD[4][2].TEXTUR = SPIELFELD[5][2].TEXTUR = SPIELFELD[6][2].TEXTUR = 1;
  STEINHINSETZEN(ISTEIN, 2, -2);
  TICKS(5);
  EXPECT_EQ(AKTUELLERSTEIN.YPOS, -1.0);
  TICK({DREHERECHTSTASTE});
  TICK();
  EXPECT_FALSE(STEINBLOCKIERT(AKTUELLERSTEIN));
  EXPECT_EQ(AKTUELLERSTEIN.XPOS, 0);  // kicked two columns to the left
}

TEST(Steuerung, SchattenAmBodenAuchVonHochOben) {
  NEUESSPIEL();
  STEINHINSETZEN(ISTEIN, 2, -6, 1);  // upright, rows -5 to -2: far above the well
  TICK();
  EXPECT_EQ(SCHATTENSTEIN.YPOS, 17);
  EXPECT_EQ(FELDBILD(4, SCHATTENSTEIN), BILD(4, ".....#...."));
  FELDZEICHNEN({"XXXX.XXXXX", ".....X...."});
  TICK();
  EXPECT_EQ(FELDBILD(6, SCHATTENSTEIN), (BILD{".....#....", ".....#....", ".....#....", ".....#....",
                                              "XXXX.XXXXX", ".....X...."}));
}

// Every level falls as far per tick as its row of the speed table says; level 20 reaches the floor
// in the first tick.
TEST(Steuerung, JedesLevelFaelltNachSeinerTabellenzeile) {
  const double ZEILENPROTICK[MAXLEVEL + 1] = {0,   0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.2,
                                              0.4, 0.6,  0.8,  1.0,  1.25, 1.5,  2.0,  2.5,  5.0,  20.0};
  for (int32_t STUFE = 1; STUFE <= MAXLEVEL; STUFE++) {
    NEUESSPIEL(STUFE);
    STEINHINSETZEN(TSTEIN, 2, 0);  // the floor is 19 rows down
    TICK();
    EXPECT_DOUBLE_EQ(AKTUELLERSTEIN.YPOS, std::min(ZEILENPROTICK[STUFE], 19.0)) << "level " << STUFE;
    TICK();
    EXPECT_DOUBLE_EQ(AKTUELLERSTEIN.YPOS, std::min(2 * ZEILENPROTICK[STUFE], 19.0)) << "level " << STUFE;
  }
}

// ---- Lock delay. ----

TEST(Sperrverzoegerung, DerUnberuehrteErsteSteinWartet120Ticks) {
  NEUESSPIEL();
  AKTUELLERSTEIN.YPOS = SCHATTENSTEIN.YPOS;  // straight onto the floor, untouched
  EXPECT_EQ(TICKSBIS(PHASEWERTEN), 120);
  ASSERT_EQ(TICKSBIS(PHASEFALLEN), 2);
  TICK();
  AKTUELLERSTEIN.YPOS = SCHATTENSTEIN.YPOS;
  EXPECT_EQ(TICKSBIS(PHASEWERTEN), 30);  // every later piece
}

TEST(Sperrverzoegerung, BeruehrenNimmtDemErstenSteinDieExtrazeit) {
  NEUESSPIEL();
  TICK();
  TICK({LINKSTASTE});
  AKTUELLERSTEIN.YPOS = SCHATTENSTEIN.YPOS;
  EXPECT_EQ(TICKSBIS(PHASEWERTEN), 30);
}

TEST(Sperrverzoegerung, JederZugGibtDreissigTicks) {
  NEUESSPIEL();
  STEINHINSETZEN(OSTEIN, 2, 18);  // resting on the floor
  TICKS(20);
  ASSERT_EQ(UNTERMODUS, PHASEFALLEN);
  EXPECT_EQ(LOCKTIMER, 10);
  TICK({RECHTSTASTE});
  EXPECT_EQ(LOCKTIMER, 29);
  EXPECT_EQ(TICKSBIS(PHASEWERTEN), 29);
  EXPECT_EQ(FELDBILD(2), (BILD{".....XX...", ".....XX..."}));
}

TEST(Sperrverzoegerung, BodenzeitIstNach180TickenVerbraucht) {
  NEUESSPIEL();
  STEINHINSETZEN(OSTEIN, 2, 18);
  std::vector<int> BUDGET(1, 180);
  int SPERRTICK = 0;
  for (int T = 1; T <= 400 && !SPERRTICK; T++) {
    HINUNDHERTICK(T);
    BUDGET.push_back(LOCKCOUNTDOWN);
    if (UNTERMODUS == PHASEWERTEN) SPERRTICK = T;
  }
  EXPECT_EQ(SPERRTICK, 183);
  EXPECT_EQ(BUDGET[120], 60);
  EXPECT_EQ(BUDGET[121], 59);  // the last 60 ticks flicker
  EXPECT_EQ(BUDGET[179], 1);
  EXPECT_EQ(BUDGET[180], 2);  // spent: it alternates and never rests at 0
  EXPECT_EQ(BUDGET[181], 1);
  EXPECT_EQ(BUDGET[182], 2);
}

TEST(Sperrverzoegerung, BodenzeitLaeuftAuchImFallenWeiter) {
  NEUESSPIEL();
  FELDZEICHNEN({".........X", ".........."});
  STEINHINSETZEN(OSTEIN, 6, 16);  // columns 8 and 9, resting on the one-cell ledge
  TICKS(10);
  EXPECT_EQ(LOCKCOUNTDOWN, 170);
  TICK({LINKSTASTE});  // off the edge: it falls again
  TICK();
  EXPECT_FALSE(AKTUELLERSTEIN.YPOS == SCHATTENSTEIN.YPOS);
  EXPECT_EQ(LOCKCOUNTDOWN, 168);
}

// Pieces dealt from the queue, not put in place by the test: each one comes in untouched and with
// the whole ground budget, whatever the piece before it used up. At level 20 a piece falls its 20
// rows from the spawn onto the empty floor in its first tick (touching it in the second), and shifts
// by turns keep it from locking until the budget is spent.
TEST(Sperrverzoegerung, JederGegebeneSteinHatDieGanzeBodenzeit) {
  NEUESSPIEL(20);
  auto BISZUMSPERREN = []() {
    for (int T = 1; T <= 400; T++) {
      HINUNDHERTICK(T);
      if (UNTERMODUS == PHASEWERTEN) return T;
    }
    return 0;
  };
  BISZUMSPERREN();
  for (int STEIN = 0; STEIN < 3; STEIN++) {
    FELDLEEREN();
    ASSERT_EQ(TICKSBIS(PHASENAECHSTER), 1);  // no rows
    TICK();                                 // the next piece from the queue
    ASSERT_EQ(UNTERMODUS, PHASEFALLEN);
    EXPECT_FALSE(BODENBERUEHRT);
    EXPECT_EQ(LOCKCOUNTDOWN, BODENBUDGET);
    EXPECT_EQ(BISZUMSPERREN(), 182) << "piece " << STEIN;
  }
}

// ---- Hold. ----

TEST(Reserve, EinmalProSteinUndDerNaechsteKommtAusDerFolge) {
  NEUESSPIEL();
  STEINHINSETZEN(TSTEIN, 2, 5);
  const int NAECHSTER = STEINFOLGE[0].ART;
  TICK({RESERVETASTE});
  EXPECT_EQ(UNTERMODUS, PHASENAECHSTER);
  EXPECT_TRUE(RESERVEWECHSEL);
  TICK();
  EXPECT_EQ(UNTERMODUS, PHASEFALLEN);
  EXPECT_EQ(RESERVESTEIN.ART, TSTEIN.ART);
  EXPECT_EQ(AKTUELLERSTEIN.ART, NAECHSTER);
  TICK();
  TICK({RESERVETASTE});  // used up until the next lock
  EXPECT_EQ(UNTERMODUS, PHASEFALLEN);
  EXPECT_FALSE(RESERVEWECHSEL);
  EXPECT_EQ(AKTUELLERSTEIN.ART, NAECHSTER);
  TICK({HARDDROPTASTE});
  ASSERT_EQ(TICKSBIS(PHASEFALLEN), 2);
  TICK({RESERVETASTE});
  TICK();
  EXPECT_EQ(AKTUELLERSTEIN.ART, TSTEIN.ART);
}

TEST(Reserve, ZurueckAufDieStartlageMitSeinerFarbe) {
  NEUESSPIEL();
  STEINHINSETZEN(TSTEIN, 0, 12, 3);
  for (int C = 0; C < 5; C++)
    for (int R = 0; R < 5; R++) AKTUELLERSTEIN.FORM.ZELLE[C][R].FARBE = FARBTABELLE[4];
  TICK({RESERVETASTE});
  TICK();
  EXPECT_EQ(RESERVESTEIN.AUSRICHTUNG, 0);
  EXPECT_EQ(RESERVESTEIN.FORM.ZELLE[2][1].FARBE, FARBTABELLE[4]);
  TICK({HARDDROPTASTE});
  ASSERT_EQ(TICKSBIS(PHASEFALLEN), 2);
  const int DRITTER = AKTUELLERSTEIN.ART;
  TICK({RESERVETASTE});
  TICK();
  EXPECT_EQ(AKTUELLERSTEIN.ART, TSTEIN.ART);
  EXPECT_EQ(AKTUELLERSTEIN.XPOS, 2);
  EXPECT_EQ(AKTUELLERSTEIN.YPOS, -1);
  EXPECT_EQ(AKTUELLERSTEIN.AUSRICHTUNG, 0);
  for (int C = 0; C < 5; C++)
    for (int R = 0; R < 5; R++) EXPECT_EQ(AKTUELLERSTEIN.FORM.ZELLE[C][R].FARBE, FARBTABELLE[4]);
  EXPECT_EQ(RESERVESTEIN.ART, DRITTER);
}

TEST(Reserve, GewinntGegenDasSperrenImSelbenTick) {
  NEUESSPIEL();
  STEINHINSETZEN(OSTEIN, 2, 18);
  TICKS(29);
  ASSERT_EQ(LOCKTIMER, 1);
  TICK({RESERVETASTE});
  EXPECT_EQ(UNTERMODUS, PHASENAECHSTER);
  EXPECT_EQ(FELDBILD(2, LEERERSTEIN), (BILD{"..........", ".........."}));  // not placed
  TICK();
  EXPECT_EQ(RESERVESTEIN.ART, OSTEIN.ART);
}

// ---- Every piece and every game start afresh. ----

namespace {

// From the tick in which the next piece comes into play until it locks, the player taps a shift every
// 20 ticks, by turns right and left, so the lock delay is renewed again and again and only the piece's
// ground budget ends it. The ticks from the first tick that ends with the piece resting on the stack
// (where its ghost is) to its lock, or -1.
int32_t BODENTICKSBISSPERRE() {
  int32_t AUFGESETZT = -1;
  for (int32_t T = 1; T <= 2000; T++) {
    if (T % 20 == 0)
      TICKMIT({T % 40 == 0 ? LINKSTASTE : RECHTSTASTE});
    else
      TICK();
    if (UNTERMODUS == PHASEWERTEN) return AUFGESETZT < 0 ? -1 : T - AUFGESETZT;
    if (AUFGESETZT < 0 && AKTUELLERSTEIN.ART != 0 && AKTUELLERSTEIN.YPOS == SCHATTENSTEIN.YPOS) AUFGESETZT = T;
  }
  return -1;
}

}  // namespace

// The ground budget (180 ticks on the ground) belongs to one piece: it starts full, and it runs only
// once that piece has touched the ground. So a piece dealt from the queue after one that spent its
// budget, and the first piece of a game begun while a piece of the last one lay on the ground, stay
// on the ground exactly as long as ever. At level 20 a piece lands in its first falling tick; at
// level 10 it falls for about a hundred ticks first, in which no budget may run, and comes to rest
// on its row one tick before it touches the ground (which it does on its next fall step).
TEST(Bodenzeit, JederSteinBekommtDieGanzeBodenzeit) {
  struct FALL {
    const char* WER;
    bool NEUESSPIEL_;  // true: the first piece of a new game; false: the next piece from the queue
    int32_t LEVEL_;
    int32_t TICKS;
  } FAELLE[] = {
      {"queue, level 20", false, 20, 180},
      {"queue, level 10", false, 10, 180 + 1},
      {"new game, level 20", true, 20, 180},
      {"new game, level 10", true, 10, 180 + 1},
  };
  for (const FALL& F : FAELLE) {
    NEUESSPIEL(F.LEVEL_);
    if (F.NEUESSPIEL_) {
      TICKS(150);  // a piece of the last game lies on the ground, part of its budget spent
      ASSERT_TRUE(BODENBERUEHRT);
      ZUFALLSTARTEN(7);
      SPIELZURUECKSETZEN(SPIELTYPENDLOS, F.LEVEL_, 0);
    } else {
      ASSERT_GT(BODENTICKSBISSPERRE(), 0);  // the first piece spends its whole budget
      TICK();
      ASSERT_EQ(UNTERMODUS, PHASENAECHSTER);
    }
    EXPECT_EQ(BODENTICKSBISSPERRE(), F.TICKS) << F.WER;
  }
}

// ---- Losing. ----

TEST(Spielende, LockOutInDenVerstecktenReihen) {
  struct FALL {
    int TURMHOEHE;  // cells in column 4 from the floor up
    double YPOS;    // the T resting on top of it
    bool VERLOREN;
    int32_t PHASE;  // the phase after the lock
  } FAELLE[] = {{20, -1, true, PHASEVORBEI}, {19, 0, false, PHASEWERTEN}};
  for (const FALL& F : FAELLE) {
    NEUESSPIEL();
    FELDZEICHNEN(BILD(F.TURMHOEHE, "....X....."));
    STEINHINSETZEN(TSTEIN, 2, F.YPOS);
    TICK({SOFTDROPTASTE});  // a fresh press on the ground locks at once
    EXPECT_EQ(AUSGANG, F.VERLOREN ? AUSGANGVERLOREN : AUSGANGOFFEN) << F.TURMHOEHE;
    EXPECT_EQ(UNTERMODUS, F.PHASE);
    EXPECT_EQ(AKTUELLERSTEIN.ART, 0);
    // Wholly hidden, the piece is not placed; with one visible row it is.
    EXPECT_EQ(SPIELFELD[4][1].TEXTUR != 0, !F.VERLOREN);
  }
}

TEST(Spielende, BlockOutBeimNaechstenStein) {
  NEUESSPIEL();
  SPIELFELD[4][0].TEXTUR = SPIELFELD[4][1].TEXTUR = 1;  // every kind spawns over column 4, rows 0 and 1
  AKTUELLERSTEIN = LEERERSTEIN;
  UNTERMODUS = PHASENAECHSTER;
  TICK();
  EXPECT_EQ(AUSGANG, AUSGANGVERLOREN);
  EXPECT_EQ(UNTERMODUS, PHASEVORBEI);
  EXPECT_EQ(AKTUELLERSTEIN.ART, 0);
  EXPECT_EQ(SCHATTENSTEIN.ART, 0);
}

// A game that is over stays over: a tick more neither deals nor scores, and tells the same end.
TEST(Spielende, NachDemEndeAendertEinTickNichts) {
  NEUESSPIEL();
  SPIELFELD[4][0].TEXTUR = SPIELFELD[4][1].TEXTUR = 1;
  AKTUELLERSTEIN = LEERERSTEIN;
  UNTERMODUS = PHASENAECHSTER;
  TICK();
  ASSERT_EQ(AUSGANG, AUSGANGVERLOREN);
  const STEIN NAECHSTER = STEINFOLGE[0];
  TICKS(100, {HARDDROPTASTE});
  EXPECT_EQ(AUSGANG, AUSGANGVERLOREN);
  EXPECT_EQ(UNTERMODUS, PHASEVORBEI);
  EXPECT_EQ(AKTUELLERSTEIN.ART, 0);
  EXPECT_EQ(STEINFOLGE[0].ART, NAECHSTER.ART);
  EXPECT_EQ(PUNKTZAHL, 0);
}

// ---- Start garbage. ----

TEST(Startmuell, ZweiReihenJeStufeNieVollUndJedeSpalteKommtVor) {
  ZUFALLSTARTEN(21);
  // Over many starts every column is hit and every column is left open somewhere: the draws
  // reach all ten columns and the gaps wander.
  bool BELEGTGESEHEN[10] = {}, LEERGESEHEN[10] = {};
  for (int SPIEL = 0; SPIEL < 60; SPIEL++) {
    const int HOEHE = SPIEL % 6;
    // What the last game left behind, hidden rows and a full bottom row included.
    for (int X = 0; X < 10; X++)
      for (int Y = 0; Y < 22; Y++) SPIELFELD[X][Y] = BLOCK{5, 0x123456};
    SPIELZURUECKSETZEN(SPIEL % 2, 1, HOEHE);
    for (int Y = 0; Y < 22; Y++) {
      int BELEGT = 0;
      for (int X = 0; X < 10; X++)
        if (SPIELFELD[X][Y].TEXTUR) {
          BELEGT++;
          EXPECT_EQ(SPIELFELD[X][Y].TEXTUR, 1);
          EXPECT_EQ(SPIELFELD[X][Y].FARBE, 0x808080);  // grey (128, 128, 128)
          BELEGTGESEHEN[X] = true;
        } else if (Y >= 22 - 2 * HOEHE) {
          LEERGESEHEN[X] = true;
        }
      if (Y < 22 - 2 * HOEHE)
        EXPECT_EQ(BELEGT, 0) << "height " << HOEHE << ", row " << Y;
      else
        EXPECT_TRUE(BELEGT >= 1 && BELEGT <= 9) << "height " << HOEHE << ", row " << Y << ": " << BELEGT;
    }
  }
  for (int X = 0; X < 10; X++) {
    EXPECT_TRUE(BELEGTGESEHEN[X]) << "column " << X;
    EXPECT_TRUE(LEERGESEHEN[X]) << "column " << X;
  }
}

// ---- Line clears and scoring. ----

TEST(Reihen, VierReihenZaehlenErstNach81Ticks) {
  NEUESSPIEL();
  FELDZEICHNEN(VIERERBRUNNEN);
  STEINHINSETZEN(ISTEIN, 6, 17, 1);
  TICK({HARDDROPTASTE});
  TICK();
  EXPECT_EQ(UNTERMODUS, PHASEABRAEUMEN);
  EXPECT_EQ(REIHENPUNKTE, 800);
  EXPECT_EQ(PUNKTZAHL, 0);
  EXPECT_TRUE(AUFLOESENLAEUFT);
  for (int Y = 18; Y < 22; Y++) EXPECT_TRUE(REIHENAUFLOESEN[Y]);
  EXPECT_EQ(TICKSBIS(PHASENAECHSTER), 81);
  EXPECT_EQ(PUNKTZAHL, 800);
  EXPECT_EQ(REIHEN, 4);
  EXPECT_EQ(FELDBILD(4), (BILD(4, "..........")));
  for (bool R : REIHENAUFLOESEN) EXPECT_FALSE(R);
}

TEST(Reihen, BackToBackKetteUndBruch) {
  NEUESSPIEL();
  IINDENBRUNNEN(VIERERBRUNNEN);
  EXPECT_EQ(PUNKTZAHL, 800);
  EXPECT_TRUE(BTBMOEGLICH);
  EXPECT_FALSE(BTBAKTIV);
  // A lock without rows leaves the chain alone.
  STEINHINSETZEN(OSTEIN, 2, 18);
  TICK({HARDDROPTASTE});
  ASSERT_EQ(TICKSBIS(PHASEFALLEN), 2);
  FELDZEICHNEN(VIERERBRUNNEN);
  STEINHINSETZEN(ISTEIN, 6, 17, 1);
  TICK({HARDDROPTASTE});
  TICK();
  EXPECT_EQ(REIHENPUNKTE, 1200);
  EXPECT_TRUE(BTBAKTIV);
  EXPECT_EQ(BTBTIMER, 89);
  ASSERT_GT(TICKSBIS(PHASENAECHSTER), 0);
  EXPECT_EQ(PUNKTZAHL, 2000);
  TICK();
  IINDENBRUNNEN(EINERBRUNNEN);  // a single breaks the chain
  EXPECT_EQ(PUNKTZAHL, 2100);
  EXPECT_FALSE(BTBMOEGLICH);
  EXPECT_FALSE(BTBAKTIV);
  IINDENBRUNNEN(VIERERBRUNNEN);
  EXPECT_EQ(PUNKTZAHL, 2900);
}

// Phase 3 on its own: N full rows at the bottom, the T-spin flag and the chain as given.
struct WERTUNGSFALL {
  int N;
  bool TSPIN;
  int LEVEL_, HOEHE;
  bool BTBVORHER;
  int REIHENPUNKTE_, PUNKTZAHL_;
  bool BTBMOEGLICH_, BTBAKTIV_;
};

void PrintTo(const WERTUNGSFALL& F, std::ostream* AUS) {
  *AUS << F.N << " rows" << (F.TSPIN ? " with T-spin" : "") << ", level " << F.LEVEL_ << ", height " << F.HOEHE
       << (F.BTBVORHER ? ", after a difficult clear" : "");
}

class Punktetabelle : public ::testing::TestWithParam<WERTUNGSFALL> {};

TEST_P(Punktetabelle, WertetDieReihen) {
  const WERTUNGSFALL& F = GetParam();
  NEUESSPIEL(F.LEVEL_, 1, F.HOEHE);
  FELDZEICHNEN(BILD(F.N, "XXXXXXXXXX"));
  AKTUELLERSTEIN = LEERERSTEIN;
  UNTERMODUS = PHASEWERTEN;
  TSPINMOEGLICH = F.TSPIN;
  BTBMOEGLICH = BTBAKTIV = F.BTBVORHER;
  TICK();
  EXPECT_EQ(REIHENPUNKTE, F.REIHENPUNKTE_);
  EXPECT_EQ(PUNKTZAHL, F.PUNKTZAHL_);
  EXPECT_EQ(BTBMOEGLICH, F.BTBMOEGLICH_);
  EXPECT_EQ(BTBAKTIV, F.BTBAKTIV_);
  EXPECT_EQ(TSPINTIMER, F.TSPIN ? 89 : 0);
  EXPECT_EQ(UNTERMODUS, F.N ? PHASEABRAEUMEN : PHASENAECHSTER);
  EXPECT_EQ(AUFLOESENLAEUFT, F.N > 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Reihen, Punktetabelle, ::testing::Values(
  //           rows T-spin level height chain  REIHENPUNKTE PUNKTZAHL chain  back-to-back
  WERTUNGSFALL{0, false,  1, 0, false,      0,    0, false, false},
  WERTUNGSFALL{0, true,   3, 2, true,       0, 2000, true,  true },   // 400 x 5 at once
  WERTUNGSFALL{1, false,  1, 0, true,     100,    0, false, false},
  WERTUNGSFALL{1, true,   1, 0, false,    800,    0, true,  false},
  WERTUNGSFALL{1, true,   2, 0, true,    2400,    0, true,  true },   // 800 x 2 x 1.5
  WERTUNGSFALL{2, false,  4, 0, false,   1200,    0, false, false},
  WERTUNGSFALL{2, true,   3, 2, false,   6000,    0, true,  false},
  WERTUNGSFALL{3, false,  1, 0, false,    500,    0, false, false},
  WERTUNGSFALL{3, true,   1, 0, true,     500,    0, false, false},   // breaks the chain
  WERTUNGSFALL{4, false,  1, 0, false,    800,    0, true,  false},
  WERTUNGSFALL{4, true,   1, 0, true,    1200,    0, true,  true },
  WERTUNGSFALL{4, false, 20, 5, true,   30000,    0, true,  true }));
// clang-format on

// A T turned into a slot of the drawn rows: turned clockwise from upright-right at column 1, row 19.
struct TSPINFALL {
  const char* NAME;
  BILD FELD;
  std::vector<std::vector<uint8_t>> TASTEN;
  bool TSPIN;
  int PUNKTZAHL_;
};

void PrintTo(const TSPINFALL& F, std::ostream* AUS) { *AUS << F.NAME; }

class TSpin : public ::testing::TestWithParam<TSPINFALL> {};

TEST_P(TSpin, Wertung) {
  const TSPINFALL& F = GetParam();
  NEUESSPIEL(3, 1, 2);  // m = 5
  FELDZEICHNEN(F.FELD);
  STEINHINSETZEN(TSTEIN, -1, 18, 1);
  for (const std::vector<uint8_t>& GEHALTEN : F.TASTEN) TICKMIT(GEHALTEN);
  ASSERT_EQ(UNTERMODUS, PHASEWERTEN);
  TICK();
  EXPECT_EQ(TSPINTIMER > 0, F.TSPIN);
  if (UNTERMODUS == PHASEABRAEUMEN) TICKSBIS(PHASENAECHSTER);
  EXPECT_EQ(PUNKTZAHL, F.PUNKTZAHL_);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Reihen, TSpin, ::testing::Values(
  TSPINFALL{"Einzel", {"X.X.......",
                       "..........",
                       "X.XXXXXXXX"}, {{DREHERECHTSTASTE}, {HARDDROPTASTE}}, true, 800 * 5},
  TSPINFALL{"OhneReihe", {"X.X.......",
                          "..........",
                          "X..XXXXXXX"}, {{DREHERECHTSTASTE}, {HARDDROPTASTE}}, true, 400 * 5},
  TSPINFALL{"SchiebenHebtAuf", {"X.X.......",
                                "..........",
                                "X..XXXXXXX"}, {{DREHERECHTSTASTE}, {RECHTSTASTE}, {HARDDROPTASTE}}, false, 0},
  TSPINFALL{"BlockierterSchubHebtNichtAuf", {"X.X.......",
                                             "..........",
                                             "X..XXXXXXX"}, {{DREHERECHTSTASTE}, {LINKSTASTE}, {HARDDROPTASTE}}, true, 400 * 5}),
  [](const ::testing::TestParamInfo<TSPINFALL>& I) { return std::string(I.param.NAME); });
// clang-format on

TEST(Reihen, FallenHebtDenTSpinAuf) {
  NEUESSPIEL();
  FELDZEICHNEN({"X.X.......",
                "..........",
                "X.........",
                "..........",
                ".........."});
  STEINHINSETZEN(TSTEIN, -1, 16);  // upright, centre (1, 18)
  WALLKICKDREHEN(AKTUELLERSTEIN, 1);
  EXPECT_TRUE(TSPINMOEGLICH);  // three corners: but below it is open
  TICK();
  EXPECT_FALSE(TSPINMOEGLICH);
}

TEST(Reihen, VerdeckteReihenWerdenGeraeumt) {
  NEUESSPIEL();
  FELDLEEREN();
  for (int X = 0; X < 10; X++) SPIELFELD[X][1].TEXTUR = 1;
  SPIELFELD[3][0].TEXTUR = 2;
  SPIELFELD[7][21].TEXTUR = 3;
  AKTUELLERSTEIN = LEERERSTEIN;
  UNTERMODUS = PHASEWERTEN;
  TICK();
  EXPECT_EQ(REIHENPUNKTE, 100);
  EXPECT_EQ(TICKSBIS(PHASENAECHSTER), 81);
  EXPECT_EQ(REIHEN, 1);
  EXPECT_EQ(SPIELFELD[3][1].TEXTUR, 2);
  for (int X = 0; X < 10; X++) EXPECT_EQ(SPIELFELD[X][0].TEXTUR, 0);
  EXPECT_EQ(SPIELFELD[7][21].TEXTUR, 3);
}

TEST(Reihen, GetrennteReihenFallenInEinemDurchgang) {
  FELDZEICHNEN({"X.........",
                "XXXXXXXXXX",
                ".X.X.X.X.X",
                "XXXXXXXXXX",
                "..X......."});
  SPIELTYP = 0;
  REIHEN = 0;
  LEVEL = 1;
  EXPECT_EQ(REIHENPRUEFEN(), 2);
  REIHENSCHWERKRAFT();
  EXPECT_EQ(FELDBILD(5, LEERERSTEIN), (BILD{"..........",
                                            "..........",
                                            "X.........",
                                            ".X.X.X.X.X",
                                            "..X......."}));
  EXPECT_EQ(REIHEN, 2);
  EXPECT_EQ(SPIELFELD[0][0].FARBE, 0);
}

// ---- Levels and the 40-line goal. ----

TEST(Level, StufeNachReihen) {
  struct FALL {
    int REIHEN_, LEVEL_, ERWARTET;
  } FAELLE[] = {{9, 1, 1},  {10, 1, 2}, {20, 2, 3},    {19, 2, 2},   {49, 5, 5},
                {50, 5, 6}, {10, 5, 5}, {200, 20, 20}, {250, 19, 20}};
  for (const FALL& F : FAELLE) EXPECT_EQ(LEVELBERECHNEN(F.REIHEN_, F.LEVEL_), F.ERWARTET) << F.REIHEN_;
}

TEST(Level, Die50steReiheHebtLevel5Auf6) {
  NEUESSPIEL(5);
  REIHEN = 49;
  IINDENBRUNNEN(EINERBRUNNEN);
  EXPECT_EQ(REIHEN, 50);
  EXPECT_EQ(LEVEL, 6);
  EXPECT_EQ(PUNKTZAHL, 100 * 5);  // scored at the old level
}

TEST(Level, ImVierzigReihenSpielBleibtDasLevel) {
  NEUESSPIEL(7, 1, 0);
  IINDENBRUNNEN(VIERERBRUNNEN);
  EXPECT_EQ(REIHEN, 36);
  EXPECT_EQ(LEVEL, 7);
  EXPECT_EQ(AUSGANG, AUSGANGOFFEN);
}

TEST(Level, VierzigReihenGewonnenOhneUnterNull) {
  NEUESSPIEL(1, 1, 0);
  REIHEN = 2;
  FELDZEICHNEN(VIERERBRUNNEN);
  STEINHINSETZEN(ISTEIN, 6, 17, 1);
  TICK({HARDDROPTASTE});
  for (int I = 0; I < 81; I++) TICK();
  EXPECT_EQ(REIHEN, 2);  // not before the rows are gone
  TICK();
  EXPECT_EQ(REIHEN, 0);
  EXPECT_EQ(AUSGANG, AUSGANGGEWONNEN);
  EXPECT_EQ(UNTERMODUS, PHASEVORBEI);
  EXPECT_EQ(AKTUELLERSTEIN.ART, 0);
  EXPECT_EQ(PUNKTZAHL, 800);
}
