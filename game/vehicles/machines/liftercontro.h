#pragma once
#include "engine/core/Ref.h"
#include "game/vehicles/machines/JointButtonSet.h"

namespace game {

// The three-joint arm's hold buttons (the table is kLiftercontroButtons).
class liftercontro : public JointButtonSet {
public:
    eng::RefList<eng::GameObject> controls;  // the joints 0, 1 and 2

protected:
    const JointButtonTable& buttons() const override;
    eng::Ref<eng::GameObject> joint(int index) const override { return controls[index]; }
};

}  // namespace game
