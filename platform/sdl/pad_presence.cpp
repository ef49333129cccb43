// Each input device's key capabilities are a bitmap printed as hexadecimal words of the
// kernel's long, the highest first. Joysticks and pads have buttons from BTN_JOYSTICK
// (0x120) to BTN_THUMBR (0x13e); keyboards and mice have none of them.
#include "sdl/pad_presence.h"

#include <dirent.h>
#include <sys/stat.h>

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

} // namespace sdlhost
