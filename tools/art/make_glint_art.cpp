// Draws the game's resources (bitmaps 113 and 123, icon 115, sound 126) and writes them as
// generated C++ for the build, or as PNG and WAV files to look at and listen to; and the
// icon at the desktop's sizes.
#include "art/chime.h"
#include "art/glint_icon.h"
#include "art/glint_pictures.h"
#include "art/outputs.h"
#include "art/source_writer.h"

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace art;
    ToolArgs args = parse_tool_args(argc, argv);
    if (!args.ok) {
        print_usage(argv[0]);
        return 2;
    }
    const Pixels about = to_pixels(about_picture(), false);
    const Pixels pause = to_pixels(pause_picture(), false);
    // The same pictures drawn at twice the size, for screens of two device pixels per pixel.
    const Pixels about_x2 = to_pixels(about_picture(2), false);
    const Pixels pause_x2 = to_pixels(pause_picture(2), false);
    const Pixels icon32 = to_pixels(glint_icon(32), true);
    const Pixels icon16 = to_pixels(glint_icon(16), true);
    const std::vector<std::uint8_t> wave = wave_image(chime_samples_u8(), chime_rate);

    bool ok = true;
    if (!args.source_dir.empty()) {
        SourceWriter out("glint_art", "make_glint_art");
        out.image("about_bitmap_113", about,
                  "Bitmap 113, the About picture: title, version 1.2 and credit on orange fur");
        out.image("pause_bitmap_123", pause, "Bitmap 123, the pause picture: \"Paused\" on orange fur");
        out.image("about_bitmap_113_x2", about_x2, "Bitmap 113 drawn at twice the size");
        out.image("pause_bitmap_123_x2", pause_x2, "Bitmap 123 drawn at twice the size");
        out.image("icon_115_32", icon32, "Icon 115, large: three glossy blocks and a twinkle");
        out.image("icon_115_16", icon16, "Icon 115, small");
        out.bytes("wave_126", wave, "WAVE 126: RIFF WAVE, PCM, mono, 8 bits, 11000 Hz, 1276 samples");
        ok = out.write(args.source_dir) && ok;
    }
    if (!args.preview_dir.empty()) {
        const std::string d = args.preview_dir + "/";
        ok = write_preview_png(about, d + "about_bitmap_113.png") && ok;
        ok = write_preview_png(pause, d + "pause_bitmap_123.png") && ok;
        ok = write_preview_png(about_x2, d + "about_bitmap_113_x2.png") && ok;
        ok = write_preview_png(pause_x2, d + "pause_bitmap_123_x2.png") && ok;
        ok = write_preview_png(icon32, d + "icon_115_32.png") && ok;
        ok = write_preview_png(icon16, d + "icon_115_16.png") && ok;
        ok = write_file(wave, d + "wave_126.wav") && ok;
    }
    for (int size : kDesktopIconSizes)
        if (!args.icons_dir.empty())
            ok = write_png(to_pixels(glint_icon(size), true), icon_file(args.icons_dir, size)) && ok;
    if (!ok) std::fprintf(stderr, "make_glint_art: could not write every file\n");
    return ok ? 0 : 1;
}
