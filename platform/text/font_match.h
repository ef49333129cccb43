#pragma once
// Choosing an installed face for a request, through fontconfig. The classic dialog and
// system face names are mapped to metric-compatible faces here (the dialog face also
// narrowed to its own proportions), because fontconfig would hand out a wider default
// sans for them.
#include "text/font_request.h"

#include <optional>
#include <string>

namespace text {

struct FaceFile {
    std::string path;
    int index = 0;
    std::string family; // as the face names itself
    int weight = 400;   // 100..900
    bool italic = false;
    int width_percent = 100; // drawn at this share of its own width (FaceWish)
};

// The family we ask fontconfig for, and the weight (the system face is bold).
struct FaceWish {
    std::string family;
    int weight = 400;
    bool mapped = false; // one of our own mappings rather than the program's name
    // The classic dialog face sets narrower than the Arial metrics of its substitute:
    // its letters average about 90% of their width at the same size, and the dialogs
    // laid out for it need that to hold their texts.
    int width_percent = 100;
};
FaceWish face_wish(const FontRequest& request);

// The face to use, or nothing when fontconfig finds no scalable face at all.
// Faces found are remembered for the process.
std::optional<FaceFile> match_face(const FontRequest& request);

// Drops what fontconfig read to find faces (a quarter of a megabyte of font caches and
// more); the next face not found before reads it again. A program calls it when it waits
// for input: after its windows are up, new faces are rarely asked for.
void release_font_lookup();

} // namespace text
