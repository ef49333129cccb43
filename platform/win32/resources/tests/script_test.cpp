// The statements add the styles a resource compiler adds, with the window system's values.
#include "win32api/resource_script.h"
#include "win32api/user.h"

#include <gtest/gtest.h>

namespace rc = win32::rc;
using namespace win32::rc::bits;

// The style constants used by the script statements must equal the window system's macros. Each
// group is checked only where the header in use defines those macros.
static_assert(kChild == WS_CHILD && kVisible == WS_VISIBLE && kPopup == WS_POPUP && kBorder == WS_BORDER);
static_assert(kCaption == WS_CAPTION && kSysMenu == WS_SYSMENU && kGroup == WS_GROUP && kTabStop == WS_TABSTOP);
#ifdef DS_SETFONT
static_assert(kSetFont == DS_SETFONT);
#endif
#ifdef BS_DEFPUSHBUTTON
static_assert(kDefPushButton == BS_DEFPUSHBUTTON && kAutoCheckBox == BS_AUTOCHECKBOX && kGroupBox == BS_GROUPBOX);
#endif
#ifdef SS_RIGHT
static_assert(kStaticRight == SS_RIGHT && kStaticCenter == SS_CENTER);
#endif
#ifdef MF_POPUP
static_assert(kMenuPopup == MF_POPUP && kMenuSeparator == MF_SEPARATOR);
#endif

TEST(Script, ControlStatementsAddTheirDefaultStyles)
{
    // Every control statement adds child and visible to its style.
    constexpr DWORD base = kChild | kVisible;
    struct Case {
        rc::DialogControl control;
        const char* class_name;
        DWORD style;
    } cases[] = {
        {rc::LTEXT("Height", -1, 15, 20, 25, 10), "static", base | kStaticLeft | kGroup},
        {rc::RTEXT("##", 1028, 50, 20, 10, 10, kTabStop), "static", base | kStaticRight | kGroup | kTabStop},
        {rc::CTEXT("x", 1, 0, 0, 1, 1), "static", base | kStaticCenter | kGroup},
        {rc::PUSHBUTTON("Cancel", 2, 170, 95, 50, 14), "button", base | kPushButton | kTabStop},
        {rc::DEFPUSHBUTTON("OK", 1, 120, 95, 50, 14), "button", base | kDefPushButton | kTabStop},
        {rc::GROUPBOX("Field", -1, 5, 5, 105, 50), "button", base | kGroupBox},
        {rc::AUTOCHECKBOX("Sound", 1025, 120, 45, 35, 15), "button", base | kAutoCheckBox | kTabStop},
        {rc::EDITTEXT(1037, 5, 30, 120, 12, 0x80), "edit", base | kBorder | kTabStop | 0x80},
        {rc::SCROLLBAR(1022, 65, 20, 40, 10), "scrollbar", base | kScrollHorizontal},
        {rc::CONTROL(113, 1033, "Static", 0x20E, 0, 0, 133, 123), "Static", base | 0x20E},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.control.class_name, c.class_name);
        // Streaming the class name and id identifies which case failed.
        EXPECT_EQ(c.control.style, c.style) << c.control.class_name << " " << c.control.id;
    }
    // The CONTROL case passes 113 as its text, so the text holds a number (a resource id) rather
    // than a string.
    auto picture = cases[9].control;
    EXPECT_TRUE(picture.text.is_number());
    EXPECT_EQ(picture.text.number(), 113);
    // EDITTEXT's seventh argument is the extended style; an edit control's text is empty.
    auto edit = rc::EDITTEXT(1037, 5, 30, 120, 12, 0, WS_EX_STATICEDGE);
    EXPECT_EQ(edit.ex_style, DWORD(WS_EX_STATICEDGE));
    EXPECT_EQ(edit.text.text(), "");
}

TEST(Script, DialogsAndMenusKeepWhatTheScriptSays)
{
    rc::Resource dialog = rc::DIALOG(127, 0, 0, 127, 61)
                              .STYLE(0x80 | WS_POPUP | WS_SYSMENU)
                              .CAPTION("Game over")
                              .FONT(8, "MS Sans Serif")
                              .CONTROLS({
                                  rc::EDITTEXT(1037, 5, 30, 120, 12),
                                  rc::DEFPUSHBUTTON("OK", 1, 85, 45, 40, 15),
                              });
    EXPECT_TRUE(dialog.type.matches(RT_DIALOG));
    EXPECT_TRUE(dialog.name.matches(MAKEINTRESOURCEA(127)));
    const auto& t = std::get<rc::DialogTemplate>(dialog.content);
    // The expected style is the STYLE bits plus WS_CAPTION and kSetFont, which go with the CAPTION
    // and FONT statements.
    EXPECT_EQ(t.style, DWORD(0x80 | WS_POPUP | WS_SYSMENU | WS_CAPTION | kSetFont));
    EXPECT_EQ(t.caption, "Game over");
    EXPECT_EQ(t.point_size, 8);
    EXPECT_EQ(t.face, "MS Sans Serif");
    EXPECT_EQ(t.cx, 127);
    EXPECT_EQ(t.cy, 61);
    ASSERT_EQ(t.controls.size(), 2u);
    EXPECT_EQ(t.controls[1].id, 1);

    rc::Resource bare = rc::DIALOG(5, 1, 2, 3, 4);
    // Without a STYLE statement, a dialog has popup, border and system menu.
    EXPECT_EQ(std::get<rc::DialogTemplate>(bare.content).style, DWORD(WS_POPUP | WS_BORDER | WS_SYSMENU));

    rc::Resource menu =
        rc::MENU(101, {
                          rc::POPUP("&Game", {rc::MENUITEM("&New Game", 40006), rc::MENUITEM("&Pause", 40015, 0x1),
                                              rc::MENUITEM_SEPARATOR()}),
                          rc::POPUP("&Help", {rc::MENUITEM("&About", 40005)}, 0x4000),
                      });
    const auto& bar = std::get<rc::MenuTemplate>(menu.content).items;
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].kind, rc::MenuItem::Kind::Popup);
    // A popup's flags always include kMenuPopup, plus any flags the script gave (0x4000 for Help).
    EXPECT_EQ(bar[0].flags(), kMenuPopup);
    EXPECT_EQ(bar[1].flags(), kMenuPopup | 0x4000);
    // A plain item keeps exactly the flags given, and a separator reports kMenuSeparator.
    EXPECT_EQ(bar[0].items[1].flags(), 0x1u);
    EXPECT_EQ(bar[0].items[1].id, 40015u);
    EXPECT_EQ(bar[0].items[2].kind, rc::MenuItem::Kind::Separator);
    EXPECT_EQ(bar[0].items[2].flags(), kMenuSeparator);
}

TEST(Script, NamesMatchAsFindResourceCompares)
{
    // Names compare as FindResourceA does. A number matches its integer form or "#" plus its
    // digits, but not the bare digits. Strings match ignoring case but at full length. nullptr
    // never matches. "#" with no digits is not a number, and neither is "#70000", which is beyond
    // a 16-bit resource id.
    EXPECT_TRUE(rc::Name(126).matches(MAKEINTRESOURCEA(126)));
    EXPECT_TRUE(rc::Name(126).matches("#126"));
    EXPECT_TRUE(rc::Name("#126").matches(MAKEINTRESOURCEA(126)));
    EXPECT_FALSE(rc::Name(126).matches(MAKEINTRESOURCEA(127)));
    EXPECT_FALSE(rc::Name(126).matches("126"));
    EXPECT_TRUE(rc::Name("WAVE").matches("wave"));
    EXPECT_FALSE(rc::Name("WAVE").matches("WAVES"));
    EXPECT_FALSE(rc::Name("WAVE").matches(nullptr));
    EXPECT_FALSE(rc::Name("#").is_number());
    EXPECT_FALSE(rc::Name("#70000").is_number());
    EXPECT_EQ(rc::Name(RT_MENU).number(), 4);
}
