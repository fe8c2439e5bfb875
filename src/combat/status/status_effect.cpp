/*
 * Keeps the timer and damage rate of one effect: a start can only extend the one and raise the
 * other, until an end clears both.
 */
#include "combat/status/status_effect.h"

#include <algorithm>

#include "engine/scene/describe.h"

namespace corvane {

void StatusEffect::describe(Type<StatusEffect>& type) {
    DESCRIBE_FIELDS(type, id, effectPrefab, damageType, resistance, offset, scale, slowdownFactor);
}

void StatusEffect::start(float duration, float dps) {
    _dps = std::max(_dps, dps);
    // With a resistance of 0.25, a start of 8 seconds at time 100 ends at 106; if an earlier start
    // already reaches 110, then 110 stays.
    _timestamp = std::max(_timestamp, Time::now() + (1 - resistance) * duration);
    shouldFinish = true;
}

void StatusEffect::end() {
    slowdownFactor = 0;
    _timestamp = 0;
    // Lies below a rate of 0, so the next start takes over its own rate even when that is 0.
    _dps = -1;
}

}  // namespace corvane
