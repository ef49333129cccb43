// Moving between items: every step forward and back, the jumps through the numbered list,
// and the list's numbering, marks and highlight.
#include "flow_fixture.h"

namespace {

using namespace halvik::testing;
using formstest::PumpUntilIdle;
using win32::testing::PressKey;
using win32::testing::TypeText;

// What shows for an item: its answer box (the layout) and the list as it stands.
struct Shown {
    // Item number the move must land on; the "pozice" caption and the single bold list entry must
    // read the same.
    int item;
    // Name of the one answer box that must be both visible and focused for this item.
    const char* box;
    // Captions of the first and eighth list entries, joined as "top-bottom".
    const char* list;
};

// Each test begins after StartTest has typed the age 25 and pressed Enter, so item 1 is already
// shown.
class Navigation : public FlowTest {
protected:
    void SetUp() override { StartTest(); }

    // The state after a move to `s`, with both step controls as the rule says.
    void ExpectShown(const Shown& s, const char* how)
    {
        // Prefix for failure messages, e.g. "next to 9" or "list to 12".
        std::string what = std::string(how) + " to " + std::to_string(s.item);
        EXPECT_EQ(state().currentItem, s.item) << what;
        EXPECT_EQ(caption("pozice"), std::to_string(s.item)) << what;
        for (const char* box : {"vysledekdopln", "vysledekdopln2", "vysledekdopln3"})
            EXPECT_EQ(stopl().text_box(box).visible(), std::string(box) == s.box) << what << " " << box;
        EXPECT_EQ(focused(), s.box) << what;
        EXPECT_EQ(listShows(), s.list) << what;
        EXPECT_EQ(boldEntries(), std::to_string(s.item)) << what;
        // Previous is enabled from item 2 up and next only up to item 14, so at 1 only next is on
        // and at 15 only previous is on.
        bool previous = s.item >= 2, next = s.item <= 14;
        EXPECT_EQ(stopl().picture_button("predchozi").enabled(), previous) << what;
        EXPECT_EQ(stopl().menu_item("mnupredchozi").enabled(), previous) << what;
        EXPECT_EQ(stopl().picture_button("dalsi").enabled(), next) << what;
        EXPECT_EQ(stopl().menu_item("mnudalsi").enabled(), next) << what;
    }
};

// Forward with the arrow, the menu shortcut and Enter in turns; each item answered on
// the way, so every ShowItem must store into the right item.
TEST_F(Navigation, EveryStepForwardAndBack)
{
    // Going forward, the list stays at 1-8 through item 8; reaching 9 scrolls it to 8-15, where it
    // stays up to 15.
    const std::vector<Shown> forward{
        {1, "vysledekdopln2", "1-8"},   {2, "vysledekdopln", "1-8"},    {3, "vysledekdopln", "1-8"},
        {4, "vysledekdopln2", "1-8"},   {5, "vysledekdopln2", "1-8"},   {6, "vysledekdopln", "1-8"},
        {7, "vysledekdopln", "1-8"},    {8, "vysledekdopln", "1-8"},    {9, "vysledekdopln", "8-15"},
        {10, "vysledekdopln", "8-15"},  {11, "vysledekdopln3", "8-15"}, {12, "vysledekdopln3", "8-15"},
        {13, "vysledekdopln3", "8-15"}, {14, "vysledekdopln3", "8-15"}, {15, "vysledekdopln3", "8-15"},
    };
    ExpectShown(forward[0], "start");
    const char* letters = "abcdefghijklmno";
    // Step i types the i-th letter into item i+1 and then moves forward with the button, Ctrl+N or
    // Enter in turn (i % 3). For example, i = 0 types "a" into item 1, clicks "dalsi" and expects
    // item 2.
    for (std::size_t i = 0; i + 1 < forward.size(); ++i) {
        TypeText(std::string(1, letters[i]));
        PumpUntilIdle();
        switch (i % 3) {
        case 0: ClickButton("dalsi"); break;
        case 1: PressKey('N', 1, host::kCtrl); break;
        case 2: PressKey(VK_RETURN); break;
        }
        PumpUntilIdle();
        ExpectShown(forward[i + 1], "next");
        // A newly reached item shows the "?" placeholder in its box.
        EXPECT_EQ(stopl().text_box(forward[i + 1].box).text(), "?") << "not answered yet";
    }
    // Item 15 gets "o"; the three forward steps after it must change nothing.
    TypeText("o");
    PressKey(VK_RETURN);
    PressKey('N', 1, host::kCtrl);
    ClickButton("dalsi");
    PumpUntilIdle();
    ExpectShown(forward.back(), "nowhere after 15");
    // Enter at item 15 still selects the one-letter answer, so the selection length is 1.
    EXPECT_EQ(stopl().text_box("vysledekdopln3").sel_length(), 1) << "Enter still selects";

    // Going back, the list stays at 8-15 down to item 8. From item 7 on it scrolls one entry per
    // step, so the item becomes the top entry, e.g. 7 gives "7-14".
    const std::vector<Shown> back{
        {14, "vysledekdopln3", "8-15"}, {13, "vysledekdopln3", "8-15"}, {12, "vysledekdopln3", "8-15"},
        {11, "vysledekdopln3", "8-15"}, {10, "vysledekdopln", "8-15"},  {9, "vysledekdopln", "8-15"},
        {8, "vysledekdopln", "8-15"},   {7, "vysledekdopln", "7-14"},   {6, "vysledekdopln", "6-13"},
        {5, "vysledekdopln2", "5-12"},  {4, "vysledekdopln2", "4-11"},  {3, "vysledekdopln", "3-10"},
        {2, "vysledekdopln", "2-9"},    {1, "vysledekdopln2", "1-8"},
    };
    for (std::size_t i = 0; i < back.size(); ++i) {
        // Even steps use Ctrl+P and odd steps the "predchozi" button.
        if (i % 2)
            ClickButton("predchozi");
        else
            PressKey('P', 1, host::kCtrl);
        PumpUntilIdle();
        ExpectShown(back[i], "previous");
        // Subtracting 32 turns the ASCII lowercase letter typed forward into the capital the box
        // holds; item 3 gives 'c' - 32 = 'C'.
        std::string answer(1, char(letters[back[i].item - 1] - 32));
        EXPECT_EQ(stopl().text_box(back[i].box).text(), answer) << back[i].item;
    }
    // At item 1 both backward steps must do nothing.
    PressKey('P', 1, host::kCtrl);
    ClickButton("predchozi");
    PumpUntilIdle();
    ExpectShown(back.back(), "nowhere before 1");
    for (int item = 1; item <= 15; ++item) {
        EXPECT_EQ(state().answers[std::size_t(item)], std::string(1, char(letters[item - 1] - 32))) << item;
        EXPECT_EQ(state().itemState[std::size_t(item)], 2) << item;
    }
    // All 15 items are stored with state 2, but the list is back at 1-8, so only those eight
    // entries are red.
    EXPECT_EQ(redEntries(), "1,2,3,4,5,6,7,8");
}

TEST_F(Navigation, StepsDoNothingOutsideTheTest)
{
    // 0 is the state before the start and 16 the state after the end. None of the three steps may
    // move either one, and "pozice" keeps the "1" left by StartTest.
    for (std::int16_t outside : {0, 16}) {
        state().currentItem = outside;
        test().NextItem();
        test().PreviousItem();
        test().ListMove(3);
        EXPECT_EQ(state().currentItem, outside);
        EXPECT_EQ(caption("pozice"), "1");
    }
}

TEST_F(Navigation, TheListJumpsToTheItemInTheEntrysCaption)
{
    struct Jump {
        int scrollTo, entry;
        Shown shown;
    };
    // The scroll value becomes the top entry's caption and the entry is the clicked label's
    // 1-based index, so the item reached is scrollTo + entry - 1; {5, 8} gives 12.
    const std::vector<Jump> jumps{
        {5, 1, {5, "vysledekdopln2", "5-12"}}, // the caption counts, not the index
        {5, 8, {12, "vysledekdopln3", "5-12"}}, {8, 8, {15, "vysledekdopln3", "8-15"}},
        {8, 3, {10, "vysledekdopln", "8-15"}},  {1, 1, {1, "vysledekdopln2", "1-8"}},
        {1, 4, {4, "vysledekdopln2", "1-8"}},   {1, 2, {2, "vysledekdopln", "1-8"}},
        {4, 8, {11, "vysledekdopln3", "4-11"}}, {3, 1, {3, "vysledekdopln", "3-10"}},
    };
    // Each jump starts from where the one before it left the list and the item.
    for (const Jump& j : jumps) {
        stopl().scroll_bar("posunovatko").set_value(j.scrollTo);
        ClickEntry(j.entry);
        PumpUntilIdle();
        ExpectShown(j.shown, "list");
    }
}

TEST_F(Navigation, AJumpToTheShownItemRefillsItsBoxFromTheAnswers)
{
    TypeText("zá");
    PumpUntilIdle();
    // The "?" is not stored, so the answers still hold "ZÁ" while the box shows the placeholder.
    stopl().text_box("vysledekdopln2").set_text("?");
    EXPECT_EQ(state().answers[1], "ZÁ");
    // Clicking the entry of the item already shown still runs the refill from the stored answer
    // and puts the focus back in its box.
    ClickEntry(1);
    PumpUntilIdle();
    EXPECT_EQ(stopl().text_box("vysledekdopln2").text(), "ZÁ");
    EXPECT_EQ(focused(), "vysledekdopln2");
}

TEST_F(Navigation, ScrollingRenumbersTheListAndKeepsTheShownItem)
{
    // Enter after "z" stores item 1's answer and moves to item 2.
    TypeAndEnter("z"); // item 1 answered, item 2 shown
    // Item 12 is outside the 1-8 view, so only its state changes and the list still marks only
    // "1".
    test().MarkAnswered(12);
    EXPECT_EQ(redEntries(), "1");
    // After the renumbering the red marks follow each entry's item state: 12 is now in view and
    // red, and 1 has left the view.
    stopl().scroll_bar("posunovatko").set_value(6);
    EXPECT_EQ(listShows(), "6-13");
    EXPECT_EQ(redEntries(), "12") << "answered while out of view";
    EXPECT_EQ(boldEntries(), "") << "item 2 is out of view";
    EXPECT_EQ(state().currentItem, 2);
    // The arrows of the bar scroll it too.
    win32::testing::Click(stopl().hwnd(), 719 + 8, 266 + 5);
    PumpUntilIdle();
    EXPECT_EQ(listShows(), "5-12");
    // Back at the top, item 2 is in view and bold again, and 12 is out of view, so only 1 is red.
    stopl().scroll_bar("posunovatko").set_value(1);
    EXPECT_EQ(boldEntries(), "2");
    EXPECT_EQ(redEntries(), "1");
}

// Only Start is run and no age is typed, so currentItem stays 0.
class BeforeTheStart : public FlowTest {};

TEST_F(BeforeTheStart, TheScrollBarRenumbersTheListButNothingMoves)
{
    Start();
    stopl().scroll_bar("posunovatko").set_value(4);
    EXPECT_EQ(listShows(), "4-11");
    EXPECT_EQ(boldEntries(), "");
    EXPECT_EQ(redEntries(), "");
    // The click on an entry and both step shortcuts are all ignored before the start, and the
    // focus stays on the age box "stari".
    ClickEntry(1);
    PressKey('N', 1, host::kCtrl);
    PressKey('P', 1, host::kCtrl);
    PumpUntilIdle();
    EXPECT_EQ(state().currentItem, 0);
    EXPECT_EQ(focused(), "stari");
    EXPECT_FALSE(stopl().text_box("vysledekdopln").visible());
}

} // namespace
