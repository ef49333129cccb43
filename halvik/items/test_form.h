#pragma once
// The main test form `stopl` with the state of the run and its item procedures: showing
// an item, the answer boxes' events, the marks in the item list, the three layouts, and
// the evaluation with the result screen. The test flow (moving between items, start,
// countdown, end) derives from it and supplies NextItem.
#include "forms/forms.h"
#include "halvik/items/test_state.h"

#include <cstdint>

namespace halvik {

class TestForm {
public:
    TestForm();
    virtual ~TestForm() = default;
    TestForm(const TestForm&) = delete;
    TestForm& operator=(const TestForm&) = delete;

    forms::Form stopl;
    TestState state;

    // Puts item `index`'s instruction, prompts, answer length and stored answer on the form.
    void ShowItem(std::int16_t index);

    // Colour the item's entry in the list and record its state.
    void MarkAnswered(std::int16_t item);
    void MarkUnanswered(std::int16_t item);

    // Show (focus to the answer box) or hide one layout's controls.
    void ShowPrefixLayout();
    void HidePrefixLayout();
    void ShowSuffixLayout();
    void HideSuffixLayout();
    void ShowLinkLayout();
    void HideLinkLayout();

    // The band of the stored answers and the age, on the bar and as the highlighted row.
    void EvaluateTest();
    // Fills and shows the result table, the scale and the frames; stops the countdown.
    void ShowResultTable();

    // One item forward; Enter in an answer box runs it.
    virtual void NextItem() = 0;
    // An answer box's text was stored as the answer of `item` (also when it is the same again).
    virtual void AnswerStored(std::int16_t item) {}

private:
    void BindAnswerBox(const char* name, const char* also_select);
    void AnswerChanged(forms::TextBox& box);
    void Mark(std::int16_t item, forms::Color color, std::int16_t itemState);
    void SetLayoutVisible(const char* prompts, int prompt_count, const char* lines, const char* box, bool visible);
};

// Selection start 0 and length 4: the whole answer, so the next letter replaces it.
void SelectAnswer(forms::TextBox& box);

} // namespace halvik
