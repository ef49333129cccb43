// ShowItem fills the form from the item bank and the stored answers; the layouts show and
// hide their controls as a whole.
#include "halvik/items/item_bank.h"
#include "items_fixture.h"

namespace {

using namespace halvik::testing;
using formstest::PumpUntilIdle;

class ShowItem : public ItemsTest {};

TEST_F(ShowItem, PutsTheItemsInstructionPromptsAndAnswerLength)
{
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
        state.currentItem = c.item;
        form.ShowItem(c.item);
        const halvik::TestItem& item = halvik::ItemBank[std::size_t(c.item - 1)];
        EXPECT_EQ(stopl.label("instrukce").caption(), halvik::InstructionText(c.instruction)) << c.item;
        EXPECT_EQ(stopl.label(c.prompts, 1).caption(), item.prompts[0]) << c.item;
        EXPECT_EQ(stopl.label(c.prompts, 2).caption(), item.prompts[1]) << c.item;
        if (c.third) {
            EXPECT_EQ(stopl.label(c.prompts, 3).caption(), item.prompts[2]) << c.item;
        }
        EXPECT_EQ(box(c.box).max_length(), c.maxLength) << c.item;
    }
    EXPECT_EQ(stopl.label("zadanidopln3", 2).caption(), "..RAPLE");
    EXPECT_EQ(
        stopl.label("instrukce").caption(),
        " Doplňte dvě společná písmena tak, aby vám vznikla dvě podstatná jména    v prvním pádě jednotného čísla.");
}

TEST_F(ShowItem, RefillsTheBoxesFromTheStoredAnswers)
{
    for (const char* b : {"vysledekdopln", "vysledekdopln2", "vysledekdopln3"}) box(b).set_text("OLD");
    state.answers = {};
    state.itemState = {};

    // Never answered, or answered and deleted: "?" in all three boxes, nothing stored.
    state.currentItem = 2;
    form.ShowItem(2);
    for (const char* b : {"vysledekdopln", "vysledekdopln2", "vysledekdopln3"}) EXPECT_EQ(box(b).text(), "?") << b;
    EXPECT_EQ(state.answers[2], "");
    EXPECT_FALSE(red(2));

    // Answered: its own box only, stored again unchanged, still marked.
    state.answers[7] = "PICE";
    state.itemState[7] = 2;
    state.currentItem = 7;
    form.ShowItem(7);
    EXPECT_EQ(box("vysledekdopln").text(), "PICE");
    EXPECT_EQ(box("vysledekdopln2").text(), "?");
    EXPECT_EQ(state.answers[7], "PICE");
    EXPECT_TRUE(red(7));
    EXPECT_EQ(state.itemState[7], 2);
    EXPECT_EQ(state.answers[2], "");
}

TEST_F(ShowItem, LayoutsShowAndHideTheirControlsAndTheBoxKeepsItsText)
{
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
    EXPECT_EQ(prefix() + suffix() + link(), 0) << "all hidden at first";

    form.ShowSuffixLayout();
    EXPECT_EQ(suffix(), 1);
    EXPECT_EQ(stopl.active_control(), &box("vysledekdopln"));
    box("vysledekdopln").set_text("TAH");
    form.HideSuffixLayout();
    form.HideSuffixLayout();
    form.ShowLinkLayout();
    EXPECT_EQ(suffix(), 0);
    EXPECT_EQ(link(), 1);
    EXPECT_EQ(stopl.active_control(), &box("vysledekdopln3"));
    form.HideLinkLayout();
    form.ShowPrefixLayout();
    EXPECT_EQ(prefix(), 1);
    EXPECT_EQ(link(), 0);
    EXPECT_EQ(stopl.active_control(), &box("vysledekdopln2"));
    EXPECT_EQ(box("vysledekdopln").text(), "TAH") << "hidden, not cleared";
}

} // namespace
