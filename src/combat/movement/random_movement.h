#pragma once

#include "engine/scene/component.h"

namespace corvane {

class TargetChaseHandler;

/// Makes the `TargetChaseHandler` beside it wander about the spot where it started.
class RandomMovement : public Component {
private:
    void onStart() override;
    Routine wander();

    Ref<TargetChaseHandler> targetChaseHander;
    Vec3 initialPosition;
};

}  // namespace corvane
