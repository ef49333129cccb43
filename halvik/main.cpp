// halvik: a timed verbal test in Czech.
#include "halvik/flow/program.h"
#include "halvik/record/command_line.h"
#include "halvik/record/study_commands.h"
#include "sdl/sdl_host.h"

#include "win32api/layer.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Outlives main's frame: the program also ends through exit() (the quit, SIGTERM), which
// runs the handler below but destroys none of main's objects.
std::unique_ptr<halvik::TestRecord> record;

// What a command line that ends the program at once writes; 1 when stdout fails.
int Answer(const halvik::CommandLine& line)
{
    std::fputs(line.err.c_str(), stderr);
    if (std::fputs(line.out.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::perror("halvik: stdout");
        return 1;
    }
    return line.status;
}

} // namespace

int main(int argc, char** argv)
{
    halvik::CommandLine line = halvik::ReadCommandLine(argc, argv);
    if (!line.run) return Answer(line);
    // The commands on records need no display.
    using Command = halvik::CommandLine::Command;
    if (line.command == Command::Summary) return halvik::RunSummary(line.summary, line.output);
    if (line.command == Command::Report) return halvik::RunReport(line.report, line.output, line.force);
    if (line.folder)
        record =
            std::make_unique<halvik::TestRecord>(std::move(line.folder), line.participant, halvik::ProgramVersion());

    if (!win32::InstallLayer(sdlhost::open("halvik", "org.desktoppair.halvik"))) return 1;
    // Any end of the program before the test ended is an interruption, with its time from
    // the host's clock: registered after the host, so that it runs while the host stands.
    if (record) std::atexit([] { record->Interrupt(); });
    halvik::Program program;
    program.stopl.record = record.get();
    program.Main();
    return forms::run();
}
