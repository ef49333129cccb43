// A writer killed at random moments while it saves: every value is always exactly the
// old or the new one, leftovers never pile up, and the next save leaves none behind.
#include "win32api/registry.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<BYTE>;

Bytes Pattern(std::size_t n, int seed)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = BYTE((i * 7 + seed * 13) ^ (i >> 8));
    return b;
}

// A value with the two versions a writer alternates between.
struct Value {
    const char* key;
    const char* name;
    Bytes data[2];
    DWORD type[2];
};

const std::vector<Value>& Values()
{
    static const std::vector<Value> values{
        {"Software\\Prism Stacks 1.0", "Settings", {Pattern(28, 1), Pattern(28, 2)}, {REG_NONE, REG_NONE}},
        {"Software\\Prism Stacks 1.0\\Scores\\classic", "", {Pattern(320, 3), Pattern(320, 4)}, {REG_NONE, REG_BINARY}},
        {"Software\\Big", "Blob", {Pattern(64 * 1024, 5), Pattern(48 * 1024 + 1, 6)}, {REG_BINARY, REG_BINARY}},
    };
    return values;
}

bool Save(const Value& v, int version)
{
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, v.key, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    const Bytes& data = v.data[version];
    LSTATUS s = RegSetValueExA(key, v.name, 0, v.type[version], data.data(), DWORD(data.size()));
    RegCloseKey(key);
    return s == ERROR_SUCCESS;
}

// One round of saves: every value in the given version, and a scratch key made and deleted.
bool SaveRound(int version)
{
    for (const Value& v : Values())
        if (!Save(v, version)) return false;
    static const Value scratch{"Software\\Scratch\\a\\b", "v", {Pattern(4096, 7), Pattern(4096, 8)}, {3, 3}};
    return Save(scratch, version) && RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Scratch") == ERROR_SUCCESS;
}

// "" when the value is absent or exactly one of its versions, else what is wrong.
std::string Check(const Value& v)
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, v.key, 0, KEY_READ, &key) != ERROR_SUCCESS) return "";
    Bytes got(128 * 1024);
    DWORD size = DWORD(got.size()), type = 0;
    LSTATUS s = RegQueryValueExA(key, v.name, nullptr, &type, got.data(), &size);
    RegCloseKey(key);
    if (s == ERROR_FILE_NOT_FOUND) return "";
    if (s != ERROR_SUCCESS) return "read failed with " + std::to_string(s);
    got.resize(size);
    for (int version = 0; version < 2; ++version)
        if (got == v.data[version] && type == v.type[version]) return "";
    return "torn: " + std::to_string(size) + " bytes of type " + std::to_string(type);
}

// The store's hidden entries, not looking inside them.
int Leftovers(const fs::path& root)
{
    int count = 0;
    if (!fs::exists(root)) return 0; // killed before its first save
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->path().filename().string()[0] != '.') continue;
        ++count;
        if (it->is_directory()) it.disable_recursion_pending();
    }
    return count;
}

} // namespace

using CrashSafety = TempStore;

TEST_F(CrashSafety, AWriterKilledAtRandomMomentsLeavesOldOrNewValuesAndNoPileOfLeftovers)
{
    constexpr int kKills = 300;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delay_us(0, 6000);
    int kills = 0, most_leftovers = 0;
    for (; kills < kKills && std::chrono::steady_clock::now() < deadline; ++kills) {
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int round = kills;; ++round) SaveRound(round % 2);
        }
        usleep(useconds_t(delay_us(random)));
        kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        for (const Value& v : Values()) ASSERT_EQ(Check(v), "") << v.key << " after kill " << kills;
        // Reading tidies the folders it reads; others keep at most their last writer's leftover.
        most_leftovers = std::max(most_leftovers, Leftovers(user_root));
    }
    EXPECT_GE(kills, 100) << "too few kills in the time allowed";
    EXPECT_LE(most_leftovers, 2);

    // The next save finds the store as a crash left it, and leaves nothing behind.
    ASSERT_TRUE(SaveRound(1));
    for (const Value& v : Values()) EXPECT_EQ(Check(v), "");
    EXPECT_EQ(Leftovers(user_root), 0);
}
