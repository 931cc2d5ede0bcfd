#pragma once
// Language files and the language choice.
#include <allegro.h>
#include <cstdint>
#include <string>

#define STANDARDSPRACHE "EN"
#define FLAGGENGFX "graphics\\Stakko-Flag_XX.tga"
#define FLAGGENNAME "graphics\\Stakko-Name_XX.tga"

extern std::string SPRACHE;        // code of the chosen language
extern int32_t GUELTIGESPRACHEN;   // valid language files found by the last set-up
extern BITMAP* SPRACHEFLAGGE;      // flag of the language shown by the choice
extern BITMAP* SPRACHENAME;        // its name as a picture
namespace SPRACHEN {
extern int32_t PFEILTIMER;         // blink counter of the choice's arrows (the main module has its own)
}

// The keys of the language files' texts, one name per text, in the order of the files. Every screen
// asks for its texts by these names, and a new text gets its key here. Key 8 is no longer used.
// clang-format off
constexpr const char* TXTABSCHIED              = "str0";  // the farewell line at the end of the program
constexpr const char* TXTBILDMODUSFRAGE        = "str1";  // first run: window or full screen?
constexpr const char* TXTBILDMODUSHINWEIS      = "str2";  // notice: the display mode asked for failed, another is used
constexpr const char* TXTPUNKTE                = "str3";  // play screen label: score
constexpr const char* TXTLEVEL                 = "str4";  // play screen label: level
constexpr const char* TXTREIHEN                = "str5";  // play screen label: lines
constexpr const char* TXTSPIELENDE             = "str6";  // game over
constexpr const char* TXTPAUSE                 = "str7";  // the pause box with its two choices
constexpr const char* TXTHAUPTMENUE            = "str9";  // main menu: play, settings, credits, quit
constexpr const char* TXTSPIELMODUSMENUE       = "str10"; // game-mode menu: the game types, customise, statistics, back
constexpr const char* TXTANLEITUNGENDLOS       = "str11"; // instructions of endless
constexpr const char* TXTANLEITUNGVIERZIG      = "str12"; // instructions of 40 lines
constexpr const char* TXTANLEITUNGANPASSEN     = "str13"; // instructions of customise
constexpr const char* TXTANLEITUNGZURUECK      = "str14"; // instructions of back
constexpr const char* TXTCREDITS               = "str15"; // the credits
constexpr const char* TXTSTANDARDHINTERGRUND   = "str16"; // customise: the shipped background's name
constexpr const char* TXTTRACKITTYBITTY        = "str17"; // title of the first shipped track
constexpr const char* TXTBEHALTEN              = "str18"; // keep changes
constexpr const char* TXTVERWERFEN             = "str19"; // discard changes
constexpr const char* TXTHINTERGRUND           = "str20"; // customise: background line
constexpr const char* TXTVORSCHAU              = "str21"; // customise: preview
constexpr const char* TXTMUSIK                 = "str22"; // customise: music line
constexpr const char* TXTANHOEREN              = "str23"; // customise: listen
constexpr const char* TXTSPIELMODUSTITEL       = "str24"; // game-mode menu title
constexpr const char* TXTANPASSENTITEL         = "str25"; // customise title
constexpr const char* TXTLADEN                 = "str26"; // loading
constexpr const char* TXTTRACKKICKSHOCK        = "str27"; // title of the second shipped track
constexpr const char* TXTTRACKPADANAYA         = "str28"; // title of the third shipped track
constexpr const char* TXTLEVELAUSWAHLENDLOS    = "str29"; // level select title, endless
constexpr const char* TXTLEVELAUSWAHLVIERZIG   = "str30"; // level select title, 40 lines
constexpr const char* TXTSTARTLEVEL            = "str31"; // level select: start level label
constexpr const char* TXTSTARTHOEHE            = "str32"; // level select: start height with its six choices
constexpr const char* TXTMAL                   = "str33"; // the sign between width and height
constexpr const char* TXTSPIELSTARTEN          = "str34"; // level select: start game
constexpr const char* TXTZURUECK               = "str35"; // level select: back
constexpr const char* TXTBESTERGEBNISSE        = "str36"; // level select: heading of the table
constexpr const char* TXTHIGHSCORETITEL        = "str37"; // highscore screen title
constexpr const char* TXTDEINEPUNKTE           = "str38"; // highscore screen: your score
constexpr const char* TXTNAMENEINGABE          = "str39"; // highscore screen: enter your name
constexpr const char* TXTEINSTELLUNGENTITEL    = "str40"; // settings title
constexpr const char* TXTGRUPPESPIEL           = "str41"; // settings heading: game
constexpr const char* TXTGRUPPELAUTSTAERKE     = "str42"; // settings heading: volume
constexpr const char* TXTGRUPPEANZEIGE         = "str43"; // settings heading: display
constexpr const char* TXTGRUPPESYSTEM          = "str44"; // settings heading: system
constexpr const char* TXTEIN                   = "str45"; // on
constexpr const char* TXTAUS                   = "str46"; // off
constexpr const char* TXTPROZENT               = "str47"; // the unit of a volume
constexpr const char* TXTFARBEN                = "str48"; // settings line: colours
constexpr const char* TXTHARDDROP              = "str49"; // settings line: hard drop
constexpr const char* TXTSCHATTEN              = "str50"; // settings line: ghost
constexpr const char* TXTMUSIKLAUTSTAERKE      = "str51"; // settings line: music volume
constexpr const char* TXTSOUNDLAUTSTAERKE      = "str52"; // settings line: sound volume
constexpr const char* TXTFENSTERGROESSE        = "str53"; // settings line: window size
constexpr const char* TXTVOLLBILD              = "str54"; // settings line: full screen
constexpr const char* TXTVSYNC                 = "str55"; // settings line: vertical sync
constexpr const char* TXTSPRACHE               = "str56"; // settings line: language
constexpr const char* TXTSTEUERUNG             = "str57"; // settings line: controls
constexpr const char* TXTSTEUERUNGTITEL        = "str58"; // controls title
constexpr const char* TXTTASTATURTAFEL         = "str59"; // controls: keyboard panel
constexpr const char* TXTGAMEPADTAFEL          = "str60"; // controls: gamepad panel
constexpr const char* TXTAKTIONAUSWAHL         = "str61"; // action: confirm
constexpr const char* TXTAKTIONABBRUCH         = "str62"; // action: back
constexpr const char* TXTAKTIONDREHELINKS      = "str63"; // action: turn left
constexpr const char* TXTAKTIONDREHERECHTS     = "str64"; // action: turn right
constexpr const char* TXTAKTIONPAUSE           = "str65"; // action: pause
constexpr const char* TXTAKTIONSOFTDROP        = "str66"; // action: soft drop
constexpr const char* TXTAKTIONHARDDROP        = "str67"; // action: hard drop
constexpr const char* TXTAKTIONRESERVE         = "str68"; // action: hold
constexpr const char* TXTAKTIONLINKS           = "str69"; // action: left
constexpr const char* TXTAKTIONRECHTS          = "str70"; // action: right
constexpr const char* TXTAKTIONHOCH            = "str71"; // action: up
constexpr const char* TXTAKTIONRUNTER          = "str72"; // action: down
constexpr const char* TXTGAMEPAD               = "str73"; // controls: gamepad line label
constexpr const char* TXTKEINGAMEPADGEFUNDEN   = "str74"; // controls: no gamepad found
constexpr const char* TXTKEINGAMEPADGEWAEHLT   = "str75"; // controls: no gamepad chosen
constexpr const char* TXTNEUETASTE             = "str76"; // controls: press the new key
constexpr const char* TXTNEUERKNOPF            = "str77"; // controls: press the new gamepad input
constexpr const char* TXTRESERVE               = "str78"; // play screen label: hold
constexpr const char* TXTFOLGE                 = "str79"; // play screen label: next
constexpr const char* TXTTSPIN                 = "str80"; // play screen: T-spin
constexpr const char* TXTBACKTOBACK            = "str81"; // play screen: back-to-back
constexpr const char* TXTFENSTERGROESSETITEL   = "str82"; // title of the window size list
constexpr const char* TXTMUSIKLAUTSTAERKETITEL = "str83"; // title of the music volume box
constexpr const char* TXTSOUNDLAUTSTAERKETITEL = "str84"; // title of the sound volume box
constexpr const char* TXTSTEUERUNGZURUECK      = "str85"; // controls: back
constexpr const char* TXTKEINGAMEPAD           = "str86"; // controls: the button line without a gamepad
constexpr const char* TXTPLUS                  = "str87"; // controls: a stick's plus direction
constexpr const char* TXTMINUS                 = "str88"; // controls: a stick's minus direction
constexpr const char* TXTGEWONNEN              = "str89"; // the victory text
constexpr const char* TXTEINZEL                = "clearsingle"; // on the well: one row cleared
constexpr const char* TXTDOPPEL                = "cleardouble"; // on the well: two rows
constexpr const char* TXTDREIFACH              = "cleartriple"; // on the well: three rows
constexpr const char* TXTVIERFACH              = "clearfour";   // on the well: four rows, the game's own name
constexpr const char* TXTANLEITUNGZWEIMINUTEN  = "twominuteshelp";  // instructions of two minutes
constexpr const char* TXTLEVELAUSWAHLZWEIMINUTEN = "twominutestitle"; // level select title, two minutes
constexpr const char* TXTBESTZEITEN            = "besttimes";       // heading of the forty-line time table
constexpr const char* TXTUHR                   = "timelabel";       // play screen label: the clock
constexpr const char* TXTAKTIONNEUSTART        = "restartaction";   // action: restart
constexpr const char* TXTKEINKNOPF             = "nobutton";        // controls: an action without gamepad input
constexpr const char* TXTPUNKTEUNDZEIT         = "scoreandtime";    // highscore screen: your score and your time
constexpr const char* TXTSTEINE                = "pieces";          // the unit of the pieces in the time table
// The handling screen and its line on the settings screen.
constexpr const char* TXTGRUPPEHANDHABUNG      = "settingsfeel";      // settings heading: how the game feels
constexpr const char* TXTHANDHABUNG            = "settingshandling";  // settings line: opens the handling screen
constexpr const char* TXTHANDHABUNGTITEL       = "handlingtitle";     // handling title
constexpr const char* TXTHANDHABUNGDAS         = "handlingdas";       // handling line: shift delay
constexpr const char* TXTHANDHABUNGARR         = "handlingarr";       // handling line: repeat rate
constexpr const char* TXTHANDHABUNGSOFTDROP    = "handlingsoftdrop";  // handling line: soft-drop speed
constexpr const char* TXTHANDHABUNGDCD         = "handlingdcd";       // handling line: shift pause
constexpr const char* TXTHANDHABUNGLINEDELAY   = "handlinglinedelay"; // handling line: clear delay
constexpr const char* TXTHANDHABUNGIRS         = "handlingirs";       // handling line: initial turn
constexpr const char* TXTHANDHABUNGIHS         = "handlingihs";       // handling line: initial hold
constexpr const char* TXTHANDHABUNGVORLAGE     = "handlingpreset";    // handling line: the preset
constexpr const char* TXTHANDHABUNGSTANDARD    = "handlingreset";     // handling line: every value back to its default
constexpr const char* TXTHANDHABUNGKLASSISCH   = "handlingclassic";   // the classic set
constexpr const char* TXTHANDHABUNGMODERN      = "handlingmodern";    // the modern set
constexpr const char* TXTHANDHABUNGEIGENE      = "handlingown";       // values of the player's own
constexpr const char* TXTHANDHABUNGTICK        = "handlingtick";      // one tick
constexpr const char* TXTHANDHABUNGTICKS       = "handlingticks";     // more ticks
constexpr const char* TXTHANDHABUNGREIHEN      = "handlingrows";      // the unit of the soft-drop speed
constexpr const char* TXTHANDHABUNGSOFORT      = "handlinginstant";   // no wait at all: to the wall, to the floor
constexpr const char* TXTHANDHABUNGHILFEDAS    = "handlinghelp0";     // handling help: what the shift delay is
constexpr const char* TXTHANDHABUNGHILFEARR    = "handlinghelp1";     // handling help: the repeat rate
constexpr const char* TXTHANDHABUNGHILFESOFT   = "handlinghelp2";     // handling help: the soft-drop speed
constexpr const char* TXTHANDHABUNGHILFEDCD    = "handlinghelp3";     // handling help: the shift pause
constexpr const char* TXTHANDHABUNGHILFELINIE  = "handlinghelp4";     // handling help: the clear delay
constexpr const char* TXTHANDHABUNGHILFEIRS    = "handlinghelp5";     // handling help: initial turn
constexpr const char* TXTHANDHABUNGHILFEIHS    = "handlinghelp6";     // handling help: initial hold
constexpr const char* TXTHANDHABUNGHILFEVORLAGE = "handlinghelp7";    // handling help: the two presets
constexpr const char* TXTHANDHABUNGHILFESTANDARD = "handlinghelp8";   // handling help: back to the defaults
constexpr const char* TXTHANDHABUNGHILFEZURUECK = "handlinghelp9";    // handling help: keep or discard later
constexpr const char* TXTANLEITUNGWIEDERGABEN  = "replayshelp";     // instructions of the replay list
constexpr const char* TXTWIEDERGABENTITEL      = "replaystitle";    // title of the replay list
constexpr const char* TXTKEINEWIEDERGABEN      = "replaysnone";     // the replay list when it is empty
constexpr const char* TXTWIEDERGABE            = "replay";          // the viewer's line: "Replay" and the speed
constexpr const char* TXTWIEDERGABEANGEHALTEN  = "replaypaused";    // the viewer's line while it is paused
constexpr const char* TXTWIEDERGABEANSEHEN     = "replaywatch";     // results screen: how to watch the game just played
constexpr const char* TXTWIEDERGABEUNLESBAR    = "replaydamaged";   // viewer: the file cannot be read
constexpr const char* TXTWIEDERGABENEUESFORMAT = "replaynewer";     // viewer: the file has a newer format
constexpr const char* TXTWIEDERGABEANDEREREGELN = "replayrules";    // viewer: recorded under other rules
constexpr const char* TXTWIEDERGABEENDLOS      = "replayendless";   // replay list: the game type endless
constexpr const char* TXTWIEDERGABEVIERZIG     = "replayforty";     // replay list: forty lines
constexpr const char* TXTWIEDERGABEZWEIMINUTEN = "replaytwominutes"; // replay list: two minutes
constexpr const char* TXTWIEDERGABEFREMD       = "replayforeign";   // replay list: a replay of another version
// The statistics after a game.
constexpr const char* TXTSTATISTIKTITEL            = "statstitle";        // statistics: title
constexpr const char* TXTSTATISTIKZEIT             = "statstime";         // statistics: the game's time
constexpr const char* TXTSTATISTIKSTEINE           = "statspieces";       // statistics: pieces locked
constexpr const char* TXTSTATISTIKSTEINEPROSEKUNDE = "statspps";          // statistics: pieces per second
constexpr const char* TXTSTATISTIKTASTENPROSTEIN   = "statskpp";          // statistics: key presses per piece
constexpr const char* TXTSTATISTIKREIHEN           = "statslines";        // statistics: lines cleared
constexpr const char* TXTSTATISTIKREIHENPROMINUTE  = "statslpm";          // statistics: lines per minute
constexpr const char* TXTSTATISTIKHALTEN           = "statsholds";        // statistics: holds taken
constexpr const char* TXTSTATISTIKSTAPEL           = "statsstack";        // statistics: the highest stack
constexpr const char* TXTSTATISTIKPUNKTE           = "statsscore";        // statistics: the score
constexpr const char* TXTSTATISTIKEINZEL           = "statssingles";      // statistics: one-row clears
constexpr const char* TXTSTATISTIKDOPPEL           = "statsdoubles";      // statistics: two-row clears
constexpr const char* TXTSTATISTIKDREIFACH         = "statstriples";      // statistics: three-row clears
constexpr const char* TXTSTATISTIKVIERER           = "statsfours";        // statistics: four-row clears
constexpr const char* TXTSTATISTIKTSPINS           = "statstspins";       // statistics: T-spins by rows 0 to 3
constexpr const char* TXTSTATISTIKBTB              = "statsb2b";          // statistics: back-to-back clears
constexpr const char* TXTSTATISTIKKETTE            = "statschain";        // statistics: longest back-to-back chain
constexpr const char* TXTSTATISTIKKLAERPUNKTE      = "statsclearpoints";  // statistics: points from clears
constexpr const char* TXTSTATISTIKDROPPUNKTE       = "statsdroppoints";   // statistics: points from drops
constexpr const char* TXTSTATISTIKSTAPELVERLAUF    = "statsgraphstack";   // statistics graph: the bars
constexpr const char* TXTSTATISTIKTEMPOVERLAUF     = "statsgraphpps";     // statistics graph: the line, before its top value
// The statistics of the game-mode menu.
constexpr const char* TXTSTATISTIKSPIELE           = "statsgames";        // statistics of the menu: games played
constexpr const char* TXTSTATISTIKSPIELZEIT        = "statsplaytime";     // statistics of the menu: time played
constexpr const char* TXTSTATISTIKBESTEENDLOS      = "statsbestendless";  // statistics of the menu: best endless score
constexpr const char* TXTSTATISTIKBESTEVIERZIG     = "statsbestforty";    // statistics of the menu: best forty-line time
constexpr const char* TXTSTATISTIKBESTEZWEIMINUTEN = "statsbesttwo";      // statistics of the menu: best two-minute score
constexpr const char* TXTSTATISTIKENDLOS           = "statsendless";      // statistics of the menu: the endless game
constexpr const char* TXTSTATISTIKVIERZIG          = "statsforty";        // statistics of the menu: the forty-line game
constexpr const char* TXTSTATISTIKZWEIMINUTEN      = "statstwominutes";   // statistics of the menu: the two-minute game
constexpr const char* TXTSTATISTIKLETZTESPIELE     = "statslastgames";    // statistics of the menu: the picture's heading after the type
constexpr const char* TXTSTATISTIKKEINESPIELE      = "statsnogames";      // statistics of the menu: no game of the type
constexpr const char* TXTSTATISTIKPUNKTEBIS        = "statsgraphscore";   // statistics of the menu: the bars, before their top value
constexpr const char* TXTSTATISTIKZEITBIS          = "statsgraphtime";    // statistics of the menu: the bars of times, before their top
constexpr const char* TXTANLEITUNGSTATISTIK        = "statsmenuhelp";     // instructions of statistics
constexpr const char* TXTWIEDERGABEREIHEN      = "replaylines";     // replay list: the unit of the lines cleared
// clang-format on
// clang-format off
constexpr const char* TXTEIGENETASTEN          = "keysgame";          // controls: every key back as the game came
constexpr const char* TXTANDERETASTEN          = "keysothers";        // controls: the keys of the genre's other games
// The keys whose names are words, in the language's own words (the others are letters, digits and signs).
constexpr const char* TXTTASTEENTER              = "keyenter";        // controls: the key named on its cap "Enter"
constexpr const char* TXTTASTENUMENTER           = "keypadenter";     // controls: the key named on its cap "Num Enter"
constexpr const char* TXTTASTEESC                = "keyesc";          // controls: the key named on its cap "Esc"
constexpr const char* TXTTASTELEER               = "keyspace";        // controls: the key named on its cap "Space"
constexpr const char* TXTTASTERUECK              = "keybackspace";    // controls: the key named on its cap "Backspace"
constexpr const char* TXTTASTEEINFG              = "keyinsert";       // controls: the key named on its cap "Insert"
constexpr const char* TXTTASTEENTF               = "keydelete";       // controls: the key named on its cap "Delete"
constexpr const char* TXTTASTEPOS1               = "keyhome";         // controls: the key named on its cap "Home"
constexpr const char* TXTTASTEENDE               = "keyend";          // controls: the key named on its cap "End"
constexpr const char* TXTTASTEBILDAUF            = "keypageup";       // controls: the key named on its cap "Page Up"
constexpr const char* TXTTASTEBILDAB             = "keypagedown";     // controls: the key named on its cap "Page Down"
constexpr const char* TXTTASTELINKS              = "keyleft";         // controls: the key named on its cap "Left"
constexpr const char* TXTTASTERECHTS             = "keyright";        // controls: the key named on its cap "Right"
constexpr const char* TXTTASTEHOCH               = "keyup";           // controls: the key named on its cap "Up"
constexpr const char* TXTTASTERUNTER             = "keydown";         // controls: the key named on its cap "Down"
constexpr const char* TXTTASTEDRUCK              = "keyprint";        // controls: the key named on its cap "Print Screen"
constexpr const char* TXTTASTEPAUSE              = "keypause";        // controls: the key named on its cap "Pause"
constexpr const char* TXTTASTEUMSCHALTLINKS      = "keylshift";       // controls: the key named on its cap "Left Shift"
constexpr const char* TXTTASTEUMSCHALTRECHTS     = "keyrshift";       // controls: the key named on its cap "Right Shift"
constexpr const char* TXTTASTESTRGLINKS          = "keylctrl";        // controls: the key named on its cap "Left Ctrl"
constexpr const char* TXTTASTESTRGRECHTS         = "keyrctrl";        // controls: the key named on its cap "Right Ctrl"
constexpr const char* TXTTASTEWINLINKS           = "keylwin";         // controls: the key named on its cap "Left Win"
constexpr const char* TXTTASTEWINRECHTS          = "keyrwin";         // controls: the key named on its cap "Right Win"
constexpr const char* TXTTASTEMENUE              = "keymenu";         // controls: the key named on its cap "Menu"
constexpr const char* TXTTASTEROLLEN             = "keyscrolllock";   // controls: the key named on its cap "Scroll Lock"
constexpr const char* TXTTASTENUM                = "keynumlock";      // controls: the key named on its cap "Num Lock"
constexpr const char* TXTTASTEFESTSTELL          = "keycapslock";     // controls: the key named on its cap "Caps Lock"
// clang-format on
// The play keys of the game-mode menu's instructions, named from the keys bound now.
// clang-format off
constexpr const char* TXTTASTENHILFEPFEILE         = "keyshelparrows";    // instructions: the arrow keys, when they move
constexpr const char* TXTTASTENHILFESCHIEBENFALLEN = "keyshelpmovedrop";  // instructions: what the arrows do with Up as hard drop
constexpr const char* TXTTASTENHILFESCHIEBEN       = "keyshelpmove";      // instructions: move (left, right, soft drop)
constexpr const char* TXTTASTENHILFEFALLEN         = "keyshelpdrop";      // instructions: hard drop
constexpr const char* TXTTASTENHILFEDREHEN         = "keyshelpturn";      // instructions: turn
constexpr const char* TXTTASTENHILFEHALTEN         = "keyshelphold";      // instructions: hold
constexpr const char* TXTTASTENHILFEPAUSE          = "keyshelppause";     // instructions: pause
constexpr const char* TXTTASTENHILFENEUSTART       = "keyshelprestart";   // instructions: restart
constexpr const char* TXTTASTENHILFEDOPPELPUNKT    = "keyshelpcolon";     // instructions: between the keys and what they do
// clang-format on
// Every key of the instructions' play keys, for the tests that look for them in every language.
constexpr const char* TASTENHILFETEXTE[] = {
    TXTTASTENHILFEPFEILE, TXTTASTENHILFESCHIEBENFALLEN, TXTTASTENHILFESCHIEBEN, TXTTASTENHILFEFALLEN,
    TXTTASTENHILFEDREHEN, TXTTASTENHILFEHALTEN,         TXTTASTENHILFEPAUSE,    TXTTASTENHILFENEUSTART,
    TXTTASTENHILFEDOPPELPUNKT};
// Every key of the handling and key-preset texts, for the tests that look for them in every language.
constexpr const char* HANDHABUNGSTEXTE[] = {
    TXTEIGENETASTEN,       TXTANDERETASTEN,
    TXTGRUPPEHANDHABUNG,   TXTHANDHABUNG,          TXTHANDHABUNGTITEL,     TXTHANDHABUNGDAS,
    TXTHANDHABUNGARR,      TXTHANDHABUNGSOFTDROP,  TXTHANDHABUNGDCD,       TXTHANDHABUNGLINEDELAY,
    TXTHANDHABUNGIRS,      TXTHANDHABUNGIHS,       TXTHANDHABUNGVORLAGE,   TXTHANDHABUNGSTANDARD,
    TXTHANDHABUNGKLASSISCH, TXTHANDHABUNGMODERN,   TXTHANDHABUNGEIGENE,    TXTHANDHABUNGTICK,
    TXTHANDHABUNGTICKS,    TXTHANDHABUNGREIHEN,    TXTHANDHABUNGSOFORT,
    TXTHANDHABUNGHILFEDAS, TXTHANDHABUNGHILFEARR,  TXTHANDHABUNGHILFESOFT, TXTHANDHABUNGHILFEDCD,
    TXTHANDHABUNGHILFELINIE, TXTHANDHABUNGHILFEIRS, TXTHANDHABUNGHILFEIHS, TXTHANDHABUNGHILFEVORLAGE,
    TXTHANDHABUNGHILFESTANDARD, TXTHANDHABUNGHILFEZURUECK};
// Every key of the keys' names, for the tests that look for them in every language.
constexpr const char* TASTENNAMENTEXTE[] = {
    TXTTASTEENTER, TXTTASTENUMENTER, TXTTASTEESC, TXTTASTELEER, TXTTASTERUECK, TXTTASTEEINFG, TXTTASTEENTF,
    TXTTASTEPOS1, TXTTASTEENDE, TXTTASTEBILDAUF, TXTTASTEBILDAB, TXTTASTELINKS, TXTTASTERECHTS, TXTTASTEHOCH,
    TXTTASTERUNTER, TXTTASTEDRUCK, TXTTASTEPAUSE, TXTTASTEUMSCHALTLINKS, TXTTASTEUMSCHALTRECHTS, TXTTASTESTRGLINKS,
    TXTTASTESTRGRECHTS, TXTTASTEWINLINKS, TXTTASTEWINRECHTS, TXTTASTEMENUE, TXTTASTEROLLEN, TXTTASTENUM,
    TXTTASTEFESTSTELL};
// Every key of the statistics screens, for the tests that look for them in every language.
constexpr const char* STATISTIKTEXTE[] = {
    TXTSTATISTIKTITEL, TXTSTATISTIKZEIT, TXTSTATISTIKSTEINE, TXTSTATISTIKSTEINEPROSEKUNDE,
    TXTSTATISTIKTASTENPROSTEIN, TXTSTATISTIKREIHEN, TXTSTATISTIKREIHENPROMINUTE, TXTSTATISTIKHALTEN,
    TXTSTATISTIKSTAPEL, TXTSTATISTIKPUNKTE, TXTSTATISTIKEINZEL, TXTSTATISTIKDOPPEL, TXTSTATISTIKDREIFACH,
    TXTSTATISTIKVIERER, TXTSTATISTIKTSPINS, TXTSTATISTIKBTB, TXTSTATISTIKKETTE, TXTSTATISTIKKLAERPUNKTE,
    TXTSTATISTIKDROPPUNKTE, TXTSTATISTIKSTAPELVERLAUF, TXTSTATISTIKTEMPOVERLAUF,
    TXTSTATISTIKSPIELE, TXTSTATISTIKSPIELZEIT, TXTSTATISTIKBESTEENDLOS, TXTSTATISTIKBESTEVIERZIG,
    TXTSTATISTIKBESTEZWEIMINUTEN, TXTSTATISTIKENDLOS, TXTSTATISTIKVIERZIG, TXTSTATISTIKZWEIMINUTEN,
    TXTSTATISTIKLETZTESPIELE, TXTSTATISTIKKEINESPIELE, TXTSTATISTIKPUNKTEBIS, TXTSTATISTIKZEITBIS, TXTANLEITUNGSTATISTIK};

// The value of key ID in the language file of code SPRACHE; empty when the file, the key or the
// value is missing, or when the code holds anything but letters and digits. Called by every screen
// as it is set up, by the font loader and by the error report at exit.
std::string SPRACHENSTRING(const std::string& SPRACHE, const std::string& ID);
// Sets HAUPTFONT from the current language's "font" key (text/Ressourcen's SCHRIFTLADEN: the
// built-in font when there is none, and when the file cannot be read); the path that could not be
// read, else empty. Called by the start-up and after every change of language, always after
// FONTLOESCHEN.
std::string FONTLADEN();
// The text of key ID for a screen: the value in the language file of code SPRACHE, or where that
// file lacks the key (or holds it empty) the English built into the program, so that no screen is
// left without its text; a choice block without its end mark ("[end]") gets one, so that no menu is
// left without its choices. Called by the screens' look-up (SPRACHTEXT) and the start-up's boxes.
std::string BILDSCHIRMTEXT(const std::string& SPRACHE, const std::string& ID);
// Counts the valid languages and makes SPRACHE one of them. Called by the start-up mode and the
// settings screen before the choice is shown.
void SPRACHAUSWAHLINIT();
// One logic tick of the choice; true once a language is confirmed. Called every tick while shown.
bool SPRACHAUSWAHLSC();
// Draws the choice onto SPIELBILDSCHIRM. Called every frame while it is shown.
void SPRACHAUSWAHLBC();
// Loads flag and name picture of SPRACHE. Called by the choice when the language changes.
void SPRACHGFXLADEN();
