#pragma once
// The SDL2 host: every top-level window of the layer is a borderless SDL window
// showing the layer's surface; SDL events become host events. On a dense screen the
// layer works in logical pixels, `scale` device pixels each: under X11 SDL counts in
// device pixels and the host converts; under Wayland SDL counts in logical ones, and the
// host hands the compositor buffers `scale` times finer.
#include "host/host.h"
#include "sdl/audio.h"
#include "sdl/gamepad.h"
#include "sdl/pad_presence.h"
#include "sdl/wayland_buffers.h"
#include "sdl/wayland_popups.h"
#include "sdl/wayland_selection.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace sdlhost {

class SdlHost final : public host::Host {
public:
    SdlHost() = default; // SDL video is initialised by install()
    ~SdlHost() override;

    // Decides the scale once, before the first window: `forced` (the user's choice) or the
    // screen's own; under Wayland the output's, which only 1 can override.
    void choose_scale(bool wayland, std::optional<int> forced);

    host::WindowId create_window(const host::WindowSpec& spec) override;
    void destroy_window(host::WindowId id) override;
    void move_window(host::WindowId id, const gfx::Rect& outer) override;
    void show_window(host::WindowId id, host::ShowState state) override;
    void set_title(host::WindowId id, std::string_view title) override;
    void set_icon(host::WindowId id, const gfx::Surface& icon) override;
    void set_full_screen(host::WindowId id, bool full_screen) override;
    void focus_window(host::WindowId id) override;
    void set_menu_anchor(host::WindowId id, const host::MenuAnchor& anchor) override;
    void present(host::WindowId id, gfx::Surface& surface) override;
    void set_caption_test(std::function<bool(host::WindowId, gfx::Point)> is_caption) override;

    bool wait_event(host::Event& out, host::Millis deadline) override;
    bool poll_event(host::Event& out) override;
    host::Millis now_ms() override;
    std::int64_t unix_time() override;
    void sleep_ms(host::Millis ms) override;

    gfx::Rect screen() override;
    gfx::Rect work_area() override;
    int dpi() override;
    int scale() override { return scale_; }

    bool play_sound(const host::PcmSound& sound) override;

    std::string clipboard_text() override;
    void set_clipboard_text(std::string_view text) override;

private:
    struct Window {
        // Made when first shown, where the layer has placed it by then: moving and sizing
        // a window that exists costs round trips that SDL waits for.
        SDL_Window* sdl = nullptr;
        host::WindowSpec spec;            // title and place until then
        std::optional<gfx::Surface> icon; // set before it exists
        bool show_pending = false;        // shown, mapped at its first present
        bool focus_pending = false;       // given the focus before it was mapped
        host::WindowId owner = 0;
        bool popup = false;
        host::ShowState state = host::ShowState::Hidden;
        // The SDL window surface is new (first present, resize): copy everything once.
        bool copy_all = true;
        // Our pixels go to the X window as they are, or to the Wayland compositor in shared
        // memory, rather than through an SDL window surface (asked at the first present).
        enum class Path { Unknown, Direct, Shared, Sdl } path = Path::Unknown;
        // On the Shared path; also the memory of the layer's surface, which may outlive the
        // window: closed when the window goes.
        std::shared_ptr<wayland::WindowBuffers> buffers;
        // A menu under Wayland: where it drops from, and while it is open as a popup of our
        // own (menus.cpp), its surface and the menu it opened over (0: over its owner).
        std::optional<host::MenuAnchor> anchor;
        wl_surface* menu_surface = nullptr;
        host::WindowId menu_parent = 0;
        bool expose_pending = false; // moved by the compositor before its first picture
        // Positions the layer asked for that the window system has not confirmed
        // yet: their confirmations are not moves by the user.
        std::vector<gfx::Point> own_moves;
    };

    static constexpr Uint32 kButtons = SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK;

    Window* find(host::WindowId id);
    // Our id for an SDL window's, 0 when it is not (or no longer) ours.
    host::WindowId id_of(Uint32 sdl_id) const;
    // Makes the native window of one not shown yet; false when SDL cannot.
    bool realize(host::WindowId id, Window& w);
    // Maps a window shown before its first present; false when it has no native window.
    bool show_pending(host::WindowId id, Window& w);
    void show_native(Window& w, host::ShowState state);
    // The window's presenting path, and what it needs (present.cpp).
    Window::Path choose_path(Window& w);
    // The window the desktop is to keep this one above: its owner, else the full-screen
    // backdrop it stands in front of; 0 for none (windows.cpp).
    host::WindowId parent_of(host::WindowId id, const Window& w) const;
    // Under Wayland, once a window is shown: its parent, and its fixed size (windows.cpp).
    void relate_shown(host::WindowId id, Window& w);
    // SDL's window coordinates from logical pixels and back.
    int to_sdl(int v) const { return v * unit_; }
    int from_sdl(int v) const { return v >= 0 ? v / unit_ : -((-v + unit_ - 1) / unit_); }
    gfx::Point from_sdl(int x, int y) const { return {from_sdl(x), from_sdl(y)}; }
    gfx::Rect from_sdl(const SDL_Rect& r) const;
    int physical_dpi();
    int wayland_output_scale();
    // Menus as Wayland popups (menus.cpp). present_menu is false for a menu to be shown as a
    // window of its own instead (the compositor makes no popups).
    bool present_menu(host::WindowId id, Window& w, gfx::Surface& surface);
    bool open_menu(host::WindowId id, Window& w);
    void close_menu(host::WindowId id);
    // Closes the menus open over an owner's window (all of them for 0).
    void close_menus_of(host::WindowId owner);
    bool menu_event(host::Event& out);
    // Destroys an SDL window, or hides it until no mouse button is held (windows.cpp).
    void retire(SDL_Window* sdl);
    void destroy_retired();
    // False when the SDL event means nothing to the layer.
    bool translate(const SDL_Event& e, host::Event& out);
    bool translate_window_event(const SDL_WindowEvent& e, host::Event& out);
    void enable_caption_drag(SDL_Window* window);
    static void apply_icon(SDL_Window* window, const gfx::Surface& icon);
    static SDL_HitTestResult hit_test(SDL_Window* window, const SDL_Point* point, void* self);
    // Game pads (gamepad.cpp): started once a window shows the program's first frame and
    // a pad is connected (looked for once a second until then: a look at the device
    // folder's inode), with the desktop's typematic delay and rate.
    void look_for_pads();
    // When to look again (kNoDeadline: pads started, or nothing shown yet).
    host::Millis next_pad_look() const
    {
        return pads_.started() || next_pad_look_ == 0 ? host::kNoDeadline : next_pad_look_;
    }
    static constexpr host::Millis kPadLookInterval = 1000;

    std::map<host::WindowId, Window> windows_;
    std::map<Uint32, host::WindowId> ids_; // SDL's window ids to ours
    host::WindowId next_id_ = 1;
    std::vector<SDL_Window*> retired_; // hidden, destroyed once the buttons are up
    std::function<bool(host::WindowId, gfx::Point)> is_caption_;
    int dpi_ = 0; // the screen's own
    int scale_ = 1;
    int unit_ = 1;                      // SDL coordinate units per logical pixel: the scale under X11, 1 under Wayland
    bool wayland_ = false;              // SDL's Wayland driver
    std::unique_ptr<wayland::Shm> shm_; // made for the first window on the Shared path
    std::unique_ptr<wayland::Popups> popups_; // made for the first menu under Wayland
    bool popups_tried_ = false;
    std::unique_ptr<wayland::Selection> selection_; // made with the first window under Wayland
    bool selection_tried_ = false;
    Uint32 popup_wake_ = 0; // SDL's event type for a report of theirs
    // Asking costs a round trip to the X server; the answer holds until events are read again.
    std::optional<gfx::Rect> work_area_;
    SoundPlayer sound_;
    Pads pads_;
    PadPresence pad_presence_;
    host::Millis next_pad_look_ = 0;
};

} // namespace sdlhost
