// Level 10 of the gameplay scene: the amphibious car's lake, its reward
// points and the stunt zones along the road ahead of the start.
#include "engine/core/Prefs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Pointers.h"
#include "game/levelflow/GameplayFixture.h"

namespace {

struct WaterPark : levelflow_test::Gameplay {
    eng::GameObject* car = nullptr;
    void SetUp() override {
        Gameplay::SetUp();
        load(10);
        gc().okbtn();
        frame();
        car = obj("Vehicle1");
    }
    // The car put down at a point of the park, heading -z as it starts.
    void putAt(eng::Vec3 p) {
        car->transform().setPosition(p);
        car->getComponent<eng::Rigidbody>()->setVelocity({0, 0, 0});
        step(0.1f);
    }
    eng::Vec3 park(const char* name) const { return obj(name)->transform().position(); }
    bool on(const char* name) const { return obj(name)->activeInHierarchy(); }
};

TEST_F(WaterPark, TheLakeTurnsTheCarAmphibiousAndItsPointsPay) {
    ASSERT_TRUE(car->activeInHierarchy());
    EXPECT_TRUE(on("Trim0"));
    EXPECT_FALSE(on("Float0"));
    putAt(park("Lake") + eng::Vec3(0, 0.5f, 10));
    EXPECT_TRUE(gm().water);
    EXPECT_TRUE(on("Float0"));
    EXPECT_FALSE(on("Trim0"));
    putAt(park("Coin1") + eng::Vec3(0, 0.5f, 0));
    EXPECT_EQ(w->prefs().getInt("Dollars", 0), 25);
    step(1.2f);
    putAt(park("Coin2") + eng::Vec3(0, 0.5f, 0));
    EXPECT_EQ(w->prefs().getInt("Dollars", 0), 50);
    putAt(park("Lake") + eng::Vec3(0, 0.5f, 0));
    EXPECT_TRUE(gm().water);
    putAt(park("Lake") + eng::Vec3(0, 0.5f, 80));  // back on the road
    EXPECT_TRUE(gm().water);                      // the lake's parts stay until another trigger
}

TEST_F(WaterPark, TheWaterDriveButtonsSetTheDirection) {
    auto& p = w->service<eng::Pointers>();
    p.press(obj("WaterBackBtn"));
    frame();
    p.release();
    frame();
    EXPECT_TRUE(gm().backward);
    EXPECT_FALSE(gm().forwrad);
    p.press(obj("WaterForwardBtn"));
    frame();
    p.release();
    frame();
    EXPECT_TRUE(gm().forwrad);
    EXPECT_FALSE(gm().backward);
}

TEST_F(WaterPark, TheBoosterPushesTheCarAlongTheRoadAndTheSlowZoneSlowsTheGame) {
    putAt(park("Booster") + eng::Vec3(0, 0.5f, 6));
    car->transform().setPosition(park("Booster") + eng::Vec3(0, 0.5f, 0));
    step(0.1f);
    EXPECT_TRUE(w->log().contains("dvnjvn"));
    EXPECT_LT(car->getComponent<eng::Rigidbody>()->velocity().z, -10.0f);  // heading 180: pushed on along -z
    EXPECT_FALSE(gm().water);
    putAt(park("SlowZone") + eng::Vec3(0, 0.5f, 0));
    EXPECT_FLOAT_EQ(w->time().timeScale(), 0.1f);
    test::run(*w, 4.0f, levelflow_test::kFrame);
    EXPECT_FLOAT_EQ(w->time().timeScale(), 1.0f);
}

}  // namespace
