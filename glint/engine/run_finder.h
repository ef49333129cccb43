#pragma once
// Finds every straight run of equal colours (columns, rows, both diagonals) of at
// least the critical mass, and marks its cells.

struct RunTotals {
    int sum = 0;    // points of the pass before the group and chain factors
    int groups = 0; // runs of at least the critical mass
};

// board and marks are column-major (index = column * height + row, row 0 at the
// bottom); marks must be all 0 on entry and receives per cell the number of runs
// that contain it.
RunTotals FindRuns(const int* board, int* marks, int width, int height, int criticalMass);
