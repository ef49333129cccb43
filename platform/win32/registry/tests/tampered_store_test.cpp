// A store that someone else has been at: links where key folders or values should be,
// and what killed writers left behind.
#include "win32api/registry.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kTableKey = "Software\\Prism Stacks 1.0\\Scores\\classic";
// The same key as a folder below a root: backslashes become folder separators.
constexpr const char* kTableFolder = "Software/Prism Stacks 1.0/Scores/classic";

using Bytes = std::vector<BYTE>;

// Always under the current-user root and always REG_NONE, the only type these tests need.
LSTATUS Set(const char* path, const char* value, const Bytes& data)
{
    HKEY key;
    LSTATUS s = RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    if (s != ERROR_SUCCESS) return s;
    s = RegSetValueExA(key, value, 0, REG_NONE, data.data(), DWORD(data.size()));
    RegCloseKey(key);
    return s;
}

// 1024 bytes is enough for the 320-byte values stored here; the buffer is cut to the reported
// size, or emptied on failure.
LSTATUS Get(const char* path, const char* value, Bytes& data)
{
    HKEY key;
    LSTATUS s = RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key);
    if (s != ERROR_SUCCESS) return s;
    data.assign(1024, 0);
    DWORD size = DWORD(data.size());
    s = RegQueryValueExA(key, value, nullptr, nullptr, data.data(), &size);
    RegCloseKey(key);
    data.resize(s == ERROR_SUCCESS ? size : 0);
    return s;
}

// Every entry below dir with its kind and, for files, contents.
std::map<fs::path, std::string> Snapshot(const fs::path& dir)
{
    std::map<fs::path, std::string> out;
    if (!fs::exists(dir)) return out;
    for (auto& e : fs::recursive_directory_iterator(dir)) {
        // Links are checked first because `is_directory` follows them, and the walk does not
        // descend into linked folders, so a link shows as one entry.
        std::string what = e.is_symlink() ? "link" : e.is_directory() ? "folder" : "file:";
        // File contents are recorded, so a write through a link would change the snapshot.
        if (what == "file:") what += std::string(std::istreambuf_iterator<char>(std::ifstream(e.path()).rdbuf()), {});
        out[e.path()] = what;
    }
    return out;
}

// Names starting with a dot in this one folder only, the form the store's leftovers take.
std::vector<std::string> HiddenEntries(const fs::path& dir)
{
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string()[0] == '.') out.push_back(e.path().filename().string());
    return out;
}

} // namespace

using TamperedStore = TempStore;

TEST_F(TamperedStore, ALinkWhereAKeyFolderShouldBeIsNeitherFollowedNorWrittenThrough)
{
    struct Case {
        const char* link;   // below the root
        const char* target; // "outside", "outside/missing" or a folder inside the root
    };
    // Links at each level of the key path, to a folder outside the root, to another folder inside
    // it, and to a missing target.
    const Case cases[] = {
        {"Software", "outside"},         {"Software/Prism Stacks 1.0", "outside"},
        {kTableFolder, "outside"},       {"Software/Prism Stacks 1.0/Scores", "user/Elsewhere"},
        {"Software", "outside/missing"},
    };
    const fs::path outside = base / "outside";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Each case starts from a fresh root and a fresh outside tree holding a value the store
        // must never reach.
        fs::remove_all(user_root);
        fs::remove_all(outside);
        fs::create_directories(outside / "Scores/classic");
        std::ofstream(outside / "Scores/classic/@.REG_NONE") << "theirs";
        fs::create_directories(user_root / "Elsewhere");
        fs::path link = user_root / c.link;
        fs::create_directories(link.parent_path());
        fs::create_directory_symlink(base / c.target, link);
        const auto before = Snapshot(base);

        Bytes got;
        // Every call is refused with ERROR_ACCESS_DENIED instead of going through the link.
        EXPECT_EQ(Set(kTableKey, "", Bytes(320, 7)), ERROR_ACCESS_DENIED);
        EXPECT_EQ(Get(kTableKey, "", got), ERROR_ACCESS_DENIED);
        EXPECT_EQ(RegDeleteTreeA(HKEY_CURRENT_USER, kTableKey), ERROR_ACCESS_DENIED);
        EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, kTableKey), ERROR_ACCESS_DENIED);
        // The snapshot covers the outside tree too, so neither a write nor a delete through the
        // link happened.
        EXPECT_EQ(Snapshot(base), before) << "nothing changed, inside the root or out";
    }
}

TEST_F(TamperedStore, AValueThatIsALinkIsReplacedNotWrittenThrough)
{
    const fs::path outside = base / "outside.txt";
    std::ofstream(outside) << "theirs";
    fs::create_directories(user_root / "Software");
    fs::create_symlink(outside, user_root / "Software/Settings.REG_NONE");
    Bytes got;
    // A value file that is a link is not read as the value.
    EXPECT_EQ(Get("Software", "Settings", got), ERROR_FILE_NOT_FOUND);
    // Storing replaces the link by a regular file, and the file it pointed to keeps its contents.
    ASSERT_EQ(Set("Software", "Settings", Bytes(28, 1)), ERROR_SUCCESS);
    EXPECT_FALSE(fs::is_symlink(user_root / "Software/Settings.REG_NONE"));
    EXPECT_EQ(Snapshot(base)[outside], "file:theirs");
}

TEST_F(TamperedStore, LeftoversOfKilledWritersNeverBlockAChangeAndGo)
{
    const std::string pid = std::to_string(getpid());
    const fs::path table = user_root / kTableFolder;
    const fs::path scores = table.parent_path();
    struct Case {
        const char* what;
        std::vector<std::string> files;   // planted in the table's folder
        std::vector<std::string> folders; // planted in the Scores folder, each with a file inside
        std::function<LSTATUS()> change;
    };
    std::vector<std::string> temporaries;
    // Temporary names 0 to 63 under this process's id, so a writer must not be stopped when the
    // names it would pick already exist.
    for (int i = 0; i < 64; ++i) temporaries.push_back(".tmp." + pid + "." + std::to_string(i));
    const Case cases[] = {
        {"temporary files under this process's names, then a save",
         temporaries,
         {},
         [] { return Set(kTableKey, "", Bytes(320, 1)); }},
        {"a half-deleted key under this process's name, then a tree delete",
         {},
         {".deleted." + pid + ".0", ".deleted." + pid + ".1"},
         [] { return RegDeleteTreeA(HKEY_CURRENT_USER, kTableKey); }},
        {"a temporary file of another process, then a read",
         {".tmp.1.0"},
         {},
         [] {
             Bytes got;
             return Get(kTableKey, "", got);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(user_root);
        // A fresh root with a stored value before the leftovers are planted.
        ASSERT_EQ(Set(kTableKey, "", Bytes(320, 9)), ERROR_SUCCESS);
        for (const auto& f : c.files) std::ofstream(table / f) << "partial";
        for (const auto& f : c.folders) {
            fs::create_directories(scores / f / "Sub");
            std::ofstream(scores / f / "Sub/@.REG_NONE") << "old";
        }
        // The change succeeds despite the leftovers, and afterwards no hidden entry remains in
        // Scores or in the table's folder.
        EXPECT_EQ(c.change(), ERROR_SUCCESS);
        EXPECT_EQ(HiddenEntries(scores), std::vector<std::string>{});
        // After the tree delete the table's folder is gone, so there is nothing to list.
        if (fs::exists(table)) {
            EXPECT_EQ(HiddenEntries(table), std::vector<std::string>{});
        }
    }
}

TEST_F(TamperedStore, WhatIsNotALeftoverOfOursStays)
{
    const fs::path table = user_root / kTableFolder;
    ASSERT_EQ(Set(kTableKey, "", Bytes(320, 9)), ERROR_SUCCESS);
    const fs::path outside = base / "outside.txt";
    std::ofstream(outside) << "theirs";
    // Close to leftover names but not matching them: a link, a name without the id form, a file
    // where a folder is expected and a folder where a file is expected, all of which must stay.
    fs::create_symlink(outside, table / ".tmp.1.link");
    std::ofstream(table / ".tmpfile") << "a person's";
    std::ofstream(table / ".deleted.1.file") << "not a folder";
    fs::create_directory(table / ".tmp.1.folder");
    const auto before = Snapshot(base);
    ASSERT_EQ(Set(kTableKey, "", Bytes(320, 8)), ERROR_SUCCESS);
    auto after = Snapshot(base);
    // Only the value's own file may change, so it is left out of both snapshots.
    after.erase(table / "@.REG_NONE");
    auto expected = before;
    expected.erase(table / "@.REG_NONE");
    EXPECT_EQ(after, expected);
}
