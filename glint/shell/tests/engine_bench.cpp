// The run finder on the largest well, and a whole landing with its pauses on the
// headless host's virtual clock (so only the work is measured).
#include "shell/tests/game_fixture.h"

#include "engine/run_finder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

std::vector<int> RandomWell(int width, int height, int filledRows, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<int> cells(std::size_t(width * height), 0);
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < filledRows; ++r) cells[std::size_t(c * height + r)] = 1 + int(rng() % 6);
    return cells;
}

void BM_FindRunsLargestWell(benchmark::State& state)
{
    const std::vector<int> board = RandomWell(20, 30, 30, 1);
    std::vector<int> marks(board.size());
    for (auto _ : state) {
        std::fill(marks.begin(), marks.end(), 0);
        benchmark::DoNotOptimize(FindRuns(board.data(), marks.data(), 20, 30, 3));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FindRunsLargestWell);

// A landing on a 20 x 30 well: `filledRows` random rows below the column, which
// resolve in cascades the first time, and then a column that completes one run.
void LandAndResolveOn(benchmark::State& state, bool randomWell)
{
    win32::testing::HeadlessSession headless;
    headless.host().set_time_limit(std::int64_t(1) << 60);
    GameWindows windows;
    GameSettingsRecord s{20, 30, 6, 3, 3, 0, 1};
    GameState& g = windows.Start(s, 12);
    std::vector<int> well(g.board.size(), 0);
    if (randomWell) {
        well = RandomWell(20, 30, 20, 2);
    } else {
        // Stacks of alternating colours that match nowhere, and 1 1 waiting in column 0.
        for (int c = 0; c < 20; ++c)
            for (int r = 0; r < 20; ++r) well[std::size_t(c * 30 + r)] = 1 + (c + 2 * r) % 6;
        well[20] = 3, well[21] = 3;
    }
    const host::Millis start = headless.host().now_ms();
    for (auto _ : state) {
        g.board = well;
        g.column = {3, 4, 5};
        g.columnX = 0;
        g.columnRow = 22;
        benchmark::DoNotOptimize(g.LandAndResolve());
        GameWindows::listTexts.clear();
    }
    // The pauses the landing would have taken (200 ms per pass, 110 ms per group).
    state.counters["paused_ms"] =
        benchmark::Counter(double(headless.host().now_ms() - start), benchmark::Counter::kAvgIterations);
}

void BM_LandAndResolveOneRun(benchmark::State& state) { LandAndResolveOn(state, false); }
BENCHMARK(BM_LandAndResolveOneRun);

void BM_LandAndResolveRandomWellCascade(benchmark::State& state) { LandAndResolveOn(state, true); }
BENCHMARK(BM_LandAndResolveRandomWellCascade);

} // namespace
