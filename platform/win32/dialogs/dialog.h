#pragma once
// What the dialog manager keeps for each dialog window, behind its extra bytes: the
// font and its base units, the default button, where the focus was, and for a modal
// dialog the state of its loop.
#include <windows.h>

#include "win32api/dialogs.h"

namespace win32::dialogs {

// The class of dialog windows, registered on first use.
LPCSTR DialogClass();

// Base units of a font, in whole pixels: a dialog unit is x / 4 pixels across and
// y / 8 pixels down.
struct BaseUnits {
    int x = 8;
    int y = 16;
};
// The base units of a dialog in `font` (nullptr: the system font), in units.cpp.
BaseUnits MeasureBaseUnits(HFONT font);
int UnitsToPixelsX(int units, const BaseUnits& b);
int UnitsToPixelsY(int units, const BaseUnits& b);
int MulDivRound(int value, int numerator, int denominator);

// The loop of a modal dialog, on the stack of DialogBoxParamA / MessageBoxA.
struct ModalRun {
    HWND owner = nullptr;
    bool owner_disabled = false; // the loop disabled it and must enable it again
    bool ended = false;
    bool destroyed = false;
    INT_PTR result = 0;
};

struct Dialog {
    HFONT font = nullptr;
    bool own_font = false;
    BaseUnits units;
    int default_id = 0;          // DM_GETDEFID; 0: none
    HWND focus_saved = nullptr;  // the control that had the focus last
    HWND default_look = nullptr; // the push button drawn as the default one
    bool proc_handled = false;   // the dialog procedure returned TRUE for the last message
    ModalRun* run = nullptr;
};

// The dialog data of a window of the dialog class, or nullptr.
Dialog* DialogOf(HWND hwnd);

// Gives `control` the focus as keyboard navigation does (an edit box's text selected).
void SetDialogFocus(HWND dialog, HWND control);
// The push button that shows as the default follows the focus: a focused push button,
// else the dialog's default button.
void UpdateDefaultLook(HWND dialog);
// The dialog's focus control, if the focus is inside it.
HWND FocusIn(HWND dialog);

// The enabled control whose '&' mnemonic is `c`, searched after the focus; nullptr if none.
HWND MnemonicTarget(HWND dialog, char c);
// What typing a control's mnemonic does: a push button is clicked, a check box focused
// and clicked, a static text hands the focus to the next tab stop.
void ActivateMnemonic(HWND dialog, HWND control);

// WM_INITDIALOG and the first focus; shows the dialog unless `show` is false.
void StartDialog(HWND dialog, LPARAM init_param, bool show);

} // namespace win32::dialogs
