#pragma once
// Icons and cursors behind HICON / HCURSOR, for the code that draws them.
#include "win32api/resource_script.h"

#include <functional>
#include <vector>

struct HICON__ {
    std::vector<win32::rc::IconImage> images; // at least one, once drawn
    bool cursor = false;
    gfx::Point hotspot;                                      // of a cursor, in its largest image
    std::function<std::vector<win32::rc::IconImage>()> draw; // makes `images` when first wanted
};

namespace win32 {

// The image of the icon nearest to `size` pixels (the larger one of two as near), or
// nullptr when the handle is not an icon.
const rc::IconImage* IconImageOf(HICON icon, int size);

// On a screen of more device pixels than logical ones, draws the icon's image that has
// exactly the device pixels of `where` (logical), blended over `behind`. False when there
// is no such image (or the screen is not dense): the caller draws it its own way.
bool DrawIconFine(HDC dc, HICON icon, const RECT& where, COLORREF behind);

// A shared icon that lives as long as the process.
HICON MakeSharedIcon(std::vector<rc::IconImage> images, bool cursor = false, gfx::Point hotspot = {});
// The same, drawn when its pictures are first wanted: many are only named in a window class.
HICON MakeDrawnIcon(std::function<std::vector<rc::IconImage>()> draw, bool cursor = false, gfx::Point hotspot = {});

// The standard icons and cursors, by their numbers (IDI_..., IDC_...); nullptr for others.
HICON StandardIcon(WORD id);
HCURSOR StandardCursor(WORD id);

} // namespace win32
