// Reads the includes of every source file of the tree and reports each that points up
// a layer (see layers.h), opens the SDL host outside the programs' entry points and the
// demos, gives the game's rules a platform header, or lets a test reach into another
// layer's private headers. Usage: include_check SOURCE_DIR. Exit status 1 on a finding.
#include "layers.h"
#include "source_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Where quoted and angled includes are looked for after the including file's folder.
const char* const kIncludeRoots[] = {"platform", "platform/win32/include", "glint", ".", "tools"};

// The included file relative to the tree, or empty for a header from outside it.
std::string Resolve(const fs::path& root, const std::string& from, const std::string& include)
{
    std::vector<fs::path> folders{fs::path(from).parent_path()};
    for (const char* r : kIncludeRoots) folders.emplace_back(r);
    for (const fs::path& folder : folders) {
        const fs::path candidate = (folder / include).lexically_normal();
        if (fs::is_regular_file(root / candidate)) return candidate.generic_string();
    }
    return {};
}

// Why `from` may not include `target` (resolved in the tree, or empty), or empty when it may.
std::string Fault(const std::string& from, const std::string& include, const std::string& target)
{
    const bool sdl = include.starts_with("SDL") || target.starts_with("platform/sdl/");
    if (sdl && !MayUseSdlHost(from))
        return "the SDL host belongs to the programs' main.cpp, the demos, the probe and the benchmark";
    if (from.starts_with("glint/engine/") && !IsTestCode(from) && !target.empty() &&
        !target.starts_with("glint/engine/"))
        return "the game's rules include only their own headers and the standard library";
    if (target.empty()) return {};

    const Layer a = LayerOf(from), b = LayerOf(target);
    if (a.name == b.name) return {};
    if (!a.program.empty() && !b.program.empty() && a.program != b.program) return "the programs share nothing";
    const bool test = IsTestCode(from);
    if (b.rank > a.rank && !(test && IsTestingHeader(target))) return "points up from " + a.name + " to " + b.name;
    if (b.rank == a.rank && !(test && IsTestingHeader(target)))
        return a.name + " and " + b.name + " stand side by side: neither includes the other";
    if (test && !IsPublicHeader(target) && !IsTestingHeader(target))
        return "a test reaches into " + b.name + ": use its public or testing headers";
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: include_check SOURCE_DIR\n";
        return 2;
    }
    const fs::path root = argv[1];
    const std::regex includeLine(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    int findings = 0, files = 0;
    for (const std::string& file : SourceFiles(root)) {
        ++files;
        std::ifstream in(root / file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, includeLine)) continue;
            const std::string fault = Fault(file, m[1], Resolve(root, file, m[1]));
            if (fault.empty()) continue;
            std::cout << file << ":" << number << ": includes " << m[1] << ": " << fault << "\n";
            ++findings;
        }
    }
    std::cout << files << " files read, " << findings << " includes out of place\n";
    return findings == 0 ? 0 : 1;
}
