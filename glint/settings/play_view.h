#pragma once
// The view the program plays through: the windows' view, with the live rank kept in
// the score table and its rows shown in the "Score Table" list, and the game in play
// counted for the statistics.
#include "presentation/window_view.h"
#include "settings/play_statistics.h"

class PlayView final : public WindowView {
public:
    using WindowView::WindowView;

    void UpdateRank(GameState& g) override;
    void RefreshScoreRows(const GameState& g, int first, int last) override;
    void ColumnLanded(const GameState& g, int passes, int groups) override;

    GameTally tally;
};
