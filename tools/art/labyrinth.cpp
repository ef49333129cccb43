#include "art/labyrinth.h"

#include "art/effects.h"
#include "art/noise.h"

#include <cmath>

namespace art {

Mask labyrinth(int w, int h, double spacing, std::uint32_t seed, int rounds)
{
    Mask u(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) u.at(x, y) = unit_hash(x, y, seed) * 2 - 1;
    // A difference of two blurs passes one band of wavelengths: the stripes' spacing.
    double near = spacing * 0.12, far = spacing * 0.3;
    for (int r = 0; r < rounds; ++r) {
        Mask a = blur(u, near), b = blur(u, far);
        double peak = 1e-12;
        for (std::size_t i = 0; i < u.v.size(); ++i) {
            u.v[i] = a.v[i] - b.v[i];
            peak = std::max(peak, std::abs(u.v[i]));
        }
        for (double& v : u.v) v = std::tanh(3 * v / peak);
    }
    return u;
}

} // namespace art
