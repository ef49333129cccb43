// Menu items and the menu bar built from the definition. The bar is the window system's
// menu; the shortcuts are the runtime's own (see pre_translate).
#include "forms/menu.h"

#include "forms/form.h"
#include "forms/menu_bar.h"

#if __has_include("win32api/menus.h")
#include "win32api/menus.h"
#define FORMS_HAVE_MENUS 1
#endif

namespace forms {

std::string shortcut_text(Shortcut s)
{
    if (!s) return {};
    std::string text = "Ctrl+";
    if (s.shift) text += "Shift+";
    if (s.key >= VK_F1 && s.key <= VK_F12)
        text += "F" + std::to_string(s.key - VK_F1 + 1);
    else
        text += char(s.key);
    return text;
}

void MenuItem::reset()
{
    caption_ = def_.caption;
    enabled_ = def_.enabled;
}

std::string MenuItem::menu_text() const
{
    return def_.shortcut ? caption_ + "\t" + shortcut_text(def_.shortcut) : caption_;
}

std::string MenuItem::caption()
{
    form_->load();
    return caption_;
}

void MenuItem::set_caption(std::string_view caption)
{
    form_->load();
    caption_ = caption;
    update();
}

bool MenuItem::enabled()
{
    form_->load();
    return enabled_;
}

void MenuItem::set_enabled(bool enabled)
{
    form_->load();
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    update();
}

void MenuItem::update()
{
#ifdef FORMS_HAVE_MENUS
    HMENU bar = form_->menu_handle();
    if (!bar) return;
    ModifyMenuA(bar, id_, MF_BYCOMMAND | MF_STRING | (enabled_ ? MF_ENABLED : MF_GRAYED), id_, menu_text().c_str());
    DrawMenuBar(form_->hwnd());
#endif
}

HMENU build_menu_bar(Form& form)
{
    const FormDef& def = form.definition();
    if (def.menus.empty()) return nullptr;
#ifdef FORMS_HAVE_MENUS
    HMENU bar = CreateMenu();
    std::size_t next = 0;
    for (const MenuDef& m : def.menus) {
        HMENU popup = CreatePopupMenu();
        for (std::size_t i = 0; i < m.items.size(); ++i, ++next) {
            const MenuItem& item = *form.menu_items()[next];
            AppendMenuA(popup, MF_STRING | (item.enabled_now() ? MF_ENABLED : MF_GRAYED), item.id(),
                        item.menu_text().c_str());
        }
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), m.caption.c_str());
    }
    return bar;
#else
    // Until the window system has menus, the bar is an empty strip of its height.
    return CreateMenu();
#endif
}

} // namespace forms
