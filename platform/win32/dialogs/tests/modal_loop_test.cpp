// The modal loop: the owner is disabled and takes no input, other windows' timers keep
// ticking, the owner gets the activation and the keyboard back, a quit message ends
// the loop and is passed on, an open menu closes.
#include "dialog_fixture.h"

#include "win32/menus/tracker.h"

namespace {

using namespace dlgtest;
using win32::testing::Click;
using win32::testing::PressKey;
using win32::testing::PumpUntilIdle;

class ModalLoop : public DialogTest {};

// Ends the dialog with the command ID itself, so Escape makes the result IDCANCEL and Enter IDOK.
// WM_INITDIALOG returns TRUE; every other message returns FALSE and is left to the dialog manager.
Handler ends_on_cancel()
{
    return [](HWND d, UINT m, WPARAM w, LPARAM) -> INT_PTR {
        if (m == WM_INITDIALOG) return TRUE;
        if (m == WM_COMMAND && (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL)) {
            EndDialog(d, LOWORD(w));
            return TRUE;
        }
        return FALSE;
    };
}

// Sets only the type and the virtual key; every other field keeps its default.
host::Event key(host::EventType type, int vk)
{
    host::Event e;
    e.type = type;
    e.key = vk;
    return e;
}

TEST_F(ModalLoop, TimersKeepTickingWhileTheOwnerTakesNoInput)
{
    // With no timer procedure, WM_TIMER goes to the owner's window procedure every 100 ms. The
    // dialog stays up for at least 1000 ms, which gives about 10 ticks, and the test asks for 9.
    SetTimer(owner, 1, 100, nullptr);
    handler = ends_on_cancel();
    host::Millis start = host().now_ms();
    Then([&] {
        EXPECT_FALSE(IsWindowEnabled(owner));
        EXPECT_NE(GetActiveWindow(), owner);
        PressKey(VK_LEFT);      // the dialog's
        Click(owner, 100, 100); // the disabled owner's: nothing
        // Both Escape events are scheduled for one second after the start, so the modal loop has
        // to keep running and dispatching the timer until then.
        host().push_at(start + 1000, key(host::EventType::KeyDown, VK_ESCAPE));
        host().push_at(start + 1000, key(host::EventType::KeyUp, VK_ESCAPE));
    });
    EXPECT_EQ(Show(127), IDCANCEL);
    EXPECT_GE(host().now_ms() - start, 1000);
    EXPECT_GE(HeardCount(WM_TIMER), 9) << "the owner's timer was dispatched by the dialog's loop";
    // The Left key went to the dialog, and the click hit a disabled window, so the owner heard
    // neither. Once the dialog is gone, the same key and click each reach the owner exactly once.
    EXPECT_EQ(HeardCount(WM_KEYDOWN) + HeardCount(WM_LBUTTONDOWN), 0);

    // The owner is back: enabled, active, with the keyboard.
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(GetFocus(), owner);
    EXPECT_EQ(FindWindowA("#32770", nullptr), nullptr) << "the dialog is destroyed";
    PressKey(VK_RIGHT);
    Click(owner, 100, 100);
    PumpUntilIdle();
    EXPECT_EQ(HeardCount(WM_KEYDOWN), 1);
    EXPECT_EQ(HeardCount(WM_LBUTTONDOWN), 1);
    KillTimer(owner, 1);
}

TEST_F(ModalLoop, AQuitMessageEndsTheLoopAndIsPostedAgain)
{
    // Never calls EndDialog, so only the quit message can end this loop.
    handler = [](HWND, UINT m, WPARAM, LPARAM) -> INT_PTR { return m == WM_INITDIALOG; };
    Then([] { PostQuitMessage(3); });
    // A quit message makes the modal loop return 0, not the quit code. The code 3 goes back into
    // the queue for the outer loop.
    EXPECT_EQ(Show(127), 0);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(FindWindowA("#32770", nullptr), nullptr);
    EXPECT_EQ(PumpUntilIdle(), std::optional<int>(3)) << "the outer loop sees the quit message";
}

TEST_F(ModalLoop, EndingInWmInitDialogAndMissingTemplates)
{
    handler = [](HWND d, UINT m, WPARAM, LPARAM p) -> INT_PTR {
        // Ends the dialog before its loop starts, with the parameter passed to Show (55 here) as
        // the result. The owner must still end up enabled and active.
        if (m == WM_INITDIALOG) EndDialog(d, p);
        return m == WM_INITDIALOG;
    };
    EXPECT_EQ(Show(127, 55), 55);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    // A template ID with no resource fails with -1 and creates no dialog.
    EXPECT_EQ(Show(999), -1);
}

TEST_F(ModalLoop, AMessageBoxOverADialogHandsTheKeyboardBackToTheDialog)
{
    // "Clear Scores": asked in a message box owned by the dialog; No keeps the dialog open.
    std::vector<int> answers;
    // Button 5 asks for confirmation in a box owned by the dialog. Every answer is recorded, and
    // only Yes ends the dialog, with result 5.
    handler = [&answers](HWND d, UINT m, WPARAM w, LPARAM) -> INT_PTR {
        if (m == WM_INITDIALOG) return TRUE;
        if (m != WM_COMMAND) return FALSE;
        if (LOWORD(w) == 5) {
            int answer = MessageBoxA(d, "This button does destroy all your scores forever\n\nAre you sure?",
                                     "Excuse me...", MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING);
            answers.push_back(answer);
            if (answer == IDYES) EndDialog(d, 5);
        } else if (LOWORD(w) == IDCANCEL) {
            EndDialog(d, IDCANCEL);
        }
        return TRUE;
    };
    HWND settings = nullptr;
    Then([&] {
        settings = ActiveDialog();
        // With lParam TRUE, wParam is the control to focus, so the following Space presses button
        // 5.
        SendMessageA(settings, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(settings, 5)), TRUE);
        PressKey(VK_SPACE);
    });
    Then([&] {
        EXPECT_FALSE(IsWindowEnabled(settings)) << "the box disables the dialog that owns it";
        EXPECT_FALSE(IsWindowEnabled(owner));
        PressKey(VK_RETURN); // No is the default
    });
    Then([&] {
        EXPECT_TRUE(IsWindowEnabled(settings));
        EXPECT_EQ(GetActiveWindow(), settings);
        EXPECT_EQ(GetFocus(), GetDlgItem(settings, 5)) << "the focus is back on the button";
        PressKey(VK_SPACE);
    });
    Then([] { win32::testing::TypeText("y"); }); // the Yes button's mnemonic
    EXPECT_EQ(Show(107), 5);
    // The first press was answered No with Enter and the second Yes with the mnemonic.
    EXPECT_EQ(answers, (std::vector<int>{IDNO, IDYES}));
    EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(ModalLoop, AModalDialogClosesAnOpenMenu)
{
    // A timer opens a dialog while the menu of the owner is open.
    HMENU bar = CreateMenu(), popup = CreatePopupMenu();
    AppendMenuA(popup, MF_STRING, 10, "&Item");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&File");
    SetMenu(owner, bar);
    handler = ends_on_cancel();
    // The timer procedure is a captureless lambda converted to TIMERPROC, so it reaches the
    // fixture through this static and not through a capture.
    static ModalLoop* self;
    self = this;
    // This fires 200 ms after Alt+F while the menu is open. Show therefore starts a modal loop
    // from inside the menu's tracking, and that must close the menu.
    SetTimer(owner, 9, 200, [](HWND hwnd, UINT, UINT_PTR id, DWORD) {
        KillTimer(hwnd, id);
        EXPECT_EQ(win32::menus::CurrentlyOpen().levels.size(), 1u);
        self->Then([] {
            EXPECT_TRUE(win32::menus::CurrentlyOpen().levels.empty()) << "the menu closed for the dialog";
            EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
            PressKey(VK_ESCAPE);
        });
        self->Show(127);
    });
    // Alt+F opens the File popup through its mnemonic.
    PressKey('F', 1, host::kAlt);
    PumpUntilIdle();
    EXPECT_TRUE(win32::menus::CurrentlyOpen().levels.empty());
    // The menu was dismissed, not chosen, so command 10 never reached the owner.
    EXPECT_EQ(HeardCount(WM_COMMAND), 0);
}

TEST_F(ModalLoop, AModelessDialogUsesTheCallersLoop)
{
    handler = ends_on_cancel();
    // Returns as soon as the dialog is created, with no loop of its own, so the owner stays
    // enabled.
    HWND about = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(108), owner, LambdaProc, 0);
    ASSERT_TRUE(about);
    EXPECT_TRUE(IsWindowVisible(about)) << "its template has WS_VISIBLE";
    EXPECT_TRUE(IsWindowEnabled(owner));
    // The same template that Show displays stays hidden when created modeless.
    HWND hidden = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(127), owner, LambdaProc, 0);
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(IsWindowVisible(hidden));
    // Modeless dialogs are destroyed with DestroyWindow, not EndDialog.
    DestroyWindow(hidden);
    DestroyWindow(about);
}

} // namespace
