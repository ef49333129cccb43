#pragma once
// Form definitions: what a form and its controls look like and hold before the program
// touches them, as plain data. A program lists each form as one FormDef, its controls in
// order from back to front, and the runtime builds the form from it (forms/form.h).
//
// The structs are aggregates meant for designated initializers; fields must be given in
// the order they are declared here. Places are in the form's own unit (ScaleMode);
// a form's own position and size are in twips.
//
//   forms::FormDef{
//       .name = "demo",
//       .caption = "Demo",
//       .scale_mode = forms::ScaleMode::Pixels,
//       .client_width = 320, .client_height = 200,
//       .controls = {
//           forms::LabelDef{.name = "title", .place = {8, 8, 200, 20}, .caption = "Hello"},
//           forms::TextBoxDef{.name = "entry", .index = 1, .place = {8, 40, 100, 24}},
//       },
//   };
#include "forms/color.h"
#include "forms/font.h"
#include "forms/picture.h"
#include "forms/units.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace forms {

// The index of a control that is not an element of a control array.
inline constexpr int kNoIndex = -1;

enum class BorderStyle { None, FixedSingle, FixedDialog };
enum class Alignment { Left, Right, Center };
enum class WindowState { Normal, Minimized };

// Left, top, width and height in the form's unit.
struct Place {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

// A key with Ctrl (and optionally Shift): the shortcut of a menu item.
struct Shortcut {
    int key = 0; // virtual-key code: 'A' to 'Z', '0' to '9', VK_F1, ...
    bool shift = false;
    explicit operator bool() const { return key != 0; }
};
inline constexpr Shortcut ctrl(char letter) { return Shortcut{letter >= 'a' && letter <= 'z' ? letter - 32 : letter}; }

// A text drawn by the form itself, over what lies behind it.
struct LabelDef {
    std::string name{};
    int index = kNoIndex;
    Place place{};
    std::string caption{};
    Alignment alignment = Alignment::Left;
    bool word_wrap = true; // break lines at blanks; false: one line, cut off
    Color fore_color = Color::button_text();
    Color back_color = Color::button_face();
    bool transparent = false;   // no background: what lies behind shows through
    bool border = false;        // a one-pixel black frame inside the place
    std::optional<Font> font{}; // the form's font when not given
    bool visible = true;
    bool enabled = true;
};

// A single-line text box.
struct TextBoxDef {
    std::string name{};
    int index = kNoIndex;
    Place place{};
    std::string text{};
    int max_length = 0; // characters; 0: no limit
    Alignment alignment = Alignment::Left;
    Color fore_color = Color::window_text();
    Color back_color = Color::window();
    std::optional<Font> font{};
    bool visible = true;
    bool enabled = true;
};

// A push button with a caption; it takes the focus, Space and Enter press it.
struct CommandButtonDef {
    std::string name{};
    int index = kNoIndex;
    Place place{};
    std::string caption{};
    std::optional<Font> font{};
    bool visible = true;
    bool enabled = true;
};

// A button drawn from pictures, one per state, each unscaled and centred on the button.
// It never takes the keyboard focus: it answers the mouse only.
struct PictureButtonDef {
    std::string name{};
    int index = kNoIndex;
    Place place{};
    Picture picture{};          // normal
    Picture disabled_picture{}; // the normal one when not given
    Picture pressed_picture{};  // the normal one when not given
    std::string tooltip{};      // shown while the pointer rests on the button
    bool visible = true;
    bool enabled = true;
};

// A straight line drawn by the form, from (x1, y1) to (x2, y2).
struct LineDef {
    std::string name{};
    int index = kNoIndex;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int border_width = 1; // pixels
    Color border_color = Color::window_text();
    bool visible = true;
};

// A vertical scroll bar; its value runs from min (top) to max (bottom).
struct VScrollBarDef {
    std::string name{};
    int index = kNoIndex;
    Place place{};
    int min = 0, max = 32767;
    int small_change = 1, large_change = 1;
    int value = 0;
    bool visible = true;
    bool enabled = true;
};

// Ticks every `interval` milliseconds while enabled; 0 stops it.
struct TimerDef {
    std::string name{};
    int index = kNoIndex;
    int interval = 0;
    bool enabled = true;
};

using ControlDef =
    std::variant<LabelDef, TextBoxDef, CommandButtonDef, PictureButtonDef, LineDef, VScrollBarDef, TimerDef>;

struct MenuItemDef {
    std::string name{};
    std::string caption{};
    Shortcut shortcut{}; // shown beside the caption ("Ctrl+S")
    bool enabled = true;
};

// One menu of the menu bar.
struct MenuDef {
    std::string name{};
    std::string caption{};
    std::vector<MenuItemDef> items{};
};

struct FormDef {
    std::string name{};
    std::string caption{};
    BorderStyle border_style = BorderStyle::FixedSingle;
    bool control_box = true; // system menu and close button (only with a title bar)
    bool min_button = false;
    bool max_button = false;
    bool movable = true; // false: its caption cannot be dragged
    bool show_in_taskbar = true;
    Color back_color = Color::button_face();
    Picture picture{}; // drawn unscaled from the client area's top left
    Picture icon{};
    ScaleMode scale_mode = ScaleMode::Twips;
    Font font{};                             // the font of controls without their own
    int left = 0, top = 0;                   // twips, the outer frame's top left on the screen
    int width = 0, height = 0;               // twips, the outer size
    int client_width = 0, client_height = 0; // form units; when given, the size follows from them
    bool enabled = true;
    WindowState window_state = WindowState::Normal;
    std::vector<MenuDef> menus{};
    std::vector<ControlDef> controls{}; // back to front
};

} // namespace forms
