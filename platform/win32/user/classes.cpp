// Window classes: registered by the programs and, on first use, by the layers above
// (through a class resolver). Names compare without regard to case.
#include "win32/user/classes.h"

#include "win32/user/hooks.h"
#include "win32/user/state.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace win32::user {

namespace {

// A linear scan in registration order. Integer names compare against the atom, strings against the
// name, ignoring case.
std::shared_ptr<WindowClass> lookup(LPCSTR name)
{
    for (const auto& c : S().classes) {
        if (IS_INTRESOURCE(name) ? c->atom == ATOM(reinterpret_cast<ULONG_PTR>(name))
                                 : strcasecmp(c->name.c_str(), name) == 0)
            return c;
    }
    return nullptr;
}

ATOM register_class(const WNDCLASSEXA& wc)
{
    State& s = S();
    // Rejects a missing class name or procedure and negative extra sizes.
    if (!wc.lpszClassName || !wc.lpfnWndProc || wc.cbClsExtra < 0 || wc.cbWndExtra < 0) {
        s.last_error = ERROR_INVALID_PARAMETER;
        return 0;
    }
    // Integer class names are stored as "#n", so the duplicate check and later lookups see them as
    // strings.
    std::string name = IS_INTRESOURCE(wc.lpszClassName)
                           ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(wc.lpszClassName))
                           : std::string(wc.lpszClassName);
    if (lookup(name.c_str())) {
        s.last_error = ERROR_CLASS_ALREADY_EXISTS;
        return 0;
    }
    auto c = std::make_shared<WindowClass>();
    c->name = std::move(name);
    // Atoms come from a counter and are never reused after unregistering.
    c->atom = s.next_atom++;
    c->style = wc.style;
    c->proc = wc.lpfnWndProc;
    c->wnd_extra = wc.cbWndExtra;
    // Class extra bytes start zeroed.
    c->extra.assign(std::size_t(wc.cbClsExtra), 0);
    c->instance = wc.hInstance;
    c->icon = wc.hIcon;
    c->icon_small = wc.hIconSm;
    c->cursor = wc.hCursor;
    c->background = wc.hbrBackground;
    // A string menu name is copied into the class, and menu_id points at that copy, so it stays
    // valid after the caller's string is gone. An integer id is kept as is.
    if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) {
        c->menu_name = wc.lpszMenuName;
        c->menu_id = c->menu_name.c_str();
    } else {
        c->menu_id = wc.lpszMenuName;
    }
    s.classes.push_back(c);
    return c->atom;
}

} // namespace

std::shared_ptr<WindowClass> FindClass(LPCSTR name)
{
    if (!name) return nullptr;
    if (auto c = lookup(name)) return c;
    // An unknown string name is given to ResolveClass, and a successful resolve is followed by a
    // second lookup. Atoms are never resolved.
    if (!IS_INTRESOURCE(name) && ResolveClass(name)) return lookup(name);
    return nullptr;
}

} // namespace win32::user

using namespace win32::user;

ATOM RegisterClassExA(const WNDCLASSEXA* wc)
{
    // cbSize must equal sizeof(WNDCLASSEXA).
    if (!wc || wc->cbSize != sizeof(WNDCLASSEXA)) {
        S().last_error = ERROR_INVALID_PARAMETER;
        return 0;
    }
    return register_class(*wc);
}

ATOM RegisterClassA(const WNDCLASSA* wc)
{
    if (!wc) return 0;
    // The WNDCLASSA fields are copied in order, with no small icon. cbSize is checked only on the
    // Ex path.
    WNDCLASSEXA ex{sizeof(WNDCLASSEXA), wc->style,        wc->lpfnWndProc,   wc->cbClsExtra,
                   wc->cbWndExtra,      wc->hInstance,    wc->hIcon,         wc->hCursor,
                   wc->hbrBackground,   wc->lpszMenuName, wc->lpszClassName, nullptr};
    return register_class(ex);
}

BOOL UnregisterClassA(LPCSTR name, HINSTANCE)
{
    State& s = S();
    auto c = name ? lookup(name) : nullptr;
    if (!c) {
        s.last_error = ERROR_CLASS_DOES_NOT_EXIST;
        return FALSE;
    }
    // A class that any window still uses is not removed, and last_error is left as it was.
    for (const auto& [h, w] : s.windows)
        if (w->cls == c) return FALSE; // still in use
    // Only the list entry goes: windows and other holders of the shared_ptr keep the class alive.
    s.classes.erase(std::remove(s.classes.begin(), s.classes.end(), c), s.classes.end());
    return TRUE;
}

BOOL GetClassInfoExA(HINSTANCE, LPCSTR name, LPWNDCLASSEXA out)
{
    auto c = FindClass(name);
    if (!c || !out) {
        S().last_error = ERROR_CLASS_DOES_NOT_EXIST;
        return FALSE;
    }
    *out = WNDCLASSEXA{sizeof(WNDCLASSEXA), c->style,    c->proc,         int(c->extra.size()),
                       c->wnd_extra,        c->instance, c->icon,         c->cursor,
                       c->background,       c->menu_id,  c->name.c_str(), c->icon_small};
    // Success is the class's atom, which is always nonzero.
    return c->atom;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int size)
{
    Window* w = Find(hwnd);
    if (!w || !buffer || size <= 0) return 0;
    // Truncates to size - 1 and returns the count without the terminator: "Board" into a buffer of
    // 4 gives "Boa" and 3.
    std::size_t n = std::min(w->cls->name.size(), std::size_t(size - 1));
    std::memcpy(buffer, w->cls->name.data(), n);
    buffer[n] = 0;
    return int(n);
}

ULONG_PTR GetClassLongPtrA(HWND hwnd, int index)
{
    Window* w = Find(hwnd);
    if (!w) return 0;
    WindowClass& c = *w->cls;
    if (index >= 0) {
        // A non-negative index is a byte offset into the class extra: with 8 extra bytes and an
        // 8-byte ULONG_PTR, only index 0 fits.
        if (std::size_t(index) + sizeof(ULONG_PTR) > c.extra.size()) {
            S().last_error = ERROR_INVALID_INDEX;
            return 0;
        }
        ULONG_PTR v;
        std::memcpy(&v, c.extra.data() + index, sizeof v);
        return v;
    }
    switch (index) {
    case GCLP_MENUNAME: return reinterpret_cast<ULONG_PTR>(c.menu_id);
    case GCLP_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(c.background);
    case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCLP_HICON: return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCLP_HICONSM: return reinterpret_cast<ULONG_PTR>(c.icon_small);
    case GCLP_HMODULE: return reinterpret_cast<ULONG_PTR>(c.instance);
    case GCL_CBWNDEXTRA: return ULONG_PTR(c.wnd_extra);
    case GCL_CBCLSEXTRA: return c.extra.size();
    case GCLP_WNDPROC: return reinterpret_cast<ULONG_PTR>(c.proc);
    case GCL_STYLE: return c.style;
    default: S().last_error = ERROR_INVALID_INDEX; return 0;
    }
}

ULONG_PTR SetClassLongPtrA(HWND hwnd, int index, LONG_PTR value)
{
    Window* w = Find(hwnd);
    if (!w) return 0;
    WindowClass& c = *w->cls;
    // The old value is read first. For a bad index the getter has already set ERROR_INVALID_INDEX,
    // so the early return below needs no error of its own.
    ULONG_PTR old = GetClassLongPtrA(hwnd, index);
    if (index >= 0) {
        if (std::size_t(index) + sizeof(LONG_PTR) > c.extra.size()) return 0;
        std::memcpy(c.extra.data() + index, &value, sizeof value);
        return old;
    }
    // Only these fields can be set. The menu name, module and extra sizes fall to the default and
    // fail with ERROR_INVALID_INDEX.
    switch (index) {
    case GCLP_HBRBACKGROUND: c.background = reinterpret_cast<HBRUSH>(value); break;
    case GCLP_HCURSOR: c.cursor = reinterpret_cast<HCURSOR>(value); break;
    case GCLP_HICON: c.icon = reinterpret_cast<HICON>(value); break;
    case GCLP_HICONSM: c.icon_small = reinterpret_cast<HICON>(value); break;
    case GCLP_WNDPROC: c.proc = reinterpret_cast<WNDPROC>(value); break;
    case GCL_STYLE: c.style = UINT(value); break;
    default: S().last_error = ERROR_INVALID_INDEX; return 0;
    }
    return old;
}
