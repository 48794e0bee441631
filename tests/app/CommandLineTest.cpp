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
