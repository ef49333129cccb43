// The three item layouts shown or hidden as a whole; showing one gives its answer box the
// focus.
#include "halvik/items/form_procedures.h"

namespace halvik {

namespace {

// Toggles prompt labels 1 to prompt_count and, when `lines` is not null, the line of the same
// index, then the answer box; only showing moves the focus, and only after the box is visible.
void SetLayoutVisible(forms::Form& stopl, const char* prompts, int prompt_count, const char* lines, const char* box,
                      bool visible)
{
    for (int k = 1; k <= prompt_count; ++k) {
        stopl.label(prompts, k).set_visible(visible);
        if (lines) stopl.line(lines, k).set_visible(visible);
    }
    forms::TextBox& answer = stopl.text_box(box);
    answer.set_visible(visible);
    if (visible) answer.set_focus();
}

} // namespace

// The prefix and suffix layouts differ only in control names; both use three prompts and three
// lines.
void ShowPrefixLayout(forms::Form& stopl)
{
    SetLayoutVisible(stopl, "zadanidopln2", 3, "cara2", "vysledekdopln2", true);
}
void HidePrefixLayout(forms::Form& stopl)
{
    SetLayoutVisible(stopl, "zadanidopln2", 3, "cara2", "vysledekdopln2", false);
}
void ShowSuffixLayout(forms::Form& stopl) { SetLayoutVisible(stopl, "zadanidopln", 3, "cara1", "vysledekdopln", true); }
void HideSuffixLayout(forms::Form& stopl)
{
    SetLayoutVisible(stopl, "zadanidopln", 3, "cara1", "vysledekdopln", false);
}
// The link layout has two prompts in one row and no lines, so it passes 2 and nullptr.
void ShowLinkLayout(forms::Form& stopl) { SetLayoutVisible(stopl, "zadanidopln3", 2, nullptr, "vysledekdopln3", true); }
void HideLinkLayout(forms::Form& stopl)
{
    SetLayoutVisible(stopl, "zadanidopln3", 2, nullptr, "vysledekdopln3", false);
}

} // namespace halvik
