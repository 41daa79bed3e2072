/*
 * Reflects a text mesh's string, font, sizes, colour and layout fields; unlike the mesh and sprite
 * renderers it adds no shared renderer fields.
 */
#include "engine/render/TextMesh.h"

namespace engine {

void TextMesh::reflect(Reflection<TextMesh>& r) {
    r.field("text", &TextMesh::text);
    r.field("characterSize", &TextMesh::characterSize);
    r.field("fontSize", &TextMesh::fontSize);
    r.field("color", &TextMesh::color);
    r.field("anchor", &TextMesh::anchor);
    r.field("alignment", &TextMesh::alignment);
    r.field("font", &TextMesh::font);
}
REGISTER_COMPONENT(TextMesh)

}  // namespace engine
