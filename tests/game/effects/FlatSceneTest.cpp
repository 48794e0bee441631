// The 2D scenes: falling shadow casters, light-facing children and the crack trigger.
#include "EffectsFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/effects/CollisionScript.h"
#include "game/effects/IntelliderCircle.h"
#include "game/effects/IntelliderCovenx.h"
#include "game/effects/SmoothShadowFollow.h"
#include "game/effects/SpawnCasters.h"

namespace {

using eng::Vec3;
using Effects = test::EffectsTest;

// Both props exist before the spawner is added and no frame runs here, so a test can still script
// the random draws that the first frame takes.
struct EffectsCasters : Effects {
    eng::GameObject *square = nullptr, *line = nullptr;
    game::SpawnCasters* spawn = nullptr;
    void SetUp() override {
        Effects::SetUp();
        square = make("square", {0, 10, 0});
        line = make("line", {2, 5, 1});
        spawn = make("casters")->addComponent<game::SpawnCasters>();
    }
    static float y(const eng::GameObject* g) { return g->transform().position().y; }
};

TEST_F(EffectsCasters, SixCopiesAreScatteredAndAllFallTogether) {
    // a, b for each copy: fractions 0.5 and 0.75 give 0 and 0.5 of the 35-unit spread.
    for (int i = 0; i < 6; ++i) w->random().script({0.5, 0.75});
    // This one frame places the copies and then drops everything by 0.9. The fraction 0.75 stands
    // for 0.5 on a scale from -1 to 1, and 0.5 x 35 is the 17.5 used below.
    frame();
    // Slot 0 holds the original square, so six copies make seven entries.
    ASSERT_EQ(spawn->casters.size(), 7);
    EXPECT_EQ(spawn->casters.at(0), square);
    for (int i = 1; i < 7; ++i) {
        eng::GameObject* copy = spawn->casters.at(i);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name(), "square(Clone)");
        EXPECT_NEAR(copy->transform().position().x, 0.0f, 1e-4f);
        EXPECT_NEAR(y(copy), 17.5f - 0.9f, 1e-4f);  // placed, then the first frame's fall
    }
    EXPECT_NEAR(y(square), 9.1f, 1e-4f);
    EXPECT_NEAR(y(line), 4.1f, 1e-4f);
}

// Each frame drops the square by 0.9 whatever its length: 60 frames give 54 and 30 frames give 27
// over the same second.
TEST_F(EffectsCasters, TheFallIsPerFrameNotPerSecond) {
    frame();
    square->transform().setPosition({0, 35, 0});
    test::run(*w, 1.0f, 1.0f / 60);
    EXPECT_NEAR(35 - y(square), 54.0f, 1e-3f);
    // The first run ended at 35 - 54 = -19. Another 27 from there would pass -30, where the square
    // jumps to the top and spoils the measurement.
    square->transform().setPosition({0, 35, 0});
    test::run(*w, 1.0f, 1.0f / 30);
    EXPECT_NEAR(35 - y(square), 27.0f, 1e-3f);
}

TEST_F(EffectsCasters, BelowTheBottomTheyComeBackAtTheTopToOneSide) {
    frame();
    struct Case {
        double fraction;  // of the draw from -1 to 1
        float x;
    };
    // The expected places fit 12 plus 15 times the size of the draw, on the side of its sign:
    // fraction 0.25 is the draw -0.5, so -(12 + 7.5) = -19.5. A draw of zero lands in the middle.
    const Case cases[] = {{0.25, -19.5f}, {0.75, 19.5f}, {0.5, 0}, {0.0, -27}};
    for (const Case& c : cases) {
        square->transform().setPosition({5, -30, 2});
        frame();  // exactly -30 still falls
        EXPECT_NEAR(y(square), -30.9f, 1e-4f);
        // The draw belongs to the jump, which comes now that the square is below -30. That frame
        // sets x and the height, keeps z and adds no fall.
        w->random().script({c.fraction});
        frame();
        EXPECT_EQ(square->transform().position(), Vec3(c.x, 35, 2)) << c.fraction;
    }
    line->transform().setPosition({2, -30.5f, 1});
    frame();
    EXPECT_EQ(line->transform().position(), Vec3(2, 40, 1));
}

TEST_F(Effects, CastersWithoutASquareStillLetTheLineFall) {
    eng::GameObject* line = make("line", {0, 0, 0});
    auto* spawn = make("casters")->addComponent<game::SpawnCasters>();
    test::frames(*w, 2, test::kFrame);
    // The slot for the square is still there but null, and the line falls 2 x 0.9 in the two
    // frames.
    EXPECT_EQ(spawn->casters.at(0), nullptr);
    EXPECT_NEAR(line->transform().position().y, -1.8f, 1e-4f);
}

TEST_F(Effects, LightFacingChildrenTurnTheirUpAxisToTheLight) {
    struct Member {
        const char* child;
        void (*attach)(eng::GameObject&);
    };
    const Member members[] = {{"collider", test::attach<game::IntelliderCircle>},
                              {"collider", test::attach<game::IntelliderCovenx>},
                              {"smooth", test::attach<game::SmoothShadowFollow>}};
    for (const Member& m : members) {
        eng::GameObject* holder = make("holder", {1, 1, 0});
        eng::GameObject* child = make(m.child, {0, 0, 0}, holder);
        m.attach(*holder);
        // Cleared for each member, so the count below covers just its own three frames.
        w->log().clear();
        test::frames(*w, 3, test::kFrame);
        EXPECT_EQ(w->log().lines().size(), 3u) << m.child;  // a warning a frame while the light is missing
        EXPECT_EQ(child->transform().up(), Vec3(0, 1, 0));

        eng::GameObject* light = make("2DLight", {4, 5, 0});
        frame();
        // The child sits at (1, 1) and the light at (4, 5), so the offset (3, 4) of length 5 gives
        // the direction (0.6, 0.8).
        const Vec3 up = child->transform().up();
        EXPECT_NEAR(up.x, 0.6f, 1e-5f) << m.child;
        EXPECT_NEAR(up.y, 0.8f, 1e-5f) << m.child;
        // The light has to go as well, or the next member would find it at once and log no
        // warnings.
        w->destroy(holder);
        w->destroy(light);
        frame();
    }
}

TEST_F(Effects, LightFacingWithoutItsChildWarnsAndTurnsNothing) {
    make("2DLight", {3, 4, 0});
    eng::GameObject* holder = make("holder");
    make("other", {}, holder);
    holder->addComponent<game::SmoothShadowFollow>();
    test::frames(*w, 2, test::kFrame);
    EXPECT_EQ(w->log().count("NOT Collider Found"), 2u);
    // A child that appears later is picked up on the next frame, so the search must not be limited
    // to the start.
    eng::GameObject* late = make("smooth", {}, holder);
    frame();
    EXPECT_NEAR(late->transform().up().x, 0.6f, 1e-5f);
}

struct EffectsCracks : Effects {
    eng::GameObject* crack = nullptr;
    void SetUp() override {
        Effects::SetUp();
        crack = make("crack");
        auto* zone = crack->addComponent<eng::BoxCollider2D>();
        zone->isTrigger = true;
        zone->size = {2, 2};
        crack->addComponent<game::CollisionScript>();
        for (int i = 1; i <= 20; ++i) {
            auto* p = make(("crackParticle" + std::to_string(i)).c_str())->addComponent<eng::ParticleSystem>();
            // With automatic play off and the system stopped, a playing system later on can only
            // have been started by a test or by the trigger.
            p->playOnAwake = false;
            p->stop();
        }
    }
    // The piece lies inside the zone, which reaches 1 unit to each side, so it overlaps without
    // having to move.
    eng::GameObject* drop(const char* name) {
        eng::GameObject* piece = make(name, {0.5f, 0, 0});
        piece->addComponent<eng::CircleCollider2D>()->radius = 0.1f;
        return piece;
    }
    // Numbers come out in ascending order, so the result compares directly with the lists in the
    // table.
    std::vector<int> playing() const {
        std::vector<int> out;
        for (int i = 1; i <= 20; ++i)
            if (w->find("crackParticle" + std::to_string(i))->getComponent<eng::ParticleSystem>()->isPlaying())
                out.push_back(i);
        return out;
    }
};

TEST_F(EffectsCracks, EachPieceSetsOffItsParticlesAndIsDestroyed) {
    struct Case {
        const char* piece;
        std::vector<int> particles;
    };
    const Case cases[] = {
        {"crack1", {1, 2}},        {"crack2", {3, 4, 5}}, {"crack3", {6}},      {"crack4", {7, 8}},
        {"crack5", {9}},           {"crack6", {10, 11, 12}}, {"crack7", {13, 14}}, {"crack8", {15}},
        {"crack9", {16}},          {"crack10", {17, 18}}, {"crack11", {19, 20}}, {"rock", {}},
    };
    for (const Case& c : cases) {
        // Systems set off by the previous piece may still be playing and would show up in this
        // piece's list.
        for (int i = 1; i <= 20; ++i)
            w->find("crackParticle" + std::to_string(i))->getComponent<eng::ParticleSystem>()->stop();
        // The reference tests false once the object is destroyed, where a plain pointer would
        // dangle.
        eng::Ref<eng::GameObject> piece = drop(c.piece);
        step(0.05f);
        EXPECT_FALSE(piece) << c.piece;
        EXPECT_EQ(playing(), c.particles) << c.piece;
        EXPECT_TRUE(logged(std::string("Trigger ") + c.piece)) << c.piece;
    }
    // `logged` compares whole lines, so "Trigger crack1" cannot stand in for this one.
    EXPECT_TRUE(logged("Trigger crack"));
    EXPECT_TRUE(logged("crack1*******"));
    EXPECT_TRUE(logged("crack2"));
}

TEST_F(EffectsCracks, PlayingParticlesAreNotRestarted) {
    auto* first = w->find("crackParticle6")->getComponent<eng::ParticleSystem>();
    first->play();
    step(0.5f);
    // Half a second has played by now. A restart would leave about 0.05 s after the next step,
    // less than this value.
    const float played = first->playbackTime();
    drop("crack3");
    step(0.05f);
    EXPECT_GT(first->playbackTime(), played);
}

}  // namespace
