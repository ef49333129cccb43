// The result area of the main test form, all hidden until the results show: the bar
// (frame, cyan fill, yellow band segment, band caption) over its scale, and the table of
// the nine quotient bands with one red highlight bar behind the band's row.
#include "halvik/forms/colors.h"
#include "halvik/forms/stopl_parts.h"

#include <array>
#include <string>

namespace halvik::stopl_parts {

using namespace forms;

namespace {

const Font kRowFont{"Times New Roman", 9.75, true};

LabelDef Bar(const char* name, int index, Place place, Color back, bool border)
{
    return LabelDef{
        .name = name, .index = index, .place = place, .back_color = back, .border = border, .visible = false};
}

// A text of the table; the design caption is always replaced before it shows.
LabelDef RowText(const char* name, int row, int left, int width, Alignment alignment)
{
    return LabelDef{.name = name,
                    .index = row,
                    .place = {left, 288 + 24 * row, width, 17},
                    .caption = "Label",
                    .alignment = alignment,
                    .transparent = true,
                    .font = kRowFont,
                    .visible = false};
}

} // namespace

void AddResultArea(std::vector<ControlDef>& c)
{
    c.push_back(LabelDef{.name = "vasvysledek",
                         .place = {222, 168, 193, 33},
                         .caption = "Váš výsledek",
                         .alignment = Alignment::Center,
                         .fore_color = kRed,
                         .transparent = true,
                         .font = Font{"Times New Roman", 18, true},
                         .visible = false});

    // The widths of the fill and the segment, and the segment's left, are set at evaluation.
    c.push_back(Bar("progress", kNoIndex, {120, 208, 393, 25}, kWhite, true));
    c.push_back(Bar("roztahnuti", kNoIndex, {122, 210, 1, 22}, kCyan, false));
    c.push_back(Bar("rozpeti", kNoIndex, {123, 210, 1, 22}, kYellow, false));
    c.push_back(LabelDef{.name = "vysledek",
                         .place = {278, 213, 82, 17},
                         .caption = "Label",
                         .alignment = Alignment::Center,
                         .fore_color = Color::window_text(),
                         .transparent = true,
                         .font = Font{"Times New Roman", 11.25, true},
                         .visible = false});

    for (int k = 0; k <= 9; ++k)
        c.push_back(LabelDef{.name = "meritko",
                             .index = k,
                             .place = {128 + 40 * k, 240, k <= 3 ? 17 : 25, 17},
                             .caption = std::to_string(60 + 10 * k),
                             .transparent = true,
                             .font = Font{"MS Sans Serif", 9.75},
                             .visible = false});

    c.push_back(Bar("ramec", 1, {136, 272, 361, 237}, kWhite, true));
    for (int k = 1; k <= 9; ++k) c.push_back(Bar("zvyrazneni", k, {152, 288 + 24 * (k - 1), 329, 17}, kRed, true));

    constexpr std::array kBodyWidths{81, 81, 89, 73, 73, 49, 73, 41, 97};
    constexpr std::array kRatingLefts{328, 320, 264, 312, 248, 296, 256, 304, 328};
    for (int row = 0; row <= 8; ++row) c.push_back(RowText("body", row, 160, kBodyWidths[row], Alignment::Left));
    for (int row = 0; row <= 8; ++row) c.push_back(RowText("qocient", row, 224, 73, Alignment::Center));
    for (int row = 0; row <= 8; ++row)
        c.push_back(RowText("hodnoceni", row, kRatingLefts[row], 473 - kRatingLefts[row], Alignment::Right));
}

} // namespace halvik::stopl_parts
