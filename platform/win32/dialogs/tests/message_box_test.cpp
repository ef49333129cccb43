// Message boxes: their buttons and answers by keyboard, mouse and close box, their size
// following the text (line breaks, tab stops), the icon, and what they look like.
#include "dialog_fixture.h"

#include "gfx/png.h"

#include <filesystem>
#include <string>

namespace {

using namespace dlgtest;
using win32::testing::Click;
using win32::testing::PressKey;
using win32::testing::TypeText;

class MessageBoxes : public DialogTest {
public:
    // Every case shares the owner, caption and text, so only the type varies.
    int Ask(UINT type, const char* text = "Game over", const char* caption = "Prism Stacks")
    {
        return MessageBoxA(owner, text, caption, type);
    }
};

// Converts a window's screen rectangle corner by corner into the client coordinates of `in`.
RECT ClientRectOf(HWND h, HWND in)
{
    RECT r;
    GetWindowRect(h, &r);
    POINT tl{r.left, r.top}, br{r.right, r.bottom};
    ScreenToClient(in, &tl);
    ScreenToClient(in, &br);
    return {tl.x, tl.y, br.x, br.y};
}

TEST_F(MessageBoxes, AnswersByKeyboardMouseAndCloseBox)
{
    struct Step {
        std::function<void()> act;
    };
    struct Case {
        const char* what;
        UINT type;
        std::vector<std::function<void()>> steps;
        int answer;
    };
    auto close_box = [this] {
        host().window_event(host::EventType::Close, win32::testing::HostWindow(ActiveDialog()));
    };
    // A game pad's button pressed and released.
    auto pad = [this](host::PadButton b) {
        return [this, b] {
            host().pad_down(b);
            host().pad_up(b);
        };
    };
    auto click_button = [](int id) {
        return [id] {
            HWND b = GetDlgItem(ActiveDialog(), id);
            // (5, 5) lies inside the button, so the click lands on it.
            Click(b, 5, 5);
        };
    };
    std::vector<Case> cases = {
        {"OK: Enter", MB_OK | MB_ICONINFORMATION, {[] { PressKey(VK_RETURN); }}, IDOK},
        {"OK: Escape answers OK", MB_OK, {[] { PressKey(VK_ESCAPE); }}, IDOK},
        {"OK: the close box answers OK", MB_OK, {close_box}, IDOK},
        {"OK: Space on the focused button", MB_OK, {[] { PressKey(VK_SPACE); }}, IDOK},
        {"Yes/No: Enter takes Yes", MB_YESNO, {[] { PressKey(VK_RETURN); }}, IDYES},
        {"Yes/No, No the default: Enter takes No",
         MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING,
         {[] { PressKey(VK_RETURN); }},
         IDNO},
        {"Yes/No: Escape and the close box do nothing, then N",
         MB_YESNO,
         {[] { PressKey(VK_ESCAPE); }, close_box, [] { TypeText("n"); }},
         IDNO},
        {"Yes/No: Tab to No, Enter", MB_YESNO, {[] { PressKey(VK_TAB); }, [] { PressKey(VK_RETURN); }}, IDNO},
        {"Yes/No: Alt+Y", MB_YESNO | MB_DEFBUTTON2, {[] { PressKey('Y', 1, host::kAlt); }}, IDYES},
        {"Yes/No: a click on No", MB_YESNO, {click_button(IDNO)}, IDNO},
        {"OK/Cancel: Escape answers Cancel", MB_OKCANCEL, {[] { PressKey(VK_ESCAPE); }}, IDCANCEL},
        {"OK/Cancel: the close box answers Cancel", MB_OKCANCEL, {close_box}, IDCANCEL},
        {"Yes/No: a pad's A is Enter", MB_YESNO | MB_DEFBUTTON2, {pad(host::PadButton::A)}, IDNO},
        {"OK/Cancel: a pad's B is Escape", MB_OKCANCEL, {pad(host::PadButton::B)}, IDCANCEL},
        {"Yes/No: the pad's D-pad moves to No, A takes it",
         MB_YESNO,
         {pad(host::PadButton::Right), pad(host::PadButton::A)},
         IDNO},
    };
    for (const Case& c : cases) {
        // Every step is queued before Ask blocks; each runs on a later wait of the box's loop.
        for (const auto& step : c.steps) Then(step);
        EXPECT_EQ(Ask(c.type), c.answer) << c.what;
        EXPECT_TRUE(IsWindowEnabled(owner)) << c.what;
        EXPECT_EQ(GetActiveWindow(), owner) << c.what;
        // No queued step left over means the box did not end before its last step.
        EXPECT_EQ(host().idle_actions_left(), 0u) << c.what << ": the box ended early";
    }
    EXPECT_EQ(HeardCount(WM_KEYDOWN) + HeardCount(WM_CHAR) + HeardCount(WM_LBUTTONDOWN), 0);
}

// The screen as the windows show it, for a person to look at.
void SaveScreen(const std::vector<HWND>& bottom_up, const std::string& name)
{
    // Windows are painted bottom-up at their screen positions onto a 1024 by 768 teal surface,
    // clipped to its bounds, so later windows cover earlier ones.
    gfx::Surface screen(1024, 768, gfx::rgb(0, 128, 128));
    for (HWND h : bottom_up) {
        gfx::Surface pixels = win32::testing::Pixels(h, false);
        RECT r;
        GetWindowRect(h, &r);
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                if (screen.bounds().contains({r.left + x, r.top + y}))
                    screen.set(r.left + x, r.top + y, pixels.at(x, y));
    }
    std::filesystem::create_directories(TEST_OUTPUT_DIR);
    EXPECT_TRUE(gfx::write_png(screen, std::string(TEST_OUTPUT_DIR) + "/" + name));
}

TEST_F(MessageBoxes, SizedToTheirTextWithTabStopsAndLineBreaks)
{
    char text[512];
    std::snprintf(text, sizeof text,
                  "New default settings were saved successfully\n\nWidth:        \t%d\t\t\nHeight:       \t%d\n"
                  "Colors:       \t%d\nBlock Size:   \t%d\t\t\nCritical Mass:\t%d\nSound:        \t%s\n"
                  "Next Block:   \t%s",
                  6, 18, 6, 3, 3, "On", "Off");
    Then([&] {
        HWND box = ActiveDialog();
        RECT client;
        GetClientRect(box, &client);
        // The text as DrawText lays it out with tab stops, every eight average characters.
        HFONT font = reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0));
        HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, font);
        // Width 1000 is an upper bound; DT_CALCRECT shrinks it and sets the height.
        RECT need{0, 0, 1000, 0};
        DrawTextA(dc, text, -1, &need, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
        TEXTMETRICA tm;
        GetTextMetricsA(dc, &tm);
        DeleteDC(dc);
        // Nine lines: the first sentence, the blank line, then the seven settings.
        EXPECT_EQ(need.bottom, 9 * tm.tmHeight) << "nine lines";
        // 70 pixels of icon and gaps beside the text.
        int icon_and_gaps = 12 + 32 + 14 + 12;
        EXPECT_EQ(client.right, need.right + icon_and_gaps) << "as wide as the text beside the icon";
        HWND ok = GetDlgItem(box, IDOK);
        RECT b = ClientRectOf(ok, box);
        EXPECT_EQ(b.right - b.left, 75);
        EXPECT_EQ(b.bottom - b.top, 23);
        EXPECT_NEAR((b.left + b.right) / 2, client.right / 2, 1) << "the button is centred";
        // The button sits 12 pixels above the bottom of the client area.
        EXPECT_EQ(b.bottom, client.bottom - 12);
        EXPECT_GE(b.top, 12 + need.bottom + 12) << "below the text";
        // Centred in the work area.
        RECT w;
        GetWindowRect(box, &w);
        // 512 and 384 are half of 1024 and 768.
        EXPECT_NEAR((w.left + w.right) / 2, 512, 1);
        EXPECT_NEAR((w.top + w.bottom) / 2, 384, 1);
        // The information icon's blue at its centre, the face around it.
        gfx::Pixel centre = win32::testing::PixelAt(box, 12 + 16, 12 + 10);
        EXPECT_NE(centre, win32::testing::PixelAt(box, 4, 4));
        SaveScreen({owner, box}, "message_box_saved.png");
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(MessageBoxA(owner, text, "Settings saved", MB_ICONINFORMATION), IDOK);

    Then([&] {
        HWND box = ActiveDialog();
        char caption[32];
        GetWindowTextA(box, caption, sizeof caption);
        EXPECT_STREQ(caption, "Excuse me...");
        // MB_DEFBUTTON2 puts the focus on No, so the Enter below answers IDNO.
        EXPECT_EQ(GetFocus(), GetDlgItem(box, IDNO));
        RECT yes = ClientRectOf(GetDlgItem(box, IDYES), box), no = ClientRectOf(GetDlgItem(box, IDNO), box);
        EXPECT_EQ(no.left - yes.right, 6);
        SaveScreen({owner, box}, "message_box_question.png");
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(MessageBoxA(owner, "This button does destroy all your scores forever\n\nAre you sure?", "Excuse me...",
                          MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING),
              IDNO);

    // A short text keeps the box wide enough for its caption and buttons.
    Then([] {
        RECT client;
        GetClientRect(ActiveDialog(), &client);
        // At least the 75-pixel button plus 12 pixels on each side.
        EXPECT_GE(client.right, 75 + 24);
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(MessageBoxA(owner, "Game over", "Prism Stacks", MB_ICONINFORMATION), IDOK);
}

} // namespace
