// Questions about the window tree, and the window's own words (styles, ids,
// procedure, user data, extra bytes, text).
#include "win32/user/focus.h"
#include "win32/user/geometry.h"
#include "win32/user/paint.h"
#include "win32/user/state.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

using namespace win32::user;

namespace {

// Returns the z-ordered list holding w among its siblings: for a child, its parent's children; for
// a top-level window, the global top-level list. Returns nullptr when a child's parent handle no
// longer resolves.
const std::vector<HWND>* siblings_of(Window* w)
{
    if (w->is_child()) {
        Window* p = ParentOf(w);
        return p ? &p->children : nullptr;
    }
    return &S().toplevels;
}

// Checks that size bytes from index fit in the extra bytes. For example, with 8 extra bytes and an
// 8-byte LONG_PTR, index 0 passes and index 4 fails, since 4 + 8 > 8. On failure it sets
// ERROR_INVALID_INDEX, so callers only need to return 0.
bool extra_range(Window* w, int index, std::size_t size)
{
    if (index < 0 || std::size_t(index) + size > w->extra.size()) {
        S().last_error = ERROR_INVALID_INDEX;
        return false;
    }
    return true;
}

// Depth-first, each handle before its own subtree, siblings in list order (topmost first). A
// handle whose window is gone is still pushed but not descended into.
void collect_children(Window* w, std::vector<HWND>& out)
{
    for (HWND h : w->children) {
        out.push_back(h);
        if (Window* c = Find(h)) collect_children(c, out);
    }
}

} // namespace

BOOL IsWindow(HWND hwnd) { return Find(hwnd) != nullptr; }

BOOL IsChild(HWND parent, HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w || !w->is_child()) return FALSE;
    // The climb starts at the parent and stops at the first non-child ancestor, so a window is
    // never its own child and owner links are never followed.
    for (Window* p = ParentOf(w); p; p = p->is_child() ? ParentOf(p) : nullptr)
        if (p->handle == parent) return TRUE;
    return FALSE;
}

HWND GetParent(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w) return nullptr;
    if (w->is_child()) return w->parent;
    // A popup top-level window reports its owner; other top-level windows report none.
    return (w->style & WS_POPUP) ? w->owner : nullptr;
}

HWND SetParent(HWND hwnd, HWND parent)
{
    Window* w = Find(hwnd);
    Window* p = Find(parent);
    // Only child windows can move. InTree refuses a new parent that is hwnd itself or lies below
    // it, which would make a cycle.
    if (!w || !w->is_child() || !p || InTree(p, hwnd)) return nullptr;
    HWND old = w->parent;
    if (old == parent) return old;
    // The exposure runs before unlinking, while rect is still relative to the old parent's client
    // area.
    if (w->visible_flag()) ExposeInParent(w, w->rect);
    if (Window* o = ParentOf(w)) std::erase(o->children, hwnd);
    w->parent = parent;
    // Inserting at the front puts the window on top of its new siblings. Its rect is kept, so it
    // sits at the same offset in the new parent.
    p->children.insert(p->children.begin(), hwnd);
    GeometryChanged();
    InvalidateTree(w, {0, 0, w->rect.width(), w->rect.height()}, true);
    return old;
}

HWND GetDesktopWindow(void) { return DesktopHandle(); }

HWND GetWindow(HWND hwnd, UINT relation)
{
    Window* w = Find(hwnd);
    if (!w) return nullptr;
    switch (relation) {
    case GW_CHILD: return w->children.empty() ? nullptr : w->children.front();
    case GW_OWNER: return w->is_child() ? nullptr : w->owner;
    case GW_ENABLEDPOPUP: return EnabledPopupOf(hwnd);
    default: break;
    }
    const std::vector<HWND>* list = siblings_of(w);
    if (!list || list->empty()) return nullptr;
    auto it = std::find(list->begin(), list->end(), hwnd);
    switch (relation) {
    case GW_HWNDFIRST: return list->front();
    case GW_HWNDLAST: return list->back();
    // If hwnd is missing from its own list, NEXT and PREV give nullptr, while FIRST and LAST still
    // answer.
    case GW_HWNDNEXT: return (it == list->end() || it + 1 == list->end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV: return (it == list->end() || it == list->begin()) ? nullptr : *(it - 1);
    default: return nullptr;
    }
}

// Searches only top-level windows, front to back. An integer-resource class is matched by atom, a
// string class case-insensitively by name, and a title exactly. A null filter matches anything.
HWND FindWindowA(LPCSTR class_name, LPCSTR title)
{
    for (HWND h : S().toplevels) {
        Window* w = Find(h);
        if (!w) continue;
        if (class_name && !IS_INTRESOURCE(class_name) && strcasecmp(w->cls->name.c_str(), class_name) != 0) continue;
        if (class_name && IS_INTRESOURCE(class_name) && w->cls->atom != ATOM(reinterpret_cast<ULONG_PTR>(class_name)))
            continue;
        if (title && w->text != title) continue;
        return h;
    }
    return nullptr;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM param)
{
    // Walks a copy because a callback may create or destroy windows. Find skips handles destroyed
    // by earlier callbacks, and a FALSE from proc stops the walk.
    std::vector<HWND> list = S().toplevels;
    for (HWND h : list)
        if (Find(h) && !proc(h, param)) return FALSE;
    return TRUE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param)
{
    Window* p = Find(parent);
    if (!p) return FALSE;
    std::vector<HWND> list;
    // The whole subtree is gathered before any callback runs, for the same reason.
    collect_children(p, list);
    for (HWND h : list)
        if (Find(h) && !proc(h, param)) return FALSE;
    return TRUE;
}

HWND GetDlgItem(HWND dialog, int id)
{
    Window* d = Find(dialog);
    if (!d) return nullptr;
    // Only direct children are searched; the first match in z-order wins.
    for (HWND h : d->children)
        if (Window* c = Find(h); c && int(c->id) == id) return h;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w && w->is_child() ? int(w->id) : 0;
}

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index)
{
    Window* w = Find(hwnd);
    if (!w) {
        S().last_error = ERROR_INVALID_WINDOW_HANDLE;
        return 0;
    }
    // A non-negative index is a byte offset into the extra bytes; memcpy allows unaligned offsets.
    // A negative index names a field.
    if (index >= 0) {
        if (!extra_range(w, index, sizeof(LONG_PTR))) return 0;
        LONG_PTR v;
        std::memcpy(&v, w->extra.data() + index, sizeof v);
        return v;
    }
    switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w->is_child() ? w->parent : w->owner);
    // For a top-level window this slot holds the menu handle rather than an id.
    case GWLP_ID: return w->is_child() ? w->id : reinterpret_cast<LONG_PTR>(w->menu);
    case GWL_STYLE: return LONG_PTR(w->style);
    case GWL_EXSTYLE: return LONG_PTR(w->ex_style);
    case GWLP_USERDATA: return w->user_data;
    default: S().last_error = ERROR_INVALID_INDEX; return 0;
    }
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value)
{
    Window* w = Find(hwnd);
    if (!w) {
        S().last_error = ERROR_INVALID_WINDOW_HANDLE;
        return 0;
    }
    // The getter runs first, so the old value is ready and a bad index has already set last_error.
    LONG_PTR old = GetWindowLongPtrA(hwnd, index);
    if (index >= 0) {
        if (!extra_range(w, index, sizeof(LONG_PTR))) return 0;
        std::memcpy(w->extra.data() + index, &value, sizeof value);
        return old;
    }
    switch (index) {
    case GWLP_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
    case GWLP_HINSTANCE: w->instance = reinterpret_cast<HINSTANCE>(value); break;
    case GWLP_HWNDPARENT:
        // Only a top-level window's owner changes here; a child's parent changes only through
        // SetParent.
        if (!w->is_child()) w->owner = reinterpret_cast<HWND>(value);
        break;
    case GWLP_ID:
        // Top-level windows ignore a new id, and their menu is left unchanged.
        if (w->is_child()) w->id = value;
        break;
    case GWL_STYLE:
        // Child or not is fixed at creation.
        w->style = (DWORD(value) & ~DWORD(WS_CHILD)) | (w->style & WS_CHILD);
        // A style change can alter frame and clipping, so the geometry generation is bumped.
        GeometryChanged();
        break;
    case GWL_EXSTYLE:
        w->ex_style = DWORD(value);
        GeometryChanged();
        break;
    case GWLP_USERDATA: w->user_data = value; break;
    default: S().last_error = ERROR_INVALID_INDEX; return 0;
    }
    return old;
}

LONG GetWindowLongA(HWND hwnd, int index)
{
    if (index >= 0) {
        Window* w = Find(hwnd);
        // Reads only sizeof(LONG) bytes, so a LONG can sit in the last extra bytes where a wider
        // LONG_PTR would not fit. Negative indexes fall through to the pointer-sized getter and
        // are truncated.
        if (!w || !extra_range(w, index, sizeof(LONG))) return 0;
        LONG v;
        std::memcpy(&v, w->extra.data() + index, sizeof v);
        return v;
    }
    return LONG(GetWindowLongPtrA(hwnd, index));
}

LONG SetWindowLongA(HWND hwnd, int index, LONG value)
{
    if (index >= 0) {
        Window* w = Find(hwnd);
        if (!w || !extra_range(w, index, sizeof(LONG))) return 0;
        LONG old;
        std::memcpy(&old, w->extra.data() + index, sizeof old);
        std::memcpy(w->extra.data() + index, &value, sizeof value);
        return old;
    }
    return LONG(SetWindowLongPtrA(hwnd, index, value));
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text)
{
    if (!Find(hwnd)) return FALSE;
    // Text is stored by the window procedure's WM_SETTEXT handling; a nonzero reply means success.
    return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    // The buffer is cleared before the handle check, so a dead window still leaves an empty
    // string.
    buffer[0] = 0;
    if (!Find(hwnd)) return 0;
    return int(SendMessageA(hwnd, WM_GETTEXT, WPARAM(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd)
{
    if (!Find(hwnd)) return 0;
    return int(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}
