#include "settings/game_over.h"

#include "engine/game_state.h"
#include "presentation/window_view.h"
#include "resources/resource_ids.h"
#include "settings/score_store.h"
#include "settings/score_table.h"
#include "shell/board_window.h"

#include <cstring>

char playerName[kPlayerNameLength + 1] = "";

namespace {

constexpr int kLiveRowStart = 9;

} // namespace

void TrimTrailingBlanks(char* text)
{
    std::size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        --length;
    text[length] = '\0';
}

void OnGameOver(HWND owner)
{
    if (gameRunning == 0)
        return; // a repeated message for a finished game
    KillTimer(gameView->hwndBoard, GAME_TIMER_ID);
    gameRunning = 0;
    EnableMenuItem(GetMenu(owner), IDM_PAUSE, MF_BYCOMMAND | MF_GRAYED);

    if (game->rankRow >= kLiveRowStart) {
        MessageBoxA(owner, "Game over", "Prism Stacks", MB_ICONINFORMATION | MB_OK);
        return;
    }

    DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_NAME), owner, NameDlgProc, 0);
    TrimTrailingBlanks(playerName);
    SetNameText(game->scoreRecords[game->rankRow], playerName);
    RefreshScoreRows(game->rankRow, game->rankRow);
    SaveScores();
    RefreshScoreRows(0, kScoreRows - 1); // what is stored, with the results of other copies
}

INT_PTR CALLBACK NameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemTextA(dialog, IDC_PLAYER_NAME, "");
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            GetWindowTextA(GetDlgItem(dialog, IDC_PLAYER_NAME), playerName, kPlayerNameLength + 1);
            EndDialog(dialog, IDOK);
            break;
        case IDCANCEL: // Esc or the close box: the name of the last good game stays
            EndDialog(dialog, IDCANCEL);
            break;
        default:
            break;
        }
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        return TRUE;
    default:
        return FALSE;
    }
}
