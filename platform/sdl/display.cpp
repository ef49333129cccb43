// The screen, its scale and the sound of the SDL host.
#include "sdl/sdl_host_impl.h"
#include "sdl/scale.h"
#include "sdl/wayland.h"
#include "sdl/x11.h"

#include <algorithm>
#include <cmath>

namespace sdlhost {

// The whole logical pixels of an area SDL gives in its own units.
gfx::Rect SdlHost::from_sdl(const SDL_Rect& r) const
{
    return {from_sdl(r.x), from_sdl(r.y), (r.x + r.w) / unit_, (r.y + r.h) / unit_};
}

gfx::Rect SdlHost::screen()
{
    SDL_Rect r{};
    if (SDL_GetDisplayBounds(0, &r) != 0) return {0, 0, 640, 480};
    return from_sdl(r);
}

gfx::Rect SdlHost::work_area()
{
    if (work_area_) return *work_area_;
    SDL_Rect r{};
    work_area_ = SDL_GetDisplayUsableBounds(0, &r) == 0 ? from_sdl(r) : screen();
    return *work_area_;
}

int SdlHost::physical_dpi()
{
    if (dpi_ > 0) return dpi_;
    // A Wayland compositor's logical pixel is a 96th of an inch, whatever the output's size
    // in millimetres says (toolkits do not read it either): its scale gives the density.
    if (wayland_) return dpi_ = 96 * scale_;
    // The desktop's stated figure is exact; the measured ones are rounded.
    x11::DpiFigures x = x11::dpi_figures();
    float measured = 0;
    if (x.stated > 0)
        dpi_ = int(std::lround(x.stated));
    else if (SDL_GetDisplayDPI(0, nullptr, &measured, nullptr) == 0 && measured > 0)
        dpi_ = int(std::lround(measured));
    else if (x.physical > 0)
        dpi_ = int(std::lround(x.physical));
    if (dpi_ <= 0) dpi_ = 96;
    return dpi_;
}

int SdlHost::dpi() { return logical_dpi(physical_dpi(), scale_); }

// The output's scale shows in a window that asks to be drawn at it: its drawable is that
// many times its size.
int SdlHost::wayland_output_scale()
{
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 64, 64,
                                         SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALLOW_HIGHDPI |
                                             wayland::window_flags());
    if (!probe) return 1;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(probe, &w, &h);
    SDL_GetWindowSizeInPixels(probe, &pw, &ph);
    SDL_DestroyWindow(probe);
    return w > 0 ? std::clamp(int(std::lround(double(pw) / w)), 1, kLargestScale) : 1;
}

void SdlHost::choose_scale(bool wayland, std::optional<int> forced)
{
    wayland_ = wayland;
    if (wayland) {
        // A Wayland window is shown at scale 1 (the compositor enlarges it) or at the output's.
        scale_ = forced == 1 ? 1 : wayland_output_scale();
        unit_ = 1;
        return;
    }
    scale_ = forced ? *forced : scale_for_dpi(physical_dpi());
    unit_ = scale_;
}

bool SdlHost::play_sound(const host::PcmSound& sound) { return sound_.play(sound); }

} // namespace sdlhost
