/*
 * Every update places the output object straight below the source, by a drop that grows with the
 * square of the hero's distance.
 */
#include "ui/rendering/spherical_attenuate_transform.h"

#include "engine/scene/describe.h"
#include "level/session/level_controller.h"

namespace corvane {

void SphericalAttenuateTransform::describe(Type<SphericalAttenuateTransform>& type) {
    DESCRIBE_FIELDS(type, sourceTransform, outputTransform);
}

void SphericalAttenuateTransform::onUpdate() {
    const Vec3 source = sourceTransform->position();
    const float distance = (LevelController::Instance()->player->position() - source).length();
    // Capped at 1. At 112.5 units the share is 0.5, and the drop 180 * 0.25 = 45.
    const float share = std::min(distance, _RADIUS) / _RADIUS;
    outputTransform->setPosition(source - Vec3::up() * (_ATTENUATE * share * share));
}

}  // namespace corvane
