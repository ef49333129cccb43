// The test on a dense screen: at two device pixels per logical pixel the main form looks
// exactly like the ordinary screen's enlarged twice, except its text, which is drawn from
// the faces at twice the size.
#include "halvik/flow/tests/flow_fixture.h"

namespace {

struct Run : halvik::testing::FlowTest {
    void TestBody() override {}
    using FlowTest::host;
};

// The form during the test, with and without its glyphs.
gfx::Surface Render(int scale, bool glyphs)
{
    win32::testing::DrawGlyphs(glyphs);
    Run run;
    run.host().set_scale(scale);
    run.StartTest();
    win32::testing::TypeText("ka");
    formstest::PumpUntilIdle();
    gfx::Surface shot = win32::testing::Pixels(run.stopl().hwnd(), false);
    win32::testing::DrawGlyphs(true);
    return shot;
}

TEST(DenseScreen, TheMainFormIsTheOrdinaryOneEnlargedWithSharpText)
{
    const gfx::Surface one = Render(1, true), one_plain = Render(1, false);
    const gfx::Surface two = Render(2, true), two_plain = Render(2, false);
    ASSERT_EQ(one.width(), 800);
    EXPECT_EQ(two.width(), 1600);

    EXPECT_EQ(win32::testing::CountDiffering(two_plain, win32::testing::Enlarged(one_plain, 2)), 0);

    const auto small = win32::testing::ShapeOfText(one, one_plain, 1);
    const auto large = win32::testing::ShapeOfText(two, two_plain, 2);
    ASSERT_GT(small.rows, 0);
    EXPECT_NEAR(double(large.rows) / small.rows, 2.0, 0.3);
    EXPECT_LT(large.uniform_blocks, large.blocks * 6 / 10);
    EXPECT_GT(large.levels, small.levels);
}

} // namespace
