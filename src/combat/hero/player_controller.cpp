/*
 * Runs a player character through a level: it aims and shows firing while alive, goes limp at
 * death and stands up again at a respawn. onCreate gathers the neighbouring components that the
 * other methods then use. The update leads from aim to die, which disables the controller and so
 * stops further updates from doing anything. respawnPlayer restores health, gun and body at once,
 * but control and the visible model return only after a wait, in showAfterRespawn.
 */
#include "combat/hero/player_controller.h"

#include "combat/attack/shooting_handler.h"
#include "combat/hero/character_traits.h"
#include "combat/hero/player_health_handler.h"
#include "combat/hero/player_levelup_handler.h"
#include "combat/hero/third_person_character.h"
#include "combat/movement/movement_handler.h"
#include "combat/status/status_effect_handler.h"
#include "combat/unit_shape.h"
#include "devtools/console/console_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/text.h"
#include "leaderboards/ghost_handler.h"
#include "level/map/level_config.h"
#include "level/session/level_controller.h"
#include "level/session/level_info.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/sound_config.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/classes/player_skills_data.h"
#include "skills/gear/skill_slot.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

/// Bridges the gap between one target and the next, so that the character does not flick round in between.
constexpr float kLookHoldSeconds = 0.2f;
constexpr float kRagdollLift = 2;
constexpr float kRagdollPush = 3;
// Must stay a power of two, because setPlayerColor wraps the index with a bit mask.
constexpr int kTeamColors = 16;

// Takes per cent and hands each slot the factor that remains: 20 becomes 0.8. A bot brings its own
// slots, the hero uses the level's, and for any other character the list stays empty and nothing
// happens.
void shortenCooldowns(SceneObject& character, float percent) {
    std::vector<Ref<SkillSlot>> slots;
    if (const Ref<GhostHandler> bot = character.find<GhostHandler>()) {
        slots = bot->getActivableSkillSlots();
    } else if (isLevelHero(character)) {
        slots = LevelController::Instance()->getSlots();
    }
    for (const Ref<SkillSlot>& slot : slots) slot->DecreeseSkillsCooldown(1 - percent / 100);
}

}  // namespace

void PlayerController::describe(Type<PlayerController>& type) {
    DESCRIBE_FIELDS(type, respawnEffect, levelController, standaloneGun, heldGun, playerNameBillboarder, playerNameText,
                    objectiveIndicator);
    DESCRIBE_STATE(type, _isDisabled, teamID);
    DESCRIBE_METHODS(type, playerTookStep);
}

void PlayerController::onCreate() {
    _attackHandler = find<ShootingHandler>();
    _movementHandler = find<MovementHandler>();
    _character = find<ThirdPersonCharacter>();
    _statusHandler = find<StatusEffectHandler>();
    _healthHandler = find<PlayerHealthHandler>();
    _animator = find<Animator>();
    _collider = find<Collider>();
}

void PlayerController::onStart() {
    registerCommands();
    if (const LevelSpecs* planet = LevelConfig::getSpecs(GameData::Instance()->getSessionPlanet())) {
        _footsteps = planet->footSteps == SoundIds::SOUND_NONE ? nullptr : SoundConfig::getSpecs(planet->footSteps);
    }
    // Puts collider, body, animator and gun into their living state, whatever the scene was saved
    // with. It uses the components found in onCreate.
    setRagdoll(false);

    const Ref<ConsoleManager> console = ConsoleManager::Instance();
    _healthHandler->SetGodMode(console && console->godMode, "PlayerController.Start", -1);

    // A controller set in the scene takes precedence over the running level's. With neither, the
    // character is not registered and no spawn callback runs.
    if (!levelController) levelController = LevelController::Instance();
    if (!levelController) return;
    levelController->registerPlayer(object());
    levelController->PlayerSpawnCallback(*this);
}

void PlayerController::onUpdate() {
    // Also keeps die from running again on every update while the character lies dead.
    if (_isDisabled) return;
    // A stagger stops the movement only; the character goes on aiming below.
    if (_statusHandler && _statusHandler->isEffectActive(StatusEffectIds::STATUS_STAGGERED)) _character->Stop();
    aim();
    if (_healthHandler->isDead()) die();
}

void PlayerController::aim() {
    ShootingHandler& gun = *_attackHandler;
    if (const Ref<SceneObject> target = gun.getTarget()) {
        // Renewed on every update with a target, so the look is held from the moment the target is
        // lost: lost at 10.0 seconds, it is released at 10.2.
        _lastLookTargetTime = Time::now();
        _character->setLookTarget(target);
        showFiring(gun.allowAttack && !gun.isReloading() && gun.isInAttackRange());
    }

    const bool picksTargets =
        _autoTargeting || GameData::Instance()->getControlsType() == ControlsType::CONTROLS_STICK_AUTO_ATTACK;
    // A new target is sought only when there is none and the gun is not firing, so a fight is not
    // interrupted by a closer enemy.
    if (picksTargets && gun.isTargetingAllowed() && !gun.getTarget() && !gun.isFiring()) gun.setClosestTarget();
    // Letting go of a target out of range leaves room for another choice at the next update. It
    // also drops one that was picked just above but is too far away.
    if (gun.getTarget() && !gun.isInAttackRange()) gun.setTarget(Ref<SceneObject>());

    if (!gun.isEnabled() || gun.preventAttacks || !gun.getTarget()) {
        if (Time::now() >= _lastLookTargetTime + kLookHoldSeconds) _character->setLookTarget({});
        showFiring(false);
    }
    // Comes last to overrule the calls above: a gun that is still firing keeps its animation even
    // if its target has just gone.
    if (gun.isFiring() && !gun.isReloading()) showFiring(true);
}

// Both values are written on every call, so a change of weapon cannot leave the other weapon's
// animation running.
void PlayerController::showFiring(bool firing) {
    const bool isShotgun = _attackHandler->weaponId == WeaponIds::WEAPON_PLAYER_SHOTGUN;
    _animator->setBool("Fire", firing && !isShotgun);
    _animator->setBool("Fire_shotgun", firing && isShotgun);
}

// Each part is tested first, so this also works on a character that lacks some of them.
void PlayerController::disablePlayer() {
    _isDisabled = true;
    if (_attackHandler) {
        _attackHandler->setTarget(Ref<SceneObject>());
        _attackHandler->preventAttacks = true;
    }
    if (_movementHandler) {
        _movementHandler->setEnabled(false);
        _movementHandler->setTarget(Ref<SceneObject>());
    }
    if (_statusHandler) _statusHandler->setEnabled(false);
    if (_character) _character->Stop();
    if (!_animator) return;
    for (const std::string_view value : {"Fire", "Fire_shotgun", "Forward", "Turn"}) _animator->setFloat(value, 0);
}

// Does nothing while the object is inactive or the component is disabled; the character then stays
// disabled until a later call.
void PlayerController::enablePlayer() {
    if (!isActiveAndEnabled()) return;
    _isDisabled = false;
    if (!_movementHandler) _movementHandler = find<MovementHandler>();
    if (_attackHandler) _attackHandler->setEnabled(true);
    if (_movementHandler) _movementHandler->setEnabled(true);
    if (_statusHandler) _statusHandler->setEnabled(true);
}

void PlayerController::die() {
    disablePlayer();
    setRagdoll(true);
    if (_showEndResults) start(endGameLater());

    // A bot's death is heard from where it stands, any other character's without a place.
    if (isBotPlayer(object())) {
        playSoundAt(SoundIds::SOUND_PLAYER_DEATH, object());
    } else {
        playSound(SoundIds::SOUND_PLAYER_DEATH);
    }
}

Routine PlayerController::endGameLater() {
    co_await WaitUtils::General::WaitFor3500Ms;
    if (levelController) levelController->endGame(0);
}

Ref<SceneObject> PlayerController::corvaneModel() const {
    const Ref<PlayerLevelupHandler> builder = find<PlayerLevelupHandler>();
    return builder ? builder->getCorvaneModel() : nullptr;
}

// Switches between the animated character, moved by its own collider and body, and a limp model
// moved by the bodies of its bones. One side goes off as the other comes on. A character without a
// model still gets the first part, including the gun.
void PlayerController::setRagdoll(bool limp) {
    // The hit gives only the direction, not the strength: a level one sends the bones off at 3
    // along it and 2 upwards.
    const Vec3 fling = Vec3::up() * kRagdollLift + _healthHandler->fatalDamageDirection.normalized() * kRagdollPush;
    _collider->setEnabled(!limp);
    find<RigidBody>()->setKinematic(limp);
    _animator->setEnabled(!limp);
    setGunDropped(limp);

    const Ref<SceneObject> model = corvaneModel();
    if (!model) return;
    // The shadow would stay where the character stood.
    model->findInChildren<MeshRenderer>()->castShadows = !limp;
    for (const Ref<Collider>& bone : model->findAllInChildren<Collider>(Search::InactiveToo)) {
        bone->setEnabled(limp);
        if (const Ref<RigidBody> body = bone->body()) body->setVelocity(fling);
    }
}

void PlayerController::setGunDropped(bool dropped) {
    if (!heldGun || !standaloneGun) return;
    // Clears the copy from an earlier death, so that guns do not pile up over several lives.
    Utils::RemoveChildren(*standaloneGun);
    if (dropped) {
        standaloneGun->setPosition(heldGun->position());
        standaloneGun->setRotation(heldGun->rotation());
        // The copy takes the held gun's world scale as its local one, so it keeps its size only as
        // long as standaloneGun itself is unscaled.
        instantiate(heldGun, standaloneGun)->setLocalScale(heldGun->worldScale());
    }
    heldGun->setActive(!dropped);
    standaloneGun->setActive(dropped);
}

Routine PlayerController::respawnPlayer(float delay, Vec3 position) {
    co_await seconds(delay);
    respawnPlayer(position);
}

// The controller stays disabled throughout, so no update aims or dies until showAfterRespawn has
// run.
void PlayerController::respawnPlayer(Vec3 position) {
    _healthHandler->setEnabled(true);
    _healthHandler->reset();
    setActiveIfAny(_healthHandler->healthBarRoot, true);
    _attackHandler->reset();
    // Has to come before the model is hidden, because setRagdoll looks for the mesh renderer
    // without asking for inactive objects.
    setRagdoll(false);
    setModelVisible(false);
    object().setPosition(position);

    if (respawnEffect) {
        instantiate(respawnEffect, position);
        object().setActive(false);
        object().setActive(true);
    }
    start(showAfterRespawn());
}

Routine PlayerController::showAfterRespawn() {
    co_await WaitUtils::Realtime::WaitFor1000Ms;
    enablePlayer();
    setModelVisible(true);
}

void PlayerController::setModelVisible(bool visible) {
    if (const Ref<SceneObject> model = corvaneModel()) model->setActive(visible);
}

void PlayerController::setPlayerName(const std::string& name) {
    // An empty name hides the whole billboard instead of showing a blank one.
    playerNameBillboarder->setActive(!name.empty());
    playerNameText->setText(name);
    OnNameChange();
}

void PlayerController::setPlayerColor(int colorIndex) {
    // Both fields keep the full index, so 2 and 18 look the same but remain different teams. They
    // are set even when there is no model to paint.
    teamID = _playerColorIndex = colorIndex;
    if (!corvaneModel()) return;
    // The texture holds the colours in 16 rows. Index 18 wraps to row 2, which gives a vertical
    // offset of 0.125.
    const float row = static_cast<float>(colorIndex & (kTeamColors - 1));
    find<PlayerLevelupHandler>()->getMesh()->material()->textureOffset = {0, row / kTeamColors};
}

Ref<SceneObject> PlayerController::findTarget() const {
    return LevelInfo::Instance()->findClosestPriorityAdjusted(centerOf(object()), true, HealthType::TYPE_HOSTILE,
                                                              _attackHandler->getRange());
}

// Values of skills that this character does not own read as 0, and the tests in the loop then skip
// them.
void PlayerController::GiveSkillsToOtherTeammates() {
    const Ref<PlayerSkillsData> own = find<PlayerSkillsData>();
    const CorvaneSkills& skills = skillCatalogue();
    const float jogger = ownedShare(own, skills.PassiveJogger);
    const float shield = ownedValue(own, skills.PassiveGuardian);
    const float shieldRegeneration = ownedShare(own, skills.PassiveGuardian, skills.ShieldRegenerationUpgrade);
    // Stays in per cent, unlike the two shares above, because shortenCooldowns does the division
    // itself.
    const float keeper = ownedValue(own, skills.PassiveKeeper);

    for (const Ref<SceneObject>& mate : LevelController::Instance()->getPlayers()) {
        // Passes over empty places in the list and the giver itself.
        if (!mate || mate.get() == &object()) continue;
        if (jogger > 0) mate->find<ThirdPersonCharacter>()->IncreaseJoggerMultiplier(jogger);
        // The shield is shared only if its regeneration is above 0 as well.
        if (shield > 0 && shieldRegeneration > 0) {
            const Ref<PlayerHealthHandler> health = mate->find<PlayerHealthHandler>();
            health->SetShieldMaxValueIfBigger(shield);
            health->IncreasePassiveShieldRegenPercentage(shieldRegeneration);
        }
        if (keeper > 0) shortenCooldowns(*mate, keeper);
    }
}

void PlayerController::RecordCollectible(GameCurrency currency, int amount, CoinsSources coinSource) {
    GameData::Instance()->recordCollectible(currency, amount, coinSource);
}

float PlayerController::GetPlayerSpeed() const { return _character->GetSpeed(); }

// Only the sign is passed on, so a caller learns the direction but not how fast the character
// goes.
float PlayerController::GetPlayerForwarAmount() const { return sign(_character->GetForwardAmount()); }

Vec3 PlayerController::GetPlayerMovementVector() const { return _character->getMovementVector(); }

// Listed in describe, so it can be reached by name. Silent when the planet has no footstep sound.
void PlayerController::playerTookStep() {
    if (_footsteps) AudioManager::Instance()->playSound(*_footsteps);
}

}  // namespace corvane
