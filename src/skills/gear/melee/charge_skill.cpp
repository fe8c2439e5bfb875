/*
 * Takes over the owner for a dash. activate seizes the owner, lifts the collisions between players
 * and enemies and fixes heading, damage and duration; each update then moves the owner or holds it
 * still, and punches units within reach. The dash ends by switching the object off, where
 * onDisable undoes what activate changed. That happens at the earlier of the skill's own duration
 * and the timer of the base class.
 */
#include "skills/gear/melee/charge_skill.h"

#include "combat/attack/attack_handler.h"
#include "combat/health/health_handler.h"
#include "combat/hero/third_person_character.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "level/session/level_info.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "skills/gear/gear_damage.h"
#include "skills/gear/skill_slot.h"

namespace corvane {
namespace {

/// Long enough for the motor to take even a slight push of the stick as a full one.
constexpr Vec3 kHeadingScale{10, 0, 10};
constexpr float kPunchSlowdown = 0.75f;
constexpr float kPunchPauseSeconds = 0.15f;

/// For the whole world, and beyond the end of the scene.
void letPlayersBeTouched(bool touched) {
    const int players = Layers::indexOf("Player");
    Physics::setLayersCollide(players, Layers::indexOf("Enemy"), touched);
    Physics::setLayersCollide(players, Physics::kIgnoreCastsLayer, touched);
}

}  // namespace

void ChargeSkill::describe(Type<ChargeSkill>& type) {
    type.base<Activatable>();
    DESCRIBE_FIELDS(type, chargingTime, chargingSpeed, chargeRadius, chargeParticlePrefab, punchTargetTypes);
}

float ChargeSkill::getDamage() const {
    const CorvaneSkills& skills = skillCatalogue();
    return _skillsData->getSkillValue(skills.Charge->Id, skills.DamageIncreaseUpgrade) *
           versusDamageFactor("Gear_Charge");
}

float ChargeSkill::getChargingTime() const {
    return _skillsData->getSkillValue(skillCatalogue().Charge->Id, skillCatalogue().DurationIncreaseUpgrade);
}

void ChargeSkill::activate(float end) {
    SceneObject& owner = ownerOrHero();
    _controller = owner.find<ThirdPersonCharacter>();
    takeover.seize(owner);
    takeover.attackHandler->setTarget(nullptr);
    _started = true;
    letPlayersBeTouched(false);

    const Vec3 lastMovement = _controller->getMovementVector();
    // An owner who stands still dashes the way it faces. The scale has 0 for y, which keeps the
    // heading level.
    _movementVector = (lastMovement == Vec3::zero() ? owner.forward() : lastMovement) * kHeadingScale;
    _chargeEffectObject = instantiate(chargeParticlePrefab, owner.position() + owner.up() + owner.forward(),
                                      Quat::lookAlong(-owner.forward()), &owner);
    _alreadyHitTargets.clear();
    _actualDamageToApply = getDamage();
    _actualTimeToCharge = getChargingTime();
    _moveChargeTime = Time::now();
    _moveSpeed = 1;
    _controller->m_Animator->setFloat("Charge", 1);
    // This sets _startTime, from which onUpdate measures the dash.
    Activatable::activate(chargingTime + end);
}

void ChargeSkill::onUpdate() {
    Activatable::onUpdate();
    // The base update may just have ended the dash, so the flag is read after it.
    if (!_started) return;
    if (!_controller || Time::now() - _startTime >= _actualTimeToCharge) return deactivate();

    takeover.attackHandler->preventAttacks = true;
    takeover.attackHandler->setTarget(nullptr);
    if (Time::now() >= _moveChargeTime) {
        _controller->Move(_movementVector, false, false, true, chargingSpeed * Time::delta() * _moveSpeed);
    } else {
        _controller->Stop();
    }
    punchUnitsInReach();
}

void ChargeSkill::punchUnitsInReach() {
    SceneObject& owner = _controller->object();
    for (const ObjectInfo& unit : LevelInfo::Instance()->getObjectsInArea(owner.position(), chargeRadius)) {
        // The owner is no exception: a template that lists its own side has it punch itself, once, as it sets off.
        if (!unit.healthHandler || !contains(punchTargetTypes, unit.healthHandler->type)) continue;
        // A unit can stay in reach over several frames; the list, emptied at each activation,
        // keeps it to one punch.
        if (contains(_alreadyHitTargets, unit.obj)) continue;

        unit.healthHandler->getHit(owner.forward(), _actualDamageToApply, DamageType::TYPE_DEFAULT, &owner, true,
                                   "CHARGE");
        _alreadyHitTargets.push_back(unit.obj);
        // Units punched during a pause lengthen it without slowing the dash further. Two in one
        // frame leave _moveSpeed at 0.75; two with movement in between bring it to 0.75 * 0.75 =
        // 0.5625.
        if (Time::now() >= _moveChargeTime) _moveSpeed *= kPunchSlowdown;
        _moveChargeTime = Time::now() + kPunchPauseSeconds;
    }
}

void ChargeSkill::onDisable() {
    Activatable::onDisable();
    // Undoes a dash at most once, and does nothing more for an item that was switched off without
    // having started.
    if (!std::exchange(_started, false)) return;

    letPlayersBeTouched(true);
    // After a timed end the base has already dropped its activated flag and leaves this one alone,
    // so it is cleared here.
    SkillSlot::isAnyItemActive() = false;
    takeover.release();
    destroy(_chargeEffectObject);
    if (_controller && _controller->m_Animator) _controller->m_Animator->setFloat("Charge", 0);
}

}  // namespace corvane
