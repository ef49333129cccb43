// Menus as data: loading a menu resource, item states, ticks and greyed items.
#include "menu_fixture.h"

namespace {

using namespace menutest;

class MenuModel : public MenuTest {};

TEST_F(MenuModel, ClassMenuIsLoadedWithItsPopupsAndStates)
{
    ASSERT_TRUE(IsMenu(bar));
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    HMENU game = GetSubMenu(bar, 0), options = GetSubMenu(bar, 1), help = GetSubMenu(bar, 2);
    HMENU colors = GetSubMenu(options, 2);
    ASSERT_TRUE(game && options && help && colors);
    EXPECT_EQ(GetMenuItemCount(game), 4);
    EXPECT_EQ(GetMenuItemID(game, 0), UINT(kNewGame));
    EXPECT_EQ(GetMenuItemID(options, 2), UINT(-1)); // a pop-up item has no command

    // Each row gives where to look and how (by command searches below the bar through every
    // pop-up), and the state GetMenuState must return, which is UINT(-1) when no item matches.
    struct Case {
        HMENU menu;
        UINT item, by;
        UINT state;
    } cases[] = {
        {bar, kPause, MF_BYCOMMAND, MF_GRAYED}, // found below the bar
        {game, 1, MF_BYPOSITION, MF_GRAYED},
        {game, 2, MF_BYPOSITION, MF_SEPARATOR},
        {bar, kDithered, MF_BYCOMMAND, MF_CHECKED}, // two levels down
        {bar, kSolid, MF_BYCOMMAND, 0},
        {options, 2, MF_BYPOSITION, (3u << 8) | MF_POPUP}, // a pop-up item: its item count in the high byte
        {bar, 2, MF_BYPOSITION, (3u << 8) | MF_POPUP},     // MF_HELP does not fit the low byte
        {bar, 12345, MF_BYCOMMAND, UINT(-1)},
        {game, 9, MF_BYPOSITION, UINT(-1)},
    };
    // The streamed item number tells failing rows apart.
    for (const Case& c : cases) EXPECT_EQ(GetMenuState(c.menu, c.item, c.by), c.state) << "item " << c.item;
    char text[32];
    // Five is the length of "&Help": the '&' is counted and the terminator is not.
    EXPECT_EQ(GetMenuStringA(bar, 2, text, sizeof text, MF_BYPOSITION), 5);
    EXPECT_STREQ(text, "&Help");
}

TEST_F(MenuModel, TicksAndGreyingReturnThePreviousState)
{
    HMENU options = GetSubMenu(bar, 1);
    // Each call returns the state before it, so the second identical call sees MF_CHECKED.
    EXPECT_EQ(CheckMenuItem(bar, kSound, MF_BYCOMMAND | MF_CHECKED), DWORD(MF_UNCHECKED));
    EXPECT_EQ(CheckMenuItem(bar, kSound, MF_BYCOMMAND | MF_CHECKED), DWORD(MF_CHECKED));
    // Position 1 of Options is Sound, the same item reached by command above.
    EXPECT_EQ(CheckMenuItem(options, 1, MF_BYPOSITION | MF_UNCHECKED), DWORD(MF_CHECKED));
    EXPECT_EQ(GetMenuState(bar, kSound, MF_BYCOMMAND), UINT(MF_UNCHECKED));
    EXPECT_EQ(CheckMenuItem(bar, 999, MF_CHECKED), DWORD(-1));

    // Exactly one colour style ticked, as the game switches them.
    for (UINT style : {kSolid, kVga, kDithered}) {
        for (UINT other : {kSolid, kVga, kDithered})
            CheckMenuItem(bar, other, MF_BYCOMMAND | (other == style ? MF_CHECKED : MF_UNCHECKED));
        for (UINT other : {kSolid, kVga, kDithered})
            EXPECT_EQ(GetMenuState(bar, other, MF_BYCOMMAND) & MF_CHECKED, other == style ? UINT(MF_CHECKED) : 0u);
    }

    EXPECT_EQ(EnableMenuItem(bar, kPause, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(bar, kPause, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    // An item that was greyed reports MF_GRAYED as its previous state; afterwards only MF_DISABLED
    // remains.
    EXPECT_EQ(EnableMenuItem(bar, kPause, MF_BYCOMMAND | MF_DISABLED), MF_GRAYED);
    EXPECT_EQ(GetMenuState(bar, kPause, MF_BYCOMMAND), UINT(MF_DISABLED));
    EXPECT_EQ(EnableMenuItem(bar, 999, MF_GRAYED), -1);
}

TEST_F(MenuModel, BuiltByHandAndDestroyedWithItsPopups)
{
    HMENU menu = CreateMenu(), popup = CreatePopupMenu(), nested = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuA(nested, MF_STRING, 7, "&Deep"));
    ASSERT_TRUE(AppendMenuA(popup, MF_STRING | MF_CHECKED, 5, "&One\tCtrl+O"));
    ASSERT_TRUE(AppendMenuA(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(nested), "&More"));
    ASSERT_TRUE(AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&File"));
    // A handle that the table does not hold is refused as a pop-up.
    EXPECT_FALSE(AppendMenuA(menu, MF_POPUP, 0x12345, "&Bad")); // not a menu

    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE;
    info.wID = 6;
    info.fState = MFS_GRAYED;
    char two[] = "&Two";
    info.dwTypeData = two;
    // Inserting at position 1 pushes &More from position 1 to 2, where the read below expects it.
    ASSERT_TRUE(InsertMenuItemA(popup, 1, TRUE, &info));
    EXPECT_EQ(GetMenuItemID(popup, 1), 6u);
    EXPECT_EQ(GetMenuState(menu, 6, MF_BYCOMMAND), UINT(MFS_GRAYED));
    // Command 7 sits two levels below menu, inside nested under &More, and is still found by
    // command.
    EXPECT_EQ(GetMenuState(menu, 7, MF_BYCOMMAND), 0u);

    char text[8] = {};
    MENUITEMINFOA out{};
    out.cbSize = sizeof out;
    out.fMask = MIIM_STRING | MIIM_STATE | MIIM_SUBMENU;
    out.dwTypeData = text;
    // cch leaves room for the terminator in the eight-byte buffer.
    out.cch = sizeof text - 1;
    ASSERT_TRUE(GetMenuItemInfoA(popup, 2, TRUE, &out));
    EXPECT_STREQ(text, "&More");
    EXPECT_EQ(out.hSubMenu, nested);

    // DestroyMenu frees popup and nested along with menu, so none of the three handles is found
    // afterwards.
    EXPECT_TRUE(DestroyMenu(menu));
    EXPECT_FALSE(IsMenu(menu));
    EXPECT_FALSE(IsMenu(popup));
    EXPECT_FALSE(IsMenu(nested));
    EXPECT_EQ(CheckMenuItem(menu, 5, MF_CHECKED), DWORD(-1));
}

TEST_F(MenuModel, DestroyingTheWindowDestroysItsMenu)
{
    HMENU options = GetSubMenu(bar, 1);
    DestroyWindow(main);
    // The sub-menu handle was taken before destruction, so this shows that destroying the window
    // reached below the bar as well.
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(options));
}

} // namespace
