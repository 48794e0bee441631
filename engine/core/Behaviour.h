#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {

class Collider;
class Collider2D;
struct Collision;
struct PointerEvent;
class RenderTexture;

// A component with an enabled flag and the engine's callbacks.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Lifecycle.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}

    // Contacts (the physics layer calls these).
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerStay(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    virtual void onCollisionEnter(const Collision& c) {}
    virtual void onCollisionStay(const Collision& c) {}
    virtual void onCollisionExit(const Collision& c) {}
    virtual void onTriggerEnter2D(Collider2D& other) {}
    virtual void onTriggerStay2D(Collider2D& other) {}
    virtual void onTriggerExit2D(Collider2D& other) {}

    // Pointer over this object's collider.
    virtual void onMouseDown() {}
    virtual void onMouseDrag() {}
    virtual void onMouseUp() {}
    virtual void onMouseUpAsButton() {}
    // Pointer over an interface element of this object.
    virtual void onPointerDown(const PointerEvent& e) {}
    virtual void onPointerUp(const PointerEvent& e) {}
    virtual void onPointerClick(const PointerEvent& e) {}
    virtual void onBeginDrag(const PointerEvent& e) {}
    virtual void onDrag(const PointerEvent& e) {}
    virtual void onEndDrag(const PointerEvent& e) {}

    // Application and drawing.
    virtual void onApplicationPause(bool paused) {}
    virtual void onApplicationQuit() {}
    virtual void onGUI() {}
    // Full-screen image effect of a camera on this object; the default copies.
    virtual void onRenderImage(RenderTexture& source, RenderTexture& destination);
    virtual bool hasImageEffect() const { return false; }

    // Waiting routines owned by this behaviour. Starting one runs it at once up
    // to its first wait. They stop when the object is deactivated or destroyed.
    RoutineHandle startRoutine(Routine r);
    void stopRoutine(RoutineHandle h);
    void stopAllRoutines();

    // Delayed calls of this class's operations by name, on game time.
    void invoke(std::string_view op, float delay);
    void invokeRepeating(std::string_view op, float delay, float rate);
    void cancelInvoke(std::string_view op);
    void cancelInvoke();
    bool isInvoking(std::string_view op) const;
    bool isInvoking() const;

    bool started() const { return started_; }

private:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool startQueued_ = false;
    // Which per-frame callbacks the concrete class overrides (filled at creation).
    bool hasUpdate_ = true, hasFixedUpdate_ = true, hasLateUpdate_ = true;
    template <class T>
    friend void detectCallbacks(T& b);
};

// Records which per-frame callbacks T overrides, so the frame loop can skip the rest.
template <class T>
void detectCallbacks(T& b) {
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        b.hasUpdate_ = !std::is_same_v<decltype(&T::update), void (Behaviour::*)()>;
        b.hasFixedUpdate_ = !std::is_same_v<decltype(&T::fixedUpdate), void (Behaviour::*)()>;
        b.hasLateUpdate_ = !std::is_same_v<decltype(&T::lateUpdate), void (Behaviour::*)()>;
    }
}

}  // namespace eng
