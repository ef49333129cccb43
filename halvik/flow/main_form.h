#pragma once
// The main form `stopl` with the state of the run: the answer boxes' events, the marks in
// the item list, and the item procedures on the form and the run's answers. The test flow
// (moving between items, start, countdown, end) derives from it and supplies NextItem.
#include "halvik/flow/run_state.h"
#include "halvik/items/form_procedures.h"
#include "halvik/record/test_record.h"

#include "forms/forms.h"

#include <cstdint>

namespace halvik {

class MainForm {
public:
    MainForm();
    virtual ~MainForm() = default;
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    forms::Form stopl;
    RunState state;
    // The record of the test, when one is kept: told of every answer stored here, and by
    // the flow of the start, every item shown and the end.
    TestRecord* record = nullptr;

    void ShowItem(std::int16_t index) { halvik::ShowItem(stopl, index, state.answers); }

    // Colour the item's entry in the list and record its state.
    void MarkAnswered(std::int16_t item);
    void MarkUnanswered(std::int16_t item);

    void ShowPrefixLayout() { halvik::ShowPrefixLayout(stopl); }
    void HidePrefixLayout() { halvik::HidePrefixLayout(stopl); }
    void ShowSuffixLayout() { halvik::ShowSuffixLayout(stopl); }
    void HideSuffixLayout() { halvik::HideSuffixLayout(stopl); }
    void ShowLinkLayout() { halvik::ShowLinkLayout(stopl); }
    void HideLinkLayout() { halvik::HideLinkLayout(stopl); }

    void EvaluateTest() { halvik::EvaluateTest(stopl, state.answers); }
    void ShowResultTable() { halvik::ShowResultTable(stopl); }

    // One item forward; Enter in an answer box runs it.
    virtual void NextItem() = 0;

private:
    void BindAnswerBox(const char* name, const char* also_select);
    void AnswerChanged(forms::TextBox& box);
    void Mark(std::int16_t item, forms::Color color, std::int16_t itemState);
};

// Selection start 0 and length 4: the whole answer, so the next letter replaces it.
void SelectAnswer(forms::TextBox& box);

} // namespace halvik
