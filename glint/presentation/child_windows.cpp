/*
 * Creates the main window's children at position and size 0, to be placed later by the layout
 * code: four group-box panels, the board window of class "Game" and a single-selection report
 * list. It then hands one panel font to the panels and the list.
 */
#include "presentation/child_windows.h"

#include <commctrl.h>

#include <initializer_list>

namespace {

HWND Child(DWORD exStyle, const char* className, const char* text, DWORD style, HWND parent)
{
    return CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent, nullptr,
                           HINSTANCE(GetWindowLongPtrA(parent, GWLP_HINSTANCE)), nullptr);
}

} // namespace

ChildWindows CreateChildWindows(HWND hwnd)
{
    ChildWindows made;
    // The names bind by position, so their order must follow the field order of ChildWindows.
    auto& [hwndBoard, hwndScore, hwndLevel, hwndMode, hwndNext, hwndScoreList, panelFont] = made;
    hwndScore = Child(0, "button", "Score", BS_GROUPBOX, hwnd);
    hwndLevel = Child(0, "button", "Level", BS_GROUPBOX, hwnd);
    hwndMode = Child(0, "button", "Game Mode", BS_GROUPBOX, hwnd);
    hwndNext = Child(0, "button", "Next", BS_GROUPBOX, hwnd);
    hwndBoard = Child(WS_EX_STATICEDGE, "Game", "Game", 0, hwnd);
    // The list view's class is a common control, so this runs before the list is created.
    InitCommonControls();
    hwndScoreList = Child(WS_EX_STATICEDGE, "SysListView32", "Score Table", LVS_REPORT | LVS_SINGLESEL, hwnd);

    // The list matches the panels and the empty well.
    SendMessageA(hwndScoreList, LVM_SETBKCOLOR, 0, LPARAM(GetSysColor(COLOR_MENU)));
    SendMessageA(hwndScoreList, LVM_SETTEXTBKCOLOR, 0, LPARAM(GetSysColor(COLOR_MENU)));

    panelFont = CreateFontA(-12, 0, 0, 0, FW_SEMIBOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_SWISS, nullptr);
    for (HWND window : {hwndNext, hwndLevel, hwndMode, hwndScoreList, hwndScore})
        SendMessageA(window, WM_SETFONT, WPARAM(panelFont), TRUE);
    return made;
}
