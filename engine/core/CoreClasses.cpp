// Descriptions of the core component classes.
#include "engine/core/Register.h"

namespace eng {

// A component without a game object has no world and so no log to write to, so its mismatch passes
// without a message.
void detail::logArgMismatch(Component& c, ArgKind want, const Arg& got) {
    if (c.gameObject())
        c.log().errorf("{}: operation wants {} but was given {}", c.typeName(), argKindName(want), argKindName(argKindOf(got)));
}

}  // namespace eng

ENG_COMPONENT_NAMED(eng::Transform, eng::Component, "Transform") {}
ENG_COMPONENT_NAMED(eng::Behaviour, eng::Component, "Behaviour") {}
