// The resource script of the game: menu 101, accelerator table 129, dialogs 107, 108,
// 121, 127 and 128, bitmaps 113 and 123, icon 115 and the sound 126.
#include "resources/resources.h"

#include "glint_art.h"
#include "resources/resource_ids.h"

#include <windows.h>
#include "win32api/resource_script.h"

#include <span>
#include <vector>

namespace {

namespace rc = win32::rc;

// The style every dialog of the game shares.
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// A picture shown centred at its own size, not taking any input.
constexpr DWORD kPictureStyle = SS_BITMAP | SS_CENTERIMAGE | SS_REALSIZEIMAGE | WS_DISABLED;
// The key caps of "Control keys": pressed, each waits for the key of its action.
constexpr DWORD kKeyCap = 0;

// A view of width × height 32-bit pixels, the product taken in size_t so it cannot overflow int; a
// 32 by 32 image gives 1024 entries.
std::span<const std::uint32_t> PixelsOf(const glint_art::ArtImage& image)
{
    return {image.pixels, std::size_t(image.width) * std::size_t(image.height)};
}

std::span<const std::uint8_t> AlphaOf(const glint_art::ArtImage& image)
{
    // An image without an alpha mask gives an empty span; otherwise there is one byte per pixel.
    if (!image.alpha) return {};
    return {image.alpha, std::size_t(image.width) * std::size_t(image.height)};
}

// The rows of "Statistics": what each counts, the mode in play's figure and all modes'.
std::vector<rc::DialogControl> StatisticsControls()
{
    // The first seven labels sit under the two column headings, the last five under the Last game
    // title; the array is sized by kStatisticsRows, so a row added there without a label leaves a
    // null pointer here.
    static constexpr const char* kRows[kStatisticsRows] = {
        "Games played",   "Time played",     "Columns dropped", "Groups removed", "Longest cascade",
        "Best score",     "Average score",   "Score",           "Time",           "Columns dropped",
        "Groups removed", "Longest cascade",
    };
    // OK first: it has the keyboard when the box opens, so Enter closes it.
    std::vector<rc::DialogControl> controls{
        rc::DEFPUSHBUTTON("OK", IDOK, 155, 162, 50, 14),
        rc::RTEXT("", IDC_STATS_MODE, 90, 5, 55, 10),
        rc::RTEXT("All modes", -1, 150, 5, 55, 10),
        rc::LTEXT("Last game", -1, 5, 90, 80, 10),
    };
    // Each row adds a label and two value fields whose ids are a first id plus the row: 1061 to
    // 1072 for the mode in play, 1081 to 1092 for all modes, so the two ranges would meet only
    // past 20 rows.
    for (int row = 0; row < kStatisticsRows; ++row) {
        // Row 0 lies at 18 and row 6 at 78; row 7 jumps to 18 + 70 + 14 = 102, leaving room for
        // the Last game title at 90, and row 11 at 142 ends above the buttons at 162.
        const int y = 18 + row * 10 + (row >= 7 ? 14 : 0); // the last game's rows below their title
        // The last game's labels are indented from x 5 to x 12 under their title.
        controls.push_back(rc::LTEXT(kRows[row], -1, row >= 7 ? 12 : 5, y, 80, 10));
        // Values are right-aligned in the same columns as the two headings, x 90 and x 150, 55
        // wide.
        controls.push_back(rc::RTEXT("", IDC_STATS_FIRST_MODE + row, 90, y, 55, 10));
        controls.push_back(rc::RTEXT("", IDC_STATS_FIRST_ALL + row, 150, y, 55, 10));
    }
    // Reset sits at the bottom left, level with OK.
    controls.push_back(rc::PUSHBUTTON("&Reset...", IDC_STATS_RESET, 5, 162, 50, 14));
    return controls;
}

// Builds the whole resource description as one value for RegisterResources. In the menu, Pause
// starts greyed and Dithered checked, and MF_HELP puts Help at the right. The accelerator table
// maps only VK_PAUSE to IDM_PAUSE; ApplyControlKeys makes no table of its own while the Pause key
// is still VK_PAUSE and leans on this one. Each bitmap carries its pixels and a second _x2 pixel
// set. The icon holds two images with their alpha, the 32 one first. The sound goes in as raw
// bytes under the WAVE type.
rc::Script GameScript()
{
    using glint_art::about_bitmap_113;
    using glint_art::about_bitmap_113_x2;
    using glint_art::icon_115_16;
    using glint_art::icon_115_32;
    using glint_art::pause_bitmap_123;
    using glint_art::pause_bitmap_123_x2;

    // The script reads as the resource it makes.
    // clang-format off
    return {
        rc::MENU(IDR_MAINMENU, {
            rc::POPUP("&Game", {
                rc::MENUITEM("&New Game", IDM_NEWGAME),
                rc::MENUITEM("&Pause", IDM_PAUSE, MF_GRAYED),
                rc::MENUITEM("S&tatistics...", IDM_STATISTICS),
                rc::MENUITEM_SEPARATOR(),
                rc::MENUITEM("&Exit", IDM_EXIT),
            }),
            rc::POPUP("&Options", {
                rc::MENUITEM("Show &Next", IDM_SHOWNEXT),
                rc::MENUITEM("&Sound", IDM_SOUND),
                rc::POPUP("&Colors", {
                    rc::MENUITEM("&Dithered", IDM_DITHERED, MF_CHECKED),
                    rc::MENUITEM("&Solid", IDM_SOLID),
                    rc::MENUITEM("&VGA", IDM_VGA),
                }),
                rc::MENUITEM("&Game parameters", IDM_PARAMETERS),
                rc::MENUITEM("Symbols on blocks", IDM_SYMBOLS),
            }),
            rc::POPUP("&Help", {
                rc::MENUITEM("Controls", IDM_CONTROLS),
                rc::MENUITEM_SEPARATOR(),
                rc::MENUITEM("&About", IDM_ABOUT),
            }, MF_HELP),
        }),

        rc::ACCELERATORS(IDR_ACCELERATORS, {
            {VK_PAUSE, IDM_PAUSE, FVIRTKEY | FNOINVERT},
        }),

        rc::DIALOG(IDD_SETTINGS, 0, 0, 222, 116)
            .STYLE(kDialogStyle)
            .CAPTION("Game Settings")
            .FONT(8, "MS Sans Serif")
            .CONTROLS({
                rc::GROUPBOX("Field", -1, 5, 5, 105, 50),
                rc::LTEXT("Height", -1, 15, 20, 25, 10, WS_TABSTOP),
                rc::RTEXT("##", IDC_HEIGHT_LABEL, 50, 20, 10, 10, WS_TABSTOP),
                rc::SCROLLBAR(IDC_HEIGHT_BAR, 65, 20, 40, 10, SBS_HORZ | WS_TABSTOP),
                rc::LTEXT("Width", -1, 15, 35, 25, 10, WS_TABSTOP),
                rc::RTEXT("##", IDC_WIDTH_LABEL, 50, 35, 10, 10, WS_TABSTOP),
                rc::SCROLLBAR(IDC_WIDTH_BAR, 65, 35, 40, 10, SBS_HORZ | WS_TABSTOP),
                rc::GROUPBOX("Block", -1, 5, 60, 105, 50),
                rc::LTEXT("Weight", -1, 15, 75, 25, 10, WS_TABSTOP),
                rc::RTEXT("##", IDC_WEIGHT_LABEL, 50, 75, 10, 10, WS_TABSTOP),
                rc::SCROLLBAR(IDC_WEIGHT_BAR, 65, 75, 40, 10, SBS_HORZ | WS_TABSTOP),
                rc::LTEXT("Colors", -1, 15, 90, 25, 9, WS_TABSTOP),
                rc::RTEXT("##", IDC_COLORS_LABEL, 50, 90, 10, 10, WS_TABSTOP),
                rc::SCROLLBAR(IDC_COLORS_BAR, 65, 90, 40, 10, SBS_HORZ | WS_TABSTOP),
                rc::LTEXT("Critical mass", -1, 120, 10, 40, 10, WS_TABSTOP),
                rc::RTEXT("##", IDC_MASS_LABEL, 165, 10, 10, 10, WS_TABSTOP),
                rc::SCROLLBAR(IDC_MASS_BAR, 180, 10, 40, 10, SBS_HORZ | WS_TABSTOP),
                rc::AUTOCHECKBOX("Show Next", IDC_SHOWNEXT, 120, 30, 50, 15),
                rc::AUTOCHECKBOX("Sound", IDC_SOUND, 120, 45, 35, 15),
                rc::DEFPUSHBUTTON("OK", IDOK, 120, 95, 50, 14),
                rc::PUSHBUTTON("Cancel", IDCANCEL, 170, 95, 50, 14),
                rc::PUSHBUTTON("Classic Game", IDC_CLASSIC, 170, 70, 50, 15, 0, WS_EX_STATICEDGE),
                rc::PUSHBUTTON("Save Defaults", IDC_SAVEDEFAULTS, 170, 55, 50, 15, 0, WS_EX_STATICEDGE),
                rc::PUSHBUTTON("Clear Scores", IDC_CLEARSCORES, 120, 70, 50, 15, 0, WS_EX_STATICEDGE),
            }),

        rc::DIALOG(IDD_ABOUT, 0, 0, 133, 122)
            .STYLE(kDialogStyle | WS_VISIBLE)
            .CAPTION("About")
            .FONT(8, "MS Sans Serif")
            .CONTROLS({
                rc::CONTROL(IDB_ABOUT, IDC_ABOUT_PICTURE, "Static", kPictureStyle, 0, 0, 133, 123),
            }),

        rc::DIALOG(IDD_PAUSE, 0, 0, 107, 50)
            .STYLE(kDialogStyle)
            .CAPTION("Prism Stacks")
            .FONT(8, "MS Sans Serif")
            .CONTROLS({
                rc::CONTROL(IDB_PAUSE, -1, "Static", kPictureStyle, 0, 0, 107, 49),
            }),

        rc::DIALOG(IDD_NAME, 0, 0, 127, 61)
            .STYLE(kDialogStyle)
            .CAPTION("Game over")
            .FONT(8, "MS Sans Serif")
            .CONTROLS({
                rc::EDITTEXT(IDC_PLAYER_NAME, 5, 30, 120, 12, ES_AUTOHSCROLL),
                rc::DEFPUSHBUTTON("OK", IDOK, 85, 45, 40, 15),
                rc::LTEXT("Good score!", -1, 5, 5, 45, 10),
                rc::LTEXT("Enter your name:", -1, 5, 20, 100, 8),
            }),

        rc::DIALOG(IDD_CONTROLS, 0, 0, 150, 152)
            .STYLE(kDialogStyle)
            .CAPTION("Control keys")
            .FONT(8, "System")
            .CONTROLS({
                rc::DEFPUSHBUTTON("OK", IDOK, 110, 133, 35, 14),
                rc::LTEXT("Move block", -1, 70, 5, 40, 15, SS_CENTERIMAGE),
                rc::LTEXT("Shift colors", -1, 70, 20, 40, 15, SS_CENTERIMAGE),
                rc::LTEXT("Swap marginal colors", -1, 40, 35, 75, 15, SS_CENTERIMAGE),
                rc::LTEXT("Drop block", -1, 40, 50, 45, 15, SS_CENTERIMAGE),
                rc::LTEXT("Pause game", -1, 40, 65, 45, 15, SS_CENTERIMAGE),
                rc::PUSHBUTTON("Up", IDC_KEY_UP, 5, 20, 30, 15, kKeyCap | WS_GROUP, WS_EX_CLIENTEDGE),
                rc::PUSHBUTTON("Down", IDC_KEY_DOWN, 35, 20, 30, 15, kKeyCap, WS_EX_CLIENTEDGE),
                rc::PUSHBUTTON("Left", IDC_KEY_LEFT, 5, 5, 30, 15, kKeyCap, WS_EX_CLIENTEDGE),
                rc::PUSHBUTTON("Right", IDC_KEY_RIGHT, 35, 5, 30, 15, kKeyCap, WS_EX_CLIENTEDGE),
                rc::PUSHBUTTON("Enter", IDC_KEY_ENTER, 5, 35, 30, 15, kKeyCap, WS_EX_CLIENTEDGE),
                rc::PUSHBUTTON("Space", IDC_KEY_SPACE, 5, 50, 30, 15, kKeyCap, WS_EX_CLIENTEDGE),
                rc::PUSHBUTTON("Pause", IDC_KEY_PAUSE, 5, 65, 30, 15, kKeyCap, WS_EX_CLIENTEDGE),
                rc::AUTOCHECKBOX("Held keys repeat as the desktop's", IDC_REPEAT_DESKTOP, 5, 85, 140, 12, WS_GROUP),
                rc::LTEXT("First repeat after", -1, 5, 101, 65, 12, SS_CENTERIMAGE),
                rc::EDITTEXT(IDC_REPEAT_DELAY, 75, 100, 30, 12, ES_NUMBER | WS_GROUP),
                rc::LTEXT("ms", -1, 108, 101, 15, 12, SS_CENTERIMAGE),
                rc::LTEXT("then every", -1, 5, 116, 65, 12, SS_CENTERIMAGE),
                rc::EDITTEXT(IDC_REPEAT_INTERVAL, 75, 115, 30, 12, ES_NUMBER | WS_GROUP),
                rc::LTEXT("ms", -1, 108, 116, 15, 12, SS_CENTERIMAGE),
                rc::PUSHBUTTON("Defaults", IDC_KEYS_DEFAULTS, 5, 133, 40, 14, WS_GROUP),
                rc::PUSHBUTTON("Cancel", IDCANCEL, 70, 133, 35, 14, WS_GROUP),
            }),

        rc::DIALOG(IDD_STATISTICS, 0, 0, 210, 181)
            .STYLE(kDialogStyle)
            .CAPTION("Statistics")
            .FONT(8, "MS Sans Serif")
            .CONTROLS(StatisticsControls()),

        rc::BITMAP(IDB_ABOUT, about_bitmap_113.width, about_bitmap_113.height, PixelsOf(about_bitmap_113),
                   PixelsOf(about_bitmap_113_x2)),
        rc::BITMAP(IDB_PAUSE, pause_bitmap_123.width, pause_bitmap_123.height, PixelsOf(pause_bitmap_123),
                   PixelsOf(pause_bitmap_123_x2)),
        rc::ICON(IDI_GAME, {
            rc::ICONIMAGE(icon_115_32.width, icon_115_32.height, PixelsOf(icon_115_32), AlphaOf(icon_115_32)),
            rc::ICONIMAGE(icon_115_16.width, icon_115_16.height, PixelsOf(icon_115_16), AlphaOf(icon_115_16)),
        }),
        rc::RESOURCE(kWaveType, IDR_WAVE, std::span<const std::uint8_t>(glint_art::wave_126, glint_art::wave_126_size)),
    };
    // clang-format on
}

} // namespace

// However often it is called, the game's script reaches the resource layer once per process.
void RegisterGameResources()
{
    // The function-local static runs its lambda only on the first call, and the language makes
    // that one-time start safe across threads; if RegisterResources throws, the static stays unset
    // and the next call tries again.
    static const bool registered = [] {
        // GameScript is built here, so its controls and spans are made only on that first call.
        rc::RegisterResources(GameScript());
        // The value serves only to initialise the static.
        return true;
    }();
    (void)registered;
}
