// The phases of a run: the age entry and its filter, the start, the results request, the
// quit, and a whole run typed as a person would, with pictures of the form.
#include "flow_fixture.h"

#include "halvik/items/text_number.h"

#include "win32/testing.h"

namespace {

using namespace halvik::testing;
using formstest::PumpFor;
using formstest::PumpUntilIdle;
using win32::testing::PressKey;
using win32::testing::TypeText;

class TestFlow : public FlowTest {
protected:
    std::string age() { return stopl().text_box("stari").text(); }
    // Items 1 to 15 are the test itself. 0 is the age entry, and 16 is the results phase, as the
    // results test shows.
    bool inTest() { return state().currentItem >= 1 && state().currentItem <= 15; }
    // Answers the next modal wait with a click on the dialog's button.
    void AnswerWith(forms::Form& dialog, const char* button)
    {
        // Queues a click for the next idle moment, which comes while the dialog waits modally. It
        // must therefore be called before the action that opens the dialog, because that action
        // does not return until a button is pressed. The click lands 10 pixels into the button.
        // The dialog is captured by reference, so it must outlive the callback.
        host().when_idle([&dialog, button] {
            forms::CommandButton& b = dialog.command_button(button);
            win32::testing::Click(dialog.hwnd(), b.left() + 10, b.top() + 10);
        });
    }
};

TEST_F(TestFlow, TheAgeBoxTakesTwoCharactersOfDigitsSlashAndColon)
{
    Start();
    struct Case {
        const char* typed;
        const char* kept;
    };
    const std::vector<Case> cases{
        {"123", "12"}, {"1/", "1/"}, {":9", ":9"}, {" a.-", ""}, {"4 x", "4"}, {"0;", "0"}, {"99999", "99"},
    };
    for (const Case& c : cases) {
        // Cleared before each case so that the two-character limit counts from empty.
        stopl().text_box("stari").set_text("");
        TypeText(c.typed);
        PumpUntilIdle();
        EXPECT_EQ(age(), c.kept) << c.typed;
    }
    // With the caret after "12", Backspace removes the 2 and leaves one character, so 5 is
    // accepted again: "15".
    stopl().text_box("stari").set_text("12");
    stopl().text_box("stari").set_sel_start(2);
    PressKey(VK_BACK);
    TypeText("5");
    PumpUntilIdle();
    EXPECT_EQ(age(), "15") << "Backspace passes";

    // The rule over every code: with 0 or 1 character control codes, digits, "/" and ":";
    // from 2 on only codes 0 to 20.
    for (const char* before : {"", "1", "12"}) {
        stopl().text_box("stari").set_text(before);
        // FilterAgeKey refuses a key by setting it to 0 and passes it by leaving it unchanged.
        for (int code = 0; code < 256; ++code) {
            int key = code;
            test().FilterAgeKey(key);
            // Codes 0 to 13 include Backspace (8) and Enter (13), and 47 to 58 are "/", the digits
            // and ":". From two characters on, only 0 to 20 pass, so Backspace and Enter still
            // work on a full box while ";" (59) never passes.
            bool passes = std::string(before).size() < 2 ? code <= 13 || (code >= 47 && code <= 58) : code <= 20;
            EXPECT_EQ(key, passes ? code : 0) << "after '" << before << "': " << code;
        }
    }
}

TEST(AgeNumber, TheLeadingDigitsAsA16BitNumberThatDoesNotWrap)
{
    // Only the leading digits count, so "/5" is 0. Past 32767 the value is held at 32767: 65540
    // would wrap to 4 in 16 bits, and 32768 would wrap to a negative number.
    const std::vector<std::pair<const char*, std::int16_t>> cases{
        {"", 0},       {"x1", 0},        {"1/", 1},        {"12:", 12},      {"/5", 0},
        {"00042", 42}, {"32767", 32767}, {"32768", 32767}, {"65540", 32767}, {"99999", 32767},
    };
    for (auto [text, number] : cases) EXPECT_EQ(halvik::LeadingNumber(text), number) << text;
}

TEST_F(TestFlow, AnAgeOf4OrMoreStartsTheTest)
{
    Start();
    TypeAndEnter("4");
    EXPECT_EQ(state().currentItem, 1);
    EXPECT_FALSE(stopl().text_box("stari").visible() || stopl().label("lblvek").visible());
    EXPECT_EQ(focused(), "vysledekdopln2");
    // The answer box gets the focus with one character selected.
    EXPECT_EQ(stopl().text_box("vysledekdopln2").sel_length(), 1);
    EXPECT_EQ(caption("pozice"), "1");
    EXPECT_EQ(caption("instrukce"), " Doplňte tři společná písmena tak, abyste vytvořili tři podstatná jména v       "
                                    "prvním pádě jednotného čísla.");
    EXPECT_EQ(caption("zadanidopln2", 3), "...ĚŽ");
    EXPECT_EQ(boldEntries(), "1");
    EXPECT_EQ(stopl().timer("Timer1").interval(), 1000);
    EXPECT_TRUE(stopl().picture_button("dalsi").enabled() && stopl().menu_item("mnudalsi").enabled());
    EXPECT_FALSE(stopl().picture_button("predchozi").enabled() || stopl().menu_item("mnupredchozi").enabled());
    EXPECT_TRUE(stopl().menu_item("vysledky").enabled());
    EXPECT_FALSE(stopl().menu_item("start").enabled());
    EXPECT_FALSE(stopl().picture_button("cmdstart").visible());
    EXPECT_TRUE(stopl().picture_button("cmdvysledky").visible());
    // The first tick comes one second after the start, so the clock shows 19:59.
    PumpFor(1000);
    EXPECT_EQ(clock(), "19:59") << "the first tick one second after the start";
    // Ctrl+S is the Start shortcut. Its menu item is disabled in the test, so the press changes
    // nothing.
    PressKey('S', 1, host::kCtrl);
    PumpUntilIdle();
    EXPECT_EQ(state().currentItem, 1) << "Start is disabled now";
}

TEST_F(TestFlow, WithoutAnAgeOf4TheDialogSaysSoAndTheFocusReturns)
{
    Start();
    struct Case {
        const char* age;
        void (*start)(TestFlow&);
    };
    // The three ways to ask for the start. They capture nothing, so each converts to the plain
    // function pointer in Case.
    auto enter = [](TestFlow& t) { win32::testing::PressKey(VK_RETURN); };
    auto button = [](TestFlow& t) { t.ClickButton("cmdstart"); };
    auto shortcut = [](TestFlow& t) { win32::testing::PressKey('S', 1, host::kCtrl); };
    // "1/" reads as 1 and "/9" as 0, so each case is below 4 or empty.
    const std::vector<Case> cases{{"3", enter}, {"", button}, {"1/", enter}, {"/9", shortcut}, {"", shortcut}};
    for (const Case& c : cases) {
        stopl().text_box("stari").set_text(c.age);
        bool shown = false;
        // Queued before c.start, whose modal wait would otherwise never return. The callback
        // checks the dialog while it is up, then presses Enter on its "ok".
        host().when_idle([&] {
            forms::Form& d = dialogs().zadejvek;
            shown = d.visible();
            EXPECT_EQ(d.caption(), "Dr. Kvelo");
            EXPECT_EQ(d.label("Label1").caption(), "Nejdříve musíte zadat svůj věk");
            EXPECT_EQ(d.label("Label2").caption(), "Po stisknutí  tlačítka \"ok\" se vrátíte zpět.");
            EXPECT_FALSE(IsWindowEnabled(stopl().hwnd())) << "the form takes no input meanwhile";
            PressKey(VK_RETURN);
        });
        c.start(*this);
        PumpUntilIdle();
        EXPECT_TRUE(shown) << c.age;
        EXPECT_FALSE(dialogs().zadejvek.loaded()) << c.age;
        EXPECT_EQ(state().currentItem, 0) << c.age;
        EXPECT_EQ(focused(), "stari") << c.age;
    }
    // Ctrl+S starts the test like START.
    stopl().text_box("stari").set_text("30");
    PressKey('S', 1, host::kCtrl);
    PumpUntilIdle();
    EXPECT_EQ(state().currentItem, 1);
}

// A pasted age too large for 16 bits counts as the largest age, not as a wrapped one.
TEST_F(TestFlow, APastedAgeTooLargeFor16BitsCountsAsTheLargest)
{
    Start();
    // Shift+Insert pastes, which bypasses the key filter, so all five digits land in a box that
    // takes only two when typed.
    win32::controls::SetClipboardText("99999");
    PressKey(VK_INSERT, 1, host::kShift);
    PumpUntilIdle();
    EXPECT_EQ(age(), "99999");
    PressKey(VK_RETURN);
    PumpUntilIdle();
    ASSERT_EQ(state().currentItem, 1) << "started, no dialog";
    // Every item first gets a wrong "X", so only items 1 to 5 below count as correct.
    for (int item = 1; item <= 10; ++item) state().answers[std::size_t(item)] = "X";
    state().answers[1] = "ZÁT";
    state().answers[2] = "TAH";
    state().answers[3] = "PÍR";
    state().answers[4] = "POH";
    state().answers[5] = "SOU"; // 5 correct, factor 1.2 as for 50 and over: 6
    test().FinishTest();
    EXPECT_EQ(caption("vysledek"), "90 - 99");
}

TEST_F(TestFlow, AskingForTheResultsNoGoesOnAndYesFinishes)
{
    StartTest();
    // Two wrong answers move the test from item 1 to item 3.
    TypeAndEnter("z");
    TypeAndEnter("t");
    PumpFor(10 * 1000);
    // "Ne" keeps the test at item 3. The clock keeps running: 20:00 minus 10 s and 5 s gives
    // 19:45.
    AnswerWith(dialogs().overeni, "Command2"); // "Ne"
    ClickButton("cmdvysledky");
    PumpUntilIdle();
    EXPECT_EQ(state().currentItem, 3);
    EXPECT_EQ(focused(), "vysledekdopln");
    PumpFor(5 * 1000);
    EXPECT_EQ(clock(), "19:45");

    AnswerWith(dialogs().overeni, "Command1"); // "Ano"
    stopl().menu_item("vysledky").click();
    PumpUntilIdle();
    // 16 is the results phase.
    EXPECT_EQ(state().currentItem, 16);
    EXPECT_EQ(caption("instrukce"), " Výsledky testu");
    EXPECT_EQ(caption("pozice"), "");
    EXPECT_EQ(caption("vysledek"), "69 a méně") << "Z and T are not answers";
    EXPECT_FALSE(stopl().text_box("vysledekdopln").visible());
    EXPECT_TRUE(stopl().picture_button("cmdkonec").visible());
    EXPECT_FALSE(stopl().picture_button("cmdvysledky").visible());
    EXPECT_FALSE(stopl().scroll_bar("posunovatko").enabled());
    for (const char* item : {"mnudalsi", "mnupredchozi", "vysledky", "start"})
        EXPECT_FALSE(stopl().menu_item(item).enabled()) << item;
    EXPECT_TRUE(stopl().menu_item("konec").enabled());
    EXPECT_EQ(redEntries(), "");
    EXPECT_EQ(boldEntries(), "");
    EXPECT_EQ(listShows(), "1-8");

    // The clock stands; nothing moves; the time-up dialog never comes.
    PumpFor(30 * 60 * 1000);
    EXPECT_EQ(clock(), "19:45");
    // Ctrl+N and a click on entry 2 move between items during the test; in the results phase they
    // must leave item 16.
    PressKey('N', 1, host::kCtrl);
    ClickEntry(2);
    PumpUntilIdle();
    EXPECT_EQ(state().currentItem, 16);
    EXPECT_FALSE(dialogs().upozorneni.loaded());
    EXPECT_TRUE(program->cerna.visible()) << "the backdrop stays behind, through every dialog";
    EXPECT_EQ(program->cerna.window_state(), forms::WindowState::Normal);
}

TEST_F(TestFlow, QuitAnsweredNoChangesNothingInAnyPhase)
{
    Start();
    // Phase 0 is the age entry, 1 is inside the test after an age of 25, and 2 is the results
    // after "Ano".
    for (int phase = 0; phase < 3; ++phase) {
        if (phase == 1) TypeAndEnter("25");
        if (phase == 2) {
            AnswerWith(dialogs().overeni, "Command1");
            ClickButton("cmdvysledky");
            PumpUntilIdle();
        }
        std::int16_t item = state().currentItem;
        std::string where = focused();
        AnswerWith(dialogs().opravduskoncit, "Command2");
        // In the results phase the quit goes through the cmdkonec button, which shows only then.
        if (phase == 2)
            ClickButton("cmdkonec");
        else
            stopl().menu_item("konec").click();
        PumpUntilIdle();
        EXPECT_EQ(state().currentItem, item) << phase;
        EXPECT_EQ(focused(), where) << phase;
        EXPECT_FALSE(dialogs().opravduskoncit.loaded()) << phase;
    }
}

TEST_F(TestFlow, QuitAnsweredYesEndsTheProgramAtOnceWithStatus0)
{
    Start();
    // As on the start screen: "Ano" must end the child with status 0 during the click, and
    // std::exit(3) marks that it did not.
    EXPECT_EXIT(
        {
            AnswerWith(dialogs().opravduskoncit, "Command1");
            stopl().menu_item("konec").click();
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

// A close asked for by the desktop (a taskbar, a window list) is the Konec of the menu:
// the question first, and "Ne" leaves the test running.
TEST_F(TestFlow, TheDesktopsCloseAsksTheQuitQuestion)
{
    Start();
    TypeAndEnter("25");
    bool asked = false;
    // The first idle callback sees the question while it waits. It then queues a second one, which
    // clicks "Ne" at the next idle moment.
    host().when_idle([&] {
        asked = dialogs().opravduskoncit.visible();
        AnswerWith(dialogs().opravduskoncit, "Command2");
    });
    // A Close from the host, as a taskbar or window list sends it, rather than the menu.
    host().window_event(host::EventType::Close, win32::testing::HostWindow(stopl().hwnd()));
    PumpUntilIdle();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(inTest());
    EXPECT_TRUE(stopl().visible());
    EXPECT_EXIT(
        {
            AnswerWith(dialogs().opravduskoncit, "Command1");
            host().window_event(host::EventType::Close, win32::testing::HostWindow(stopl().hwnd()));
            PumpUntilIdle();
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

// The whole test typed in Czech, lower case with accents, moved with Enter, the arrows
// and the list; pictures of each phase.
TEST_F(TestFlow, AWholeRunAsAPersonTakesIt)
{
    Start();
    savePng("halvik-age.png");
    TypeAndEnter("25");
    // Eight answers, each moved on with Enter, lead to item 9, and the list scrolls to show 8 to
    // 15.
    for (const char* answer : {"zát", "tah", "pír", "poh", "sou", "užka", "pice", "keta"}) TypeAndEnter(answer);
    EXPECT_EQ(state().currentItem, 9);
    EXPECT_EQ(listShows(), "8-15");
    TypeText("lice");
    // Item 9 moves on with the dalsi button and item 10 with Ctrl+N; items 11 and 12 use Enter
    // again, which reaches 13.
    ClickButton("dalsi");
    PumpUntilIdle();
    TypeText("hoda");
    PressKey('N', 1, host::kCtrl);
    PumpUntilIdle();
    TypeAndEnter("sto");
    TypeAndEnter("lad");
    EXPECT_EQ(state().currentItem, 13);
    TypeText("sta");
    PumpFor(1000);
    savePng("halvik-item.png");

    // Back to item 2 through the list, which first shows it at the top.
    stopl().scroll_bar("posunovatko").set_value(1);
    ClickEntry(2);
    PumpUntilIdle();
    // Stored in upper case, though typed as "tah".
    EXPECT_EQ(stopl().text_box("vysledekdopln").text(), "TAH");
    // The box had the focus before its text was set: nothing is selected, the box is full.
    TypeText("x");
    PumpUntilIdle();
    EXPECT_EQ(state().answers[2], "TAH");
    PressKey(VK_END);
    // End and three Backspaces empty the box, so the next "x" becomes the whole answer, "X".
    PressKey(VK_BACK, 3);
    TypeText("x");
    PumpUntilIdle();
    EXPECT_EQ(state().answers[2], "X");
    EXPECT_EQ(redEntries(), "1,2,3,4,5,6,7,8");

    // "Ano" finishes the test, so results are shown.
    AnswerWith(dialogs().overeni, "Command1");
    ClickButton("cmdvysledky");
    PumpUntilIdle();
    // 12 correct at 25: 12, "120 - 129".
    EXPECT_EQ(caption("vysledek"), "120 - 129");
    EXPECT_TRUE(stopl().label("zvyrazneni", 3).visible());
    EXPECT_EQ(stopl().label("roztahnuti").width(), 257);
    EXPECT_EQ(stopl().label("rozpeti").left(), 379);
    EXPECT_EQ(stopl().label("rozpeti").width(), 37);
    EXPECT_EQ(formstest::Pixel(stopl(), 200, 211), gfx::rgb(0, 255, 255));
    EXPECT_EQ(formstest::Pixel(stopl(), 390, 211), gfx::rgb(255, 255, 0));
    EXPECT_EQ(formstest::Pixel(stopl(), 154, 288 + 48 + 2), gfx::rgb(255, 0, 0));
    savePng("halvik-result.png");
}

} // namespace
