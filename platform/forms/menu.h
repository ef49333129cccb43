#pragma once
// The menu bar of a form: menus of items with captions, shortcuts and enabled states.
// An item's Click runs from the menu or from its shortcut, and only while the item, its
// menu and its form are enabled.
#include "forms/control.h"

#include <vector>

namespace forms {

class MenuItem {
public:
    MenuItem(Form& form, const MenuItemDef& def, UINT id) : form_(&form), def_(def), id_(id) { reset(); }

    const std::string& name() const { return def_.name; }
    std::string caption();
    void set_caption(std::string_view caption);
    bool enabled();
    void set_enabled(bool enabled);
    Shortcut shortcut() const { return def_.shortcut; }

    void on_click(Handler handler) { on_click_ = std::move(handler); }

    // ---- The form's side ------------------------------------------------------------------
    void reset();
    UINT id() const { return id_; }
    // The caption with its shortcut, as the menu shows it ("Start\tCtrl+S").
    std::string menu_text() const;
    bool enabled_now() const { return enabled_; }
    void click() { raise(on_click_); }

private:
    void update();

    Form* form_;
    MenuItemDef def_;
    UINT id_;
    std::string caption_;
    bool enabled_ = true;
    Handler on_click_;
};

// "Ctrl+S", "Ctrl+Shift+F1".
std::string shortcut_text(Shortcut shortcut);

} // namespace forms
