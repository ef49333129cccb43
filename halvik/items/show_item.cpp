// One item's texts on the form; visibility and focus are the caller's.
#include "halvik/items/form_procedures.h"

#include "halvik/items/item_bank.h"

namespace halvik {

void ShowItem(forms::Form& stopl, std::int16_t index, std::span<const std::string> answers)
{
    if (const TestItem* item = FindItem(index)) {
        stopl.label("instrukce").set_caption(InstructionText(item->instruction));
        for (int k = 1; k <= PromptCountOf(item->layout); ++k)
            stopl.label(PromptLabelsOf(item->layout), k).set_caption(item->prompts[std::size_t(k - 1)]);
        stopl.text_box(AnswerBoxOf(item->layout)).set_max_length(item->maxLength);
    }
    std::string answer;
    if (index >= 0 && std::size_t(index) < answers.size()) answer = answers[std::size_t(index)];
    // Setting a text runs the box's change handling: a restored answer is stored again
    // for `currentItem`, the placeholder changes nothing.
    if (!answer.empty()) {
        if (const TestItem* item = FindItem(index)) stopl.text_box(AnswerBoxOf(item->layout)).set_text(answer);
    } else {
        for (const char* box : {"vysledekdopln", "vysledekdopln2", "vysledekdopln3"}) stopl.text_box(box).set_text("?");
    }
}

} // namespace halvik
