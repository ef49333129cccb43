// Where the two registry roots live: the user's configuration folder and the games folder.
#include "win32/registry/roots.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

using namespace win32::registry;
namespace fs = std::filesystem;

namespace {

// Stands in for the process environment; `get` returns a lookup that reads `vars` at call time
// through `this`, so later changes are seen and the FakeEnv must outlive the lookup.
struct FakeEnv {
    std::map<std::string, std::string> vars;
    GetEnv get() const
    {
        return [this](const char* name) -> std::optional<std::string> {
            auto it = vars.find(name);
            if (it == vars.end()) return std::nullopt;
            return it->second;
        };
    }
};

class RootsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "roots-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, which is why a writable string is passed.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        tmp = pattern;
        env.vars["HOME"] = (tmp / "home").string();
    }
    void TearDown() override { fs::remove_all(tmp); }
    fs::path tmp;
    FakeEnv env;
};

} // namespace

TEST_F(RootsTest, CurrentUserFollowsXdgConfigHome)
{
    // With only HOME set, the user root goes under HOME's `.config`; a relative XDG_CONFIG_HOME is
    // ignored, an absolute one is used, and WIN32_REGISTRY_HKCU wins over both.
    EXPECT_EQ(RootFolder(Root::CurrentUser, env.get(), tmp), tmp / "home/.config/win32-registry");
    env.vars["XDG_CONFIG_HOME"] = "relative/ignored";
    EXPECT_EQ(RootFolder(Root::CurrentUser, env.get(), tmp), tmp / "home/.config/win32-registry");
    env.vars["XDG_CONFIG_HOME"] = "/cfg";
    EXPECT_EQ(RootFolder(Root::CurrentUser, env.get(), tmp), fs::path("/cfg/win32-registry"));
    env.vars["WIN32_REGISTRY_HKCU"] = "/elsewhere";
    EXPECT_EQ(RootFolder(Root::CurrentUser, env.get(), tmp), fs::path("/elsewhere"));
    env.vars["WIN32_REGISTRY_HKCU"] = "relative";
    // A relative override is taken from the current directory, not from HOME.
    EXPECT_EQ(RootFolder(Root::CurrentUser, env.get(), tmp), fs::current_path() / "relative");
}

TEST_F(RootsTest, LocalMachineUsesTheGamesFolderWhenWritable)
{
    fs::create_directory(tmp / "games");
    // An existing games folder holds the machine root in a subfolder, unless WIN32_REGISTRY_HKLM
    // names another place.
    EXPECT_EQ(RootFolder(Root::LocalMachine, env.get(), tmp / "games"), tmp / "games/win32-registry");
    env.vars["WIN32_REGISTRY_HKLM"] = "/moved";
    EXPECT_EQ(RootFolder(Root::LocalMachine, env.get(), tmp / "games"), fs::path("/moved"));
}

TEST_F(RootsTest, LocalMachineFallsBackToThePerUserDataFolder)
{
    // No games folder at all, and one that is a plain file (cannot hold ours).
    EXPECT_EQ(RootFolder(Root::LocalMachine, env.get(), tmp / "none"), tmp / "home/.local/share/win32-registry");
    // A plain file in place of the games folder cannot hold the root, so the root goes to
    // XDG_DATA_HOME.
    std::ofstream(tmp / "file") << "x";
    env.vars["XDG_DATA_HOME"] = (tmp / "data").string();
    EXPECT_EQ(RootFolder(Root::LocalMachine, env.get(), tmp / "file"), tmp / "data/win32-registry");
}
