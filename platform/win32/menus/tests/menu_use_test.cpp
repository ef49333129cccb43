// Using the menu bar: keyboard and mouse, greyed items and accelerators, timers
// behind an open menu, and how the bar and its pop-ups look.
#include "menu_fixture.h"

#include "gfx/png.h"

#include <filesystem>
#include <string>

namespace {

using namespace menutest;
using win32::testing::Click;
using win32::testing::MouseDown;
using win32::testing::MouseMove;
using win32::testing::MouseUp;
using win32::testing::PressKey;
using win32::testing::PumpUntilIdle;

// A virtual key and its modifier flags; a case lists these in the order they are pressed.
struct Key {
    int vk;
    unsigned mods = 0;
};

void Press(const std::vector<Key>& keys)
{
    for (const Key& k : keys) PressKey(k.vk, 1, k.mods);
}

// Integer division rounds the centre down: left 10 and right 15 give 12.
POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class MenuKeys : public MenuTest {};

TEST_F(MenuKeys, ChoicesByKeyboard)
{
    // Example, the F10 row: F10 highlights Game and Right moves to Options. The first Down opens
    // Options on Show Next and two more reach Colors. Right opens Colors on Dithered, Down reaches
    // Solid, and Enter sends kSolid.
    struct Case {
        const char* what;
        std::vector<Key> keys;
        UINT command; // 0: the menu closes without a choice
    } cases[] = {
        {"Alt, Enter opens the first pop-up, Enter takes its first item",
         {{VK_MENU}, {VK_RETURN}, {VK_RETURN}},
         kNewGame},
        {"Alt+O, C, V: mnemonics down to the nested pop-up", {{'O', host::kAlt}, {'C'}, {'V'}}, kVga},
        {"F10, Right, Down, Down, Down, Right opens Colors, Down, Enter",
         {{VK_F10}, {VK_RIGHT}, {VK_DOWN}, {VK_DOWN}, {VK_DOWN}, {VK_RIGHT}, {VK_DOWN}, {VK_RETURN}},
         kSolid},
        {"Alt, Left wraps to the right-aligned Help", {{VK_MENU}, {VK_LEFT}, {VK_DOWN}, {VK_RETURN}}, kControls},
        {"Alt+H, A", {{'H', host::kAlt}, {'A'}}, kAbout},
        {"Up wraps to the last item, over the separator", {{'G', host::kAlt}, {VK_UP}, {VK_RETURN}}, kExit},
        {"Left closes only the nested pop-up",
         {{'O', host::kAlt}, {'C'}, {VK_LEFT}, {VK_DOWN}, {VK_RETURN}},
         kParameters},
        {"Right on a plain item opens the next pop-up", {{'G', host::kAlt}, {VK_RIGHT}, {VK_RETURN}}, kShowNext},
        {"Escape steps back to the bar, a second Escape leaves it", {{'G', host::kAlt}, {VK_ESCAPE}, {VK_ESCAPE}}, 0},
        {"Alt pressed again closes the menu", {{VK_MENU}, {VK_MENU}}, 0},
        {"F10 pressed again closes the menu", {{'O', host::kAlt}, {VK_F10}}, 0},
    };
    // All cases share one window, so each must close the menu fully (levels, pop-up windows and
    // capture) for the next case to start with the menu closed.
    for (const Case& c : cases) {
        messages.clear();
        Press(c.keys);
        PumpUntilIdle();
        std::vector<UINT> expected;
        if (c.command) expected.push_back(c.command);
        EXPECT_EQ(Commands(), expected) << c.what;
        EXPECT_EQ(OpenLevels(), 0u) << c.what;
        // "#32768" is the Win32 class name of pop-up menu windows; none may be left behind.
        EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr) << c.what;
        EXPECT_EQ(GetCapture(), nullptr) << c.what;
        EXPECT_EQ(Count(WM_KEYDOWN), 0) << c.what << ": keys of the menu reached the window";
    }
}

TEST_F(MenuKeys, APadOpensTheBarWithBackMovesWithTheDPadAndAnswersWithAAndB)
{
    using host::PadButton;
    struct Case {
        const char* what;
        std::vector<PadButton> buttons;
        UINT command;
    } cases[] = {
        {"Back, Right, Down, Down, Down, Right opens Colors, Down, A",
         {PadButton::Back, PadButton::Right, PadButton::Down, PadButton::Down, PadButton::Down, PadButton::Right,
          PadButton::Down, PadButton::A},
         kSolid},
        {"Back, A opens the first pop-up, A takes its first item",
         {PadButton::Back, PadButton::A, PadButton::A},
         kNewGame},
        {"B steps back to the bar, a second B leaves it",
         {PadButton::Back, PadButton::Down, PadButton::B, PadButton::B},
         0},
        {"Back again closes the menu", {PadButton::Back, PadButton::Back}, 0},
    };
    for (const Case& c : cases) {
        messages.clear();
        // One press at a time, each when the one before has been handled, as a player's.
        for (PadButton b : c.buttons)
            host().when_idle([this, b] {
                host().pad_down(b);
                host().pad_up(b);
            });
        while (host().idle_actions_left() > 0) win32::testing::PumpFor(10);
        PumpUntilIdle();
        std::vector<UINT> expected;
        if (c.command) expected.push_back(c.command);
        EXPECT_EQ(Commands(), expected) << c.what;
        EXPECT_EQ(OpenLevels(), 0u) << c.what;
        EXPECT_EQ(Count(WM_KEYDOWN), 0) << c.what << ": keys of the menu reached the window";
    }
    // Outside the menu A and B are the window's own keys again.
    messages.clear();
    // With no menu open, the A press reaches the window as exactly one WM_KEYDOWN, so the zero
    // counts above do not just mean the pad was ignored.
    host().pad_down(PadButton::A);
    host().pad_up(PadButton::A);
    PumpUntilIdle();
    EXPECT_EQ(Count(WM_KEYDOWN), 1);
}

TEST_F(MenuKeys, GreyedItemIsHighlightedButCannotBeChosen)
{
    std::vector<std::string> seen;
    // These keys go in now; the when_idle blocks below run in order, each after the keys before it
    // have been handled.
    PressKey('G', 1, host::kAlt);
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    host().when_idle([&] {
        auto open = win32::menus::CurrentlyOpen();
        EXPECT_EQ(open.levels.size(), 1u) << "Enter on the greyed item closed the menu";
        if (!open.levels.empty()) {
            // Hot index 1 is &Pause, reached by one Down from New Game.
            EXPECT_EQ(open.levels[0].hot, 1);
        }
        PressKey('P'); // its mnemonic does nothing either
    });
    host().when_idle([&] {
        EXPECT_EQ(OpenLevels(), 1u);
        // The first Escape returns to the bar, the second leaves it.
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
    });
    PumpUntilIdle();
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(OpenLevels(), 0u);
}

TEST_F(MenuKeys, TimersKeepTickingBehindAnOpenMenu)
{
    // A 100 ms timer over the roughly one second the menu stays open should tick about ten times;
    // expecting nine allows one tick of slack.
    SetTimer(main, 7, 100, nullptr);
    host::Millis opened = host().now_ms();
    PressKey('G', 1, host::kAlt);
    for (host::Millis at : {1000, 1001}) {
        host::Event down, up;
        down.type = host::EventType::KeyDown;
        down.key = VK_ESCAPE;
        up.type = host::EventType::KeyUp;
        up.key = VK_ESCAPE;
        // Both Escapes are timed events, so the menu stays open until the host clock reaches them:
        // the first steps back to the bar, and the second, a millisecond later, closes it.
        host().push_at(opened + at, down);
        host().push_at(opened + at, up);
    }
    PumpUntilIdle();
    EXPECT_GE(host().now_ms() - opened, 1000);
    EXPECT_GE(Count(WM_TIMER), 9) << "the menu's loop must dispatch the window's timer";
    EXPECT_EQ(OpenLevels(), 0u);
    KillTimer(main, 7);
}

TEST_F(MenuKeys, GreyedItemsAcceleratorDoesNothing)
{
    HACCEL accel = LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(129));
    ASSERT_TRUE(accel);
    // A message pump in the usual Win32 shape, with TranslateAcceleratorA first, so an accelerator
    // key is taken before it can become a WM_KEYDOWN.
    auto pump = [&] {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (TranslateAcceleratorA(main, accel, &m)) continue;
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    };
    PressKey(VK_PAUSE);
    pump();
    EXPECT_TRUE(Commands().empty()) << "&Pause is greyed";
    EXPECT_EQ(Count(WM_KEYDOWN), 0) << "the dropped accelerator's key is not passed on";

    EnableMenuItem(bar, kPause, MF_BYCOMMAND | MF_ENABLED);
    PressKey(VK_PAUSE);
    pump();
    ASSERT_EQ(Commands(), std::vector<UINT>{kPause});
    EXPECT_EQ(HIWORD(messages.back().wp), 1) << "accelerators say so in HIWORD";

    messages.clear();
    // Greying the item again must stop the accelerator once more.
    EnableMenuItem(bar, kPause, MF_BYCOMMAND | MF_GRAYED);
    PressKey(VK_PAUSE);
    pump();
    EXPECT_TRUE(Commands().empty());
    DestroyAcceleratorTable(accel);
}

class MenuMouse : public MenuTest {};

TEST_F(MenuMouse, ClickOpensAndAnItemIsChosen)
{
    POINT options = Centre(BarItem(1));
    // A click on a bar title opens that pop-up inside the menu loop; the when_idle blocks below
    // run from within it.
    Click(main, options.x, options.y);
    host().when_idle([&] {
        auto open = win32::menus::CurrentlyOpen();
        ASSERT_EQ(open.levels.size(), 1u);
        EXPECT_EQ(open.levels[0].menu, GetSubMenu(bar, 1));
        EXPECT_EQ(open.levels[0].hot, -1) << "a click opens the pop-up with nothing highlighted";
        POINT colors = PopupItem(0, 2);
        MouseMove(Popup(0), colors.x, colors.y); // resting on Colors opens its pop-up
    });
    host().when_idle([&] {
        ASSERT_EQ(OpenLevels(), 2u);
        POINT solid = PopupItem(1, 1);
        // Level 1 is Colors, and its item 1 is Solid.
        Click(Popup(1), solid.x, solid.y);
    });
    PumpUntilIdle();
    EXPECT_EQ(Commands(), std::vector<UINT>{kSolid});
    // The menu takes every click, so none of them reaches the window as a client click.
    EXPECT_EQ(Count(WM_LBUTTONDOWN), 0);
    // One WM_INITMENUPOPUP for Options and one for Colors, each sent as its pop-up opened.
    ASSERT_EQ(Count(WM_INITMENUPOPUP), 2);
}

TEST_F(MenuMouse, GreyedItemIgnoresClicksAndAClickOutsideClosesTheMenu)
{
    POINT game = Centre(BarItem(0));
    Click(main, game.x, game.y);
    host().when_idle([&] {
        POINT pause = PopupItem(0, 1);
        // Pause is greyed and item 2 is the separator, so neither click chooses anything or closes
        // the menu.
        Click(Popup(0), pause.x, pause.y);
        POINT separator = PopupItem(0, 2);
        Click(Popup(0), separator.x, separator.y);
    });
    host().when_idle([&] {
        EXPECT_EQ(OpenLevels(), 1u) << "clicks on a greyed item and a separator keep the menu open";
        Click(main, 200, 150); // the client area
    });
    PumpUntilIdle();
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(OpenLevels(), 0u);
    EXPECT_EQ(Count(WM_LBUTTONDOWN), 0) << "the click that closes the menu goes nowhere else";

    // The window has its mouse back.
    Click(main, 200, 150);
    PumpUntilIdle();
    EXPECT_EQ(Count(WM_LBUTTONDOWN), 1);
}

TEST_F(MenuMouse, DraggingAlongTheBarAndReleasingOnAnItem)
{
    POINT game = Centre(BarItem(0)), options = Centre(BarItem(1));
    MouseMove(main, game.x, game.y);
    // The button goes down on Game and stays down until the MouseUp on Sound, so the whole gesture
    // is one drag.
    MouseDown(main, game.x, game.y);
    host().when_idle([&] {
        EXPECT_EQ(win32::menus::CurrentlyOpen().levels.at(0).menu, GetSubMenu(bar, 0));
        MouseMove(main, options.x, options.y, 1);
    });
    host().when_idle([&] {
        auto open = win32::menus::CurrentlyOpen();
        ASSERT_EQ(open.levels.size(), 1u);
        EXPECT_EQ(open.levels[0].menu, GetSubMenu(bar, 1)) << "moving along the bar switches pop-ups";
        // bar_hot follows the pointer to Options, index 1.
        EXPECT_EQ(open.bar_hot, 1);
        POINT sound = PopupItem(0, 1);
        MouseMove(Popup(0), sound.x, sound.y, 1);
        // Releasing the button over Sound chooses it, with no separate click.
        MouseUp(Popup(0), sound.x, sound.y);
    });
    PumpUntilIdle();
    EXPECT_EQ(Commands(), std::vector<UINT>{kSound});
}

TEST_F(MenuMouse, ClickingTheOpenItemAgainClosesTheMenu)
{
    POINT help = Centre(BarItem(2));
    Click(main, help.x, help.y);
    host().when_idle([&] {
        EXPECT_EQ(OpenLevels(), 1u);
        Click(main, help.x, help.y);
    });
    PumpUntilIdle();
    EXPECT_EQ(OpenLevels(), 0u);
    EXPECT_TRUE(Commands().empty());
}

// gfx::Rect is built from the four edges in RECT's order.
gfx::Rect AsRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
// A window's frame in screen coordinates.
RECT OnScreen(HWND h)
{
    RECT r{};
    GetWindowRect(h, &r);
    return r;
}

// Where a window system that places menus itself (Wayland) is told they drop from, and the
// places it gives them instead.
TEST_F(MenuMouse, MenusTellWhereTheyDropFromAndFollowWhereTheyArePut)
{
    // The anchor that the host recorded for the pop-up's host window, checked before use below.
    auto anchor = [&](HWND popup) { return host().window(win32::testing::HostWindow(popup))->menu_anchor; };
    POINT options = Centre(BarItem(1));
    Click(main, options.x, options.y);
    host().when_idle([&] {
        POINT origin{0, 0};
        ClientToScreen(main, &origin);
        // BarItem gives client coordinates, so the client origin is added to get the title's
        // rectangle on the screen.
        RECT title = win32::menus::Offset(BarItem(1), origin.x, origin.y);
        auto a = anchor(Popup(0));
        ASSERT_TRUE(a);
        EXPECT_FALSE(a->beside);
        EXPECT_EQ(a->rect, AsRect(title));
        const RECT menu = OnScreen(Popup(0));
        // A bar pop-up drops below its title: the anchor's bottom-left plus offset is where the
        // pop-up's top-left lands.
        EXPECT_EQ((gfx::Point{a->rect.left + a->offset.x, a->rect.bottom + a->offset.y}),
                  (gfx::Point{menu.left, menu.top}));
        POINT colors = PopupItem(0, 2);
        MouseMove(Popup(0), colors.x, colors.y);
    });
    host().when_idle([&] {
        ASSERT_EQ(OpenLevels(), 2u);
        const RECT parent = OnScreen(Popup(0)), sub = OnScreen(Popup(1));
        auto* m = win32::menus::FindMenu(win32::menus::CurrentlyOpen().levels[0].menu);
        // The Colors row of Options on the screen, which the sub-menu's anchor must match.
        RECT item = win32::menus::Offset(win32::menus::LayoutPopup(*m).items[2], parent.left, parent.top);
        auto a = anchor(Popup(1));
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->beside);
        EXPECT_EQ(a->rect, AsRect(item));
        // A sub-menu opens beside its item: the anchor's top-right plus offset is where its
        // top-left lands.
        EXPECT_EQ((gfx::Point{a->rect.right + a->offset.x, a->rect.top + a->offset.y}),
                  (gfx::Point{sub.left, sub.top}));
        // The window system flips Colors to the other side of Options: its items are there now.
        host().window_moved(win32::testing::HostWindow(Popup(1)), {parent.left - (sub.right - sub.left), sub.top});
    });
    host().when_idle([&] {
        POINT solid = PopupItem(1, 1);
        // PopupItem is in the pop-up's client coordinates, so this click chooses Solid only if the
        // moved window's items moved with it.
        Click(Popup(1), solid.x, solid.y);
    });
    PumpUntilIdle();
    EXPECT_EQ(Commands(), std::vector<UINT>{kSolid});
}

TEST_F(MenuMouse, AMenuTheWindowSystemClosesEndsWithoutAChoice)
{
    POINT game = Centre(BarItem(0));
    Click(main, game.x, game.y);
    // The host closes the pop-up's window from outside the menu loop.
    host().when_idle([&] { host().window_event(host::EventType::Close, win32::testing::HostWindow(Popup(0))); });
    PumpUntilIdle();
    EXPECT_EQ(OpenLevels(), 0u);
    EXPECT_TRUE(Commands().empty());
    // Only the menu ends; the owner window stays shown.
    EXPECT_TRUE(IsWindowVisible(main));
}

// The screen as the windows show it: each top-level window's pixels at its place.
gfx::Surface Screen(const std::vector<HWND>& bottom_up)
{
    // A 560 by 400 surface filled with one background colour; windows are drawn in the given
    // order, so later ones cover earlier ones.
    gfx::Surface screen(560, 400, gfx::rgb(0, 128, 128));
    for (HWND h : bottom_up) {
        gfx::Surface pixels = win32::testing::Pixels(h, false);
        RECT r;
        GetWindowRect(h, &r);
        // Each pixel is shifted 60 left and 60 up, so a window at (100,100) is drawn at (40,40);
        // pixels falling outside the surface are dropped.
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                if (screen.bounds().contains({r.left + x - 60, r.top + y - 60}))
                    screen.set(r.left + x - 60, r.top + y - 60, pixels.at(x, y));
    }
    return screen;
}

gfx::Pixel Px(int colour)
{
    // COLORREF keeps red, green and blue in separate bytes; the macros pull them out for gfx::rgb.
    COLORREF c = GetSysColor(colour);
    return gfx::rgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

TEST_F(MenuMouse, BarAndOpenPopupsLookClassic)
{
    // A tick on Show Next and a greyed Sound give the tick and emboss checks below something to
    // find.
    CheckMenuItem(bar, kShowNext, MF_BYCOMMAND | MF_CHECKED);
    EnableMenuItem(bar, kSound, MF_BYCOMMAND | MF_GRAYED);
    PressKey('O', 1, host::kAlt);
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    PressKey(VK_RIGHT); // Colors open, Dithered highlighted
    host().when_idle([&] {
        auto open = win32::menus::CurrentlyOpen();
        ASSERT_EQ(open.levels.size(), 2u);
        gfx::Surface screen = Screen({main, Popup(0), Popup(1)});
        std::filesystem::create_directories(TEST_OUTPUT_DIR);
        // The composed screen is saved as a PNG for a person to look at; only the success of the
        // write is checked.
        EXPECT_TRUE(gfx::write_png(screen, std::string(TEST_OUTPUT_DIR) + "/menu_open.png"));

        // The open bar item is sunken: shadow on its top edge, highlight on its bottom edge.
        RECT options = BarItem(1);
        auto at = [&](HWND h, int x, int y) { return win32::testing::PixelAt(h, x, y); };
        EXPECT_EQ(at(main, options.left + 3, options.top), Px(COLOR_3DSHADOW));
        EXPECT_EQ(at(main, options.left + 3, options.bottom - 1), Px(COLOR_3DHILIGHT));

        // Show Next's row has a tick in the tick column; Sound's row none.
        auto dark_in = [&](HWND h, RECT r, gfx::Pixel colour) {
            int n = 0;
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x) n += at(h, x, y) == colour;
            return n;
        };
        auto* options_menu = win32::menus::FindMenu(open.levels[0].menu);
        auto layout = win32::menus::LayoutPopup(*options_menu);
        // The tick column is taken as the first 17 pixels of each row.
        RECT tick_cell0{layout.items[0].left, layout.items[0].top, layout.items[0].left + 17, layout.items[0].bottom};
        RECT tick_cell1{layout.items[1].left, layout.items[1].top, layout.items[1].left + 17, layout.items[1].bottom};
        // At least 15 pixels in the text colour count as a drawn tick; Sound's row must have none.
        EXPECT_GE(dark_in(Popup(0), tick_cell0, Px(COLOR_MENUTEXT)), 15);
        EXPECT_EQ(dark_in(Popup(0), tick_cell1, Px(COLOR_MENUTEXT)), 0);
        // Sound is greyed: embossed, light and shadow text but no text in the normal colour.
        RECT sound_text{layout.items[1].left + 17, layout.items[1].top, layout.items[1].right, layout.items[1].bottom};
        EXPECT_EQ(dark_in(Popup(0), sound_text, Px(COLOR_MENUTEXT)), 0);
        // More than four pixels each of shadow and highlight show the two-tone greyed text.
        EXPECT_GT(dark_in(Popup(0), sound_text, Px(COLOR_3DSHADOW)), 4);
        EXPECT_GT(dark_in(Popup(0), sound_text, Px(COLOR_3DHILIGHT)), 4);
        // Colors stays highlighted while its pop-up is open, and has its arrow.
        RECT colors = layout.items[2];
        EXPECT_EQ(at(Popup(0), colors.left + 2, colors.top + 2), Px(COLOR_HIGHLIGHT));
        RECT arrow{colors.right - 17, colors.top, colors.right, colors.bottom};
        // In the highlighted row, the arrow is drawn in the highlight text colour within the last
        // 17 pixels.
        EXPECT_GE(dark_in(Popup(0), arrow, Px(COLOR_HIGHLIGHTTEXT)), 16);
        // The nested pop-up sits right of Colors, its ticked first item highlighted.
        RECT outer, inner;
        GetWindowRect(Popup(0), &outer);
        GetWindowRect(Popup(1), &inner);
        // The nested window's left edge is 3 pixels inside the parent's right edge, and its top is
        // 3 above where the Colors row starts.
        EXPECT_EQ(inner.left, outer.right - 3);
        EXPECT_EQ(inner.top, outer.top + colors.top - 3);
        auto* colors_menu = win32::menus::FindMenu(open.levels[1].menu);
        RECT dithered = win32::menus::LayoutPopup(*colors_menu).items[0];
        RECT tick{dithered.left, dithered.top, dithered.left + 17, dithered.bottom};
        // Dithered is both ticked and highlighted, so its tick is drawn in the highlight text
        // colour.
        EXPECT_GE(dark_in(Popup(1), tick, Px(COLOR_HIGHLIGHTTEXT)), 15);
        EXPECT_EQ(at(Popup(1), dithered.right - 2, dithered.top + 2), Px(COLOR_HIGHLIGHT));
        // These Escapes close Colors, then Options, then leave the bar.
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
    });
    PumpUntilIdle();
    EXPECT_EQ(OpenLevels(), 0u);
    EXPECT_TRUE(Commands().empty());
}

} // namespace

namespace {

using namespace menutest;
using win32::testing::PressKey;
using win32::testing::PumpUntilIdle;

class PopupMenus : public MenuTest {};

TEST_F(PopupMenus, TrackedAtAPointWithTheKeyboard)
{
    // Colors is tracked on its own here, not opened from the bar.
    HMENU colors = GetSubMenu(GetSubMenu(bar, 1), 2);
    // Case 1 traced: the pop-up opens with nothing highlighted, so the first Down reaches
    // Dithered, the second reaches Solid, and Enter returns kSolid because of TPM_RETURNCMD. In
    // case 3, Up wraps from nothing to the last item, VGA.
    struct Case {
        std::vector<int> keys;
        UINT flags;
        BOOL result;
        std::vector<UINT> posted;
    } cases[] = {
        {{VK_DOWN, VK_DOWN, VK_RETURN}, TPM_RETURNCMD, BOOL(kSolid), {}},
        {{VK_ESCAPE}, TPM_RETURNCMD, 0, {}},
        {{VK_UP, VK_RETURN}, 0, TRUE, {kVga}}, // without TPM_RETURNCMD the choice is posted
    };
    for (const Case& c : cases) {
        messages.clear();
        // TrackPopupMenu does not return until the menu closes, so the keys are queued to run
        // inside its loop.
        host().when_idle([&c] {
            RECT r;
            EXPECT_EQ(GetWindowRect(win32::menus::CurrentlyOpen().levels.at(0).window, &r), TRUE);
            // The pop-up's top-left is exactly the point passed to TrackPopupMenu.
            EXPECT_EQ(r.left, 300);
            EXPECT_EQ(r.top, 200);
            for (int k : c.keys) PressKey(k);
        });
        EXPECT_EQ(TrackPopupMenu(colors, c.flags, 300, 200, 0, main, nullptr), c.result);
        PumpUntilIdle();
        // Only the case without TPM_RETURNCMD posts a WM_COMMAND.
        EXPECT_EQ(Commands(), c.posted);
        EXPECT_EQ(OpenLevels(), 0u);
    }
}

TEST_F(PopupMenus, AGreyedPopupInTheBarDoesNotOpen)
{
    // Game is greyed by position, since a pop-up item has no command to find it by.
    EnableMenuItem(bar, 0, MF_BYPOSITION | MF_GRAYED);
    PressKey('G', 1, host::kAlt);
    host().when_idle([] {
        auto open = win32::menus::CurrentlyOpen();
        // Alt+G still highlights Game on the bar, but no pop-up level opens.
        EXPECT_EQ(open.bar_hot, 0);
        EXPECT_TRUE(open.levels.empty());
        PressKey(VK_RIGHT); // the next one opens as usual
    });
    host().when_idle([] {
        EXPECT_EQ(OpenLevels(), 1u);
        // One Escape closes Options, and the second leaves the bar.
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
    });
    PumpUntilIdle();
    EXPECT_TRUE(Commands().empty());
}

} // namespace
