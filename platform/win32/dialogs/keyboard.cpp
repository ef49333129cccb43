// IsDialogMessageA: the dialog manager's keyboard interface. Tab and Shift+Tab walk the
// tab stops, arrow keys the group, Enter presses the default button (or the focused
// push button), Escape is Cancel, letters are mnemonics. Controls claim keys through
// WM_GETDLGCODE. A dialog that keeps the focus itself sees its keys in its procedure.
#include "win32/dialogs/dialog.h"

namespace {

using namespace win32::dialogs;

void press(HWND dialog, int id)
{
    HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void press_default(HWND dialog, HWND focus, UINT focus_code)
{
    if (focus && (focus_code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        if (IsWindowEnabled(focus))
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focus), BN_CLICKED),
                         reinterpret_cast<LPARAM>(focus));
        return;
    }
    LRESULT def = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    press(dialog, HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK);
}

// A key press the dialog manager acts on; false lets it through to its window. The
// window the key was meant for says which keys it wants; moving starts from where the
// focus is now (keys typed ahead of a focus change).
bool navigation_key(HWND dialog, const MSG& msg)
{
    HWND target = msg.hwnd == dialog ? nullptr : msg.hwnd;
    UINT code = target ? UINT(SendMessageA(target, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg))) : 0;
    HWND focus = FocusIn(dialog);
    if (focus != target) {
        target = focus;
        code = focus ? UINT(SendMessageA(focus, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg))) : 0;
    }
    if (code & DLGC_WANTALLKEYS) return false;
    switch (msg.wParam) {
    case VK_TAB: {
        if (code & DLGC_WANTTAB) return false;
        HWND next = GetNextDlgTabItem(dialog, focus, GetKeyState(VK_SHIFT) < 0);
        if (next) SetDialogFocus(dialog, next);
        return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if ((code & DLGC_WANTARROWS) || !focus) return false;
        HWND next = GetNextDlgGroupItem(dialog, focus, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
        if (next && next != focus) {
            SetDialogFocus(dialog, next);
            if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) SendMessageA(next, BM_CLICK, 0, 0);
        }
        return true;
    }
    case VK_RETURN: press_default(dialog, focus, code); return true;
    case VK_ESCAPE: press(dialog, IDCANCEL); return true;
    default: return false;
    }
}

// Characters: those of the keys above are done with; other letters are mnemonics,
// unless the focus takes characters itself.
bool navigation_char(HWND dialog, const MSG& msg)
{
    bool alt = msg.message == WM_SYSCHAR;
    WPARAM ch = msg.wParam;
    if (!alt) {
        if (msg.hwnd == dialog) return false;
        UINT code = UINT(SendMessageA(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)));
        if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) return false;
        if (ch == '\t' || ch == '\r' || ch == 27) return true;
    }
    if (ch >= 128) return false;
    HWND target = MnemonicTarget(dialog, char(ch));
    if (!target) return false;
    ActivateMnemonic(dialog, target);
    return true;
}

} // namespace

BOOL IsDialogMessageA(HWND dialog, LPMSG msg)
{
    if (!msg || !IsWindow(dialog) || !msg->hwnd) return FALSE;
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
    if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) {
        // Keys typed ahead of a focus change go where the focus is now.
        HWND focus = GetFocus();
        if (focus && focus != msg->hwnd && (focus == dialog || IsChild(dialog, focus))) msg->hwnd = focus;
    }
    bool done = false;
    switch (msg->message) {
    case WM_KEYDOWN:
        if (msg->hwnd == dialog) {
            // The dialog holds the focus itself: its procedure has the key first.
            TranslateMessage(msg);
            DispatchMessageA(msg);
            Dialog* d = DialogOf(dialog);
            if (d && !d->proc_handled) navigation_key(dialog, *msg);
            UpdateDefaultLook(dialog);
            return TRUE;
        }
        done = navigation_key(dialog, *msg);
        break;
    case WM_CHAR:
    case WM_SYSCHAR: done = navigation_char(dialog, *msg); break;
    default: break;
    }
    if (!done) {
        TranslateMessage(msg);
        DispatchMessageA(msg);
    }
    if (IsWindow(dialog)) {
        if (Dialog* d = DialogOf(dialog))
            if (HWND f = FocusIn(dialog)) d->focus_saved = f;
        UpdateDefaultLook(dialog);
    }
    return TRUE;
}
