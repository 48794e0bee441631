// The point levels' parking snap, the placement table and the "Ok" tap target.
#include <map>

#include "engine/render/Renderer.h"
#include "engine/ui/sprites/SpriteButton.h"
#include "game/minigames/PointTables.h"
#include "game/levelflow/MissionHelpers.h"
#include "game/minigames/buttoncode.h"
#include "support/MinigameFixture.h"

namespace {

using eng::Vec3;
using game::CargoPlacement;
using minigames_test::Minigame;

using PointParking = Minigame;

// ---- The table's own shape, as the levels use it ----

TEST(CargoPlacementTable, EachLevelRunsFromPointZeroToItsLastPointAndCountsOnFromItsFirstStage) {
    // Rows per level, 58 in all. A level outside 1 to 12 in the table would make at() throw.
    const std::map<int, int> rowsPerLevel{{1, 1}, {2, 2}, {3, 4}, {4, 6}, {5, 2}, {6, 3},
                                          {7, 4}, {8, 5}, {9, 6}, {10, 7}, {11, 8}, {12, 10}};
    std::map<int, int> seen;
    for (const CargoPlacement& row : game::cargoPlacements()) {
        // k is the number of rows of this level met so far, so the checks also ask for a level's
        // rows in the order of their points.
        const int k = seen[row.level]++;
        const int rows = rowsPerLevel.at(row.level);
        SCOPED_TRACE(testing::Message() << "level " << row.level << " row " << k);
        // Level 1 has a single row that serves any point; in the other levels the point equals the
        // row's place.
        EXPECT_EQ(row.point, row.level == 1 ? CargoPlacement::kAnyPoint : k);
        const bool last = k == rows - 1;
        EXPECT_EQ(row.nextPoint, last ? CargoPlacement::kUnchanged : k + 1);
        // Slot 9 belongs to a level's last row and to no other; the limits below leave 10 to 14
        // for the rest.
        EXPECT_EQ(row.controlsSlot == 9, last);
        EXPECT_GE(row.controlsSlot, 9);
        EXPECT_LE(row.controlsSlot, 14);
        // The count starts at 1 up to level 4 and at 3 from level 5 on: row 6 of level 12 has 3 +
        // 6 = 9.
        EXPECT_EQ(row.arrowcount, (row.level <= 4 ? 1 : 3) + k);
        EXPECT_EQ(row.twoStepLowering(), row.level == 12 && row.point == 6);
    }
    EXPECT_EQ(seen, rowsPerLevel);
}

TEST(CargoPlacementTable, PairsOutsideTheTableHaveNoRowAndLevelOneAnswersAnyPoint) {
    EXPECT_EQ(game::cargoPlacement(0, 0), nullptr);
    EXPECT_EQ(game::cargoPlacement(13, 0), nullptr);
    // Level 2 has points 0 and 1, and level 12 has 0 to 9, so this lookup and the next are one
    // past the end.
    EXPECT_EQ(game::cargoPlacement(2, 2), nullptr);
    EXPECT_EQ(game::cargoPlacement(12, 10), nullptr);
    EXPECT_EQ(game::cargoPlacement(3, -1), nullptr);
    // The same row comes back by address, even for a negative point.
    for (int point : {0, 1, 5, 40, -3}) EXPECT_EQ(game::cargoPlacement(1, point), game::cargoPlacement(1, 0));
    // Single precision, like every target.
    EXPECT_EQ(game::cargoPlacement(12, 1)->moveTarget, -345.755f);
}

// ---- Arrival at a point ----

struct SnapCase {
    int level, point;
    float x, z, yaw;
};

TEST_F(PointParking, ArrivalSnapsTheVehicleToItsRowsSpotAtHeight0324AndYaw) {
    // 180 and -180 face the same way, but the angles are compared exactly, so the sign matters.
    // Level 1 appears with points 0 and 4 to show that one row serves both.
    const SnapCase cases[] = {
        {1, 0, -345.672f, -73.282f, -180}, {1, 4, -345.672f, -73.282f, -180}, {4, 2, -345.672f, -73.282f, -180},
        {7, 0, -345.672f, -73.282f, -180}, {3, 0, -345.672f, -73.25f, -180},  {2, 0, -352.887f, -64.0f, -90},
        {2, 1, -356.019f, -72.028f, -180}, {3, 1, -351.143f, -66.123f, 90},   {6, 1, -359.276f, -69.722f, 180},
        {8, 2, -341.207f, -57.296f, 180},  {9, 4, -360.43f, -56.979f, 0},     {11, 7, -349.279f, -69.784f, -180},
        {12, 6, -347.289f, -76.95f, -90},  {12, 9, -355.013f, -57.387f, 180},
    };
    game::levelcompl& lc = pointVehicle();
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " point " << c.point);
        // The spot is chosen by level and point, not by the trigger, which is made the same way
        // for all cases.
        gm().i_CurrentLevel = c.level;
        gm().point = c.point;
        // Arrival sets this flag, freezes the body and hides the groups, so all three are undone
        // before the next case.
        gm().pointstop = false;
        player->getComponent<eng::Rigidbody>()->isKinematic = false;
        // Off in height and turned on all three axes, so a snap that left one component alone
        // would fail.
        player->transform().setLocalPosition({5, 2, 5});
        player->transform().setLocalEulerAngles({3, 20, 1});
        for (int k = 0; k < 4; ++k) game::showGroup(lc.control[k]);
        eng::GameObject* t = triggerOnVehicle("pt", "Point");
        step(0.1f);
        EXPECT_EQ(local(player), Vec3(c.x, 0.324f, c.z));
        EXPECT_EQ(player->transform().localEulerAngles(), Vec3(0, c.yaw, 0));
        EXPECT_TRUE(gm().pointstop);
        EXPECT_FALSE(t->activeSelf());
        w->destroy(t);
        frame();
    }
}

TEST_F(PointParking, ArrivalFreezesAndHidesTheControlsButLeavesTheCountdownRunning) {
    game::levelcompl& lc = pointVehicle();
    gm().i_CurrentLevel = 2;
    eng::GameObject* t = triggerOnVehicle("pt", "Point");
    step(0.1f);
    EXPECT_FALSE(t->activeSelf());
    EXPECT_TRUE(player->getComponent<eng::Rigidbody>()->isKinematic);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(scaleOf(lc.control[k]), 0.0f) << k;
    EXPECT_FALSE(active(lc.control[4]));
    EXPECT_FALSE(active(lc.control[5]));
    EXPECT_FALSE(active(lc.control[6]));
    // Time goes on during a point stop, unlike at the final marker, which stops the countdown.
    EXPECT_TRUE(gm().b_IsTimeEnable);
    EXPECT_TRUE(hudOn());
}

TEST_F(PointParking, APointWithoutARowFreezesAndArmsButLeavesTheVehicleWhereItIs) {
    pointVehicle();
    gm().i_CurrentLevel = 2;
    // Level 2 ends at point 1, so point 2 has no row: the stop happens, the move does not.
    gm().point = 2;
    player->transform().setLocalPosition({7, 1, 9});
    triggerOnVehicle("pt", "Point");
    step(0.1f);
    EXPECT_TRUE(gm().pointstop);
    EXPECT_TRUE(player->getComponent<eng::Rigidbody>()->isKinematic);
    EXPECT_EQ(local(player), Vec3(7, 1, 9));
}

TEST_F(PointParking, OnlyTheExactTagsCount) {
    game::levelcompl& lc = pointVehicle();
    gm().i_CurrentLevel = 2;
    player->transform().setLocalPosition({7, 1, 9});
    // "point" and "EndingPoint" differ from the working "Point" and "endingpoint" just in their
    // capitals.
    for (const char* tag : {"point", "EndingPoint", "Parking", "Untagged"}) {
        SCOPED_TRACE(tag);
        eng::GameObject* t = triggerOnVehicle(std::string("t") + tag, tag);
        step(0.1f);
        EXPECT_TRUE(t->activeSelf());
        EXPECT_FALSE(gm().pointstop);
        EXPECT_FALSE(player->getComponent<eng::Rigidbody>()->isKinematic);
        EXPECT_EQ(scaleOf(lc.control[0]), 1.0f);
        EXPECT_EQ(local(player), Vec3(7, 1, 9));
        w->destroy(t);
        frame();
    }
}

// ---- The final marker ----

TEST_F(PointParking, TheFinalMarkerFreezesWithoutSnappingStopsTheCountdownAndHidesOnlyTheTimer) {
    // Level 13 has no rows at all, so the marker must work without the table.
    for (int level : {2, 7, 13}) {
        SCOPED_TRACE(level);
        game::levelcompl& lc = pointVehicle();
        gm().i_CurrentLevel = level;
        // Levels 2 and 7 do have a row for point 1, so a snap by mistake would move the vehicle
        // away from {7, 1, 9}.
        gm().point = 1;
        gm().b_IsTimeEnable = true;
        player->transform().setLocalPosition({7, 1, 9});
        eng::GameObject* t = triggerOnVehicle("end", "endingpoint");
        step(0.1f);
        EXPECT_FALSE(t->activeSelf());
        EXPECT_TRUE(player->getComponent<eng::Rigidbody>()->isKinematic);
        EXPECT_TRUE(gm().pointstop);
        EXPECT_EQ(scaleOf(lc.control[3]), 0.0f);
        EXPECT_FALSE(active(lc.control[5]));
        // Stays active here, whereas arrival at a point switches it off as well.
        EXPECT_TRUE(active(lc.control[6]));
        EXPECT_FALSE(gm().b_IsTimeEnable);
        EXPECT_EQ(local(player), Vec3(7, 1, 9));
        EXPECT_FALSE(w->find("TimerText")->getComponent<eng::MeshRenderer>()->enabled());
        EXPECT_FALSE(w->find("TimerBg")->getComponent<eng::MeshRenderer>()->enabled());
        EXPECT_TRUE(w->find("PauseBtn")->getComponent<eng::MeshRenderer>()->enabled());
        EXPECT_TRUE(w->find("PauseBtn")->getComponent<eng::SpriteButton>()->enabled());
        // The next level of the loop starts afresh.
        w->destroy(static_cast<eng::Component*>(&lc));
        // Still frozen from this pass; without the release the next pass's check for the freeze
        // would prove nothing.
        player->getComponent<eng::Rigidbody>()->isKinematic = false;
        for (const char* h : {"TimerText", "TimerBg"}) w->find(h)->getComponent<eng::MeshRenderer>()->setEnabled(true);
        frame();
    }
}

// ---- The "Ok" tap target ----

struct OkTarget : Minigame {
    eng::GameObject* target = nullptr;
    void SetUp() override {
        Minigame::SetUp();
        areaCamera();
        target = w->createObject("OkTarget");
        target->transform().setPosition(kAreaCentre);
        // The box reaches 0.5 from the centre to each side in x and y, which decides whether the
        // presses below hit or miss.
        target->addComponent<eng::BoxCollider>()->size = {1, 1, 0.2f};
        target->addComponent<game::buttoncode>();
        frame();
    }
    void pressAt(Vec3 p) {
        mouseAt(p);
        w->service<eng::Input>().pressMouse(0);
        frame();
        w->service<eng::Input>().releaseMouse(0);
        frame();
    }
};

TEST_F(OkTarget, WhileArmedAPressOnItSendsIt100UnitsAlongTheRay) {
    target->setTag("Ok");
    gm().pointstop = true;
    const Vec3 aim = kAreaCentre + Vec3{0.2f, 0.1f, 0};
    const eng::Vec3 s = eng::Camera::main(*w)->worldToScreenPoint(aim);
    // The ray is taken before the press, from the screen point of the same aim; 100 units along it
    // is where the target must end up.
    const eng::Ray ray = eng::Camera::main(*w)->screenPointToRay(s);
    pressAt(aim);
    const Vec3 p = world(target);
    EXPECT_NEAR(p.x, ray.at(100).x, 1e-3f);
    EXPECT_NEAR(p.y, ray.at(100).y, 1e-3f);
    EXPECT_NEAR(p.z, ray.at(100).z, 1e-3f);
    EXPECT_EQ(loggedCount("jjj"), 2);
    EXPECT_EQ(loggedCount("Ok"), 1);
}

TEST_F(OkTarget, UnarmedOrNotTaggedOkOrMissedItOnlyLogsTheTag) {
    struct Case {
        const char* tag;
        bool armed;
        Vec3 at;
    };
    // Unarmed, wrong capitals, and 1.5 to the side, which is beyond the box's 0.5: each case
    // breaks one condition and keeps the other two.
    const Case cases[] = {
        {"Ok", false, kAreaCentre},
        {"ok", true, kAreaCentre},
        {"Ok", true, kAreaCentre + Vec3{1.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " armed " << c.armed);
        target->setTag(c.tag);
        gm().pointstop = c.armed;
        // Two cases use "Ok" in one world and the log keeps growing, so the third case starts from
        // 1, not 0.
        const int before = loggedCount(c.tag);
        pressAt(c.at);
        EXPECT_EQ(world(target), kAreaCentre);
        EXPECT_EQ(loggedCount(c.tag), before + 1);
        EXPECT_FALSE(logged("jjj"));
    }
}

}  // namespace
