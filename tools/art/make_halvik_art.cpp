// Draws the test's pictures (the main form's background, the fifteen button pictures and
// the form icon) and writes them as generated C++ for the build, or as PNG files; and the
// icon at the desktop's sizes.
#include "art/halvik_background.h"
#include "art/halvik_buttons.h"
#include "art/halvik_icon.h"
#include "art/outputs.h"
#include "art/source_writer.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    using namespace art;
    // Usage errors exit with 2; failed writes later exit with 1.
    ToolArgs args = parse_tool_args(argc, argv);
    if (!args.ok) {
        print_usage(argv[0]);
        return 2;
    }
    // One list of named pictures, walked by both the source output and the preview output.
    struct Named {
        std::string name, what;
        Pixels pixels;
    };
    std::vector<Named> pictures;
    pictures.push_back({"background", "The main form's background picture (only the top left 798 x 579 show)",
                        to_pixels(halvik_background(), false)});
    struct Face {
        const char* name;
        const char* what;
        int arrow; // 1 left, 2 right, 0 a word
        std::u32string word;
    };
    // Five faces in three states at two scales give thirty button pictures; with the background
    // and the icon the list holds thirty-two.
    const Face faces[] = {
        {"left", "left arrow (previous item)", 1, U""},
        {"right", "right arrow (next item)", 2, U""},
        {"start", "START", 0, U"START"},
        {"vysledky", "V\u00ddSLEDKY", 0, U"V\u00ddSLEDKY"},
        {"konec", "KONEC", 0, U"KONEC"},
    };
    const std::pair<ButtonState, const char*> states[] = {
        {ButtonState::Normal, "normal"}, {ButtonState::Disabled, "disabled"}, {ButtonState::Pressed, "pressed"}};
    for (const Face& f : faces)
        for (auto [state, state_name] : states)
            for (int scale : {1, 2}) { // and at twice the size, for screens of two device pixels per pixel
                // arrow == 1 selects the left-pointing arrow; arrow 0 draws the word instead.
                Image img = f.arrow ? arrow_button(f.arrow == 1, state, scale) : word_button(f.word, state, scale);
                // Names read button_<face>_<state>, plus _x2 at twice the size, e.g.
                // button_start_pressed_x2.
                pictures.push_back({std::string("button_") + f.name + "_" + state_name + (scale == 2 ? "_x2" : ""),
                                    std::string("Button picture, ") + f.what + ", " + state_name +
                                        (scale == 2 ? ", drawn at twice the size" : ""),
                                    to_pixels(img, false)});
            }
    // Converted without alpha, so the black background stays part of the icon.
    pictures.push_back({"icon", "The forms' icon: a green ball in an olive bowl with a dark red rim, on black",
                        to_pixels(halvik_icon(32), false)});

    // Each write is called before ok is tested, so one failure does not skip the rest; ok is only
    // ever cleared.
    bool ok = true;
    if (!args.source_dir.empty()) {
        SourceWriter out("halvik_art", "make_halvik_art");
        for (const Named& p : pictures) out.image(p.name, p.pixels, p.what);
        ok = out.write(args.source_dir) && ok;
    }
    // Preview files take the picture names, e.g. DIR/background.png.
    if (!args.preview_dir.empty())
        for (const Named& p : pictures)
            ok = write_preview_png(p.pixels, args.preview_dir + "/" + p.name + ".png") && ok;
    // Each desktop size is drawn afresh rather than scaled from the 32-pixel icon; with no icons
    // directory the loop writes nothing.
    for (int size : kDesktopIconSizes)
        if (!args.icons_dir.empty())
            ok = write_png(to_pixels(halvik_icon(size), false), icon_file(args.icons_dir, size)) && ok;
    if (!ok) std::fprintf(stderr, "make_halvik_art: could not write every file\n");
    return ok ? 0 : 1;
}
