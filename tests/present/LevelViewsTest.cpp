// What a player sees at the start of each level of the shipped gameplay scene: the
// camera whose picture covers the screen looks at the level being played, not at
// the empty middle of the world where cameras wait until a level wants them.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/present/DrawList.h"
#include "engine/render/Camera.h"
#include "game/state/GameManager.h"
#include "support/TestWorld.h"

namespace {

TEST(LevelViews, EachLevelsPictureShowsThatLevelNearby) {
    for (int level = 1; level <= 17; ++level) {
        SCOPED_TRACE(level);
        game::GameManager::ResetForTests();
        auto w = test::makeWorld();
        game::GameManager::Instance().i_CurrentLevel = level;
        if (level == 14) game::GameManager::Instance().carsno = 1;  // the armed car, as the selection picks it
        ASSERT_TRUE(w->loadSceneNow(2));
        test::run(*w, 1.0f);
        eng::DrawList list;
        eng::buildDrawList(*w, list);
        const eng::Camera* eye = nullptr;
        for (const eng::CameraPass& p : list.passes)
            if (!p.overlay && p.viewport == eng::Vec4(0, 0, 1, 1)) eye = p.camera;
        ASSERT_TRUE(eye);
        const eng::Vec3 from = eye->transform()->position();
        EXPECT_GT(glm::length(from), 50.0f) << eye->gameObject()->name() << " waits at the middle of the world";
        // Something of the level's own size (not the ground under everything) drawn in
        // the middle part of the picture, near enough to make out.
        bool seen = false;
        for (const eng::CameraPass& p : list.passes) {
            if (p.camera != eye) continue;
            for (const eng::DrawItem& d : p.solid) {
                const eng::Vec3 at(d.model[3]);
                const eng::Vec3 s = eye->worldToScreenPoint(at);
                const bool small = glm::length(eng::Vec3(d.model[0])) < 200 && glm::length(eng::Vec3(d.model[2])) < 200;
                if (small && s.z > 0 && s.z < 60 && s.x > 160 && s.y > 90 && s.x < 1120 && s.y < 630) seen = true;
            }
        }
        EXPECT_TRUE(seen) << eye->gameObject()->name() << " shows nothing of the level within 60 m";
    }
    game::GameManager::ResetForTests();
}

}  // namespace
