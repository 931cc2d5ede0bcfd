// The replay file: what is written reads back as it was, a long game stays small, and a file that
// is cut off, damaged, too long or of another format or rules version is refused with a reason.
// The folder keeps the newest hundred and the replays of the tables' entries, points and times.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "game/ArbeitsordnerHilfe.h"
#include "game/Rekorde.h"
#include "game/SpielLogik.h"
#include "game/Wiedergabe.h"
#include "game/WiedergabeBeispiel.h"
#include "platform/Plattform.h"

namespace {

void GLEICH(const WIEDERGABE& A, const WIEDERGABE& B) {
  EXPECT_EQ(A.VERSION, B.VERSION);
  EXPECT_EQ(A.DATUM, B.DATUM);
  EXPECT_EQ(A.SPIELTYP, B.SPIELTYP);
  EXPECT_EQ(A.STARTLEVEL, B.STARTLEVEL);
  EXPECT_EQ(A.STARTHOEHE, B.STARTHOEHE);
  EXPECT_TRUE(GLEICHEHANDHABUNG(A.HANDHABUNG, B.HANDHABUNG));
  EXPECT_EQ(A.FARBMODUS, B.FARBMODUS);
  EXPECT_EQ(A.HARDDROPAUS, B.HARDDROPAUS);
  EXPECT_EQ(A.SAAT, B.SAAT);
  EXPECT_EQ(A.ERGEBNIS.PUNKTZAHL, B.ERGEBNIS.PUNKTZAHL);
  EXPECT_EQ(A.ERGEBNIS.REIHEN, B.ERGEBNIS.REIHEN);
  EXPECT_EQ(A.ERGEBNIS.LEVEL, B.ERGEBNIS.LEVEL);
  EXPECT_EQ(A.ERGEBNIS.TICKS, B.ERGEBNIS.TICKS);
  EXPECT_EQ(A.ERGEBNIS.STEINE, B.ERGEBNIS.STEINE);
  EXPECT_EQ(A.ERGEBNIS.ENDE, B.ERGEBNIS.ENDE);
  ASSERT_EQ(A.ABGLEICHE.size(), B.ABGLEICHE.size());
  for (size_t I = 0; I < A.ABGLEICHE.size(); I++) {
    EXPECT_EQ(A.ABGLEICHE[I].TICK, B.ABGLEICHE[I].TICK);
    for (int32_t N = 0; N < 12; N++) EXPECT_EQ(A.ABGLEICHE[I].ZAEHLER[N], B.ABGLEICHE[I].ZAEHLER[N]);
  }
  ASSERT_EQ(A.LAEUFE.size(), B.LAEUFE.size());
  for (size_t I = 0; I < A.LAEUFE.size(); I++) {
    EXPECT_EQ(A.LAEUFE[I].AB, B.LAEUFE[I].AB) << I;
    EXPECT_EQ(A.LAEUFE[I].WORT, B.LAEUFE[I].WORT) << I;
  }
}

void FELDSETZEN(std::string& B, size_t POS, uint32_t WERT) {
  for (int32_t I = 0; I < 4; I++) B[POS + I] = static_cast<char>((WERT >> (8 * I)) & 0xFF);
}

// A file with its checksum made right again after a field was changed, as a careful enemy would.
std::string NACHGERECHNET(std::string B) {
  FELDSETZEN(B, B.size() - 4, WIEDERGABEPRUEFSUMME(B, B.size() - 4));
  return B;
}

WIEDERGABEFEHLER LESEN(const std::string& B, std::string* GRUND = nullptr) {
  WIEDERGABE W;
  std::string G;
  const WIEDERGABEFEHLER F = WIEDERGABEENTSCHLUESSELN(B, W, G);
  if (GRUND) *GRUND = G;
  if (F != WIEDERGABELESBAR) {
    EXPECT_FALSE(G.empty());
  }
  return F;
}

}  // namespace

TEST(WiedergabeDatei, PruefsummeIstCrc32) {
  EXPECT_EQ(WIEDERGABEPRUEFSUMME("123456789", 9), 0xCBF43926u);  // the standard check value
}

TEST(WiedergabeDatei, WasGeschriebenWirdLiestSichZurueck) {
  const WIEDERGABE W = BEISPIEL();
  WIEDERGABE GELESEN;
  std::string GRUND;
  ASSERT_EQ(WIEDERGABEENTSCHLUESSELN(WIEDERGABEKODIEREN(W), GELESEN, GRUND), WIEDERGABELESBAR) << GRUND;
  GLEICH(W, GELESEN);
  EXPECT_EQ(WIEDERGABEWORT(GELESEN, 0), LINKS);
  EXPECT_EQ(WIEDERGABEWORT(GELESEN, 8), LINKS);
  EXPECT_EQ(WIEDERGABEWORT(GELESEN, 9), 0);
  EXPECT_EQ(WIEDERGABEWORT(GELESEN, 39), FALLEN | RUNTER);
  EXPECT_EQ(WIEDERGABEWORT(GELESEN, 2999), WIEDERGABEPAUSE);
  EXPECT_EQ(WIEDERGABEWORT(GELESEN, 4999), 0);
}

// Found by the fuzzer: a version field without its closing zero byte read back longer than written.
TEST(WiedergabeDatei, VersionOhneNullbyteWirdWieGeschriebenGelesen) {
  std::string B = WIEDERGABEKODIEREN(BEISPIEL());
  for (size_t I = 8; I < 24; I++) B[I] = 'v';
  WIEDERGABE W, NOCHMAL;
  std::string GRUND;
  ASSERT_EQ(WIEDERGABEENTSCHLUESSELN(NACHGERECHNET(B), W, GRUND), WIEDERGABELESBAR) << GRUND;
  EXPECT_EQ(W.VERSION, std::string(15, 'v'));
  ASSERT_EQ(WIEDERGABEENTSCHLUESSELN(WIEDERGABEKODIEREN(W), NOCHMAL, GRUND), WIEDERGABELESBAR) << GRUND;
  EXPECT_EQ(NOCHMAL.VERSION, W.VERSION);
}

TEST(WiedergabeDatei, ZehnMinutenEinesFlinkenSpielersBleibenUnter20KB) {
  // Ten presses a second for ten minutes, each held a few ticks, now and then two keys at once.
  WIEDERGABE W = BEISPIEL();
  W.ABGLEICHE.resize(1);
  W.LAEUFE.clear();
  const uint32_t TICKS = 10 * 60 * 60;
  uint32_t ZUFALL = 12345;
  for (uint32_t T = 0; T + 6 < TICKS; T += 6) {
    ZUFALL = ZUFALL * 1103515245u + 12345u;
    const uint16_t TASTE = static_cast<uint16_t>(1u << (2 + (ZUFALL >> 16) % 9));
    const uint16_t ZWEITE = (ZUFALL >> 8) % 7 == 0 ? RUNTER : 0;
    W.LAEUFE.push_back({T, static_cast<uint16_t>(TASTE | ZWEITE)});
    W.LAEUFE.push_back({T + 2 + (ZUFALL >> 4) % 3, 0});
  }
  W.ERGEBNIS.TICKS = TICKS;
  const std::string B = WIEDERGABEKODIEREN(W);
  EXPECT_LT(B.size(), 20u * 1024u);
  RecordProperty("bytes", static_cast<int>(B.size()));
  WIEDERGABE GELESEN;
  std::string GRUND;
  ASSERT_EQ(WIEDERGABEENTSCHLUESSELN(B, GELESEN, GRUND), WIEDERGABELESBAR) << GRUND;
  GLEICH(W, GELESEN);
}

TEST(WiedergabeDatei, AbgeschnitteneUndVerfaelschteDateienWerdenAbgelehnt) {
  const std::string B = WIEDERGABEKODIEREN(BEISPIEL());
  for (size_t LAENGE = 0; LAENGE < B.size(); LAENGE++)
    EXPECT_NE(LESEN(B.substr(0, LAENGE)), WIEDERGABELESBAR) << "cut at " << LAENGE;
  for (size_t BIT = 0; BIT < B.size() * 8; BIT++) {
    std::string KAPUTT = B;
    KAPUTT[BIT / 8] = static_cast<char>(KAPUTT[BIT / 8] ^ (1 << (BIT % 8)));
    EXPECT_NE(LESEN(KAPUTT), WIEDERGABELESBAR) << "bit " << BIT;
  }
  EXPECT_NE(LESEN(B + std::string(1, '\0')), WIEDERGABELESBAR);
  EXPECT_NE(LESEN(B + B), WIEDERGABELESBAR);
}

TEST(WiedergabeDatei, FremdeFormateUndRegelnWerdenMitGrundAbgelehnt) {
  const std::string B = WIEDERGABEKODIEREN(BEISPIEL());
  std::string GRUND;
  std::string NEUER = B;
  NEUER[4] = static_cast<char>(WIEDERGABEFORMAT + 1);
  EXPECT_EQ(LESEN(NEUER, &GRUND), WIEDERGABENEUESFORMAT);
  EXPECT_NE(GRUND.find("format"), std::string::npos) << GRUND;
  std::string ANDEREREGELN = B;
  ANDEREREGELN[6] = static_cast<char>(REGELVERSION + 1);
  EXPECT_EQ(LESEN(NACHGERECHNET(ANDEREREGELN), &GRUND), WIEDERGABEANDEREREGELN);
  EXPECT_NE(GRUND.find("rules"), std::string::npos) << GRUND;
  EXPECT_EQ(LESEN(std::string("RIFF\1\0\1\0", 8) + std::string(200, 'x'), &GRUND), WIEDERGABEUNLESBAR);
}

TEST(WiedergabeDatei, RiesigeZahlenImKopfWerdenVorDemAnlegenAbgelehnt) {
  const std::string B = WIEDERGABEKODIEREN(BEISPIEL());
  // Offsets: ticks 100, sync records 112, input bytes 116, end 108, start level 36, start height 40,
  // game type 32 (3: one past the types this build knows), DAS 44, soft drop 52.
  const struct {
    size_t POS;
    uint32_t WERT;
  } FAELLE[] = {{100, 0xFFFFFFFFu}, {100, 0}, {100, 4000}, {112, 0xFFFFFFFFu}, {112, 0}, {116, 0xFFFFFFFFu},
                {108, 7},           {36, 0},  {36, 21},    {40, 6},           {32, 0xFFFFFFFFu},
                {32, SPIELTYPANZAHL}, {44, 0},            {52, 5000}};
  for (const auto& F : FAELLE) {
    std::string KAPUTT = B;
    FELDSETZEN(KAPUTT, F.POS, F.WERT);
    EXPECT_NE(LESEN(NACHGERECHNET(KAPUTT)), WIEDERGABELESBAR) << "offset " << F.POS << " value " << F.WERT;
  }
}

namespace {

class WiedergabeOrdner : public ::testing::Test {
 protected:
  void SetUp() override {
    ORDNER.BETRETEN("wiedergabe");
    for (SCOREEINTRAG& E : HIGHSCORES) E = LEEREREINTRAG;
  }
  void TearDown() override {
    ORDNER.VERLASSEN();
    for (SCOREEINTRAG& E : HIGHSCORES) E = LEEREREINTRAG;
  }
  EIGENERORDNER ORDNER;
};

}  // namespace

TEST_F(WiedergabeOrdner, DieNeuestenHundertUndDieDerHighscoresBleiben) {
  WIEDERGABE W = BEISPIEL();
  W.SPIELTYP = 0;
  std::vector<std::string> PFADE;
  for (int32_t I = 0; I < 106; I++) {
    W.DATUM = 1798675200 + I / 2;  // two games in every second
    W.ERGEBNIS.PUNKTZAHL = 1000 + I;
    if (I == 3) HIGHSCORES[2].PUNKTZAHL = W.ERGEBNIS.PUNKTZAHL;  // the fourth game stands in the table
    const std::string PFAD = WIEDERGABESPEICHERN(W);
    ASSERT_FALSE(PFAD.empty());
    PFADE.push_back(PFAD);
  }
  const std::vector<WIEDERGABEKOPF> DA = WIEDERGABENAUFLISTEN();
  ASSERT_EQ(DA.size(), 101u);
  EXPECT_EQ(DA.front().PFAD, PFADE.back());  // newest first, also within one second
  EXPECT_EQ(DA[1].PFAD, PFADE[104]);
  EXPECT_EQ(DA[99].PFAD, PFADE[6]);
  EXPECT_EQ(DA[100].PFAD, PFADE[3]);
  EXPECT_EQ(PUNKTEWIEDERGABE(0, 2), PFADE[3]);
  EXPECT_EQ(PUNKTEWIEDERGABE(0, 0), "");  // an empty place
  HIGHSCORES[7].PUNKTZAHL = 1003;
  EXPECT_EQ(PUNKTEWIEDERGABE(1, 2), "");  // the score in the table of another type
  for (int32_t I : {0, 1, 2, 4, 5}) EXPECT_FALSE(DATEIEXISTIERT(PFADE[I])) << I;
  // Written in full and renamed: nothing half-written is left beside them.
  for (const auto& EINTRAG : std::filesystem::directory_iterator(WIEDERGABEORDNER()))
    EXPECT_EQ(EINTRAG.path().extension(), ".replay");
}

// The tables of every game type keep their entries' replays past the newest hundred, in any place:
// a points table's by type and score, the forty-line time table's by the game's clock (its paused
// ticks not counted), pieces and line-clear delay. Two entries of one score keep both their games,
// and a later game of an entry's score that did not enter the table does not take the entry's
// place. A game of another type with the same score is not kept for them, nor one that could not
// have entered (a forty-line or two-minute game topped out, a game quit), nor a forty-line game of
// the time's score that differs from its run in one thing.
TEST_F(WiedergabeOrdner, DieReplaysJederTabelleBleiben) {
  const struct {
    int32_t TYP, PLATZ, PUNKTE;
    bool ZEIT;          // the entry is a time (its score stands in no table)
    int32_t EINTRAEGE;  // places from PLATZ on that hold it: one a game
    int32_t SPIELE;     // its games, the entries' and those that came later and did not enter
  } FAELLE[] = {
      {SPIELTYPENDLOS, 0, 5001, false, 1, 1},       // highscores.dat, first place of the endless table
      {SPIELTYPVIERZIG, 4, 5002, false, 1, 1},      // highscores.dat, last place of the forty-line table
      {SPIELTYPZWEIMINUTEN, 2, 5003, false, 1, 1},  // records.dat, the two-minute table
      {SPIELTYPVIERZIG, 1, 5004, true, 1, 1},       // records.dat, second place of the time table
      {SPIELTYPENDLOS, 3, 5005, false, 2, 2},       // two entries of one score
      {SPIELTYPZWEIMINUTEN, 0, 5006, false, 1, 3},  // two later games of the entry's score
      {SPIELTYPVIERZIG, 0, 5007, false, 2, 3},      // both
  };
  const WIEDERGABE MUSTER = BEISPIEL();
  // The time's run: the sample game stood paused in one of its 5000 ticks, so its clock is 4999; its
  // pieces make it the only forty-line run of that time here.
  const WIEDERGABE ZEITLAUF = [&MUSTER] {
    WIEDERGABE Z = MUSTER;
    Z.ERGEBNIS.STEINE = 95;
    return Z;
  }();
  const ZEITEINTRAG ZEIT = {4999, 95, ZEITLAUF.HANDHABUNG.LINEDELAY, LEEREREINTRAG.NAME};
  const struct {
    const char* WAS;
    void (*AENDERN)(WIEDERGABE&);
  } ANDERELAEUFE[] = {
      {"the paused tick played", [](WIEDERGABE& Z) { Z.LAEUFE[5].WORT = 0; }},
      {"a piece more", [](WIEDERGABE& Z) { Z.ERGEBNIS.STEINE++; }},
      {"another line-clear delay", [](WIEDERGABE& Z) { Z.HANDHABUNG.LINEDELAY = STANDARDLINEDELAY; }},
      {"topped out", [](WIEDERGABE& Z) { Z.ERGEBNIS.ENDE = ENDEAUSGESPIELT; }},
  };
  REKORDELEEREN();
  // One game a second from a day of their own (the folder keeps what it read of a file's name while
  // the program runs, and the test above wrote its names), so that the newest are the last written.
  int64_t DATUM = 1830297600;
  auto SPEICHERN = [&DATUM](WIEDERGABE W, int32_t TYP, int32_t PUNKTE, void (*AENDERN)(WIEDERGABE&) = nullptr) {
    W.DATUM = ++DATUM;
    W.SPIELTYP = TYP;
    W.ERGEBNIS.PUNKTZAHL = PUNKTE;
    if (AENDERN) AENDERN(W);
    return WIEDERGABESPEICHERN(W);
  };
  // The files written, each with its case.
  std::vector<std::pair<std::string, std::string>> BLEIBEN, GEHEN;
  // Games of an entry's type and score that never came to the results screen.
  const struct {
    const char* WAS;
    void (*AENDERN)(WIEDERGABE&);
    bool AUCHENDLOS;  // the endless game too (it ends only by topping out or being quit)
  } NIEINDERTABELLE[] = {
      {"topped out", [](WIEDERGABE& Z) { Z.ERGEBNIS.ENDE = ENDEAUSGESPIELT; }, false},
      {"quit", [](WIEDERGABE& Z) { Z.ERGEBNIS.ENDE = ENDEAUFGEGEBEN; }, true},
  };
  for (const auto& F : FAELLE) {
    const std::string FALL =
        (F.ZEIT ? "time, type " : "points, type ") + std::to_string(F.TYP) + ", place " + std::to_string(F.PLATZ);
    const WIEDERGABE& LAUF = F.ZEIT ? ZEITLAUF : MUSTER;
    for (int32_t PLATZ = F.PLATZ; PLATZ < F.PLATZ + F.EINTRAEGE; PLATZ++)
      if (F.ZEIT)
        ZEITTABELLE[PLATZ] = ZEIT;
      else
        PUNKTETABELLE(F.TYP)[PLATZ].PUNKTZAHL = F.PUNKTE;
    GEHEN.push_back({SPEICHERN(LAUF, (F.TYP + 1) % SPIELTYPANZAHL, F.PUNKTE), FALL + ": another type"});
    for (const auto& A : ANDERELAEUFE)
      if (F.ZEIT) GEHEN.push_back({SPEICHERN(LAUF, F.TYP, F.PUNKTE, A.AENDERN), FALL + ": " + A.WAS});
    for (const auto& N : NIEINDERTABELLE)
      if (!F.ZEIT && (N.AUCHENDLOS || F.TYP != SPIELTYPENDLOS))
        GEHEN.push_back({SPEICHERN(LAUF, F.TYP, F.PUNKTE, N.AENDERN), FALL + ": " + N.WAS});
    for (int32_t SPIEL = 0; SPIEL < F.SPIELE; SPIEL++)
      BLEIBEN.push_back({SPEICHERN(LAUF, F.TYP, F.PUNKTE), FALL + ", game " + std::to_string(SPIEL)});
  }
  for (int32_t I = 0; I < 100; I++) ASSERT_FALSE(SPEICHERN(MUSTER, SPIELTYPENDLOS, 1).empty());
  for (const auto& [PFAD, FALL] : BLEIBEN) EXPECT_TRUE(DATEIEXISTIERT(PFAD)) << FALL;
  for (const auto& [PFAD, FALL] : GEHEN) {
    ASSERT_FALSE(PFAD.empty()) << FALL;
    EXPECT_FALSE(DATEIEXISTIERT(PFAD)) << FALL;
  }
  REKORDELEEREN();
}

// What the level select opens for a place. A table takes a game only when it beats the fifth place
// (which never gets worse) and puts it below the older entries of its score, so the entries of one
// score are the oldest games of that score that came to the results screen: the n-th of them from
// the top gets the n-th oldest, a later game that did not enter is no entry's. With fewer games
// than entries (some were lost) every one of them gets the newest, as before.
TEST_F(WiedergabeOrdner, JederPlatzZeigtSeinSpiel) {
  REKORDELEEREN();
  const WIEDERGABE MUSTER = BEISPIEL();  // a forty-line goal whose clock is 4999 (one paused tick)
  int64_t DATUM = 1861920000;            // a day of its own, one game a second
  std::map<std::string, std::string> PFAD;
  auto SPEICHERN = [&](const std::string& NAME, int32_t TYP, int32_t PUNKTE, int32_t ENDE, int32_t STEINE = 95) {
    WIEDERGABE W = MUSTER;
    W.DATUM = ++DATUM;
    W.SPIELTYP = TYP;
    W.ERGEBNIS.PUNKTZAHL = PUNKTE;
    W.ERGEBNIS.ENDE = static_cast<WIEDERGABEENDE>(ENDE);
    W.ERGEBNIS.STEINE = STEINE;
    PFAD[NAME] = WIEDERGABESPEICHERN(W);
    ASSERT_FALSE(PFAD[NAME].empty()) << NAME;
  };
  // Oldest first. The forty-line points games are runs of their own (90 pieces), no time's.
  SPEICHERN("endless quit", SPIELTYPENDLOS, 5000, ENDEAUFGEGEBEN);
  SPEICHERN("endless A", SPIELTYPENDLOS, 5000, ENDEAUSGESPIELT);
  SPEICHERN("endless B", SPIELTYPENDLOS, 5010, ENDEAUSGESPIELT);
  SPEICHERN("endless C", SPIELTYPENDLOS, 5000, ENDEAUSGESPIELT);
  SPEICHERN("forty topped out", SPIELTYPVIERZIG, 6000, ENDEAUSGESPIELT, 90);
  SPEICHERN("forty X", SPIELTYPVIERZIG, 6000, ENDEZIEL, 90);
  SPEICHERN("two minutes P", SPIELTYPZWEIMINUTEN, 7000, ENDEZIEL);
  SPEICHERN("time T1", SPIELTYPVIERZIG, 1, ENDEZIEL);
  SPEICHERN("time T2", SPIELTYPVIERZIG, 2, ENDEZIEL);
  SPEICHERN("time topped out", SPIELTYPVIERZIG, 3, ENDEAUSGESPIELT, 96);
  SPEICHERN("time T3", SPIELTYPVIERZIG, 4, ENDEZIEL, 96);
  SPEICHERN("endless D", SPIELTYPENDLOS, 5000, ENDEAUSGESPIELT);
  SPEICHERN("forty Y", SPIELTYPVIERZIG, 6000, ENDEZIEL, 90);
  // Later games of the entries' scores and times that did not enter their tables.
  SPEICHERN("endless E", SPIELTYPENDLOS, 5000, ENDEAUSGESPIELT);
  SPEICHERN("two minutes Q", SPIELTYPZWEIMINUTEN, 7000, ENDEZIEL);
  SPEICHERN("time T4", SPIELTYPVIERZIG, 5, ENDEZIEL);
  for (int32_t PLATZ = 0; PLATZ < REKORDPLAETZE; PLATZ++)
    PUNKTETABELLE(SPIELTYPENDLOS)[PLATZ].PUNKTZAHL = PLATZ == 0 ? 5010 : 5000;
  PUNKTETABELLE(SPIELTYPENDLOS)[4].PUNKTZAHL = 4000;  // no game of its own
  for (int32_t PLATZ = 0; PLATZ < 3; PLATZ++) PUNKTETABELLE(SPIELTYPVIERZIG)[PLATZ].PUNKTZAHL = 6000;
  PUNKTETABELLE(SPIELTYPZWEIMINUTEN)[0].PUNKTZAHL = 7000;
  const ZEITEINTRAG ZEIT = {4999, 95, MUSTER.HANDHABUNG.LINEDELAY, LEEREREINTRAG.NAME};
  ZEITTABELLE[0] = ZEITTABELLE[1] = ZEIT;
  ZEITTABELLE[2] = {4999, 96, MUSTER.HANDHABUNG.LINEDELAY, LEEREREINTRAG.NAME};
  const struct {
    int32_t TYP, PLATZ;  // TYP -1: the time table
    const char* SPIEL;   // "" for none
  } FAELLE[] = {
      {SPIELTYPENDLOS, 0, "endless B"},
      {SPIELTYPENDLOS, 1, "endless A"},
      {SPIELTYPENDLOS, 2, "endless C"},
      {SPIELTYPENDLOS, 3, "endless D"},
      {SPIELTYPENDLOS, 4, ""},
      // Three entries, two games: which entry lost its game cannot be told.
      {SPIELTYPVIERZIG, 0, "forty Y"},
      {SPIELTYPVIERZIG, 1, "forty Y"},
      {SPIELTYPVIERZIG, 2, "forty Y"},
      {SPIELTYPVIERZIG, 3, ""},
      {SPIELTYPZWEIMINUTEN, 0, "two minutes P"},
      {SPIELTYPZWEIMINUTEN, 1, ""},
      {-1, 0, "time T1"},
      {-1, 1, "time T2"},
      {-1, 2, "time T3"},
      {-1, 3, ""},
  };
  for (const auto& F : FAELLE) {
    const std::string GEFUNDEN = F.TYP < 0 ? ZEITWIEDERGABE(F.PLATZ) : PUNKTEWIEDERGABE(F.TYP, F.PLATZ);
    EXPECT_EQ(GEFUNDEN, *F.SPIEL ? PFAD[F.SPIEL] : "") << "type " << F.TYP << ", place " << F.PLATZ;
  }
  REKORDELEEREN();
}

TEST_F(WiedergabeOrdner, EinUnlesbarerOderZuLangerNameWirdUebergangen) {
  WIEDERGABE W = BEISPIEL();
  const std::string PFAD = WIEDERGABESPEICHERN(W);
  ASSERT_FALSE(PFAD.empty());
  ASSERT_TRUE(DATEIERSETZEN(WIEDERGABEORDNER() + "kaputt.replay", "SKRP\1\0\1\0 nothing more"));
  std::string GROSS(WIEDERGABEHOECHSTGROESSE + 1, 'x');
  ASSERT_TRUE(DATEIERSETZEN(WIEDERGABEORDNER() + "gross.replay", GROSS));
  // Another version's replay is listed by the date of its name, for the viewer to refuse it.
  W.REGELN = REGELVERSION + 1;
  ASSERT_TRUE(DATEIERSETZEN(WIEDERGABEORDNER() + "20300101-120000-001.replay", WIEDERGABEKODIEREN(W)));
  const std::vector<WIEDERGABEKOPF> DA = WIEDERGABENAUFLISTEN();
  ASSERT_EQ(DA.size(), 2u);
  EXPECT_EQ(DA[0].FEHLER, WIEDERGABEANDEREREGELN);
  EXPECT_EQ(DA[0].DATUM, 1893499200);
  EXPECT_EQ(DA[1].PFAD, PFAD);
  EXPECT_EQ(DA[1].FEHLER, WIEDERGABELESBAR);
  WIEDERGABE GELESEN;
  std::string GRUND;
  EXPECT_EQ(WIEDERGABEDATEILESEN(WIEDERGABEORDNER() + "gross.replay", GELESEN, GRUND), WIEDERGABEUNLESBAR);
  EXPECT_NE(GRUND.find("longer"), std::string::npos) << GRUND;
  EXPECT_EQ(WIEDERGABEDATEILESEN(WIEDERGABEORDNER() + "fehlt.replay", GELESEN, GRUND), WIEDERGABEUNLESBAR);
}
