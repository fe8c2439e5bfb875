/*
 * Once the delay is over, hands the children over in one update and destroys the emptied holder in
 * a later one.
 */
#include "ui/helpers/timed_destroy.h"

#include "engine/scene/describe.h"

namespace corvane {

void TimedDestroy::describe(Type<TimedDestroy>& type) { DESCRIBE_FIELDS(type, DestroyDelay, TargetParent); }

void TimedDestroy::onUpdate() {
    if (Time::now() <= initializedTimestamp + DestroyDelay) return;
    if (object().childCount() == 0) return destroy(object());
    // Backwards, because each child that leaves shifts those after it.
    for (int i = object().childCount() - 1; i >= 0; --i) object().child(i).setParent(TargetParent, Keep::LocalPose);
}

}  // namespace corvane
