#include "gfx/font.h"
#include "gfx/font_match.h"
#include "gfx/glyph_cache.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

namespace gfx {
namespace {

TEST(Font, EqualRequestsShareOneFontAndFacesAreChecked)
{
    FontRequest r;
    r.face = "MS Sans Serif";
    r.height = -11;
    auto a = Font::get(r), b = Font::get(r);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->family(), "Liberation Sans");
    ASSERT_TRUE(match_face(r));
    EXPECT_EQ(match_face(r)->family, "Liberation Sans");

    FontRequest system;
    system.face = "System";
    EXPECT_GE(face_wish(system).weight, 700);
    EXPECT_GE(match_face(system)->weight, 700);
}

TEST(Font, DrawingIsDeterministicAndMeasuredWidthIsWhatIsDrawn)
{
    FontRequest r;
    r.family = FontFamily::Swiss;
    r.height = -18;
    r.weight = 900;
    r.italic = true;
    auto font = Font::get(r);
    ASSERT_TRUE(font);
    const std::u32string text = U"12345 ";
    Surface a(120, 30, 0xC0C0C0), b(120, 30, 0xC0C0C0);
    const int wa = font->draw(a, Region(a.bounds()), {3, 2}, text, 0x007D76);
    const int wb = font->draw(b, Region(b.bounds()), {3, 2}, text, 0x007D76);
    EXPECT_EQ(wa, font->measure(text));
    EXPECT_EQ(wa, wb);
    EXPECT_EQ(a.pixels(), b.pixels());
    // Digits share one advance, so numbers line up.
    EXPECT_EQ(font->advance(U'1'), font->advance(U'8'));
    EXPECT_EQ(font->advance(U'\n'), 0);
}

// The leftmost inked column of each inked row of the surface.
std::vector<int> left_edges(const Surface& s)
{
    std::vector<int> edges;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.at(x, y) != 0xFFFFFF) {
                edges.push_back(x);
                break;
            }
    return edges;
}

TEST(Font, FacesAreFoundAgainAfterTheLookupIsReleased)
{
    FontRequest serif;
    serif.face = "Times New Roman";
    serif.height = -15;
    const std::optional<FaceFile> before = match_face(serif);
    ASSERT_TRUE(before);
    release_font_lookup();
    EXPECT_EQ(match_face(serif)->path, before->path); // remembered
    FontRequest bold = serif;
    bold.weight = 700;
    bold.height = -17;
    release_font_lookup();
    auto font = Font::get(bold); // a face not found before: read again
    ASSERT_TRUE(font);
    EXPECT_EQ(font->family(), "Liberation Serif");
    EXPECT_GE(match_face(bold)->weight, 700);
}

// A "|" drawn on a fresh white surface: its left edge per inked row.
std::vector<int> stem_edges(Font& font)
{
    Surface s(80, 60, 0xFFFFFF);
    font.draw(s, Region(s.bounds()), {4, 4}, U"|", 0);
    return left_edges(s);
}

bool straight(const std::vector<int>& edges)
{
    return !edges.empty() &&
           *std::min_element(edges.begin(), edges.end()) == *std::max_element(edges.begin(), edges.end());
}

TEST(Font, SizesOfOneFaceDoNotMixWhenDrawnInTurn)
{
    // All sizes of a face share its file; glyphs are made when first drawn, in any order.
    FontRequest small, large;
    small.face = large.face = "Arial";
    small.height = -13;
    large.height = -31;
    auto s = Font::get(small), l = Font::get(large);
    ASSERT_TRUE(s && l);
    Surface big(80, 60, 0xFFFFFF);
    l->draw(big, Region(big.bounds()), {4, 4}, U"Hl", 0);
    const std::vector<int> edges = stem_edges(*s);
    EXPECT_GE(edges.size(), 8u);
    EXPECT_LT(edges.size(), 14u) << "drawn at the large size";
    EXPECT_LT(2 * s->advance(U'H'), l->advance(U'H'));
}

TEST(Font, ASlantMadeForOneSizeStaysWithIt)
{
    // A family without an italic face gets a slanted one made from its upright face.
    FontRequest slanted;
    slanted.height = -27;
    slanted.italic = true;
    for (const char* family : {"DejaVu Serif", "DejaVu Sans", "DejaVu Math TeX Gyre"}) {
        slanted.face = family;
        std::optional<FaceFile> face = match_face(slanted);
        if (face && face->family == family && !face->italic) break;
        slanted.face.clear();
    }
    if (slanted.face.empty()) GTEST_SKIP() << "every family at hand has an italic face";
    FontRequest upright = slanted;
    upright.italic = false;
    upright.height = -21;
    auto i = Font::get(slanted), u = Font::get(upright);
    ASSERT_TRUE(i && u);
    EXPECT_FALSE(straight(stem_edges(*i)));
    EXPECT_TRUE(straight(stem_edges(*u))) << slanted.face;
}

// Glyphs kept between runs, with a cache folder of the test's own; forget_fonts is the
// new run.
class KeptGlyphs : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* before = std::getenv("XDG_CACHE_HOME");
        saved = before ? std::optional<std::string>(before) : std::nullopt;
        dir = FreshTestFolder("kept_glyphs");
        setenv("XDG_CACHE_HOME", dir.c_str(), 1);
        Font::forget_fonts();
    }
    void TearDown() override
    {
        if (saved)
            setenv("XDG_CACHE_HOME", saved->c_str(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
        Font::forget_fonts();
    }

    // Each request's text drawn on a surface of its own, with its metrics and width.
    struct Drawn {
        std::vector<Pixel> pixels;
        int width = 0, ascent = 0, height = 0, underline = 0;
        bool operator==(const Drawn&) const = default;
    };
    static std::vector<Drawn> draw_all(const std::vector<FontRequest>& requests, std::u32string_view text)
    {
        std::vector<Drawn> all;
        for (const FontRequest& r : requests) {
            auto font = Font::get(r);
            EXPECT_TRUE(font);
            if (!font) continue;
            Surface s(200, 40, 0xC0C0C0);
            Drawn d;
            d.width = font->draw(s, Region(s.bounds()), {2, 2}, text, 0x101080);
            d.pixels = s.pixels();
            d.ascent = font->metrics().ascent;
            d.height = font->metrics().height;
            d.underline = font->metrics().underline_offset;
            all.push_back(std::move(d));
        }
        return all;
    }

    std::filesystem::path dir;
    std::optional<std::string> saved;
};

std::vector<FontRequest> some_requests()
{
    FontRequest dialog, bold, slanted, wide;
    dialog.face = "MS Sans Serif";
    dialog.height = -11;
    bold.family = FontFamily::Swiss;
    bold.height = -16;
    bold.weight = 800;
    bold.underline = true;
    slanted.face = "Times New Roman";
    slanted.height = 20;
    slanted.italic = true;
    wide.face = "Courier New";
    wide.height = -14;
    wide.width = 11;
    return {dialog, bold, slanted, wide};
}

TEST_F(KeptGlyphs, ANewRunDrawsWhatTheLastOneKeptPixelForPixel)
{
    const std::vector<FontRequest> requests = some_requests();
    const std::vector<Drawn> fresh = draw_all(requests, U"Hra 1250 žluť");
    const std::vector<Drawn> fresh_more = draw_all(requests, U"Ďábel &?");

    Font::forget_fonts(); // nothing was kept: a first run
    draw_all(requests, U"Hra 1250 žluť");
    Font::keep_glyphs();
    ASSERT_TRUE(std::filesystem::exists(KeptGlyphsFile()));

    Font::forget_fonts();
    EXPECT_EQ(draw_all(requests, U"Hra 1250 žluť"), fresh);
    // Glyphs not kept are made from the face, at the same size and style.
    EXPECT_EQ(draw_all(requests, U"Ďábel &?"), fresh_more);
}

TEST_F(KeptGlyphs, AKeptGlyphIsDrawnAsKept)
{
    FontRequest r;
    r.face = "Arial";
    r.height = -12;
    auto font = Font::get(r);
    ASSERT_TRUE(font);
    EXPECT_GT(font->advance(U'x'), 0);
    Font::keep_glyphs();
    const std::string renderer = ReadKeptGlyphs(KeptGlyphsFile()).renderer;
    ASSERT_FALSE(renderer.empty());

    // A file whose 'x' is a 2 x 2 block: a new run draws that block.
    KeptFont block{r, *match_face(r), font->metrics(), {{U'x', {1, 5, 2, 2, 6, {255, 255, 255, 255}}}}};
    ASSERT_TRUE(WriteKeptGlyphs(KeptGlyphsFile(), renderer, {block}));
    Font::forget_fonts();
    font = Font::get(r);
    Surface s(20, 20, 0xFFFFFF);
    EXPECT_EQ(font->draw(s, Region(s.bounds()), {0, 0}, U"xx", 0), 12);
    const int top = font->metrics().ascent - 5;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inked = (y == top || y == top + 1) && (x == 1 || x == 2 || x == 7 || x == 8);
            ASSERT_EQ(s.at(x, y), inked ? 0u : 0xFFFFFFu) << x << "," << y;
        }

    // Kept by a FreeType library file that has changed since (its size and time are
    // last): set aside, the face draws the letter again.
    const std::string stale = renderer.substr(0, renderer.rfind('\n') + 1) + "1 2.3";
    ASSERT_TRUE(WriteKeptGlyphs(KeptGlyphsFile(), stale, {block}));
    Font::forget_fonts();
    Surface again(20, 20, 0xFFFFFF);
    Font::get(r)->draw(again, Region(again.bounds()), {0, 0}, U"xx", 0);
    EXPECT_NE(again.pixels(), s.pixels());
}

} // namespace
} // namespace gfx
