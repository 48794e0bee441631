/*
 * Follows the dump truck's unloading from the tipping bed to the hand-over to the next vehicle.
 * dust() starts a timed chain: the bed turns, the load shrinks while the pile grows, the picture
 * fades to black, and the switch happens in the dark. The level in gm() decides whether the chain
 * goes past the tipping and which objects are switched, and gm().i selects the set of controls.
 * Tests either run the whole chain or call a later step such as dust3() or lifterun() directly.
 */
#include <vector>

#include "ConstructionFixture.h"
#include "game/levelflow/MissionHelpers.h"

namespace {

using construction_test::Dumping;

// The angle is read as the engine reports it, signed here, so a bed tipped by 75 degrees is
// compared with -75 and not 285.
float zOf(const eng::Ref<eng::GameObject>& g) { return g->transform().localEulerAngles().z; }

TEST_F(Dumping, TheLevelsThatGoOnHandOverToTheNextVehicle) {
    struct Case {
        int level;
        int controlSet;
        bool dustShown;  // levels 3 and 12 switch the cloud on instead of playing it
    };
    // Both outcomes appear with control set 1 and with another set, because the level and the set
    // decide different parts of the hand-over.
    const Case cases[] = {{2, 1, false}, {2, 2, false}, {11, 3, false}, {3, 1, true}, {3, 2, true}, {12, 1, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.level) + " set " + std::to_string(k.controlSet));
        TearDown();
        SetUp();
        gm().i_CurrentLevel = k.level;
        gm().i = k.controlSet;
        gm().count = 1;
        // The cloud starts inactive. Where it is only played it must be active beforehand; on
        // levels 3 and 12 it stays off, so that the check below proves the script switched it on.
        if (!k.dustShown) dd->particles->setActive(true);
        dd->dust();
        EXPECT_FALSE(on(dd->controls[3]));
        // The two turns run one after the other, 75 / 15 = 5 s and 60 / 15 = 4 s, so both angles
        // are final at 9.1 s.
        step(kTipSeconds + 0.1f);
        EXPECT_NEAR(zOf(dd->controls[0]), -75.0f, 1e-3f);
        EXPECT_NEAR(zOf(dd->controls[1]), -60.0f, 1e-3f);
        EXPECT_TRUE(on(dd->controls[9]));
        if (k.dustShown) {
            EXPECT_TRUE(on(dd->particles));
        } else {
            EXPECT_TRUE(particlesOf(dd->particles)->isPlaying());
        }
        EXPECT_TRUE(on(stage));

        step(5.0f);  // the load empties, the pile grows, the fade runs
        EXPECT_NEAR(dd->controls[2]->transform().localScale().y, 0.0f, 1e-6f);
        // The pile's final height depends on the level: 0.00185 on levels 3 and 12, 0.9948 on the
        // others.
        EXPECT_NEAR(dd->controls[9]->transform().localScale().y, k.dustShown ? 0.00185f : 0.9948f, 1e-6f);
        if (!k.dustShown) {
            EXPECT_FALSE(particlesOf(dd->particles)->isPlaying());
        }
        EXPECT_FALSE(on(stage));
        EXPECT_FALSE(on(dd->fadeImg));
        EXPECT_FLOAT_EQ(fadeAlpha(), 0.0f);
        // The flag stays set after the fade, while the two transparency values end at 0 and 1.
        EXPECT_TRUE(gm().FadeProcess);
        EXPECT_FLOAT_EQ(dd->tranparancy, 0.0f);
        EXPECT_FLOAT_EQ(dd->tranparancy1, 1.0f);
        EXPECT_FALSE(listenerPaused());
        EXPECT_TRUE(logged("bb"));
        // The count starts at 1 in each row, so 2 means that only levels 3 and 12 add to it.
        EXPECT_EQ(gm().count, k.dustShown ? 2 : 1);

        for (auto* g : {dd->car.get(), dd->cam.get(), dd->stop.get(), dd->stop1.get(), dd->map.get()})
            EXPECT_TRUE(g->activeSelf()) << g->name();
        EXPECT_FALSE(on(dd->dus));
        EXPECT_FLOAT_EQ(scaleOf(dd->controls[4]), 1.25f);
        EXPECT_FLOAT_EQ(scaleOf(dd->controls[5]), 1.25f);
        // Control set 1 brings the buttons in entries 6, 7 and 8; the other sets leave them hidden
        // and get entry 10 or 11 instead, depending on the level.
        const bool buttons = k.controlSet == 1;
        EXPECT_FLOAT_EQ(scaleOf(dd->controls[6]), buttons ? 1.5f : 0.0f);
        EXPECT_FLOAT_EQ(scaleOf(dd->controls[7]), buttons ? 1.5f : 0.0f);
        EXPECT_EQ(on(dd->controls[8]), buttons);
        if (k.dustShown) {
            EXPECT_TRUE(on(dd->su1));
            EXPECT_TRUE(on(dd->controls[10]));
            EXPECT_TRUE(on(dd->controls[13]));
            EXPECT_EQ(on(dd->controls[11]), !buttons);
            EXPECT_FLOAT_EQ(scaleOf(dd->controls[12]), buttons ? 0.0f : 1.5f);
            EXPECT_EQ(dd->map->getComponent<eng::Minimap>()->target.get(), nextCar);
            // The next vehicle starts kinematic. Levels 3 and 12 leave it held and the stage in
            // place, whereas the others release it to physics and move the stage from (4, 0, 9) to
            // x 0 and z 0.
            EXPECT_TRUE(nextCar->getComponent<eng::Rigidbody>()->isKinematic);
            EXPECT_FLOAT_EQ(stage->transform().localPosition().z, 9.0f);
        } else {
            EXPECT_FALSE(on(dd->su1));
            EXPECT_EQ(on(dd->controls[10]), !buttons);
            EXPECT_TRUE(on(dd->controls[12]));
            EXPECT_FLOAT_EQ(scaleOf(dd->controls[11]), buttons ? 1.0f : 1.5f);
            EXPECT_FALSE(nextCar->getComponent<eng::Rigidbody>()->isKinematic);
            const eng::Vec3 p = stage->transform().localPosition();
            EXPECT_FLOAT_EQ(p.x, 0.0f);
            EXPECT_FLOAT_EQ(p.z, 0.0f);
        }
    }
}

TEST_F(Dumping, OtherLevelsOnlyTipTheBed) {
    for (int level : {1, 4, 5, 10, 13}) {
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        gm().i_CurrentLevel = level;
        dd->dust();
        // Fifteen seconds is longer than the full chain needs on the levels that go on, so a late
        // fade or switch would be caught.
        step(kTipSeconds + 6.0f);
        EXPECT_NEAR(zOf(dd->controls[1]), -60.0f, 1e-3f);
        EXPECT_FALSE(on(dd->controls[3]));
        EXPECT_FALSE(on(dd->controls[9]));
        EXPECT_FLOAT_EQ(dd->controls[2]->transform().localScale().y, 1.0f);
        EXPECT_TRUE(on(stage));
        EXPECT_FALSE(on(nextCar));
        EXPECT_FALSE(gm().FadeProcess);
        dd->lifterun();  // the switch alone has no rows here either
        EXPECT_FALSE(on(nextCar));
    }
}

TEST_F(Dumping, NoFadeWhenTheLevelIsOverOrPaused) {
    for (int flag = 0; flag < 3; ++flag) {
        SCOPED_TRACE(flag);
        TearDown();
        SetUp();
        gm().i_CurrentLevel = 2;
        dd->dust();
        // At 12.5 s the bed is down but the fade has not begun. A flag raised now lets the pile
        // finish growing and must stop the fade and all that follows from it.
        step(kTipSeconds + 3.5f);
        (flag == 0 ? gm().gameover : flag == 1 ? gm().timeover : gm().pause) = true;
        step(2.0f);
        EXPECT_NEAR(dd->controls[9]->transform().localScale().y, 0.9948f, 1e-6f);
        EXPECT_FALSE(on(dd->fadeImg));
        EXPECT_FALSE(listenerPaused());
        EXPECT_TRUE(on(stage));
        EXPECT_FALSE(on(nextCar));
    }
}

TEST_F(Dumping, TheFadeDarkensAndLightensInHalfSteps) {
    gm().i_CurrentLevel = 11;
    // The display is hidden first, so that what the fade brings back can be told apart from what
    // was already visible.
    game::hudOff(*w);
    dd->dust3();
    EXPECT_TRUE(on(dd->fadeImg));
    EXPECT_TRUE(listenerPaused());
    // Alpha by frame: two darkening steps, the hold with the switch, two lightening steps.
    std::vector<float> alphas;
    bool switchedWhileDark = false;
    // The limit of 40 frames ends the loop even if the fade image never goes off.
    for (int n = 0; n < 40 && on(dd->fadeImg); ++n) {
        step(levelflow_test::kStep);
        // Only changes are stored, so a hold of several frames at full black still gives one
        // entry.
        if (alphas.empty() || alphas.back() != fadeAlpha()) alphas.push_back(fadeAlpha());
        if (on(nextCar) && !switchedWhileDark) switchedWhileDark = fadeAlpha() == 1.0f;
        // At most two stored values means the picture is still darkening, and the sound must stay
        // paused then. The later 0.5 is the fourth entry and is left out.
        if (on(dd->fadeImg) && fadeAlpha() < 1.0f && alphas.size() <= 2) {
            EXPECT_TRUE(listenerPaused());
        }
    }
    // Exact comparison works because 0, 0.5 and 1 have exact float values.
    EXPECT_EQ(alphas, (std::vector<float>{0.0f, 0.5f, 1.0f, 0.5f, 0.0f}));
    EXPECT_TRUE(switchedWhileDark);
    EXPECT_FALSE(on(dd->fadeImg));
    EXPECT_FALSE(on(stage));
    EXPECT_FALSE(listenerPaused());
    // Only the pause button comes back; the rest of the head-up display is left as it was.
    EXPECT_TRUE(w->find("PauseBtn")->getComponent<eng::MeshRenderer>()->enabled());
    EXPECT_TRUE(w->find("PauseBtn")->getComponent<eng::SpriteButton>()->enabled());
    EXPECT_FALSE(hudOn());
}

// Calls the four steps directly on a component with no fields filled. Without a fade image the
// hand-over must still complete: the stage switches itself off and the level 3 count reaches 2.
TEST_F(Dumping, MissingSceneEntriesAreSkipped) {
    eng::GameObject* bare = w->createObject("BareStage");
    auto* d = bare->addComponent<game::damperdust>();
    gm().i_CurrentLevel = 3;
    d->dust();
    d->dust1();
    d->dust2();
    d->dust3();
    step(1.0f);
    EXPECT_FALSE(bare->activeSelf());
    EXPECT_EQ(gm().count, 2);
}

}  // namespace
