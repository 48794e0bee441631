#pragma once
#include "engine/core/Ref.h"
#include "game/vehicles/machines/JointButtonSet.h"

namespace game {

// The cannon's hold buttons in the ship battle (the table is kToopcontrolButtons):
// `toopo` pitches the barrel, `toopo1` turns the turret, `toopo2` tips the
// third joint. It does nothing on its own: every step is a press or a release.
class toopcontrol : public JointButtonSet {
public:
    eng::Ref<eng::GameObject> toopo;
    eng::Ref<eng::GameObject> toopo1;
    eng::Ref<eng::GameObject> toopo2;

protected:
    const JointButtonTable& buttons() const override;
    eng::Ref<eng::GameObject> joint(int index) const override;
};

}  // namespace game
