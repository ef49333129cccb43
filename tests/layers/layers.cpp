// The layers of the tree, by folder, and which headers count as public or testing.
#include "layers.h"

#include <array>
#include <utility>

namespace {

// A text shorter than the prefix compares unequal and gives false; an empty prefix matches every
// text.
bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// One row of the layer table: a folder prefix ending in a slash, its program (empty outside glint
// and halvik) and its rank.
struct Folder {
    const char* prefix;
    const char* program;
    int rank;
};

// Longer prefixes before shorter ones of the same folder.
constexpr Folder kFolders[] = {
    {"platform/leak_check/", "", 0},
    {"platform/gfx/", "", 0},
    {"platform/text/", "", 1},
    {"platform/host/", "", 1},
    {"platform/sdl/", "", 2},
    {"tools/", "", 2},
    {"platform/win32/", "", 3},
    {"platform/forms/", "", 4},
    {"glint/engine/", "glint", 10},
    {"glint/resources/", "glint", 10},
    {"glint/stores/", "glint", 11},
    {"glint/presentation/", "glint", 12},
    {"glint/settings/", "glint", 13},
    {"glint/keeper/", "glint", 13},
    {"glint/shell/", "glint", 14},
    {"glint/", "glint", 14},
    {"halvik/forms/", "halvik", 10},
    {"halvik/items/", "halvik", 11},
    {"halvik/record/", "halvik", 12},
    {"halvik/flow/", "halvik", 13},
    {"halvik/", "halvik", 14},
    {"tests/", "", 20},
    {"fuzz/", "", 20},
    {"bench/", "", 20},
};

} // namespace

Layer LayerOf(const std::string& path)
{
    // The first matching prefix wins, so "glint/engine/rules.cpp" is glint/engine at rank 10, not
    // glint at 14; the trailing slash is cut off to make the name.
    for (const Folder& f : kFolders) {
        if (StartsWith(path, f.prefix)) {
            std::string name = f.prefix;
            name.pop_back();
            return {name, f.program, f.rank};
        }
    }
    // A path under no listed folder gets no name and no program, and rank 20, level with the
    // tests.
    return {"", "", 20};
}

bool IsTestCode(const std::string& path)
{
    // A tests, bench or probe folder nested anywhere, as in "glint/stores/tests/x.cpp", counts as
    // test code too.
    for (const char* part : {"/tests/", "/bench/", "/probe/"})
        if (path.find(part) != std::string::npos) return true;
    return StartsWith(path, "tests/") || StartsWith(path, "fuzz/") || StartsWith(path, "bench/");
}

bool IsTestingHeader(const std::string& path)
{
    return (path.find("/tests/") != std::string::npos && EndsWith(path, ".h")) || EndsWith(path, "testing.h") ||
           path == "platform/host/headless.h";
}

bool IsPublicHeader(const std::string& path)
{
    // Only the Win32-shaped API and the SDL host have private headers; a header in any other
    // folder is public.
    if (StartsWith(path, "platform/win32/")) return StartsWith(path, "platform/win32/include/");
    if (StartsWith(path, "platform/sdl/")) return path == "platform/sdl/sdl_host.h";
    return true;
}

bool MayUseSdlHost(const std::string& path)
{
    return path == "glint/shell/main.cpp" || path == "halvik/main.cpp" || StartsWith(path, "tests/demos/") ||
           StartsWith(path, "tests/probe/") || StartsWith(path, "bench/") || StartsWith(path, "platform/sdl/");
}
