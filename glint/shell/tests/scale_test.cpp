// The game on a dense screen: at two device pixels per logical pixel every window looks
// exactly like the ordinary screen's enlarged twice, except its text, which is drawn from
// the faces at twice the size (sharp, not doubled pixels).
#include "resources/resource_ids.h"
#include "shell/program.h"
#include "shell/tests/program_fixture.h"

#include "gfx/png.h"
#include "glint_art.h"

#include <filesystem>
#include <functional>

namespace {

using win32::testing::Pixels;

// A start of the program of its own, on a screen of the scale the host is given.
struct Game : ProgramTest {
    void TestBody() override {}
    using ProgramTest::Command;
    using ProgramTest::EndGameWithScore;
    using ProgramTest::host;
    using ProgramTest::Start;
    using ProgramTest::TopWindow;
};

struct Shots {
    gfx::Surface text, plain; // the same moment with and without glyphs
    gfx::Surface bare;        // without glyphs and with the ordinary pictures
};

struct Scenario {
    const char* name;
    std::function<gfx::Surface(Game&)> shot;
};

gfx::Surface Modal(Game& run, int command, const char* caption)
{
    gfx::Surface seen;
    run.host().when_idle([&] {
        seen = Pixels(Game::TopWindow(caption), false);
        win32::testing::PressKey(VK_ESCAPE);
    });
    Game::Command(command);
    return seen;
}

const Scenario kScenarios[] = {
    {"game in progress",
     [](Game&) {
         win32::testing::PumpFor(4000);
         return Pixels(TheProgram().hwndMain, false);
     }},
    {"Game Settings dialog", [](Game& run) { return Modal(run, IDM_PARAMETERS, "Game Settings"); }},
    {"message box",
     [](Game& run) {
         gfx::Surface seen;
         run.host().when_idle([&] {
             seen = Pixels(Game::TopWindow("Prism Stacks"), false);
             win32::testing::PressKey(VK_RETURN);
         });
         Game::EndGameWithScore(0);
         return seen;
     }},
};

std::string Slug(std::string name)
{
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// With or without glyphs, and with the pictures drawn finer or the ordinary ones enlarged.
gfx::Surface Render(const Scenario& scenario, int scale, bool glyphs, bool fine = true)
{
    win32::testing::DrawGlyphs(glyphs);
    win32::testing::DrawFinePictures(fine);
    Game run;
    run.host().set_scale(scale);
    EXPECT_TRUE(run.Start());
    gfx::Surface shot = scenario.shot(run);
    win32::testing::DrawGlyphs(true);
    win32::testing::DrawFinePictures(true);
    return shot;
}

class DenseScreen : public ::testing::TestWithParam<Scenario> {};

TEST_P(DenseScreen, LooksLikeTheOrdinaryScreenEnlargedWithSharpText)
{
    const Scenario& scenario = GetParam();
    const Shots one{Render(scenario, 1, true), Render(scenario, 1, false), {}};
    const Shots two{Render(scenario, 2, true), Render(scenario, 2, false), Render(scenario, 2, false, false)};
    ASSERT_GT(one.text.width(), 0);
    std::filesystem::create_directories(TEST_OUTPUT_DIR);
    gfx::write_png(two.text, std::string(TEST_OUTPUT_DIR) + "/glint-scale2-" + Slug(scenario.name) + ".png");

    // Fills, edges, lines, hatches, tiles, layout and the ordinary pictures: the
    // enlargement, pixel for pixel.
    EXPECT_EQ(win32::testing::CountDiffering(two.bare, win32::testing::Enlarged(one.plain, 2)), 0);

    // Text: twice as tall, and drawn finer than doubled pixels would be.
    const auto small = win32::testing::ShapeOfText(one.text, one.plain, 1);
    const auto large = win32::testing::ShapeOfText(two.text, two.plain, 2);
    ASSERT_GT(small.rows, 0);
    EXPECT_NEAR(double(large.rows) / small.rows, 2.0, 0.3);
    EXPECT_LT(large.uniform_blocks, large.blocks * 6 / 10) << "an enlargement has every block uniform";
    EXPECT_GT(large.levels, small.levels);
}

// Where the picture shows in the shot, all but a margin of `margin` pixels (the dialog
// crops it a little), or {-1, -1}.
gfx::Point Find(const gfx::Surface& shot, const glint_art::ArtImage& art, int margin)
{
    auto at = [&](int x, int y) { return art.pixels[y * art.width + x] & 0xFFFFFF; };
    const int w = art.width - 2 * margin, h = art.height - 2 * margin;
    for (int y = 0; y + h <= shot.height(); ++y)
        for (int x = 0; x + w <= shot.width(); ++x) {
            bool shown = true;
            for (int v = 0; v < h && shown; ++v)
                for (int u = 0; u < w && shown; ++u) shown = shot.at(x + u, y + v) == at(margin + u, margin + v);
            if (shown) return {x - margin, y - margin};
        }
    return {-1, -1};
}

TEST(DenseScreenPictures, TheAboutBoxShowsItsPictureDrawnAtTwiceTheSize)
{
    for (int scale : {1, 2}) {
        Game run;
        run.host().set_scale(scale);
        ASSERT_TRUE(run.Start());
        const gfx::Surface about = Modal(run, IDM_ABOUT, "About");
        ASSERT_GT(about.width(), 0) << "scale " << scale;
        const glint_art::ArtImage& art = scale == 2 ? glint_art::about_bitmap_113_x2 : glint_art::about_bitmap_113;
        if (scale == 2) {
            std::filesystem::create_directories(TEST_OUTPUT_DIR);
            gfx::write_png(about, std::string(TEST_OUTPUT_DIR) + "/glint-scale2-about.png");
        }
        EXPECT_NE(Find(about, art, 4 * scale), (gfx::Point{-1, -1})) << "scale " << scale;
    }
}

INSTANTIATE_TEST_SUITE_P(Glint, DenseScreen, ::testing::ValuesIn(kScenarios),
                         [](const auto& test) { return Slug(test.param.name); });

} // namespace
