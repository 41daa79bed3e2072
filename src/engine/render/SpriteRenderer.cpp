/*
 * Reflects a sprite renderer's sprite, colour and size on top of the fields that renderers share.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::reflect(Reflection<SpriteRenderer>& r) {
    reflectRenderer(r);
    r.field("sprite", &SpriteRenderer::sprite);
    r.field("color", &SpriteRenderer::color);
    r.field("size", &SpriteRenderer::size);
}
REGISTER_COMPONENT(SpriteRenderer)

}  // namespace engine
