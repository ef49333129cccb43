// Making dialogs from templates, and the modal loop: the owner is disabled, every
// message is still dispatched (other windows' timers keep running), and when the
// dialog ends the owner is enabled again before the dialog goes, so that it takes the
// activation and the keyboard back.
#include "win32/dialogs/build.h"
#include "win32/resources/lookup.h"

namespace win32::dialogs {

void StartDialog(HWND dialog, LPARAM init_param, bool show)
{
    if (show) ShowWindow(dialog, SW_SHOWNA);
    HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    LRESULT wants_focus = SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), init_param);
    if (!IsWindow(dialog)) return;
    if (wants_focus) {
        // Controls may have been disabled or hidden meanwhile.
        first = GetNextDlgTabItem(dialog, nullptr, FALSE);
        if (first) SetDialogFocus(dialog, first);
    }
    if (!IsWindow(dialog)) return;
    if (show && IsWindowVisible(dialog) && GetActiveWindow() != dialog) SetActiveWindow(dialog);
    UpdateDefaultLook(dialog);
}

INT_PTR RunModal(const DialogLayout& layout, HINSTANCE instance, HWND parent, DLGPROC proc, LPARAM param)
{
    EndMenu();
    HWND owner = OwnerOf(parent);
    ModalRun run;
    run.owner = owner;
    HWND dialog = BuildDialog(layout, instance, owner, proc, &run);
    if (!dialog) return -1;
    if (owner && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        run.owner_disabled = true;
    }
    StartDialog(dialog, param, true);
    MSG msg;
    while (!run.ended && !run.destroyed) {
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == -1) break;
        if (got == 0) {
            PostQuitMessage(int(msg.wParam)); // for the loop outside
            run.result = 0;
            break;
        }
        if (!IsDialogMessageA(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    if (run.owner_disabled && IsWindow(owner)) EnableWindow(owner, TRUE);
    if (!run.destroyed) {
        if (Dialog* d = DialogOf(dialog)) d->run = nullptr;
        DestroyWindow(dialog);
    }
    if (owner && IsWindow(owner) && IsWindowVisible(owner) && !IsIconic(owner) && GetActiveWindow() != owner &&
        (!GetActiveWindow() || GetActiveWindow() == dialog))
        SetActiveWindow(owner);
    return run.result;
}

} // namespace win32::dialogs

using namespace win32::dialogs;

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc, LPARAM init_param)
{
    const win32::rc::DialogTemplate* t = win32::rc::FindDialog(template_name);
    if (!t) return -1;
    return RunModal(LayoutFromTemplate(*t, OwnerOf(parent), true), instance, parent, proc, init_param);
}

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc, LPARAM init_param)
{
    const win32::rc::DialogTemplate* t = win32::rc::FindDialog(template_name);
    if (!t) return nullptr;
    HWND owner = OwnerOf(parent);
    HWND dialog = BuildDialog(LayoutFromTemplate(*t, owner, false), instance, owner, proc, nullptr);
    if (!dialog) return nullptr;
    StartDialog(dialog, init_param, (t->style & WS_VISIBLE) != 0);
    return IsWindow(dialog) ? dialog : nullptr;
}

BOOL EndDialog(HWND dialog, INT_PTR result)
{
    Dialog* d = DialogOf(dialog);
    if (!d) return FALSE;
    if (ModalRun* run = d->run) {
        run->ended = true;
        run->result = result;
        // The owner first: hiding the dialog then hands it the activation.
        if (run->owner_disabled && IsWindow(run->owner)) {
            EnableWindow(run->owner, TRUE);
            run->owner_disabled = false;
        }
    }
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}
