// Menu items: Click from the menu or the shortcut, only while the item is enabled.
#include "forms_testing.h"

namespace {

using namespace formstest;
using forms::Form;
using forms::FormDef;

// One menu of three items, start with Ctrl+S, next with Ctrl+N but disabled, and end with no
// shortcut, plus a single text box that takes the focus when the form shows.
FormDef MenuDef()
{
    return FormDef{
        .name = "menus",
        .caption = "Menus",
        .scale_mode = forms::ScaleMode::Pixels,
        .client_width = 300,
        .client_height = 100,
        .menus = {forms::MenuDef{
            .name = "operace",
            .caption = "Operace",
            .items = {{.name = "start", .caption = "Start", .shortcut = forms::ctrl('S')},
                      {.name = "next", .caption = "Další", .shortcut = forms::ctrl('N'), .enabled = false},
                      {.name = "end", .caption = "Konec"}}}},
        .controls = {forms::TextBoxDef{.name = "box", .place = {10, 10, 100, 24}}},
    };
}

class Menus : public FormsTest {
protected:
    Form form{MenuDef()};
};

TEST_F(Menus, AShortcutRunsClickOnlyWhileItsItemIsEnabledAndNeverReachesTheFocusedBox)
{
    form.menu_item("start").on_click(note("start"));
    form.menu_item("next").on_click(note("next"));
    forms::TextBox& box = form.text_box("box");
    // Ctrl and Shift key-downs are left out, so the log holds only the letter keys that reach the
    // box.
    box.on_key_down([&](int& code, int) {
        if (code != VK_CONTROL && code != VK_SHIFT) log.push_back("KeyDown " + std::to_string(code));
    });
    box.on_key_press([&](int& key) { log.push_back("KeyPress " + std::to_string(key)); });
    form.show();
    ASSERT_EQ(form.active_control(), &box);

    win32::testing::PressKey('N', 1, host::kCtrl);
    PumpUntilIdle();
    EXPECT_TRUE(log.empty()) << "a greyed item's shortcut does nothing at all";

    win32::testing::PressKey('S', 1, host::kCtrl);
    PumpUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));

    form.menu_item("next").set_enabled(true);
    win32::testing::PressKey('N', 1, host::kCtrl);
    win32::testing::PressKey('N', 1, host::kCtrl | host::kShift); // no such shortcut: the box has it
    PumpUntilIdle();
    // 78 is 'N' and 14 is the control character of Ctrl+N, so the unmatched Ctrl+Shift+N reaches
    // the box while the enabled Ctrl+N produced only next.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "next", "KeyDown 78", "KeyPress 14"}));
}

TEST_F(Menus, TheMenuShowsShortcutsAndGreyedItemsAndSendsNoClickForThem)
{
    form.menu_item("next").on_click(note("next"));
    form.show();
    // Position 0 of the bar is the Operace popup, and its items are addressed by position, so 1 is
    // next.
    HMENU popup = GetSubMenu(form.menu_handle(), 0);
    ASSERT_NE(popup, nullptr);
    char text[64] = {};
    GetMenuStringA(popup, 0, text, sizeof text, MF_BYPOSITION);
    // The shortcut text follows a tab in the item's string, the platform's way of aligning it to
    // the right of the menu.
    EXPECT_STREQ(text, "Start\tCtrl+S");
    EXPECT_TRUE(GetMenuState(popup, 1, MF_BYPOSITION) & MF_GRAYED);
    // A WM_COMMAND sent straight to the form skips the greyed menu, yet it still raises no Click
    // while the item is disabled.
    SendMessageA(form.hwnd(), WM_COMMAND, form.menu_item("next").id(), 0);
    EXPECT_TRUE(log.empty());
    form.menu_item("next").set_enabled(true);
    EXPECT_FALSE(GetMenuState(popup, 1, MF_BYPOSITION) & MF_GRAYED);
    SendMessageA(form.hwnd(), WM_COMMAND, form.menu_item("next").id(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"next"}));
}

} // namespace
