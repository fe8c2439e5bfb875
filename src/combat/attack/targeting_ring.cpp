/*
 * Keeps one ring instance that is moved from unit to unit, created hidden and reused until it is
 * removed. Showing it places it at the unit's foot on each call, but sizes and animates it only
 * when the unit differs from the remembered one. Hiding keeps that memory, so the ring does not
 * close in again on the same unit unless the unit was found inactive in between.
 */
#include "combat/attack/targeting_ring.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"

namespace corvane {
namespace {

/// The width of a unit that the ring fits at a scale of 1.
constexpr float kUnitWidthAtFullScale = 7.5f;
constexpr float kScaleWithoutCollider = 0.2f;
constexpr float kClosingInFrom = 2;
constexpr float kClosingInSeconds = 0.5f;

}  // namespace

void TargetingRing::create(Ref<SceneObject> ringTemplate) {
    if (!ringTemplate) return;
    _targetingIndicator = instantiate(ringTemplate);
    _targetingIndicator->setActive(false);
}

void TargetingRing::remove() { destroy(_targetingIndicator); }

void TargetingRing::showOn(SceneObject& unit) {
    if (!_targetingIndicator) return;

    Vec3 foot = unit.position();
    float scale = kScaleWithoutCollider;
    if (const Ref<Collider> collider = unit.find<Collider>()) {
        const Bounds bounds = collider->bounds();
        foot = bounds.center.withY(bounds.min().y);
        // The smaller of width and height counts: a unit 3 wide and 6 tall gives 3 / 7.5 = 0.4, so
        // the ring shrinks from 0.8 to 0.4.
        scale = std::min(bounds.size().x, bounds.size().y) / kUnitWidthAtFullScale;
    }
    _targetingIndicator->setPosition(foot);
    _targetingIndicator->setActive(true);
    // Without this return, repeated calls for one unit would restart the tween each time.
    if (_previousTarget == Ref(unit)) return;

    _previousTarget = unit;
    _targetingIndicator->setLocalScale(Vec3::one() * scale * kClosingInFrom);
    tween(_targetingIndicator).scaleTo(scale).seconds(kClosingInSeconds);
}

void TargetingRing::hide() { setActiveIfAny(_targetingIndicator, false); }

void TargetingRing::forgetLostTarget() {
    if (_previousTarget && !_previousTarget->isActive()) _previousTarget = nullptr;
}

}  // namespace corvane
