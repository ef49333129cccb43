#pragma once
// The window tree: classes, windows and the lookups every part of the window system
// shares. Windows are reached only through their handles, looked up afresh after
// every call into a window procedure, because any handler may destroy any window.
#include "gfx/region.h"
#include "gfx/surface.h"
#include "host/host.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace win32::user {

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int wnd_extra = 0;
    std::vector<std::uint8_t> extra; // class extra bytes
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HICON icon_small = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    LPCSTR menu_id = nullptr; // an integer resource, or points into menu_name
    std::string menu_name;
};

struct Window {
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> cls;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD ex_style = 0;
    std::string text;
    HWND parent = nullptr;      // child windows only
    HWND owner = nullptr;       // top-level windows only
    std::vector<HWND> children; // z-order, topmost first
    HINSTANCE instance = nullptr;
    LONG_PTR id = 0;      // child windows: the control id
    HMENU menu = nullptr; // top-level windows: the menu bar
    LONG_PTR user_data = 0;
    std::vector<std::uint8_t> extra;

    gfx::Rect rect;   // parent's client coordinates (child) or screen coordinates (top-level)
    gfx::Rect client; // window coordinates: (0, 0) is the window's top left corner

    // What needs painting.
    gfx::Region update; // client coordinates
    bool erase = false;
    bool frame_dirty = false;
    int pressed_button = 0; // caption button held down (HTCLOSE, HTMINBUTTON)
    bool active_look = false;

    // Top-level windows: the host window and the pixels of the whole window, `scale`
    // pixels of the surface to each logical pixel each way (the host's, at creation).
    host::WindowId host_id = 0;
    gfx::Surface surface;
    int scale = 1;
    bool minimized = false;

    bool destroying = false;

    bool is_child() const { return (style & WS_CHILD) != 0; }
    bool visible_flag() const { return (style & WS_VISIBLE) != 0; }
    bool transparent() const { return (ex_style & WS_EX_TRANSPARENT) != 0; }
};

// Looks a handle up; nullptr for anything that is not a live window.
Window* Find(HWND hwnd);
Window* TopLevelOf(Window* w);
Window* ParentOf(const Window* w);
// The window and all its ancestors have WS_VISIBLE.
bool VisibleChain(const Window* w);
// The window and all its ancestors are enabled.
bool EnabledChain(const Window* w);
// True when `w` is `ancestor` or lies below it.
bool InTree(const Window* w, HWND ancestor);

// Geometry in the top-level window's logical pixels (its surface's pixels over its scale).
gfx::Point WindowOrigin(const Window* w);
gfx::Point ClientOrigin(const Window* w);
gfx::Rect WindowRectInSurface(const Window* w);
gfx::Rect ClientRectInSurface(const Window* w);
// Screen coordinates.
gfx::Point ScreenWindowOrigin(const Window* w);
gfx::Point ScreenClientOrigin(const Window* w);

// Handles of the whole tree below `w` (not `w`), parents before children, each
// level from its bottom sibling to its top one: the order in which windows paint.
std::vector<HWND> Descendants(const Window* w);
// Every window: top-level windows from the bottom up, each followed by its descendants.
std::vector<HWND> AllWindowsInPaintOrder();

// Bumped whenever anything that changes what a window may draw on changes.
void GeometryChanged();
std::uint64_t GeometryGeneration();

inline HWND HandleOf(const Window* w) { return w ? w->handle : nullptr; }
inline RECT ToRECT(const gfx::Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
inline gfx::Rect FromRECT(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

} // namespace win32::user
