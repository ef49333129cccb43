#include "gfx/font.h"
#include "gfx/font_match.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace gfx
