// A dialog driven by the keyboard: focus after WM_INITDIALOG, the tab order, Enter and
// the default button, Escape and the close box, mnemonics, and dialogs that keep the
// keys for their own procedure.
#include "dialog_fixture.h"

#include <string>

namespace {

using namespace dlgtest;
using win32::testing::Click;
using win32::testing::PressKey;
using win32::testing::TypeText;

class DialogKeys : public DialogTest {};

// Not reset by the fixture; a test that reads it clears it itself.
std::vector<int> commands;

// Records every command; OK and Cancel end the dialog with their id.
Handler Closing()
{
    return [](HWND d, UINT m, WPARAM w, LPARAM) -> INT_PTR {
        // TRUE lets the dialog put the focus on its first tab stop.
        if (m == WM_INITDIALOG) return TRUE;
        if (m != WM_COMMAND) return FALSE;
        commands.push_back(LOWORD(w));
        if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) EndDialog(d, LOWORD(w));
        // Every command counts as handled, with a message result of 0.
        SetWindowLongPtrA(d, DWLP_MSGRESULT, 0);
        return TRUE;
    };
}

// The name dialog's procedure: OK copies the name, Cancel leaves it.
std::string typed_name;
Handler NameDialog()
{
    return [](HWND d, UINT m, WPARAM w, LPARAM) -> INT_PTR {
        if (m == WM_INITDIALOG) {
            SetDlgItemTextA(d, 1037, "");
            return TRUE;
        }
        if (m != WM_COMMAND) return FALSE;
        if (LOWORD(w) == IDOK) {
            // 23 bytes hold 22 characters and the terminator, which the long-name case relies on.
            char buffer[23];
            GetDlgItemTextA(d, 1037, buffer, sizeof buffer);
            typed_name = buffer;
            EndDialog(d, IDOK);
        } else if (LOWORD(w) == IDCANCEL) {
            EndDialog(d, IDCANCEL);
        }
        SetWindowLongPtrA(d, DWLP_MSGRESULT, 0);
        return TRUE;
    };
}

std::string name_of(HWND control)
{
    // Controls with id -1, the templates' texts and group boxes, are named by their text; all
    // others by their id.
    if (GetDlgCtrlID(control) != -1) return std::to_string(GetDlgCtrlID(control));
    char text[32] = {};
    GetWindowTextA(control, text, sizeof text);
    return text;
}

// Reads the type bits that UpdateDefaultLook changes through BM_SETSTYLE.
bool looks_default(HWND button) { return (GetWindowLongPtrA(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

TEST_F(DialogKeys, EnterTakesTheDefaultButtonEscapeAndTheCloseBoxCancel)
{
    handler = NameDialog();
    typed_name = "unchanged";
    Then([] {
        HWND d = ActiveDialog();
        EXPECT_EQ(GetFocus(), GetDlgItem(d, 1037)) << "WM_INITDIALOG returned TRUE: the first tab stop has the focus";
        // Trailing spaces are typed and must come back unchanged from the edit box.
        TypeText("Ann Lee  ");
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(Show(127), IDOK);
    EXPECT_EQ(typed_name, "Ann Lee  ");

    struct Case {
        const char* what;
        std::function<void()> close;
    } cancels[] = {
        {"Escape", [] { PressKey(VK_ESCAPE); }},
        {"the close box",
         [this] { host().window_event(host::EventType::Close, win32::testing::HostWindow(ActiveDialog())); }},
        {"Alt+F4", [] { PressKey(VK_F4, 1, host::kAlt); }},
    };
    for (const Case& c : cancels) {
        typed_name = "unchanged";
        // c is captured by reference, which holds because Show runs the step before this loop
        // iteration ends.
        Then([&c] {
            // Typing before each cancel checks that a cancelled dialog leaves typed_name alone.
            TypeText("Bo");
            c.close();
        });
        EXPECT_EQ(Show(127), IDCANCEL) << c.what;
        EXPECT_EQ(typed_name, "unchanged") << c.what;
    }

    // Only 22 characters fit the caller's buffer.
    Then([] {
        TypeText("abcdefghijklmnopqrstuvwxyz");
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(Show(127), IDOK);
    EXPECT_EQ(typed_name, "abcdefghijklmnopqrstuv");
    // Keys sent while the dialog is up are handled by the dialog and never passed on to the owner.
    EXPECT_EQ(HeardCount(WM_KEYDOWN) + HeardCount(WM_CHAR), 0) << "the owner heard keys meant for the dialog";
}

TEST_F(DialogKeys, TabAndShiftTabWalkTheTabStopsInTemplateOrder)
{
    handler = Closing();
    std::vector<std::string> forward, backward;
    // 23 records: each tab stop once, then the first again to show the wrap.
    for (int i = 0; i < 23; ++i)
        Then([&] {
            forward.push_back(name_of(GetFocus()));
            PressKey(VK_TAB);
        });
    // This Shift+Tab undoes the 23rd Tab, which moved from "Height" to "1028"; the next Shift+Tab
    // then wraps from the first stop to the last, id 5.
    Then([] { PressKey(VK_TAB, 1, host::kShift); });
    for (int i = 0; i < 2; ++i)
        Then([&] {
            backward.push_back(name_of(GetFocus()));
            PressKey(VK_TAB, 1, host::kShift);
        });
    Then([&] {
        backward.push_back(name_of(GetFocus()));
        PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(Show(107), IDCANCEL);
    std::vector<std::string> order{
        "Height",        "1028", "1022", "Width", "1029", "1023", "Weight", "1030", "1024", "Colors", "1031",  "1026",
        "Critical mass", "1032", "1027", "1021",  "1025", "1",    "2",      "3",    "4",    "5",      "Height"};
    EXPECT_EQ(forward, order) << "group boxes are no tab stops; after the last the first comes again";
    EXPECT_EQ(backward, (std::vector<std::string>{"Height", "5", "4"}));
}

TEST_F(DialogKeys, ArrowKeysMoveWithinTheGroup)
{
    // WS_GROUP starts a group: "Critical mass" begins the one with the check boxes and
    // the buttons; scroll bars keep their arrow keys.
    handler = Closing();
    std::vector<std::string> seen;
    Then([] {
        HWND d = ActiveDialog();
        // With lParam TRUE, wParam is the control to focus.
        SendMessageA(d, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(d, 1021)), TRUE);
        PressKey(VK_DOWN);
    });
    for (int vk : {VK_DOWN, VK_UP, VK_UP, VK_LEFT})
        Then([&seen, vk] {
            seen.push_back(name_of(GetFocus()));
            PressKey(vk);
        });
    Then([&seen] {
        seen.push_back(name_of(GetFocus()));
        PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(Show(107), IDCANCEL);
    // Trace: Down from 1021 reaches 1025, then 1 (OK); Up returns to 1025 and 1021; Left from 1021
    // goes to the scroll bar 1027 just before it in the same group.
    EXPECT_EQ(seen, (std::vector<std::string>{"1025", "1", "1025", "1021", "1027"}));
}

TEST_F(DialogKeys, TheDefaultLookFollowsTheFocusAndEnterPressesTheFocusedButton)
{
    handler = Closing();
    commands.clear();
    Then([] {
        HWND d = ActiveDialog();
        SendMessageA(d, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(d, 3)), TRUE); // "Classic Game"
    });
    Then([] {
        HWND d = ActiveDialog();
        EXPECT_TRUE(looks_default(GetDlgItem(d, 3)));
        EXPECT_FALSE(looks_default(GetDlgItem(d, IDOK)));
        // Only the look moved; DM_GETDEFID still names OK.
        EXPECT_EQ(LOWORD(SendMessageA(d, DM_GETDEFID, 0, 0)), IDOK) << "the default id stays";
        PressKey(VK_RETURN);
        // Enter and Space both press the focused button 3, hence the two 3s in the expected
        // commands.
        PressKey(VK_SPACE);
    });
    Then([] {
        HWND d = ActiveDialog();
        SendMessageA(d, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(d, 1021)), TRUE); // "Show Next"
    });
    Then([] {
        HWND d = ActiveDialog();
        EXPECT_FALSE(looks_default(GetDlgItem(d, 3)));
        // A check box is not a push button, so the look falls back to the default_id button, OK.
        EXPECT_TRUE(looks_default(GetDlgItem(d, IDOK)));
        PressKey(VK_SPACE); // the check box toggles itself
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(Show(107), IDOK);
    // Expected: 3 twice from Enter and Space, 1021 from the toggle, and OK from Enter.
    EXPECT_EQ(commands, (std::vector<int>{3, 3, 1021, IDOK}));
}

TEST_F(DialogKeys, MnemonicsMoveTheFocusOrPressTheButton)
{
    // Input goes where the focus is when it arrives: one step per change of focus.
    handler = NameDialog();
    typed_name = "";
    Then([] { PressKey(VK_TAB); }); // to OK
    // OK has the focus, so 'n' matches "Enter your &name:". The static is the last control, so the
    // next tab stop wraps to index 0, the edit box.
    Then([] { TypeText("n"); });    // a letter outside an edit box: the static's mnemonic, the edit box after it
    Then([] {
        EXPECT_EQ(GetFocus(), GetDlgItem(ActiveDialog(), 1037));
        TypeText("Zed");
        PressKey(VK_TAB);
    });
    Then([] { PressKey('N', 1, host::kAlt); }); // Alt+N from anywhere
    Then([] {
        EXPECT_EQ(GetFocus(), GetDlgItem(ActiveDialog(), 1037));
        // Alt+N selected "Zed", so this 'n' replaces it.
        TypeText("n");                // in the edit box a letter is a letter, typed over the selected text
        // No control's text has "&o", so MnemonicTarget finds nothing and the focus stays.
        PressKey('O', 1, host::kAlt); // OK has no mnemonic: nothing
    });
    Then([] {
        EXPECT_EQ(GetFocus(), GetDlgItem(ActiveDialog(), 1037));
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(Show(127), IDOK);
    EXPECT_EQ(typed_name, "n") << "reaching an edit box by the keyboard selects its text";
}

TEST_F(DialogKeys, ADialogHoldingTheFocusItselfGetsItsKeysAndClicks)
{
    // The About and pause boxes: any key, a click on the picture or the close box ends them.
    std::vector<UINT> seen;
    handler = [&seen](HWND d, UINT m, WPARAM w, LPARAM) -> INT_PTR {
        switch (m) {
        case WM_INITDIALOG:
            SetActiveWindow(d);
            // With the dialog window itself focused, keys reach this procedure as WM_KEYDOWN
            // instead of moving between controls.
            SetFocus(d);
            return TRUE;
        case WM_KEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_CLOSE:
            // Keys are recorded by virtual key, the other messages by message id.
            seen.push_back(m == WM_KEYDOWN ? UINT(w) : m);
            EndDialog(d, IDOK);
            return TRUE;
        default: return FALSE;
        }
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        UINT expected;
    } cases[] = {
        {"an arrow key", [] { PressKey(VK_LEFT); }, VK_LEFT},
        {"Escape", [] { PressKey(VK_ESCAPE); }, VK_ESCAPE},
        {"Enter", [] { PressKey(VK_RETURN); }, VK_RETURN},
        {"Tab", [] { PressKey(VK_TAB); }, VK_TAB},
        {"a click on the disabled picture", [] { Click(ActiveDialog(), 100, 100); }, WM_LBUTTONDOWN},
        {"the close box",
         [this] { host().window_event(host::EventType::Close, win32::testing::HostWindow(ActiveDialog())); }, WM_CLOSE},
    };
    for (const Case& c : cases) {
        seen.clear();
        Then([&c] {
            HWND d = ActiveDialog();
            EXPECT_EQ(GetFocus(), d) << c.what;
            // The template's WS_VISIBLE shows the box even before the dialog manager would.
            EXPECT_TRUE(IsWindowVisible(d)) << "a template with WS_VISIBLE";
            c.act();
        });
        EXPECT_EQ(Show(108), IDOK) << c.what;
        EXPECT_EQ(seen, std::vector<UINT>{c.expected}) << c.what;
    }
    // Neither keys nor clicks leak to the owner while the box holds the focus.
    EXPECT_EQ(HeardCount(WM_KEYDOWN) + HeardCount(WM_LBUTTONDOWN), 0) << "nothing reached the owner";
}

TEST_F(DialogKeys, TheMessageResultAndDirectResultsOfTheDialogProcedure)
{
    HBRUSH brush = GetSysColorBrush(COLOR_HIGHLIGHT);
    handler = [brush](HWND d, UINT m, WPARAM, LPARAM) -> INT_PTR {
        switch (m) {
        case WM_INITDIALOG: return TRUE;
        // Handled: SendMessage returns the DWLP_MSGRESULT value, 42.
        case WM_USER + 5: SetWindowLongPtrA(d, DWLP_MSGRESULT, 42); return TRUE;
        // Returning FALSE sends the message to default processing, whose 0 wins over the stored
        // 42.
        case WM_USER + 6: SetWindowLongPtrA(d, DWLP_MSGRESULT, 42); return FALSE; // not handled: default
        // For this message the procedure's own return value is the result, not DWLP_MSGRESULT.
        case WM_CTLCOLORSTATIC: return reinterpret_cast<INT_PTR>(brush);          // returned as it is
        case WM_COMMAND: EndDialog(d, 7); return TRUE;
        default: return FALSE;
        }
    };
    Then([brush] {
        HWND d = ActiveDialog();
        EXPECT_EQ(SendMessageA(d, WM_USER + 5, 0, 0), 42);
        EXPECT_EQ(SendMessageA(d, WM_USER + 6, 0, 0), 0);
        EXPECT_EQ(SendMessageA(d, WM_CTLCOLORSTATIC, 0, 0), reinterpret_cast<LRESULT>(brush));
        EXPECT_EQ(GetWindowLongPtrA(d, DWLP_DLGPROC), reinterpret_cast<LONG_PTR>(&LambdaProc));
        // Escape arrives as a WM_COMMAND, which ends the dialog with 7 rather than IDCANCEL.
        PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(Show(127), 7);
}

} // namespace

namespace {

using namespace dlgtest;

class DialogItems : public DialogTest {};

TEST_F(DialogItems, NumbersAndTextsReachControlsByTheirIds)
{
    handler = [](HWND d, UINT m, WPARAM, LPARAM) -> INT_PTR {
        if (m != WM_INITDIALOG) return FALSE;
        struct Case {
            const char* text;
            BOOL is_signed;
            UINT value;
            BOOL translated;
        } cases[] = {
            {"25", FALSE, 25, TRUE},
            {" 12 ", FALSE, 12, TRUE},
            {"-5", TRUE, UINT(-5), TRUE},
            {"-5", FALSE, 0, FALSE},
            {"12a", FALSE, 0, FALSE},
            {"", FALSE, 0, FALSE},
            {"4294967295", FALSE, 4294967295u, TRUE},
            {"4294967296", FALSE, 0, FALSE},
            {"2147483648", TRUE, 0, FALSE},
            {"-2147483648", TRUE, 0x80000000u, TRUE},
        };
        for (const Case& c : cases) {
            SetDlgItemTextA(d, 1037, c.text);
            // Starting at -1, neither TRUE nor FALSE, proves each call wrote the flag.
            BOOL ok = -1;
            // Cases: surrounding spaces are accepted; "-5" is refused when unsigned; 4294967296
            // overflows 32 bits; 2147483648 is past the signed maximum, while -2147483648 fits as
            // 0x80000000.
            EXPECT_EQ(GetDlgItemInt(d, 1037, &ok, c.is_signed), c.value) << c.text;
            EXPECT_EQ(ok, c.translated) << c.text;
        }
        char text[16];
        SetDlgItemInt(d, 1037, UINT(-5), TRUE);
        EXPECT_EQ(GetDlgItemTextA(d, 1037, text, sizeof text), 2u);
        EXPECT_STREQ(text, "-5");
        SetDlgItemInt(d, 1037, UINT(-5), FALSE);
        GetDlgItemTextA(d, 1037, text, sizeof text);
        // Unsigned, the bits of -5 read as 4294967291, that is 2^32 - 5.
        EXPECT_STREQ(text, "4294967291");
        EXPECT_EQ(GetDlgItemTextA(d, 999, text, sizeof text), 0u);
        EXPECT_STREQ(text, "") << "a missing item gives an empty text";
        // The ten digits of "4294967291" are still in the edit box.
        EXPECT_EQ(SendDlgItemMessageA(d, 1037, WM_GETTEXTLENGTH, 0, 0), 10);
        EXPECT_EQ(GetDlgCtrlID(GetDlgItem(d, IDOK)), IDOK);
        EndDialog(d, IDOK);
        return TRUE;
    };
    EXPECT_EQ(Show(127), IDOK);

    handler = [](HWND d, UINT m, WPARAM, LPARAM) -> INT_PTR {
        if (m != WM_INITDIALOG) return FALSE;
        CheckDlgButton(d, 1021, BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(d, 1021), UINT(BST_CHECKED));
        EXPECT_EQ(IsDlgButtonChecked(d, 1025), UINT(BST_UNCHECKED));
        CheckDlgButton(d, 1021, BST_UNCHECKED);
        EXPECT_EQ(IsDlgButtonChecked(d, 1021), UINT(BST_UNCHECKED));
        EndDialog(d, IDOK);
        return TRUE;
    };
    EXPECT_EQ(Show(107), IDOK);
}

} // namespace
