/*
 * Runs an electric beam that looks for a hit every 0.1 seconds and redraws its jittering line on
 * each update while time runs. A main beam first takes its owner from the projectile above it and
 * moves to the muzzle, then casts ahead, damages the enemy it finds and forks to others nearby.
 * Chain beams are instances of this same class, held in reserve by the main beam and placed afresh
 * when it strikes. They run the same update without following a muzzle. setBeamParams must be
 * called before a beam can fork, because it sets the limit and fills the reserve.
 */
#include "combat/attack/tesla_beam_handler.h"

#include <algorithm>
#include <cmath>

#include "combat/attack/shooting_handler.h"
#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "combat/projectiles/bullet_handler.h"
#include "combat/unit_shape.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "level/session/level_info.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "skills/weapons/weapon_config.h"
#include "state/config/pool_config.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr float checkHitInterval = 0.1f;
constexpr float kCastRadius = 0.5f;
constexpr float kCastLift = 0.33f;
/// How far the line is drawn on past the position of what it hits.
constexpr float kOvershoot = 0.5f;
constexpr float kLeastSparkInterval = 0.55f;
constexpr float kMostSparkInterval = 0.8f;
/// Degrees off the beam's direction from which no enemy is forked to.
constexpr float kForkAngleLimit = 85;
constexpr float kChainBeamWidth = 0.75f;

// The line is a slow corkscrew with jitter on top, one point to a unit of length.
constexpr float kWaveSpeed = 10;
constexpr float kWaveSize = 1.5f;
constexpr Vec2 kWavePerPoint{3, 2};
constexpr Vec2 kJitter{2.75f, 0.95f};
constexpr float kWobbleScale = 0.06988667f;
constexpr float kLineWidth = 0.12f;
constexpr float kLineWidthPulse = 0.0075f;
constexpr float kLineTaper = 0.75f;

// The scale keeps the wobble small: sideways at most (1.5 + 2.75) * 0.07, about 0.3 units. The
// added 1 shifts the height, which runs from about -0.1 to 0.24. The jitter is random on every
// call, so two draws at the same phase still differ.
Vec3 wobblyPoint(float along, float phase) {
    const Vec2 jitter{Random::range(-kJitter.x, kJitter.x), Random::range(-kJitter.y, kJitter.y)};
    const float x = std::cos(phase + kWavePerPoint.x * along) * kWaveSize + jitter.x;
    const float y = std::sin(phase + kWavePerPoint.y * along) * kWaveSize + 1 + jitter.y;
    return {x * kWobbleScale, y * kWobbleScale, along};
}

/// None for scenery and for the hero's side.
Ref<HealthHandler> enemyHealthOf(const SceneObject& object) {
    const Ref<HealthHandler> health = object.find<HealthHandler>();
    return health && health->type != HealthType::TYPE_FRIENDLY ? health : nullptr;
}

// Gives 0 when the gun has no specs, and the plain range for a character without skills data.
float teslaRangeOf(const SceneObject& character) {
    const WeaponSpecs* gun = WeaponConfig::getSpecs(WeaponIds::WEAPON_PLAYER_TESLA_GUN);
    if (!gun) return 0;
    const Ref<PlayerSkillsData> skills = character.find<PlayerSkillsData>();
    return skills ? gun->getUpgradeValue(skillCatalogue().WeaponRange, skills) : gun->range;
}

}  // namespace

void TeslaBeamHandler::describe(Type<TeslaBeamHandler>& type) {
    DESCRIBE_FIELDS(type, width, electicity_effect, tesla_effect);
    DESCRIBE_STATE(type, _damage, _length, _forkedTargets);
}

void TeslaBeamHandler::onCreate() {
    _lineRenderer = find<LineRenderer>();
    endParticle = findInChildren<ParticleSystem>();
}

// The update that hides surplus chain beams stops running with this beam, so all of them are put
// out here.
void TeslaBeamHandler::onDisable() {
    _forkedTargets = 0;
    hideChainBeamsFrom(0);
}

// May be called repeatedly, as it is for chain beams at each strike: the pools are registered once
// per instance, and the reserve only grows to a higher limit.
void TeslaBeamHandler::setBeamParams(float damage, float forkRadius, int maxForkTargets) {
    _damage = damage;
    _forkRadius = forkRadius;
    _maxForkTargets = maxForkTargets;
    if (!std::exchange(isPoolCreated, true)) {
        PoolConfig::addOnDemand(electicity_effect);
        PoolConfig::addOnDemand(tesla_effect);
    }
    reserveChainBeams();
}

void TeslaBeamHandler::reserveChainBeams() {
    while (std::ssize(_chainBeam) < _maxForkTargets) {
        // Out of the pool for good: a hidden one would look free, and go to another main beam too.
        const Ref<SceneObject> beam = PoolConfig::removeFromPool(tesla_effect);
        // The reserve may stay smaller than the limit, which is why forkFrom also caps its forks
        // by the reserve's size.
        if (!beam) return;
        _chainBeam.push_back(beam->findOrAdd<TeslaBeamHandler>());
    }
}

// Called on every update of a main beam, so an unchanged character returns at once. Muzzle and
// range are therefore read only when the character changes.
void TeslaBeamHandler::setPlayer(Ref<SceneObject> character) {
    if (character == _player) return;
    _player = character;
    const Ref<ShootingHandler> shooter = character ? character->find<ShootingHandler>() : nullptr;
    _playerBulletSpawn = shooter ? shooter->bulletSpawn : nullptr;
    range = character ? teslaRangeOf(*character) : 0;
    _length = range;
}

void TeslaBeamHandler::onUpdate() {
    // A main beam without a muzzle neither hits nor draws. A chain beam skips this and stays where
    // spawnChainBeam put it.
    if (!parentBeam && !followMuzzle()) return;
    object().lookAlong(object().forward().flat());
    if (Time::now() >= _checkHitTime) checkHit();
    // Has to follow checkHit, which may have changed the number of forks.
    hideChainBeamsFrom(_forkedTargets);
    // The random jitter would keep the line flickering while the game is paused.
    if (Time::scale() > 0) draw();
}

bool TeslaBeamHandler::followMuzzle() {
    if (const Ref<BulletHandler> projectile = findInParents<BulletHandler>()) setPlayer(projectile->getOwner());
    if (!_playerBulletSpawn) return false;
    object().setPosition(_playerBulletSpawn->position());
    return true;
}

void TeslaBeamHandler::checkHit() {
    _checkHitTime = Time::now() + checkHitInterval;
    // The full range is restored first, so that the beam grows back once an obstacle has gone.
    _length = range;
    const auto hit = firstThingInTheWay();
    if (!hit) return;

    if (const Ref<HealthHandler> enemy = enemyHealthOf(hit->object())) return strike(*enemy);
    endAt(hit->object());
    _forkedTargets = 0;
}

std::optional<CastHit> TeslaBeamHandler::firstThingInTheWay() const {
    // A cast misses what it starts in, so it starts a unit behind the beam.
    const Ray beam{object().position() + Vec3::up() * kCastLift, object().forward()};
    const Ray fromBehind{beam.at(-1), beam.direction};
    // This branch uses the player, which followMuzzle has ensured by finding a muzzle.
    if (!parentBeam) {
        const auto pressedClose = enemyShortOfMuzzle();
        return pressedClose ? pressedClose : Physics::sphereCast(fromBehind, kCastRadius, range);
    }

    // That is outside a small enemy, which must not catch the chain beams that leave it.
    const auto hit = Physics::sphereCast(fromBehind, kCastRadius, range + 1);
    // A hit on the enemy that the chain came from is replaced by a cast from the beam's own start,
    // which lies inside that enemy and so passes it by.
    return hit && &hit->object() == _forkedFrom.get() ? Physics::sphereCast(beam, kCastRadius, range) : hit;
}

// An enemy that is near enough to bite has the barrel inside it, and the beam's own cast as well.
std::optional<CastHit> TeslaBeamHandler::enemyShortOfMuzzle() const {
    const Ray ahead{centerOf(*_player), _player->forward()};
    const auto hit = Physics::raycast(ahead, (object().position() - ahead.origin).flat().length());
    return hit && enemyHealthOf(hit->object()) ? hit : std::nullopt;
}

void TeslaBeamHandler::strike(HealthHandler& enemy) {
    enemy.getHit(object().forward() * Utils::FORCE_LOW, _damage, DamageType::TYPE_ELECTRIC, _player, false,
                 "TESLA_GUN");
    showSparks(enemy.object());
    // A beam that may not fork also skips endAt and keeps its full range, which for a chain beam
    // is the distance to its target.
    if (_maxForkTargets < 1) return;
    forkFrom(enemy.object());
    endAt(enemy.object());
}

void TeslaBeamHandler::showSparks(const SceneObject& enemy) {
    // Hits come every 0.1 seconds but sparks only every 0.55 to 0.8, so roughly one hit in six to
    // eight shows them. Each beam keeps its own clock.
    if (Time::now() <= _electricityEffectTime) return;
    _electricityEffectTime = Time::now() + Random::range(kLeastSparkInterval, kMostSparkInterval);
    if (const Ref<SceneObject> sparks = PoolConfig::getFromPool(electicity_effect))
        sparks->setPosition(enemy.position());
}

// Measures to the obstacle's position and not to the point of contact. With a range of 10, an
// obstacle at 4 gives 4.5, and one at 9.8 is capped at 10.
void TeslaBeamHandler::endAt(const SceneObject& obstacle) {
    _length = std::min(distance(object().position(), obstacle.position()) + kOvershoot, range);
}

void TeslaBeamHandler::forkFrom(SceneObject& enemy) {
    _forkedTargets = 0;
    const Ref<LevelInfo> registry = LevelInfo::Instance();
    if (!registry) return;

    ObjectInfoList candidates = registry->getObjectsInArea(enemy.position(), _forkRadius);
    // Drops units without health, friendly ones, the struck enemy itself and those too far to the
    // side or behind, so the lightning carries on forward.
    std::erase_if(candidates, [&](const ObjectInfo& unit) {
        return !unit.healthHandler || unit.isOfType(HealthType::TYPE_FRIENDLY) || unit.obj.get() == &enemy ||
               angle(unit.obj->position() - enemy.position(), object().forward()) >= kForkAngleLimit;
    });
    // Fixed before the loop so that each fork gets an equal share: a damage of 30 makes 10 each
    // for three forks, or 15 for two. With no candidates the loop does not run, and nothing is
    // divided by 0.
    const int forks =
        std::min({_maxForkTargets, static_cast<int>(_chainBeam.size()), static_cast<int>(candidates.size())});
    while (_forkedTargets < forks) {
        spawnChainBeam(enemy, Random::take(candidates).obj->position(), _damage / static_cast<float>(forks));
    }
}

void TeslaBeamHandler::spawnChainBeam(SceneObject& enemy, Vec3 to, float damage) {
    const Vec3 from = centerOf(enemy);
    // Raising the count with each beam taken keeps the showing beams at the front of the reserve,
    // which hideChainBeamsFrom relies on.
    TeslaBeamHandler& chain = *_chainBeam[static_cast<std::size_t>(_forkedTargets++)];
    // Must come before range and length are set below, since a change of character overwrites both
    // with the gun's range.
    chain.setPlayer(_player);
    chain.setBeamParams(damage, 0, 0);
    chain.parentBeam = object();
    chain._forkedFrom = enemy;
    chain.width = kChainBeamWidth;
    chain.range = chain._length = distance(from, to);
    chain.object().setPosition(from);
    // Aiming at the start's own height keeps the chain level, as onUpdate would flatten it anyway.
    chain.object().lookAt(to.withY(from.y));
    chain.object().setActive(true);
    // It may be drawn before its first update, and would show the line of its last use.
    chain.draw();
}

void TeslaBeamHandler::hideChainBeamsFrom(int first) {
    for (auto i = static_cast<std::size_t>(first); i < _chainBeam.size(); ++i) {
        if (_chainBeam[i]) _chainBeam[i]->object().setActive(false);
    }
}

// The length is rounded to whole points: 6.4 gives 6, at 0 to 5 units. The first is pinned to the
// origin so that the line does not wobble off its start.
void TeslaBeamHandler::draw() {
    if (!_lineRenderer) return;
    const float phase = Time::now() * kWaveSpeed;
    const int points = roundToInt(_length);
    _lineRenderer->setPositionCount(points);
    for (int i = 0; i < points; ++i) {
        _lineRenderer->setPosition(i, i == 0 ? Vec3() : wobblyPoint(static_cast<float>(i), phase));
    }
    _lineRenderer->startWidth = width * (kLineWidth + std::sin(phase) * kLineWidthPulse);
    _lineRenderer->endWidth = _lineRenderer->startWidth * kLineTaper;
    // The particles sit on the last point but one, so a line of fewer than two points leaves them
    // where they were.
    if (endParticle && points >= 2) endParticle->object().setLocalPosition(_lineRenderer->position(points - 2));
}

}  // namespace corvane
