#include "text/face_cache.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace text {

namespace fs = std::filesystem;

namespace {

// FACE_FINDER is the build's digest of the code that finds and keeps the answers.
constexpr const char* kHeader = "faces " FACE_FINDER;
constexpr int kDeepest = 8; // font folders nest two or three deep; links could loop
constexpr std::size_t kLargest = 1 << 20;

std::int64_t mtime_ns(const struct stat& st)
{
    return std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// A path's modification time as kept in the file; "-" when it is missing.
std::string state_of(const fs::path& p)
{
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? std::to_string(mtime_ns(st)) : "-";
}

// An environment variable's value as kept in the file; "-" when it is not set.
std::string value_of(const std::string& variable)
{
    const char* v = std::getenv(variable.c_str());
    return v ? "=" + std::string(v) : "-";
}

std::vector<std::string> split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find(separator, start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

template <typename T>
bool number(const std::string& s, T& out)
{
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool flag(const std::string& s, bool& out)
{
    if (s != "0" && s != "1") return false;
    out = s == "1";
    return true;
}

// Text we can keep on one line of tab-separated fields.
bool plain(const std::string& s) { return s.find_first_of("\t\n\r") == std::string::npos; }

// Plain system calls here and below: this runs at every start, before the first text, and
// the standard streams and folder iterators would bring in much more of the C++ library.
void add_folders(const std::string& folder, int depth, std::vector<fs::path>& folders)
{
    folders.push_back(folder);
    if (depth >= kDeepest) return;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    std::vector<std::string> inside;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = folder + "/" + name;
        struct stat st {};
        if (e->d_type == DT_DIR ||
            ((e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
            inside.push_back(path);
    }
    ::closedir(d);
    for (const std::string& path : inside) add_folders(path, depth + 1, folders);
}

// The whole of a regular file of at most kLargest bytes; nothing otherwise. Plain system
// calls: the standard streams would bring in much more of the C++ library at every start.
std::optional<std::string> read_file(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && std::size_t(st.st_size) <= kLargest) {
        bytes.emplace(std::size_t(st.st_size), '\0');
        if (::read(fd, bytes->data(), bytes->size()) != ssize_t(bytes->size())) bytes.reset();
    }
    ::close(fd);
    return bytes;
}

// mkdir -p; what is made is the user's alone, as the freedesktop rules ask.
void make_folder(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
}

// Replaces `file` with `bytes` through a file of its own renamed over it.
bool replace_file(const fs::path& file, const std::string& bytes)
{
    make_folder(file.parent_path().native());
    const fs::path temporary = file.string() + ".tmp." + std::to_string(std::random_device{}());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporary.c_str(), file.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

} // namespace

std::vector<fs::path> font_folders(const std::vector<fs::path>& roots)
{
    std::vector<fs::path> folders;
    for (const fs::path& root : roots) add_folders(root.native(), 0, folders);
    return folders;
}

FaceAnswers read_face_answers(const fs::path& file)
{
    FaceAnswers answers;
    const std::optional<std::string> text = read_file(file);
    if (!text || text->empty() || text->back() != '\n') return answers;
    std::vector<std::string> lines = split(text->substr(0, text->size() - 1), '\n');
    if (lines.front() != kHeader) return answers;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::vector<std::string> f = split(line, '\t');
        if (f[0] == "watch") { // a path whose change sets every answer aside
            if (f.size() != 3 || state_of(f[1]) != f[2]) return {};
            continue;
        }
        if (f[0] == "env") { // likewise a variable
            if (f.size() != 3 || value_of(f[1]) != f[2]) return {};
            continue;
        }
        FaceKey key;
        auto& [family, weight, italic, mapped] = key;
        family = f[0];
        if (f.size() < 5 || !number(f[1], weight) || !flag(f[2], italic) || !flag(f[3], mapped)) return {};
        if (f.size() == 5 && f[4] == "-") {
            answers[key] = std::nullopt;
            continue;
        }
        FaceFile face;
        std::int64_t size = 0, mtime = 0;
        if (f.size() != 11 || !number(f[5], face.index) || !number(f[7], face.weight) || !flag(f[8], face.italic) ||
            !number(f[9], size) || !number(f[10], mtime))
            return {};
        face.path = f[4];
        face.family = f[6];
        struct stat st {};
        if (::stat(face.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != size || mtime_ns(st) != mtime)
            continue;
        answers[key] = std::move(face);
    }
    return answers;
}

bool write_face_answers(const fs::path& file, const std::vector<fs::path>& watched,
                        const std::vector<std::string>& variables, const FaceAnswers& answers)
{
    std::string text = std::string(kHeader) + "\n";
    const auto line = [&text](std::initializer_list<std::string> fields) {
        for (const std::string& f : fields) text += f + "\t";
        text.back() = '\n';
    };
    for (const fs::path& p : watched)
        if (plain(p.native())) line({"watch", p.native(), state_of(p)});
    for (const std::string& v : variables)
        if (plain(v) && plain(value_of(v))) line({"env", v, value_of(v)});
    for (const auto& [key, face] : answers) {
        const auto& [family, weight, italic, mapped] = key;
        if (family == "watch" || family == "env" || !plain(family) ||
            (face && (!plain(face->path) || !plain(face->family))))
            continue;
        struct stat st {};
        if (face && ::stat(face->path.c_str(), &st) != 0) continue; // gone since it was found
        const std::string asked[] = {family, std::to_string(weight), italic ? "1" : "0", mapped ? "1" : "0"};
        if (!face)
            line({asked[0], asked[1], asked[2], asked[3], "-"});
        else
            line({asked[0], asked[1], asked[2], asked[3], face->path, std::to_string(face->index), face->family,
                  std::to_string(face->weight), face->italic ? "1" : "0", std::to_string(st.st_size),
                  std::to_string(mtime_ns(st))});
    }

    return replace_file(file, text);
}

fs::path user_folder(const char* variable, const char* fallback)
{
    const char* v = std::getenv(variable);
    if (v && *v == '/') return v;
    const char* home = std::getenv("HOME");
    return home && *home == '/' ? fs::path(home) / fallback : fs::path();
}

fs::path face_answers_file()
{
    const fs::path cache = user_folder("XDG_CACHE_HOME", ".cache");
    return cache.empty() ? cache : cache / "win32-layer/faces";
}

} // namespace text
