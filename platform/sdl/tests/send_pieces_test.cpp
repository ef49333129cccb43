// What goes to the X server: fills where a tile is one colour, pixels elsewhere, and
// together exactly the part asked for.
#include "sdl/send_pieces.h"

#include <gtest/gtest.h>

namespace {

using sdlhost::SendPiece;

// The pieces drawn in order onto a blank surface must give back the part, each pixel once.
void ExpectPiecesRebuild(const gfx::Surface& surface, const gfx::Rect& part, const std::vector<SendPiece>& pieces)
{
    gfx::Surface rebuilt(surface.width(), surface.height(), 0xFF000000); // a value no picture holds
    gfx::Surface times(surface.width(), surface.height(), 0);
    for (const SendPiece& piece : pieces) {
        ASSERT_FALSE(piece.rect.empty());
        for (int y = piece.rect.top; y < piece.rect.bottom; ++y)
            for (int x = piece.rect.left; x < piece.rect.right; ++x) {
                rebuilt.set(x, y, piece.colour ? *piece.colour : surface.at(x, y));
                times.set(x, y, times.at(x, y) + 1);
            }
    }
    const gfx::Rect inside = part.intersected(surface.bounds());
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            const bool in = inside.contains({x, y});
            ASSERT_EQ(times.at(x, y), in ? 1u : 0u) << x << "," << y;
            if (in) {
                ASSERT_EQ(rebuilt.at(x, y), surface.at(x, y)) << x << "," << y;
            }
        }
}

gfx::Surface Window()
{
    // A grey window with a frame, a block and a line of text-like noise.
    gfx::Surface s(509, 300, 0xC0C0C0);
    for (int x = 0; x < 509; ++x) s.set(x, 0, 0xFFFFFF);
    for (int y = 40; y < 96; ++y)
        for (int x = 200; x < 256; ++x) s.set(x, y, 0x20A030);
    for (int x = 300; x < 420; ++x) s.set(x, 150 + x % 7, 0x000000);
    return s;
}

TEST(SendPieces, GiveBackExactlyThePartAskedFor)
{
    const gfx::Surface window = Window();
    const gfx::Rect parts[] = {
        window.bounds(), {13, 7, 333, 291}, {-20, -20, 600, 400}, {0, 0, 40, 40}, {100, 100, 100, 200}};
    for (const gfx::Rect& part : parts) {
        SCOPED_TRACE(testing::Message() << part.left << "," << part.top << " " << part.right << "," << part.bottom);
        ExpectPiecesRebuild(window, part, sdlhost::send_pieces(window, part));
    }
}

TEST(SendPieces, OneColourGoesAsFillsAndOnlyTilesWithDetailAsPixels)
{
    const gfx::Surface window = Window();
    long pixels_sent = 0;
    for (const SendPiece& piece : sdlhost::send_pieces(window, window.bounds()))
        if (!piece.colour) pixels_sent += long(piece.rect.width()) * piece.rect.height();
    // The frame's row, the block's tiles and the text's: a small share of the window.
    EXPECT_GT(pixels_sent, 0);
    EXPECT_LT(pixels_sent, 509L * 300 / 4);
    // A small part is not scanned: it goes whole as pixels.
    const auto small = sdlhost::send_pieces(window, {200, 40, 256, 96});
    ASSERT_EQ(small.size(), 1u);
    EXPECT_FALSE(small[0].colour);
}

} // namespace
