/*
 * Keeps the runtime's process-wide bookkeeping of forms: the list in order of creation, the active
 * form, the ending flag, and a hidden owner window. The list lives in a function-local static.
 * unregister_form also clears the active form when that form goes. hidden_owner creates its window
 * on first use, and creates it again whenever the stored handle no longer names a window of its
 * own class.
 */
#include "forms/registry.h"

#include "forms/runtime.h"

#include <algorithm>
#include <string_view>

namespace forms {

namespace {

std::vector<Form*>& forms_list()
{
    static std::vector<Form*> list;
    return list;
}

Form* active = nullptr;
bool ending_now = false;

} // namespace

void register_form(Form* form) { forms_list().push_back(form); }

void unregister_form(Form* form)
{
    // std::erase removes every occurrence, so a form registered twice is removed completely by one
    // call.
    std::erase(forms_list(), form);
    if (active == form) active = nullptr;
}

const std::vector<Form*>& all_forms() { return forms_list(); }

Form* active_form() { return active; }
void set_active_form(Form* form) { active = form; }

bool ending() { return ending_now; }
void set_ending(bool value) { ending_now = value; }

HWND hidden_owner()
{
    static constexpr const char* kClass = "FormsRuntimeOwner";
    static HWND owner = nullptr;
    // Handles are numbers that a fresh window system (tests) hands out again: check the class.
    char name[32] = {};
    // IsWindow alone cannot tell a reused handle from the same window, so the class name is
    // compared as well.
    if (owner && IsWindow(owner) && GetClassNameA(owner, name, sizeof name) > 0 && std::string_view(name) == kClass)
        return owner;
    WNDCLASSEXA wc{};
    if (!GetClassInfoExA(nullptr, kClass, &wc)) {
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = kClass;
        RegisterClassExA(&wc);
    }
    // A 1x1 popup with no owner, never shown here; WS_EX_TOOLWINDOW keeps it off the taskbar.
    owner = CreateWindowExA(WS_EX_TOOLWINDOW, kClass, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    return owner;
}

} // namespace forms
