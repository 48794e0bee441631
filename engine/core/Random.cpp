/*
 * Draws fractions, scripted ones first and then the generator's, and scales them to a range.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace eng {

double Random::nextFraction(bool closed) {
    if (!scripted_.empty()) {
        double f = scripted_.front();
        scripted_.pop_front();
        return std::clamp(f, 0.0, 1.0);
    }
    // The distribution excludes its upper bound, so the bound is the next double after 1.
    if (closed) return std::uniform_real_distribution<double>(0.0, std::nextafter(1.0, 2.0))(engine_);
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

float Random::range(float lo, float hi) {
    double f = nextFraction(true);
    return static_cast<float>(lo + (static_cast<double>(hi) - lo) * f);
}

int Random::below(int n) {
    if (n <= 0) return 0;
    double f = nextFraction(false);
    int v = static_cast<int>(std::floor(f * n));
    // A scripted 1.0 with n = 6 floors to 6; the clamp gives 5.
    return std::clamp(v, 0, n - 1);
}

}  // namespace eng
