/*
 * Keeps a process-wide registry of icon handles. Every HICON__ made here is recorded in one set
 * under one mutex, and LoadIconA also maps each resource's image list to the icon built from it,
 * so repeated loads of one resource give one handle. A drawn icon holds a generator that
 * IconImageOf runs once, on the first query, and replaces with its images. IconImageOf serves only
 * handles found in the registry and returns the image whose width is nearest the requested size.
 */
#include "win32/resources/icon.h"
#include "win32/resources/lookup.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace win32 {

namespace {

// State shared by every function here, read and written under mutex: live tells real handles from
// arbitrary pointers, and of_resource caches one icon per registered image list, keyed by that
// list's address.
struct Icons {
    std::mutex mutex;
    std::set<const HICON__*> live;
    std::map<const std::vector<rc::IconImage>*, HICON> of_resource;
};

// Never destroyed: shared icons live as long as the process, handles to them included.
Icons& all_icons()
{
    static Icons* icons = new Icons;
    return *icons;
}

} // namespace

HICON MakeSharedIcon(std::vector<rc::IconImage> images, bool cursor, gfx::Point hotspot)
{
    // An empty list yields no handle, so a shared icon always has at least one image to choose
    // from.
    if (images.empty()) return nullptr;
    auto* icon = new HICON__{std::move(images), cursor, hotspot}; // shared icons live as long as the process
    auto& icons = all_icons();
    std::lock_guard guard(icons.mutex);
    icons.live.insert(icon);
    return icon;
}

HICON MakeDrawnIcon(std::function<std::vector<rc::IconImage>()> draw, bool cursor, gfx::Point hotspot)
{
    // Images start empty; the draw function fills them at the first IconImageOf call on this
    // handle.
    auto* icon = new HICON__{{}, cursor, hotspot, std::move(draw)}; // lives as long as the process
    auto& icons = all_icons();
    std::lock_guard guard(icons.mutex);
    icons.live.insert(icon);
    return icon;
}

const rc::IconImage* IconImageOf(HICON icon, int size)
{
    {
        auto& icons = all_icons();
        std::lock_guard guard(icons.mutex);
        // Null and foreign pointers are rejected before any dereference, and the draw step runs
        // under the same lock so two threads cannot both run it.
        if (!icons.live.count(icon)) return nullptr;
        if (icon->draw) {
            icon->images = icon->draw();
            icon->draw = nullptr;
        }
    }
    const rc::IconImage* best = nullptr;
    for (const auto& image : icon->images) {
        if (!best) {
            best = &image;
            continue;
        }
        // Nearest width wins, and a tie goes to the larger image: with widths 32 and 16 and a
        // request of 24, both are 8 away, so 32 is returned.
        int d = std::abs(image.color.width() - size), best_d = std::abs(best->color.width() - size);
        if (d < best_d || (d == best_d && image.color.width() > best->color.width())) best = &image;
    }
    return best;
}

} // namespace win32

HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName)
{
    if (!lpIconName) return nullptr;
    // Without an instance only numeric standard ids are served; a string name gives nullptr.
    if (!hInstance) return IS_INTRESOURCE(lpIconName) ? win32::StandardIcon(WORD(ULONG_PTR(lpIconName))) : nullptr;
    const auto* images = win32::rc::FindIcon(lpIconName);
    if (!images) return nullptr;
    auto& icons = win32::all_icons();
    {
        std::lock_guard guard(icons.mutex);
        // Fast path: this resource's image list already has an icon.
        if (auto it = icons.of_resource.find(images); it != icons.of_resource.end()) return it->second;
    }
    // Built without the lock held; emplace below never overwrites an entry already stored.
    HICON icon = win32::MakeSharedIcon(*images);
    std::lock_guard guard(icons.mutex);
    auto [it, fresh] = icons.of_resource.emplace(images, icon);
    return it->second; // a racing thread's icon wins; ours stays alive but unused
}

HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName)
{
    if (hInstance || !lpCursorName || !IS_INTRESOURCE(lpCursorName)) return nullptr; // no cursor resources
    return win32::StandardCursor(WORD(ULONG_PTR(lpCursorName)));
}
