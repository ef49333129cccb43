// The standard classes, registered when first asked for by name.
#include "win32/controls/control.h"
#include "win32/user/hooks.h"

#include <commctrl.h>

#include <strings.h>

namespace win32::controls {

namespace {

struct StandardClass {
    const char* name;
    WNDPROC proc;
    UINT style;
    LPCSTR cursor;
};

const StandardClass kClasses[] = {
    {WC_BUTTONA, ButtonProc, CS_DBLCLKS, IDC_ARROW},     {WC_STATICA, StaticProc, CS_DBLCLKS, IDC_ARROW},
    {WC_EDITA, EditProc, CS_DBLCLKS, IDC_IBEAM},         {WC_SCROLLBARA, ScrollBarProc, CS_DBLCLKS, IDC_ARROW},
    {WC_LISTVIEWA, ListViewProc, CS_DBLCLKS, IDC_ARROW},
};

} // namespace

bool RegisterStandardClass(const char* name)
{
    for (const StandardClass& c : kClasses) {
        if (strcasecmp(c.name, name) != 0) continue;
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.style = c.style | CS_GLOBALCLASS;
        wc.lpfnWndProc = c.proc;
        wc.cbWndExtra = kExtraBytes;
        wc.hCursor = LoadCursorA(nullptr, c.cursor);
        wc.lpszClassName = c.name;
        return RegisterClassExA(&wc) != 0;
    }
    return false;
}

void InstallClassResolver()
{
    // Once per process: resolvers are kept in a list, and resets keep them.
    [[maybe_unused]] static const bool added = [] {
        user::AddClassResolver([](std::string_view name) { return RegisterStandardClass(std::string(name).c_str()); });
        return true;
    }();
}

} // namespace win32::controls

void WINAPI InitCommonControls(void)
{
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    GetClassInfoExA(nullptr, WC_LISTVIEWA, &existing); // registers it when it is not yet there
}
