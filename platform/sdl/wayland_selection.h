#pragma once
// The clipboard offered under Wayland by a data source of our own, on SDL's connection.
// SDL 2.26 offers it under the serial of the last key that typed text, so a copy made with
// Ctrl+C or Ctrl+Insert after another program took the clipboard names an older serial than
// that program's, and the compositor ignores it. Our own seat's keyboard and pointer give
// the serial of the newest key or button instead. Every object is on the default queue,
// which SDL dispatches as it reads its events; the handlers make no SDL calls.
#include <cstdint>
#include <memory>
#include <string>

struct wl_data_device;
struct wl_data_device_manager;
struct wl_data_source;
struct wl_display;
struct wl_keyboard;
struct wl_pointer;
struct wl_registry;
struct wl_seat;

namespace sdlhost::wayland {

class Selection {
public:
    // Nothing when the compositor has no data device manager or no seat.
    static std::unique_ptr<Selection> open(wl_display* display);
    ~Selection();
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    // Offers the text as the clipboard's content; false before any key or button was seen.
    bool offer(const std::string& text);
    // The text offered, while the clipboard is still ours; nullptr once another took it.
    const std::string* owned() const { return source_ ? &text_ : nullptr; }

private:
    explicit Selection(wl_display* display) : display_(display) {}
    friend struct SelectionHandlers;
    wl_display* display_;
    wl_registry* registry_ = nullptr;
    wl_data_device_manager* manager_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    wl_pointer* pointer_ = nullptr;
    wl_data_device* device_ = nullptr;
    wl_data_source* source_ = nullptr;
    std::string text_;
    std::uint32_t serial_ = 0;
    bool have_serial_ = false;
};

} // namespace sdlhost::wayland
