#pragma once
// What the rules ask of the world around them, at the moment they ask it: drawing
// the cells, the column, the preview and the panels, the pauses of a removal, the
// live rank, the fall speed, the end of a game, and the time that seeds the random
// numbers. Every call is synchronous: when it returns, the screen shows the change.
// The program's windows implement it; the engine's tests record the calls.
#include <cstdint>

class GameState;

// The two number panels.
enum class Panel { Score, Level };

class GameView {
public:
    virtual ~GameView() = default;

    // The settings changed the board: the tile image is made anew at the new sizes and
    // painted, the column image made anew (painted when a column next comes into play).
    virtual void ReplaceImages(const GameState& g) = 0;
    // The falling column's colours changed: its image is rendered again.
    virtual void PaintColumnImage(const GameState& g) = 0;
    // One board cell: colour 0 clears it, flash selects the flashing tile.
    virtual void DrawCell(const GameState& g, int col, int row, int colour, int flash) = 0;
    // The falling column where it stands, and the area it leaves when it moves sideways.
    virtual void DrawColumn(const GameState& g) = 0;
    virtual void EraseColumn(const GameState& g) = 0;

    // The Next panel (the preview, or empty boxes), a number panel, the Game Mode panel.
    virtual void DrawNext(const GameState& g) = 0;
    virtual void DrawNumber(Panel panel, int value) = 0;
    virtual void DrawMode(const GameState& g) = 0;

    // The flashing cells stay on screen together for a moment.
    virtual void FlashPause() = 0;
    // One removed group: its sound when g.sound is set, else a short silence.
    virtual void GroupPause(const GameState& g) = 0;

    // The live entry of the score table climbs past every lower score (sets g.rankRow),
    // and the shown rows first..last (inclusive) are written again.
    virtual void UpdateRank(GameState& g) = 0;
    virtual void RefreshScoreRows(const GameState& g, int first, int last) = 0;

    // The fall timer restarts with this interval in milliseconds.
    virtual void SetSpeed(const GameState& g, int interval) = 0;
    // A column came to rest and what it set off is over: `passes` removal passes (two
    // and more are a cascade) took `groups` groups away.
    virtual void ColumnLanded(const GameState& g, int passes, int groups) = 0;
    // The landing left the well full.
    virtual void GameOver(const GameState& g) = 0;

    // The calendar time in whole seconds since 1970.
    virtual std::uint32_t CalendarSeconds() = 0;
};
