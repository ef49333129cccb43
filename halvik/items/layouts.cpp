// The three item layouts shown or hidden as a whole; showing one gives its answer box the
// focus.
#include "halvik/items/test_form.h"

namespace halvik {

void TestForm::SetLayoutVisible(const char* prompts, int prompt_count, const char* lines, const char* box, bool visible)
{
    for (int k = 1; k <= prompt_count; ++k) {
        stopl.label(prompts, k).set_visible(visible);
        if (lines) stopl.line(lines, k).set_visible(visible);
    }
    forms::TextBox& answer = stopl.text_box(box);
    answer.set_visible(visible);
    if (visible) answer.set_focus();
}

void TestForm::ShowPrefixLayout() { SetLayoutVisible("zadanidopln2", 3, "cara2", "vysledekdopln2", true); }
void TestForm::HidePrefixLayout() { SetLayoutVisible("zadanidopln2", 3, "cara2", "vysledekdopln2", false); }
void TestForm::ShowSuffixLayout() { SetLayoutVisible("zadanidopln", 3, "cara1", "vysledekdopln", true); }
void TestForm::HideSuffixLayout() { SetLayoutVisible("zadanidopln", 3, "cara1", "vysledekdopln", false); }
void TestForm::ShowLinkLayout() { SetLayoutVisible("zadanidopln3", 2, nullptr, "vysledekdopln3", true); }
void TestForm::HideLinkLayout() { SetLayoutVisible("zadanidopln3", 2, nullptr, "vysledekdopln3", false); }

} // namespace halvik
