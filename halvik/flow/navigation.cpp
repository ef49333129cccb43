// Moving between items: one step back or forward, a jump through the numbered list, and
// the list's numbering and marks. The order of the steps in each case is deliberate: the
// texts that ShowItem sets run the answer boxes' change handling for the new
// currentItem, and showing a layout moves the focus.
#include "halvik/flow/stopl.h"
#include "halvik/forms/colors.h"
#include "halvik/items/text_number.h"

#include <string>

namespace halvik {

// The button and its menu item are always switched together, so they cannot disagree.
void Stopl::SetPreviousEnabled(bool enabled)
{
    stopl.picture_button("predchozi").set_enabled(enabled);
    stopl.menu_item("mnupredchozi").set_enabled(enabled);
}

void Stopl::SetNextEnabled(bool enabled)
{
    stopl.picture_button("dalsi").set_enabled(enabled);
    stopl.menu_item("mnudalsi").set_enabled(enabled);
}

void Stopl::FocusBox(const char* name) { stopl.text_box(name).set_focus(); }

// Every move to an item ends here, the start's too.
void Stopl::ShowPosition()
{
    stopl.label("pozice").set_caption(std::to_string(state.currentItem));
    // The record is told on every move, so it sees each item in the order shown.
    if (record) record->ItemShown(state.currentItem);
}

// Layouts by item: 1, 4 and 5 use the prefix layout, 2, 3 and 6 to 10 the suffix layout, and 11 to
// 15 the link layout. Each case hides or shows a layout only where the step crosses from one group
// to another.
void Stopl::NextItem()
{
    std::int16_t c = state.currentItem;
    auto step = [&] {
        state.currentItem = std::int16_t(c + 1);
        ShowItem(state.currentItem);
    };
    switch (c) {
    // From 1 to 2, prefix to suffix. Back becomes possible here because item 2 has an item before
    // it.
    case 1:
        SetPreviousEnabled(true);
        step();
        HidePrefixLayout();
        ShowSuffixLayout();
        break;
    // From 3 to 4, suffix to prefix. The old layout is hidden before the step and the new one
    // shown after it.
    case 3:
        HideSuffixLayout();
        step();
        ShowPrefixLayout();
        break;
    // From 4 to 5 the layout stays the prefix one; only the focus moves, to its answer box.
    case 4:
        step();
        FocusBox("vysledekdopln2");
        break;
    case 5:
        HidePrefixLayout();
        step();
        ShowSuffixLayout();
        break;
    case 2:
    case 6:
    case 7:
    case 8:
    case 9:
        step();
        FocusBox("vysledekdopln");
        break;
    // From 10 to 11 the link layout is shown before the step, unlike the other crossings.
    case 10:
        HideSuffixLayout();
        ShowLinkLayout();
        step();
        break;
    case 11:
    case 12:
    case 13:
    case 14:
        step();
        FocusBox("vysledekdopln3");
        break;
    // Items 0, 15 and 16 have no next item. Returning here skips ShowPosition and the highlight,
    // so nothing changes.
    default: return;
    }
    ShowPosition();
    // Leaving 14 reaches 15, the last item, so forward is switched off.
    if (c == 14) SetNextEnabled(false);
    HighlightCurrentItem();
}

// The mirror of NextItem, with the same layout groups crossed in the other direction.
void Stopl::PreviousItem()
{
    std::int16_t c = state.currentItem;
    auto step = [&] {
        state.currentItem = std::int16_t(c - 1);
        ShowItem(state.currentItem);
    };
    switch (c) {
    // From 2 to 1, suffix to prefix. Back is switched off because item 1 has no item before it.
    case 2:
        SetPreviousEnabled(false);
        HideSuffixLayout();
        ShowPrefixLayout();
        step();
        break;
    case 3:
    case 7:
    case 8:
    case 9:
    case 10:
        step();
        FocusBox("vysledekdopln");
        break;
    case 4:
        HidePrefixLayout();
        ShowSuffixLayout();
        step();
        FocusBox("vysledekdopln");
        break;
    case 5:
        step();
        FocusBox("vysledekdopln2");
        break;
    case 6:
        HideSuffixLayout();
        ShowPrefixLayout();
        step();
        FocusBox("vysledekdopln2");
        break;
    case 11:
        HideLinkLayout();
        ShowSuffixLayout();
        step();
        FocusBox("vysledekdopln");
        break;
    case 12:
    case 13:
    case 14:
        step();
        FocusBox("vysledekdopln3");
        break;
    // Leaving the last item makes forward possible again.
    case 15:
        SetNextEnabled(true);
        step();
        FocusBox("vysledekdopln3");
        break;
    // Items 0, 1 and 16 have no item before them, so nothing changes.
    default: return;
    }
    ShowPosition();
    HighlightCurrentItem();
}

void Stopl::ListMove(std::int16_t entry)
{
    // Clicks on the list count only during the test: 0 before the start and 16 after the end are
    // ignored.
    if (state.currentItem < 1 || state.currentItem > 15) return;
    // This runs before currentItem changes, because HideCurrentLayout picks the layout to hide
    // from it.
    HideCurrentLayout();
    SetPreviousEnabled(true);
    // Both are switched on first; the first and last items switch one of them off again below.
    SetNextEnabled(true);
    // The entry's caption is the item number. With the scroll bar at 3, entry 2 reads 4, so the
    // jump goes to item 4 in the prefix layout.
    std::int16_t n = LeadingNumber(stopl.label("vycet", entry).caption());
    state.currentItem = n;
    if (n == 1) {
        SetPreviousEnabled(false);
        ShowPrefixLayout();
        ShowItem(1);
        FocusBox("vysledekdopln2");
    } else if (n == 2 || n == 3 || (n >= 6 && n <= 10)) {
        ShowSuffixLayout();
        ShowItem(n);
        FocusBox("vysledekdopln");
    } else if (n == 4 || n == 5) {
        ShowPrefixLayout();
        ShowItem(n);
        FocusBox("vysledekdopln2");
    } else if (n >= 11 && n <= 14) {
        ShowLinkLayout();
        ShowItem(n);
        FocusBox("vysledekdopln3");
    } else if (n == 15) {
        SetNextEnabled(false);
        ShowLinkLayout();
        ShowItem(15);
        FocusBox("vysledekdopln3");
    }
    HighlightCurrentItem();
    ShowPosition();
}

void Stopl::RefreshItemList()
{
    // Entry i reads v + i - 1. With the bar at 5, entries 1 to 8 read 5 to 12.
    int v = stopl.scroll_bar("posunovatko").value();
    auto entries = stopl.array<forms::Label>("vycet");
    for (forms::Label* e : entries) {
        e->set_border(false);
        e->set_font_bold(false);
    }
    // All entries are cleared to white first, so only items still marked answered turn red below.
    for (forms::Label* e : entries) e->set_back_color(kWhite);
    for (forms::Label* e : entries) e->set_caption(std::to_string(v + e->index() - 1));
    for (forms::Label* e : entries) {
        std::int16_t n = LeadingNumber(e->caption());
        if (n == state.currentItem) {
            e->set_font_bold(true);
            e->set_border(true);
        }
        // Only numbers that index itemState are looked up; others stay white.
        if (n >= 0 && std::size_t(n) < state.itemState.size() && state.itemState[std::size_t(n)] == 2)
            e->set_back_color(kRed);
    }
}

void Stopl::HighlightCurrentItem()
{
    auto entries = stopl.array<forms::Label>("vycet");
    for (forms::Label* e : entries) {
        e->set_font_bold(false);
        e->set_border(false);
    }
    for (forms::Label* e : entries)
        if (LeadingNumber(e->caption()) == state.currentItem) {
            e->set_border(true);
            e->set_font_bold(true);
            return;
        }
    // Out of view: an item before the list becomes its top entry, one after it shows the end.
    std::int16_t c = state.currentItem;
    // An item from 1 to 7 becomes the top entry; any other value sets the bar to 8, so the entries
    // read 8 to 15. Item 12, for example, gives 8 and shows entries 8 to 15.
    stopl.scroll_bar("posunovatko").set_value(c >= 1 && c <= 7 ? c : 8);
    // The refresh renumbers the entries and marks the current item, which the loop above could not
    // find.
    RefreshItemList();
}

void Stopl::HideCurrentLayout()
{
    // The same groups as in NextItem. Outside the test, 0 and 16, no layout is hidden.
    switch (state.currentItem) {
    case 1:
    case 4:
    case 5: HidePrefixLayout(); break;
    case 2:
    case 3:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: HideSuffixLayout(); break;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: HideLinkLayout(); break;
    default: break;
    }
}

} // namespace halvik
