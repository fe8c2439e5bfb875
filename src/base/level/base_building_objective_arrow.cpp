/*
 * Outside standard mode, turns the arrow towards its target each frame, ignoring height
 * differences, and sets its height from the distance plus a sine bob.
 */
#include "base/level/base_building_objective_arrow.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace corvane {

void BaseBuildingObjectiveArrow::describe(Type<BaseBuildingObjectiveArrow>& type) {
    type.base<ObjectiveArrow>();
    DESCRIBE_FIELDS(type, StandardArrowByDefault);
    DESCRIBE_STATE(type, IsStandardMode);
}

// Follows a sine inside the reach of 12: the height is 0.5 at distance 12, peaks at 1.75 at 8, is
// back to 0.5 at 4 and sinks to -0.75 at 0.
float BaseBuildingObjectiveArrow::heightAt(float distanceToTarget) {
    if (distanceToTarget >= kReachDistance) return kRestHeight;
    return std::sin((kReachDistance - distanceToTarget) * kPi * 0.125f) * kRiseHeight + kRestHeight;
}

void BaseBuildingObjectiveArrow::onLateUpdate() {
    if (IsStandardMode) return ObjectiveArrow::onLateUpdate();
    if (!_activeObjectiveTransform) return;
    const Vec3 direction = (_activeObjectiveTransform->position() - object().position()).withY(0);
    const float d = direction.length();
    if (d == 0) return;
    object().lookAlong(direction, Vec3::up());
    object().setEulerAngles({90, objectiveArrow->object().eulerAngles().y, 0});

    if (d < kReachDistance) {
        // Zero means out of reach. Taking the time on entry starts the bob at 0, without a jump.
        if (_indicatorTime == 0) _indicatorTime = Time::now();
    } else {
        _indicatorTime = 0;
    }
    _addPosY = std::sin((Time::now() - _indicatorTime) * kPi) * kBobHeight;
    objectiveArrow->uiRect().setAnchoredPosition({0, heightAt(d) + _addPosY});
}

}  // namespace corvane
