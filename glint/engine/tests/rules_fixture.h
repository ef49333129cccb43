#pragma once
// The rules on a view that records what they ask: a game object configured as the
// classic game (a well of 6 x 18, six colours, runs of three, columns of three) with
// the sound off, and helpers that set up the well and the falling column.
#include "engine/game_state.h"
#include "engine/tests/recording_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class RulesTest : public ::testing::Test {
protected:
    RulesTest() { Configure(6, 18, 6, 3, 3, 0); }

    // Configures the game (cell size 20, the preview shown) and forgets the calls so far.
    void Configure(int width, int height, int colorCount, int criticalMass, int columnLength, int sound);
    // Puts colours into the well, bottom first, column by column: cells[c] lists column c.
    void Fill(const std::vector<std::vector<int>>& cells);
    // Puts the falling column at (x, row) with these colours, bottom first.
    void Place(int x, int row, std::vector<int> colours);
    // The column lands at once where it stands.
    int Land(int x, int row, std::vector<int> colours);
    // The well as colours, column by column, bottom first, without trailing blanks.
    std::vector<std::vector<int>> Well() const;

    RecordingView view;
    GameState game{view};
};

// "column at 2,17", "cell 2,20 colour 0": the recording view's lines for a place.
std::string At(const char* what, int col, int row);
