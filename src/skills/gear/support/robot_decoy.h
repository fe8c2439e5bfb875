#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Makes the enemies around it choose their target anew every second. Its `AttackTarget` sees to it that they choose
/// it.
class RobotDecoy : public Component {
private:
    void onEnable() override { start(distract()); }
    Routine distract();
};

}  // namespace corvane
