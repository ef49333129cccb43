// A small program on the layer and the SDL host, standing in for the real
// programs in end-to-end tests and benchmarks:
// - "Layer demo" at (100, 80), 400 x 300: a red 40 x 40 square on teal that the
//   arrow keys move 10 pixels per press (repeat counts included);
// - a 1 s timer blinks a 10 x 10 square in the top-left corner of the client area;
// - D opens "Demo dialog", modal: the owner is disabled while it is open. In
//   the dialog, C switches its colour between yellow and magenta, Escape closes it.
#include "sdl/sdl_host.h"

#include <windows.h>
#include "win32api/layer.h"

namespace {

constexpr COLORREF kBackground = RGB(0, 128, 128);
constexpr COLORREF kSquare = RGB(255, 0, 0);
constexpr COLORREF kBlinkOn = RGB(255, 255, 255);
constexpr COLORREF kDialogColours[2] = {RGB(255, 255, 0), RGB(255, 0, 255)};
constexpr int kStep = 10, kSide = 40;
constexpr UINT_PTR kBlinkTimer = 1;

HWND mainWindow;
POINT square = {20, 20};
bool blinkOn;
HWND dialogWindow;
int dialogColour;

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
    Fill(dc, square.x, square.y, kSide, kSide, kSquare);
    Fill(dc, 0, 0, 10, 10, blinkOn ? kBlinkOn : kBackground);
}

void MoveSquare(int dx, int dy, int count)
{
    RECT old = {square.x, square.y, square.x + kSide, square.y + kSide};
    square.x += dx * kStep * count;
    square.y += dy * kStep * count;
    InvalidateRect(mainWindow, &old, TRUE);
    RECT now = {square.x, square.y, square.x + kSide, square.y + kSide};
    InvalidateRect(mainWindow, &now, TRUE);
}

LRESULT CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT client;
        GetClientRect(hwnd, &client);
        Fill(dc, 0, 0, client.right, client.bottom, kDialogColours[dialogColour]);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_KEYDOWN:
        if (wparam == 'C') {
            dialogColour ^= 1;
            InvalidateRect(hwnd, nullptr, TRUE);
        } else if (wparam == VK_ESCAPE) {
            // The owner is enabled before the dialog goes, so that it is the
            // window that becomes active again.
            EnableWindow(mainWindow, TRUE);
            DestroyWindow(hwnd);
        }
        return 0;
    case WM_CLOSE:
        EnableWindow(mainWindow, TRUE);
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY: dialogWindow = nullptr; return 0;
    }
    return DefWindowProcA(hwnd, msg, wparam, lparam);
}

// A modal dialog by hand: disable the owner, run a nested loop until the dialog is gone.
void RunDialog(HINSTANCE instance)
{
    RECT owner;
    GetWindowRect(mainWindow, &owner);
    dialogColour = 0;
    dialogWindow =
        CreateWindowExA(WS_EX_DLGMODALFRAME, "LayerDemoDialog", "Demo dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                        owner.left + 150, owner.top + 100, 200, 120, mainWindow, nullptr, instance, nullptr);
    if (!dialogWindow) return;
    EnableWindow(mainWindow, FALSE);
    ShowWindow(dialogWindow, SW_SHOW);
    SetFocus(dialogWindow);
    MSG msg;
    while (dialogWindow) {
        if (!GetMessageA(&msg, nullptr, 0, 0)) {
            PostQuitMessage(int(msg.wParam)); // the outer loop ends too
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    EnableWindow(mainWindow, TRUE);
    SetActiveWindow(mainWindow);
    SetFocus(mainWindow);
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
    case WM_KEYDOWN: {
        int count = LOWORD(lparam) ? LOWORD(lparam) : 1;
        switch (wparam) {
        case VK_LEFT: MoveSquare(-1, 0, count); break;
        case VK_RIGHT: MoveSquare(1, 0, count); break;
        case VK_UP: MoveSquare(0, -1, count); break;
        case VK_DOWN: MoveSquare(0, 1, count); break;
        case 'D': RunDialog(HINSTANCE(GetWindowLongPtrA(hwnd, GWLP_HINSTANCE))); break;
        }
        return 0;
    }
    case WM_TIMER: {
        blinkOn = !blinkOn;
        HDC dc = GetDC(hwnd);
        Fill(dc, 0, 0, 10, 10, blinkOn ? kBlinkOn : kBackground);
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

bool Register(HINSTANCE instance, const char* name, WNDPROC proc)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    return RegisterClassExA(&wc) != 0;
}

int DemoMain(HINSTANCE instance)
{
    if (!Register(instance, "LayerDemo", MainProc) || !Register(instance, "LayerDemoDialog", DialogProc)) return -1;
    mainWindow = CreateWindowExA(0, "LayerDemo", "Layer demo", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                 100, 80, 400, 300, nullptr, nullptr, instance, nullptr);
    if (!mainWindow) return -1;
    SetTimer(mainWindow, kBlinkTimer, 1000, nullptr);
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
    if (!win32::InstallLayer(sdlhost::open("layer_demo"))) return 1;
    return DemoMain(GetModuleHandleA(nullptr));
}
