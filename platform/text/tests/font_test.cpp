// Fonts: shared for equal requests, drawn as measured, and the same after the lookup is released.
#include "text/font.h"
#include "text/font_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace text {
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
    gfx::Surface a(120, 30, 0xC0C0C0), b(120, 30, 0xC0C0C0);
    const int wa = font->draw(a, gfx::Region(a.bounds()), {3, 2}, text, 0x007D76);
    const int wb = font->draw(b, gfx::Region(b.bounds()), {3, 2}, text, 0x007D76);
    EXPECT_EQ(wa, font->measure(text));
    EXPECT_EQ(wa, wb);
    EXPECT_EQ(a.pixels(), b.pixels());
    // Digits share one advance, so numbers line up.
    EXPECT_EQ(font->advance(U'1'), font->advance(U'8'));
    EXPECT_EQ(font->advance(U'\n'), 0);
}

// The leftmost inked column of each inked row of the surface.
std::vector<int> left_edges(const gfx::Surface& s)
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
    gfx::Surface s(80, 60, 0xFFFFFF);
    font.draw(s, gfx::Region(s.bounds()), {4, 4}, U"|", 0);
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
    gfx::Surface big(80, 60, 0xFFFFFF);
    l->draw(big, gfx::Region(big.bounds()), {4, 4}, U"Hl", 0);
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

} // namespace
} // namespace text
