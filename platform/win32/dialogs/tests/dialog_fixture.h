/*
 * Registers the shared dialog and bitmap templates once per process and provides a gtest fixture
 * whose visible owner window logs keyboard, timer, mouse-down and command messages into `heard`. A
 * test sets the global `handler`, which LambdaProc forwards every dialog message to, and queues
 * steps with Then. It then calls Show, which blocks inside DialogBoxParamA while the host runs
 * each queued step as the modal loop waits. A step must end the dialog or Show does not return.
 * SetUp and TearDown reset the shared globals so that one test's handler or log does not carry
 * into the next.
 */
#pragma once
// Dialogs on the headless host: the game's dialog templates (settings, name entry,
// About with its picture, control keys), an owner window that records what reaches
// it, and small helpers to answer a modal dialog from inside its loop.
#include "win32/dialogs/dialog.h"
#include "win32/user/testing.h"
#include "win32api/resource_script.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace dlgtest {

namespace rc = win32::rc;

// Shared frame for every template; the About template adds WS_VISIBLE.
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;

inline void RegisterTestResources()
{
    // The static is initialised once, so only the first SetUp call registers resources.
    static bool done = [] {
        // In the settings template the texts and scroll bars get WS_TABSTOP explicitly; the group
        // boxes get none.
        constexpr DWORD tab = WS_TABSTOP;
        rc::RegisterResources({
            rc::DIALOG(107, 0, 0, 222, 116)
                .STYLE(kDialogStyle)
                .CAPTION("Game Settings")
                .FONT(8, "MS Sans Serif")
                .CONTROLS({
                    rc::GROUPBOX("Field", -1, 5, 5, 105, 50),
                    rc::LTEXT("Height", -1, 15, 20, 25, 10, tab),
                    rc::RTEXT("##", 1028, 50, 20, 10, 10, tab),
                    rc::SCROLLBAR(1022, 65, 20, 40, 10, SBS_HORZ | tab),
                    rc::LTEXT("Width", -1, 15, 35, 25, 10, tab),
                    rc::RTEXT("##", 1029, 50, 35, 10, 10, tab),
                    rc::SCROLLBAR(1023, 65, 35, 40, 10, SBS_HORZ | tab),
                    rc::GROUPBOX("Block", -1, 5, 60, 105, 50),
                    rc::LTEXT("Weight", -1, 15, 75, 25, 10, tab),
                    rc::RTEXT("##", 1030, 50, 75, 10, 10, tab),
                    rc::SCROLLBAR(1024, 65, 75, 40, 10, SBS_HORZ | tab),
                    rc::LTEXT("Colors", -1, 15, 90, 25, 9, tab),
                    rc::RTEXT("##", 1031, 50, 90, 10, 10, tab),
                    rc::SCROLLBAR(1026, 65, 90, 40, 10, SBS_HORZ | tab),
                    rc::LTEXT("Critical mass", -1, 120, 10, 40, 10, tab),
                    rc::RTEXT("##", 1032, 165, 10, 10, 10, tab),
                    rc::SCROLLBAR(1027, 180, 10, 40, 10, SBS_HORZ | tab),
                    rc::AUTOCHECKBOX("Show Next", 1021, 120, 30, 50, 15),
                    rc::AUTOCHECKBOX("Sound", 1025, 120, 45, 35, 15),
                    rc::DEFPUSHBUTTON("OK", IDOK, 120, 95, 50, 14),
                    rc::PUSHBUTTON("Cancel", IDCANCEL, 170, 95, 50, 14),
                    rc::PUSHBUTTON("Classic Game", 3, 170, 70, 50, 15, 0, WS_EX_STATICEDGE),
                    rc::PUSHBUTTON("Save Defaults", 4, 170, 55, 50, 15, 0, WS_EX_STATICEDGE),
                    rc::PUSHBUTTON("Clear Scores", 5, 120, 70, 50, 15, 0, WS_EX_STATICEDGE),
                }),
            rc::DIALOG(127, 0, 0, 127, 61)
                .STYLE(kDialogStyle)
                .CAPTION("Game over")
                .FONT(8, "MS Sans Serif")
                .CONTROLS({
                    rc::EDITTEXT(1037, 5, 30, 120, 12, ES_AUTOHSCROLL),
                    rc::DEFPUSHBUTTON("OK", IDOK, 85, 45, 40, 15),
                    rc::LTEXT("Good score!", -1, 5, 5, 45, 10),
                    rc::LTEXT("Enter your &name:", -1, 5, 20, 100, 8),
                }),
            rc::BITMAP(113, [] { return gfx::Surface(200, 200, gfx::rgb(230, 120, 20)); }),
            rc::DIALOG(108, 0, 0, 133, 122)
                .STYLE(kDialogStyle | WS_VISIBLE)
                .CAPTION("About")
                .FONT(8, "MS Sans Serif")
                .CONTROLS({
                    rc::CONTROL(113, 1033, "static", SS_BITMAP | SS_CENTERIMAGE | WS_DISABLED, 0, 0, 133, 123),
                }),
            rc::DIALOG(128, 0, 0, 115, 100)
                .STYLE(kDialogStyle)
                .CAPTION("Control keys")
                .FONT(8, "System")
                .CONTROLS({
                    rc::DEFPUSHBUTTON("OK", IDOK, 75, 80, 35, 14),
                    rc::LTEXT("Move block", -1, 70, 5, 40, 15, SS_CENTERIMAGE),
                    rc::LTEXT("Swap marginal colors", -1, 40, 35, 75, 15, SS_CENTERIMAGE),
                    rc::PUSHBUTTON("Left", 1044, 5, 5, 30, 15, WS_DISABLED, WS_EX_CLIENTEDGE),
                    rc::PUSHBUTTON("Right", 1045, 35, 5, 30, 15, WS_DISABLED, WS_EX_CLIENTEDGE),
                }),
        });
        // The value only serves to run the lambda once.
        return true;
    }();
    (void)done;
}

// What the owner window heard.
struct Heard {
    UINT msg;
    WPARAM wp;
};
// One log shared by all tests; SetUp clears it both before and after the owner is created.
inline std::vector<Heard> heard;

inline LRESULT CALLBACK OwnerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    // Only these five messages are logged; every message, logged or not, still goes to
    // DefWindowProcA.
    if (msg == WM_KEYDOWN || msg == WM_CHAR || msg == WM_TIMER || msg == WM_LBUTTONDOWN || msg == WM_COMMAND)
        heard.push_back({msg, wp});
    return DefWindowProcA(hwnd, msg, wp, lp);
}

inline int HeardCount(UINT msg)
{
    int n = 0;
    for (const Heard& h : heard) n += h.msg == msg;
    return n;
}

// A dialog procedure made of a lambda, for one test at a time.
using Handler = std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)>;
inline Handler handler;
// With no handler set, every message counts as unhandled (FALSE).
inline INT_PTR CALLBACK LambdaProc(HWND d, UINT m, WPARAM w, LPARAM l) { return handler ? handler(d, m, w, l) : FALSE; }

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterTestResources();
        heard.clear();
        handler = nullptr;
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = OwnerProc;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "Owner";
        RegisterClassExA(&wc);
        owner = CreateWindowExA(0, "Owner", "Owner", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 40, 40, 500,
                                400, nullptr, nullptr, nullptr, nullptr);
        // Lets the owner's creation and painting traffic run, so the clear that follows leaves
        // only what the dialogs under test let through.
        win32::testing::PumpUntilIdle();
        heard.clear();
    }
    // Drops the lambda, which may capture locals of the finished test.
    void TearDown() override { handler = nullptr; }

public:
    host::HeadlessHost& host() { return session_.host(); }

    // Runs `steps` one after another, each when the dialog's loop next waits.
    void Then(std::function<void()> step) { host().when_idle(std::move(step)); }

    INT_PTR Show(int template_id, LPARAM param = 0)
    {
        // param reaches the dialog procedure as WM_INITDIALOG's lParam, and the result is whatever
        // EndDialog was given.
        return DialogBoxParamA(nullptr, MAKEINTRESOURCEA(template_id), owner, LambdaProc, param);
    }

protected:
    HWND owner = nullptr;

private:
    win32::testing::HeadlessSession session_;
};

// The dialog window that is up now (the active one).
inline HWND ActiveDialog() { return GetActiveWindow(); }

// Control ids in list order, for comparing window sequences.
inline std::vector<int> Ids(const std::vector<HWND>& windows)
{
    std::vector<int> out;
    for (HWND h : windows) out.push_back(GetDlgCtrlID(h));
    return out;
}

} // namespace dlgtest
