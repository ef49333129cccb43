// The item area of the main test form: for each of the three layouts its prompt labels,
// its yellow connecting lines and its red answer box, all hidden until an item shows.
#include "halvik/forms/colors.h"
#include "halvik/forms/stopl_parts.h"

namespace halvik::stopl_parts {

using namespace forms;

namespace {

// The prompts' design captions are always replaced before they show.
LabelDef Prompt(const char* name, int index, int left, int top)
{
    return LabelDef{.name = name,
                    .index = index,
                    .place = {left, top, 129, 33},
                    .caption = "Label",
                    .alignment = Alignment::Center,
                    .back_color = kWhite,
                    .border = true,
                    .visible = false};
}

TextBoxDef AnswerBox(const char* name, int left)
{
    return TextBoxDef{.name = name,
                      .place = {left, 304, 129, 33},
                      .text = "?",
                      .alignment = Alignment::Center,
                      .back_color = kRed,
                      .visible = false};
}

LineDef Cara(const char* name, int index, int x1, int y1, int x2, int y2, int width)
{
    return LineDef{.name = name,
                   .index = index,
                   .x1 = x1,
                   .y1 = y1,
                   .x2 = x2,
                   .y2 = y2,
                   .border_width = width,
                   .border_color = kYellow,
                   .visible = false};
}

} // namespace

void AddItemArea(std::vector<ControlDef>& c)
{
    for (int k = 1; k <= 3; ++k) c.push_back(Prompt("zadanidopln", k, 128, 256 + 48 * (k - 1)));
    for (int k = 1; k <= 3; ++k) c.push_back(Prompt("zadanidopln2", k, 368, 256 + 48 * (k - 1)));
    c.push_back(Prompt("zadanidopln3", 1, 104, 304));
    c.push_back(Prompt("zadanidopln3", 2, 392, 304));

    // From the three word beginnings on the left into the box on the right...
    c.push_back(Cara("cara1", 1, 264, 272, 360, 320, 2));
    c.push_back(Cara("cara1", 2, 264, 320, 360, 320, 3));
    c.push_back(Cara("cara1", 3, 264, 368, 360, 320, 2));
    // ...and from the box on the left out to the three word endings on the right.
    c.push_back(Cara("cara2", 1, 264, 320, 360, 272, 2));
    c.push_back(Cara("cara2", 2, 264, 320, 360, 320, 3));
    c.push_back(Cara("cara2", 3, 264, 320, 360, 368, 2));

    c.push_back(AnswerBox("vysledekdopln", 368));
    c.push_back(AnswerBox("vysledekdopln2", 128));
    c.push_back(AnswerBox("vysledekdopln3", 248));
}

} // namespace halvik::stopl_parts
