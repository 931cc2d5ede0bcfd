#include "text/Anpassen.h"

#include <allegro.h>

#include "app/BildschirmFunktionen.h"
#include "app/LevelVerarbeitung.h"
#include "app/MenueWerkzeug.h"
#include "app/Menues.h"
#include "app/SpielMain.h"
#include "platform/Plattform.h"
#include "settings/TastenAbfragen.h"
#include "text/Medien.h"
#include "text/Ressourcen.h"
#include "text/Sprachen.h"
#include "text/TextFunktionen.h"

std::vector<DATEILINK> HINTERGRUNDLISTE;
std::vector<DATEILINK> MUSIKLISTE;
int32_t HGALT = 0;
int32_t MUSIKALT = 0;
bool BILDGELADEN = false;
bool MUSIKGELADEN = false;

namespace {

// The screen's lines, top to bottom.
enum : int32_t { ZEILEHG, ZEILEHGVORSCHAU, ZEILEMUSIK, ZEILEMUSIKVORSCHAU, ZEILEUEBERNEHMEN, ZEILEVERWERFEN };
constexpr int32_t LETZTEZEILE = ZEILEVERWERFEN;
// Shown names stay narrower than this, so that the arrows beside them fit on the screen.
constexpr int32_t NAMENBREITE = 250;
// The shipped tracks a player may choose for a game: music 0 to 2.
constexpr int32_t SPIELTRACKS = 3;

const char* const BILDORDNER = "graphics\\custom\\";
const char* const MUSIKORDNER = "music\\custom\\";
const char* const BILDMUSTER[] = {"*.bmp", "*.pcx", "*.tga", "*.lbm"};
const char* const MUSIKMUSTER[] = {"*.wav", "*.voc", "*.ogg"};
const char* const TRACKNAMEN[SPIELTRACKS] = {TXTTRACKITTYBITTY, TXTTRACKKICKSHOCK, TXTTRACKPADANAYA};

// Paths of the game are written with backslashes and mapped onto '/' when a file is opened: a name
// that holds a backslash itself would then reach into other folders, so it is not listed.
bool NAMEZULAESSIG(const std::string& DATEINAME) {
  // More than four characters means something is left once the ending is cut: "a.bmp" gives "a",
  // while a bare ".bmp" is refused.
  return DATEINAME.size() > 4 && DATEINAME.find('\\') == std::string::npos;
}

std::string ANZEIGENAME(const std::string& NAME) { return TEXTKUERZEN(NAMEZEIGBAR(NAME), HAUPTFONT, NAMENBREITE); }

DATEILINK BILDEINTRAG(const std::string& DATEINAME) {
  DATEILINK LINK{DATEINAME.substr(0, DATEINAME.size() - 4), DATENPFAD(BILDORDNER) + DATEINAME, "", 1, 0};
  // The tag is read from the full name before ANZEIGENAME shortens it, as shortening could cut the
  // tag away. Without the ending, the name serves only for display; PFAD keeps the file name as it
  // is on disk.
  ANIMATIONSTAGLESEN(LINK.NAME, LINK.LAENGE, LINK.DAUER);
  LINK.NAME = ANZEIGENAME(LINK.NAME);
  return LINK;
}

DATEILINK MUSIKEINTRAG(const std::string& DATEINAME) {
  DATEILINK LINK{DATEINAME.substr(0, DATEINAME.size() - 4), DATENPFAD(MUSIKORDNER) + DATEINAME, "", 1, 0};
  LINK.LOOP = LOOPTAGLESEN(LINK.NAME);
  LINK.NAME = ANZEIGENAME(LINK.NAME);
  return LINK;
}

template <size_t N>
void NUTZERDATEIENANHAENGEN(std::vector<DATEILINK>& LISTE, const char* ORDNER, const char* const (&MUSTER)[N],
                            DATEILINK (*EINTRAG)(const std::string&)) {
  // Files are grouped by pattern, so every *.bmp comes before the first *.pcx. The array reference
  // lets N follow the length of the pattern table.
  for (const char* M : MUSTER)
    for (const std::string& DATEINAME : DATEIENAUFLISTEN(DATENPFAD(std::string(ORDNER) + M)))
      if (NAMEZULAESSIG(DATEINAME)) LISTE.push_back(EINTRAG(DATEINAME));
}

// A choice kept from an earlier visit may point past a list that lost files since.
int32_t AUSWAHLGEPRUEFT(int32_t AUSWAHL, const std::vector<DATEILINK>& LISTE) {
  return AUSWAHL < 0 || AUSWAHL >= static_cast<int32_t>(LISTE.size()) ? 0 : AUSWAHL;
}

// ---- Set-up ----

void LEERBOX(const char* NAME, int32_t BREITE, int32_t HOEHE, int32_t X, int32_t Y) {
  MENUEBOXERSTELLEN(NAME, "[halt]",
                    {GLOBALEGRAFIKEN[RAHMENBILD], BREITE, HOEHE, X, Y, nullptr, nullptr, WEISS(), SCHWARZ()});
}

// The screen from top to bottom: the title, the background's box, the music's box and the keep and
// discard lines, each box below the whole of the one above (the boxes of 90 pixels at the title
// height plus 14 and 96 lay 8 pixels into each other and the lines of the middle stood on their
// borders), the two boxes as high as the room left allows.
constexpr int32_t WAHLBOXMAX = 90;

struct ANPASSENLAGE {
  int32_t BOX1, BOX2, WAHLHOEHE, MENUEY, MENUEW, MENUEH;
};

ANPASSENLAGE LAGEBERECHNEN() {
  ANPASSENLAGE L{};
  int32_t W = 0, TITELBOX = 0;
  MENUEBOXGROESSE(0, TITELHOEHE, W, TITELBOX);
  MENUEBOXMESSEN(STRINGLISTE[0] + "[break]" + STRINGLISTE[1], 320, 56, L.MENUEW, L.MENUEH);
  const TAFELLAGE T = TAFELNSTAPELN(TITELBOX, L.MENUEH, WAHLBOXMAX);
  L.BOX1 = T.TAFEL1;
  L.BOX2 = T.TAFEL2;
  L.WAHLHOEHE = T.TAFELHOEHE;
  L.MENUEY = T.MENUEY;
  return L;
}

void BOXENAUFBAUEN() {
  static const char* const SCHLUESSEL[6] = {TXTBEHALTEN, TXTVERWERFEN, TXTHINTERGRUND,
                                            TXTVORSCHAU, TXTMUSIK,     TXTANHOEREN};
  for (int32_t I = 0; I < 6; ++I) STRINGLISTE[I] = SPRACHTEXT(SCHLUESSEL[I]);
  GEMESSENEBOX("AnpassenTitel", SPRACHTEXT(TXTANPASSENTITEL) + "[halt]", 320, 240, 0, SOUNDEFFEKTE[CURSORSOUND],
               nullptr);
  TITELHOEHE = VERWENDETEHOEHE;
  const ANPASSENLAGE L = LAGEBERECHNEN();
  LEERBOX("AnpassenHintergrund1", 320, L.WAHLHOEHE, 0, L.BOX1);
  LEERBOX("AnpassenHintergrund2", 320, L.WAHLHOEHE, 0, L.BOX2);
  LEERBOX("AnpassenMenue", L.MENUEW, L.MENUEH, 160 - L.MENUEW / 2, L.MENUEY);
}

// ---- Leaving ----

void VERLASSEN() {
  VORSCHAUENDE();
  BOXENSCHLIESSEN({"AnpassenTitel", "AnpassenHintergrund1", "AnpassenHintergrund2", "AnpassenMenue"});
  TBVORZIEHEN = false;
  STARTAUSWAHL = SPIELMODUSANPASSEN;
  HINTERGRUNDLISTE.clear();
  MUSIKLISTE.clear();
  UNTERMODUS = MODUSANFANG;
  SPIELMODUS = MODUSSPIELMODUSAUFBAU;
}

// The choice goes to the game start, with the picture and the sample of a preview of this very
// choice, so that the game does not load them a second time.
void UEBERNEHMENUNDVERLASSEN() {
  SOUNDSPIELEN(AUSWAHLSOUND);
  BILDUEBERNEHMEN(HINTERGRUNDLISTE[HGAUSWAHL], BILDGELADEN, HGAUSWAHL == 0);
  MUSIKUEBERNEHMEN(MUSIKLISTE[MUSIKAUSWAHL], MUSIKGELADEN, MUSIKAUSWAHL < SPIELTRACKS ? MUSIKAUSWAHL : -1);
  VERLASSEN();
}

void VERWERFENUNDVERLASSEN() {
  LISTENWAHLSETZEN(HGALT, MUSIKALT);
  VERLASSEN();
}

// ---- Interaction ----

void WAHLSCHRITT(int32_t SCHRITT) {
  if (MENUEAUSWAHL != ZEILEHG && MENUEAUSWAHL != ZEILEMUSIK) return;
  const bool BILD = MENUEAUSWAHL == ZEILEHG;
  (BILD ? BILDGELADEN : MUSIKGELADEN) = false;
  PFEILTIMER = 0;
  SOUNDSPIELEN(CURSORSOUND);
  const int32_t AUSWAHL = BILD ? HGAUSWAHL : MUSIKAUSWAHL;
  const int32_t NEU =
      UMLAUF(AUSWAHL + SCHRITT, 0, static_cast<int32_t>((BILD ? HINTERGRUNDLISTE : MUSIKLISTE).size()) - 1);
  LISTENWAHLSETZEN(BILD ? NEU : HGAUSWAHL, BILD ? MUSIKAUSWAHL : NEU);
}

void VORSCHAUANFORDERN(bool& GELADEN) {
  GELADEN = true;
  SOUNDSPIELEN(AUSWAHLSOUND);
  int32_t W = 0, H = 0;
  const std::string STR = SPRACHTEXT(TXTLADEN);
  MENUEBOXMESSEN(STR, 320, 240, W, H);
  MENUEBOXERSTELLEN("Laden", STR,
                    {GLOBALEGRAFIKEN[RAHMENBILD], W, H, 160 - W / 2, 120 - H / 2, nullptr, nullptr, WEISS(),
                     SCHWARZ()});
  UNTERMODUS = VORSCHAUWARTEN;
}

void BESTAETIGEN() {
  switch (MENUEAUSWAHL) {
    case ZEILEHG:
    case ZEILEHGVORSCHAU: VORSCHAUANFORDERN(BILDGELADEN); break;
    case ZEILEMUSIK:
    case ZEILEMUSIKVORSCHAU: VORSCHAUANFORDERN(MUSIKGELADEN); break;
    case ZEILEUEBERNEHMEN: UEBERNEHMENUNDVERLASSEN(); break;
    default: VERWERFENUNDVERLASSEN(); break;
  }
}

void BEDIENEN() {
  PFEILTIMER = (PFEILTIMER + 1) % 50;
  // The cursor moves first, so a step or confirmation in the same tick applies to the new row.
  // Confirm and cancel exclude each other, which keeps VERLASSEN from running twice.
  CURSORBEWEGEN(LETZTEZEILE, CURSORSOUND, 0);
  if (CURSORTASTE(RECHTSTASTE)) WAHLSCHRITT(1);
  if (CURSORTASTE(LINKSTASTE)) WAHLSCHRITT(-1);
  if (MENUETASTE(AUSWAHLTASTE))
    BESTAETIGEN();
  else if (MENUETASTE(ABBRUCHTASTE))
    VERWERFENUNDVERLASSEN();
}

// ---- Previews ----

void VORSCHAULADEN() {
  if (MENUEAUSWAHL <= ZEILEHGVORSCHAU) {
    const DATEILINK& HG = HINTERGRUNDLISTE[HGAUSWAHL];
    DATEIABBRUCH(BILDVORSCHAUEN(HGAUSWAHL != 0, HG.PFAD, HG.LAENGE, HG.DAUER));
  } else {
    const DATEILINK& MUSIK = MUSIKLISTE[MUSIKAUSWAHL];
    DATEIABBRUCH(MUSIKVORSCHAUEN(MUSIKAUSWAHL < SPIELTRACKS ? MUSIKAUSWAHL : -1, MUSIK.PFAD, MUSIK.LOOP));
  }
  BOXSCHLIESSEN("Laden");
}

// ---- Drawing ----

// Names go straight to the font, past the mark-up engine: a "[" in a player's file name is shown
// as it stands.
void ZEILEZEICHNEN(const std::string& TEXT, int32_t Y, int32_t FARBE, int32_t SCHATTEN) {
  TEXTANZEIGEN(SPIELBILDSCHIRM, HAUPTFONT, TEXT, 1, 160, Y, FARBE, SCHATTEN);
}

// The line under the cursor again in the selection colours, with the arrows beside a choice, a few
// pixels clear of the text's outline as on the statistics screen (two pixels closer they touched it
// and read as part of the name).
void CURSORZEICHNEN(const std::string& TEXT, int32_t Y) {
  ZEILEZEICHNEN(TEXT, Y, WEISS(), DUNKELROT());
  if (MENUEAUSWAHL != ZEILEHG && MENUEAUSWAHL != ZEILEMUSIK) return;
  const int32_t W = text_length(HAUPTSCHRIFT(), TEXT.c_str());
  PFEILEZEICHNEN(160 - W / 2 - 4, 160 + W / 2 + 4, Y + ZEILENHOEHE() / 2);
}

}  // namespace

void LADEDATEILINKS() {
  HINTERGRUNDLISTE.clear();
  MUSIKLISTE.clear();
  HINTERGRUNDLISTE.push_back({ANZEIGENAME(SPRACHTEXT(TXTSTANDARDHINTERGRUND)), DATENPFAD(HAUPTBG), "", 1, 0});
  NUTZERDATEIENANHAENGEN(HINTERGRUNDLISTE, BILDORDNER, BILDMUSTER, BILDEINTRAG);
  for (int32_t I = 0; I < SPIELTRACKS; ++I)
    MUSIKLISTE.push_back(
        {ANZEIGENAME(SPRACHTEXT(TRACKNAMEN[I])), DATENPFAD(MUSIKDATEIEN[I].DATEINAME), "", 1, 0});
  NUTZERDATEIENANHAENGEN(MUSIKLISTE, MUSIKORDNER, MUSIKMUSTER, MUSIKEINTRAG);
}

void ANPASSENAUFBAUSC() {
  LEVELVERARBEITEN();
  LADEDATEILINKS();
  LISTENWAHLSETZEN(AUSWAHLGEPRUEFT(HGAUSWAHL, HINTERGRUNDLISTE), AUSWAHLGEPRUEFT(MUSIKAUSWAHL, MUSIKLISTE));
  MENUEAUSWAHL = 0;
  PFEILTIMER = 0;
  MUSIKALT = MUSIKAUSWAHL;
  HGALT = HGAUSWAHL;
  VORSCHAUBEGINNEN();
  BOXENAUFBAUEN();
  TBVORZIEHEN = true;
  MUSIKGELADEN = false;
  BILDGELADEN = false;
  UNTERMODUS = ANPASSENWAHL;
  SPIELMODUS = MODUSANPASSEN;
}

void ANPASSENSC() {
  switch (UNTERMODUS) {
    case ANPASSENWAHL:
      LEVELVERARBEITEN();
      BEDIENEN();
      break;
    default:
      // The loading box is on the screen before the load blocks the loop.
      if (!ZWEITICKSGEWARTET(VORSCHAUWARTEN)) break;
      VORSCHAULADEN();
      UNTERMODUS = ANPASSENWAHL;
      break;
  }
}

void ANPASSENBC() {
  LEVELANZEIGEN();
  TEXTBOXLISTE(SPIELBILDSCHIRM, 1);
  const ANPASSENLAGE L = LAGEBERECHNEN();
  const int32_t H = ZEILENHOEHE();
  const int32_t CYAN = makecol(0, 255, 255);
  // In each box its heading at the top, the chosen name in the middle, the preview line at the bottom.
  auto OBEN = [](int32_t BOX) { return BOX + 10; };
  auto MITTE = [&L, H](int32_t BOX) { return BOX + L.WAHLHOEHE / 2 - H / 2; };
  auto UNTEN = [&L, H](int32_t BOX) { return BOX + L.WAHLHOEHE - 10 - H; };
  ZEILEZEICHNEN(STRINGLISTE[2], OBEN(L.BOX1), CYAN, SCHWARZ());
  ZEILEZEICHNEN(STRINGLISTE[4], OBEN(L.BOX2), CYAN, SCHWARZ());
  const int32_t Y0 = L.MENUEY + 10;
  const bool LISTEN = !HINTERGRUNDLISTE.empty() && !MUSIKLISTE.empty();
  const std::string HGNAME = LISTEN ? HINTERGRUNDLISTE[HGAUSWAHL].NAME : std::string();
  const std::string MUSIKNAME = LISTEN ? MUSIKLISTE[MUSIKAUSWAHL].NAME : std::string();
  const std::string TEXTE[6] = {HGNAME, STRINGLISTE[3], MUSIKNAME, STRINGLISTE[5], STRINGLISTE[0], STRINGLISTE[1]};
  const int32_t YS[6] = {MITTE(L.BOX1), UNTEN(L.BOX1), MITTE(L.BOX2), UNTEN(L.BOX2), Y0, Y0 + H + 3};
  for (int32_t I = 0; I < 6; ++I) ZEILEZEICHNEN(TEXTE[I], YS[I], GRAU(), SCHWARZ());
  if (MENUEAUSWAHL >= 0 && MENUEAUSWAHL <= LETZTEZEILE) CURSORZEICHNEN(TEXTE[MENUEAUSWAHL], YS[MENUEAUSWAHL]);
  TBTYPZEIGER LADEN = TEXTBOXPRUEFEN("Laden");
  if (LADEN) TEXTBOXANZEIGEN(SPIELBILDSCHIRM, *LADEN, 1);
}
