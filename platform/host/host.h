#pragma once
// The host: what the layer needs from the machine it runs on. Native windows
// (each one a rectangle of our own pixels; the layer draws frames, captions and
// menus itself), input events, a monotonic clock, the screen and sound.
// Two hosts implement it: the headless one (tests, virtual clock) and SDL2.
#include "gfx/geometry.h"
#include "gfx/surface.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace host {

using WindowId = std::uint32_t; // 0 is no window
using Millis = std::int64_t;
constexpr Millis kNoDeadline = -1;

// Key codes use the classic virtual-key numbering (Left 37, Return 13, 'A' 65, ...).
using KeyCode = int;

enum Modifier : unsigned { kShift = 1, kCtrl = 2, kAlt = 4 };

enum class ShowState { Hidden, Normal, Minimized };

// The buttons of a game pad that the layer understands: the directions (D-pad or stick),
// the two face buttons A and B, Start and Back (Select).
enum class PadButton { None, Up, Down, Left, Right, A, B, Start, Back };

struct WindowSpec {
    std::string title;       // UTF-8
    gfx::Rect outer;         // screen rectangle of the whole window, frame included
    bool in_taskbar = true;  // false for backdrops, dialogs, tool windows
    WindowId owner = 0;      // stays above its owner (dialogs)
    bool popup_menu = false; // a menu drop-down: no focus of its own
    // Covers the whole screen without a frame (a backdrop): desktops show it full screen,
    // and the program's other windows stay in front of it.
    bool full_screen = false;
};

// Where a menu drops from, for window systems that place menus themselves (Wayland): the
// screen rectangle of its title on the bar, or of its item in the menu it opens beside. The
// system may put it on the other side of that rectangle, or slide it along, near the edges of
// the screen; the host then reports where it went (EventType::Moved).
struct MenuAnchor {
    gfx::Rect rect;
    bool beside = false; // opens from the rectangle's top right, else from its bottom left
    gfx::Point offset;   // from that corner to the menu's top left
};

enum class EventType {
    KeyDown,   // key, modifiers, repeat
    KeyUp,     // key, modifiers
    Text,      // text (UTF-8), from the keyboard layout / input method
    MouseDown, // window, pos (window coordinates), button (1 left, 2 middle, 3 right)
    MouseUp,
    MouseMove,  // window, pos, buttons held (bit 0 left)
    MouseLeave, // window: the pointer left it
    Close,      // window: the system asks to close it (close box, Alt+F4 of the system)
    Minimized,  // window: the system minimised it
    Restored,   // window: the system restored it
    Moved,      // window: the system moved it (the user dragged its caption); pos is its new
                // outer top left corner in screen coordinates
    FocusIn,    // window got the keyboard focus from the system
    FocusOut,
    Exposed, // window needs its pixels again
    Quit,    // the process is asked to end (SIGTERM, session end)
    PadDown, // window (the one with the keyboard focus), pad, modifiers, repeat: a pad's button
             // pressed, or a held direction repeating at the desktop's typematic delay and rate
    PadUp,   // window, pad, modifiers
};

struct Event {
    EventType type{};
    WindowId window = 0;
    KeyCode key = 0;
    unsigned modifiers = 0;
    bool repeat = false;
    std::string text;
    gfx::Point pos;
    int button = 0;
    unsigned buttons = 0;
    PadButton pad = PadButton::None;
};

// A PCM sound to play: 8-bit unsigned or 16-bit signed little-endian samples.
struct PcmSound {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::span<const std::uint8_t> data;
    Millis duration_ms() const
    {
        int frame = channels * (bits / 8);
        return (rate > 0 && frame > 0) ? Millis(data.size() / std::size_t(frame)) * 1000 / rate : 0;
    }
};

class Host {
public:
    virtual ~Host() = default;

    // Windows.
    virtual WindowId create_window(const WindowSpec& spec) = 0;
    virtual void destroy_window(WindowId id) = 0;
    virtual void move_window(WindowId id, const gfx::Rect& outer) = 0;
    virtual void show_window(WindowId id, ShowState state) = 0;
    virtual void set_title(WindowId id, std::string_view title) = 0;
    virtual void set_icon(WindowId id, const gfx::Surface& icon) = 0;
    virtual void set_full_screen(WindowId id, bool full_screen) = 0; // see WindowSpec::full_screen
    virtual void focus_window(WindowId id) = 0;                      // raise it and give it the keyboard
    // Before a menu window is shown; hosts that place it where the layer says ignore it.
    virtual void set_menu_anchor(WindowId, const MenuAnchor&) {}
    // The window's pixels changed: copy surface.damaged() to the screen and clear it. The
    // surface is scale() times the window's outer size each way.
    virtual void present(WindowId id, gfx::Surface& surface) = 0;
    // The layer says which points of a window are its caption (dragging there moves the window).
    virtual void set_caption_test(std::function<bool(WindowId, gfx::Point)> is_caption) = 0;

    // Events and time. wait_event blocks until an event or the deadline (absolute,
    // on now_ms's clock; kNoDeadline waits for an event). Returns false at the deadline,
    // or earlier when something else woke it (the headless host's idle actions).
    virtual bool wait_event(Event& out, Millis deadline) = 0;
    virtual bool poll_event(Event& out) = 0;
    virtual Millis now_ms() = 0;          // monotonic
    virtual std::int64_t unix_time() = 0; // calendar time, seconds
    virtual void sleep_ms(Millis ms) = 0;

    // Screen. Every figure of the host is in logical pixels: a dense screen is shown as one
    // of `scale` times fewer pixels each way (and dots per inch), and windows' surfaces have
    // `scale` times more, so what is drawn is sharp at the screen's own density. Mouse
    // positions, window rectangles and the caption test are logical too.
    virtual gfx::Rect screen() = 0;
    virtual gfx::Rect work_area() = 0;
    virtual int dpi() = 0;
    virtual int scale() { return 1; } // whole device pixels per logical pixel, each way

    // Sound: plays synchronously, returns once it has been heard; false at once
    // when nothing can be played.
    virtual bool play_sound(const PcmSound& sound) = 0;

    // The desktop's clipboard, shared with other programs: UTF-8 text, "" when it holds
    // no text.
    virtual std::string clipboard_text() = 0;
    virtual void set_clipboard_text(std::string_view text) = 0;
};

// The one host of the process.
Host& current();
void install(std::unique_ptr<Host> host);
bool installed();

} // namespace host
