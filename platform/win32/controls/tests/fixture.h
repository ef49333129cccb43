/*
 * A gtest fixture that starts a headless session, shows a 420 by 300 popup parent and lets each
 * test create child controls on it. Tests read back what the parent received through the shared
 * notes vector, and install answer to override the parent's replies. Both are inline globals
 * shared by every test, so SetUp clears them before the parent exists. Make and SetUp pump
 * messages, so a test starts with everything created and painted.
 */
#pragma once
// A headless session with one top-level window whose procedure records what its
// controls tell it (WM_COMMAND, WM_HSCROLL, WM_VSCROLL) and can answer WM_CTLCOLOR*.
#include "win32/user/testing.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace ctltest {

// One recorded message. For WM_COMMAND, code() is the notification and low() the control id; for
// scroll messages, low() is the scroll code and code() the thumb position.
struct Note {
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    WORD code() const { return HIWORD(wp); }
    WORD low() const { return LOWORD(wp); }
};

// These are globals because ParentProc is a plain window procedure with no per-test pointer to
// reach.
inline std::vector<Note> notes;
// Returning nullopt leaves the message to DefWindowProcA.
inline std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> answer;

inline LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    // The message is recorded before answer runs, so it is logged even when answer handles it.
    if (msg == WM_COMMAND || msg == WM_HSCROLL || msg == WM_VSCROLL) notes.push_back({msg, wp, lp});
    if (answer)
        if (auto r = answer(hwnd, msg, wp, lp)) return *r;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        notes.clear();
        answer = nullptr;
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
        wc.lpszClassName = "ControlParent";
        // This runs in every SetUp; once the class exists, registration fails and the window below
        // is created from the class registered first.
        RegisterClassExA(&wc);
        parent = CreateWindowExA(0, "ControlParent", "Controls", WS_POPUP | WS_VISIBLE, 40, 40, 420, 300, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        win32::testing::PumpUntilIdle();
    }
    // Tests' answer lambdas capture locals by reference, so answer is cleared before those locals
    // are gone.
    void TearDown() override { answer = nullptr; }

    // The id travels in the HMENU argument, which is how a WS_CHILD window receives its control
    // id.
    HWND Make(const char* cls, const char* text, DWORD style, int x, int y, int w, int h, int id = 100, DWORD ex = 0)
    {
        HWND c = CreateWindowExA(ex, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
        win32::testing::PumpUntilIdle();
        return c;
    }

    // Picks the WM_COMMAND notes whose high word equals the given notification code.
    static std::vector<Note> Commands(WORD code)
    {
        std::vector<Note> out;
        for (const Note& n : notes)
            if (n.msg == WM_COMMAND && n.code() == code) out.push_back(n);
        return out;
    }

    win32::testing::HeadlessSession session;
    HWND parent = nullptr;
};

} // namespace ctltest
