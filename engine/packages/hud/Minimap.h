#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

// Marks an object on the minimap.
class MinimapIcon : public Component {
public:
    std::string sprite;
    Color color = Color::white();
    bool visible = true;
};

// A map seen from above, centred on its target. Every late frame its object
// (which carries the map's orthographic camera, if it has one) is put `height`
// above the target, looking down, with the top of the map along the target's
// heading when `rotateWithTarget` (north otherwise). The map shows `range`
// world units from its centre to its edge. Disabled, it stays where it is.
class Minimap : public Behaviour {
public:
    // May be set while the target is inactive; an inactive target is not followed.
    Ref<GameObject> target;
    float height = 100.0f;
    float range = 50.0f;
    bool rotateWithTarget = true;

    // Where a world point shows: (0, 0) the centre, ±1 the edges.
    Vec2 mapPoint(const Vec3& world) const;

    struct Blip {
        MinimapIcon* icon;
        Vec2 at;
    };
    // The icons to draw this frame: visible, on active objects, within the map.
    std::vector<Blip> blips() const;

    void lateUpdate() override;

private:
    Vec3 centre_{0, 0, 0};
    Vec3 up_{0, 0, 1};  // world direction of the map's top
};

}  // namespace eng
