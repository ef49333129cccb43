// A small program on the layer and the SDL host for end-to-end tests of menus and
// dialogs:
// - "Dialog demo" at (100, 80) with a menu bar: File (Settings..., Exit), Options
//   (Sound, ticked when on; a Colors pop-up; Pause, greyed), Help on the right (About).
// - Its client area (teal) shows the setting as a red bar 10 pixels per unit at (20, 20),
//   20 high, and the sound as a 30 x 30 square at (20, 60), green when on, black when off.
//   A 10 x 10 square in the top-left corner blinks every 300 ms, behind menus and dialogs too.
// - "Demo settings" is a modal dialog from a template: a scroll bar (1 to 20) with its
//   number, a Sound check box, OK (default), Cancel and Reset.
// It prints where the menu bar items and the dialog's controls are on the screen
// ("item NAME L T R B", "control ID L T R B"), so the tests can click them.
#include "sdl/sdl_host.h"

#include <windows.h>
#include "win32api/layer.h"
#include "win32api/resource_script.h"

#include <algorithm>
#include <cstdio>

namespace {

namespace rc = win32::rc;

enum : UINT { kSettings = 100, kExit = 101, kSound = 102, kRed = 103, kGreen = 104, kPause = 105, kAbout = 106 };
enum : int { kMenu = 1, kDialog = 2, kNumber = 201, kBar = 202, kSoundBox = 203, kReset = 204 };

const COLORREF kBackground = RGB(0, 128, 128);
constexpr UINT_PTR kBlinkTimer = 1;

HWND mainWindow;
int value = 5;
bool sound = true;
bool blinkOn;

void RegisterDemoResources()
{
    // The script reads as the resource it makes.
    // clang-format off
    rc::RegisterResources({
        rc::MENU(kMenu, {
            rc::POPUP("&File", {
                rc::MENUITEM("&Settings...", kSettings),
                rc::MENUITEM_SEPARATOR(),
                rc::MENUITEM("E&xit", kExit),
            }),
            rc::POPUP("&Options", {
                rc::MENUITEM("&Sound", kSound, MF_CHECKED),
                rc::POPUP("&Colors", {rc::MENUITEM("&Red", kRed, MF_CHECKED), rc::MENUITEM("&Green", kGreen)}),
                rc::MENUITEM("&Pause", kPause, MF_GRAYED),
            }),
            rc::POPUP("&Help", {rc::MENUITEM("&About", kAbout)}, MF_HELP),
        }),
        rc::DIALOG(kDialog, 0, 0, 160, 80)
            .STYLE(DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU)
            .CAPTION("Demo settings")
            .FONT(8, "MS Sans Serif")
            .CONTROLS({
                rc::GROUPBOX("Value", -1, 5, 5, 90, 30),
                rc::LTEXT("Size", -1, 12, 17, 22, 10),
                rc::RTEXT("##", kNumber, 34, 17, 12, 10),
                rc::SCROLLBAR(kBar, 50, 17, 40, 10, SBS_HORZ | WS_TABSTOP),
                rc::AUTOCHECKBOX("&Sound", kSoundBox, 10, 42, 50, 12),
                rc::DEFPUSHBUTTON("OK", IDOK, 105, 8, 50, 14),
                rc::PUSHBUTTON("Cancel", IDCANCEL, 105, 26, 50, 14),
                rc::PUSHBUTTON("&Reset", kReset, 105, 58, 50, 15, 0, WS_EX_STATICEDGE),
            }),
    });
    // clang-format on
}

void Fill(HDC dc, int x, int y, int w, int h, COLORREF colour)
{
    RECT r = {x, y, x + w, y + h};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void PaintMain(HDC dc)
{
    RECT client;
    GetClientRect(mainWindow, &client);
    Fill(dc, 0, 0, client.right, client.bottom, kBackground);
    Fill(dc, 20, 20, value * 10, 20, RGB(255, 0, 0));
    Fill(dc, 20, 60, 30, 30, sound ? RGB(0, 255, 0) : RGB(0, 0, 0));
    Fill(dc, 0, 0, 10, 10, blinkOn ? RGB(255, 255, 255) : kBackground);
}

void Print(const char* what, int id, HWND hwnd)
{
    RECT r;
    GetWindowRect(hwnd, &r);
    std::printf("%s %d %ld %ld %ld %ld\n", what, id, long(r.left), long(r.top), long(r.right), long(r.bottom));
    std::fflush(stdout);
}

void ShowValue(HWND dialog, int v)
{
    SetScrollPos(GetDlgItem(dialog, kBar), SB_CTL, v, TRUE);
    SetDlgItemInt(dialog, kNumber, UINT(v), FALSE);
}

INT_PTR CALLBACK SettingsProc(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam)
{
    switch (msg) {
    case WM_INITDIALOG:
        SetScrollRange(GetDlgItem(dialog, kBar), SB_CTL, 1, 20, FALSE);
        ShowValue(dialog, value);
        CheckDlgButton(dialog, kSoundBox, sound ? BST_CHECKED : BST_UNCHECKED);
        for (int id : {int(kBar), int(kSoundBox), IDOK, IDCANCEL, int(kReset)})
            Print("control", id, GetDlgItem(dialog, id));
        return TRUE;
    case WM_HSCROLL: {
        HWND bar = reinterpret_cast<HWND>(lparam);
        int p = GetScrollPos(bar, SB_CTL), lo = 1, hi = 20;
        GetScrollRange(bar, SB_CTL, &lo, &hi);
        switch (LOWORD(wparam)) {
        case SB_LINELEFT: --p; break;
        case SB_LINERIGHT: ++p; break;
        case SB_PAGELEFT: p -= 5; break;
        case SB_PAGERIGHT: p += 5; break;
        case SB_THUMBTRACK: p = short(HIWORD(wparam)); break;
        case SB_LEFT: p = lo; break;
        case SB_RIGHT: p = hi; break;
        default: break;
        }
        ShowValue(dialog, std::clamp(p, lo, hi));
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK:
            value = GetScrollPos(GetDlgItem(dialog, kBar), SB_CTL);
            sound = IsDlgButtonChecked(dialog, kSoundBox) == BST_CHECKED;
            EndDialog(dialog, IDOK);
            break;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); break;
        case kReset:
            ShowValue(dialog, 5);
            CheckDlgButton(dialog, kSoundBox, BST_CHECKED);
            break;
        default: break;
        }
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        return TRUE;
    default: return FALSE;
    }
}

void Changed()
{
    CheckMenuItem(GetMenu(mainWindow), kSound, MF_BYCOMMAND | (sound ? MF_CHECKED : MF_UNCHECKED));
    InvalidateRect(mainWindow, nullptr, FALSE);
}

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        PaintMain(dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case kSettings:
            DialogBoxParamA(HINSTANCE(GetWindowLongPtrA(hwnd, GWLP_HINSTANCE)), MAKEINTRESOURCEA(kDialog), hwnd,
                            SettingsProc, 0);
            Changed();
            break;
        case kSound:
            sound = !sound;
            Changed();
            break;
        case kAbout:
            MessageBoxA(hwnd, "Dialog demo\n\nMenus, dialogs and message boxes.", "About", MB_ICONINFORMATION);
            break;
        case kExit: DestroyWindow(hwnd); break;
        default: break;
        }
        return 0;
    case WM_TIMER: {
        blinkOn = !blinkOn;
        HDC dc = GetDC(hwnd);
        Fill(dc, 0, 0, 10, 10, blinkOn ? RGB(255, 255, 255) : kBackground);
        ReleaseDC(hwnd, dc);
        return 0;
    }
    case WM_DESTROY:
        KillTimer(hwnd, kBlinkTimer);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wparam, lparam);
}

int DemoMain(HINSTANCE instance)
{
    RegisterDemoResources();
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = MainProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszMenuName = MAKEINTRESOURCEA(kMenu);
    wc.lpszClassName = "DialogDemo";
    if (!RegisterClassExA(&wc)) return -1;
    mainWindow = CreateWindowExA(0, "DialogDemo", "Dialog demo", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 100, 80, 400,
                                 260, nullptr, nullptr, instance, nullptr);
    if (!mainWindow) return -1;
    HMENU menu = GetMenu(mainWindow);
    const char* names[] = {"File", "Options", "Help"};
    for (UINT i = 0; i < 3; ++i) {
        RECT r;
        if (GetMenuItemRect(mainWindow, menu, i, &r))
            std::printf("item %s %ld %ld %ld %ld\n", names[i], long(r.left), long(r.top), long(r.right),
                        long(r.bottom));
    }
    std::fflush(stdout);
    SetTimer(mainWindow, kBlinkTimer, 300, nullptr);
    ShowWindow(mainWindow, SW_SHOW);
    UpdateWindow(mainWindow);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return int(msg.wParam);
}

} // namespace

int main()
{
    if (!win32::InstallLayer(sdlhost::open("dialog_demo"))) return 1;
    return DemoMain(GetModuleHandleA(nullptr));
}
