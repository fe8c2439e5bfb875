/*
 * Each frame a ray is cast from the character's centre towards the light, and the tint of the body
 * and gun fades towards the shaded or the open colour. The model must have been handed over first,
 * as with no renderers there is nothing to tint. At low quality the update ends before the ray, so
 * the last tint stays.
 */
#include "combat/hero/shadow_handler.h"

#include "combat/unit_shape.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "shell/device/quality_manager.h"

namespace corvane {
namespace {

constexpr float kRayLength = 20;
constexpr Vec3 kRayLift{0, 0.5f, 0};
/// Keeps the character readable in the deepest shadow.
constexpr Color kAmbient{0.4f, 0.4f, 0.4f};
constexpr float kFadeRate = 10;

}  // namespace

void ShadowHandler::describe(Type<ShadowHandler>& type) { DESCRIBE_FIELDS(type, RayDir, ShadowColor, White); }

// The list is replaced, so a change of gun drops the renderers of the earlier one.
void ShadowHandler::setModel(Ref<MeshRenderer> body, const SceneObject& gun) {
    _renderers = gun.findAllInChildren<MeshRenderer>();
    _renderers.push_back(body);
}

void ShadowHandler::onStart() { _layerMask = ~LayerMask::named({"InvisibleCollider", "Ignore Raycast"}); }

void ShadowHandler::onUpdate() {
    if (QualityManager::GetSelectedQuality() == QualityManager::LOW_QUALITY) return;

    const Ray toLight{centerOf(object()), RayDir * kRayLength + kRayLift};
    const bool isShaded = Physics::raycast(toLight, kRayLength, _layerMask).has_value();
    const Color wanted = isShaded ? (ShadowColor + kAmbient).withAlpha(1) : White;
    // The fade covers a share of the remaining gap: at 60 frames per second, 10 / 60 is about a
    // sixth per frame.
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        if (renderer) renderer->setTint(lerp(renderer->tint(), wanted, kFadeRate * Time::delta()));
    }
}

}  // namespace corvane
