// A dialog with every control kind of the game's settings dialog (group boxes, left and
// right-aligned texts, horizontal scroll bars, check boxes, default, normal and
// static-edged push buttons), driven by keys and clicks as a player would, and written
// as a PNG to look at. Also: dialog units through the template font's base units.
#include "dialog_fixture.h"

#include "gfx/png.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

namespace {

using namespace dlgtest;
using win32::testing::Click;
using win32::testing::PixelAt;
using win32::testing::PressKey;

struct Bar {
    int id, label, min, max, value, classic;
};
const Bar kBars[] = {
    {1022, 1028, 5, 30, 20, 18}, {1023, 1029, 3, 20, 8, 6}, {1024, 1030, 1, 4, 2, 3},
    {1026, 1031, 3, 12, 7, 6},   {1027, 1032, 3, 6, 4, 3},
};

std::vector<std::pair<int, int>> scrolls; // (bar id, code) as the procedure received them
std::map<int, int> applied;               // bar id -> position, at OK

void set_bar(HWND d, int id, int label, int pos)
{
    SetScrollPos(GetDlgItem(d, id), SB_CTL, pos, TRUE);
    SetDlgItemInt(d, label, UINT(pos), FALSE);
}

// The settings dialog's procedure, as the game has it.
INT_PTR CALLBACK SettingsProc(HWND d, UINT m, WPARAM w, LPARAM l)
{
    switch (m) {
    case WM_INITDIALOG:
        for (const Bar& b : kBars) {
            SetScrollRange(GetDlgItem(d, b.id), SB_CTL, b.min, b.max, FALSE);
            set_bar(d, b.id, b.label, b.value);
        }
        CheckDlgButton(d, 1021, BST_CHECKED);
        CheckDlgButton(d, 1025, BST_CHECKED);
        return TRUE;
    case WM_HSCROLL: {
        HWND bar = reinterpret_cast<HWND>(l);
        int code = LOWORD(w), thumb = short(HIWORD(w));
        scrolls.emplace_back(GetDlgCtrlID(bar), code);
        int p = GetScrollPos(bar, SB_CTL), lo = 0, hi = 0;
        GetScrollRange(bar, SB_CTL, &lo, &hi);
        switch (code) {
        case SB_LINELEFT: --p; break;
        case SB_LINERIGHT: ++p; break;
        case SB_PAGELEFT: p -= 10; break;
        case SB_PAGERIGHT: p += 10; break;
        case SB_THUMBTRACK: p = thumb; break;
        case SB_LEFT: p = lo; break;
        case SB_RIGHT: p = hi; break;
        default: break;
        }
        p = std::clamp(p, lo, hi);
        // The number label is the tab stop before the bar.
        set_bar(d, GetDlgCtrlID(bar), GetDlgCtrlID(GetNextDlgTabItem(d, bar, TRUE)), p);
        SetWindowLongPtrA(d, DWLP_MSGRESULT, 0);
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(w)) {
        case IDOK:
            for (const Bar& b : kBars) applied[b.id] = GetScrollPos(GetDlgItem(d, b.id), SB_CTL);
            applied[1021] = int(IsDlgButtonChecked(d, 1021));
            applied[1025] = int(IsDlgButtonChecked(d, 1025));
            EndDialog(d, 1);
            break;
        case IDCANCEL: EndDialog(d, 2); break;
        case 3:
            for (const Bar& b : kBars) set_bar(d, b.id, b.label, b.classic);
            CheckDlgButton(d, 1021, BST_CHECKED);
            CheckDlgButton(d, 1025, BST_CHECKED);
            break;
        default: break;
        }
        SetWindowLongPtrA(d, DWLP_MSGRESULT, 0);
        return TRUE;
    default: return FALSE;
    }
}

int label_value(HWND d, int id)
{
    BOOL ok = FALSE;
    UINT v = GetDlgItemInt(d, id, &ok, FALSE);
    return ok ? int(v) : -1;
}

RECT rect_in(HWND control, HWND dialog)
{
    RECT r;
    GetWindowRect(control, &r);
    POINT tl{r.left, r.top};
    ScreenToClient(dialog, &tl);
    return {tl.x, tl.y, tl.x + (r.right - r.left), tl.y + (r.bottom - r.top)};
}

// Idle steps that inject no input follow each other without the loop running between
// them: what they changed is painted first.
void save_window(HWND h, const std::string& name)
{
    RedrawWindow(h, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    std::filesystem::create_directories(TEST_OUTPUT_DIR);
    EXPECT_TRUE(win32::testing::SavePng(h, std::string(TEST_OUTPUT_DIR) + "/" + name, false));
}

class SettingsDialog : public DialogTest {};

TEST_F(SettingsDialog, DrivenByKeysAndClicks)
{
    scrolls.clear();
    applied.clear();
    HWND d = nullptr;
    auto bar = [&](int id) { return GetDlgItem(d, id); };
    Then([&] {
        d = ActiveDialog();
        for (const Bar& b : kBars) EXPECT_EQ(label_value(d, b.label), b.value);
        PressKey(VK_TAB);
        PressKey(VK_TAB); // the Height bar
    });
    Then([&] {
        ASSERT_EQ(GetFocus(), bar(1022));
        PressKey(VK_END);
        PressKey(VK_LEFT, 3); // held: one message, three steps
    });
    Then([&] {
        EXPECT_EQ(label_value(d, 1028), 30 - 1) << "the procedure honours one step per message";
        PressKey(VK_HOME);
        PressKey(VK_LEFT); // below the minimum stays there
    });
    Then([&] {
        EXPECT_EQ(label_value(d, 1028), 5);
        EXPECT_EQ(GetScrollPos(bar(1022), SB_CTL), 5);
        // The mouse: the Width bar's right arrow, then the shaft right of its thumb.
        RECT r = rect_in(bar(1023), d);
        Click(bar(1023), r.right - r.left - 3, (r.bottom - r.top) / 2);
    });
    Then([&] {
        EXPECT_EQ(label_value(d, 1029), 9);
        RECT r = rect_in(bar(1023), d);
        int w = r.right - r.left, h = r.bottom - r.top; // square arrows at the ends
        Click(bar(1023), w - h - 4, h / 2);
    });
    Then([&] {
        EXPECT_EQ(label_value(d, 1029), 19);
        Click(GetDlgItem(d, 1025), 4, 8); // untick Sound
    });
    Then([&] {
        EXPECT_EQ(IsDlgButtonChecked(d, 1025), UINT(BST_UNCHECKED));
        EXPECT_EQ(GetFocus(), GetDlgItem(d, 1025)) << "a click focuses the check box";
        PressKey(VK_SPACE); // and Space ticks it again
    });
    Then([&] {
        EXPECT_EQ(IsDlgButtonChecked(d, 1025), UINT(BST_CHECKED));
        Click(GetDlgItem(d, 3), 10, 8); // "Classic Game"
    });
    Then([&] {
        for (const Bar& b : kBars) EXPECT_EQ(label_value(d, b.id == 1022 ? 1028 : b.label), b.classic);
        // Weight down by one with the keyboard, Critical mass to its maximum.
        SendMessageA(d, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(bar(1024)), TRUE);
        PressKey(VK_LEFT);
    });
    Then([&] {
        SendMessageA(d, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(bar(1027)), TRUE);
        PressKey(VK_END);
    });
    Then([&] {
        EXPECT_EQ(label_value(d, 1030), 2);
        EXPECT_EQ(label_value(d, 1032), 6);
        SendMessageA(d, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(d, 1021)), TRUE);
    });
    Then([&] {
        EXPECT_EQ(GetFocus(), GetDlgItem(d, 1021));
        save_window(d, "settings_dialog.png");
        // The classic look, in a few places: the dialog face, the default button's black
        // outline, the group box's etched frame, the static edge of "Classic Game".
        RECT ok = rect_in(GetDlgItem(d, IDOK), d);
        EXPECT_EQ(PixelAt(d, ok.left + 10, ok.top), 0u) << "the default button's outline";
        RECT cancel = rect_in(GetDlgItem(d, IDCANCEL), d);
        EXPECT_NE(PixelAt(d, cancel.left + 10, cancel.top), 0u);
        EXPECT_EQ(PixelAt(d, 2, 2), gfx::rgb(192, 192, 192));
        PressKey(VK_RETURN); // the focus is on a check box: Enter is OK
    });
    EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(107), owner, SettingsProc, 0), 1);
    EXPECT_EQ(applied[1022], 18);
    EXPECT_EQ(applied[1023], 6);
    EXPECT_EQ(applied[1024], 2);
    EXPECT_EQ(applied[1026], 6);
    EXPECT_EQ(applied[1027], 6);
    EXPECT_EQ(applied[1021], 1);
    EXPECT_EQ(applied[1025], 1);

    // The codes of the keys and clicks, each action closed by SB_ENDSCROLL.
    std::vector<std::pair<int, int>> expected{
        {1022, SB_RIGHT},     {1022, SB_ENDSCROLL}, {1022, SB_LINELEFT},  {1022, SB_ENDSCROLL},
        {1022, SB_LEFT},      {1022, SB_ENDSCROLL}, {1022, SB_LINELEFT},  {1022, SB_ENDSCROLL},
        {1023, SB_LINERIGHT}, {1023, SB_ENDSCROLL}, {1023, SB_PAGERIGHT}, {1023, SB_ENDSCROLL},
        {1024, SB_LINELEFT},  {1024, SB_ENDSCROLL}, {1027, SB_RIGHT},     {1027, SB_ENDSCROLL},
    };
    EXPECT_EQ(scrolls, expected);
}

TEST_F(SettingsDialog, DialogUnitsAreTheWholeBaseUnitsTheTemplatesFacesWereDesignedWith)
{
    // MS Sans Serif 8 has 6 x 13 and the system font 8 x 16, whatever face draws them.
    struct Case {
        int id;
        int cx, cy;                // the template's size in dialog units
        int width, height;         // in pixels
        const char* longest_label; // a label that must fit its box on one line
        int label_du;              // that box's width in dialog units
    } cases[] = {
        {107, 222, 116, 333, 189, "Critical mass", 40},
        {128, 115, 100, 230, 200, "Swap marginal colors", 75},
    };
    for (const Case& c : cases) {
        handler = [&c](HWND d, UINT m, WPARAM, LPARAM) -> INT_PTR {
            if (m != WM_INITDIALOG) return FALSE;
            HFONT font = reinterpret_cast<HFONT>(SendMessageA(d, WM_GETFONT, 0, 0));
            HDC dc = CreateCompatibleDC(nullptr);
            SelectObject(dc, font);
            SIZE label;
            GetTextExtentPoint32A(dc, c.longest_label, int(std::strlen(c.longest_label)), &label);
            DeleteDC(dc);
            RECT client, units{0, 0, c.cx, c.cy};
            GetClientRect(d, &client);
            MapDialogRect(d, &units);
            EXPECT_EQ(client.right, units.right);
            EXPECT_EQ(client.bottom, units.bottom);
            EXPECT_EQ(client.right, c.width) << c.id;
            EXPECT_EQ(client.bottom, c.height) << c.id;
            EXPECT_LE(label.cx, win32::dialogs::UnitsToPixelsX(c.label_du, win32::dialogs::DialogOf(d)->units))
                << c.longest_label << " fits its box";
            EndDialog(d, c.id);
            return TRUE;
        };
        EXPECT_EQ(Show(c.id), c.id);
    }
    // The system font's base units, as GetDialogBaseUnits gives them.
    LONG base = GetDialogBaseUnits();
    EXPECT_EQ(LOWORD(base), 8);
    EXPECT_EQ(HIWORD(base), 16);
}

TEST_F(SettingsDialog, ControlKeysDialogInTheSystemFont)
{
    // Only OK, Enter, Escape and the close box close it; the key buttons are disabled.
    std::vector<int> ended;
    handler = [&ended](HWND d, UINT m, WPARAM w, LPARAM) -> INT_PTR {
        if (m != WM_COMMAND) return FALSE;
        if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) EndDialog(d, LOWORD(w));
        SetWindowLongPtrA(d, DWLP_MSGRESULT, 0);
        return TRUE;
    };
    Then([] {
        HWND d = ActiveDialog();
        EXPECT_EQ(GetFocus(), GetDlgItem(d, IDOK)) << "WM_INITDIALOG unhandled: the first tab stop";
        Click(GetDlgItem(d, 1044), 5, 5); // a disabled key button: the click lands on the dialog
        save_window(d, "control_keys_dialog.png");
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(Show(128), IDOK);
}

} // namespace
