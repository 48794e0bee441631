#include "engine/render/Light.h"

#include "engine/core/Register.h"

namespace eng {

ENG_COMPONENT(Light, Behaviour) { c.field("shadows", &Light::shadows); }

}  // namespace eng
