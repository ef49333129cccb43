// The registry calls on plain files: values with their types, key paths, handles and deletion.
#include "win32api/registry.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <numeric>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Ends in a backslash while other paths in these tests do not, so the store accepts key paths with
// or without a trailing separator.
constexpr const char* kGameKey = "Software\\Prism Stacks 1.0\\";
constexpr const char* kScoresKey = "Software\\Prism Stacks 1.0\\Scores\\";

using Bytes = std::vector<BYTE>;

// Deterministic bytes from length and seed, so different seeds give different contents and a
// mix-up shows; for example seed 1 gives 13 at i=0 and 20 at i=1, and `i >> 8` varies the bytes
// past 256; BYTE keeps only the low eight bits.
Bytes Pattern(std::size_t n, int seed)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = BYTE((i * 7 + seed * 13) ^ (i >> 8));
    return b;
}

// Reads the whole file raw; a file that cannot be opened reads as an empty vector, so a missing
// file fails the comparison rather than throwing.
Bytes FileBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Opens or creates the key with write rights, stores one value and closes the key even when the
// store fails, returning the first failing status.
LSTATUS Set(HKEY root, const char* path, const char* value, DWORD type, const Bytes& data)
{
    HKEY key;
    LSTATUS s = RegCreateKeyExA(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr);
    if (s != ERROR_SUCCESS) return s;
    s = RegSetValueExA(key, value, 0, type, data.data(), DWORD(data.size()));
    RegCloseKey(key);
    return s;
}

// Fills a 64 KiB buffer before querying, more than any value here needs; on success it is cut to
// the size the query reported, on failure it is emptied, so stale bytes never reach a comparison.
LSTATUS Get(HKEY root, const char* path, const char* value, DWORD& type, Bytes& data)
{
    HKEY key;
    LSTATUS s = RegOpenKeyExA(root, path, 0, KEY_READ, &key);
    if (s != ERROR_SUCCESS) return s;
    data.assign(1 << 16, 0xEE);
    DWORD size = DWORD(data.size());
    s = RegQueryValueExA(key, value, nullptr, &type, data.data(), &size);
    RegCloseKey(key);
    data.resize(s == ERROR_SUCCESS ? size : 0);
    return s;
}

// Every path below `dir`, recursively; comparing two of these proves that a call created or
// removed nothing anywhere.
std::set<fs::path> AllEntries(const fs::path& dir)
{
    std::set<fs::path> out;
    for (auto& e : fs::recursive_directory_iterator(dir)) out.insert(e.path());
    return out;
}

} // namespace

using Registry = TempStore;

TEST_F(Registry, ValuesRoundTripWithTheirBytesAndTypeInPlainFiles)
{
    Bytes settings = Pattern(28, 1);
    Bytes scores = Pattern(320, 2);
    // A zero inside the data checks that values are kept as bytes, not cut at the first zero like
    // a string.
    scores[5] = 0; // embedded zeros stay
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kGameKey, "Settings", REG_NONE, settings), ERROR_SUCCESS);
    // The empty value name is the key's default value; on disk it is the file `@`, as checked
    // below.
    ASSERT_EQ(Set(HKEY_LOCAL_MACHINE, "Software\\Prism Stacks 1.0\\Scores\\classic", "", REG_NONE, scores),
              ERROR_SUCCESS);

    DWORD type = 99;
    Bytes got;
    ASSERT_EQ(Get(HKEY_CURRENT_USER, kGameKey, "Settings", type, got), ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_NONE));
    EXPECT_EQ(got, settings);
    // A null value name and a trailing backslash must reach the same default value that was stored
    // under "".
    ASSERT_EQ(Get(HKEY_LOCAL_MACHINE, "Software\\Prism Stacks 1.0\\Scores\\classic\\", nullptr, type, got),
              ERROR_SUCCESS);
    EXPECT_EQ(got, scores);

    // A person finds them under the names the program used, holding exactly the bytes.
    EXPECT_EQ(FileBytes(user_root / "Software/Prism Stacks 1.0/Settings.REG_NONE"), settings);
    EXPECT_EQ(FileBytes(machine_root / "Software/Prism Stacks 1.0/Scores/classic/@.REG_NONE"), scores);

    // Covers a string, a number, plain bytes, a zero-length value and a type number outside the
    // named ones, all in one key with `type` and `got` reused.
    struct Case {
        const char* name;
        DWORD type;
        Bytes data;
    } cases[] = {
        {"Text", REG_SZ, {'h', 'i', 0}},
        {"Number", REG_DWORD, {1, 2, 3, 4}},
        {"Blob", REG_BINARY, Pattern(1000, 3)},
        {"Empty", REG_BINARY, {}},
        {"Odd type", 42, {9}},
    };
    // Each case is written and read back at once, so the type and bytes must survive unchanged,
    // including an empty value.
    for (const auto& c : cases) {
        ASSERT_EQ(Set(HKEY_CURRENT_USER, kGameKey, c.name, c.type, c.data), ERROR_SUCCESS) << c.name;
        ASSERT_EQ(Get(HKEY_CURRENT_USER, kGameKey, c.name, type, got), ERROR_SUCCESS) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(got, c.data) << c.name;
    }
}

TEST_F(Registry, ChangingTheTypeLeavesOneFileAndNamesIgnoreCase)
{
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kGameKey, "Settings", REG_NONE, Pattern(28, 1)), ERROR_SUCCESS);
    // The same key and value in other letter cases with a new type must replace the value, not add
    // a second one.
    ASSERT_EQ(Set(HKEY_CURRENT_USER, "SOFTWARE\\prism stacks 1.0", "SETTINGS", REG_BINARY, Pattern(8, 2)),
              ERROR_SUCCESS);
    auto folder = user_root / "Software/Prism Stacks 1.0";
    std::set<fs::path> files;
    for (auto& e : fs::directory_iterator(folder)) files.insert(e.path().filename());
    // Only the new type's file is left, and it keeps the spelling the value was first stored
    // under.
    EXPECT_EQ(files, std::set<fs::path>{"Settings.REG_BINARY"});
    EXPECT_FALSE(fs::exists(user_root / "SOFTWARE")); // the first spelling stays
    DWORD type;
    Bytes got;
    ASSERT_EQ(Get(HKEY_CURRENT_USER, "software\\PRISM STACKS 1.0\\", "settings", type, got), ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_BINARY));
    EXPECT_EQ(got, Pattern(8, 2));
}

TEST_F(Registry, KeyPathsThatEscapeAreRefusedAndCreateNothing)
{
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kGameKey, "Settings", REG_NONE, Pattern(28, 1)), ERROR_SUCCESS);
    // Taken after the setup, so the end check shows the refused calls changed nothing at all.
    auto before = AllEntries(base);
    HKEY game;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kGameKey, 0, KEY_ALL_ACCESS, &game), ERROR_SUCCESS);
    // Parent references, absolute and slash paths, an empty component (two backslashes), a `.`
    // component and a lone backslash: each must be refused by every call.
    for (const char* path : {"..", "..\\..\\outside", "Software\\..\\..\\..\\outside", "\\outside", "/tmp/outside",
                             "a\\\\b", ".\\x", "x/../../../outside", "x\\..", "\\"}) {
        // Each path is tried from both roots and from an opened subkey, since a relative path
        // could escape from any of them.
        for (HKEY parent : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, game}) {
            HKEY key = nullptr;
            EXPECT_EQ(RegCreateKeyExA(parent, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                      ERROR_BAD_PATHNAME)
                << path;
            // A refused create leaves the out handle null.
            EXPECT_EQ(key, nullptr);
            EXPECT_EQ(RegOpenKeyExA(parent, path, 0, KEY_READ, &key), ERROR_BAD_PATHNAME) << path;
            EXPECT_EQ(RegDeleteTreeA(parent, path), ERROR_BAD_PATHNAME) << path;
            EXPECT_EQ(RegDeleteKeyA(parent, path), ERROR_BAD_PATHNAME) << path;
        }
    }
    RegCloseKey(game);
    EXPECT_EQ(AllEntries(base), before);
}

TEST_F(Registry, OddValueNamesStayInsideTheirKey)
{
    // Names with separators, parent references, a leading dot, the store's own `.lock` name, `@`
    // beside the empty name, and an escaped-looking name must all become distinct files in the key
    // folder.
    const char* names[] = {"../x", "../../../../outside", "/etc/passwd", ".lock", "..", "@", "", "a\\b", "%40"};
    // Seed `i` gives each name its own bytes, so two names sharing one file would show on reading
    // back.
    for (int i = 0; i < int(std::size(names)); ++i)
        ASSERT_EQ(Set(HKEY_CURRENT_USER, kGameKey, names[i], REG_BINARY, Pattern(4, i)), ERROR_SUCCESS) << names[i];
    for (int i = 0; i < int(std::size(names)); ++i) {
        DWORD type;
        Bytes got;
        ASSERT_EQ(Get(HKEY_CURRENT_USER, kGameKey, names[i], type, got), ERROR_SUCCESS) << names[i];
        EXPECT_EQ(got, Pattern(4, i)) << names[i];
    }
    auto folder = user_root / "Software/Prism Stacks 1.0";
    int files = 0;
    // Every regular file under the whole base, except the store's `.lock` files, must sit directly
    // in the key folder, and their count equals the names, so no name made a subfolder or escaped.
    for (auto& e : fs::recursive_directory_iterator(base)) {
        if (!e.is_regular_file() || e.path().filename() == ".lock") continue;
        EXPECT_EQ(e.path().parent_path(), folder) << e.path();
        ++files;
    }
    EXPECT_EQ(files, int(std::size(names)));
}

TEST_F(Registry, BufferSizesAreReportedAsThePlatformDoes)
{
    ASSERT_EQ(Set(HKEY_LOCAL_MACHINE, kScoresKey, "", REG_NONE, Pattern(320, 4)), ERROR_SUCCESS);
    HKEY key;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kScoresKey, 0, KEY_READ, &key), ERROR_SUCCESS);

    // Too small: nothing copied, the needed size reported.
    Bytes small(28, 0xAB);
    // 28 bytes is smaller than the 320-byte value, so the query must report the needed size
    // instead of copying.
    DWORD size = 28, type = 99;
    EXPECT_EQ(RegQueryValueExA(key, "", nullptr, &type, small.data(), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 320u);
    EXPECT_EQ(type, DWORD(REG_NONE));
    // Nothing is copied into a buffer that is too small, not even part of the value.
    EXPECT_EQ(small, Bytes(28, 0xAB));

    // No buffer: size and type only.
    size = 0;
    type = 99;
    // A null name reaches the default value too, and a null buffer asks only for size and type.
    EXPECT_EQ(RegQueryValueExA(key, nullptr, nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 320u);
    EXPECT_EQ(type, DWORD(REG_NONE));

    // Larger buffer: the value's own length, the rest untouched.
    Bytes big(400, 0xCD);
    size = 400;
    // A null type pointer is allowed; only the size and bytes come back.
    EXPECT_EQ(RegQueryValueExA(key, "", nullptr, nullptr, big.data(), &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 320u);
    EXPECT_TRUE(std::equal(big.begin(), big.begin() + 320, Pattern(320, 4).begin()));
    // The byte just past the value's length is untouched.
    EXPECT_EQ(big[320], 0xCD);

    // A data buffer without a size pointer is refused as a bad parameter.
    EXPECT_EQ(RegQueryValueExA(key, "", nullptr, nullptr, big.data(), nullptr), ERROR_INVALID_PARAMETER);
    RegCloseKey(key);
}

TEST_F(Registry, MissingKeysAndValuesFail)
{
    HKEY key;
    DWORD type;
    Bytes got;
    // The store starts empty, so the game key does not exist yet.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kGameKey, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Get(HKEY_LOCAL_MACHINE, "Software\\Prism Stacks 1.0\\Scores\\classic", "", type, got),
              ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kGameKey, "Other", REG_NONE, {1}), ERROR_SUCCESS);
    EXPECT_EQ(Get(HKEY_CURRENT_USER, kGameKey, "Settings", type, got), ERROR_FILE_NOT_FOUND);
    // The key now exists but has no default value, and that must still be "not found".
    EXPECT_EQ(Get(HKEY_CURRENT_USER, kGameKey, "", type, got), ERROR_FILE_NOT_FOUND);
    // Deleting a value that was never stored directly under the root fails rather than succeeding
    // silently.
    EXPECT_EQ(RegDeleteValueA(HKEY_CURRENT_USER, "Settings"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Nothing\\Here"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteTreeA(HKEY_CURRENT_USER, "Nothing"), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, HandlesKeepTheirRightsAndDieWhenClosed)
{
    HKEY key;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kGameKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    // The first create makes the key, and the second reports that it opened the existing one.
    EXPECT_EQ(disposition, DWORD(REG_CREATED_NEW_KEY));
    RegCloseKey(key);
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kGameKey, 0, nullptr, 0, KEY_READ, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, DWORD(REG_OPENED_EXISTING_KEY));
    BYTE b = 1;
    // A handle opened for reading may neither store values nor create subkeys, whatever the access
    // asked for the child.
    EXPECT_EQ(RegSetValueExA(key, "Settings", 0, REG_NONE, &b, 1), ERROR_ACCESS_DENIED);
    HKEY child;
    EXPECT_EQ(RegCreateKeyExA(key, "Child", 0, nullptr, 0, KEY_READ, nullptr, &child, nullptr), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // Closing the same handle twice fails, and a closed handle can no longer be used.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueExA(key, "Settings", 0, REG_NONE, &b, 1), ERROR_INVALID_HANDLE);

    // A handle opened for writing alone may not read values.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kGameKey, 0, KEY_WRITE, &key), ERROR_SUCCESS);
    DWORD size = 1;
    EXPECT_EQ(RegQueryValueExA(key, "Settings", nullptr, nullptr, &b, &size), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
}

TEST_F(Registry, DeleteTreeRemovesAKeyWithAllItsSubkeys)
{
    // Three subkeys under Scores, two with dots in their names, all of which must go with the
    // tree.
    for (const char* mode : {"classic", "7.18.6.3.3", "20.30.12.6.4"}) {
        std::string path = std::string(kScoresKey) + mode;
        ASSERT_EQ(Set(HKEY_LOCAL_MACHINE, path.c_str(), "", REG_NONE, Pattern(320, 5)), ERROR_SUCCESS);
    }
    ASSERT_EQ(Set(HKEY_LOCAL_MACHINE, kGameKey, "Keep", REG_NONE, {7}), ERROR_SUCCESS);
    // Opened before the delete, to check what a handle to a deleted key reports afterwards.
    HKEY open_classic;
    ASSERT_EQ(
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Prism Stacks 1.0\\Scores\\classic", 0, KEY_READ, &open_classic),
        ERROR_SUCCESS);

    // A plain key delete refuses a key that still has subkeys; only the tree delete removes it.
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, kScoresKey), ERROR_ACCESS_DENIED); // it has subkeys
    EXPECT_EQ(RegDeleteTreeA(HKEY_LOCAL_MACHINE, kScoresKey), ERROR_SUCCESS);

    HKEY key;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kScoresKey, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    DWORD size = 0;
    // A handle to a deleted key reports ERROR_KEY_DELETED instead of old data.
    EXPECT_EQ(RegQueryValueExA(open_classic, "", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
    RegCloseKey(open_classic);
    DWORD type;
    Bytes got;
    EXPECT_EQ(Get(HKEY_LOCAL_MACHINE, kGameKey, "Keep", type, got), ERROR_SUCCESS);
    // Nothing of the deleted tree is left, not even hidden.
    std::vector<fs::path> left;
    // The listing includes names starting with a dot, so a hidden leftover of the deleted tree
    // would show here.
    for (auto& e : fs::directory_iterator(machine_root / "Software/Prism Stacks 1.0"))
        left.push_back(e.path().filename());
    EXPECT_EQ(left, std::vector<fs::path>{"Keep.REG_NONE"});

    // A leaf goes with RegDeleteKeyA; RegDeleteTreeA(key, NULL) empties a key but keeps it.
    ASSERT_EQ(Set(HKEY_LOCAL_MACHINE, "Software\\Prism Stacks 1.0\\Leaf", "v", REG_NONE, {1}), ERROR_SUCCESS);
    // A key without subkeys goes with a plain delete, its values with it.
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "Software\\Prism Stacks 1.0\\Leaf"), ERROR_SUCCESS);
    ASSERT_EQ(Set(HKEY_LOCAL_MACHINE, "Software\\Prism Stacks 1.0\\Leaf\\Sub", "v", REG_NONE, {1}), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kGameKey, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    // A null subkey empties the opened key itself: the Keep value and Leaf with its subkey are
    // removed, but the key's folder stays.
    EXPECT_EQ(RegDeleteTreeA(key, nullptr), ERROR_SUCCESS);
    EXPECT_TRUE(fs::is_empty(machine_root / "Software/Prism Stacks 1.0"));
    RegCloseKey(key);
}

TEST_F(Registry, AFailedWriteKeepsTheOldValue)
{
    Bytes old = Pattern(320, 6);
    ASSERT_EQ(Set(HKEY_LOCAL_MACHINE, kScoresKey, "", REG_NONE, old), ERROR_SUCCESS);
    // A child whose files may not grow past 100 bytes stands for a full disk.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child.
        signal(SIGXFSZ, SIG_IGN);
        // 100 bytes is below the 320-byte new value, so writing it must fail partway.
        rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        LSTATUS s = Set(HKEY_LOCAL_MACHINE, kScoresKey, "", REG_BINARY, Pattern(320, 7));
        // `_exit` leaves without running the test framework's exit handlers in the child; the exit
        // code tells the parent whether the status was ERROR_DISK_FULL.
        _exit(s == ERROR_DISK_FULL ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    DWORD type;
    Bytes got;
    ASSERT_EQ(Get(HKEY_LOCAL_MACHINE, kScoresKey, "", type, got), ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_NONE));
    // Neither the new type nor the new bytes took effect.
    EXPECT_EQ(got, old);
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(machine_root / "Software/Prism Stacks 1.0/Scores"))
        files.push_back(e.path().filename());
    // The failed write left neither a temporary file nor a file for its new type.
    EXPECT_EQ(files, std::vector<fs::path>{"@.REG_NONE"}); // no temporary file left behind
}

TEST_F(Registry, WhatACrashLeavesBehindIsIgnoredOrTidied)
{
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kGameKey, "Other", REG_NONE, {1}), ERROR_SUCCESS);
    auto folder = user_root / "Software/Prism Stacks 1.0";
    // A temporary file never renamed, a half-deleted key, and a change of type cut short.
    std::ofstream(folder / ".tmp.99999.0") << "partial";
    fs::create_directories(folder / ".deleted.99999.0/Scores");
    std::ofstream(folder / "Settings.REG_NONE") << "old";
    // The REG_NONE file is made an hour older, so of two type files for one value the newer
    // REG_BINARY one is read.
    fs::last_write_time(folder / "Settings.REG_NONE", fs::file_time_type::clock::now() - std::chrono::hours(1));
    std::ofstream(folder / "Settings.REG_BINARY") << "newer";

    DWORD type;
    Bytes got;
    ASSERT_EQ(Get(HKEY_CURRENT_USER, kGameKey, "Settings", type, got), ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_BINARY));
    EXPECT_EQ(got, Bytes({'n', 'e', 'w', 'e', 'r'}));
    HKEY key;
    // A half-deleted key's folder is not visible as a subkey.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Prism Stacks 1.0\\.deleted.99999.0", 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
    // A temporary file is not visible as a value.
    EXPECT_EQ(Get(HKEY_CURRENT_USER, kGameKey, ".tmp.99999", type, got), ERROR_FILE_NOT_FOUND);

    // A new write leaves just one file for the value, so the stray other-type file is removed.
    ASSERT_EQ(Set(HKEY_CURRENT_USER, kGameKey, "Settings", REG_NONE, Pattern(28, 1)), ERROR_SUCCESS);
    EXPECT_FALSE(fs::exists(folder / "Settings.REG_BINARY"));
    EXPECT_EQ(FileBytes(folder / "Settings.REG_NONE"), Pattern(28, 1));
}
