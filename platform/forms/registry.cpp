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

Form* active_form = nullptr;
bool ending = false;

} // namespace

void RegisterForm(Form* form) { forms_list().push_back(form); }

void UnregisterForm(Form* form)
{
    std::erase(forms_list(), form);
    if (active_form == form) active_form = nullptr;
}

const std::vector<Form*>& AllForms() { return forms_list(); }

Form* ActiveForm() { return active_form; }
void SetActiveForm(Form* form) { active_form = form; }

bool Ending() { return ending; }
void SetEnding(bool value) { ending = value; }

HWND HiddenOwner()
{
    static constexpr const char* kClass = "FormsRuntimeOwner";
    static HWND owner = nullptr;
    // Handles are numbers that a fresh window system (tests) hands out again: check the class.
    char name[32] = {};
    if (owner && IsWindow(owner) && GetClassNameA(owner, name, sizeof name) > 0 && std::string_view(name) == kClass)
        return owner;
    WNDCLASSEXA wc{};
    if (!GetClassInfoExA(nullptr, kClass, &wc)) {
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = kClass;
        RegisterClassExA(&wc);
    }
    owner = CreateWindowExA(WS_EX_TOOLWINDOW, kClass, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    return owner;
}

} // namespace forms
