// The live rank during play: the score table's live row climbs, its rows are shown again.
#include "settings/play_view.h"

#include "engine/game_state.h"
#include "settings/score_table.h"

PlayView::PlayView(HWND hwndMain_, HWND hwndBoard_, HWND hwndScore_, HWND hwndLevel_, HWND hwndMode_, HWND hwndNext_,
                   HWND hwndScoreList_, const std::uint8_t* waveData_, const COLORREF* palette_,
                   ScoreRecord* scoreRecords_)
    : WindowView(hwndMain_, hwndBoard_, hwndScore_, hwndLevel_, hwndMode_, hwndNext_, hwndScoreList_, waveData_,
                 palette_),
      scoreRecords(scoreRecords_)
{
}

// MoveLiveRow takes the current row and the new score and returns the row the live record now
// holds. OnGameOver later tests rankRow against 9.
void PlayView::UpdateRank(GameState& g) { g.rankRow = MoveLiveRow(scoreRecords, g.rankRow, g.score); }

// The passes and groups go only to the tally; the game state is not used.
void PlayView::ColumnLanded(const GameState&, int passes, int groups) { tally.Landed(passes, groups); }

void PlayView::RefreshScoreRows(const GameState&, int first, int last)
{
    // Writes rows first to last, inclusive, of this view's table into the list.
    WriteScoreRows(hwndScoreList, scoreRecords, first, last);
}
