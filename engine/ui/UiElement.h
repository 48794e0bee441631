#pragma once
// The frame of the retained interface toolkit: elements, their rectangles and canvases.
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Base of the toolkit's behaviours; an object carrying one is an interface element.
class UiBehaviour : public Behaviour {
protected:
    UiBehaviour() = default;
    UiBehaviour(const UiBehaviour&) = default;
};

// Rectangle of an interface element. The anchored position is the object's
// local x and y (anchors and pivot at the centre), so tweens of the local
// position move the element too.
class RectTransform : public Component {
public:
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);

    Vec2 sizeDelta{100, 100};
};

// Root of a group of interface elements; a disabled canvas hides them all.
class Canvas : public UiBehaviour {
public:
    // True when the object is active and no canvas above it (itself included) is disabled.
    static bool shows(const GameObject& g);
};

// An object is an interface element when it has a rectangle or a toolkit behaviour.
bool isInterfaceElement(const GameObject& g);

}  // namespace eng
