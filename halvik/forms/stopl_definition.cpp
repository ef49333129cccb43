// The main test form: the window, its menu, the instruction and the age entry; the other
// control groups come from their own files.
#include "halvik/forms/colors.h"
#include "halvik/forms/definitions.h"
#include "halvik/forms/stopl_parts.h"

#include "halvik_art.h"

namespace halvik {

using namespace forms;

// Width 12000 and height 9000 at 15 units per pixel give the 800 x 600 outer size, while the
// controls below are placed in pixels by the scale mode.
FormDef StoplDefinition()
{
    // Only Start and Konec begin enabled; Další and Předchozí carry Ctrl+N and Ctrl+P and start
    // disabled like the step buttons, and Výsledky has no shortcut.
    FormDef def{
        .name = "stopl",
        .caption = "",
        .border_style = BorderStyle::FixedSingle,
        .control_box = false,
        .show_in_taskbar = true,
        .back_color = kFormGrey,
        .picture = Picture::of(halvik_art::background),
        .icon = Picture::of(halvik_art::icon),
        .scale_mode = ScaleMode::Pixels,
        .font = Font{"Times New Roman", 18, true},
        .width = 12000,
        .height = 9000,
        .menus = {MenuDef{
            .name = "operace",
            .caption = "Operace",
            .items = {{.name = "start", .caption = "Start", .shortcut = ctrl('S')},
                      {.name = "mnudalsi", .caption = "Další", .shortcut = ctrl('N'), .enabled = false},
                      {.name = "mnupredchozi", .caption = "Předchozí", .shortcut = ctrl('P'), .enabled = false},
                      {.name = "vysledky", .caption = "Výsledky", .enabled = false},
                      {.name = "konec", .caption = "Konec"}},
        }},
    };
    // An alias of def.controls: every push_back and Add call below appends to it, so the order of
    // these lines is the stacking order, back to front.
    auto& c = def.controls;
    // The caption is set by the form's load steps.
    c.push_back(LabelDef{.name = "instrukce",
                         .place = {32, 24, 561, 113},
                         .fore_color = Color::window_text(),
                         .back_color = kFormGrey,
                         .border = true,
                         .font = Font{"Times New Roman", 14.25}});
    // Ends at 357, just left of the age box at 368, on the same row.
    c.push_back(LabelDef{.name = "lblvek",
                         .place = {192, 318, 165, 25},
                         .caption = "Zde zadejte svůj věk:",
                         .fore_color = kYellow,
                         .transparent = true,
                         .font = Font{"Times New Roman", 14.25}});
    // Takes at most 5 characters; EvaluateTest reads the age as the leading number of this box's
    // text.
    c.push_back(TextBoxDef{.name = "stari",
                           .place = {368, 316, 49, 30},
                           .max_length = 5,
                           .alignment = Alignment::Center,
                           .fore_color = Color::window_text(),
                           .back_color = kRed,
                           .font = Font{"Times New Roman", 14.25, true}});
    // The groups must keep this order, since a control's position in the list decides what draws
    // in front of what.
    stopl_parts::AddItemArea(c);
    stopl_parts::AddResultArea(c);
    stopl_parts::AddRightPanel(c);
    // Enabled, but with interval 0; ShowResultTable sets the interval back to 0 to stop the
    // countdown.
    c.push_back(TimerDef{.name = "Timer1", .interval = 0, .enabled = true});
    return def;
}

} // namespace halvik
