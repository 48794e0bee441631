#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace {

using eng::Quat;
using eng::Vec3;

void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MoveTowardsPoint, StepsAlongTheLineAndLandsExactly) {
    struct Case {
        Vec3 from, to;
        float d;
        Vec3 want;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 3.0f, {3, 0, 0}},
        {{0, 0, 0}, {3, 4, 0}, 2.5f, {1.5f, 2.0f, 0}},  // half of the 3-4-5 line
        {{0, 0, 0}, {3, 4, 0}, 5.0f, {3, 4, 0}},        // exactly the distance: on target
        {{1, 1, 1}, {1, 1, 2}, 100.0f, {1, 1, 2}},      // never overshoots
        {{1, 2, 3}, {1, 2, 3}, 1.0f, {1, 2, 3}},        // already there
        {{0, 0, 0}, {10, 0, 0}, 0.0f, {0, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, -5.0f, {0, 0, 0}},      // never backwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d);
        expectNear(eng::moveTowards(c.from, c.to, c.d), c.want);
    }
    // The landing is the target itself, not a sum that misses it by rounding.
    const Vec3 target{0.1f, 0.7f, 1.3f};
    Vec3 p{0, 0, 0};
    for (int k = 0; k < 100; ++k) p = eng::moveTowards(p, target, 0.05f);
    EXPECT_EQ(p, target);
}

TEST(RotateTowards, TurnsByAtMostTheAngleTheShortWay) {
    const Quat id(1, 0, 0, 0);
    const Quat yaw90 = eng::eulerToQuat({0, 90, 0});
    const Quat turned = eng::rotateTowards(id, yaw90, 30.0f);
    EXPECT_NEAR(eng::angleBetween(id, turned), 30.0f, 1e-3f);
    EXPECT_NEAR(eng::angleBetween(turned, yaw90), 60.0f, 1e-3f);
    expectNear(turned * eng::axis::forward, eng::eulerToQuat({0, 30, 0}) * eng::axis::forward);

    // Nearer than the step: lands on the target.
    expectNear(eng::rotateTowards(id, yaw90, 90.0f) * eng::axis::forward, yaw90 * eng::axis::forward);
    expectNear(eng::rotateTowards(id, yaw90, 500.0f) * eng::axis::forward, yaw90 * eng::axis::forward);
    // No step leaves it.
    expectNear(eng::rotateTowards(id, yaw90, 0.0f) * eng::axis::forward, eng::axis::forward);

    // 270 degrees one way is 90 the other: the short way goes through -30.
    const Quat yaw270 = eng::eulerToQuat({0, 270, 0});
    expectNear(eng::rotateTowards(id, yaw270, 30.0f) * eng::axis::forward,
               eng::eulerToQuat({0, -30, 0}) * eng::axis::forward);
    // The same rotation written with the opposite sign counts as no angle.
    EXPECT_NEAR(eng::angleBetween(yaw90, -yaw90), 0.0f, 1e-3f);
}

TEST(RotateTowards, RepeatedStepsArriveAfterAngleOverStep) {
    const Quat from = eng::eulerToQuat({10, 20, 0});
    const Quat to = eng::eulerToQuat({-40, 170, 30});
    const float total = eng::angleBetween(from, to);
    Quat q = from;
    int steps = 0;
    while (eng::angleBetween(q, to) > 1e-3f && steps < 1000) {
        q = eng::rotateTowards(q, to, 5.0f);
        ++steps;
    }
    EXPECT_EQ(steps, static_cast<int>(std::ceil(total / 5.0f)));
}

}  // namespace
