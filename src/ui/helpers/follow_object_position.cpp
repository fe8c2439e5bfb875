/*
 * Copies the target's position in each update; with no target set, the object is left where it is.
 */
#include "ui/helpers/follow_object_position.h"

#include "engine/scene/describe.h"

namespace corvane {

void FollowObjectPosition::describe(Type<FollowObjectPosition>& type) { DESCRIBE_FIELDS(type, TargetTransform); }

void FollowObjectPosition::onUpdate() {
    if (TargetTransform) object().setPosition(TargetTransform->position());
}

}  // namespace corvane
