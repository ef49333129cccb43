// The answer boxes' events and the marks of the item list.
#include "halvik/flow/main_form.h"

#include "halvik/forms/colors.h"
#include "halvik/forms/definitions.h"
#include "halvik/items/answer_filter.h"
#include "halvik/items/text_number.h"

#include "text/utf8.h"

namespace halvik {

void SelectAnswer(forms::TextBox& box)
{
    box.set_sel_start(0);
    box.set_sel_length(4);
}

MainForm::MainForm() : stopl(StoplDefinition())
{
    // Enter moves on; the selection is then made on the box that keeps the focus when the
    // next item uses the same one, and on the box of the other column layout.
    BindAnswerBox("vysledekdopln", "vysledekdopln2");
    BindAnswerBox("vysledekdopln2", "vysledekdopln");
    BindAnswerBox("vysledekdopln3", nullptr);
}

void MainForm::BindAnswerBox(const char* name, const char* also_select)
{
    forms::TextBox& box = stopl.text_box(name);
    box.on_got_focus([&box] { SelectAnswer(box); });
    box.on_key_press([](int& key) { key = FilterAnswerKey(key); });
    box.on_key_down([this, &box, also_select](int& key, int) {
        if (key != 13) return;
        NextItem();
        SelectAnswer(box);
        if (also_select) SelectAnswer(stopl.text_box(also_select));
    });
    box.on_change([this, &box] { AnswerChanged(box); });
}

void MainForm::AnswerChanged(forms::TextBox& box)
{
    std::string text = box.text();
    if (text == "?") return; // the placeholder: never stored, never marks
    // Pasted text skips KeyPress: it is held to what typing could have produced. Setting
    // the kept text runs this handling again, which stores it.
    std::string kept = FilterAnswerText(text);
    if (kept != text) {
        box.set_text(kept);
        box.set_sel_start(int(text::decode_utf8(kept).size()));
        return;
    }
    if (!text.empty())
        MarkAnswered(state.currentItem);
    else
        MarkUnanswered(state.currentItem);
    if (state.currentItem >= 0 && std::size_t(state.currentItem) < state.answers.size()) {
        state.answers[std::size_t(state.currentItem)] = text;
        if (record) record->AnswerStored(state.currentItem, text);
    }
}

void MainForm::MarkAnswered(std::int16_t item) { Mark(item, kRed, 2); }

void MainForm::MarkUnanswered(std::int16_t item) { Mark(item, kWhite, 0); }

void MainForm::Mark(std::int16_t item, forms::Color color, std::int16_t itemState)
{
    for (int i = 1; i <= 8; ++i) {
        forms::Label& entry = stopl.label("vycet", i);
        if (LeadingNumber(entry.caption()) == item && entry.back_color() != color) entry.set_back_color(color);
    }
    if (item >= 0 && std::size_t(item) < state.itemState.size()) state.itemState[std::size_t(item)] = itemState;
}

} // namespace halvik
