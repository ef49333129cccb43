#pragma once
// Whether a game pad is connected, asked of the kernel's input devices without starting
// SDL's game controller support, which costs memory (half a megabyte) and time that a
// program played without a pad should not pay.
#include <string>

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

} // namespace sdlhost
