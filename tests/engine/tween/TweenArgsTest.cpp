/*
 * Checks the argument table that tweens are started with: lookup by key in any letter case, typed
 * access to the values and equality between tables. Equality matters to the tween library, which
 * drops a request that equals the running one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenArgs.h"
#include "support/TestWorld.h"

using eng::TweenArgs;

namespace {

// An int and a double both read back as float, and asking a value for the wrong type gives null
// instead of a conversion.
TEST(TweenArgs, KeysIgnoreCaseAndNumbersAreFloats) {
    TweenArgs a{{"easeType", eng::EaseType::linear}, {"Z", 208}, {"isLocal", true}, {"time", 2.5}};
    ASSERT_NE(a.number("z"), nullptr);
    EXPECT_EQ(*a.number("z"), 208.0f);
    EXPECT_EQ(*a.number("TIME"), 2.5f);
    ASSERT_NE(a.find("easetype"), nullptr);
    EXPECT_EQ(*a.find("EASETYPE")->curve(), eng::EaseType::linear);
    EXPECT_TRUE(*a.find("islocal")->flag());
    // A number is not a flag, and a curve is not a loop mode.
    EXPECT_EQ(a.find("z")->flag(), nullptr);
    EXPECT_EQ(a.find("easetype")->loopMode(), nullptr);
}

// Differing only in case, the two keys share one entry.
TEST(TweenArgs, AKeyGivenTwiceKeepsItsLastValue) {
    TweenArgs a{{"x", 1.0f}, {"X", 2.0f}};
    EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(*a.number("x"), 2.0f);
}

TEST(TweenArgs, EqualTablesHaveTheSameKeysAndValuesInAnyOrder) {
    auto w = test::makeWorld();
    eng::GameObject* a = w->createObject("a");
    eng::GameObject* b = w->createObject("b");
    TweenArgs base{{"x", 0}, {"speed", 6.0f}, {"oncomplete", "ads"}, {"oncompletetarget", a}};
    struct Case {
        const char* what;
        TweenArgs other;
        bool equal;
    };
    // An extra delay of 0 still makes a table different, since equality goes by the entries given
    // and not by what they would do.
    const Case cases[] = {
        {"reordered, other case, int for float",
         {{"OnCompleteTarget", a}, {"onComplete", "ads"}, {"Speed", 6}, {"X", 0.0f}}, true},
        {"other number", {{"x", 0.5f}, {"speed", 6.0f}, {"oncomplete", "ads"}, {"oncompletetarget", a}}, false},
        {"other callback", {{"x", 0}, {"speed", 6.0f}, {"oncomplete", "ads1"}, {"oncompletetarget", a}}, false},
        {"other target", {{"x", 0}, {"speed", 6.0f}, {"oncomplete", "ads"}, {"oncompletetarget", b}}, false},
        {"extra key", {{"x", 0}, {"speed", 6.0f}, {"oncomplete", "ads"}, {"oncompletetarget", a}, {"delay", 0}}, false},
        {"missing key", {{"x", 0}, {"speed", 6.0f}, {"oncomplete", "ads"}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(base == c.other, c.equal) << c.what;
}

}  // namespace
