// Presenting the game's main window on the headless host, at one and at two device pixels
// per logical pixel: a whole-window repaint (every child and the frame) and one fall step
// (the column's rectangle), each up to the copy the host makes of the damaged pixels.
// The counters give the pixels one window keeps: its surface and the game's two images.
#include "engine/game_state.h"
#include "shell/program.h"
#include "win32/testing.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The program started on a 1920 x 1080 work area (as the dense screen's is) at `scale`.
struct Started {
    win32::testing::HeadlessSession headless;
    fs::path root = fs::temp_directory_path() / "glint-bench-registry";

    explicit Started(int scale)
    {
        fs::create_directories(root);
        setenv("WIN32_REGISTRY_HKCU", root.c_str(), 1);
        setenv("WIN32_REGISTRY_HKLM", root.c_str(), 1);
        headless.host().set_time_limit(std::int64_t(1) << 60);
        headless.host().set_screen({0, 0, 1920, 1080});
        headless.host().set_work_area({0, 0, 1920, 1080});
        headless.host().set_scale(scale);
        ResetProgram();
        StartUp(GetModuleHandleA(nullptr));
        win32::testing::PumpUntilIdle();
    }
    ~Started()
    {
        win32::testing::DestroyAllWindows();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

void CountMemory(benchmark::State& state)
{
    const gfx::Surface window = win32::testing::Pixels(TheProgram().hwndMain, false);
    auto bytes = [](const gfx::Surface* s) { return s ? double(s->width()) * s->height() * 4 : 0.0; };
    state.counters["window_bytes"] = bytes(&window);
    const PlayView& view = *TheProgram().session.view;
    state.counters["images_bytes"] =
        bytes(win32::gdi::SurfaceOfBitmap(view.hbmTiles)) + bytes(win32::gdi::SurfaceOfBitmap(view.hbmColumn));
}

void BM_RepaintWholeWindow(benchmark::State& state)
{
    Started program(int(state.range(0)));
    for (auto _ : state) {
        RedrawWindow(TheProgram().hwndMain, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        win32::testing::PumpUntilIdle();
    }
    CountMemory(state);
}
BENCHMARK(BM_RepaintWholeWindow)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_FallStep(benchmark::State& state)
{
    Started program(int(state.range(0)));
    Session& s = TheProgram().session;
    for (auto _ : state) {
        if (!s.game->FallStep()) {
            state.PauseTiming();
            s.game->columnRow = s.game->height; // back to the top, the board unchanged
            s.view->DrawColumn(*s.game);
            win32::testing::PumpUntilIdle();
            state.ResumeTiming();
            continue;
        }
        win32::testing::PumpUntilIdle(); // presents the damage
    }
    CountMemory(state);
}
BENCHMARK(BM_FallStep)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
