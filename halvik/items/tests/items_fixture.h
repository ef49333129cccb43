#pragma once
// The main form's definition on the headless host, shown, without the events of a run,
// and the answers the item procedures are given.
#include "halvik/forms/definitions.h"

#include "platform/forms/tests/forms_testing.h"

#include <array>
#include <string>

namespace halvik::testing {

class ItemsTest : public formstest::FormsTest {
protected:
    forms::Form stopl{StoplDefinition()};
    std::array<std::string, 21> answers{};

    void SetUp() override
    {
        stopl.show();
        formstest::PumpUntilIdle();
    }
    forms::TextBox& box(const char* name) { return stopl.text_box(name); }
};

} // namespace halvik::testing
