/*
 * Argument handling and file output shared by the generator tools: parse_tool_args picks and
 * creates the target directories, and each writer returns a bool so a run can attempt every file
 * and report failure at the end.
 */
#include "art/outputs.h"

#include "gfx/png.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace art {

// Each flag takes one value; an unknown word or a flag without a value stops parsing with ok still
// false. A repeated flag keeps its last value.
ToolArgs parse_tool_args(int argc, char** argv)
{
    ToolArgs args;
    for (int i = 1; i < argc; ++i) {
        bool has_value = i + 1 < argc;
        if (std::strcmp(argv[i], "--source") == 0 && has_value)
            args.source_dir = argv[++i];
        else if (std::strcmp(argv[i], "--preview") == 0 && has_value)
            args.preview_dir = argv[++i];
        else if (std::strcmp(argv[i], "--icons") == 0 && has_value)
            args.icons_dir = argv[++i];
        else
            return args;
    }
    args.ok = !args.source_dir.empty() || !args.preview_dir.empty() || !args.icons_dir.empty();
    // Creation errors land in ec; a directory that could not be made shows up later as a failed
    // write.
    std::error_code ec;
    for (const std::string& dir : {args.source_dir, args.preview_dir, args.icons_dir})
        if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    return args;
}

void print_usage(const char* tool)
{
    std::fprintf(stderr, "usage: %s [--source DIR] [--preview DIR] [--icons DIR]\n", tool);
}

bool write_preview_png(const Pixels& p, const std::string& path)
{
    gfx::Surface s(p.width, p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            std::size_t i = std::size_t(y) * std::size_t(p.width) + std::size_t(x);
            std::uint32_t c = p.rgb[i];
            if (!p.alpha.empty()) {
                // Alpha pictures are shown over 4-pixel grey checks; per channel (fg * a + back *
                // (255 - a) + 127) / 255, e.g. fg 255 at a = 128 over 144 gives 51055 / 255 = 200.
                std::uint32_t bg = ((x / 4 + y / 4) % 2) ? 0xc8c8c8 : 0x909090;
                unsigned a = p.alpha[i];
                std::uint32_t out = 0;
                for (int shift = 0; shift < 24; shift += 8) {
                    unsigned fg = (c >> shift) & 255, back = (bg >> shift) & 255;
                    out |= ((fg * a + back * (255 - a) + 127) / 255) << shift;
                }
                c = out;
            }
            s.set(x, y, c);
        }
    return gfx::write_png(s, path);
}

std::string icon_file(const std::string& dir, int size)
{
    return dir + "/" + std::to_string(size) + "x" + std::to_string(size) + ".png";
}

bool write_png(const Pixels& p, const std::string& path)
{
    gfx::Surface s(p.width, p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) s.set(x, y, p.rgb[std::size_t(y) * std::size_t(p.width) + std::size_t(x)]);
    // The alpha data is passed only when the picture has it.
    return gfx::write_png(s, path, p.alpha.empty() ? nullptr : p.alpha.data());
}

bool write_file(const std::vector<std::uint8_t>& bytes, const std::string& path)
{
    // trunc replaces an old file; a failed open or write leaves the stream failed, so the result
    // is false.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(f.flush());
}

} // namespace art
