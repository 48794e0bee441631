// The vehicle shop on its fixture: nine models, six lock icons, four cameras
// (drag-to-orbit on the first), four viewpoints and the money text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VehicleScreensFixture.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/frontend/MoveCam.h"
#include "game/frontend/carunlocking.h"

namespace frontend_test {
namespace {

// Fixture for the tests below. SetUp() loads the screen and finds the shop component, but leaves
// the first frame to start(). Tests that need saved values, such as `carno` or `Dollars`, write
// them before calling start(), because the shop reads them when it starts. A failed assertion in
// SetUp() makes gtest skip the test body, so the tests can use `shop` without checking it.
struct Shop : VehicleScreens {
    game::carunlocking* shop = nullptr;

    void SetUp() override {
        VehicleScreens::SetUp();
        load("vehicleshop.json");
        shop = obj("Shop")->getComponent<game::carunlocking>();
        ASSERT_TRUE(shop);
    }
    void start() { frame(); }
    // Steps with Next from a fresh start to vehicle `k`.
    void nextTo(int k) {
        while (shop->i < k) shop->next();
    }
    // The stored balance, as opposed to moneyText(), which is what the screen shows. The two can
    // differ between a change and the next frame, so tests read them separately.
    int money() { return prefs().getInt("Dollars"); }
    std::string moneyText() { return obj("Shop/Money")->getComponent<eng::TextMesh>()->text; }
    // Every object of the screen and whether it is on, to see that nothing changed.
    std::vector<bool> screen() {
        std::vector<bool> out;
        // Children are visited by index, so entries come in a fixed order and two snapshots can be
        // compared with ==. Just the active flags are recorded: an icon that moves or a camera
        // that turns leaves the snapshot equal.
        for (eng::GameObject* root : {obj("Shop/Models"), obj("Shop/Locks"), obj("Shop/Cameras")})
            for (int k = 0; k < root->transform().childCount(); ++k) out.push_back(root->transform().child(k)->gameObject()->activeSelf());
        for (const char* p : {"Shop/Next", "Shop/Back", "Shop/Select", "Shop/Unlock", "Shop/Pop1", "Shop/Pop2", "Shop/Pop3",
                              "Shop/Connect", "Shop/Enough"})
            out.push_back(on(p));
        return out;
    }
};

TEST_F(Shop, FirstStartSeedsTheFirstKeyAndShowsEveryOtherVehicleLocked) {
    start();
    EXPECT_EQ(prefs().getInt("carno"), 1);
    EXPECT_EQ(gm().carsno, 0);
    EXPECT_EQ(shop->i, 0);
    frame();
    EXPECT_EQ(moneyText(), "0");

    // The lock icon each vehicle shows when it is locked: entry 0 for 1 to 3, then 1 to 5.
    const int icon[] = {0, 0, 0, 0, 1, 2, 3, 4, 5};
    // The array is indexed by vehicle, so its first entry is a filler and the loop starts at 1.
    // For vehicle 5 the expected icon is icon[5] = 2, which gives the path Shop/Locks/Lock2.
    for (int k = 1; k <= 8; ++k) {
        shop->next();
        EXPECT_EQ(gm().carsno, k);
        EXPECT_EQ(shop->i, k);
        EXPECT_FALSE(on("Shop/Select")) << k;
        EXPECT_TRUE(on("Shop/Locks/Lock" + std::to_string(icon[k]))) << k;
        // Any of the three notices will do here. Which one appears depends on the vehicle and on
        // the direction of the step, and the StepCase table pins that down.
        EXPECT_TRUE(on("Shop/Pop1") || on("Shop/Pop2") || on("Shop/Pop3")) << k;
    }
}

TEST_F(Shop, ALaterStartKeepsAnOpenedFirstVehicle) {
    // Written before start(), so this shows that the start seeds 1 without overwriting a key that
    // already holds 2. In this key 1 means locked and 2 means opened.
    prefs().setInt("carno", 2);
    start();
    EXPECT_EQ(prefs().getInt("carno"), 2);
    shop->next();
    EXPECT_TRUE(on("Shop/Select"));
    EXPECT_TRUE(on("Shop/Connect"));
    EXPECT_FALSE(on("Shop/Locks/Lock0"));
}

TEST_F(Shop, StepsOutsideTheRowsOnlyMoveTheIndex) {
    start();
    const std::vector<bool> before = screen();
    // Back from 0 still lowers the index to -1, but it switches nothing. The following Next brings
    // the index to 0 and must also leave the screen and `carsno` alone.
    shop->back();
    EXPECT_EQ(shop->i, -1);
    EXPECT_EQ(screen(), before);
    // Taken after Back and before Next, so that the "-1" looked for below has to come from the
    // Next call.
    const std::size_t from = mark();
    shop->next();
    EXPECT_TRUE(loggedSince(from, "-1"));
    EXPECT_EQ(shop->i, 0);
    EXPECT_EQ(gm().carsno, 0);
    EXPECT_EQ(screen(), before);

    nextTo(8);
    const std::vector<bool> atEight = screen();
    // Past the last vehicle the two counters part: `i` goes to 9 while `carsno` stays at 8, the
    // last vehicle that was shown. Code that indexes by vehicle cannot assume they are equal.
    shop->next();
    EXPECT_EQ(shop->i, 9);
    EXPECT_EQ(gm().carsno, 8);
    EXPECT_EQ(screen(), atEight);
}

// The places where Next and Back differ, each seen on its own step.
struct StepCase {
    const char* name;
    int from;     // reached with Next from a fresh start
    bool isNext;  // else Back
    // Paths are relative to "Shop/". Objects that are not listed are not checked, so a row names
    // just what its step is about.
    std::vector<std::pair<const char*, bool>> expect;
};

// gtest uses this to print the parameter of a failing case by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const StepCase& c) { return os << c.name; }

// Shop is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
struct ShopSteps : Shop, ::testing::WithParamInterface<StepCase> {};

TEST_P(ShopSteps, SwitchTheirRow) {
    const StepCase& c = GetParam();
    start();
    // nextTo() calls the shop's method, not the button, so it can walk past vehicles 2 and 3
    // although arriving there hides the Next button.
    nextTo(c.from);
    if (c.isNext) shop->next();
    else shop->back();
    for (const auto& [path, state] : c.expect) EXPECT_EQ(on(std::string("Shop/") + path), state) << path;
}

// Case names say where the step ends, so "BackToThree" starts from 4. Direction matters: vehicle 3
// offers Pop3 when reached with Next but Pop2 when reached with Back. Likewise Next to 4 leaves
// Car3 on beside Car4, while Back to 3 switches Car4 off. The name also becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    NextAndBack, ShopSteps,
    ::testing::Values(
        StepCase{"NextToTwoHidesNext", 1, true, {{"Next", false}, {"Pop2", true}, {"Pop1", false}, {"Unlock", true}}},
        StepCase{"NextToThreeOffersPop3", 2, true, {{"Next", false}, {"Pop3", true}, {"Pop2", false}, {"Connect", false}}},
        StepCase{"BackToThreeOffersPop2AndSwapsModels", 4, false,
                 {{"Pop2", true}, {"Models/Car3", true}, {"Models/Car4", false}, {"Cameras/Cam0", true}, {"Cameras/Cam1", false}}},
        StepCase{"NextToFourSwitchesNoModel", 3, true,
                 {{"Models/Car3", true}, {"Models/Car4", true}, {"Cameras/Cam1", true}, {"Cameras/Cam0", false}, {"Locks/Lock1", true}}},
        StepCase{"NextToFiveSwapsModels", 4, true, {{"Models/Car5", true}, {"Models/Car4", false}, {"Cameras/Cam2", true}}},
        StepCase{"NextToEightHidesNext", 7, true, {{"Next", false}, {"Cameras/Cam3", true}, {"Cameras/Cam0", false}, {"Locks/Lock5", true}}},
        StepCase{"BackToSevenShowsNext", 8, false, {{"Next", true}, {"Cameras/Cam0", true}, {"Cameras/Cam3", false}, {"Models/Car8", false}}},
        StepCase{"BackToOneShowsNext", 2, false, {{"Next", true}, {"Pop1", true}, {"Pop2", false}, {"Connect", false}}},
        StepCase{"BackToZeroHidesBack", 1, false,
                 {{"Back", false}, {"Select", true}, {"Connect", true}, {"Pop1", false}, {"Locks/Lock0", false}, {"Unlock", false}}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(Shop, BackToALockedFirstVehicleLeavesSelectAsItWas) {
    start();
    nextTo(2);
    // Select is off for a locked vehicle, so it is forced on first. Otherwise a button that Back
    // leaves alone would look the same as one that Back switches off.
    obj("Shop/Select")->setActive(true);
    const std::size_t from = mark();
    shop->back();
    EXPECT_TRUE(on("Shop/Select"));
    EXPECT_TRUE(loggedSince(from, "ninii"));
}

TEST_F(Shop, TheSharedLockIconMovesPerVehicleAndStep) {
    start();
    // Returns the whole local position, not just the x coordinate. Vehicles 1 to 3 share this one
    // icon, which is why it has to be moved.
    auto x = [&] { return obj("Shop/Locks/Lock0")->transform().localPosition(); };
    nextTo(1);
    EXPECT_EQ(x(), eng::Vec3(0, -0.15f, 1));
    nextTo(2);
    EXPECT_EQ(x(), eng::Vec3(-0.15f, -0.3f, 1));
    nextTo(3);
    EXPECT_EQ(x(), eng::Vec3(0, -0.6f, 1));
    // The position depends on the direction as well: Next puts the icon for vehicle 2 at x =
    // -0.15, Back puts it at x = 0.
    shop->back();  // to 2
    EXPECT_EQ(x(), eng::Vec3(0, -0.3f, 1));
}

TEST_F(Shop, TheShowcaseCameraTravelsToTheVehicleViewpoint) {
    start();
    shop->next();
    // Slightly longer than the one-second move, so the camera has arrived and its position can be
    // compared exactly.
    step(1.05f);
    eng::GameObject* cam = obj("Shop/Cameras/Cam0");
    EXPECT_EQ(cam->transform().localPosition(), eng::Vec3(3, 1.5f, -6));
    EXPECT_NEAR(cam->transform().localEulerAngles().y, 20.0f, 1e-3f);
    EXPECT_NEAR(cam->transform().localEulerAngles().x, 10.0f, 1e-3f);
    shop->back();
    // The tween is looked up before any frame runs, while it is still in flight. Its length of 1 s
    // is what the 1.05 s steps in this test rely on.
    const eng::Tween* move = eng::findTween(*cam, eng::TweenKind::move);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->easeType(), eng::EaseType::linear);
    EXPECT_FLOAT_EQ(move->length(), 1.0f);
    EXPECT_TRUE(move->isLocal());
    step(1.05f);
    EXPECT_EQ(cam->transform().localPosition(), eng::Vec3(0, 1.5f, -6));
}

// Buying with the exact price leaves nothing; a second press charges nothing;
// one dollar less buys nothing.
struct Purchase {
    int vehicle;
    int price;
    // The number in the key is one below the vehicle's: vehicle 6 is stored under carno5.
    const char* key;
    const char* icon;
};

std::ostream& operator<<(std::ostream& os, const Purchase& p) { return os << "vehicle " << p.vehicle; }

struct ShopPurchases : Shop, ::testing::WithParamInterface<Purchase> {};

TEST_P(ShopPurchases, CostTheirPriceOnce) {
    const Purchase& p = GetParam();
    start();
    nextTo(p.vehicle);
    // One dollar short, for example 4999 for vehicle 6. Neither the balance nor the key may
    // change.
    prefs().setInt("Dollars", p.price - 1);
    shop->Lock();
    EXPECT_EQ(money(), p.price - 1);
    EXPECT_EQ(prefs().getInt(p.key), 0);
    EXPECT_FALSE(on("Shop/Select"));

    prefs().setInt("Dollars", p.price);
    shop->Lock();
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(prefs().getInt(p.key), 1);
    EXPECT_TRUE(on("Shop/Select"));
    EXPECT_FALSE(on("Shop/Pop2"));
    EXPECT_FALSE(on(std::string("Shop/Locks/") + p.icon));

    // The balance is filled up again so that a second charge would show. With the 0 left by the
    // purchase, the shop could not take the price twice anyway and the check would prove nothing.
    prefs().setInt("Dollars", p.price);
    shop->Lock();
    EXPECT_EQ(money(), p.price);
}

INSTANTIATE_TEST_SUITE_P(PricedVehicles, ShopPurchases,
                         ::testing::Values(Purchase{6, 5000, "carno5", "Lock3"}, Purchase{7, 7000, "carno6", "Lock4"},
                                           Purchase{8, 10000, "carno7", "Lock5"}));

TEST_F(Shop, LockDoesNothingForVehiclesItCannotOpen) {
    start();
    // More than any price in the purchase table, so a lack of money cannot be the reason that
    // nothing happens.
    prefs().setInt("Dollars", 50000);
    // The order must rise, because nextTo() steps forward and does nothing when the index is
    // already past `k`. The snapshot is taken anew for each vehicle, since each step changes the
    // screen.
    for (int k : {0, 4, 5}) {
        nextTo(k);
        const std::vector<bool> before = screen();
        shop->Lock();
        EXPECT_EQ(screen(), before) << k;
        EXPECT_EQ(money(), 50000) << k;
    }
    // Vehicle 1 while its key still reads 1 (locked): only the reward opens it.
    while (shop->i > 1) shop->back();
    ASSERT_EQ(gm().carsno, 1);
    const std::vector<bool> before = screen();
    shop->Lock();
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(prefs().getInt("carno"), 1);
}

TEST_F(Shop, RewardOpensTheFirstVehiclesThenLockConfirmsThem) {
    start();
    shop->next();
    const std::size_t from = mark();
    // The reward stores the opened state and offers Select, but Lock() has to follow before the
    // icon and the unlock button go. Lock() then takes no money: no balance was set in this test.
    shop->unlock();
    EXPECT_EQ(prefs().getInt("carno"), 2);
    EXPECT_TRUE(loggedSince(from, "2"));
    EXPECT_TRUE(on("Shop/Select"));
    EXPECT_FALSE(on("Shop/Pop1"));
    // The icon and the unlock button stay until Lock confirms.
    EXPECT_TRUE(on("Shop/Locks/Lock0"));
    EXPECT_TRUE(on("Shop/Unlock"));
    shop->Lock();
    EXPECT_FALSE(on("Shop/Locks/Lock0"));
    EXPECT_FALSE(on("Shop/Unlock"));
    EXPECT_EQ(prefs().getInt("carno"), 2);

    shop->next();
    shop->unlock();
    // The second vehicle's key reads 1 once opened, whereas in the first vehicle's key 1 still
    // means locked.
    EXPECT_EQ(prefs().getInt("carno1"), 1);
    shop->Lock();
    EXPECT_FALSE(on("Shop/Locks/Lock0"));
    EXPECT_FALSE(on("Shop/Pop2"));
}

TEST_F(Shop, RewardOnALaterVehicleOpensNothing) {
    start();
    nextTo(3);
    // Vehicle 3 does not show Pop1, so it is switched on by hand to see unlock() close it. Select
    // comes on as well, yet no vehicle's key changes.
    obj("Shop/Pop1")->setActive(true);
    shop->unlock();
    EXPECT_TRUE(on("Shop/Select"));
    EXPECT_FALSE(on("Shop/Pop1"));
    for (const char* key : {"carno1", "carno2", "carno3", "carno4", "carno5", "carno6", "carno7"}) EXPECT_EQ(prefs().getInt(key), 0) << key;
    EXPECT_EQ(prefs().getInt("carno"), 1);
}

TEST_F(Shop, MoneyRewardAddsThreeHundredShownNextFrame) {
    prefs().setInt("Dollars", 45);
    start();
    frame();
    // The reward is stored at once, 45 + 300 = 345, but the text still reads 45 until the next
    // frame refreshes it.
    shop->unlock1();
    EXPECT_EQ(money(), 345);
    EXPECT_EQ(moneyText(), "45");
    frame();
    EXPECT_EQ(moneyText(), "345");
}

TEST_F(Shop, NoticesAndScenes) {
    start();
    // Switched on first, so that notmoney() has something to close.
    obj("Shop/Enough")->setActive(true);
    shop->notmoney();
    EXPECT_FALSE(on("Shop/Enough"));
    shop->connection();
    EXPECT_FALSE(on("Shop/Connect"));
    shop->selet();
    frame();
    EXPECT_EQ(w->activeSceneIndex(), 2);
}

TEST_F(Shop, MenuButtonLoadsTheMenu) {
    start();
    shop->mainsence();
    frame();
    EXPECT_EQ(w->activeSceneIndex(), 0);
}

// Drag to orbit: the camera keeps its distance to the pivot and turns by the
// dragged pixels (0.5 degrees each in the fixture), only once enabled.
TEST_F(Shop, CameraOrbitsThePivotWhileDraggedOnceEnabled) {
    start();
    eng::GameObject* cam = obj("Shop/Cameras/Cam0");
    auto* orbit = cam->getComponent<game::MoveCam>();
    ASSERT_TRUE(orbit);
    eng::Input& input = w->service<eng::Input>();
    auto drag = [&](float fromX, float toX) {
        // Press and movement fall in separate frames: the first frame gives the drag its starting
        // point, the second brings the distance from it. Moving and pressing in one frame would
        // leave no distance to measure.
        input.moveMouse({fromX, 300});
        input.pressMouse(0);
        frame();
        input.moveMouse({toX, 300});
        frame();
        input.releaseMouse(0);
        frame();
    };
    // From here on this local hides the fixture's start(), which has already been called above.
    const eng::Vec3 start = cam->transform().position();
    drag(400, 440);
    EXPECT_EQ(cam->transform().position(), start);

    shop->camtrue();
    EXPECT_TRUE(orbit->enabled());
    drag(400, 440);  // 40 pixels: 20 degrees about the vertical through the origin
    // Turning about the vertical axis keeps the camera's height and its distance from the axis,
    // and turns its view by the same 20 degrees. The tilt of 10 degrees therefore has to stay as
    // it was.
    const eng::Vec3 expected = glm::angleAxis(glm::radians(20.0f), eng::axis::up) * start;
    EXPECT_NEAR(glm::distance(cam->transform().position(), expected), 0.0f, 1e-4f);
    EXPECT_NEAR(cam->transform().eulerAngles().y, 20.0f, 1e-2f);
    EXPECT_NEAR(cam->transform().eulerAngles().x, 10.0f, 1e-2f);

    // Holding still turns nothing more; a new press does not jump.
    const eng::Vec3 held = cam->transform().position();
    // The pointer jumps from 440 to 10 with no button down. If the new press measured from the old
    // position, 430 pixels would turn the camera by 215 degrees.
    input.moveMouse({10, 300});
    frame();
    input.pressMouse(0);
    frame();
    frame();
    EXPECT_NEAR(glm::distance(cam->transform().position(), held), 0.0f, 1e-5f);
    input.releaseMouse(0);
    frame();

    // With the component off, a drag of 100 pixels, worth 50 degrees, must leave the camera where
    // it was held.
    orbit->setEnabled(false);
    drag(400, 500);
    EXPECT_NEAR(glm::distance(cam->transform().position(), held), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace frontend_test
