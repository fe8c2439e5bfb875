#pragma once

#include "enemies/boss/boss_action.h"

namespace corvane {

/// The rhino's actions keep a clock of their own, which gains a fixed step at every tick however long the tick took. A
/// fine tick lasts a whole frame, so at 30 frames a second 0.3 on that clock is one second of play.
class RhinoAction : public BossAction {
protected:
    enum class Tick { Fine, Coarse };

    /// Calls `tick` now and after every wait, until it gives false.
    void startClock(Tick rate);
    virtual bool tick() = 0;
    /// The wait after this tick begins at the end of the frame.
    void waitForFrameEnd() { isFrameEndAwaited = true; }

    void RotateToTarget() const;
    /// Leaves every pose but the roar.
    void standStill() const;

    float ActionTime = 0;
    float UpdateTime = 0;

private:
    Routine keepTicking(Wait wait);

    bool isFrameEndAwaited = false;
};

/// Walks up to the hero, however long that takes.
class RhinoMoveToPlayerAction : public BossAction {
public:
    static void describe(Type<RhinoMoveToPlayerAction>& type);

private:
    void onStart() override;
    void onStop() override { setBool("IsMoving", false); }
    Routine approach();

    float TargetDistance = 8;
    float MovementSpeed = 4;
};

/// Stands for a while, turning towards the hero.
class RhinoRandomTimeIdleAction : public RhinoAction {
public:
    static void describe(Type<RhinoRandomTimeIdleAction>& type);

private:
    void onStart() override;
    bool tick() override;

    float IdeTimeMin = 1;
    float IdleTimeMax = 3;
    float IdleTime = 1;
};

/// Looks stunned for a while. Unlike the stun after a charge, it makes him no more vulnerable.
class RhinoStunAction : public RhinoAction {
public:
    static void describe(Type<RhinoStunAction>& type);

private:
    void onStart() override;
    void onStop() override { setBool("IsStunned", false); }
    bool tick() override;

    float StunTimeMin = 1;
    float StunTimeMax = 2;
    Ref<SceneObject> StunParticleTemplate;
    float StunTime = 0;
};

}  // namespace corvane
