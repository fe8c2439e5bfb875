#pragma once

#include "enemies/boss/rhino/rhino_actions.h"
#include "engine/core/curve.h"

namespace corvane {

class LineRenderer;

/// The rhino roars a cone of flame, turning after the hero. Its times are on the fine clock.
class RhinoConeBreathAction : public RhinoAction {
public:
    static void describe(Type<RhinoConeBreathAction>& type);

private:
    void onStart() override;
    void onStop() override;
    bool tick() override;

    void startRoar();
    void endRoar();
    void letFlameDie();
    void StartParticles();
    void StartCameraShake() const;
    bool shakesCamera() const { return CameraShake && CameraShakeStrength > 0; }
    void applyBreathDamage() const;
    bool isTargetBehindCover() const;

    float ConeLength = 5;
    /// From the axis to the edge.
    float ConeAngle = 30;
    float Duration = 0;
    /// Whatever the difficulty.
    float DamagePerSecond = 0;
    bool CameraShake = false;
    float CameraShakeStrength = 0;
    /// Seconds; with 0 the shake lasts as long as the breath.
    float OverrideActionDurationWithTimeLimitedShake = 0;
    Ref<SceneObject> FlameParticlesJungleTemplate;
    Ref<SceneObject> FlameParticlesDesertTemplate;
    /// For every other planet too.
    Ref<SceneObject> FlameParticlesArcticTemplate;
    float PrepareToRoar = 0.5f;
    /// The flame still burns meanwhile.
    float PostRoar = 0.5f;
    float StopParticlesAndDestroyAfterDelay = 0;
    SoundIds RoarSoundId = SoundIds::SOUND_NONE;

    bool IsRoaring = false;
    Ref<SceneObject> flame;
};

/// The stomp: a red circle shows its reach, and the clip's event deals damage that falls off with distance.
/// Its times are on the coarse clock.
class RhinoRangeAttackPlayerAction : public RhinoAction {
public:
    static void describe(Type<RhinoRangeAttackPlayerAction>& type);

    void AnimationEvent(std::string_view name) override;

private:
    void onStart() override;
    bool tick() override;

    void DrawRangeCircle();
    Routine LineFlash(Ref<LineRenderer> line);
    void ApplyObjectDamage(const SceneObject& unit) const;

    float PreAttackTimeMin = 1;
    float PreAttackTimeMax = 2;
    float AttackTimeMin = 1;
    float AttackTimeMax = 2;
    float PostAttackTimeMin = 2;
    float PostAttackTimeMax = 3;
    /// The distances at which the curve reads 0 and 1.
    float AttackDistanceMin = 5;
    float AttackDistanceMax = 15;
    Curve AttackDamageAmountCurve;
    /// Made for a reach of 3.5. Without it the stomp is harmless.
    Ref<SceneObject> AttackParticleTemplate;

    float PreAttackTime = 1;
    float AttackTime = 0;
    float PostAttackTime = 0;
    bool Attacked = false;
    Ref<SceneObject> stompEffect;
};

}  // namespace corvane
