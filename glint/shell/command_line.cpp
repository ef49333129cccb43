/*
 * Walks the arguments left to right until one settles the run, so the first answered or refused
 * option wins: "--version --bogus" prints the version. Anything else returns the default record,
 * whose run is true.
 */
#include "shell/command_line.h"

#include <string_view>

namespace {

constexpr const char* kUsage = "Usage: glint [--help | --version]\n"
                               "Prism Stacks, a falling-blocks colour-matching game.\n"
                               "\n"
                               "  --help      show this help and exit\n"
                               "  --version   show the version and exit\n"
                               "\n"
                               "Keys, settings and score tables: glint(6).\n";

CommandLine EndWith(int status, std::string out, std::string err)
{
    return CommandLine{false, status, std::move(out), std::move(err)};
}

} // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Nothing after "--" is read, so "-- --bogus" starts the game.
        if (arg == "--") break;
        if (arg == "--help") return EndWith(0, kUsage, "");
        if (arg == "--version") return EndWith(0, "glint " GLINT_VERSION "\n", "");
        // A lone "-" is taken as a word, not an option.
        if (arg.size() > 1 && arg[0] == '-') {
            std::string shown;
            // Each byte below 0x20, and 0x7f, is echoed as '?', so an option holding a newline
            // shows as "--x?".
            for (char c : arg) shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
            return EndWith(2, "", "glint: unknown option '" + shown + "' (see glint --help)\n");
        }
    }
    return {};
}
