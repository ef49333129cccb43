// The right-hand panel of the main test form: the current item's number, the clock, the
// numbered item list with its scroll bar, and the picture buttons.
#include "halvik/forms/colors.h"
#include "halvik/forms/stopl_parts.h"

#include "halvik_art.h"

#include <string>

namespace halvik::stopl_parts {

using namespace forms;

namespace {

PictureButtonDef Button(const char* name, Place place, const halvik_art::ArtImage& normal,
                        const halvik_art::ArtImage& disabled, const halvik_art::ArtImage& pressed, bool visible,
                        bool enabled)
{
    // The tooltips are set by the form's load steps.
    return PictureButtonDef{.name = name,
                            .place = place,
                            .picture = Picture::of(normal),
                            .disabled_picture = Picture::of(disabled),
                            .pressed_picture = Picture::of(pressed),
                            .visible = visible,
                            .enabled = enabled};
}

LabelDef ClockPart(const char* name, Place place, const char* caption, Alignment alignment)
{
    return LabelDef{.name = name, .place = place, .caption = caption, .alignment = alignment, .back_color = kWhite};
}

} // namespace

void AddRightPanel(std::vector<ControlDef>& c)
{
    c.push_back(LabelDef{.name = "pozice",
                         .place = {664, 60, 57, 41},
                         .alignment = Alignment::Center,
                         .back_color = kWhite,
                         .border = true,
                         .font = Font{"MS Sans Serif", 24}});
    // A frame around clock, list and buttons: before them, so clicks reach the list.
    c.push_back(LabelDef{.name = "ohrazeni", .place = {632, 192, 121, 308}, .transparent = true, .border = true});
    c.push_back(LabelDef{.name = "wokno", .place = {648, 208, 89, 33}, .back_color = kWhite, .border = true});
    c.push_back(ClockPart("minuty", {661, 212, 25, 25}, "20", Alignment::Right));
    c.push_back(ClockPart("dvojtecka", {687, 211, 17, 25}, ":", Alignment::Center));
    c.push_back(ClockPart("sekundy", {703, 212, 25, 25}, "00", Alignment::Center));

    c.push_back(LabelDef{.name = "Label2", .place = {648, 264, 89, 138}, .border = true});
    for (int i = 1; i <= 8; ++i)
        c.push_back(LabelDef{.name = "vycet",
                             .index = i,
                             .place = {650, 266 + 17 * (i - 1), 68, 17},
                             .caption = std::to_string(i),
                             .alignment = Alignment::Center,
                             .fore_color = Color::window_text(),
                             .back_color = Color::window(),
                             .font = Font{"MS Sans Serif", 9.75}});
    c.push_back(VScrollBarDef{.name = "posunovatko",
                              .place = {719, 266, 17, 135},
                              .min = 1,
                              .max = 8,
                              .small_change = 1,
                              .large_change = 1,
                              .value = 1});

    using namespace halvik_art;
    c.push_back(Button("predchozi", {656, 424, 33, 24}, button_left_normal, button_left_disabled, button_left_pressed,
                       true, false));
    c.push_back(Button("dalsi", {696, 424, 33, 24}, button_right_normal, button_right_disabled,
                       button_right_pressed, true, false));
    c.push_back(Button("cmdstart", {656, 459, 73, 24}, button_start_normal, button_start_disabled,
                       button_start_pressed, true, true));
    c.push_back(Button("cmdvysledky", {656, 459, 73, 24}, button_vysledky_normal, button_vysledky_disabled,
                       button_vysledky_pressed, false, true));
    c.push_back(Button("cmdkonec", {656, 459, 73, 24}, button_konec_normal, button_konec_disabled,
                       button_konec_pressed, false, true));
}

} // namespace halvik::stopl_parts
