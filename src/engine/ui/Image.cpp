/*
 * Registers the image component and exposes its sprite and colour to reflection.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::reflect(Reflection<Image>& r) {
    r.field("sprite", &Image::sprite);
    r.field("color", &Image::color);
}
REGISTER_COMPONENT(Image)

}  // namespace engine
