// The message loop of the program and of every modal wait, with the keys the runtime
// handles before the focused control sees them; the end of the program; the screen.
#include "forms/runtime.h"

#include "forms/registry.h"

#include <cstdio>
#include <cstdlib>

namespace forms {

namespace {

bool held(int vk) { return GetKeyState(vk) < 0; }

// Ctrl (+ Shift) + key: the menu item with that shortcut, on the form of the window the
// key goes to. The key is taken whether or not the item may run.
bool shortcut(Form& form, const MSG& msg)
{
    if (!held(VK_CONTROL) || held(VK_MENU)) return false;
    for (auto& item : form.menu_items()) {
        Shortcut s = item->shortcut();
        if (!s || s.key != int(msg.wParam) || s.shift != held(VK_SHIFT)) continue;
        if (item->enabled_now() && form.enabled() && IsWindowEnabled(form.hwnd())) item->click();
        return true;
    }
    return false;
}

// The controls that take the focus, in definition order, visible and enabled.
std::vector<Control*> focus_order(Form& form)
{
    std::vector<Control*> out;
    for (auto& c : form.controls())
        if (c->takes_focus() && c->hwnd() && IsWindowVisible(c->hwnd()) && IsWindowEnabled(c->hwnd()))
            out.push_back(c.get());
    return out;
}

bool tab(Form& form, const MSG& msg)
{
    if (held(VK_CONTROL) || held(VK_MENU)) return false;
    std::vector<Control*> order = focus_order(form);
    if (order.empty()) return true;
    std::size_t at = order.size();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i]->hwnd() == msg.hwnd) at = i;
    std::size_t next = held(VK_SHIFT) ? (at == order.size() || at == 0 ? order.size() - 1 : at - 1)
                                      : (at == order.size() ? 0 : (at + 1) % order.size());
    SetFocus(order[next]->hwnd());
    return true;
}

bool enter_on_button(Form& form, const MSG& msg)
{
    for (auto& c : form.controls())
        if (c->hwnd() == msg.hwnd)
            if (auto* button = dynamic_cast<CommandButton*>(c.get())) {
                button->click();
                return true;
            }
    return false;
}

} // namespace

bool pre_translate(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    Form* form = Form::from_window(msg.hwnd);
    if (!form) return false;
    if (msg.message == WM_KEYDOWN && shortcut(*form, msg)) return true;
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB) return tab(*form, msg);
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN && enter_on_button(*form, msg)) return true;
    return false;
}

int run()
{
    auto any_loaded = [] {
        for (Form* f : all_forms())
            if (f->loaded()) return true;
        return false;
    };
    while (any_loaded()) {
        MSG msg;
        if (!GetMessageA(&msg, nullptr, 0, 0)) end(int(msg.wParam));
        if (pre_translate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

void end(int status)
{
    set_ending(true);
    // Later forms first (dialogs are made after the forms that show them).
    const std::vector<Form*>& all = all_forms();
    for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)->destroy_silently();
    std::fflush(nullptr);
    std::exit(status);
}

namespace {

std::string& app_title()
{
    static std::string title;
    return title;
}

} // namespace

const std::string& App::title() { return app_title(); }
void App::set_title(std::string_view title) { app_title() = title; }

int Screen::width() { return int(pixels_to_twips(GetSystemMetrics(SM_CXSCREEN)) + 0.5); }
int Screen::height() { return int(pixels_to_twips(GetSystemMetrics(SM_CYSCREEN)) + 0.5); }
double Screen::twips_per_pixel_x() { return twips_per_pixel(); }
double Screen::twips_per_pixel_y() { return twips_per_pixel(); }

} // namespace forms
