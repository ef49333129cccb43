#include "forms/font.h"

#include "forms/units.h"

#include <map>
#include <tuple>

namespace forms {

HFONT font_handle(const Font& font)
{
    // Keyed by the pixel height too: the resolution may differ between test sessions.
    using Key = std::tuple<std::string, int, bool, bool>;
    static std::map<Key, HFONT> cache;
    int pixels = points_to_pixels(font.size);
    Key key{font.face, pixels, font.bold, font.italic};
    auto it = cache.find(key);
    if (it != cache.end() && GetObjectType(it->second) == OBJ_FONT) return it->second;
    HFONT made =
        CreateFontA(-pixels, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, 0, 0, EASTEUROPE_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, font.face.c_str());
    cache[key] = made;
    return made;
}

} // namespace forms
