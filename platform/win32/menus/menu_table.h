#pragma once
// The menus behind HMENU handles: each menu is a list of items; an item is a command,
// a separator or a pop-up menu of its own. Handles are looked up afresh on every
// call, so a destroyed menu is simply not found.
#include <windows.h>

#include "win32api/menus.h"

#include <string>
#include <vector>

namespace win32::menus {

struct Item {
    UINT flags = 0;        // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR, MF_HELP, ...
    UINT id = 0;           // the command; pop-up items carry none
    HMENU popup = nullptr; // MF_POPUP
    std::string text;      // '&' before the mnemonic, "\t" before an accelerator's text
    ULONG_PTR data = 0;

    bool separator() const { return (flags & MF_SEPARATOR) != 0; }
    bool has_popup() const { return (flags & MF_POPUP) && popup; }
    bool greyed() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
};

struct Menu {
    std::vector<Item> items;
    bool popup = false; // made by CreatePopupMenu (or a resource's POPUP)
};

Menu* FindMenu(HMENU menu);
HMENU NewMenu(bool popup);
// Frees the menu and every pop-up menu below it.
bool FreeMenu(HMENU menu);

// Where an item lives: its menu and position.
struct ItemRef {
    Menu* menu = nullptr;
    int index = -1;
    Item* get() const { return menu && index >= 0 ? &menu->items[std::size_t(index)] : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
};

// MF_BYPOSITION: the item at that position; otherwise the first item with that command,
// depth first through the pop-up menus.
ItemRef Locate(HMENU menu, UINT item, UINT flags);

// The mnemonic of an item text (lower-cased ASCII letter or digit), 0 when it has none.
char Mnemonic(const std::string& text);

// Hands the window system the menu hooks of this module (replacing any).
void InstallMenuBar();

} // namespace win32::menus
