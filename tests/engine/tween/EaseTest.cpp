/*
 * Checks the easing function at its two ends, at values worked out by hand and through properties
 * that a whole family of curves shares. One table groups the in, out and in-out curves by family,
 * so that a single loop can compare them with each other. The last test samples curves along their
 * length to see how far they leave the range from 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using eng::EaseType;

namespace {

struct Family {
    const char* name;
    EaseType in, out, inOut;
};

// The in, out and in-out members of each family.
constexpr Family kFamilies[] = {
    {"quad", EaseType::easeInQuad, EaseType::easeOutQuad, EaseType::easeInOutQuad},
    {"cubic", EaseType::easeInCubic, EaseType::easeOutCubic, EaseType::easeInOutCubic},
    {"quart", EaseType::easeInQuart, EaseType::easeOutQuart, EaseType::easeInOutQuart},
    {"quint", EaseType::easeInQuint, EaseType::easeOutQuint, EaseType::easeInOutQuint},
    {"sine", EaseType::easeInSine, EaseType::easeOutSine, EaseType::easeInOutSine},
    {"expo", EaseType::easeInExpo, EaseType::easeOutExpo, EaseType::easeInOutExpo},
    {"circ", EaseType::easeInCirc, EaseType::easeOutCirc, EaseType::easeInOutCirc},
    {"bounce", EaseType::easeInBounce, EaseType::easeOutBounce, EaseType::easeInOutBounce},
    {"back", EaseType::easeInBack, EaseType::easeOutBack, EaseType::easeInOutBack},
    {"elastic", EaseType::easeInElastic, EaseType::easeOutElastic, EaseType::easeInOutElastic},
};

// Casts each index to a curve, which needs the enumerators to run from 0 without gaps up to the
// count. The tolerance of 0.001 lies just above 2^-10, about 0.00098.
TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < eng::kEaseTypeCount; ++i) {
        auto type = static_cast<EaseType>(i);
        // The exponential curves are 2^-10 short of their ends.
        EXPECT_NEAR(eng::ease(type, 0.0f), 0.0f, 1e-3f) << "curve " << i;
        EXPECT_NEAR(eng::ease(type, 1.0f), 1.0f, 1e-3f) << "curve " << i;
    }
}

TEST(Ease, KnownValuesHalfWay) {
    struct Case {
        EaseType type;
        float t, expected;
    };
    // easeOutQuart at 0.5 is 1 - 0.5^4 = 0.9375, and easeInOutCubic at 0.75 is 1 - 4 * 0.25^3, the
    // same number by another path.
    const Case cases[] = {
        {EaseType::linear, 0.3f, 0.3f},
        {EaseType::easeInQuad, 0.5f, 0.25f},
        {EaseType::easeOutQuad, 0.5f, 0.75f},
        {EaseType::easeInCubic, 0.5f, 0.125f},
        {EaseType::easeOutQuart, 0.5f, 0.9375f},
        {EaseType::easeInQuint, 0.5f, 0.03125f},
        {EaseType::easeInSine, 0.5f, 1.0f - std::cos(0.7853982f)},
        {EaseType::easeOutExpo, 0.5f, 0.96875f},
        {EaseType::easeInCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {EaseType::easeOutBounce, 0.5f, 0.765625f},
        {EaseType::easeOutBack, 0.5f, 1.0876975f},
        {EaseType::easeInOutQuad, 0.25f, 0.125f},
        {EaseType::easeInOutCubic, 0.75f, 0.9375f},
    };
    for (const Case& c : cases) EXPECT_NEAR(eng::ease(c.type, c.t), c.expected, 1e-5f) << static_cast<int>(c.type);
}

TEST(Ease, OutIsInPlayedBackwardsAndInOutPassesHalfWayAtHalfTime) {
    for (const Family& f : kFamilies) {
        // Checked before the skip below, so elastic must pass through the middle too.
        EXPECT_NEAR(eng::ease(f.inOut, 0.5f), 0.5f, 1e-4f) << f.name;
        if (std::string(f.name) == "elastic") continue;  // its swings are not mirrored
        // For quad at 0.3, in gives 0.09 and out at 0.7 gives 0.91, so 1 - 0.91 matches.
        for (float t : {0.1f, 0.3f, 0.6f, 0.85f})
            EXPECT_NEAR(eng::ease(f.in, t), 1.0f - eng::ease(f.out, 1.0f - t), 2e-3f) << f.name << " at " << t;
        // An in curve starts slowly.
        EXPECT_LT(eng::ease(f.in, 0.25f), 0.25f) << f.name;
    }
}

TEST(Ease, OvershootingCurvesLeaveTheRangeAndBounceStaysInIt) {
    auto extremes = [](EaseType type) {
        // Both start at 0, so lo can't come out above 0 nor hi below it. The 201 samples include
        // both ends.
        float lo = 0, hi = 0;
        for (int i = 0; i <= 200; ++i) {
            float v = eng::ease(type, static_cast<float>(i) / 200.0f);
            lo = std::min(lo, v), hi = std::max(hi, v);
        }
        return std::pair{lo, hi};
    };
    EXPECT_LT(extremes(EaseType::easeInBack).first, -0.05f);
    EXPECT_GT(extremes(EaseType::easeOutBack).second, 1.05f);
    EXPECT_GT(extremes(EaseType::easeOutElastic).second, 1.1f);
    EXPECT_LT(extremes(EaseType::easeInElastic).first, -0.1f);
    EXPECT_GT(extremes(EaseType::spring).second, 1.05f);
    // Bounce may touch 0 and 1 but not pass them; the small margin is for float rounding.
    for (EaseType b : {EaseType::easeInBounce, EaseType::easeOutBounce, EaseType::easeInOutBounce}) {
        auto [lo, hi] = extremes(b);
        EXPECT_GE(lo, -1e-5f);
        EXPECT_LE(hi, 1.0f + 1e-5f);
    }
}

}  // namespace
