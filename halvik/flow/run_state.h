#pragma once
// The state of one test run, held by the main form for the whole run.
#include <array>
#include <cstdint>
#include <string>

namespace halvik {

struct RunState {
    // 0 in the age entry, 1 to 15 the item shown, 16 once the results are shown.
    std::int16_t currentItem = 0;
    // Per item (1 to 15): 0 unanswered, 2 answered.
    std::array<std::int16_t, 19> itemState{};
    // Per item (1 to 15): the text last typed in its answer box; never "?".
    std::array<std::string, 21> answers{};
};

} // namespace halvik
