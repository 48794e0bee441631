/*
 * Supplies the base class with its button table and turns the table's joint numbers into scene
 * objects; the pressing and moving are left to `JointButtonSet`.
 */
#include "game/combat/toopcontrol.h"

#include "engine/core/Register.h"
#include "game/combat/CombatTables.h"

namespace game {

const JointButtonTable& toopcontrol::buttons() const { return combat::kToopcontrolButtons; }

eng::Ref<eng::GameObject> toopcontrol::joint(int index) const {
    switch (index) {
        case 0: return toopo;
        case 1: return toopo1;
        case 2: return toopo2;
        // A number outside 0 to 2 yields an empty reference.
        default: return {};
    }
}

ENG_COMPONENT(toopcontrol, JointButtonSet) {
    c.field("toopo", &toopcontrol::toopo);
    c.field("toopo1", &toopcontrol::toopo1);
    c.field("toopo2", &toopcontrol::toopo2);
}

}  // namespace game
