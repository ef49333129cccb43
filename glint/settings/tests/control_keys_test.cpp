// The player's keys: chosen in "Control keys" (refused when another action holds them
// or the menus need them), played with by keyboard and pad, restored by "Defaults",
// and kept as a value of their own beside the settings.
#include "shell/tests/program_fixture.h"

#include "resources/resource_ids.h"
#include "stores/control_store.h"
#include "stores/registry_keys.h"

#include <cstring>

using win32::testing::PressKey;
using win32::testing::PumpFor;
using win32::testing::PumpUntilIdle;

namespace {

class ControlKeysTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        PumpFor(3000); // the column is in view
    }

    static HWND Dialog() { return TopWindow("Control keys"); }
    static void Press(int id) { SendDlgItemMessageA(Dialog(), id, BM_CLICK, 0, 0); }

    // Presses a key cap in the dialog, then the key; answers a refusal (its pixels in
    // *refusal), and closes the dialog with the button `close`.
    void Choose(int cap, int vk, gfx::Surface* refusal = nullptr, int close = IDOK)
    {
        host().when_idle([=] {
            Press(cap);
            PressKey(vk);
        });
        host().when_idle([=] {
            if (HWND box = TopWindow("Prism Stacks")) {
                if (refusal) *refusal = win32::testing::Pixels(box, false);
                PressKey(VK_RETURN);
            }
        });
        host().when_idle([=] { Press(close); });
        Command(IDM_CONTROLS);
        ASSERT_EQ(Dialog(), nullptr);
    }

    static std::vector<BYTE> StoredControls() { return StoredValue(HKEY_CURRENT_USER, kSettingsKey, kControlsValue); }
    static std::vector<BYTE> BytesOf(const ControlKeys& c)
    {
        std::vector<BYTE> bytes(sizeof c);
        std::memcpy(bytes.data(), &c, sizeof c);
        return bytes;
    }
    static ControlKeys With(KeyAction a, int vk)
    {
        ControlKeys c = kDefaultControlKeys;
        c.keys[int(a)] = vk;
        return c;
    }
};

} // namespace

TEST_F(ControlKeysTest, AKeyChosenForAnActionIsTakenOrRefusedWithTheReason)
{
    struct Case {
        const char* what;
        int cap;
        int vk;
        ControlKeys after;
        const char* refused; // the box's text, or nullptr when no box comes
    };
    const Case cases[] = {
        {"a letter", IDC_KEY_LEFT, 'A', With(KeyAction::MoveLeft, 'A'), nullptr},
        {"a keypad digit", IDC_KEY_SPACE, VK_NUMPAD0, With(KeyAction::Drop, VK_NUMPAD0), nullptr},
        {"a function key for the pause", IDC_KEY_PAUSE, VK_F5, With(KeyAction::Pause, VK_F5), nullptr},
        {"its own key again", IDC_KEY_UP, VK_UP, kDefaultControlKeys, nullptr},
        {"another action's key", IDC_KEY_LEFT, VK_RIGHT, kDefaultControlKeys,
         "Right is already the key of Move right. Choose another key for Move left, or give Move right another "
         "key first."},
        {"the pause's key", IDC_KEY_ENTER, VK_PAUSE, kDefaultControlKeys,
         "Pause is already the key of Pause game. Choose another key for Swap marginal colors, or give Pause game "
         "another key first."},
        {"Tab, the dialogs' key", IDC_KEY_DOWN, VK_TAB, kDefaultControlKeys,
         "That key belongs to the menus and dialogs. Choose another key for Shift colors down."},
        {"Escape, which stops the wait", IDC_KEY_RIGHT, VK_ESCAPE, kDefaultControlKeys, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session.controls = kDefaultControlKeys;
        gfx::Surface refusal;
        Choose(c.cap, c.vk, &refusal);
        EXPECT_TRUE(session.controls == c.after);
        if (c.refused)
            EXPECT_EQ(win32::testing::CountDiffering(refusal, WarningBoxPixels(c.refused)), 0);
        else
            EXPECT_EQ(refusal.width(), 0) << "no box";
        // Stored only when something changed.
        EXPECT_EQ(StoredControls(), c.after == kDefaultControlKeys ? std::vector<BYTE>{} : BytesOf(c.after));
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software");
    }
}

TEST_F(ControlKeysTest, CancelLeavesTheKeysAndDefaultsRestoresThem)
{
    Choose(IDC_KEY_LEFT, 'A', nullptr, IDCANCEL);
    EXPECT_TRUE(session.controls == kDefaultControlKeys);
    EXPECT_EQ(StoredControls(), std::vector<BYTE>{});

    Choose(IDC_KEY_LEFT, 'A');
    Choose(IDC_KEY_SPACE, 'S');
    const ControlKeys chosen = session.controls;
    EXPECT_EQ(chosen.KeyOf(KeyAction::Drop), 'S');
    host().when_idle([] { Press(IDC_KEYS_DEFAULTS); });
    host().when_idle([] { Press(IDOK); });
    Command(IDM_CONTROLS);
    EXPECT_TRUE(session.controls == kDefaultControlKeys);
    EXPECT_EQ(StoredControls(), BytesOf(kDefaultControlKeys));
}

TEST_F(ControlKeysTest, ChosenKeysPlayTheKeyboardsOldKeysNoLongerDoAndThePadFollowsTheActions)
{
    Choose(IDC_KEY_LEFT, 'A');
    Choose(IDC_KEY_SPACE, 'S');
    Choose(IDC_KEY_PAUSE, 'P');
    GameState& g = *session.game;
    const int x = g.columnX;
    PressKey('A');
    PumpUntilIdle();
    EXPECT_EQ(g.columnX, x - 1);
    PressKey(VK_LEFT);
    PressKey(VK_SPACE);
    PumpUntilIdle();
    EXPECT_EQ(g.columnX, x - 1) << "Left is no key of this player's";
    EXPECT_EQ(g.columnsSpawned, 1);
    host().pad_down(host::PadButton::Left);
    host().pad_up(host::PadButton::Left);
    PumpUntilIdle();
    EXPECT_EQ(g.columnX, x - 2) << "the pad's left still moves left";
    host().pad_down(host::PadButton::A);
    host().pad_up(host::PadButton::A);
    PumpUntilIdle();
    EXPECT_EQ(g.columnsSpawned, 2) << "the pad's A still drops";
    PressKey('S');
    PumpUntilIdle();
    EXPECT_EQ(g.columnsSpawned, 3);

    // The chosen pause key and the pad's Start pause; the Pause key no longer does.
    bool boxByP = false, boxByStart = false, boxByPause = false;
    host().when_idle([&] { PressKey(VK_PAUSE); });
    host().when_idle([&] {
        boxByPause = TopWindow("Prism Stacks") != nullptr;
        PressKey('P');
    });
    host().when_idle([&] {
        boxByP = TopWindow("Prism Stacks") != nullptr;
        PressKey(VK_RETURN);
    });
    host().when_idle([&] {
        host().pad_down(host::PadButton::Start);
        host().pad_up(host::PadButton::Start);
    });
    host().when_idle([&] {
        boxByStart = TopWindow("Prism Stacks") != nullptr;
        PressKey(VK_RETURN);
    });
    host().when_idle([this] { PostFromIdle(WM_COMMAND, IDM_EXIT); });
    EXPECT_EQ(RunMessageLoop(), 0); // the loop translates the pause keys
    EXPECT_FALSE(boxByPause);
    EXPECT_TRUE(boxByP);
    EXPECT_TRUE(boxByStart);
    EXPECT_EQ(session.gameRunning, 1);
}

TEST_F(ControlKeysTest, TheKeysAreAValueOfTheirOwnThatEarlierFilesDoWithout)
{
    // The store as the game wrote it before there were keys to choose: the settings and
    // the symbols. The start found it so (the fixture started on it) and wrote no keys.
    EXPECT_TRUE(session.controls == kDefaultControlKeys);
    EXPECT_EQ(StoredControls(), std::vector<BYTE>{}) << "nothing written at start";
    const GameSettingsRecord settings{8, 18, 6, 3, 3, 0, 1};
    StoreSettings(settings);
    const std::uint32_t symbols = 1;
    StoreValue(HKEY_CURRENT_USER, kSettingsKey, "Symbols", &symbols, sizeof symbols);
    EXPECT_TRUE(LoadControlKeys() == kDefaultControlKeys);

    Choose(IDC_KEY_RIGHT, 'D');
    const std::int32_t expected[9] = {VK_LEFT, 'D', VK_UP, VK_DOWN, VK_RETURN, VK_SPACE, VK_PAUSE, 0, 0};
    EXPECT_EQ(StoredControls(), std::vector<BYTE>(reinterpret_cast<const BYTE*>(expected),
                                                  reinterpret_cast<const BYTE*>(expected) + sizeof expected));
    // The settings keep their 28 bytes, which is all an earlier version reads.
    EXPECT_EQ(StoredSettings().size(), 28u);
    EXPECT_EQ(LoadControlKeys().KeyOf(KeyAction::MoveRight), 'D');

    // What cannot be played with reads as the defaults, and stays as it is.
    struct Case {
        const char* what;
        std::vector<std::int32_t> value;
    };
    const Case damaged[] = {
        {"one key twice", {VK_LEFT, VK_LEFT, VK_UP, VK_DOWN, VK_RETURN, VK_SPACE, VK_PAUSE, 0, 0}},
        {"Escape for a key", {VK_ESCAPE, VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN, VK_SPACE, VK_PAUSE, 0, 0}},
        {"a repeat out of range", {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN, VK_SPACE, VK_PAUSE, 5, 5}},
        {"a repeat half chosen", {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN, VK_SPACE, VK_PAUSE, 300, 0}},
        {"shorter", {'A', VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN, VK_SPACE, VK_PAUSE}},
        {"longer", {'A', VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN, VK_SPACE, VK_PAUSE, 0, 0, 0}},
    };
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.what);
        StoreValue(HKEY_CURRENT_USER, kSettingsKey, kControlsValue, c.value.data(), c.value.size() * 4);
        EXPECT_TRUE(LoadControlKeys() == kDefaultControlKeys);
        EXPECT_EQ(StoredControls().size(), c.value.size() * 4);
    }
}
