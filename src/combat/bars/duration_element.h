#pragma once

#include "combat/bars/floating_element.h"

namespace corvane {

class Image;

/// A countdown above a unit, which destroys itself when the time is up.
class DurationElement : public FloatingElement {
public:
    static void describe(Type<DurationElement>& type);

    void SetDuration(float seconds) { duration = seconds; }
    /// Also shows the element.
    void StartCounting();
    /// Counts from full again.
    void refreshStartTimestamp() { startTimestamp = Time::now(); }

private:
    void onUpdate() override;
    void onLateUpdate() override { floatAboveOwner(OffsetY); }

    Ref<Image> TimerFill;
    float OffsetY = 0;

    float duration = 0;
    float startTimestamp = 0;
    bool counting = false;
};

}  // namespace corvane
