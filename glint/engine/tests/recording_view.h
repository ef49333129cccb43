#pragma once
// A view that writes down every call the rules make, in order, as short text lines
// ("cell 2,0 colour 3 flash", "pause flash", "score 12", ...), for the engine's tests.
#include "engine/game_view.h"

#include <string>
#include <vector>

class RecordingView final : public GameView {
public:
    void ReplaceImages(const GameState& g) override;
    void PaintColumnImage(const GameState& g) override;
    void DrawCell(const GameState& g, int col, int row, int colour, int flash) override;
    void DrawColumn(const GameState& g) override;
    void EraseColumn(const GameState& g) override;
    void DrawNext(const GameState& g) override;
    void DrawNumber(Panel panel, int value) override;
    void DrawMode(const GameState& g) override;
    void FlashPause() override;
    void GroupPause(const GameState& g) override;
    void UpdateRank(GameState& g) override;
    void RefreshScoreRows(const GameState& g, int first, int last) override;
    void SetSpeed(const GameState& g, int interval) override;
    void GameOver(const GameState& g) override;
    // Kept apart from the calls: the landings, as passes and groups.
    void ColumnLanded(const GameState&, int passes, int groups) override { landings.push_back({passes, groups}); }
    std::uint32_t CalendarSeconds() override { return seconds; }

    // The calls of one kind only: those whose text starts with prefix.
    std::vector<std::string> Only(const std::string& prefix) const;

    std::vector<std::string> calls;
    struct Landing {
        int passes, groups;
        bool operator==(const Landing&) const = default;
    };
    std::vector<Landing> landings;
    std::uint32_t seconds = 0; // what CalendarSeconds answers
    int rankStep = 0;          // UpdateRank moves the live row up by this many rows
};
