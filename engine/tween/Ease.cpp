/*
 * Turns an ease type into a plain function from the share of a run passed to the share of the way
 * travelled. The unit template wraps a tweeny curve in such a function, while the spring is
 * computed here. easeCurve picks from one constant table, so no state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include <tweeny/easing.h>

namespace eng {

namespace {

using E = tweeny::easing;

// The curves are evaluated from 0 to 1, so each gives the share of the way.
template <const auto& Curve>
float unit(float t) {
    return Curve.run(t, 0.0f, 1.0f);
}

// Overshoots and settles in a few decaying swings.
float springCurve(float t) {
    constexpr float pi = 3.14159265358979323846f;
    // The swing carries the factor pow(1 - t, 2.2), so at t = 1 it is gone and the result is 1; at
    // t = 0 the sine makes it 0.
    float s = std::sin(t * pi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t;
    return s * (1.0f + 1.2f * (1.0f - t));
}

// Indexed by the number of the EaseType, so the rows must stand in the enum's order; too few rows
// would leave null pointers at the end.
constexpr std::array<EaseCurve, kEaseTypeCount> kCurves{
    unit<E::quadraticIn>,
    unit<E::quadraticOut>,
    unit<E::quadraticInOut>,
    unit<E::cubicIn>,
    unit<E::cubicOut>,
    unit<E::cubicInOut>,
    unit<E::quarticIn>,
    unit<E::quarticOut>,
    unit<E::quarticInOut>,
    unit<E::quinticIn>,
    unit<E::quinticOut>,
    unit<E::quinticInOut>,
    unit<E::sinusoidalIn>,
    unit<E::sinusoidalOut>,
    unit<E::sinusoidalInOut>,
    unit<E::exponentialIn>,
    unit<E::exponentialOut>,
    unit<E::exponentialInOut>,
    unit<E::circularIn>,
    unit<E::circularOut>,
    unit<E::circularInOut>,
    unit<E::linear>,
    springCurve,
    unit<E::bounceIn>,
    unit<E::bounceOut>,
    unit<E::bounceInOut>,
    unit<E::backIn>,
    unit<E::backOut>,
    unit<E::backInOut>,
    unit<E::elasticIn>,
    unit<E::elasticOut>,
    unit<E::elasticInOut>,
};

}  // namespace

EaseCurve easeCurve(EaseType type) {
    auto i = static_cast<std::size_t>(type);
    return i < kCurves.size() ? kCurves[i] : kCurves[static_cast<std::size_t>(EaseType::easeOutExpo)];
}

}  // namespace eng
