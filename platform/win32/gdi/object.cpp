/*
 * Keeps every GDI object in one process-wide map from handle value to owning pointer. Register
 * hands out the next handle value and takes ownership, Unregister destroys the object by erasing
 * it, and Lookup turns a handle back into a pointer or null. Brush values in the system colour
 * range bypass the map. Two counters walk the map for tests.
 */
#include "win32/gdi/object.h"

#include <unordered_map>

namespace win32::gdi {

namespace {

struct Table {
    std::unordered_map<std::uintptr_t, std::unique_ptr<Object>> objects;
    // Far above the system colour brush values (1..31) and never reused.
    std::uintptr_t next = 0x10000;
};

// Never destroyed: contexts may still be released by other objects' destructors at exit.
Table& table()
{
    static Table* t = new Table;
    return *t;
}

} // namespace

std::uintptr_t Register(std::unique_ptr<Object> object)
{
    Table& t = table();
    std::uintptr_t h = t.next;
    // Each call takes a fresh value, so no two objects share a handle and emplace always inserts.
    t.next += 4;
    object->handle = h;
    t.objects.emplace(h, std::move(object));
    return h;
}

void Unregister(Object* object)
{
    if (object) table().objects.erase(object->handle);
}

Object* Lookup(const void* handle)
{
    Table& t = table();
    auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == t.objects.end() ? nullptr : it->second.get();
}

Brush* ResolveBrush(HBRUSH brush)
{
    auto value = reinterpret_cast<std::uintptr_t>(brush);
    if (value >= 1 && value <= COLOR_MENUBAR + 1) return SysColorBrush(int(value) - 1);
    return LookupAs<Brush>(brush, Kind::Brush);
}

int LiveObjectCount()
{
    int n = 0;
    for (const auto& [h, o] : table().objects)
        if (!o->stock && o->kind != Kind::DC) ++n;
    return n;
}

int LiveDCCount()
{
    int n = 0;
    for (const auto& [h, o] : table().objects)
        if (o->kind == Kind::DC) ++n;
    return n;
}

} // namespace win32::gdi
