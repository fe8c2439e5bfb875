/*
 * Runs a series of strikes from a timer that is checked every frame. The area circle grows first;
 * then each round warns, follows the target and strikes, until the number of strikes is reached
 * and the object switches itself off. `_lastStrike` drives the rounds and `_strikeCount` ends
 * them. `reset()` is what sets the start time and clears the count, so a reused object needs it
 * before it runs again.
 */
#include "skills/gear/orbital/orbital_striker.h"

#include "combat/health/health_handler.h"
#include "combat/pooled_effects.h"
#include "engine/core/lists.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/describe.h"
#include "level/session/level_info.h"
#include "shell/audio/audio_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "skills/gear/gear_damage.h"
#include "skills/gear/orbital/vfx_laser_beam_size.h"
#include "skills/gear/player_spawned.h"
#include "state/config/pool_config.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr int kCircleSegments = 36;
constexpr float kSmallestRadius = 0.01f;
constexpr float kSearchRange = 25;
constexpr float kBeamShareOfRadius = 0.25f;
constexpr float kStrikeForce = 2000;

void drawCircle(LineRenderer& line, float radius) {
    line.positions = Utils::getCirclePoints(Vec3::zero(), radius, kCircleSegments);
    line.setEnabled(true);
}

}  // namespace

void OrbitalStriker::describe(Type<OrbitalStriker>& type) {
    DESCRIBE_FIELDS(type, count, explosionDmg, strikesIncreaseSkill, damageIncreaseSkill, explosionRadius,
                    startCooldown, interval, strikeDelay, movementSpeed, explosionEffect, dmgAreaLine, strikeLine,
                    targetType, damagesTypes, IncomingStrikeSound);
    DESCRIBE_STATE(type, _strikeCount);
}

void OrbitalStriker::onStart() { PoolConfig::addOnDemand(explosionEffect); }

void OrbitalStriker::onEnable() {
    drawCircle(*dmgAreaLine, kSmallestRadius);
    drawCircle(*strikeLine, kSmallestRadius);
}

void OrbitalStriker::onDisable() {
    for (const Ref<LineRenderer>& line : {dmgAreaLine, strikeLine}) {
        if (line) line->setEnabled(false);
    }
}

void OrbitalStriker::reset() {
    _start = Time::now();
    _lastStrike = 0;
    _strikeCount = 0;
    _hasStarted = _isEffectSpawned = false;
    _target = explosion = nullptr;
}

Ref<SceneObject> OrbitalStriker::owner() const { return find<PlayerSpawned>()->getOwner(); }

// The level that the owner has of the skill counts first. Without an owner, or with one that has
// no `PlayerSkillsData`, the value comes from the skill itself.
float OrbitalStriker::ownersValue(const Skill& skill, const AssetRef<SkillUpgradeType>& upgradeType) const {
    const Ref<PlayerSkillsData> levels = owner() ? owner()->find<PlayerSkillsData>() : nullptr;
    return levels ? levels->getSkillValue(skill.Id, upgradeType) : skill.GetSkillValue(upgradeType);
}

float OrbitalStriker::getExplosionDamage() const {
    const float damage =
        damageIncreaseSkill ? ownersValue(*damageIncreaseSkill, skillCatalogue().DamageIncreaseUpgrade) : explosionDmg;
    return damage * versusDamageFactor("Gear_OrbitalStrike");
}

int OrbitalStriker::getNumberOfStrikes() const {
    if (!strikesIncreaseSkill) return count;
    return roundToInt(ownersValue(*strikesIncreaseSkill, skillCatalogue().StrikesIncreaseUpgrade));
}

void OrbitalStriker::onUpdate() {
    if (!_target) {
        _target = LevelInfo::Instance()->findClosestPriorityAdjusted(object().position(), false, targetType,
                                                                     kSearchRange, owner());
    }
    // `growArea()` can set `_hasStarted`, so the second test is not an `else`: the first round
    // begins in the same frame, with a wait of 0.
    if (!_hasStarted) growArea();
    if (_hasStarted) {
        const float waited = Time::now() - _lastStrike;
        // With an interval of 3 and a `strikeDelay` of 1, the warning runs from second 2 and the
        // strike falls after second 3. The warning stays ahead of the strike, so that even a long
        // frame that skips past both times places the beam first.
        if (waited > interval - strikeDelay) warn();
        if (_target) followTarget();
        if (waited > interval) strike();
    }
    if (_strikeCount >= getNumberOfStrikes()) object().setActive(false);
}

void OrbitalStriker::growArea() {
    const float age = Time::now() - _start;
    _hasStarted = age > startCooldown;
    // Moved along in each frame of the growth, so that the first interval counts from its end.
    _lastStrike = Time::now();
    // With a `startCooldown` of 2, an age of 0.5 draws a quarter of the radius.
    drawCircle(*dmgAreaLine, explosionRadius * (_hasStarted ? 1 : inverseLerp(0, startCooldown, age)));
    strikeLine->setEnabled(false);
}

void OrbitalStriker::warn() {
    // The flag lets the beam and the sound start once per strike, while the circle below is
    // redrawn in each frame. `strike()` clears it for the next round.
    if (!std::exchange(_isEffectSpawned, true)) {
        explosion = placeFromPool(explosionEffect, object().position());
        playSound(IncomingStrikeSound);
    }
    // The ends are swapped so that the circle shrinks: with an interval of 3 and a delay of 1, a
    // wait of 2 gives the full radius, 2.5 gives half and 3 gives nothing.
    const float radius = explosionRadius * inverseLerp(interval, interval - strikeDelay, Time::now() - _lastStrike);
    if (const Ref<VFX_laserBeamSize> beam = explosion ? explosion->find<VFX_laserBeamSize>() : nullptr) {
        beam->setRadiusOfEffect(radius * kBeamShareOfRadius, interval - strikeDelay);
    }
    drawCircle(*strikeLine, radius);
}

void OrbitalStriker::followTarget() {
    const Vec3 toTarget = _target->position() - object().position();
    const float stride = movementSpeed * Time::delta();
    // A target nearer than one stride is met exactly, so the marker does not overshoot it and
    // swing back.
    if (toTarget.length() > stride) {
        const Vec3 step = toTarget.normalized() * stride;
        object().moveBy(step);
        if (explosion) explosion->moveBy(step);
    } else {
        object().setPosition(_target->position());
    }
    // A target that was switched off is dropped after this last move, and the next frame searches
    // for another.
    if (!_target->isActive()) _target = nullptr;
}

void OrbitalStriker::strike() {
    ++_strikeCount;
    _lastStrike = Time::now();
    _isEffectSpawned = false;
    // Each strike chooses its target afresh, so the series can move on to a better one while the
    // old one still stands.
    _target = nullptr;
    strikeLine->setEnabled(false);

    // It lands where the beam is seen, which may lag behind the marker.
    const Vec3 pos = explosion ? explosion->position() : object().position();
    for (const ObjectInfo& unit : LevelInfo::Instance()->getObjectsInArea(pos, explosionRadius)) {
        // The owner is spared even when its own type is among `damagesTypes`.
        if (unit.obj == owner() || !unit.healthHandler || !contains(damagesTypes, unit.healthHandler->type)) continue;
        // Normalizing keeps the push equally strong at the centre and at the rim.
        const Vec3 force = (unit.obj->position() - pos).normalized() * kStrikeForce;
        unit.healthHandler->getHit(force, getExplosionDamage(), DamageType::TYPE_CRITICAL, owner(), true,
                                   "ORBITAL_STRIKE");
    }
}

}  // namespace corvane
