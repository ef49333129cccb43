// The right-hand panel of the main test form: the current item's number, the clock, the
// numbered item list with its scroll bar, and the picture buttons.
#include "halvik/forms/colors.h"
#include "halvik/forms/stopl_parts.h"

#include "halvik_art.h"

#include <string>

namespace halvik::stopl_parts {

using namespace forms;

namespace {

// A button's three pictures, each with its twin drawn at twice the size.
struct Faces {
    // Copied in this order into the button's picture, disabled_picture and pressed_picture fields.
    Picture normal, disabled, pressed;
};

// Builds one picture button from a Faces triple; the caller gives its starting visible and enabled
// flags, and no caption or tooltip is set here.
PictureButtonDef Button(const char* name, Place place, const Faces& faces, bool visible, bool enabled)
{
    // The tooltips are set by the form's load steps.
    return PictureButtonDef{.name = name,
                            .place = place,
                            .picture = faces.normal,
                            .disabled_picture = faces.disabled,
                            .pressed_picture = faces.pressed,
                            .visible = visible,
                            .enabled = enabled};
}

// A borderless white label; the three clock parts sit inside the bordered white wokno pushed just
// before them, so they stack in front of it.
LabelDef ClockPart(const char* name, Place place, const char* caption, Alignment alignment)
{
    return LabelDef{.name = name, .place = place, .caption = caption, .alignment = alignment, .back_color = kWhite};
}

} // namespace

void AddRightPanel(std::vector<ControlDef>& c)
{
    // Has no design caption, so it stays blank until the current item's number is set into it.
    c.push_back(LabelDef{.name = "pozice",
                         .place = {664, 60, 57, 41},
                         .alignment = Alignment::Center,
                         .back_color = kWhite,
                         .border = true,
                         .font = Font{"MS Sans Serif", 24}});
    // A frame around clock, list and buttons: before them, so clicks reach the list.
    c.push_back(LabelDef{.name = "ohrazeni", .place = {632, 192, 121, 308}, .transparent = true, .border = true});
    c.push_back(LabelDef{.name = "wokno", .place = {648, 208, 89, 33}, .back_color = kWhite, .border = true});
    // The captions 20 and 00 give a starting reading of 20:00, with the minutes right-aligned up
    // against the colon at 687.
    c.push_back(ClockPart("minuty", {661, 212, 25, 25}, "20", Alignment::Right));
    c.push_back(ClockPart("dvojtecka", {687, 211, 17, 25}, ":", Alignment::Center));
    c.push_back(ClockPart("sekundy", {703, 212, 25, 25}, "00", Alignment::Center));

    // The bordered box behind the list: its height of 138 from 264 holds the eight 17-pixel rows
    // from 266 to 402 (8 x 17 = 136), and the scroll bar at 719 fills its right edge up to 736.
    c.push_back(LabelDef{.name = "Label2", .place = {648, 264, 89, 138}, .border = true});
    // Indexes 1 to 8 with captions "1" to "8"; row i's top is 266 + 17 * (i - 1), so row 8 starts
    // at 385.
    for (int i = 1; i <= 8; ++i)
        c.push_back(LabelDef{.name = "vycet",
                             .index = i,
                             .place = {650, 266 + 17 * (i - 1), 68, 17},
                             .caption = std::to_string(i),
                             .alignment = Alignment::Center,
                             .fore_color = Color::window_text(),
                             .back_color = Color::window(),
                             .font = Font{"MS Sans Serif", 9.75}});
    // The range 1 to 8 matches the eight row indexes, and both change steps are 1, so each step
    // moves exactly one position; it starts at 1.
    c.push_back(VScrollBarDef{.name = "posunovatko",
                              .place = {719, 266, 17, 135},
                              .min = 1,
                              .max = 8,
                              .small_change = 1,
                              .large_change = 1,
                              .value = 1});

    using namespace halvik_art;
// Pastes the face name into the six art names: HALVIK_FACES(left) uses button_left_normal with
// button_left_normal_x2, and likewise for disabled and pressed. It is undefined right after the
// buttons so it goes no further.
#define HALVIK_FACES(face)                                                                                             \
    Faces{Picture::of(button_##face##_normal, button_##face##_normal_x2),                                              \
          Picture::of(button_##face##_disabled, button_##face##_disabled_x2),                                          \
          Picture::of(button_##face##_pressed, button_##face##_pressed_x2)}
    // The two step buttons begin visible but disabled.
    c.push_back(Button("predchozi", {656, 424, 33, 24}, HALVIK_FACES(left), true, false));
    c.push_back(Button("dalsi", {696, 424, 33, 24}, HALVIK_FACES(right), true, false));
    // cmdstart, cmdvysledky and cmdkonec share one place, and only cmdstart begins visible; if
    // more than one were shown, cmdkonec, pushed last, would draw in front.
    c.push_back(Button("cmdstart", {656, 459, 73, 24}, HALVIK_FACES(start), true, true));
    c.push_back(Button("cmdvysledky", {656, 459, 73, 24}, HALVIK_FACES(vysledky), false, true));
    c.push_back(Button("cmdkonec", {656, 459, 73, 24}, HALVIK_FACES(konec), false, true));
#undef HALVIK_FACES
}

} // namespace halvik::stopl_parts
