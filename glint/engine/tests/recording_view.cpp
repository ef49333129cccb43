// The recording view: each call the rules make becomes one line of text.
#include "engine/tests/recording_view.h"

#include "engine/game_state.h"

#include <algorithm>

namespace {

// Joins the values with commas and no trailing comma: {2, 17} gives "2,17" and an empty list gives
// "".
std::string Numbers(std::initializer_list<int> values)
{
    std::string text;
    for (int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

} // namespace

void RecordingView::ReplaceImages(const GameState&) { calls.push_back("images"); }

void RecordingView::PaintColumnImage(const GameState& g)
{
    // The colours are joined with no separator, so {1, 2, 6} is recorded as "column image 126".
    std::string colours;
    for (int c : g.column) colours += std::to_string(c);
    calls.push_back("column image " + colours);
}

void RecordingView::DrawCell(const GameState&, int col, int row, int colour, int flash)
{
    // " flash" is added only for a non-zero flash, for example "cell 0,1 colour 2 flash".
    calls.push_back("cell " + Numbers({col, row}) + " colour " + std::to_string(colour) + (flash ? " flash" : ""));
}

void RecordingView::DrawColumn(const GameState& g)
{
    calls.push_back("column at " + Numbers({g.columnX, g.columnRow}));
}

void RecordingView::EraseColumn(const GameState& g)
{
    calls.push_back("erase column at " + Numbers({g.columnX, g.columnRow}));
}

void RecordingView::DrawNext(const GameState&) { calls.push_back("next"); }

void RecordingView::DrawNumber(Panel panel, int value)
{
    // Every panel other than Score is recorded as "level".
    calls.push_back((panel == Panel::Score ? "score " : "level ") + std::to_string(value));
}

void RecordingView::DrawMode(const GameState&) { calls.push_back("mode"); }

void RecordingView::FlashPause() { calls.push_back("pause flash"); }

void RecordingView::GroupPause(const GameState& g) { calls.push_back(g.sound ? "pause sound" : "pause silent"); }

// Unlike the other calls this one changes the game: rankRow drops by rankStep and stops at 0, for
// example 9 with step 2 gives 7. The line records the row after the move.
void RecordingView::UpdateRank(GameState& g)
{
    g.rankRow = std::max(g.rankRow - rankStep, 0);
    calls.push_back("rank " + std::to_string(g.rankRow));
}

void RecordingView::RefreshScoreRows(const GameState&, int first, int last)
{
    calls.push_back("rows " + Numbers({first, last}));
}

void RecordingView::SetSpeed(const GameState&, int interval) { calls.push_back("speed " + std::to_string(interval)); }

void RecordingView::GameOver(const GameState&) { calls.push_back("game over"); }

// rfind with position 0 matches only at the start, so "pause" picks "pause flash" and "pause
// silent" and keeps their order.
std::vector<std::string> RecordingView::Only(const std::string& prefix) const
{
    std::vector<std::string> some;
    for (const std::string& call : calls)
        if (call.rfind(prefix, 0) == 0) some.push_back(call);
    return some;
}
