/*
 * Dispatches the main window's menu commands through a table of id and function pairs, and holds
 * the game operations those commands and other parts share. OnCommand runs the first table entry
 * whose id matches, and an id not in the table does nothing. Each toggle or style change updates
 * the setting and its menu tick together. gameRunning and resumeOnRestore together decide what a
 * restore does: only PauseForMinimise sets resumeOnRestore, and starting a new game or resuming
 * clears it.
 */
#include "settings/menu_commands.h"

#include "resources/resource_ids.h"
#include "settings/controls_dialog.h"
#include "settings/not_stored.h"
#include "settings/score_store.h"
#include "settings/session.h"
#include "settings/settings_dialog.h"
#include "settings/small_dialogs.h"
#include "settings/statistics_dialog.h"
#include "stores/symbol_store.h"

namespace {

// Ticks or unticks an item of hwnd's menu, found by its command id.
void Check(HWND hwnd, int id, bool on)
{
    CheckMenuItem(GetMenu(hwnd), UINT(id), MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

// The dialog's procedure finds the session through the creation parameter.
void ShowDialog(Session& s, HWND hwnd, int dialog, DLGPROC proc)
{
    // The instance is read from the owner window, so the dialog template is loaded from the module
    // that created hwnd.
    const auto instance = HINSTANCE(GetWindowLongPtrA(hwnd, GWLP_HINSTANCE));
    DialogBoxParamA(instance, MAKEINTRESOURCEA(dialog), hwnd, proc, LPARAM(&s));
}

void ToggleSound(Session& s, HWND hwnd)
{
    // The ! yields 0 or 1 whatever the old value was, so the tick, which tests for exactly 1,
    // follows it.
    s.game->sound = !s.game->sound;
    Check(hwnd, IDM_SOUND, s.game->sound == 1);
}

void ToggleShowNext(Session& s, HWND hwnd)
{
    // The new value goes through SetShowNext rather than a direct write, and the tick reads the
    // value back as the game object holds it.
    s.game->SetShowNext(!s.game->showNext);
    Check(hwnd, IDM_SHOWNEXT, s.game->showNext == 1);
}

struct Command {
    int id;
    void (*run)(Session& s, HWND hwnd);
};

// OnCommand takes the first entry with a matching id, so each id should appear once.
constexpr Command kCommands[] = {
    {IDM_ABOUT, [](Session& s, HWND hwnd) { ShowDialog(s, hwnd, IDD_ABOUT, AboutDlgProc); }},
    {IDM_NEWGAME, [](Session& s, HWND) { StartNewGame(s); }},
    {IDM_PARAMETERS, [](Session& s, HWND hwnd) { ShowDialog(s, hwnd, IDD_SETTINGS, SettingsDlgProc); }},
    {IDM_PAUSE, [](Session& s, HWND hwnd) { ShowDialog(s, hwnd, IDD_PAUSE, PauseDlgProc); }},
    {IDM_SOUND, ToggleSound},
    {IDM_SHOWNEXT, ToggleShowNext},
    {IDM_SOLID, [](Session& s, HWND) { SetColorStyle(s, ColorStyle::Solid); }},
    {IDM_DITHERED, [](Session& s, HWND) { SetColorStyle(s, ColorStyle::Dithered); }},
    {IDM_VGA, [](Session& s, HWND) { SetColorStyle(s, ColorStyle::Vga); }},
    {IDM_CONTROLS, [](Session& s, HWND hwnd) { ShowDialog(s, hwnd, IDD_CONTROLS, ControlsDlgProc); }},
    {IDM_STATISTICS, [](Session& s, HWND hwnd) { ShowDialog(s, hwnd, IDD_STATISTICS, StatisticsDlgProc); }},
    {IDM_SYMBOLS,
     [](Session& s, HWND hwnd) {
         ShowSymbols(s, !s.view->symbols);
         // The choice holds for this run even when it cannot be kept for the next.
         if (StoreStatus why = SaveSymbolsOnBlocks(s.view->symbols); why != StoreStatus::Ok)
             TellSettingsNotSaved(s, hwnd, why);
     }},
};

} // namespace

// The scan is linear over the table; an id that no entry has is ignored.
void OnCommand(Session& s, HWND hwnd, int id)
{
    for (const Command& command : kCommands) {
        if (command.id == id) {
            command.run(s, hwnd);
            return;
        }
    }
}

void TickSoundAndNext(Session& s)
{
    Check(s.view->hwndMain, IDM_SOUND, s.game->sound != 0);
    Check(s.view->hwndMain, IDM_SHOWNEXT, s.game->showNext != 0);
}

void StartNewGame(Session& s)
{
    CountEndedGame(s, s.view->hwndMain); // the game abandoned, if one runs
    // Reloading picks up results stored meanwhile and puts the live row back into row 9 before the
    // list is shown again.
    LoadScores(s);
    RefreshScoreRows(s, 0, kScoreRows - 1);
    s.view->ClearWindows();
    s.game->NewGame();
    StartCounting(s);
    s.gameRunning = 1;
    // Drops a pending resume from an earlier minimise, so a later restore does not call PauseGame
    // for a game it never paused.
    s.resumeOnRestore = false;
    EnableMenuItem(GetMenu(s.view->hwndMain), IDM_PAUSE, MF_BYCOMMAND | MF_ENABLED);
    TickSoundAndNext(s);
}

void PauseGame(Session& s, int flag)
{
    // Any nonzero flag counts as 1. For example, flag 1 gives gameRunning 0, hidden 1 and stopped
    // counting; flag 0 gives the reverse.
    s.gameRunning = flag ? 0 : 1;
    s.game->hidden = flag ? 1 : 0;
    PauseCounting(s, flag != 0);
    s.game->DrawBoard();
}

void PauseForMinimise(Session& s)
{
    // Only a running game is paused. An ended or already paused game leaves resumeOnRestore false,
    // so restoring leaves it alone.
    if (s.gameRunning != 1) return;
    PauseGame(s, 1);
    s.resumeOnRestore = true;
}

void ResumeAfterRestore(Session& s)
{
    // The flag is cleared before resuming, so a second restore does nothing.
    if (!s.resumeOnRestore) return;
    s.resumeOnRestore = false;
    PauseGame(s, 0);
}

void SetColorStyle(Session& s, ColorStyle style)
{
    HWND hwnd = s.view->hwndMain;
    FillColorTable(s.currentColors, style, hwnd);
    // Exactly one of the three style items ends up ticked.
    Check(hwnd, IDM_DITHERED, style == ColorStyle::Dithered);
    Check(hwnd, IDM_SOLID, style == ColorStyle::Solid);
    Check(hwnd, IDM_VGA, style == ColorStyle::Vga);
    s.view->PaintTiles(*s.game);
    s.view->PaintColumnImage(*s.game);
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

void ShowSymbols(Session& s, bool on)
{
    s.view->symbols = on;
    Check(s.view->hwndMain, IDM_SYMBOLS, on);
    s.view->PaintTiles(*s.game);
    s.view->PaintColumnImage(*s.game);
    s.game->DrawBoard();
    s.view->DrawNext(*s.game);
}
