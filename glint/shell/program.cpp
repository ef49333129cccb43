// The program's one record, and ending the run.
#include "shell/program.h"

#include "settings/statistics_dialog.h"

Program& TheProgram()
{
    static Program program;
    return program;
}

void ResetProgram()
{
    Program& p = TheProgram();
    p.session.game.reset();
    p.session.view.reset();
    p = Program{};
}

void QuitGame()
{
    Program& p = TheProgram();
    CountEndedGame(p.session, nullptr); // a game in play when the window closes counts too
    UnlockResource(p.waveResource);
    if (p.children.panelFont) {
        DeleteObject(p.children.panelFont);
        p.children.panelFont = nullptr; // both quit paths run this
    }
    PostQuitMessage(0);
}
