#pragma once
// The main form on the headless host, shown, with NextItem counted instead of run.
#include "halvik/flow/main_form.h"

#include "platform/forms/tests/forms_testing.h"

namespace halvik::testing {

class CountingForm : public MainForm {
public:
    int nextItemCalls = 0;
    void NextItem() override { ++nextItemCalls; }
};

class MainFormTest : public formstest::FormsTest {
protected:
    CountingForm form;
    forms::Form& stopl = form.stopl;
    RunState& state = form.state;

    void SetUp() override
    {
        stopl.show();
        formstest::PumpUntilIdle();
    }
    forms::TextBox& box(const char* name) { return stopl.text_box(name); }
    bool red(int entry) { return stopl.label("vycet", entry).back_color() == forms::rgb(255, 0, 0); }
};

} // namespace halvik::testing
