#include "sdl/compose_cache.h"
#include "sdl/sdl_host.h"
#include "sdl/sdl_host_impl.h"
#include "sdl/scale.h"
#include "sdl/wayland.h"
#include "sdl/x11.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <unistd.h>

namespace sdlhost {

namespace {

bool env_set(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v;
}

void no_display(std::string_view program, const std::string& why)
{
    std::string p(program);
    std::fprintf(stderr, "%s: no display found (%s); run it on a desktop, or on a virtual one: xvfb-run %s\n",
                 p.c_str(), why.c_str(), p.c_str());
}

// Drivers that show nothing; SDL falls back to them silently.
bool invisible_driver(const char* name)
{
    return name &&
           (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0 || std::strcmp(name, "evdev") == 0);
}

// Without a session bus, libdbus (which SDL asks for input methods) starts one of its
// own through dbus-launch: a fork and exec at every start, and a daemon left running
// after the program. Input methods live on the session bus, so there is nothing to find.
void no_bus_of_our_own()
{
    if (env_set("DBUS_SESSION_BUS_ADDRESS")) return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0) return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

} // namespace

std::unique_ptr<host::Host> open(std::string_view program, std::string_view app_id)
{
    if (!env_set("DISPLAY") && !env_set("WAYLAND_DISPLAY") && !env_set("SDL_VIDEODRIVER")) {
        no_display(program, "DISPLAY is not set");
        return nullptr;
    }
    // Natively on Wayland wherever the desktop runs it (a desktop that offers X11 as well
    // scales X11 programs up, blurred, on a dense screen); on X11 where no compositor with
    // a keyboard or a pointer answers, or when the user asks (SDL_VIDEODRIVER=x11).
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // SDL 2.26 ends the process inside SDL_Init on a Wayland compositor that offers no
    // seat (like a headless one): X11 then, where it is offered too, else a clear word.
    const bool wayland = env_set("SDL_VIDEODRIVER")
                             ? std::strcmp(chosen, "wayland") == 0
                             : !env_set("DISPLAY") || (env_set("WAYLAND_DISPLAY") && wayland::has_seat());
    if (wayland && wayland::connected() && !wayland::has_seat()) {
        no_display(program, "the Wayland compositor offers no keyboard or pointer (no seat)");
        return nullptr;
    }
    // Our own pixel buffers go straight to the window: no GL renderer behind the
    // window surface (100 MB more, slower start, and the X window re-created). Under
    // Wayland they go to the compositor in shared memory, without SDL's window surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The windows draw their own frames: libdecor would only look for its plugins, and
    // complain on stderr where it finds none.
    SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");
    // A desktop program, not a game: closing the last window is the program's
    // business, the screen saver and compositor stay as the user has them.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Only the drivers that show windows; SDL would otherwise fall back to an
    // invisible one, or try Wayland and print its complaints on an X desktop.
    if (!env_set("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland" : "x11");
    // Before SDL_Init: SDL keeps the handler it finds and puts it back when it closes,
    // which is when the errors of its wake-up connection are read.
    if (!wayland && env_set("DISPLAY")) {
        x11::tolerate_lost_wakeups();
        x11::end_when_display_lost(std::string(program).c_str());
    }

    // SDL names every window's class after these, read when its video starts; without them
    // it takes the executable's file name, whatever the file was called.
    setenv("SDL_VIDEO_X11_WMCLASS", std::string(program).c_str(), 1);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", std::string(app_id.empty() ? program : app_id).c_str(), 1);

    no_bus_of_our_own();
    // SDL opens the X input method in SDL_Init; its Wayland driver reads the table itself.
    auto start = [] { return SDL_Init(SDL_INIT_VIDEO); };
    if ((wayland ? start() : with_compose_cache(start)) != 0) {
        const char* display = std::getenv("DISPLAY");
        std::string why = display && *display ? "cannot open DISPLAY " + std::string(display) : SDL_GetError();
        SDL_Quit();
        no_display(program, why);
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (invisible_driver(driver) && !env_set("SDL_VIDEODRIVER")) {
        std::string why = std::string("only SDL's invisible '") + driver + "' video driver could start";
        SDL_Quit();
        no_display(program, why);
        return nullptr;
    }
    const bool on_wayland = std::strcmp(driver, "wayland") == 0;
    if (on_wayland) wayland::allow_windows_without_gl();
    auto sdl_host = std::make_unique<SdlHost>();
    sdl_host->choose_scale(on_wayland, scale_override(std::getenv(kScaleVariable)));
    return sdl_host;
}

bool install(std::string_view program)
{
    auto host = open(program);
    if (!host) return false;
    host::install(std::move(host));
    return true;
}

} // namespace sdlhost
