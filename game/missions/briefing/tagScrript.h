#pragma once
// The first-time hint of level 5: the object "tag1" grows in, stays six
// seconds and shrinks away, once per level start.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class tagScrript : public eng::Behaviour {
public:
    void update() override;
    // The hint's shrink, called when its growth ends.
    void hidetags();

private:
    eng::Ref<eng::GameObject> shown_;  // the hint that grew
};

}  // namespace game
