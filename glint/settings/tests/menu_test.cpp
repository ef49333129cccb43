// The menu commands: toggles, colour styles, New Game, and the three small dialogs
// with the game going on or standing behind them.
#include "shell/tests/program_fixture.h"
#include "presentation/window_view.h"

#include "presentation/colors.h"
#include "resources/resource_ids.h"
#include "settings/menu_commands.h"
#include "settings/not_stored.h"
#include "win32/registry/tests/plain_user.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

using win32::testing::Click;
using win32::testing::PixelAt;
using win32::testing::Pixels;
using win32::testing::PressKey;
using win32::testing::PumpFor;

namespace {

// Each test starts the program and pumps three seconds so the first column has fallen below row
// height into the well. The pixel checks on the column and preview rely on it being in view.
class MenuCommands : public ProgramTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        PumpFor(3000); // the column is in view
        ASSERT_LT(session.game->columnRow, session.game->height);
    }

    // An item counts as ticked when MF_CHECKED is set in its state.
    static bool Ticked(int id) { return (MenuState(id) & MF_CHECKED) != 0; }

    // The middle of the top preview box of the Next panel.
    static gfx::Pixel TopPreview() { return PixelAt(TheProgram().session.view->hwndNext, 32, 42); }
    // The colour the top preview should show: the current palette entry of the last cell of the
    // next column.
    static gfx::Pixel TopPreviewColour()
    {
        const Session& s = TheProgram().session;
        return PixelOfColor(s.currentColors[s.game->nextColumn.back()]);
    }
};

} // namespace

TEST_F(MenuCommands, SoundAndShowNextToggleTheGameAndTheirTicks)
{
    Command(IDM_SOUND);
    EXPECT_EQ(session.game->sound, 0);
    EXPECT_FALSE(Ticked(IDM_SOUND));
    // Toggling sound changes only the running game's flag. gameSettings still holds 1.
    EXPECT_EQ(session.gameSettings.sound, 1) << "only the game in play";
    Command(IDM_SOUND);
    EXPECT_EQ(session.game->sound, 1);
    EXPECT_TRUE(Ticked(IDM_SOUND));

    EXPECT_EQ(TopPreview(), TopPreviewColour());
    Command(IDM_SHOWNEXT);
    EXPECT_EQ(session.game->showNext, 0);
    EXPECT_FALSE(Ticked(IDM_SHOWNEXT));
    // With Show Next off, the preview box is painted in the system menu colour instead of a block.
    EXPECT_EQ(TopPreview(), PixelOfColor(GetSysColor(COLOR_MENU)));
    Command(IDM_SHOWNEXT);
    EXPECT_TRUE(Ticked(IDM_SHOWNEXT));
    EXPECT_EQ(TopPreview(), TopPreviewColour());
}

TEST_F(MenuCommands, AColourStyleTicksItselfAndRepaintsThePreviewAtOnce)
{
    Command(IDM_VGA);
    EXPECT_TRUE(std::equal(std::begin(VgaColors), std::end(VgaColors), session.currentColors.begin()));
    EXPECT_TRUE(Ticked(IDM_VGA));
    EXPECT_FALSE(Ticked(IDM_DITHERED));
    EXPECT_FALSE(Ticked(IDM_SOLID));
    EXPECT_EQ(TopPreview(), PixelOfColor(VgaColors[session.game->nextColumn.back()]));

    // Solid is expected to paint the DitheredColors entry here, not a VGA colour.
    Command(IDM_SOLID);
    EXPECT_TRUE(Ticked(IDM_SOLID));
    EXPECT_FALSE(Ticked(IDM_VGA));
    EXPECT_EQ(TopPreview(), PixelOfColor(DitheredColors[session.game->nextColumn.back()]))
        << "a display of true colours";
}

TEST_F(MenuCommands, SymbolsOnBlocksShowAtOnceAndAreKeptForTheNextStart)
{
    const char* key = "Software\\Prism Stacks 1.0\\";
    EXPECT_FALSE(Ticked(IDM_SYMBOLS));
    EXPECT_TRUE(StoredValue(HKEY_CURRENT_USER, key, "Symbols").empty()) << "off, and nothing stored, until chosen";
    // column.front() is the bottom cell of the falling column. ColumnPixel is compared against its
    // plain colour before and after symbols are toggled.
    const COLORREF bottom = session.currentColors[session.game->column.front()];
    EXPECT_EQ(ColumnPixel(), PixelOfColor(bottom));
    EXPECT_EQ(TopPreview(), TopPreviewColour());

    Command(IDM_SYMBOLS);
    EXPECT_TRUE(Ticked(IDM_SYMBOLS));
    EXPECT_NE(ColumnPixel(), PixelOfColor(bottom)) << "the falling column shows its shapes at once";
    EXPECT_NE(TopPreview(), TopPreviewColour()) << "and so does the preview";
    // The choice is stored as a four-byte value: 1 on, 0 off.
    EXPECT_EQ(StoredValue(HKEY_CURRENT_USER, key, "Symbols"), (std::vector<BYTE>{1, 0, 0, 0}));
    // Symbols is kept in its own value, so the settings record stays 28 bytes.
    EXPECT_EQ(StoredSettings().size(), 28u) << "the settings record keeps its layout";

    // A restart: the windows go as at the end of a run, the stored values stay.
    win32::testing::DestroyAllWindows();
    win32::testing::ResetWindowSystem();
    ASSERT_TRUE(Start());
    PumpFor(3000);
    EXPECT_TRUE(Ticked(IDM_SYMBOLS)) << "chosen for the next start too";
    EXPECT_NE(ColumnPixel(), PixelOfColor(session.currentColors[session.game->column.front()]));

    Command(IDM_SYMBOLS);
    EXPECT_FALSE(Ticked(IDM_SYMBOLS));
    EXPECT_EQ(ColumnPixel(), PixelOfColor(session.currentColors[session.game->column.front()]));
    EXPECT_EQ(TopPreview(), TopPreviewColour());
    EXPECT_EQ(StoredValue(HKEY_CURRENT_USER, key, "Symbols"), (std::vector<BYTE>{0, 0, 0, 0}));
}

// The choice still holds for the run; the player hears once that it is not kept.
TEST_F(MenuCommands, SymbolsThatCannotBeKeptAreSaidSoOncePerRun)
{
    namespace fs = std::filesystem;
    const fs::path folder = userRoot / "Software/Prism Stacks 1.0";
    // Making the user's key folder read-only makes storing Symbols fail.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    gfx::Surface shown;
    bool toldAgain = true;
    // Only one idle hook is queued. It captures the warning box's pixels and closes it with Enter.
    host().when_idle([&] {
        shown = Pixels(TopWindow("Prism Stacks"), false);
        PressKey(VK_RETURN);
    });
    {
        PlainUser plain;
        Command(IDM_SYMBOLS);
        EXPECT_TRUE(Ticked(IDM_SYMBOLS));
        Command(IDM_SYMBOLS);
        // Checked after the second toggle returns: no warning box is open for the second failure.
        toldAgain = TopWindow("Prism Stacks") != nullptr;
    }
    fs::permissions(folder, fs::perms::owner_all);
    // The tick follows the choice for the run even though nothing was stored. Two toggles leave it
    // off and the value absent.
    EXPECT_FALSE(Ticked(IDM_SYMBOLS));
    EXPECT_FALSE(toldAgain);
    EXPECT_TRUE(StoredValue(HKEY_CURRENT_USER, "Software\\Prism Stacks 1.0\\", "Symbols").empty());
    const std::string text = NotStoredText(StoredThing::Settings, StoreStatus::ReadOnly);
    EXPECT_EQ(win32::testing::CountDiffering(shown, WarningBoxPixels(text)), 0);
}

TEST_F(MenuCommands, NewGameAbandonsTheGameAndEnablesPauseAgain)
{
    // Enter closes the below-the-table box, so EndGameWithScore(0) returns with the game over and
    // Pause grayed.
    host().when_idle([] { PressKey(VK_RETURN); });
    EndGameWithScore(0);
    ASSERT_NE(MenuState(IDM_PAUSE) & MF_GRAYED, 0u);
    Command(IDM_NEWGAME);
    EXPECT_EQ(MenuState(IDM_PAUSE) & MF_GRAYED, 0u);
    EXPECT_EQ(session.gameRunning, 1);
    EXPECT_EQ(session.game->columnsSpawned, 1);
    // A new game spawns its first column at row height, a row that SetUp's check treats as not yet
    // in view, on an all-zero board.
    EXPECT_EQ(session.game->columnRow, session.game->height);
    EXPECT_TRUE(
        std::all_of(session.game->board.begin(), session.game->board.end(), [](int cell) { return cell == 0; }));
}

TEST_F(MenuCommands, ThePauseBoxStopsPlayWithBlackTilesUntilAKey)
{
    const int row = session.game->columnRow;
    host().when_idle([&] {
        // While the pause box is up, the column is drawn black. The Left key comes 2.5 s later,
        // when ticks would have moved the column, and only closes the box.
        EXPECT_NE(TopWindow("Prism Stacks"), nullptr);
        EXPECT_EQ(ColumnPixel(), PixelOfColor(RGB(0, 0, 0)));
        PressKeyLater(2500, VK_LEFT); // two or three ticks later
    });
    const int x = session.game->columnX;
    Command(IDM_PAUSE);
    EXPECT_EQ(session.game->columnRow, row) << "the ticks did nothing";
    EXPECT_EQ(session.game->columnX, x) << "the key only closed the box";
    EXPECT_EQ(session.gameRunning, 1);
    EXPECT_EQ(ColumnPixel(), PixelOfColor(session.currentColors[session.game->column[0]]));
    PumpFor(1000);
    // Once the box is gone, one second of pumping drops the column by exactly one row.
    EXPECT_EQ(session.game->columnRow, row - 1) << "one tick a second again";
}

TEST_F(MenuCommands, AClickOrTheCloseBoxEndsThePauseToo)
{
    host().when_idle([] {
        HWND box = TopWindow("Prism Stacks");
        // A click inside the box ends the first pause. The second pause is ended by WM_CLOSE
        // posted from the idle hook, and hidden must be back to 0.
        Click(box, 10, 10);
    });
    Command(IDM_PAUSE);
    EXPECT_EQ(session.gameRunning, 1);
    host().when_idle([] { PostMessageA(TopWindow("Prism Stacks"), WM_CLOSE, 0, 0); });
    Command(IDM_PAUSE);
    EXPECT_EQ(session.gameRunning, 1);
    EXPECT_EQ(session.game->hidden, 0);
}

TEST_F(MenuCommands, PlayGoesOnBehindAboutWhichAKeyClosesWithoutReachingTheGame)
{
    const int row = session.game->columnRow, x = session.game->columnX;
    host().when_idle([&] {
        EXPECT_NE(TopWindow("About"), nullptr);
        // About does not stop the timer: 2.5 s gives at least two ticks. The Right key only closes
        // the box and does not move the column.
        PressKeyLater(2500, VK_RIGHT);
    });
    Command(IDM_ABOUT);
    EXPECT_EQ(TopWindow("About"), nullptr);
    EXPECT_LE(session.game->columnRow, row - 2) << "ticks behind the box";
    EXPECT_EQ(session.game->columnX, x);
}

TEST_F(MenuCommands, TheFirstKeyAfterABoxClosedByAKeyMovesTheColumn)
{
    for (int box : {IDM_PAUSE, IDM_ABOUT}) {
        SCOPED_TRACE(box);
        const int row = session.game->columnRow, x = session.game->columnX;
        // Space closes each box. Left is then pressed before the next tick and must move the
        // column by one, while columnsSpawned staying 1 shows Space did not drop the column.
        host().when_idle([] { PressKey(VK_SPACE); });
        Command(box);
        PressKey(VK_LEFT); // before the next tick
        win32::testing::PumpUntilIdle();
        EXPECT_EQ(session.game->columnX, x - 1);
        EXPECT_EQ(session.game->columnRow, row) << "no tick came between";
        EXPECT_EQ(session.game->columnsSpawned, 1) << "the closing key did not drop the column";
    }
}

TEST_F(MenuCommands, ControlKeysClosesOnlyWithOkEnterEscOrTheCloseBox)
{
    const int x = session.game->columnX, spawned = session.game->columnsSpawned;
    bool stillOpen = false;
    // Left is taken by the dialog. Space then pushes the focused OK button, so neither key reaches
    // the game.
    host().when_idle([] {
        PressKey(VK_LEFT);
        PressKey(VK_SPACE); // pushes the focused OK button
    });
    Command(IDM_CONTROLS);
    EXPECT_EQ(TopWindow("Control keys"), nullptr);
    EXPECT_EQ(session.game->columnX, x);
    EXPECT_EQ(session.game->columnsSpawned, spawned);

    // The two idle hooks run in order. Up and Pause must neither close the dialog nor open the
    // pause box; the second hook sees the dialog still open and closes it with Escape.
    host().when_idle([&] {
        PressKey(VK_UP);
        PressKey(VK_PAUSE);
    });
    host().when_idle([&] {
        stillOpen = TopWindow("Control keys") != nullptr;
        PressKey(VK_ESCAPE);
    });
    Command(IDM_CONTROLS);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(TopWindow("Control keys"), nullptr);
    EXPECT_EQ(TopWindow("Prism Stacks"), nullptr) << "no pause box from inside the dialog";
}

TEST_F(MenuCommands, AGameEndingBehindADialogLeavesTheKeysWithTheDialog)
{
    bool boxShown = false, dialogKeptKeys = false;
    // The three hooks run in order: the game ends while Controls is open, Enter answers the
    // end-of-game box, and then Controls must still be on top to take Escape.
    host().when_idle([this] { PostFromIdle(WM_USER + 1, 0); }); // the well is full
    host().when_idle([&] {
        boxShown = TopWindow("Prism Stacks") != nullptr;
        PressKey(VK_RETURN);
    });
    host().when_idle([&] {
        dialogKeptKeys = TopWindow("Control keys") != nullptr;
        PressKey(VK_ESCAPE);
    });
    Command(IDM_CONTROLS);
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(dialogKeptKeys);
    EXPECT_EQ(TopWindow("Control keys"), nullptr) << "Escape reached the dialog";
    EXPECT_EQ(session.gameRunning, 0);
}
