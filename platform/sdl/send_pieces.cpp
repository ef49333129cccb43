// Cutting what is sent to the X server into fills and images.
#include "sdl/send_pieces.h"

#include <algorithm>
#include <cstring>

namespace sdlhost {

namespace {

// Rows compared whole with memcmp, which is many times faster than pixel by pixel.
std::optional<gfx::Pixel> one_colour(const gfx::Surface& surface, const gfx::Rect& r, std::vector<gfx::Pixel>& line)
{
    const gfx::Pixel first = surface.row(r.top)[r.left];
    if (surface.untouched(r, first)) return first; // known without reading it
    line.assign(std::size_t(r.width()), first);
    const std::size_t bytes = line.size() * sizeof(gfx::Pixel);
    for (int y = r.top; y < r.bottom; ++y)
        if (std::memcmp(surface.row(y) + r.left, line.data(), bytes) != 0) return {};
    return first;
}

} // namespace

std::vector<SendPiece> send_pieces(const gfx::Surface& surface, const gfx::Rect& part, int tile)
{
    const gfx::Rect whole = part.intersected(surface.bounds());
    std::vector<SendPiece> pieces;
    if (whole.empty()) return pieces;
    // Small parts (a falling column, a caret) gain nothing from the scan.
    if (tile <= 0 || whole.width() * whole.height() < 8 * tile * tile) {
        pieces.push_back({whole, {}});
        return pieces;
    }
    std::vector<gfx::Pixel> line;
    for (int top = whole.top; top < whole.bottom; top += tile) {
        const int bottom = std::min(top + tile, whole.bottom);
        const std::size_t row_start = pieces.size();
        for (int left = whole.left; left < whole.right; left += tile) {
            const gfx::Rect cell{left, top, std::min(left + tile, whole.right), bottom};
            const std::optional<gfx::Pixel> colour = one_colour(surface, cell, line);
            if (pieces.size() > row_start && pieces.back().colour == colour)
                pieces.back().rect.right = cell.right;
            else
                pieces.push_back({cell, colour});
        }
    }
    return pieces;
}

} // namespace sdlhost
