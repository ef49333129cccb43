// GetStockObject, the memory contexts' default bitmap and the system colour brushes.
#include "win32/gdi/font.h"
#include "win32/gdi/object.h"

#include <array>
#include <cstring>

namespace win32::gdi {

namespace {

// Marks the object as stock, hands ownership to Register and returns the raw pointer, which the
// caches below keep for as long as the registry holds the object. The tests show that such objects
// survive DeleteObject and keep their handle.
template <typename T>
T* keep(std::unique_ptr<T> object)
{
    object->stock = true;
    T* raw = object.get();
    Register(std::move(object));
    return raw;
}

Object* make_brush(UINT style, COLORREF color)
{
    auto b = std::make_unique<Brush>();
    b->style = style;
    b->color = color;
    return keep(std::move(b));
}

Object* make_pen(int style, COLORREF color)
{
    auto p = std::make_unique<Pen>();
    p->style = style;
    p->color = color;
    return keep(std::move(p));
}

Object* make_font(int height, int weight, BYTE pitch_and_family, const char* face)
{
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfPitchAndFamily = pitch_and_family;
    // Copying at most LF_FACESIZE - 1 bytes into the zero-initialised lfFaceName leaves its last
    // byte as the terminator, even when the face name is longer.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return keep(NewFont(lf));
}

// Makes a fresh object on each call. An index without a case returns nullptr, so Stock stores
// nothing for it and asks again on the next request.
Object* make_stock(int which)
{
    switch (which) {
    case WHITE_BRUSH: return make_brush(BS_SOLID, RGB(255, 255, 255));
    case LTGRAY_BRUSH: return make_brush(BS_SOLID, RGB(192, 192, 192));
    case GRAY_BRUSH: return make_brush(BS_SOLID, RGB(128, 128, 128));
    case DKGRAY_BRUSH: return make_brush(BS_SOLID, RGB(64, 64, 64));
    case BLACK_BRUSH: return make_brush(BS_SOLID, RGB(0, 0, 0));
    case NULL_BRUSH: return make_brush(BS_NULL, 0);
    case WHITE_PEN: return make_pen(PS_SOLID, RGB(255, 255, 255));
    case BLACK_PEN: return make_pen(PS_SOLID, RGB(0, 0, 0));
    case NULL_PEN: return make_pen(PS_NULL, 0);
    // The system font: a bold sans with 13-pixel characters (the system face's 16-pixel
    // cells hold 3 of leading above them).
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: return make_font(-13, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System");
    case DEFAULT_GUI_FONT: return make_font(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg");
    case ANSI_VAR_FONT: return make_font(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: return make_font(-13, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier New");
    default: return nullptr;
    }
}

} // namespace

Object* Stock(int which)
{
    // Objects are made on first request and the same pointer is returned afterwards. The table
    // stops at DEFAULT_GUI_FONT, so any larger or negative index returns nullptr without reaching
    // make_stock.
    static std::array<Object*, DEFAULT_GUI_FONT + 1> made{};
    if (which < 0 || which >= int(made.size())) return nullptr;
    if (!made[std::size_t(which)]) made[std::size_t(which)] = make_stock(which);
    return made[std::size_t(which)];
}

Bitmap* DefaultBitmap()
{
    // Built once, on the first call: the 1 x 1 white bitmap that a new memory context holds.
    static Bitmap* bitmap = [] {
        auto b = std::make_unique<Bitmap>();
        b->surface.resize(1, 1, gfx::rgb(255, 255, 255));
        return keep(std::move(b));
    }();
    return bitmap;
}

Brush* SysColorBrush(int index)
{
    // Each brush is made on first request for its index, from GetSysColor at that moment, and is
    // then reused. Indexes outside 0..COLOR_MENUBAR return nullptr.
    static std::array<Brush*, COLOR_MENUBAR + 1> made{};
    if (index < 0 || index >= int(made.size())) return nullptr;
    Brush*& b = made[std::size_t(index)];
    if (!b) {
        auto brush = std::make_unique<Brush>();
        brush->color = GetSysColor(index);
        b = keep(std::move(brush));
    }
    return b;
}

} // namespace win32::gdi

HGDIOBJ GetStockObject(int which) { return win32::gdi::HandleOf<HGDIOBJ>(win32::gdi::Stock(which)); }

HBRUSH GetSysColorBrush(int index) { return win32::gdi::HandleOf<HBRUSH>(win32::gdi::SysColorBrush(index)); }
