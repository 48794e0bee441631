#pragma once
// The bullet counter of the head-up display in armed car combat: shows the
// bullets left and loses the level when they run out.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class TextMesh;
}

namespace game {

class remainshoot : public eng::Behaviour {
public:
    eng::Ref<eng::TextMesh> shoot;

    void update() override;

private:
    bool armed_ = false;  // the count has been above 0 since the last report
};

}  // namespace game
