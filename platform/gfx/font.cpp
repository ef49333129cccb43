#include "gfx/font.h"

#include "gfx/font_file.h"
#include "gfx/font_match.h"
#include "gfx/freetype_library.h"
#include "gfx/glyph_cache.h"
#include "gfx/paint.h"

#include FT_DRIVER_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace gfx {

namespace {

FT_Library library()
{
    // Lives for the process, like the fonts cached on it.
    static FT_Library lib = [] {
        const FreetypeLibrary* ft = Freetype();
        FT_Library l = nullptr;
        if (!ft || ft->FT_Init_FreeType(&l) != 0) return FT_Library(nullptr);
        // The faces' own hinting in full, across as well as down: each glyph's advance is
        // then the whole number of pixels the face's designers fitted it to at that size,
        // as the programs' layouts expect (unhinted advances run up to 5% wider).
        FT_UInt full_hinting = TT_INTERPRETER_VERSION_35;
        ft->FT_Property_Set(l, "truetype", "interpreter-version", &full_hinting);
        return l;
    }();
    return lib;
}

// Hinted by the face's own instructions (a face without any is not hinted), no kerning.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_NORMAL | FT_LOAD_NO_AUTOHINT | FT_LOAD_NO_BITMAP;

// round(a * b / c) for non-negative results.
int scale(long long a, long long b, long long c)
{
    if (c <= 0) return 0;
    long long n = a * b;
    return int(n >= 0 ? (2 * n + c) / (2 * c) : -((-2 * n + c) / (2 * c)));
}

struct Glyph : GlyphImage {
    bool loaded = false;
};

// Control characters have no glyph; nothing to keep of them.
bool drawable(char32_t c) { return c >= 0x20 && c != 0x7F; }

constexpr char32_t kDirectGlyphs = 0x250; // Latin up to Extended-B: Czech and the rest of Europe

inline Pixel blend(Pixel dst, Pixel src, unsigned a)
{
    const unsigned inv = 255 - a;
    auto ch = [&](int shift) {
        unsigned s = (src >> shift) & 255, d = (dst >> shift) & 255;
        return ((s * a + d * inv + 127) / 255) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

// One FreeType face per font file, shared by every size of it (each font has its own
// FT_Size): the face's tables and hinting data are read and computed once.
// Lives for the process, like the library; nullptr when the file cannot be opened.
FT_Face shared_face(const FaceFile& file)
{
    static auto& faces = *new std::map<std::pair<std::string, int>, FT_Face>;
    auto key = std::make_pair(file.path, file.index);
    if (auto it = faces.find(key); it != faces.end()) return it->second;
    FT_Face face = nullptr;
    if (!library() || open_face_file(library(), file.path, file.index, &face) != 0) return nullptr;
    faces.emplace(std::move(key), face);
    return face;
}

} // namespace

struct Font::Impl {
    FontRequest request;
    FaceFile file;
    FT_Face face = nullptr;   // shared with the other sizes of the file; opened when a glyph is first made
    FT_Size size = nullptr;   // this font's
    FT_Pos embolden = 0;      // synthetic bold strength, 26.6 pixels; 0 for none
    bool slant = false;       // synthetic italic
    bool made_glyphs = false; // glyphs made since they were last kept
    // Latin glyphs in blocks of 64, each made when text first needs one of its glyphs.
    static constexpr char32_t kBlock = 64;
    std::array<std::unique_ptr<std::array<Glyph, kBlock>>, (kDirectGlyphs + kBlock - 1) / kBlock> direct;
    std::unordered_map<char32_t, Glyph> others;

    ~Impl()
    {
        if (size) Freetype()->FT_Done_Size(size); // loaded: it made the size
    }

    Glyph& glyph(char32_t c)
    {
        Glyph& g = c < kDirectGlyphs ? direct_glyph(c) : others[c];
        if (!g.loaded) load(c, g);
        return g;
    }

    Glyph& direct_glyph(char32_t c)
    {
        auto& block = direct[c / kBlock];
        if (!block) block = std::make_unique<std::array<Glyph, kBlock>>();
        return (*block)[c % kBlock];
    }

    // Every glyph made so far, control characters aside.
    template <typename F>
    void each_glyph(F&& f) const
    {
        for (std::size_t b = 0; b < direct.size(); ++b)
            if (direct[b])
                for (char32_t i = 0; i < kBlock; ++i)
                    if ((*direct[b])[i].loaded && drawable(char32_t(b * kBlock + i)))
                        f(char32_t(b * kBlock + i), (*direct[b])[i]);
        for (const auto& [c, g] : others)
            if (g.loaded && drawable(c)) f(c, g);
    }

    // The face at the request's size, with its metrics. False when it cannot be opened.
    bool open(FontMetrics& m);

    void load(char32_t c, Glyph& g)
    {
        g.loaded = true;
        if (!drawable(c)) return;
        FontMetrics unused;
        if (!face && !open(unused)) return;
        made_glyphs = true;
        const FreetypeLibrary* ft = Freetype(); // loaded: it opened the face
        // The face is shared: this font's size and slant first.
        ft->FT_Activate_Size(size);
        FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000}; // slant by about 12 degrees
        ft->FT_Set_Transform(face, slant ? &shear : nullptr, nullptr);
        FT_UInt index = ft->FT_Get_Char_Index(face, c);
        if (ft->FT_Load_Glyph(face, index, kLoadFlags) != 0) return;
        FT_GlyphSlot slot = face->glyph;
        FT_Pos advance = slot->advance.x;
        if (embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            ft->FT_Outline_EmboldenXY(&slot->outline, embolden, 0);
            advance += embolden;
        }
        g.advance = int((advance + 32) >> 6);
        if (ft->FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
        const FT_Bitmap& bm = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = int(bm.width);
        g.rows = int(bm.rows);
        g.coverage.resize(std::size_t(g.width) * std::size_t(g.rows));
        for (int y = 0; y < g.rows; ++y) {
            const unsigned char* src = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
            std::uint8_t* out = &g.coverage[std::size_t(y) * std::size_t(g.width)];
            for (int x = 0; x < g.width; ++x)
                out[x] = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((src[x >> 3] >> (7 - (x & 7))) & 1) * 255 : src[x];
        }
    }
};

namespace {

// What makes the glyphs: the way we ask FreeType, and its library file (an update
// changes it); empty when the file cannot be found.
std::string renderer(const std::string& library_file)
{
    struct stat st {};
    if (library_file.empty() || library_file.find('\n') != std::string::npos || ::stat(library_file.c_str(), &st) != 0)
        return {};
    return "freetype hinting=35 flags=" + std::to_string(kLoadFlags) + " embolden=24 slant=0366A\n" + library_file +
           "\n" + std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

// The library file a renderer names: the one to look at before anything is loaded.
std::string library_file(const std::string& renderer)
{
    const std::size_t first = renderer.find('\n'), second = renderer.find('\n', first + 1);
    return first == std::string::npos || second == std::string::npos ? std::string()
                                                                     : renderer.substr(first + 1, second - first - 1);
}

// The glyphs of earlier runs, and the fonts of this one.
struct Fonts {
    std::map<FontRequest, std::shared_ptr<Font>> made;
    std::filesystem::path file; // empty: nothing kept
    std::vector<KeptFont> kept; // read, and not yet taken by a font of this run
    bool read = false;
};

Fonts& fonts()
{
    static auto& f = *new Fonts; // kept for the process (no exit-time ordering trouble)
    if (!f.read) {
        f.read = true;
        // A program running with rights other than the user's keeps nothing in the user's folders.
        if (getuid() == geteuid() && getgid() == getegid()) f.file = KeptGlyphsFile();
        if (!f.file.empty()) {
            KeptGlyphs kept = ReadKeptGlyphs(f.file);
            if (!kept.renderer.empty() && kept.renderer == renderer(library_file(kept.renderer)))
                f.kept = std::move(kept.fonts);
        }
    }
    return f;
}

// The kept font for a request drawn with `face`, taken out of the list; nothing when none is kept.
std::optional<KeptFont> take_kept(Fonts& f, const FontRequest& request, const FaceFile& face)
{
    for (auto it = f.kept.begin(); it != f.kept.end(); ++it) {
        if (it->request != request || it->face.path != face.path || it->face.index != face.index ||
            it->face.width_percent != face.width_percent || it->face.weight != face.weight ||
            it->face.italic != face.italic)
            continue;
        KeptFont kept = std::move(*it);
        f.kept.erase(it);
        return kept;
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<Font> Font::get(const FontRequest& request)
{
    Fonts& all = fonts();
    if (auto it = all.made.find(request); it != all.made.end()) return it->second;

    std::shared_ptr<Font> font;
    std::optional<FaceFile> file = match_face(request);
    auto impl = std::make_unique<Impl>();
    impl->request = request;
    FontMetrics metrics;
    if (file) {
        impl->file = *file;
        if (std::optional<KeptFont> kept = take_kept(all, request, *file)) {
            // Drawn before: the face is opened only for a glyph not kept.
            metrics = kept->metrics;
            for (KeptGlyph& k : kept->glyphs) {
                Glyph& g = k.code < kDirectGlyphs ? impl->direct_glyph(k.code) : impl->others[k.code];
                static_cast<GlyphImage&>(g) = std::move(k.image);
                g.loaded = true;
            }
            font.reset(new Font(std::move(impl), metrics));
        } else if (impl->open(metrics)) {
            font.reset(new Font(std::move(impl), metrics));
        }
    }
    all.made.emplace(request, font);
    return font;
}

void Font::keep_glyphs()
{
    Fonts& all = fonts();
    bool made = false;
    for (const auto& [request, font] : all.made) made = made || (font && font->impl_->made_glyphs);
    if (!made || all.file.empty()) return;
    const std::string made_by = renderer(Freetype()->file); // loaded: it made the glyphs
    if (made_by.empty()) return;
    // This run's fonts, and those of earlier runs it did not ask for.
    std::vector<KeptFont> kept;
    for (const auto& [request, font] : all.made) {
        if (!font) continue;
        KeptFont& k = kept.emplace_back();
        k.request = request;
        k.face = font->impl_->file;
        k.metrics = font->metrics_;
        font->impl_->each_glyph([&k](char32_t c, const Glyph& g) { k.glyphs.push_back({c, g}); });
        font->impl_->made_glyphs = false;
    }
    // A few of them: a program asks for the same handful of fonts at every start.
    constexpr std::size_t kMostFonts = 64;
    for (const KeptFont& k : all.kept)
        if (kept.size() < kMostFonts) kept.push_back(k);
    WriteKeptGlyphs(all.file, made_by, kept);
}

void Font::forget_fonts()
{
    Fonts& all = fonts();
    all.made.clear();
    all.kept.clear();
    all.read = false;
}

Font::Font(std::unique_ptr<Impl> impl, const FontMetrics& metrics)
    : impl_(std::move(impl)), request_(impl_->request), family_(impl_->file.family), metrics_(metrics)
{
}

bool Font::Impl::open(FontMetrics& m)
{
    if (!(face = shared_face(file))) return false;
    const FreetypeLibrary* ft = Freetype(); // loaded: it opened the face
    if (ft->FT_New_Size(face, &size) != 0 || ft->FT_Activate_Size(size) != 0) {
        face = nullptr;
        return false;
    }
    const auto* os2 = static_cast<const TT_OS2*>(ft->FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(ft->FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    const long upem = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    const bool win = os2 && os2->version != 0xFFFF && os2->usWinAscent > 0;
    const long asc = win ? os2->usWinAscent : face->ascender;
    const long desc = win ? os2->usWinDescent : -face->descender;

    // Negative heights are the em size, positive ones the whole cell.
    constexpr int kLargest = 1000;
    int ppem = 12;
    if (request.height < 0) ppem = request.height < -kLargest ? kLargest : -request.height;
    if (request.height > 0) ppem = scale(std::min(request.height, 4 * kLargest), upem, std::max(1L, asc + desc));
    ppem = std::clamp(ppem, 1, kLargest);
    // An average width the program asks for wins over the face's own proportions.
    int x_ppem = std::max(1, scale(ppem, file.width_percent, 100));
    if (request.width > 0 && os2 && os2->xAvgCharWidth > 0) {
        const int natural = std::max(1, scale(os2->xAvgCharWidth, ppem, upem));
        x_ppem = std::clamp(scale(ppem, request.width, natural), 1, 1000);
    }
    ft->FT_Set_Pixel_Sizes(face, FT_UInt(x_ppem), FT_UInt(ppem));

    // Faces without a bold or italic style get them synthesised.
    const int weight = request.weight <= 0 ? 400 : request.weight;
    const int y_ppem = size->metrics.y_ppem;
    if (weight >= 600 && file.weight < 600) embolden = std::max(32, y_ppem * 64 / 24);
    slant = request.italic && !file.italic;

    m.ascent = scale(asc, ppem, upem);
    m.descent = scale(desc, ppem, upem);
    if (request.height > 0 && request.height <= 4 * kLargest) m.descent = std::max(0, request.height - m.ascent);
    m.height = m.ascent + m.descent;
    m.internal_leading = std::max(0, m.height - ppem);
    if (hhea) {
        const long gap = hhea->Line_Gap - ((asc + desc) - (hhea->Ascender - hhea->Descender));
        m.external_leading = gap > 0 ? scale(gap, ppem, upem) : 0;
    }
    m.ave_char_width = (os2 && os2->xAvgCharWidth > 0) ? scale(os2->xAvgCharWidth, x_ppem, upem) : 0;
    m.max_char_width = scale(face->max_advance_width, x_ppem, upem);
    m.underline_thickness = std::max(1, scale(face->underline_thickness, ppem, upem));
    m.underline_offset = std::max(1, scale(-face->underline_position, ppem, upem) - m.underline_thickness / 2);
    if (m.underline_offset + m.underline_thickness > m.descent)
        m.underline_offset = std::max(1, m.descent - m.underline_thickness);
    m.strikeout_offset =
        (os2 && os2->yStrikeoutPosition > 0) ? scale(os2->yStrikeoutPosition, ppem, upem) : m.ascent / 3;
    return true;
}

Font::~Font() = default;

int Font::advance(char32_t c) { return impl_->glyph(c).advance; }

int Font::measure(std::u32string_view text)
{
    int width = 0;
    for (char32_t c : text) width += impl_->glyph(c).advance;
    return width;
}

Rect Font::underline_rect(int x, int width, int top) const
{
    const int y = top + metrics_.ascent + metrics_.underline_offset;
    return {x, y, x + width, y + metrics_.underline_thickness};
}

int Font::draw(Surface& dst, const Region& clip, Point at, std::u32string_view text, Pixel color)
{
    return draw_glyphs(dst, clip, at.x, at.y + metrics_.ascent, text, color, nullptr, 1);
}

int Font::draw_for(const Font& layout, int scale, Surface& dst, const Region& clip, Point at, std::u32string_view text,
                   Pixel color)
{
    return draw_glyphs(dst, clip, at.x, at.y + layout.metrics_.ascent * scale, text, color, &layout, scale);
}

int Font::draw_glyphs(Surface& dst, const Region& clip, int left, int baseline, std::u32string_view text, Pixel color,
                      const Font* layout, int scale)
{
    const Rect limit = clip.bounds().intersected(dst.bounds());
    Rect painted;
    int x = left;
    for (char32_t c : text) {
        const Glyph& g = impl_->glyph(c);
        // Laid out by another font: the glyph is centred in the room that font gives it, so
        // one a pixel wider than that room spills evenly (and stays inside a clip that
        // ends where the measured text ends).
        const int room = layout ? layout->impl_->glyph(c).advance * scale : g.advance;
        const int offset = layout ? (room - g.advance) / 2 : 0;
        const Rect box = Rect::from_size(x + offset + g.left, baseline - g.top, g.width, g.rows);
        if (g.rows > 0 && !box.intersected(limit).empty()) {
            for (const Rect& piece : clip.rects()) {
                const Rect p = box.intersected(piece).intersected(dst.bounds());
                if (p.empty()) continue;
                for (int y = p.top; y < p.bottom; ++y) {
                    const std::uint8_t* cov =
                        &g.coverage[std::size_t(y - box.top) * std::size_t(g.width) + std::size_t(p.left - box.left)];
                    Pixel* row = dst.row_to_draw(y) + p.left;
                    for (int i = 0; i < p.width(); ++i) {
                        if (cov[i] == 255)
                            row[i] = color;
                        else if (cov[i] != 0)
                            row[i] = blend(row[i], color, cov[i]);
                    }
                }
                painted = painted.united(p);
            }
        }
        x += room;
    }
    if (!painted.empty()) dst.damage(painted);
    const int width = x - left;
    if (request_.underline) {
        const int y = baseline + metrics_.underline_offset;
        fill_rect(dst, clip, {left, y, left + width, y + metrics_.underline_thickness}, color);
    }
    if (request_.strikeout) {
        const int y = baseline - metrics_.strikeout_offset;
        fill_rect(dst, clip, {left, y, left + width, y + metrics_.underline_thickness}, color);
    }
    return width;
}

} // namespace gfx
