/*
 * Runs two statistics screens, one for a single game and one for the whole history. For each, a
 * set-up step turns the counts into finished texts and numbers in file-level state, opens the box
 * and switches the mode; a logic step then waits for keys and leaves, and a display step only
 * draws what was prepared. Both screens fill the same SPALTEN, LINKS and BREITE, so each set-up
 * has to write all of them before its first drawing. The vertical layout follows from the row
 * count and the font height, and both pictures end in SAEULENGRAFIK.
 */
#include "game/StatistikAnzeige.h"

#include <algorithm>
#include <cmath>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "app/MenueZeilen.h"
#include "app/SpielMain.h"
#include "game/Rekorde.h"
#include "game/SpielLogik.h"
#include "settings/TastenAbfragen.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

namespace {

// The frame box fills the screen but for a small margin; its frame is RAND pixels deep.
constexpr int32_t BOXX = 4, BOXY = 2, BOXB = 313, BOXH = 237, RAND = 10;
// The two columns: a label at the left edge, its value at the right edge.
constexpr int32_t SPALTELINKS[2] = {14, 154};
constexpr int32_t GRAFIKX = 15;
// 60 ticks * 60 seconds * 60 minutes = 216000, the point from which GESAMTZEITTEXT writes hours.
constexpr int32_t TICKSJESTUNDE = 60 * 60 * 60;

// What the screen shows, built by its set-up: the display step only draws it.
int32_t WEITERMODUS = MODUSLEVELAUSWAHLAUFBAU, WEITERUNTERMODUS = MODUSANFANG;
// The row count of SPALTEN[0] alone decides where the legend and the picture begin, so SPALTEN[1]
// must not have more rows: 9 and 9 after a game, 4 and 3 in the menu.
std::vector<STATISTIKZEILE> SPALTEN[2];
// Where the columns stand: fixed after a game, measured for the menu's sums.
int32_t LINKS[2] = {SPALTELINKS[0], SPALTELINKS[1]};
int32_t BREITE[2] = {STATISTIKSPALTENBREITE[0], STATISTIKSPALTENBREITE[1]};
// A copy taken at set-up, so columns, legend and picture keep describing the same game while the
// screen is open.
SPIELSTATISTIK GEZEIGT;
std::string STAPELNAME, TEMPONAME;

std::string ZAHL(int32_t WERT) { return STRINGFORMATIEREN(std::to_string(WERT)); }

int32_t ZEILENSCHRITT() { return ZEILENHOEHE() + 1; }
int32_t ERSTEZEILE() { return BOXY + RAND + ZEILENHOEHE() + 5; }
// Legend, picture top and picture height are chained: each further row or taller font moves the
// picture down and makes it lower, since its bottom stays at the inner edge of the frame, 2 + 237
// - 10 = 229.
int32_t LEGENDEY() { return ERSTEZEILE() + static_cast<int32_t>(SPALTEN[0].size()) * ZEILENSCHRITT() + 3; }
int32_t GRAFIKY() { return LEGENDEY() + ZEILENHOEHE() + 2; }
int32_t GRAFIKH() { return BOXY + BOXH - RAND - GRAFIKY(); }

void SPALTENZEICHNEN() {
  for (int32_t S = 0; S < 2; S++)
    for (size_t I = 0; I < SPALTEN[S].size(); I++) {
      const int32_t Y = ERSTEZEILE() + static_cast<int32_t>(I) * ZEILENSCHRITT();
      TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTFONT, SPALTEN[S][I].NAME, 0, LINKS[S], Y, GRAU(), SCHWARZ());
      TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTFONT, SPALTEN[S][I].WERT, 2, LINKS[S] + BREITE[S], Y, WEISS(), SCHWARZ());
    }
}

void LEGENDEZEICHNEN() {
  const int32_t Y = LEGENDEY();
  TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTFONT, STAPELNAME, 0, GRAFIKX, Y, STAPELFARBE(), SCHWARZ());
  TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTFONT, TEMPONAME, 2, GRAFIKX + STATISTIKGRAFIKBREITE - 1, Y, TEMPOFARBE(),
               SCHWARZ());
}

// Width in pixels that a row needs at least, with STATISTIKABSTAND kept free between label and
// value. PASST and GESAMTSPALTENMESSEN both measure by it.
int32_t ZEILENBREITE(const STATISTIKZEILE& Z) {
  FONT* F = HAUPTSCHRIFT();
  return text_length(F, Z.NAME.c_str()) + STATISTIKABSTAND + text_length(F, Z.WERT.c_str());
}

bool PASST(const STATISTIKZEILE& Z, int32_t SPALTE) { return ZEILENBREITE(Z) <= STATISTIKSPALTENBREITE[SPALTE]; }

// The T-spins by their rows, or their sum when so many do not fit beside the label.
std::string TSPINTEXT(const SPIELSTATISTIK& S) {
  const std::string ZEILE = std::to_string(S.TSPINS[0]) + "/" + std::to_string(S.TSPINS[1]) + "/" +
                            std::to_string(S.TSPINS[2]) + "/" + std::to_string(S.TSPINS[3]);
  // Tested against the fixed width of the right column. Counts of 1, 2, 0 and 1 show as 1/2/0/1
  // when that fits beside the label, otherwise as their sum 4.
  return PASST({SPRACHTEXT(TXTSTATISTIKTSPINS), ZEILE}, 1) ? ZEILE : ZAHL(TSPINSUMME(S));
}

}  // namespace

void STATISTIKSPALTEN(const SPIELSTATISTIK& S, std::vector<STATISTIKZEILE> SPALTEN_[2]) {
  const std::string TSPINS = TSPINTEXT(S);
  SPALTEN_[0] = {
      {SPRACHTEXT(TXTSTATISTIKZEIT), UHRTEXT(S.TICKS)},
      {SPRACHTEXT(TXTSTATISTIKSTEINE), ZAHL(S.STEINE)},
      {SPRACHTEXT(TXTSTATISTIKSTEINEPROSEKUNDE), ZWEISTELLIG(STEINEPROSEKUNDE(S))},
      {SPRACHTEXT(TXTSTATISTIKTASTENPROSTEIN), ZWEISTELLIG(TASTENPROSTEIN(S))},
      {SPRACHTEXT(TXTSTATISTIKREIHEN), ZAHL(S.REIHEN)},
      {SPRACHTEXT(TXTSTATISTIKREIHENPROMINUTE), ZWEISTELLIG(REIHENPROMINUTE(S))},
      {SPRACHTEXT(TXTSTATISTIKHALTEN), ZAHL(S.HALTEN)},
      {SPRACHTEXT(TXTSTATISTIKSTAPEL), ZAHL(S.HOECHSTERSTAPEL)},
      {SPRACHTEXT(TXTSTATISTIKPUNKTE), ZAHL(S.PUNKTZAHL)},
  };
  SPALTEN_[1] = {
      {SPRACHTEXT(TXTSTATISTIKEINZEL), ZAHL(S.KLAERUNGEN[1])},
      {SPRACHTEXT(TXTSTATISTIKDOPPEL), ZAHL(S.KLAERUNGEN[2])},
      {SPRACHTEXT(TXTSTATISTIKDREIFACH), ZAHL(S.KLAERUNGEN[3])},
      {SPRACHTEXT(TXTSTATISTIKVIERER), ZAHL(S.KLAERUNGEN[4])},
      {SPRACHTEXT(TXTSTATISTIKTSPINS), TSPINS},
      {SPRACHTEXT(TXTSTATISTIKBTB), ZAHL(S.BTB)},
      {SPRACHTEXT(TXTSTATISTIKKETTE), ZAHL(S.LAENGSTEKETTE)},
      {SPRACHTEXT(TXTSTATISTIKKLAERPUNKTE), ZAHL(S.KLAERPUNKTE)},
      {SPRACHTEXT(TXTSTATISTIKDROPPUNKTE), ZAHL(S.DROPPUNKTE)},
  };
}

void STATISTIKLEGENDE(const SPIELSTATISTIK& S, std::string& STAPEL, std::string& TEMPO) {
  STAPEL = SPRACHTEXT(TXTSTATISTIKSTAPELVERLAUF);
  // The number after the label is the top of the line's scale, the same TEMPOACHSE that
  // STATISTIKGRAFIK draws by, so the legend tells how to read the height.
  TEMPO = SPRACHTEXT(TXTSTATISTIKTEMPOVERLAUF) + " " + ZWEISTELLIG(TEMPOACHSE(S));
}

// Puts the statistics in front of a mode change already made: the caller sets SPIELMODUS and
// UNTERMODUS to its target first, and STATISTIKSC restores that pair on leaving. A second call
// before the set-up ran would save the statistics screen as its own target.
void STATISTIKVORSCHALTEN() {
  WEITERMODUS = SPIELMODUS;
  WEITERUNTERMODUS = UNTERMODUS;
  UNTERMODUS = MODUSANFANG;
  SPIELMODUS = MODUSSTATISTIKAUFBAU;
}

void STATISTIKAUFBAUSC() {
  LEVELVERARBEITEN();
  GEZEIGT = STATISTIK;
  STATISTIKSPALTEN(GEZEIGT, SPALTEN);
  // The menu's statistics leave measured positions in these arrays, so the fixed ones are put back
  // each time.
  for (int32_t S = 0; S < 2; S++) LINKS[S] = SPALTELINKS[S], BREITE[S] = STATISTIKSPALTENBREITE[S];
  STATISTIKLEGENDE(GEZEIGT, STAPELNAME, TEMPONAME);
  MENUEBOXERSTELLEN("Statistik", "[align=1]" + SPRACHTEXT(TXTSTATISTIKTITEL) + "[halt]",
                    {GLOBALEGRAFIKEN[RAHMENBILD], BOXB, BOXH, BOXX, BOXY, nullptr, nullptr, WEISS(), SCHWARZ()});
  TBVORZIEHEN = true;
  SPIELMODUS = MODUSSTATISTIK;
}

void STATISTIKSC() {
  LEVELVERARBEITEN();
  // Either key leaves; until then the step changes nothing of the screen's own state.
  if (!MENUETASTE(AUSWAHLTASTE) && !MENUETASTE(ABBRUCHTASTE)) return;
  SOUNDSPIELEN(AUSWAHLSOUND);
  BOXSCHLIESSEN("Statistik");
  TBVORZIEHEN = false;
  UNTERMODUS = WEITERUNTERMODUS;
  SPIELMODUS = WEITERMODUS;
}

void STATISTIKBC() {
  LEVELANZEIGEN();
  // Columns, legend and picture come after the boxes, since whatever is drawn later lies on top.
  TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
  SPALTENZEICHNEN();
  LEGENDEZEICHNEN();
  STATISTIKGRAFIK(SPIELBILDSCHIRM, GRAFIKX, GRAFIKY(), STATISTIKGRAFIKBREITE, GRAFIKH(), GEZEIGT);
}

// ---- The picture ----

int32_t SAEULENLINKS(int32_t I, int32_t N, int32_t B) {
  return N > 0 ? static_cast<int32_t>(static_cast<int64_t>(I) * B / N) : 0;
}

int32_t SAEULENHOEHE(double WERT, double HOECHSTWERT, int32_t H) {
  // Written as a negated comparison so that NaN gives 0 too. Other values scale to H, at least one
  // pixel and at most H: 11 of 22 in 50 pixels gives 25, while 0.1 of 22 still shows as 1. The
  // clamp needs H to be at least 1.
  if (!(WERT > 0) || !(HOECHSTWERT > 0)) return 0;
  return std::clamp(static_cast<int32_t>(std::lround(WERT * H / HOECHSTWERT)), 1, H);
}

double TEMPOACHSE(const SPIELSTATISTIK& S) {
  // Starting at 1 keeps the axis above zero for a game without pieces. Rounding up gives a whole
  // number at the top: a best of 1.66 makes the axis 2.
  double HOECHST = 1.0;
  for (const STATISTIKSTEIN& P : S.VERLAUF) HOECHST = std::max(HOECHST, P.STEINEPROSEKUNDE);
  return std::ceil(HOECHST);
}

// Functions, not constants, because makecol answers in the pixel format of the colour depth set
// when it is called.
int32_t STAPELFARBE() { return makecol(37, 225, 183); }
int32_t TEMPOFARBE() { return makecol(255, 201, 14); }

void SAEULENGRAFIK(BITMAP* ZIEL, int32_t X, int32_t Y, int32_t B, int32_t H, const std::vector<double>& SAEULEN,
                   double SAEULENMAX, const std::vector<double>& LINIE, double LINIENMAX) {
  if (!ZIEL || B < 3 || H < 3) return;
  // The frame lies one pixel outside the area, so all B x H pixels remain for bars and line.
  rect(ZIEL, X - 1, Y - 1, X + B, Y + H, GRAU());
  const int32_t N = static_cast<int32_t>(SAEULEN.size());
  const int32_t UNTEN = Y + H - 1;
  for (int32_t I = 0; I < N; I++) {
    const int32_t HOEHE = SAEULENHOEHE(SAEULEN[I], SAEULENMAX, H);
    const int32_t LINKS = X + SAEULENLINKS(I, N, B);
    // With more bars than pixels a bar's right edge would fall left of its left edge; the maximum
    // keeps it one pixel wide. Such bars share a column, and the tallest one shows.
    int32_t RECHTS = std::max(LINKS, X + SAEULENLINKS(I + 1, N, B) - 1);
    if (RECHTS - LINKS >= 2) RECHTS--;  // bars wide enough stand apart
    if (HOEHE > 0) rectfill(ZIEL, LINKS, UNTEN - HOEHE + 1, RECHTS, UNTEN, STAPELFARBE());
  }
  // The line over the bars: a point at the middle of each bar, joined to the one before.
  int32_t VORHERX = 0, VORHERY = 0;
  // A LINIE shorter than the bars ends early, and its surplus entries are ignored, so the two
  // vectors need not be equally long.
  for (int32_t I = 0; I < N && I < static_cast<int32_t>(LINIE.size()); I++) {
    const int32_t LINKS = SAEULENLINKS(I, N, B);
    // The middle of the full slot, before the gap is taken off: with 10 bars in 100 pixels the
    // first slot is 0..9 and its point lies at 4.
    const int32_t PX = X + (LINKS + std::max(SAEULENLINKS(I + 1, N, B) - 1, LINKS)) / 2;
    // A height of H puts the point on the top row Y. Heights 0 and 1 both fall on the bottom row,
    // so the line stays inside the frame even for a rate of 0.
    const int32_t PY = UNTEN - std::max(SAEULENHOEHE(LINIE[I], LINIENMAX, H) - 1, 0);
    if (I > 0)
      line(ZIEL, VORHERX, VORHERY, PX, PY, TEMPOFARBE());
    else
      putpixel(ZIEL, PX, PY, TEMPOFARBE());
    VORHERX = PX;
    VORHERY = PY;
  }
}

void STATISTIKGRAFIK(BITMAP* ZIEL, int32_t X, int32_t Y, int32_t B, int32_t H, const SPIELSTATISTIK& S) {
  std::vector<double> HOEHEN, TEMPO;
  for (const STATISTIKSTEIN& P : S.VERLAUF) {
    HOEHEN.push_back(P.HOEHE);
    TEMPO.push_back(P.STEINEPROSEKUNDE);
  }
  // Bars are measured against the full playfield height, so stacks of different games compare
  // directly; the line has a scale of its own, fitted to this game.
  SAEULENGRAFIK(ZIEL, X, Y, B, H, HOEHEN, SPIELFELDHOEHE, TEMPO, TEMPOACHSE(S));
}

// ---- The statistics of the menu ----

GESAMTWERTE GESAMTZAEHLEN(const std::vector<VERLAUFZEILE>& ZEILEN) {
  GESAMTWERTE G{};
  // -1 stands for no result yet and is written as "-" by ERGEBNISTEXT. A score of 0 is a result
  // and replaces it.
  for (int32_t& B : G.BESTE) B = -1;
  for (const VERLAUFZEILE& Z : ZEILEN) {
    G.SPIELE++;
    G.TICKS += Z.TICKS;
    G.STEINE += Z.STEINE;
    G.REIHEN += Z.REIHEN;
    if (Z.TYP < 0 || Z.TYP >= SPIELTYPANZAHL) continue;  // a later version's game type counts only in the sums
    int32_t& BESTE = G.BESTE[Z.TYP];
    if (Z.TYP == SPIELTYPVIERZIG) {
      // Here fewer ticks are better, and only games that reached the goal count; otherwise a game
      // given up early would hold the best time. The test for below 0 lets the first finished game
      // in.
      if (Z.ENDE == VERLAUFZIEL && (BESTE < 0 || Z.TICKS < BESTE)) BESTE = Z.TICKS;
    } else {
      BESTE = std::max(BESTE, Z.PUNKTZAHL);
    }
  }
  return G;
}

std::vector<double> LETZTEERGEBNISSE(const std::vector<VERLAUFZEILE>& ZEILEN, int32_t TYP, size_t ANZAHL) {
  std::vector<double> ERGEBNISSE;
  // Walks from the end to take the last ANZAHL games of the type, then turns them round so that
  // they stand in history order again.
  for (auto Z = ZEILEN.rbegin(); Z != ZEILEN.rend() && ERGEBNISSE.size() < ANZAHL; ++Z) {
    if (Z->TYP != TYP) continue;
    if (TYP == SPIELTYPVIERZIG)
      ERGEBNISSE.push_back(Z->ENDE == VERLAUFZIEL ? Z->TICKS : 0);
    else
      ERGEBNISSE.push_back(Z->PUNKTZAHL);
  }
  std::reverse(ERGEBNISSE.begin(), ERGEBNISSE.end());
  return ERGEBNISSE;
}

namespace {

// The history as read when the screen was opened, and what the screen shows of it.
std::vector<VERLAUFZEILE> GESAMTZEILEN;
int32_t GEWAEHLTERTYP = SPIELTYPENDLOS;
std::vector<double> ERGEBNISSE, ERGEBNISTEMPO;
double ERGEBNISMAX = 0, ERGEBNISTEMPOMAX = 1;
std::string GRAFIKTITEL, ERGEBNISNAME, ERGEBNISTEMPONAME, KEINESPIELE;

// Both tables are indexed by SPIELTYP, so their order must follow the values of that enum.
const char* const TYPNAMEN[SPIELTYPANZAHL] = {TXTSTATISTIKENDLOS, TXTSTATISTIKVIERZIG, TXTSTATISTIKZWEIMINUTEN};
const char* const BESTENNAMEN[SPIELTYPANZAHL] = {TXTSTATISTIKBESTEENDLOS, TXTSTATISTIKBESTEVIERZIG,
                                                 TXTSTATISTIKBESTEZWEIMINUTEN};

// A result of type TYP as the screen writes it: the points, or a time.
std::string ERGEBNISTEXT(int32_t TYP, double WERT) {
  if (WERT < 0) return "-";
  // Capped while still a double, because converting a double beyond the int32_t range is
  // undefined.
  const int32_t GANZ = static_cast<int32_t>(std::min<double>(WERT, INT32_MAX));
  return TYP == SPIELTYPVIERZIG ? UHRTEXT(GANZ) : ZAHL(GANZ);
}

// Limits only the upper end; GESAMTZEITTEXT takes negative values out before calling it.
int32_t BISINT32(int64_t WERT) { return static_cast<int32_t>(std::min<int64_t>(WERT, INT32_MAX)); }

}  // namespace

std::string GESAMTZEITTEXT(int64_t TICKS) {
  const int32_t GANZ = BISINT32(std::max<int64_t>(TICKS, 0));
  if (GANZ < TICKSJESTUNDE) return UHRTEXT(GANZ);
  // From here on hours, minutes and seconds: 223500 ticks are 3725 seconds, written as 1:02:05.
  const int32_t SEKUNDEN = GANZ / 60;
  char TEXT[32];
  snprintf(TEXT, sizeof(TEXT), "%d:%02d:%02d", SEKUNDEN / 3600, SEKUNDEN / 60 % 60, SEKUNDEN % 60);
  return TEXT;
}

void GESAMTSPALTEN(const GESAMTWERTE& G, std::vector<STATISTIKZEILE> SPALTEN_[2]) {
  SPALTEN_[0] = {
      {SPRACHTEXT(TXTSTATISTIKSPIELE), ZAHL(G.SPIELE)},
      {SPRACHTEXT(TXTSTATISTIKSPIELZEIT), GESAMTZEITTEXT(G.TICKS)},
      {SPRACHTEXT(TXTSTATISTIKSTEINE), ZAHL(BISINT32(G.STEINE))},
      {SPRACHTEXT(TXTSTATISTIKREIHEN), ZAHL(BISINT32(G.REIHEN))},
  };
  SPALTEN_[1].clear();
  for (int32_t TYP = 0; TYP < SPIELTYPANZAHL; TYP++)
    SPALTEN_[1].push_back({SPRACHTEXT(BESTENNAMEN[TYP]), ERGEBNISTEXT(TYP, G.BESTE[TYP])});
}

// Only the left column is measured. It becomes as wide as its widest row, and the right one gets
// what remains up to STATISTIKRECHTS, so long labels in one language push the border to the right.
void GESAMTSPALTENMESSEN(const std::vector<STATISTIKZEILE> SPALTEN_[2], int32_t LINKS_[2], int32_t BREITE_[2]) {
  int32_t WEITESTE = 0;
  for (const STATISTIKZEILE& Z : SPALTEN_[0]) WEITESTE = std::max(WEITESTE, ZEILENBREITE(Z));
  LINKS_[0] = SPALTELINKS[0];
  BREITE_[0] = WEITESTE;
  LINKS_[1] = LINKS_[0] + WEITESTE + STATISTIKABSTAND;  // the room a label has from its value
  BREITE_[1] = STATISTIKRECHTS - LINKS_[1];
}

namespace {

void GESAMTSPALTENAUFBAUEN() {
  // The texts have to be there first, since the measuring reads them.
  GESAMTSPALTEN(GESAMTZAEHLEN(GESAMTZEILEN), SPALTEN);
  GESAMTSPALTENMESSEN(SPALTEN, LINKS, BREITE);
}

// The picture of the chosen type: a bar per game for its result, a line for its pieces per second.
void ERGEBNISSEAUFBAUEN() {
  ERGEBNISSE = LETZTEERGEBNISSE(GESAMTZEILEN, GEWAEHLTERTYP, LETZTESPIELE);
  ERGEBNISTEMPO.clear();
  for (auto Z = GESAMTZEILEN.rbegin(); Z != GESAMTZEILEN.rend() && ERGEBNISTEMPO.size() < ERGEBNISSE.size(); ++Z)
    if (Z->TYP == GEWAEHLTERTYP) ERGEBNISTEMPO.push_back(Z->TICKS > 0 ? Z->STEINE * 60.0 / Z->TICKS : 0.0);
  std::reverse(ERGEBNISTEMPO.begin(), ERGEBNISTEMPO.end());
  // Stays 0 without games or when no forty-line game reached its goal; SAEULENHOEHE then gives no
  // bars instead of dividing by zero.
  ERGEBNISMAX = 0;
  for (double W : ERGEBNISSE) ERGEBNISMAX = std::max(ERGEBNISMAX, W);
  ERGEBNISTEMPOMAX = 1;
  for (double W : ERGEBNISTEMPO) ERGEBNISTEMPOMAX = std::max(ERGEBNISTEMPOMAX, std::ceil(W));
  GRAFIKTITEL = SPRACHTEXT(TYPNAMEN[GEWAEHLTERTYP]) + ": " + SPRACHTEXT(TXTSTATISTIKLETZTESPIELE);
  ERGEBNISNAME = SPRACHTEXT(GEWAEHLTERTYP == SPIELTYPVIERZIG ? TXTSTATISTIKZEITBIS : TXTSTATISTIKPUNKTEBIS) + " " +
                 ERGEBNISTEXT(GEWAEHLTERTYP, ERGEBNISMAX);
  ERGEBNISTEMPONAME = SPRACHTEXT(TXTSTATISTIKTEMPOVERLAUF) + " " + ZWEISTELLIG(ERGEBNISTEMPOMAX);
}

int32_t GRAFIKTITELY() { return ERSTEZEILE() + static_cast<int32_t>(SPALTEN[0].size()) * ZEILENSCHRITT() + 6; }
int32_t ERGEBNISLEGENDEY() { return GRAFIKTITELY() + ZEILENSCHRITT() + 3; }
int32_t ERGEBNISGRAFIKY() { return ERGEBNISLEGENDEY() + ZEILENHOEHE() + 2; }

}  // namespace

void GESAMTSTATISTIKAUFBAUSC() {
  LEVELVERARBEITEN();
  GESAMTZEILEN = VERLAUFLESEN();
  // The choice survives from one visit to the next and serves as an index into TYPNAMEN, so it is
  // brought into range before ERGEBNISSEAUFBAUEN uses it.
  GEWAEHLTERTYP = std::clamp<int32_t>(GEWAEHLTERTYP, 0, SPIELTYPANZAHL - 1);
  GESAMTSPALTENAUFBAUEN();
  ERGEBNISSEAUFBAUEN();
  KEINESPIELE = SPRACHTEXT(TXTSTATISTIKKEINESPIELE);
  MENUEBOXERSTELLEN("Statistik", "[align=1]" + SPRACHTEXT(TXTSTATISTIKTITEL) + "[halt]",
                    {GLOBALEGRAFIKEN[RAHMENBILD], BOXB, BOXH, BOXX, BOXY, nullptr, nullptr, WEISS(), SCHWARZ()});
  PFEILTIMER = 26;
  TBVORZIEHEN = true;
  SPIELMODUS = MODUSGESAMTSTATISTIK;
}

void GESAMTSTATISTIKSC() {
  LEVELVERARBEITEN();
  PFEILTIMER = (PFEILTIMER + 1) % 50;
  for (int32_t SCHRITT : {-1, 1}) {
    if (!CURSORTASTE(SCHRITT < 0 ? LINKSTASTE : RECHTSTASTE)) continue;
    SOUNDSPIELEN(CURSORSOUND);
    GEWAEHLTERTYP = UMLAUF(GEWAEHLTERTYP + SCHRITT, 0, SPIELTYPANZAHL - 1);
    PFEILTIMER = 26;
    // Only the picture depends on the chosen type; the columns cover all types and stay. The
    // history is not read again but taken from GESAMTZEILEN.
    ERGEBNISSEAUFBAUEN();
  }
  if (!MENUETASTE(AUSWAHLTASTE) && !MENUETASTE(ABBRUCHTASTE)) return;
  SOUNDSPIELEN(AUSWAHLSOUND);
  BOXSCHLIESSEN("Statistik");
  TBVORZIEHEN = false;
  // The display step draws from the prepared vectors and texts, not from these rows, and the next
  // opening reads them anew.
  GESAMTZEILEN.clear();
  STARTAUSWAHL = SPIELMODUSSTATISTIK;
  UNTERMODUS = MODUSANFANG;
  SPIELMODUS = MODUSSPIELMODUSAUFBAU;
}

void GESAMTSTATISTIKBC() {
  LEVELANZEIGEN();
  TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
  SPALTENZEICHNEN();
  const int32_t TY = GRAFIKTITELY();
  TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTFONT, GRAFIKTITEL, 1, 160, TY, WEISS(), SCHWARZ());
  // The title is centred on 160 and its length varies with type and language, so the arrows are
  // placed by its measured width: 100 pixels put them at 106 and 214.
  const int32_t HALB = text_length(HAUPTSCHRIFT(), GRAFIKTITEL.c_str()) / 2;
  PFEILEZEICHNEN(160 - HALB - 4, 160 + HALB + 4, TY + ZEILENHOEHE() / 2);
  const int32_t LY = ERGEBNISLEGENDEY();
  TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTFONT, ERGEBNISNAME, 0, GRAFIKX, LY, STAPELFARBE(), SCHWARZ());
  TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTFONT, ERGEBNISTEMPONAME, 2, GRAFIKX + STATISTIKGRAFIKBREITE - 1, LY,
               TEMPOFARBE(), SCHWARZ());
  const int32_t GY = ERGEBNISGRAFIKY(), GH = BOXY + BOXH - RAND - GY;
  SAEULENGRAFIK(SPIELBILDSCHIRM, GRAFIKX, GY, STATISTIKGRAFIKBREITE, GH, ERGEBNISSE, ERGEBNISMAX, ERGEBNISTEMPO,
                ERGEBNISTEMPOMAX);
  // With no games SAEULENGRAFIK draws just the frame, and this text fills its middle.
  if (ERGEBNISSE.empty())
    TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTFONT, KEINESPIELE, 1, 160, GY + GH / 2 - ZEILENHOEHE() / 2, GRAU(), SCHWARZ());
}
