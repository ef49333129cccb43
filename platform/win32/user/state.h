#pragma once
// The window system's process-wide state, in one place so that tests can drop it
// all between cases.
#include "win32/user/window.h"

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <unordered_map>

namespace win32::user {

// First handle value handed out; the desktop window has the one below it.
constexpr std::uintptr_t kFirstHandle = 0x10002;
constexpr std::uintptr_t kDesktopHandle = 0x10000;
inline HWND DesktopHandle() { return reinterpret_cast<HWND>(kDesktopHandle); }

// Mouse input as the host reported it. Which window gets it, and as which message,
// is decided when it is retrieved: a capture taken or released while handling the
// messages before it (a click's press and release arrive together) applies to it.
struct MouseInput {
    host::EventType type{}; // MouseDown, MouseUp, MouseMove or MouseLeave
    host::WindowId window = 0;
    gfx::Point screen;
    int button = 0;
    unsigned buttons = 0; // MK_LBUTTON | MK_RBUTTON | MK_MBUTTON held after the event
    host::Millis time = 0;
};

// A message waiting in the queue, with what the layer knows about it beyond MSG.
struct Queued {
    MSG msg{};
    std::string text;       // key-down: the characters the keyboard layout made for it
    unsigned modifiers = 0; // input messages: host::Modifier bits at the time of the event
    bool input = false;
    LPARAM extra = 0;                // what GetMessageExtraInfo tells of it: kPadKeyInfo for a pad's keys
    std::optional<MouseInput> mouse; // mouse input not routed yet: msg holds only time and point
};

struct Timer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    host::Millis interval = 0;
    host::Millis due = 0; // absolute, on the host's monotonic clock
    TIMERPROC proc = nullptr;
};

struct Click {
    HWND hwnd = nullptr;
    UINT message = 0;
    host::Millis time = 0;
    POINT pt{};
};

struct State {
    std::unordered_map<HWND, std::unique_ptr<Window>> windows;
    std::vector<HWND> toplevels; // z-order, topmost first
    std::vector<std::shared_ptr<WindowClass>> classes;
    std::uintptr_t next_handle = kFirstHandle;
    ATOM next_atom = 0xC000;

    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    // The active window lost the system's keyboard focus; it is deactivated once the
    // host's events at hand are read, unless the focus came to one of ours meanwhile.
    HWND focus_left = nullptr;

    std::deque<Queued> queue;
    bool quit_posted = false;
    int quit_code = 0;
    bool fold_text_pending = false; // a repeat was folded: its text event is swallowed
    MSG last_msg{};                 // the last message retrieved, for TranslateMessage
    std::string last_text;
    LPARAM last_extra = 0;

    std::array<BYTE, 256> keys{};       // as of the last message retrieved: 0x80 held, 0x01 toggled
    std::array<BYTE, 256> async_keys{}; // as of the last host event
    unsigned mouse_buttons = 0;         // MK_LBUTTON | MK_RBUTTON | MK_MBUTTON
    POINT cursor{};
    host::WindowId pointer_in = 0; // the host window the pointer is over (0: none of ours)
    HWND leave_tracked = nullptr;  // TrackMouseEvent(TME_LEAVE): told when the pointer leaves it
    Click last_click;
    bool alt_alone = false;        // Alt went down and nothing else since: its release opens the menu bar
    std::array<int, 9> pad_keys{}; // per host::PadButton held down: the key it went down as

    std::vector<Timer> timers;
    UINT_PTR next_thread_timer = 0x7000;

    std::unordered_map<std::uintptr_t, std::vector<ACCEL>> accelerators;
    std::uintptr_t next_accelerator = 0x50000;

    std::map<int, int> metrics; // set by tests
    DWORD last_error = 0;

    host::Host* wired_host = nullptr; // the host our caption test is installed in
    std::uint64_t generation = 1;
};

State& S();
// Forgets every window, class, message, timer and setting, without calling any window procedure.
void ResetState();

// The host, told once about the layer's caption test.
host::Host& Host();

} // namespace win32::user
