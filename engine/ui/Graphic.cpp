/*
 * Registers the scene fields of the drawable elements; a loaded fillAmount passes through
 * Fraction's clamp, so 1.5 is stored as 1.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Register.h"

ENG_COMPONENT_NAMED(eng::Graphic, eng::UiBehaviour, "Graphic") { c.field("color", &eng::Graphic::color); }
ENG_COMPONENT_NAMED(eng::Image, eng::Graphic, "Image") {
    c.field("fillAmount", &eng::Image::fillAmount);
    c.field("sprite", &eng::Image::sprite);
}
ENG_COMPONENT_NAMED(eng::Text, eng::Graphic, "Text") { c.field("text", &eng::Text::text); }
