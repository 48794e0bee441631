#pragma once
// Ease curves of the tweening library. Each maps the share of a run that has
// passed (0..1) to the share of the way travelled; overshooting curves leave 0..1.
#include <cstdint>

namespace eng {

// The order is fixed: scenes and callers may name a curve by its number (linear is 21).
enum class EaseType : std::uint8_t {
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    linear,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
};

inline constexpr int kEaseTypeCount = static_cast<int>(EaseType::easeInOutElastic) + 1;

using EaseCurve = float (*)(float);

// The curve of `type`; a value outside the enumeration gets the default curve, easeOutExpo.
EaseCurve easeCurve(EaseType type);
inline float ease(EaseType type, float t) { return easeCurve(type)(t); }

}  // namespace eng
