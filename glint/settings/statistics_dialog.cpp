/*
 * Fills the Statistics dialog from the stored figures, with one column for the game mode in play
 * and one for all modes. Reset, once confirmed, saves empty statistics and shows them. The view's
 * tally is started, paused and resumed with GetTickCount values. CountEndedGame ends the tally and
 * adds the game under its mode name, but only when the stored figures could be read.
 */
#include "settings/statistics_dialog.h"

#include "resources/resource_ids.h"
#include "settings/dialog_session.h"
#include "settings/not_stored.h"
#include "settings/session.h"
#include "stores/statistics_store.h"

#include <string>

namespace {

std::string Mode(const GameState& g)
{
    char mode[kGameModeBufferSize];
    FormatGameMode(g, mode);
    return mode;
}

// The text of a figure row (kStatisticsRows of them, in the order of the box).
std::string RowText(const ModeFigures& f, int row)
{
    // Rows 0 to 6 always show a number. Rows 7 onward describe the last game, show "-" until a
    // game was played, and any row past 10 gives the last cascade.
    const bool played = f.games > 0;
    switch (row) {
    case 0: return std::to_string(f.games);
    case 1: return FormatDuration(f.seconds);
    case 2: return std::to_string(f.columns);
    case 3: return std::to_string(f.groups);
    case 4: return std::to_string(f.longestCascade);
    case 5: return std::to_string(f.bestScore);
    case 6: return std::to_string(AverageScore(f));
    default: break;
    }
    if (!played) return "-";
    switch (row) {
    case 7: return std::to_string(f.lastScore);
    case 8: return FormatDuration(f.lastSeconds);
    case 9: return std::to_string(f.lastColumns);
    case 10: return std::to_string(f.lastGroups);
    default: return std::to_string(f.lastCascade);
    }
}

void ShowFigures(HWND dialog, const Session& s)
{
    Statistics stats;
    const bool read = LoadStatistics(stats) == StoreStatus::Ok;
    const std::string mode = Mode(*s.game);
    SetDlgItemTextA(dialog, IDC_STATS_MODE, mode.c_str());
    const ModeFigures inMode = FiguresOf(stats, mode), all = AllModes(stats);
    for (int row = 0; row < kStatisticsRows; ++row) {
        // When loading fails, every figure shows "?" rather than zeros.
        SetDlgItemTextA(dialog, IDC_STATS_FIRST_MODE + row, read ? RowText(inMode, row).c_str() : "?");
        SetDlgItemTextA(dialog, IDC_STATS_FIRST_ALL + row, read ? RowText(all, row).c_str() : "?");
    }
}

void Reset(HWND dialog, Session& s)
{
    if (MessageBoxA(dialog, "Reset the statistics of every game mode? They cannot be brought back.", "Prism Stacks",
                    MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    // A failed save is reported, but the figures are read again and shown either way.
    if (StoreStatus why = SaveStatistics({}); why != StoreStatus::Ok) TellSettingsNotSaved(s, dialog, why);
    ShowFigures(dialog, s);
}

} // namespace

INT_PTR CALLBACK StatisticsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: ShowFigures(dialog, KeepSession(dialog, lParam)); return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL: EndDialog(dialog, LOWORD(wParam)); break;
        case IDC_STATS_RESET: Reset(dialog, SessionOf(dialog)); break;
        default: break;
        }
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        return TRUE;
    default: return FALSE;
    }
}

void StartCounting(Session& s) { s.view->tally.Start(GetTickCount()); }

void PauseCounting(Session& s, bool paused)
{
    if (paused)
        s.view->tally.Pause(GetTickCount());
    else
        s.view->tally.Resume(GetTickCount());
}

void CountEndedGame(Session& s, HWND owner)
{
    // Returns at once when the view or the game is missing, or when no game is being counted.
    if (!s.view || !s.game || !s.view->tally.Counting()) return;
    const GameFigures game = s.view->tally.End(GetTickCount(), s.game->score);
    if (game.columns == 0) return; // a game left before anything happened
    Statistics stats;
    // Figures that are there but cannot be read are not replaced by this game's alone.
    StoreStatus why = LoadStatistics(stats);
    if (why == StoreStatus::Ok) {
        // The calendar seconds come from the view and are stored with the game.
        AddGame(stats, Mode(*s.game), game, std::int64_t(s.view->CalendarSeconds()));
        why = SaveStatistics(stats);
    }
    // With no owner, for example when the window is closing, a storage failure goes unreported.
    if (why != StoreStatus::Ok && owner) TellSettingsNotSaved(s, owner, why);
}
