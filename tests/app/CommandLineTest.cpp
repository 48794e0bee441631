/*
 * Checks how the program's arguments are parsed and which scene they start. Both tests run tables
 * of argument lists through app::parseCommandLine: the first compares success and the plain
 * values, the second hands the options to app::startScene and then reads level, vehicle, mode and
 * environment back.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::vector<std::string> args;
    bool ok;
    int scene;
    float seconds;
    int fps;
};

TEST(CommandLine, ParsesOrRejects) {
    // The empty list pins the defaults of scene 0, 10 seconds and 60 frames a second. Rejected
    // rows carry zeros that are not compared.
    const Case cases[] = {
        {{}, true, 0, 10.0f, 60},
        {{"--scene", "2", "--seconds", "3.5", "--fps", "30"}, true, 2, 3.5f, 30},
        {{"--scene"}, false, 0, 0, 0},
        {{"--scene", "-1"}, false, 0, 0, 0},
        {{"--scene", "2x"}, false, 0, 0, 0},
        {{"--fps", "0"}, false, 0, 0, 0},
        {{"--seconds", "nan"}, false, 0, 0, 0},
        {{"--what"}, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = app::parseCommandLine(c.args, error);
        // Asserting ends the test on a mismatch, so an empty result is not read below.
        ASSERT_EQ(o.has_value(), c.ok) << (c.args.empty() ? "" : c.args[0]);
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(o->scene, c.scene);
        EXPECT_FLOAT_EQ(o->seconds, c.seconds);
        EXPECT_EQ(o->fps, c.fps);
    }
}

}  // namespace

namespace {

TEST(CommandLine, ChosenLevelStartsInItsGameplayScene) {
    struct Case {
        std::vector<std::string> args;
        int scene;
    };
    // The mode can change the scene of a level, and an explicit --scene 0 wins over the scene 2
    // that level 3 would give.
    const Case cases[] = {
        {{}, 0},
        {{"--level", "3"}, 2},
        {{"--level", "25"}, 3},  // bike mode is the state's first mode
        {{"--level", "26", "--mode", "3"}, 2},
        {{"--level", "27", "--mode", "1"}, 3},
        {{"--level", "3", "--scene", "0"}, 0},
        {{"--vehicle", "-1"}, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        auto o = app::parseCommandLine(c.args, error);
        ASSERT_TRUE(o) << error;
        // Rows that are not empty hold at least two arguments, so args[1] exists.
        EXPECT_EQ(app::startScene(*o), c.scene) << (c.args.empty() ? "" : c.args[0] + " " + c.args[1]);
    }
    std::string error;
    auto o = app::parseCommandLine({"--level", "30", "--vehicle", "8", "--mode", "4", "--environment", "3"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->level.value, 30);
    EXPECT_EQ(o->vehicle.value, 8);
    EXPECT_EQ(o->mode.value, 4);
    EXPECT_EQ(o->environment.value, 3);
    // 1e1 would be 10 and in range, yet exponent form must be refused, with the range in the
    // message.
    EXPECT_FALSE(app::parseCommandLine({"--level", "1e1"}, error));
    EXPECT_NE(error.find("--level needs a level number from 1 to 30"), std::string::npos) << error;
}

}  // namespace
