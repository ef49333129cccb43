/*
 * Saves a program's rendered glyphs to one binary file and restores them on a later run.
 * WriteKeptGlyphs serialises the renderer string, then each font's request, face file, metrics and
 * glyph bitmaps through Writer, and drops fonts whose face file cannot be stat'ed. ReadKeptGlyphs
 * parses the file back with Reader and rejects the whole file on any malformed field. It keeps
 * only the fonts whose face file still has the size and modification time recorded when they were
 * written. Both sides must handle the same fields in the same order and widths.
 */
#include "gfx/glyph_cache.h"

#include "gfx/kept_file.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include <sys/stat.h>

namespace gfx {

namespace fs = std::filesystem;

namespace {

// Binary, in this machine's byte order: the file never leaves the machine that wrote it.
constexpr std::string_view kMagic = "glyphs 1\n";
// Upper bound on the file in bytes, applied when reading it and again before writing it.
constexpr std::size_t kLargest = std::size_t(8) << 20;
// Longest string that Reader accepts; WriteKeptGlyphs skips fonts with a longer name or path, so
// the reader can parse whatever it writes.
constexpr std::uint32_t kLongestText = 4096;
constexpr int kLargestSide = 4096; // a glyph box at the largest size a font is made at

// A face file's size and modification time, as kept with its glyphs.
std::optional<std::pair<std::int64_t, std::int64_t>> file_state(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // The modification time is folded into one nanosecond count, so a single pair comparison
    // detects a change in either size or time.
    return std::make_pair(std::int64_t(st.st_size), std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
}

// Appends values as their raw in-memory bytes. Strings go as a 32-bit length followed by their
// bytes, with no terminator.
class Writer {
public:
    template <typename T>
    void put(T v)
    {
        bytes_.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    void text(const std::string& s)
    {
        put(std::uint32_t(s.size()));
        bytes_ += s;
    }
    // Coverage bytes go without a length, because the reader derives it from width times rows.
    void raw(const std::vector<std::uint8_t>& v) { bytes_.append(reinterpret_cast<const char*>(v.data()), v.size()); }
    std::string& bytes() { return bytes_; }

private:
    std::string bytes_;
};

// Reads what Writer wrote; any read past the end or out of range fails the whole file.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}
    template <typename T>
    bool get(T& v)
    {
        // On short input, v and rest_ are both left untouched.
        if (rest_.size() < sizeof v) return false;
        std::memcpy(&v, rest_.data(), sizeof v);
        rest_.remove_prefix(sizeof v);
        return true;
    }
    bool flag(bool& v)
    {
        std::uint8_t b = 0;
        // Only 0 or 1 is accepted; any other byte marks the file as damaged.
        if (!get(b) || b > 1) return false;
        v = b == 1;
        return true;
    }
    bool text(std::string& s)
    {
        std::uint32_t n = 0;
        // A length over kLongestText, or one running past the remaining bytes, fails the read.
        if (!get(n) || n > kLongestText || rest_.size() < n) return false;
        s.assign(rest_.data(), n);
        rest_.remove_prefix(n);
        return true;
    }
    bool raw(std::vector<std::uint8_t>& v, std::size_t n)
    {
        if (rest_.size() < n) return false;
        v.assign(rest_.begin(), rest_.begin() + std::ptrdiff_t(n));
        rest_.remove_prefix(n);
        return true;
    }
    bool done() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

// The order of fields here is the file format, and read_font must read the same fields in the same
// order and widths. state holds the face file's size and time, so a later read can tell whether
// that file changed.
void write_font(Writer& w, const KeptFont& f, std::pair<std::int64_t, std::int64_t> state)
{
    const FontRequest& r = f.request;
    w.text(r.face);
    // Ints are narrowed to 32 bits, matching read_int.
    for (int v : {r.height, r.width, r.weight}) w.put(std::int32_t(v));
    for (bool v : {r.italic, r.underline, r.strikeout, r.fixed_pitch}) w.put(std::uint8_t(v));
    w.put(std::uint8_t(r.family));
    w.text(f.face.path);
    w.put(std::int32_t(f.face.index));
    w.text(f.face.family);
    w.put(std::int32_t(f.face.weight));
    w.put(std::uint8_t(f.face.italic));
    w.put(std::int32_t(f.face.width_percent));
    w.put(state.first);
    w.put(state.second);
    const FontMetrics& m = f.metrics;
    for (int v : {m.ascent, m.descent, m.height, m.internal_leading, m.external_leading, m.ave_char_width,
                  m.max_char_width, m.underline_offset, m.underline_thickness, m.strikeout_offset})
        w.put(std::int32_t(v));
    // The glyph count comes first. Each glyph then stores its code, five 32-bit box values, and
    // width*rows coverage bytes.
    w.put(std::uint32_t(f.glyphs.size()));
    for (const KeptGlyph& g : f.glyphs) {
        w.put(std::uint32_t(g.code));
        const GlyphImage& i = g.image;
        for (int v : {i.left, i.top, i.width, i.rows, i.advance}) w.put(std::int32_t(v));
        w.raw(i.coverage);
    }
}

// Widens a stored 32-bit value into an int.
bool read_int(Reader& r, int& v)
{
    std::int32_t i = 0;
    if (!r.get(i)) return false;
    v = i;
    return true;
}

// One font; false when the file is damaged. `state` is what was kept of its face file.
bool read_font(Reader& r, KeptFont& f, std::pair<std::int64_t, std::int64_t>& state)
{
    FontRequest& q = f.request;
    std::uint8_t family = 0;
    // family must not exceed FontFamily::Decorative, so the cast below only sees values up to that
    // enumerator.
    if (!r.text(q.face) || !read_int(r, q.height) || !read_int(r, q.width) || !read_int(r, q.weight) ||
        !r.flag(q.italic) || !r.flag(q.underline) || !r.flag(q.strikeout) || !r.flag(q.fixed_pitch) || !r.get(family) ||
        family > std::uint8_t(FontFamily::Decorative))
        return false;
    q.family = FontFamily(family);
    FaceFile& face = f.face;
    if (!r.text(face.path) || !read_int(r, face.index) || !r.text(face.family) || !read_int(r, face.weight) ||
        !r.flag(face.italic) || !read_int(r, face.width_percent) || !r.get(state.first) || !r.get(state.second))
        return false;
    FontMetrics& m = f.metrics;
    for (int* v : {&m.ascent, &m.descent, &m.height, &m.internal_leading, &m.external_leading, &m.ave_char_width,
                   &m.max_char_width, &m.underline_offset, &m.underline_thickness, &m.strikeout_offset})
        if (!read_int(r, *v)) return false;
    std::uint32_t count = 0;
    // The count is capped at one entry per Unicode code point.
    if (!r.get(count) || count > 0x110000) return false;
    for (std::uint32_t n = 0; n < count; ++n) {
        KeptGlyph g;
        std::uint32_t code = 0;
        GlyphImage& i = g.image;
        // Negative or oversized sides fail before any coverage is read, so the byte count is at
        // most 4096*4096.
        if (!r.get(code) || code >= 0x110000 || !read_int(r, i.left) || !read_int(r, i.top) || !read_int(r, i.width) ||
            !read_int(r, i.rows) || !read_int(r, i.advance) || i.width < 0 || i.rows < 0 || i.width > kLargestSide ||
            i.rows > kLargestSide || !r.raw(i.coverage, std::size_t(i.width) * std::size_t(i.rows)))
            return false;
        g.code = code;
        f.glyphs.push_back(std::move(g));
    }
    return true;
}

} // namespace

// A missing file or a wrong magic gives an empty result. Any damage after the magic also gives an
// empty result, and fonts already parsed are dropped.
KeptGlyphs ReadKeptGlyphs(const fs::path& file)
{
    KeptGlyphs kept;
    const std::optional<std::string> bytes = ReadKeptFile(file, kLargest);
    if (!bytes || !bytes->starts_with(kMagic)) return kept;
    Reader r(std::string_view(*bytes).substr(kMagic.size()));
    std::uint32_t count = 0;
    // Returns {} rather than kept, so a renderer read before the failure is not handed back.
    if (!r.text(kept.renderer) || !r.get(count)) return {};
    std::map<std::string, std::optional<std::pair<std::int64_t, std::int64_t>>> states; // each face file asked once
    for (std::uint32_t n = 0; n < count; ++n) {
        KeptFont f;
        std::pair<std::int64_t, std::int64_t> kept_state;
        if (!read_font(r, f, kept_state)) return {};
        auto it = states.find(f.face.path);
        // stat results are cached per path, so many fonts sharing one face file cost a single
        // stat.
        if (it == states.end()) it = states.emplace(f.face.path, file_state(f.face.path)).first;
        // A font whose face file changed or vanished is skipped. nullopt never equals a stored
        // state, so a deleted face file drops all its fonts.
        if (it->second == kept_state) kept.fonts.push_back(std::move(f));
    }
    // Trailing bytes mean the count disagrees with the contents, so the whole file is rejected.
    if (!r.done()) return {};
    return kept;
}

// Rewrites the whole file each time. It returns false when the bytes would exceed kLargest, and
// otherwise returns what ReplaceKeptFile reports.
bool WriteKeptGlyphs(const fs::path& file, const std::string& renderer, const std::vector<KeptFont>& fonts)
{
    Writer w;
    w.bytes() = kMagic;
    w.text(renderer);
    // Fonts are filtered before anything is written, so the count put next matches the fonts that
    // follow it.
    std::vector<std::pair<const KeptFont*, std::pair<std::int64_t, std::int64_t>>> kept;
    for (const KeptFont& f : fonts) {
        if (f.request.face.size() > kLongestText || f.face.path.size() > kLongestText ||
            f.face.family.size() > kLongestText)
            continue;
        // Fonts whose face file cannot be stat'ed are left out, because the reader could never
        // match their state.
        if (auto state = file_state(f.face.path)) kept.emplace_back(&f, *state);
    }
    w.put(std::uint32_t(kept.size()));
    for (const auto& [f, state] : kept) write_font(w, *f, state);
    // The limit matches the reader's, so a file the reader would refuse is never written.
    if (w.bytes().size() > kLargest) return false;
    return ReplaceKeptFile(file, w.bytes());
}

// Names the file after the running program's short name. A name that is empty, contains a slash,
// or is "." or ".." gives an empty path, and callers treat that as nothing to keep.
fs::path KeptGlyphsFile()
{
    std::string name = program_invocation_short_name;
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return {};
    return KeptFilePath("glyphs-" + name);
}

} // namespace gfx
