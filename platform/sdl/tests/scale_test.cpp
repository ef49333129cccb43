// The scale of a screen, the variable that overrides it, and the dots per inch then told.
#include "sdl/scale.h"

#include <gtest/gtest.h>

namespace {

TEST(Scale, FromTheScreensDotsPerInch)
{
    const struct {
        double dpi;
        int scale;
    } cases[] = {{0, 1}, {72, 1}, {96, 1}, {144, 1}, {191.9, 1}, {192, 2}, {240, 2}, {288, 3}, {5000, 8}};
    for (const auto& c : cases) EXPECT_EQ(sdlhost::scale_for_dpi(c.dpi), c.scale) << c.dpi;
}

TEST(Scale, TheVariableTakesWholeNumbersFromOneToEight)
{
    EXPECT_EQ(sdlhost::scale_override(nullptr), std::nullopt);
    EXPECT_EQ(sdlhost::scale_override(""), std::nullopt);
    EXPECT_EQ(sdlhost::scale_override("1"), 1);
    EXPECT_EQ(sdlhost::scale_override("3"), 3);
    for (const char* bad : {"0", "9", "-2", "2x", "1.5", "two"})
        EXPECT_EQ(sdlhost::scale_override(bad), std::nullopt) << bad;
}

TEST(Scale, ProgramsAreToldTheDotsPerInchOfOneLogicalPixel)
{
    EXPECT_EQ(sdlhost::logical_dpi(192, 2), 96);
    EXPECT_EQ(sdlhost::logical_dpi(240, 2), 120);
    EXPECT_EQ(sdlhost::logical_dpi(144, 1), 144); // below 192: unchanged, the programs' own rules apply
    EXPECT_EQ(sdlhost::logical_dpi(96, 2), 96);   // a forced scale never shrinks the fonts
    EXPECT_EQ(sdlhost::logical_dpi(0, 1), 96);
}

} // namespace
