/*
 * Keeps the clipboard on a Wayland connection through its own data device. Its own keyboard and
 * pointer only record the serial of the newest key or button event. offer() uses that serial to
 * make a new wl_data_source the selection and keeps the text, which send() writes to any client
 * that asks. cancelled() destroys each source once replaced and clears source_ when it was the
 * current one, which owned() reads. open() needs two round trips, one for the globals and one for
 * the seat's capabilities; offers from others are destroyed unread.
 */
#include "sdl/wayland_selection.h"

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

namespace sdlhost::wayland {

namespace {

// Writes all of the text, or gives up when the reader takes none for a second or has gone.
// A reader that closed its end must not end the program with SIGPIPE.
void write_all(int fd, const std::string& text)
{
    // SIGPIPE is blocked only in this thread, so a write to a closed pipe returns EPIPE instead of
    // raising the signal.
    sigset_t pipe_signal, old;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &old);
    // Non-blocking, so a reader that stops reading stalls the handler for at most the poll
    // timeout, not forever.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    std::size_t done = 0;
    bool broken = false;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n > 0) {
            // Partial writes move the start forward until the whole text is written.
            done += std::size_t(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            pollfd p{fd, POLLOUT, 0};
            // A second with no room, or a poll error, ends the transfer and leaves the text cut
            // short.
            if (poll(&p, 1, 1000) <= 0) break;
        } else {
            broken = n < 0 && errno == EPIPE;
            break;
        }
    }
    if (broken) {
        timespec none{};
        sigtimedwait(&pipe_signal, nullptr, &none); // the one it raised, while blocked
    }
    // The caller's signal mask is restored whatever the outcome.
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

} // namespace

// Static callbacks for the listener tables, made a friend so they can set Selection's private
// members.
struct SelectionHandlers {
    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
    {
        auto* s = static_cast<Selection*>(data);
        // Capped at version 3, the newest the six-entry source table covers.
        if (std::strcmp(interface, wl_data_device_manager_interface.name) == 0 && !s->manager_) {
            s->manager_ = static_cast<wl_data_device_manager*>(
                wl_registry_bind(registry, name, &wl_data_device_manager_interface, std::min<uint32_t>(version, 3)));
        } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !s->seat_) {
            // Capped at 5 for the same reason as in the popups: the pointer table stops after
            // axis_discrete.
            s->seat_ = static_cast<wl_seat*>(
                wl_registry_bind(registry, name, &wl_seat_interface, std::min<uint32_t>(version, 5)));
            wl_seat_add_listener(s->seat_, &seat_listener, s);
        }
    }
    static void global_remove(void*, wl_registry*, uint32_t) {}
    static constexpr wl_registry_listener registry_listener{&global, &global_remove};

    static void capabilities(void* data, wl_seat* seat, uint32_t caps)
    {
        auto* s = static_cast<Selection*>(data);
        // The keyboard and pointer are made and destroyed independently as their capabilities come
        // and go.
        const bool keys = caps & WL_SEAT_CAPABILITY_KEYBOARD;
        if (keys && !s->keyboard_) {
            s->keyboard_ = wl_seat_get_keyboard(seat);
            wl_keyboard_add_listener(s->keyboard_, &keyboard_listener, s);
        } else if (!keys && s->keyboard_) {
            wl_keyboard_destroy(s->keyboard_);
            s->keyboard_ = nullptr;
        }
        const bool pointer = caps & WL_SEAT_CAPABILITY_POINTER;
        if (pointer && !s->pointer_) {
            s->pointer_ = wl_seat_get_pointer(seat);
            wl_pointer_add_listener(s->pointer_, &pointer_listener, s);
        } else if (!pointer && s->pointer_) {
            wl_pointer_destroy(s->pointer_);
            s->pointer_ = nullptr;
        }
    }
    static void seat_name(void*, wl_seat*, const char*) {}
    static constexpr wl_seat_listener seat_listener{&capabilities, &seat_name};

    // Keeps the newest serial from any key or button, pressed or released.
    static void saw(void* data, uint32_t serial)
    {
        auto* s = static_cast<Selection*>(data);
        s->serial_ = serial;
        s->have_serial_ = true;
    }

    // The keymap descriptor belongs to the client once received; it is closed unread.
    static void keymap(void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) { close(fd); }
    static void key_enter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
    static void key_leave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
    // SDL's own keyboard on the same seat still gets these events; this one only records the
    // serial.
    static void key(void* data, wl_keyboard*, uint32_t serial, uint32_t, uint32_t, uint32_t) { saw(data, serial); }
    static void modifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
    static void repeat_info(void*, wl_keyboard*, int32_t, int32_t) {}
    static constexpr wl_keyboard_listener keyboard_listener{&keymap, &key_enter, &key_leave,
                                                            &key,    &modifiers, &repeat_info};

    static void enter(void*, wl_pointer*, uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t) {}
    static void leave(void*, wl_pointer*, uint32_t, wl_surface*) {}
    static void motion(void*, wl_pointer*, uint32_t, wl_fixed_t, wl_fixed_t) {}
    static void button(void* data, wl_pointer*, uint32_t serial, uint32_t, uint32_t, uint32_t) { saw(data, serial); }
    static void axis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
    static void frame(void*, wl_pointer*) {}
    static void axis_source(void*, wl_pointer*, uint32_t) {}
    static void axis_stop(void*, wl_pointer*, uint32_t, uint32_t) {}
    static void axis_discrete(void*, wl_pointer*, uint32_t, int32_t) {}
    static constexpr wl_pointer_listener pointer_listener{&enter, &leave,       &motion,    &button,        &axis,
                                                          &frame, &axis_source, &axis_stop, &axis_discrete, nullptr};

    // Offers made to us (our own included) are of no use here: SDL reads the clipboard.
    static void data_offer(void*, wl_data_device*, wl_data_offer*) {}
    static void drag_enter(void*, wl_data_device*, uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t, wl_data_offer* offer)
    {
        // The offer proxy was created at data_offer; it is destroyed here because it is never
        // read.
        if (offer) wl_data_offer_destroy(offer);
    }
    static void drag_leave(void*, wl_data_device*) {}
    static void drag_motion(void*, wl_data_device*, uint32_t, wl_fixed_t, wl_fixed_t) {}
    static void drop(void*, wl_data_device*) {}
    static void selection(void*, wl_data_device*, wl_data_offer* offer)
    {
        // A null offer means the clipboard was cleared; otherwise the offer is destroyed unread.
        if (offer) wl_data_offer_destroy(offer);
    }
    static constexpr wl_data_device_listener device_listener{&data_offer,  &drag_enter, &drag_leave,
                                                             &drag_motion, &drop,       &selection};

    static void target(void*, wl_data_source*, const char*) {}
    // Every MIME type gets the same UTF-8 bytes. The call runs during dispatch and can block for
    // up to a second per stall.
    static void send(void* data, wl_data_source*, const char*, int32_t fd)
    {
        write_all(fd, static_cast<Selection*>(data)->text_);
        // The descriptor is ours to close; the reader sees end of file.
        close(fd);
    }
    static void cancelled(void* data, wl_data_source* source)
    {
        auto* s = static_cast<Selection*>(data);
        // A source replaced by our own later offer also ends here. source_ already points to the
        // newer one then, so the comparison leaves it set.
        wl_data_source_destroy(source);
        if (s->source_ == source) s->source_ = nullptr; // another program's now
    }
    static void dnd_drop_performed(void*, wl_data_source*) {}
    static void dnd_finished(void*, wl_data_source*) {}
    static void action(void*, wl_data_source*, uint32_t) {}
    static constexpr wl_data_source_listener source_listener{&target,       &send,  &cancelled, &dnd_drop_performed,
                                                             &dnd_finished, &action};
};

std::unique_ptr<Selection> Selection::open(wl_display* display)
{
    std::unique_ptr<Selection> s(new Selection(display));
    s->registry_ = wl_display_get_registry(display);
    wl_registry_add_listener(s->registry_, &SelectionHandlers::registry_listener, s.get());
    wl_display_roundtrip(display); // the globals
    // Without a manager or seat, the returned nullptr destroys whatever was bound.
    if (!s->manager_ || !s->seat_) return nullptr;
    wl_display_roundtrip(display); // the seat's capabilities
    // One data device for this seat, used both to set the selection and to receive offers.
    s->device_ = wl_data_device_manager_get_data_device(s->manager_, s->seat_);
    wl_data_device_add_listener(s->device_, &SelectionHandlers::device_listener, s.get());
    return s;
}

Selection::~Selection()
{
    // Destroying the current source means the offered clipboard does not outlive this object.
    if (source_) {
        wl_data_source_destroy(source_);
    }
    if (device_) wl_data_device_destroy(device_);
    if (keyboard_) wl_keyboard_destroy(keyboard_);
    if (pointer_) wl_pointer_destroy(pointer_);
    if (seat_) wl_seat_destroy(seat_);
    if (manager_) wl_data_device_manager_destroy(manager_);
    if (registry_) wl_registry_destroy(registry_);
    wl_display_flush(display_);
}

bool Selection::offer(const std::string& text)
{
    // The compositor needs the serial of a recent input event, so nothing is offered before one
    // has been seen.
    if (!have_serial_) return false;
    // A fresh source each time; the previous one is destroyed when its cancelled event arrives.
    wl_data_source* source = wl_data_device_manager_create_data_source(manager_);
    wl_data_source_add_listener(source, &SelectionHandlers::source_listener, this);
    // Three names for the same UTF-8 text.
    for (const char* type : {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain"})
        wl_data_source_offer(source, type);
    wl_data_device_set_selection(device_, source, serial_);
    // The one replaced is told `cancelled` and destroyed there.
    source_ = source;
    text_ = text;
    // Sends the requests now rather than waiting for SDL's next dispatch.
    wl_display_flush(display_);
    return true;
}

} // namespace sdlhost::wayland
