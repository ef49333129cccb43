/*
 * Keeps the test host's state in memory and moves its clock only through advance. Windows are
 * records in a map under ids counted up from 1; destroying one only marks it, so its last
 * presented pixels stay readable. Events wait in a deque sorted by due time. wait_event hands out
 * a due event first, else runs one idle action, else jumps the clock to the next event or the
 * deadline, and stalls when it has neither. present copies only the damaged rectangles, and
 * play_sound records the sound and costs its duration in virtual time.
 */
#include "host/headless.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace host {

HeadlessHost::HeadlessHost() = default;

// ---- Windows ----------------------------------------------------------------------------

WindowId HeadlessHost::create_window(const WindowSpec& spec)
{
    // Ids are never reused, so 0 always means no window.
    WindowId id = next_id_++;
    WindowRecord& r = windows_[id];
    r.spec = spec;
    return id;
}

void HeadlessHost::destroy_window(WindowId id)
{
    auto it = windows_.find(id);
    if (it == windows_.end()) return;
    // The record stays in the map for the test to inspect; live_windows leaves it out.
    it->second.destroyed = true;
    it->second.state = ShowState::Hidden;
    if (focused_ == id) focused_ = 0;
}

void HeadlessHost::move_window(WindowId id, const gfx::Rect& outer)
{
    auto it = windows_.find(id);
    if (it != windows_.end()) it->second.spec.outer = outer;
}

void HeadlessHost::show_window(WindowId id, ShowState state)
{
    auto it = windows_.find(id);
    if (it != windows_.end()) it->second.state = state;
}

void HeadlessHost::set_title(WindowId id, std::string_view title)
{
    auto it = windows_.find(id);
    if (it != windows_.end()) it->second.spec.title = std::string(title);
}

// Only the fact that an icon was set is kept, not its pixels.
void HeadlessHost::set_icon(WindowId id, const gfx::Surface&)
{
    auto it = windows_.find(id);
    if (it != windows_.end()) it->second.has_icon = true;
}

void HeadlessHost::set_full_screen(WindowId id, bool full_screen)
{
    auto it = windows_.find(id);
    if (it != windows_.end()) it->second.spec.full_screen = full_screen;
}

// Set even for an unknown or destroyed id.
void HeadlessHost::focus_window(WindowId id) { focused_ = id; }

void HeadlessHost::set_menu_anchor(WindowId id, const MenuAnchor& anchor)
{
    if (auto it = windows_.find(id); it != windows_.end()) it->second.menu_anchor = anchor;
}

void HeadlessHost::present(WindowId id, gfx::Surface& surface)
{
    auto it = windows_.find(id);
    if (it == windows_.end()) return;
    gfx::Surface& shown = it->second.pixels;
    // A size change replaces the shown copy with the whole surface; otherwise only the damaged
    // rows and columns are copied into it.
    if (shown.width() != surface.width() || shown.height() != surface.height()) {
        shown = surface;
    } else {
        for (const gfx::Rect& r : surface.damaged().rects())
            for (int y = r.top; y < r.bottom; ++y)
                std::copy(surface.row(y) + r.left, surface.row(y) + r.right, shown.row(y) + r.left);
    }
    // Both damages are cleared, so the next present copies only what changed after this one.
    shown.clear_damage();
    surface.clear_damage();
    ++it->second.presents;
}

void HeadlessHost::set_caption_test(std::function<bool(WindowId, gfx::Point)> is_caption)
{
    caption_test_ = std::move(is_caption);
}

const HeadlessHost::WindowRecord* HeadlessHost::window(WindowId id) const
{
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

std::vector<WindowId> HeadlessHost::live_windows() const
{
    std::vector<WindowId> ids;
    for (const auto& [id, r] : windows_)
        if (!r.destroyed) ids.push_back(id);
    return ids;
}

// ---- Events and time --------------------------------------------------------------------

void HeadlessHost::push_at(Millis when, Event e)
{
    // Inserts before the first event due later, so events due at the same time keep their push
    // order: with dues 5, 5, 9, a new one at 5 lands before the 9.
    auto pos = std::find_if(events_.begin(), events_.end(), [&](const Timed& t) { return t.due > when; });
    events_.insert(pos, Timed{when, std::move(e)});
}

void HeadlessHost::push(Event e) { push_at(now_, std::move(e)); }

void HeadlessHost::key_down(KeyCode key, unsigned modifiers, bool repeat)
{
    Event e;
    e.type = EventType::KeyDown;
    e.key = key;
    e.modifiers = modifiers;
    e.repeat = repeat;
    push(std::move(e));
}

void HeadlessHost::key_up(KeyCode key, unsigned modifiers)
{
    Event e;
    e.type = EventType::KeyUp;
    e.key = key;
    e.modifiers = modifiers;
    push(std::move(e));
}

void HeadlessHost::pad_down(PadButton button, bool repeat)
{
    Event e;
    e.type = EventType::PadDown;
    // Pad events go to the window focused when they are pushed; key and text events carry no
    // window.
    e.window = focused_;
    e.pad = button;
    e.repeat = repeat;
    push(std::move(e));
}

void HeadlessHost::pad_up(PadButton button)
{
    Event e;
    e.type = EventType::PadUp;
    e.window = focused_;
    e.pad = button;
    push(std::move(e));
}

void HeadlessHost::text(std::string_view utf8)
{
    Event e;
    e.type = EventType::Text;
    e.text = std::string(utf8);
    push(std::move(e));
}

namespace {

Event mouse_event(EventType type, WindowId window, gfx::Point pos)
{
    Event e;
    e.type = type;
    e.window = window;
    e.pos = pos;
    return e;
}

} // namespace

void HeadlessHost::mouse_move(WindowId window, gfx::Point pos, unsigned buttons)
{
    Event e = mouse_event(EventType::MouseMove, window, pos);
    e.buttons = buttons;
    push(std::move(e));
}

void HeadlessHost::mouse_down(WindowId window, gfx::Point pos, int button)
{
    Event e = mouse_event(EventType::MouseDown, window, pos);
    e.button = button;
    push(std::move(e));
}

void HeadlessHost::mouse_up(WindowId window, gfx::Point pos, int button)
{
    Event e = mouse_event(EventType::MouseUp, window, pos);
    e.button = button;
    push(std::move(e));
}

void HeadlessHost::window_event(EventType type, WindowId window)
{
    Event e;
    e.type = type;
    e.window = window;
    push(std::move(e));
}

void HeadlessHost::window_moved(WindowId window, gfx::Point top_left)
{
    auto it = windows_.find(window);
    if (it != windows_.end()) {
        gfx::Rect& outer = it->second.spec.outer;
        // Keeps the window's size and moves its top left corner.
        outer = gfx::Rect::from_size(top_left.x, top_left.y, outer.width(), outer.height());
    }
    Event e;
    e.type = EventType::Moved;
    e.window = window;
    e.pos = top_left;
    push(std::move(e));
}

bool HeadlessHost::has_pending_events() const { return !events_.empty(); }

bool HeadlessHost::pop_ready(Event& out)
{
    // The front is the earliest due; if it is not due yet, nothing is ready.
    if (events_.empty() || events_.front().due > now_) return false;
    out = std::move(events_.front().event);
    events_.pop_front();
    return true;
}

bool HeadlessHost::poll_event(Event& out) { return pop_ready(out); }

void HeadlessHost::stall(const char* why)
{
    // A handler that returns does not prevent the abort.
    if (stall_) stall_(why);
    std::fprintf(stderr, "headless host: %s (virtual time %lld ms)\n", why, static_cast<long long>(now_));
    std::abort();
}

void HeadlessHost::advance(Millis ms)
{
    // A zero or negative step is ignored, so the clock never goes back.
    if (ms <= 0) return;
    // The default limit is 10 hours of virtual time.
    if (now_ + ms > time_limit_) stall("the virtual clock would pass its limit");
    now_ += ms;
}

void HeadlessHost::sleep_ms(Millis ms) { advance(ms); }

bool HeadlessHost::wait_event(Event& out, Millis deadline)
{
    for (;;) {
        if (pop_ready(out)) return true;
        if (!idle_.empty()) {
            auto action = std::move(idle_.front());
            idle_.pop_front();
            action();
            // One action per wait, even one that injects nothing: the loop handles
            // (and paints) what it did before the next one runs.
            return pop_ready(out);
        }
        // With an event due at 500 and a deadline of 300, the clock goes to 300 and the wait
        // returns false; with no deadline it goes to 500 and the next pass pops the event.
        Millis next_event = events_.empty() ? kNoDeadline : events_.front().due;
        bool event_first = next_event != kNoDeadline && (deadline == kNoDeadline || next_event <= deadline);
        Millis target = event_first ? next_event : deadline;
        if (target == kNoDeadline) stall("waiting for an event that can never come");
        // A deadline already past moves nothing, and the wait returns false at once.
        if (target > now_) advance(target - now_);
        if (!event_first) return false;
    }
}

bool HeadlessHost::play_sound(const PcmSound& sound)
{
    // Returns without recording the sound or spending time.
    if (!sound_available_) return false;
    PlayedSound p;
    p.at = now_;
    p.rate = sound.rate;
    p.channels = sound.channels;
    p.bits = sound.bits;
    p.data.assign(sound.data.begin(), sound.data.end());
    p.duration = sound.duration_ms();
    sounds_.push_back(std::move(p));
    // The sound plays synchronously, so the clock moves by its length: 11025 bytes of 8-bit mono
    // at 22050 Hz take 500 ms. This can stall at the time limit.
    advance(sounds_.back().duration);
    return true;
}

} // namespace host
