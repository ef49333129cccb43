// The Game Settings dialog: bars and labels, OK with and without numeric changes,
// Classic Game, Save Defaults (and settings that cannot be saved) and Clear Scores.
#include "shell/tests/program_fixture.h"

#include "presentation/layout.h"
#include "resources/resource_ids.h"
#include "stores/game_settings.h"
#include "settings/menu_commands.h"
#include "settings/not_stored.h"
#include "stores/registry_keys.h"
#include "settings/settings_dialog.h"
#include "win32/registry/tests/plain_user.h"

#include <cstring>
#include <filesystem>

using win32::testing::Click;
using win32::testing::Pixels;
using win32::testing::PressKey;
using win32::testing::PumpFor;
using win32::testing::TypeText;

namespace {

// Fixture for the modal Game Settings dialog. Each test queues callbacks with host().when_idle and
// then calls Command(IDM_PARAMETERS), which returns only once the dialog has closed. The callbacks
// therefore read and drive the open dialog in the order they were queued, and the checks after
// Command see what OK, Cancel or the other buttons left behind.
class SettingsDialog : public ProgramTest {
protected:
    void SetUp() override
    {
        // Without a started program there is no session, window or game to test, so the test stops
        // here.
        ASSERT_TRUE(Start());
        // Lets play run for three seconds so a column is already falling when the dialog opens.
        PumpFor(3000);
    }

    // The dialog is looked up by its caption on every call, so each helper returns null once it
    // has closed; tests use this to check that it closed.
    static HWND Dialog() { return TopWindow("Game Settings"); }
    static HWND Item(int id) { return GetDlgItem(Dialog(), id); }
    // SB_CTL reads the position of the scroll bar control itself, not a scroll bar of a window.
    static int BarPos(int id) { return GetScrollPos(Item(id), SB_CTL); }
    static std::string Label(int id)
    {
        // Sixteen characters hold the short numeric labels; GetDlgItemTextA cuts anything longer.
        char text[16] = {};
        GetDlgItemTextA(Dialog(), id, text, sizeof text);
        return text;
    }
    // Sends WM_HSCROLL the way a bar does, with the bar's handle in lParam so the dialog can tell
    // which bar moved; thumb goes in the high word and matters only for the thumb codes.
    static void Scroll(int bar, int code, int thumb = 0)
    {
        SendMessageA(Dialog(), WM_HSCROLL, MAKEWPARAM(code, thumb), LPARAM(Item(bar)));
    }
    // Clicks five pixels in from the button's corner, a point inside any button.
    static void Press(int button) { Click(Item(button), 5, 5); }
    static std::string Mode()
    {
        char mode[kGameModeBufferSize];
        // Formats the running game's mode as the tests compare it, either "classic" or dotted
        // numbers such as "20.18.6.3.3".
        FormatGameMode(*TheProgram().session.game, mode);
        return mode;
    }
    static RECT MainRect()
    {
        RECT r;
        GetWindowRect(TheProgram().hwndMain, &r);
        return r;
    }
};

// RECT has no equality operator, so all four edges are compared.
bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

TEST_F(SettingsDialog, OpensWithTheSettingsAndTheMenusTogglesWhilePlayGoesOn)
{
    // The sound is turned off from the menu first, so the dialog must show the game's current
    // state.
    Command(IDM_SOUND); // off in the game only
    // columnRow counts down as the column falls (a new column starts at height), so its value now
    // is the baseline for the check after the dialog.
    const int row = session.game->columnRow;
    host().when_idle([this] {
        const std::pair<int, int> barsAndLabels[] = {{IDC_HEIGHT_BAR, IDC_HEIGHT_LABEL},
                                                     {IDC_WIDTH_BAR, IDC_WIDTH_LABEL},
                                                     {IDC_WEIGHT_BAR, IDC_WEIGHT_LABEL},
                                                     {IDC_COLORS_BAR, IDC_COLORS_LABEL},
                                                     {IDC_MASS_BAR, IDC_MASS_LABEL}};
        // The starting positions in bar order: height 18, width 6, weight 3, colors 6, mass 3;
        // each label must show the same number as its bar.
        const int values[] = {18, 6, 3, 6, 3};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(BarPos(barsAndLabels[i].first), values[i]);
            EXPECT_EQ(Label(barsAndLabels[i].second), std::to_string(values[i]));
        }
        EXPECT_EQ(IsDlgButtonChecked(Dialog(), IDC_SOUND), UINT(BST_UNCHECKED));
        EXPECT_EQ(IsDlgButtonChecked(Dialog(), IDC_SHOWNEXT), UINT(BST_CHECKED));
        // Escape comes two and a half seconds later, so the fall timer has time to run while the
        // dialog stands.
        PressKeyLater(2500, VK_ESCAPE);
    });
    Command(IDM_PARAMETERS);
    EXPECT_EQ(Dialog(), nullptr);
    // A drop of two rows or more shows the game kept falling under the modal dialog.
    EXPECT_LE(session.game->columnRow, row - 2) << "the column fell behind the dialog";
}

TEST_F(SettingsDialog, BarsStepWithinTheirRangesAndLabelsFollow)
{
    host().when_idle([] {
        // With the focus on the bar, Home and End move it by keyboard to the ends of its range.
        SetFocus(Item(IDC_HEIGHT_BAR));
        PressKey(VK_HOME);
    });
    host().when_idle([] {
        EXPECT_EQ(BarPos(IDC_HEIGHT_BAR), 5);
        EXPECT_EQ(Label(IDC_HEIGHT_LABEL), "5");
        PressKey(VK_END);
    });
    host().when_idle([] {
        EXPECT_EQ(Label(IDC_HEIGHT_LABEL), "30");
        struct Step {
            int code, thumb, expected;
        };
        // Traced from 30: pages of 10 give 20, 10, then 5 (clamped at the minimum); a line left
        // stays at 5 and a line right gives 6; the thumb track jumps to 25; a page right clamps at
        // 30 and a line right stays there; SB_THUMBPOSITION with 9 changes nothing; SB_LEFT
        // returns to 5.
        const Step steps[] = {
            {SB_PAGELEFT, 0, 20},      {SB_PAGELEFT, 0, 10},    {SB_PAGELEFT, 0, 5},   {SB_LINELEFT, 0, 5},
            {SB_LINERIGHT, 0, 6},      {SB_THUMBTRACK, 25, 25}, {SB_PAGERIGHT, 0, 30}, {SB_LINERIGHT, 0, 30},
            {SB_THUMBPOSITION, 9, 30}, {SB_ENDSCROLL, 0, 30},   {SB_LEFT, 0, 5},
        };
        for (const Step& s : steps) {
            Scroll(IDC_HEIGHT_BAR, s.code, s.thumb);
            EXPECT_EQ(BarPos(IDC_HEIGHT_BAR), s.expected) << "code " << s.code;
            EXPECT_EQ(Label(IDC_HEIGHT_LABEL), std::to_string(s.expected)) << "code " << s.code;
        }
        // SB_RIGHT takes the weight bar to its maximum, 4.
        Scroll(IDC_WEIGHT_BAR, SB_RIGHT);
        EXPECT_EQ(Label(IDC_WEIGHT_LABEL), "4");
        Scroll(IDC_MASS_BAR, SB_PAGERIGHT);
        EXPECT_EQ(Label(IDC_MASS_LABEL), "6");
        // The height label still shows its own bar's value after the other bars moved.
        EXPECT_EQ(Label(IDC_HEIGHT_LABEL), "5") << "each bar its own label";
        PressKey(VK_ESCAPE);
    });
    Command(IDM_PARAMETERS);
    // Escape cancels, so neither the stored session settings nor the running game take the moved
    // values.
    EXPECT_EQ(session.gameSettings.height, 18) << "Cancel applies nothing";
    EXPECT_EQ(session.game->height, 18);
}

TEST_F(SettingsDialog, OkWithOnlySoundChangedKeepsTheGameAndKeysNeverReachTheBoard)
{
    // Column position, spawn count and window rectangle are recorded to show the keys and OK did
    // not touch the board or the layout.
    const int x = session.game->columnX, spawned = session.game->columnsSpawned;
    const RECT before = MainRect();
    host().when_idle([] {
        // Left and Space go to the dialog's focused control, and Return presses OK.
        PressKey(VK_LEFT);
        PressKey(VK_SPACE);
        CheckDlgButton(Dialog(), IDC_SOUND, BST_UNCHECKED);
        PressKey(VK_RETURN);
    });
    Command(IDM_PARAMETERS);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(session.game->sound, 0);
    EXPECT_EQ(session.gameSettings.sound, 0);
    // The menu check mark follows the sound setting changed in the dialog.
    EXPECT_EQ(MenuState(IDM_SOUND) & MF_CHECKED, 0u);
    EXPECT_EQ(session.game->columnX, x);
    EXPECT_EQ(session.game->columnsSpawned, spawned);
    // A change to the check boxes only does not lay out the window again.
    EXPECT_TRUE(SameRect(MainRect(), before));
    EXPECT_EQ(session.gameRunning, 1);
}

TEST_F(SettingsDialog, ANumericChangeLaysOutAgainAndRestarts)
{
    const RECT before = MainRect();
    const std::vector<BYTE> stored = StoredSettings();
    host().when_idle([] {
        // SB_RIGHT takes the width to its maximum, 20, and Return presses OK.
        Scroll(IDC_WIDTH_BAR, SB_RIGHT);
        PressKey(VK_RETURN);
    });
    Command(IDM_PARAMETERS);
    EXPECT_EQ(session.game->width, 20);
    EXPECT_EQ(Mode(), "20.18.6.3.3");
    EXPECT_FALSE(SameRect(MainRect(), before));
    RECT client;
    GetClientRect(TheProgram().hwndMain, &client);
    // The client width is twenty cells plus 185 pixels.
    EXPECT_EQ(client.right, 20 * session.game->cellSize + 185);
    // A numeric change restarts the game: one column spawned, still at the top row.
    EXPECT_EQ(session.game->columnsSpawned, 1);
    EXPECT_EQ(session.game->columnRow, session.game->height);
    EXPECT_EQ(session.gameRunning, 1);
    // OK changes the session only; the stored value stays as it was.
    EXPECT_EQ(StoredSettings(), stored) << "OK does not store";
}

TEST_F(SettingsDialog, ClassicGameFillsInTheClassicValues)
{
    // Applies settings of 10 wide and 20 high and starts a new game, so the dialog opens on values
    // away from classic.
    session.gameSettings = {10, 20, 8, 4, 2, 0, 0};
    LayoutWindows(*session.game, *session.view, session.gameSettings);
    StartNewGame(session);
    ASSERT_EQ(Mode(), "10.20.8.4.2");
    // The labels are read in a later callback, after the click has been handled.
    host().when_idle([] { Press(IDC_CLASSIC); });
    host().when_idle([this] {
        EXPECT_EQ(Label(IDC_WIDTH_LABEL), "6");
        EXPECT_EQ(Label(IDC_HEIGHT_LABEL), "18");
        EXPECT_EQ(Label(IDC_COLORS_LABEL), "6");
        EXPECT_EQ(IsDlgButtonChecked(Dialog(), IDC_SOUND), UINT(BST_CHECKED));
        EXPECT_EQ(IsDlgButtonChecked(Dialog(), IDC_SHOWNEXT), UINT(BST_CHECKED));
        EXPECT_EQ(session.game->width, 10) << "nothing applied before OK";
        Press(IDOK); // Enter would push the focused Classic Game again
    });
    Command(IDM_PARAMETERS);
    // After OK, the classic values make the mode read "classic".
    EXPECT_EQ(Mode(), "classic");
    EXPECT_EQ(session.game->sound, 1);
    EXPECT_NE(MenuState(IDM_SHOWNEXT) & MF_CHECKED, 0u);
}

TEST_F(SettingsDialog, SaveDefaultsStoresTheBarsAndConfirmsWithItsMessage)
{
    // The text FormatSavedSettings builds for width 7, height 18, colors 6, block size 3, mass 3,
    // sound 1 and next 0; a 1 reads On and a 0 reads Off.
    const char* expected =
        "New default settings were saved successfully\n\nWidth:        \t7\t\t\nHeight:       \t18\n"
        "Colors:       \t6\nBlock Size:   \t3\t\t\nCritical Mass:\t3\nSound:        \tOn\nNext Block:   \tOff";
    char text[512];
    FormatSavedSettings(text, sizeof text, 7, 18, 6, 3, 3, 1, 0);
    EXPECT_STREQ(text, expected);

    gfx::Surface shown;
    bool stillOpen = false;
    host().when_idle([] {
        // Width steps from 6 to 7, and Next Block is unchecked before Save Defaults.
        Scroll(IDC_WIDTH_BAR, SB_LINERIGHT);
        CheckDlgButton(Dialog(), IDC_SHOWNEXT, BST_UNCHECKED);
        Press(IDC_SAVEDEFAULTS);
    });
    host().when_idle([&] {
        // The confirmation box is captured as shown, then dismissed with Return.
        shown = Pixels(TopWindow("Settings saved"), false);
        PressKey(VK_RETURN);
    });
    host().when_idle([&] {
        // Closing the box returns to the dialog, which is still open.
        stillOpen = Dialog() != nullptr;
        PressKey(VK_ESCAPE);
    });
    Command(IDM_PARAMETERS);
    EXPECT_TRUE(stillOpen);
    // The stored value is the raw bytes of the record with the bar and check-box values.
    const GameSettingsRecord saved{7, 18, 6, 3, 3, 1, 0};
    std::vector<BYTE> bytes(sizeof saved);
    std::memcpy(bytes.data(), &saved, sizeof saved);
    EXPECT_EQ(StoredSettings(), bytes);
    // Save Defaults puts the width into the session settings, but Cancel keeps the running game at
    // width 6 in classic mode.
    EXPECT_EQ(session.gameSettings.width, 7);
    EXPECT_EQ(session.game->width, 6) << "Cancel leaves the game in play";
    EXPECT_EQ(Mode(), "classic");
    EXPECT_EQ(session.game->showNext, 0) << "the check boxes were applied";

    // The box showed exactly that text: a box made with it looks the same.
    gfx::Surface reference;
    // This callback runs while the MessageBoxA call below blocks, capturing the reference box and
    // closing it.
    host().when_idle([&] {
        reference = Pixels(TopWindow("Settings saved"), false);
        PressKey(VK_RETURN);
    });
    MessageBoxA(TheProgram().hwndMain, expected, "Settings saved", MB_ICONINFORMATION);
    ASSERT_GT(shown.width(), 0);
    ASSERT_EQ(shown.width(), reference.width());
    ASSERT_EQ(shown.height(), reference.height());
    // Counts pixels that differ between the two captures; any difference means the shown text was
    // different.
    int different = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) different += shown.at(x, y) != reference.at(x, y);
    EXPECT_EQ(different, 0);
}

TEST_F(SettingsDialog, SettingsThatCannotBeSavedAreSaidSoOncePerRun)
{
    namespace fs = std::filesystem;
    const std::vector<BYTE> before = StoredSettings();
    const fs::path folder = userRoot / "Software/Prism Stacks 1.0";
    // Owner read and execute without write make the settings folder read-only, so saving fails.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    gfx::Surface shown;
    bool confirmed = false, toldAgain = false, stillOpen = false;
    // Queues two Save Defaults presses, each after a step of the width bar; the warning must
    // appear only for the first.
    for (int press = 0; press < 2; ++press) {
        host().when_idle([] {
            Scroll(IDC_WIDTH_BAR, SB_LINERIGHT);
            Press(IDC_SAVEDEFAULTS);
        });
    }
    // The first press: the box, never the confirmation.
    host().when_idle([&] {
        shown = Pixels(TopWindow("Prism Stacks"), false);
        confirmed = TopWindow("Settings saved") != nullptr;
        PressKey(VK_RETURN);
    });
    // After the second: nothing more to answer.
    host().when_idle([&] {
        toldAgain = TopWindow("Prism Stacks") != nullptr || TopWindow("Settings saved") != nullptr;
        stillOpen = Dialog() != nullptr;
        PressKey(VK_ESCAPE);
    });
    {
        // The dialog runs while a PlainUser is in scope; it ends before the folder's permissions
        // are restored.
        PlainUser plain;
        Command(IDM_PARAMETERS);
    }
    // Write access is given back before the checks, so a failed expectation does not leave the
    // folder read-only.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_FALSE(confirmed);
    EXPECT_FALSE(toldAgain);
    EXPECT_TRUE(stillOpen);
    // Neither press changed the stored value.
    EXPECT_EQ(StoredSettings(), before);
    const std::string text = NotStoredText(StoredThing::Settings, StoreStatus::ReadOnly);
    EXPECT_EQ(text, "Your settings could not be saved: the settings folder is read-only.");
    // The warning box must match, pixel for pixel, a box drawn for the read-only text.
    EXPECT_EQ(win32::testing::CountDiffering(shown, WarningBoxPixels(text)), 0);
}

TEST_F(SettingsDialog, ClearScoresAsksFirstAndThenEmptiesEveryTable)
{
    // A table of 320 zero bytes is stored under two modes, so there are tables to clear.
    const std::vector<BYTE> table(320, 0);
    StoreValue(HKEY_LOCAL_MACHINE, std::string(kScoresKey) + "classic", "", table.data(), table.size());
    StoreValue(HKEY_LOCAL_MACHINE, std::string(kScoresKey) + "3.5.3.3.1", "", table.data(), table.size());

    bool asked = false, stillOpen = false;
    host().when_idle([] { Press(IDC_CLEARSCORES); });
    host().when_idle([&] {
        asked = TopWindow("Excuse me...") != nullptr;
        PressKey(VK_RETURN); // No is the default
    });
    host().when_idle([&] {
        stillOpen = Dialog() != nullptr;
        // The first question was answered No, so the dialog is still open; this press asks again
        // and "y" answers Yes.
        Press(IDC_CLEARSCORES);
    });
    host().when_idle([] { TypeText("y"); });
    Command(IDM_PARAMETERS);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(stillOpen);
    // Clearing the scores closes the dialog and starts a new game.
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(StoredTable("classic").empty());
    EXPECT_TRUE(StoredTable("3.5.3.3.1").empty());
    EXPECT_EQ(session.game->columnsSpawned, 1) << "a new game";
    // The score list shows "empty" after the tables are cleared.
    EXPECT_EQ(ListText(0, 0), "empty");
}
