#include "sdl/wayland.h"

#include <SDL_syswm.h>
#include <SDL_vulkan.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include <unistd.h>

namespace sdlhost::wayland {

namespace {

void on_global(void* found, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (std::strcmp(interface, "wl_seat") == 0) *static_cast<bool*>(found) = true;
}

void on_global_remove(void*, wl_registry*, uint32_t) {}

struct Repeat {
    wl_seat* seat = nullptr;
    bool told = false;
    int32_t rate = 0; // keys per second
    int32_t delay = 0;
};

void on_seat_global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto* r = static_cast<Repeat*>(data);
    // Repeat information came with version 4 of the seat.
    if (std::strcmp(interface, "wl_seat") == 0 && !r->seat && version >= 4)
        r->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 4));
}

void on_keymap(void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) { close(fd); }
void on_enter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
void on_leave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
void on_key(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void on_modifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void on_repeat_info(void* data, wl_keyboard*, int32_t rate, int32_t delay)
{
    auto* r = static_cast<Repeat*>(data);
    r->told = true;
    r->rate = rate;
    r->delay = delay;
}

// The two instance extensions SDL looks for, laid out as the Vulkan API has them.
struct ExtensionProperties {
    char name[256];
    std::uint32_t version;
};
constexpr ExtensionProperties kExtensions[] = {{"VK_KHR_surface", 25}, {"VK_KHR_wayland_surface", 6}};

// vkEnumerateInstanceExtensionProperties: VK_SUCCESS, or VK_INCOMPLETE when `out` is too short.
std::int32_t enumerate_extensions(const char* layer, std::uint32_t* count, ExtensionProperties* out)
{
    constexpr std::uint32_t all = std::size(kExtensions);
    if (layer) { // no layers: VK_ERROR_LAYER_NOT_PRESENT
        *count = 0;
        return -6;
    }
    if (!out) {
        *count = all;
        return 0;
    }
    const std::uint32_t given = std::min(*count, all);
    std::copy_n(kExtensions, given, out);
    *count = given;
    return given < all ? 5 : 0;
}

bool without_gl = false;

} // namespace

// SDL looks the library's entry point up by this name, in what it opens (here, the program).
extern "C" __attribute__((visibility("default"))) void* vkGetInstanceProcAddr(void*, const char* name)
{
    if (name && std::strcmp(name, "vkEnumerateInstanceExtensionProperties") == 0)
        return reinterpret_cast<void*>(&enumerate_extensions);
    return nullptr;
}

bool connected()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return false;
    wl_display_disconnect(display);
    return true;
}

bool has_seat()
{
    // A short connection of our own, before SDL makes its one.
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return false;
    bool found = false;
    static const wl_registry_listener listener{&on_global, &on_global_remove};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &found);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return found;
}

bool key_repeat(int& delay, int& interval)
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return false;
    Repeat r;
    static const wl_registry_listener listener{&on_seat_global, &on_global_remove};
    static const wl_keyboard_listener keys{&on_keymap, &on_enter, &on_leave, &on_key, &on_modifiers, &on_repeat_info};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &r);
    wl_display_roundtrip(display);
    if (r.seat) {
        // A seat without a keyboard answers the request with an error on this connection
        // alone; the repeat is then simply not told.
        wl_keyboard* keyboard = wl_seat_get_keyboard(r.seat);
        wl_keyboard_add_listener(keyboard, &keys, &r);
        wl_display_roundtrip(display);
        wl_keyboard_destroy(keyboard);
        wl_seat_destroy(r.seat);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!r.told) return false;
    delay = r.delay;
    interval = r.rate > 0 ? std::max(1, 1000 / r.rate) : 0;
    return true;
}

bool allow_windows_without_gl()
{
    // dlopen("") opens the program itself, whose entry point the link exports.
    without_gl = SDL_Vulkan_LoadLibrary("") == 0;
    return without_gl;
}

Uint32 window_flags() { return without_gl ? SDL_WINDOW_VULKAN : 0; }

bool window_surface(SDL_Window* window, wl_display*& display, wl_surface*& surface)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return false;
    display = info.info.wl.display;
    surface = info.info.wl.surface;
    return display && surface;
}

xdg_surface* window_xdg_surface(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return nullptr;
    return info.info.wl.xdg_surface;
}

} // namespace sdlhost::wayland
