// The card and banknote drags over the flat cash area.
#include "support/MinigameFixture.h"

namespace {

using eng::Vec3;
using minigames_test::Minigame;

struct FlatDragArea : Minigame {
    void SetUp() override {
        Minigame::SetUp();
        areaCamera();
    }
    // The cash card ("atmcard") or the banknote ("cashpay") at the centre of the area.
    game::FlatDrag& make(bool banknote) {
        eng::GameObject* g = flatThing(banknote ? "Note" : "Card", banknote ? "cashpay" : "atmcard", kAreaCentre);
        // The conditional needs one type for both branches, so each new component is cast to the
        // shared base: Drag1 moves the banknote, Drag the card.
        game::FlatDrag* d = banknote ? static_cast<game::FlatDrag*>(g->addComponent<game::Drag1>())
                                     : static_cast<game::FlatDrag*>(g->addComponent<game::Drag>());
        d->card = w->createObject(std::string(g->name()) + "Picture", g);
        step(0.05f);  // into the physics world, where the pointer finds it
        return *d;
    }
};

TEST_F(FlatDragArea, DragsStayInsideTheirRectangleOnThePlaneOfTheArea) {
    struct Case {
        bool banknote;
        Vec3 to;
        float x, y;
    };
    // Each far target lies beyond two edges, so one drag shows two limits: {330, -90} gives the
    // right and top edges, {300, -110} the left and bottom ones. The right edge is 316.1 for the
    // card but 314.94 for the banknote. The last target is inside, so it is reached unchanged.
    const Case cases[] = {
        {false, {330, -90, -191.4f}, 316.1f, -98.0f},     {false, {300, -110, -191.4f}, 309.15f, -101.52f},
        {true, {330, -90, -191.4f}, 314.94f, -98.0f},     {true, {300, -110, -191.4f}, 309.15f, -101.48f},
        {true, {313, -99, -191.4f}, 313.0f, -99.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.banknote ? "banknote" : "card") << " to " << c.to.x << ", " << c.to.y);
        game::FlatDrag& d = make(c.banknote);
        mouseDrag(kAreaCentre, c.to);
        const Vec3 p = world(d.gameObject());
        EXPECT_NEAR(p.x, c.x, 1e-3f);
        EXPECT_NEAR(p.y, c.y, 1e-3f);
        EXPECT_EQ(p.z, game::kDragPlaneZ);
        // Nothing snaps it back.
        step(0.5f);
        EXPECT_NEAR(world(d.gameObject()).x, c.x, 1e-2f);
        // The next object is made at the same centre, so this one has to be gone before the
        // pointer grabs there again.
        w->destroy(d.gameObject());
        frame();
    }
}

TEST_F(FlatDragArea, TheObjectKeepsItsOffsetFromThePointer) {
    game::FlatDrag& d = make(true);
    // The grip is 0.15 right of the centre and 0.05 below it. The object must move by just the
    // pointer's 0.5 and 0.3; centring it on the pointer would put it 0.65 to the right instead.
    const Vec3 grip = kAreaCentre + Vec3{0.15f, -0.05f, 0};
    mouseDrag(grip, grip + Vec3{0.5f, 0.3f, 0});
    EXPECT_NEAR(world(d.gameObject()).x, kAreaCentre.x + 0.5f, 1e-3f);
    EXPECT_NEAR(world(d.gameObject()).y, kAreaCentre.y + 0.3f, 1e-3f);
    EXPECT_TRUE(w->service<eng::Input>().cursorVisible());
}

TEST_F(FlatDragArea, OnlyThePictureGrowsToItsDragSizeOverOneAndAHalfSeconds) {
    for (bool banknote : {false, true}) {
        SCOPED_TRACE(banknote ? "banknote" : "card");
        game::FlatDrag& d = make(banknote);
        const float goal = banknote ? 0.45f : 0.75f;
        eng::Input& in = w->service<eng::Input>();
        mouseAt(kAreaCentre);
        in.pressMouse(0);
        frame();
        // Halfway through the 1.5 seconds the scale lies strictly between the goal and 1; the
        // further 0.8 makes 1.55 and passes the end.
        step(0.75f);
        const float half = size(d.card).x;
        EXPECT_GT(half, goal + 0.01f);
        EXPECT_LT(half, 1.0f - 0.01f);
        step(0.8f);
        EXPECT_EQ(size(d.card), Vec3(goal, goal, 1.0f));
        EXPECT_EQ(size(d.gameObject()), Vec3(1, 1, 1));
        in.releaseMouse(0);
        frame();
        w->destroy(d.gameObject());
        frame();
    }
}

TEST_F(FlatDragArea, EveryBanknoteDragFrameClearsTheCountedDropButTheCardsDoesNot) {
    // The card goes first, because an "okk" logged by the banknote would still be in the log at
    // the card's turn.
    for (bool banknote : {false, true}) {
        SCOPED_TRACE(banknote ? "banknote" : "card");
        game::FlatDrag& d = make(banknote);
        gm().checkcount = true;
        mouseDrag(kAreaCentre, kAreaCentre + Vec3{0.01f, 0, 0}, minigames_test::kStep);
        EXPECT_EQ(gm().checkcount, !banknote);
        EXPECT_EQ(logged("okk"), banknote);
        w->destroy(d.gameObject());
        frame();
    }
}

TEST_F(FlatDragArea, WithoutAMainCameraOrAPictureTheDragSkipsWhatIsMissing) {
    game::FlatDrag& d = make(true);
    d.card = nullptr;
    mouseDrag(kAreaCentre, kAreaCentre + Vec3{0.5f, 0, 0});
    EXPECT_NEAR(world(d.gameObject()).x, kAreaCentre.x + 0.5f, 1e-3f);
    // Without its tag the camera is no longer the main one. The handlers are called directly and
    // must leave the object at the 0.5 it had already reached.
    w->find("AreaCamera")->setTag("Untagged");
    d.onMouseDown();
    d.onMouseDrag();
    EXPECT_NEAR(world(d.gameObject()).x, kAreaCentre.x + 0.5f, 1e-3f);
}

}  // namespace
