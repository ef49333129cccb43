// The dialog class and its window procedure: the dialog procedure sees every message
// first; what it leaves gets the dialog manager's default handling.
#include "win32/dialogs/dialog.h"

#include <string_view>

namespace win32::dialogs {

namespace {

// Our slot in the extra bytes, after the three the programs may use.
constexpr int kDataSlot = DWLP_USER + int(sizeof(LONG_PTR));
// The slot must end within the DLGWINDOWEXTRA bytes the class reserves, or the build stops here
// instead of writing past them at run time.
static_assert(kDataSlot + int(sizeof(LONG_PTR)) <= DLGWINDOWEXTRA);

// DialogOf uses this check, so any window that is not of the dialog class yields no dialog data.
bool is_dialog_window(HWND hwnd)
{
    char name[16] = {};
    return GetClassNameA(hwnd, name, sizeof name) > 0 && std::string_view(name) == DialogClass();
}

// Results the dialog procedure returns directly instead of through DWLP_MSGRESULT.
bool returns_directly(UINT msg)
{
    switch (msg) {
    case WM_INITDIALOG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return true;
    default: return false;
    }
}

bool usable(HWND dialog, HWND control)
{
    // IsChild also accepts deeper descendants. A null, hidden or disabled control is never given
    // the focus this way.
    return control && IsChild(dialog, control) && IsWindowVisible(control) && IsWindowEnabled(control);
}

// The focus goes back where it was, else to the first tab stop; without either it stays.
void restore_focus(HWND dialog)
{
    Dialog* d = DialogOf(dialog);
    HWND target = d && usable(dialog, d->focus_saved) ? d->focus_saved : GetNextDlgTabItem(dialog, nullptr, FALSE);
    // Skipped when the target already has the focus, so an edit box's text is not selected again
    // on every activation.
    if (target && target != GetFocus()) SetDialogFocus(dialog, target);
}

LRESULT default_handling(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam)
{
    Dialog* d = DialogOf(dialog);
    switch (msg) {
    case WM_CLOSE: {
        // The close box and Alt+F4 answer like the Cancel button, unless it is disabled.
        HWND cancel = GetDlgItem(dialog, IDCANCEL);
        if (cancel && !IsWindowEnabled(cancel)) {
            MessageBeep(0);
            return 0;
        }
        // The command is posted rather than sent, so the procedure sees IDCANCEL after this
        // WM_CLOSE returns. With no Cancel control, it still goes out with a null control handle.
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return 0;
    }
    case WM_SETFOCUS: restore_focus(dialog); return 0;
    case WM_ACTIVATE:
        // This acts only on an activation that is not while minimized. When no control can hold
        // the focus, the dialog takes it itself, so its keys still come through the dialog window.
        if (LOWORD(wparam) != WA_INACTIVE && !HIWORD(wparam)) {
            restore_focus(dialog);
            if (!FocusIn(dialog) && GetFocus() != dialog) SetFocus(dialog);
        }
        return 0;
    case WM_SHOWWINDOW:
        // On hiding, the focused control is remembered, so restore_focus returns to it when the
        // dialog is shown and activated again.
        if (!wparam && d)
            if (HWND f = FocusIn(dialog)) d->focus_saved = f;
        return DefWindowProcA(dialog, msg, wparam, lparam);
    // With no default id set the answer is 0, and Enter then presses IDOK.
    case DM_GETDEFID: return d && d->default_id ? MAKELONG(d->default_id, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        if (d) d->default_id = int(wparam);
        UpdateDefaultLook(dialog);
        return TRUE;
    case WM_NEXTDLGCTL: {
        // A nonzero LOWORD(lparam) means wparam is the control itself. Otherwise a nonzero wparam
        // moves backwards from the focused control, or from the start when the focus is outside
        // the dialog.
        HWND target =
            LOWORD(lparam) ? reinterpret_cast<HWND>(wparam) : GetNextDlgTabItem(dialog, FocusIn(dialog), wparam != 0);
        if (usable(dialog, target)) SetDialogFocus(dialog, target);
        return 0;
    }
    case WM_SETFONT:
        if (d) d->font = reinterpret_cast<HFONT>(wparam);
        return 0;
    case WM_GETFONT: return d ? reinterpret_cast<LRESULT>(d->font) : 0;
    case WM_NCDESTROY:
        if (d) {
            // This tells RunModal's loop to stop and not destroy the window a second time. Zeroing
            // the slot then makes DialogOf yield nullptr for the rest of the window's life.
            if (d->run) d->run->destroyed = true;
            if (d->own_font && d->font) DeleteObject(d->font);
            delete d;
            SetWindowLongPtrA(dialog, kDataSlot, 0);
        }
        return DefWindowProcA(dialog, msg, wparam, lparam);
    case WM_COMMAND:
    case WM_HSCROLL:
    // Commands and scrolls that the procedure leaves are swallowed here instead of reaching
    // DefWindowProcA.
    case WM_VSCROLL: return 0;
    default: return DefWindowProcA(dialog, msg, wparam, lparam);
    }
}

} // namespace

LPCSTR DialogClass()
{
    static const char* name = "#32770";
    WNDCLASSEXA wc{};
    if (!GetClassInfoExA(nullptr, name, &wc)) {
        wc.cbSize = sizeof wc;
        wc.style = CS_SAVEBITS;
        wc.lpfnWndProc = DefDlgProcA;
        // The extra bytes hold the three program slots and, after them, the dialog data slot.
        wc.cbWndExtra = DLGWINDOWEXTRA;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
        wc.lpszClassName = name;
        RegisterClassExA(&wc);
    }
    return name;
}

Dialog* DialogOf(HWND hwnd)
{
    if (!hwnd || !IsWindow(hwnd) || !is_dialog_window(hwnd)) return nullptr;
    return reinterpret_cast<Dialog*>(GetWindowLongPtrA(hwnd, kDataSlot));
}

} // namespace win32::dialogs

using namespace win32::dialogs;

LRESULT CALLBACK DefDlgProcA(HWND dialog, UINT msg, WPARAM wparam, LPARAM lparam)
{
    if (msg == WM_NCCREATE) SetWindowLongPtrA(dialog, kDataSlot, reinterpret_cast<LONG_PTR>(new Dialog));
    auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(dialog, DWLP_DLGPROC));
    if (proc) {
        // Cleared first, so a procedure that returns TRUE without setting DWLP_MSGRESULT yields 0.
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
        INT_PTR handled = proc(dialog, msg, wparam, lparam);
        // IsDialogMessageA reads this after dispatching a key to a dialog that holds the focus
        // itself, so it navigates only keys the procedure left.
        if (Dialog* d = DialogOf(dialog)) d->proc_handled = handled != 0;
        if (!IsWindow(dialog)) return handled;
        // WM_NCDESTROY always goes on to default handling, so the dialog data is freed whatever
        // the procedure returned.
        if (handled && msg != WM_NCDESTROY)
            return returns_directly(msg) ? handled : GetWindowLongPtrA(dialog, DWLP_MSGRESULT);
    }
    return default_handling(dialog, msg, wparam, lparam);
}
