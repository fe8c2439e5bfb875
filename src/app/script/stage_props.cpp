/*
 * Defines two small components: one counts trigger entries, the other shifts its object once at
 * the start.
 */
#include "app/script/stage_props.h"

#include "engine/core/random.h"
#include "engine/scene/describe.h"

namespace corvane {

void TriggerCounter::describe(Type<TriggerCounter>& type) {
    DESCRIBE_FIELDS(type, entered);
    DESCRIBE_STATE(type, count);
}

void TriggerCounter::onTriggerEnter(Collider&) {
    // Raised before the event, so that its listeners meet the new count.
    ++count;
    entered();
}

void RandomStart::describe(Type<RandomStart>& type) { DESCRIBE_FIELDS(type, radius); }

void RandomStart::onStart() { object().moveBy(Vec3::fromXZ(Random::insideUnitCircle() * radius)); }

}  // namespace corvane
