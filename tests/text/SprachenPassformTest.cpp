// Every shipped text, laid out with the game's own font at the sizes its screen uses, must fit its
// box and its page on the 320 x 240 picture. One test per language; each finding names the key.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>
#include <vector>

#include "platform/Plattform.h"
#include "settings/EinstellungsMenue.h"
#include "settings/TastenAbfragen.h"
#include "settings/TastenHilfe.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionenHilfe.h"

namespace {

// Every shipped language; the settings screen shows any of their names after its label TXTSPRACHE.
const char* const ALLESPRACHEN[] = {"EN", "DE", "FR", "ES", "IT", "PT"};

// Neighbouring boxes may overlap by their frames (8 pixels of border), never by their texts.
constexpr int32_t RAHMEN = 8;

// Holds the result of one layout, copied out of the layout globals so that several measurements
// can be compared side by side.
struct MASS {
  int32_t BREITE, HOEHE;  // used width and height
  std::string TEXT;       // compiled, readable
  // Even widths gain 25 and odd ones 23: a text 100 wide gives 125, one 101 wide gives 124.
  int32_t BOXB() const { return (BREITE + 24) ^ 1; }
  // The result is odd for any height, so the tallest text that passes the 240 limit is 220 high:
  // 220 + 19 = 239, while 221 already gives 241.
  int32_t BOXH() const { return (HOEHE + 19) | 1; }
};

// The helpers measure and note misfits in FEHLER instead of failing at once, so a single run lists
// all findings for a language.
class Passform : public ::testing::TestWithParam<const char*> {
 protected:
  std::ostringstream FEHLER;
  int32_t TH = 0;  // font height

  // The folder and the language must be set before the font loads, because the font's path comes
  // from the language file. A failed ASSERT here skips the test body, but TearDown still runs.
  void SetUp() override {
    ALLEGROOHNEANZEIGE();
    PROGRAMMORDNERSETZEN(STAKKO_SPIELORDNER);
    SPRACHE = GetParam();
    const std::string SCHRIFT = SPRACHENSTRING(SPRACHE, "font");
    ASSERT_FALSE(SCHRIFT.empty()) << "the language names no font";
    // The build generates the font before any test runs: a missing font is a broken build.
    ASSERT_TRUE(DATEIEXISTIERT(DATENPFAD(SCHRIFT))) << "the font " << DATENPFAD(SCHRIFT) << " was not generated";
    // FONTLADEN falls back to Allegro's built-in font, whose measurements would say nothing about
    // the real screens; hence the comparison that follows.
    FONTLADEN();
    ASSERT_NE(HAUPTFONT, font) << "the font did not load";
    TH = text_height(HAUPTFONT);
    EINFUEGESTRING.clear();
  }
  void TearDown() override {
    FONTLOESCHEN();
    EINFUEGESTRING.clear();
  }

  std::string T(const char* SCHLUESSEL) { return SPRACHENSTRING(SPRACHE, SCHLUESSEL); }
  // Measures the raw string, so a tag in it would count as ordinary letters. Tagged texts go
  // through M instead.
  int32_t W(const std::string& STR) { return text_length(HAUPTFONT, STR.c_str()); }
  // TEXTFORMATIEREN leaves the used size in globals that the next layout overwrites, so they are
  // copied right after the call. BREITE and HOEHE are the room offered, not the size used.
  MASS M(const std::string& STR, int32_t BREITE, int32_t HOEHE) {
    const std::string C = TEXTFORMATIEREN(HAUPTFONT, STR, BREITE, HOEHE, 0);
    return MASS{VERWENDETEBREITE, VERWENDETEHOEHE, LESBAR(C)};
  }
  void PRUEFE(const std::string& WO, bool GUT, const std::string& WIE) {
    if (!GUT) FEHLER << "  " << WO << ": " << WIE << "\n";
  }
  // A {7} in the readable text marks a page break, which means the text ran past the offered
  // height.
  void KEINSEITENUMBRUCH(const std::string& WO, const MASS& MS) {
    PRUEFE(WO, MS.TEXT.find("{7}") == std::string::npos, "does not fit on one page: " + MS.TEXT);
  }
  void BOXPASST(const std::string& WO, const MASS& MS) {
    PRUEFE(WO, MS.BOXB() <= 320, "box " + std::to_string(MS.BOXB()) + " wider than the screen");
    PRUEFE(WO, MS.BOXH() <= 240, "box " + std::to_string(MS.BOXH()) + " taller than the screen");
  }
  // The limit itself still passes: 318 against 318 is fine, 319 is reported.
  void PASST(const std::string& WO, int32_t WERT, int32_t GRENZE, const char* WAS) {
    PRUEFE(WO, WERT <= GRENZE, std::string(WAS) + " " + std::to_string(WERT) + " > " + std::to_string(GRENZE));
  }

  void STARTTEXTE();
  void MENUETEXTE();
  void LEVELAUSWAHL();
  void SPIELTEXTE();
  void HIGHSCORETEXTE();
  void EINSTELLUNGEN();
  void ANPASSEN();
  void STEUERUNG();
};

void Passform::STARTTEXTE() {
  PASST(std::string(TXTABSCHIED) + " at x 10", 10 + W(T(TXTABSCHIED)), 318, "right edge");
  // The first-run boxes: 304 x 224 with margins of 4, so the text area is 278 x 204.
  for (const char* K : {TXTBILDMODUSFRAGE, TXTBILDMODUSHINWEIS}) {
    const MASS MS = M(T(K), 278, 204);
    KEINSEITENUMBRUCH(K, MS);
    PASST(K, MS.HOEHE, 204, "used height");
  }
  const MASS ERROR6 = M(T(TXTBILDMODUSHINWEIS), 300, 240);
  KEINSEITENUMBRUCH(std::string(TXTBILDMODUSHINWEIS) + " in the settings", ERROR6);
  BOXPASST(std::string(TXTBILDMODUSHINWEIS) + " in the settings", ERROR6);
  PRUEFE(TXTBILDMODUSHINWEIS, T(TXTBILDMODUSHINWEIS).find("[button]") != std::string::npos,
         "the notice needs a [button] to stay");
  for (const char* K : {"error1", "error2", "error3", "error4", "error5", "error7", "gamename", "translation"})
    PRUEFE(K, !T(K).empty(), "empty");
}

void Passform::MENUETEXTE() {
  const MASS HAUPT = M(T(TXTHAUPTMENUE), 320, 120);
  BOXPASST(TXTHAUPTMENUE, HAUPT);
  PASST(std::string(TXTHAUPTMENUE) + " bottom", 180 - HAUPT.BOXH() / 2 + HAUPT.BOXH(), 240, "box bottom");
  // Game-mode menu: title, instructions frame of 320 x (146 - T) at T + 14, menu centred on y 195.
  const int32_t TITEL = M(T(TXTSPIELMODUSTITEL) + "[halt]", 320, 240).HOEHE;
  const MASS MENUE = M(T(TXTSPIELMODUSMENUE), 320, 90);
  BOXPASST(TXTSPIELMODUSMENUE, MENUE);
  PASST(std::string(TXTSPIELMODUSMENUE) + " over the instructions", 160 - RAHMEN, 195 - MENUE.BOXH() / 2,
        "instructions text bottom vs menu top");
  PASST(std::string(TXTSPIELMODUSMENUE) + " bottom", 195 - MENUE.BOXH() / 2 + MENUE.BOXH(), 240, "box bottom");
  // The instructions' frame fills the room from 2 px under the title's box to 2 px over the menu's;
  // the game types' instructions end with their keys, here those of the game and of other games.
  const int32_t MENUEOBEN = std::min(195 - MENUE.BOXH() / 2, 240 - 2 - MENUE.BOXH());
  const int32_t ANLEITUNGSTEXT = MENUEOBEN - 2 - (((TITEL + 19) | 1) + 2) - 20;
  for (const int32_t* TASTEN : {TASTENVORGABE, TASTENANDERERSPIELE}) {
    for (int32_t N = 0; N <= AKTIONSANZAHL; N++) TASTENKONFIG[N] = TASTEN[N];
    const std::string KEYS = "[break]" + TASTENHILFE(HAUPTFONT, 320 - 18);
    for (const char* K : {TXTANLEITUNGENDLOS, TXTANLEITUNGVIERZIG, TXTANLEITUNGZWEIMINUTEN}) {
      const MASS MS = M(T(K) + KEYS + "[halt]", 320 - 18, ANLEITUNGSTEXT);
      KEINSEITENUMBRUCH(K, MS);
      PASST(K, MS.HOEHE, ANLEITUNGSTEXT, "instructions height with the keys");
    }
  }
  for (int32_t N = 0; N <= AKTIONSANZAHL; N++) TASTENKONFIG[N] = TASTENVORGABE[N];
  for (const char* K : {TXTANLEITUNGANPASSEN, TXTANLEITUNGWIEDERGABEN, TXTANLEITUNGSTATISTIK, TXTANLEITUNGZURUECK}) {
    const MASS MS = M(T(K) + "[halt]", 320 - 18, ANLEITUNGSTEXT);
    KEINSEITENUMBRUCH(K, MS);
    PASST(K, MS.HOEHE, ANLEITUNGSTEXT, "instructions height");
  }
  EINFUEGESTRING = {T("translation")};
  const MASS CREDITS = M(T(TXTCREDITS) + "[halt]", 220, INT_MAX);
  PASST(TXTCREDITS, CREDITS.BREITE, 220, "used width");
  EINFUEGESTRING.clear();
  PRUEFE(TXTCREDITS, T(TXTCREDITS).find("[insert=0]") != std::string::npos, "credits must place the translation line");
}

void Passform::LEVELAUSWAHL() {
  BITMAP* PFEIL = GLOBALEGRAFIKEN[2];
  const int32_t PFEILBREITE = PFEIL ? PFEIL->w : 8;
  const char* const TITEL_[] = {TXTLEVELAUSWAHLENDLOS, TXTLEVELAUSWAHLVIERZIG, TXTLEVELAUSWAHLZWEIMINUTEN};
  for (int32_t TYP = 0; TYP <= 2; ++TYP) {
    const std::string WO = "level select, type " + std::to_string(TYP);
    const int32_t TITEL = M(T(TITEL_[TYP]) + "[halt]", 320, 240).HOEHE + 9;
    const MASS LEVEL = M(T(TXTSTARTLEVEL) + "[color=255,255,255,150,0,0]20[halt]", 320, 240);
    PASST(WO + " " + TXTSTARTLEVEL + " with arrows", LEVEL.BOXB() / 2 + PFEILBREITE, 155, "half width + arrow");
    int32_t Y = TITEL + 10 + LEVEL.HOEHE + 14;
    if (TYP == 1) {
      const MASS HOEHE = M(T(TXTSTARTHOEHE), 320, 240);
      PASST(WO + " " + TXTSTARTHOEHE + " with arrows", HOEHE.BOXB() / 2 + PFEILBREITE, 155, "half width + arrow");
      Y += HOEHE.HOEHE + 14;
    }
    const MASS STARTZURUECK = M("[align=1]" + T(TXTSPIELSTARTEN) + "[break]" + T(TXTZURUECK) + "[halt]", 320, 240);
    for (const char* KOPF : {TXTBESTERGEBNISSE, TXTBESTZEITEN}) {
      std::string TABELLE = T(KOPF) + "[break]";
      for (int I = 0; I < 5; ++I)
        TABELLE += "[align=0]" + std::string(21, 'm') + " [align=2]" + std::string(14, 'm') + (I < 4 ? "[break]" : "[halt]");
      const MASS HS = M(TABELLE, 320, 240);
      PASST(WO + " " + TXTSPIELSTARTEN + "/" + TXTZURUECK + " over the table " + KOPF, Y + STARTZURUECK.BOXH() - RAHMEN,
            240 - (HS.HOEHE + 8) - 19, "box text bottom");
      PASST(WO + " table " + KOPF, ((HS.BREITE + 100 + 24) ^ 1), 320, "table width");
      // A line of the time table: a name of 20 wide letters, pieces and a marked time.
      PASST(WO + " " + TXTSTEINE, W(std::string(20, 'm') + " 999" + T(TXTSTEINE) + " *99:59.99"), HS.BREITE + 100,
            "time line width");
    }
  }
}

void Passform::SPIELTEXTE() {
  for (const char* K : {TXTPUNKTE, TXTLEVEL, TXTREIHEN}) PASST(K, 218 + W(T(K)), 318, "label right edge");
  for (const char* K : {TXTRESERVE, TXTFOLGE}) PASST(K, W(T(K)) / 2, 66, "half width around x 68");
  // The T-spin and back-to-back labels inside their pills of the play screen's overlay, with room on
  // both sides: the pill's edges found in the overlay picture on the row through its middle.
  BITMAP* UEBERLAGE = load_bitmap(DATENPFAD("graphics\\Stakko-Overlay.tga").c_str(), nullptr);
  ASSERT_NE(UEBERLAGE, nullptr);
  const struct {
    const char* K;
    int32_t Y;
  } LABELS[] = {{TXTTSPIN, 164}, {TXTBACKTOBACK, 188}};
  for (const auto& L : LABELS) {
    // The overlay's pixel for screen x is at x + 1 (its column 0 is the scene marker).
    const int32_t MITTE = L.Y + TH / 2;
    auto PUNKT = [&](int32_t X) { return getpixel(UEBERLAGE, X + 1, MITTE); };
    const int32_t INNEN = PUNKT(252);
    int32_t LINKS = 252, RECHTS = 252;  // the pill's inner fill reaches from LINKS to RECHTS
    while (LINKS > 200 && PUNKT(LINKS - 1) == INNEN) LINKS--;
    while (RECHTS < 319 && PUNKT(RECHTS + 1) == INNEN) RECHTS++;
    const int32_t TEXTLINKS = 252 - W(T(L.K)) / 2 - 1;  // the outline one pixel beyond the letters
    const int32_t TEXTRECHTS = TEXTLINKS + W(T(L.K)) + 1;
    PASST(std::string(L.K) + " in its pill", LINKS + 2, TEXTLINKS, "pill's inner left edge + 2");
    PASST(std::string(L.K) + " in its pill", TEXTRECHTS + 2, RECHTS, "text's right edge + 2");
  }
  destroy_bitmap(UEBERLAGE);
  PASST(TXTGEWONNEN, 2 * W(T(TXTGEWONNEN)), 316, "spread victory text");
  // The clock stands centred below the well.
  PASST(TXTUHR, W(T(TXTUHR) + " 99:59.99"), 316, "clock width");
  for (const char* K : {TXTSPIELENDE, TXTPAUSE}) BOXPASST(K, M(T(K), 320, 240));
  // What a clear gave, centred on the well (80 pixels wide, its outline one more on each side), and
  // its largest points.
  for (const char* K : {TXTEINZEL, TXTDOPPEL, TXTDREIFACH, TXTVIERFACH, TXTTSPIN, TXTBACKTOBACK}) {
    EXPECT_FALSE(T(K).empty()) << K << " in " << SPRACHE;
    PASST(std::string(K) + " on the well", W(T(K)) + 2, 80, "line width");
  }
  PASST("points on the well", W("+99,999,999") + 2, 80, "line width");
}

void Passform::HIGHSCORETEXTE() {
  const int32_t TITEL = M(T(TXTHIGHSCORETITEL) + "[halt]", 320, 240).HOEHE;
  std::string TABELLE;
  for (int I = 0; I < 5; ++I)
    TABELLE += "[align=0]" + std::string(21, 'm') + " [align=2]" + std::string(14, 'm') + (I < 4 ? "[break]" : "[halt]");
  const int32_t TABELLENHOEHE = M(TABELLE, 320, 240).HOEHE + 8;
  int32_t Y = TITEL + TABELLENHOEHE + 14 + 20;
  EINFUEGESTRING = {STRINGFORMATIEREN("99999999"), ""};
  const MASS PUNKTE = M(T(TXTDEINEPUNKTE) + "[halt]", 320, 240);
  BOXPASST(TXTDEINEPUNKTE, PUNKTE);
  Y += PUNKTE.HOEHE + 20;
  EINFUEGESTRING[1] = std::string(21, 'm');
  const MASS NAME = M(T(TXTNAMENEINGABE) + "[halt]", 320, 240);
  BOXPASST(TXTNAMENEINGABE, NAME);
  PASST(std::string(TXTNAMENEINGABE) + " bottom", Y + NAME.BOXH(), 240, "name box bottom");
  PRUEFE(TXTDEINEPUNKTE, T(TXTDEINEPUNKTE).find("[insert=0]") != std::string::npos, "the score needs its insert tag");
  // A forty-line game shows its time under its score, in a box as high as two lines.
  EINFUEGESTRING = {STRINGFORMATIEREN("99999999"), "", "99:59.99"};
  const MASS ZEIT = M(T(TXTPUNKTEUNDZEIT) + "[halt]", 320, 240);
  BOXPASST(TXTPUNKTEUNDZEIT, ZEIT);
  EINFUEGESTRING[1] = std::string(21, 'm');
  PASST(std::string(TXTNAMENEINGABE) + " under " + TXTPUNKTEUNDZEIT,
        TITEL + TABELLENHOEHE + 14 + 20 + ZEIT.HOEHE + 20 + NAME.BOXH(), 240, "name box bottom");
  for (const char* TAG : {"[insert=0]", "[insert=2]"})
    PRUEFE(TXTPUNKTEUNDZEIT, T(TXTPUNKTEUNDZEIT).find(TAG) != std::string::npos, std::string("needs ") + TAG);
  PRUEFE(TXTBESTZEITEN, !T(TXTBESTZEITEN).empty(), "empty");
  EINFUEGESTRING.clear();
}

void Passform::EINSTELLUNGEN() {
  const int32_t TITEL = M(T(TXTEINSTELLUNGENTITEL) + "[halt]", 320, 240).HOEHE;
  const MASS LINKS = M(T(TXTGRUPPESPIEL) + "[break][break][break][break][break]" + T(TXTGRUPPESYSTEM) +
                           "[break][break][break][break]" + T(TXTGRUPPELAUTSTAERKE) + "[halt][break][break]",
                       EINSTELLUNGSSPALTE, 240);
  const MASS RECHTS =
      M(T(TXTGRUPPEANZEIGE) + "[break][break][break][break][break]" + T(TXTGRUPPEHANDHABUNG) + "[halt][break]", EINSTELLUNGSSPALTE, 240);
  const MASS AUSWAHL = M("[align=1]" + T(TXTBEHALTEN) + "[break]" + T(TXTVERWERFEN) + "[halt]", 320, 56);
  for (const MASS* MS : {&LINKS, &RECHTS})
    PASST("settings columns", TITEL + 14 + MS->BOXH() - RAHMEN, 240 - AUSWAHL.HOEHE - 19, "column text bottom vs keep box");
  BOXPASST(std::string(TXTBEHALTEN) + "/" + TXTVERWERFEN, AUSWAHL);
  const std::string AN = T(TXTEIN), AUS = T(TXTAUS);
  const std::string SCHALTER = W(AN) > W(AUS) ? AN : AUS;
  std::string SPRACHNAME;
  for (const char* CODE : ALLESPRACHEN)
    if (W(SPRACHENSTRING(CODE, "name")) > W(SPRACHNAME)) SPRACHNAME = SPRACHENSTRING(CODE, "name");
  // clang-format off
  const std::pair<const char*, std::string> ZEILEN[] = {
      {TXTFARBEN, SCHALTER}, {TXTHARDDROP, SCHALTER}, {TXTSCHATTEN, SCHALTER}, {TXTSPRACHE, SPRACHNAME},
      {TXTSTEUERUNG, ""}, {TXTMUSIKLAUTSTAERKE, "100" + T(TXTPROZENT)}, {TXTSOUNDLAUTSTAERKE, "100" + T(TXTPROZENT)},
      {TXTFENSTERGROESSE, "1920" + T(TXTMAL) + "1080"}, {TXTVOLLBILD, SCHALTER}, {TXTVSYNC, SCHALTER},
      {TXTHANDHABUNG, ""}};
  // clang-format on
  // Lines start 10 pixels into their column, whose frame takes 9 on the right.
  for (const auto& Z : ZEILEN) PASST(Z.first, 10 + W(T(Z.first) + Z.second), EINSTELLUNGSSPALTE - 9, "line right edge");
  for (const char* K : {TXTMUSIKLAUTSTAERKETITEL, TXTSOUNDLAUTSTAERKETITEL})
    BOXPASST(K, M("[align=1]" + T(K) + "[break]     [halt]", 320, 240));
  std::string LISTE = "[align=1]" + T(TXTFENSTERGROESSETITEL) + "[break][break][options=1,2][color=128,128,128,0,0,0]";
  const char* const GROESSEN[] = {"320", "240", "640", "480", "800", "600", "1024", "768", "1280", "720", "1280",
                                  "960", "1360", "768", "1366", "768", "1600", "900", "1920", "1080", "1600", "1200"};
  for (int N = 0; N < 11; ++N)
    LISTE += std::string(N % 2 ? "[align=2]" : "[align=0]") + "[choice=" + std::to_string(N) + "]" + GROESSEN[2 * N] +
             T(TXTMAL) + GROESSEN[2 * N + 1] + (N % 2 ? "[break]" : "");
  MASS AUFLOESUNG = M(LISTE + "[end]", 320, 240);
  AUFLOESUNG.BREITE += 80;
  BOXPASST(std::string("resolution list (") + TXTFENSTERGROESSETITEL + ", " + TXTMAL + ")", AUFLOESUNG);
}

void Passform::ANPASSEN() {
  const MASS TITEL = M(T(TXTANPASSENTITEL) + "[halt]", 320, 240);
  BOXPASST(TXTANPASSENTITEL, TITEL);
  BOXPASST(TXTLADEN, M(T(TXTLADEN), 320, 240));
  // Title, two panels and the keep and discard box one below the other with 2 pixels between them;
  // each panel holds its heading, the chosen name and the preview line (10 pixels from its edges).
  const MASS MENUE = M(T(TXTBEHALTEN) + "[break]" + T(TXTVERWERFEN), 320, 56);
  const int32_t PANEL = std::min(90, (240 - MENUE.BOXH() - ((TITEL.HOEHE + 19) | 1) - 6) / 2);
  PASST(std::string(TXTANPASSENTITEL) + " panels", 3 * (TH + 3) + 20, PANEL, "three lines in a panel");
  for (const char* K : {TXTSTANDARDHINTERGRUND, TXTTRACKITTYBITTY, TXTTRACKKICKSHOCK, TXTTRACKPADANAYA})
    PASST(K, W(T(K)), 249, "name width");
  for (const char* K : {TXTHINTERGRUND, TXTVORSCHAU, TXTMUSIK, TXTANHOEREN}) PASST(K, W(T(K)), 300, "text width");
}

void Passform::STEUERUNG() {
  const int32_t TITEL = M(T(TXTSTEUERUNGTITEL) + "[halt]", 320, 240).HOEHE;
  // Title, two panels and the way back one below the other with 2 pixels between them. Each panel
  // centres its text; its heading must stay above the lines the screen writes from the panel's
  // middle: the key line half a row above it, the gamepad line 3 and half a row.
  const MASS MENUE = M("[align=1]" + T(TXTSTEUERUNGZURUECK) + "[halt]", 320, 56);
  const int32_t HOEHE = std::min(90, (240 - MENUE.BOXH() - ((TITEL + 19) | 1) - 6) / 2);
  const std::pair<const char*, int32_t> TAFELN[] = {{TXTTASTATURTAFEL, HOEHE / 2 - (TH + 3) / 2 - 2},
                                                    {TXTGAMEPADTAFEL, HOEHE / 2 - 3 - TH / 2}};
  for (const auto& TAFEL : TAFELN) {
    const MASS MS = M(T(TAFEL.first) + "[halt]", 320 - 18, HOEHE - 20);
    const int32_t OBEN = HOEHE / 2 - MS.HOEHE / 2 - 10 + 9 + 1;
    PASST(TAFEL.first, OBEN + TH + 1, TAFEL.second - 1, "heading bottom vs first line");
  }
  // The key line and the two preset lines under it stay inside the keyboard panel's frame.
  PASST(std::string(TXTTASTATURTAFEL) + " lines", TAFELN[0].second + 3 * (TH + 3) - 3, HOEHE - RAHMEN,
        "last preset line bottom");
  for (const char* K : {TXTNEUETASTE, TXTNEUERKNOPF}) BOXPASST(K, M(T(K) + "[halt]", 320, 240));
  const std::string GAMEPAD = T(TXTGAMEPAD) + "1 - " +
                              (W(T(TXTKEINGAMEPADGEFUNDEN)) > W(T(TXTKEINGAMEPADGEWAEHLT)) ? T(TXTKEINGAMEPADGEFUNDEN)
                                                                                           : T(TXTKEINGAMEPADGEWAEHLT));
  PASST(std::string(TXTGAMEPAD) + " with " + TXTKEINGAMEPADGEFUNDEN + "/" + TXTKEINGAMEPADGEWAEHLT, W(GAMEPAD), 249,
        "line width");
  // An action's line: its label with the fixed menu key and a second one, or with the longest key name.
  const std::string ZWEI = T(TXTTASTEENTER) + "/" + T(TXTTASTELEER);
  std::string LAENGSTER;
  for (const char* K : TASTENNAMENTEXTE)
    if (W(T(K)) > W(LAENGSTER)) LAENGSTER = T(K);
  std::vector<std::string> AKTIONEN = {TXTAKTIONNEUSTART};
  for (int K = 61; K <= 72; ++K) AKTIONEN.push_back("str" + std::to_string(K));
  for (const std::string& K : AKTIONEN) {
    PASST(K, W(T(K.c_str()) + ZWEI), 249, "line width");
    PASST(K + " with " + LAENGSTER, W(T(K.c_str()) + LAENGSTER), 249, "line width");
  }
  // The preset lines are centred in the keyboard panel, whose frame takes 9 on each side.
  for (const char* K : {TXTEIGENETASTEN, TXTANDERETASTEN}) PASST(K, W(T(K)), 320 - 18, "line width");
  PASST(std::string(TXTAKTIONNEUSTART) + " with " + TXTKEINKNOPF, W(T(TXTAKTIONNEUSTART) + T(TXTKEINKNOPF)), 249,
        "line width");
}

// The helpers do not depend on each other's order, because each one that fills EINFUEGESTRING
// empties it again.
TEST_P(Passform, EveryTextFitsItsBoxAndPage) {
  STARTTEXTE();
  MENUETEXTE();
  LEVELAUSWAHL();
  SPIELTEXTE();
  HIGHSCORETEXTE();
  EINSTELLUNGEN();
  ANPASSEN();
  STEUERUNG();
  EXPECT_EQ(FEHLER.str(), "") << "font height " << TH;
}

TEST_P(Passform, EveryKeyTheGameReadsIsThere) {
  std::vector<std::string> SCHLUESSEL = {"name", "icon", "namebmp", "font", "formatchar", "gamename", "translation",
                                         "error1", "error2", "error3", "error4", "error5", "error7",
                                         "twominuteshelp", "twominutestitle", "besttimes", "timelabel",
                                         "restartaction", "nobutton", "scoreandtime", "pieces"};
  for (int N = 0; N <= 89; ++N)
    if (N != 8) SCHLUESSEL.push_back("str" + std::to_string(N));
  for (const char* HANDHABUNG : HANDHABUNGSTEXTE) SCHLUESSEL.push_back(HANDHABUNG);
  for (const char* TASTE : TASTENNAMENTEXTE) SCHLUESSEL.push_back(TASTE);
  for (const char* TASTEN : TASTENHILFETEXTE) SCHLUESSEL.push_back(TASTEN);
  for (const std::string& S : SCHLUESSEL) EXPECT_FALSE(SPRACHENSTRING(SPRACHE, S).empty()) << S;
  for (const char* BILD : {"icon", "namebmp", "font"})
    EXPECT_TRUE(DATEIEXISTIERT(DATENPFAD(SPRACHENSTRING(SPRACHE, BILD)))) << BILD;
}

// Runs both tests once per code, twelve in all; the number at the end of a test's name is the
// index in ALLESPRACHEN, so /1 is DE.
INSTANTIATE_TEST_SUITE_P(Sprachen, Passform, ::testing::ValuesIn(ALLESPRACHEN));

}  // namespace
