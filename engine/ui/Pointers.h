#pragma once
// Pointer events: presses, drags and releases over colliders and interface elements.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace eng {

class GameObject;
class World;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  // since the pointer's last event
    Vec2 pressPosition{0, 0};
    Ref<GameObject> pressed;  // the element the pointer went down on
    bool dragging = false;
};

// Turns pointers into callbacks, in frame step 3.
//
// A pointer goes down on an interface element (an object with a rectangle or a
// toolkit behaviour) or, failing that, on the object whose collider is under it.
// Elements get onPointerDown, onBeginDrag and onDrag as the pointer moves,
// onPointerUp, onPointerClick when released over the same element, and
// onEndDrag. Colliders get onMouseDown, onMouseDrag on every later frame while
// held, onMouseUp and onMouseUpAsButton when released over the same object.
// The pressed object is kept, not looked up again: its drags go on after its
// collider is disabled. Callbacks reach the object's enabled behaviours; a
// destroyed object gets nothing more.
//
// Pointers come from the Input service (the primary mouse button and every
// touch) and from the by-object calls below, which tests and front ends use
// when they already know what was hit. Those calls take effect at the next
// pointer step, in the order they were made.
class Pointers : public Service {
public:
    explicit Pointers(World& world) : world_(world) {}

    // Ray through a screen point and its length; unset, each enabled camera's ray
    // to its far plane, the camera drawn last first, until one hits a collider.
    struct ScreenRay {
        Ray ray;
        float maxDistance = 1000.0f;
    };
    std::function<std::optional<ScreenRay>(Vec2 screen)> screenRay;
    // The interface element drawn at a screen point, if any (the front end sets
    // it; unset, the toolkit's own layout of the screen, see UiLayout.h).
    std::function<GameObject*(Vec2 screen)> elementAt;

    // By object. `pointer` tells fingers apart; these pointers are separate from the Input ones.
    void press(GameObject* target, int pointer = 0, Vec2 at = {0, 0});
    void moveTo(Vec2 at, int pointer = 0);
    // Released over the pressed object (a click), or over `over` (null: over nothing).
    void release(int pointer = 0);
    void releaseOver(GameObject* over, int pointer = 0);
    // Press and release in one step.
    void click(GameObject* target, int pointer = 0);

    bool isHeld(int pointer = 0) const;

    void pointerStep() override;

private:
    enum class Source { Direct, Mouse, Touch };
    struct Track {
        Source source;
        int id;
        Ref<GameObject> target;
        bool element = false;
        bool fresh = true;  // pressed in this step: no drag frame yet
        PointerEvent event;
    };
    struct Command {
        enum Kind { Press, Move, Release } kind;
        int id;
        Ref<GameObject> target;  // Press: what; Release: over what
        Vec2 at{0, 0};
        bool overPressed = false;
    };

    Track* find(Source s, int id);
    void down(Source s, int id, GameObject* target, Vec2 at);
    void move(Source s, int id, Vec2 at);
    void up(Source s, int id, GameObject* over, bool overPressed, bool canceled = false);
    void readInput();
    GameObject* elementUnder(Vec2 at) const;
    GameObject* colliderUnder(Vec2 at) const;

    World& world_;
    std::vector<Track> tracks_;
    std::vector<Command> commands_;
};

}  // namespace eng
