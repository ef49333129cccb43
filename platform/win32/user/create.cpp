// Window creation: WM_NCCREATE (where the default procedure takes the title), the
// host window and surface of a top-level window, WM_CREATE, the first WM_SIZE and
// WM_MOVE, and finally showing it when it was asked for WS_VISIBLE.
#include "win32/resources/icon.h"
#include "win32/user/classes.h"
#include "win32/user/focus.h"
#include "win32/user/geometry.h"
#include "win32/user/hooks.h"
#include "win32/user/nonclient.h"
#include "win32/user/paint.h"
#include "win32/user/state.h"

namespace win32::user {

namespace {

// Converts the COLOR_3DFACE system colour into a surface pixel, which fills a new top-level
// surface before anything is painted on it.
gfx::Pixel face_pixel()
{
    COLORREF c = GetSysColor(COLOR_3DFACE);
    return gfx::rgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Builds the host's description of a top-level window from its title, outer rectangle, owner and
// styles. An owner only gives the host an owner id when Find resolves it; the popup-menu flag
// needs both WS_POPUP and WS_EX_NOACTIVATE.
host::WindowSpec host_spec(const Window& w)
{
    host::WindowSpec spec;
    spec.title = w.text;
    spec.outer = w.rect;
    // Unowned windows get a taskbar entry, owned ones (dialogs) and tool windows none.
    spec.in_taskbar = !(w.ex_style & WS_EX_TOOLWINDOW) && (!w.owner || (w.ex_style & WS_EX_APPWINDOW));
    if (Window* o = Find(w.owner)) spec.owner = o->host_id;
    spec.popup_menu = (w.style & WS_POPUP) && (w.ex_style & WS_EX_NOACTIVATE);
    spec.full_screen = CoversScreen(w);
    return spec;
}

// Undoes the linking CreateWindowExA does before WM_NCCREATE when that message fails: the window
// leaves its parent's child list and the top-level list, and its host window (if any) is destroyed
// before the entry is erased. No WM_DESTROY is sent.
void remove_unborn(HWND hwnd)
{
    State& s = S();
    Window* w = Find(hwnd);
    if (!w) return;
    if (Window* p = ParentOf(w)) std::erase(p->children, hwnd);
    std::erase(s.toplevels, hwnd);
    if (w->host_id) Host().destroy_window(w->host_id);
    s.windows.erase(hwnd);
    GeometryChanged();
}

} // namespace

// Passes a menu window's anchor rectangle and offset to the host. Nothing happens for an unknown
// handle or a window without a host window.
void SetMenuAnchor(HWND menu, const RECT& from, bool beside, POINT offset)
{
    Window* w = Find(menu);
    if (!w || !w->host_id) return;
    Host().set_menu_anchor(w->host_id, {{from.left, from.top, from.right, from.bottom}, beside, {offset.x, offset.y}});
}

// The client rectangle is always derived from the frame layout of the current outer size, so every
// change of size, style or menu must be followed by this call.
void RecalcClient(Window* w) { w->client = LayoutFrame(*w, w->rect.width(), w->rect.height()).client; }

} // namespace win32::user

using namespace win32::user;

HWND CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR title, DWORD style, int x, int y, int width, int height,
                     HWND parent, HMENU menu_or_id, HINSTANCE instance, LPVOID param)
{
    State& s = S();
    // The class must resolve before anything else is allocated; a failure sets the last error and
    // returns null with no window created.
    auto cls = FindClass(class_name);
    if (!cls) {
        s.last_error = ERROR_CANNOT_FIND_WND_CLASS;
        return nullptr;
    }
    bool child = (style & WS_CHILD) != 0;
    Window* parent_window = nullptr;
    HWND owner = nullptr;
    if (child) {
        parent_window = Find(parent);
        if (!parent_window) {
            s.last_error = ERROR_INVALID_WINDOW_HANDLE;
            return nullptr;
        }
    } else if (Window* o = Find(parent)) {
        // A non-child's parent argument names its owner, and ownership is moved up to that
        // window's top-level ancestor.
        owner = TopLevelOf(o)->handle;
    }
    // An overlapped window always has a caption.
    if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CAPTION | WS_CLIPSIBLINGS;

    if (child) {
        // Children default to position and size zero. Top-level windows use the host work area:
        // with a work area at (0,0) of 1920x1040, x and y become 32 and the size 1440x780.
        if (x == CW_USEDEFAULT) x = y = 0;
        if (width == CW_USEDEFAULT) width = height = 0;
    } else {
        gfx::Rect work = Host().work_area();
        if (x == CW_USEDEFAULT) {
            x = work.left + 32;
            y = work.top + 32;
        }
        if (width == CW_USEDEFAULT) {
            width = work.width() * 3 / 4;
            height = work.height() * 3 / 4;
        }
    }
    width = std::max(width, 0);
    height = std::max(height, 0);

    auto owned = std::make_unique<Window>();
    Window* w = owned.get();
    // Each window takes the current counter value as its handle, and the counter then advances by
    // two.
    HWND hwnd = reinterpret_cast<HWND>(s.next_handle);
    s.next_handle += 2;
    w->handle = hwnd;
    w->cls = cls;
    w->proc = cls->proc;
    // WS_VISIBLE is held back so the window only becomes visible through the ShowWindow call at
    // the end; the CREATESTRUCTA below still carries the caller's full style.
    w->style = style & ~DWORD(WS_VISIBLE);
    w->ex_style = ex_style;
    w->instance = instance;
    w->extra.assign(std::size_t(cls->wnd_extra), 0);
    w->rect = gfx::Rect::from_size(x, y, width, height);
    if (child) {
        w->parent = parent;
        w->id = reinterpret_cast<LONG_PTR>(menu_or_id);
    } else {
        w->owner = owner;
        const auto& load = MenuBar().load;
        // An explicit menu wins; otherwise the class's menu is loaded, but only when the class
        // names one and a menu loader is installed.
        w->menu = menu_or_id ? menu_or_id : (cls->menu_id && load ? load(cls->instance, cls->menu_id) : nullptr);
    }
    RecalcClient(w);
    s.windows.emplace(hwnd, std::move(owned));
    if (child) {
        parent_window->children.push_back(hwnd); // later siblings lie below earlier ones
    } else {
        s.toplevels.push_back(hwnd);
        RaiseTopLevel(hwnd);
    }
    GeometryChanged();

    CREATESTRUCTA cs{param, instance, menu_or_id,  parent, height,     width,
                     y,     x,        LONG(style), title,  class_name, ex_style};
    // A zero answer to WM_NCCREATE aborts creation: the window still gets WM_NCDESTROY if its
    // handler did not remove it, and is then unlinked without the full DestroyWindow path.
    if (!SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        if (Find(hwnd)) SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
        remove_unborn(hwnd);
        return nullptr;
    }
    // Message handlers can destroy the window, so it is looked up again after each send before its
    // pointer is used.
    w = Find(hwnd);
    if (!w) return nullptr;
    RecalcClient(w);
    if (!child) {
        // The surface is sized in device pixels with a scale of at least 1: an 800x600 window at
        // scale 2 gets a 1600x1200 surface filled with the face colour.
        w->scale = std::max(1, Host().scale());
        w->surface.resize(w->rect.width() * w->scale, w->rect.height() * w->scale, face_pixel());
        w->host_id = Host().create_window(host_spec(*w));
        // The small class icon is preferred, falling back to the large one; the host gets an icon
        // only when an image of SM_CXICON size is found.
        HICON icon = cls->icon_small ? cls->icon_small : cls->icon;
        if (const win32::rc::IconImage* image = win32::IconImageOf(icon, GetSystemMetrics(SM_CXICON)))
            Host().set_icon(w->host_id, image->color);
    }
    InvalidateWhole(w);

    // Returning -1 from WM_CREATE takes the full DestroyWindow path, since the host window and
    // surface now exist.
    if (SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    w = Find(hwnd);
    if (!w) return nullptr;
    SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(w->client.width(), w->client.height()));
    w = Find(hwnd);
    if (!w) return nullptr;
    // WM_MOVE carries the client origin: the window's position plus the client offset inside its
    // frame.
    SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(w->rect.left + w->client.left, w->rect.top + w->client.top));
    // The parent is told of the new child in WM_PARENTNOTIFY, with the low word of the child id,
    // unless the child asked for WS_EX_NOPARENTNOTIFY or the parent is gone.
    if (child && !(ex_style & WS_EX_NOPARENTNOTIFY) && Find(parent))
        SendMessageA(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, LOWORD(w->id)), reinterpret_cast<LPARAM>(hwnd));
    if (!Find(hwnd)) return nullptr;
    if (style & WS_VISIBLE) ShowWindow(hwnd, (style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : SW_SHOW);
    // ShowWindow runs more handlers, so a window destroyed there makes creation report null.
    return Find(hwnd) ? hwnd : nullptr;
}
