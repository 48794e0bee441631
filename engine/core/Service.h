#pragma once

namespace eng {

class World;
class GameObject;

// A part of the platform that the frame loop drives (physics, tweens, input, ...).
// Each hook runs at its place in the frame order; services run in the order
// in which they were first asked for.
class Service {
public:
    virtual ~Service() = default;
    virtual void beginFrame() {}
    // After the fixedUpdate callbacks of one fixed step: the physics step and its contacts.
    virtual void fixedStep(float dt) {}
    virtual void pointerStep() {}
    virtual void tweenStep(float dt) {}
    virtual void renderStep() {}
    virtual void endFrame() {}
    // The object stopped being active in the hierarchy (not called on destroy).
    virtual void objectDeactivated(GameObject&) {}
    // The object is about to be freed (its components still exist).
    virtual void objectDestroyed(GameObject&) {}
    virtual void sceneLoaded() {}
};

}  // namespace eng
