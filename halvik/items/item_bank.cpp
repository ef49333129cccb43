/*
 * Holds the fifteen test items and the four instruction texts as constant tables, and maps each
 * item layout to the names of its answer box and prompt labels on the main form. Items are looked
 * up by their 1-based number, and instructions by the 1-based instruction number each item
 * carries. Both lookups return nullptr or an empty view when the number is out of range. The
 * layout helpers name controls built by the item area, so a renamed control there must be renamed
 * here too.
 */
#include "halvik/items/item_bank.h"

namespace halvik {

namespace {

// Short names for the layouts so that each item row fits on one line.
constexpr ItemLayout P = ItemLayout::PrefixLayout;
constexpr ItemLayout S = ItemLayout::SuffixLayout;
constexpr ItemLayout L = ItemLayout::LinkLayout;

// The runs of blanks inside the sentences are part of the captions.
constexpr std::array<std::string_view, 4> kInstructions{
    " Doplňte tři společná písmena tak, abyste vytvořili tři podstatná jména v       prvním pádě jednotného čísla.",
    " Doplňte čtyři společná písmena tak, abyste vytvořili tři podstatná jména v   prvním pádě jednotného čísla.",
    " Doplňte tři společná písmena tak, aby vám vznikla dvě podstatná jména v   prvním pádě jednotného čísla.",
    " Doplňte dvě společná písmena tak, aby vám vznikla dvě podstatná jména    v prvním pádě jednotného čísla.",
};

} // namespace

// Each row is the item number, layout, instruction number, prompts (the third empty for link
// items), answer length and answer; the fifth value equals the letter count of the answer (3 for
// ZÁT, 4 for UŽKA, 2 for ST), and the number is the row's position plus one, which FindItem relies
// on.
const std::array<TestItem, 15> ItemBank{{
    {1, P, 1, {"...KA", "...AH", "...ĚŽ"}, 3, "ZÁT"},
    {2, S, 1, {"PO...", "VÝ...", "VZ..."}, 3, "TAH"},
    {3, S, 1, {"AM...", "PA...", "RA..."}, 3, "PÍR"},
    {4, P, 1, {"...YB", "...LED", "...ÁR"}, 3, "POH"},
    {5, P, 1, {"...BOJ", "...TĚŽ", "...HRA"}, 3, "SOU"},
    {6, S, 2, {"T....", "SL....", "ST...."}, 4, "UŽKA"},
    {7, S, 2, {"O....", "SLE....", "JE...."}, 4, "PICE"},
    {8, S, 2, {"MA....", "RA....", "PLA...."}, 4, "KETA"},
    {9, S, 2, {"PO....", "PA....", "U...."}, 4, "LICE"},
    {10, S, 2, {"PO....", "JA....", "NÁ...."}, 4, "HODA"},
    {11, L, 3, {"MÍ...", "...KA", ""}, 3, "STO"},
    {12, L, 3, {"SOU...", "...IČ", ""}, 3, "LAD"},
    {13, L, 3, {"PA...", "...N", ""}, 3, "STA"},
    {14, L, 4, {"PA..", "..ROM", ""}, 2, "ST"},
    {15, L, 4, {"STO..", "..RAPLE", ""}, 2, "PA"},
}};

// Item 1 is slot 0; zero, negative numbers and anything from 16 up give nullptr, so callers must
// check the result.
const TestItem* FindItem(int index)
{
    if (index < 1 || index > int(ItemBank.size())) return nullptr;
    return &ItemBank[std::size_t(index - 1)];
}

std::string_view InstructionText(int instruction)
{
    // Numbers outside 1 to 4 give an empty view rather than a fault.
    if (instruction < 1 || instruction > int(kInstructions.size())) return {};
    return kInstructions[std::size_t(instruction - 1)];
}

const char* AnswerBoxOf(ItemLayout layout)
{
    switch (layout) {
    case ItemLayout::PrefixLayout: return "vysledekdopln2";
    case ItemLayout::SuffixLayout: return "vysledekdopln";
    case ItemLayout::LinkLayout: return "vysledekdopln3";
    }
    // Reached only for a value outside the three enumerators; it falls back to the suffix layout's
    // box.
    return "vysledekdopln";
}

const char* PromptLabelsOf(ItemLayout layout)
{
    switch (layout) {
    case ItemLayout::PrefixLayout: return "zadanidopln2";
    case ItemLayout::SuffixLayout: return "zadanidopln";
    case ItemLayout::LinkLayout: return "zadanidopln3";
    }
    // Same fallback as AnswerBoxOf: an unknown layout gets the suffix layout's prompt labels.
    return "zadanidopln";
}

// Link items use two prompts (zadanidopln3 indexes 1 and 2); the other layouts use three.
int PromptCountOf(ItemLayout layout) { return layout == ItemLayout::LinkLayout ? 2 : 3; }

} // namespace halvik
