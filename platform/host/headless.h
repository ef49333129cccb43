#pragma once
// The headless host: no display at all. Time is virtual (it moves only when the
// layer sleeps or waits for a deadline), the screen is whatever the test says,
// input is injected by the test, and presented pixels and played sounds are kept
// for the test to read. A wait with nothing left to wait for is a test error and
// is reported loudly instead of hanging.
#include "host/host.h"

#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace host {

class HeadlessHost : public Host {
public:
    struct WindowRecord {
        WindowSpec spec; // outer, title and full_screen follow their calls
        ShowState state = ShowState::Hidden;
        gfx::Surface pixels; // what has been presented so far
        int presents = 0;
        bool destroyed = false;
        bool has_icon = false;
        std::optional<MenuAnchor> menu_anchor; // a menu's, as the layer gave it
    };

    struct PlayedSound {
        Millis at = 0; // virtual time when it started
        int rate = 0, channels = 0, bits = 0;
        std::vector<std::uint8_t> data;
        Millis duration = 0;
    };

    HeadlessHost();

    // ---- Host -------------------------------------------------------------------------
    WindowId create_window(const WindowSpec& spec) override;
    void destroy_window(WindowId id) override;
    void move_window(WindowId id, const gfx::Rect& outer) override;
    void show_window(WindowId id, ShowState state) override;
    void set_title(WindowId id, std::string_view title) override;
    void set_icon(WindowId id, const gfx::Surface& icon) override;
    void set_full_screen(WindowId id, bool full_screen) override;
    void focus_window(WindowId id) override;
    void set_menu_anchor(WindowId id, const MenuAnchor& anchor) override;
    void present(WindowId id, gfx::Surface& surface) override;
    void set_caption_test(std::function<bool(WindowId, gfx::Point)> is_caption) override;

    bool wait_event(Event& out, Millis deadline) override;
    bool poll_event(Event& out) override;
    Millis now_ms() override { return now_; }
    std::int64_t unix_time() override { return unix_base_ + now_ / 1000; }
    void sleep_ms(Millis ms) override;

    gfx::Rect screen() override { return screen_; }
    gfx::Rect work_area() override { return work_area_; }
    int dpi() override { return dpi_; }
    int scale() override { return scale_; }

    bool play_sound(const PcmSound& sound) override;

    // The clipboard is the host's own, in memory: a test puts text there as another
    // program would, and reads what was copied.
    std::string clipboard_text() override { return clipboard_; }
    void set_clipboard_text(std::string_view text) override { clipboard_ = std::string(text); }

    // ---- Set by the test ----------------------------------------------------------------
    void set_screen(const gfx::Rect& r) { screen_ = r; } // the work area is not changed
    void set_work_area(const gfx::Rect& r) { work_area_ = r; }
    void set_dpi(int dpi) { dpi_ = dpi; }
    // Windows created from now on get surfaces this many times finer.
    void set_scale(int scale) { scale_ = scale < 1 ? 1 : scale; }
    void set_unix_time(std::int64_t seconds_now) { unix_base_ = seconds_now - now_ / 1000; }
    void set_sound_available(bool yes) { sound_available_ = yes; }
    // The virtual clock never passes this point; a wait that would is reported as a stall.
    void set_time_limit(Millis at) { time_limit_ = at; }
    void advance(Millis ms);

    // Input. Events pushed now are ready at once; events pushed "at" a time become
    // ready when the clock reaches it (during a Sleep, a timer wait, ...).
    void push(Event e);
    void push_at(Millis when, Event e);
    void key_down(KeyCode key, unsigned modifiers = 0, bool repeat = false);
    void key_up(KeyCode key, unsigned modifiers = 0);
    void text(std::string_view utf8);
    void mouse_move(WindowId window, gfx::Point pos, unsigned buttons = 0);
    void mouse_down(WindowId window, gfx::Point pos, int button = 1);
    void mouse_up(WindowId window, gfx::Point pos, int button = 1);
    // A game pad's button, to the focused window as the real host sends it.
    void pad_down(PadButton button, bool repeat = false);
    void pad_up(PadButton button);
    void window_event(EventType type, WindowId window);      // Close, Minimized, Restored, FocusIn, ...
    void window_moved(WindowId window, gfx::Point top_left); // the user dragged it there
    bool has_pending_events() const;

    // Something to do the next time the layer waits with no event ready, in order,
    // one per wait: "the user answers the dialog when it shows".
    void when_idle(std::function<void()> action) { idle_.push_back(std::move(action)); }
    std::size_t idle_actions_left() const { return idle_.size(); }
    // Replaces the default report (message and abort) of a wait that can never end.
    void on_stall(std::function<void(const char* why)> handler) { stall_ = std::move(handler); }

    // ---- Read by the test ---------------------------------------------------------------
    const WindowRecord* window(WindowId id) const;
    std::vector<WindowId> live_windows() const;
    WindowId focused() const { return focused_; }
    bool is_caption(WindowId id, gfx::Point pos) const { return caption_test_ && caption_test_(id, pos); }
    const std::vector<PlayedSound>& sounds() const { return sounds_; }

private:
    struct Timed {
        Millis due;
        Event event;
    };
    bool pop_ready(Event& out);
    void stall(const char* why);

    Millis now_ = 0;
    std::int64_t unix_base_ = 1'700'000'000;
    Millis time_limit_ = 10LL * 3600 * 1000;
    gfx::Rect screen_{0, 0, 1024, 768};
    gfx::Rect work_area_{0, 0, 1024, 768};
    int dpi_ = 96;
    int scale_ = 1;
    bool sound_available_ = true;
    std::string clipboard_;

    std::deque<Timed> events_; // ordered by due time, then by push order
    std::deque<std::function<void()>> idle_;
    std::function<void(const char*)> stall_;
    std::function<bool(WindowId, gfx::Point)> caption_test_;

    std::map<WindowId, WindowRecord> windows_;
    WindowId next_id_ = 1;
    WindowId focused_ = 0;
    std::vector<PlayedSound> sounds_;
};

} // namespace host
