// A form's lifecycle: loading on first touch, showing (modeless or modal), hiding and
// unloading, and closing everything when the program ends.
#include "forms/form.h"

#include "forms/registry.h"
#include "forms/runtime.h"

namespace forms {

void Form::load()
{
    if (hwnd_ || ending()) return;
    create_window();
    if (!hwnd_) return;
    raise(on_load_);
}

void Form::show()
{
    load();
    if (!hwnd_) return;
    if (state_ == WindowState::Minimized)
        ShowWindow(hwnd_, SW_SHOWMINIMIZED);
    else if (IsIconic(hwnd_))
        ShowWindow(hwnd_, SW_RESTORE);
    else
        ShowWindow(hwnd_, SW_SHOW);
}

void Form::show_modal()
{
    load();
    if (!hwnd_ || modal_) return;
    // Owned by the form that is active now: when this one goes, that one comes back.
    HWND owner = GetActiveWindow();
    if (!Form::from_window(owner) || Form::from_window(owner) == this)
        owner = def_.show_in_taskbar ? nullptr : hidden_owner();
    SetWindowLongPtrA(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));

    modal_ = true;
    for (Form* f : all_forms())
        if (f != this && f->loaded()) {
            f->block(true);
            blocked_.push_back(f);
        }
    state_ = WindowState::Normal;
    ShowWindow(hwnd_, SW_SHOW);

    HWND self = hwnd_;
    while (modal_ && hwnd_ == self && IsWindowVisible(self)) {
        MSG msg;
        if (!GetMessageA(&msg, nullptr, 0, 0)) end(int(msg.wParam));
        if (pre_translate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    end_modal();
}

void Form::end_modal()
{
    if (!modal_) return;
    modal_ = false;
    std::vector<Form*> blocked = std::move(blocked_);
    blocked_.clear();
    for (Form* f : blocked)
        for (Form* alive : all_forms())
            if (alive == f) f->block(false);
}

void Form::hide()
{
    if (!hwnd_) return;
    // The blocked forms take input again before this one goes, so its owner is activated.
    end_modal();
    ShowWindow(hwnd_, SW_HIDE);
}

void Form::unload()
{
    if (!hwnd_) return;
    HWND self = hwnd_;
    raise(on_unload_);
    if (hwnd_ != self || !IsWindow(self)) return;
    end_modal();
    destroy_silently();
    reset();
}

void Form::destroy_silently()
{
    end_modal();
    HWND self = hwnd_;
    if (!self) return;
    closing_ = true;
    if (IsWindow(self)) DestroyWindow(self); // children, timers and the menu go with it
    for (auto& c : controls_) c->detach();
    closing_ = false;
    hwnd_ = nullptr;
    menu_ = nullptr;
    last_focus_ = nullptr;
    pressed_ = nullptr;
    blocks_ = 0;
    if (active_form() == this) set_active_form(nullptr);
}

} // namespace forms
