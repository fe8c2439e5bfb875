/*
 * Runs a mission's objectives from their placement to the end of the level. At the start each
 * objective gets a list of the objectives it waits for, and those with an empty list are
 * activated. A completion strikes the finished one from the other lists and runs the same
 * activation step again, until no mandatory objective is left open and the level controller is
 * told to end the game. The objectives belong to the mission asset and are referred to by their
 * index in it, so their order must not change during play. Failures take a separate path that ends
 * the game directly.
 */
#include "level/session/mission_controller.h"

#include <algorithm>

#include "campaign/model/galaxy_campaign.h"
#include "campaign/text/ingame_text_handler.h"
#include "combat/hero/player_controller.h"
#include "enemies/enemy_spawner.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/mission/mission.h"
#include "level/pickups/collectible_source.h"
#include "level/session/level_controller.h"
#include "level/session/mission_reports.h"
#include "level/session/player_beacon.h"
#include "objectives/hud/objective_popup.h"
#include "objectives/objective_handler.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr std::string_view kReturnObjective = "OBJECTIVE_RETURN_TO_BEACON";
constexpr std::string_view kBossObjective = "OBJECTIVE_KILL_BOSS";
constexpr float kFailureDelay = 2;
constexpr float kFailureTextSeconds = 3;
constexpr int kFewestCoins = 9;
constexpr int kMostCoins = 12;
/// With bot players about, the coins fall this far from the objective instead of on the hero.
constexpr Vec3 kSquadCoinsOffset{-5, 0, -3};

// An entry without a handler is never finished, so a mandatory one keeps the mission open.
bool isFinished(const Objective& objective) { return objective.Handler && objective.Handler->IsFinished(); }

bool isUnderWay(const Objective& objective) {
    return objective.Handler && objective.Handler->IsActive() && !objective.Handler->IsFinished();
}

bool isBossMission() { return GameData::Instance()->isBossLevel(GameData::Instance()->getSessionLevel()); }

std::string completionText(const IObjectiveHandler& objective) {
    const GalaxyCampaign& campaign = *GameData::Instance()->getCampaign();
    // Session levels count from zero and missions from one, so session level 4 is mission 5.
    const int missionNumber = GameData::Instance()->getSessionLevel() + 1;
    // The last mission is tested first, so its text wins even if that mission is a fight of the
    // second kind as well.
    if (missionNumber == campaign.GetTotalDefinedMissions()) return Localizer::text("DERIZI_DEFEATED");
    if (campaign.IsDeriziFightMission(missionNumber)) return Localizer::text("ENEMY_RETREATS");
    return objective.GetLocalizedName();
}

}  // namespace

void MissionController::describe(Type<MissionController>& type) {
    DESCRIBE_FIELDS(type, MandatoryObjectivesColors, OptionalObjectivesColor, BossObjectiveColor, ObjectivesTracker,
                    BossHealthUI, BossHealthBar);
}

// Gives an empty span when there is no mission, so callers can loop without a test. The elements
// are the mission's own, so a change made through the span lands in the shared asset.
std::span<Objective> MissionController::objectives() const {
    return _currentMission ? std::span(_currentMission->Objectives) : std::span<Objective>();
}

// The order matters. The colors must be filled in and the waits linked before
// updateMissionsStatus, which takes a color for each objective it activates and picks them by
// their empty wait lists. Placing comes first so that an objective is in position when it becomes
// active.
void MissionController::onStart() {
    _currentMission = GameData::Instance()->GetCurrentMission();
    availableObjectiveColors = MandatoryObjectivesColors;
    placeObjectives();
    linkObjectives();
    updateMissionsStatus();
    showBossBar();
    setActiveIfAny(ObjectivesTracker, true);
}

void MissionController::placeObjectives() {
    const Ref<LevelController> level = LevelController::Instance();
    const Vec3 dropSite = level->playerBeacon->object().position().withY(0);
    for (const Objective& objective : objectives()) {
        if (!objective.Handler) continue;
        // An objective without a spawn position of its own goes to the player's beacon, at ground
        // height.
        objective.ObjectiveObject->setPosition(
            objective.Handler->HasSpawnPosition() ? level->FindSpawnPosition(SpawnType::SPAWN_OBJECTIVE) : dropSite);
    }
}

void MissionController::linkObjectives() {
    if (!_currentMission) return;
    // The mission is a shared asset, and an attempt that was given up has left its waits in it.
    for (Objective& objective : objectives()) objective.ParentObjectives.clear();
    // Both numbers are indices into Objectives: the pair 0, 2 makes objective 2 wait for objective
    // 0. A child index out of range throws, while the parent index is stored unchecked.
    for (const auto [parent, child] : _currentMission->ObjectivesDependencies) {
        _currentMission->Objectives.at(child).ParentObjectives.push_back(parent);
    }
}

void MissionController::showBossBar() {
    if (!BossHealthUI) return;
    BossHealthUI->setActive(isBossMission());
    if (!isBossMission()) return;
    BossHealthUI->findInChildren<Text>()->setText(GetBossName(GameData::Instance()->getSessionLevel() + 1, true));
}

// Runs at the start and after each completion. An objective that is already active or finished is
// passed over, so repeated calls do not activate it twice.
void MissionController::updateMissionsStatus() {
    for (Objective& objective : objectives()) {
        const bool isWaiting = objective.Handler && !objective.Handler->IsFinished() && !objective.Handler->IsActive();
        if (isWaiting && objective.ParentObjectives.empty()) activate(objective);
    }
    if (AreAllMandatoryObjectivesCompleted()) {
        LevelController::Instance()->AllObjectivesCompleted();
        LevelController::Instance()->endGame(LevelController::kVictoryDelay);
    }
    OnObjectivesStatusChanged();
}

void MissionController::activate(Objective& objective) {
    // The color is set first, so the handler already has it when it becomes active.
    objective.Handler->SetColor(takeColorFor(objective));
    objective.Handler->SetActive();
    if (objective.IsOptional) return;
    AnalyticsEventBuilder payload;
    payload.AddParam("objName", objective.Handler->GetName())
        .AddParam("missionId", GameData::Instance()->getTotalMissionNo());
    AnalyticsManager::SendEvent("mission_objMainStart", payload);
}

// Only the last case uses up a color. Optional objectives share one, and the first objective of a
// boss mission has its own.
Color MissionController::takeColorFor(const Objective& objective) {
    if (objective.IsOptional) return OptionalObjectivesColor;
    if (&objective == &objectives().front() && isBossMission()) return BossObjectiveColor;
    const Color color = getObjectiveColor();
    std::erase(availableObjectiveColors, color);
    return color;
}

// Goes by the order of the configured colors, not by the order in which they were handed back.
// With A, B and C configured and A and B taken, returning A leaves C, A available, and the next
// pick is A. When all are taken, the optional color stands in.
Color MissionController::getObjectiveColor() const {
    for (const Color color : MandatoryObjectivesColors) {
        if (Utils::isInArray(color, availableObjectiveColors)) return color;
    }
    return OptionalObjectivesColor;
}

void MissionController::removeCompletedDependencies(int index) {
    for (Objective& objective : objectives()) {
        std::vector<int>& parents = objective.ParentObjectives;
        // Erases one match per list, so a dependency should be listed only once.
        if (const auto found = std::ranges::find(parents, index); found != parents.end()) parents.erase(found);
    }
}

// Expects the handler to report itself finished already, since updateMissionsStatus asks it. A
// handler that is not part of the mission is ignored.
void MissionController::ObjectiveCompleted(IObjectiveHandler& objective, bool withCoins) {
    const int index = getObjectiveSettingsIndex(objective);
    if (index < 0) return;
    const Color color = objective.GetColor();
    // Handed back before updateMissionsStatus, so that an objective activated there can take it.
    // The boss and optional colors do not go back unless they are among the mandatory ones.
    if (Utils::isInArray(color, MandatoryObjectivesColors)) availableObjectiveColors.push_back(color);
    removeCompletedDependencies(index);
    updateMissionsStatus();

    const Objective& entry = objectives()[index];
    // The flag is only touched once the name matches, so other objectives do not use it up, and a
    // second boss objective is not recorded again.
    if (contains(objective.GetName(), kBossObjective) && !std::exchange(isDefeatingBossCounted, true)) {
        recordBossForAchievements();
    }
    if (withCoins) {
        spawnCoins(*entry.ObjectiveObject,
                   entry.IsOptional ? CoinsSources::SOURCE_BONUS_OBJECTIVE : CoinsSources::SOURCE_MANDATORY_OBJECTIVE);
    }
    reportCompletion(entry);
    // The index is -1 for a mandatory objective.
    GameData::Instance()->recordObjectiveComplete(objective.GetObjectiveExp(),
                                                  getOptionalObjectiveIndex(*entry.ObjectiveObject));
    playSound(SoundIds::SOUND_VOICE_OBJECTIVE_COMPLETE);
    // No popup appears once the mandatory objectives are all done, as the level is then already
    // ending.
    if (!AreAllMandatoryObjectivesCompleted()) SpawnObjectivePopupComplete(objective);
    calmWaves();
}

void MissionController::reportCompletion(const Objective& entry) {
    const Ref<GameData> hub = GameData::Instance();
    AnalyticsEventBuilder payload;
    payload.AddParam("playerLevel", hub->getPlayerLevel())
        .AddParam("objectiveName", entry.Handler->GetName())
        .AddParam("missionId", hub->getTotalMissionNo());
    if (entry.IsOptional) {
        AnalyticsManager::SendEvent("mission_objSecondary", payload);
        AnalyticsManager::UpdateUserProperties();
    } else {
        start(SendDataToAnalytics(payload));
    }
}

// Takes the payload by value on purpose: the coroutine outlives reportCompletion, whose local
// payload is gone by the time the wait is over.
Routine MissionController::SendDataToAnalytics(AnalyticsEventBuilder payload) {
    co_await WaitUtils::Realtime::WaitFor500Ms;
    AnalyticsManager::SendEvent("mission_objMainEnd", payload);
    AnalyticsManager::UpdateUserProperties();
}

// Has to run after updateMissionsStatus, because the current objective must already be the one
// that follows the completed one.
void MissionController::calmWaves() const {
    const Ref<EnemySpawner> spawner = LevelController::Instance()->find<EnemySpawner>();
    if (!spawner) return;
    const Ref<GameData> hub = GameData::Instance();
    // On his second mission the player walks home in peace.
    if (hub->getHighestCompletedLevel() == 0 && getCurrentObjectiveName() == kReturnObjective) {
        spawner->setEnabled(false);
    }
    // The length of the pause is read from a curve over the session level, so it can differ from
    // level to level.
    spawner->pauseSpawner(hub->spawnerPauseDurationCurve.evaluate(static_cast<float>(hub->getSessionLevel())));
}

void MissionController::ObjectiveFailed(IObjectiveHandler& objective) {
    const int index = getObjectiveSettingsIndex(objective);
    // Marks only the failure of a mandatory objective from this mission's list; the steps below
    // run for each failure reported.
    if (index >= 0 && !objectives()[index].IsOptional) hasMandatoryObjectiveFailed = true;

    const Ref<LevelController> level = LevelController::Instance();
    playSound(SoundIds::SOUND_VOICE_OBJECTIVE_FAILED);
    if (const Ref<IngameTextHandler> speech = level->player->find<IngameTextHandler>()) {
        speech->showText(Localizer::text("PLAYER_OBJ_FAILED"), kFailureTextSeconds);
    }
    // Control is taken away before the delayed end, so the hero cannot act in the meantime.
    level->player->find<PlayerController>()->disablePlayer();
    level->endGame(kFailureDelay);
    OnObjectivesStatusChanged();
}

void MissionController::CompleteObjectives() {
    for (const Objective& objective : objectives()) {
        if (objective.Handler) objective.Handler->DebugFinish();
    }
}

// The source is a temporary component: it is added to the objective, set up, used once and
// destroyed before returning, so none is left on the object.
void MissionController::spawnCoins(SceneObject& objectiveObject, CoinsSources source) {
    const Ref<CollectibleSource> burst = objectiveObject.add<CollectibleSource>();
    burst->minSpawnCount = kFewestCoins;
    burst->maxSpawnCount = kMostCoins;
    burst->dropChance = 1;
    burst->currencyType = GameCurrency::COINS;
    burst->coinSource = source;
    if (GameData::Instance()->isMultiplayerSession()) {
        // For an objective at (10, 0, 10) the coins start at (5, 1, 7): the offset moves them
        // aside and the added unit lifts them off the ground.
        burst->spawnCollectibles(objectiveObject, objectiveObject.position() + kSquadCoinsOffset + Vec3::up());
    } else {
        const Ref<SceneObject> hero = LevelController::Instance()->player;
        burst->spawnCollectibles(hero->parent(), hero->position() + Vec3::up());
    }
    destroyNow(burst);
}

// Reuses a popup that is still in the scene, so a second completion replaces its text instead of
// stacking another popup.
Ref<ObjectivePopup> MissionController::findOrMakePopup() {
    const Ref<SceneObject> shown = SceneObject::findByTag("ObjectivePopup");
    return (shown ? shown : instantiate(loadTemplate("Prefabs/UI/PopupObjectiveComplete")))->find<ObjectivePopup>();
}

void MissionController::SpawnObjectivePopupComplete(const IObjectiveHandler& objective) {
    // An exception here is logged and goes no further, so the rest of ObjectiveCompleted still
    // runs.
    try {
        findOrMakePopup()->objectiveName->setText(completionText(objective));
    } catch (const std::exception& error) {
        Debug::LogError(std::string("Spawn ObjectivePopup ERROR: ") + error.what());
    }
}

std::string MissionController::GetBossName(int missionNumber, bool localize) {
    return GameData::Instance()->getCampaign()->GetBossName(missionNumber, localize);
}

// Optional entries pass unseen, and an empty list counts as completed.
bool MissionController::AreAllMandatoryObjectivesCompleted() const {
    return std::ranges::all_of(objectives(),
                               [](const Objective& entry) { return entry.IsOptional || isFinished(entry); });
}

// Compares handlers by identity, not by name, and returns -1 for one that is not in the mission.
int MissionController::getObjectiveSettingsIndex(const IObjectiveHandler& objective) const {
    const std::span<Objective> all = objectives();
    const auto found = std::ranges::find(all, &objective, [](const Objective& entry) { return entry.Handler.get(); });
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

// Counts optional objectives only: in the order mandatory, optional, mandatory, optional, the last
// one has index 1. The result matches the positions in getOptionalObjectives, and is -1 for
// anything else.
int MissionController::getOptionalObjectiveIndex(const SceneObject& instance) const {
    int index = 0;
    for (const Objective& objective : objectives()) {
        if (!objective.IsOptional) continue;
        if (objective.ObjectiveObject.get() == &instance) return index;
        ++index;
    }
    return -1;
}

std::vector<Ref<IObjectiveHandler>> MissionController::getOptionalObjectives() const {
    std::vector<Ref<IObjectiveHandler>> handlers;
    for (const Objective& objective : objectives()) {
        // An entry without a handler is kept as an empty reference, so the positions stay in step
        // with getOptionalObjectiveIndex.
        if (objective.IsOptional) handlers.push_back(objective.Handler);
    }
    return handlers;
}

Ref<SceneObject> MissionController::getCurrentObjectiveObject() const {
    // The first match in mission order wins, optional or not. Separate calls of objectives() view
    // the same storage, so their iterators can be compared.
    const auto current = std::ranges::find_if(objectives(), isUnderWay);
    return current == objectives().end() ? nullptr : current->ObjectiveObject;
}

std::string MissionController::getCurrentObjectiveName() const {
    const auto current = std::ranges::find_if(objectives(), isUnderWay);
    return current == objectives().end() ? "" : current->Handler->GetName();
}

// Prefers an objective under way that has its own spawn position, wherever it stands in the list.
// The way home is only remembered as a fallback, and need not be active for that.
Ref<SceneObject> MissionController::getCurrentObjectiveObjectIncludeOptionals() const {
    Ref<SceneObject> wayHome;
    for (const Objective& objective : objectives()) {
        if (!wayHome && objective.Handler && objective.Handler->GetName() == kReturnObjective) {
            wayHome = objective.ObjectiveObject;
        } else if (isUnderWay(objective) && objective.Handler->HasSpawnPosition()) {
            return objective.ObjectiveObject;
        }
    }
    return wayHome;
}

// The mean over the objectives under way, optional ones included: 0.2 and 0.6 give 0.4. With none
// under way it is 0, which also avoids dividing by zero.
float MissionController::getCurrentObjectiveProgress() const {
    float sum = 0;
    float count = 0;
    for (const Objective& objective : objectives()) {
        if (!isUnderWay(objective)) continue;
        sum += objective.Handler->GetProgress();
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

}  // namespace corvane
