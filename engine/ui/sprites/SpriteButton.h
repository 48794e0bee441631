#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {

class GameObject;

// A pressable sprite: a pointer pressed on its collider sends the named
// operations to the target object (pressMessage on press, releaseMessage on
// release, clickMessage on a release over the button). A disabled button
// ignores presses; without a target or with an empty name nothing is sent.
class SpriteButton : public Behaviour {
public:
    Ref<GameObject> targetObject;
    std::string pressMessage;
    std::string releaseMessage;
    std::string clickMessage;

    void onMouseDown() override;
    void onMouseUp() override;
    void onMouseUpAsButton() override;

private:
    void send(const std::string& message);
};

}  // namespace eng
