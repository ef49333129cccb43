// A form built from a declarative definition, drawn and written as PNG for a person to
// look at, with its landmarks checked pixel by pixel: labels in stacking order with
// transparent ones over others, single borders, lines 2 and 3 pixels wide, the background
// picture, coloured text boxes, the menu bar.
#include "forms_testing.h"

#include <filesystem>
#include <vector>

namespace {

using namespace formstest;
using forms::Alignment;
using forms::Color;
using forms::Font;
using forms::LabelDef;
using forms::LineDef;
using forms::rgb;

// A 120 x 60 picture: blue fading to black from left to right.
const forms::Picture& Backdrop()
{
    static const std::vector<std::uint32_t> pixels = [] {
        std::vector<std::uint32_t> p(120 * 60);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 120; ++x) p[std::size_t(y * 120 + x)] = std::uint32_t(200 - x) & 0xFF;
        return p;
    }();
    static const forms::Picture picture{120, 60, pixels.data()};
    return picture;
}

forms::FormDef ShowcaseDef()
{
    const Font serif{"Times New Roman", 18, true};
    const Font small{"Times New Roman", 9.75, true};
    std::vector<forms::ControlDef> controls{
        LabelDef{.name = "instrukce",
                 .place = {32, 24, 300, 60},
                 .caption = " Doplňte tři společná písmena tak, abyste vytvořili tři podstatná jména.",
                 .fore_color = Color::window_text(),
                 .back_color = rgb(224, 224, 224),
                 .border = true,
                 .font = Font{"Times New Roman", 14.25}},
        // A bar, a segment over it and a caption over both: back to front.
        LabelDef{.name = "progress", .place = {20, 100, 200, 25}, .back_color = rgb(255, 255, 255), .border = true},
        LabelDef{.name = "fill", .place = {22, 102, 90, 22}, .back_color = rgb(0, 255, 255)},
        LabelDef{.name = "segment", .place = {112, 102, 40, 22}, .back_color = rgb(255, 255, 0)},
        LabelDef{.name = "band",
                 .place = {60, 105, 120, 17},
                 .caption = "100 - 109",
                 .alignment = Alignment::Center,
                 .fore_color = Color::window_text(),
                 .transparent = true,
                 .font = Font{"Times New Roman", 11.25, true}},
        LineDef{.name = "cara",
                .index = 1,
                .x1 = 264,
                .y1 = 150,
                .x2 = 360,
                .y2 = 150,
                .border_width = 3,
                .border_color = rgb(255, 255, 0)},
        LineDef{.name = "cara",
                .index = 2,
                .x1 = 264,
                .y1 = 170,
                .x2 = 360,
                .y2 = 170,
                .border_width = 2,
                .border_color = rgb(255, 255, 0)},
        LineDef{.name = "cara",
                .index = 3,
                .x1 = 264,
                .y1 = 185,
                .x2 = 360,
                .y2 = 230,
                .border_width = 2,
                .border_color = rgb(255, 255, 0)},
        forms::TextBoxDef{.name = "vysledekdopln",
                          .place = {128, 150, 129, 33},
                          .text = "ZÁT",
                          .alignment = Alignment::Center,
                          .back_color = rgb(255, 0, 0)},
        LabelDef{.name = "row",
                 .place = {20, 200, 200, 17},
                 .caption = "výjimečná inteligence",
                 .alignment = Alignment::Right,
                 .transparent = true,
                 .font = small},
        forms::VScrollBarDef{.name = "posunovatko", .place = {380, 20, 17, 135}, .min = 1, .max = 8, .value = 3},
    };
    for (int i = 1; i <= 4; ++i)
        controls.push_back(LabelDef{.name = "vycet",
                                    .index = i,
                                    .place = {400, 20 + 17 * (i - 1), 40, 17},
                                    .caption = std::to_string(i),
                                    .alignment = Alignment::Center,
                                    .fore_color = Color::window_text(),
                                    .back_color = i == 2 ? rgb(255, 0, 0) : Color::window(),
                                    .border = i == 3,
                                    .font = Font{"MS Sans Serif", 9.75, i == 3}});
    return forms::FormDef{
        .name = "showcase",
        .caption = "Showcase",
        .border_style = forms::BorderStyle::FixedSingle,
        .control_box = false,
        .back_color = rgb(224, 224, 224),
        .picture = Backdrop(),
        .scale_mode = forms::ScaleMode::Pixels,
        .font = serif,
        .left = 300,
        .top = 300,
        .client_width = 460,
        .client_height = 250,
        .menus = {forms::MenuDef{.name = "operace",
                                 .caption = "Operace",
                                 .items = {{.name = "start", .caption = "Start", .shortcut = forms::ctrl('S')}}}},
        .controls = std::move(controls),
    };
}

class Render : public FormsTest {};

TEST_F(Render, ADeclarativeFormDrawsItsControlsBackToFront)
{
    forms::Form form{ShowcaseDef()};
    form.show();
    PumpUntilIdle();
    std::filesystem::create_directories(TEST_OUTPUT_DIR "/forms");
    ASSERT_TRUE(win32::testing::SavePng(form.hwnd(), TEST_OUTPUT_DIR "/forms/showcase.png"));

    // The client area below the title bar and the menu bar.
    RECT client;
    GetClientRect(form.hwnd(), &client);
    EXPECT_EQ(client.right, 460);
    EXPECT_EQ(client.bottom, 250);

    // The picture from the client's top left, the background colour beyond it.
    EXPECT_EQ(Pixel(form, 0, 0), 200u);
    EXPECT_EQ(Pixel(form, 10, 5), 190u);
    EXPECT_EQ(Pixel(form, 125, 5), gfx::rgb(224, 224, 224));

    // A single border: one black pixel inside the place, the background inside it.
    EXPECT_EQ(Pixel(form, 32, 24), 0u);
    EXPECT_EQ(Pixel(form, 331, 83), 0u);
    EXPECT_EQ(Pixel(form, 33, 25), gfx::rgb(224, 224, 224));

    // Back to front: the frame, the cyan fill, the yellow segment; the transparent
    // caption over them leaves both colours around its letters.
    EXPECT_EQ(Pixel(form, 20, 100), 0u);
    EXPECT_EQ(Pixel(form, 62, 120), gfx::rgb(0, 255, 255));
    EXPECT_EQ(Pixel(form, 150, 120), gfx::rgb(255, 255, 0));
    bool ink_on_fill = false;
    for (int x = 60; x < 180; ++x)
        for (int y = 105; y < 122; ++y) ink_on_fill |= Pixel(form, x, y) == 0u;
    EXPECT_TRUE(ink_on_fill) << "the caption is drawn over the bar";

    // Lines: 3 pixels wide centred on the row, 2 pixels wide on the row and the one above.
    for (int y : {149, 150, 151}) EXPECT_EQ(Pixel(form, 300, y), gfx::rgb(255, 255, 0)) << y;
    EXPECT_NE(Pixel(form, 300, 148), gfx::rgb(255, 255, 0));
    EXPECT_NE(Pixel(form, 300, 152), gfx::rgb(255, 255, 0));
    int covered = 0;
    for (int y = 166; y < 175; ++y) covered += Pixel(form, 300, y) == gfx::rgb(255, 255, 0);
    EXPECT_EQ(covered, 2);

    // The text box in its own colours, the list entries in theirs.
    EXPECT_EQ(Pixel(form, 135, 175), gfx::rgb(255, 0, 0));
    EXPECT_EQ(Pixel(form, 402, 20 + 17 + 2), gfx::rgb(255, 0, 0));
    EXPECT_EQ(Pixel(form, 402, 22), gfx::rgb(255, 255, 255));
    EXPECT_EQ(Pixel(form, 400, 20 + 34), 0u);
}

TEST_F(Render, ChangesRepaintOnlyWhatTheyTouchAndHiddenControlsLeaveWhatIsBehind)
{
    forms::Form form{ShowcaseDef()};
    form.show();
    PumpUntilIdle();
    form.label("segment").set_visible(false);
    form.label("fill").set_back_color(rgb(0, 0, 255));
    form.line("cara", 1).set_visible(false);
    PumpUntilIdle();
    EXPECT_EQ(Pixel(form, 150, 120), gfx::rgb(255, 255, 255)) << "the frame label behind shows again";
    EXPECT_EQ(Pixel(form, 62, 120), gfx::rgb(0, 0, 255));
    EXPECT_EQ(Pixel(form, 300, 150), gfx::rgb(224, 224, 224));
    form.label("fill").set_width(20);
    PumpUntilIdle();
    EXPECT_EQ(Pixel(form, 62, 120), gfx::rgb(255, 255, 255));
    form.label("fill").set_width(90);
    form.label("progress").zorder(0); // the white frame now covers the fill
    PumpUntilIdle();
    EXPECT_EQ(Pixel(form, 62, 120), gfx::rgb(255, 255, 255));
    form.label("progress").zorder(1);
    PumpUntilIdle();
    EXPECT_EQ(Pixel(form, 62, 120), gfx::rgb(0, 0, 255));
}

} // namespace
