/*
 * Wraps the system "scrollbar" control as a vertical scroll bar whose value always stays within
 * min and max. reset restores all state from the definition. Each setter calls touch() first, and
 * value changes go through change_to, which clamps, moves the thumb and raises Change unless the
 * form is quiet. scrolled maps WM_VSCROLL codes to new values. A thumb drag updates the value
 * live, raising Scroll, and reports the net change once when the drag ends.
 */
#include "forms/scroll_bar.h"

#include "forms/form.h"

#include <algorithm>

namespace forms {

void VScrollBar::reset()
{
    place_ = def_.place;
    min_ = def_.min;
    // A definition with min 10 and max 5 gives a range of 10..10.
    max_ = std::max(def_.min, def_.max);
    small_ = def_.small_change;
    large_ = def_.large_change;
    value_ = std::clamp(def_.value, min_, max_);
    dragging_ = false;
    visible_ = def_.visible;
    enabled_ = def_.enabled;
}

void VScrollBar::attach()
{
    RECT r = bounds();
    hwnd_ = CreateWindowExA(0, "scrollbar", "", WS_CHILD | SBS_VERT, r.left, r.top, r.right - r.left, r.bottom - r.top,
                            form().hwnd(), nullptr, nullptr, nullptr);
    if (!hwnd_) return;
    apply_range();
    // The thumb position is set before the window is raised and synced, so it already shows the
    // value.
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    sync_window();
}

void VScrollBar::apply_range()
{
    if (!hwnd_) return;
    SetScrollRange(hwnd_, SB_CTL, min_, max_, FALSE);
    // The range is set without a redraw, and the position with one, so the control repaints only
    // once.
    SetScrollPos(hwnd_, SB_CTL, value_, TRUE);
}

int VScrollBar::value()
{
    touch();
    return value_;
}

void VScrollBar::set_value(int value)
{
    touch();
    change_to(value);
}

void VScrollBar::change_to(int value)
{
    // For example, with min 0 and max 100, a value of 150 becomes 100. No Change is raised when
    // the clamped value equals the current one.
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    if (hwnd_) SetScrollPos(hwnd_, SB_CTL, value_, TRUE);
    if (!form().quiet()) raise(on_change_);
}

int VScrollBar::min()
{
    touch();
    return min_;
}

int VScrollBar::max()
{
    touch();
    return max_;
}

// A new range keeps the value inside it; a value moved so raises Change.
void VScrollBar::set_min(int v)
{
    touch();
    min_ = v;
    // set_min(50) with max 20 moves max to 50. The change_to below then pulls the value up to 50
    // and raises Change if it moved.
    max_ = std::max(max_, min_);
    apply_range();
    change_to(value_);
}

void VScrollBar::set_max(int v)
{
    touch();
    max_ = v;
    min_ = std::min(min_, max_);
    apply_range();
    change_to(value_);
}

int VScrollBar::small_change()
{
    touch();
    return small_;
}

void VScrollBar::set_small_change(int v)
{
    touch();
    small_ = v;
}

int VScrollBar::large_change()
{
    touch();
    return large_;
}

void VScrollBar::set_large_change(int v)
{
    touch();
    large_ = v;
}

void VScrollBar::scrolled(int code, int position)
{
    // On a quiet form the user's scrolling is ignored entirely: the value does not change and no
    // event runs.
    if (form().quiet()) return;
    switch (code) {
    case SB_LINEUP: change_to(value_ - small_); break;
    case SB_LINEDOWN: change_to(value_ + small_); break;
    case SB_PAGEUP: change_to(value_ - large_); break;
    case SB_PAGEDOWN: change_to(value_ + large_); break;
    case SB_TOP: change_to(min_); break;
    case SB_BOTTOM: change_to(max_); break;
    case SB_THUMBTRACK: {
        if (!dragging_) {
            dragging_ = true;
            // Only the first track message of a drag records where the value started.
            value_before_drag_ = value_;
        }
        int v = std::clamp(position, min_, max_);
        if (v == value_) break;
        value_ = v;
        if (hwnd_) SetScrollPos(hwnd_, SB_CTL, value_, TRUE);
        raise(on_scroll_);
        break;
    }
    case SB_THUMBPOSITION: {
        // A drag from 10 ending at 30 raises Change once, comparing 30 with 10. A drag that ends
        // where it began raises no Change.
        int before = dragging_ ? value_before_drag_ : value_;
        dragging_ = false;
        value_ = std::clamp(position, min_, max_);
        if (hwnd_) SetScrollPos(hwnd_, SB_CTL, value_, TRUE);
        if (value_ != before) raise(on_change_);
        break;
    }
    default: break;
    }
}

} // namespace forms
