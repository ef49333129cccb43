// The evaluation: correct answers counted exactly, the age factor at its borders, the
// band with its bar geometry, and the filled result table.
#include "halvik/items/form_procedures.h"
#include "halvik/items/item_bank.h"
#include "halvik/items/quotient_bands.h"
#include "items_fixture.h"

namespace {

using namespace halvik::testing;
using halvik::AdjustForAge;
using halvik::ScaleOffset;

TEST(ScaleOffset, MapsTheQuotientScaleOntoTheBar)
{
    // These are each band's bounds plus the two scale ends; 100 gives floor(43 × 393 / 96) =
    // floor(176.03) = 176, and 69 gives floor(49.13) = 49.
    const std::vector<std::pair<std::int16_t, float>> values{{69, 49},   {70, 53},   {79, 90},   {80, 94},   {89, 131},
                                                             {90, 135},  {99, 171},  {100, 176}, {109, 212}, {110, 216},
                                                             {119, 253}, {120, 257}, {129, 294}, {130, 298}, {139, 335},
                                                             {140, 339}, {152, 388}, {57, 0},    {153, 393}};
    for (auto [value, pixels] : values) EXPECT_EQ(ScaleOffset(value), pixels) << value;
}

TEST(AdjustForAge, FactorsChangeExactlyAtTheAgeBorders)
{
    // 10 correct answers: factor 1.3 gives 13, 1.2 gives 12, 1.1 gives 11.
    const std::vector<std::pair<std::int16_t, std::int16_t>> ages{{4, 13},  {12, 13}, {13, 12},   {15, 12}, {16, 11},
                                                                  {18, 11}, {19, 10}, {29, 10},   {30, 11}, {49, 11},
                                                                  {50, 12}, {99, 12}, {32767, 12}};
    // Ages 4 and 32767 probe the ends of the range: the largest int16 age still takes the over-49
    // factor.
    for (auto [age, adjusted] : ages) EXPECT_EQ(AdjustForAge(10, age), adjusted) << age;
    // Rounding is always down: 7 × 1.3 = 9.1 gives 9, 15 × 1.3 = 19.5 gives 19, 5 × 1.2 = 6, and
    // zero stays zero.
    EXPECT_EQ(AdjustForAge(7, 10), 9);
    EXPECT_EQ(AdjustForAge(15, 10), 19);
    EXPECT_EQ(AdjustForAge(5, 14), 6);
    EXPECT_EQ(AdjustForAge(0, 50), 0);
}

// This fixture fills the shared answers and the age box for the tests that work on the fixture's
// form.
class Evaluation : public ItemsTest {
protected:
    // The first `correct` items answered right, the rest wrong or empty.
    void Answer(int correct, const char* age)
    {
        for (const halvik::TestItem& item : halvik::ItemBank)
            answers[std::size_t(item.number)] = item.number <= correct ? std::string(item.acceptedAnswer) : "";
        if (correct < 15) answers[15] = "pa"; // lower case never counts
        // Like item 15, item 14 then holds a non-empty entry rather than an empty one.
        if (correct < 14) answers[14] = "S";
        stopl.text_box("stari").set_text(age);
    }
    // Returns the number of the single visible highlight bar, 0 when none is shown and -1 when
    // more than one is.
    int shownBar()
    {
        int shown = 0;
        for (int k = 1; k <= 9; ++k)
            if (stopl.label("zvyrazneni", k).visible()) shown = shown ? -1 : k;
        return shown;
    }
};

TEST_F(Evaluation, WorkedExamplesGiveTheirBandAndBar)
{
    struct Case {
        int correct;
        const char* age;
        const char* band;
        int bar;
        int fill;
        int segment; // 0: no segment
    };
    // The expected bands follow the age factor and BandRow: 7 at age 10 is floor(9.1) = 9, row 8 -
    // 5 = 3, bar 4; 13 at 30 is floor(14.3) = 14, row 1, bar 2.
    const std::vector<Case> cases{
        {0, "25", "69 a méně", 9, 49, 0},    {15, "25", "140 a více", 1, 339, 49}, {7, "10", "110 - 119", 4, 216, 37},
        {10, "20", "110 - 119", 4, 216, 37}, {10, "40", "120 - 129", 3, 257, 37},  {10, "14", "120 - 129", 3, 257, 37},
        {5, "14", "90 - 99", 6, 135, 36},    {5, "25", "90 - 99", 6, 135, 36},     {15, "10", "140 a více", 1, 339, 49},
        {8, "25", "100 - 109", 5, 176, 36},  {7, "25", "100 - 109", 5, 176, 36},   {1, "25", "70 - 79", 8, 53, 37},
        {13, "30", "130 - 139", 2, 298, 37}, {0, "", "69 a méně", 9, 49, 0},
    };
    for (const Case& c : cases) {
        forms::Form f(halvik::StoplDefinition()); // each case shows one highlight bar: a fresh form
        // The array has 21 entries like the fixture's, indexed by item number.
        std::array<std::string, 21> given{};
        for (const halvik::TestItem& item : halvik::ItemBank)
            given[std::size_t(item.number)] = item.number <= c.correct ? std::string(item.acceptedAnswer) : "";
        // The age is read from the form's box, as in a run, not passed to EvaluateTest.
        f.text_box("stari").set_text(c.age);
        halvik::EvaluateTest(f, given);
        std::string what = std::to_string(c.correct) + " at " + c.age;
        EXPECT_EQ(f.label("vysledek").caption(), c.band) << what;
        int shown = 0;
        for (int k = 1; k <= 9; ++k)
            if (f.label("zvyrazneni", k).visible()) shown = shown ? -1 : k;
        EXPECT_EQ(shown, c.bar) << what;
        forms::Label& fill = f.label("roztahnuti");
        forms::Label& segment = f.label("rozpeti");
        // The fill always starts at 122; its width is the ScaleOffset of the band's lower bound
        // (140 gives 339), and the segment runs to the upper bound (152 gives 388, width 49).
        EXPECT_EQ(fill.left(), 122) << what;
        EXPECT_EQ(fill.width(), c.fill) << what;
        // The bottom band has bounds 0 and 0, so no segment is shown and the fill stops at
        // ScaleOffset(69) = 49.
        EXPECT_EQ(segment.visible(), c.segment != 0) << what;
        if (c.segment) {
            EXPECT_EQ(segment.left(), 122 + c.fill) << what;
            EXPECT_EQ(segment.width(), c.segment) << what;
        }
    }
}

TEST_F(Evaluation, OnlyExactAnswersCount)
{
    Answer(7, "25");
    answers[8] = "KET";
    answers[9] = "lice";
    answers[10] = " HODA";
    halvik::EvaluateTest(stopl, answers);
    // Seven correct answers at age 25 keep the raw 7: 8 - (7 + 1) / 2 = 4, the row of 100 - 109,
    // shown by bar 5.
    EXPECT_EQ(stopl.label("vysledek").caption(), "100 - 109");
    EXPECT_EQ(shownBar(), 5);
}

TEST_F(Evaluation, TheBarFor100To109FillsTo298AndItsSegmentIs36Wide)
{
    Answer(8, "25");
    halvik::EvaluateTest(stopl, answers);
    halvik::ShowResultTable(stopl);
    // Lets the form repaint before its pixels are read.
    formstest::PumpUntilIdle();
    // Eight correct at age 25 is row 4: fill ScaleOffset(100) = 176, segment from 122 + 176 = 298,
    // width 212 - 176 = 36.
    EXPECT_EQ(stopl.label("roztahnuti").width(), 176);
    EXPECT_EQ(stopl.label("rozpeti").left(), 298);
    EXPECT_EQ(stopl.label("rozpeti").width(), 36);
    // Drawn: cyan from 122 to 297, yellow from 298 to 333, the frame's white after it.
    int y = 211; // above the band caption
    // Pixels at both ends of each colour run check that the drawing matches the label geometry to
    // the pixel.
    EXPECT_EQ(formstest::Pixel(stopl, 122, y), gfx::rgb(0, 255, 255));
    EXPECT_EQ(formstest::Pixel(stopl, 297, y), gfx::rgb(0, 255, 255));
    EXPECT_EQ(formstest::Pixel(stopl, 298, y), gfx::rgb(255, 255, 0));
    EXPECT_EQ(formstest::Pixel(stopl, 333, y), gfx::rgb(255, 255, 0));
    EXPECT_EQ(formstest::Pixel(stopl, 334, y), gfx::rgb(255, 255, 255));
    // Table rows start at y 288 and are 24 apart; 2 pixels into row 4 the highlight shows red,
    // while row 3 stays white.
    EXPECT_EQ(formstest::Pixel(stopl, 153, 288 + 24 * 4 + 2), gfx::rgb(255, 0, 0)) << "row 4 highlighted";
    EXPECT_EQ(formstest::Pixel(stopl, 153, 288 + 24 * 3 + 2), gfx::rgb(255, 255, 255)) << "row 3 not";
}

TEST_F(Evaluation, TheResultTableIsFilledAndShownAndTheCountdownStops)
{
    // The countdown is started first, so the test can see that showing the table sets its interval
    // to 0.
    stopl.timer("Timer1").set_interval(1000);
    Answer(3, "25");
    halvik::EvaluateTest(stopl, answers);
    halvik::ShowResultTable(stopl);
    EXPECT_EQ(stopl.timer("Timer1").interval(), 0);
    const char* quotients[] = {"140 a více", "130 - 139", "120 - 129", "110 - 119", "100 - 109",
                               "90 - 99",    "80 - 89",   "70 - 79",   "69 a méně"};
    const char* shares[] = {"0,2%", "2,8%", "6,0%", "12,0%", "25,0%", "25,0%", "10,0%", "10,0%", "9,0%"};
    const char* ratings[] = {"inteligence géniů",
                             "výjimečná inteligence",
                             "vysoce nadprůměrná inteligence",
                             "nadprůměrná inteligence",
                             "vysoce průměrná inteligence",
                             "průměrná inteligence",
                             "slabě podprůměrná inteligence",
                             "velmi podprůměrná inteligence",
                             "slabomyslnost"};
    for (int row = 0; row <= 8; ++row) {
        EXPECT_EQ(stopl.label("body", row).caption(), quotients[row]);
        EXPECT_EQ(stopl.label("qocient", row).caption(), shares[row]);
        EXPECT_EQ(stopl.label("hodnoceni", row).caption(), ratings[row]);
        EXPECT_TRUE(stopl.label("body", row).visible() && stopl.label("qocient", row).visible() &&
                    stopl.label("hodnoceni", row).visible());
    }
    // The scale has ten labels, 0 to 9, against nine table rows, 0 to 8.
    for (int k = 0; k <= 9; ++k) {
        EXPECT_TRUE(stopl.label("meritko", k).visible()) << k;
        EXPECT_EQ(stopl.label("meritko", k).fore_color(), forms::rgb(255, 255, 0)) << k;
    }
    for (const char* name : {"progress", "vasvysledek", "roztahnuti", "rozpeti", "vysledek"})
        EXPECT_TRUE(stopl.label(name).visible()) << name;
    EXPECT_TRUE(stopl.label("ramec", 1).visible());
    // Three correct at age 25: 8 - (3 + 1) / 2 = 6, the row of 80 - 89, highlighted by bar 7.
    EXPECT_EQ(stopl.label("vysledek").caption(), "80 - 89");
    EXPECT_EQ(shownBar(), 7);
}

} // namespace
