#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Lets a button start the first mission.
// TODO(campaign): remove this once the intro starts the first mission.
class MissionLauncher : public Component {
public:
    static void describe(Type<MissionLauncher>& type);

    void startFirstMission();
};

}  // namespace corvane
