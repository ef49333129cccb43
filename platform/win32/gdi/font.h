#pragma once
// Font objects: a LOGFONTA and the sized face chosen for it.
#include "win32/gdi/object.h"

#include "gfx/font.h"

namespace win32::gdi {

std::unique_ptr<Font> NewFont(const LOGFONTA& logfont);
gfx::FontRequest RequestOf(const LOGFONTA& logfont);

} // namespace win32::gdi
