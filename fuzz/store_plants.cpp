// Planting damage below the fuzzed roots without ever following a link.
#include "store_plants.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// Key folders below a root, by the names the game gives them.
const char* const kFolders[] = {"",
                                "Software",
                                "Software/Prism Stacks 1.0",
                                "Software/Prism Stacks 1.0/Scores",
                                "Software/Prism Stacks 1.0/Scores/classic",
                                "Software/Prism Stacks 1.0/Scores/7.18.6.3.3",
                                "SOFTWARE",
                                "Software/Big"};
// Names of entries as the store writes them, and near misses.
const char* const kNames[] = {"Software",
                              "Prism Stacks 1.0",
                              "Scores",
                              "classic",
                              "software",
                              "Settings.REG_NONE",
                              "Settings.REG_BINARY",
                              "settings.REG_NONE",
                              "@.REG_NONE",
                              "@.REG_BINARY",
                              "@.REG_7",
                              ".tmp.1.2",
                              ".deleted.1.2",
                              ".lock",
                              "Settings.REG_00",
                              "x%2EREG_NONE"};
// Permissions picks one of these modes as mode % 8. Several of them lack the owner's write or
// search bit, so the store can meet folders it cannot enter or list and files it cannot write.
const mode_t kModes[] = {0, 0500, 0300, 0700, 0600, 0444, 0100, 0755};

// Makes a fuzzed name into a single path component. '/' and NUL become '_', so the name cannot
// reach into another folder or cut the C string short, and "." or ".." become "_". Empty stays
// empty so that Pick can choose a name instead; for example, "a/b" becomes "a_b".
std::string Entry(const std::string& name)
{
    if (name.empty()) return "";
    std::string safe = name;
    for (char& c : safe)
        if (c == '/' || c == '\0') c = '_';
    return safe == "." || safe == ".." ? "_" : safe;
}

// Only the high four bits of where choose a stock name, while OpenWhere uses the low four. For
// example, where 0x25 with an empty name gives index 2, "Scores".
std::string Pick(std::uint8_t where, const std::string& name)
{
    std::string entry = Entry(name);
    return entry.empty() ? kNames[(where >> 4) % std::size(kNames)] : entry;
}

// mkdtemp fills in the XXXXXX in place through data(), so pattern ends up holding the created
// folder's name. When no folder can be made, the run aborts, since no plant could be made either.
fs::path FreshBase()
{
    fs::path parent = ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (parent / "store-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

} // namespace

// base_ must be declared before the other three paths, which are built from it. The roots
// themselves are not created here; Reset makes them. The snapshot is taken only after outside_ is
// filled, so it records the files that later comparisons expect.
StorePlants::StorePlants()
    : base_(FreshBase()), user_(base_ / "user"), machine_(base_ / "machine"), outside_(base_ / "outside")
{
    fs::create_directories(outside_ / "sub");
    std::ofstream(outside_ / "keep") << "outside";
    std::ofstream(outside_ / "sub/@.REG_NONE") << "outside";
    ::setenv("WIN32_REGISTRY_HKCU", user_.c_str(), 1);
    ::setenv("WIN32_REGISTRY_HKLM", machine_.c_str(), 1);
    outside_snapshot_ = Snapshot();
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
StorePlants::~StorePlants()
{
    std::error_code ec;
    fs::remove_all(base_, ec);
}

// The constructor leaves the roots missing, so Reset must run before any plant. Folder, File and
// the other planting calls only work once the root exists, because otherwise OpenWhere returns -1.
void StorePlants::Reset()
{
    for (const fs::path& root : {user_, machine_}) {
        std::error_code ec;
        fs::remove_all(root, ec);
        fs::create_directory(root);
    }
}

// Bit 3 of where picks the root, and where % 8 picks the folder. For example, where 0x25 gives the
// user root and "Software/Prism Stacks 1.0/Scores/7.18.6.3.3". The empty folder name has no
// pieces, so the root's own descriptor is returned.
int StorePlants::OpenWhere(std::uint8_t where) const
{
    const fs::path& root = where & 8 ? machine_ : user_;
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const auto& piece : fs::path(kFolders[where % std::size(kFolders)])) {
        if (fd < 0) break;
        ::mkdirat(fd, piece.c_str(), 0777);
        // mkdirat's error is ignored when the piece already exists. O_NOFOLLOW makes the open fail
        // on a planted link, so the walk returns -1 instead of leaving the root. The old
        // descriptor is closed whether or not next opened.
        int next = ::openat(fd, piece.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    return fd;
}

void StorePlants::Folder(std::uint8_t where, const std::string& name)
{
    int dir = OpenWhere(where);
    if (dir < 0) return;
    ::mkdirat(dir, Pick(where, name).c_str(), 0777);
    ::close(dir);
}

// O_NOFOLLOW refuses to write through a link at the name. O_NONBLOCK keeps opening a planted FIFO
// from waiting for a reader. O_TRUNC drops any older content, and the write's result is
// deliberately ignored.
void StorePlants::File(std::uint8_t where, const std::string& name, const std::vector<std::uint8_t>& content)
{
    int dir = OpenWhere(where);
    if (dir < 0) return;
    int fd = ::openat(dir, Pick(where, name).c_str(),
                      O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd >= 0) {
        (void)!::write(fd, content.data(), content.size());
        ::close(fd);
    }
    ::close(dir);
}

// The targets are absolute paths into outside_, a missing file, relative paths that resolve from
// the folder holding the link, and the roots themselves. symlinkat fails silently when the name is
// already taken.
void StorePlants::Link(std::uint8_t where, const std::string& name, std::uint8_t target)
{
    const std::string targets[] = {outside_.string(),
                                   (outside_ / "keep").string(),
                                   (outside_ / "missing").string(),
                                   (outside_ / "sub").string(),
                                   ".",
                                   "..",
                                   "../../../outside",
                                   user_.string(),
                                   machine_.string()};
    int dir = OpenWhere(where);
    if (dir < 0) return;
    ::symlinkat(targets[target % std::size(targets)].c_str(), dir, Pick(where, name).c_str());
    ::close(dir);
}

void StorePlants::Pipe(std::uint8_t where, const std::string& name)
{
    int dir = OpenWhere(where);
    if (dir < 0) return;
    ::mkfifoat(dir, Pick(where, name).c_str(), 0666);
    ::close(dir);
}

// For ".", the folder reached is changed through its own descriptor. Otherwise fstatat without
// following rules out a link first, because fchmodat with flags 0 follows links and would change
// the target. A missing entry changes nothing.
void StorePlants::Permissions(std::uint8_t where, const std::string& name, std::uint8_t mode)
{
    int dir = OpenWhere(where);
    if (dir < 0) return;
    const mode_t m = kModes[mode % std::size(kModes)];
    if (name == ".") {
        ::fchmod(dir, m);
    } else {
        const std::string entry = Pick(where, name);
        struct stat st {};
        if (::fstatat(dir, entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(st.st_mode))
            ::fchmodat(dir, entry.c_str(), m, 0);
    }
    ::close(dir);
}

// First come the names directly in base_ other than the two roots, so anything created beside them
// shows. Then come every entry below outside_ with its kind, the content of regular files, and the
// permission bits. The set sorts these, so directory order does not matter.
std::string StorePlants::Snapshot() const
{
    std::string all;
    for (const auto& e : fs::directory_iterator(base_))
        if (e.path() != user_ && e.path() != machine_) all += e.path().filename().string() + "\n";
    std::set<std::string> entries;
    for (const auto& e : fs::recursive_directory_iterator(outside_)) {
        std::string line = e.path().string() + (e.is_symlink() ? " link" : e.is_directory() ? " folder" : " file ");
        if (e.is_regular_file())
            line += std::string(std::istreambuf_iterator<char>(std::ifstream(e.path()).rdbuf()), {});
        line += " " + std::to_string(int(fs::status(e.path()).permissions()));
        entries.insert(line);
    }
    for (const auto& line : entries) all += line + "\n";
    return all;
}

// Compares against the snapshot taken in the constructor, before any plant.
bool StorePlants::OutsideUnchanged() const { return Snapshot() == outside_snapshot_; }

} // namespace fuzz
