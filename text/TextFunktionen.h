#pragma once
// The mark-up text engine and the text boxes.
#include <allegro.h>
#include <cstdint>
#include <string>
#include <vector>

// ---- Mark-up text engine ----
extern std::vector<std::string> EINFUEGESTRING;  // insertion strings of the insert tag
extern int32_t VERWENDETEBREITE;                 // measurements of the last TEXTFORMATIEREN
extern int32_t VERWENDETEHOEHE;
extern std::string TOKENSTRING;

std::string TEXTFORMATIEREN(FONT* SCHRIFT, const std::string& STR, int32_t BREITE, int32_t HOEHE, uint16_t AUTO);
void TEXTANZEIGEN(BITMAP* ZIEL, FONT* SCHRIFT, const std::string& STR, int32_t LAYOUT, int32_t X, int32_t Y,
                  int32_t HAUPTFARBE, int32_t SCHATTFARBE);
std::string STRINGFORMATIEREN(const std::string& HAUPTSTR);
std::string UTF32ZUUTF8(const std::string& UTF32);
int32_t UTFLAENGE(const std::string& HAUPTSTR, int32_t STRPOS);
std::string FINDETOKEN(const std::string& NEUSTR, const std::string& DELIMITER);
void SUBSTRERSETZEN(const std::string& SUBSTR, std::string& HAUPTSTR, uint8_t ZEICHENNR);
void SUBSTREXTRAHIEREN(const std::string& SUBSTR, std::string& HAUPTSTR, uint8_t ZEICHENNR);

// ---- Text boxes ----
typedef bool (*FUNKTIONSTYP)(int32_t AUSWAHL);

struct TBTYP {
  std::string NAME;
  int32_t STATUS;
  std::string TEXT;
  FONT* FONT_;
  int32_t TEXTPOS;
  BITMAP* TEXTBITMAP;
  BITMAP* BOXBITMAP;
  BITMAP* BOXTILES;
  BITMAP* PFEILGRAFIK;
  int32_t PFEILTIMER;
  int32_t VERTZENTRIEREN;
  int32_t VERTMITTE;
  int32_t RAENDER;
  int32_t AUTO;
  SAMPLE* BEEP;
  SAMPLE* BEEPWARTEN;
  SAMPLE* BEEPBEWEGEN;
  SAMPLE* BEEPAUSWAHL;
  SAMPLE* BEEPFEHLER;
  int32_t XPOS, YPOS;
  int32_t XZIEL, YZIEL;
  int32_t BREITE, HOEHE;
  int32_t HAUPTFARBE, SCHATTFARBE;
  int32_t AUSWAHLHAUPTFARBE, AUSWAHLSCHATTFARBE;
  int32_t WARTEN;
  uint16_t GESCHW;
  int32_t OPTION;
  int32_t OPTIONSTART;
  int32_t OPTIONX, OPTIONY;
  int32_t OPTIONHAUPTFARBE, OPTIONSCHATTFARBE;
  int32_t OPTIONH, OPTIONV;
  int32_t OPTIONMAX;
};
typedef TBTYP* TBTYPZEIGER;

struct TBLISTELEM {
  TBTYP TEXTBOX;
  TBLISTELEM* NAECHSTE;
};
typedef TBLISTELEM* TBZEIGER;

extern TBZEIGER TBKOPF;
extern std::vector<FUNKTIONSTYP> AUSWAHLERGEBNIS;
extern int32_t STARTAUSWAHL;

void TEXTBOXERSTELLEN(const std::string& INNAME, const std::string& INTEXT, FONT* INFONT, BITMAP* INBOXTILES,
                      BITMAP* INPFEILGRAFIK, int32_t INBREITE, int32_t INHOEHE, int32_t INXZIEL, int32_t INYZIEL,
                      uint16_t INGESCHW, int32_t INVERTZENTRIEREN, int32_t INRAENDER, int32_t INAUTO,
                      SAMPLE* INBEEP, SAMPLE* INBEEPWARTEN, SAMPLE* INBEEPBEWEGEN, SAMPLE* INBEEPAUSWAHL,
                      SAMPLE* INBEEPFEHLER, int32_t INHAUPTFARBE, int32_t INSCHATTFARBE,
                      int32_t INAUSWAHLHAUPTFARBE, int32_t INAUSWAHLSCHATTFARBE);
void TEXTBOXANZEIGEN(BITMAP* ZIEL, TBTYP& TEXTBOX, int32_t FRAME);
// Steps (FRAME 0) or draws (FRAME 1) every box. Called by the main loop once per tick and per frame.
void TEXTBOXLISTE(BITMAP* ZIEL, int32_t FRAME);
TBTYPZEIGER TEXTBOXPRUEFEN(const std::string& NAME);
void ALLEELIMINIEREN(const std::string& NAME);
void TBLABBAUEN();
bool FUNKTIONAUFRUFEN(FUNKTIONSTYP FUNKTION, int32_t AUSWAHL);
