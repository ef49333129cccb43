#pragma once
// The item procedures on the main form: one item's texts, the three layouts shown or hidden
// as a whole, and the evaluation with the result screen. They work on the form's controls
// and the answers given; the form's events and the state of the run are the caller's.
#include "forms/forms.h"

#include <cstdint>
#include <span>
#include <string>

namespace halvik {

// Puts item `index`'s instruction, prompts and answer length on the form, and its stored
// answer (answers[index]) in its box, or "?" in all three boxes when there is none. Setting
// a box's text runs its change handling.
void ShowItem(forms::Form& stopl, std::int16_t index, std::span<const std::string> answers);

// Show (focus to the answer box) or hide one layout's controls.
void ShowPrefixLayout(forms::Form& stopl);
void HidePrefixLayout(forms::Form& stopl);
void ShowSuffixLayout(forms::Form& stopl);
void HideSuffixLayout(forms::Form& stopl);
void ShowLinkLayout(forms::Form& stopl);
void HideLinkLayout(forms::Form& stopl);

// The band of the answers and the age in the box `stari`, on the bar and as the
// highlighted row.
void EvaluateTest(forms::Form& stopl, std::span<const std::string> answers);
// Fills and shows the result table, the scale and the frames; stops the countdown.
void ShowResultTable(forms::Form& stopl);

} // namespace halvik
