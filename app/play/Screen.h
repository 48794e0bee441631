#pragma once
// What a player's finger needs: objects by path and where they show on the screen.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace play {

// "Root/Child/Grandchild": the first root of that name, in scene order, that
// has the rest of the path below it; inactive objects included.
eng::GameObject* findPath(eng::World& world, const std::string& path);

// Where an object shows: an interface element by the toolkit's layout, any
// other object through `cameraPath` or else the front-most camera that has it
// in view. Nothing when no camera shows it; `why` then says so.
std::optional<eng::Vec2> screenPointOf(eng::World& world, const eng::GameObject& g, const std::string& cameraPath,
                                       std::string& why);

}  // namespace play
