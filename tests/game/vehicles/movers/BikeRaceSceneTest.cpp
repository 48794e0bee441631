// The race of the shipped bike gameplay scene: four AI riders round the block
// past the finish, the board, and the player's arrival.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/sprites/TextMesh.h"
#include "game/state/GameManager.h"
#include "game/vehicles/movers/AIpts.h"
#include "game/vehicles/movers/Ranking_list.h"
#include "game/vehicles/movers/bikeAI1.h"
#include "game/vehicles/movers/bikeAIv2.h"
#include "game/vehicles/movers/collider_to_create_finish_line.h"
#include "support/TestWorld.h"

namespace {

// A step of 1/60 second, so one simulated second is 60 calls to frame and the loops below can
// count in frames.
constexpr float kFrame = 1.0f / 60.0f;
const char* const kRiders[] = {"AiBike1", "AiBike2", "AiBike3", "AiBike4"};

struct BikeRace : ::testing::Test {
    std::unique_ptr<eng::World> w;
    void SetUp() override {
        // The manager, the AI points and the ranking list live outside the world, so they are
        // cleared before the scene loads. The level number also goes in before the load, so
        // whatever the scene's scripts read at their start is already 25.
        game::GameManager::ResetForTests();
        game::AIpts::ResetForTests();
        game::Ranking_list::ResetForTests();
        w = test::makeWorld();
        game::GameManager::Instance().i_CurrentLevel = 25;
        std::string error;
        ASSERT_TRUE(w->loadSceneNow(3, &error)) << error;
    }
    void TearDown() override {
        // The world goes first, so no scene object is left alive when the shared state under it is
        // reset.
        w.reset();
        game::AIpts::ResetForTests();
        game::GameManager::ResetForTests();
    }
    game::collider_to_create_finish_line& line() {
        return *w->find("FinishLine")->getComponent<game::collider_to_create_finish_line>();
    }
    // Waypoints reached so far by a rider, laps included.
    int reached(const char* rider) const {
        // The riders carry one of two scripts with the same kind of index, so both are tried. The
        // rider must exist and carry one of them, since neither lookup is checked.
        eng::GameObject* g = w->find(rider);
        if (auto* r = g->getComponent<game::bikeAI1>()) return r->index;
        return g->getComponent<game::bikeAIv2>()->index;
    }
};

TEST_F(BikeRace, TheRidersLapPastTheFinish) {
    test::run(*w, 1.0f, kFrame);
    ASSERT_EQ(game::AIpts::size, 5);
    EXPECT_FLOAT_EQ(w->find("AiBike1")->getComponent<game::bikeAI1>()->distanceFindFromPoint, 36.0f);
    EXPECT_FLOAT_EQ(w->find("AiBike2")->getComponent<game::bikeAIv2>()->distanceFindFromPoint, 36.0f);

    test::run(*w, 9.0f, kFrame);  // off the grid and over the line
    EXPECT_EQ(line().rank, 4);
    EXPECT_EQ(w->find("FXinish")->transform().position(), w->find("finish0")->transform().position());

    // Each rider goes round: its waypoint index comes back to the start of the list.
    bool lapped[4] = {};
    // Starting from 0 means that the first frame cannot count as a lap unless the index were
    // negative.
    int last[4] = {};
    // 6000 frames are 100 seconds, on top of the 10 already run.
    for (int s = 0; s < 100 * 60; ++s) {
        w->frame(kFrame);
        for (int k = 0; k < 4; ++k) {
            const int now = reached(kRiders[k]);
            // An index lower than a frame ago means that the list has started again, as when 11 is
            // followed by 0. The flag is latched because the index climbs again right afterwards.
            lapped[k] = lapped[k] || (now < last[k]);
            last[k] = now;
        }
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(lapped[k]) << kRiders[k];
        const eng::Vec3 p = w->find(kRiders[k])->transform().position();
        // The distance is taken over x and z alone, and the height gets its own check below.
        EXPECT_LT(glm::length(eng::Vec2(p.x, p.z)), 400.0f) << kRiders[k];  // still on the block
        EXPECT_GT(p.y, 0.0f) << kRiders[k];
    }
    // The first crossings made 4 and one more by each rider makes 8. More laps may fit into the
    // time, so this is a lower bound.
    EXPECT_GE(line().rank, 8);
    EXPECT_TRUE(line().second);  // the player has not come yet
}

TEST_F(BikeRace, TheBoardShowsOneToEight) {
    w->frame(kFrame);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(w->find("rank" + std::to_string(i))->getComponent<eng::TextMesh>()->text, std::to_string(i) + ".");
        EXPECT_EQ(w->find("name" + std::to_string(i))->getComponent<eng::TextMesh>()->text, "");
    }
}

TEST_F(BikeRace, ThePlayersArrivalShowsTheFinishFlags) {
    w->frame(kFrame);
    auto* flags = w->find("Flags")->getComponent<eng::MeshRenderer>();
    // The flags must be off beforehand, or the check after the arrival would prove nothing.
    ASSERT_FALSE(flags->enabled());
    eng::GameObject* bike = w->find("Motorbike");
    // The bike is put straight into the line, half a unit below its origin, and the few frames
    // that follow let the physics report the contact.
    bike->transform().setPosition(w->find("FinishLine")->transform().position() + eng::Vec3(0, -0.5f, 0));
    test::run(*w, 0.1f, kFrame);
    EXPECT_TRUE(flags->enabled());
    EXPECT_FALSE(line().second);
}

}  // namespace
