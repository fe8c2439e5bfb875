#pragma once

#include "enemies/boss/boss_action.h"

namespace corvane {

class TargetChaseHandler;

/// What the actions that walk a boss share: a mover for as long as they run, a gait that eases in and out, and steps.
class WalkAction : public BossAction {
public:
    static void describe(Type<WalkAction>& type);

    void AnimationEvent(std::string_view name) override;

protected:
    static constexpr float kRampSeconds = 0.5f;

    struct Gait {
        /// The animator's parameter, from 0 (standing) to 1.
        const char* parameter = "WalkFrontBack";
        float speed = 2;
        float degreesPerSecond = 45;
        float rampDownSeconds = kRampSeconds;
    };

    virtual Gait gait() const { return {}; }
    /// 0 for a step that is not heard.
    virtual float stepVolume() const = 0;

    Ref<TargetChaseHandler> addChaseMover(SceneObject& destination);
    Routine rampUp();
    Routine rampDown();
    void setStride(float stride) const;

private:
    Routine ramp(float from, float to, float duration);

    float MinimumTimeToNextMovementStep = 0.35f;
    /// Real time.
    float LastStepMovementTime = 0;
};

/// Walks up to the hero, in wide turns.
class MoveToPlayerAction : public WalkAction {
public:
    static void describe(Type<MoveToPlayerAction>& type);

private:
    void onStart() override;
    float stepVolume() const override;
    Routine approach();

    float TargetDistance = 8;
    float MinimumHearableMovementDistance = 30;
};

/// Strides up to the hero at a speed of its own, and turns sharply.
class MoveForwardToPlayerAction : public MoveToPlayerAction {
public:
    static void describe(Type<MoveForwardToPlayerAction>& type);

private:
    Gait gait() const override {
        return {.parameter = "Moving", .speed = speed, .degreesPerSecond = 180, .rampDownSeconds = 0.2f};
    }

    float speed = 0;
};

}  // namespace corvane
