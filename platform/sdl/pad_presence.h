#pragma once
// Whether a game pad is connected, asked of the kernel's input devices without starting
// SDL's game controller support, which costs memory (half a megabyte) and time that a
// program played without a pad should not pay.
#include <functional>
#include <string>
#include <thread>

#include <ctime>

namespace sdlhost {

// True when a device under `input_class` (the kernel's input class folder in sysfs) has
// the buttons of a joystick or game pad.
bool pad_device_present(const std::string& input_class = "/sys/class/input");

// Looks for a pad again only when the device folder changed (a device came or went):
// a look reads a file per input device, a check of the folder one inode.
class PadPresence {
public:
    explicit PadPresence(std::string devices = "/dev/input", std::string input_class = "/sys/class/input")
        : devices_(std::move(devices)), input_class_(std::move(input_class))
    {
    }
    bool present();

private:
    std::string devices_, input_class_;
    bool looked_ = false;
    timespec changed_{};
};

// Watches a pad's device file from a thread of its own and calls `input` (on that thread)
// whenever something can be read from it, so that the event wait sleeps until the pad
// has news instead of reading it every millisecond. What it reads it throws away: the
// file is opened anew, and its reader (SDL) has its own copy of every event. A device
// that goes away is told once more, then no longer watched.
class PadWatch {
public:
    PadWatch() = default;
    ~PadWatch() { stop(); }
    PadWatch(const PadWatch&) = delete;
    PadWatch& operator=(const PadWatch&) = delete;

    // False when the file cannot be opened for reading (nothing is watched then).
    bool watch(const std::string& path, std::function<void()> input);
    void stop();
    bool watching() const { return thread_.joinable(); }

private:
    std::thread thread_;
    int stop_ = -1; // an eventfd: the thread ends when it is written
};

} // namespace sdlhost
