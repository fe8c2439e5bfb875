/*
 * Registers the rendering types in one function: first the assets, such as meshes and textures,
 * then those that see or draw, such as cameras and renderers.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/halo.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/static_scenery.h"
#include "engine/render/trail_renderer.h"

namespace corvane {

void registerRenderTypes() {
    registerTypes<Mesh, Material, Texture, RenderTexture>();
    registerTypes<Camera, MeshRenderer, LineRenderer, TrailRenderer, SpriteRenderer, Halo, StaticScenery>();
}

}  // namespace corvane
