#include <vector>

#include "ConstructionFixture.h"

namespace {

using construction_test::Digging;

TEST_F(Digging, FiveLoadsFillTheTruckAndTheLastWins) {
    struct Load {
        std::vector<int> soil;  // `obje` entries shown by the dig
        int markerOff, markerOn;
        int nextMarker;         // shown by the dump, -1 none
        float height;           // the load's y scale after the dump
    };
    const Load loads[] = {
        {{0, 1, 2}, 0, 1, 2, 0.0005f},  // the first load only shows the bed's load
        {{0, 4}, 2, -1, 3, 0.001f},
        {{0, 5}, 3, -1, 4, 0.0012f},
        {{0, 6}, 4, -1, 5, 0.0013f},
        {{0, 7}, 5, -1, -1, 0.0015f},
    };
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const Load& l = loads[k - 1];
        const float timer = gm().timer;
        digAt(k);
        EXPECT_EQ(gm().dig, k);
        for (int s : l.soil) EXPECT_TRUE(on(dig->obje[s])) << s;
        EXPECT_FALSE(on(dig->stops[l.markerOff]));
        if (l.markerOn >= 0) {
            EXPECT_TRUE(on(dig->stops[l.markerOn]));
        }
        EXPECT_FALSE(gm().gamewin);

        dump();
        EXPECT_EQ(gm().dig, k);  // a dump keeps the spot
        EXPECT_FALSE(gm().up);
        EXPECT_FALSE(on(dig->obje[0]));
        EXPECT_TRUE(on(dig->obje[3]));
        if (l.nextMarker >= 0) {
            EXPECT_TRUE(on(dig->stops[l.nextMarker]));
        }
        EXPECT_NEAR(loadHeight(), l.height, 1e-7f);
        EXPECT_EQ(gm().gamewin, k == 5);
        EXPECT_FLOAT_EQ(gm().timer, timer + (k == 5 ? 5.0f : 0.0f));
    }
    EXPECT_FALSE(dig->stops[1]);  // the bed's marker went at the first dump
    EXPECT_FALSE(hudOn());
    step(0.5f);  // the win's guard a second after the last dump
    EXPECT_FLOAT_EQ(scaleOf(dig->controls[0]), 0.0f);
    EXPECT_FLOAT_EQ(scaleOf(dig->controls[1]), 0.0f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
}

TEST_F(Digging, TheWinComesOneSecondAfterTheLastDump) {
    digAt(5);
    gm().up = true;
    dig->onTriggerStay(bed());
    step(1.55f);
    EXPECT_TRUE(gm().gamewin);
    EXPECT_FALSE(hudOn());
    EXPECT_FALSE(shown("LevelCompleteDialog"));
    step(1.0f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
}

TEST_F(Digging, LevelOneIsWonByTheLoadFromSpotThree) {
    for (bool firstSpotBefore : {true, false}) {
        SCOPED_TRACE(firstSpotBefore);
        TearDown();
        SetUp();
        gm().i_CurrentLevel = 1;
        if (firstSpotBefore) {
            digAt(1);
            dump();
        }
        digAt(3);
        dump();
        EXPECT_TRUE(gm().gamewin);
        EXPECT_NEAR(loadHeight(), 0.0015f, 1e-7f);
        EXPECT_FALSE(on(dig->stops[4]));  // no further spot offered
        step(0.5f);
        EXPECT_TRUE(shown("LevelCompleteDialog"));
    }
}

TEST_F(Digging, NothingHappensWithoutTheHoldFlagsOrADugSpot) {
    dig->onTriggerStay(spotNumber(1));  // `down` clear
    step(2.0f);
    EXPECT_EQ(gm().dig, 0);
    EXPECT_FALSE(on(dig->obje[0]));

    gm().down = true;
    dig->onTriggerStay(spot("11complete", "Untagged"));
    dig->onTriggerStay(spot("16complete"));
    dig->onTriggerStay(spot("11Complete"));
    step(2.0f);
    EXPECT_EQ(gm().dig, 0);

    gm().up = true;  // over the truck before any dig of the run
    dig->onTriggerStay(bed());
    EXPECT_TRUE(gm().up);
    EXPECT_FALSE(particlesOf(dig->part)->isPlaying());

    gm().dig = 2;
    gm().up = false;  // dug, but `up` clear
    dig->onTriggerStay(bed());
    step(2.0f);
    EXPECT_FALSE(on(dig->stops[3]));
}

TEST_F(Digging, TheDustPlaysWhileALoadIsDumped) {
    digAt(2);
    gm().up = true;
    dig->onTriggerStay(bed());
    EXPECT_FALSE(gm().up);
    step(1.0f);
    EXPECT_TRUE(particlesOf(dig->part)->isPlaying());
    // Still over the bed, `up` cleared: one dump only.
    dig->onTriggerStay(bed());
    step(0.6f);
    EXPECT_FALSE(particlesOf(dig->part)->isPlaying());
}

TEST_F(Digging, TheSpotCarriesOverAndADumpWithoutDiggingRepeatsIt) {
    gm().dig = 4;  // left by a level played before
    dump();
    EXPECT_TRUE(on(dig->stops[5]));
    EXPECT_NEAR(loadHeight(), 0.0013f, 1e-7f);
    dig->stops[5]->setActive(false);
    dump();
    EXPECT_TRUE(on(dig->stops[5]));

    // The last load twice before the dialog: the win steps and the bonus twice.
    gm().dig = 5;
    const float timer = gm().timer;
    gm().up = true;
    dig->onTriggerStay(bed());
    step(0.1f);
    gm().up = true;
    dig->onTriggerStay(bed());
    step(1.6f);
    EXPECT_TRUE(gm().gamewin);
    EXPECT_FLOAT_EQ(gm().timer, timer + 10.0f);
    step(1.0f);
    EXPECT_TRUE(shown("LevelCompleteDialog"));
}

TEST_F(Digging, ALaterStepLeavesTheDestroyedBedMarkerAlone) {
    digAt(1);
    dump();
    ASSERT_FALSE(dig->stops[1]);
    digAt(1);  // would show marker 1 again
    EXPECT_TRUE(on(dig->obje[1]));
}

TEST_F(Digging, MissingSceneEntriesAreSkipped) {
    eng::GameObject* bare = w->createObject("BareBucket");
    auto* d = bare->addComponent<game::digobj>();
    for (int k = 1; k <= 5; ++k) {
        gm().dig = k;
        d->wait();
        d->wait1();
    }
    step(1.5f);
    EXPECT_TRUE(gm().gamewin);
}

}  // namespace
