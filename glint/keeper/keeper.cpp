#include "keeper/keeper.h"

#include "stores/keeper_protocol.h"
#include "stores/table_store.h"

#include "win32api/games_store.h"
#include "win32api/store_lock.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int kServed = 0, kNotServed = 1, kGroupKept = 2;

// Descriptors 0 to 2 open (to /dev/null where the caller closed one), so that nothing
// the keeper opens takes their numbers; every other one closed.
void OnlyStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) == -1) ::open("/dev/null", O_RDWR); // the lowest free number: fd
    if (::syscall(SYS_close_range, 3u, ~0u, 0u) != 0)
        for (int fd = 3; fd < 1024; ++fd) ::close(fd);
}

// The whole request: everything until the writer closes its end, but no byte beyond the
// longest request and one more.
std::string ReadRequest(int in)
{
    std::string bytes;
    char buffer[kLongestRequest + 1];
    while (bytes.size() <= kLongestRequest) {
        const ssize_t n = ::read(in, buffer, kLongestRequest + 1 - bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buffer, std::size_t(n));
    }
    return bytes;
}

bool WriteAll(int out, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(out, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

KeeperAnswer Serve(const KeeperRequest& request)
{
    KeeperAnswer answer;
    win32::StoreLock lock(HKEY_LOCAL_MACHINE); // taken by every call below as well
    if (!lock.held()) {
        answer.status = StatusOf(lock.status());
        return answer;
    }
    const std::string key = ScoresKeyOf(request.mode.c_str());
    switch (request.kind) {
    case RequestKind::Read:
        answer.status = ReadStoredTable(key.c_str(), answer.table) == StoredRead::Unreadable ? StoreStatus::Unreadable
                                                                                             : StoreStatus::Ok;
        break;
    case RequestKind::Save: {
        ScoreRecord result{};
        SetNameText(result, request.name.c_str());
        SetScoreText(result, request.score);
        answer.status = MergeResult(key.c_str(), result, request.score, answer.table, &answer.row);
        break;
    }
    case RequestKind::Clear: answer.status = DeleteTables(); break;
    }
    answer.hasTable = answer.status == StoreStatus::Ok && request.kind != RequestKind::Clear;
    return answer;
}

} // namespace

int ServeRequest(int in, int out)
{
    KeeperRequest request;
    KeeperAnswer answer;
    answer.status = ParseRequest(ReadRequest(in), request);
    if (answer.status == StoreStatus::Ok) answer = Serve(request);
    if (!win32::DropGamesGroup()) return kGroupKept;
    const bool told = WriteAll(out, FormatAnswer(answer));
    return told && answer.status == StoreStatus::Ok ? kServed : kNotServed;
}

int KeeperMain()
{
    OnlyStandardDescriptors();
    clearenv(); // nothing a caller sets may steer the keeper
    // A game gone away, or a file size limit reached, is a failed write, not the end
    // of the keeper in the middle of its work.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    if (!win32::KeepGamesStore("glint")) return kGroupKept;
    return ServeRequest(STDIN_FILENO, STDOUT_FILENO);
}
