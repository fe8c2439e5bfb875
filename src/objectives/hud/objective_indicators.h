#pragma once

#include "engine/scene/component.h"

namespace corvane {

class ObjectiveArrow;
struct Objective;

/// Gives each running mandatory objective an arrow, and has the nearest one remind a player who has stayed far from
/// all of them for a minute.
class ObjectiveIndicators : public Component {
public:
    static void describe(Type<ObjectiveIndicators>& type);

    /// Those that get an arrow, in the mission's order.
    static std::vector<const Objective*> getActiveObjectives();

private:
    static constexpr float reminderActivationTime = 60;

    void onStart() override;
    void onUpdate() override;
    void objectivesStatusChanged();

    std::vector<Ref<ObjectiveArrow>> ObjectiveArrows;
    float timeToActivateReminder = reminderActivationTime;
};

}  // namespace corvane
