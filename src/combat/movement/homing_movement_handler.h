#pragma once

#include "combat/movement/linear_movement_handler.h"

namespace corvane {

/// Turns after its target at a limited rate, for as long as the target is ahead of it.
class HomingMovementHandler : public LinearMovementHandler {
public:
    static void describe(Type<HomingMovementHandler>& type);

    /// Degrees a second.
    float AngularSpeed = 45;
    /// A target this far off the course is not followed.
    float MaxHomingAngle = 60;
    /// The component removes itself when its object is switched off, just after calling the action.
    bool DestroyScriptOnEnd = false;
    Callback<> OnDestroyScriptOnEndAction;

private:
    void onDisable() override;
    void steer() override;
};

/// Added to a straight shot, it makes it home after a while. It lasts for that flight only.
class SwitchFromLinearToHomingMovementHandlerAfterTime : public Component {
public:
    static void describe(Type<SwitchFromLinearToHomingMovementHandlerAfterTime>& type);

    /// Seconds; 0 or less for never.
    float SwitchTime = -1;
    Ref<SceneObject> TargetToSwitchTo;
    float BulletsSpeedToSet = 0;
    float AngularSpeedToSet = 0;
    float MaxHomingAngleToSet = 0;

private:
    void onPhysicsStep() override;
    void onDisable() override;
    void switchToHoming();

    float ElapsedTime = 0;
    bool Switched = false;
    Ref<LinearMovementHandler> LMH;
};

}  // namespace corvane
