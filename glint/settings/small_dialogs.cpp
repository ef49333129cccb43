/*
 * Runs the About and pause dialogs. Both take the keyboard on opening, and a key press, left click
 * or close ends them. The pause box also pauses the game when it opens and resumes it when it is
 * dismissed.
 */
#include "settings/small_dialogs.h"

#include "settings/dialog_session.h"
#include "settings/menu_commands.h"

namespace {

void TakeKeyboard(HWND dialog)
{
    SetActiveWindow(dialog);
    SetFocus(dialog);
}

bool Dismisses(UINT message) { return message == WM_KEYDOWN || message == WM_LBUTTONDOWN || message == WM_CLOSE; }

} // namespace

INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG) {
        TakeKeyboard(dialog);
        return TRUE;
    }
    if (Dismisses(message)) {
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    return FALSE;
}

INT_PTR CALLBACK PauseDlgProc(HWND dialog, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        // The session is kept here so that SessionOf can find it when the box is dismissed.
        PauseGame(KeepSession(dialog, lParam), 1);
        TakeKeyboard(dialog);
        return TRUE;
    }
    if (Dismisses(message)) {
        PauseGame(SessionOf(dialog), 0);
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    return FALSE;
}
