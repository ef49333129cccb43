#include "forms/registry.h"

#include "forms/runtime.h"

#include <algorithm>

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
    static HWND owner = nullptr;
    if (owner && IsWindow(owner)) return owner;
    static const char* kClass = "FormsRuntimeOwner";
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
