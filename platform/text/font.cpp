#include "text/font.h"

#include "text/font_file.h"
#include "text/font_match.h"
#include "gfx/paint.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace text {

namespace {

FT_Library library()
{
    // Lives for the process, like the fonts cached on it.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) return FT_Library(nullptr);
        // The faces' own hinting in full, across as well as down: each glyph's advance is
        // then the whole number of pixels the face's designers fitted it to at that size,
        // as the programs' layouts expect (unhinted advances run up to 5% wider).
        FT_UInt full_hinting = TT_INTERPRETER_VERSION_35;
        FT_Property_Set(l, "truetype", "interpreter-version", &full_hinting);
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

// One glyph as drawn: its coverage box relative to the pen on the baseline.
struct Glyph {
    bool loaded = false;
    int left = 0, top = 0, width = 0, rows = 0, advance = 0;
    std::vector<std::uint8_t> coverage; // rows x width, 0..255
};

constexpr char32_t kDirectGlyphs = 0x250; // Latin up to Extended-B: Czech and the rest of Europe

inline gfx::Pixel blend(gfx::Pixel dst, gfx::Pixel src, unsigned a)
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
    FT_Face face = nullptr; // shared with the other sizes of the file
    FT_Size size = nullptr; // this font's
    FT_Pos embolden = 0;    // synthetic bold strength, 26.6 pixels; 0 for none
    bool slant = false;     // synthetic italic
    // Latin glyphs in blocks of 64, each made when text first needs one of its glyphs.
    static constexpr char32_t kBlock = 64;
    std::array<std::unique_ptr<std::array<Glyph, kBlock>>, (kDirectGlyphs + kBlock - 1) / kBlock> direct;
    std::unordered_map<char32_t, Glyph> others;

    ~Impl()
    {
        if (size) FT_Done_Size(size);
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

    // The face at the request's size, with its metrics. False when it cannot be opened.
    bool open(FontMetrics& m);

    void load(char32_t c, Glyph& g)
    {
        g.loaded = true;
        if (c < 0x20 || c == 0x7F) return; // control characters draw nothing
        // The face is shared: this font's size and slant first.
        FT_Activate_Size(size);
        FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000}; // slant by about 12 degrees
        FT_Set_Transform(face, slant ? &shear : nullptr, nullptr);
        FT_UInt index = FT_Get_Char_Index(face, c);
        if (FT_Load_Glyph(face, index, kLoadFlags) != 0) return;
        FT_GlyphSlot slot = face->glyph;
        FT_Pos advance = slot->advance.x;
        if (embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_Outline_EmboldenXY(&slot->outline, embolden, 0);
            advance += embolden;
        }
        g.advance = int((advance + 32) >> 6);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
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

std::shared_ptr<Font> Font::get(const FontRequest& request)
{
    // Kept for the process (never destroyed, so no exit-time ordering trouble).
    static auto& made = *new std::map<FontRequest, std::shared_ptr<Font>>;
    if (auto it = made.find(request); it != made.end()) return it->second;

    std::shared_ptr<Font> font;
    auto impl = std::make_unique<Impl>();
    impl->request = request;
    FontMetrics metrics;
    if (std::optional<FaceFile> file = match_face(request)) {
        impl->file = *file;
        if (impl->open(metrics)) font.reset(new Font(std::move(impl), metrics));
    }
    made.emplace(request, font);
    return font;
}

Font::Font(std::unique_ptr<Impl> impl, const FontMetrics& metrics)
    : impl_(std::move(impl)), request_(impl_->request), family_(impl_->file.family), metrics_(metrics)
{
}

bool Font::Impl::open(FontMetrics& m)
{
    if (!(face = shared_face(file))) return false;
    if (FT_New_Size(face, &size) != 0 || FT_Activate_Size(size) != 0) {
        face = nullptr;
        return false;
    }
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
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
    FT_Set_Pixel_Sizes(face, FT_UInt(x_ppem), FT_UInt(ppem));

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

gfx::Rect Font::underline_rect(int x, int width, int top) const
{
    const int y = top + metrics_.ascent + metrics_.underline_offset;
    return {x, y, x + width, y + metrics_.underline_thickness};
}

int Font::draw(gfx::Surface& dst, const gfx::Region& clip, gfx::Point at, std::u32string_view text, gfx::Pixel color)
{
    return draw_glyphs(dst, clip, at.x, at.y + metrics_.ascent, text, color, nullptr, 1);
}

int Font::draw_for(const Font& layout, int scale, gfx::Surface& dst, const gfx::Region& clip, gfx::Point at,
                   std::u32string_view text, gfx::Pixel color)
{
    return draw_glyphs(dst, clip, at.x, at.y + layout.metrics_.ascent * scale, text, color, &layout, scale);
}

int Font::draw_glyphs(gfx::Surface& dst, const gfx::Region& clip, int left, int baseline, std::u32string_view text,
                      gfx::Pixel color, const Font* layout, int scale)
{
    const gfx::Rect limit = clip.bounds().intersected(dst.bounds());
    gfx::Rect painted;
    int x = left;
    for (char32_t c : text) {
        const Glyph& g = impl_->glyph(c);
        // Laid out by another font: the glyph is centred in the room that font gives it, so
        // one a pixel wider than that room spills evenly (and stays inside a clip that
        // ends where the measured text ends).
        const int room = layout ? layout->impl_->glyph(c).advance * scale : g.advance;
        const int offset = layout ? (room - g.advance) / 2 : 0;
        const gfx::Rect box = gfx::Rect::from_size(x + offset + g.left, baseline - g.top, g.width, g.rows);
        if (g.rows > 0 && !box.intersected(limit).empty()) {
            for (const gfx::Rect& piece : clip.rects()) {
                const gfx::Rect p = box.intersected(piece).intersected(dst.bounds());
                if (p.empty()) continue;
                for (int y = p.top; y < p.bottom; ++y) {
                    const std::uint8_t* cov =
                        &g.coverage[std::size_t(y - box.top) * std::size_t(g.width) + std::size_t(p.left - box.left)];
                    gfx::Pixel* row = dst.row_to_draw(y) + p.left;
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
        gfx::fill_rect(dst, clip, {left, y, left + width, y + metrics_.underline_thickness}, color);
    }
    if (request_.strikeout) {
        const int y = baseline - metrics_.strikeout_offset;
        gfx::fill_rect(dst, clip, {left, y, left + width, y + metrics_.underline_thickness}, color);
    }
    return width;
}

} // namespace text
