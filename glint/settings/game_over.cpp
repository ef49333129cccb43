#include "settings/game_over.h"

#include "presentation/child_windows.h"
#include "resources/resource_ids.h"
#include "settings/dialog_session.h"
#include "settings/not_stored.h"
#include "settings/score_store.h"
#include "settings/session.h"
#include "settings/statistics_dialog.h"

#include <cstring>

namespace {

constexpr int kLiveRowStart = 9;

} // namespace

void TrimTrailingBlanks(char* text)
{
    std::size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ') --length;
    text[length] = '\0';
}

void OnGameOver(Session& s, HWND owner)
{
    if (s.gameRunning == 0) return; // a repeated message for a finished game
    KillTimer(s.view->hwndBoard, GAME_TIMER_ID);
    s.gameRunning = 0;
    EnableMenuItem(GetMenu(owner), IDM_PAUSE, MF_BYCOMMAND | MF_GRAYED);
    CountEndedGame(s, owner); // before the name is asked for: nothing of it is lost meanwhile

    GameState& game = *s.game;
    if (game.rankRow >= kLiveRowStart) {
        MessageBoxA(owner, "Game over", "Prism Stacks", MB_ICONINFORMATION | MB_OK);
        return;
    }

    DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_NAME), owner, NameDlgProc, LPARAM(&s));
    TrimTrailingBlanks(s.playerName);
    SetNameText(s.scoreTable[game.rankRow], s.playerName);
    RefreshScoreRows(s, game.rankRow, game.rankRow);
    const StoreStatus saved = SaveScores(s);
    RefreshScoreRows(s, 0, kScoreRows - 1); // what is stored, with the results of other copies
    // Not stored, the result still shows in the list for this game.
    if (saved != StoreStatus::Ok) TellNotStored(owner, StoredThing::Result, saved);
}

INT_PTR CALLBACK NameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        KeepSession(dialog, lParam);
        SetDlgItemTextA(dialog, IDC_PLAYER_NAME, "");
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            GetWindowTextA(GetDlgItem(dialog, IDC_PLAYER_NAME), SessionOf(dialog).playerName, kPlayerNameLength + 1);
            EndDialog(dialog, IDOK);
            break;
        case IDCANCEL: // Esc or the close box: the name of the last good game stays
            EndDialog(dialog, IDCANCEL);
            break;
        default: break;
        }
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        return TRUE;
    default: return FALSE;
    }
}
