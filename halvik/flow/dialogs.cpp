/*
 * Builds the four test-flow dialogs from their definitions, centres each one when it loads, and
 * binds its buttons to close it. AskResults and AskQuit reset their answer to no before showing
 * the dialog modally and read the answer once it closes. Closing a dialog any way other than "Ano"
 * therefore counts as no. CloseResultsQuestion lets the countdown dismiss an open results
 * question, with its answer still no.
 */
#include "halvik/flow/dialogs.h"

#include "halvik/forms/definitions.h"

namespace halvik {

void CentreOnScreen(forms::Form& dialog)
{
    int width = dialog.width(), height = dialog.height();
    // The dialog keeps its size and moves to half the space left on each side. A 3000-wide dialog
    // on a 12000-wide screen gets left (12000 - 3000) / 2 = 4500.
    dialog.move((forms::Screen::width() - width) / 2, (forms::Screen::height() - height) / 2, width, height);
}

namespace {

void BindYesNo(forms::Form& dialog, bool& yes)
{
    // The handlers hold references. Both the form and the flag are members of Dialogs, so they
    // live as long as the handlers do.
    dialog.command_button("Command1").on_click([&dialog, &yes] {
        yes = true;
        dialog.unload();
    });
    dialog.command_button("Command2").on_click([&dialog, &yes] {
        yes = false;
        dialog.unload();
    });
}

} // namespace

Dialogs::Dialogs()
    : zadejvek(ZadejvekDefinition()), overeni(OvereniDefinition()), opravduskoncit(OpravduskoncitDefinition()),
      upozorneni(UpozorneniDefinition())
{
    for (forms::Form* dialog : {&zadejvek, &overeni, &opravduskoncit, &upozorneni})
        dialog->on_load([dialog] { CentreOnScreen(*dialog); });
    zadejvek.command_button("Command1").on_click([this] { zadejvek.unload(); });
    upozorneni.command_button("Command1").on_click([this] { upozorneni.unload(); });
    BindYesNo(overeni, resultsYes_);
    BindYesNo(opravduskoncit, quitYes_);
}

void Dialogs::TellAgeMissing() { zadejvek.show_modal(); }

bool Dialogs::AskResults()
{
    resultsYes_ = false;
    overeni.show_modal();
    return resultsYes_;
}

bool Dialogs::AskQuit()
{
    quitYes_ = false;
    opravduskoncit.show_modal();
    return quitYes_;
}

void Dialogs::TellTimeUp() { upozorneni.show_modal(); }

void Dialogs::CloseResultsQuestion()
{
    if (!overeni.loaded()) return;
    resultsYes_ = false;
    overeni.unload();
}

} // namespace halvik
