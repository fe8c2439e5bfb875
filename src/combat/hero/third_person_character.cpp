/*
 * Turns a mover's wish into motion in two stages. A step stores the direction and the distance per
 * frame, checks the ground, turns the character, handles jump or fall and feeds the animator; the
 * animation step then converts the stored pair into the body's velocity. Skill, remote and
 * slow-down factors are gathered at enabling and start, or set from outside, and multiplied
 * together anew on each step. The start freezes the vertical axis, and while it is frozen the
 * character counts as grounded, so falling needs that axis released.
 */
#include "combat/hero/third_person_character.h"

#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/describe.h"
#include "level/session/level_controller.h"
#include "shell/remote_config/remote_config_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "state/console_command_manager.h"

namespace corvane {
namespace {

constexpr float k_Half = 0.5f;
constexpr float kAdrenalineHealthShare = 0.25f;
constexpr float kBlendDampSeconds = 0.1f;
constexpr float kGroundRayHeight = 0.1f;
/// Too short to find the ground that a jump is leaving.
constexpr float kRisingGroundRay = 0.01f;

const AssetRef<Skill>& movementSkillOf(EPlayerClassType classType) {
    const CorvaneSkills& skills = skillCatalogue();
    switch (classType) {
        case EPlayerClassType::PLAYER_CLASS_LIGHT: return skills.PassiveFasterMovementLight;
        case EPlayerClassType::PLAYER_CLASS_HEAVY: return skills.PassiveFasterMovementHeavy;
        default: return skills.PassiveFasterMovementStandard;
    }
}

}  // namespace

void ThirdPersonCharacter::describe(Type<ThirdPersonCharacter>& type) {
    DESCRIBE_FIELDS(type, walkSpeedMultiplier, sprintSpeedMultiplier, m_JumpPower, m_GravityMultiplier,
                    m_RunCycleLegOffset, m_AnimSpeedMultiplier, m_GroundCheckDistance);
    DESCRIBE_STATE(type, speed, m_MoveSpeedMultiplier, m_IsGrounded, isAiOn);
}

void ThirdPersonCharacter::onCreate() {
    _skillsData = find<PlayerSkillsData>();
    _playerHealthHandler = find<HealthHandler>();
    m_Animator = find<Animator>();
    m_Rigidbody = find<RigidBody>();
}

// Slow-downs from an earlier use are dropped here, so whoever applies one must add it again after
// a re-enable. The hit callback is added only for owners of the runner skill, while disabling
// removes it in either case.
void ThirdPersonCharacter::onEnable() {
    effectsMultiplier.clear();
    const AssetRef<Skill>& runner = skillCatalogue().PassiveRunner;
    passiveRunnerSkillEquipped = ownsSkill(_skillsData, runner);
    passiveRunnerSkillMultiplier = ownedShare(_skillsData, runner);
    if (const Ref<LevelController> level = LevelController::Instance(); level && passiveRunnerSkillEquipped) {
        level->OnEnemyHitDelegateCallback.add(this, &ThirdPersonCharacter::onUnitHit);
    }
}

void ThirdPersonCharacter::onDisable() {
    if (const Ref<LevelController> level = LevelController::Instance()) {
        level->OnEnemyHitDelegateCallback.removeOwnedBy(*this);
    }
}

void ThirdPersonCharacter::onStart() {
    joggerSkillMultiplier = 0;
    m_Rigidbody->setFrozenRotation(Axes::xyz);
    m_Rigidbody->setFrozenPosition(Axes::y);
    // Kept because jumping and falling overwrite the working distance, and a descent needs the
    // configured one back.
    m_OrigGroundCheckDistance = m_GroundCheckDistance;
    passiveSkillMovementMultiplier = classSpeedFactor();
    adrenalineSkillMultiplier = ownedShare(_skillsData, skillCatalogue().PassiveAdrenalineRush);
    // A negative factor would run the hero away from the stick.
    remoteSpeedMultiplier = RemoteConfigManager::GetNonNegativeResourceAttribute("Gameplay", "CorvaneSpeedMultiplier",
                                                                                 remoteSpeedMultiplier);

    // Bots leave here, so the console commands steer only a character that is not a bot.
    if (isBotPlayer(object())) return;
    ConsoleCommandManager::RegisterConsoleCommand("aitoggle1", {this, [this] { toggleAutopilot(false); }},
                                                  "Toggling player ai with ignoring bonus objectives.");
    ConsoleCommandManager::RegisterConsoleCommand("aitoggle2", {this, [this] { toggleAutopilot(true); }},
                                                  "Toggling player ai without ignoring bonus objectives");
}

// Gives a complete factor that the sprint multiplies by directly, unlike the adrenaline, runner
// and jogger values, which are shares added to 1. Without skills data or a class skill it is 1. A
// class whose movement skill is not owned still takes its factor from that skill.
float ThirdPersonCharacter::classSpeedFactor() const {
    const AssetRef<Skill> classSkill = _skillsData ? _skillsData->GetPlayerClassSkill() : nullptr;
    if (!classSkill) return 1;
    const AssetRef<Skill>& skill = movementSkillOf(classSkill->LimitedToClass);
    return ownsSkill(_skillsData, skill) ? ownedValue(_skillsData, skill)
                                         : skill->GetSkillValue(skillCatalogue().FasterMovementUpgrade);
}

// The runner bonus starts when some other unit is hit and ends when this character is hit, whoever
// the attacker was.
void ThirdPersonCharacter::onUnitHit(Ref<SceneObject> unit, Ref<SceneObject>) {
    passiveRunnerSkillEnabled = unit.get() != &object();
}

// Only the position at this moment is copied, so a moving target has to be set again to be
// followed.
void ThirdPersonCharacter::setLookTarget(Ref<SceneObject> target) {
    _lockedLookTarget = target ? std::optional(target->position()) : std::nullopt;
}

void ThirdPersonCharacter::Move(Vec3 direction, bool crouch, bool jump, bool sprint, float speedFactor) {
    m_Sprinting = sprint;
    step(direction, crouch, jump, speedFactor);
}

// The order matters: the ground state decides between falling and jumping, and facing sets the
// turn and forward amounts that the animator reads last. The sprint flag is not a parameter, so a
// caller that bypasses `Move` keeps the one set last.
void ThirdPersonCharacter::step(Vec3 direction, bool crouch, bool jump, float speedFactor) {
    movement = clampLength(direction, 1);
    checkGroundStatus();
    m_MoveSpeedMultiplier = stepLength(speedFactor);
    face(movement);
    if (!m_IsGrounded) {
        fall();
    } else if (jump && !crouch && m_Animator->isInState("Grounded")) {
        takeOff();
    }
    updateAnimator(movement);
}

// The remote and class factors apply to sprinting alone. For example, a sprint of 0.2 with both at
// 1 and a speed factor of 1 gives 0.2 per frame; an adrenaline share of 0.5 at a quarter of health
// or less makes it 0.3, and one slow-down of 0.5 then halves it to 0.15.
float ThirdPersonCharacter::stepLength(float speedFactor) const {
    float length = m_Sprinting ? remoteSpeedMultiplier * sprintSpeedMultiplier * passiveSkillMovementMultiplier
                               : walkSpeedMultiplier;
    length *= speedFactor;
    if (_playerHealthHandler && _playerHealthHandler->getHealthPercentage() <= kAdrenalineHealthShare) {
        length *= 1 + adrenalineSkillMultiplier;
    }
    if (passiveRunnerSkillEquipped && passiveRunnerSkillEnabled) length *= 1 + passiveRunnerSkillMultiplier;
    if (joggerSkillMultiplier > 0) length *= 1 + joggerSkillMultiplier;
    for (const float slowdown : effectsMultiplier) length *= slowdown;
    return length;
}

void ThirdPersonCharacter::face(Vec3 direction) {
    if (_lockedLookTarget || !m_Sprinting) m_AnimSpeedMultiplier = 1;
    if (!_lockedLookTarget) {
        object().lookAlong(direction.flat());
        m_TurnAmount = 0;
        m_ForwardAmount = m_Sprinting ? 1 : k_Half;
        return;
    }

    // The side is measured before the character is turned to its look target, so it relates to the
    // facing left by the previous step; the angle below relates to the new one.
    const float turn = cross(object().forward(), direction).y;
    const float side = turn == 0 ? 0 : sign(turn);
    faceLookTarget();
    const float degrees = angle(object().forward(), direction);
    const bool isBackingAway = degrees > 90;
    // Splits the half stride between the two blend axes. At 45 degrees sideways is 0.5, giving
    // forward 0.25 and turn 0.25 times the side; at 135 degrees it is again 0.5, but the stride is
    // negative, giving -0.25 and -0.25 times the side.
    const float sideways = (isBackingAway ? 180 - degrees : degrees) / 90;
    const float stride = isBackingAway ? -k_Half : k_Half;
    m_TurnAmount = stride * side * sideways;
    m_ForwardAmount = stride * (1 - sideways);
}

void ThirdPersonCharacter::faceLookTarget() {
    if (_lockedLookTarget) object().lookAlong((*_lockedLookTarget - object().position()).flat());
}

void ThirdPersonCharacter::checkGroundStatus() {
    // A body that cannot fall would never land again once it had missed the ground, at a seam or a hole.
    m_IsGrounded =
        includes(m_Rigidbody->frozenPosition(), Axes::y) ||
        Physics::raycast({object().position() + Vec3::up() * kGroundRayHeight, Vec3::down()}, m_GroundCheckDistance);
}

void ThirdPersonCharacter::takeOff() {
    m_Rigidbody->setVelocity(m_Rigidbody->velocity().withY(m_JumpPower));
    // Cleared at once, so that the animation step of this frame does not treat the character as
    // walking and the animator already gets the jump's values.
    m_IsGrounded = false;
    m_GroundCheckDistance = kGroundRayHeight;
}

void ThirdPersonCharacter::fall() {
    // Gravity itself counts once, hence the minus 1: a multiplier of 1 adds nothing, and 2 adds
    // one more `kGravity`.
    m_Rigidbody->addForce(Physics::kGravity * (m_GravityMultiplier - 1));
    m_GroundCheckDistance = m_Rigidbody->velocity().y < 0 ? m_OrigGroundCheckDistance : kRisingGroundRay;
}

// Unlike a step, this tolerates a missing animator or body. Clearing `movement` matters as well as
// the velocity, since the animation step would otherwise set the body moving again.
void ThirdPersonCharacter::Stop() {
    m_TurnAmount = m_ForwardAmount = 0;
    m_Sprinting = false;
    movement = {};
    if (m_Animator) {
        // Set without damping first, so the pose drops to idle at once instead of blending out
        // over the damp time.
        m_Animator->setFloat("Forward", 0);
        m_Animator->setFloat("Turn", 0);
        updateAnimator({});
    }
    if (m_Rigidbody) m_Rigidbody->setVelocity({});
    faceLookTarget();
}

void ThirdPersonCharacter::updateAnimator(Vec3 direction) {
    Animator& animator = *m_Animator;
    animator.setFloat("Forward", m_ForwardAmount, kBlendDampSeconds, Time::delta());
    animator.setFloat("Turn", m_TurnAmount, kBlendDampSeconds, Time::delta());
    animator.setBool("OnGround", m_IsGrounded);
    if (m_IsGrounded) {
        // The animation time keeps growing over loops, so it is wrapped to a single cycle. For
        // example, 3.9 plus an offset of 0.2 wraps to 0.1, in the first half, and the forward
        // amount keeps its sign; in the second half it is negated for the other leg.
        const float cycle = repeat(animator.normalizedTime() + m_RunCycleLegOffset, 1);
        animator.setFloat("JumpLeg", cycle < k_Half ? m_ForwardAmount : -m_ForwardAmount);
    } else {
        animator.setFloat("Jump", m_Rigidbody->velocity().y);
    }
    animator.speed = m_IsGrounded && direction != Vec3::zero() ? m_AnimSpeedMultiplier : 1;
}

// Dividing the distance per frame by the frame time gives units per second: 0.2 at 60 frames per
// second becomes 12. A zero frame time must be left out before the division. In the air nothing is
// written, so the body keeps its momentum, and on the ground the vertical part is carried over
// unchanged.
void ThirdPersonCharacter::onAnimationStep() {
    if (!m_IsGrounded || Time::delta() <= 0) return;
    const Vec3 velocity = movement * m_MoveSpeedMultiplier / Time::delta();
    speed = velocity.length();
    m_Rigidbody->setVelocity(velocity.withY(m_Rigidbody->velocity().y));
}

}  // namespace corvane
