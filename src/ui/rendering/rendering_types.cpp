/*
 * Hands the UI rendering components to `registerTypes` in two calls, so that a caller needs this
 * one function and none of their headers. A component joins by having its header included above
 * and its class named in one of the lists.
 */
#include "ui/rendering/rendering_types.h"

#include "engine/scene/describe.h"
#include "ui/rendering/init_ortographic_size.h"
#include "ui/rendering/procedural_outline.h"
#include "ui/rendering/procedural_ring.h"
#include "ui/rendering/render_texture_helpers.h"
#include "ui/rendering/rendered_to_texture_object_handler.h"
#include "ui/rendering/sphere_maker.h"
#include "ui/rendering/spherical_attenuate_transform.h"
#include "ui/rendering/unscaled_time_shader_helper.h"
#include "ui/rendering/vignette_camera_effect.h"

namespace corvane {

void registerRenderingTypes() {
    registerTypes<InitOrtographicSize, ProceduralOutline, ProceduralRing, SphereMaker, SphericalAttenuateTransform,
                  UnscaledTimeShaderHelper, VignetteCameraEffect>();
    registerTypes<ClearTargetTextureOnLoad, CopyImageFrom, RenderedToTextureObjectHandler, RuntimeRenderTexture>();
}

}  // namespace corvane
