#pragma once
// A form built from its definition. The object lives as long as the program; its window
// exists while the form is loaded. A form loads when it is first touched (any property,
// any control's property, showing it), runs Load then, and goes back to its definition
// when it is unloaded. Binding handlers touches nothing.
//
//   forms::Form demo{DemoDefinition()};
//   demo.on_load([&] { demo.label("title").set_caption("Ready"); });
//   demo.text_box("entry", 1).on_key_press([](int& key) { if (key == '?') key = 0; });
//   demo.array<forms::Label>("cells").on_click([&](int index) { ... });
//   demo.show();
//   return forms::run();
#include "forms/command_button.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/menu.h"
#include "forms/picture_button.h"
#include "forms/scroll_bar.h"
#include "forms/text_box.h"
#include "forms/timer.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace forms {

template <typename T>
class ControlArray;

// The window procedure of every form.
LRESULT CALLBACK form_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

class Form {
public:
    explicit Form(FormDef def);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return def_.name; }
    const FormDef& definition() const { return def_; }

    // ---- Lifecycle ----------------------------------------------------------------------
    void load();
    bool loaded() const { return hwnd_ != nullptr; }
    // Shows the form and makes it the active window (when it is enabled).
    void show();
    // Shows the form modally: every other form takes no input until this one is hidden
    // or unloaded; the call returns then. Timers and other events keep running meanwhile.
    void show_modal();
    bool modal() const { return modal_; }
    void hide();
    // Runs Unload, closes the window, and forgets every change since the definition.
    void unload();

    // ---- Properties (each loads the form first) ---------------------------------------------
    std::string caption();
    void set_caption(std::string_view caption);
    // Outer frame, in twips.
    int left();
    int top();
    int width();
    int height();
    void set_left(int twips);
    void set_top(int twips);
    void set_width(int twips);
    void set_height(int twips);
    void move(int left, int top, int width, int height);
    // The client area in the form's own unit.
    int scale_width();
    int scale_height();
    bool visible();
    // Whether the user can move it by its caption (fixed by the definition).
    bool movable() const { return def_.movable; }
    bool enabled();
    void set_enabled(bool enabled);
    WindowState window_state();
    void set_window_state(WindowState state);
    Color back_color();
    void set_back_color(Color color);
    // 0: in front of every other window; 1: behind them.
    void zorder(int position = 0);
    HWND hwnd();

    // ---- Controls (a name or index that the definition lacks ends the program) -----------------
    Label& label(std::string_view name, int index = kNoIndex) { return control<Label>(name, index); }
    TextBox& text_box(std::string_view name, int index = kNoIndex) { return control<TextBox>(name, index); }
    CommandButton& command_button(std::string_view name, int index = kNoIndex)
    {
        return control<CommandButton>(name, index);
    }
    PictureButton& picture_button(std::string_view name, int index = kNoIndex)
    {
        return control<PictureButton>(name, index);
    }
    Line& line(std::string_view name, int index = kNoIndex) { return control<Line>(name, index); }
    VScrollBar& scroll_bar(std::string_view name, int index = kNoIndex) { return control<VScrollBar>(name, index); }
    template <typename T>
    T& control(std::string_view name, int index = kNoIndex);
    Timer& timer(std::string_view name, int index = kNoIndex);
    MenuItem& menu_item(std::string_view name);
    // Every element of a control array, by index.
    template <typename T>
    ControlArray<T> array(std::string_view name);
    // The control that has the keyboard focus on this form, if any.
    Control* active_control();

    // ---- Events -----------------------------------------------------------------------------
    void on_load(Handler handler) { on_load_ = std::move(handler); }
    // Each time the form becomes the active one among the program's forms, also when a
    // modal form over it closes.
    void on_activate(Handler handler) { on_activate_ = std::move(handler); }
    void on_deactivate(Handler handler) { on_deactivate_ = std::move(handler); }
    // The form's own window (not one of its controls) lost the keyboard focus.
    void on_lost_focus(Handler handler) { on_lost_focus_ = std::move(handler); }
    void on_unload(Handler handler) { on_unload_ = std::move(handler); }
    // The desktop asks to close the form (its close box, a taskbar's or a window list's
    // close): the handler decides, in place of the unloading a control box gives.
    void on_close_request(Handler handler) { on_close_request_ = std::move(handler); }

    // ---- The runtime's side -----------------------------------------------------------------
    // Client pixels of a value in the form's unit, and back.
    int to_pixels(int units) const;
    int from_pixels(int pixels) const;
    void invalidate(const RECT& pixels);
    void restack(Control& control, int position);
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    const std::vector<std::unique_ptr<MenuItem>>& menu_items() const { return menu_items_; }
    HMENU menu_handle() const { return menu_; }
    // Ends a modal wait on this form: the forms it blocked take input again.
    void end_modal();
    // Blocked by a modal form (counted: modal forms nest).
    void block(bool blocked);
    // Closes the window without any event of this form or its controls.
    void destroy_silently();
    // No events run: the window is closing or the program ends.
    bool quiet() const;
    // The form of a window (the form's own or any child of it), nullptr for others.
    static Form* from_window(HWND hwnd);

private:
    friend LRESULT CALLBACK form_proc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT msg, WPARAM wparam, LPARAM lparam);
    void create_window();
    // The window's text: what desktops name it by.
    std::string window_text() const;
    void reset();
    void apply_enabled();
    void paint();
    void activated(HWND previous);
    void deactivated(HWND next);
    void focus_first_control();
    Control* find(std::string_view name, int index) const;
    Control* at_point(POINT client) const;
    [[noreturn]] void missing(std::string_view name, int index) const;

    FormDef def_;
    std::vector<std::unique_ptr<Control>> controls_; // back to front
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<MenuItem>> menu_items_;

    HWND hwnd_ = nullptr;
    HMENU menu_ = nullptr;
    std::string caption_;
    Color back_;
    bool enabled_ = true;
    int blocks_ = 0;
    WindowState state_ = WindowState::Normal;
    bool modal_ = false;
    bool closing_ = false;
    std::vector<Form*> blocked_; // the forms this modal form blocks
    HWND last_focus_ = nullptr;
    Control* pressed_ = nullptr; // the windowless control a left button went down on

    Handler on_load_, on_activate_, on_deactivate_, on_lost_focus_, on_unload_, on_close_request_;
};

// The elements of one control array, in index order.
template <typename T>
class ControlArray {
public:
    explicit ControlArray(std::vector<T*> elements) : elements_(std::move(elements)) {}
    T& operator()(int index) const
    {
        return elements_.front()->form().template control<T>(elements_.front()->name(), index);
    }
    int lbound() const { return elements_.front()->index(); }
    int ubound() const { return elements_.back()->index(); }
    std::size_t size() const { return elements_.size(); }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }
    // The same handler for every element, told the element's index.
    void on_click(std::function<void(int index)> handler) const
    {
        for (T* e : elements_) e->on_click([handler, i = e->index()] { handler(i); });
    }

private:
    std::vector<T*> elements_;
};

template <typename T>
T& Form::control(std::string_view name, int index)
{
    if (auto* c = dynamic_cast<T*>(find(name, index))) return *c;
    missing(name, index);
}

template <typename T>
ControlArray<T> Form::array(std::string_view name)
{
    std::vector<T*> found;
    for (auto& c : controls_)
        if (c->name() == name && c->index() != kNoIndex)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    if (found.empty()) missing(name, kNoIndex);
    std::sort(found.begin(), found.end(), [](T* a, T* b) { return a->index() < b->index(); });
    return ControlArray<T>(std::move(found));
}

} // namespace forms
