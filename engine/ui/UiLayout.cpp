/*
 * Works out where elements lie on the screen and which one a point hits. elementAtScreen walks the
 * object trees, collect gathers the shown elements whose screenRectOf rectangle holds the point,
 * and the last hit gives way to the nearest element from there upwards that handles pointers.
 */
#include "engine/ui/UiLayout.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiElement.h"

namespace eng {

namespace {
constexpr Vec2 kDefaultSize{100, 100};  // an element without a rectangle

Vec2 sizeOf(const GameObject& g) {
    const RectTransform* r = g.getComponent<RectTransform>();
    return r ? r->sizeDelta : kDefaultSize;
}

// Pictures and texts show; anything else on an element is what a press is for.
bool handlesPointers(const GameObject& g) {
    for (const auto& c : g.components()) {
        const auto* b = dynamic_cast<const Behaviour*>(c.get());
        if (b && !dynamic_cast<const Graphic*>(b) && !dynamic_cast<const Canvas*>(b)) return true;
    }
    return false;
}

void collect(World& world, GameObject* g, Vec2 p, std::vector<GameObject*>& hits) {
    if (!g->activeInHierarchy()) return;
    // Parents go in before their children, so the last hit is the one on top. Children are tried
    // even if the parent is missed, as they may lie outside its rectangle.
    if (isInterfaceElement(*g) && Canvas::shows(*g) && screenRectOf(world, *g).contains(p)) hits.push_back(g);
    for (GameObject* c : g->children()) collect(world, c, p, hits);
}
}  // namespace

bool ScreenRect::contains(Vec2 p) const {
    // A negative scale gives a negative size; abs lets such a mirrored element still be hit.
    const Vec2 half = glm::abs(size) * 0.5f;
    return half.x > 0.0f && half.y > 0.0f && std::abs(p.x - center.x) <= half.x && std::abs(p.y - center.y) <= half.y;
}

ScreenRect screenRectOf(World& world, const GameObject& element) {
    const Screen& screen = world.service<Screen>();
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    // From the element up to its canvas (or root): each level's position is
    // scaled by the levels above it.
    std::vector<const GameObject*> chain;
    for (const GameObject* g = &element; g; g = g->parent()) {
        chain.push_back(g);
        if (g->getComponent<Canvas>()) break;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform& t = (*it)->transform();
        // The topmost level adds its scale but not its position. With a canvas scaled by 2, a
        // panel at x 10 scaled by 0.5 and an element at x 4, the offset is 2 * 10 + 1 * 4 = 24.
        if (*it != chain.back()) offset += scale * Vec2(t.localPosition().x, t.localPosition().y);
        scale *= Vec2(t.localScale().x, t.localScale().y);
    }
    return {Vec2(screen.width() * 0.5f, screen.height() * 0.5f) + offset, sizeOf(element) * scale};
}

GameObject* elementAtScreen(World& world, Vec2 p) {
    std::vector<GameObject*> hits;
    for (GameObject* r : world.roots()) collect(world, r, p, hits);
    if (hits.empty()) return nullptr;
    GameObject* top = hits.back();
    // The climb ends at the first object that is no element. If nothing handles pointers, the
    // picture itself is returned and still shields colliders behind it.
    for (GameObject* g = top; g && isInterfaceElement(*g); g = g->parent())
        if (handlesPointers(*g)) return g;
    return top;
}

}  // namespace eng
