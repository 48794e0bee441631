/*
 * Registers Light with its four fields, the names under which a scene file sets them.
 */
#include "engine/render/Light.h"

#include "engine/core/Register.h"

namespace eng {

ENG_COMPONENT(Light, Behaviour) {
    c.field("type", &Light::type);
    c.field("color", &Light::color);
    c.field("intensity", &Light::intensity);
    c.field("shadows", &Light::shadows);
}

}  // namespace eng
