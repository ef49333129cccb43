// The dialogs at the size their templates give in the units they were laid out in (6 x 13
// for MS Sans Serif 8, 8 x 16 for the system font), showing their pictures and texts
// whole; and a click that closes a dialog, followed at once by a click on the menu bar,
// opens the menu.
#include "shell/tests/program_fixture.h"

#include "resources/resource_ids.h"

#include <functional>
#include <string>

using win32::testing::Click;
using win32::testing::Pixels;
using win32::testing::PressKey;
using win32::testing::PumpUntilIdle;

namespace {

class DialogLayout : public ProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    // Shows a dialog of the program's resources with a procedure that does nothing, and
    // looks at it once it waits, painted.
    void ShowAndLook(int id, const std::function<void(HWND)>& look)
    {
        host().when_idle([look] {
            HWND dialog = GetActiveWindow();
            look(dialog);
            EndDialog(dialog, IDOK);
        });
        DialogBoxParamA(nullptr, MAKEINTRESOURCEA(id), TheProgram().hwndMain, Plain, 0);
    }

    static INT_PTR CALLBACK Plain(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }
};

std::string Size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

std::string ClientSize(HWND hwnd)
{
    RECT r{};
    GetClientRect(hwnd, &r);
    return Size(r.right, r.bottom);
}

TEST_F(DialogLayout, EveryDialogHasItsDesignedSize)
{
    // Template size in dialog units -> pixels through the designed base units.
    struct Case {
        int id;
        const char* size;
    } cases[] = {
        {IDD_SETTINGS, "333x189"}, // 222 x 116 units at 6 x 13
        {IDD_ABOUT, "200x198"},    // 133 x 122
        {IDD_PAUSE, "161x81"},     // 107 x 50
        {IDD_NAME, "191x99"},      // 127 x 61
        {IDD_CONTROLS, "300x304"}, // 150 x 152 at 8 x 16
    };
    for (const Case& c : cases) ShowAndLook(c.id, [&](HWND d) { EXPECT_EQ(ClientSize(d), c.size) << c.id; });
}

TEST_F(DialogLayout, AboutAndPauseShowTheirPicturesWhole)
{
    struct Case {
        int id;
        int rows; // of the picture, within the client area
    } cases[] = {
        {IDD_ABOUT, 198}, // the template's 122 units are 198 of the 200 rows: the credit line ends above
        {IDD_PAUSE, 80},
    };
    for (const Case& c : cases)
        ShowAndLook(c.id, [&](HWND d) {
            HWND picture = GetWindow(d, GW_CHILD);
            auto bitmap = reinterpret_cast<HBITMAP>(SendMessageA(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
            ASSERT_NE(bitmap, nullptr) << c.id;
            BITMAP b{};
            GetObjectA(bitmap, sizeof b, &b);
            gfx::Surface shown = Pixels(d);
            ASSERT_GE(shown.width(), b.bmWidth) << c.id << ": every column";
            ASSERT_EQ(std::min<int>(shown.height(), b.bmHeight), c.rows) << c.id;
            HDC mem = CreateCompatibleDC(nullptr);
            HGDIOBJ old = SelectObject(mem, bitmap);
            int wrong = 0;
            for (int y = 0; y < c.rows; ++y)
                for (int x = 0; x < b.bmWidth; ++x) wrong += shown.at(x, y) != PixelOfColor(GetPixel(mem, x, y));
            SelectObject(mem, old);
            DeleteDC(mem);
            EXPECT_EQ(wrong, 0) << c.id << ": the picture from the top left corner, unscaled";
        });
}

TEST_F(DialogLayout, TextsFitTheirControls)
{
    for (int id : {IDD_SETTINGS, IDD_NAME, IDD_CONTROLS, IDD_STATISTICS})
        ShowAndLook(id, [id](HWND d) {
            HDC dc = CreateCompatibleDC(nullptr);
            HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(d, WM_GETFONT, 0, 0)));
            for (HWND c = GetWindow(d, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
                char text[64] = {};
                int n = GetWindowTextA(c, text, sizeof text);
                if (n == 0) continue;
                SIZE extent{};
                GetTextExtentPoint32A(dc, text, n, &extent);
                RECT r{};
                GetClientRect(c, &r);
                char cls[16] = {};
                GetClassNameA(c, cls, sizeof cls);
                // A push button's face keeps a few pixels of its edge; a check box its box.
                DWORD type = DWORD(GetWindowLongA(c, GWL_STYLE)) & 0xF;
                int room = r.right;
                if (std::string(cls) == "Button") room -= type == BS_AUTOCHECKBOX ? 16 : type == BS_GROUPBOX ? 8 : 4;
                EXPECT_LE(extent.cx, room) << id << ": \"" << text << "\"";
            }
            SelectObject(dc, old);
            DeleteDC(dc);
        });
}

// The dialog ends on the button's press; its release and the next click come at once.
TEST_F(DialogLayout, AClickThatClosesADialogLosesNoClickAfterIt)
{
    RECT item{};
    ASSERT_TRUE(GetMenuItemRect(TheProgram().hwndMain, GetMenu(TheProgram().hwndMain), 0, &item));
    POINT bar{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ScreenToClient(TheProgram().hwndMain, &bar); // above the client area: negative
    int opened = 0;
    for (int round = 0; round < 100; ++round) {
        const bool about = round % 2 == 0;
        host().when_idle([&] {
            HWND box = TopWindow(about ? "About" : "Prism Stacks");
            ASSERT_NE(box, nullptr);
            Click(box, 20, 20);
            Click(TheProgram().hwndMain, bar.x, bar.y);
        });
        host().when_idle([&] {
            opened += FindWindowA("#32768", nullptr) != nullptr;
            PressKey(VK_ESCAPE);
            PressKey(VK_ESCAPE);
        });
        Command(about ? IDM_ABOUT : IDM_PAUSE);
        PumpUntilIdle();
        ASSERT_EQ(host().idle_actions_left(), 0u) << "round " << round << ": the menu did not open";
    }
    EXPECT_EQ(opened, 100);
    EXPECT_EQ(session.gameRunning, 1) << "the pause ended every time";
}

} // namespace
