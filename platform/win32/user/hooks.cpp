/*
 * Keeps the menu hooks and the class resolvers in function-local statics, built on first use;
 * ResolveClass asks each resolver in the order added until one reports it registered the class.
 */
#include "win32/user/hooks.h"

#include <vector>

namespace win32::user {

namespace {

MenuBarHooks& menu_hooks()
{
    static MenuBarHooks hooks;
    return hooks;
}

std::vector<std::function<bool(std::string_view)>>& resolvers()
{
    static std::vector<std::function<bool(std::string_view)>> list;
    return list;
}

} // namespace

void SetMenuBarHooks(MenuBarHooks hooks) { menu_hooks() = std::move(hooks); }
const MenuBarHooks& MenuBar() { return menu_hooks(); }

void AddClassResolver(std::function<bool(std::string_view class_name)> resolver)
{
    resolvers().push_back(std::move(resolver));
}

bool ResolveClass(std::string_view class_name)
{
    // The first resolver returning true ends the search; later ones are not called.
    for (auto& r : resolvers())
        if (r(class_name)) return true;
    return false;
}

} // namespace win32::user
