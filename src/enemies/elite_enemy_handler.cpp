/*
 * Turns an enemy into an elite when the component is enabled and turns it back when the component
 * is disabled. onEnable records the plain size, then grows, strengthens and dresses the enemy;
 * onDisable reverses this from the references and values kept in the fields. The two halves must
 * stay paired, since the damage modifier and the material would otherwise carry over into the
 * enemy's next life.
 */
#include "enemies/elite_enemy_handler.h"

#include "combat/attack/attack_handler.h"
#include "combat/health/health_handler.h"
#include "enemies/ai_handler.h"
#include "engine/data/resources.h"
#include "engine/render/renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "level/pickups/collectible_source.h"
#include "level/session/level_info.h"

namespace corvane {
namespace {

constexpr int kFewestCoins = 6;
constexpr int kMostCoins = 10;

void showBar(const HealthHandler& health, bool shown) { setActiveIfAny(health.healthBarRoot, shown); }

}  // namespace

void EliteEnemyHandler::describe(Type<EliteEnemyHandler>& type) {
    DESCRIBE_FIELDS(type, _damageMultiplier, _healthMultiplier);
}

void EliteEnemyHandler::onEnable() {
    // Has to come before changeScale, or the grown size would be taken for the plain one.
    _plainSize = EnemySize::of(object());
    if (const Ref<AIHandler> brain = find<AIHandler>()) changeScale(brain->BossModeScaler);
    // After the growth, so that the registry records the new size; applyTo refreshes only units
    // that are already registered.
    if (const Ref<LevelInfo> registry = LevelInfo::Instance()) registry->registerObject(object());
    strengthen();
    dress();

    _collectibleSource = object().add<CollectibleSource>();
    _collectibleSource->minSpawnCount = kFewestCoins;
    _collectibleSource->maxSpawnCount = kMostCoins;
}

void EliteEnemyHandler::onDisable() {
    _plainSize.applyTo(object());
    weaken();
    undress();
    // At once, since the pool may hand the enemy out again within this frame.
    destroyNow(_collectibleSource);
    // Last, because nothing of this object may be touched afterwards.
    destroyNow(this);
}

// A scale of 2 gives a factor of 1.5.
void EliteEnemyHandler::changeScale(float scale) { EnemySize::of(object()).grownBy((1 + scale) / 2).applyTo(object()); }

void EliteEnemyHandler::strengthen() {
    _healthHandler = find<HealthHandler>();
    if (_healthHandler) {
        // Starts from the initial health, not the current maximum: 50 becomes 500, whatever
        // multiplier was set before.
        _healthHandler->setMaxHealth(toInt(_healthMultiplier * static_cast<float>(_healthHandler->getInitialHealth())));
        showBar(*_healthHandler, true);
    }
    _attackHandler = find<AttackHandler>();
    if (_attackHandler) _attackHandler->dmgModifier *= _damageMultiplier;
}

void EliteEnemyHandler::weaken() {
    if (_healthHandler) {
        _healthHandler->setMaxHealth(toInt(static_cast<float>(_healthHandler->getMaxHealth()) / _healthMultiplier));
        showBar(*_healthHandler, false);
    }
    if (_attackHandler) _attackHandler->dmgModifier /= _damageMultiplier;
}

void EliteEnemyHandler::dress() {
    _renderer = findInChildren<Renderer>();
    if (_renderer) {
        _initialMaterial = _renderer->sharedMaterial();
        _renderer->setMaterial(Resources::load<Material>("Materials/Enemieselite_1"));
    }
    _eliteEfect = instantiate(loadTemplate("Effects/Particles/VFX_Elite_MagicAura_A"), object());
    _skullSprite = instantiate(loadTemplate("Prefabs/LevelPieces/Objectives/EliteSkullSprite"), object());
}

void EliteEnemyHandler::undress() {
    if (_renderer) _renderer->setMaterial(_initialMaterial);
    destroy(_eliteEfect);
    destroy(_skullSprite);
}

}  // namespace corvane
