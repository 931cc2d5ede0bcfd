// Text boxes stepped tick by tick with the built-in 8 x 8 font; keys are set per tick through
// TASTENLAENGE, sounds are counted instead of played.
#include <gtest/gtest.h>

#include <map>

#include "settings/TastenAbfragen.h"
#include "text/TextFunktionenHilfe.h"

namespace {

// Empty samples are enough here: each one's address is its identity, used as the key when a sound
// is counted.
SAMPLE TIPPEN{}, WARTEN{}, BEWEGEN{}, AUSWAHL{}, FEHLER{};
// Sounds requested per sample since SetUp; reading a sample that was never played yields 0.
std::map<SAMPLE*, int> GESPIELT;
// Choice numbers in the order the callbacks received them, so a test sees both which choice was
// reported and how often.
std::vector<int32_t> AUFRUFE;

// Raw pixel values, not makecol results: a test compares what it handed to the box with what
// getpixel returns, so the channel order of the headless colour format does not matter.
const int WEISS = 0xFFFFFF, SCHWARZ = 0x000000, GELB = 0xFFFF00, ROT = 0x960000;

// Stands for a choice that is accepted: true lets the box go on with the text behind the choice
// block.
bool ANNEHMEN(int32_t NR) {
  AUFRUFE.push_back(NR);
  return true;
}
// Stands for a refused choice: false leaves the box waiting in the same block and brings the error
// sound.
bool ABLEHNEN(int32_t NR) {
  AUFRUFE.push_back(NR);
  return false;
}

// The box list, the key states, the choice callbacks and the start choice are globals, so each
// test begins by resetting them and ends by taking the list down.
class Textbox : public ::testing::Test {
 protected:
  void SetUp() override {
    ALLEGROOHNEANZEIGE();
    TBLABBAUEN();
    AUSWAHLERGEBNIS.clear();
    STARTAUSWAHL = 0;
    GESPIELT.clear();
    AUFRUFE.clear();
    // Must be set before the first tick: the boxes ask for their sounds through this hook, and
    // here it just counts.
    BOXKLANG = [](SAMPLE* KLANG) { ++GESPIELT[KLANG]; };
    KEINETASTE();
  }
  void TearDown() override { TBLABBAUEN(); }

  static void KEINETASTE() {
    for (int32_t& L : TASTENLAENGE) L = 0;
  }
  // A box of the usual menu kind: all sounds, white text, yellow selection, no frame.
  static TBTYPZEIGER BOX(const std::string& TEXT, uint16_t GESCHW = 0, BITMAP* PFEIL = nullptr,
                         int32_t BREITE = 200, int32_t HOEHE = 100) {
    // Puts the box at (10, 20), the origin from which the drawing tests work out screen positions.
    TEXTBOXERSTELLEN("Box", TEXT, nullptr, nullptr, PFEIL, BREITE, HOEHE, 10, 20, GESCHW, 0, 0, 0, &TIPPEN, &WARTEN,
                     &BEWEGEN, &AUSWAHL, &FEHLER, WEISS, SCHWARZ, GELB, ROT);
    // The lookup returns the first box of that name, so a test that calls BOX twice while the
    // first box lives would get the first one again.
    return TEXTBOXPRUEFEN("Box");
  }
  // One logic tick with the given action held for the given number of ticks (1 = just pressed).
  static void TICK(uint8_t AKTION = 0, int32_t GEHALTEN = 1) {
    // Clearing first makes every tick start from released keys; at most one action is held, and
    // tests needing two set TASTENLAENGE themselves.
    KEINETASTE();
    if (AKTION) TASTENLAENGE[AKTION] = GEHALTEN;
    TEXTBOXLISTE(nullptr, 0);
  }
  static void TICKS(int N) {
    for (int I = 0; I < N; ++I) TICK();
  }
  // Pixels of colour FARBE in the text picture between the rows Y0 and Y1.
  static int PIXEL(const TBTYP& TB, int FARBE, int Y0, int Y1) {
    // Y1 is exclusive and rows below the picture are skipped, so a range may reach past its end.
    // The picture exists from the first tick on; calling this earlier would follow a null pointer.
    int N = 0;
    for (int Y = Y0; Y < Y1 && Y < TB.TEXTBITMAP->h; ++Y)
      for (int X = 0; X < TB.TEXTBITMAP->w; ++X) N += getpixel(TB.TEXTBITMAP, X, Y) == FARBE;
    return N;
  }
};

TEST_F(Textbox, StatusRunsFromSetUpToRemoval) {
  TBTYPZEIGER TB = BOX("Hi");
  EXPECT_EQ(TB->STATUS, BOXNEU);
  TICK();
  EXPECT_EQ(TB->STATUS, BOXOHNERAHMEN);
  ASSERT_NE(TB->TEXTBITMAP, nullptr);
  EXPECT_EQ(LESBAR(TB->TEXT), "<0,0>Hi");
  TICK();
  EXPECT_EQ(TB->STATUS, BOXLAEUFT);
  TICK();  // speed 0: typed at once and used up
  EXPECT_EQ(TB->STATUS, BOXSCHLIESST);
  TICK();
  EXPECT_EQ(TEXTBOXPRUEFEN("Box"), nullptr);
  EXPECT_EQ(TBKOPF, nullptr);
}

TEST_F(Textbox, AnEmptyBoxGrowsToHoldOneCharacter) {
  TEXTBOXERSTELLEN("Klein", "", nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 5, 0, nullptr, nullptr, nullptr,
                   nullptr, nullptr, 0, 0, 0, 0);
  TICK();
  TBTYPZEIGER TB = TEXTBOXPRUEFEN("Klein");
  // The growth leaves room for one 8 x 8 character: 18 pixels of border plus the margin of 5 on
  // both sides make 36 wide, and 8 + 20 make 28 high.
  EXPECT_EQ(TB->BREITE, 8 + 18 + 2 * 5);
  EXPECT_EQ(TB->HOEHE, 8 + 20);
  EXPECT_EQ(TB->TEXTBITMAP->w, 8);
  EXPECT_EQ(TB->TEXTBITMAP->h, 10);
}

TEST_F(Textbox, Speed2TypesEverySecondTickWithOneSoundPerCharacter) {
  TBTYPZEIGER TB = BOX("abc", 2);
  TICKS(2);
  std::vector<int32_t> POSITIONEN;
  for (int I = 0; I < 6; ++I) {
    TICK();
    POSITIONEN.push_back(TB->TEXTPOS);
  }
  // The text starts behind its 5-byte position code: "a" is byte 6.
  EXPECT_EQ(POSITIONEN, (std::vector<int32_t>{7, 7, 8, 8, 9, 9}));
  EXPECT_EQ(GESPIELT[&TIPPEN], 3);
  EXPECT_EQ(TB->STATUS, BOXSCHLIESST);
}

TEST_F(Textbox, Speed0TypesUpToTheFirstWaitSilently) {
  TBTYPZEIGER TB = BOX("abc[wait=3]de");
  TICKS(3);
  EXPECT_EQ(LESBAR(TB->TEXT.substr(static_cast<size_t>(TB->TEXTPOS - 1))), "de");
  EXPECT_EQ(TB->WARTEN, 2);
  TICKS(2);
  EXPECT_EQ(TB->WARTEN, 0);
  TICK();
  EXPECT_EQ(TB->STATUS, BOXSCHLIESST);
  EXPECT_EQ(GESPIELT[&TIPPEN], 0);
}

TEST_F(Textbox, ButtonWaitsForConfirmWithABlinkingArrow) {
  BITMAP* PFEIL = create_bitmap(4, 4);
  clear_to_color(PFEIL, makecol(0, 255, 0));
  BITMAP* BILD = create_bitmap(320, 240);
  TBTYPZEIGER TB = BOX("a[button]b", 0, PFEIL);
  auto PFEILSICHTBAR = [&]() {
    clear_to_color(BILD, 0);
    TEXTBOXLISTE(BILD, 1);
    return getpixel(BILD, 10 + 200 / 2 - 2, 20 + 100 - 8) == makecol(0, 255, 0);
  };
  TICKS(3);
  EXPECT_EQ(TB->WARTEN, -1);
  EXPECT_EQ(GESPIELT[&WARTEN], 1);
  EXPECT_EQ(TB->PFEILTIMER, 1);
  TICKS(29);
  EXPECT_EQ(TB->PFEILTIMER, 30);
  EXPECT_FALSE(PFEILSICHTBAR());
  TICK();
  EXPECT_TRUE(PFEILSICHTBAR());
  TICKS(29);
  EXPECT_EQ(TB->PFEILTIMER, 60);
  TICK();
  EXPECT_EQ(TB->PFEILTIMER, 0);  // a cycle of 61 ticks
  EXPECT_FALSE(PFEILSICHTBAR());
  TICK(AUSWAHLTASTE);  // pressed while the arrow is hidden: still counts
  EXPECT_EQ(TB->WARTEN, 0);
  EXPECT_EQ(TB->PFEILTIMER, 0);
  TICK();
  EXPECT_EQ(TB->STATUS, BOXSCHLIESST);
  destroy_bitmap(BILD);
  destroy_bitmap(PFEIL);
}

TEST_F(Textbox, AFullPageWaitsForConfirmThenStartsClean) {
  // A text area of 32 x 8: room for one word of three; the second goes to a page of its own.
  TBTYPZEIGER TB = BOX("aaa bbb", 0, nullptr, 50, 28);
  TICKS(3);
  EXPECT_EQ(LESBAR(TB->TEXT), "<0,0>aaa{4}{7}<0,0>bbb");
  EXPECT_EQ(TB->WARTEN, -1);
  EXPECT_GT(PIXEL(*TB, WEISS, 0, 10), 0);
  TICK(AUSWAHLTASTE);
  TICK();
  EXPECT_EQ(TB->STATUS, BOXSCHLIESST);  // typed "bbb" on the cleared page and closed
}

TEST_F(Textbox, AMultiByteCharacterIsTypedAsOneWithOneSound) {
  TBTYPZEIGER TB = BOX("\xC3\xA4\xE2\x82\xAC", 1);
  TICKS(3);
  // The first character has two bytes and the second three, so the position jumps from 6 to 8 and
  // then to 11, while XPOS grows by 8 for each.
  EXPECT_EQ(TB->TEXTPOS, 6 + 2);
  TICK();
  EXPECT_EQ(TB->TEXTPOS, 6 + 5);
  EXPECT_EQ(GESPIELT[&TIPPEN], 2);
  EXPECT_EQ(TB->XPOS, 16);
}

TEST_F(Textbox, HaltKeepsTheBoxUntilItIsClosedByName) {
  TBTYPZEIGER TB = BOX("Titel[halt]");
  TICKS(10);
  EXPECT_EQ(TB->STATUS, BOXANGEHALTEN);
  ALLEELIMINIEREN("Box");
  TICKS(2);
  EXPECT_EQ(TEXTBOXPRUEFEN("Box"), nullptr);
}

// Three choices on the rows 0, 11 and 22. The option values are the steps: 0 for left and right, 1
// for up and down.
const char* const DREIWAHL = "[options=0,1][choice=0]a[break][choice=1]b[break][choice=2]c[end]";

TEST_F(Textbox, ChoicesWrapAroundUpAndDownAndRedrawTheSelection) {
  TBTYPZEIGER TB = BOX(DREIWAHL);
  TICKS(3);
  ASSERT_EQ(TB->WARTEN, -2);
  EXPECT_EQ(TB->OPTIONMAX, 3);
  EXPECT_GT(PIXEL(*TB, GELB, 0, 11), 0);  // choice 0 in the selection colour
  EXPECT_EQ(PIXEL(*TB, GELB, 11, 33), 0);
  struct SCHRITT { uint8_t TASTE; int32_t OPTION; };
  const SCHRITT SCHRITTE[] = {{HOCHTASTE, 2}, {RUNTERTASTE, 0}, {RUNTERTASTE, 1}, {RUNTERTASTE, 2},
                              {RUNTERTASTE, 0}, {LINKSTASTE, 0}, {RECHTSTASTE, 0}};
  for (const SCHRITT& S : SCHRITTE) {
    TICK(S.TASTE);
    TICK();  // the block is drawn again in the following tick
    EXPECT_EQ(TB->OPTION, S.OPTION);
    EXPECT_EQ(TB->WARTEN, -2);
  }
  TICK(RUNTERTASTE);
  TICK();
  EXPECT_EQ(PIXEL(*TB, GELB, 0, 11), 0);
  EXPECT_GT(PIXEL(*TB, GELB, 11, 22), 0);
  EXPECT_EQ(PIXEL(*TB, GELB, 22, 33), 0);
  EXPECT_GT(PIXEL(*TB, WEISS, 0, 11), 0);
  EXPECT_EQ(GESPIELT[&BEWEGEN], 6);  // left and right do nothing with a step of 0
  EXPECT_EQ(TB->STATUS, BOXLAEUFT);
}

TEST_F(Textbox, HeldDirectionRepeatsOnlyByTheMenuRhythm) {
  TBTYPZEIGER TB = BOX(DREIWAHL);
  TICKS(3);
  // Three firings over three choices lead back to the start: 0, 1, 2, 0.
  for (int32_t GEHALTEN = 1; GEHALTEN <= 36; ++GEHALTEN) TICK(RUNTERTASTE, GEHALTEN);
  EXPECT_EQ(TB->OPTION, 0);  // fired at held ticks 1, 33 and 36
}

TEST_F(Textbox, AcceptedChoiceGoesOnAfterTheBlock) {
  AUSWAHLERGEBNIS = {ANNEHMEN, ANNEHMEN, ANNEHMEN};
  TBTYPZEIGER TB = BOX(std::string(DREIWAHL) + "[halt]");
  TICKS(3);
  TICK(RUNTERTASTE);
  TICK();
  TICK(AUSWAHLTASTE);
  EXPECT_EQ(AUFRUFE, (std::vector<int32_t>{1}));
  EXPECT_EQ(GESPIELT[&AUSWAHL], 1);
  TICK();
  EXPECT_EQ(TB->STATUS, BOXANGEHALTEN);
}

TEST_F(Textbox, AcceptedChoiceClosesTheBoxWhenNothingFollows) {
  AUSWAHLERGEBNIS = {ANNEHMEN, ANNEHMEN, ANNEHMEN};
  TBTYPZEIGER TB = BOX(DREIWAHL);
  TICKS(3);
  TICK(AUSWAHLTASTE);
  EXPECT_EQ(TB->STATUS, BOXSCHLIESST);
}

TEST_F(Textbox, RefusedChoiceKeepsWaiting) {
  AUSWAHLERGEBNIS = {ABLEHNEN, ABLEHNEN, ABLEHNEN};
  TBTYPZEIGER TB = BOX(DREIWAHL);
  TICKS(3);
  TICK(AUSWAHLTASTE);
  TICK();
  EXPECT_EQ(AUFRUFE, (std::vector<int32_t>{0}));
  EXPECT_EQ(GESPIELT[&FEHLER], 1);
  EXPECT_EQ(GESPIELT[&AUSWAHL], 0);
  EXPECT_EQ(TB->WARTEN, -2);
  EXPECT_EQ(TB->STATUS, BOXLAEUFT);
}

TEST_F(Textbox, ConfirmIsIgnoredWhileADirectionIsHeld) {
  AUSWAHLERGEBNIS = {ANNEHMEN, ANNEHMEN, ANNEHMEN};
  TBTYPZEIGER TB = BOX(DREIWAHL);
  TICKS(3);
  // TICK can hold one action only, so both keys are set by hand.
  KEINETASTE();
  TASTENLAENGE[AUSWAHLTASTE] = 1;
  TASTENLAENGE[LINKSTASTE] = 7;  // held, not repeating
  TEXTBOXLISTE(nullptr, 0);
  EXPECT_TRUE(AUFRUFE.empty());
  EXPECT_EQ(TB->WARTEN, -2);
  TICK(AUSWAHLTASTE, 2);  // a press already under way does not count either
  EXPECT_TRUE(AUFRUFE.empty());
}

TEST_F(Textbox, ChoiceWithoutCallbackOrOutsideTheListDoesNothing) {
  AUSWAHLERGEBNIS = {ANNEHMEN};
  TBTYPZEIGER TB = BOX(DREIWAHL);
  TICKS(3);
  // Up from 0 wraps to choice 2, which lies beyond the single entry of the list.
  TICK(HOCHTASTE);
  TICK();
  TICK(AUSWAHLTASTE);
  EXPECT_TRUE(AUFRUFE.empty());
  EXPECT_EQ(TB->WARTEN, -2);
  TB->OPTION = -1;  // a preselection no block offers
  TICK(AUSWAHLTASTE);
  EXPECT_TRUE(AUFRUFE.empty());
}

TEST_F(Textbox, StartChoiceIsTakenByTheNextBoxOnly) {
  STARTAUSWAHL = 2;
  TBTYPZEIGER ERSTE = BOX(DREIWAHL);
  // No tick has run yet: the start choice is taken over, and reset to 0, when the box is created.
  EXPECT_EQ(ERSTE->OPTION, 2);
  EXPECT_EQ(STARTAUSWAHL, 0);
  TEXTBOXERSTELLEN("Zweite", DREIWAHL, nullptr, nullptr, nullptr, 100, 50, 0, 0, 0, 0, 0, 0, nullptr, nullptr,
                   nullptr, nullptr, nullptr, 0, 0, 0, 0);
  EXPECT_EQ(TEXTBOXPRUEFEN("Zweite")->OPTION, 0);
}

// A player's language file with a tag left unclosed in front of the end tag: the tag ends at the next
// byte and takes it along, which is the end, so the box ran out of text inside its block and closed
// the moment it was typed (the main menu stood empty, with no way to quit). A block the text leaves
// open now ends with the text: the choices show and work as if the end tag stood there.
TEST_F(Textbox, AChoiceBlockLeftOpenByAnUnclosedTagEndsWithTheText) {
  const char* const BLOCK = "[options=0,1][choice=0]a[break][choice=1]b[break][choice=2]c";
  for (const char* SCHLUSS : {"[wait=10[end]", "[color=255,0,0,0,0,0[end]", "[speed=1[end]", "[end", "",
                              "[break][choice=3[end]"}) {
    TBLABBAUEN();
    AUFRUFE.clear();
    AUSWAHLERGEBNIS = {ANNEHMEN, ANNEHMEN, ANNEHMEN, ANNEHMEN};
    TBTYPZEIGER TB = BOX(std::string(BLOCK) + SCHLUSS);
    TICKS(3);
    ASSERT_EQ(TB, TEXTBOXPRUEFEN("Box")) << SCHLUSS;
    EXPECT_EQ(TB->WARTEN, -2) << SCHLUSS;
    EXPECT_EQ(TB->STATUS, BOXLAEUFT) << SCHLUSS;
    if (TB->STATUS != BOXLAEUFT) continue;  // closing: its pictures are gone
    EXPECT_GT(PIXEL(*TB, GELB, 0, 11), 0) << SCHLUSS;    // choice 0 selected
    EXPECT_GT(PIXEL(*TB, WEISS, 22, 33), 0) << SCHLUSS;  // the last line typed
    TICK(RUNTERTASTE);
    TICK();
    EXPECT_EQ(TB->OPTION, 1) << SCHLUSS;
    EXPECT_EQ(TB->WARTEN, -2) << SCHLUSS;
    EXPECT_GT(PIXEL(*TB, GELB, 11, 22), 0) << SCHLUSS;
    TICK(AUSWAHLTASTE);
    EXPECT_EQ(AUFRUFE, (std::vector<int32_t>{1})) << SCHLUSS;
    EXPECT_EQ(TB->STATUS, BOXSCHLIESST) << SCHLUSS;
  }
}

// A block without choices still does not wait, with or without its end tag.
TEST_F(Textbox, ABlockWithoutChoicesDoesNotWaitEvenWhenLeftOpen) {
  for (const char* TEXT : {"[options=0,1]a[end]", "[options=0,1]a"}) {
    TBLABBAUEN();
    TBTYPZEIGER TB = BOX(TEXT);
    TICKS(3);
    EXPECT_EQ(TB->STATUS, BOXSCHLIESST) << TEXT;
  }
}

TEST_F(Textbox, AWaitInsideAChoiceBlockIsCancelledAtTheEndOfTheTick) {
  TBTYPZEIGER TB = BOX("[options=0,1][choice=0]a[wait=50][choice=1]b[end]");
  TICKS(3);
  // Left standing, the wait of 50 would delay the choice; instead the box accepts input one tick
  // later than a block without a wait.
  EXPECT_EQ(TB->WARTEN, 0);
  TICK();
  EXPECT_EQ(TB->WARTEN, -2);
}

bool SCHLIESSTSICH(int32_t) {
  TEXTBOXPRUEFEN("Box")->STATUS = BOXWEG;
  return true;
}

TEST_F(Textbox, ABoxItsCallbackRemovesAtOnceLeavesTheList) {
  AUSWAHLERGEBNIS = {SCHLIESSTSICH};
  BOX("[options=0,1][choice=0]a[end]");
  TICKS(3);
  TICK(AUSWAHLTASTE);
  // Gone after the very tick that ran the callback, without a further one for closing.
  EXPECT_EQ(TEXTBOXPRUEFEN("Box"), nullptr);
}

TEST_F(Textbox, ListKeepsCreationOrderAndFindsTheFirstOfAName) {
  TEXTBOXERSTELLEN("A", "1[halt]", nullptr, nullptr, nullptr, 50, 30, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                   nullptr, nullptr, 0, 0, 0, 0);
  TEXTBOXERSTELLEN("B", "2", nullptr, nullptr, nullptr, 50, 30, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                   nullptr, nullptr, 0, 0, 0, 0);
  TEXTBOXERSTELLEN("A", "3[halt]", nullptr, nullptr, nullptr, 50, 30, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                   nullptr, nullptr, 0, 0, 0, 0);
  // The lookup hands out the address of the box inside its list node, not a copy.
  EXPECT_EQ(TEXTBOXPRUEFEN("A"), &TBKOPF->TEXTBOX);
  TICKS(4);  // B types, closes and leaves; both A stay halted
  ASSERT_NE(TBKOPF, nullptr);
  ASSERT_NE(TBKOPF->NAECHSTE, nullptr);
  EXPECT_EQ(TBKOPF->NAECHSTE->NAECHSTE, nullptr);
  // The second box named A has moved up behind the first, so the list was joined again around B.
  EXPECT_EQ(LESBAR(TBKOPF->NAECHSTE->TEXTBOX.TEXT), "<0,0>3{12}");
  TBLABBAUEN();
  EXPECT_EQ(TBKOPF, nullptr);
}

TEST_F(Textbox, FrameIsBuiltFromTheTileSheetAndDrawnWithItsAlpha) {
  BITMAP* KACHELN = create_bitmap(26, 26);
  // The sheet holds 8 x 8 tiles with one pixel between them, starting at 0, 9 and 18. Green with
  // alpha 0 covers the tiles not painted below, so it would show up if alpha were ignored.
  clear_to_color(KACHELN, makeacol32(255, 0, 255, 0));
  rectfill(KACHELN, 0, 0, 7, 7, makeacol32(255, 0, 0, 255));      // top-left corner: opaque red
  rectfill(KACHELN, 9, 9, 16, 16, makeacol32(0, 0, 255, 255));    // centre: opaque blue
  TEXTBOXERSTELLEN("Rahmen", "x[halt]", nullptr, KACHELN, nullptr, 60, 40, 100, 50, 0, 0, 0, 0, nullptr, nullptr,
                   nullptr, nullptr, nullptr, WEISS, SCHWARZ, 0, 0);
  TICKS(3);
  BITMAP* BILD = create_bitmap(320, 240);
  clear_to_color(BILD, 0);
  TEXTBOXLISTE(BILD, 1);
  EXPECT_EQ(getpixel(BILD, 100, 50), makecol(255, 0, 0));
  // This works because the centre also lies beneath the edge tiles.
  EXPECT_EQ(getpixel(BILD, 130, 54), makecol(0, 0, 255));  // the empty top edge lets the centre show
  EXPECT_EQ(getpixel(BILD, 150, 80), makecol(0, 0, 255));  // centre
  EXPECT_EQ(getpixel(BILD, 99, 50), 0);                     // nothing outside the box
  destroy_bitmap(BILD);
  destroy_bitmap(KACHELN);
}

TEST_F(Textbox, VerticalCentringOffsetsEachPage) {
  TEXTBOXERSTELLEN("Mitte", "a[break]b[clear]c", nullptr, nullptr, nullptr, 100, 100, 0, 0, 0, 1, 0, 1, nullptr,
                   nullptr, nullptr, nullptr, nullptr, WEISS, SCHWARZ, 0, 0);
  TBTYPZEIGER TB = TEXTBOXPRUEFEN("Mitte");
  TICK();
  // Half the box height minus half the used height minus 10: 50 - 10 - 10 = 30.
  EXPECT_EQ(TB->VERTMITTE, 50 - 20 / 2 - 10);  // two lines: used height 11 + 8 + 1
  TICKS(2);
  // The used height is now 8 + 1 = 9, halved to 4 in whole numbers, which gives 36.
  EXPECT_EQ(TB->VERTMITTE, 50 - 9 / 2 - 10);   // the page after the clear holds one line
}

}  // namespace
