// What a device context can tell of its device: the screen's size and resolution
// (from whoever knows the screen) and the pixel format every surface has.
#include "win32/gdi/bitmap.h"
#include "win32/gdi/dc.h"
#include "win32/gdi/screen.h"

#include <algorithm>

namespace win32 {

namespace {

ScreenQuery& query_slot()
{
    static ScreenQuery query = nullptr;
    return query;
}

} // namespace

void SetScreenQuery(ScreenQuery query) { query_slot() = query; }

namespace gdi {

int ScreenScale()
{
    ScreenQuery query = query_slot();
    return query ? std::max(1, query().scale) : 1;
}

} // namespace gdi

} // namespace win32

int GetDeviceCaps(HDC hdc, int index)
{
    if (!win32::gdi::LookupDC(hdc)) return 0;
    win32::ScreenQuery query = win32::query_slot();
    win32::ScreenFacts screen = query ? query() : win32::ScreenFacts{};
    switch (index) {
    case HORZRES: return screen.width;
    case VERTRES: return screen.height;
    case BITSPIXEL: return 32; // 0x00RRGGBB surfaces
    case PLANES: return 1;
    case LOGPIXELSX:
    case LOGPIXELSY: return screen.dpi > 0 ? screen.dpi : 96;
    default: return 0;
    }
}
