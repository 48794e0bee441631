#pragma once
// The finger drag of the flat cash-machine and payment area (a plane of
// constant world z): the cash card (`Drag`) and the banknote (`Drag1`) are
// this one drag with their own bounds, picture size and extra step. The cash
// machine and the payment counter both build on it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

struct FlatDragRule {
    float minX, maxX;  // world bounds of the dragged object
    float minY, maxY;
    float size;              // "x" and "y" of the picture while dragged
    bool clearsPaymentCheck; // each drag frame lets the payment counter count the next drop
};

// The plane the area lies in.
inline constexpr float kDragPlaneZ = -191.4f;
// The picture reaches its drag size this long after the drag began.
inline constexpr float kDragSizeTime = 1.5f;

class FlatDrag : public eng::Behaviour {
public:
    eng::Vec3 screenPoint{0, 0, 0};  // only z is read: the depth of the pointer's world point
    eng::Vec3 offset{0, 0, 0};       // object minus pointer at the press
    eng::Ref<eng::GameObject> card;  // the picture scaled while dragging

    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    const FlatDragRule& rule() const { return *rule_; }

protected:
    explicit FlatDrag(const FlatDragRule& rule) : rule_(&rule) {}

private:
    // The pointer on the area through the main camera; false without one.
    bool pointerInWorld(eng::Vec3& out) const;

    const FlatDragRule* rule_;
};

}  // namespace game
