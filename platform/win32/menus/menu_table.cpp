/*
 * Keeps every menu in one process-wide map keyed by its handle value. NewMenu issues consecutive
 * keys that are never reused, FindMenu is the only way from a handle to its menu, and FreeMenu
 * erases a menu together with the pop-ups below it. Locate and Mnemonic read items.
 */
#include "win32/menus/menu_table.h"

#include <cctype>
#include <memory>
#include <unordered_map>

namespace win32::menus {

namespace {

struct Table {
    std::unordered_map<std::uintptr_t, std::unique_ptr<Menu>> menus;
    std::uintptr_t next = 0x60000;
};

// Never destroyed: windows freed during static destruction still destroy their menus.
Table& table()
{
    static Table* t = new Table;
    return *t;
}

std::uintptr_t key(HMENU menu) { return reinterpret_cast<std::uintptr_t>(menu); }

ItemRef locate_command(HMENU handle, UINT id, int depth)
{
    Menu* m = FindMenu(handle);
    // The depth limit stops a pop-up that leads back to its own menu from recursing without end.
    if (!m || depth > 32) return {};
    for (std::size_t i = 0; i < m->items.size(); ++i) {
        Item& it = m->items[i];
        if (it.has_popup()) {
            if (ItemRef deeper = locate_command(it.popup, id, depth + 1)) return deeper;
        } else if (!it.separator() && it.id == id) {
            return {m, int(i)};
        }
    }
    return {};
}

} // namespace

Menu* FindMenu(HMENU menu)
{
    auto& menus = table().menus;
    auto it = menus.find(key(menu));
    return it == menus.end() ? nullptr : it->second.get();
}

HMENU NewMenu(bool popup)
{
    Table& t = table();
    std::uintptr_t id = t.next++;
    auto m = std::make_unique<Menu>();
    m->popup = popup;
    t.menus.emplace(id, std::move(m));
    return reinterpret_cast<HMENU>(id);
}

bool FreeMenu(HMENU menu)
{
    auto& menus = table().menus;
    auto it = menus.find(key(menu));
    if (it == menus.end()) return false;
    // The menu is taken out before the entry is erased, so its items stay alive while the
    // recursion below erases other entries.
    std::unique_ptr<Menu> gone = std::move(it->second);
    menus.erase(it);
    for (const Item& item : gone->items)
        if (item.flags & MF_POPUP) FreeMenu(item.popup);
    return true;
}

ItemRef Locate(HMENU menu, UINT item, UINT flags)
{
    if (flags & MF_BYPOSITION) {
        Menu* m = FindMenu(menu);
        if (!m || item >= m->items.size()) return {};
        return {m, int(item)};
    }
    return locate_command(menu, item, 0);
}

char Mnemonic(const std::string& text)
{
    // The loop stops one short of the end, so a trailing '&' with nothing after it is ignored.
    // Example: "a&&b&C" skips the doubled pair and yields 'c'.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        auto c = static_cast<unsigned char>(text[i + 1]);
        // Only the first single '&' counts: if a non-alphanumeric follows it, the result is 0
        // without looking further.
        return std::isalnum(c) ? char(std::tolower(c)) : 0;
    }
    return 0;
}

} // namespace win32::menus
