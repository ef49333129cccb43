// The answer boxes: typed letters through the filter, every change stored for the current
// item and marked in the list, the selection on focus and after Enter, pasted text, and
// a stored answer put back when its item is shown again.
#include "main_form_fixture.h"

#include "win32/testing.h"

namespace {

using namespace halvik::testing;
using formstest::PumpUntilIdle;
using win32::testing::PressKey;
using win32::testing::TypeText;

class AnswerEntry : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        state.currentItem = 1;
        form.ShowItem(1);
        form.ShowPrefixLayout();
        PumpUntilIdle();
    }
};

TEST_F(AnswerEntry, TypedLettersBecomeCapitalsStoredAndMarkedFromTheFirstLetter)
{
    forms::TextBox& answer = box("vysledekdopln2");
    EXPECT_EQ(answer.sel_length(), 1) << "the focus selected the placeholder";
    TypeText("z");
    PumpUntilIdle();
    EXPECT_EQ(state.answers[1], "Z");
    EXPECT_TRUE(red(1));
    EXPECT_EQ(state.itemState[1], 2);
    TypeText("át");
    PumpUntilIdle();
    EXPECT_EQ(answer.text(), "ZÁT");
    EXPECT_EQ(state.answers[1], "ZÁT");
    EXPECT_FALSE(red(2));

    // Full: nothing more goes in. Digits, blanks, "?" and a capital Ž never do.
    answer.set_sel_start(1);
    TypeText("1 ?Žx");
    PumpUntilIdle();
    EXPECT_EQ(answer.text(), "ZÁT");
    answer.set_text("Z");
    answer.set_sel_start(1);
    TypeText("1 ?Ž");
    PumpUntilIdle();
    EXPECT_EQ(answer.text(), "Z");
    TypeText("ž");
    PumpUntilIdle();

    EXPECT_EQ(state.answers[1], "ZŽ");
}

TEST_F(AnswerEntry, DeletingEveryLetterStoresAnEmptyAnswerAndUnmarks)
{
    TypeText("zá");
    PressKey(VK_BACK);
    PumpUntilIdle();
    EXPECT_TRUE(red(1)) << "a partial answer is an answer";
    PressKey(VK_BACK);
    PumpUntilIdle();
    EXPECT_EQ(box("vysledekdopln2").text(), "");
    EXPECT_EQ(state.answers[1], "");
    EXPECT_FALSE(red(1));
    EXPECT_EQ(state.itemState[1], 0);
}

TEST_F(AnswerEntry, ThePlaceholderIsNeverStoredAndNeverMarks)
{
    TypeText("poh");
    PumpUntilIdle();
    box("vysledekdopln2").set_text("?");
    EXPECT_EQ(state.answers[1], "POH");
    EXPECT_TRUE(red(1));
}

TEST_F(AnswerEntry, EnterWithAnyModifierRunsNextItemAndSelectsTheBoxes)
{
    TypeText("zát");
    box("vysledekdopln").set_text("TAH");
    for (unsigned modifiers : {0u, unsigned(host::kShift), unsigned(host::kCtrl)}) {
        box("vysledekdopln2").set_sel_start(3);
        PressKey(VK_RETURN, 1, modifiers);
        PumpUntilIdle();
        EXPECT_EQ(box("vysledekdopln2").sel_start(), 0) << modifiers;
        EXPECT_EQ(box("vysledekdopln2").sel_length(), 3) << modifiers;
        EXPECT_EQ(box("vysledekdopln").sel_length(), 3) << "the other column's box as well";
        EXPECT_EQ(box("vysledekdopln2").text(), "ZÁT") << "Enter types nothing";
    }
    EXPECT_EQ(form.nextItemCalls, 3);
}

TEST_F(AnswerEntry, AnItemOutOfTheListsViewChangesOnlyItsState)
{
    form.MarkAnswered(12);
    EXPECT_EQ(state.itemState[12], 2);
    for (int i = 1; i <= 8; ++i) EXPECT_FALSE(red(i)) << i;
    stopl.label("vycet", 3).set_caption("12");
    form.MarkAnswered(12);
    EXPECT_TRUE(red(3)) << "the entry is found by its caption";
    form.MarkUnanswered(12);
    EXPECT_FALSE(red(3));
    EXPECT_EQ(state.itemState[12], 0);
}

// Pasting (Shift+Insert) skips KeyPress: the change handling keeps only what typing
// could have put there, so the stored answer is always one a user could type.
TEST_F(AnswerEntry, PastedTextIsHeldToTheTypingRule)
{
    win32::controls::SetClipboardText("z1á");
    PressKey(VK_INSERT, 1, host::kShift);
    PumpUntilIdle();
    EXPECT_EQ(box("vysledekdopln2").text(), "ZÁ");
    EXPECT_EQ(state.answers[1], "ZÁ");
    EXPECT_TRUE(red(1));

    win32::controls::SetClipboardText("12");
    box("vysledekdopln2").set_sel_start(0);
    box("vysledekdopln2").set_sel_length(4);
    PressKey(VK_INSERT, 1, host::kShift);
    PumpUntilIdle();
    EXPECT_EQ(box("vysledekdopln2").text(), "");
    EXPECT_EQ(state.answers[1], "");
    EXPECT_FALSE(red(1)) << "as if the letters had been deleted";
}

class ShowItem : public MainFormTest {};

TEST_F(ShowItem, RefillsTheBoxesFromTheStoredAnswers)
{
    for (const char* b : {"vysledekdopln", "vysledekdopln2", "vysledekdopln3"}) box(b).set_text("OLD");
    state.answers = {};
    state.itemState = {};

    // Never answered, or answered and deleted: "?" in all three boxes, nothing stored.
    state.currentItem = 2;
    form.ShowItem(2);
    for (const char* b : {"vysledekdopln", "vysledekdopln2", "vysledekdopln3"}) EXPECT_EQ(box(b).text(), "?") << b;
    EXPECT_EQ(state.answers[2], "");
    EXPECT_FALSE(red(2));

    // Answered: its own box only, stored again unchanged, still marked.
    state.answers[7] = "PICE";
    state.itemState[7] = 2;
    state.currentItem = 7;
    form.ShowItem(7);
    EXPECT_EQ(box("vysledekdopln").text(), "PICE");
    EXPECT_EQ(box("vysledekdopln2").text(), "?");
    EXPECT_EQ(state.answers[7], "PICE");
    EXPECT_TRUE(red(7));
    EXPECT_EQ(state.itemState[7], 2);
    EXPECT_EQ(state.answers[2], "");
}

} // namespace
