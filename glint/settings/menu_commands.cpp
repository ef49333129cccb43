#include "settings/menu_commands.h"

#include "engine/game_state.h"
#include "presentation/child_windows.h"
#include "presentation/window_view.h"
#include "resources/resource_ids.h"
#include "settings/score_store.h"
#include "settings/score_table.h"
#include "settings/settings_dialog.h"
#include "settings/small_dialogs.h"
#include "shell/board_window.h"
#include "shell/program.h"

namespace {

// A game paused by minimising, to be resumed by restoring.
bool resumeOnRestore = false;

void Check(HWND hwnd, int id, bool on)
{
    CheckMenuItem(GetMenu(hwnd), UINT(id), MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

void ShowDialog(HWND hwnd, int dialog, DLGPROC proc)
{
    DialogBoxParamA(hInst, MAKEINTRESOURCEA(dialog), hwnd, proc, 0);
}

void ToggleSound(HWND hwnd)
{
    game->sound = !game->sound;
    Check(hwnd, IDM_SOUND, game->sound == 1);
}

void ToggleShowNext(HWND hwnd)
{
    game->SetShowNext(!game->showNext);
    Check(hwnd, IDM_SHOWNEXT, game->showNext == 1);
}

struct Command {
    int id;
    void (*run)(HWND hwnd);
};

constexpr Command kCommands[] = {
    {IDM_EXIT, [](HWND) { QuitGame(); }},
    {IDM_ABOUT, [](HWND hwnd) { ShowDialog(hwnd, IDD_ABOUT, AboutDlgProc); }},
    {IDM_NEWGAME, [](HWND) { StartNewGame(); }},
    {IDM_PARAMETERS, [](HWND hwnd) { ShowDialog(hwnd, IDD_SETTINGS, SettingsDlgProc); }},
    {IDM_PAUSE, [](HWND hwnd) { ShowDialog(hwnd, IDD_PAUSE, PauseDlgProc); }},
    {IDM_SOUND, ToggleSound},
    {IDM_SHOWNEXT, ToggleShowNext},
    {IDM_SOLID, [](HWND) { SetColorStyle(ColorStyle::Solid); }},
    {IDM_DITHERED, [](HWND) { SetColorStyle(ColorStyle::Dithered); }},
    {IDM_VGA, [](HWND) { SetColorStyle(ColorStyle::Vga); }},
    {IDM_CONTROLS, [](HWND hwnd) { ShowDialog(hwnd, IDD_CONTROLS, ControlsDlgProc); }},
};

} // namespace

void OnCommand(HWND hwnd, int id)
{
    for (const Command& command : kCommands) {
        if (command.id == id) {
            command.run(hwnd);
            return;
        }
    }
}

void TickSoundAndNext(HWND hwnd)
{
    Check(hwnd, IDM_SOUND, game->sound != 0);
    Check(hwnd, IDM_SHOWNEXT, game->showNext != 0);
}

void StartNewGame()
{
    LoadScores();
    RefreshScoreRows(0, kScoreRows - 1);
    gameView->ClearWindows();
    game->NewGame();
    gameRunning = 1;
    resumeOnRestore = false;
    EnableMenuItem(GetMenu(gameView->hwndMain), IDM_PAUSE, MF_BYCOMMAND | MF_ENABLED);
    TickSoundAndNext(gameView->hwndMain);
}

void PauseGame(int flag)
{
    gameRunning = flag ? 0 : 1;
    game->hidden = flag ? 1 : 0;
    game->DrawBoard();
}

void PauseForMinimise()
{
    if (gameRunning != 1)
        return;
    PauseGame(1);
    resumeOnRestore = true;
}

void ResumeAfterRestore()
{
    if (!resumeOnRestore)
        return;
    resumeOnRestore = false;
    PauseGame(0);
}

void QuitGame()
{
    UnlockResource(waveResource);
    if (panelFont) {
        DeleteObject(panelFont);
        panelFont = nullptr; // both quit paths run this
    }
    PostQuitMessage(0);
}

void SetColorStyle(ColorStyle style)
{
    HWND hwnd = gameView->hwndMain;
    FillColorTable(style, hwnd);
    Check(hwnd, IDM_DITHERED, style == ColorStyle::Dithered);
    Check(hwnd, IDM_SOLID, style == ColorStyle::Solid);
    Check(hwnd, IDM_VGA, style == ColorStyle::Vga);
    gameView->PaintTiles(*game);
    gameView->PaintColumnImage(*game);
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}
