// The test on a dense screen: at two device pixels per logical pixel the main form looks
// exactly like the ordinary screen's enlarged twice, except its text, which is drawn from
// the faces at twice the size, and its buttons, which show their pictures drawn at twice
// the size.
#include "halvik/flow/tests/flow_fixture.h"

#include "halvik_art.h"

namespace {

struct Run : halvik::testing::FlowTest {
    void TestBody() override {}
    using FlowTest::host;
};

struct Shown {
    const char* button;
    const halvik_art::ArtImage& twice; // the picture it shows, drawn at twice the size
};
const Shown kButtons[] = {
    {"predchozi", halvik_art::button_left_disabled_x2},
    {"dalsi", halvik_art::button_right_normal_x2},
    {"cmdvysledky", halvik_art::button_vysledky_normal_x2},
};

// The form during the test, with or without glyphs, with the pictures drawn finer or the
// ordinary ones enlarged; where its buttons are, in the window's logical pixels.
gfx::Surface Render(int scale, bool glyphs, bool fine = true, std::vector<gfx::Rect>* buttons = nullptr)
{
    win32::testing::DrawGlyphs(glyphs);
    win32::testing::DrawFinePictures(fine);
    Run run;
    run.host().set_scale(scale);
    run.StartTest();
    win32::testing::TypeText("ka");
    formstest::PumpUntilIdle();
    const HWND form = run.stopl().hwnd();
    gfx::Surface shot = win32::testing::Pixels(form, false);
    win32::testing::DrawGlyphs(true);
    win32::testing::DrawFinePictures(true);
    RECT outer{};
    POINT client{0, 0};
    GetWindowRect(form, &outer);
    ClientToScreen(form, &client);
    for (const Shown& b : kButtons) {
        forms::PictureButton& button = run.stopl().picture_button(b.button);
        if (buttons)
            buttons->push_back(gfx::Rect::from_size(client.x - outer.left + button.left(),
                                                    client.y - outer.top + button.top(), button.width(),
                                                    button.height()));
    }
    return shot;
}

TEST(DenseScreen, TheMainFormIsTheOrdinaryOneEnlargedWithSharpText)
{
    std::vector<gfx::Rect> buttons;
    const gfx::Surface one = Render(1, true), one_plain = Render(1, false);
    const gfx::Surface two = Render(2, true, true, &buttons), two_plain = Render(2, false),
                       two_bare = Render(2, false, false);
    ASSERT_EQ(one.width(), 800);
    EXPECT_EQ(two.width(), 1600);

    // Without glyphs and fine pictures: the enlargement, pixel for pixel.
    EXPECT_EQ(win32::testing::CountDiffering(two_bare, win32::testing::Enlarged(one_plain, 2)), 0);
    std::vector<gfx::Rect> in_device;
    for (const gfx::Rect& r : buttons) in_device.push_back({2 * r.left, 2 * r.top, 2 * r.right, 2 * r.bottom});
    // The buttons: their pictures drawn at twice the size, from the top left, as far as they fit.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const gfx::Rect& at = in_device[i];
        const halvik_art::ArtImage& art = kButtons[i].twice;
        long wrong = 0;
        for (int y = 0; y < std::min(at.height(), art.height); ++y)
            for (int x = 0; x < std::min(at.width(), art.width); ++x)
                wrong += two.at(at.left + x, at.top + y) != (art.pixels[y * art.width + x] & 0xFFFFFF);
        EXPECT_EQ(wrong, 0) << kButtons[i].button;
    }

    const auto small = win32::testing::ShapeOfText(one, one_plain, 1);
    const auto large = win32::testing::ShapeOfText(two, two_plain, 2);
    ASSERT_GT(small.rows, 0);
    EXPECT_NEAR(double(large.rows) / small.rows, 2.0, 0.3);
    EXPECT_LT(large.uniform_blocks, large.blocks * 6 / 10);
    EXPECT_GT(large.levels, small.levels);
}

} // namespace
