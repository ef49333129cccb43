// ShowItem fills the form from the item bank; the layouts show and hide their controls as a
// whole.
#include "halvik/items/form_procedures.h"
#include "halvik/items/item_bank.h"
#include "items_fixture.h"

namespace {

using namespace halvik::testing;
using formstest::PumpUntilIdle;

// The fixture is named after the function, which is why the calls below spell out
// halvik::ShowItem.
class ShowItem : public ItemsTest {};

using halvik::HideLinkLayout;
using halvik::HideSuffixLayout;
using halvik::ShowLinkLayout;
using halvik::ShowPrefixLayout;
using halvik::ShowSuffixLayout;

TEST_F(ShowItem, PutsTheItemsInstructionPromptsAndAnswerLength)
{
    // Each case names the controls its item's layout should fill; third 0 marks a link item, whose
    // third prompt is not checked.
    struct Case {
        std::int16_t item;
        const char* prompts;
        int first, second, third;
        const char* box;
        int maxLength;
        int instruction;
    };
    const std::vector<Case> cases{
        {1, "zadanidopln2", 1, 2, 3, "vysledekdopln2", 3, 1},  {3, "zadanidopln", 1, 2, 3, "vysledekdopln", 3, 1},
        {6, "zadanidopln", 1, 2, 3, "vysledekdopln", 4, 2},    {13, "zadanidopln3", 1, 2, 0, "vysledekdopln3", 3, 3},
        {15, "zadanidopln3", 1, 2, 0, "vysledekdopln3", 2, 4},
    };
    for (const Case& c : cases) {
        halvik::ShowItem(stopl, c.item, answers);
        // The bank entry is taken by position, item n at n - 1, so this relies on the bank being
        // in number order.
        const halvik::TestItem& item = halvik::ItemBank[std::size_t(c.item - 1)];
        EXPECT_EQ(stopl.label("instrukce").caption(), halvik::InstructionText(c.instruction)) << c.item;
        EXPECT_EQ(stopl.label(c.prompts, 1).caption(), item.prompts[0]) << c.item;
        EXPECT_EQ(stopl.label(c.prompts, 2).caption(), item.prompts[1]) << c.item;
        if (c.third) {
            EXPECT_EQ(stopl.label(c.prompts, 3).caption(), item.prompts[2]) << c.item;
        }
        EXPECT_EQ(box(c.box).max_length(), c.maxLength) << c.item;
    }
    // The loop ends on item 15, so these literals are its second prompt and the caption of its
    // instruction 4.
    EXPECT_EQ(stopl.label("zadanidopln3", 2).caption(), "..RAPLE");
    EXPECT_EQ(
        stopl.label("instrukce").caption(),
        " Doplňte dvě společná písmena tak, aby vám vznikla dvě podstatná jména    v prvním pádě jednotného čísla.");
}

TEST_F(ShowItem, LayoutsShowAndHideTheirControlsAndTheBoxKeepsItsText)
{
    // Reports 1 when the box, every prompt and every line are visible, 0 when none is, and -1 for
    // a mix.
    auto visible = [&](const char* prompts, int n, const char* lines, const char* b) {
        bool all = true, any = false;
        auto take = [&](bool v) {
            all = all && v;
            any = any || v;
        };
        for (int k = 1; k <= n; ++k) {
            take(stopl.label(prompts, k).visible());
            if (lines) take(stopl.line(lines, k).visible());
        }
        take(box(b).visible());
        return all ? 1 : any ? -1 : 0;
    };
    auto prefix = [&] { return visible("zadanidopln2", 3, "cara2", "vysledekdopln2"); };
    auto suffix = [&] { return visible("zadanidopln", 3, "cara1", "vysledekdopln"); };
    auto link = [&] { return visible("zadanidopln3", 2, nullptr, "vysledekdopln3"); };
    // Before any Show call each layout should report 0.
    EXPECT_EQ(prefix() + suffix() + link(), 0) << "all hidden at first";

    ShowSuffixLayout(stopl);
    EXPECT_EQ(suffix(), 1);
    EXPECT_EQ(stopl.active_control(), &box("vysledekdopln"));
    // Text typed into the suffix box here is checked at the end to see that it outlasts hiding.
    box("vysledekdopln").set_text("TAH");
    HideSuffixLayout(stopl);
    // A second hide of an already hidden layout must change nothing.
    HideSuffixLayout(stopl);
    ShowLinkLayout(stopl);
    EXPECT_EQ(suffix(), 0);
    EXPECT_EQ(link(), 1);
    EXPECT_EQ(stopl.active_control(), &box("vysledekdopln3"));
    HideLinkLayout(stopl);
    // Each show moves the focus to that layout's own box, which the checks after each show
    // confirm.
    ShowPrefixLayout(stopl);
    EXPECT_EQ(prefix(), 1);
    EXPECT_EQ(link(), 0);
    EXPECT_EQ(stopl.active_control(), &box("vysledekdopln2"));
    EXPECT_EQ(box("vysledekdopln").text(), "TAH") << "hidden, not cleared";
}

} // namespace
