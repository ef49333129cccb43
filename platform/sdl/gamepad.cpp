#include "sdl/gamepad.h"

#include "sdl/sdl_host_impl.h"
#include "sdl/wayland.h"
#include "sdl/x11.h"

#include <algorithm>
#include <utility>

namespace sdlhost {

namespace {

host::PadButton button_of(Uint8 sdl_button)
{
    switch (sdl_button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return host::PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return host::PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return host::PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return host::PadButton::Right;
    case SDL_CONTROLLER_BUTTON_A: return host::PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return host::PadButton::B;
    case SDL_CONTROLLER_BUTTON_START: return host::PadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return host::PadButton::Back;
    default: return host::PadButton::None;
    }
}

bool is_direction(host::PadButton b)
{
    return b == host::PadButton::Up || b == host::PadButton::Down || b == host::PadButton::Left ||
           b == host::PadButton::Right;
}

} // namespace

Pads::~Pads() { stop(); }

void Pads::stop()
{
    watch_.stop();
    if (playing_) SDL_GameControllerClose(playing_);
    playing_ = nullptr;
    playing_id_ = -1;
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

void Pads::start()
{
    if (started_) return;
    started_ = true;
    // Which window hears a pad is decided here, by the keyboard focus; SDL's own rule
    // would also drop the releases of buttons held while the focus moved.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // With pads read at every wait, SDL 2.26 wakes the program every millisecond to read
    // them (2.6 % of a core measured); they are read when they have input instead.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return; // no pads then; the keyboard still plays
    wake_ = SDL_RegisterEvents(1);
    SDL_GameControllerUpdate(); // the pads connected now arrive as connections
}

void Pads::set_repeat(host::Millis delay, host::Millis interval)
{
    delay_ = std::max<host::Millis>(delay, 1);
    interval_ = std::max<host::Millis>(interval, 0);
}

bool Pads::handle(const SDL_Event& e, unsigned modifiers, host::Millis now)
{
    if (wake_ != 0 && wake_ != Uint32(-1) && e.type == wake_) {
        SDL_GameControllerUpdate(); // its events come with the next look at SDL's queue
        return true;
    }
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        if (!playing_) open_first();
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (playing_ && e.cdevice.which == playing_id_) {
            close_playing(now, modifiers);
            open_first();
        }
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        if (!playing_ || e.cbutton.which != playing_id_) return true;
        const host::PadButton b = button_of(e.cbutton.button);
        if (b == host::PadButton::None) return true;
        const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        const bool was = held(b);
        (is_direction(b) ? dpad_ : buttons_)[int(b)] = down;
        if (held(b) != was) press(b, down, now, modifiers);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION:
        if (!playing_ || e.caxis.which != playing_id_) return true;
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            stick(e.caxis.value, host::PadButton::Left, host::PadButton::Right, now, modifiers);
        else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            stick(e.caxis.value, host::PadButton::Up, host::PadButton::Down, now, modifiers);
        return true;
    case SDL_CONTROLLERDEVICEREMAPPED:
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
    case SDL_JOYAXISMOTION:
    case SDL_JOYBALLMOTION:
    case SDL_JOYHATMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_JOYBATTERYUPDATED: return true; // the game controller events say it all
    default: return false;
    }
}

void Pads::open_first()
{
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        if (SDL_GameController* pad = SDL_GameControllerOpen(i)) {
            playing_ = pad;
            playing_id_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            watch_playing(i);
            return;
        }
    }
}

void Pads::watch_playing(int device_index)
{
    watch_.stop();
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(playing_);
    const char* path = SDL_JoystickPath(joystick);
    const Uint32 wake = wake_;
    const bool watched = path && wake != 0 && wake != Uint32(-1) && watch_.watch(path, [wake] {
        SDL_Event e{};
        e.type = wake;
        SDL_PushEvent(&e); // thread-safe: it wakes the wait
    });
    // A pad made by the program itself has nothing to read; any other pad that cannot be
    // watched is read at every wait, as SDL does on its own.
    const bool polled = !watched && !SDL_JoystickIsVirtual(device_index);
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, polled ? "1" : "0");
}

void Pads::close_playing(host::Millis now, unsigned modifiers)
{
    watch_.stop();
    for (int b = 1; b < kButtons; ++b) {
        const auto button = host::PadButton(b);
        if (!held(button)) continue;
        dpad_[b] = stick_[b] = buttons_[b] = false;
        press(button, false, now, modifiers);
    }
    SDL_GameControllerClose(playing_);
    playing_ = nullptr;
    playing_id_ = -1;
}

void Pads::stick(int axis_value, host::PadButton low, host::PadButton high, host::Millis now, unsigned modifiers)
{
    // A stick swung across the middle lets one direction go before it presses the other.
    for (bool releasing : {true, false}) {
        for (host::PadButton b : {low, high}) {
            const int out = b == low ? -axis_value : axis_value; // how far towards this direction
            const bool was_stick = stick_[int(b)];
            const bool now_stick = was_stick ? out > kReleaseAt : out >= kPressAt;
            if (now_stick == was_stick || now_stick == releasing) continue;
            const bool was = held(b);
            stick_[int(b)] = now_stick;
            if (held(b) != was) press(b, now_stick, now, modifiers);
        }
    }
}

void Pads::press(host::PadButton b, bool down, host::Millis now, unsigned modifiers)
{
    if (down) {
        pressed_in_[int(b)] = focus_;
        if (focus_) queue(host::EventType::PadDown, b, false, modifiers);
        if (is_direction(b) && interval_ > 0) {
            repeating_ = b;
            repeat_due_ = now + delay_;
        }
        return;
    }
    if (repeating_ == b) {
        repeating_ = host::PadButton::None;
        repeat_due_ = host::kNoDeadline;
    }
    const host::WindowId window = std::exchange(pressed_in_[int(b)], 0);
    if (!window) return;
    queue(host::EventType::PadUp, b, false, modifiers);
    queued_.back().window = window;
}

void Pads::queue(host::EventType type, host::PadButton b, bool repeat, unsigned modifiers)
{
    host::Event e;
    e.type = type;
    e.window = focus_;
    e.pad = b;
    e.repeat = repeat;
    e.modifiers = modifiers;
    queued_.push_back(std::move(e));
}

bool Pads::next(host::Event& out, host::Millis now, unsigned modifiers)
{
    if (started_ && now >= update_due_) {
        // Pads that came or went: SDL finds them when it reads the pads.
        update_due_ = now + kUpdateInterval;
        SDL_GameControllerUpdate();
    }
    if (queued_.empty() && repeating_ != host::PadButton::None && now >= repeat_due_) {
        // Repeats go to the window that has the focus now, as a held key's do; a late
        // wake-up sends one, not a burst (the layer folds waiting repeats anyway).
        repeat_due_ += interval_;
        if (repeat_due_ <= now) repeat_due_ = now + interval_;
        if (focus_) {
            queue(host::EventType::PadDown, repeating_, true, modifiers);
            if (!pressed_in_[int(repeating_)]) pressed_in_[int(repeating_)] = focus_;
        }
    }
    if (queued_.empty()) return false;
    out = std::move(queued_.front());
    queued_.pop_front();
    return true;
}

host::Millis Pads::next_due() const
{
    if (!queued_.empty()) return 0;
    const host::Millis repeat = repeating_ == host::PadButton::None ? host::kNoDeadline : repeat_due_;
    return started_ ? std::min(repeat, update_due_) : repeat;
}

void SdlHost::look_for_pads()
{
    if (pads_.started()) return;
    const host::Millis now = now_ms();
    if (now < next_pad_look_) return;
    for (auto& [id, w] : windows_) {
        if (!w.sdl || w.state != host::ShowState::Normal || w.copy_all) continue; // not on the screen yet
        next_pad_look_ = now + kPadLookInterval;
        // A pad SDL already knows of (its joystick support started by someone) counts too.
        if (!SDL_WasInit(SDL_INIT_JOYSTICK) && !pad_presence_.present()) return;
        int delay = 0, interval = 0;
        const bool told = wayland_ ? wayland::key_repeat(delay, interval) : x11::key_repeat(w.sdl, delay, interval);
        if (told) pads_.set_repeat(delay, interval);
        pads_.start();
        return;
    }
}

} // namespace sdlhost
