// The score keeper: every request checked before the store is touched, results merged
// as the game merges them, failures of the store answered without a change, the group
// held only for the store, and the program taking nothing from whoever runs it.
#include "keeper/keeper.h"

#include "stores/keeper_protocol.h"
#include "stores/registry_keys.h"
#include "stores/table_store.h"
#include "win32/registry/tests/fake_group_ids.h"
#include "win32/registry/tests/plain_user.h"
#include "win32/testing.h"

#include <windows.h>
#include "win32api/games_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Rows = std::initializer_list<std::pair<const char*, const char*>>;

// A table as stored: rows given as name and score text, the rest free places.
std::string Table(Rows rows)
{
    // Table lays out a whole table with ResetRecords, so that places beyond the given rows are
    // free. Each given row then overwrites one of those places.
    ScoreRecord records[kScoreRows];
    ResetRecords(records);
    int row = 0;
    for (const auto& [name, score] : rows) {
        // Zeroing the record first means the bytes compared later do not depend on what
        // ResetRecords left in a place that now holds a row.
        std::memset(&records[row], 0, sizeof records[row]);
        SetNameText(records[row], name);
        // The score text is copied without its terminating zero, so the zeroing above supplies the
        // rest of the field.
        std::memcpy(records[row].scoreText, score, std::strlen(score));
        ++row;
    }
    // The result is the raw bytes of the whole array, free places included. Tests compare it byte
    // for byte with the answer after its status line and with the value file.
    return std::string(reinterpret_cast<const char*>(records), sizeof records);
}

// ReadAll reads until end of file or a read error. It is called only after every writing end of
// the pipe is closed, so it returns once the answer is complete.
std::string ReadAll(int fd)
{
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, std::size_t(n));
    return bytes;
}

// A status of -1 marks a reply whose status was never set.
struct Reply {
    std::string answer;
    int status = -1;
};

class Keeper : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, which needs the writable buffer that
        // std::string::data gives.
        std::string pattern = (fs::temp_directory_path() / "keeper-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        tmp = pattern;
        // The store folder is created in advance because the keeper never makes it. The no-folder
        // cases below take it away to check that.
        games = tmp / "games";
        store = games / "glint";
        fs::create_directories(store);
        // What a caller may set: none of it may move the keeper's store.
        setenv("WIN32_REGISTRY_HKLM", (tmp / "moved").c_str(), 1);
        setenv("XDG_DATA_HOME", (tmp / "data").c_str(), 1);
        // The games store must point at the test's folder before KeepGamesStore, as the program
        // does at its start.
        win32::registry::ResetGamesStoreForTesting(games);
        ASSERT_TRUE(win32::KeepGamesStore("glint"));
    }
    void TearDown() override
    {
        // The machine folder is put back so that later tests in this process do not use a removed
        // folder.
        win32::registry::ResetGamesStoreForTesting(win32::registry::kMachineGamesFolder);
        unsetenv("WIN32_REGISTRY_HKLM");
        unsetenv("XDG_DATA_HOME");
        // A case may leave the store without owner permissions, which would stop remove_all. Both
        // steps ignore errors, since a case may also have moved the folder.
        fs::permissions(store, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(tmp, ignored);
    }

    // Serves one request in this process, as the program would on its pipes.
    static Reply Ask(const std::string& request)
    {
        // Ask serves the request in this process through ServeRequest. This skips KeeperMain's
        // setting up, so the environment and signal dispositions of the test process stay in
        // effect.
        int in[2], out[2];
        EXPECT_EQ(::pipe(in), 0);
        EXPECT_EQ(::pipe(out), 0);
        // Written meanwhile: a request larger than the pipe must not block the test.
        std::thread writer([&] {
            // std::signal changes the whole process. Once ServeRequest has read its limit and
            // in[0] is closed, a write fails with an error instead of ending the test.
            std::signal(SIGPIPE, SIG_IGN);
            (void)!::write(in[1], request.data(), request.size());
            ::close(in[1]);
        });
        Reply reply;
        // The answer is read only after ServeRequest returns, so it must fit in the pipe's buffer.
        reply.status = ServeRequest(in[0], out[1]);
        ::close(out[1]);
        ::close(in[0]);
        // in[0] is closed before the join, so a writer still blocked on a full pipe gets an error
        // and ends.
        writer.join();
        reply.answer = ReadAll(out[0]);
        ::close(out[0]);
        return reply;
    }

    // Store writes the bytes as the unnamed REG_NONE value of the mode's scores key. The file
    // ValueFile names is where the tests later read them back.
    static void Store(const std::string& mode, const std::string& bytes)
    {
        HKEY key;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, ScoresKeyOf(mode.c_str()).c_str(), 0, nullptr, 0, KEY_WRITE,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(
            RegSetValueExA(key, "", 0, REG_NONE, reinterpret_cast<const BYTE*>(bytes.data()), DWORD(bytes.size())),
            ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // Every entry below the games folder, files with their bytes: what "nothing changed" compares.
    std::map<std::string, std::string> Snapshot() const
    {
        std::map<std::string, std::string> entries;
        std::error_code ec;
        // With an error_code, a failing step leaves the iterator at its end, so an unreachable
        // entry shortens the snapshot instead of throwing.
        for (auto it = fs::recursive_directory_iterator(games, ec); it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            std::ifstream in(it->path(), std::ios::binary);
            entries[fs::relative(it->path(), games).string()] =
                it->is_regular_file() ? std::string(std::istreambuf_iterator<char>(in), {}) : "(folder)";
        }
        return entries;
    }

    fs::path ValueFile(const std::string& mode) const
    {
        return store / "Software/Prism Stacks 1.0/Scores" / mode / "@.REG_NONE";
    }

    fs::path tmp, games, store;
    std::error_code ignored;
};

} // namespace

// Every refusal must answer with its status and 9 but no table, exit with 1 and leave every byte
// below the games folder as it was.
TEST_F(Keeper, RefusesEveryRequestThatIsNotWellFormedAndChangesNothing)
{
    Store("classic", Table({{"ann", "500"}, {"bob", "300"}}));
    struct Case {
        const char* what;
        std::string request;
        const char* status;
    };
    // The longest name is 22 bytes (asserted below), so 23 x's is one byte too many. Scores must
    // be plain decimal from 0 up to 2147483647.
    const Case cases[] = {
        {"a name one byte too long", "save classic 100 " + std::string(23, 'x') + "\n", "bad-name"},
        {"a tab in the name", "save classic 100 a\tb\n", "bad-name"},
        {"an escape sequence", "save classic 100 \x1b[2J\n", "bad-name"},
        {"a carriage return", "save classic 100 ann\r\n", "bad-name"},
        {"a zero byte", std::string("save classic 100 a\0b\n", 21), "bad-name"},
        {"a control of the upper half", "save classic 100 a\xc2\x85\n", "bad-name"},
        {"half a letter", "save classic 100 ann\xc3\n", "bad-name"},
        {"an overlong slash", "save classic 100 \xc0\xaf\n", "bad-name"},
        {"a surrogate", "save classic 100 \xed\xa0\x80\n", "bad-name"},
        {"a negative score", "save classic -5 ann\n", "bad-score"},
        {"a score beyond 32 bits", "save classic 2147483648 ann\n", "bad-score"},
        {"twenty digits", "save classic 99999999999999999999 ann\n", "bad-score"},
        {"a leading zero", "save classic 0100 ann\n", "bad-score"},
        {"a sign", "save classic +100 ann\n", "bad-score"},
        {"not a number", "save classic lots ann\n", "bad-score"},
        {"an unknown mode", "save blitz 100 ann\n", "bad-mode"},
        {"the classic numbers", "read 6.18.6.3.3\n", "bad-mode"},
        {"a well too narrow", "read 2.18.6.3.3\n", "bad-mode"},
        {"a column too long", "read 6.18.6.3.5\n", "bad-mode"},
        {"a leading zero in the mode", "read 06.18.6.3.3\n", "bad-mode"},
        {"four numbers", "read 7.18.6.3\n", "bad-mode"},
        {"six numbers", "read 7.18.6.3.3.1\n", "bad-mode"},
        {"a way out of the store", "read ../../etc\n", "bad-mode"},
        {"no mode", "read \n", "bad-mode"},
        {"no end of line", "save classic 100 ann", "truncated"},
        {"nothing: the pipe was closed", "", "truncated"},
        {"one byte more than the longest", std::string(kLongestRequest + 1, 'a'), "oversized"},
        {"far too long", "save classic 100 " + std::string(100000, 'x') + "\n", "oversized"},
        {"a second request after the first", "read classic\nclear\n", "bad-request"},
        {"an unknown request", "drop classic\n", "bad-request"},
        {"upper case", "READ classic\n", "bad-request"},
        {"more after the mode", "read classic 100\n", "bad-request"},
        {"no blank before the name", "save classic 100\n", "bad-request"},
        {"clear with more", "clear classic\n", "bad-request"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh snapshot per case means a change made by one case is caught against its own
        // state.
        const auto before = Snapshot();
        const Reply reply = Ask(c.request);
        EXPECT_EQ(reply.answer, std::string(c.status) + " 9\n");
        EXPECT_EQ(reply.status, 1);
        EXPECT_EQ(Snapshot(), before);
    }
    // 22 bytes are a name, whatever letters they are.
    const std::string czech = "\xc5\xbd"
                              "aneta Nov\xc3\xa1kov\xc3\xa1 Eva"; // 19 characters, 22 bytes
    // The limit counts bytes, not characters: these 19 characters take 22 bytes of UTF-8 and pass,
    // while one byte more is refused.
    ASSERT_EQ(czech.size(), kLongestName);
    // Only the status line is compared. 400 falls below ann's 500 and above bob's 300, so the name
    // lands in row 1.
    EXPECT_EQ(Ask("save classic 400 " + czech + "\n").answer.substr(0, 5), "ok 1\n");
    EXPECT_EQ(Ask("save classic 400 " + czech + "x\n").answer, "bad-name 9\n");
}

TEST_F(Keeper, MergesAResultAsTheGameDoesAndAnswersWithTheStoredTable)
{
    struct Case {
        const char* what;
        std::string stored; // empty: no table yet
        std::string request;
        std::string answer; // the status line
        std::string afterwards;
    };
    // Nine rows from 900 down to 100, reused as the stored table in several cases.
    const std::string nine = Table({{"a", "900"},
                                    {"b", "800"},
                                    {"c", "700"},
                                    {"d", "600"},
                                    {"e", "500"},
                                    {"f", "400"},
                                    {"g", "300"},
                                    {"h", "200"},
                                    {"i", "100"}});
    // Each case gives the stored table before, the request, the expected status line and the table
    // after. The name is everything after the single blank following the score, so "  Cy Lo" keeps
    // its leading blanks. An equal score goes below the one already stored. 2147483647 is expected
    // to be stored as the text 9999999. With the nine-row table, 550 lands in row 4 ahead of e's
    // 500, while 50 answers 9 and writes nothing.
    const Case cases[] = {
        {"the first result", "", "save classic 120 ann\n", "ok 0\n", Table({{"ann", "120"}})},
        {"between two", Table({{"ann", "500"}, {"bob", "300"}}), "save classic 400   Cy Lo\n", "ok 1\n",
         Table({{"ann", "500"}, {"  Cy Lo", "400"}, {"bob", "300"}})},
        {"equal stays below", Table({{"ann", "500"}}), "save classic 500 bob\n", "ok 1\n",
         Table({{"ann", "500"}, {"bob", "500"}})},
        {"an empty name", Table({{"ann", "500"}}), "save classic 600 \n", "ok 0\n",
         Table({{"", "600"}, {"ann", "500"}})},
        {"the largest score", Table({{"ann", "500"}}), "save classic 2147483647 max\n", "ok 0\n",
         Table({{"max", "9999999"}, {"ann", "500"}})},
        {"the last place goes to row 9", nine, "save classic 550 me\n", "ok 4\n",
         Table({{"a", "900"},
                {"b", "800"},
                {"c", "700"},
                {"d", "600"},
                {"me", "550"},
                {"e", "500"},
                {"f", "400"},
                {"g", "300"},
                {"h", "200"},
                {"i", "100"}})},
        {"not among the nine: nothing written", nine, "save classic 50 late\n", "ok 9\n", nine},
        {"a table read", nine, "read classic\n", "ok 9\n", nine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no table in any mode.
        fs::remove_all(store / "Software");
        if (!c.stored.empty()) Store("classic", c.stored);
        const Reply reply = Ask(c.request);
        EXPECT_EQ(reply.status, 0);
        // A served answer is the status line followed by the table's bytes as now stored, the same
        // bytes the value file holds.
        EXPECT_EQ(reply.answer, c.answer + c.afterwards);
        std::ifstream in(ValueFile("classic"), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.afterwards);
    }

    // A mode without a table reads as free places; each mode keeps its own.
    EXPECT_EQ(Ask("read 20.30.12.6.4\n").answer, "ok 9\n" + Table({}));
    // Saving under another mode must leave classic's table, read on the next line, unchanged.
    EXPECT_EQ(Ask("save 7.18.6.3.3 40 wide\n").answer.substr(0, 5), "ok 0\n");
    EXPECT_EQ(Ask("read classic\n").answer, "ok 9\n" + nine);
    // Clear answers without a table and removes the whole Scores key.
    EXPECT_EQ(Ask("clear\n").answer, "ok 9\n");
    EXPECT_FALSE(fs::exists(store / "Software/Prism Stacks 1.0/Scores"));
    EXPECT_TRUE(fs::is_directory(store)); // the package's folder stays
    // The variables moved nothing.
    EXPECT_FALSE(fs::exists(tmp / "moved"));
    EXPECT_FALSE(fs::exists(tmp / "data"));
}

TEST_F(Keeper, AStoreThatFailsIsAnsweredAndLeftAsItWas)
{
    const std::string two = Table({{"ann", "500"}, {"bob", "300"}});
    struct Case {
        const char* what;
        const char* request;
        const char* answer;
    };
    const Case cases[] = {
        {"a folder that cannot be written", "save classic 400 cy\n", "read-only 9\n"},
        {"a table that cannot be read", "save classic 400 cy\n", "unreadable 9\n"},
        {"a full disk", "save classic 400 cy\n", "disk-full 9\n"},
        {"no folder at all", "save classic 400 cy\n", "no-store 9\n"},
        {"no folder to read", "read classic\n", "no-store 9\n"},
        {"no folder to clear", "clear\n", "no-store 9\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(store / "Software");
        Store("classic", two);
        const std::string what = c.what;
        // folder is the mode's key folder, which holds the value file.
        const fs::path table = ValueFile("classic"), folder = table.parent_path();
        if (what == "a folder that cannot be written")
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        if (what == "a table that cannot be read") fs::permissions(table, fs::perms::none);
        // Moving the package folder out of the games folder makes every request kind, read and
        // clear included, answer no-store.
        if (what.starts_with("no folder")) fs::rename(store, tmp / "away");
        const auto before = Snapshot();
        Reply reply;
        {
            // Within this block PlainUser is in effect, so permission bits stop the keeper even
            // when the tests run as root. They apply once more after the block.
            PlainUser plain; // permissions apply, also to root
            rlimit saved{};
            ::getrlimit(RLIMIT_FSIZE, &saved);
            if (what == "a full disk") {
                // Ask does not go through KeeperMain, so the test itself must ignore SIGXFSZ.
                // Otherwise a write past the limit would kill the test process instead of failing.
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit small = saved;
                small.rlim_cur = 100; // a table is 320 bytes
                ::setrlimit(RLIMIT_FSIZE, &small);
            }
            // The old limit is restored right after the request, before the snapshot and checks
            // run.
            reply = Ask(c.request);
            ::setrlimit(RLIMIT_FSIZE, &saved);
        }
        EXPECT_EQ(reply.answer, c.answer);
        EXPECT_EQ(reply.status, 1);
        // The snapshot must match exactly, so a failed write may leave no partial table and no
        // extra file behind.
        EXPECT_EQ(Snapshot(), before);
        // These restores ignore errors because in the no-folder cases the paths do not exist until
        // the rename back.
        fs::permissions(folder, fs::perms::owner_all, ignored);
        fs::permissions(table, fs::perms::owner_read | fs::perms::owner_write, ignored);
        if (what.starts_with("no folder")) {
            EXPECT_FALSE(fs::exists(store)) << "the keeper made its folder";
            fs::rename(tmp / "away", store);
        }
        std::ifstream in(table, std::ios::binary);
        // After every failure the table still holds the two rows stored at the start.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), two);
    }
}

TEST_F(Keeper, HoldsTheGroupOnlyForTheStoreAndGivesItUpBeforeAnswering)
{
    // The fixture already called KeepGamesStore before these fake ids existed. So the store is
    // reset and kept again under them.
    FakeGroupIds ids(1000, 60); // installed set-group-id games
    win32::registry::ResetGamesStoreForTesting(games);
    ASSERT_TRUE(win32::KeepGamesStore("glint"));
    EXPECT_FALSE(ids.Held());
    // After KeepGamesStore the effective group is not held, but group 60 stays in the saved id so
    // it can be taken back.
    EXPECT_EQ(ids.saved(), gid_t(60));
    // With the store reachable only through the group, a successful save proves the group was
    // raised for it.
    ids.GroupOnly(store); // the store can be reached only with the group

    EXPECT_EQ(Ask("save classic 100 ann\n").answer, "ok 0\n" + Table({{"ann", "100"}}));
    EXPECT_GT(ids.raises, 0);
    EXPECT_EQ(ids.effective(), gid_t(1000));
    // Once the request is served, both effective and saved ids are the real group, so the group
    // cannot be raised again.
    EXPECT_EQ(ids.saved(), gid_t(1000)); // given up for good
}

namespace {

// The keeper program with this request on its input and these words as its
// environment; an extra descriptor of the caller's is left open across the exec.
// While it runs, `meanwhile` gets its process id before the request is written.
Reply RunProgram(const std::vector<std::string>& words, const std::string& request, std::vector<std::string> env,
                 const std::function<void(pid_t)>& meanwhile = {})
{
    int in[2], out[2];
    // O_CLOEXEC keeps the parent's ends of the pipes out of the keeper. adddup2 gives the keeper
    // its copies as descriptors 0 and 1 without that flag.
    EXPECT_EQ(::pipe2(in, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
    // The stray descriptor is a number above 2 that the keeper inherits. OnlyStandardDescriptors
    // must close it before the request arrives.
    const int stray = ::open("/dev/null", O_RDONLY); // no O_CLOEXEC: the keeper inherits it
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::vector<char*> argv, envp;
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    // env is taken by value so that data() gives the writable char pointers that envp needs.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn runs argv[0] as a path, without a PATH search.
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(stray);
    ::close(in[0]);
    ::close(out[1]);
    // meanwhile runs while the keeper waits on an input that has nothing yet.
    if (meanwhile) meanwhile(pid);
    (void)!::write(in[1], request.data(), request.size());
    ::close(in[1]);
    Reply reply;
    // End of file comes when the keeper exits, since the parent closed its own copy of out[1].
    reply.answer = ReadAll(out[0]);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A process ended by a signal reports 128 plus the signal number, so a crash never reads as 0
    // or 1.
    reply.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return reply;
}

// The descriptors a process has open.
std::vector<std::string> OpenDescriptors(pid_t pid)
{
    // The names are sorted as strings, which puts "0", "1" and "2" in order. An unreadable or
    // vanished /proc entry gives an empty list.
    std::vector<std::string> fds;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "fd", ec))
        fds.push_back(e.path().filename().string());
    std::sort(fds.begin(), fds.end());
    return fds;
}

} // namespace

TEST_F(Keeper, TheProgramTakesNoDescriptorAndNoVariableFromItsCaller)
{
    Store("classic", Table({{"ann", "500"}}));
    // A table under the folder that WIN32_REGISTRY_HKLM names. A keeper that followed the variable
    // would answer with the row moved 999.
    fs::create_directories(tmp / "moved/Software/Prism Stacks 1.0/Scores/classic");
    std::ofstream(tmp / "moved/Software/Prism Stacks 1.0/Scores/classic/@.REG_NONE") << Table({{"moved", "999"}});
    std::vector<std::string> seen;
    const Reply reply = RunProgram({KEEPER_AT, games.string()}, "read classic\n",
                                   {"WIN32_REGISTRY_HKLM=" + (tmp / "moved").string(),
                                    "XDG_DATA_HOME=" + (tmp / "data").string(), "HOME=" + tmp.string()},
                                   [&](pid_t pid) {
                                       // Waiting for its request, it has closed what it inherited.
                                       const auto deadline =
                                           std::chrono::steady_clock::now() + std::chrono::seconds(20);
                                       // The loop polls for up to 20 seconds until only 0, 1 and 2
                                       // remain. This covers the time between spawn and the
                                       // keeper's closing of the inherited descriptors.
                                       do {
                                           seen = OpenDescriptors(pid);
                                           if (seen == std::vector<std::string>{"0", "1", "2"}) break;
                                           std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                       } while (std::chrono::steady_clock::now() < deadline);
                                   });
    // The last list seen must be exactly the three standard descriptors, not merely contain them.
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(reply.answer, "ok 9\n" + Table({{"ann", "500"}}));
    EXPECT_EQ(reply.status, 0);
}

TEST_F(Keeper, TheProgramRefusesAClosedPipe)
{
    Store("classic", Table({{"ann", "500"}}));
    const auto before = Snapshot();
    // An empty request with an empty environment: the input closes at once and the keeper answers
    // truncated.
    const Reply reply = RunProgram({KEEPER_AT, games.string()}, "", {});
    EXPECT_EQ(reply.answer, "truncated 9\n");
    EXPECT_EQ(reply.status, 1);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Keeper, TheInstalledProgramLinksNothingButTheStandardLibraries)
{
    // Each line ldd prints counts as one library and must start, once leading blanks are gone,
    // with a known prefix.
    FILE* ldd = ::popen(("ldd " + std::string(KEEPER_PROGRAM) + " 2>&1").c_str(), "r");
    ASSERT_NE(ldd, nullptr);
    char line[512];
    int libraries = 0;
    while (std::fgets(line, sizeof line, ldd)) {
        const std::string name = std::string(line).substr(std::string(line).find_first_not_of(" \t"));
        ++libraries;
        bool allowed = false;
        // The C and C++ runtimes, and the sanitizers of a test build.
        for (const char* known : {"linux-vdso.so", "libstdc++.so", "libm.so", "libgcc_s.so", "libc.so",
                                  "/lib64/ld-linux", "libasan.so", "libubsan.so"})
            allowed = allowed || name.starts_with(known);
        EXPECT_TRUE(allowed) << name;
    }
    // pclose returns ldd's exit status, which is 0 only when ldd could list the program.
    EXPECT_EQ(::pclose(ldd), 0);
    EXPECT_GE(libraries, 3);
}
