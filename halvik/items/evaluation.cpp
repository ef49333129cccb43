// The evaluation at the end of the test and the result screen.
#include "halvik/items/form_procedures.h"

#include "halvik/forms/colors.h"
#include "halvik/items/quotient_bands.h"
#include "halvik/items/text_number.h"

namespace halvik {

// Only the row of Evaluate's result is used. The cyan fill covers the scale up to the band's lower
// bound, and the yellow segment runs from there to its upper bound.
void EvaluateTest(forms::Form& stopl, std::span<const std::string> answers)
{
    int row = Evaluate(answers, LeadingNumber(stopl.text_box("stari").text())).row;
    forms::Label& fill = stopl.label("roztahnuti");
    forms::Label& segment = stopl.label("rozpeti");
    segment.set_visible(true);
    // The row indexes QuotientBands directly, so it must be 0 to 8; the highlight bars are indexed
    // 1 to 9, hence row + 1.
    const QuotientBand& band = QuotientBands[std::size_t(row)];
    stopl.label("vysledek").set_caption(band.caption);
    stopl.label("zvyrazneni", row + 1).set_visible(true);
    // A band with lower bound 0 has no segment: the fill runs to ScaleOffset(69), and the segment
    // shown just above is hidden again.
    if (band.lower == 0) {
        segment.set_visible(false);
        fill.set_width(int(ScaleOffset(69)));
        return;
    }
    fill.set_width(int(ScaleOffset(band.lower)));
    // The segment starts where the fill ends, and its width is the upper bound's offset minus the
    // fill width.
    segment.set_left(fill.left() + fill.width());
    segment.set_width(int(ScaleOffset(band.upper)) - fill.width());
}

void ShowResultTable(forms::Form& stopl)
{
    // Shows the bar parts; the segment is left as EvaluateTest set it.
    for (const char* name : {"progress", "vasvysledek", "roztahnuti", "vysledek"}) stopl.label(name).set_visible(true);
    stopl.label("ramec", 1).set_visible(true);
    for (int row = 0; row <= 8; ++row) stopl.label("body", row).set_caption(QuotientBands[std::size_t(row)].caption);
    for (int row = 0; row <= 8; ++row) stopl.label("qocient", row).set_caption(QuotientBands[std::size_t(row)].share);
    for (int row = 0; row <= 8; ++row)
        stopl.label("hodnoceni", row).set_caption(QuotientBands[std::size_t(row)].rating);
    // Rows 0 to 8 are shown here, but the scale has ten marks, 0 to 9, so mark 9 is coloured and
    // shown after the loop.
    for (int row = 0; row <= 8; ++row) {
        stopl.label("body", row).set_visible(true);
        stopl.label("meritko", row).set_fore_color(kYellow);
        stopl.label("meritko", row).set_visible(true);
        stopl.label("qocient", row).set_visible(true);
        stopl.label("hodnoceni", row).set_visible(true);
    }
    stopl.timer("Timer1").set_interval(0);
    stopl.label("meritko", 9).set_fore_color(kYellow);
    stopl.label("meritko", 9).set_visible(true);
}

} // namespace halvik
