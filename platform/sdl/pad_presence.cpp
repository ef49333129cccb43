// Each input device's key capabilities are a bitmap printed as hexadecimal words of the
// kernel's long, the highest first. Joysticks and pads have buttons from BTN_JOYSTICK
// (0x120) to BTN_THUMBR (0x13e); keyboards and mice have none of them.
#include "sdl/pad_presence.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace sdlhost {

namespace {

constexpr int kFirstPadButton = 0x120;
constexpr int kLastPadButton = 0x13f;
constexpr int kWordBits = int(sizeof(long) * 8);

bool has_pad_buttons(const std::string& key_capabilities)
{
    std::istringstream in(key_capabilities);
    std::vector<unsigned long long> words;
    std::string word;
    while (in >> word) words.push_back(std::strtoull(word.c_str(), nullptr, 16));
    for (int bit = kFirstPadButton; bit <= kLastPadButton; ++bit) {
        const std::size_t index = std::size_t(bit / kWordBits); // counted from the last word printed
        if (index < words.size() && (words[words.size() - 1 - index] >> (bit % kWordBits)) & 1) return true;
    }
    return false;
}

} // namespace

bool pad_device_present(const std::string& input_class)
{
    DIR* dir = opendir(input_class.c_str());
    if (!dir) return false;
    bool found = false;
    while (dirent* entry = readdir(dir)) {
        if (std::string(entry->d_name).rfind("event", 0) != 0) continue;
        std::ifstream file(input_class + "/" + entry->d_name + "/device/capabilities/key");
        std::string line;
        if (std::getline(file, line) && has_pad_buttons(line)) {
            found = true;
            break;
        }
    }
    closedir(dir);
    return found;
}

bool PadPresence::present()
{
    struct stat folder {};
    const bool exists = stat(devices_.c_str(), &folder) == 0;
    if (looked_ &&
        (!exists || (folder.st_mtim.tv_sec == changed_.tv_sec && folder.st_mtim.tv_nsec == changed_.tv_nsec)))
        return false;
    looked_ = true;
    if (exists) changed_ = folder.st_mtim;
    return pad_device_present(input_class_);
}

namespace {

// Reads what is there; false when the device is gone or failed.
bool drain(int fd)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) continue;
        return n < 0 && (errno == EAGAIN || errno == EINTR);
    }
}

} // namespace

bool PadWatch::watch(const std::string& path, std::function<void()> input)
{
    stop();
    const int device = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (device < 0) return false;
    stop_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stop_ < 0) {
        close(device);
        return false;
    }
    thread_ = std::thread([device, stop = stop_, input = std::move(input)] {
        pollfd fds[2] = {{device, POLLIN, 0}, {stop, POLLIN, 0}};
        for (;;) {
            if (poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            if (fds[1].revents) break;
            const bool alive = !(fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) && drain(device);
            input();
            if (!alive) break;
        }
        close(device);
    });
    return true;
}

void PadWatch::stop()
{
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        if (write(stop_, &one, sizeof one) < 0) {} // the thread's poll sees it either way
        thread_.join();
    }
    if (stop_ >= 0) close(stop_);
    stop_ = -1;
}

} // namespace sdlhost
