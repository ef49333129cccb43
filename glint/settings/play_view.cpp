// The live rank during play: the score table's live row climbs, its rows are shown again.
#include "settings/play_view.h"

#include "engine/game_state.h"
#include "settings/score_table.h"

void PlayView::UpdateRank(GameState& g) { g.rankRow = MoveLiveRow(scoreRecords, g.rankRow, g.score); }

void PlayView::ColumnLanded(const GameState&, int passes, int groups) { tally.Landed(passes, groups); }

void PlayView::RefreshScoreRows(const GameState&, int first, int last)
{
    WriteScoreRows(hwndScoreList, scoreRecords, first, last);
}
