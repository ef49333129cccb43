// A part of a surface cut for sending to the X server: tiles of one colour become fills,
// which cost the server a fill rather than the pixels; the rest goes as images.
#pragma once

#include "gfx/surface.h"

#include <optional>
#include <vector>

namespace sdlhost {

struct SendPiece {
    gfx::Rect rect;
    std::optional<gfx::Pixel> colour; // a fill when set, else the surface's pixels
};

// Rows of tiles of `tile` pixels; neighbours in a row of the same kind (one colour, or
// pixels) are merged. Parts smaller than a few tiles go whole as pixels.
std::vector<SendPiece> send_pieces(const gfx::Surface& surface, const gfx::Rect& part, int tile = 32);

} // namespace sdlhost
