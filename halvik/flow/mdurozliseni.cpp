// The start of the program: the screen check in twips, the backdrop and the placing of
// the main form.
#include "halvik/flow/program.h"

#include "halvik/forms/definitions.h"

namespace halvik {

Program::Program() : cerna(CernaDefinition()), frmrozliseni(FrmrozliseniDefinition())
{
    forms::App::set_title(kProgramTitle);
    // The backdrop never is active nor has the focus: these guard a stray activation.
    cerna.on_deactivate([this] { cerna.set_window_state(forms::WindowState::Minimized); });
    cerna.on_lost_focus([this] { cerna.set_window_state(forms::WindowState::Minimized); });

    frmrozliseni.on_load([this] { CentreOnScreen(frmrozliseni); });
    frmrozliseni.command_button("Command1").on_click([] { forms::end(0); });
}

void Program::Main()
{
    int w = forms::Screen::width(), h = forms::Screen::height();
    if (w < kRequiredScreenWidth) {
        frmrozliseni.show(); // its "Ok" ends the program
        return;
    }
    cerna.move(0, 0, w, h);
    cerna.show();
    forms::Form& main = stopl.stopl;
    main.load();
    if (w == kRequiredScreenWidth) {
        main.move(0, 0, w, h); // the height too, even when it is less than the form's
    } else {
        main.set_top((h - main.height()) / 2);
        main.set_left((w - main.width()) / 2);
    }
    main.show();
}

} // namespace halvik
