// One window with every kind of control, laid out like the game's settings dialog and
// its other boxes, written as PNG for a person to look at; a few pixels checked.
#include "fixture.h"

#include "win32api/resource_script.h"

#include <commctrl.h>

#include <filesystem>

namespace {

using namespace ctltest;
using win32::testing::PixelAt;
using win32::testing::PumpUntilIdle;

// Builds a 64 by 40 gradient. Red is 255 everywhere, and green runs from 120 to 179 because (x * 2
// + y) % 60 stays between 0 and 59.
gfx::Surface Picture()
{
    gfx::Surface s(64, 40);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) s.set(x, y, gfx::rgb(255, 120 + (x * 2 + y) % 60, 0));
    return s;
}

// Registers the picture as BITMAP resource 123, which the disabled picture static below names.
const win32::rc::Registration kPicture({win32::rc::BITMAP(123, Picture)});

class Showcase : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        // The parent is enlarged so that every control fits.
        MoveWindow(parent, 40, 40, 560, 330, TRUE);
        // The negative height asks for a character height of 12 pixels.
        font = CreateFontA(-12, 0, 0, 0, FW_SEMIBOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_SWISS, nullptr);
    }
    void TearDown() override
    {
        // The parent and its controls are destroyed before the font they were given through
        // WM_SETFONT is deleted.
        DestroyWindow(parent);
        DeleteObject(font);
        ControlTest::TearDown();
    }
    // Each bar is 60 by 16 with range 3 to 20. The static to its left shows the same number.
    HWND Bar(int id, int x, int y, int pos)
    {
        HWND bar = Make("scrollbar", "", SBS_HORZ | WS_TABSTOP, x, y, 60, 16, id);
        SetScrollRange(bar, SB_CTL, 3, 20, FALSE);
        SetScrollPos(bar, SB_CTL, pos, TRUE);
        return bar;
    }
    HFONT font = nullptr;
};

TEST_F(Showcase, EveryControlKindInOneWindow)
{
    // Id -1 is used for controls that are never looked up.
    Make("button", "Field", BS_GROUPBOX, 8, 8, 158, 80, -1);
    Make("static", "Height", SS_LEFT | WS_TABSTOP, 22, 30, 38, 16, -1);
    Make("static", "18", SS_RIGHT | WS_TABSTOP, 62, 30, 16, 16, 1028);
    Bar(1022, 82, 30, 18);
    Make("static", "Width", SS_LEFT | WS_TABSTOP, 22, 56, 38, 16, -1);
    Make("static", "6", SS_RIGHT | WS_TABSTOP, 62, 56, 16, 16, 1029);
    HWND width = Bar(1023, 82, 56, 6);

    Make("button", "Show Next", BS_AUTOCHECKBOX | WS_TABSTOP, 180, 14, 90, 22, 1021);
    HWND sound = Make("button", "&Sound", BS_AUTOCHECKBOX | WS_TABSTOP, 180, 38, 90, 22, 1025);
    SendMessageA(sound, BM_SETCHECK, BST_CHECKED, 0);
    Make("button", "Save Defaults", BS_PUSHBUTTON | WS_TABSTOP, 180, 66, 80, 24, 4, WS_EX_STATICEDGE);
    // Ids 1 and 2 are IDOK and IDCANCEL.
    HWND ok = Make("button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 180, 100, 80, 22, 1);
    Make("button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 266, 100, 80, 22, 2);

    Make("static", "Enter your name:", SS_LEFT, 8, 100, 150, 14, -1);
    HWND name = Make("edit", "Player One", ES_AUTOHSCROLL | WS_TABSTOP, 8, 116, 158, 20, 1037, WS_EX_CLIENTEDGE);

    Make("button", "Left", BS_PUSHBUTTON | WS_DISABLED, 8, 150, 45, 22, 1044, WS_EX_CLIENTEDGE);
    Make("button", "Right", BS_PUSHBUTTON | WS_DISABLED, 53, 150, 45, 22, 1045, WS_EX_CLIENTEDGE);
    Make("static", "Move block", SS_LEFT | SS_CENTERIMAGE, 104, 150, 70, 22, -1);
    // The resource number is passed as the window text through MAKEINTRESOURCEA. Id 1033 lets
    // GetDlgItem find the control later.
    Make("static", MAKEINTRESOURCEA(123), SS_BITMAP | SS_CENTERIMAGE | WS_DISABLED, 8, 184, 90, 60, 1033);

    HWND red = Make("edit", "ZÁT", ES_CENTER | ES_AUTOHSCROLL, 110, 190, 60, 26, 2001, WS_EX_CLIENTEDGE);
    HBRUSH red_brush = CreateSolidBrush(RGB(255, 0, 0));
    // The lambda captures red and red_brush by reference, and answer is cleared before they go out
    // of scope.
    answer = [&](HWND, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
        if (msg == WM_CTLCOLOREDIT && reinterpret_cast<HWND>(lp) == red) {
            SetTextColor(reinterpret_cast<HDC>(wp), RGB(0, 0, 0));
            return reinterpret_cast<LRESULT>(red_brush);
        }
        return std::nullopt;
    };
    // The edit already painted during Make, before answer existed, so it is invalidated to repaint
    // red.
    InvalidateRect(red, nullptr, TRUE);
    HWND vertical = Make("scrollbar", "", SBS_VERT, 180, 130, 17, 135, 2002);
    SetScrollRange(vertical, SB_CTL, 1, 8, FALSE);
    SetScrollPos(vertical, SB_CTL, 3, TRUE);

    Make("button", "Score", BS_GROUPBOX, 210, 140, 100, 50, -1);
    HWND next = Make("button", "Next", BS_GROUPBOX, 210, 192, 100, 50, -1);
    SendMessageA(next, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);

    InitCommonControls();
    HWND list = Make(WC_LISTVIEWA, "Score Table", LVS_REPORT | LVS_SINGLESEL, 360, 8, 165, 200, 3000, WS_EX_STATICEDGE);
    SendMessageA(list, LVM_SETBKCOLOR, 0, LPARAM(GetSysColor(COLOR_MENU)));
    SendMessageA(list, LVM_SETTEXTBKCOLOR, 0, LPARAM(GetSysColor(COLOR_MENU)));
    SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    const char* headers[] = {"Player", "Score"};
    for (int c = 0; c < 2; ++c) {
        // The same column layout as the list view tests use: left-aligned Player at 100 and
        // right-aligned Score at 62.
        LVCOLUMNA col{LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM,
                      c ? LVCFMT_RIGHT : LVCFMT_LEFT,
                      c ? 62 : 100,
                      const_cast<LPSTR>(headers[c]),
                      0,
                      c};
        SendMessageA(list, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&col));
    }
    const char* rows[][2] = {{"Alice", "12500"}, {"Bob", "9100"}, {"YOU   ---->", "4200"}, {"empty", "0"}};
    // Rows from 3 on reuse the last entry, "empty" with "0", through std::min.
    for (int r = 0; r < 10; ++r) {
        const char* const* row = rows[std::min(r, 3)];
        // Row r is inserted with its name, then the score is set on sub-item 1 using the same
        // struct.
        LVITEMA item{LVIF_TEXT, r, 0, 0, 0, const_cast<LPSTR>(row[0]), 0, 0, 0};
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        item.iSubItem = 1;
        item.pszText = const_cast<LPSTR>(row[1]);
        SendMessageA(list, LVM_SETITEMTEXTA, r, reinterpret_cast<LPARAM>(&item));
    }
    HWND selected = Make("edit", "", ES_AUTOHSCROLL, 360, 230, 165, 20, 2003, WS_EX_CLIENTEDGE);
    SetWindowTextA(selected, "selected text");
    SetFocus(width);
    // The name edit ends with the focus, so its selection shows highlighted. Characters 7 to 9 of
    // "Player One" are "One".
    SetFocus(name);
    SendMessageA(name, EM_SETSEL, 7, 10);
    PumpUntilIdle();

    // The directory is created first so that SavePng has somewhere to write.
    std::filesystem::create_directories(TEST_OUTPUT_DIR);
    EXPECT_TRUE(win32::testing::SavePng(parent, std::string(TEST_OUTPUT_DIR) + "/controls.png", true));

    // A few landmarks: the default button's black frame, the red box, the picture.
    EXPECT_EQ(PixelAt(ok, 0, 0), 0u);
    EXPECT_EQ(PixelAt(red, 2, 2), gfx::rgb(255, 0, 0));
    // Shifting by 16 keeps the red byte, which is 255 everywhere in the picture.
    EXPECT_EQ(PixelAt(GetDlgItem(parent, 1033), 45, 30) >> 16, 255u);
    // Cleared here, while red_brush is still alive, before TearDown runs.
    DeleteObject(red_brush);
    answer = nullptr;
}

} // namespace
