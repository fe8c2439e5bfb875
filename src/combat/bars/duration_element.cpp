/*
 * Drains a fill image over the set duration and then destroys its own object.
 */
#include "combat/bars/duration_element.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace corvane {

void DurationElement::describe(Type<DurationElement>& type) { DESCRIBE_FIELDS(type, TimerFill, OffsetY); }

void DurationElement::StartCounting() {
    object().setActive(true);
    refreshStartTimestamp();
    counting = true;
}

void DurationElement::onUpdate() {
    if (!counting) return;
    const float remaining = duration - (Time::now() - startTimestamp);
    if (remaining <= 0) {
        destroy(object());
    } else {
        // With 6 of 8 seconds left the fill is 0.75. A duration of zero ends in the branch above,
        // so it never divides here.
        TimerFill->setFillAmount(remaining / duration);
    }
}

}  // namespace corvane
