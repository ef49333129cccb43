// Presenting, only where the layer's 0x00RRGGBB surface changed: on X11 it goes
// to the window as it is; under Wayland at a scale, through a texture of the
// drawable's size; elsewhere it is copied into the SDL window surface
// (XRGB8888 with framebuffer acceleration off).
#include "sdl/sdl_host_impl.h"
#include "sdl/x11.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace sdlhost {

namespace {

// For the start-up benchmark: SDLHOST_REPORT_FIRST_FRAME=1 prints when the
// first pixels reached the display (wall clock, nanoseconds).
bool first_frame_wanted()
{
    static bool done = false;
    if (done) return false;
    done = true;
    const char* on = std::getenv("SDLHOST_REPORT_FIRST_FRAME");
    return on && *on;
}

void report_first_frame()
{
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
    std::fprintf(stderr, "sdlhost: first frame at %lld\n", static_cast<long long>(ns.count()));
}

} // namespace

void SdlHost::release_renderer(Window& w)
{
    if (w.texture) SDL_DestroyTexture(w.texture);
    if (w.renderer) SDL_DestroyRenderer(w.renderer);
    w.texture = nullptr;
    w.renderer = nullptr;
}

void SdlHost::present_rendered(Window& w, gfx::Surface& surface)
{
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.sdl, -1, 0);
    if (!w.renderer) return; // damage stays for the next try
    int tw = 0, th = 0;
    if (w.texture) SDL_QueryTexture(w.texture, nullptr, nullptr, &tw, &th);
    if (!w.texture || tw != surface.width() || th != surface.height()) {
        if (w.texture) SDL_DestroyTexture(w.texture);
        w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, surface.width(),
                                      surface.height());
        w.copy_all = true;
    }
    if (!w.texture) return;
    std::vector<gfx::Rect> parts;
    if (w.copy_all)
        parts.push_back(surface.bounds());
    else
        for (const gfx::Rect& r : surface.damaged().rects()) parts.push_back(r.intersected(surface.bounds()));
    for (const gfx::Rect& r : parts) {
        if (r.empty()) continue;
        const SDL_Rect area{r.left, r.top, r.width(), r.height()};
        SDL_UpdateTexture(w.texture, &area, surface.row(r.top) + r.left, surface.width() * 4);
    }
    // The texture fills the drawable, one pixel for one.
    SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);
    SDL_RenderPresent(w.renderer);
    if (first_frame_wanted()) report_first_frame();
    surface.clear_damage();
    w.copy_all = false;
}

void SdlHost::present(host::WindowId id, gfx::Surface& surface)
{
    Window* w = find(id);
    if (!w || !show_pending(id, *w)) return; // not shown yet: its first present copies everything
    if (high_dpi_) {
        present_rendered(*w, surface);
        return;
    }
    if (w->path == Window::Path::Unknown)
        w->path = x11::takes_our_pixels(w->sdl) ? Window::Path::Direct : Window::Path::Sdl;
    if (w->path == Window::Path::Direct) {
        std::vector<gfx::Rect> parts;
        if (w->copy_all)
            parts.push_back(surface.bounds());
        else
            parts = surface.damaged().rects();
        bool first = first_frame_wanted();
        x11::put_pixels(w->sdl, surface, parts, first);
        if (first) report_first_frame();
        surface.clear_damage();
        w->copy_all = false;
        return;
    }
    SDL_Surface* target = SDL_GetWindowSurface(w->sdl);
    if (!target) return; // damage stays for the next try
    gfx::Rect area = gfx::Rect{0, 0, std::min(surface.width(), target->w), std::min(surface.height(), target->h)};

    std::vector<gfx::Rect> parts;
    if (w->copy_all)
        parts.push_back(area);
    else
        for (const gfx::Rect& r : surface.damaged().rects()) parts.push_back(r.intersected(area));

    std::vector<SDL_Rect> sent;
    bool plain = target->format->format == SDL_PIXELFORMAT_RGB888 || target->format->format == SDL_PIXELFORMAT_ARGB8888;
    auto* base = static_cast<std::uint8_t*>(target->pixels);
    for (const gfx::Rect& r : parts) {
        if (r.empty()) continue;
        std::uint8_t* dst = base + std::size_t(r.top) * std::size_t(target->pitch) +
                            std::size_t(r.left) * std::size_t(target->format->BytesPerPixel);
        if (std::optional<gfx::Pixel> one = surface.uniform()) { // no pixels to copy
            SDL_Rect fill{r.left, r.top, r.width(), r.height()};
            SDL_FillRect(target, &fill, SDL_MapRGB(target->format, Uint8(*one >> 16), Uint8(*one >> 8), Uint8(*one)));
        } else if (plain) {
            for (int y = r.top; y < r.bottom; ++y, dst += target->pitch)
                std::memcpy(dst, surface.row(y) + r.left, std::size_t(r.width()) * 4);
        } else { // a display of another depth
            SDL_ConvertPixels(r.width(), r.height(), SDL_PIXELFORMAT_RGB888, surface.row(r.top) + r.left,
                              surface.width() * 4, target->format->format, dst, target->pitch);
        }
        sent.push_back({r.left, r.top, r.width(), r.height()});
    }
    if (!sent.empty()) {
        SDL_UpdateWindowSurfaceRects(w->sdl, sent.data(), int(sent.size())); // waits for the X server
        if (first_frame_wanted()) report_first_frame();
    }
    surface.clear_damage();
    w->copy_all = false;
}

} // namespace sdlhost
