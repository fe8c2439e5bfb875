#pragma once

#include "enemies/boss/boss_action.h"

namespace corvane {

/// Turns on the spot until the boss faces the hero.
class RotateToPlayerAction : public BossAction {
public:
    static void describe(Type<RotateToPlayerAction>& type);

private:
    void onStart() override;

    Routine turn();
    bool facesTarget() const;
    void setShuffle(float value, float dampSeconds = 0) const;

    float RotationDegreesPerSecond = 10;
    float MinAngleDifference = 1;
};

}  // namespace corvane
