// The registered resources and the calls that find them.
#include "win32/resources/lookup.h"
#include "win32api/resources.h"

#include <memory>
#include <mutex>

namespace win32::rc {

namespace {

// One registered resource; what is made from it on first use is kept beside it.
struct Entry {
    Resource resource;
    // Guards a single run of make, which fills both bitmap and icons.
    std::once_flag made;
    gfx::Surface bitmap;
    // A separate flag, so the double bitmap is drawn only when asked for.
    std::once_flag made_double;
    gfx::Surface bitmap_double;
    // Filled by make from an IconSource; stays empty for any other content.
    std::vector<IconImage> icons;
};

struct Table {
    std::mutex mutex;
    std::vector<std::unique_ptr<Entry>> entries; // never shrinks: handles stay valid
};

Table& resources()
{
    static Table table;
    return table;
}

bool type_matches(const Name& type, LPCSTR wanted)
{
    if (type.matches(wanted)) return true;
    // A group-icon entry also answers numeric type 3, so FindResourceA with RT_ICON finds it.
    return type.matches(RT_GROUP_ICON) && Name(wanted).is_number() && Name(wanted).number() == 3; // RT_ICON
}

Entry* find_entry(LPCSTR type, LPCSTR name)
{
    if (!type || !name) return nullptr;
    auto& table = resources();
    std::lock_guard guard(table.mutex);
    // Searched newest first, so a later registration of the same type and name hides an earlier
    // one.
    for (auto it = table.entries.rbegin(); it != table.entries.rend(); ++it) {
        Entry& e = **it;
        if (e.resource.name.matches(name) && type_matches(e.resource.type, type)) return &e;
    }
    return nullptr;
}

// An HRSRC or HGLOBAL that names a registered entry.
Entry* entry_of_handle(const void* handle)
{
    if (!handle) return nullptr;
    auto& table = resources();
    std::lock_guard guard(table.mutex);
    // A handle counts only if it is the address of a registered entry; anything else gives nullptr
    // without being dereferenced.
    for (auto& e : table.entries)
        if (e.get() == handle) return e.get();
    return nullptr;
}

void make(Entry& e)
{
    // call_once makes concurrent first uses wait for one run; after that the results are only
    // read.
    std::call_once(e.made, [&e] {
        if (auto* b = std::get_if<BitmapSource>(&e.resource.content); b && b->make) e.bitmap = b->make();
        if (auto* i = std::get_if<IconSource>(&e.resource.content); i && i->make) e.icons = i->make();
    });
}

template <class T>
const T* content(LPCSTR type, LPCSTR name)
{
    Entry* e = find_entry(type, name);
    // Null when the entry holds content of another kind.
    return e ? std::get_if<T>(&e->resource.content) : nullptr;
}

} // namespace

void RegisterResources(Script script)
{
    auto& table = resources();
    std::lock_guard guard(table.mutex);
    for (auto& r : script) {
        auto e = std::make_unique<Entry>();
        e->resource = std::move(r);
        // Each resource gets its own heap entry, so its address, used as a handle and behind
        // returned pointers, survives vector growth.
        table.entries.push_back(std::move(e));
    }
}

const Resource* Lookup(LPCSTR type, LPCSTR name)
{
    Entry* e = find_entry(type, name);
    return e ? &e->resource : nullptr;
}

const MenuTemplate* FindMenu(LPCSTR name) { return content<MenuTemplate>(RT_MENU, name); }
const DialogTemplate* FindDialog(LPCSTR name) { return content<DialogTemplate>(RT_DIALOG, name); }
const AcceleratorTable* FindAccelerators(LPCSTR name) { return content<AcceleratorTable>(RT_ACCELERATOR, name); }

const gfx::Surface* FindBitmap(LPCSTR name)
{
    Entry* e = find_entry(RT_BITMAP, name);
    if (!e || !std::holds_alternative<BitmapSource>(e->resource.content)) return nullptr;
    make(*e);
    // An empty made surface is reported as no bitmap.
    return e->bitmap.width() > 0 && e->bitmap.height() > 0 ? &e->bitmap : nullptr;
}

const gfx::Surface* FindDoubleBitmap(LPCSTR name)
{
    Entry* e = find_entry(RT_BITMAP, name);
    auto* source = e ? std::get_if<BitmapSource>(&e->resource.content) : nullptr;
    if (!source || !source->make_double) return nullptr;
    std::call_once(e->made_double, [e, source] { e->bitmap_double = source->make_double(); });
    return e->bitmap_double.width() > 0 && e->bitmap_double.height() > 0 ? &e->bitmap_double : nullptr;
}

const std::vector<IconImage>* FindIcon(LPCSTR name)
{
    Entry* e = find_entry(RT_GROUP_ICON, name);
    if (!e || !std::holds_alternative<IconSource>(e->resource.content)) return nullptr;
    make(*e);
    for (const auto& image : e->icons)
        if (image.color.width() <= 0 || image.color.height() <= 0 ||
            (!image.alpha.empty() && image.alpha.size() != image.color.pixels().size()))
            return nullptr; // a broken generator: better no icon than a bad read
    // No images also means no icon.
    return e->icons.empty() ? nullptr : &e->icons;
}

std::span<const std::uint8_t> FindData(LPCSTR type, LPCSTR name)
{
    const auto* bytes = content<std::vector<std::uint8_t>>(type, name);
    return bytes ? std::span<const std::uint8_t>(*bytes) : std::span<const std::uint8_t>();
}

} // namespace win32::rc

using namespace win32::rc;

HRSRC WINAPI FindResourceA(HMODULE, LPCSTR lpName, LPCSTR lpType)
{
    // The entry's address itself is the HRSRC; the arguments come name first, type second.
    return reinterpret_cast<HRSRC>(find_entry(lpType, lpName));
}

// Checks the handle and returns the same entry as the HGLOBAL.
HGLOBAL WINAPI LoadResource(HMODULE, HRSRC hResInfo) { return entry_of_handle(hResInfo); }

namespace {

struct Locked {
    void* data = nullptr;
    std::size_t size = 0;
};

Locked lock(Entry& e)
{
    struct Visitor {
        Entry& e;
        // Structured content is handed out as a pointer to the C++ object with sizeof that object
        // as its size; only raw byte resources give their bytes.
        Locked operator()(MenuTemplate& m) { return {&m, sizeof m}; }
        Locked operator()(AcceleratorTable& a) { return {&a, sizeof a}; }
        Locked operator()(DialogTemplate& d) { return {&d, sizeof d}; }
        Locked operator()(BitmapSource&)
        {
            make(e);
            return {&e.bitmap, sizeof e.bitmap};
        }
        Locked operator()(IconSource&)
        {
            make(e);
            return {&e.icons, sizeof e.icons};
        }
        Locked operator()(std::vector<std::uint8_t>& bytes) { return {bytes.data(), bytes.size()}; }
    };
    return std::visit(Visitor{e}, e.resource.content);
}

} // namespace

LPVOID WINAPI LockResource(HGLOBAL hResData)
{
    Entry* e = entry_of_handle(hResData);
    return e ? lock(*e).data : nullptr;
}

DWORD WINAPI SizeofResource(HMODULE, HRSRC hResInfo)
{
    Entry* e = entry_of_handle(hResInfo);
    return e ? DWORD(lock(*e).size) : 0;
}

// Entries last as long as the table, so freeing does nothing.
BOOL WINAPI FreeResource(HGLOBAL) { return FALSE; }
