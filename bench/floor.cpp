// The floor of the programs' benchmark: the least an SDL2 program showing our own
// pixels costs. One window, one small rectangle whose colour changes once a second,
// nothing else (no fonts, no layer, no host). The programs are measured against it.
//
//   bench_floor
//
// SDLHOST_REPORT_FIRST_FRAME=1 prints the first frame's wall-clock time the way the
// real host does; SIGTERM ends it.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void report_first_frame()
{
    const char* on = std::getenv("SDLHOST_REPORT_FIRST_FRAME");
    if (!on || !*on) return;
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
    std::fprintf(stderr, "sdlhost: first frame at %lld\n", static_cast<long long>(ns.count()));
}

void fill(SDL_Surface* s, const SDL_Rect& r, std::uint32_t color)
{
    for (int y = r.y; y < r.y + r.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = r.x; x < r.x + r.w; ++x) row[x] = color;
    }
}

} // namespace

int main()
{
    // The same presenting path as the real host: the window surface, no GL behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Floor", 100, 100, 320, 240, SDL_WINDOW_BORDERLESS);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        std::fprintf(stderr, "bench_floor: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    fill(surface, {0, 0, surface->w, surface->h}, 0x00c0c0c0);
    SDL_UpdateWindowSurface(window);
    report_first_frame();

    const SDL_Rect square{150, 110, 20, 20};
    const std::uint32_t colors[] = {0x00ff0000, 0x000000ff};
    unsigned tick = 0;
    Uint64 next = SDL_GetTicks64() + 1000;
    for (;;) {
        Uint64 now = SDL_GetTicks64();
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, now < next ? int(next - now) : 0)) {
            if (e.type == SDL_QUIT) break;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(window);
            continue;
        }
        if (SDL_GetTicks64() < next) continue;
        next += 1000;
        fill(surface, square, colors[++tick % 2]);
        SDL_UpdateWindowSurfaceRects(window, &square, 1);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
