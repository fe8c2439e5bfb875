#include "enemies/boss/boss_enemy_handler.h"

#include <algorithm>
#include <utility>

#include "campaign/model/galaxy_campaign.h"
#include "combat/attack/shooting_handler.h"
#include "combat/camera/camera_helpers.h"
#include "combat/health/health_handler.h"
#include "combat/movement/movement_handler.h"
#include "enemies/ai_handler.h"
#include "engine/animation/animator.h"
#include "engine/data/resources.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "level/pickups/collectible_source.h"
#include "level/session/level_controller.h"
#include "level/session/level_info.h"
#include "level/session/mission_controller.h"
#include "shell/analytics/analytics_manager.h"
#include "state/config/pool_ids.h"
#include "state/game_data.h"

namespace corvane {
namespace {

/// The first chapter's boss cannot be killed: he escapes.
constexpr float kFirstBossHealthFloor = 0.05f;
constexpr float kTopSpeed = 4;
constexpr float kDeathShakeAmount = 4;
constexpr float kDeathShakeSeconds = 0.67f;
constexpr Vec3 kAuraOffset{0, 0.01f, 0};

int planetNumber() { return GameData::Instance()->getSessionLevel() + 1; }

Ref<CollectibleSource> addDrop(SceneObject& owner, GameCurrency currency, int count) {
    const Ref<CollectibleSource> source = owner.add<CollectibleSource>();
    source->currencyType = currency;
    source->minSpawnCount = count;
    source->maxSpawnCount = count;
    return source;
}

}  // namespace

void BossEnemyHandler::onEnable() {
    const Ref<GameData> hub = GameData::Instance();
    _aiHandler = find<AIHandler>();
    _healthHandler = find<HealthHandler>();
    _isUltraBossLevel = hub->getCampaign()->IsDeriziFightMission(planetNumber());
    _isLiveEventFight = hub->isLiveEventSession();

    strengthen();
    dress();
    _collectibleSource = addDrop(object(), GameCurrency::COINS, hub->getBossCoinsAmountAtCurrentLevel());
    restrain();
    usePlainBrain();
    if (!_isLiveEventFight) reportFight();
    takeBossBar();
    start(listenForDeath());
}

void BossEnemyHandler::strengthen() {
    const Ref<GameData> hub = GameData::Instance();
    if (planetNumber() == hub->getCampaign()->GetChapterFirstPlanetNumber(2) - 1) {
        _healthHandler->setMinHealth(kFirstBossHealthFloor * static_cast<float>(_healthHandler->getMaxHealth()));
    }
    _initialHealth = _healthHandler->getInitialHealth();
    _healthHandler->setMaxHealth(toInt(_health * hub->getHealthDifficultyMultiplier()));

    _initialDeathEffect = std::exchange(_healthHandler->deathEffect, PoolIds::POOLED_SCALEABLE_EXPLOSION);
    _initialDeathEffectScale = _healthHandler->deathEffectScale;
    if (_aiHandler) _healthHandler->deathEffectScale *= _aiHandler->BossModeScaler;
    scaleBy(_aiHandler ? _aiHandler->BossModeScaler : 1);

    _shakeComponent = object().add<ShakeCameraFX>();
    _shakeComponent->shakeOnDisable = true;
    _shakeComponent->shakeAmount = kDeathShakeAmount;
    _shakeComponent->shakeTime = kDeathShakeSeconds;
}

void BossEnemyHandler::scaleBy(float factor) {
    object().setLocalScale(object().localScale() * factor);
    // Ranges are measured to a unit's surface.
    LevelInfo::Instance()->registerObject(object());
}

void BossEnemyHandler::dress() {
    _renderer = findInChildren<Renderer>();
    if (_renderer) {
        _initialMaterial = _renderer->sharedMaterial();
        if (!isShowPiece()) _renderer->setMaterial(Resources::load<Material>("Materials/Enemieselite_2"));
    }
    _bossAuraEfect = instantiate(loadTemplate("Effects/Particles/VFX_Boss_MagicAura_A"), object());
    _bossAuraEfect->setLocalPosition(kAuraOffset);
    for (const Ref<ParticleSystem>& part : _bossAuraEfect->findAllInChildren<ParticleSystem>()) {
        part->emission = !isShowPiece();
    }
}

void BossEnemyHandler::setAuraEffectVisiblity(bool visible) { setActiveIfAny(_bossAuraEfect, visible); }

void BossEnemyHandler::restrain() {
    if (const Ref<ShootingHandler> gun = find<ShootingHandler>()) gun->preventAttacks = true;
    if (const Ref<MovementHandler> mover = find<MovementHandler>()) mover->speed = std::min(mover->speed, kTopSpeed);
}

void BossEnemyHandler::usePlainBrain() {
    const TypeInfo& plainType = typeInfo<AIHandler>();
    if (!_aiHandler || &_aiHandler->type() == &plainType) return;

    const Ref<AIHandler> plain = object().add<AIHandler>();
    plainType.copy(plain.get(), _aiHandler.get(), CopyMap());
    // Created before it had its settings, the new brain has switched the animator off.
    if (const Ref<Animator> animator = findInChildren<Animator>()) {
        animator->setEnabled(plain->isAnimationControllerActive);
    }
    // The handler holds on to the brain that it removed: at the death the size is put back only for a unit whose
    // brain was the plain one from the start, and the pool puts back the others' when it hands them out again.
    destroyNow(_aiHandler);
    // The registry's record names the unit's brain.
    LevelInfo::Instance()->remove(object());
    LevelInfo::Instance()->registerObject(object());
}

void BossEnemyHandler::reportFight() const {
    AnalyticsEventBuilder payload;
    payload.AddParam("bossName", "Boss " + std::to_string(planetNumber()));
    payload.AddParam("missionId", GameData::Instance()->getTotalMissionNo());
    AnalyticsManager::UpdateUserProperties();
    AnalyticsManager::SendEvent("mission_bossFight", payload);
}

void BossEnemyHandler::takeBossBar() {
    // A story scene hides the boss and shows it again, which enables it a second time: it holds the mission's bar
    // already, and hiding "its own" would then hide that one for the fight.
    if (std::exchange(_holdsMissionBar, true)) return;
    const Ref<MissionController> mission = MissionController::Instance();
    setActiveIfAny(_healthHandler->healthBarRoot, false);
    _ownBar = std::exchange(_healthHandler->healthbar, mission ? mission->BossHealthBar : nullptr);
    _ownBarRoot = std::exchange(_healthHandler->healthBarRoot, mission ? mission->BossHealthUI : nullptr);
}

// Late, so that whatever listens to this death from the start still finds a boss when its turn comes. The stars that
// his death decides look for him in their first update after he came, which for a boss who comes with the mission's
// scene is in the next frame; they go first, and so count towards his gems.
Routine BossEnemyHandler::listenForDeath() {
    co_await nextFrame();
    co_await endOfFrame();
    _healthHandler->addOnDeathCallback({this, &BossEnemyHandler::onDeath});
}

void BossEnemyHandler::onDeath() {
    const SceneObject& hero = *LevelController::Instance()->player;
    const Ref<HealthHandler> heroHealth = hero.find<HealthHandler>();
    heroHealth->setMinHealth(heroHealth->getHealth());

    if (!isShowPiece()) dropGemsForStars(hero);
    // The health component shows no death effect for a unit that has been refilled and switched off before its turn.
    if (!DoNotDestroyOnDeath) _healthHandler->showDeathEffect();
    restore();
    if (DoNotDestroyOnDeath) return;
    object().setActive(false);
    destroy(this);
}

void BossEnemyHandler::dropGemsForStars(const SceneObject& hero) {
    const Ref<CollectibleSource> gems = addDrop(object(), GameCurrency::GEMS, GameData::Instance()->getEarnedStars());
    gems->spawnCollectibles(hero.parent(), object().position() + Vec3::up());
    destroyNow(gems);
}

void BossEnemyHandler::restore() {
    if (_aiHandler) scaleBy(1 / _aiHandler->BossModeScaler);
    // The refill also keeps the brain from removing a body that is to stay.
    _healthHandler->setMaxHealth(_initialHealth);
    setActiveIfAny(_healthHandler->healthBarRoot, false);
    _healthHandler->healthbar = _ownBar;
    _healthHandler->healthBarRoot = _ownBarRoot;
    _holdsMissionBar = false;
    _healthHandler->deathEffect = _initialDeathEffect;
    _healthHandler->deathEffectScale = _initialDeathEffectScale;
    if (_renderer) _renderer->setMaterial(_initialMaterial);
    destroy(_bossAuraEfect);
    destroy(_collectibleSource);
    destroy(_shakeComponent);
}

}  // namespace corvane
