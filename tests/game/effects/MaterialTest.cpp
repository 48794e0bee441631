/*
 * Tests components that scroll a material's texture or swap materials on a renderer, with an eye
 * to which objects see the change. In the scrolling tests several renderers share one material, so
 * a change to the shared one shows on all of them and a change to a private copy does not. In the
 * random tests the object stays inactive until its list and the scripted draws are ready, because
 * the first choice is made at the start. A draw picks the entry at its fraction of the list's
 * length.
 */
#include "EffectsFixture.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/effects/bgScrollling.h"
#include "game/effects/randomize_by_num.h"
#include "game/effects/randomize_color.h"
#include "game/effects/randomize_color_everysec.h"
#include "game/effects/repeattex.h"

namespace {

using eng::Material;
using eng::Vec2;
using Effects = test::EffectsTest;

// The name is what the tests read back to tell which material a renderer shows.
std::shared_ptr<Material> material(const char* name) {
    auto m = std::make_shared<Material>();
    m->name = name;
    return m;
}

struct EffectsSurfaces : Effects {
    std::shared_ptr<Material> road = material("road");
    eng::GameObject* withShared(const char* name) {
        eng::GameObject* g = make(name);
        g->addComponent<eng::MeshRenderer>()->setSharedMaterial(road);
        return g;
    }
};

TEST_F(EffectsSurfaces, RoadTextureScrollsOnItsOwnCopyAndJumpsBackIntoPlace) {
    eng::GameObject* lane = withShared("lane");
    eng::GameObject* other = withShared("other");
    auto* scroll = lane->addComponent<game::repeattex>();
    scroll->scrollSpeed = 0.5f;
    step(1.0f);
    auto* r = lane->getComponent<eng::MeshRenderer>();
    // The scroller has given this renderer its own copy, which is why the shared road and the
    // other object stay as they were.
    EXPECT_NE(r->sharedMaterial(), road);
    EXPECT_NEAR(r->sharedMaterial()->mainTextureOffset().y, -0.5f, 1e-5f);
    EXPECT_EQ(road->mainTextureOffset(), Vec2(0, 0));
    EXPECT_EQ(other->getComponent<eng::MeshRenderer>()->sharedMaterial(), road);

    r->setEnabled(false);
    step(1.0f);
    // The offset goes on counting while the renderer is off, but the material keeps its old value
    // until the renderer is back; then one frame brings it to the full offset. The tolerance of
    // 0.01 covers one frame's step of 0.5 / 64.
    EXPECT_NEAR(scroll->offset, 1.0f, 1e-5f);
    EXPECT_NEAR(r->sharedMaterial()->mainTextureOffset().y, -0.5f, 0.01f);
    r->setEnabled(true);
    frame();
    EXPECT_NEAR(r->sharedMaterial()->mainTextureOffset().y, -scroll->offset, 1e-6f);
}

TEST_F(EffectsSurfaces, BackgroundScrollsTheSharedMaterialAndPutsItBackWhenSwitchedOff) {
    // Both parts differ from zero, so putting the offset back can be told apart from resetting it.
    road->setMainTextureOffset({0.3f, 0.1f});
    eng::GameObject* sky = withShared("sky");
    eng::GameObject* hills = withShared("hills");
    auto* bg = sky->addComponent<game::bgScrollling>();
    bg->speed = 0.25f;
    step(1.0f);
    // The scroll replaces the old offset and does not add to it: x is 0.25 x 1 s, not 0.55, and y
    // becomes 0.
    EXPECT_NEAR(road->mainTextureOffset().x, 0.25f, 1e-5f);
    EXPECT_EQ(road->mainTextureOffset().y, 0.0f);
    EXPECT_EQ(hills->getComponent<eng::MeshRenderer>()->sharedMaterial(), road);  // scrolls with it
    EXPECT_TRUE(logged("X1 :0.25"));
    step(4.0f);
    EXPECT_NEAR(road->mainTextureOffset().x, 0.25f, 1e-4f);  // wrapped: 1.25 is 0.25

    bg->setEnabled(false);
    // Checked without another frame, so the old offset has to return as part of the switching off.
    // Otherwise the shared material would keep the scrolled value.
    EXPECT_EQ(road->mainTextureOffset(), Vec2(0.3f, 0.1f));
}

TEST_F(EffectsSurfaces, BackgroundScrollingBackwardsStaysWithinOneWidth) {
    eng::GameObject* sky = withShared("sky");
    auto* bg = sky->addComponent<game::bgScrollling>();
    bg->speed = -0.3f;
    for (int i = 0; i < 200; ++i) {
        frame();
        const float x = road->mainTextureOffset().x;
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
    }
    // A negative scroll counts down from 1: after 200 frames, or 3.125 s, 0.3 x 3.125 = 0.9375 has
    // passed and x is 0.0625.
    EXPECT_NEAR(road->mainTextureOffset().x, 1.0f - std::fmod(0.3f * w->time().time(), 1.0f), 1e-4f);
}

TEST_F(EffectsSurfaces, BackgroundStartsTheSceneParticlesInFront) {
    auto particles = [&](const char* name) {
        eng::GameObject* g = make(name);
        auto* p = g->addComponent<eng::ParticleSystem>();
        p->playOnAwake = false;
        // Stopped by hand, so finding them playing below proves that the background started them.
        p->stop();
        return p;
    };
    eng::ParticleSystem* collision = particles("collision");
    eng::ParticleSystem* sparks = particles("partical1");
    withShared("sky")->addComponent<game::bgScrollling>();
    frame();
    for (eng::ParticleSystem* p : {collision, sparks}) {
        EXPECT_TRUE(p->isPlaying()) << p->name();
        EXPECT_EQ(p->renderer().sortingOrder, 50) << p->name();
    }
}

TEST_F(EffectsSurfaces, BackgroundSwitchedOffBeforeItStartedLeavesTheMaterialAlone) {
    road->setMainTextureOffset({0.3f, 0.1f});
    eng::GameObject* sky = withShared("sky");
    // No frame has run, so the component has not started and has no earlier offset to put back.
    // Writing one anyway would wipe out the 0.3 and 0.1.
    sky->addComponent<game::bgScrollling>()->setEnabled(false);
    EXPECT_EQ(road->mainTextureOffset(), Vec2(0.3f, 0.1f));
}

struct EffectsRandomMaterials : Effects {
    std::vector<std::shared_ptr<Material>> choices{material("red"), material("green"), material("blue")};
    eng::SkinnedMeshRenderer* skin = nullptr;
    eng::GameObject* body = nullptr;
    void SetUp() override {
        Effects::SetUp();
        body = make("pedestrian");
        // Held inactive so that a test can fill the list and script the draws before the
        // components start.
        body->setActive(false);
        skin = body->addComponent<eng::SkinnedMeshRenderer>();
    }
    // Gives "none" for a renderer without a material, so a failed check prints a name instead of
    // dereferencing null.
    std::string shown() const { return skin->sharedMaterial() ? skin->sharedMaterial()->name : "none"; }
};

TEST_F(EffectsRandomMaterials, OnceAtTheStart) {
    body->addComponent<game::randomize_color>()->array = choices;
    // 0.5 x 3 is 1.5, which picks entry 1, green. It must still show after three seconds, as this
    // component draws once.
    w->random().script({0.5});
    body->setActive(true);
    step(3.0f);
    EXPECT_EQ(shown(), "green");
}

TEST_F(EffectsRandomMaterials, AListOfOneGivesThatMaterialEveryTime) {
    body->addComponent<game::randomize_color_everysec>()->array = {choices[2]};
    body->setActive(true);
    for (int i = 0; i < 4; ++i) {
        step(1.0f);
        EXPECT_EQ(shown(), "blue");
    }
}

TEST_F(EffectsRandomMaterials, EverySecondANewDraw) {
    body->addComponent<game::randomize_color_everysec>()->array = choices;
    // With three choices 0.1 picks entry 0, 0.9 picks entry 2 and 0.5 picks entry 1. The repeated
    // 0.5 shows that a new draw may give the same material again.
    w->random().script({0.1, 0.9, 0.5, 0.5});
    body->setActive(true);
    const char* expected[] = {"red", "blue", "green", "green"};
    for (const char* name : expected) {
        // The half steps place each check in the middle of a second, well away from the moment of
        // the next draw.
        step(0.5f);
        EXPECT_EQ(shown(), name) << w->time().time();
        step(0.5f);
    }
}

TEST_F(EffectsRandomMaterials, AnEmptyListChangesNothing) {
    skin->setSharedMaterial(choices[0]);
    body->addComponent<game::randomize_color>();
    body->addComponent<game::randomize_color_everysec>();
    body->setActive(true);
    step(2.5f);
    EXPECT_EQ(shown(), "red");
}

TEST_F(Effects, OneSlotOfARendererGetsANewMaterialEverySecond) {
    auto a = material("a"), b = material("b"), c = material("c");
    eng::GameObject* bus = make("bus");
    bus->setActive(false);
    auto* r = bus->addComponent<eng::MeshRenderer>();
    r->setSharedMaterials({a, b, c});
    auto* slot = bus->addComponent<game::randomize_by_num>();
    slot->array = {material("x"), material("y")};
    slot->no = 1;
    // With two choices 0.2 gives entry 0 at the start and 0.7 gives entry 1 a second later, both
    // for slot 1.
    w->random().script({0.2, 0.7});
    bus->setActive(true);
    frame();
    EXPECT_EQ(r->sharedMaterials()[1]->name, "x");
    step(1.0f);
    EXPECT_EQ(r->sharedMaterials()[1]->name, "y");
    EXPECT_EQ(r->sharedMaterials()[0], a);
    EXPECT_EQ(r->sharedMaterials()[2], c);
    // The component's own list has to match the renderer's full set, including the slots it does
    // not change.
    EXPECT_EQ(slot->mats, r->sharedMaterials());
}

TEST_F(Effects, ASlotOutsideTheRendererOrAnEmptyListLeavesItsMaterials) {
    auto a = material("a"), b = material("b");
    struct Case {
        int no;
        bool withChoices;
    };
    // The renderer has slots 0 and 1, so 2 lies past the end and -1 before the start. Slot 0 is
    // valid, but there is nothing to choose from.
    for (const Case& c : {Case{2, true}, Case{-1, true}, Case{0, false}}) {
        eng::GameObject* bus = make("bus");
        bus->setActive(false);
        auto* r = bus->addComponent<eng::MeshRenderer>();
        r->setSharedMaterials({a, b});
        auto* slot = bus->addComponent<game::randomize_by_num>();
        if (c.withChoices) slot->array = {material("x")};
        slot->no = c.no;
        bus->setActive(true);
        // Long enough for the start and two later changes, so a bad slot is tried repeatedly.
        step(2.5f);
        EXPECT_EQ(r->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{a, b})) << c.no;
        w->destroy(bus);
    }
}

}  // namespace
