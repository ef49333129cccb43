// Running the score keeper: a pipe each way, an empty environment, a deadline.
#include "settings/score_keeper.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The command and the wait are process-wide. They live in a function-local static, so tests can
// replace them through UseKeeperForTesting before any request.
struct Keeper {
    std::vector<std::string> command{GLINT_KEEPER_PATH}; // where the package installs it
    int waitMs = kKeeperWaitMs;
};

Keeper& TheKeeper()
{
    static Keeper keeper;
    return keeper;
}

class Descriptor {
public:
    // Owns one descriptor, with -1 meaning none. Copying is deleted, so each descriptor is closed
    // once, by Reset or the destructor.
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }
    void Reset(int fd = -1)
    {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

bool MakePipe(Descriptor& read, Descriptor& write)
{
    int fds[2];
    // O_CLOEXEC keeps both ends out of any program spawned later. The keeper still gets its two
    // ends, because the dup2 copies made for it do not carry the flag.
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    read.Reset(fds[0]);
    write.Reset(fds[1]);
    return true;
}

// Writes the whole request. A keeper that ended before reading it must not end the game
// with SIGPIPE: the signal is held back on this thread and a new one taken away again.
void WriteRequest(int fd, const std::string& text)
{
    sigset_t pipeSignal, previous, pending;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    sigpending(&pending);
    // A SIGPIPE already pending before the write is left alone, to be delivered when the previous
    // mask returns.
    const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Any other write error, such as EPIPE from a keeper that closed its input, stops writing;
        // the answer read afterwards decides the result.
        if (n < 0) break;
        done += std::size_t(n);
    }
    if (!pendingBefore) {
        const timespec now{};
        // A zero timeout drains any SIGPIPE this write raised without waiting for one.
        while (sigtimedwait(&pipeSignal, nullptr, &now) == SIGPIPE) {}
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

// Reads until the keeper closes its end: false when the deadline passes first or more
// comes than any answer holds.
bool ReadAnswer(int fd, std::string& answer, Clock::time_point deadline)
{
    char buffer[512];
    for (;;) {
        // The time left is computed again on each turn, so retries after EINTR and partial reads
        // never stretch the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR) continue;
        // A return of 0 means poll timed out.
        if (ready <= 0) return false;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // A read of 0 bytes means the keeper closed its output, so the answer is whole.
        if (n == 0) return true;
        answer.append(buffer, std::size_t(n));
        // The check follows the append, so an answer exactly kLongestAnswer bytes long is
        // accepted.
        if (answer.size() > kLongestAnswer) return false;
    }
}

} // namespace

bool KeeperInstalled()
{
    const Keeper& keeper = TheKeeper();
    if (keeper.command.empty()) return false;
    struct stat st {};
    // The path must be a regular file that this process may execute; a directory or a file without
    // execute permission counts as no keeper.
    return ::stat(keeper.command[0].c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(keeper.command[0].c_str(), X_OK) == 0;
}

KeeperAnswer AskKeeper(const KeeperRequest& request)
{
    const Keeper& keeper = TheKeeper();
    // With an empty command nothing is run, and a default answer is returned.
    if (keeper.command.empty()) return {};
    Descriptor requestIn, requestOut, answerIn, answerOut;
    if (!MakePipe(requestIn, requestOut) || !MakePipe(answerIn, answerOut)) return {};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, requestIn.fd(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, answerOut.fd(), STDOUT_FILENO);
    // Every descriptor above standard error is closed in the child, so it sees only its input, its
    // output and standard error.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1); // what libraries left open
    std::vector<char*> argv;
    for (const std::string& word : keeper.command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    char* noEnvironment[] = {nullptr};
    pid_t pid = 0;
    // argv[0] is used as the path, since posix_spawn does not search PATH.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), noEnvironment);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copies of the child's ends are closed here. Otherwise the answer pipe would
    // never report end of file, because the parent itself would still hold a write end.
    requestIn.Reset();
    answerOut.Reset();
    if (spawned != 0) return {};

    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(keeper.waitMs);
    WriteRequest(requestOut.fd(), FormatRequest(request));
    requestOut.Reset(); // the end of the request
    std::string answer;
    const bool whole = ReadAnswer(answerIn.fd(), answer, deadline);
    // The keeper is killed only when the answer was not whole. waitpid follows in every case, so
    // no finished child is left unreaped.
    if (!whole) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    // The keeper's exit status is not looked at; a whole answer is parsed whatever it was.
    return whole ? ParseAnswer(answer) : KeeperAnswer{};
}

void UseKeeperForTesting(std::vector<std::string> command, int waitMs)
{
    TheKeeper().command = std::move(command);
    TheKeeper().waitMs = waitMs;
}
