// Dragging the cargo of a point level into place and the release that follows.
#include "support/MinigameFixture.h"

namespace {

using eng::TweenKind;
using eng::Vec3;
using minigames_test::Minigame;

// Fixture for one cargo box and the card it moves. A test parks the vehicle, presses the box and
// steps through a chain of tweens, each of which names the step to run on completion: belmo1 or
// onepoint starts the next tween, and ending releases the vehicle. Level and point together select
// the row that sets the targets.
struct CargoDrag : Minigame {
    game::Drag2* d = nullptr;  // gone after its release
    eng::GameObject* box = nullptr;
    // Its scene data, still readable after the release.
    eng::Ref<eng::GameObject> card, honey;
    eng::RefList<eng::GameObject> controls, obj;

    void SetUp() override {
        Minigame::SetUp();
        d = &cargo("Cargo");
        box = d->gameObject();
        card = d->card;
        honey = d->honey;
        controls = d->controls;
        obj = d->obj;
        frame();
    }
    // The vehicle parked at `point` of `level`: frozen, the drag armed.
    void parkedAt(int level, int point) {
        gm().i_CurrentLevel = level;
        gm().point = point;
        gm().pointstop = true;
        player->getComponent<eng::Rigidbody>()->isKinematic = true;
    }
    // Pressed now; the first drag frame runs in the frame after the press.
    void beginDrag() {
        pressOn(*box);
        frame();
        frame();
    }
    // Null when no move is running on the card. Fetch it again after stepping, since each stage
    // puts a new tween in place of the last.
    const eng::Tween* cardTween() const { return eng::findTween(*card, TweenKind::move); }
    // Reads the flag that parkedAt sets, so it says something about a release only once the
    // vehicle has been parked.
    bool released() { return !gm().pointstop; }
    bool dragGone() const { return box->getComponent<game::Drag2>() == nullptr; }
};

TEST_F(CargoDrag, TheCargoMovesForASecondWithABounceThenComesDownForASecond) {
    parkedAt(2, 0);
    beginDrag();
    const eng::Tween* move = cardTween();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->easeType(), eng::EaseType::easeOutBounce);
    EXPECT_FLOAT_EQ(move->length(), 1.0f);
    EXPECT_TRUE(move->isLocal());
    EXPECT_TRUE(move->changes(2));
    EXPECT_FALSE(move->changes(0));
    EXPECT_FALSE(move->changes(1));
    // The card starts at (-350, 0.9, -66). This row slides z to -64 and the lowering then takes y
    // to 0.67, which gives the final position checked at the end.
    EXPECT_EQ(move->to().z, -64.0f);
    EXPECT_FALSE(box->getComponent<eng::BoxCollider>()->enabled());
    EXPECT_TRUE(box->getComponent<eng::AudioSource>()->isPlaying());
    // Lifting before the move ends matters: a drag still held would keep asking for the move and
    // displace the lowering.
    lift();
    step(1.0f);
    const eng::Tween* lower = cardTween();
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->easeType(), eng::EaseType::easeInBounce);
    EXPECT_FLOAT_EQ(lower->length(), 1.0f);
    EXPECT_TRUE(lower->changes(1));
    EXPECT_FALSE(lower->changes(2));
    EXPECT_EQ(lower->to().y, 0.67f);
    EXPECT_EQ(local(card).z, -64.0f);
    EXPECT_FALSE(released());
    step(1.0f);
    EXPECT_EQ(local(card), Vec3(-350.0f, 0.67f, -64.0f));
    EXPECT_TRUE(released());
}

TEST_F(CargoDrag, TheReleaseFreesTheVehicleRestoresTheControlsAndAppliesTheOldPointsRow) {
    parkedAt(4, 2);
    // Shrunk beforehand so that the full scale checked below is proof of the release restoring
    // them.
    controls[3]->transform().setLocalScale({0, 0, 0});
    controls[6]->transform().setLocalScale({0, 0, 0});
    beginDrag();
    lift();
    step(2.1f);
    EXPECT_TRUE(released());
    // The point advances from 2 to 3, yet the arrow count and the controls are those of the row
    // for point 2, the one the drag began with.
    EXPECT_EQ(gm().point, 3);
    EXPECT_EQ(gm().arrowcount, 3);
    EXPECT_FALSE(player->getComponent<eng::Rigidbody>()->isKinematic);
    for (int k : {0, 2, 8, 11}) EXPECT_TRUE(active(controls[k])) << k;
    for (int k : {1, 9, 10, 12, 13, 14}) EXPECT_FALSE(active(controls[k])) << k;
    for (int k : {3, 4, 5, 6}) EXPECT_EQ(scaleOf(controls[k]), 1.0f) << k;
    EXPECT_TRUE(honey->getComponent<game::scale>()->enabled());
    EXPECT_FALSE(active(obj[0]));
    EXPECT_TRUE(logged(""));
    // Gives the removal of the component a frame to take effect; the box and its card outlive it.
    frame();
    EXPECT_TRUE(dragGone());
    EXPECT_FALSE(box->getComponent<eng::BoxCollider>()->enabled());
    EXPECT_TRUE(w->find("CargoCard") != nullptr);
}

TEST_F(CargoDrag, LevelOneWritesStageOneKeepsThePointAndSwitchesOnTheLastSlot) {
    parkedAt(1, 3);
    beginDrag();
    lift();
    step(2.1f);
    // Level one differs from the other rows: the point stays as it was, controls[9] comes on, the
    // honey's scale script stays off, and the card moves along x and settles at 0.55 instead of
    // 0.67.
    EXPECT_EQ(gm().point, 3);
    EXPECT_EQ(gm().arrowcount, 1);
    EXPECT_TRUE(active(controls[9]));
    EXPECT_FALSE(honey->getComponent<game::scale>()->enabled());
    EXPECT_EQ(local(card), Vec3(-345.65f, 0.55f, -66.0f));
}

// This row has three stages of one second: up from 0.9 to 1.196, along z to -77, then down to
// 0.67. The checks fall at 1.0, 1.9, 2.1 and 3.0 seconds, so the middle two sit just before and
// just after the change from sliding to lowering.
TEST_F(CargoDrag, LevelTwelvePointSixRisesSlidesAndComesDownInThreeSeconds) {
    parkedAt(12, 6);
    beginDrag();
    lift();
    step(1.0f);
    EXPECT_EQ(local(card).y, 1.196f);
    step(0.9f);
    EXPECT_GT(local(card).z, -77.0f);
    EXPECT_EQ(local(card).y, 1.196f);
    EXPECT_EQ(cardTween()->onComplete(), "onepoint");
    step(0.2f);
    EXPECT_EQ(local(card).z, -77.0f);
    EXPECT_LT(local(card).y, 1.196f);
    EXPECT_EQ(cardTween()->to().y, 0.67f);
    EXPECT_EQ(cardTween()->easeType(), eng::EaseType::easeInBounce);
    EXPECT_EQ(cardTween()->onComplete(), "ending");
    EXPECT_FALSE(released());
    step(0.9f);
    EXPECT_TRUE(released());
    EXPECT_EQ(local(card), Vec3(-350.0f, 0.67f, -77.0f));
    EXPECT_EQ(gm().point, 7);
    EXPECT_EQ(gm().arrowcount, 9);
    EXPECT_TRUE(active(controls[14]));
    EXPECT_TRUE(active(obj[0]));
}

TEST_F(CargoDrag, ADragHeldIntoTheLoweringHoldsTheCargoUpAndReleasesOnceAfterwards) {
    parkedAt(3, 0);
    beginDrag();
    // An unheld drag would be finished after two seconds, one for the move and one for the
    // lowering.
    step(2.5f);
    // Each drag frame asks for the move again, which takes the lowering's place.
    EXPECT_FALSE(released());
    EXPECT_EQ(gm().point, 0);
    EXPECT_EQ(local(card).x, -345.65f);
    EXPECT_EQ(cardTween()->onComplete(), "belmo1");
    lift();
    // Enough for a last full move and the lowering, two seconds together, with time over in which
    // a second release would push the point past 1.
    step(3.0f);
    EXPECT_TRUE(released());
    EXPECT_EQ(gm().point, 1);
    EXPECT_EQ(gm().arrowcount, 1);
    EXPECT_EQ(loggedCount(""), 1);
    EXPECT_EQ(local(card).y, 0.67f);
}

TEST_F(CargoDrag, UnarmedOrWithoutARowADragOnlyRaisesItsEvents) {
    struct Case {
        bool armed;
        int level, point;
    };
    // The first case has a valid row but is not armed; the other three are armed at a level or
    // point that has no row. Nothing may change in any of them, so one cargo serves all four
    // without a new set-up.
    for (const Case& c : {Case{false, 2, 0}, Case{true, 13, 0}, Case{true, 2, 2}, Case{true, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "armed " << c.armed << " level " << c.level << " point " << c.point);
        parkedAt(c.level, c.point);
        gm().pointstop = c.armed;
        int downs = 0, moves = 0, ups = 0;
        const auto a = d->ActionDownEvent.add([&] { ++downs; });
        const auto b = d->ActionMoveEvent.add([&] { ++moves; });
        const auto e = d->ActionUpEvent.add([&] { ++ups; });
        beginDrag();
        test::frames(*w, 5, minigames_test::kStep);
        lift();
        step(2.5f);
        EXPECT_EQ(downs, 1);
        // beginDrag runs two frames, of which the second is the first drag frame; the five frames
        // after it make six.
        EXPECT_EQ(moves, 6);
        EXPECT_EQ(ups, 1);
        EXPECT_EQ(cardTween(), nullptr);
        EXPECT_EQ(local(card), Vec3(-350.0f, 0.9f, -66.0f));
        EXPECT_TRUE(box->getComponent<eng::BoxCollider>()->enabled());
        EXPECT_FALSE(box->getComponent<eng::AudioSource>()->isPlaying());
        EXPECT_EQ(gm().pointstop, c.armed);
        EXPECT_EQ(gm().point, c.point);
        // The handlers hold references to this pass's counters while the cargo lives on into the
        // next pass, so they must be removed before the counters go out of scope.
        d->ActionDownEvent.remove(a);
        d->ActionMoveEvent.remove(b);
        d->ActionUpEvent.remove(e);
    }
}

TEST_F(CargoDrag, StepsCalledWithoutTheirRowOrPointDoNothingAndABareReleaseKeepsTheComponent) {
    parkedAt(2, 2);
    d->belmo1();
    // onepoint belongs to point 6 of level 12, so at point 5 it has to leave the card without a
    // tween.
    gm().point = 5;
    d->onepoint();
    EXPECT_EQ(cardTween(), nullptr);
    gm().point = 2;
    // Without a row, ending still frees the vehicle and resets the common controls, but it leaves
    // the point and the arrow count alone and does not remove the component.
    d->ending();
    EXPECT_FALSE(gm().pointstop);
    EXPECT_TRUE(active(controls[0]));
    EXPECT_FALSE(active(controls[1]));
    EXPECT_FALSE(player->getComponent<eng::Rigidbody>()->isKinematic);
    EXPECT_EQ(gm().point, 2);
    EXPECT_EQ(gm().arrowcount, 0);
    for (int k = 9; k <= 14; ++k) EXPECT_FALSE(active(controls[k])) << k;
    frame();
    EXPECT_FALSE(dragGone());
}

TEST_F(CargoDrag, ShortArraysAndAMissingCardOrHoneyAreSkipped) {
    // Three entries leave indices 3 to 14 missing, which the release would otherwise rescale or
    // switch.
    d->controls.resize(3);
    d->honey = nullptr;
    d->card = nullptr;
    parkedAt(4, 2);
    beginDrag();
    lift();
    step(0.5f);
    // With no card there is no tween whose completion could run the later steps, so the test calls
    // them itself. The point still goes from 2 to 3 and the component is still removed.
    d->belmo1();
    d->ending();
    EXPECT_EQ(gm().point, 3);
    frame();
    EXPECT_TRUE(dragGone());

    game::Drag2& other = cargo("Other");
    // With both arrays empty even index 0 is missing, and the point must still advance from 6 to
    // 7.
    other.obj.clear();
    other.controls.clear();
    parkedAt(12, 6);
    other.ending();
    EXPECT_EQ(gm().point, 7);
}

}  // namespace
