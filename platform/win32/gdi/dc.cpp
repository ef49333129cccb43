// Creating and deleting device contexts, and resolving what they draw on.
#include "win32/gdi/dc.h"

#include "win32/gdi/bitmap.h"

namespace win32::gdi {

namespace {

// Each selection raises the object's count, and delete_dc lowers it again. The pointer is stored
// in the slot for the object's kind, and a DC object is counted but stored nowhere.
void select_into(DC& dc, Object* o)
{
    ++o->selections;
    switch (o->kind) {
    case Kind::Brush: dc.brush = static_cast<Brush*>(o); break;
    case Kind::Pen: dc.pen = static_cast<Pen*>(o); break;
    case Kind::Font: dc.font = static_cast<Font*>(o); break;
    case Kind::Bitmap: dc.bitmap = static_cast<Bitmap*>(o); break;
    case Kind::DC: break;
    }
}

// Every new context starts with the stock white brush, black pen and system font. The registry
// owns the context, and the raw pointer stays valid while it is registered.
DC* new_dc()
{
    auto dc = std::make_unique<DC>();
    DC* raw = dc.get();
    select_into(*raw, Stock(WHITE_BRUSH));
    select_into(*raw, Stock(BLACK_PEN));
    select_into(*raw, Stock(SYSTEM_FONT));
    Register(std::move(dc));
    return raw;
}

void delete_dc(DC* dc)
{
    // Lowers the count of everything still selected, including a memory context's bitmap, before
    // the context is unregistered.
    for (Object* o : {static_cast<Object*>(dc->brush), static_cast<Object*>(dc->pen), static_cast<Object*>(dc->font),
                      static_cast<Object*>(dc->bitmap)})
        if (o) --o->selections;
    Unregister(dc);
}

} // namespace

DC* LookupDC(HDC hdc) { return LookupAs<DC>(hdc, Kind::DC); }

int ScaleOfDC(HDC hdc)
{
    DC* dc = LookupDC(hdc);
    if (!dc) return 1;
    // A memory context reports its bitmap's scale. For example, a scale-2 context holding a
    // scale-1 bitmap reports 1.
    return dc->memory ? (dc->bitmap ? dc->bitmap->scale : dc->scale) : dc->scale;
}

Canvas CanvasOf(DC& dc)
{
    Canvas c;
    if (dc.memory) {
        // A memory context with no bitmap gives a canvas with no surface, which BitBlt treats as
        // nothing to draw.
        if (!dc.bitmap) return c;
        c.surface = &dc.bitmap->surface;
        c.clip.add(c.surface->bounds());
        c.scale = dc.bitmap->scale;
        return c;
    }
    if (!dc.target) return c;
    c.surface = dc.target->surface();
    if (!c.surface) return c;
    c.origin = dc.target->origin();
    c.clip = dc.target->clip();
    c.scale = dc.target->scale();
    // The target's clip can reach past its surface, so it is cut to the surface bounds.
    c.clip.intersect(c.surface->bounds());
    return c;
}

} // namespace win32::gdi

namespace win32 {

HDC__* CreateDCOnTarget(std::shared_ptr<DrawTarget> target)
{
    if (!target) return nullptr;
    gdi::DC* dc = gdi::new_dc();
    dc->scale = target->scale();
    dc->target = std::move(target);
    return gdi::HandleOf<HDC>(dc);
}

void DestroyTargetDC(HDC__* hdc)
{
    gdi::DC* dc = gdi::LookupDC(hdc);
    // Memory contexts are left alone here; DeleteDC removes them.
    if (dc && !dc->memory) gdi::delete_dc(dc);
}

std::shared_ptr<DrawTarget> TargetOfDC(HDC__* hdc)
{
    gdi::DC* dc = gdi::LookupDC(hdc);
    return dc ? dc->target : nullptr;
}

} // namespace win32

using namespace win32::gdi;

HDC CreateCompatibleDC(HDC hdc)
{
    // A non-null handle that is not a context fails before anything is allocated.
    if (hdc && !LookupDC(hdc)) return nullptr;
    DC* dc = new_dc();
    dc->memory = true;
    // Takes the given context's scale, or the screen's when there is none.
    dc->scale = hdc ? LookupDC(hdc)->scale : ScreenScale();
    select_into(*dc, DefaultBitmap());
    return HandleOf<HDC>(dc);
}

BOOL DeleteDC(HDC hdc)
{
    DC* dc = LookupDC(hdc);
    if (!dc) return FALSE;
    delete_dc(dc);
    return TRUE;
}
