/*
 * Checks that a bare world counts three frames after running three.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

TEST(World, RunsEmptyFrames) {
    auto w = test::makeWorld();
    test::frames(*w, 3);
    EXPECT_EQ(w->time().frameCount(), 3u);
}
