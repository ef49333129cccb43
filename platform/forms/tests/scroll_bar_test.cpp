// Vertical scroll bars: Change when the value changes, from the program (nested) or the
// user, and Scroll while the thumb is dragged.
#include "forms_testing.h"

namespace {

using namespace formstest;
using forms::Form;
using forms::FormDef;

// One bar with the range 1 to 8, starting at 1, so the first step down gives 2 and a step up from
// 1 changes nothing.
FormDef ListDef()
{
    return FormDef{
        .name = "list",
        .caption = "List",
        .scale_mode = forms::ScaleMode::Pixels,
        .client_width = 200,
        .client_height = 200,
        .controls = {forms::VScrollBarDef{.name = "bar", .place = {100, 10, 17, 135}, .min = 1, .max = 8, .value = 1}},
    };
}

class ScrollBars : public FormsTest {
protected:
    Form form{ListDef()};
    forms::VScrollBar& bar = form.scroll_bar("bar");

    void send(int code, int position = 0)
    {
        // Imitates the platform's notification to the parent form: the code goes in the low word,
        // the thumb position in the high word and the bar's handle in lParam, so the form routes
        // it to this bar.
        SendMessageA(form.hwnd(), WM_VSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(bar.hwnd()));
    }
};

TEST_F(ScrollBars, SettingTheValueRaisesChangeBeforeTheSetterReturnsAndOnlyForANewValue)
{
    bar.on_change([&] { log.push_back("Change " + std::to_string(bar.value())); });
    bar.on_scroll(note("Scroll"));
    form.show();
    log.push_back("set");
    bar.set_value(5);
    log.push_back("returned");
    bar.set_value(5);
    bar.set_value(99); // kept within the range
    bar.set_value(8);
    EXPECT_EQ(log, (std::vector<std::string>{"set", "Change 5", "returned", "Change 8"}));
    EXPECT_EQ(GetScrollPos(bar.hwnd(), SB_CTL), 8);
}

TEST_F(ScrollBars, ArrowsAndPagesChangeTheValueAndTheThumbScrollsUntilReleased)
{
    bar.on_change([&] { log.push_back("Change " + std::to_string(bar.value())); });
    bar.on_scroll([&] { log.push_back("Scroll " + std::to_string(bar.value())); });
    form.show();
    send(SB_LINEDOWN);
    send(SB_LINEUP);
    send(SB_LINEUP); // at the top already
    send(SB_PAGEDOWN);
    send(SB_THUMBTRACK, 4);
    send(SB_THUMBTRACK, 6);
    send(SB_THUMBPOSITION, 6);
    send(SB_ENDSCROLL);
    // In order: 1 to 2, back to 1, nothing at 1, and the page step 1 to 2. Tracking reports Scroll
    // 4 and Scroll 6 with no Change, the release at 6 gives one Change, and ENDSCROLL adds
    // nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"Change 2", "Change 1", "Change 2", "Scroll 4", "Scroll 6", "Change 6"}));
}

TEST_F(ScrollBars, ClicksOnTheControlsArrowsReachChange)
{
    bar.on_change([&] { log.push_back("Change " + std::to_string(bar.value())); });
    form.show();
    // x 108 is the bar's centre (100 plus half of 17), and y 139 lies in the bottom arrow of a bar
    // that ends at 10 + 135 = 145.
    win32::testing::Click(form.hwnd(), 108, 134 + 5); // the down arrow at the bottom
    PumpUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"Change 2"}));
}

} // namespace
