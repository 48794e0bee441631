#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

namespace {

void expectNear(const eng::Vec3& a, const eng::Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

struct CameraMapping : ::testing::Test {
    std::unique_ptr<eng::World> w = test::makeWorld();
    eng::Camera* cam = nullptr;

    void SetUp() override {
        w->service<eng::Screen>().setSize(800, 400);
        auto* g = w->createObject("Cam");
        g->setTag(eng::Camera::kMainCameraTag);
        cam = g->addComponent<eng::Camera>();
    }
};

// An orthographic camera looking along +z over a plane of constant z: the
// pointer maps onto that plane linearly, whatever the depth asked for.
TEST_F(CameraMapping, OrthographicScreenToWorld) {
    cam->orthographic = true;
    cam->orthographicSize = 2.0f;  // 4 units high, 8 wide on a 2:1 screen
    cam->transform()->setPosition({310, -100, -200});
    struct Case {
        eng::Vec3 screen;
        eng::Vec3 world;
    } cases[] = {
        {{400, 200, 0}, {310, -100, -200}},      // centre, depth 0: the camera's own plane
        {{0, 0, 0}, {306, -102, -200}},          // bottom left
        {{800, 400, 0}, {314, -98, -200}},       // top right
        {{600, 100, 8.6f}, {312, -101, -191.4f}},  // depth moves along the view axis only
    };
    for (const Case& c : cases) expectNear(cam->screenToWorldPoint(c.screen), c.world);

    eng::Ray r = cam->screenPointToRay({0, 400, 0});
    expectNear(r.direction, {0, 0, 1});
    expectNear(r.origin, {306, -98, -200 + cam->nearClipPlane});
}

TEST_F(CameraMapping, RotatedOrthographicCameraFollowsItsAxes) {
    cam->orthographic = true;
    cam->orthographicSize = 1.0f;
    cam->transform()->setEulerAngles({0, 90, 0});  // looking along +x; its right is -z
    expectNear(cam->screenToWorldPoint({800, 200, 3}), {3, 0, -2});
    expectNear(cam->screenPointToRay({400, 200, 0}).direction, {1, 0, 0});
}

TEST_F(CameraMapping, PerspectiveRayPassesThroughTheScreenPoint) {
    cam->fieldOfView = 90.0f;  // half-height equals the distance
    cam->transform()->setPosition({0, 1, 0});
    eng::Ray r = cam->screenPointToRay({800, 400, 0});
    eng::Vec3 far = cam->screenToWorldPoint({800, 400, 10});
    expectNear(far, {20, 11, 10});
    expectNear(r.direction, glm::normalize(far - eng::Vec3(0, 1, 0)));
    EXPECT_NEAR(r.origin.z, cam->nearClipPlane, 1e-4f);
}

// Where a world point shows is the inverse of the screen-to-world mapping, for
// either projection and a camera turned and moved away from the origin.
TEST_F(CameraMapping, WorldToScreenUndoesScreenToWorld) {
    const eng::Vec3 screenPoints[] = {{400, 200, 5}, {0, 0, 12}, {800, 400, 1}, {123, 321, 40}};
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        cam->transform()->setPosition({1000, 20, -300});
        cam->transform()->setLocalEulerAngles({15, 40, 0});
        for (const eng::Vec3& sp : screenPoints) {
            SCOPED_TRACE(ortho ? "orthographic" : "perspective");
            // A hundredth of a pixel: the camera stands a kilometre out, in floats.
            const eng::Vec3 back = cam->worldToScreenPoint(cam->screenToWorldPoint(sp));
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], sp[i], 0.01f);
        }
    }
    // Behind the camera reads a negative distance.
    EXPECT_LT(cam->worldToScreenPoint(cam->transform()->position() - cam->transform()->forward()).z, 0.0f);
}

TEST_F(CameraMapping, MainCameraIsTheFirstEnabledTaggedOne) {
    EXPECT_EQ(eng::Camera::main(*w), cam);
    auto* second = w->createObject("Second");
    second->setTag(eng::Camera::kMainCameraTag);
    auto* other = second->addComponent<eng::Camera>();
    w->createObject("Untagged")->addComponent<eng::Camera>();
    EXPECT_EQ(eng::Camera::main(*w), cam);
    cam->setEnabled(false);
    EXPECT_EQ(eng::Camera::main(*w), other);
    second->setActive(false);
    EXPECT_EQ(eng::Camera::main(*w), nullptr);
    cam->setEnabled(true);
    EXPECT_EQ(eng::Camera::main(*w), cam);
}

}  // namespace
