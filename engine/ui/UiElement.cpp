/*
 * Ties interface elements to the object tree: anchored positions are the transform's local x and
 * y, and canvases on an object or above it decide whether it shows.
 */
#include "engine/ui/UiElement.h"

#include "engine/core/Register.h"

namespace eng {

Vec2 RectTransform::anchoredPosition() const {
    Vec3 p = transform()->localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    // Local z is written back unchanged, so moving an element keeps its depth.
    Vec3 cur = transform()->localPosition();
    transform()->setLocalPosition({p.x, p.y, cur.z});
}

bool Canvas::shows(const GameObject& g) {
    if (!g.activeInHierarchy()) return false;
    // One disabled canvas at any level hides the object, even below an enabled one.
    for (const GameObject* o = &g; o; o = o->parent())
        for (Canvas* c : o->getComponents<Canvas>())
            if (!c->enabled()) return false;
    return true;
}

bool isInterfaceElement(const GameObject& g) { return g.getComponent<RectTransform>() || g.getComponent<UiBehaviour>(); }

}  // namespace eng

ENG_COMPONENT_NAMED(eng::UiBehaviour, eng::Behaviour, "UiBehaviour") {}
ENG_COMPONENT_NAMED(eng::RectTransform, eng::Component, "RectTransform") { c.field("sizeDelta", &eng::RectTransform::sizeDelta); }
ENG_COMPONENT_NAMED(eng::Canvas, eng::UiBehaviour, "Canvas") {}
