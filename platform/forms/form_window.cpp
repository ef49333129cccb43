// A form's window: its class and style from the definition, painting (background,
// picture, windowless controls back to front), clicks on labels, activation and focus,
// and the notifications of its child controls.
#include "forms/form.h"

#include "forms/menu_bar.h"
#include "forms/registry.h"
#include "forms/runtime.h"

namespace forms {

namespace {

bool has_title_bar(const FormDef& d)
{
    return d.border_style != BorderStyle::None && (!d.caption.empty() || d.control_box || d.min_button || d.max_button);
}

DWORD style_of(const FormDef& d)
{
    DWORD style = WS_POPUP | WS_CLIPCHILDREN;
    switch (d.border_style) {
    case BorderStyle::None: break;
    case BorderStyle::FixedSingle: style |= WS_BORDER; break;
    case BorderStyle::FixedDialog: style |= WS_DLGFRAME; break;
    }
    if (has_title_bar(d)) {
        style |= WS_CAPTION;
        if (d.control_box) style |= WS_SYSMENU;
        if (d.control_box && d.min_button) style |= WS_MINIMIZEBOX;
        if (d.control_box && d.max_button) style |= WS_MAXIMIZEBOX;
    }
    return style;
}

DWORD ex_style_of(const FormDef& d)
{
    DWORD ex = d.show_in_taskbar ? WS_EX_APPWINDOW : 0;
    if (d.border_style == BorderStyle::FixedDialog) ex |= WS_EX_DLGMODALFRAME;
    return ex;
}

std::string class_name(const FormDef& d) { return "Form:" + d.name; }

void register_class(const FormDef& d)
{
    std::string name = class_name(d);
    WNDCLASSEXA wc{};
    if (GetClassInfoExA(nullptr, name.c_str(), &wc)) return;
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = form_proc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hIcon = picture_icon(d.icon);
    wc.lpszClassName = name.c_str();
    RegisterClassExA(&wc);
}

} // namespace

LRESULT CALLBACK form_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lparam);
        form = static_cast<Form*>(cs->lpCreateParams);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        if (form) form->hwnd_ = hwnd;
    }
    if (!form || (form->hwnd_ && form->hwnd_ != hwnd)) return DefWindowProcA(hwnd, msg, wparam, lparam);
    return form->handle(msg, wparam, lparam);
}

bool Form::quiet() const { return closing_ || ending(); }

Form* Form::from_window(HWND hwnd)
{
    while (hwnd && (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) hwnd = GetParent(hwnd);
    if (!hwnd || GetWindowLongPtrA(hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&form_proc)) return nullptr;
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    for (Form* f : all_forms())
        if (f == form && f->hwnd_ == hwnd) return f;
    return nullptr;
}

void Form::create_window()
{
    register_class(def_);
    DWORD style = style_of(def_), ex = ex_style_of(def_);
    menu_ = build_menu_bar(*this);
    int x = twips_to_pixels(def_.left), y = twips_to_pixels(def_.top);
    int w = twips_to_pixels(def_.width), h = twips_to_pixels(def_.height);
    if (def_.client_width > 0 || def_.client_height > 0) {
        RECT r{0, 0, to_pixels(def_.client_width), to_pixels(def_.client_height)};
        AdjustWindowRectEx(&r, style, menu_ != nullptr, ex);
        w = r.right - r.left;
        h = r.bottom - r.top;
    }
    // Without a taskbar entry a form needs an owner: the active form (a dialog stays above
    // the form it was opened from), or the runtime's hidden window.
    HWND owner = nullptr;
    if (!def_.show_in_taskbar) {
        Form* active = from_window(GetActiveWindow());
        owner = active && active != this ? active->hwnd_ : hidden_owner();
    }
    HWND made = CreateWindowExA(ex, class_name(def_).c_str(), window_text().c_str(), style, x, y, w, h, owner, menu_,
                                nullptr, this);
    hwnd_ = made;
    if (!hwnd_) {
        if (menu_) DestroyMenu(menu_);
        menu_ = nullptr;
        return;
    }
    apply_enabled();
    // Later controls lie in front: each new child window goes to the top.
    for (auto& c : controls_) c->attach();
    for (auto& t : timers_) t->attach();
}

std::string Form::window_text() const
{
    // Without a title bar the caption shows nowhere, and an empty one would leave a blank
    // entry in taskbars and window lists: the program's title names the window there.
    return caption_.empty() && !has_title_bar(def_) ? App::title() : caption_;
}

void Form::paint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    if (!dc) return;
    HBRUSH brush = CreateSolidBrush(back_.resolve());
    FillRect(dc, &ps.rcPaint, brush);
    DeleteObject(brush);
    if (def_.picture) draw_picture(dc, def_.picture, 0, 0);
    for (auto& c : controls_) {
        if (!c->windowless() || !c->visible()) continue;
        RECT b = c->bounds(), overlap;
        overlap.left = std::max(b.left, ps.rcPaint.left);
        overlap.top = std::max(b.top, ps.rcPaint.top);
        overlap.right = std::min(b.right, ps.rcPaint.right);
        overlap.bottom = std::min(b.bottom, ps.rcPaint.bottom);
        if (overlap.right > overlap.left && overlap.bottom > overlap.top) c->paint(dc);
    }
    EndPaint(hwnd_, &ps);
}

// The windowless control under a point: the frontmost visible one.
Control* Form::at_point(POINT p) const
{
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control& c = **it;
        if (!c.windowless() || !dynamic_cast<Label*>(&c) || !const_cast<Control&>(c).visible()) continue;
        RECT b = c.bounds();
        if (p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom) return &c;
    }
    return nullptr;
}

void Form::focus_first_control()
{
    for (auto& c : controls_)
        if (c->takes_focus() && c->hwnd() && IsWindowVisible(c->hwnd()) && IsWindowEnabled(c->hwnd())) {
            SetFocus(c->hwnd());
            return;
        }
    SetFocus(hwnd_);
}

void Form::activated(HWND)
{
    HWND self = hwnd_;
    if (active_form() != this && !quiet()) {
        set_active_form(this);
        raise(on_activate_);
        if (!IsWindow(self) || hwnd_ != self) return;
    }
    // The handler may have put the focus somewhere; otherwise it returns to where it was.
    if (Form::from_window(GetFocus()) == this) return;
    if (last_focus_ && IsWindow(last_focus_) && IsWindowVisible(last_focus_) && IsWindowEnabled(last_focus_) &&
        Form::from_window(last_focus_) == this)
        SetFocus(last_focus_);
    else
        focus_first_control();
}

void Form::deactivated(HWND next)
{
    // Only a switch to another of the program's forms deactivates it, not a switch to
    // another program or to a message box.
    Form* other = Form::from_window(next);
    if (other && other != this && active_form() == this && !quiet()) {
        set_active_form(nullptr);
        raise(on_deactivate_);
    }
}

LRESULT Form::handle(UINT msg, WPARAM wparam, LPARAM lparam)
{
    HWND self = hwnd_;
    switch (msg) {
    case WM_ERASEBKGND: return 1;
    case WM_NCHITTEST: {
        // A form that cannot be moved has no caption to drag: the title bar answers as
        // its border does.
        LRESULT hit = DefWindowProcA(self, msg, wparam, lparam);
        return hit == HTCAPTION && !def_.movable ? HTBORDER : hit;
    }
    case WM_PAINT:
        if (self) paint();
        return 0;
    case WM_ACTIVATE:
        if (!self) return 0;
        if (LOWORD(wparam) == WA_INACTIVE) {
            deactivated(reinterpret_cast<HWND>(lparam));
        } else if (!HIWORD(wparam)) {
            activated(reinterpret_cast<HWND>(lparam));
        }
        return 0;
    case WM_KILLFOCUS:
        if (self && !quiet() && from_window(reinterpret_cast<HWND>(wparam)) != this) raise(on_lost_focus_);
        return 0;
    case WM_CLOSE:
        // Without a control box or a handler of its own the form cannot be closed from
        // outside (Alt+F4, the desktop): only the program unloads it.
        if (!self) return 0;
        if (on_close_request_) {
            if (!quiet()) raise(on_close_request_);
        } else if (def_.control_box) {
            unload();
        }
        return 0;
    case WM_LBUTTONDOWN: {
        POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        pressed_ = at_point(p);
        return 0;
    }
    case WM_LBUTTONUP: {
        POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        Control* down = pressed_;
        pressed_ = nullptr;
        if (down && !quiet() && at_point(p) == down && down->enabled())
            if (auto* label = dynamic_cast<Label*>(down)) label->click();
        return 0;
    }
    case WM_TIMER:
        for (auto& t : timers_)
            if (t->id() == wparam) {
                if (!quiet()) t->tick();
                break;
            }
        return 0;
    case WM_COMMAND: {
        auto child = reinterpret_cast<HWND>(lparam);
        if (!child && HIWORD(wparam) == 0) {
            for (auto& item : menu_items_)
                if (item->id() == LOWORD(wparam)) {
                    if (item->enabled_now() && enabled_) item->click();
                    break;
                }
            return 0;
        }
        for (auto& c : controls_) {
            if (c->hwnd() != child) continue;
            // Where the focus returns when the form is activated again.
            if (HIWORD(wparam) == EN_SETFOCUS || HIWORD(wparam) == BN_SETFOCUS) last_focus_ = child;
            if (auto* box = dynamic_cast<TextBox*>(c.get()); box && HIWORD(wparam) == EN_CHANGE) box->text_changed();
            if (auto* button = dynamic_cast<CommandButton*>(c.get()); button && HIWORD(wparam) == BN_CLICKED)
                button->click();
            break;
        }
        return 0;
    }
    case WM_VSCROLL:
        for (auto& c : controls_)
            if (c->hwnd() == reinterpret_cast<HWND>(lparam)) {
                if (auto* bar = dynamic_cast<VScrollBar*>(c.get()))
                    bar->scrolled(LOWORD(wparam), short(HIWORD(wparam)));
                break;
            }
        return 0;
    case WM_CTLCOLOREDIT:
        for (auto& c : controls_)
            if (c->hwnd() == reinterpret_cast<HWND>(lparam))
                if (auto* box = dynamic_cast<TextBox*>(c.get()))
                    return reinterpret_cast<LRESULT>(box->colors(reinterpret_cast<HDC>(wparam)));
        break;
    case WM_DESTROY:
        if (active_form() == this) set_active_form(nullptr);
        return 0;
    case WM_NCDESTROY:
        // Destroyed with its owner rather than unloaded: it is unloaded all the same.
        if (!closing_) {
            closing_ = true;
            for (auto& c : controls_) c->detach();
            hwnd_ = nullptr;
            menu_ = nullptr;
            last_focus_ = nullptr;
            pressed_ = nullptr;
            blocks_ = 0;
            closing_ = false;
            reset();
        }
        return 0;
    default: break;
    }
    return DefWindowProcA(self, msg, wparam, lparam);
}

} // namespace forms
