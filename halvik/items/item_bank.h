#pragma once
// The fifteen word items of the test: in each, the same run of letters completes two or
// three word fragments into nouns. All constant.
#include <array>
#include <cstdint>
#include <string_view>

namespace halvik {

// Which prompt labels, lines and answer box an item uses.
enum class ItemLayout {
    PrefixLayout, // the box on the left, the word endings in a column on the right
    SuffixLayout, // the word beginnings in a column on the left, the box on the right
    LinkLayout,   // a beginning, the box, an ending in one row
};

struct TestItem {
    std::int16_t number;
    ItemLayout layout;
    int instruction;                         // 1 to 4
    std::array<std::string_view, 3> prompts; // the third is empty in LinkLayout
    int maxLength;                           // characters the answer box takes
    std::string_view acceptedAnswer;
};

extern const std::array<TestItem, 15> ItemBank;

// The item of that number, nullptr for any other value.
const TestItem* FindItem(int index);

// The caption of `instrukce` for instruction 1 to 4.
std::string_view InstructionText(int instruction);

// The names of a layout's controls on the main form.
const char* AnswerBoxOf(ItemLayout layout);
const char* PromptLabelsOf(ItemLayout layout);
int PromptCountOf(ItemLayout layout);

} // namespace halvik
