// The twelve shapes as tests on points of a square from -1 to 1 each way (y downwards),
// sampled at pixel centres, so that a shape is symmetric where it should be and sharp at
// every size; its outline is the shape grown by a few pixels.
#include "presentation/block_symbols.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

enum class Shape {
    Circle,
    Square,
    TriangleUp,
    Diamond,
    Plus,
    Star,
    Cross,
    Heart,
    Ring,
    Frame,
    TriangleDown,
    Hourglass
};

// Colour index 1..12 to its shape: the colours most often confused (the first few, red
// and green, blue and violet) get the shapes least alike.
constexpr Shape kShapes[] = {Shape::Circle, Shape::Square, Shape::TriangleUp,   Shape::Diamond,
                             Shape::Plus,   Shape::Star,   Shape::Cross,        Shape::Heart,
                             Shape::Ring,   Shape::Frame,  Shape::TriangleDown, Shape::Hourglass};

// Below this many pixels across, shapes run together.
constexpr int kMinShape = 7;

bool InStar(double x, double y)
{
    // Five points, the first straight up; even-odd test against its ten corners.
    constexpr int kCorners = 10;
    double cx[kCorners], cy[kCorners];
    for (int i = 0; i < kCorners; ++i) {
        const double radius = i % 2 == 0 ? 1.0 : 0.45;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        cx[i] = radius * std::cos(angle);
        cy[i] = radius * std::sin(angle) + 0.1; // its points reach lower at the top than at the bottom
    }
    bool inside = false;
    for (int i = 0, j = kCorners - 1; i < kCorners; j = i++)
        if ((cy[i] > y) != (cy[j] > y) && x < (cx[j] - cx[i]) * (y - cy[i]) / (cy[j] - cy[i]) + cx[i]) inside = !inside;
    return inside;
}

bool Inside(Shape shape, double x, double y)
{
    const double ax = std::abs(x), ay = std::abs(y), r2 = x * x + y * y, box = std::max(ax, ay);
    switch (shape) {
    case Shape::Circle: return r2 <= 0.95;
    case Shape::Square: return box <= 0.8;
    case Shape::TriangleUp: return y <= 0.8 && ax <= (y + 0.95) / 1.75 * 1.0;
    case Shape::TriangleDown: return y >= -0.8 && ax <= (0.95 - y) / 1.75 * 1.0;
    case Shape::Diamond: return ax + ay <= 1.0;
    case Shape::Plus: return (ax <= 0.3 && ay <= 0.95) || (ay <= 0.3 && ax <= 0.95);
    case Shape::Cross: return box <= 0.85 && (std::abs(x - y) <= 0.45 || std::abs(x + y) <= 0.45);
    case Shape::Star: return InStar(x, y);
    case Shape::Heart: {
        // (u² + v² - 1)³ <= u² v³, v upwards, reaching from -1 to about 1.25.
        const double u = x * 1.15, v = -y * 1.15 + 0.12;
        const double a = u * u + v * v - 1;
        return a * a * a <= u * u * v * v * v;
    }
    case Shape::Ring: return r2 <= 0.95 && r2 >= 0.36;
    case Shape::Frame: return box <= 0.85 && box >= 0.55;
    case Shape::Hourglass: return ay <= 0.85 && ax <= ay + 0.08;
    }
    return false;
}

// Perceived lightness of a colour, 0 to 255.
int Lightness(COLORREF c) { return (299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c)) / 1000; }

// Fills the runs of one row where `mask` holds `want` with brush.
void FillRuns(HDC hdc, const std::vector<char>& mask, int size, int row, char want, int left, int top, HBRUSH brush)
{
    for (int x = 0; x < size;) {
        if (mask[row * size + x] != want) {
            ++x;
            continue;
        }
        int end = x;
        while (end < size && mask[row * size + end] == want) ++end;
        RECT run{left + x, top + row, left + end, top + row + 1};
        FillRect(hdc, &run, brush);
        x = end;
    }
}

} // namespace

void DrawBlockSymbol(HDC hdc, int left, int top, int size, int colour, COLORREF fill)
{
    if (colour < 1 || colour > int(std::size(kShapes))) return;
    // Inside the tile's bevel and ring; the outline and a margin around the shape.
    const int inner = size - 4;
    const int outline = std::max(1, size / 28);
    const int margin = std::max(1, inner / 10);
    const int span = inner - 2 * outline - 2 * margin;
    if (span < kMinShape) return;

    // 0 nothing, 1 the outline, 2 the shape.
    std::vector<char> mask(std::size_t(size) * std::size_t(size), 0);
    const Shape shape = kShapes[colour - 1];
    const double centre = size / 2.0, half = span / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (Inside(shape, (x + 0.5 - centre) / half, (y + 0.5 - centre) / half)) mask[y * size + x] = 2;
    // What lies outside the shape (holes are not): reached from the square's edge.
    std::vector<char> outside(mask.size(), 0);
    std::vector<int> todo;
    for (int i = 0; i < size; ++i)
        for (int edge : {i, (size - 1) * size + i, i * size, i * size + size - 1})
            if (!mask[std::size_t(edge)] && !outside[std::size_t(edge)]) {
                outside[std::size_t(edge)] = 1;
                todo.push_back(edge);
            }
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        const int x = at % size, y = at / size;
        for (int next :
             {x > 0 ? at - 1 : -1, x + 1 < size ? at + 1 : -1, y > 0 ? at - size : -1, y + 1 < size ? at + size : -1})
            if (next >= 0 && !mask[std::size_t(next)] && !outside[std::size_t(next)]) {
                outside[std::size_t(next)] = 1;
                todo.push_back(next);
            }
    }
    // The outline: every outside pixel within `outline` of the shape, rows then columns;
    // a hole keeps the block's colour, so that it shows even when small.
    std::vector<char> grown(mask.size(), 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            for (int d = -outline; d <= outline && !grown[y * size + x]; ++d)
                if (x + d >= 0 && x + d < size && mask[y * size + x + d] == 2) grown[y * size + x] = 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (!outside[y * size + x]) continue;
            for (int d = -outline; d <= outline; ++d)
                if (y + d >= 0 && y + d < size && grown[(y + d) * size + x]) {
                    mask[y * size + x] = 1;
                    break;
                }
        }

    const bool light = Lightness(fill) >= 128;
    // The shape in the ink that stands out on the colour; the outline in the other keeps
    // it apart from a mid shade and from the gaps of a flashing tile's hatch.
    HBRUSH body = CreateSolidBrush(light ? RGB(0, 0, 0) : RGB(255, 255, 255));
    HBRUSH edge = CreateSolidBrush(light ? RGB(255, 255, 255) : RGB(0, 0, 0));
    for (int y = 0; y < size; ++y) {
        FillRuns(hdc, mask, size, y, 1, left, top, edge);
        FillRuns(hdc, mask, size, y, 2, left, top, body);
    }
    DeleteObject(body);
    DeleteObject(edge);
}
