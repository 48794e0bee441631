/*
 * Checks that a collision with traffic loses the level at once, and that the controller's
 * unlock1() undoes the loss. crashInto() builds the collision by hand and passes it to a newly
 * added script, so no physics contact is needed. The results are read from the dialogs, the cue
 * count and the GameManager flags.
 */
#include "support/VehicleEndFixture.h"
#include "engine/physics/Collision.h"
#include "game/levelflow/gameoverTrigger.h"

namespace levelflow_test {
namespace {

struct TrafficCrash : VehicleEnd {
    void crashInto(const char* tag) {
        eng::Collider& other = thing("Traffic", tag);
        eng::Collision hit;
        hit.gameObject = other.gameObject();
        hit.collider = &other;
        player->addComponent<game::gameoverTrigger>()->onCollisionEnter(hit);
    }
};

TEST_F(TrafficCrash, ShowsGameOverAndItsContinueBringsTheLevelBack) {
    crashInto("TrafficCar");
    EXPECT_TRUE(shown("GameOverDialog"));
    EXPECT_TRUE(gm().gameover);
    EXPECT_EQ(gm().popcheck, 1);
    EXPECT_EQ(cues(), 1);
    step(3.0f);  // slid in, the game frozen behind it
    gc().unlock1();
    step(0.5f);
    // Back at the height where the set-up parked it, outside the view.
    EXPECT_FLOAT_EQ(w->find("GameOverDialog")->transform().localPosition().y, -15.0f);
    EXPECT_FALSE(gm().gameover);
    EXPECT_EQ(gm().popcheck, 0);
}

TEST_F(TrafficCrash, OtherTagsAreIgnored) {
    crashInto("Untagged");
    EXPECT_FALSE(anyDialog());
    EXPECT_FALSE(gm().gameover);
}

TEST_F(TrafficCrash, NoDialogOverAWonPausedOrTimedOutLevel) {
    for (Held h : {Held::won, Held::paused, Held::timedOut}) {
        SCOPED_TRACE(static_cast<int>(h));
        SetUp();
        // Must come before the crash, because the dialog follows without a delay in which a later
        // state could still stop it.
        hold(h);
        crashInto("TrafficCar");
        EXPECT_FALSE(shown("GameOverDialog"));
        EXPECT_FALSE(gm().gameover);
        EXPECT_EQ(gm().popcheck, 0);
        EXPECT_EQ(cues(), 0);
        TearDown();
    }
}

}  // namespace
}  // namespace levelflow_test
