// Moving through a dialog's controls: the tab order (template order, WS_TABSTOP), groups
// (WS_GROUP starts one), mnemonics, and the default push button's look.
#include "win32/dialogs/dialog.h"

#include <cctype>
#include <string>
#include <vector>

namespace win32::dialogs {

namespace {

// Children in z-order, from GW_CHILD along GW_HWNDNEXT; the tab and group walks below treat this
// order as template order. A dialog with no children gives an empty list.
std::vector<HWND> controls_of(HWND dialog)
{
    std::vector<HWND> out;
    for (HWND h = GetWindow(dialog, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) out.push_back(h);
    return out;
}

DWORD style_of(HWND h) { return DWORD(GetWindowLongPtrA(h, GWL_STYLE)); }

// A control takes part in tab, group and mnemonic moves only while it is both visible and enabled.
bool live(HWND h) { return IsWindowVisible(h) && IsWindowEnabled(h); }

// Linear search; -1 for a window not in the list, including null, which callers read as "start
// before the first" or "outside the dialog".
int index_of(const std::vector<HWND>& list, HWND h)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == h) return int(i);
    return -1;
}

UINT code_of(HWND control) { return UINT(SendMessageA(control, WM_GETDLGCODE, 0, 0)); }

bool is_push_button(UINT code) { return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

// Returns the lowercased letter after the first lone '&', or 0. "&&" is a literal ampersand and is
// skipped as a pair, and a trailing '&' is never read because the loop stops one short. Examples:
// "Enter your &name:" gives 'n', "A&&B" gives 0.
char mnemonic_of(const std::string& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return char(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

std::string text_of(HWND h)
{
    // Zeroed so a failed read yields "", and texts past 255 characters are cut, hiding any
    // mnemonic beyond that.
    char buffer[256] = {};
    GetWindowTextA(h, buffer, sizeof buffer);
    return buffer;
}

} // namespace

// IsChild also accepts deeper descendants; focus anywhere else, or none, gives null.
HWND FocusIn(HWND dialog)
{
    HWND f = GetFocus();
    return f && IsChild(dialog, f) ? f : nullptr;
}

void SetDialogFocus(HWND dialog, HWND control)
{
    UINT code = code_of(control);
    SetFocus(control);
    // If the control refused the focus, neither focus_saved nor the default look changes.
    if (GetFocus() != control) return;
    // Edit-like controls get all their text selected, so typing replaces it, as the mnemonic test
    // expects.
    if (code & DLGC_HASSETSEL) SendMessageA(control, EM_SETSEL, 0, -1);
    if (Dialog* d = DialogOf(dialog)) d->focus_saved = control;
    UpdateDefaultLook(dialog);
}

void UpdateDefaultLook(HWND dialog)
{
    Dialog* d = DialogOf(dialog);
    if (!d) return;
    HWND focus = FocusIn(dialog);
    // The push button that should look default: the focused one if it is a push button, else the
    // button named by default_id, else none.
    HWND want = focus && is_push_button(code_of(focus)) ? focus : nullptr;
    if (!want && d->default_id) {
        HWND def = GetDlgItem(dialog, d->default_id);
        if (def && is_push_button(code_of(def))) want = def;
    }
    // Nothing to restyle when the choice is unchanged.
    if (want == d->default_look) return;
    for (HWND h : controls_of(dialog)) {
        UINT code = code_of(h);
        if (!is_push_button(code)) continue;
        bool is_default = (code & DLGC_DEFPUSHBUTTON) != 0;
        // Only buttons whose current look disagrees are restyled. Example: with focus on id 3, OK
        // still reports DLGC_DEFPUSHBUTTON but is not wanted, so it gets BS_PUSHBUTTON; id 3 gets
        // BS_DEFPUSHBUTTON.
        if (is_default != (h == want)) SendMessageA(h, BM_SETSTYLE, h == want ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
    // The record is fetched again after the sends instead of reusing d, so it is written only if
    // it still exists.
    if ((d = DialogOf(dialog))) d->default_look = want;
}

// The control a mnemonic names: buttons and edit boxes themselves; for a static text
// or group box, the next control in the tab order.
HWND MnemonicTarget(HWND dialog, char c)
{
    if (!c) return nullptr;
    c = char(std::tolower(static_cast<unsigned char>(c)));
    std::vector<HWND> list = controls_of(dialog);
    // Searching starts after the focused control; with focus outside the dialog, start is -1 and
    // step 1 reaches index 0.
    int start = index_of(list, FocusIn(dialog));
    int n = int(list.size());
    for (int step = 1; step <= n; ++step) {
        // Visits every control once and ends on the focused one. With n=4 and start=2 the order is
        // 3, 0, 1, 2; the double modulo keeps the index non-negative.
        HWND h = list[std::size_t(((start + step) % n + n) % n)];
        if (!live(h)) continue;
        UINT code = code_of(h);
        // Statics styled SS_NOPREFIX have no mnemonic; the test is limited to non-buttons because
        // that style bit means something else in a button's style.
        if ((code & DLGC_STATIC) && (style_of(h) & SS_NOPREFIX) && !(code & DLGC_BUTTON)) continue;
        if (mnemonic_of(text_of(h)) != c) continue;
        return h;
    }
    return nullptr;
}

void ActivateMnemonic(HWND dialog, HWND control)
{
    UINT code = code_of(control);
    if (code & DLGC_STATIC) {
        // A static passes the focus on to the next tab stop after it. If there is none, or the
        // walk comes back to the static, nothing happens.
        HWND next = GetNextDlgTabItem(dialog, control, FALSE);
        if (next && next != control) SetDialogFocus(dialog, next);
    } else if (is_push_button(code)) {
        // Push buttons are clicked without taking the focus; other buttons such as check boxes
        // take the focus first.
        SendMessageA(control, BM_CLICK, 0, 0);
    } else if (code & DLGC_BUTTON) {
        SetDialogFocus(dialog, control);
        SendMessageA(control, BM_CLICK, 0, 0);
    } else {
        SetDialogFocus(dialog, control);
    }
}

} // namespace win32::dialogs

using namespace win32::dialogs;

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    std::vector<HWND> list = controls_of(dialog);
    int n = int(list.size());
    if (n == 0) return nullptr;
    int from = index_of(list, control);
    // A control not in the list (or null) starts just outside it: -1 forward so index 0 comes
    // first, n backward so index n-1 comes first.
    if (from < 0) from = previous ? n : -1;
    int step = previous ? -1 : 1;
    for (int k = 1; k <= n; ++k) {
        // k runs to n, so the start control itself is the last candidate. With n=5 and from=4
        // forward the order is 0, 1, 2, 3, 4.
        HWND h = list[std::size_t(((from + step * k) % n + n) % n)];
        if ((style_of(h) & WS_TABSTOP) && live(h)) return h;
    }
    // No live tab stop: the control itself if it is a child, else null.
    return index_of(list, control) >= 0 ? control : nullptr;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    std::vector<HWND> list = controls_of(dialog);
    int at = index_of(list, control);
    // For a non-child, the group walk falls back to the first tab stop (or the last one when going
    // backward).
    if (at < 0) return list.empty() ? nullptr : GetNextDlgTabItem(dialog, nullptr, previous);
    int first = at;
    while (first > 0 && !(style_of(list[std::size_t(first)]) & WS_GROUP)) --first;
    int last = at;
    while (last + 1 < int(list.size()) && !(style_of(list[std::size_t(last + 1)]) & WS_GROUP)) ++last;
    int size = last - first + 1, step = previous ? -1 : 1;
    for (int k = 1; k < size; ++k) {
        // Wraps within the group and never goes outside it. Example: first=14, size=10, at=17
        // forward gives 18; at=14 backward gives ((0-1)%10+10)%10 = 9, that is index 23, the
        // group's last control.
        int i = first + (((at - first) + step * k) % size + size) % size;
        if (live(list[std::size_t(i)])) return list[std::size_t(i)];
    }
    // No other live member: the focus stays where it is.
    return control;
}
