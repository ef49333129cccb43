#pragma once
// Menus under Wayland as popups of the window they drop from (xdg_popup), made on SDL's
// connection with bindings of our own: SDL 2.26's popups give the compositor an incomplete
// positioner (some end the connection for it) and take their parent from the pointer.
// Every object is on the default queue, which SDL dispatches as it reads its events; what
// they tell is kept here in order, and `wake` is called once per report, so that a program
// waiting for SDL's events wakes for it. No grab is taken: the keyboard stays with the owner,
// and the menu's pointer input comes through a wl_pointer of our own (SDL ignores surfaces it
// did not make).
#include "gfx/geometry.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

struct wl_compositor;
struct wl_cursor_image;
struct wl_cursor_theme;
struct wl_display;
struct wl_pointer;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wl_surface;
struct xdg_popup;
struct xdg_surface;
struct xdg_wm_base;

namespace sdlhost::wayland {

// Where a popup goes, in its parent's surface coordinates. The compositor flips it to the
// other side of the anchor, or slides it along, where it would leave the screen.
struct PopupPlace {
    gfx::Point size;
    gfx::Rect anchor;    // the menu's title on the bar, or its item in the menu it opens from
    bool beside = false; // from the anchor's top right (a submenu), else from its bottom left
    gfx::Point offset;   // from that corner to the popup's top left
};

struct PopupReport {
    enum class Kind {
        Placed,    // pos: its top left in the parent's coordinates (a configure, acknowledged)
        Enter,     // pointer: pos in the popup's coordinates
        Motion,    // pos
        Leave,     //
        Button,    // button (1 left, 2 middle, 3 right), pressed, pos
        Dismissed, // the compositor closed it (popup_done): the owner is to close its menu
    };
    Kind kind{};
    std::uint32_t popup = 0;
    gfx::Point pos;
    int button = 0;
    bool pressed = false;
};

class Popups {
public:
    // Nothing when the compositor lacks xdg_wm_base or wl_compositor.
    static std::unique_ptr<Popups> open(wl_display* display, std::function<void()> wake);
    ~Popups(); // closes every popup still open
    Popups(const Popups&) = delete;
    Popups& operator=(const Popups&) = delete;

    // Opens popup `id` over `parent`, committed without a buffer, and waits for the
    // compositor's first configure (a round trip). Its surface, or nullptr.
    wl_surface* open_popup(std::uint32_t id, xdg_surface* parent, const PopupPlace& place);
    // The popup's xdg_surface (the parent of the popups opened over it), or nullptr.
    xdg_surface* surface_of(std::uint32_t id) const;
    // Configured: a buffer may be attached.
    bool configured(std::uint32_t id) const;
    // Closes the popup, after those opened over it (the protocol wants the topmost first).
    void close(std::uint32_t id);

    // The oldest report not taken yet.
    bool next(PopupReport& out);
    // Mouse buttons held over our popups (bit 0 left, 1 middle, 2 right).
    unsigned buttons() const { return buttons_; }

    struct Popup {
        Popups* owner = nullptr;
        std::uint32_t id = 0;
        xdg_surface* parent = nullptr;
        wl_surface* surface = nullptr;
        xdg_surface* xdg = nullptr;
        xdg_popup* popup = nullptr;
        bool configured = false;
        gfx::Point pos;
    };

private:
    explicit Popups(wl_display* display) : display_(display) {}
    void report(const PopupReport& r);
    Popup* find(std::uint32_t id) const;
    Popup* find(wl_surface* surface) const;
    void show_cursor(wl_pointer* pointer, std::uint32_t serial);

    friend struct PopupHandlers;
    wl_display* display_;
    std::function<void()> wake_;
    wl_registry* registry_ = nullptr;
    wl_compositor* compositor_ = nullptr;
    xdg_wm_base* wm_base_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_pointer* pointer_ = nullptr;
    wl_shm* shm_ = nullptr; // for the pointer's picture
    wl_cursor_theme* cursor_theme_ = nullptr;
    wl_cursor_image* cursor_ = nullptr;
    wl_surface* cursor_surface_ = nullptr;
    std::vector<std::unique_ptr<Popup>> popups_; // oldest first
    std::deque<PopupReport> reports_;
    std::uint32_t pointer_in_ = 0; // the popup under the pointer
    gfx::Point last_;              // its place there
    unsigned buttons_ = 0;
};

} // namespace sdlhost::wayland
