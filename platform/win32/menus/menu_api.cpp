// The menu calls: making menus, their items, ticks and greyed items.
#include "win32/menus/menu_table.h"
#include "win32/menus/tracker.h"

#include <algorithm>
#include <cstring>

using namespace win32::menus;

namespace {

// Only these bits are stored in an item. Others, such as MF_BYPOSITION, are dropped by make_item.
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR | MF_HELP | MF_MENUBREAK |
                            MF_MENUBARBREAK | MF_DEFAULT | MF_HILITE;

// The middle argument is a submenu handle when MF_POPUP is set, and a command id otherwise. A
// registered submenu is marked as a pop-up. Separators keep no text, and null text leaves the text
// empty.
Item make_item(UINT flags, UINT_PTR id_or_popup, LPCSTR text)
{
    Item it;
    it.flags = flags & kStateBits;
    if (flags & MF_POPUP) {
        it.popup = reinterpret_cast<HMENU>(id_or_popup);
        if (Menu* sub = FindMenu(it.popup)) sub->popup = true;
    } else {
        it.id = UINT(id_or_popup);
    }
    if (!(flags & MF_SEPARATOR) && text) it.text = text;
    return it;
}

// Where a new item goes: before the item named by position (or command), else at the end.
bool insert(HMENU menu, UINT position, UINT flags, Item item)
{
    Menu* m = FindMenu(menu);
    if (!m) return false;
    // A pop-up item whose submenu is not a live menu is refused before anything changes.
    if (item.has_popup() && !FindMenu(item.popup)) return false;
    Menu* target = m;
    std::size_t at = m->items.size();
    // ref.menu is the menu that holds the found item, so the new item goes before it there. If
    // nothing is found, it goes at the end of menu.
    if (ItemRef ref = Locate(menu, position, flags & MF_BYPOSITION)) {
        target = ref.menu;
        at = std::size_t(ref.index);
    }
    target->items.insert(target->items.begin() + std::ptrdiff_t(at), std::move(item));
    MenuChanged();
    return true;
}

// Each mask bit updates only its own fields. Type bits and state bits are each replaced as a
// group. MIIM_TYPE sets the text unless the new type is a separator, and a null dwTypeData gives
// empty text.
void apply_info(Item& it, LPCMENUITEMINFOA info)
{
    UINT mask = info->fMask;
    if (mask & (MIIM_TYPE | MIIM_FTYPE)) {
        UINT keep = it.flags & ~UINT(MF_SEPARATOR | MF_HELP | MF_MENUBREAK | MF_MENUBARBREAK);
        it.flags = keep | (info->fType & (MF_SEPARATOR | MF_HELP | MF_MENUBREAK | MF_MENUBARBREAK));
    }
    if ((mask & MIIM_STRING) || ((mask & MIIM_TYPE) && !(info->fType & MF_SEPARATOR)))
        it.text = info->dwTypeData ? info->dwTypeData : "";
    if (mask & MIIM_STATE) {
        it.flags &= ~UINT(MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT | MF_HILITE);
        it.flags |= info->fState & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT | MF_HILITE);
    }
    if (mask & MIIM_ID) it.id = info->wID;
    if (mask & MIIM_SUBMENU) {
        it.popup = info->hSubMenu;
        if (it.popup) {
            it.flags |= MF_POPUP;
            if (Menu* sub = FindMenu(it.popup)) sub->popup = true;
        } else {
            it.flags &= ~UINT(MF_POPUP);
        }
    }
    if (mask & MIIM_DATA) it.data = info->dwItemData;
}

// A null buffer or size of 0 or less writes nothing and returns the text's length. Otherwise at
// most size-1 characters are copied and then terminated: "Open" with size 3 writes "Op" and
// returns 2.
int copy_text(const std::string& text, LPSTR buffer, int size)
{
    if (!buffer || size <= 0) return int(text.size());
    std::size_t n = std::min(text.size(), std::size_t(size) - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return int(n);
}

} // namespace

HMENU CreateMenu(void) { return NewMenu(false); }

HMENU CreatePopupMenu(void) { return NewMenu(true); }

BOOL DestroyMenu(HMENU menu)
{
    // MenuChanged runs only when the free succeeded.
    if (!FreeMenu(menu)) return FALSE;
    MenuChanged();
    return TRUE;
}

BOOL IsMenu(HMENU menu) { return FindMenu(menu) != nullptr; }

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id_or_popup, LPCSTR text)
{
    Menu* m = FindMenu(menu);
    if (!m) return FALSE;
    Item it = make_item(flags, id_or_popup, text);
    if (it.has_popup() && !FindMenu(it.popup)) return FALSE;
    m->items.push_back(std::move(it));
    MenuChanged();
    return TRUE;
}

BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR id_or_popup, LPCSTR text)
{
    return insert(menu, position, flags, make_item(flags, id_or_popup, text));
}

BOOL InsertMenuItemA(HMENU menu, UINT item, BOOL by_position, LPCMENUITEMINFOA info)
{
    if (!info) return FALSE;
    Item it;
    apply_info(it, info);
    return insert(menu, item, by_position ? MF_BYPOSITION : MF_BYCOMMAND, std::move(it));
}

BOOL GetMenuItemInfoA(HMENU menu, UINT item, BOOL by_position, LPMENUITEMINFOA info)
{
    ItemRef ref = Locate(menu, item, by_position ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!ref || !info) return FALSE;
    const Item& it = *ref.get();
    UINT mask = info->fMask;
    if (mask & (MIIM_TYPE | MIIM_FTYPE))
        info->fType = it.flags & (MF_SEPARATOR | MF_HELP | MF_MENUBREAK | MF_MENUBARBREAK);
    // cch counts characters without the terminator, so cch+1 is passed as the buffer size. On
    // return cch holds the number copied, or the length when there is no buffer.
    if (mask & (MIIM_STRING | MIIM_TYPE)) info->cch = UINT(copy_text(it.text, info->dwTypeData, int(info->cch) + 1));
    if (mask & MIIM_STATE) info->fState = it.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT | MF_HILITE);
    if (mask & MIIM_ID) info->wID = it.id;
    if (mask & MIIM_SUBMENU) info->hSubMenu = (it.flags & MF_POPUP) ? it.popup : nullptr;
    if (mask & MIIM_DATA) info->dwItemData = it.data;
    return TRUE;
}

BOOL SetMenuItemInfoA(HMENU menu, UINT item, BOOL by_position, LPCMENUITEMINFOA info)
{
    ItemRef ref = Locate(menu, item, by_position ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!ref || !info) return FALSE;
    apply_info(*ref.get(), info);
    MenuChanged();
    return TRUE;
}

BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR id_or_popup, LPCSTR text)
{
    ItemRef ref = Locate(menu, position, flags & MF_BYPOSITION);
    if (!ref) return FALSE;
    Item fresh = make_item(flags, id_or_popup, text);
    Item& old = *ref.get();
    // The old submenu is freed only when the new item is not a pop-up. Replacing one pop-up with
    // another leaves the old submenu alive.
    if ((old.flags & MF_POPUP) && old.popup != fresh.popup && !(fresh.flags & MF_POPUP)) FreeMenu(old.popup);
    old = std::move(fresh);
    MenuChanged();
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags)
{
    ItemRef ref = Locate(menu, position, flags & MF_BYPOSITION);
    if (!ref) return FALSE;
    // The item goes, but any submenu it held stays alive, unlike DeleteMenu.
    ref.menu->items.erase(ref.menu->items.begin() + ref.index);
    MenuChanged();
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags)
{
    ItemRef ref = Locate(menu, position, flags & MF_BYPOSITION);
    if (!ref) return FALSE;
    // The handle is read before the erase, which invalidates ref's element.
    HMENU popup = (ref.get()->flags & MF_POPUP) ? ref.get()->popup : nullptr;
    ref.menu->items.erase(ref.menu->items.begin() + ref.index);
    if (popup) FreeMenu(popup);
    MenuChanged();
    return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    Menu* m = FindMenu(menu);
    if (!m || position < 0 || std::size_t(position) >= m->items.size()) return nullptr;
    const Item& it = m->items[std::size_t(position)];
    return (it.flags & MF_POPUP) ? it.popup : nullptr;
}

int GetMenuItemCount(HMENU menu)
{
    Menu* m = FindMenu(menu);
    // An unknown handle gives -1.
    return m ? int(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    Menu* m = FindMenu(menu);
    if (!m || position < 0 || std::size_t(position) >= m->items.size()) return UINT(-1);
    const Item& it = m->items[std::size_t(position)];
    // Pop-up items give UINT(-1), the same as an out-of-range position.
    return (it.flags & MF_POPUP) ? UINT(-1) : it.id;
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags)
{
    ItemRef ref = Locate(menu, item, flags & MF_BYPOSITION);
    if (!ref) return 0;
    return copy_text(ref.get()->text, buffer, size);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    ItemRef ref = Locate(menu, item, flags & MF_BYPOSITION);
    if (!ref) return UINT(-1);
    const Item& it = *ref.get();
    if (it.flags & MF_POPUP) {
        Menu* sub = FindMenu(it.popup);
        UINT count = sub ? UINT(sub->items.size()) : 0;
        // The submenu's item count goes above the low 8 flag bits: 5 items with MF_GRAYED (1)
        // gives 0x0501.
        return (count << 8) | (it.flags & 0xFF);
    }
    return it.flags;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check)
{
    ItemRef ref = Locate(menu, item, check & MF_BYPOSITION);
    if (!ref) return DWORD(-1);
    Item& it = *ref.get();
    DWORD previous = it.flags & MF_CHECKED;
    // Only the MF_CHECKED bit of check is applied. The result is the previous MF_CHECKED bit
    // alone.
    it.flags = (it.flags & ~UINT(MF_CHECKED)) | (check & MF_CHECKED);
    MenuChanged();
    return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable)
{
    ItemRef ref = Locate(menu, item, enable & MF_BYPOSITION);
    // A missing item gives -1. Otherwise the result is the previous MF_GRAYED and MF_DISABLED
    // bits.
    if (!ref) return -1;
    Item& it = *ref.get();
    BOOL previous = BOOL(it.flags & (MF_GRAYED | MF_DISABLED));
    it.flags = (it.flags & ~UINT(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    MenuChanged();
    return previous;
}
