#pragma once
// Steps the stunt zones share.
namespace eng {
class World;
}

namespace game::stunts {

// The global time scale; every zone's delayed reset puts it back to 1.
void setTimeScale(eng::World& world, float scale);
inline void resumeTime(eng::World& world) { setTimeScale(world, 1.0f); }

}  // namespace game::stunts
