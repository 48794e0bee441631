/*
 * Binds the text component's string and colour to their field names.
 */
#include "engine/ui/sprites/TextMesh.h"

#include "engine/core/Register.h"

ENG_COMPONENT_NAMED(eng::TextMesh, eng::Component, "TextMesh") {
    c.field("text", &eng::TextMesh::text);
    c.field("color", &eng::TextMesh::color);
}
