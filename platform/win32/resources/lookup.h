#pragma once
// The registered resources, for the layer's own loaders (menus, dialogs, bitmaps, icons).
#include "win32api/resource_script.h"

#include <cstdint>
#include <span>
#include <vector>

namespace win32::rc {

// The resource of that type and name (numbers or strings, as FindResourceA takes them), or nullptr.
// An ICON answers to RT_GROUP_ICON and RT_ICON.
const Resource* Lookup(LPCSTR type, LPCSTR name);

const MenuTemplate* FindMenu(LPCSTR name);
const DialogTemplate* FindDialog(LPCSTR name);
const AcceleratorTable* FindAccelerators(LPCSTR name);
// Made at the first request and kept.
const gfx::Surface* FindBitmap(LPCSTR name);
// The same drawn at twice the size, made at the first request and kept; nullptr for none.
const gfx::Surface* FindDoubleBitmap(LPCSTR name);
const std::vector<IconImage>* FindIcon(LPCSTR name);
// The bytes of a raw resource; empty when there is none.
std::span<const std::uint8_t> FindData(LPCSTR type, LPCSTR name);

} // namespace win32::rc
