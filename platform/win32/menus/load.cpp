// LoadMenuA: a menu of the program's resources, built item by item.
#include "win32/menus/menu_table.h"
#include "win32/resources/lookup.h"

namespace {

// Appends each item to menu in order, recursing into a pop-up item's own items before that item is
// appended. If anything fails, only the half-built submenu is destroyed here; items already
// appended to menu stay for the caller to destroy.
bool fill(HMENU menu, const std::vector<win32::rc::MenuItem>& items)
{
    using Kind = win32::rc::MenuItem::Kind;
    for (const auto& item : items) {
        if (item.kind == Kind::Popup) {
            HMENU sub = CreatePopupMenu();
            if (!fill(sub, item.items) ||
                !AppendMenuA(menu, item.flags(), reinterpret_cast<UINT_PTR>(sub), item.text.c_str())) {
                DestroyMenu(sub);
                return false;
            }
        } else if (!AppendMenuA(menu, item.flags(), item.id, item.text.c_str())) {
            return false;
        }
    }
    return true;
}

} // namespace

// The instance handle is ignored and name is looked up in the built-in resource table. The result
// is null when no template matches or any item fails, and in that case the partly filled menu is
// destroyed.
HMENU LoadMenuA(HINSTANCE, LPCSTR name)
{
    const win32::rc::MenuTemplate* t = win32::rc::FindMenu(name);
    if (!t) return nullptr;
    HMENU menu = CreateMenu();
    if (!fill(menu, t->items)) {
        DestroyMenu(menu);
        return nullptr;
    }
    return menu;
}
