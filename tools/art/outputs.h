#pragma once
// What a generator run writes: the generated sources for the build, previews for people.
#include "art/image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct ToolArgs {
    std::string source_dir;  // --source DIR: <ns>.h and <ns>.cpp
    std::string preview_dir; // --preview DIR: PNG pictures (and the sound as a WAV file)
    std::string icons_dir;   // --icons DIR: the program's icon for the desktop, <n>x<n>.png
    bool ok = false;
};

// The sizes of the desktop's icon theme, in pixels.
inline constexpr int kDesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// Where --icons puts the icon of one size: DIR/<size>x<size>.png.
std::string icon_file(const std::string& dir, int size);
ToolArgs parse_tool_args(int argc, char** argv);
void print_usage(const char* tool);

// A PNG of the picture; a picture with alpha is shown over a grey checkerboard.
bool write_preview_png(const Pixels& p, const std::string& path);
// The picture as it is, with its alpha channel when it has one.
bool write_png(const Pixels& p, const std::string& path);
bool write_file(const std::vector<std::uint8_t>& bytes, const std::string& path);

} // namespace art
