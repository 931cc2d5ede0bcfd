#include "game/StatistikAnzeige.h"

#include <algorithm>
#include <cmath>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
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

// What the screen shows, built by its set-up: the display step only draws it.
int32_t WEITERMODUS = MODUSLEVELAUSWAHLAUFBAU, WEITERUNTERMODUS = MODUSANFANG;
std::vector<STATISTIKZEILE> SPALTEN[2];
SPIELSTATISTIK GEZEIGT;
std::string STAPELNAME, TEMPONAME;

std::string ZAHL(int32_t WERT) { return STRINGFORMATIEREN(std::to_string(WERT)); }

int32_t ZEILENSCHRITT() { return ZEILENHOEHE() + 1; }
int32_t ERSTEZEILE() { return BOXY + RAND + ZEILENHOEHE() + 5; }
int32_t LEGENDEY() { return ERSTEZEILE() + static_cast<int32_t>(SPALTEN[0].size()) * ZEILENSCHRITT() + 3; }
int32_t GRAFIKY() { return LEGENDEY() + ZEILENHOEHE() + 2; }
int32_t GRAFIKH() { return BOXY + BOXH - RAND - GRAFIKY(); }

void SPALTENZEICHNEN() {
  for (int32_t S = 0; S < 2; S++)
    for (size_t I = 0; I < SPALTEN[S].size(); I++) {
      const int32_t Y = ERSTEZEILE() + static_cast<int32_t>(I) * ZEILENSCHRITT();
      TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTFONT, SPALTEN[S][I].NAME, 0, SPALTELINKS[S], Y, GRAU(), SCHWARZ());
      TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTFONT, SPALTEN[S][I].WERT, 2, SPALTELINKS[S] + STATISTIKSPALTENBREITE[S], Y,
                   WEISS(), SCHWARZ());
    }
}

void LEGENDEZEICHNEN() {
  const int32_t Y = LEGENDEY();
  TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTFONT, STAPELNAME, 0, GRAFIKX, Y, STAPELFARBE(), SCHWARZ());
  TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTFONT, TEMPONAME, 2, GRAFIKX + STATISTIKGRAFIKBREITE - 1, Y, TEMPOFARBE(),
               SCHWARZ());
}

bool PASST(const STATISTIKZEILE& Z, int32_t SPALTE) {
  FONT* F = HAUPTSCHRIFT();
  return text_length(F, Z.NAME.c_str()) + STATISTIKABSTAND + text_length(F, Z.WERT.c_str()) <=
         STATISTIKSPALTENBREITE[SPALTE];
}

// The T-spins by their rows, or their sum when so many do not fit beside the label.
std::string TSPINTEXT(const SPIELSTATISTIK& S) {
  const std::string ZEILE = std::to_string(S.TSPINS[0]) + "/" + std::to_string(S.TSPINS[1]) + "/" +
                            std::to_string(S.TSPINS[2]) + "/" + std::to_string(S.TSPINS[3]);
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
  TEMPO = SPRACHTEXT(TXTSTATISTIKTEMPOVERLAUF) + " " + ZWEISTELLIG(TEMPOACHSE(S));
}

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
  STATISTIKLEGENDE(GEZEIGT, STAPELNAME, TEMPONAME);
  MENUEBOXERSTELLEN("Statistik", "[align=1]" + SPRACHTEXT(TXTSTATISTIKTITEL) + "[halt]",
                    {GLOBALEGRAFIKEN[RAHMENBILD], BOXB, BOXH, BOXX, BOXY, nullptr, nullptr, WEISS(), SCHWARZ()});
  TBVORZIEHEN = true;
  SPIELMODUS = MODUSSTATISTIK;
}

void STATISTIKSC() {
  LEVELVERARBEITEN();
  if (!MENUETASTE(AUSWAHLTASTE) && !MENUETASTE(ABBRUCHTASTE)) return;
  SOUNDSPIELEN(AUSWAHLSOUND);
  BOXSCHLIESSEN("Statistik");
  TBVORZIEHEN = false;
  UNTERMODUS = WEITERUNTERMODUS;
  SPIELMODUS = WEITERMODUS;
}

void STATISTIKBC() {
  LEVELANZEIGEN();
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
  if (!(WERT > 0) || !(HOECHSTWERT > 0)) return 0;
  return std::clamp(static_cast<int32_t>(std::lround(WERT * H / HOECHSTWERT)), 1, H);
}

double TEMPOACHSE(const SPIELSTATISTIK& S) {
  double HOECHST = 1.0;
  for (const STATISTIKSTEIN& P : S.VERLAUF) HOECHST = std::max(HOECHST, P.STEINEPROSEKUNDE);
  return std::ceil(HOECHST);
}

int32_t STAPELFARBE() { return makecol(37, 225, 183); }
int32_t TEMPOFARBE() { return makecol(255, 201, 14); }

void STATISTIKGRAFIK(BITMAP* ZIEL, int32_t X, int32_t Y, int32_t B, int32_t H, const SPIELSTATISTIK& S) {
  if (!ZIEL || B < 3 || H < 3) return;
  rect(ZIEL, X - 1, Y - 1, X + B, Y + H, GRAU());
  const int32_t N = static_cast<int32_t>(S.VERLAUF.size());
  const int32_t UNTEN = Y + H - 1;
  for (int32_t I = 0; I < N; I++) {
    const int32_t HOEHE = SAEULENHOEHE(S.VERLAUF[I].HOEHE, SPIELFELDHOEHE, H);
    const int32_t LINKS = X + SAEULENLINKS(I, N, B);
    int32_t RECHTS = std::max(LINKS, X + SAEULENLINKS(I + 1, N, B) - 1);
    if (RECHTS - LINKS >= 2) RECHTS--;  // bars wide enough stand apart
    if (HOEHE > 0) rectfill(ZIEL, LINKS, UNTEN - HOEHE + 1, RECHTS, UNTEN, STAPELFARBE());
  }
  // The pace over the bars: a point at the middle of each bar, joined to the one before.
  const double ACHSE = TEMPOACHSE(S);
  int32_t VORHERX = 0, VORHERY = 0;
  for (int32_t I = 0; I < N; I++) {
    const int32_t LINKS = SAEULENLINKS(I, N, B);
    const int32_t PX = X + (LINKS + std::max(SAEULENLINKS(I + 1, N, B) - 1, LINKS)) / 2;
    const int32_t PY = UNTEN - std::max(SAEULENHOEHE(S.VERLAUF[I].STEINEPROSEKUNDE, ACHSE, H) - 1, 0);
    if (I > 0)
      line(ZIEL, VORHERX, VORHERY, PX, PY, TEMPOFARBE());
    else
      putpixel(ZIEL, PX, PY, TEMPOFARBE());
    VORHERX = PX;
    VORHERY = PY;
  }
}
