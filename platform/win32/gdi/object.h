#pragma once
// GDI objects behind the handles, and the handle table. Handles are numbers that are
// never reused, so a deleted or made-up handle is simply not found.
#include "win32api/gdi.h"

#include "gfx/surface.h"

#include <cstdint>
#include <memory>

namespace text {
class Font;
}

namespace win32::gdi {

enum class Kind { Brush, Pen, Font, Bitmap, DC };

struct Object {
    explicit Object(Kind k) : kind(k) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const Kind kind;
    std::uintptr_t handle = 0;
    bool stock = false; // lives for the process; deleting it does nothing
    int selections = 0; // how many contexts have it selected
};

struct Brush : Object {
    Brush() : Object(Kind::Brush) {}
    UINT style = BS_SOLID;
    COLORREF color = 0;
    int hatch = 0;
};

struct Pen : Object {
    Pen() : Object(Kind::Pen) {}
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct Font : Object {
    Font() : Object(Kind::Font) {}
    LOGFONTA logfont{};
    std::shared_ptr<text::Font> face;       // resolved when the font is made
    std::shared_ptr<text::Font> dense_face; // the same at dense_scale times the size, made on first use
    int dense_scale = 0;
};

struct Bitmap : Object {
    Bitmap() : Object(Kind::Bitmap) {}
    gfx::Surface surface; // scale times the bitmap's size each way
    int scale = 1;        // surface pixels per pixel of the bitmap
    int width() const { return surface.width() / scale; }
    int height() const { return surface.height() / scale; }
};

// Takes ownership; returns the new handle value.
std::uintptr_t Register(std::unique_ptr<Object> object);
// Destroys the object and forgets its handle.
void Unregister(Object* object);
Object* Lookup(const void* handle);

template <typename T>
T* LookupAs(const void* handle, Kind kind)
{
    Object* o = Lookup(handle);
    return (o && o->kind == kind) ? static_cast<T*>(o) : nullptr;
}

template <typename H>
H HandleOf(const Object* o)
{
    return o ? reinterpret_cast<H>(o->handle) : nullptr;
}

// Brushes as FillRect and class backgrounds accept them: real handles, or a system
// colour index + 1 in the handle's place.
Brush* ResolveBrush(HBRUSH brush);

// Stock objects (GetStockObject numbering), the default bitmap of memory contexts and
// the system colour brushes; made on first use.
Object* Stock(int which);
Bitmap* DefaultBitmap();
Brush* SysColorBrush(int index);

inline gfx::Pixel ToPixel(COLORREF c) { return gfx::rgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF ToColorref(gfx::Pixel p) { return RGB((p >> 16) & 255, (p >> 8) & 255, p & 255); }

// For tests: GDI objects (brushes, pens, fonts, bitmaps) and contexts alive, stock ones not counted.
int LiveObjectCount();
int LiveDCCount();

} // namespace win32::gdi
