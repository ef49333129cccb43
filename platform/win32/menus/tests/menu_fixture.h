/*
 * Sets up each menu test with a resource script registered once per process, holding menu 101 and
 * accelerator table 129. It also registers a window class whose menu is that resource, and keeps a
 * global log that MainProc fills with five kinds of message. MenuTest creates a fresh visible
 * window for each test and pumps it until idle. Commands and Count read the log, while BarItem,
 * PopupItem and Popup turn the bar layout and CurrentlyOpen()'s levels into points the tests can
 * click. Tests clear the log themselves between cases.
 */
#pragma once
// A window with the game's menu (resource 101) on the headless host, its WM_COMMAND
// and mouse messages recorded, and ways to reach the menu's parts on the screen.
#include "win32/menus/tracker.h"
#include "win32/user/hooks.h"
#include "win32/user/testing.h"
#include "win32api/resource_script.h"

#include <gtest/gtest.h>

#include <vector>

namespace menutest {

// The command ids that the resource script gives the items; tests compare them with the LOWORD of
// WM_COMMAND.
enum Command : UINT {
    kNewGame = 40006,
    kPause = 40015,
    kExit = 40004,
    kShowNext = 40017,
    kSound = 40016,
    kDithered = 40019,
    kSolid = 40018,
    kVga = 40020,
    kParameters = 40014,
    kControls = 40021,
    kAbout = 40005,
};

inline void RegisterTestResources()
{
    namespace rc = win32::rc;
    // A static initialised by a lambda runs the registration once per process, however many tests
    // call it.
    static bool done = [] {
        // The script reads as the resource it makes.
        // clang-format off
        rc::RegisterResources({
            rc::MENU(101, {
                rc::POPUP("&Game", {
                    rc::MENUITEM("&New Game", kNewGame),
                    rc::MENUITEM("&Pause", kPause, MF_GRAYED),
                    rc::MENUITEM_SEPARATOR(),
                    rc::MENUITEM("&Exit", kExit),
                }),
                rc::POPUP("&Options", {
                    rc::MENUITEM("Show &Next", kShowNext),
                    rc::MENUITEM("&Sound", kSound),
                    rc::POPUP("&Colors", {
                        rc::MENUITEM("&Dithered", kDithered, MF_CHECKED),
                        rc::MENUITEM("&Solid", kSolid),
                        rc::MENUITEM("&VGA", kVga),
                    }),
                    rc::MENUITEM("&Game parameters", kParameters),
                }),
                rc::POPUP("&Help", {
                    rc::MENUITEM("Controls", kControls),
                    rc::MENUITEM_SEPARATOR(),
                    rc::MENUITEM("&About", kAbout),
                }, MF_HELP),
            }),
            rc::ACCELERATORS(129, {{VK_PAUSE, kPause, FVIRTKEY | FNOINVERT}}),
        });
        // clang-format on
        return true;
    }();
    (void)done;
}

struct Logged {
    HWND hwnd;
    UINT msg;
    WPARAM wp;
};
// Shared by all tests and never cleared by the window; SetUp and each case clear it before acting.
inline std::vector<Logged> messages;

inline LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    // Only these messages are logged, so Count of any other message is always 0.
    if (msg == WM_COMMAND || msg == WM_TIMER || msg == WM_LBUTTONDOWN || msg == WM_KEYDOWN || msg == WM_INITMENUPOPUP)
        messages.push_back({hwnd, msg, wp});
    return DefWindowProcA(hwnd, msg, wp, lp);
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterTestResources();
        messages.clear();
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = MainProc;
        // The Win32 convention of a system colour index plus one standing in for a brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_MENU + 1);
        // Naming the menu in the class is what puts resource 101 in the new window's bar.
        wc.lpszMenuName = MAKEINTRESOURCEA(101);
        wc.lpszClassName = "GST";
        RegisterClassExA(&wc);
        main = CreateWindowExA(0, "GST", "Prism Stacks 1.2", WS_VISIBLE | WS_SYSMENU | WS_MINIMIZEBOX, 100, 100, 360,
                               240, nullptr, nullptr, nullptr, nullptr);
        bar = GetMenu(main);
        // Lets the window finish being created and shown before the test body starts.
        win32::testing::PumpUntilIdle();
    }

    host::HeadlessHost& host() { return session_.host(); }

    // The commands the window received, in order.
    static std::vector<UINT> Commands()
    {
        std::vector<UINT> out;
        for (const Logged& m : messages)
            if (m.msg == WM_COMMAND) out.push_back(LOWORD(m.wp));
        return out;
    }
    static int Count(UINT msg)
    {
        int n = 0;
        for (const Logged& m : messages) n += m.msg == msg;
        return n;
    }

    // Bar item `i` in the main window's client coordinates (the bar lies above the client area).
    RECT BarItem(int i) const
    {
        RECT strip{}, window{};
        win32::user::MenuBarRect(main, &strip);
        GetWindowRect(main, &window);
        POINT client{0, 0};
        ClientToScreen(main, &client);
        auto* m = win32::menus::FindMenu(GetMenu(main));
        win32::menus::BarLayout layout = win32::menus::LayoutBar(*m, strip.right - strip.left);
        // Adding the window's screen origin turns the strip's window coordinates into screen ones,
        // and subtracting the client origin turns those into client ones. Say the window top is
        // 100, the strip top 22 and the client top 141: the item's top lands at -19, above the
        // client area.
        return win32::menus::Offset(layout.items[std::size_t(i)], window.left + strip.left - client.x,
                                    window.top + strip.top - client.y);
    }
    // The centre of item `i` of the open pop-up at `level`, in that pop-up's client coordinates.
    static POINT PopupItem(int level, int i)
    {
        auto open = win32::menus::CurrentlyOpen();
        auto* m = win32::menus::FindMenu(open.levels.at(std::size_t(level)).menu);
        // The pop-up's own layout is already in its client coordinates, so no offset is added.
        RECT r = win32::menus::LayoutPopup(*m).items.at(std::size_t(i));
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    static HWND Popup(int level) { return win32::menus::CurrentlyOpen().levels.at(std::size_t(level)).window; }
    static std::size_t OpenLevels() { return win32::menus::CurrentlyOpen().levels.size(); }

    HWND main = nullptr;
    HMENU bar = nullptr;

private:
    win32::testing::HeadlessSession session_;
};

} // namespace menutest
