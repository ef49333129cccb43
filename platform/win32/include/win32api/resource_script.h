#pragma once
// A program's resources, written once in the manner of a resource script and compiled in.
//
//   #include <windows.h>
//   #include "win32api/resource_script.h"
//   namespace rc = win32::rc;
//
//   const rc::Script& ProgramResources() {
//       static const rc::Script script = {
//           rc::MENU(101, {
//               rc::POPUP("&Game", {
//                   rc::MENUITEM("&New Game", 40006),
//                   rc::MENUITEM("&Pause", 40015, MF_GRAYED),
//                   rc::MENUITEM_SEPARATOR(),
//                   rc::MENUITEM("&Exit", 40004),
//               }),
//               rc::POPUP("&Help", {rc::MENUITEM("&About", 40005)}, MF_HELP),
//           }),
//           rc::ACCELERATORS(129, {{VK_PAUSE, 40015, FVIRTKEY | FNOINVERT}}),
//           rc::DIALOG(127, 0, 0, 127, 61)
//               .STYLE(DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU)
//               .CAPTION("Game over")
//               .FONT(8, "MS Sans Serif")
//               .CONTROLS({
//                   rc::EDITTEXT(1037, 5, 30, 120, 12, ES_AUTOHSCROLL),
//                   rc::DEFPUSHBUTTON("OK", IDOK, 85, 45, 40, 15),
//                   rc::LTEXT("Good score!", -1, 5, 5, 45, 10),
//               }),
//           rc::BITMAP(113, MakeTitlePicture),       // gfx::Surface MakeTitlePicture()
//           rc::ICON(115, {rc::ICONIMAGE(32, 32, kIcon32, kIcon32Alpha),
//                          rc::ICONIMAGE(16, 16, kIcon16, kIcon16Alpha)}),
//           rc::RESOURCE("WAVE", 126, kDropSound),   // raw bytes
//       };
//       return script;
//   }
//   ... rc::RegisterResources(ProgramResources());   // once, before the first Load/Find call
//
// The statements add what a resource compiler adds: every control gets WS_CHILD | WS_VISIBLE
// and its statement's default styles (LTEXT: SS_LEFT | WS_GROUP; PUSHBUTTON: WS_TABSTOP; ...),
// to which the styles given are added; CAPTION adds WS_CAPTION and FONT adds DS_SETFONT.
//
// For the layer (menus, dialogs): the templates below are plain data to walk; find them
// with the lookups of win32/resources/lookup.h or through FindResourceA/LockResource.
#include "win32api/base.h"
#include "win32api/resources.h"
#include "gfx/surface.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace win32::rc {

// Style bits the statements add, with the platform's values (the same as in win32api/user.h).
namespace bits {
constexpr DWORD kChild = 0x40000000, kVisible = 0x10000000, kPopup = 0x80000000, kBorder = 0x00800000,
                kCaption = 0x00C00000, kSysMenu = 0x00080000, kGroup = 0x00020000, kTabStop = 0x00010000;
constexpr DWORD kSetFont = 0x40;
constexpr DWORD kStaticLeft = 0, kStaticCenter = 1, kStaticRight = 2;
constexpr DWORD kPushButton = 0, kDefPushButton = 1, kAutoCheckBox = 3, kGroupBox = 7;
constexpr DWORD kEditLeft = 0, kScrollHorizontal = 0;
constexpr UINT kMenuPopup = 0x0010, kMenuSeparator = 0x0800;
} // namespace bits

// A resource name or type: a number (101, RT_MENU, MAKEINTRESOURCEA(126), "#126") or a string.
class Name {
public:
    Name() = default;
    Name(int number) : number_(WORD(number)), is_number_(true) {}
    Name(const char* text);
    Name(std::string text) : Name(text.c_str()) {}

    bool empty() const { return !is_number_ && text_.empty(); }
    bool is_number() const { return is_number_; }
    WORD number() const { return number_; }
    const std::string& text() const { return text_; }
    // What a Win32 call takes for it: MAKEINTRESOURCEA(number) or the text.
    LPCSTR param() const { return is_number_ ? MAKEINTRESOURCEA(number_) : text_.c_str(); }
    // As FindResourceA compares: numbers by value ("#126" too), strings without ASCII case.
    bool matches(LPCSTR name) const;

private:
    std::string text_;
    WORD number_ = 0;
    bool is_number_ = false;
};

// ---- MENU ---------------------------------------------------------------------------------

struct MenuItem {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Command;
    std::string text;            // with '&' before the mnemonic
    UINT id = 0;                 // the command (Kind::Command)
    UINT options = 0;            // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_HELP, MF_MENUBREAK, ...
    std::vector<MenuItem> items; // Kind::Popup

    // The options with MF_POPUP or MF_SEPARATOR added, as AppendMenuA takes them.
    UINT flags() const;
};

struct MenuTemplate {
    std::vector<MenuItem> items; // the menu bar's popups and items, left to right
};

MenuItem MENUITEM(std::string text, UINT id, UINT options = 0);
MenuItem MENUITEM_SEPARATOR();
MenuItem POPUP(std::string text, std::vector<MenuItem> items, UINT options = 0);

// ---- ACCELERATORS -------------------------------------------------------------------------

struct Accelerator {
    WORD key; // a virtual key with FVIRTKEY, else a character code
    WORD cmd;
    BYTE flags; // FVIRTKEY, FNOINVERT, FSHIFT, FCONTROL, FALT
};

struct AcceleratorTable {
    std::vector<Accelerator> entries;
};

// ---- DIALOG -------------------------------------------------------------------------------

struct DialogControl {
    std::string class_name; // "button", "static", "edit", "scrollbar", or any class ("SysListView32")
    Name text;              // the caption; for an SS_BITMAP or SS_ICON static, the image's resource
    int id = -1;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    DWORD style = 0;                  // complete, WS_CHILD | WS_VISIBLE included
    DWORD ex_style = 0;
};

struct DialogTemplate {
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    DWORD style = 0;                  // complete: DS_SETFONT is set when there is a font
    DWORD ex_style = 0;
    std::string caption;
    int point_size = 0; // the font, with DS_SETFONT
    std::string face;
    Name menu;                           // none when empty
    std::vector<DialogControl> controls; // in template order: creation, z and tab order
};

DialogControl LTEXT(Name text, int id, int x, int y, int cx, int cy, DWORD style = 0, DWORD ex_style = 0);
DialogControl RTEXT(Name text, int id, int x, int y, int cx, int cy, DWORD style = 0, DWORD ex_style = 0);
DialogControl CTEXT(Name text, int id, int x, int y, int cx, int cy, DWORD style = 0, DWORD ex_style = 0);
DialogControl PUSHBUTTON(Name text, int id, int x, int y, int cx, int cy, DWORD style = 0, DWORD ex_style = 0);
DialogControl DEFPUSHBUTTON(Name text, int id, int x, int y, int cx, int cy, DWORD style = 0, DWORD ex_style = 0);
DialogControl GROUPBOX(Name text, int id, int x, int y, int cx, int cy, DWORD style = 0, DWORD ex_style = 0);
DialogControl AUTOCHECKBOX(Name text, int id, int x, int y, int cx, int cy, DWORD style = 0, DWORD ex_style = 0);
DialogControl EDITTEXT(int id, int x, int y, int cx, int cy, DWORD style = 0, DWORD ex_style = 0);
DialogControl SCROLLBAR(int id, int x, int y, int cx, int cy, DWORD style = 0, DWORD ex_style = 0);
DialogControl CONTROL(Name text, int id, std::string class_name, DWORD style, int x, int y, int cx, int cy,
                      DWORD ex_style = 0);

// ---- BITMAP and ICON ----------------------------------------------------------------------

struct BitmapSource {
    std::function<gfx::Surface()> make; // called once, at the first use
    // The same picture drawn at twice the size, for screens of two device pixels per
    // pixel; empty when there is none (the picture is then enlarged).
    std::function<gfx::Surface()> make_double;
};

// One picture of an icon. alpha has one byte per pixel (255 opaque), or is empty for an opaque one.
struct IconImage {
    gfx::Surface color;
    std::vector<std::uint8_t> alpha;
    std::uint8_t alpha_at(int x, int y) const
    {
        return alpha.empty() ? 255 : alpha[std::size_t(y) * std::size_t(color.width()) + std::size_t(x)];
    }
};

struct IconSource {
    std::function<std::vector<IconImage>()> make; // its sizes (32 x 32, 16 x 16, ...), called once
};

// ---- The script ---------------------------------------------------------------------------

struct Resource {
    Name type;
    Name name;
    std::variant<MenuTemplate, AcceleratorTable, DialogTemplate, BitmapSource, IconSource, std::vector<std::uint8_t>>
        content;
};

using Script = std::vector<Resource>;

Resource MENU(Name id, std::vector<MenuItem> items);
Resource ACCELERATORS(Name id, std::vector<Accelerator> entries);
Resource BITMAP(Name id, std::function<gfx::Surface()> make);
// 0x00RRGGBB pixels, rows from the top, that stay where they are for the whole program
// (generated pictures): the bitmap shows them from there.
Resource BITMAP(Name id, int width, int height, std::span<const std::uint32_t> pixels);
// With the picture drawn at twice the size too (2 width x 2 height pixels). Those pixels are
// read when a dense screen first asks for them: they must last as long as the program
// (generated art does).
Resource BITMAP(Name id, int width, int height, std::span<const std::uint32_t> pixels,
                std::span<const std::uint32_t> double_pixels);
Resource ICON(Name id, std::function<std::vector<IconImage>()> make);
Resource ICON(Name id, std::vector<IconImage> images);
// One picture of an icon: 0x00RRGGBB pixels and one alpha byte per pixel (none: opaque), rows from the top.
IconImage ICONIMAGE(int width, int height, std::span<const std::uint32_t> pixels,
                    std::span<const std::uint8_t> alpha = {});
// A square icon of 0xAARRGGBB pixels, rows from the top.
Resource ICON(Name id, int size, std::span<const std::uint32_t> argb);
Resource RESOURCE(Name type, Name id, std::span<const std::uint8_t> bytes);

// DIALOG id x, y, cx, cy  STYLE ...  CAPTION "..."  FONT n, "face"  BEGIN controls END.
class DIALOG {
public:
    DIALOG(Name id, int x, int y, int cx, int cy);
    DIALOG&& STYLE(DWORD style) &&;
    DIALOG&& EXSTYLE(DWORD ex_style) &&;
    DIALOG&& CAPTION(std::string caption) &&;
    DIALOG&& FONT(int point_size, std::string face) &&;
    DIALOG&& MENU(Name menu) &&;
    DIALOG&& CONTROLS(std::vector<DialogControl> controls) &&;
    operator Resource() &&;

private:
    Name id_;
    DialogTemplate t_;
    bool styled_ = false;
};

// Makes the script's resources available to FindResourceA and the Load calls. Later
// registrations of the same type and name take precedence; nothing is ever removed.
void RegisterResources(Script script);

// Registers at static initialisation. Only where its object file is surely linked
// (with the program's own sources, not alone in a static library).
struct Registration {
    explicit Registration(Script script) { RegisterResources(std::move(script)); }
};

} // namespace win32::rc
