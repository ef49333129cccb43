// The entry point: shared resources, settings, the window classes, the main window
// with its children, the game object, the layout, the score table, the first game,
// and the message loop.
#include "shell/program.h"

#include "presentation/layout.h"
#include "resources/resource_ids.h"
#include "resources/resources.h"
#include "stores/control_store.h"
#include "settings/controls_dialog.h"
#include "settings/menu_commands.h"
#include "settings/score_list.h"
#include "settings/score_store.h"
#include "stores/settings_store.h"
#include "stores/symbol_store.h"
#include "shell/board_window.h"
#include "shell/main_window.h"

#include <memory>

namespace {

// Win32 takes a system colour index plus one as a class background brush. Here that is the menu
// colour.
HBRUSH MenuColourBrush() { return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENU + 1)); }

} // namespace

// This is a thin wrapper over RegisterClassExA. It returns that function's ATOM, which is 0 when
// registration fails.
ATOM RegisterWindowClass(UINT style, WNDPROC proc, int classExtra, int windowExtra, HINSTANCE instance, HICON icon,
                         HCURSOR cursor, HBRUSH background, LPCSTR menu, LPCSTR className, HICON smallIcon)
{
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.cbClsExtra = classExtra;
    wc.cbWndExtra = windowExtra;
    wc.hInstance = instance;
    wc.hIcon = icon;
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.lpszMenuName = menu;
    wc.lpszClassName = className;
    wc.hIconSm = smallIcon;
    return RegisterClassExA(&wc);
}

// Each step needs the ones before it. The resources and settings come first, then the classes and
// the main window, then the view and game built on its children, then the layout, the scores and
// the first game. It returns -1 if either class cannot be registered and 0 otherwise.
int StartUp(HINSTANCE instance)
{
    RegisterGameResources();
    Program& p = TheProgram();
    Session& s = p.session;

    HINSTANCE hInst = p.hInst = instance;
    // The default accelerator table, used by RunMessageLoop whenever no pause accelerator is set.
    p.hAccel = LoadAcceleratorsA(hInst, MAKEINTRESOURCEA(IDR_ACCELERATORS));
    FillColorTable(s.currentColors, ColorStyle::Dithered, nullptr); // every start, whatever was chosen before

    // The locked wave data is kept in the Program and handed to PlayView below.
    HRSRC wave = FindResourceA(hInst, MAKEINTRESOURCEA(IDR_WAVE), kWaveType);
    p.waveResource = LoadResource(hInst, wave);
    p.waveData = static_cast<const BYTE*>(LockResource(p.waveResource));

    // The control keys are loaded after the settings and applied to the session before any window
    // exists.
    LoadSettings(s.gameSettings);
    s.controls = LoadControlKeys();
    ApplyControlKeys(s);

    HICON icon = LoadIconA(hInst, MAKEINTRESOURCEA(IDI_GAME));
    // A failed registration returns before any window is created, so no main window appears.
    if (!RegisterWindowClass(CS_HREDRAW | CS_VREDRAW, MainWndProc, 0, 0, hInst, icon, LoadCursorA(nullptr, IDC_ARROW),
                             MenuColourBrush(), MAKEINTRESOURCEA(IDR_MAINMENU), "GST", icon))
        return -1;
    if (!RegisterWindowClass(0, BoardWndProc, 0, 0, hInst, LoadIconA(nullptr, IDI_APPLICATION),
                             LoadCursorA(nullptr, IDC_ARROW), MenuColourBrush(), nullptr, "Game", nullptr))
        return -1;

    // Created just beyond the screen's bottom-right corner; the layout brings it into view.
    HWND hwndMain = p.hwndMain =
        CreateWindowExA(0, "GST", "Prism Stacks 1.2", WS_VISIBLE | WS_SYSMENU | WS_MINIMIZEBOX,
                        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), GetSystemMetrics(SM_CXFULLSCREEN),
                        GetSystemMetrics(SM_CYFULLSCREEN), nullptr, nullptr, hInst, nullptr);

    // The child handles are read only after the main window has been created, and PlayView takes
    // them all.
    const ChildWindows& c = p.children;
    s.view = std::make_unique<PlayView>(hwndMain, c.hwndBoard, c.hwndScore, c.hwndLevel, c.hwndMode, c.hwndNext,
                                        c.hwndScoreList, p.waveData, s.currentColors.data(), s.scoreTable);
    // The game is built from the view, so the view is made first.
    s.game = std::make_unique<GameState>(*s.view);
    s.view->symbols = LoadSymbolsOnBlocks(); // before the layout paints the tiles
    LayoutWindows(*s.game, *s.view, s.gameSettings);

    // The scores are loaded before the list columns are set up and filled.
    LoadScores(s);
    InitScoreColumns(s);
    FillScoreList(s);
    TickSoundAndNext(s);
    // The Symbols check mark follows whatever LoadSymbolsOnBlocks returned.
    CheckMenuItem(GetMenu(hwndMain), IDM_SYMBOLS, MF_BYCOMMAND | (s.view->symbols ? MF_CHECKED : MF_UNCHECKED));
    // The first game starts last, once the layout, list and menu are in place, so StartUp returns
    // with play running.
    StartNewGame(s);
    return 0;
}

// This returns the exit code carried by WM_QUIT.
int RunMessageLoop()
{
    const Program& p = TheProgram();
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        // A pad's Start is the Pause key whatever key the player pauses with.
        const HACCEL pauseKey = p.session.pauseAccelerator;
        const bool padKey = GetMessageExtraInfo() == kPadKeyInfo;
        // A pause accelerator, when the session has one, replaces the main table for keyboard
        // messages. Messages tagged as pad input always go through the main table. A message
        // either accelerator consumes is not translated or dispatched.
        if (!TranslateAcceleratorA(p.hwndMain, pauseKey && !padKey ? pauseKey : p.hAccel, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    return int(msg.wParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // A failed start returns its code without entering the loop.
    const int started = StartUp(instance);
    if (started != 0) return started;
    return RunMessageLoop();
}
