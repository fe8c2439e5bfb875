#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class Animator;
class HealthHandler;
class PlayerSkillsData;
class RigidBody;

/// The motor of the hero and of bot players. A mover calls `Move` or `Stop` every frame; the motor turns the character,
/// drives its body and feeds its animator. Its speeds are distances per frame.
class ThirdPersonCharacter : public Component {
public:
    static void describe(Type<ThirdPersonCharacter>& type);

    /// A direction longer than 1 is normalised. Crouching only prevents a jump.
    void Move(Vec3 direction, bool crouch, bool jump, bool sprint, float speedFactor);
    void Stop();
    /// Keeps the character facing where the object is now, whichever way it walks. None releases it.
    void setLookTarget(Ref<SceneObject> target);

    void IncreaseJoggerMultiplier(float value) { joggerSkillMultiplier += value; }
    void SetBotSpeed(float value) { sprintSpeedMultiplier = value; }
    /// Units per second.
    float GetSpeed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    float GetForwardAmount() const { return m_ForwardAmount; }
    Vec3 getMovementVector() const { return movement; }
    Vec3 getPosition() const { return object().position(); }
    /// Whether the developer's autopilot is walking the character.
    bool IsAiOn() const { return isAiOn; }

    /// Whether anything but a unit stands in the way of a walk.
    static bool isPathBlocked(Vec3 from, Vec3 direction, float distance);

    /// One factor for each slow-down in force.
    std::vector<float> effectsMultiplier;
    Ref<Animator> m_Animator;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onAnimationStep() override;

    float classSpeedFactor() const;
    float stepLength(float speedFactor) const;
    void step(Vec3 direction, bool crouch, bool jump, float speedFactor);
    void face(Vec3 direction);
    void faceLookTarget();
    void checkGroundStatus();
    void takeOff();
    void fall();
    void updateAnimator(Vec3 direction);
    void onUnitHit(Ref<SceneObject> unit, Ref<SceneObject> attacker);

    void toggleAutopilot(bool withBonusObjectives);
    Routine moveToObjective(bool withBonusObjectives);

    float walkSpeedMultiplier = 0.1f;
    float sprintSpeedMultiplier = 0.2f;
    float m_JumpPower = 12;
    float m_GravityMultiplier = 2;
    float m_RunCycleLegOffset = 0.2f;
    float m_AnimSpeedMultiplier = 1;
    /// The ray starts 0.1 above the feet, so it must be longer than that to find the ground.
    float m_GroundCheckDistance = 0.1f;

    float m_MoveSpeedMultiplier = 1;
    float passiveSkillMovementMultiplier = 1;
    float remoteSpeedMultiplier = 1;
    float joggerSkillMultiplier = 0;
    float adrenalineSkillMultiplier = 0;
    float passiveRunnerSkillMultiplier = 0;
    bool passiveRunnerSkillEquipped = false;
    bool passiveRunnerSkillEnabled = false;

    Ref<RigidBody> m_Rigidbody;
    Ref<HealthHandler> _playerHealthHandler;
    Ref<PlayerSkillsData> _skillsData;
    bool m_IsGrounded = true;
    bool m_Sprinting = false;
    float m_OrigGroundCheckDistance = 0;
    float m_TurnAmount = 0;
    float m_ForwardAmount = 0;
    float speed = 0;
    Vec3 movement;
    std::optional<Vec3> _lockedLookTarget;
    bool isAiOn = false;
};

}  // namespace corvane
