#pragma once
// A dialog in pixels: the window and its controls, made from a DIALOG template (dialog
// units through the template font's base units) or laid out directly (message boxes).
#include "win32/dialogs/dialog.h"
#include "win32api/resource_script.h"

#include <string>
#include <vector>

namespace win32::dialogs {

struct ControlLayout {
    std::string class_name;
    rc::Name text; // a number for the image of a picture static
    int id = -1;
    RECT rect{}; // in the dialog's client area
    DWORD style = 0;
    DWORD ex_style = 0;
};

struct DialogLayout {
    DWORD style = 0;
    DWORD ex_style = 0;
    std::string caption;
    HFONT font = nullptr; // sent to every control; nullptr: none is sent
    bool own_font = false;
    BaseUnits units;
    int client_width = 0, client_height = 0;
    bool centre = true; // in the work area; otherwise at `at` (screen)
    POINT at{};
    std::vector<ControlLayout> controls;
};

// `modal` dialogs are always centred in the work area, as are DS_CENTER ones; others
// sit at their template position in the owner's client area.
DialogLayout LayoutFromTemplate(const rc::DialogTemplate& t, HWND owner, bool modal);

// Makes the (hidden) dialog window and its controls; nullptr when a control cannot be
// made (unless DS_NOFAILCREATE). The layout's font then belongs to the dialog.
HWND BuildDialog(const DialogLayout& layout, HINSTANCE instance, HWND owner, DLGPROC proc, ModalRun* run);

// Runs a modal dialog to its end (see DialogBoxParamA).
INT_PTR RunModal(const DialogLayout& layout, HINSTANCE instance, HWND parent, DLGPROC proc, LPARAM param);

// The top-level window a dialog of `parent` is owned by.
HWND OwnerOf(HWND parent);

} // namespace win32::dialogs
