// Presenting, only where the layer's 0x00RRGGBB surface changed: on X11 it goes
// to the window as it is; under Wayland the surface draws in shared memory that is
// handed to the compositor; elsewhere it is copied into the SDL window surface
// (XRGB8888 with framebuffer acceleration off).
#include "sdl/sdl_host_impl.h"
#include "sdl/wayland.h"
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

SdlHost::Window::Path SdlHost::choose_path(Window& w)
{
    if (x11::takes_our_pixels(w.sdl)) return Window::Path::Direct;
    wl_display* display = nullptr;
    wl_surface* surface = nullptr;
    if (wayland::window_surface(w.sdl, display, surface)) {
        if (!shm_) shm_ = wayland::Shm::open(display);
        if (shm_) {
            w.buffers = std::make_shared<wayland::WindowBuffers>(*shm_, surface, scale_);
            return Window::Path::Shared;
        }
    }
    return Window::Path::Sdl;
}

void SdlHost::present(host::WindowId id, gfx::Surface& surface)
{
    Window* w = find(id);
    if (w && w->popup && wayland_ && !w->sdl && present_menu(id, *w, surface)) return;
    if (!w || !show_pending(id, *w)) return; // not shown yet: its first present copies everything
    if (w->path == Window::Path::Unknown) w->path = choose_path(*w);
    if (w->path == Window::Path::Direct || w->path == Window::Path::Shared) {
        std::vector<gfx::Rect> parts;
        if (w->copy_all)
            parts.push_back(surface.bounds());
        else
            parts = surface.damaged().rects();
        if (w->path == Window::Path::Direct) {
            bool first = first_frame_wanted();
            x11::put_pixels(w->sdl, surface, parts, first);
            if (first) report_first_frame();
        } else {
            if (!w->buffers->present(surface, parts, now_ms())) return; // no memory for a buffer: the damage stays
            if (first_frame_wanted()) {
                w->buffers->sync();
                report_first_frame();
            }
        }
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
