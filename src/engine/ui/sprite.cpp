/*
 * Lists the fields of a sprite asset, and refuses on load a size or detail that is not positive.
 */
#include "engine/ui/sprite.h"

#include "engine/scene/describe.h"

namespace corvane {

void Sprite::describe(Type<Sprite>& type) { DESCRIBE_FIELDS(type, size, slice, bleed, detail, layers); }

void Sprite::onLoad() {
    if (size.x <= 0 || size.y <= 0 || detail <= 0)
        throw std::invalid_argument("a sprite's size and detail must be above 0");
}

}  // namespace corvane
