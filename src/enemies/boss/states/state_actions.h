#pragma once

#include "enemies/boss/boss_action.h"

namespace corvane {

/// The boss grows, for good. A stop does not prevent it.
class ScaleSizeAction : public BossAction {
public:
    static void describe(Type<ScaleSizeAction>& type);

private:
    void onStart() override;

    float Scale = 1.5f;
    /// How long the action lasts. The growth itself always takes a second.
    float AnimationTime = 1;
};

/// The boss gets faster, for good, and again with each use.
class ScaleSpeedAction : public BossAction {
public:
    static void describe(Type<ScaleSpeedAction>& type);

private:
    void onStart() override;

    float Scale = 1.5f;
};

/// The boss stands dazed, which is the hero's turn to attack.
class GetTiredAction : public BossAction {
public:
    static void describe(Type<GetTiredAction>& type);

private:
    void onStart() override;
    Routine rest();

    float TimeSeconds = 4;
    Ref<SceneObject> confusedBossEffect;
};

}  // namespace corvane
