/*
 * Writes the real-time clock into each listed material on every update, so the shaders that read
 * it need no script of their own.
 */
#include "ui/rendering/unscaled_time_shader_helper.h"

#include "engine/scene/describe.h"

namespace corvane {
namespace {

constexpr float kSlowShare = 0.05f;

}  // namespace

void UnscaledTimeShaderHelper::describe(Type<UnscaledTimeShaderHelper>& type) { DESCRIBE_FIELDS(type, materials); }

void UnscaledTimeShaderHelper::onUpdate() {
    const float t = Time::realNow();
    for (const AssetRef<Material>& material : materials) {
        // Empty slots are skipped. At 20 seconds the vector is (1, 20, 40, 60).
        if (material) material->setVector("_UnscaledTime", {t * kSlowShare, t, 2 * t, 3 * t});
    }
}

}  // namespace corvane
