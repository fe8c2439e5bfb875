#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Puts back an object that has fallen through the floor.
class CheckObjectYPositionAndReset : public Component {
public:
    static void describe(Type<CheckObjectYPositionAndReset>& type);

private:
    void onPhysicsStep() override;

    /// Both in the parent's space.
    float YPositionToResetBelow = 0;
    Vec3 PositionToResetTo;
};

/// Holds its object at one height in the world, wherever it goes across.
class KeepVerticalPosition : public Component {
public:
    static void describe(Type<KeepVerticalPosition>& type);

private:
    void onUpdate() override;

    float TargetYPosition = 0;
};

}  // namespace corvane
