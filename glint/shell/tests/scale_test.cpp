// The game on a dense screen: at two device pixels per logical pixel every window looks
// exactly like the ordinary screen's enlarged twice, except its text, which is drawn from
// the faces at twice the size (sharp, not doubled pixels).
#include "resources/resource_ids.h"
#include "shell/program.h"
#include "shell/tests/program_fixture.h"

#include "gfx/png.h"

#include <filesystem>
#include <functional>

namespace {

using win32::testing::Pixels;

// A start of the program of its own, on a screen of the scale the host is given.
struct Run : ProgramTest {
    void TestBody() override {}
    using ProgramTest::Command;
    using ProgramTest::EndGameWithScore;
    using ProgramTest::host;
    using ProgramTest::Start;
    using ProgramTest::TopWindow;
};

struct Shots {
    gfx::Surface text, plain; // the same moment with and without glyphs
};

struct Scenario {
    const char* name;
    std::function<gfx::Surface(Run&)> shot;
};

gfx::Surface Modal(Run& run, int command, const char* caption)
{
    gfx::Surface seen;
    run.host().when_idle([&] {
        seen = Pixels(Run::TopWindow(caption), false);
        win32::testing::PressKey(VK_ESCAPE);
    });
    Run::Command(command);
    return seen;
}

const Scenario kScenarios[] = {
    {"game in progress",
     [](Run&) {
         win32::testing::PumpFor(4000);
         return Pixels(hwndMain, false);
     }},
    {"Game Settings dialog", [](Run& run) { return Modal(run, IDM_PARAMETERS, "Game Settings"); }},
    {"message box",
     [](Run& run) {
         gfx::Surface seen;
         run.host().when_idle([&] {
             seen = Pixels(Run::TopWindow("Prism Stacks"), false);
             win32::testing::PressKey(VK_RETURN);
         });
         Run::EndGameWithScore(0);
         return seen;
     }},
};

std::string Slug(std::string name)
{
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

gfx::Surface Render(const Scenario& scenario, int scale, bool glyphs)
{
    win32::testing::DrawGlyphs(glyphs);
    Run run;
    run.host().set_scale(scale);
    EXPECT_TRUE(run.Start());
    gfx::Surface shot = scenario.shot(run);
    win32::testing::DrawGlyphs(true);
    return shot;
}

class DenseScreen : public ::testing::TestWithParam<Scenario> {};

TEST_P(DenseScreen, LooksLikeTheOrdinaryScreenEnlargedWithSharpText)
{
    const Scenario& scenario = GetParam();
    const Shots one{Render(scenario, 1, true), Render(scenario, 1, false)};
    const Shots two{Render(scenario, 2, true), Render(scenario, 2, false)};
    ASSERT_GT(one.text.width(), 0);
    std::filesystem::create_directories(TEST_OUTPUT_DIR);
    gfx::write_png(two.text, std::string(TEST_OUTPUT_DIR) + "/glint-scale2-" + Slug(scenario.name) + ".png");

    // Fills, edges, lines, hatches, tiles and layout: the enlargement, pixel for pixel.
    EXPECT_EQ(win32::testing::CountDiffering(two.plain, win32::testing::Enlarged(one.plain, 2)), 0);

    // Text: twice as tall, and drawn finer than doubled pixels would be.
    const auto small = win32::testing::ShapeOfText(one.text, one.plain, 1);
    const auto large = win32::testing::ShapeOfText(two.text, two.plain, 2);
    ASSERT_GT(small.rows, 0);
    EXPECT_NEAR(double(large.rows) / small.rows, 2.0, 0.3);
    EXPECT_LT(large.uniform_blocks, large.blocks * 6 / 10) << "an enlargement has every block uniform";
    EXPECT_GT(large.levels, small.levels);
}

INSTANTIATE_TEST_SUITE_P(Glint, DenseScreen, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return Slug(info.param.name); });

} // namespace
