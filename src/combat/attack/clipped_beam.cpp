/*
 * Hands a beam's origin and clip distance to its renderers as shader values, and limits how often
 * the owner looks for an obstacle.
 */
#include "combat/attack/clipped_beam.h"

#include "engine/render/renderer.h"

namespace corvane {
namespace {

constexpr float kSecondsBetweenLooks = 0.1f;
constexpr ShaderName kOrigin = "_origin";
constexpr ShaderName kClippingDistance = "_clippingDistance";

// A part without a renderer is passed over, but its children are still visited.
void clip(const SceneObject& part, Vec4 origin, float distance) {
    if (const Ref<Renderer> renderer = part.find<Renderer>()) {
        renderer->overrides().setVector(kOrigin, origin);
        renderer->overrides().setFloat(kClippingDistance, distance);
    }
    for (const SceneObject* child : part.childrenInPlace()) clip(*child, origin, distance);
}

}  // namespace

bool ClippedBeam::takeTurnToLook() {
    if (Time::now() < _checkHitTime) return false;
    // Counted from now, so a late call is not followed by extra looks to catch up.
    _checkHitTime = Time::now() + kSecondsBetweenLooks;
    return true;
}

void ClippedBeam::applyTo(Renderer& particles, Vec3 origin) const {
    clip(particles.object(), {origin.x, origin.y, origin.z, 0}, _particleClipDistance);
}

}  // namespace corvane
