// Several processes and threads at one store: no torn values, no lost updates, and no
// read-modify-write without the lock.
#include "win32api/registry.h"
#include "win32api/store_lock.h"
#include "plain_user.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;
// The one key every test here shares: the tearing test writes it under HKEY_CURRENT_USER, while
// AddEntries and StoredEntries use it under HKEY_LOCAL_MACHINE.
constexpr const char* kKey = "Software\\Prism Stacks 1.0\\Scores\\classic";

// Payload of writer w: its own length and every byte equal to a mark of w.
Bytes Payload(int w) { return Bytes(w == 0 ? 48 * 1024 : 80 * 1024 + 3, BYTE(0xA0 + w)); }

// A mixed or cut-short value matches neither payload, because the two differ both in length (49152
// against 81923 bytes) and in every byte (0xA0 against 0xA1).
bool IsWholePayload(const Bytes& b)
{
    for (int w = 0; w < 2; ++w)
        if (b == Payload(w)) return true;
    return false;
}

template <class F>
pid_t Spawn(F f)
{
    pid_t pid = fork();
    // The child runs f and ends with _exit, so it skips the atexit handlers and static destructors
    // it inherited from the parent; its exit code 0 means f returned true.
    if (pid == 0) _exit(f() ? 0 : 1);
    return pid;
}

bool Succeeded(pid_t pid)
{
    int status = 0;
    // Counts as success only on a normal exit with code 0, so a child killed by a signal or
    // returning false fails the test.
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The value as a list of 32-bit entries (the stand-in for a score table).
std::vector<std::uint32_t> ReadEntries(HKEY key)
{
    DWORD size = 0;
    // The first query passes no buffer and only learns the size; a missing value gives an empty
    // list, so the first add starts a fresh table.
    if (RegQueryValueExA(key, "", nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS) return {};
    std::vector<std::uint32_t> entries(size / 4);
    RegQueryValueExA(key, "", nullptr, nullptr, reinterpret_cast<BYTE*>(entries.data()), &size);
    return entries;
}

// Adds entries first.. under the lock, one read-modify-write each; stops at the first
// that cannot be done. The number added.
int AddEntries(std::uint32_t first, int count)
{
    for (int i = 0; i < count; ++i) {
        // The lock is taken anew on each pass and released at its end, so the two writers
        // interleave entry by entry, and each read-modify-write sits inside one hold.
        win32::StoreLock lock(HKEY_LOCAL_MACHINE);
        if (!lock.held()) return i;
        HKEY key;
        if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
            ERROR_SUCCESS)
            return i;
        auto entries = ReadEntries(key);
        entries.push_back(first + std::uint32_t(i));
        usleep(200); // widen the window a lost update would need
        LSTATUS s = RegSetValueExA(key, "", 0, REG_BINARY, reinterpret_cast<const BYTE*>(entries.data()),
                                   DWORD(entries.size() * 4));
        RegCloseKey(key);
        // On any failure, the count returned is the number of entries already stored.
        if (s != ERROR_SUCCESS) return i;
    }
    return count;
}

std::vector<std::uint32_t> StoredEntries()
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    auto entries = ReadEntries(key);
    RegCloseKey(key);
    // Sorted because the writers' order differs from run to run; comparing sorted lists still
    // catches any lost or doubled entry.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// For example, firsts {1000, 2000} with count 3 give 1000, 1001, 1002, 2000, 2001, 2002.
std::vector<std::uint32_t> Expected(std::initializer_list<std::uint32_t> firsts, int count)
{
    std::vector<std::uint32_t> out;
    for (auto f : firsts)
        for (int i = 0; i < count; ++i) out.push_back(f + std::uint32_t(i));
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

using Concurrency = TempStore;

TEST_F(Concurrency, TwoWriterProcessesNeverTearAValue)
{
    auto writer = [](int w) {
        return [w] {
            HKEY key;
            if (RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
                ERROR_SUCCESS)
                return false;
            // The buffer is 16 bytes larger than the bigger payload, so any whole value fits, and
            // size comes back as the stored length.
            Bytes mine = Payload(w), got(Payload(1).size() + 16);
            for (int i = 0; i < 150; ++i) {
                if (RegSetValueExA(key, "Shared", 0, REG_BINARY, mine.data(), DWORD(mine.size())) != ERROR_SUCCESS)
                    return false;
                DWORD size = DWORD(got.size());
                if (RegQueryValueExA(key, "Shared", nullptr, nullptr, got.data(), &size) != ERROR_SUCCESS) return false;
                if (!IsWholePayload(Bytes(got.begin(), got.begin() + size))) return false;
            }
            RegCloseKey(key);
            return true;
        };
    };
    pid_t a = Spawn(writer(0)), b = Spawn(writer(1));
    // Meanwhile this process reads without any lock of its own.
    int reads = 0, whole = 0;
    Bytes got(Payload(1).size() + 16);
    for (int i = 0; i < 300; ++i) {
        HKEY key;
        // The key may not exist yet, before either child has created it.
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) continue;
        DWORD size = DWORD(got.size());
        if (RegQueryValueExA(key, "Shared", nullptr, nullptr, got.data(), &size) == ERROR_SUCCESS) {
            ++reads;
            whole += IsWholePayload(Bytes(got.begin(), got.begin() + size));
        }
        RegCloseKey(key);
    }
    EXPECT_TRUE(Succeeded(a));
    EXPECT_TRUE(Succeeded(b));
    EXPECT_EQ(whole, reads);
    // Without at least one read, whole == reads would hold with nothing checked.
    EXPECT_GT(reads, 0);
}

TEST_F(Concurrency, ReadModifyWriteUnderTheLockLosesNothingAcrossProcesses)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const fs::path& root)> prepare;
        int added; // by each writer
    };
    // In the last case each writer must add nothing, so only the seeded entry survives.
    const Case cases[] = {
        {"a store of this user", [](const fs::path&) {}, 40},
        {"another user's lock file that this user cannot open",
         [](const fs::path& root) {
             std::ofstream(root / ".lock").put('\0');
             fs::permissions(root / ".lock", fs::perms::owner_read | fs::perms::owner_write);
             ASSERT_EQ(chown((root / ".lock").c_str(), 65534, 65534), 0);
         },
         40},
        {"a store folder this user cannot open: no change at all",
         [](const fs::path& root) { fs::permissions(root, fs::perms::owner_write | fs::perms::owner_exec); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(machine_root);
        // Seeds entry 1 while the store is still open to this process, before prepare narrows its
        // permissions.
        ASSERT_EQ(AddEntries(1, 1), 1);
        c.prepare(machine_root);
        auto writer = [&c](std::uint32_t first) {
            return [&c, first] {
                PlainUser plain;
                // Passes only when exactly c.added entries went in; in the last case that means
                // the very first add must fail.
                return AddEntries(first, 40) == c.added;
            };
        };
        pid_t a = Spawn(writer(1000));
        pid_t b = Spawn(writer(2000));
        EXPECT_TRUE(Succeeded(a));
        EXPECT_TRUE(Succeeded(b));
        // Reopens the folder so the parent can read the result and remove it on the next pass.
        fs::permissions(machine_root, fs::perms::owner_all);
        auto expected = Expected({1000, 2000}, c.added);
        // Entry 1 is below every writer's entries, so putting it first keeps the list sorted; with
        // 40 each that makes 81 entries.
        expected.insert(expected.begin(), 1);
        EXPECT_EQ(StoredEntries(), expected);
    }
}

TEST_F(Concurrency, TheLockIsReentrantAndSharedByThreads)
{
    {
        win32::StoreLock outer(HKEY_LOCAL_MACHINE);
        win32::StoreLock inner(HKEY_LOCAL_MACHINE); // same thread again: no deadlock
        EXPECT_TRUE(outer.held());
        EXPECT_TRUE(inner.held());
        // AddEntries takes a third, nested lock in this same thread while outer and inner are
        // still held.
        ASSERT_EQ(AddEntries(1, 1), 1);
    }
    bool ok_a = false, ok_b = false;
    // The two threads share one process, so only the lock's mutex keeps their read-modify-writes
    // apart; the result must hold all 61 entries.
    std::thread a([&] { ok_a = AddEntries(100, 30) == 30; });
    std::thread b([&] { ok_b = AddEntries(200, 30) == 30; });
    a.join();
    b.join();
    EXPECT_TRUE(ok_a && ok_b);
    auto expected = Expected({100, 200}, 30);
    expected.insert(expected.begin(), 1);
    EXPECT_EQ(StoredEntries(), expected);
}
