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

constexpr const char* kHeader = "faces 1";
constexpr int kDeepest = 8; // font folders nest two or three deep; links could loop

std::int64_t mtime_ns(const struct stat& st)
{
    return std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

struct Digest {
    std::uint64_t h = 14695981039346656037ull; // FNV-1a
    void add(std::string_view s)
    {
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0xff) * 1099511628211ull; // a separator no path holds
    }
    void add_state(const fs::path& p)
    {
        add(p.native());
        struct stat st {};
        add(::stat(p.c_str(), &st) == 0 ? std::to_string(mtime_ns(st)) : "-");
    }
};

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

std::string FontsFingerprint(const std::vector<fs::path>& roots, const std::vector<fs::path>& settings)
{
    std::vector<fs::path> folders;
    for (const fs::path& root : roots) {
        folders.push_back(root);
        std::error_code ec;
        fs::recursive_directory_iterator it(
            root, fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied, ec);
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it.depth() >= kDeepest) it.disable_recursion_pending();
            std::error_code type_ec;
            if (it->is_directory(type_ec)) folders.push_back(it->path());
        }
    }
    std::sort(folders.begin(), folders.end());
    Digest d;
    for (const fs::path& f : folders) d.add_state(f);
    for (const fs::path& s : settings) d.add_state(s);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(d.h));
    return hex;
}

FaceAnswers ReadFaceAnswers(const fs::path& file, const std::string& fingerprint)
{
    FaceAnswers answers;
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line) || line != std::string(kHeader) + " " + fingerprint) return answers;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = split(line);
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

bool WriteFaceAnswers(const fs::path& file, const std::string& fingerprint, const FaceAnswers& answers)
{
    std::ostringstream out;
    out << kHeader << ' ' << fingerprint << '\n';
    for (const auto& [key, face] : answers) {
        const auto& [family, weight, italic, mapped] = key;
        if (!plain(family) || (face && (!plain(face->path) || !plain(face->family)))) continue;
        struct stat st {};
        if (face && ::stat(face->path.c_str(), &st) != 0) continue; // gone since it was found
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
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporary.c_str(), file.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

fs::path FaceAnswersFile()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    fs::path base;
    if (cache && *cache == '/')
        base = cache;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        base = fs::path(home) / ".cache";
    return base.empty() ? base : base / "win32-layer" / "faces";
}

} // namespace gfx
