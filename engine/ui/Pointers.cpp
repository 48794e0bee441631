/*
 * Gathers pointer input once a step and turns it into callbacks on the pressed object. Input
 * service pointers and by-object commands run through the same down, move and up, which share
 * tracks_: down adds a track, move updates it and up removes it, with source and id together
 * telling tracks apart. A step reads the Input service first, then runs the queued commands, then
 * sends the drag frames of collider presses. Callbacks may destroy objects or queue more commands,
 * so tracks are settled and events copied before anything is delivered.
 */
#include "engine/ui/Pointers.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiLayout.h"

namespace eng {

namespace {
// Calls `f` on every enabled behaviour of `g`; the list is read first, so a
// callback may add, remove or destroy components.
template <class F>
void deliver(GameObject* g, F&& f) {
    if (!g) return;
    std::vector<Ref<Behaviour>> receivers;
    for (auto& c : g->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
    for (auto& r : receivers) {
        Behaviour* b = r.get();
        // Tested right before the call, since an earlier callback in this loop may have disabled
        // or destroyed this receiver.
        if (b && b->isActiveAndEnabled() && !b->isDestroyRequested()) f(*b);
    }
}
}  // namespace

void Pointers::press(GameObject* target, int pointer, Vec2 at) { commands_.push_back({Command::Press, pointer, target, at}); }
void Pointers::moveTo(Vec2 at, int pointer) { commands_.push_back({Command::Move, pointer, {}, at}); }
// The pressed object may not be known yet, as its press can still be waiting in the queue;
// overPressed lets up() count the release as a click without naming it.
void Pointers::release(int pointer) { commands_.push_back({Command::Release, pointer, {}, {0, 0}, true}); }
void Pointers::releaseOver(GameObject* over, int pointer) { commands_.push_back({Command::Release, pointer, over}); }

void Pointers::click(GameObject* target, int pointer) {
    press(target, pointer);
    release(pointer);
}

// Looks at by-object pointers alone. A queued press or release shows here once pointerStep has run
// it.
bool Pointers::isHeld(int pointer) const {
    for (const Track& t : tracks_)
        if (t.source == Source::Direct && t.id == pointer) return true;
    return false;
}

// Points into tracks_, so the result is good only until a track is added or removed.
Pointers::Track* Pointers::find(Source s, int id) {
    for (Track& t : tracks_)
        if (t.source == s && t.id == id) return &t;
    return nullptr;
}

void Pointers::down(Source s, int id, GameObject* target, Vec2 at) {
    if (find(s, id)) {
        world_.log().errorf("pointer {} is already down", id);
        return;
    }
    // Leaving before a track is added makes the whole gesture void: later moves and the release of
    // this pointer find no track and do nothing.
    if (!target || !target->activeInHierarchy() || target->isDestroyRequested()) return;
    // Scaled to nothing (the game hides control groups so), it is not there to press.
    const Vec3 scale = target->transform().lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    const bool element = isInterfaceElement(*target);
    if (element && !Canvas::shows(*target)) return;
    Track t{s, id, target, element, true, {}};
    t.event.pointerId = id;
    t.event.position = t.event.pressPosition = at;
    t.event.pressed = target;
    tracks_.push_back(t);
    const PointerEvent e = t.event;
    if (element) deliver(target, [&](Behaviour& b) { b.onPointerDown(e); });
    else deliver(target, [](Behaviour& b) { b.onMouseDown(); });
}

void Pointers::move(Source s, int id, Vec2 at) {
    Track* t = find(s, id);
    // The mouse calls this on each step while its button is held, so an unchanged position must
    // end here or a resting mouse would send drags.
    if (!t || at == t->event.position) return;
    t->event.delta = at - t->event.position;
    t->event.position = at;
    // For a collider the position is merely recorded; its onMouseDrag comes from pointerStep.
    if (!t->element) return;
    // The first change of position starts the drag, however small. Pressed at (10, 10) and moved
    // to (10, 12), the element gets onBeginDrag and then onDrag, both with delta (0, 2).
    const bool begins = !t->event.dragging;
    t->event.dragging = true;
    const PointerEvent e = t->event;
    GameObject* g = t->target.get();
    if (begins) deliver(g, [&](Behaviour& b) { b.onBeginDrag(e); });
    deliver(g, [&](Behaviour& b) { b.onDrag(e); });
}

void Pointers::up(Source s, int id, GameObject* over, bool overPressed, bool canceled) {
    Track* found = find(s, id);
    if (!found) return;
    // Copied and removed before the callbacks, so the pointer is already up while they run and
    // `found` is not used after the erase.
    const Track t = *found;
    std::erase_if(tracks_, [&](const Track& x) { return x.source == s && x.id == id; });
    GameObject* g = t.target.get();
    if (!g) return;
    // A null `over` never equals the live target, so a release over nothing is no click.
    const bool clicked = !canceled && (overPressed || over == g);
    if (t.element) {
        const PointerEvent e = t.event;
        deliver(g, [&](Behaviour& b) { b.onPointerUp(e); });
        if (clicked) deliver(g, [&](Behaviour& b) { b.onPointerClick(e); });
        // Dragging does not rule out a click: a drag released over its own element gets
        // onPointerUp, onPointerClick and onEndDrag, in that order.
        if (e.dragging) deliver(g, [&](Behaviour& b) { b.onEndDrag(e); });
    } else {
        deliver(g, [](Behaviour& b) { b.onMouseUp(); });
        if (clicked) deliver(g, [](Behaviour& b) { b.onMouseUpAsButton(); });
    }
}

GameObject* Pointers::elementUnder(Vec2 at) const { return elementAt ? elementAt(at) : elementAtScreen(world_, at); }

GameObject* Pointers::colliderUnder(Vec2 at) const {
    RayPicker* picker = world_.rayPicker();
    if (!picker) return nullptr;
    if (screenRay) {
        std::optional<ScreenRay> r = screenRay(at);
        // Once screenRay is set it decides alone: no ray means no hit, and the cameras are not
        // asked.
        return r ? picker->pick(r->ray, r->maxDistance) : nullptr;
    }
    // The camera drawn last is in front: a head-up display's camera takes the
    // press before the view of the world behind it.
    const Graphics* g = world_.findService<Graphics>();
    if (!g) return nullptr;
    for (Camera* cam : g->camerasFrontFirst()) {
        if (!cam->seesScreenPoint(at)) continue;  // a camera sees only through its viewport
        if (GameObject* hit = picker->pick(cam->screenPointToRay({at.x, at.y, 0}), cam->farClipPlane)) return hit;
    }
    return nullptr;
}

void Pointers::readInput() {
    Input* in = world_.findService<Input>();
    if (!in) return;
    // Touches work interface elements, each finger on its own.
    for (const Touch& t : in->touches()) {
        switch (t.phase) {
            case TouchPhase::Began: down(Source::Touch, t.fingerId, elementUnder(t.position), t.position); break;
            case TouchPhase::Moved: move(Source::Touch, t.fingerId, t.position); break;
            // The element is looked up again where the finger lifts; it is a click if that is the
            // pressed one.
            case TouchPhase::Ended: up(Source::Touch, t.fingerId, elementUnder(t.position), false); break;
            case TouchPhase::Canceled: up(Source::Touch, t.fingerId, nullptr, false, true); break;
            case TouchPhase::Stationary: break;
        }
    }
    // The primary mouse button works elements and colliders; an element in front
    // shields the collider behind it. A mouse button driven by a touch leaves
    // elements to that touch.
    const Vec3 m3 = in->mousePosition();
    const Vec2 m{m3.x, m3.y};
    if (in->getMouseButtonDown(0)) {
        if (GameObject* el = elementUnder(m)) {
            // Tested inside the branch, so a touch-driven button over an element does nothing here
            // instead of falling through to the collider behind.
            if (!in->mouseFromTouch()) down(Source::Mouse, 0, el, m);
        } else {
            down(Source::Mouse, 0, colliderUnder(m), m);
        }
    } else if (in->getMouseButton(0)) {
        move(Source::Mouse, 0, m);
    }
    // Not part of the chain above, so a button that goes down and up within one step is both
    // pressed and released. The lookup matches the kind of the press: elements against elements,
    // colliders against colliders.
    if (in->getMouseButtonUp(0))
        if (Track* t = find(Source::Mouse, 0)) up(Source::Mouse, 0, t->element ? elementUnder(m) : colliderUnder(m), false);
}

void Pointers::pointerStep() {
    readInput();
    std::vector<Command> commands;
    // Swapped out first, so commands queued by callbacks wait for the next step instead of growing
    // the list being walked.
    commands.swap(commands_);
    for (const Command& c : commands) {
        switch (c.kind) {
            case Command::Press: down(Source::Direct, c.id, c.target.get(), c.at); break;
            case Command::Move: move(Source::Direct, c.id, c.at); break;
            case Command::Release: up(Source::Direct, c.id, c.target.get(), c.overPressed); break;
        }
    }
    // Every later frame of a collider press is a drag frame, wherever the pointer is.
    std::vector<Ref<GameObject>> dragged;
    // A collider pressed in this step is skipped once and loses its fresh mark, so its drags start
    // with the next step. After a queued click the track is already gone and there is no drag.
    for (Track& t : tracks_) {
        if (!t.element && !t.fresh) dragged.push_back(t.target);
        t.fresh = false;
    }
    for (auto& g : dragged) deliver(g.get(), [](Behaviour& b) { b.onMouseDrag(); });
}

}  // namespace eng
