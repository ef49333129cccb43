#include "text/font_match.h"

#include "text/face_cache.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <tuple>
#include <utility>

#include <dlfcn.h>
#include <malloc.h>
#include <unistd.h>

namespace text {

namespace {

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

const char* const kSans = "Liberation Sans";
const char* const kSerif = "Liberation Serif";
const char* const kMono = "Liberation Mono";

struct Found {
    FaceFile face;
    bool family_matches = false;
};

// Where the fonts and their caches are, and nothing else: the system's configuration
// is some seventy files of rules, read at every start (tens of milliseconds and about
// half a megabyte), which change nothing when the family asked for is installed.
constexpr const char* kLeanConfig = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
</fontconfig>
)";

// What fontconfig has read, until release_font_lookup.
struct Lookup {
    FcConfig* lean = nullptr;
    bool lean_failed = false;
    bool system = false; // the library's own configuration is loaded
};

Lookup& lookup()
{
    static Lookup l;
    return l;
}

// nullptr when they cannot be had.
FcConfig* lean_config()
{
    Lookup& l = lookup();
    if (l.lean || l.lean_failed) return l.lean;
    FcConfig* c = FcConfigCreate();
    if (c && FcConfigParseAndLoadFromMemory(c, reinterpret_cast<const FcChar8*>(kLeanConfig), FcFalse) &&
        FcConfigBuildFonts(c)) {
        l.lean = c;
    } else {
        if (c) FcConfigDestroy(c);
        l.lean_failed = true;
    }
    return l.lean;
}

FcConfig* system_config()
{
    Lookup& l = lookup();
    if (!l.system) l.system = FcInit();
    return l.system ? FcConfigGetCurrent() : nullptr;
}

std::optional<Found> query(FcConfig* config, const std::string& family, int weight, bool italic)
{
    if (!config) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;

    std::optional<Found> found;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        Found f;
        f.face.path = reinterpret_cast<const char*>(file);
        int index = 0, fc_weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &fc_weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        f.face.index = index;
        f.face.weight = FcWeightToOpenType(fc_weight);
        f.face.italic = slant != FC_SLANT_ROMAN;
        // A face may carry several family names; what we asked for must be one of them.
        FcChar8* name = nullptr;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            std::string n = reinterpret_cast<const char*>(name);
            if (i == 0) f.face.family = n;
            if (lower(n) == lower(family)) {
                f.family_matches = true;
                f.face.family = n;
            }
        }
        found = std::move(f);
    }
    FcPatternDestroy(match);
    return found;
}

std::optional<FaceFile> find_face(const FaceWish& wish, bool italic)
{
    // The family itself, found without the system's rules, is what they would give too.
    std::optional<Found> lean = query(lean_config(), wish.family, wish.weight, italic);
    if (lean && lean->family_matches) return lean->face;

    FcConfig* config = system_config();
    std::optional<Found> found = query(config, wish.family, wish.weight, italic);
    if (found && found->family_matches) return found->face;
    // An unknown name gets the sans of the dialog faces rather than fontconfig's wider default.
    if (!wish.mapped) {
        std::optional<Found> sans = query(config, kSans, wish.weight, italic);
        if (sans && sans->family_matches) return sans->face;
    }
    // Our faces are not installed: whatever fontconfig offers.
    if (found) return found->face;
    return std::nullopt;
}

// fontconfig's library file: another version may choose other faces.
std::filesystem::path fontconfig_file()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&FcFontMatch), &info) == 0 || !info.dli_fname) return {};
    return info.dli_fname;
}

// What the answers depend on, besides the code that finds them: the font folders of the
// lean configuration, the system's and the user's fontconfig configuration, and
// fontconfig itself.
std::vector<std::filesystem::path> watched_paths()
{
    const std::filesystem::path data = user_folder("XDG_DATA_HOME", ".local/share");
    const std::filesystem::path config = user_folder("XDG_CONFIG_HOME", ".config");
    const std::filesystem::path home = user_folder("HOME", "");
    std::vector<std::filesystem::path> roots{"/usr/share/fonts", "/usr/local/share/fonts"};
    std::vector<std::filesystem::path> settings{"/etc/fonts", "/etc/fonts/fonts.conf", "/etc/fonts/conf.d"};
    if (!data.empty()) roots.push_back(data / "fonts");
    if (!home.empty()) {
        roots.push_back(home / ".fonts");
        settings.push_back(home / ".fonts.conf");
        settings.push_back(home / ".fonts.conf.d");
    }
    if (!config.empty()) {
        settings.push_back(config / "fontconfig");
        settings.push_back(config / "fontconfig/fonts.conf");
        settings.push_back(config / "fontconfig/conf.d");
    }
    std::vector<std::filesystem::path> watched = font_folders(roots);
    watched.insert(watched.end(), settings.begin(), settings.end());
    if (std::filesystem::path library = fontconfig_file(); !library.empty()) watched.push_back(library);
    return watched;
}

// The faces of this run: those found in earlier runs, and those found since.
struct Answers {
    std::filesystem::path file; // empty: nothing kept
    FaceAnswers table;
    bool changed = false;
};

Answers& answers()
{
    static Answers* a = [] {
        auto* made = new Answers; // kept for the process
        // A program running with rights other than the user's keeps nothing in the user's folders.
        if (getuid() == geteuid() && getgid() == getegid()) made->file = face_answers_file();
        if (!made->file.empty()) made->table = read_face_answers(made->file);
        return made;
    }();
    return *a;
}

} // namespace

FaceWish face_wish(const FontRequest& request)
{
    const int weight = request.weight <= 0 ? 400 : std::clamp(request.weight, 100, 1000);
    const std::string name = lower(request.face);
    if (name.empty()) {
        switch (request.family) {
        case FontFamily::Roman: return {kSerif, weight, true};
        case FontFamily::Modern: return {kMono, weight, true};
        case FontFamily::DontCare: return {request.fixed_pitch ? kMono : kSans, weight, true};
        default: return {kSans, weight, true};
        }
    }
    if (name == "ms sans serif" || name == "ms shell dlg" || name == "ms shell dlg 2" || name == "microsoft sans serif")
        return {kSans, weight, true, 90};
    if (name == "arial") return {kSans, weight, true};
    if (name == "system") return {kSans, std::max(weight, 700), true};
    if (name == "times new roman") return {kSerif, weight, true};
    if (name == "courier new") return {kMono, weight, true};
    return {request.face, weight, false};
}

void release_font_lookup()
{
    Lookup& l = lookup();
    const bool held = l.lean || l.system;
    if (held) {
        if (l.lean) FcConfigDestroy(l.lean); // unmaps the font caches it read
        if (l.system) FcFini();
    }
    l.lean = nullptr;
    l.system = false;

    Answers& a = answers();
    // Where fontconfig and we look, besides the folders.
    static const std::vector<std::string> variables{"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT",
                                                    "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    if (a.changed && !a.file.empty()) write_face_answers(a.file, watched_paths(), variables, a.table);
    a.changed = false;
    // What fontconfig held goes back to the system, not only to the heap.
    if (held) malloc_trim(0);
}

std::optional<FaceFile> match_face(const FontRequest& request)
{
    const FaceWish wish = face_wish(request);
    // Fonts of every size ask for the same few faces; a match looks at every installed font.
    Answers& a = answers();
    FaceKey key{wish.family, wish.weight, request.italic, wish.mapped};
    auto it = a.table.find(key);
    if (it == a.table.end()) {
        it = a.table.emplace(std::move(key), find_face(wish, request.italic)).first;
        a.changed = true;
    }
    std::optional<FaceFile> face = it->second;
    // Names that share a face may draw it at different widths.
    if (face) face->width_percent = wish.width_percent;
    return face;
}

} // namespace text
