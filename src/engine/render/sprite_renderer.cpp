/*
 * Draws one quad, spanned by its object's x and y axes.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/render_queue.h"
#include "engine/scene/describe.h"

namespace corvane {

void SpriteRenderer::describe(Type<SpriteRenderer>& type) {
    type.base<Renderer>();
    DESCRIBE_FIELDS(type, color, size);
}

Bounds SpriteRenderer::bounds() const {
    return Bounds::fromCenterSize({}, Vec3::fromXY(size)).transformed(object().worldMatrix());
}

// The first two matrix columns carry rotation and scale, so half the size along each gives the
// quad's half-edges: a width of 3 at scale 2 reaches 3 units either side.
void SpriteRenderer::submit(RenderQueue& queue) {
    const Mat4& toWorld = object().worldMatrix();
    const AssetRef<Material> look = sharedMaterial();
    queue.addQuad(look->surface(currentOverrides()), toWorld.translation(), toWorld.column(0) * (size.x / 2),
                  toWorld.column(1) * (size.y / 2), color * look->tint(currentOverrides()).color, sortingOrder);
}

}  // namespace corvane
