#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Lets a button start a campaign mission.
// TODO(campaign): remove this once the intro and the planet popup start the missions.
class MissionLauncher : public Component {
public:
    static void describe(Type<MissionLauncher>& type);

    void startFirstMission();
    /// The mission that the player has come to.
    void startCurrentMission();
};

}  // namespace corvane
