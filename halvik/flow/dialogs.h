#pragma once
// The four small dialogs of the test flow, each shown modally: the program waits until it
// is closed while the countdown keeps ticking.
#include "forms/forms.h"

namespace halvik {

// Centres a dialog on the screen by its outer size (each dialog does it when it loads).
void CentreOnScreen(forms::Form& dialog);

class Dialogs {
public:
    Dialogs();

    // "Nejdříve musíte zadat svůj věk": until its "Ok".
    void TellAgeMissing();
    // "Opravdu již chcete zobrazit vaše výsledky?": true only for "Ano".
    bool AskResults();
    // "Opravdu chcete skončit?": true only for "Ano".
    bool AskQuit();
    // "Bohužel vám vypršel čas!": until its "Ok" or its close button.
    void TellTimeUp();
    // Closes the results question if it is open; its answer is then no.
    void CloseResultsQuestion();

    forms::Form zadejvek;
    forms::Form overeni;
    forms::Form opravduskoncit;
    forms::Form upozorneni;

private:
    bool resultsYes_ = false;
    bool quitYes_ = false;
};

} // namespace halvik
