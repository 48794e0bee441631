/*
 * Checks that scripted fractions map onto ranges as expected, and that generated draws stay in
 * bounds and repeat for a seed.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

TEST(Random, ScriptedDrawsMapOntoTheirRanges) {
    eng::Random r;
    r.script({0.0, 0.5, 0.999, 0.25, 1.0});
    EXPECT_FLOAT_EQ(r.range(2.0f, 4.0f), 2.0f);
    EXPECT_FLOAT_EQ(r.range(2.0f, 4.0f), 3.0f);
    // 0.999 * 4 = 3.996, cut to 3.
    EXPECT_EQ(r.below(4), 3);
    EXPECT_EQ(r.rangeInt(10, 14), 11);
    EXPECT_EQ(r.below(4), 3);  // a fraction of 1 still stays below n
    EXPECT_EQ(r.below(0), 0);
    EXPECT_EQ(r.rangeInt(5, 5), 5);
}

TEST(Random, GeneratorStaysInRangeAndRepeatsForASeed) {
    eng::Random a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        float f = a.range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        int n = a.below(3);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
        // b repeats a's calls in the same order; another order would pair up different draws.
        EXPECT_EQ(f, b.range(-1.0f, 1.0f));
        EXPECT_EQ(n, b.below(3));
    }
}

}  // namespace
