// Where libX11 is told to keep its compiled compose tables.
#include "sdl/compose_cache.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(ComposeCache, AFolderInTheUsersCacheUnlessTheyChoseOneOrMayNotHaveIt)
{
    // A fresh home under the test's temp folder, so no .compose-cache left from an earlier run
    // changes the cases.
    const fs::path home = fs::path(::testing::TempDir()) / "compose-cache-home";
    fs::remove_all(home);
    fs::create_directories(home);
    const std::string h = home.string();
    // Each case pairs a context with the expected folder: a relative cache home falls back to the
    // home's .cache, while a chosen folder, a false first flag, or a missing or relative home give
    // an empty answer.
    const struct {
        sdlhost::ComposeCacheContext context;
        std::string folder;
    } cases[] = {
        {{true, nullptr, nullptr, h.c_str()}, h + "/.cache/win32-layer/compose"},
        {{true, "", "/var/tmp/cache", h.c_str()}, "/var/tmp/cache/win32-layer/compose"},
        {{true, nullptr, "relative/cache", h.c_str()}, h + "/.cache/win32-layer/compose"},
        {{true, "/elsewhere", nullptr, h.c_str()}, ""}, // the user's choice
        {{false, nullptr, nullptr, h.c_str()}, ""},     // root, or set-id: libX11 keeps none
        {{true, nullptr, nullptr, nullptr}, ""},
        {{true, nullptr, nullptr, "relative"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sdlhost::compose_cache_folder(c.context), c.folder)
            << (c.context.chosen ? c.context.chosen : "-") << " "
            << (c.context.cache_home ? c.context.cache_home : "-");

    // Once libX11's own folder exists in the home, the first case's context gives no folder
    // either.
    fs::create_directories(home / ".compose-cache"); // libX11's own, used without being named
    EXPECT_EQ(sdlhost::compose_cache_folder({true, nullptr, nullptr, h.c_str()}), "");
    fs::remove_all(home);
}

} // namespace
