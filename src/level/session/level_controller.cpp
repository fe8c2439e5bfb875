/*
 * Sets a mission up and serves it while it runs: spawn places, the squad, gear slots, pausing and
 * a login from another device. The start can run more than once; a flag limits placing the hero,
 * dropping the bots and filling the pools to the first time, while gear slots, console commands
 * and the login callback are bound on each start. Spawn places are used up as they are handed out,
 * and the hero draws his before the bots. Pausing and resuming move the running flag, the time
 * scale and the sound together.
 */
#include "level/session/level_controller.h"

#include <algorithm>

#include "backend/client/default_connection_service.h"
#include "backend/client/default_login_service.h"
#include "backend/game/kvel_manager.h"
#include "campaign/story/cutscene_controller.h"
#include "combat/bars/duration_element.h"
#include "combat/bars/health_bar_element.h"
#include "combat/health/health_handler.h"
#include "combat/hero/player_controller.h"
#include "combat/hero/third_person_character.h"
#include "combat/movement/movement_handler.h"
#include "enemies/enemy_config.h"
#include "enemies/enemy_spawner.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "leaderboards/ghost_beacon.h"
#include "leaderboards/session_player_ghost_data.h"
#include "level/map/level_generator.h"
#include "level/pickups/crystals_gameplay_handler.h"
#include "level/pickups/currency_gameplay_handler.h"
#include "level/session/mission_controller.h"
#include "level/session/player_beacon.h"
#include "live_events/live_event_results_screen.h"
#include "live_events/reward_progress_bar.h"
#include "objectives/hud/objective_popup.h"
#include "shell/localization/localizer.h"
#include "shell/transitions/transition_manager.h"
#include "skills/gear/skill_config.h"
#include "skills/gear/skill_slot.h"
#include "skills/weapons/weapon_config.h"
#include "state/config/pool_config.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "state/wait_utils.h"
#include "ui/mission/pause_screen_handler.h"
#include "ui/mission/results_screen_handler.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

constexpr float _meshRendererAttenuate = 180;
constexpr float _meshRendererRadius = 225;
constexpr float kDropHeight = 20;
/// Each bot's pod falls from higher up than the one before, so that they land one after another.
constexpr float kFirstGhostDropHeight = 28;
// The first three bots start at 28, 36 and 44, all above the hero's 20.
constexpr float kGhostDropHeightStep = 8;
constexpr float kSquadRadius = 3;
/// Meshes outlast a mission, and bounds that grew with every one would overflow.
constexpr float kBoundsAlwaysInView = 1000;

/// A scene without a story scene plays none.
bool isCutscenePlaying() {
    const Ref<CutsceneController> cutscenes = CutsceneController::Instance();
    return cutscenes && cutscenes->isCutScenPlaying();
}

void createPools() {
    const Ref<GameData> hub = GameData::Instance();
    EnemyConfig::initialize();
    // The planet's enemies are pooled for ordinary missions only; the pools for weapons, gear and
    // the rest are made in both cases.
    if (!hub->isLiveEventSession()) {
        EnemyConfig::createPools(EnemyConfig::getEnemyIdsOnPlanet(hub->getSessionPlanet(), hub->getSessionLevel()));
    }
    WeaponConfig::createPools();
    PoolConfig::createPools();
    // A copy, so that adding the robo buddy for its pool does not put it among the equipped gear.
    std::vector<SkillIds> gear(hub->getActiveSkills().begin(), hub->getActiveSkills().end());
    gear.push_back(SkillIds::PLAYER_SKILL_ROBO_BUDDY);
    SkillConfig::createPools(gear);
}

}  // namespace

void LevelController::describe(Type<LevelController>& type) {
    DESCRIBE_FIELDS(type, player, playerBeacon, ghostBeaconTemplate, mainCamera, uiCamera, lowHPVignetteEffect,
                    resultsScreen, liveEventResultsScreen, rewardProgressbar, pauseScreen, popupScreen,
                    tutorialMessageBox, skillSlotsBase, healthBarTemplate, durationElement, crystalsCounter, hcCounter,
                    usableRevivesCounter, _meshRendererShadowDirection);
    DESCRIBE_STATE(type, gameRunning, EndResultsAlreadyActivated, numberOfSpawnedPlayers);
    DESCRIBE_METHODS(type, pauseGame, resumeGame, StartGame, completeMission, debugEndGame);
}

void LevelController::onCreate() {
    player->setActive(false);
    // Kept for the whole mission, since god mode, the end of the game and its bookkeeping all use
    // it without looking it up again. The hero therefore needs a health handler in the scene.
    _playerHealthHandler = player->find<HealthHandler>();
}

// Added and removed in step with being enabled, so a disabled controller counts no spawns.
void LevelController::onEnable() { PlayerSpawnCallback.add(this, &LevelController::PlayerHasBeenSpawned); }

void LevelController::onDisable() { PlayerSpawnCallback.remove(this, &LevelController::PlayerHasBeenSpawned); }

void LevelController::startLevel() {
    const Ref<GameData> hub = GameData::Instance();
    numberOfSpawnedPlayers = 0;
    Input::setMultiTouch(true);
    setActiveIfAny(tutorialMessageBox, false);
    populatePlayerSkills();
    switchEnemySpawner();
    // Has to come before the hero is placed: without the generator FindSpawnPosition finds no
    // markers and answers with the origin.
    levelGenerator = find<LevelGenerator>();

    // The exchange sets the flag and returns its old value, so the block is entered on the first
    // start only.
    if (!std::exchange(_initDone, true)) {
        placeHeroAndPod();
        initializeGhosts();
        createPools();
        setActiveIfAny(resultsScreen, false);
        setActiveIfAny(rewardProgressbar, false);
        StartGame();
        hub->sessionStarted();

        GlobalShaderValues& shaderValues = globalShaderValues();
        shaderValues.setFloat("_ATTENUATE", _meshRendererAttenuate);
        shaderValues.setFloat("_RADIUS", _meshRendererRadius);
        const Vec3 light = _meshRendererShadowDirection;
        // The light is passed as a direction, hence the 0 in the fourth place.
        shaderValues.setVector("_ShadowDir", {light.x, light.y, light.z, 0});
    }

    registerCommands();
    if (const Ref<KVELManager> backend = KVELManager::Instance(); backend && backend->ConnectionService()) {
        backend->ConnectionService()->LoginFromAnotherDevice = {this,
                                                                &LevelController::CheckInFromAnotherDeviceDelegate};
    }
    hub->FadeInGlobalVolume();
}

void LevelController::switchEnemySpawner() {
    const Ref<GameData> hub = GameData::Instance();
    // Levels count from 0, so a highest completed level below 0 means that none has been won yet.
    const bool isNewcomer = hub->getHighestCompletedLevel() < 0;
    if (const Ref<EnemySpawner> spawner = find<EnemySpawner>()) {
        // Waves come neither to a newcomer nor to a boss level. The spawner is set in both
        // directions, so a later start can switch it on again.
        spawner->setActive(!isNewcomer && !hub->isBossLevel(hub->getSessionLevel()));
    }
}

void LevelController::placeHeroAndPod() {
    // The points must exist before the first one is drawn on the next line. The added one is the
    // hero: two bots ask for three places.
    generatePlayerSpawns(GameData::Instance()->getSessionGhostCount() + 1);
    player->setPosition(getPlayerSpawnPosition());
    playerBeacon->object().setPosition(player->position() + Vec3::up() * kDropHeight);
    // A story scene lets the pod fall when it ends.
    if (!isCutscenePlaying()) playerBeacon->object().setActive(true);
}

// A versus match drops its own.
void LevelController::initializeGhosts() {
    const Ref<GameData> hub = GameData::Instance();
    if (hub->isLiveEventVersus() || !ghostBeaconTemplate) return;
    float height = kFirstGhostDropHeight;
    for (const std::shared_ptr<SessionPlayerGhostData>& record : hub->getSessionsGhostData()) {
        const Ref<SceneObject> beacon =
            instantiate(ghostBeaconTemplate, getPlayerSpawnPosition() + Vec3::up() * height);
        // The record is handed over right after the copy is made, so each pod knows which bot it
        // carries.
        beacon->find<GhostBeacon>()->setGhostInfo(record);
        height += kGhostDropHeightStep;
    }
}

void LevelController::generatePlayerSpawns(int count) {
    // This takes the player marker off the map's list, so a later search for one finds the next
    // marker or none.
    const Vec3 centre = FindSpawnPosition(SpawnType::SPAWN_PLAYER);
    // A hero on his own lands on the marker itself, with no circle around it.
    if (count < 2) {
        _playerSpawns = {centre};
        return;
    }
    _playerSpawns = Utils::getCirclePoints(centre, kSquadRadius, count);
    _playerSpawns.erase(_playerSpawns.begin());
}

// Draws a random point and removes it, so that no two units are given the same one. Once the
// points run out, it falls back to the map's own player markers, and to the origin when those are
// gone too.
Vec3 LevelController::getPlayerSpawnPosition() {
    if (_playerSpawns.empty()) return FindSpawnPosition(SpawnType::SPAWN_PLAYER);
    const auto drawn = _playerSpawns.begin() + Utils::random(static_cast<int>(_playerSpawns.size()));
    const Vec3 position = *drawn;
    _playerSpawns.erase(drawn);
    return position;
}

Vec3 LevelController::FindSpawnPosition(SpawnType type) {
    if (!levelGenerator) return {};
    // A reference, not a copy: the erase below has to reach the generator's own list, or the same
    // marker would be handed out again.
    std::vector<Ref<SpawnPosition>>& markers = levelGenerator->_spawns;
    const auto found = std::ranges::find(markers, type, [](const Ref<SpawnPosition>& marker) { return marker->type; });
    if (found == markers.end()) return {};
    // Read before the erase, which invalidates the iterator.
    const Vec3 position = (*found)->object().position();
    markers.erase(found);
    return position;
}

// Registering the same object twice leaves a single entry, so loops over the players meet each one
// once.
void LevelController::registerPlayer(Ref<SceneObject> playerObject) {
    if (!Utils::isInArray(playerObject, _players)) _players.push_back(playerObject);
}

void LevelController::PlayerHasBeenSpawned(PlayerController& /*controller*/) {
    const Ref<GameData> hub = GameData::Instance();
    ++numberOfSpawnedPlayers;
    // Gear is shared once the whole squad has started, since earlier some teammates would be
    // missing. With two bots the first and second spawn return here and the third goes on; testing
    // for equality keeps a fourth from sharing again.
    if (!hub->isLiveEventCoop() || numberOfSpawnedPlayers != hub->getSessionGhostCount() + 1) return;
    for (const Ref<SceneObject>& teammate : _players) teammate->find<PlayerController>()->GiveSkillsToOtherTeammates();
}

void LevelController::setPlayerGodMode(bool on, float duration) {
    _playerGodModePreviousState = _playerHealthHandler->getGodMode();
    _playerHealthHandler->SetGodMode(on, "LevelController.setPlayerGodMode", duration);
}

void LevelController::stopPlayer() {
    player->find<MovementHandler>()->setTarget(Ref<SceneObject>());
    player->find<ThirdPersonCharacter>()->Stop();
}

// Runs on each start, so the slots follow a change of equipment. A slot shows gear only if its
// index lies within the equipped list, the entry is not the empty one, and specs are found for it;
// otherwise it is bound to nothing and hidden.
void LevelController::populatePlayerSkills() {
    if (!skillSlotsBase) return;
    const auto& equipped = GameData::Instance()->getActiveSkills();
    // Hidden slots too: one that was empty may have been filled since.
    _skillSlots = skillSlotsBase->findAllInChildren<SkillSlot>(Search::InactiveToo);
    for (const Ref<SkillSlot>& slot : _skillSlots) {
        // The range is tested before the entry is read. With three pieces equipped, index 2 is the
        // last that passes, and an index of -1 fails at once.
        const bool isFilled = slot->skillIndex >= 0 && slot->skillIndex < std::ssize(equipped) &&
                              equipped[slot->skillIndex] != SkillIds::PLAYER_SKILL_NONE;
        SkillSpecs* gear = isFilled ? SkillConfig::getSpecs(equipped[slot->skillIndex]) : nullptr;
        // An empty slot gets no owner either, so it is not left pointing at the hero.
        slot->init(gear, gear ? player : Ref<SceneObject>());
        slot->object().setActive(gear != nullptr);
    }
}

void LevelController::SetAllSkillsInteractable(bool interactable) {
    for (const Ref<SkillSlot>& slot : _skillSlots) {
        if (slot) slot->setButtonInteractable(interactable);
    }
}

// The copy is placed beside the template, under the same parent. Without a template the result is
// null, which the caller has to expect.
Ref<HealthBarElement> LevelController::requestHealthElement() const {
    return healthBarTemplate ? instantiate(healthBarTemplate, healthBarTemplate->object().parent()) : nullptr;
}

Ref<DurationElement> LevelController::RequestDurationElement() const {
    return durationElement ? instantiate(durationElement, durationElement->object().parent()) : nullptr;
}

Routine LevelController::showJoinedToTheGameMessage() {
    // Waits in real time, so a stopped game clock does not hold the message back.
    co_await WaitUtils::Realtime::WaitFor2000Ms;
    const Ref<ObjectivePopup> popup = MissionController::findOrMakePopup();
    popup->textHead->setText(Localizer::text("JOINED_TO_THE_GAME"));
    popup->objectiveName->setText(Localizer::text("PLAYERS_CONNECTED"));
}

void LevelController::activateObject(Ref<SceneObject> target, float delay) {
    // The routine runs on the controller rather than on the target, which is usually inactive
    // while it waits.
    start(Utils::SetActiveAfterDelay(target, delay, true));
}

void LevelController::increaseMeshBounds(const SceneObject& target, float increase) {
    if (increase == 0) return;
    for (const Ref<MeshRenderer>& renderer : target.findAllInChildren<MeshRenderer>(Search::InactiveToo)) {
        const AssetRef<Mesh>& mesh = renderer->sharedMesh();
        // The limit is tested before growing, so the last step may pass it: a length of 900 with
        // an increase of 0.5 becomes 1350, and later calls leave it there.
        if (!mesh || mesh->bounds().extents.length() > kBoundsAlwaysInView) continue;
        // Extents of 10 with an increase of 0.5 become 15, and 22.5 on the next call. Two
        // renderers under the target that share a mesh make it grow twice in one call.
        mesh->setBounds({mesh->bounds().center, mesh->bounds().extents * (1 + increase)});
    }
}

// Also the second half of resuming, so it has to undo both the flag and the time scale that
// pauseGame sets.
void LevelController::StartGame() {
    gameRunning = true;
    Time::setScale(1);
}

void LevelController::pauseGame() {
    gameRunning = false;
    GameData::Instance()->FadeOutGlobalVolume();
    // Stops whatever counts game time, such as the return of a taken power-up.
    Time::setScale(0);
}

void LevelController::resumeGame() {
    StartGame();
    GameData::Instance()->FadeInGlobalVolume();
}

void LevelController::onAppPause(bool isPaused) {
    // Toggling only when the screen and the app disagree keeps a screen that is already open from
    // being closed as the app goes to the background. Once pauseGame has cleared the flag, coming
    // back to the app does not resume play by itself.
    if (gameRunning && pauseScreen && isPaused != pauseScreen->isPaused() && !isCutscenePlaying()) {
        pauseScreen->togglePause();
    }
}

void LevelController::CheckInFromAnotherDeviceDelegate() {
    // Only a running mission is interrupted; in other scenes the call does nothing.
    if (Scenes::active() != "Game") return;
    pauseGame();
    // A popup that is already open is closed first, to make room for this one.
    if (popupScreen->IsOpened()) popupScreen->ClosePopup();
    popupScreen->ShowPopup({.headerText = Localizer::text("OTHER_ACCOUNT_LOGIN"),
                            .popupText = Localizer::text("OTHER_ACCOUNT_LOGIN_POPUP"),
                            .popupTitle = "OTHER_ACCOUNT_LOGGEDIN",
                            .okButton = Localizer::text("RECONNECT"),
                            .backButton = Localizer::text("EXIT"),
                            .ok = {this, &LevelController::logInAgain},
                            .back = &Utils::ForceQuit});
}

// The move to the menu waits for the restart of the login, which calls AfterRestart.
void LevelController::logInAgain() {
    KVELManager::Instance()->LoginService()->Restart({this, &LevelController::AfterRestart});
}

// Restores the clock and the sound without resumeGame, which would also mark the mission as
// running although it is being left.
void LevelController::AfterRestart() {
    // The popup stopped the clock and the sound, and whatever scene the menu sends the player on to needs both.
    Time::setScale(1);
    GameData::Instance()->FadeInGlobalVolume();
    TransitionManager::request("MainMenu");
}

}  // namespace corvane
