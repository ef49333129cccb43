// Keys, characters, focus, accelerators and the system keys.
#include "test_windows.h"

#include "win32/user/hooks.h"

#include <algorithm>

namespace {

using namespace testwin;
using win32::testing::PressKey;
using win32::testing::PumpUntilIdle;
using win32::testing::TypeText;

// Fixture: a visible 100 x 100 popup that the tests expect to hold the focus. The log is cleared
// after pumping, so creation messages never count.
class Keyboard : public UserTest {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        w = Top(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
        PumpUntilIdle();
        log.clear();
    }
    std::vector<UINT> key_messages(HWND hwnd)
    {
        std::vector<UINT> out;
        // The key range covers both key and character messages, kept in the order logged and
        // limited to the one window.
        for (const Entry& e : log)
            if (e.hwnd == hwnd && e.msg >= WM_KEYFIRST && e.msg <= WM_KEYLAST) out.push_back(e.msg);
        return out;
    }
    HWND w = nullptr;
};

TEST_F(Keyboard, RepeatsWaitingInTheQueueFoldIntoOneMessage)
{
    ASSERT_EQ(GetFocus(), w);
    // Five presses waiting together fold into one WM_KEYDOWN whose repeat count, in the low word
    // of lParam, is 5.
    PressKey(VK_LEFT, 5);
    PumpUntilIdle();
    auto downs = Of(w, WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(LOWORD(downs[0].lp), 5);
    EXPECT_EQ(Of(w, WM_KEYUP).size(), 1u);

    // Separate presses stay separate.
    log.clear();
    PressKey(VK_RIGHT);
    // Each PressKey ends with its own key-up, so nothing folds across the two calls.
    PressKey(VK_RIGHT);
    PumpUntilIdle();
    downs = Of(w, WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(LOWORD(downs[0].lp), 1);
    EXPECT_EQ(LOWORD(downs[1].lp), 1);

    // Repeats fold only into a message still waiting.
    log.clear();
    host().key_down(VK_DOWN);
    // The first press is dispatched before the repeats arrive, so they find no waiting message to
    // join. The two repeats then fold into a second message with count 2.
    PumpUntilIdle();
    host().key_down(VK_DOWN, 0, true);
    host().key_down(VK_DOWN, 0, true);
    host().key_down(VK_UP, 0, true); // another key: a message of its own
    host().key_up(VK_DOWN);
    PumpUntilIdle();
    downs = Of(w, WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 3u);
    EXPECT_EQ(LOWORD(downs[0].lp), 1);
    EXPECT_EQ(LOWORD(downs[1].lp), 2);
    // Bit 30 of lParam is the previous key state.
    EXPECT_TRUE(downs[1].lp & (LPARAM(1) << 30)); // the key was already down
    EXPECT_EQ(downs[2].wp, WPARAM(VK_UP));
}

TEST_F(Keyboard, APadPlaysAsTheKeysOfTheWindowWithTheFocus)
{
    using host::PadButton;
    // Each pad button plays as a fixed virtual key.
    const struct {
        PadButton button;
        WPARAM vk;
    } cases[] = {
        {PadButton::Left, VK_LEFT},   {PadButton::Right, VK_RIGHT}, {PadButton::Up, VK_UP},
        {PadButton::Down, VK_DOWN},   {PadButton::A, VK_SPACE},     {PadButton::B, VK_RETURN},
        {PadButton::Start, VK_PAUSE},
    };
    for (const auto& c : cases) {
        log.clear();
        host().pad_down(c.button);
        host().pad_up(c.button);
        PumpUntilIdle();
        auto downs = Of(w, WM_KEYDOWN), ups = Of(w, WM_KEYUP);
        ASSERT_EQ(downs.size(), 1u) << int(c.button);
        ASSERT_EQ(ups.size(), 1u) << int(c.button);
        EXPECT_EQ(downs[0].wp, c.vk) << int(c.button);
        EXPECT_EQ(ups[0].wp, c.vk) << int(c.button);
    }

    // A held direction's repeats fold as a held key's do.
    log.clear();
    host().pad_down(PadButton::Right);
    // The true argument marks a repeat, so these three downs fold into one message with count 3.
    host().pad_down(PadButton::Right, true);
    host().pad_down(PadButton::Right, true);
    host().pad_up(PadButton::Right);
    PumpUntilIdle();
    auto downs = Of(w, WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].wp, WPARAM(VK_RIGHT));
    EXPECT_EQ(LOWORD(downs[0].lp), 3);

    // A window without the focus hears nothing of the pad.
    HWND other = Top(WS_POPUP | WS_VISIBLE, 200, 0, 100, 100);
    PumpUntilIdle();
    // The focus is put on w explicitly, so the pad's keys should reach w and not the newer window.
    SetFocus(w);
    log.clear();
    host().pad_down(PadButton::A);
    host().pad_up(PadButton::A);
    PumpUntilIdle();
    EXPECT_TRUE(Of(other, WM_KEYDOWN).empty());
    EXPECT_EQ(Of(w, WM_KEYDOWN).size(), 1u);
}

TEST_F(Keyboard, TranslateMessageMakesTheCharactersOfControlKeys)
{
    // Ctrl with a letter gives that letter's position in the alphabet (A 1, S 19, Z 26). Alt+F
    // gives a lowercase WM_SYSCHAR.
    struct Case {
        int vk;
        unsigned mods;
        UINT msg;
        WPARAM ch;
    } cases[] = {
        {VK_BACK, 0, WM_CHAR, 8},        {VK_TAB, 0, WM_CHAR, 9},
        {VK_RETURN, 0, WM_CHAR, 13},     {VK_ESCAPE, 0, WM_CHAR, 27},
        {'A', host::kCtrl, WM_CHAR, 1},  {'S', host::kCtrl, WM_CHAR, 19},
        {'Z', host::kCtrl, WM_CHAR, 26}, {'F', host::kAlt, WM_SYSCHAR, 'f'},
    };
    for (const Case& c : cases) {
        log.clear();
        PressKey(c.vk, 1, c.mods);
        PumpUntilIdle();
        auto chars = Of(w, c.msg);
        ASSERT_EQ(chars.size(), 1u) << "key " << c.vk;
        EXPECT_EQ(chars[0].wp, c.ch) << "key " << c.vk;
    }
    log.clear();
    PressKey(VK_LEFT);
    // Neither key brings text from the host, so neither yields a WM_CHAR.
    PressKey('Q'); // a letter's character comes from the keyboard layout, not from the key
    PumpUntilIdle();
    EXPECT_TRUE(Of(w, WM_CHAR).empty());
}

TEST_F(Keyboard, CharactersRideOnTheirKeyPressOrComeAlone)
{
    host().key_down('A');
    // Text reported between a key's down and up becomes a WM_CHAR right after that WM_KEYDOWN,
    // holding the UTF-8 text's code point.
    host().text("á");
    host().key_up('A');
    PressKey(VK_RETURN);
    PumpUntilIdle();
    EXPECT_EQ(key_messages(w), (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
    auto chars = Of(w, WM_CHAR);
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[0].wp, WPARAM(0xE1));
    EXPECT_EQ(chars[1].wp, WPARAM(13));

    log.clear();
    // Text with no key press still produces one WM_CHAR per character.
    TypeText("ž!");
    PumpUntilIdle();
    chars = Of(w, WM_CHAR);
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[0].wp, WPARAM(0x17E));
    EXPECT_EQ(chars[1].wp, WPARAM('!'));

    // A held key whose presses wait: one key message and one character, both counting three.
    log.clear();
    for (int i = 0; i < 3; ++i) {
        // Each press carries its own text, and both the key messages and the characters fold, to a
        // count of 3.
        host().key_down(VK_SPACE, 0, i > 0);
        host().text(" ");
    }
    host().key_up(VK_SPACE);
    PumpUntilIdle();
    auto downs = Of(w, WM_KEYDOWN);
    chars = Of(w, WM_CHAR);
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_EQ(LOWORD(downs[0].lp), 3);
    EXPECT_EQ(chars[0].wp, WPARAM(' '));
    EXPECT_EQ(LOWORD(chars[0].lp), 3);
}

TEST_F(Keyboard, TheLetterTypedWithAltIsAMnemonicNotACharacter)
{
    host().key_down(VK_MENU, host::kAlt);
    host().key_down('F', host::kAlt);
    // With Alt alone held, this text turns into WM_SYSCHAR rather than WM_CHAR; with Ctrl and Alt
    // both held it stays a WM_CHAR, as '@' shows.
    host().text("f"); // what the host reports along with Alt+F
    host().key_up('F', host::kAlt);
    host().key_up(VK_MENU, 0);
    unsigned ctrl_alt = host::kCtrl | host::kAlt; // types characters (a layout's third level)
    host().key_down(VK_CONTROL, host::kCtrl);
    host().key_down(VK_MENU, ctrl_alt);
    host().key_down('V', ctrl_alt);
    host().text("@");
    host().key_up('V', ctrl_alt);
    host().key_up(VK_MENU, host::kCtrl);
    host().key_up(VK_CONTROL, 0);
    host().key_down('G');
    host().text("g");
    host().key_up('G');
    PumpUntilIdle();

    auto syschars = Of(w, WM_SYSCHAR);
    ASSERT_EQ(syschars.size(), 1u);
    EXPECT_EQ(syschars[0].wp, WPARAM('f'));
    std::vector<WPARAM> chars;
    for (const Entry& e : Of(w, WM_CHAR)) chars.push_back(e.wp);
    EXPECT_EQ(std::count(chars.begin(), chars.end(), WPARAM('f')), 0);
    EXPECT_EQ(std::count(chars.begin(), chars.end(), WPARAM('@')), 1);
    ASSERT_FALSE(chars.empty());
    EXPECT_EQ(chars.back(), WPARAM('g'));
}

TEST_F(Keyboard, FocusMessagesNameTheOtherWindowAndKeysFollowTheFocus)
{
    HWND c1 = Child(w, 1, 0, 0, 10, 10);
    HWND c2 = Child(w, 2, 20, 0, 10, 10);
    log.clear();
    // SetFocus returns the window that had the focus, and each WM_KILLFOCUS and WM_SETFOCUS names
    // the other window in wParam.
    EXPECT_EQ(SetFocus(c1), w);
    EXPECT_EQ(SetFocus(c2), c1);
    EXPECT_EQ(GetFocus(), c2);
    std::vector<std::tuple<HWND, UINT, WPARAM>> seen;
    for (const Entry& e : log)
        if (e.msg == WM_SETFOCUS || e.msg == WM_KILLFOCUS) seen.emplace_back(e.hwnd, e.msg, e.wp);
    using T = std::tuple<HWND, UINT, WPARAM>;
    auto as_wp = [](HWND h) { return reinterpret_cast<WPARAM>(h); };
    EXPECT_EQ(seen, (std::vector<T>{T{w, WM_KILLFOCUS, as_wp(c1)}, T{c1, WM_SETFOCUS, as_wp(w)},
                                    T{c1, WM_KILLFOCUS, as_wp(c2)}, T{c2, WM_SETFOCUS, as_wp(c1)}}));

    PressKey('X');
    PumpUntilIdle();
    EXPECT_EQ(Of(c2, WM_KEYDOWN).size(), 1u);
    EXPECT_TRUE(Of(w, WM_KEYDOWN).empty());

    // With no focus the active window hears keys as system keys.
    SetFocus(nullptr);
    // Dropping the focus tells the old window with a wParam of 0; keys then reach the active
    // window as system keys.
    EXPECT_EQ(Of(c2, WM_KILLFOCUS).back().wp, 0u);
    log.clear();
    PressKey('X');
    PumpUntilIdle();
    EXPECT_EQ(Of(w, WM_SYSKEYDOWN).size(), 1u);
}

TEST_F(Keyboard, AWindowBehindAModalDialogGetsNoInputAndCannotTakeTheFocus)
{
    HWND board = Child(w, 1, 0, 0, 50, 50);
    SetFocus(board);
    EnableWindow(w, FALSE);
    // A dialog owned by the disabled w is expected to take both the activation and the focus.
    HWND dialog = Top(WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 80, 60, nullptr, 0, w);
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(GetFocus(), dialog);

    // Focusing a child of the disabled window fails and returns nullptr.
    EXPECT_EQ(SetFocus(board), nullptr); // a timer tick's focus move leaves the keys with the dialog
    EXPECT_EQ(GetFocus(), dialog);
    log.clear();
    PressKey(VK_LEFT);
    // The click on the disabled window's child must reach neither the child nor w.
    win32::testing::Click(board, 5, 5);
    PumpUntilIdle();
    EXPECT_EQ(Of(dialog, WM_KEYDOWN).size(), 1u);
    EXPECT_TRUE(Of(board, WM_KEYDOWN).empty());
    EXPECT_TRUE(Of(board, WM_LBUTTONDOWN).empty());
    EXPECT_TRUE(Of(w, WM_LBUTTONDOWN).empty());
    EXPECT_EQ(GetActiveWindow(), dialog);

    // Closing the dialog gives the owner back the activation, the focus and the host's keyboard.
    EnableWindow(w, TRUE);
    DestroyWindow(dialog);
    EXPECT_EQ(GetActiveWindow(), w);
    EXPECT_EQ(GetFocus(), w);
    EXPECT_EQ(host().focused(), win32::testing::HostWindow(w));
    EXPECT_EQ(SetFocus(board), w);
}

TEST_F(Keyboard, AcceleratorsBecomeCommandsUnlessTheirItemIsGreyed)
{
    // Pause maps to command 40015 and Ctrl+S to 7; a message TranslateAcceleratorA accepts is not
    // dispatched.
    ACCEL entries[] = {{FVIRTKEY | FNOINVERT, VK_PAUSE, 40015}, {FVIRTKEY | FCONTROL, 'S', 7}};
    HACCEL table = CreateAcceleratorTableA(entries, 2);
    ASSERT_NE(table, nullptr);
    auto loop = [&] {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (TranslateAcceleratorA(w, table, &m)) continue;
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    };
    auto commands = [&] {
        std::vector<WPARAM> out;
        for (const Entry& e : Of(w, WM_COMMAND)) out.push_back(e.wp);
        return out;
    };
    PressKey(VK_PAUSE);
    PressKey('S');
    PressKey('S', 1, host::kCtrl);
    loop();
    // The high word 1 marks each command as coming from an accelerator.
    EXPECT_EQ(commands(), (std::vector<WPARAM>{MAKEWPARAM(40015, 1), MAKEWPARAM(7, 1)}));
    std::vector<WPARAM> downs;
    for (const Entry& e : Of(w, WM_KEYDOWN)) downs.push_back(e.wp);
    // Plain 'S' matches no entry and is dispatched; so is the Ctrl key's own press.
    EXPECT_EQ(downs, (std::vector<WPARAM>{'S', VK_CONTROL})); // the translated keys are not dispatched

    win32::user::MenuBarHooks hooks;
    // The hook refuses 40015, yet the Pause key is still consumed: no command and no WM_KEYDOWN.
    hooks.accelerator_allowed = [](HWND, WORD cmd) { return cmd != 40015; };
    win32::user::SetMenuBarHooks(hooks);
    log.clear();
    PressKey(VK_PAUSE);
    loop();
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(Of(w, WM_KEYDOWN).empty()); // dropped
    EXPECT_TRUE(DestroyAcceleratorTable(table));
}

TEST_F(Keyboard, AltAndF10OpenTheMenuBarAndAltF4Closes)
{
    HMENU menu = CreateMenu();
    HWND main = Top(WS_OVERLAPPED | WS_SYSMENU | WS_VISIBLE, 0, 0, 300, 200, menu);
    ASSERT_EQ(GetFocus(), main);
    std::vector<WPARAM> opened;
    win32::user::MenuBarHooks hooks;
    hooks.key = [&](HWND h, HMENU m, WPARAM ch) {
        EXPECT_EQ(h, main);
        EXPECT_EQ(m, menu);
        opened.push_back(ch);
    };
    win32::user::SetMenuBarHooks(hooks);

    host().key_down(VK_MENU, host::kAlt);
    host().key_up(VK_MENU, 0);
    // A lone Alt press and F10 each open the menu bar with character 0; Alt+F passes 'f'.
    PressKey(VK_F10);
    PressKey('F', 1, host::kAlt);
    PumpUntilIdle();
    EXPECT_EQ(opened, (std::vector<WPARAM>{0, 0, 'f'}));

    PressKey(VK_F4, 1, host::kAlt);
    PumpUntilIdle();
    // Alt+F4 sends WM_CLOSE, and the window is gone after handling it.
    EXPECT_EQ(Of(main, WM_CLOSE).size(), 1u);
    EXPECT_FALSE(IsWindow(main));
}

} // namespace
