// Stand-ins for the menu module: until it exists a menu is only a handle that
// reserves the menu bar of the window it is set on. The menu module replaces this
// file with the real menus.
#include <windows.h>

#include <cstdint>
#include <set>

namespace {

std::set<std::uintptr_t>& menus()
{
    static std::set<std::uintptr_t> live;
    return live;
}

} // namespace

HMENU CreateMenu(void)
{
    static std::uintptr_t next = 0x60000;
    std::uintptr_t id = next++;
    menus().insert(id);
    return reinterpret_cast<HMENU>(id);
}

BOOL DestroyMenu(HMENU menu) { return menus().erase(reinterpret_cast<std::uintptr_t>(menu)) > 0; }

BOOL IsMenu(HMENU menu) { return menus().count(reinterpret_cast<std::uintptr_t>(menu)) > 0; }

HMENU LoadMenuA(HINSTANCE, LPCSTR) { return CreateMenu(); }
