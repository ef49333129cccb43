// A game's machine-wide store under the games folder: the game holds no group at all;
// its keeper, installed set-group-id games, gives the group up at start and holds it only
// around the work in the store, which nothing from the environment moves.
#include "win32api/games_store.h"
#include "win32api/registry.h"
#include "win32api/store_lock.h"
#include "win32/registry/games_store.h"
#include "win32/registry/roots.h"
#include "fake_group_ids.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace win32::registry;

namespace {

constexpr gid_t kUser = 1000, kGames = 60;
constexpr const char* kKey = "Software\\Prism Stacks 1.0\\Scores\\classic";

LSTATUS Write(HKEY root, const char* key, const std::string& text)
{
    HKEY handle;
    LSTATUS s = RegCreateKeyExA(root, key, 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr);
    if (s != ERROR_SUCCESS) return s;
    s = RegSetValueExA(handle, "", 0, REG_NONE, reinterpret_cast<const BYTE*>(text.data()), DWORD(text.size()));
    RegCloseKey(handle);
    return s;
}

std::string Read(HKEY root, const char* key)
{
    HKEY handle;
    if (RegOpenKeyExA(root, key, 0, KEY_READ, &handle) != ERROR_SUCCESS) return "(no key)";
    char buffer[64] = {};
    DWORD size = sizeof buffer;
    LSTATUS s = RegQueryValueExA(handle, "", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(handle);
    return s == ERROR_SUCCESS ? std::string(buffer, size) : "(no value)";
}

fs::path ValueFile(const fs::path& root) { return root / "Software/Prism Stacks 1.0/Scores/classic/@.REG_NONE"; }

class GamesStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "games-store-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        tmp = pattern;
        games = tmp / "games";
        store = games / "glint";
        fs::create_directories(store);
        fs::create_directories(tmp / "user");
        ResetGamesStoreForTesting(games);
        // What a user may set: none of it may move the machine-wide store.
        setenv("WIN32_REGISTRY_HKCU", (tmp / "user").c_str(), 1);
        setenv("WIN32_REGISTRY_HKLM", (tmp / "moved").c_str(), 1);
        setenv("XDG_DATA_HOME", (tmp / "data").c_str(), 1);
    }
    void TearDown() override
    {
        ResetGamesStoreForTesting(kMachineGamesFolder);
        for (const char* v : {"WIN32_REGISTRY_HKCU", "WIN32_REGISTRY_HKLM", "XDG_DATA_HOME"}) unsetenv(v);
        fs::remove_all(tmp);
    }

    fs::path tmp, games, store;
};

} // namespace

TEST_F(GamesStore, TheGameGivesTheGroupUpForGoodTheKeeperKeepsItSaved)
{
    struct Case {
        const char* what;
        bool keeper;
        gid_t real, effective;
        bool refuse;
        bool result, set_group_id;
        gid_t effective_after, saved_after;
    };
    const Case cases[] = {
        {"the game, set-group-id", false, kUser, kGames, false, true, false, kUser, kUser},
        {"the game, an ordinary start", false, kUser, kUser, false, true, false, kUser, kUser},
        {"the game, the system refuses", false, kUser, kGames, true, false, false, kGames, kGames},
        {"the keeper, set-group-id", true, kUser, kGames, false, true, true, kUser, kGames},
        {"the keeper, an ordinary start", true, kUser, kUser, false, true, false, kUser, kUser},
        {"the keeper, the system refuses", true, kUser, kGames, true, false, false, kGames, kGames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGamesStoreForTesting(games);
        FakeGroupIds ids(c.real, c.effective);
        ids.refuse_changes = c.refuse;
        const auto start = c.keeper ? win32::KeepGamesStore : win32::UseGamesStore;
        EXPECT_EQ(start("glint"), c.result);
        EXPECT_EQ(RunsSetGroupId(), c.set_group_id);
        EXPECT_EQ(ids.effective(), c.effective_after);
        EXPECT_EQ(ids.saved(), c.saved_after);
        // Asked again, it stays as it is.
        if (c.result) {
            EXPECT_TRUE(start("glint"));
            EXPECT_EQ(ids.effective(), c.effective_after);
            EXPECT_EQ(ids.saved(), c.saved_after);
        }
        // The keeper's last step: nothing of the group is left.
        if (c.result) {
            EXPECT_TRUE(win32::DropGamesGroup());
            EXPECT_EQ(ids.saved(), c.real);
            EXPECT_FALSE(RunsSetGroupId());
        }
    }
    EXPECT_FALSE(win32::UseGamesStore("../elsewhere"));
    EXPECT_FALSE(win32::KeepGamesStore(""));
}

TEST_F(GamesStore, TheKeeperWorksInTheStoreWithTheGroupAndHasNoUserKeys)
{
    FakeGroupIds ids(kUser, kGames);
    ASSERT_TRUE(win32::KeepGamesStore("glint"));
    ids.GroupOnly(store);

    EXPECT_EQ(Write(HKEY_LOCAL_MACHINE, kKey, "shared"), ERROR_SUCCESS);
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kKey), "shared");
    EXPECT_EQ(Write(HKEY_CURRENT_USER, "Software\\Prism Stacks 1.0", "mine"), ERROR_INVALID_HANDLE);
    EXPECT_TRUE(fs::is_empty(tmp / "user"));
    {
        // A read-merge-write keeps the group from the lock to the end.
        win32::StoreLock lock(HKEY_LOCAL_MACHINE);
        EXPECT_TRUE(ids.Held());
        EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kKey), "shared");
        EXPECT_EQ(Write(HKEY_LOCAL_MACHINE, kKey, "merged"), ERROR_SUCCESS);
        EXPECT_TRUE(ids.Held());
    }
    EXPECT_FALSE(ids.Held());
    EXPECT_EQ(ids.saved(), kGames);
    EXPECT_GT(ids.raises, 0);
    EXPECT_EQ(RegDeleteTreeA(HKEY_LOCAL_MACHINE, "Software"), ERROR_SUCCESS);
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kKey), "(no key)");
    // The variables moved nothing: no other folder was made.
    EXPECT_FALSE(fs::exists(tmp / "moved"));
    EXPECT_FALSE(fs::exists(tmp / "data"));
}

TEST_F(GamesStore, WithoutItsFolderTheKeeperHasNoStore)
{
    FakeGroupIds ids(kUser, kGames);
    ASSERT_TRUE(win32::KeepGamesStore("glint"));
    fs::remove(store);
    EXPECT_EQ(RootFolder(Root::LocalMachine), fs::path());
    EXPECT_EQ(Write(HKEY_LOCAL_MACHINE, kKey, "mine"), ERROR_INVALID_HANDLE);
    win32::StoreLock lock(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(lock.status(), ERROR_FILE_NOT_FOUND);
    // Not the user's own folder instead, and not a plain file in the folder's place.
    EXPECT_FALSE(fs::exists(tmp / "data"));
    EXPECT_FALSE(fs::exists(store));
    std::ofstream(store) << "x";
    EXPECT_EQ(RootFolder(Root::LocalMachine), fs::path());
}

TEST_F(GamesStore, WhatTheGroupMakesIsSharedWithTheGroupAlone)
{
    FakeGroupIds ids(kUser, kGames);
    ASSERT_TRUE(win32::KeepGamesStore("glint"));
    for (mode_t user_umask : {mode_t(077), mode_t(000)}) {
        SCOPED_TRACE(user_umask);
        fs::remove_all(store / "Software");
        ::umask(user_umask);
        ASSERT_EQ(Write(HKEY_LOCAL_MACHINE, kKey, "shared"), ERROR_SUCCESS);
        struct stat file {
        }, folder{};
        ASSERT_EQ(::stat(ValueFile(store).c_str(), &file), 0);
        ASSERT_EQ(::stat(ValueFile(store).parent_path().c_str(), &folder), 0);
        EXPECT_EQ(file.st_mode & 07777, 0660u);
        EXPECT_EQ(folder.st_mode & 0777, 0770u);
        EXPECT_EQ(::umask(user_umask), user_umask); // the user's own again
    }
    ::umask(022);
}

TEST_F(GamesStore, TheGameUsesTheFolderOnlyWhereItsUserMayWrite)
{
    // The game: the variables move the store as before, and the program's folder under
    // the games folder takes the place of the shared registry folder; it is used when it
    // is there, never made.
    FakeGroupIds ids(kUser, kGames);
    ASSERT_TRUE(win32::UseGamesStore("glint"));
    EXPECT_EQ(ids.saved(), kUser);
    EXPECT_EQ(RootFolder(Root::LocalMachine), tmp / "moved");
    unsetenv("WIN32_REGISTRY_HKLM");
    EXPECT_EQ(RootFolder(Root::LocalMachine), store);
    ::umask(022);
    EXPECT_EQ(Write(HKEY_LOCAL_MACHINE, kKey, "shared"), ERROR_SUCCESS);
    EXPECT_EQ(ids.raises, 0);
    // Still shared with the group (say, root writing into the package's folder).
    struct stat file {};
    ASSERT_EQ(::stat(ValueFile(store).c_str(), &file), 0);
    EXPECT_EQ(file.st_mode & 07777, 0660u);
    fs::remove_all(store);
    EXPECT_EQ(RootFolder(Root::LocalMachine), tmp / "data/win32-registry");
}

TEST_F(GamesStore, EndsWhenTheGroupCannotBeGivenUpAgain)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            FakeGroupIds ids(kUser, kGames);
            if (!win32::KeepGamesStore("glint")) std::exit(0);
            ids.refuse_lowering = true;
            Read(HKEY_LOCAL_MACHINE, kKey);
            std::exit(0);
        },
        "cannot give up the games group");
}
