// Selecting objects into contexts, deleting them, asking about them.
#include "win32/gdi/dc.h"
#include "win32/gdi/font.h"

#include <algorithm>
#include <cstring>

using namespace win32::gdi;

namespace {

// Swaps `slot` for `next`, returning the handle of what was there.
template <typename T>
HGDIOBJ swap_selected(T*& slot, T* next)
{
    // next must be non-null. Selecting the object already in the slot increments and then
    // decrements its count, leaving it unchanged.
    T* previous = slot;
    ++next->selections;
    if (previous) --previous->selections;
    slot = next;
    return HandleOf<HGDIOBJ>(previous);
}

} // namespace

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj)
{
    DC* dc = LookupDC(hdc);
    if (!dc) return nullptr;
    // A system colour index + 1 in a brush's place means that colour's brush.
    const auto value = reinterpret_cast<std::uintptr_t>(obj);
    Object* o = (value >= 1 && value <= COLOR_MENUBAR + 1) ? ResolveBrush(static_cast<HBRUSH>(obj)) : Lookup(obj);
    if (!o) return nullptr;
    switch (o->kind) {
    case Kind::Brush: return swap_selected(dc->brush, static_cast<Brush*>(o));
    case Kind::Pen: return swap_selected(dc->pen, static_cast<Pen*>(o));
    case Kind::Font: return swap_selected(dc->font, static_cast<Font*>(o));
    case Kind::Bitmap:
        // Bitmaps go into memory contexts only, and into one at a time.
        if (!dc->memory) return nullptr;
        // Reselecting the current bitmap returns its own handle and changes no counts.
        if (o == dc->bitmap) return obj;
        // A non-stock bitmap already selected into another context is refused; stock bitmaps may
        // be shared.
        if (!o->stock && o->selections > 0) return nullptr;
        return swap_selected(dc->bitmap, static_cast<Bitmap*>(o));
    case Kind::DC: return nullptr;
    }
    return nullptr;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type)
{
    DC* dc = LookupDC(hdc);
    if (!dc) return nullptr;
    switch (type) {
    case OBJ_BRUSH: return HandleOf<HGDIOBJ>(dc->brush);
    case OBJ_PEN: return HandleOf<HGDIOBJ>(dc->pen);
    case OBJ_FONT: return HandleOf<HGDIOBJ>(dc->font);
    case OBJ_BITMAP: return HandleOf<HGDIOBJ>(dc->bitmap);
    default: return nullptr;
    }
}

BOOL DeleteObject(HGDIOBJ obj)
{
    Object* o = Lookup(obj);
    // Contexts cannot be deleted here. Stock objects report success but stay registered.
    if (!o || o->kind == Kind::DC) return FALSE;
    if (o->stock) return TRUE;
    // An object still selected into a context stays, as on the platform; the caller
    // must select it out first.
    if (o->selections > 0) return FALSE;
    Unregister(o);
    return TRUE;
}

DWORD GetObjectType(HGDIOBJ obj)
{
    Object* o = Lookup(obj);
    if (!o) return 0;
    switch (o->kind) {
    case Kind::Brush: return OBJ_BRUSH;
    case Kind::Pen: return OBJ_PEN;
    case Kind::Font: return OBJ_FONT;
    case Kind::Bitmap: return OBJ_BITMAP;
    case Kind::DC: return static_cast<DC*>(o)->memory ? OBJ_MEMDC : OBJ_DC;
    }
    return 0;
}

// With out null it returns the full structure size. Otherwise it copies min(size, structure size)
// bytes and returns that count, so size 0 copies nothing and returns 0. Contexts yield 0.
int GetObjectA(HANDLE obj, int size, LPVOID out)
{
    Object* o = Lookup(obj);
    if (!o || size < 0) return 0;
    auto give = [&](const auto& value) {
        const int n = int(sizeof(value));
        if (!out) return n;
        const int copied = std::min(size, n);
        std::memcpy(out, &value, std::size_t(copied));
        return copied;
    };
    switch (o->kind) {
    case Kind::Bitmap: {
        const Bitmap& b = *static_cast<Bitmap*>(o);
        BITMAP bm{};
        // Sizes are in bitmap pixels, not surface pixels: a 10x10 bitmap at scale 2 reports 10 by
        // 10 with 40 bytes per row.
        bm.bmWidth = b.width();
        bm.bmHeight = b.height();
        bm.bmWidthBytes = b.width() * 4;
        bm.bmPlanes = 1;
        bm.bmBitsPixel = 32;
        return give(bm);
    }
    case Kind::Brush: {
        auto* b = static_cast<Brush*>(o);
        LOGBRUSH lb{b->style, b->color, ULONG_PTR(b->hatch)};
        return give(lb);
    }
    case Kind::Pen: {
        auto* p = static_cast<Pen*>(o);
        LOGPEN lp{UINT(p->style), {p->width, 0}, p->color};
        return give(lp);
    }
    // Fonts return the stored LOGFONTA, whose name NewFont left NUL-terminated within the array.
    case Kind::Font: return give(static_cast<Font*>(o)->logfont);
    case Kind::DC: return 0;
    }
    return 0;
}
