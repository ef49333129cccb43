// The phases of a run: the age entry, the start, the results request, the end of the test
// and the quit.
#include "halvik/flow/stopl.h"
#include "halvik/forms/colors.h"
#include "halvik/items/item_bank.h"
#include "halvik/items/text_number.h"

#include "text/utf8.h"

namespace halvik {

void Stopl::FilterAgeKey(int& keyAscii)
{
    std::size_t n = text::decode_utf8(stopl.text_box("stari").text()).size();
    int k = keyAscii;
    // "/" and ":" pass with the digits; Backspace and Enter always.
    if (n <= 1) {
        if ((k > 13 && k < 47) || k > 58) keyAscii = 0;
    } else if (k > 20) {
        keyAscii = 0;
    }
}

void Stopl::AgeKeyDown(int keyCode)
{
    if (keyCode != 13) return;
    StartTest();
    SelectAnswer(stopl.text_box("vysledekdopln"));
    SelectAnswer(stopl.text_box("vysledekdopln2"));
}

void Stopl::StartTest()
{
    if (LeadingNumber(stopl.text_box("stari").text()) < 4) {
        dialogs.TellAgeMissing(); // closing it activates the form: the focus returns to the age box
        return;
    }
    if (record) record->Start(LeadingNumber(stopl.text_box("stari").text()));
    stopl.text_box("stari").set_visible(false);
    stopl.label("lblvek").set_visible(false);
    ShowPrefixLayout();
    ShowItem(1); // currentItem is still 0 here; item 1 has no answer yet
    stopl.label("instrukce").set_caption(InstructionText(1));
    state.currentItem = std::int16_t(state.currentItem + 1);
    HighlightCurrentItem();
    ShowPosition();
    stopl.timer("Timer1").set_interval(1000);
    stopl.picture_button("dalsi").set_enabled(true);
    stopl.menu_item("mnudalsi").set_enabled(true);
    stopl.menu_item("vysledky").set_enabled(true);
    stopl.menu_item("start").set_enabled(false);
    stopl.picture_button("cmdstart").set_visible(false);
    stopl.picture_button("cmdvysledky").set_visible(true);
}

void Stopl::RequestResults()
{
    // No also when the time ran out meanwhile: the test has been finished then.
    if (!dialogs.AskResults()) return;
    if (record) record->Finish(RecordStatus::Finished);
    FinishTest();
}

void Stopl::FinishTest()
{
    HideCurrentLayout();
    stopl.label("instrukce").set_caption(" Výsledky testu");
    EvaluateTest();
    ShowResultTable(); // stops the countdown; the clock keeps its value
    stopl.picture_button("cmdvysledky").set_visible(false);
    stopl.picture_button("cmdkonec").set_visible(true);
    SetNextEnabled(false);
    SetPreviousEnabled(false);
    stopl.menu_item("vysledky").set_enabled(false);
    state.currentItem = 16;
    stopl.label("pozice").set_caption("");
    for (forms::Label* e : stopl.array<forms::Label>("vycet")) {
        e->set_back_color(kWhite);
        e->set_border(false);
        e->set_font_bold(false);
    }
    stopl.scroll_bar("posunovatko").set_enabled(false);
}

void Stopl::RequestQuit()
{
    if (dialogs.AskQuit()) forms::end(0);
}

} // namespace halvik
