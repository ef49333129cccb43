// The program at 120 and 144 dots per inch: every place and size of the main form, its
// result area and the dialogs scales as its twips do (the form's design pixels are 15
// twips each), the background picture keeps its own pixels, and the texts still fit;
// at 96 dots per inch the texts that were designed to fit their labels do.
#include "flow_fixture.h"

#include "halvik/items/item_bank.h"

#include <cmath>
#include <string>

namespace {

using namespace halvik::testing;
using formstest::PumpUntilIdle;

// Left, top, width and height in twips.
struct Twips {
    int left, top, width, height;
};

// Device pixels of a place in twips at `dpi`: each edge rounded on its own.
RECT Expected(const Twips& t, int dpi)
{
    auto px = [dpi](int twips) { return LONG(std::lround(twips * dpi / 1440.0)); };
    return RECT{px(t.left), px(t.top), px(t.left + t.width), px(t.top + t.height)};
}

std::string Show(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
           std::to_string(r.bottom - r.top);
}

// Where a control lies in its form's client area, in device pixels.
RECT PlaceOf(forms::Control& c)
{
    if (c.windowless()) return c.bounds();
    RECT r{};
    GetWindowRect(c.hwnd(), &r);
    MapWindowPoints(nullptr, c.form().hwnd(), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The width of a text in the font of a label.
int TextWidth(forms::Label& label, const std::string& text)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, forms::font_handle(label.font()));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size.cx;
}

// The room a label leaves for its text: its width, less the frame when it has one.
int Room(forms::Label& label)
{
    RECT r = label.bounds();
    return r.right - r.left - (label.border() ? 2 : 0);
}

struct Placed {
    const char* name;
    int index;
    Twips twips;
};

class Resolution : public FlowTest, public ::testing::WithParamInterface<int> {
protected:
    int dpi() const { return GetParam(); }
    void StartAtDpi() { Start(dpi() == 120 ? 1280 : 1920, dpi() == 120 ? 1024 : 1080, dpi()); }

    void ExpectPlaces(forms::Form& form, const std::vector<Placed>& table)
    {
        for (const Placed& p : table) {
            forms::Control& c = form.control<forms::Control>(p.name, p.index);
            EXPECT_EQ(Show(PlaceOf(c)), Show(Expected(p.twips, dpi())))
                << form.name() << "." << p.name << "(" << p.index << ") at " << dpi() << " dpi";
        }
    }
};

TEST_P(Resolution, TheMainFormsControlsLieWhereTheirTwipsPutThem)
{
    StartAtDpi();
    EXPECT_EQ(stopl().width(), 12000);
    EXPECT_EQ(stopl().height(), 9000);
    // One of each kind: labels, the age box, the item area's boxes, the clock, the list,
    // the scroll bar and the picture buttons.
    ExpectPlaces(stopl(), {
                              {"instrukce", -1, {480, 360, 8415, 1695}},
                              {"lblvek", -1, {2880, 4770, 2475, 375}},
                              {"stari", -1, {5520, 4740, 735, 450}},
                              {"zadanidopln", 2, {1920, 4560, 1935, 495}},
                              {"zadanidopln3", 2, {5880, 4560, 1935, 495}},
                              {"vysledekdopln2", -1, {1920, 4560, 1935, 495}},
                              {"pozice", -1, {9960, 900, 855, 615}},
                              {"ohrazeni", -1, {9480, 2880, 1815, 4620}},
                              {"minuty", -1, {9915, 3180, 375, 375}},
                              {"sekundy", -1, {10545, 3180, 375, 375}},
                              {"vycet", 8, {9750, 5775, 1020, 255}},
                              {"posunovatko", -1, {10785, 3990, 255, 2025}},
                              {"predchozi", -1, {9840, 6360, 495, 360}},
                              {"cmdstart", -1, {9840, 6885, 1095, 360}},
                          });
    // A line from its end points: cara2(3) runs from (264, 320) to (360, 368).
    forms::Line& line = stopl().line("cara2", 3);
    EXPECT_EQ(stopl().to_pixels(line.x2()), std::lround(5400 * dpi() / 1440.0));
    EXPECT_EQ(stopl().to_pixels(line.y2()), std::lround(5520 * dpi() / 1440.0));

    // The picture keeps its 800 x 601 pixels: the form's grey shows right of it.
    formstest::PumpUntilIdle();
    EXPECT_EQ(formstest::Pixel(stopl(), 900, 20), forms::rgb(224, 224, 224).resolve());
    EXPECT_NE(formstest::Pixel(stopl(), 790, 20), forms::rgb(224, 224, 224).resolve());
}

TEST_P(Resolution, TheResultAreaScalesWithItsBarsAndTable)
{
    StartAtDpi();
    TypeAndEnter("25");
    for (int item = 1; item <= 8; ++item)
        state().answers[std::size_t(item)] = std::string(halvik::FindItem(item)->acceptedAnswer);
    test().FinishTest(); // 8 correct at 25: "100 - 109", fill 176 and segment 36 design pixels
    ASSERT_EQ(caption("vysledek"), "100 - 109");
    ExpectPlaces(stopl(), {
                              {"progress", -1, {1800, 3120, 5895, 375}},
                              {"roztahnuti", -1, {1830, 3150, 176 * 15, 330}},
                              {"rozpeti", -1, {4470, 3150, 36 * 15, 330}},
                              {"vysledek", -1, {4170, 3195, 1230, 255}},
                              {"meritko", 9, {9 * 600 + 1920, 3600, 375, 255}},
                              {"ramec", 1, {2040, 4080, 5415, 3555}},
                              {"zvyrazneni", 5, {2280, 4320 + 4 * 360, 4935, 255}},
                              {"body", 7, {2400, 4320 + 7 * 360, 615, 255}},
                              {"qocient", 0, {3360, 4320, 1095, 255}},
                              {"hodnoceni", 7, {4560, 4320 + 7 * 360, 2535, 255}},
                          });
    // Every rating still fits on its line.
    for (forms::Label* rating : stopl().array<forms::Label>("hodnoceni"))
        EXPECT_LE(TextWidth(*rating, rating->caption()), Room(*rating)) << rating->caption() << " at " << dpi();
}

TEST_P(Resolution, DialogsAndTheirTextsScaleTogether)
{
    StartAtDpi();
    halvik::Dialogs& d = dialogs();
    struct Dialog {
        forms::Form& form;
        int client_width, client_height; // twips
        std::vector<Placed> places;
    };
    const Dialog table[] = {
        {d.zadejvek, 5385, 2145, {{"Label1", -1, {120, 240, 5175, 375}}, {"Command1", -1, {2235, 1440, 975, 375}}}},
        {d.overeni, 5385, 1725, {{"Label1", -1, {120, 240, 5175, 375}}, {"Command2", -1, {2760, 1080, 975, 375}}}},
        {d.upozorneni, 5415, 1710, {{"Command1", -1, {2235, 1080, 975, 375}}}},
        {program->frmrozliseni, 5685, 2145, {{"Label1", -1, {120, 240, 5415, 375}}}},
    };
    for (const Dialog& dialog : table) {
        dialog.form.load();
        RECT client{};
        GetClientRect(dialog.form.hwnd(), &client);
        EXPECT_EQ(Show(client), Show(Expected({0, 0, dialog.client_width, dialog.client_height}, dpi())))
            << dialog.form.name();
        ExpectPlaces(dialog.form, dialog.places);
        // Centred on the screen by its outer size.
        RECT outer{};
        GetWindowRect(dialog.form.hwnd(), &outer);
        int screen_width = GetSystemMetrics(SM_CXSCREEN);
        EXPECT_LE(std::abs((screen_width - outer.right) - outer.left), 1) << dialog.form.name();
        // The message on one line, as designed.
        forms::Label& message = dialog.form.label("Label1");
        EXPECT_LE(TextWidth(message, message.caption()), Room(message)) << dialog.form.name() << " at " << dpi();
        dialog.form.unload();
    }
    // The age label and the clock's digits fit their labels.
    forms::Label& age = stopl().label("lblvek");
    EXPECT_LE(TextWidth(age, age.caption()), Room(age));
    forms::Label& minutes = stopl().label("minuty");
    EXPECT_LE(TextWidth(minutes, "20"), Room(minutes));
}

INSTANTIATE_TEST_SUITE_P(Dpi, Resolution, ::testing::Values(120, 144),
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param); });

// At 96 dots per inch the texts the form was designed around fit their labels: the screen
// error's first line, the longest rating, and each instruction's first line up to the run
// of blanks where the designer ended it.
TEST_F(FlowTest, DesignedTextsFitTheirLabelsAt96Dpi)
{
    Start(799, 600); // the screen error
    forms::Label& error = program->frmrozliseni.label("Label1");
    EXPECT_LE(TextWidth(error, error.caption()), Room(error));
    program.reset();

    Start();
    TypeAndEnter("25");
    test().FinishTest();
    forms::Label& rating = stopl().label("hodnoceni", 7);
    ASSERT_EQ(rating.caption(), "velmi podprůměrná inteligence");
    EXPECT_LE(TextWidth(rating, rating.caption()), Room(rating));

    forms::Label& instruction = stopl().label("instrukce");
    for (int i = 2; i <= 4; ++i) {
        std::string text(halvik::InstructionText(i));
        std::string first_line = text.substr(0, text.find("  "));
        EXPECT_LE(TextWidth(instruction, first_line), Room(instruction)) << first_line;
    }
}

} // namespace
