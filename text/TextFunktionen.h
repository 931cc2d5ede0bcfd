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

// Compiles mark-up into positioned text for an area of BREITE x HOEHE and sets the two measurements.
// Called by the text boxes at set-up and by every screen that sizes a box to its text.
std::string TEXTFORMATIEREN(FONT* SCHRIFT, const std::string& STR, int32_t BREITE, int32_t HOEHE, uint16_t AUTO);
// Draws STR with a one-pixel outline; LAYOUT 0 left, 1 centred, 2 right edge at X. Called by the
// boxes for every typed character and by screens that write lines over their boxes.
void TEXTANZEIGEN(BITMAP* ZIEL, FONT* SCHRIFT, const std::string& STR, int32_t LAYOUT, int32_t X, int32_t Y,
                  int32_t HAUPTFARBE, int32_t SCHATTFARBE);
// Groups a string of digits with the language's separator. Called where scores are shown.
std::string STRINGFORMATIEREN(const std::string& HAUPTSTR);
// Makes a text that a player typed or a player's file holds show literally, character for character,
// when it is joined into mark-up. Called for highscore names and user file names.
std::string TEXTMASKIEREN(const std::string& STR);
// Little-endian UTF-32 to UTF-8. Called for the highscore names.
std::string UTF32ZUUTF8(const std::string& UTF32);
// TEXT cut at its end, whole characters at a time, until it is narrower than BREITE pixels in SCHRIFT
// (built-in font when none). A byte that does not start a complete UTF-8 sequence counts as one
// character. Called by the screens that show names of files and keys in a fixed width.
std::string TEXTKUERZEN(const std::string& TEXT, FONT* SCHRIFT, int32_t BREITE);
// Length of the UTF-8 sequence whose first byte is at STRPOS (1-based), told by that byte alone without
// looking at the bytes behind it; 1 outside the string. Called by the victory text, which types out
// its characters as the boxes do.
int32_t UTFLAENGE(const std::string& HAUPTSTR, int32_t STRPOS);
// Bytes of the well-formed UTF-8 character at POS (0-based), 0 when none starts there (a stray or cut
// sequence, or beyond the end). Called where text from a file must be checked before the library
// reads it: the settings file and the names of the player's files.
size_t UTF8ZEICHEN(const std::string& TEXT, size_t POS);
// A new NEUSTR is stored; each call with an empty one returns its next token. Called by the settings
// reader for the fields of a binding.
std::string FINDETOKEN(const std::string& NEUSTR, const std::string& DELIMITER);

// ---- File-name tags ----
// The tags in the names of the player's files ("Sky[animate=4,9].tga", "Theme[loop=0,12,500,0].ogg")
// are compiled by the engine's compiler of tags with values, to the control byte NAMENSTAGCODE
// followed by each value as two bytes, high byte first; they are read only through the two routines
// below, as the engine reads its own codes.
constexpr uint8_t NAMENSTAGCODE = 0;  // no file name holds a byte 0, so the tag is found again
// Bytes of a compiled file-name tag of WERTE values.
constexpr size_t NAMENSTAGLAENGE(size_t WERTE) { return 1 + 2 * WERTE; }
// Compiles every tag "[TAG=v,...]" in NAME and cuts the first out of it with as many bytes as a tag
// of WERTE values takes: a tag with fewer values takes the name's following bytes as its values. The
// compiled tag, shorter when the name ends first; empty when NAME holds no such tag. Called by
// text/Medien for the animation and loop tags of every listed file.
std::string NAMENSTAGLESEN(const std::string& TAG, std::string& NAME, size_t WERTE);
// Value NR (0 = the first) of the compiled tag at the start of CODE; 0 for a value the tag does not
// hold. Called by text/Medien where a tag's values are used.
int32_t TAGWERT(const std::string& CODE, size_t NR);

// ---- Text boxes ----
// A choice callback: true accepts the choice, false refuses it and the box keeps waiting.
typedef bool (*FUNKTIONSTYP)(int32_t AUSWAHL);

// The states of a text box (TBTYP::STATUS), in the order a box goes through them. Screens close a
// box by setting BOXSCHLIESST (or BOXWEG to drop it at once). 5 is not used: a box halts from
// anywhere in its text, and a running one that reaches its end goes on to closing.
// clang-format off
enum : int32_t {
  BOXNEU        = 0,  // set-up pending: the text is laid out and the pictures made in its first tick
  BOXOHNERAHMEN = 1,  // the frame is drawn in the next tick
  BOXLAEUFT     = 2,  // running: typing, waiting for a key or for a choice
  BOXSCHLIESST  = 3,  // closing: lets go of its pictures in the next tick
  BOXWEG        = 4,  // to be taken off the list
  BOXANGEHALTEN = 6,  // halted at a halt tag: shown as it is, typing nothing, until a screen changes it
};
// clang-format on

// One text box, its state in STATUS (BOXNEU..BOXANGEHALTEN). The font field carries an underscore
// because FONT is Allegro's type.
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

extern TBZEIGER TBKOPF;                          // all boxes in creation order
extern std::vector<FUNKTIONSTYP> AUSWAHLERGEBNIS; // choice callbacks by choice number
extern int32_t STARTAUSWAHL;                     // choice preselected in the next box created
// Plays a box sound at the sound volume; tests put a counter here.
extern void (*BOXKLANG)(SAMPLE* KLANG);

// Appends a box to the list; it sets itself up in its first two logic steps. Called by every screen.
void TEXTBOXERSTELLEN(const std::string& INNAME, const std::string& INTEXT, FONT* INFONT, BITMAP* INBOXTILES,
                      BITMAP* INPFEILGRAFIK, int32_t INBREITE, int32_t INHOEHE, int32_t INXZIEL, int32_t INYZIEL,
                      uint16_t INGESCHW, int32_t INVERTZENTRIEREN, int32_t INRAENDER, int32_t INAUTO,
                      SAMPLE* INBEEP, SAMPLE* INBEEPWARTEN, SAMPLE* INBEEPBEWEGEN, SAMPLE* INBEEPAUSWAHL,
                      SAMPLE* INBEEPFEHLER, int32_t INHAUPTFARBE, int32_t INSCHATTFARBE,
                      int32_t INAUSWAHLHAUPTFARBE, int32_t INAUSWAHLSCHATTFARBE);
// FRAME 0: one logic step of the box; FRAME 1: draws it onto ZIEL. Called by TEXTBOXLISTE and by
// screens that draw a single box themselves.
void TEXTBOXANZEIGEN(BITMAP* ZIEL, TBTYP& TEXTBOX, int32_t FRAME);
// Steps (FRAME 0) or draws (FRAME 1) every box. Called by the main loop once per tick and per frame.
void TEXTBOXLISTE(BITMAP* ZIEL, int32_t FRAME);
// Whether a box was made or removed, or changed what shows of it (a typed character, a status, the
// arrow's blink, the cursor, a value, its place, its text), by its own step or by a screen, since the
// last call; the answer starts anew. Called by the
// main loop after the boxes' step, for its change mark.
bool TEXTBOXENGEAENDERT();
// The first box named NAME, or none. Called by screens to find, read or close their boxes.
TBTYPZEIGER TEXTBOXPRUEFEN(const std::string& NAME);
// Closes every box named NAME. Called by screens when they are left.
void ALLEELIMINIEREN(const std::string& NAME);
// Frees every box at once. Called by TEXTSPEICHERFREIGEBEN and by the tests.
void TBLABBAUEN();
// Frees what the text engine holds: every box, the insertion strings and the choice callbacks.
// Called once at the end, right after RESSOURCENLOESCHEN.
void TEXTSPEICHERFREIGEBEN();
// Calls a choice callback. Called by a box when a choice is confirmed.
bool FUNKTIONAUFRUFEN(FUNKTIONSTYP FUNKTION, int32_t AUSWAHL);
