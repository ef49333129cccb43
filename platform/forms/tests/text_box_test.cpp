// Text boxes: Change nested in the setter and only for real changes, typed characters
// through KeyPress in code page 1250, KeyDown, focus and selection.
#include "forms_testing.h"

namespace {

using namespace formstest;
using forms::Form;
using forms::FormDef;
using forms::TextBoxDef;

// answer(1) limits input to 4 characters, both answer boxes start as ? so any new text counts as a
// change, and typed starts empty.
FormDef BoxesDef()
{
    return FormDef{
        .name = "boxes",
        .caption = "Boxes",
        .scale_mode = forms::ScaleMode::Pixels,
        .client_width = 300,
        .client_height = 120,
        .controls =
            {
                TextBoxDef{.name = "answer", .index = 1, .place = {10, 10, 129, 33}, .text = "?", .max_length = 4},
                TextBoxDef{.name = "answer", .index = 2, .place = {150, 10, 129, 33}, .text = "?"},
                TextBoxDef{.name = "typed", .place = {10, 60, 129, 33}},
            },
    };
}

class TextBoxes : public FormsTest {
protected:
    Form form{BoxesDef()};
    forms::TextBox& one = form.text_box("answer", 1);
    forms::TextBox& two = form.text_box("answer", 2);
    forms::TextBox& typed = form.text_box("typed");
};

TEST_F(TextBoxes, ChangeRunsNestedInTheSetterAndOnlyWhenTheTextReallyChanges)
{
    one.on_change([&] {
        log.push_back("one " + one.text());
        two.set_text(one.text()); // raises two's Change inside this one
        log.push_back("one done");
    });
    two.on_change([&] { log.push_back("two " + two.text()); });
    form.show();
    EXPECT_TRUE(log.empty()) << "the design text raises nothing";

    log.push_back("set");
    one.set_text("ZÁT");
    log.push_back("returned");
    // Two's Change runs inside one's handler, and the whole chain finishes before set_text
    // returns.
    EXPECT_EQ(log, (std::vector<std::string>{"set", "one ZÁT", "two ZÁT", "one done", "returned"}));

    log.clear();
    one.set_text("ZÁT");
    two.set_text("ZÁT");
    EXPECT_TRUE(log.empty()) << "the same text again changes nothing";
    // Clearing one also clears two through the handler, so both log an empty text.
    one.set_text("");
    EXPECT_EQ(log, (std::vector<std::string>{"one ", "two ", "one done"}));
}

TEST_F(TextBoxes, KeyPressSeesCodePage1250CodesThatItMayReplaceOrDiscard)
{
    std::vector<int> seen;
    int changes = 0;
    typed.on_key_press([&](int& key) {
        seen.push_back(key);
        // Letters shift down to their capitals in code page 1250, so á 0xE1 becomes Á 0xC1. Digits
        // are discarded by setting key to 0.
        if (key >= 'a' && key <= 'z')
            key -= 32;
        else if (key >= 0x9A && key <= 0x9E && key != 0x9B)
            key -= 0x10; // š ś ť ž
        else if (key >= 0xE0 && key <= 0xFD && key != 0xF7)
            key -= 0x20; // á to ý
        else if (key >= '0' && key <= '9')
            key = 0;
    });
    typed.on_change([&] { ++changes; });
    form.show();
    typed.set_focus();
    win32::testing::TypeText("zá1šЖř");
    PumpUntilIdle();
    EXPECT_EQ(seen, (std::vector<int>{'z', 0xE1, '1', 0x9A, 0xF8})) << "Ж has no code: the program never sees it";
    // z, á, š and ř survive as capitals, 1 is discarded and Ж never arrives, which leaves four
    // characters.
    EXPECT_EQ(typed.text(), "ZÁŠŘ");
    EXPECT_EQ(changes, 4) << "the discarded digit and the letter without a code changed nothing";
}

TEST_F(TextBoxes, AHeldKeysRepeatsEachPassKeyPress)
{
    int presses = 0;
    typed.on_key_press([&](int& key) {
        if (++presses % 2 == 0) key = 0; // every other one discarded
    });
    form.show();
    typed.set_focus();
    // One press with its character, then three repeats, make four KeyPress calls. The second and
    // fourth are discarded, which leaves kk.
    host().key_down('K');
    host().text("k");
    host().key_down('K', 0, true);
    host().key_down('K', 0, true);
    host().key_down('K', 0, true);
    host().key_up('K');
    PumpUntilIdle();
    EXPECT_EQ(presses, 4);
    EXPECT_EQ(typed.text(), "kk");
}

TEST_F(TextBoxes, KeyDownTellsTheKeyCodeAndTheShiftCtrlAltMask)
{
    std::vector<std::pair<int, int>> seen;
    typed.on_key_down([&](int& code, int shift) { seen.emplace_back(code, shift); });
    form.show();
    typed.set_focus();
    win32::testing::PressKey(VK_RETURN);
    win32::testing::PressKey(VK_RETURN, 1, host::kShift);
    win32::testing::PressKey(VK_LEFT, 1, host::kCtrl | host::kShift);
    win32::testing::PressKey('Q', 1, host::kAlt);
    PumpUntilIdle();
    // The modifier keys themselves come first, as on the platform.
    std::vector<std::pair<int, int>> without_modifiers;
    for (auto [code, shift] : seen)
        if (code != VK_SHIFT && code != VK_CONTROL && code != VK_MENU) without_modifiers.emplace_back(code, shift);
    // The mask adds Shift 1, Ctrl 2 and Alt 4, so Ctrl+Shift gives 3.
    EXPECT_EQ(without_modifiers,
              (std::vector<std::pair<int, int>>{{VK_RETURN, 0}, {VK_RETURN, 1}, {VK_LEFT, 3}, {'Q', 4}}));
}

TEST_F(TextBoxes, SetFocusRaisesGotFocusNestedAndSelectionCountsCharacters)
{
    one.on_got_focus([&] {
        log.push_back("GotFocus");
        // The requested length of 4 ends up as 3, because ŽÁT counts three characters however it
        // is encoded.
        one.set_sel_start(0);
        one.set_sel_length(4);
    });
    form.show();
    EXPECT_EQ(form.active_control(), &one) << "the first box takes the focus when the form shows";
    typed.set_focus();
    // The text is set while typed has the focus, so the later set_focus is a real move and raises
    // GotFocus.
    one.set_text("ŽÁT");
    log.clear();
    log.push_back("focus");
    one.set_focus();
    log.push_back("returned");
    one.set_focus(); // has it already: no GotFocus
    EXPECT_EQ(log, (std::vector<std::string>{"focus", "GotFocus", "returned"}));
    EXPECT_EQ(one.sel_start(), 0);
    EXPECT_EQ(one.sel_length(), 3);
    EXPECT_EQ(form.active_control(), &one);

    // The selection is replaced by what is typed next.
    win32::testing::TypeText("p");
    PumpUntilIdle();
    // GotFocus selected all of ŽÁT, so typing p replaces it.
    EXPECT_EQ(one.text(), "p");

    // A hidden box cannot take the focus.
    two.set_visible(false);
    two.set_focus();
    EXPECT_EQ(form.active_control(), &one);
}

TEST_F(TextBoxes, MaxLengthLimitsTypingAndTabMovesBetweenBoxes)
{
    form.show();
    one.set_text("");
    // Lowering the limit to 3 after clearing the text drops the fourth typed letter, d.
    one.set_max_length(3);
    one.set_focus();
    win32::testing::TypeText("abcd");
    win32::testing::PressKey(VK_TAB);
    // Tab and Shift+Tab go through the runtime's key handling in the pump and move the focus from
    // one to two and back.
    win32::testing::TypeText("x");
    PumpUntilIdle();
    EXPECT_EQ(one.text(), "abc");
    EXPECT_EQ(form.active_control(), &two);
    win32::testing::PressKey(VK_TAB, 1, host::kShift);
    PumpUntilIdle();
    EXPECT_EQ(form.active_control(), &one);
}

} // namespace
