// A program on the bare SDL host, for end-to-end tests of the host itself:
// it shows a window and prints every event it gets, one line each.
//   host_probe info                 prints the screen, work area and dots per inch
//   host_probe window X Y W H       a window; keys: D opens an owned window that
//                                   takes the focus (Escape there closes it),
//                                   P shows a menu-like popup (H hides it),
//                                   M moves and resizes the window (in three steps),
//                                   F fills the screen,
//                                   J plugs in a game pad of SDL's own, K holds its
//                                   D-pad right, L lets go,
//                                   Q quits
//   host_probe timer X Y W H        the same, with a square that blinks every second
//   host_probe picture W H FILE     a window of fine detail (lines one screen pixel wide)
//                                   put through changes, a step every 200 ms: a part
//                                   redrawn, the window made larger, hidden and shown
//                                   again, a second window opened and closed, another part
//                                   redrawn. Then it writes what it shows to FILE (PNG,
//                                   screen pixels), prints "settled" and waits to be closed.
#include "gfx/png.h"
#include "host/host.h"
#include "sdl/sdl_host.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr gfx::Pixel kMain = gfx::rgb(32, 64, 128);
constexpr gfx::Pixel kOwned = gfx::rgb(200, 160, 40);
constexpr gfx::Pixel kPopup = gfx::rgb(40, 180, 90);

const char* type_name(host::EventType t)
{
    switch (t) {
    case host::EventType::KeyDown: return "KeyDown";
    case host::EventType::KeyUp: return "KeyUp";
    case host::EventType::Text: return "Text";
    case host::EventType::MouseDown: return "MouseDown";
    case host::EventType::MouseUp: return "MouseUp";
    case host::EventType::MouseMove: return "MouseMove";
    case host::EventType::MouseLeave: return "MouseLeave";
    case host::EventType::Close: return "Close";
    case host::EventType::Minimized: return "Minimized";
    case host::EventType::Restored: return "Restored";
    case host::EventType::Moved: return "Moved";
    case host::EventType::FocusIn: return "FocusIn";
    case host::EventType::FocusOut: return "FocusOut";
    case host::EventType::Exposed: return "Exposed";
    case host::EventType::Quit: return "Quit";
    case host::EventType::PadDown: return "PadDown";
    case host::EventType::PadUp: return "PadUp";
    }
    return "?";
}

struct Shown {
    host::WindowId id = 0;
    gfx::Surface surface;
};

Shown show(host::Host& h, const host::WindowSpec& spec, gfx::Pixel fill)
{
    Shown s{h.create_window(spec), gfx::Surface(spec.outer.width(), spec.outer.height(), fill)};
    h.show_window(s.id, host::ShowState::Normal);
    h.present(s.id, s.surface);
    return s;
}

int info(host::Host& h)
{
    gfx::Rect s = h.screen(), w = h.work_area();
    std::printf("screen %d %d %d %d\nwork %d %d %d %d\ndpi %d\n", s.left, s.top, s.right, s.bottom, w.left, w.top,
                w.right, w.bottom, h.dpi());
    return 0;
}

int window(host::Host& h, gfx::Rect outer, bool blink)
{
    Shown main = show(h, {"host probe", outer, true, 0, false}, kMain);
    h.focus_window(main.id);
    Shown owned, popup;
    SDL_Joystick* pad = nullptr;
    std::printf("window %u\n", main.id);
    std::fflush(stdout);

    host::Event e;
    host::Millis next_tick = blink ? h.now_ms() + 1000 : host::kNoDeadline;
    bool lit = false;
    for (;;) {
        if (!h.wait_event(e, next_tick)) {
            lit = !lit;
            gfx::Rect square = gfx::Rect::from_size(4, 4, 10, 10);
            for (int y = square.top; y < square.bottom; ++y)
                for (int x = square.left; x < square.right; ++x) main.surface.set(x, y, lit ? kPopup : kMain);
            main.surface.damage(square);
            h.present(main.id, main.surface);
            next_tick += 1000;
            continue;
        }
        if (e.type == host::EventType::MouseMove) continue;
        std::printf("%s window=%u key=%d mods=%u repeat=%d text=%s pos=%d,%d button=%d pad=%d at=%lld\n",
                    type_name(e.type), e.window, e.key, e.modifiers, int(e.repeat), e.text.c_str(), e.pos.x, e.pos.y,
                    e.button, int(e.pad), static_cast<long long>(h.now_ms()));
        std::fflush(stdout);
        if (e.type == host::EventType::Quit || (e.type == host::EventType::Close && e.window == main.id)) break;
        if (e.type == host::EventType::Exposed) {
            Shown* s = e.window == main.id ? &main : e.window == owned.id ? &owned : &popup;
            s->surface.damage_all();
            h.present(s->id, s->surface);
        }
        if (e.type != host::EventType::KeyDown) continue;
        if (e.key == 'Q') break;
        if (e.key == 'D' && !owned.id) {
            gfx::Rect r = gfx::Rect::from_size(outer.left + 20, outer.top + 20, 60, 40);
            owned = show(h, {"owned", r, false, main.id, false}, kOwned);
            h.focus_window(owned.id);
        } else if (e.key == 27 && owned.id && e.window == owned.id) {
            h.destroy_window(owned.id); // the host hands the focus back to the owner
            owned = {};
        } else if (e.key == 'P' && !popup.id) {
            gfx::Rect r = gfx::Rect::from_size(outer.right - 50, outer.top + 10, 40, 30);
            popup = show(h, {"", r, false, main.id, true}, kPopup);
        } else if (e.key == 'M' || e.key == 'F') {
            outer = e.key == 'M' ? gfx::Rect::from_size(300, 200, 120, 90) : h.screen();
            auto start = std::chrono::steady_clock::now();
            if (e.key == 'M') { // by way of two other places, as fast as it goes
                h.move_window(main.id, gfx::Rect::from_size(50, 50, 200, 150));
                h.move_window(main.id, gfx::Rect::from_size(60, 60, 200, 150));
            }
            h.move_window(main.id, outer);
            auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            std::printf("moved in %lld ms\n", static_cast<long long>(took.count()));
            main.surface.resize(outer.width(), outer.height(), kMain);
            h.present(main.id, main.surface);
        } else if (e.key == 'J' && !pad) {
            // A pad of SDL's own, its D-pad held to the right until K.
            SDL_InitSubSystem(SDL_INIT_JOYSTICK);
            int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                  SDL_CONTROLLER_BUTTON_MAX, 0);
            pad = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
            std::printf(pad ? "pad attached\n" : "no pad: %s\n", SDL_GetError());
        } else if ((e.key == 'K' || e.key == 'L') && pad) {
            SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, e.key == 'K' ? 1 : 0);
            // The host reads a pad when its device has input; this one has no device.
            SDL_GameControllerUpdate();
        } else if (e.key == 'H' && popup.id) {
            h.destroy_window(popup.id);
            popup = {};
        }
    }
    return 0;
}

// The picture's pixels: a border of kMarker (where a screenshot finds the window), one-pixel
// stripes and checks of the screen's own pixels, and colours that change with `step`.
constexpr gfx::Pixel kMarker = gfx::rgb(255, 0, 255);

void draw_picture(gfx::Surface& s, const gfx::Rect& part, int step)
{
    for (int y = part.top; y < part.bottom; ++y) {
        for (int x = part.left; x < part.right; ++x) {
            gfx::Pixel p = ((x + y) & 1) ? gfx::rgb(250, 250, 240) : gfx::rgb(20, 30, 60 + 40 * step);
            if (x >= s.width() / 2) p = gfx::rgb(x * 3, y * 5, 90 + 30 * step);
            if (x == 0 || y == 0 || x == s.width() - 1 || y == s.height() - 1) p = kMarker;
            s.set(x, y, p);
        }
    }
    s.damage(part);
}

int picture(host::Host& h, int width, int height, const std::string& file)
{
    const int scale = h.scale();
    gfx::Rect outer = gfx::Rect::from_size(40, 40, width, height);
    Shown main{h.create_window({"picture", outer, true, 0, false}), gfx::Surface(width * scale, height * scale)};
    draw_picture(main.surface, main.surface.bounds(), 0);
    h.show_window(main.id, host::ShowState::Normal);
    h.present(main.id, main.surface);
    Shown second;
    host::Event e;
    for (int step = 1;; ++step) {
        const host::Millis next = h.now_ms() + 200;
        while (h.wait_event(e, next))
            if (e.type == host::EventType::Quit || e.type == host::EventType::Close) return 0;
        gfx::Surface& s = main.surface;
        switch (step) {
        case 1: draw_picture(s, gfx::Rect::from_size(s.width() / 4, s.height() / 4, s.width() / 2, 9), 1); break;
        case 2:
            outer = gfx::Rect::from_size(outer.left, outer.top, width + 40, height + 30);
            h.move_window(main.id, outer);
            s.resize(outer.width() * scale, outer.height() * scale);
            draw_picture(s, s.bounds(), 2);
            break;
        case 3: h.show_window(main.id, host::ShowState::Hidden); break;
        case 4:
            h.show_window(main.id, host::ShowState::Normal);
            s.damage_all(); // as the layer does when it shows a window
            break;
        case 5: second = show(h, {"second", gfx::Rect::from_size(300, 60, 50, 40), true, 0, false}, kOwned); break;
        case 6: h.destroy_window(second.id); break;
        case 7: draw_picture(s, gfx::Rect::from_size(3, s.height() - 20, s.width() - 6, 17), 3); break;
        default:
            if (!gfx::write_png(s, file)) return 1;
            std::printf("settled\n");
            std::fflush(stdout);
            while (h.wait_event(e, host::kNoDeadline))
                if (e.type == host::EventType::Quit || e.type == host::EventType::Close) return 0;
            return 0;
        }
        if (step != 3 && step != 5 && step != 6) h.present(main.id, s);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!sdlhost::install("host_probe")) return 1;
    std::string what = argc > 1 ? argv[1] : "";
    int rc = 2;
    if (what == "info")
        rc = info(host::current());
    else if ((what == "window" || what == "timer") && argc == 6)
        rc =
            window(host::current(),
                   gfx::Rect::from_size(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])),
                   what == "timer");
    else if (what == "picture" && argc == 5)
        rc = picture(host::current(), std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
    else
        std::fputs("usage: host_probe info | host_probe window|timer X Y W H | host_probe picture W H FILE\n", stderr);
    host::install(nullptr);
    return rc;
}
