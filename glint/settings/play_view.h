#pragma once
// The view the program plays through: the windows' view, with the live rank kept in
// the score table and its rows shown in the "Score Table" list, and the game in play
// counted for the statistics.
#include "presentation/window_view.h"
#include "stores/score_records.h"
#include "stores/play_statistics.h"

class PlayView final : public WindowView {
public:
    // The score table of the game mode in play (kScoreRows rows) outlives the view.
    PlayView(HWND hwndMain, HWND hwndBoard, HWND hwndScore, HWND hwndLevel, HWND hwndMode, HWND hwndNext,
             HWND hwndScoreList, const std::uint8_t* waveData, const COLORREF* palette, ScoreRecord* scoreRecords);

    void UpdateRank(GameState& g) override;
    void RefreshScoreRows(const GameState& g, int first, int last) override;
    void ColumnLanded(const GameState& g, int passes, int groups) override;

    ScoreRecord* scoreRecords;
    GameTally tally;
};
