/*
 * Shared fixture for the window-system tests. Every window made with a class from Register runs
 * Proc. Proc appends each message to the global log and then lets the test's handler answer it. It
 * falls back to DefWindowProcA when no handler is set or the handler returns nullopt. UserTest
 * resets both globals and registers the "Test" class with the COLOR_WINDOW brush before each test,
 * while its member session provides the headless host. Top and Child create windows of that class,
 * and Of and OfMsg filter the log afterwards.
 */
#pragma once
// Windows for the window system's tests: one class whose procedure records every
// message and lets the test answer any of them; a fresh headless session per test.
#include "win32/user/hooks.h"
#include "win32/user/testing.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace testwin {

struct Entry {
    HWND hwnd;
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    DWORD time;
};

// Inline globals shared by every test file. The handler may capture a test's locals by reference,
// so UserTest clears it in both SetUp and TearDown.
inline std::vector<Entry> log;
inline std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> handler;

inline LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    // Logged before the handler runs, so nested sends appear in the order they were entered,
    // outermost first.
    log.push_back({hwnd, msg, wp, lp, GetTickCount()});
    if (handler)
        if (auto r = handler(hwnd, msg, wp, lp)) return *r;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

inline ATOM Register(const char* name, HBRUSH background, UINT style = 0, int extra = 0)
{
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = Proc;
    wc.cbWndExtra = extra;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    return RegisterClassExA(&wc);
}

inline HWND Top(DWORD style, int x, int y, int w, int h, HMENU menu = nullptr, DWORD ex = 0, HWND owner = nullptr,
                const char* cls = "Test")
{
    return CreateWindowExA(ex, cls, "Top", style, x, y, w, h, owner, menu, GetModuleHandleA(nullptr), nullptr);
}

inline HWND Child(HWND parent, int id, int x, int y, int w, int h, DWORD style = WS_VISIBLE, DWORD ex = 0,
                  const char* cls = "Test")
{
    // The id is passed in the menu argument, which a child window takes as its control id.
    return CreateWindowExA(ex, cls, "", WS_CHILD | style, x, y, w, h, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
}

// The messages of one kind that a window received, in order.
inline std::vector<Entry> Of(HWND hwnd, UINT msg)
{
    std::vector<Entry> out;
    for (const Entry& e : log)
        if (e.hwnd == hwnd && e.msg == msg) out.push_back(e);
    return out;
}

inline std::vector<Entry> OfMsg(UINT msg)
{
    std::vector<Entry> out;
    for (const Entry& e : log)
        if (e.msg == msg) out.push_back(e);
    return out;
}

// Converts a GDI colour into the pixel value that read-back surfaces hold, so the two can be
// compared.
inline gfx::Pixel Px(COLORREF c) { return gfx::rgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

class UserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        log.clear();
        handler = nullptr;
        Register("Test", reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    }
    void TearDown() override
    {
        handler = nullptr;
        // Menu-bar hooks are reset to empty so that a test's hooks do not carry into the next
        // test.
        win32::user::SetMenuBarHooks({});
    }
    host::HeadlessHost& host() { return session_.host(); }

private:
    win32::testing::HeadlessSession session_;
};

} // namespace testwin
