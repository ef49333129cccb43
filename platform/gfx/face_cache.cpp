/*
 * Keeps font lookups between runs in a tab-separated text file. The file has a header line, then
 * `watch` and `env` lines recording a path's modification time or a variable's value, then one
 * line per lookup key with either `-` or the face's file, index, family, weight, italic, size and
 * time. When reading, any damaged line or changed watch/env entry discards every answer, while a
 * face whose file changed only loses its own entry. Writing builds the whole text first, then
 * replaces the file through a temporary one.
 */
#include "gfx/face_cache.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gfx {

namespace fs = std::filesystem;

namespace {

constexpr const char* kHeader = "faces 2";
constexpr int kDeepest = 8; // font folders nest two or three deep; links could loop

std::int64_t mtime_ns(const struct stat& st)
{
    // Nanoseconds since the epoch, so changes within a second still count.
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

// Always returns at least one field: an empty line gives one empty field, and "a\tb\t" gives "a",
// "b" and "".
std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

template <typename T>
bool number(const std::string& s, T& out)
{
    // The whole field must parse, so "12x" or an empty field is rejected.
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

} // namespace

std::vector<fs::path> FontFolders(const std::vector<fs::path>& roots)
{
    std::vector<fs::path> folders;
    for (const fs::path& root : roots) {
        // Each root is listed even when it cannot be walked; an error while walking ends that root
        // quietly.
        folders.push_back(root);
        std::error_code ec;
        fs::recursive_directory_iterator it(
            root, fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied, ec);
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            // Keeps listing entries at this depth but stops descending beneath them.
            if (it.depth() >= kDeepest) it.disable_recursion_pending();
            std::error_code type_ec;
            if (it->is_directory(type_ec)) folders.push_back(it->path());
        }
    }
    return folders;
}

FaceAnswers ReadFaceAnswers(const fs::path& file)
{
    FaceAnswers answers;
    std::ifstream in(file);
    std::string line;
    // Only a file with the expected header is read; any other file gives no answers.
    if (!std::getline(in, line) || line != kHeader) return answers;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = split(line);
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
        // A malformed key line sets the whole file aside, not just the line.
        if (f.size() < 5 || !number(f[1], weight) || !flag(f[2], italic) || !flag(f[3], mapped)) return {};
        // "-" records that the lookup found nothing.
        if (f.size() == 5 && f[4] == "-") {
            answers[key] = std::nullopt;
            continue;
        }
        FaceFile face;
        std::int64_t size = 0, mtime = 0;
        // A found face needs exactly 11 fields: key, path, index, family, weight, italic, size and
        // time.
        if (f.size() != 11 || !number(f[5], face.index) || !number(f[7], face.weight) || !flag(f[8], face.italic) ||
            !number(f[9], size) || !number(f[10], mtime))
            return {};
        face.path = f[4];
        face.family = f[6];
        struct stat st {};
        // A face whose file is gone, not regular, or of another size or time is left out and will
        // be looked up again.
        if (::stat(face.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != size || mtime_ns(st) != mtime)
            continue;
        answers[key] = std::move(face);
    }
    return answers;
}

bool WriteFaceAnswers(const fs::path& file, const std::vector<fs::path>& watched,
                      const std::vector<std::string>& variables, const FaceAnswers& answers)
{
    std::ostringstream out;
    out << kHeader << '\n';
    for (const fs::path& p : watched)
        if (plain(p.native())) out << "watch\t" << p.native() << '\t' << state_of(p) << '\n';
    for (const std::string& v : variables)
        if (plain(v) && plain(value_of(v))) out << "env\t" << v << '\t' << value_of(v) << '\n';
    for (const auto& [key, face] : answers) {
        const auto& [family, weight, italic, mapped] = key;
        // Such families would be read back as directives, so they are not written.
        if (family == "watch" || family == "env" || !plain(family) ||
            (face && (!plain(face->path) || !plain(face->family))))
            continue;
        struct stat st {};
        if (face && ::stat(face->path.c_str(), &st) != 0) continue; // gone since it was found
        // Size and time are taken now, at write time, and the reader compares against them.
        out << family << '\t' << weight << '\t' << int(italic) << '\t' << int(mapped) << '\t';
        if (!face)
            out << "-\n";
        else
            out << face->path << '\t' << face->index << '\t' << face->family << '\t' << face->weight << '\t'
                << int(face->italic) << '\t' << st.st_size << '\t' << mtime_ns(st) << '\n';
    }
    const std::string text = out.str();

    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const fs::path temporary = file.string() + ".tmp." + std::to_string(std::random_device{}());
    // O_EXCL makes open fail if the name already exists, and that failure ends the write.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ok = ::close(fd) == 0 && ok;
    // The rename replaces the file in one step; on any failure the temporary file is removed.
    if (ok && ::rename(temporary.c_str(), file.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

fs::path FaceAnswersFile()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    fs::path base;
    // Only absolute values are used; without either variable the path is empty.
    if (cache && *cache == '/')
        base = cache;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        base = fs::path(home) / ".cache";
    return base.empty() ? base : base / "win32-layer" / "faces";
}

} // namespace gfx
