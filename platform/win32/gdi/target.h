#pragma once
// What a device context draws on. Looked up at every drawing call, because a
// program may hold a window's context for the window's whole life while the
// window moves, resizes or gets covered by its children.
#include "gfx/region.h"
#include "gfx/surface.h"

#include <memory>

struct HDC__;
struct HWND__;

namespace win32 {

class DrawTarget {
public:
    virtual ~DrawTarget() = default;
    // The surface to draw on, or nullptr when there is nothing to draw on (hidden, destroyed).
    virtual gfx::Surface* surface() = 0;
    // Where the context's logical (0, 0) lies in the surface, in surface pixels.
    virtual gfx::Point origin() = 0;
    // The part of the surface the context may touch, in surface pixels.
    virtual gfx::Region clip() = 0;
    // Surface pixels per logical pixel, each way (a dense screen's windows are drawn finer).
    virtual int scale() { return 1; }
    // The window this context belongs to (WindowFromDC, ReleaseDC checks); nullptr for memory contexts.
    virtual HWND__* window() { return nullptr; }
};

// Made by the window system for GetDC / BeginPaint; deleted by ReleaseDC / EndPaint / DeleteDC.
HDC__* CreateDCOnTarget(std::shared_ptr<DrawTarget> target);
// Frees a context made by CreateDCOnTarget (objects selected into it are not deleted).
void DestroyTargetDC(HDC__* dc);
std::shared_ptr<DrawTarget> TargetOfDC(HDC__* dc);

} // namespace win32
