#pragma once

#include "combat/health/health_type.h"
#include "enemies/ai_handler.h"

namespace corvane {

class HealthBarElement;
class ShootingHandler;
class SoundSource;

/// The brain of a turret on either side. It shoots at what is in range and in sight, and otherwise sweeps its barrel.
class TurretAI : public AIHandler {
public:
    static void describe(Type<TurretAI>& type);

    void findTarget() override;
    using AIHandler::kill;
    /// A wreck that stays in place falls silent at once.
    void kill() override;
    void reset() override;

private:
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override;

    void borrowBars();
    void tuneServo();
    void playAttackLoop(bool on);

    /// The side that it shoots at.
    HealthType targetType = HealthType::TYPE_HOSTILE;
    SoundIds attackSoundLoop = SoundIds::SOUND_NONE;
    /// The idle barrel stops once it faces the way it started.
    bool lockRotation = false;
    /// Degrees a second.
    float idleRotationSpeed = 90;
    bool ActivateServoMechanismSound = false;
    Ref<SoundSource> ServoMovementAudioSourceRef;
    /// The servo's pitch while the barrel swings onto a target.
    float ServoMechanismMovementPitchMultiplier = 1;

    Ref<ShootingHandler> _shootingHandler;
    Ref<HealthBarElement> _element;
    /// Set while the attack loop plays.
    Ref<SoundSource> _audioSource;
    Vec3 _initialRotation;
    float _servoMechanismReferencePitch = 1;
    float _servoMechanismTargetPitch = 1;
};

}  // namespace corvane
