// The main form's events bound to their operations, and its load and activation steps.
#include "halvik/flow/stopl.h"

namespace halvik {

namespace {

// The runs of 8 and 18 blanks are part of the caption.
constexpr const char* kNotice =
    " Na tento test máte 20 minut. Čas je dostatečný, abyste stačili nejen test        vyplnit, ale i zkontrolovat. Ke "
    "správným výsledkům se doberete                  zkoumáním logických závislostí v jednotlivých úlohách.";

} // namespace

Stopl::Stopl()
{
    stopl.on_load([this] { Load(); });
    stopl.on_activate([this] { Activate(); });

    // The three buttons share one place; a click counts only on the one that shows.
    stopl.picture_button("cmdstart").on_click([this] {
        if (stopl.picture_button("cmdstart").visible()) StartTest();
    });
    stopl.picture_button("cmdvysledky").on_click([this] {
        if (stopl.picture_button("cmdvysledky").visible()) RequestResults();
    });
    stopl.picture_button("cmdkonec").on_click([this] { RequestQuit(); });
    stopl.picture_button("dalsi").on_click([this] { NextItem(); });
    stopl.picture_button("predchozi").on_click([this] { PreviousItem(); });

    stopl.menu_item("start").on_click([this] { StartTest(); });
    stopl.menu_item("mnudalsi").on_click([this] { NextItem(); });
    stopl.menu_item("mnupredchozi").on_click([this] { PreviousItem(); });
    stopl.menu_item("vysledky").on_click([this] { RequestResults(); });
    stopl.menu_item("konec").on_click([this] { RequestQuit(); });
    // Closed from the desktop (a taskbar, a window list), the form asks as Konec does.
    stopl.on_close_request([this] { RequestQuit(); });

    forms::VScrollBar& bar = stopl.scroll_bar("posunovatko");
    bar.on_change([this] { RefreshItemList(); });
    bar.on_scroll([this] { RefreshItemList(); });
    stopl.array<forms::Label>("vycet").on_click([this](int entry) { ListMove(std::int16_t(entry)); });

    forms::TextBox& age = stopl.text_box("stari");
    age.on_key_press([this](int& key) { FilterAgeKey(key); });
    age.on_key_down([this](int& key, int) { AgeKeyDown(key); });

    stopl.timer("Timer1").on_timer([this] { CountdownTick(); });
}

void Stopl::Load()
{
    state.currentItem = 0;
    for (std::size_t i = 1; i <= 18; ++i) state.itemState[i] = 0;
    stopl.picture_button("dalsi").set_tooltip(" Další ");
    stopl.picture_button("predchozi").set_tooltip(" Předchozí ");
    stopl.picture_button("cmdstart").set_tooltip(" Odstartuje test ");
    stopl.picture_button("cmdvysledky").set_tooltip(" Zobrazí výsledky ");
    stopl.picture_button("cmdkonec").set_tooltip(" Ukončí test ");
    stopl.label("instrukce").set_caption(kNotice);
}

void Stopl::Activate()
{
    forms::TextBox& age = stopl.text_box("stari");
    if (age.visible()) age.set_focus();
}

} // namespace halvik
