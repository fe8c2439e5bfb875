#include "ui/helpers/position_keepers.h"

#include <cmath>

#include "engine/scene/describe.h"

namespace corvane {
namespace {

/// Closer than this, a height is left as it is, so that an object at rest is not touched every frame.
constexpr float kHeightTolerance = 0.0001f;

}  // namespace

void CheckObjectYPositionAndReset::describe(Type<CheckObjectYPositionAndReset>& type) {
    DESCRIBE_FIELDS(type, YPositionToResetBelow, PositionToResetTo);
}

void CheckObjectYPositionAndReset::onPhysicsStep() {
    if (object().localPosition().y < YPositionToResetBelow) object().setLocalPosition(PositionToResetTo);
}

void KeepVerticalPosition::describe(Type<KeepVerticalPosition>& type) { DESCRIBE_FIELDS(type, TargetYPosition); }

void KeepVerticalPosition::onUpdate() {
    const Vec3 position = object().position();
    if (std::abs(position.y - TargetYPosition) > kHeightTolerance)
        object().setPosition(position.withY(TargetYPosition));
}

}  // namespace corvane
