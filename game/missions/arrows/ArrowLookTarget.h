#pragma once
// An arrow that points at the current stop of a multi-stop route (levels 1 to
// 12), chosen by the stage counter.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ArrowLookTarget : public eng::Behaviour {
public:
    eng::RefList<eng::GameObject> levelobj;  // the stops of levels 1 to 12, level by level (50)

    void update() override;
};

}  // namespace game
