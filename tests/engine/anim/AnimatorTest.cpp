/*
 * Loads a scene whose Animator starts switched off, then follows its current state as it is
 * enabled, told to play another state and switched off and on.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "support/TestWorld.h"

namespace {

TEST(Animator, EntersItsInitialStateWhenEnabledAndSwitchesByName) {
    test::TempDir dir;
    dir.write("scene.json", R"({ "objects": [ { "name": "Dog", "components": [
        { "type": "Animator", "enabled": false, "fields": { "controller": "dog", "initialState": "Sit", "speed": 0.5 } } ] } ] })");
    auto w = test::makeWorld();
    ASSERT_TRUE(w->loadSceneFile(dir.file("scene.json")));
    auto* a = w->find("Dog")->getComponent<eng::Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->isPlaying());
    // Until it is first enabled the state is empty, although the scene already names an initial
    // one.
    EXPECT_EQ(a->currentState(), "");
    a->setEnabled(true);
    EXPECT_EQ(a->currentState(), "Sit");
    EXPECT_TRUE(a->isPlaying());
    // Called by operation name with a string argument; "Run" then replaces "Sit" and must survive
    // the switching below.
    a->call("Play", std::string("Run"));
    EXPECT_EQ(a->currentState(), "Run");
    a->setEnabled(false);
    a->setEnabled(true);  // switching it back on keeps the state it was in
    EXPECT_EQ(a->currentState(), "Run");
    EXPECT_FLOAT_EQ(a->speed, 0.5f);
}

}  // namespace
