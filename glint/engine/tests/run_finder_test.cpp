// The run finder: runs in every direction against a plain reference, and their points.
#include "engine/run_finder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Column-major like the game: cell (c, r) sits at c * height + r, and 0 means empty.
struct Board {
    int width, height;
    std::vector<int> cells;
    Board(int w, int h) : width(w), height(h), cells(std::size_t(w * h), 0) {}
    // There is no bounds check: callers keep (c, r) inside, or test it first with inside.
    int& at(int c, int r) { return cells[std::size_t(c * height + r)]; }
    bool inside(int c, int r) const { return c >= 0 && c < width && r >= 0 && r < height; }
};

struct Found {
    RunTotals totals;
    std::vector<int> marks;
};

// The marks start zeroed and match the board's size; FindRuns fills them in place and returns the
// totals.
Found Find(Board& b, int criticalMass)
{
    Found f{{}, std::vector<int>(b.cells.size(), 0)};
    f.totals = FindRuns(b.cells.data(), f.marks.data(), b.width, b.height, criticalMass);
    return f;
}

// Points of one run of length L: M for the first M cells, then 2, 3, ... per further cell.
int RunPoints(int length, int criticalMass)
{
    // Points are M plus 2 up to L - M + 1: L 5 and M 3 give 3 + 2 + 3 = 8, and L = M gives just M.
    int points = criticalMass;
    for (int j = 2; j <= length - criticalMass + 1; ++j) points += j;
    return points;
}

// An independent reference: a line starts wherever the cell before it in its
// direction is off the board; a run is a maximal stretch of one non-zero colour.
Found Reference(Board& b, int criticalMass)
{
    Found f{{}, std::vector<int>(b.cells.size(), 0)};
    // The four directions are upwards, across, up-right and up-left.
    const int directions[4][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}};
    for (const auto& d : directions) {
        for (int c = 0; c < b.width; ++c) {
            for (int r = 0; r < b.height; ++r) {
                // A line starts only where the cell before it is off the board, so each cell lies
                // on exactly one line per direction.
                if (b.inside(c - d[0], r - d[1])) continue;
                std::vector<std::pair<int, int>> line;
                for (int x = c, y = r; b.inside(x, y); x += d[0], y += d[1]) line.push_back({x, y});
                // The line splits into maximal stretches of one value, blanks included; blank
                // stretches and those shorter than M are skipped.
                for (std::size_t i = 0; i < line.size();) {
                    std::size_t j = i;
                    const int colour = b.at(line[i].first, line[i].second);
                    while (j < line.size() && b.at(line[j].first, line[j].second) == colour) ++j;
                    const int length = int(j - i);
                    if (colour != 0 && length >= criticalMass) {
                        ++f.totals.groups;
                        f.totals.sum += RunPoints(length, criticalMass);
                        for (std::size_t k = i; k < j; ++k)
                            ++f.marks[std::size_t(line[k].first * b.height + line[k].second)];
                    }
                    i = j;
                }
            }
        }
    }
    return f;
}

} // namespace

TEST(FindRuns, AgreesWithAnIndependentReferenceOnRandomBoards)
{
    // A fixed seed makes the boards the same on every run.
    std::mt19937 rng(20240511);
    for (int width = 3; width <= 20; ++width) {
        for (int height = 5; height <= 30; ++height) {
            for (int criticalMass = 3; criticalMass <= 6; ++criticalMass) {
                for (int trial = 0; trial < 2; ++trial) {
                    // Few colours and many blanks give long runs and gaps in every direction.
                    const int colours = 1 + int(rng() % 4);
                    Board b(width, height);
                    // About one cell in five is blank; every other cell draws a colour again, from
                    // 1 to colours.
                    for (int& cell : b.cells) cell = rng() % 5 == 0 ? 0 : 1 + int(rng() % unsigned(colours));
                    const Found got = Find(b, criticalMass);
                    const Found want = Reference(b, criticalMass);
                    // Stops at the first board that disagrees and reports its size and M.
                    ASSERT_EQ(got.totals.sum, want.totals.sum) << width << "x" << height << " M" << criticalMass;
                    ASSERT_EQ(got.totals.groups, want.totals.groups) << width << "x" << height << " M" << criticalMass;
                    ASSERT_EQ(got.marks, want.marks) << width << "x" << height << " M" << criticalMass;
                }
            }
        }
    }
}

TEST(FindRuns, PointsByRunLength)
{
    // Rows: run length M + k; columns: M = 3..6.
    const int table[5][4] = {{3, 4, 5, 6}, {5, 6, 7, 8}, {8, 9, 10, 11}, {12, 13, 14, 15}, {17, 18, 19, 20}};
    for (int criticalMass = 3; criticalMass <= 6; ++criticalMass) {
        for (int k = 0; k < 5; ++k) {
            const int length = criticalMass + k;
            // Above the run sit a 2 and then one empty cell, so the run ends at a different colour
            // and not at the edge.
            Board b(1, length + 2); // one vertical run with a different block above it
            for (int r = 0; r < length; ++r) b.at(0, r) = 4;
            b.at(0, length) = 2;
            const Found f = Find(b, criticalMass);
            EXPECT_EQ(f.totals.sum, table[k][criticalMass - 3]) << "M " << criticalMass << " L " << length;
            EXPECT_EQ(f.totals.groups, 1);
            for (int r = 0; r < length + 2; ++r) EXPECT_EQ(f.marks[std::size_t(r)], r < length ? 1 : 0);
        }
    }
}

TEST(FindRuns, ScoreExamples)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> cells; // all of colour 1 on a 6 x 18 board
        int sum, groups;
    };
    // The square has 3 rows, 3 columns and 2 diagonals, 8 runs of 3 points, 24. A row of 6 gives 3
    // + 2 + 3 + 4 = 12. Cells 4 and 5 alone are only 2 long.
    const Case cases[] = {
        {"one run of 3", {{0, 0}, {1, 0}, {2, 0}}, 3, 1},
        {"one run of 4", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, 5, 1},
        {"one run of 6", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, 12, 1},
        {"two separate runs of 3", {{0, 0}, {1, 0}, {2, 0}, {5, 0}, {5, 1}, {5, 2}}, 6, 2},
        {"across and upwards sharing a cell", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}, 6, 2},
        {"a 3 x 3 square", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}, 24, 8},
        {"separated by an empty cell", {{0, 0}, {1, 0}, {2, 0}, {4, 0}, {5, 0}}, 3, 1},
    };
    for (const Case& c : cases) {
        Board b(6, 18);
        for (auto [col, row] : c.cells) b.at(col, row) = 1;
        const Found f = Find(b, 3);
        EXPECT_EQ(f.totals.sum, c.sum) << c.what;
        EXPECT_EQ(f.totals.groups, c.groups) << c.what;
    }
}

// (0, 0) lies on both the row and the column run, so it is marked twice; index 18 is column 1, row
// 0.
TEST(FindRuns, ACellInTwoRunsCountsTwiceAndStandsOnce)
{
    Board b(6, 18);
    for (auto [col, row] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}) b.at(col, row) = 3;
    const Found f = Find(b, 3);
    EXPECT_EQ(f.marks[0], 2);
    EXPECT_EQ(f.marks[1], 1);
    EXPECT_EQ(f.marks[std::size_t(1 * 18)], 1);
}

// With M 6 and 5 columns, no row or diagonal can reach six; the block at (2, 5) makes column 2 six
// high, one group of 6 points.
TEST(FindRuns, NarrowWellRemovesOnlyVerticalRunsOfSix)
{
    Board b(5, 10);
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) b.at(c, r) = 2; // full rows and diagonals of 5, columns of 5
    EXPECT_EQ(Find(b, 6).totals.groups, 0);
    b.at(2, 5) = 2;
    const Found f = Find(b, 6);
    EXPECT_EQ(f.totals.groups, 1);
    EXPECT_EQ(f.totals.sum, 6);
}
